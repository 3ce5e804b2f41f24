// The record browser over a month file of 9,999 lines: reading it and
// building the full list should stay within twice the time of decoding its
// bytes and filling the list with 9,999 prepared lines in one call; a
// column toggle's rebuild within twice the time of that fill alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "records/查询记录.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"

namespace {

using namespace tallyro;

constexpr int kYear = 2009;
constexpr int kMonth = 3;
constexpr int kLines = 9999;

// A sale line as the counter writes it; one in seven booked on account.
std::string saleLine(int i) {
    const std::string n = std::to_string(i);
    std::string line = "\"69" + std::to_string(10000000 + i) + "\",\"分类" + std::to_string(i % 40) + "号\",\"商品" +
                       n + "\",\"500ml\"," + std::to_string(i % 90 + 1) + ".5," + std::to_string(i % 300 + 3) +
                       ".25," + std::to_string(i % 5 + 1) + ",\"\",\"\",\"2009年3月" + std::to_string(i % 28 + 1) +
                       "日\",";
    line += i % 7 == 0 ? "\"王五\",\"未结帐\"" : "\"\",\"\"";
    return line + ",\"\",\"C" + std::to_string(i / 3) + "\",43\r\n";
}

struct BrowserFixture {
    std::string bytes;
    std::vector<std::string> lines;  // the list as the browser built it
    查询记录* window = nullptr;
};

// The browser in its mode with the month read and listed once.
BrowserFixture& browser() {
    static BrowserFixture f = [] {
        BrowserFixture made;
        bench::useTemporaryProgramFolder("records");
        createFolder("\\出售资料");
        std::string text;
        for (int i = 0; i < kLines; ++i) text += saleLine(i);
        made.bytes = toCodePage(text);
        replaceFileContent(monthlySalesFile(kYear, kMonth), made.bytes);
        bench::ensureApplication();
        查询记录& w = forms::the<查询记录>();
        w.Show();
        w.查询功能.setListIndex(4);
        w.档案清单.setListIndex(0);
        w.读取查询档案.fire();
        w.自动并排.fire();
        for (int i = 0; i < w.纪录清单.ListCount(); ++i) made.lines.push_back(w.纪录清单.List(i));
        made.window = &w;
        return made;
    }();
    bench::useTemporaryProgramFolder("records");
    return f;
}

void fillPreparedLines(forms::ListBox& list, const std::vector<std::string>& lines) {
    list.Clear();
    list.AddItems(lines);
}

void BM_RecordsReadAndBuildMonthList(benchmark::State& state) {
    BrowserFixture& f = browser();
    查询记录& w = *f.window;
    for (auto _ : state) {
        w.读取查询档案.fire();
        w.自动并排.fire();
        benchmark::DoNotOptimize(w.纪录清单.ListCount());
    }
    state.counters["lines"] = w.纪录清单.ListCount();
}

// The baseline: the file's bytes decoded, then the finished lines filled in.
void BM_RecordsDecodeAndFillPreparedLines(benchmark::State& state) {
    BrowserFixture& f = browser();
    for (auto _ : state) {
        std::string bytes;
        readFileBytes(monthlySalesFile(kYear, kMonth), bytes);
        benchmark::DoNotOptimize(fromCodePage(bytes));
        fillPreparedLines(f.window->纪录清单, f.lines);
    }
}

void BM_RecordsColumnToggle(benchmark::State& state) {
    BrowserFixture& f = browser();
    查询记录& w = *f.window;
    for (auto _ : state) {
        w.显示选项[0].setValue(1 - w.显示选项[0].Value());
        w.自动并排.fire();
        benchmark::DoNotOptimize(w.纪录清单.ListCount());
    }
}

void BM_RecordsFillPreparedLines(benchmark::State& state) {
    BrowserFixture& f = browser();
    for (auto _ : state) fillPreparedLines(f.window->纪录清单, f.lines);
}

BENCHMARK(BM_RecordsDecodeAndFillPreparedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReadAndBuildMonthList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsFillPreparedLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsColumnToggle)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- The daily list and the per-receipt reading ---------------------------------
// The daily list of the same 9,999-line month, read and listed in one call,
// beside the browser's baseline above; one per-receipt reading of a
// 20,000-line month beside decoding its bytes.

namespace {

constexpr int kReceiptMonth = 4;
constexpr int kReceiptLines = 20000;

// A month of 20,000 lines over 28 days, four lines a sale.
const std::string& receiptMonthBytes() {
    static const std::string bytes = [] {
        std::string text;
        for (int i = 0; i < kReceiptLines; ++i) {
            std::string line = saleLine(i);
            const std::size_t date = line.find("2009年3月");
            line.replace(date, std::string("2009年3月").size(), "2009年4月");
            text += line;
        }
        return toCodePage(text);
    }();
    return bytes;
}

void BM_RecordsDailyMonthList(benchmark::State& state) {
    BrowserFixture& f = browser();
    查询记录& w = *f.window;
    w.每日查询年.setText("2009年");
    w.遮盖月份.setTag("3");
    for (auto _ : state) {
        w.读取本月出售资料("2009年3月");
        benchmark::DoNotOptimize(w.交易清单.ListCount());
    }
    state.counters["lines"] = w.交易清单.ListCount();
}

void BM_RecordsReceiptDayReading(benchmark::State& state) {
    browser();
    replaceFileContent(monthlySalesFile(kYear, kReceiptMonth), receiptMonthBytes());
    ReceiptDay day;
    for (auto _ : state) {
        readReceiptDay(kYear, kReceiptMonth, Date{kYear, kReceiptMonth, 5}, false, day);
        benchmark::DoNotOptimize(day.lines.size());
    }
    state.counters["lines"] = static_cast<double>(day.lines.size());
}

// The baseline: the 20,000-line file read and decoded.
void BM_RecordsDecodeReceiptMonth(benchmark::State& state) {
    browser();
    replaceFileContent(monthlySalesFile(kYear, kReceiptMonth), receiptMonthBytes());
    for (auto _ : state) {
        std::string bytes;
        readFileBytes(monthlySalesFile(kYear, kReceiptMonth), bytes);
        benchmark::DoNotOptimize(fromCodePage(bytes));
    }
}

BENCHMARK(BM_RecordsDailyMonthList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsDecodeReceiptMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsReceiptDayReading)->Unit(benchmark::kMillisecond);

}  // namespace

// ---- A busy month: 20,000 lines of which the newest 9,999 are listed -----------
// The browser and the daily list over the 20,000-line month, beside decoding
// its bytes and filling each list with its finished lines, in the same run.

namespace {

// The message that only the newest lines are listed, answered at once.
class QuietMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

struct BusyMonth {
    std::vector<std::string> browserLines, dailyLines;
};

void chooseBusyMonthInBrowser(查询记录& w) {
    const std::string entry = "2009年" + std::to_string(kReceiptMonth) + "月出售记录";
    for (int i = 0; i < w.档案清单.ListCount(); ++i)
        if (w.档案清单.List(i) == entry) return w.档案清单.setListIndex(i);
    w.档案清单.AddItem(entry);
    w.档案清单.setListIndex(w.档案清单.NewIndex());
}

void readBusyMonthInBrowser(查询记录& w) {
    w.读取查询档案.fire();
    w.自动并排.fire();
}

void listBusyMonthDaily(查询记录& w) {
    w.遮盖日期.setTag("0");
    w.读取本月出售资料("2009年" + std::to_string(kReceiptMonth) + "月");
}

// The month written, and each list built once for its finished lines.
BusyMonth& busyMonth() {
    browser();  // the application's own message service first, then ours
    static QuietMessages quiet;
    setMessageService(&quiet);
    static BusyMonth made = [] {
        BusyMonth month;
        查询记录& w = *browser().window;
        replaceFileContent(monthlySalesFile(kYear, kReceiptMonth), receiptMonthBytes());
        chooseBusyMonthInBrowser(w);
        readBusyMonthInBrowser(w);
        for (int i = 0; i < w.纪录清单.ListCount(); ++i) month.browserLines.push_back(w.纪录清单.List(i));
        listBusyMonthDaily(w);
        for (int i = 0; i < w.交易清单.ListCount(); ++i) month.dailyLines.push_back(w.交易清单.List(i));
        return month;
    }();
    browser();
    return made;
}

void decodeBusyMonth() {
    std::string bytes;
    readFileBytes(monthlySalesFile(kYear, kReceiptMonth), bytes);
    benchmark::DoNotOptimize(fromCodePage(bytes));
}

// Lists the busy month with `list` as many times as the run asks.
template <class ListIt>
void timeBusyMonthList(benchmark::State& state, forms::ListBox& shown, ListIt list) {
    for (auto _ : state) {
        list();
        benchmark::DoNotOptimize(shown.ListCount());
    }
    state.counters["lines"] = shown.ListCount();
}

void timeDecodeAndFill(benchmark::State& state, forms::ListBox& shown, const std::vector<std::string>& lines) {
    for (auto _ : state) {
        decodeBusyMonth();
        fillPreparedLines(shown, lines);
    }
}

void BM_RecordsBusyMonthBrowserList(benchmark::State& state) {
    busyMonth();
    查询记录& w = *browser().window;
    chooseBusyMonthInBrowser(w);
    timeBusyMonthList(state, w.纪录清单, [&w] { readBusyMonthInBrowser(w); });
}

void BM_RecordsBusyMonthDecodeAndFillBrowserLines(benchmark::State& state) {
    timeDecodeAndFill(state, browser().window->纪录清单, busyMonth().browserLines);
}

void BM_RecordsBusyMonthDailyList(benchmark::State& state) {
    busyMonth();
    查询记录& w = *browser().window;
    timeBusyMonthList(state, w.交易清单, [&w] { listBusyMonthDaily(w); });
}

void BM_RecordsBusyMonthDecodeAndFillDailyLines(benchmark::State& state) {
    timeDecodeAndFill(state, browser().window->交易清单, busyMonth().dailyLines);
}

BENCHMARK(BM_RecordsBusyMonthDecodeAndFillBrowserLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsBusyMonthBrowserList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsBusyMonthDecodeAndFillDailyLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordsBusyMonthDailyList)->Unit(benchmark::kMillisecond);

}  // namespace
