// The month-end year analysis: a year of twelve sales files of 20,000 lines
// (a quarter of them on account among 300 credit customers) with 150
// receipts files of four open months each, read into the open months and
// the month totals, should stay within twice the time of decoding the same
// sales bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "monthend/credit_receipts_file.h"
#include "monthend/year_analysis.h"
#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"

namespace {

using namespace tallyro;

// Writes a generated year of sales files and customers' receipts files to a temporary program
// folder, then times analyseYear() on them beside plain decoding of the same sales bytes. The
// fixture is built once, on the first call of fixture(), and keeps each month's encoded bytes in
// memory, so the decoding baseline reads no files. Both benchmarks report throughput over the same
// byte total, which makes their rates directly comparable. All contents follow from the line and
// month numbers, so every run measures the same data.
constexpr int kYear = 2026;
constexpr int kLinesPerMonth = 20000;
constexpr int kCustomers = 300;
constexpr int kCustomersWithReceipts = 150;

std::string customerName(int i) { return "月结客户" + std::to_string(i) + "号"; }

// One line in four on account to one of the customers, the rest cash.
std::string saleLine(int month, int i) {
    const std::string n = std::to_string(i);
    std::string line = "\"69" + std::to_string(10000000000 + i) + "\",\"饮料\",\"商品" + n + "\",\"500ml\"," +
                       std::to_string(i % 90 + 1) + ".5," + std::to_string(i % 300 + 3) + ".25," +
                       std::to_string(i % 5 + 1) + ",\"\",\"\",\"" + std::to_string(kYear) + "年" +
                       std::to_string(month) + "月" + std::to_string(i % 28 + 1) + "日\",";
    // Dividing by 4 first gives neighbouring credit lines neighbouring customers: i = 1204 gives
    // 301 % 300, customer 1. Over 20,000 lines that is 5,000 credit lines, 16 or 17 for each
    // customer in a month. Cash lines keep both fields, empty.
    line += i % 4 == 0 ? "\"" + customerName(i / 4 % kCustomers) + "\",\"未结帐\"" : std::string("\"\",\"\"");
    // Three consecutive lines share one number: i = 3, 4 and 5 all give A1.
    line += ",\"\",\"A" + std::to_string(i / 3) + "\",43\r\n";
    return line;
}

// Twelve months saved, four of them (spread over the year) not received.
std::string receiptsOf(int customer) {
    std::string text;
    for (int month = 1; month <= 12; ++month) {
        // Any three consecutive months hold one open month, and the customer number shifts which:
        // customer 0 has 3, 6, 9 and 12 open, customer 1 has 2, 5, 8 and 11.
        const bool open = (month + customer) % 3 == 0;
        text += "\"" + std::to_string(kYear) + "年\",\"" + std::to_string(month) + "\",\"" + (open ? "0" : "1") +
                "\",\"0\",\"\",42\r\n";
    }
    return text;
}

struct YearAnalysisFixture {
    std::string folder;
    std::vector<std::string> monthBytes;
    std::vector<CreditCustomerRecord> customers;

    YearAnalysisFixture() {
        folder = (std::filesystem::temp_directory_path() / ("tallyro-bench-analysis-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/出售资料");
        std::filesystem::create_directories(folder + "/月结资料");
        // Both folders exist and the program folder is set before the first file is written below.
        setProgramFolder(folder);
        for (int c = 0; c < kCustomers; ++c) {
            customers.emplace_back().customerName = customerName(c);
            // Customers 150 to 299 get no receipts file, so the analysis also meets customers
            // without one.
            if (c < kCustomersWithReceipts)
                replaceFileContent(creditReceiptFile(customerName(c)), toCodePage(receiptsOf(c)));
        }
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kLinesPerMonth; ++i) text += saleLine(month, i);
            monthBytes.push_back(toCodePage(text));
            replaceFileContent(monthlySalesFile(kYear, month), monthBytes.back());
        }
    }
    ~YearAnalysisFixture() { std::filesystem::remove_all(folder); }

    // Counts the sales bytes only; the receipts files are left out, though the analysis
    // benchmark's time includes them.
    int64_t yearBytes() const {
        int64_t total = 0;
        for (const std::string& bytes : monthBytes) total += static_cast<int64_t>(bytes.size());
        return total;
    }
};

YearAnalysisFixture& fixture() {
    static YearAnalysisFixture f;
    setProgramFolder(f.folder);
    return f;
}

void BM_YearAnalysisRead(benchmark::State& state) {
    const YearAnalysisFixture& f = fixture();
    // Kept outside the loop so that the last analysis's row count can be reported as a counter
    // afterwards.
    std::size_t rows = 0;
    for (auto _ : state) {
        const YearAnalysis analysis = analyseYear(f.customers, std::to_string(kYear) + "年");
        rows = analysis.rows.size();
        benchmark::DoNotOptimize(analysis.monthTotals);
    }
    state.counters["openRows"] = static_cast<double>(rows);
    state.SetBytesProcessed(state.iterations() * f.yearBytes());
}

void BM_YearAnalysisDecodeYear(benchmark::State& state) {
    const YearAnalysisFixture& f = fixture();
    // One pass over all twelve months is one iteration, matching the year that analyseYear()
    // covers in one call.
    for (auto _ : state)
        for (const std::string& bytes : f.monthBytes) benchmark::DoNotOptimize(fromCodePage(bytes));
    state.SetBytesProcessed(state.iterations() * f.yearBytes());
}

BENCHMARK(BM_YearAnalysisRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YearAnalysisDecodeYear)->Unit(benchmark::kMillisecond);

}  // namespace
