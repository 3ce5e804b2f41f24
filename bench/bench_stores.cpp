// Catalogue and stock at 32,000 rows each.  Loading both should stay within
// twice the time of decoding their bytes; one save of both within twice the
// time of writing their bytes once with a flush.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_shop_files.h"
#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace tallyro::bench {

namespace {
// Builds catalogue and stock lines in memory, writes them once as two code-page files in a
// temporary program folder, and times decoding, loading, raw writing and saving on that one set of
// bytes. Each benchmark goes through storesFixture(), which builds the files on first use, outside
// the timed loops. Loading fills shared tables that saving writes back, so the save benchmark
// loads first and afterwards compares both files with the bytes they started as. The line builders
// must therefore match the store's own output byte for byte.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }
}  // namespace

// A catalogue line as the store writes it: 30 texts, some links filled.
std::string catalogueLine(int i) {
    const std::string n = std::to_string(i);
    // 10000000000 needs more than 32 bits, so the literal makes the sum 64-bit. It has eleven
    // digits, thirteen with the 69 in front: i = 5 gives 6910000000005.
    std::string line = quoted("69" + std::to_string(10000000000 + i)) + "," + quoted("饮料类") + "," +
                       quoted("矿泉水" + n) + "," + quoted("600ml");
    // Eight number texts, k = 4 to 11: i = 200 gives 1404 % 1000 for k = 4, so 404.5.
    for (int k = 4; k < 12; ++k) line += "," + quoted(std::to_string((i * 7 + k) % 1000) + ".5");
    line += "," + quoted("2026年12月12日") + "," + quoted("备注") + "," + quoted("p" + n + ".jpg");
    // Links 0, 3, 6, 9 and 12 are filled; the other ten are written as empty quoted texts, which
    // keeps the field count at thirty.
    for (int k = 0; k < 15; ++k) line += "," + quoted(k % 3 ? "" : "饮料类矿泉水600ml" + n);
    return line + "\r\n";
}

// A stock line as the store writes it: 15 texts and the mark 42.
std::string stockLine(int i) {
    const std::string n = std::to_string(i);
    std::string line = quoted("69" + std::to_string(10000000000 + i)) + "," + quoted("饮料类") + "," +
                       quoted("矿泉水" + n) + "," + quoted("600ml") + "," + quoted("2026年3月5日") + "," +
                       quoted(std::to_string(i % 100) + ".25") + "," + quoted(std::to_string(i % 50 + 1)) +
                       "," + quoted("5") + "," + quoted("2026年1月2日") + "," + quoted("1年") + "," +
                       quoted("1") + "," + quoted("好运商行") + ",\"\",\"\"," + quoted("备注") + ",42";
    return line + "\r\n";
}

}  // namespace tallyro::bench

namespace {

using namespace tallyro;
using bench::catalogueLine;
using bench::stockLine;

constexpr int kRows = 32000;

// A program folder holding both files, made once for all benchmarks.
struct StoresFixture {
    std::string folder;
    std::string catalogueBytes;
    std::string stockBytes;
    StoresFixture() {
        folder = (std::filesystem::temp_directory_path() /
                  ("tallyro-bench-stores-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/出售资料");
        // Set before the writes below, whose file names are resolved against the program folder.
        setProgramFolder(folder);
        std::string catalogue, stock;
        for (int i = 0; i < kRows; ++i) {
            catalogue += catalogueLine(i);
            stock += stockLine(i);
        }
        catalogueBytes = toCodePage(catalogue);
        stockBytes = toCodePage(stock);
        replaceFileContent(kCatalogueFile, catalogueBytes);
        replaceFileContent(kStockFile, stockBytes);
    }
    ~StoresFixture() { std::filesystem::remove_all(folder); }
};

StoresFixture& storesFixture() {
    static StoresFixture f;
    // Repeated on every call, not just the first, because the folder is shared by the whole
    // process and may have been pointed elsewhere since.
    setProgramFolder(f.folder);
    return f;
}

void BM_StoresDecodeBytes(benchmark::State& state) {
    const StoresFixture& f = storesFixture();
    for (auto _ : state) {
        benchmark::DoNotOptimize(fromCodePage(f.catalogueBytes));
        benchmark::DoNotOptimize(fromCodePage(f.stockBytes));
    }
}

void BM_StoresLoadCatalogueAndStock(benchmark::State& state) {
    storesFixture();
    for (auto _ : state) {
        读取出售设定();
        读取库存商品();
    }
    // After several iterations, matching counts also show that a load replaces the rows and does
    // not add to them.
    if (catalogueCount != kRows || stockCount != kRows) state.SkipWithError("rows were not all loaded");
}

void BM_StoresWriteBytesOnceWithFlush(benchmark::State& state) {
    const StoresFixture& f = storesFixture();
    for (auto _ : state) {
        // Names of their own leave the files that the load and save benchmarks read untouched.
        replaceFileContent("\\出售资料\\raw_catalogue.bat", f.catalogueBytes);
        replaceFileContent("\\出售资料\\raw_stock.bat", f.stockBytes);
    }
}

void BM_StoresSaveCatalogueAndStock(benchmark::State& state) {
    const StoresFixture& f = storesFixture();
    读取出售设定();
    读取库存商品();
    for (auto _ : state) {
        储存出售设定();
        储存库存商品();
    }
    // Read back after the loop, so the comparison costs no measured time.
    std::string catalogue, stock;
    readFileBytes(kCatalogueFile, catalogue);
    readFileBytes(kStockFile, stock);
    if (catalogue != f.catalogueBytes || stock != f.stockBytes)
        state.SkipWithError("the saved files differ from the loaded ones");
}

BENCHMARK(BM_StoresDecodeBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoresLoadCatalogueAndStock)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoresWriteBytesOnceWithFlush)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StoresSaveCatalogueAndStock)->Unit(benchmark::kMillisecond);

}  // namespace
