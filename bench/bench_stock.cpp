// The stock window's list layout of 32,500 working rows in every column,
// beside adding the same finished lines to the list box in display order
// (within 3x).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_application.h"
#include "bench_stock.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stock/库存管理.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = kStockLimit;

// A program folder of its own (without a stock file: the window loads
// nothing by itself).
void useBenchFolder() {
    static const std::string folder = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-stock-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path);
        std::atexit([] { std::filesystem::remove_all(folder); });
        return path;
    }();
    setProgramFolder(folder);
}

void fillStock() {
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i);
        StockRow& row = stockTable[static_cast<std::size_t>(i)];
        row.barcode = "69" + std::to_string(10000000000LL + i);
        row.category = i % 7 ? "饮料类" : "Snacks零食";
        row.productName = "矿泉水" + n;
        row.spec = "600ml";
        row.purchaseDate = "2009年" + std::to_string(i % 12 + 1) + "月" + std::to_string(i % 28 + 1) + "日";
        row.purchasePrice = std::to_string(i % 50) + ".25";
        row.quantity = std::to_string(i % 300);
        row.lowStockLevel = std::to_string(i % 10);
        row.productionDate = i % 3 ? "2009年1月1日" : "";
        row.shelfLife = i % 3 ? "1年" : "";
        row.expiryReminder = i % 2 ? "1" : "0";
        row.supplier = i % 5 ? "甲供应商" : "";
        row.remark = i % 9 ? "" : "冷藏保存";
    }
    stockCount = kRows;
}

}  // namespace

// The stock window with its working rows built and every column shown.
库存管理& tallyro::bench::stockWindow() {
    bench::ensureApplication();
    useBenchFolder();
    static 库存管理* window = [] {
        fillStock();
        库存管理& w = forms::the<库存管理>();
        w.重新写入();
        return &w;
    }();
    return *window;
}

namespace {

// Laid out from nothing each time, as when the window opens: the list keeps
// its lines for the next layout, which would otherwise only copy them.
void BM_StockListLayout(benchmark::State& state) {
    库存管理& w = bench::stockWindow();
    for (auto _ : state) {
        state.PauseTiming();
        w.listLayout = StockListLayout();
        state.ResumeTiming();
        w.自动排列();
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
}
BENCHMARK(BM_StockListLayout)->Unit(benchmark::kMillisecond);

void BM_StockListAddFinishedLines(benchmark::State& state) {
    库存管理& w = bench::stockWindow();
    w.自动排列();
    std::vector<std::string> lines;
    for (int i = 0; i < w.查询清单.ListCount(); ++i) lines.push_back(w.查询清单.List(i));
    for (auto _ : state) {
        w.查询清单.Clear();
        for (const std::string& line : lines) w.查询清单.AddItem(line);
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
}
BENCHMARK(BM_StockListAddFinishedLines)->Unit(benchmark::kMillisecond);

}  // namespace
