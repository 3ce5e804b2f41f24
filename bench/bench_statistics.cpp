// The record-query window's statistics.  A year's monthly income by category
// and its product statistics (every category, and one product) over twelve
// month files of 20,000 lines should stay within twice the time of decoding
// their bytes; drawing a 5,000 x 17 cross table within twice the
// time of printing the same cells as plain text on the same surface; one
// scroll step within twice the time of moving an empty picture box of the
// table's size; the income/expense analysis's year sums within twice the
// time of decoding the year's bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_application.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "records/expense_analysis.h"
#include "records/monthly_income.h"
#include "records/product_sales.h"
#include "records/查询记录.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"

namespace {

using namespace tallyro;

constexpr int kYear = 2026;
constexpr int kLinesPerMonth = 20000;
constexpr int kCategories = 40;
constexpr int kTableRows = 5000;
constexpr int kTableColumns = 17;

std::string categoryName(int i) { return "分类" + std::to_string(i % kCategories) + "号"; }

// A sale line as the counter writes it; one in seven booked on account.
std::string saleLine(int month, int i) {
    const std::string n = std::to_string(i);
    std::string line = "\"69" + std::to_string(10000000000 + i) + "\",\"" + categoryName(i * 7) + "\",\"商品" + n +
                       "\",\"500ml\"," + std::to_string(i % 90 + 1) + ".5," + std::to_string(i % 300 + 3) +
                       ".25," + std::to_string(i % 5 + 1) + ",\"\",\"\",\"" + std::to_string(kYear) + "年" +
                       std::to_string(month) + "月" + std::to_string(i % 28 + 1) + "日\",";
    line += i % 7 == 0 ? "\"王五\",\"未结帐\"" : "\"\",\"\"";
    line += ",\"\",\"" + std::string(1, static_cast<char>('A' + month - 1)) + std::to_string(i / 3) + "\",43\r\n";
    return line;
}

// A program folder with a year of month files, made once for all benchmarks.
struct StatisticsFixture {
    std::string folder;
    std::vector<std::string> monthBytes;
    std::vector<std::string> categories;

    StatisticsFixture() {
        folder = (std::filesystem::temp_directory_path() /
                  ("tallyro-bench-statistics-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/出售资料");
        setProgramFolder(folder);
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kLinesPerMonth; ++i) text += saleLine(month, i);
            monthBytes.push_back(toCodePage(text));
            replaceFileContent(monthlySalesFile(kYear, month), monthBytes.back());
        }
        for (int i = 0; i < kCategories; ++i) categories.push_back(categoryName(i));
    }
    ~StatisticsFixture() { std::filesystem::remove_all(folder); }
};

StatisticsFixture& statistics() {
    static StatisticsFixture f;
    setProgramFolder(f.folder);
    return f;
}

int64_t yearBytes(const StatisticsFixture& f) {
    int64_t total = 0;
    for (const std::string& bytes : f.monthBytes) total += static_cast<int64_t>(bytes.size());
    return total;
}

void BM_StatisticsDecodeYear(benchmark::State& state) {
    const StatisticsFixture& f = statistics();
    for (auto _ : state)
        for (const std::string& bytes : f.monthBytes) benchmark::DoNotOptimize(fromCodePage(bytes));
    state.SetBytesProcessed(state.iterations() * yearBytes(f));
}

void BM_StatisticsMonthlyIncomeOfAYear(benchmark::State& state) {
    const StatisticsFixture& f = statistics();
    for (auto _ : state) {
        IncomeReading reading = readMonthlyIncome(kYear, 0, f.categories, true);
        DisplayTable table;
        int lastRow = 0, lastColumn = 0;
        reading.income.fill(table, lastRow, lastColumn);
        benchmark::DoNotOptimize(table.rowCount());
    }
    state.SetBytesProcessed(state.iterations() * yearBytes(f));
}

void productStatistics(benchmark::State& state, const ProductSalesRequest& request) {
    const StatisticsFixture& f = statistics();
    for (auto _ : state) {
        const ProductSalesReading reading = readProductSales(request);
        DisplayTable table;
        benchmark::DoNotOptimize(fillProductSales(reading, false, table));
    }
    state.SetBytesProcessed(state.iterations() * yearBytes(f));
}

void BM_StatisticsProductsOfEveryCategory(benchmark::State& state) {
    productStatistics(state, ProductSalesRequest{kYear, kAllCategories, "", 0, true});
}

// Line 7 of every month: its product and category.
void BM_StatisticsOneProduct(benchmark::State& state) {
    productStatistics(state, ProductSalesRequest{kYear, categoryName(7 * 7), "商品7", 0, true});
}

// The window with a 5,000 x 17 table to draw.
查询记录& windowWithLargeTable() {
    statistics();
    bench::ensureApplication();
    查询记录& w = forms::the<查询记录>();
    if (w.displayLastRow != kTableRows - 1) {
        w.Show();
        w.查询功能.setListIndex(3);  // the monthly income: the viewport shows
        w.displayTable.clear();
        for (int r = 0; r < kTableRows; ++r)
            for (int c = 0; c < kTableColumns; ++c)
                w.displayTable.set(r, c, c == 0 ? categoryName(r) : std::to_string(r * 17 + c) + ".5");
        w.displayLastRow = kTableRows - 1;
        w.displayLimit = kTableColumns - 1;
    }
    return w;
}

void BM_StatisticsDrawTable(benchmark::State& state) {
    查询记录& w = windowWithLargeTable();
    for (auto _ : state) w.绘出表格();
}

// The same cells printed at the same places, without bands, boxes, rules or
// measuring.
void BM_StatisticsPrintCellsAsText(benchmark::State& state) {
    查询记录& w = windowWithLargeTable();
    const double h = 255;
    for (auto _ : state) {
        w.统计表格.Cls();
        for (int c = 0; c < kTableColumns; ++c) {
            for (int r = 0; r < kTableRows; ++r) {
                w.统计表格.setCurrentX(45 + 1200.0 * c);
                w.统计表格.setCurrentY(45 + r * h);
                w.统计表格.Print(w.displayTable.cell(r, c), false);
            }
        }
    }
}

void BM_StatisticsScrollStep(benchmark::State& state) {
    查询记录& w = windowWithLargeTable();
    w.绘出表格();
    int value = 1;
    for (auto _ : state) {
        value = 3 - value;
        w.卷轴上下.setValue(value);
    }
}

void BM_StatisticsMoveEmptyPictureBox(benchmark::State& state) {
    查询记录& w = windowWithLargeTable();
    w.绘出表格();
    forms::PictureBox empty(&w.列印范围);
    empty.Move(240, 600, w.统计表格.Width(), w.统计表格.Height());
    empty.setVisible(true);
    int value = 1;
    for (auto _ : state) {
        value = 3 - value;
        empty.setTop(600 - 360.0 * value);
    }
}

// The income/expense analysis's year: income and cost month by month.
void BM_StatisticsExpenseAnalysisYearSums(benchmark::State& state) {
    const StatisticsFixture& f = statistics();
    for (auto _ : state) benchmark::DoNotOptimize(sumYearSales(kYear).income[0]);
    state.SetBytesProcessed(state.iterations() * yearBytes(f));
}

BENCHMARK(BM_StatisticsDecodeYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsExpenseAnalysisYearSums)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsMonthlyIncomeOfAYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsProductsOfEveryCategory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsOneProduct)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsDrawTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsPrintCellsAsText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatisticsScrollStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StatisticsMoveEmptyPictureBox)->Unit(benchmark::kMicrosecond);

}  // namespace
