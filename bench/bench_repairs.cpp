// The repairs window's goods picker at its first level over 32,500 stock
// rows, beside filling the same list with its distinct texts, each measured
// once.  The picker should stay within twice the time of that fill, with
// every category distinct and with 300 categories.  Likewise the collected
// list of a full repair file (999 collected orders) beside filling the list
// with its finished lines, each measured once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "repairs/collected_list.h"
#include "repairs/goods_picker.h"
#include "repairs/维修视窗.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

constexpr int kRows = kStockLimit;

void fillStock(int categories) {
    for (int i = 0; i < kRows; ++i) {
        ItemKey& key = stockKeys[static_cast<std::size_t>(i)];
        key.category = "维修类别" + std::to_string(i % categories);
        key.productName = "商品" + std::to_string(i);
        key.spec = "规格";
    }
    stockCount = kRows;
}

维修视窗& pickerWindow(int categories) {
    bench::ensureApplication();
    fillStock(categories);
    return forms::the<维修视窗>();
}

void BM_PickerLevelOne(benchmark::State& state) {
    维修视窗& w = pickerWindow(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        w.历史清单.setTag("1");
        w.写入历史清单();
    }
    state.counters["entries"] = w.历史清单.ListCount();
}

// The baseline: the distinct categories put into the same list, each
// measured once with the same label.
void BM_FillDistinctTexts(benchmark::State& state) {
    维修视窗& w = pickerWindow(static_cast<int>(state.range(0)));
    const std::vector<std::string> distinct = pickerEntries(1, "", stockKeys, stockCount);
    for (auto _ : state) {
        w.历史清单.Clear();
        double widest = 0;
        for (const std::string& text : distinct) {
            w.历史清单.AddItem(text);
            w.历史宽度.setCaption(text);
            widest = std::max(widest, w.历史宽度.Width());
        }
        benchmark::DoNotOptimize(widest);
    }
    state.counters["entries"] = w.历史清单.ListCount();
}

// A full table of collected orders, every cell filled.
void fillCollected(RepairTable& table) {
    for (int i = 0; i < kRepairLimit; ++i) {
        RepairRecord& order = table.repairRecords[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i);
        order = {"2",           "客户" + n,    "1380000" + n, "2025年3月2日", "维修商品_" + n, "1999",
                 "不开机",      "备注" + n,    "2026年5月3日", "2026年6月1日", "30",            "5.5",
                 "二楼"};
        table.repairIndex[static_cast<std::size_t>(i)] = i;
    }
    table.repairCount = kRepairLimit;
}

void BM_CollectedListBuild(benchmark::State& state) {
    bench::ensureApplication();
    维修视窗& w = forms::the<维修视窗>();
    fillCollected(w.repairTable);
    for (auto _ : state) {
        w.自动排列.setEnabled(true);
        w.自动排列.fire();
    }
    state.counters["lines"] = w.维修资料清单.ListCount();
}

// The baseline: the finished lines put into the same list, each measured once.
void BM_FillCollectedLines(benchmark::State& state) {
    bench::ensureApplication();
    维修视窗& w = forms::the<维修视窗>();
    fillCollected(w.repairTable);
    const std::vector<std::string> lines = collectedList(w.repairTable).lines;
    for (auto _ : state) {
        w.维修资料清单.Clear();
        double widest = 0;
        for (const std::string& line : lines) {
            w.维修资料清单.AddItem(line);
            w.清单宽度.setCaption(line);
            widest = std::max(widest, w.清单宽度.Width());
        }
        benchmark::DoNotOptimize(widest);
    }
    state.counters["lines"] = w.维修资料清单.ListCount();
}

BENCHMARK(BM_CollectedListBuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillCollectedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PickerLevelOne)->Arg(kRows)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDistinctTexts)->Arg(kRows)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
