// The monthly income of 300 categories printed transposed (the categories
// across, every column measured, the table laid on as many A4 pages as it
// needs), beside printing the same cells and rules at the same places
// without laying anything out (within 1.3x).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "records/查询记录.h"

namespace {

using namespace tallyro;

constexpr int kCategories = 300;
constexpr int kLastRow = kCategories + 3;  // the captions, the categories, three totals
constexpr int kLastColumn = 12 + 5;        // twelve months, the sums, the labels again

std::string incomeCell(int r, int c) {
    if (r == 0) return c == 0 || c == kLastColumn ? "出售种类" : c <= 12 ? std::to_string(c) + "月" : "合计";
    if (c == 0 || c == kLastColumn) return r <= kCategories ? "分类" + std::to_string(r) + "号" : "共计";
    return std::to_string((r * 7919 + c * 104729) % 900000) + "." + std::to_string(c % 10);
}

查询记录& windowWithIncomeTable() {
    bench::ensureApplication();
    查询记录& w = forms::the<查询记录>();
    if (w.displayLastRow != kLastRow || w.displayLimit != kLastColumn || w.displayTable.cell(1, 0) != "分类1号") {
        w.displayTable.clear();
        for (int r = 0; r <= kLastRow; ++r)
            for (int c = 0; c <= kLastColumn; ++c) w.displayTable.set(r, c, incomeCell(r, c));
        w.displayLastRow = kLastRow;
        w.displayLimit = kLastColumn;
        w.文字大小.setText("10");
    }
    return w;
}

forms::PrintedDocument printTransposed(查询记录& w) {
    forms::RecordingPrinter recorder;
    w.确定直向列印();
    return recorder.documents().at(0);
}

void BM_TablePrintIncomeTransposed(benchmark::State& state) {
    查询记录& w = windowWithIncomeTable();
    for (auto _ : state) benchmark::DoNotOptimize(printTransposed(w).pages.size());
    state.counters["pages"] = static_cast<double>(printTransposed(w).pages.size());
}
BENCHMARK(BM_TablePrintIncomeTransposed)->Unit(benchmark::kMillisecond);

void BM_TablePrintSameCellsUnmeasured(benchmark::State& state) {
    const forms::PrintedDocument document = printTransposed(windowWithIncomeTable());
    for (auto _ : state) benchmark::DoNotOptimize(bench::printSameOps(document, forms::Font{"宋体", 10}));
}
BENCHMARK(BM_TablePrintSameCellsUnmeasured)->Unit(benchmark::kMillisecond);

}  // namespace
