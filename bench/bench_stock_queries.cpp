// The stock list's sort and price query on 32,500 working rows:
// - reordering by quantity (300 distinct quantities, so many equal keys),
//   without the list's layout, beside std::stable_sort of the same rows by
//   the same key (within 5x);
// - a price query that keeps every row, list layout included, beside the
//   layout alone (BM_StockListLayout, within 2x).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench_stock.h"
#include "platform/currency.h"
#include "stock/stock_sorting.h"
#include "stock/库存管理.h"

namespace {

using namespace tallyro;

// The working rows as the full list holds them.
const std::vector<WorkingRow>& pristineRows() {
    static const std::vector<WorkingRow> rows = [] {
        库存管理& w = bench::stockWindow();
        w.重新写入();
        return std::vector<WorkingRow>(w.workingRows.begin(), w.workingRows.begin() + w.workingRowCount);
    }();
    return rows;
}

void BM_StockSortByQuantity(benchmark::State& state) {
    std::vector<WorkingRow> rows;
    for (auto _ : state) {
        state.PauseTiming();
        rows = pristineRows();
        state.ResumeTiming();
        reorderWorkingRows(rows, static_cast<int>(rows.size()), StockSort::Quantity, {});
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_StockSortByQuantity)->Unit(benchmark::kMillisecond);

void BM_StableSortByQuantity(benchmark::State& state) {
    std::vector<WorkingRow> rows;
    std::vector<std::pair<Currency, WorkingRow>> keyed;
    for (auto _ : state) {
        state.PauseTiming();
        rows = pristineRows();
        keyed.clear();
        keyed.reserve(rows.size());
        state.ResumeTiming();
        for (WorkingRow& row : rows)
            keyed.emplace_back(Currency::fromText(row[workingColumn::quantity]), std::move(row));
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t r = 0; r < rows.size(); ++r) rows[r] = std::move(keyed[r].second);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_StableSortByQuantity)->Unit(benchmark::kMillisecond);

// Every price is below 50: both upper bounds keep every row.
void BM_StockPriceQueryKeepingAll(benchmark::State& state) {
    库存管理& w = bench::stockWindow();
    w.重新写入();
    w.查询预设状态();
    bool odd = false;
    for (auto _ : state) {
        w.上下金额[1].setText((odd = !odd) ? "1000" : "1001");
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
    w.查询预设状态();
    w.重新写入();
}
BENCHMARK(BM_StockPriceQueryKeepingAll)->Unit(benchmark::kMillisecond);

}  // namespace
