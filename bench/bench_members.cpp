// The members window's load and list layout of 32,500 members (Chinese
// names and remarks), from the file to the filled list, beside reading and
// decoding the same file and adding as many finished lines to the list at
// its end.  The load and layout should stay within twice that time.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench_application.h"
#include "bench_shop_files.h"
#include "members/member_file.h"
#include "members/会员视窗.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro::bench {

void writeMemberFileAtTheLimit() {
    std::string text;
    for (int i = 0; i < kMemberLimit; ++i) {
        const std::string n = std::to_string(i);
        text += "\"M" + n + "\",\"20" + std::to_string(10 + i % 16) + "年" + std::to_string(i % 12 + 1) + "月" +
                std::to_string(i % 28 + 1) + "日\",\"" + std::to_string(i % 5000) + ".5\",\"会员姓名" + n +
                "\",\"09" + std::to_string(10000000 + i) + "\",\"1980年1月1日\",\"台北市中山区" + n + "号\",\"" +
                std::to_string(i % 7) + "\",0,0,\"" + (i % 3 ? "常来的老客人" : "") + "\"\r\n";
    }
    createFolder(kMemberFolder);
    replaceFileContent(kMemberFile, toCodePage(text));
}

}  // namespace tallyro::bench

namespace {

using namespace tallyro;

// The limit's message, answered at once.
class SilentMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

// A program folder of its own with the member file in it.
会员视窗& membersWindow() {
    bench::ensureApplication();
    static SilentMessages silent;
    setMessageService(&silent);
    static 会员视窗* window = [] {
        const std::string path = (std::filesystem::temp_directory_path() /
                                  ("tallyro-bench-members-" + std::to_string(::getpid())))
                                     .string();
        std::filesystem::create_directories(path);
        static const std::string kept = path;
        std::atexit([] { std::filesystem::remove_all(kept); });
        setProgramFolder(path);
        bench::writeMemberFileAtTheLimit();
        会员视窗& w = forms::the<会员视窗>();
        w.兑点金额.setText("100");
        return &w;
    }();
    return *window;
}

void BM_MemberListLoadAndLayout(benchmark::State& state) {
    会员视窗& w = membersWindow();
    for (auto _ : state) {
        w.读取会员资料.setEnabled(true);
        w.读取会员资料.fire();
        w.自动排列.fire();
        benchmark::DoNotOptimize(w.现有客户清单.ListCount());
    }
    state.counters["lines"] = w.现有客户清单.ListCount();
}
BENCHMARK(BM_MemberListLoadAndLayout)->Unit(benchmark::kMillisecond);

// The baseline: the same file read and decoded, and the finished lines
// added to the same list at its end.
void BM_MemberFileDecodeAndAddLines(benchmark::State& state) {
    会员视窗& w = membersWindow();
    w.读取会员资料.setEnabled(true);
    w.读取会员资料.fire();
    w.自动排列.fire();
    std::vector<std::string> lines;
    for (int i = 0; i < w.现有客户清单.ListCount(); ++i) lines.push_back(w.现有客户清单.List(i));
    for (auto _ : state) {
        std::string bytes;
        readFileBytes(kMemberFile, bytes);
        benchmark::DoNotOptimize(fromCodePage(bytes));
        w.现有客户清单.Clear();
        for (const std::string& line : lines) w.现有客户清单.AddItem(line);
        benchmark::DoNotOptimize(w.现有客户清单.ListCount());
    }
    state.counters["lines"] = w.现有客户清单.ListCount();
}
BENCHMARK(BM_MemberFileDecodeAndAddLines)->Unit(benchmark::kMillisecond);

}  // namespace
