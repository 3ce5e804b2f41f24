// A member's purchase history over a year of sales: twelve month files of
// 30,000 lines each, every 100th line the member's (3,600 purchases), read,
// laid out and listed by the members window, beside decoding the same bytes
// alone.  The history should stay within twice that time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_application.h"
#include "members/member_file.h"
#include "members/会员视窗.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"

namespace {

using namespace tallyro;

// Synthetic sales are built as text, encoded and written as month files, with the encoded bytes
// kept in memory. The decode benchmark works on those bytes alone; the history benchmark starts
// from the files, loads the members through the window, selects one and times only the history
// read. Both call yearOfSales first, which makes the files once and sets the program folder.
constexpr int kLinesPerMonth = 30000;
// Has to divide kLinesPerMonth evenly, or the count expected at the end is off: 30,000 / 100 gives
// 300 lines a month, 3,600 a year.
constexpr int kMemberEvery = 100;

class SilentMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

// The sale lines and the member record both take the date from here, so they carry the same text.
std::string registrationDate() { return std::to_string(today().year) + "年1月2日"; }

// For i = 200 the line starts with 6910000000200 and has 203.25, a 1 after it, day 5 and A66; the
// member is filled in because 200 % 100 is 0. Days run from 1 to 28, so they exist in every month.
std::string saleLine(int year, int month, int i) {
    const bool members = i % kMemberEvery == 0;
    return "\"69" + std::to_string(10000000000 + i) + "\",\"饮料\",\"商品" + std::to_string(i % 500) +
           "\",\"500ml\",2.5," + std::to_string(i % 300 + 3) + ".25," + std::to_string(i % 5 + 1) +
           ",\"商品.bmp\",\"\",\"" + std::to_string(year) + "年" + std::to_string(month) + "月" +
           std::to_string(i % 28 + 1) + "日\",\"\",\"\",\"" + (members ? registrationDate() + "王小明" : "") +
           "\",\"A" + std::to_string(i / 3) + "\",43\r\n";
}

// The year's month files and the member file in a program folder of their own.
const std::vector<std::string>& yearOfSales() {
    static const std::vector<std::string> months = [] {
        bench::useTemporaryProgramFolder("member-history");
        const int year = today().year;
        std::vector<std::string> bytes;
        createFolder("\\出售资料");
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kLinesPerMonth; ++i) text += saleLine(year, month, i);
            bytes.push_back(toCodePage(text));
            replaceFileContent(monthlySalesFile(year, month), bytes.back());
        }
        createFolder(kMemberFolder);
        replaceFileContent(kMemberFile,
                           toCodePage("\"M1\",\"" + registrationDate() + "\",\"0\",\"王小明\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"));
        return bytes;
    }();
    // Repeated on each call: the block above runs only once, and another benchmark may have set a
    // different program folder since.
    bench::useTemporaryProgramFolder("member-history");
    return months;
}

void BM_MemberHistoryDecodeAYearOfSales(benchmark::State& state) {
    const std::vector<std::string>& months = yearOfSales();
    for (auto _ : state)
        for (const std::string& bytes : months) benchmark::DoNotOptimize(fromCodePage(bytes));
}

void BM_MemberHistoryOfAYear(benchmark::State& state) {
    yearOfSales();
    bench::ensureApplication();
    // Handed over by pointer and not taken back at the end, so the object has to outlive this
    // function.
    static SilentMessages silent;
    setMessageService(&silent);
    会员视窗& w = forms::the<会员视窗>();
    w.读取会员资料.setEnabled(true);
    w.读取会员资料.fire();
    w.自动排列.fire();
    w.selectedMember = 0;
    for (auto _ : state) w.读取购买史();
    if (w.purchaseHistory.count() != 12 * kLinesPerMonth / kMemberEvery ||
        w.消费清单.ListCount() != w.purchaseHistory.count() + 1)
        state.SkipWithError("the history is not complete");
    state.counters["rows"] = w.purchaseHistory.count();
}

BENCHMARK(BM_MemberHistoryDecodeAYearOfSales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemberHistoryOfAYear)->Unit(benchmark::kMillisecond);

}  // namespace
