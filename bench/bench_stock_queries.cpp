// The stock list's sort and price query on 32,500 working rows:
// - reordering by quantity (300 distinct quantities, so many equal keys),
//   without the list's layout, beside std::stable_sort of the same rows by
//   the same key (within 5x);
// - a price query that keeps every row, list layout included, beside the
//   layout alone (BM_StockListLayout, within 2x);
// - a click on a sort button (by quantity, then by purchase price, in turn)
//   and a category query (the large category, then the small one, in turn),
//   each as the user waits for it, from the click to the filled list, beside
//   filling the list with the same finished lines.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "bench_stock.h"
#include "platform/currency.h"
#include "platform/forms/forms.h"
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

// The two sort buttons a sort benchmark clicks in turn.
constexpr int kSortByQuantity = 3, kSortByPrice = 2;

// The full list in record order, nothing chosen.
库存管理& freshList() {
    库存管理& w = bench::stockWindow();
    w.查询预设状态();
    w.重新写入();
    w.自动排列();
    return w;
}

std::vector<std::string> linesOf(const forms::ListBox& list) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    return lines;
}

// What the list shows after each of two steps taken in turn.
struct TwoListings {
    std::vector<std::string> first, second;
};

// Empties the list and adds the lines in one go.
void fillWith(forms::ListBox& list, const std::vector<std::string>& lines) {
    std::vector<std::string> copy = lines;
    list.Clear();
    list.AddItems(std::move(copy));
}

// The baseline of two steps taken in turn: the list filled with what each
// showed, in the same turn.
void fillInTurn(benchmark::State& state, 库存管理& w, const TwoListings& listings) {
    bool first = false;
    for (auto _ : state) {
        fillWith(w.查询清单, (first = !first) ? listings.first : listings.second);
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
    freshList();
}

void BM_StockSortClick(benchmark::State& state) {
    库存管理& w = freshList();
    bool byQuantity = false;
    for (auto _ : state) {
        w.排列方式[(byQuantity = !byQuantity) ? kSortByQuantity : kSortByPrice].setValue(true);
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
    freshList();
}
BENCHMARK(BM_StockSortClick)->Unit(benchmark::kMillisecond);

void BM_StockSortFillSameLines(benchmark::State& state) {
    库存管理& w = freshList();
    TwoListings sorted;
    w.排列方式[kSortByQuantity].setValue(true);
    sorted.first = linesOf(w.查询清单);
    w.排列方式[kSortByPrice].setValue(true);
    sorted.second = linesOf(w.查询清单);
    fillInTurn(state, w, sorted);
}
BENCHMARK(BM_StockSortFillSameLines)->Unit(benchmark::kMillisecond);

// The two categories of the bench's stock: six records in seven, and the rest.
void offerTheCategories(库存管理& w) {
    w.查询种类.Clear();
    w.查询种类.AddItem("饮料类");
    w.查询种类.AddItem("Snacks零食");
}

void BM_StockCategoryQuery(benchmark::State& state) {
    库存管理& w = freshList();
    offerTheCategories(w);
    int category = 1;
    for (auto _ : state) {
        w.查询种类.setListIndex(category = 1 - category);
        benchmark::DoNotOptimize(w.查询清单.ListCount());
    }
    freshList();
}
BENCHMARK(BM_StockCategoryQuery)->Unit(benchmark::kMillisecond);

void BM_StockCategoryQueryFillSameLines(benchmark::State& state) {
    库存管理& w = freshList();
    offerTheCategories(w);
    TwoListings found;
    w.查询种类.setListIndex(0);
    found.first = linesOf(w.查询清单);
    w.查询种类.setListIndex(1);
    found.second = linesOf(w.查询清单);
    fillInTurn(state, w, found);
}
BENCHMARK(BM_StockCategoryQueryFillSameLines)->Unit(benchmark::kMillisecond);

}  // namespace
