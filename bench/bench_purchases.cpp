// The purchase window's entry grid.  Every change of a cell or of the rows
// draws the whole grid again; drawing a full grid of 998 purchase rows
// should stay within twice the time of printing the same cells as plain
// text on the same surface.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "platform/forms/forms.h"
#include "purchases/进货商窗.h"

namespace {

using namespace tallyro;

constexpr int kPurchaseRows = kEntryRowLimit - 1;

// The window with its entry panel open on a full grid.
进货商窗& windowWithFullGrid() {
    bench::ensureApplication();
    bench::useTemporaryProgramFolder("purchases");
    进货商窗& w = forms::the<进货商窗>();
    if (w.entryRowCount != kEntryRowLimit) {
        w.Show();
        w.新进货窗.setVisible(true);
        writeEntryCaptions(w.entryGrid[0]);
        for (int r = 1; r <= kPurchaseRows; ++r) {
            const std::string n = std::to_string(r);
            EntryGridRow& row = w.entryGrid[static_cast<std::size_t>(r)];
            row = suppliedRow(nullptr, "供货厂商" + std::to_string(r % 7) + "号", {2026, 12, r % 28 + 1});
            row[entryColumn::barcode] = "471" + std::to_string(1000000 + r);
            row[entryColumn::category] = "分类" + std::to_string(r % 40);
            row[entryColumn::productName] = "商品" + n;
            row[entryColumn::purchasePrice] = std::to_string(r % 90 + 1) + ".5";
            row[entryColumn::quantity] = std::to_string(r % 24 + 1);
        }
        w.entryRowCount = kEntryRowLimit;
    }
    return w;
}

void BM_PurchasesDrawFullGrid(benchmark::State& state) {
    进货商窗& w = windowWithFullGrid();
    for (auto _ : state) w.今天出售记录();
}

// The same cells printed at the same places, without bands, rules or
// measuring.
void BM_PurchasesPrintCellsAsText(benchmark::State& state) {
    进货商窗& w = windowWithFullGrid();
    w.今天出售记录();
    const double rowHeight = entryRowHeight(w.出售表格.FontSize());
    for (auto _ : state) {
        w.出售表格.Cls();
        for (int c = 0; c < kEntryDrawnColumns; ++c) {
            const double x = c == 0 ? 60 : w.columnRights[static_cast<std::size_t>(c - 1)] + 120;
            for (int r = 0; r < w.entryRowCount; ++r) {
                w.出售表格.setCurrentX(x);
                w.出售表格.setCurrentY(45 + r * rowHeight);
                w.出售表格.Print(w.entryGrid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)], false);
            }
        }
    }
}

}  // namespace

BENCHMARK(BM_PurchasesDrawFullGrid)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchasesPrintCellsAsText)->Unit(benchmark::kMillisecond);
