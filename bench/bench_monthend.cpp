// The month-end window.  Loading and listing a customer file one short of
// the limit (32,499 customers: at the limit the loader says so in a box) should stay within twice the time of filling the list with its
// finished lines, each measured once; a customer's year in the settlement
// grid over twelve month files of 20,000 lines within twice the time of
// decoding their bytes.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "bench_application.h"
#include "monthend/credit_customer_file.h"
#include "monthend/customer_register.h"
#include "monthend/月结视窗.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"

namespace {

using namespace tallyro;

constexpr int kYear = 2026;
constexpr int kLinesPerMonth = 20000;

std::string customerLine(int i) {
    const std::string n = std::to_string(i);
    return "\"月结客户" + n + "号\",\"0912" + n + "\",\"\",\"02-" + n + "\",\"台北市中山路" + n +
           "号\",\"月底结清\",0,0,0,0,40\r\n";
}

// A sale line as the counter writes it; one in seven booked on account to
// 王五, one in eleven paid at once by 王五.
std::string saleLine(int month, int i) {
    const std::string n = std::to_string(i);
    std::string line = "\"69" + std::to_string(10000000000 + i) + "\",\"饮料\",\"商品" + n + "\",\"500ml\"," +
                       std::to_string(i % 90 + 1) + ".5," + std::to_string(i % 300 + 3) + ".25," +
                       std::to_string(i % 5 + 1) + ",\"\",\"\",\"" + std::to_string(kYear) + "年" +
                       std::to_string(month) + "月" + std::to_string(i % 28 + 1) + "日\",";
    line += i % 7 == 0 ? "\"王五\",\"未结帐\"" : i % 11 == 0 ? "\"王五\",\"\"" : "\"\",\"\"";
    line += ",\"\",\"A" + std::to_string(i / 3) + "\",43\r\n";
    return line;
}

// A program folder with a full customer file and a year of month files,
// made once for all benchmarks.
struct MonthEndFixture {
    std::string folder;
    std::vector<std::string> monthBytes;

    MonthEndFixture() {
        folder = (std::filesystem::temp_directory_path() / ("tallyro-bench-monthend-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/出售资料");
        std::filesystem::create_directories(folder + "/月结资料");
        setProgramFolder(folder);
        std::string customers;
        for (int i = 0; i < kCreditCustomerLimit - 1; ++i) customers += customerLine(i);
        replaceFileContent(kCreditCustomerFile, toCodePage(customers));
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kLinesPerMonth; ++i) text += saleLine(month, i);
            monthBytes.push_back(toCodePage(text));
            replaceFileContent(monthlySalesFile(kYear, month), monthBytes.back());
        }
    }
    ~MonthEndFixture() { std::filesystem::remove_all(folder); }
};

MonthEndFixture& monthEnd() {
    static MonthEndFixture f;
    setProgramFolder(f.folder);
    return f;
}

月结视窗& window() {
    monthEnd();
    bench::ensureApplication();
    return forms::the<月结视窗>();
}

void BM_MonthEndLoadCustomers(benchmark::State& state) {
    月结视窗& w = window();
    for (auto _ : state) {
        w.读取客户资料.setEnabled(true);
        w.读取客户资料.fire();
    }
    state.counters["lines"] = w.现有客户清单.ListCount();
}

// The baseline: the finished lines put into the same list, each measured once.
void BM_MonthEndFillCustomerLines(benchmark::State& state) {
    月结视窗& w = window();
    std::vector<CreditCustomerRecord> customers;
    readCreditCustomers(customers);
    const std::vector<std::string> lines = customerListLines(customers);
    for (auto _ : state) {
        w.现有客户清单.Clear();
        double widest = 0;
        for (const std::string& line : lines) {
            w.现有客户清单.AddItem(line);
            w.清单宽度.setCaption(line);
            widest = std::max(widest, w.清单宽度.Width());
        }
        benchmark::DoNotOptimize(widest);
    }
    state.counters["lines"] = w.现有客户清单.ListCount();
}

int64_t yearBytes(const MonthEndFixture& f) {
    int64_t total = 0;
    for (const std::string& bytes : f.monthBytes) total += static_cast<int64_t>(bytes.size());
    return total;
}

// The query's steps: reset, receipts (none), the year's sales, recompute.
void BM_MonthEndSettlementYear(benchmark::State& state) {
    月结视窗& w = window();
    w.查询选项[0].setText("王五");
    w.查询选项[1].setText(std::to_string(kYear) + "年");
    for (auto _ : state) {
        w.settlementGridReady = false;
        w.结算预设状态();
        w.读取结算记录();
        w.读取出售记录();
        w.共计加工();
        w.settlementGridReady = true;
    }
    state.counters["onAccount"] = std::stod(w.取量表[13].Caption());
    state.SetBytesProcessed(state.iterations() * yearBytes(monthEnd()));
}

void BM_MonthEndDecodeYear(benchmark::State& state) {
    const MonthEndFixture& f = monthEnd();
    for (auto _ : state)
        for (const std::string& bytes : f.monthBytes) benchmark::DoNotOptimize(fromCodePage(bytes));
    state.SetBytesProcessed(state.iterations() * yearBytes(f));
}

BENCHMARK(BM_MonthEndLoadCustomers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndFillCustomerLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndSettlementYear)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MonthEndDecodeYear)->Unit(benchmark::kMillisecond);

}  // namespace
