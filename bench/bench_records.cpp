// The record browser over a month file of 9,999 lines: reading it and
// building the full list should stay within twice the time of decoding its
// bytes and filling the list with 9,999 prepared lines in one call; a
// column toggle's rebuild within twice the time of that fill alone.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_application.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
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
