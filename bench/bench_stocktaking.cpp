// The stocktaking sheet of 32,500 stock records printed whole (built, laid
// out page by page with every column measured, sent to the recording
// printer), beside printing the same texts and rules at the same places
// without laying anything out (within 3x).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "stock/库存管理.h"
#include "stores/stock_store.h"

namespace {

using namespace tallyro;

void fillStock() {
    const char* categories[5] = {"饮料类", "Snacks零食", "日用品", "文具", "冷冻食品"};
    for (int i = 0; i < kStockLimit; ++i) {
        StockRow& row = stockTable[static_cast<std::size_t>(i)];
        row.category = categories[i % 5];
        row.productName = "矿泉水" + std::to_string(i);
        row.spec = i % 3 ? "600ml" : "24瓶装";
        row.quantity = std::to_string(i % 300);
    }
    stockCount = kStockLimit;
}

// The stock window with its drawn A4 paper laid out (and page one shown).
库存管理& stocktakingWindow() {
    bench::ensureApplication();
    bench::useTemporaryProgramFolder("stocktaking");
    static 库存管理* window = [] {
        fillStock();
        库存管理& w = forms::the<库存管理>();
        w.盘点种类.AddItem(kEveryStockCategory);
        w.盘点种类.setText(kEveryStockCategory);
        w.纸张调整();
        return &w;
    }();
    return *window;
}

// The whole sheet, as 列印功能(1) prints it.
forms::PrintedDocument printWholeSheet(库存管理& w) {
    forms::RecordingPrinter recorder;
    w.列印本页.setTag("0");
    w.下一页.setEnabled(false);
    w.确定列印();
    return recorder.documents().at(0);
}

void BM_StocktakingPrintWholeSheet(benchmark::State& state) {
    库存管理& w = stocktakingWindow();
    for (auto _ : state) benchmark::DoNotOptimize(printWholeSheet(w).pages.size());
    state.counters["pages"] = static_cast<double>(printWholeSheet(w).pages.size());
}
BENCHMARK(BM_StocktakingPrintWholeSheet)->Unit(benchmark::kMillisecond);

void BM_StocktakingPrintSameCellsUnmeasured(benchmark::State& state) {
    库存管理& w = stocktakingWindow();
    const forms::PrintedDocument sheet = printWholeSheet(w);
    for (auto _ : state)
        benchmark::DoNotOptimize(bench::printSameOps(sheet, forms::Font{"宋体", 10}, forms::LineKind::Box));
}
BENCHMARK(BM_StocktakingPrintSameCellsUnmeasured)->Unit(benchmark::kMillisecond);

}  // namespace
