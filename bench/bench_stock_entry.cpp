// The stock entry's pick list of names over a full stock of one category
// with every name distinct, beside adding the same names, already sorted
// and distinct, to the same sorted list (within 3x).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stock/库存管理.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = kStockLimit;

// A program folder of its own, without a stock file.
void useEntryBenchFolder() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-stock-entry-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    setProgramFolder(folder);
}

// One category; the names distinct and out of order, as a stock grows.
void fillOneCategory() {
    for (int i = 0; i < kRows; ++i) {
        StockRow& row = stockTable[static_cast<std::size_t>(i)];
        row = StockRow{};
        row.category = "食品";
        row.productName = "饼干" + std::to_string(static_cast<long long>(i) * 7919 % kRows);
        row.spec = "小包";
    }
    stockCount = kRows;
}

库存管理& entryWindow() {
    bench::ensureApplication();
    useEntryBenchFolder();
    fillOneCategory();
    库存管理& w = forms::the<库存管理>();
    w.物品类别.setText("食品");
    return w;
}

void BM_StockPickListNames(benchmark::State& state) {
    库存管理& w = entryWindow();
    for (auto _ : state) {
        w.历史清单.setTag("2");
        w.写入历史清单();
        benchmark::DoNotOptimize(w.历史清单.ListCount());
    }
    state.counters["names"] = w.历史清单.ListCount();
}
BENCHMARK(BM_StockPickListNames)->Unit(benchmark::kMillisecond);

void BM_StockPickListAddSortedNames(benchmark::State& state) {
    库存管理& w = entryWindow();
    w.历史清单.setTag("2");
    w.写入历史清单();
    std::vector<std::string> names;
    for (int i = 0; i < w.历史清单.ListCount(); ++i) names.push_back(w.历史清单.List(i));
    for (auto _ : state) {
        w.历史清单.Clear();
        for (const std::string& name : names) w.历史清单.AddItem(name);
        benchmark::DoNotOptimize(w.历史清单.ListCount());
    }
    state.counters["names"] = w.历史清单.ListCount();
}
BENCHMARK(BM_StockPickListAddSortedNames)->Unit(benchmark::kMillisecond);

}  // namespace
