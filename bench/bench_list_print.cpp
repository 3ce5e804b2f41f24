// The list print of the stock list, 32,500 rows in every column, through the
// dialog (every line measured for the widest, the size stepped down until it
// fits A4), beside printing the same lines at the size used with no
// measuring (within 1.3x).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "bench_stock.h"
#include "frame/P_列印.h"
#include "frame/function_window.h"
#include "platform/forms/forms.h"
#include "stock/库存管理.h"

namespace {

using namespace tallyro;

库存管理& stockListLaidOut() {
    库存管理& w = bench::stockWindow();
    if (w.查询清单.ListCount() == 0) w.自动排列();
    return w;
}

forms::PrintedDocument printThroughDialog() {
    forms::RecordingPrinter recorder;
    showListPrintDialog();
    writeListPrintCode("8");
    P_列印& dialog = forms::the<P_列印>();
    dialog.列印方向[0].setValue(true);
    dialog.确定列印.Click();
    return recorder.documents().at(0);
}

void BM_ListPrintStockEveryColumn(benchmark::State& state) {
    stockListLaidOut();
    for (auto _ : state) benchmark::DoNotOptimize(printThroughDialog().pages.size());
    const forms::PrintedDocument document = printThroughDialog();
    state.counters["pages"] = static_cast<double>(document.pages.size());
    state.counters["points"] = document.pages.at(0).ops.back().font.size;
}
BENCHMARK(BM_ListPrintStockEveryColumn)->Unit(benchmark::kMillisecond);

// The lines as the dialog printed them before it measured them: at a fixed
// size (the size the dialog ends up using), a page break by each line's height.
void BM_ListPrintSameLinesFixedSize(benchmark::State& state) {
    const forms::ListBox& list = stockListLaidOut().查询清单;
    const double size = printThroughDialog().pages.at(0).ops.back().font.size;
    for (auto _ : state) {
        forms::RecordingPrinter recorder;
        forms::Printer& out = forms::printer();
        out.setOrientation(forms::kPortrait);
        out.Print();
        out.setFontName("宋体");
        out.setFontSize(size);
        for (int i = 0; i < list.ListCount(); ++i) {
            const std::string line = list.List(i);
            if (out.CurrentY() + out.TextHeight(line) > out.ScaleHeight()) out.NewPage();
            out.setCurrentX(300);
            out.Print(line);
        }
        out.EndDoc();
        benchmark::DoNotOptimize(recorder.documents().at(0).pages.size());
    }
}
BENCHMARK(BM_ListPrintSameLinesFixedSize)->Unit(benchmark::kMillisecond);

}  // namespace
