// The catalogue rewrites on 32,000 products, each beside writing the bytes
// it produces once with a flush (the stores' baseline), within 2x:
// - deleting one product;
// - the catalogue check against 32,000 stock rows;
// - saving a category reorder of 40 categories, with its backup.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "catalogue/catalogue_edits.h"
#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = 32000;
constexpr int kCategories = 40;
constexpr const char* kBaselineFile = "\\出售资料\\raw_catalogue.bat";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string category(int i) { return "饮料类" + std::to_string(i % kCategories); }
std::string stockKey(int i) { return category(i) + "矿泉水" + std::to_string(i) + "600ml"; }

// A product as the store writes it, its first link naming stock row i
// (every 97th names a stock item that is gone).
std::string catalogueLine(int i) {
    const std::string n = std::to_string(i);
    std::string line = quoted("69" + std::to_string(10000000000 + i)) + "," + quoted(category(i)) + "," +
                       quoted("矿泉水" + n) + "," + quoted("600ml");
    for (int k = 4; k < 12; ++k) line += "," + quoted(std::to_string((i * 7 + k) % 1000) + ".5");
    line += "," + quoted("2026年12月12日") + "," + quoted("备注") + "," + quoted("p" + n + ".bmp");
    for (int k = 0; k < 15; ++k) line += "," + quoted(k % 3 ? "" : (i % 97 ? stockKey(i) : "已无" + n));
    return line + "\r\n";
}

std::string stockLine(int i) {
    const std::string n = std::to_string(i);
    return quoted("69" + std::to_string(10000000000 + i)) + "," + quoted(category(i)) + "," + quoted("矿泉水" + n) +
           "," + quoted("600ml") + ",\"2026年3月5日\",\"2.25\",\"5\",\"5\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42\r\n";
}

// A program folder with both files, loaded into the tables once.
void loadedCatalogue() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-edits-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path + "/出售资料");
        std::atexit([] { std::filesystem::remove_all(folder); });
        setProgramFolder(path);
        std::string catalogue, stock;
        for (int i = 0; i < kRows; ++i) {
            catalogue += catalogueLine(i);
            stock += stockLine(i);
        }
        replaceFileContent(kCatalogueFile, toCodePage(catalogue));
        replaceFileContent(kStockFile, toCodePage(stock));
        return path;
    }();
    setProgramFolder(folder);
    读取出售设定();
    读取库存商品();
}

// The categories placed from the last to the first.
std::vector<std::string> placedCategories() {
    std::vector<std::string> placed;
    for (int c = kCategories - 1; c >= 0; --c) placed.push_back(category(c));
    return placed;
}

// Writes what the operation left in the file, once with a flush per round.
void writeItsBytes(benchmark::State& state, bool (*operation)()) {
    loadedCatalogue();
    operation();
    std::string bytes;
    readFileBytes(kCatalogueFile, bytes);
    for (auto _ : state) replaceFileContent(kBaselineFile, bytes);
}

bool deleteOne() { return rewriteCatalogue(rowsWithout(kRows / 2)); }
bool check() { return rewriteCatalogue(rowsWithStock()); }
bool saveReorder() { return rewriteCatalogueKeepingBackup(rowsByCategories(placedCategories())); }

void run(benchmark::State& state, bool (*operation)()) {
    loadedCatalogue();
    for (auto _ : state)
        if (!operation()) state.SkipWithError("the catalogue was not written");
}

void BM_CatalogueDelete(benchmark::State& state) { run(state, deleteOne); }
void BM_CatalogueDeleteWriteBytes(benchmark::State& state) { writeItsBytes(state, deleteOne); }
void BM_CatalogueCheck(benchmark::State& state) { run(state, check); }
void BM_CatalogueCheckWriteBytes(benchmark::State& state) { writeItsBytes(state, check); }
void BM_CatalogueReorderSave(benchmark::State& state) { run(state, saveReorder); }
void BM_CatalogueReorderWriteBytes(benchmark::State& state) { writeItsBytes(state, saveReorder); }

BENCHMARK(BM_CatalogueDelete)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueDeleteWriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueCheckWriteBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueReorderSave)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CatalogueReorderWriteBytes)->Unit(benchmark::kMillisecond);

}  // namespace
