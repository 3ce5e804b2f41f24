// The month-end statement of 6,000 transactions, ten columns, size 9, A4
// upright: printed whole to the recording printer and one preview page,
// each beside printing the same cells at the same places with one
// TextWidth per cell (within 2x).  The same statement of twelve-character
// names on upright A5, where the names go on over a second line: printed
// whole and one preview page, each beside the same baseline.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "monthend/月结视窗.h"
#include "platform/forms/forms.h"

namespace {

using namespace tallyro;

constexpr int kTransactions = 6000;

// The statement on upright A4 (paper 0) with short names, or on upright A5
// (paper 1) with names of twelve characters.
月结视窗& statementWindow(int paper = 0) {
    bench::ensureApplication();
    bench::useTemporaryProgramFolder("statement");
    static 月结视窗* window = [] {
        月结视窗& w = forms::the<月结视窗>();
        w.transactionRows.assign(kTransactions + 1, TransactionRow{});
        w.transactionRowCount = kTransactions;
        w.designer.文字大小.setText("9");
        return &w;
    }();
    月结视窗& w = *window;
    for (int k = 0; k < kTransactions; ++k) {
        const std::string n = std::to_string(k + 1);
        const std::string name = paper == 0 ? "矿泉水" + n : "特级原味综合坚果礼盒装" + std::to_string(k % 10);
        w.transactionRows[static_cast<std::size_t>(k)].columns = {
            "690" + n, "饮料类", name, "600ml", "2.5", "4", "10", std::to_string(k % 28 + 1) + "日", "月结",
            std::to_string(10 * (k + 1))};
    }
    w.designer.纸张大小[paper].setValue(true);
    w.designer.列印方向[0].setValue(true);
    w.下一页.setEnabled(false);
    w.纸张调整();
    return w;
}

forms::PrintedDocument printWhole(月结视窗& w) {
    forms::RecordingPrinter recorder;
    w.下一页.setEnabled(false);
    w.列印本页.setTag("0");
    w.确定列印();
    return recorder.documents().at(0);
}

// The same texts and lines, each text measured once, without any layout.
template <class PageSurface>
void replay(PageSurface& out, const std::vector<forms::DrawOp>& ops) {
    out.setFontName("宋体");
    double widths = 0;
    for (const forms::DrawOp& op : ops) {
        if (op.kind == forms::DrawOp::Kind::Text) {
            out.setFontSize(op.font.size);
            out.setFontBold(op.font.bold);
            out.setCurrentX(op.x1);
            out.setCurrentY(op.y1);
            out.Print(op.text, false);
            widths += out.TextWidth(op.text);
        } else {
            out.Line(op.x1, op.y1, op.x2, op.y2, op.color);
        }
    }
    benchmark::DoNotOptimize(widths);
}

void printWholeOn(benchmark::State& state, int paper) {
    月结视窗& w = statementWindow(paper);
    for (auto _ : state) benchmark::DoNotOptimize(printWhole(w).pages.size());
    state.counters["pages"] = static_cast<double>(printWhole(w).pages.size());
}

void printSameCellsMeasuredOnce(benchmark::State& state, int paper) {
    月结视窗& w = statementWindow(paper);
    const forms::PrintedDocument document = printWhole(w);
    for (auto _ : state) {
        forms::RecordingPrinter recorder;
        forms::Printer& out = forms::printer();
        for (std::size_t p = 0; p < document.pages.size(); ++p) {
            if (p > 0) out.NewPage();
            replay(out, document.pages[p].ops);
        }
        out.EndDoc();
    }
}

// The page shown drawn again (page 1 of many: the table stays built).
void previewPageOn(benchmark::State& state, int paper) {
    月结视窗& w = statementWindow(paper);
    w.下一页.setEnabled(false);
    w.列印预览();
    for (auto _ : state) {
        w.列印预览();
        benchmark::DoNotOptimize(w.designer.列印纸张.drawOps().size());
    }
}

void previewSameCellsMeasuredOnce(benchmark::State& state, int paper) {
    月结视窗& w = statementWindow(paper);
    w.下一页.setEnabled(false);
    w.列印预览();
    const std::vector<forms::DrawOp> ops = w.designer.列印纸张.drawOps();
    for (auto _ : state) {
        w.designer.列印纸张.Cls();
        replay(w.designer.列印纸张, ops);
    }
}

void BM_StatementPrintWhole(benchmark::State& state) { printWholeOn(state, 0); }
BENCHMARK(BM_StatementPrintWhole)->Unit(benchmark::kMillisecond);
void BM_StatementPrintSameCellsMeasuredOnce(benchmark::State& state) { printSameCellsMeasuredOnce(state, 0); }
BENCHMARK(BM_StatementPrintSameCellsMeasuredOnce)->Unit(benchmark::kMillisecond);
void BM_StatementPreviewPage(benchmark::State& state) { previewPageOn(state, 0); }
BENCHMARK(BM_StatementPreviewPage)->Unit(benchmark::kMillisecond);
void BM_StatementPreviewSameCellsMeasuredOnce(benchmark::State& state) { previewSameCellsMeasuredOnce(state, 0); }
BENCHMARK(BM_StatementPreviewSameCellsMeasuredOnce)->Unit(benchmark::kMillisecond);

void BM_StatementOnA5PrintWhole(benchmark::State& state) { printWholeOn(state, 1); }
BENCHMARK(BM_StatementOnA5PrintWhole)->Unit(benchmark::kMillisecond);
void BM_StatementOnA5PrintSameCellsMeasuredOnce(benchmark::State& state) { printSameCellsMeasuredOnce(state, 1); }
BENCHMARK(BM_StatementOnA5PrintSameCellsMeasuredOnce)->Unit(benchmark::kMillisecond);
void BM_StatementOnA5PreviewPage(benchmark::State& state) { previewPageOn(state, 1); }
BENCHMARK(BM_StatementOnA5PreviewPage)->Unit(benchmark::kMillisecond);
void BM_StatementOnA5PreviewSameCellsMeasuredOnce(benchmark::State& state) { previewSameCellsMeasuredOnce(state, 1); }
BENCHMARK(BM_StatementOnA5PreviewSameCellsMeasuredOnce)->Unit(benchmark::kMillisecond);

}  // namespace
