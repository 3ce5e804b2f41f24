// The repairs window's goods picker at its first level over 32,500 stock
// rows, beside filling the same list with its distinct texts, each measured
// once.  The picker should stay within twice the time of that fill, with
// every category distinct and with 300 categories.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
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

BENCHMARK(BM_PickerLevelOne)->Arg(kRows)->Arg(300)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillDistinctTexts)->Arg(kRows)->Arg(300)->Unit(benchmark::kMillisecond);

}  // namespace
