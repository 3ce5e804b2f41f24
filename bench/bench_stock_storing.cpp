// The catalogue clean-up after a stock delete: 32,500 products with 15 links
// each checked against 32,500 stock items, the one product in a hundred
// that names a deleted item dropped and the catalogue written, beside one save of the same
// catalogue (within 2x).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/services.h"
#include "stock/stock_changes.h"
#include "stores/catalogue_store.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = kStockLimit;
constexpr int kDroppedEvery = 100;

std::string itemName(int i) { return "矿泉水" + std::to_string(i); }

void useStoringBenchFolder() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-stock-storing-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path + "/出售资料");
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    setProgramFolder(folder);
}

void fillStock() {
    for (int i = 0; i < kRows; ++i) {
        StockRow& row = stockTable[static_cast<std::size_t>(i)];
        row = StockRow{};
        row.category = "饮料类";
        row.productName = itemName(i);
        row.spec = "600ml";
        row.quantity = "5";
    }
    stockCount = kRows;
}

// Product c's identity, which the clean-up empties when it drops it.
void setIdentity(int c) {
    CatalogueRow& row = catalogueTable[static_cast<std::size_t>(c)];
    row.barcode = "69" + std::to_string(10000000000 + c);
    row.category = "饮料类";
    row.productName = itemName(c);
    row.spec = "600ml";
}

// Product c links the items c + 1, c + 101, ... c + 1401; one product in a
// hundred also names the item the delete took.
void fillCatalogue() {
    for (int c = 0; c < kRows; ++c) {
        CatalogueRow& row = catalogueTable[static_cast<std::size_t>(c)];
        row = CatalogueRow{};
        setIdentity(c);
        row.listPrice = "3.5";
        row.soldQuantity = "0";
        CatalogueLinks& links = catalogueLinks[static_cast<std::size_t>(c)];
        for (int k = 0; k < kCatalogueLinkCount; ++k)
            links[static_cast<std::size_t>(k)] = "饮料类" + itemName((c + k * kDroppedEvery + 1) % kRows) + "600ml";
        if (c % kDroppedEvery == kDroppedEvery - 1) links[7] = "饮料类" + itemName(kRows) + "600ml";
    }
    catalogueCount = kRows;
}

void setUpTables() {
    useStoringBenchFolder();
    fillStock();
    fillCatalogue();
}

void BM_StockCleanUpDropsAndWrites(benchmark::State& state) {
    setUpTables();
    const std::vector<int> doomed = productsWithoutTheirStock();
    for (auto _ : state) {
        if (!dropProductsWithoutTheirStock()) state.SkipWithError("the catalogue was not written");
        state.PauseTiming();
        for (int c : doomed) setIdentity(c);
        state.ResumeTiming();
    }
    state.counters["dropped"] = static_cast<double>(doomed.size());
}
BENCHMARK(BM_StockCleanUpDropsAndWrites)->Unit(benchmark::kMillisecond);

void BM_StockCleanUpBaselineSaveCatalogue(benchmark::State& state) {
    setUpTables();
    for (auto _ : state)
        if (!储存出售设定()) state.SkipWithError("the catalogue was not written");
}
BENCHMARK(BM_StockCleanUpBaselineSaveCatalogue)->Unit(benchmark::kMillisecond);

}  // namespace
