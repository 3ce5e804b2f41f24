// The address-book window's list of a full address book (3,000 entries,
// every item filled) in every column, each beside its baseline:
// - the layout alone, against adding the same finished lines to the list box
//   in display order;
// - the loader with the layout (reading the file, the tab's rows), against
//   reading the file's entries alone plus that baseline.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_application.h"
#include "members/E_1.h"
#include "members/address_book_file.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace {

using namespace tallyro;

// The limit's message at every load answered without a word.
class SilentMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest&) override { return MsgAnswer::Ok; }
};

void writeFullAddressBook() {
    const char* kinds[3] = {kSupplierKind, kCustomerKind, kServiceKind};
    RecordWriter out;
    out.openForOutput(kAddressBookFile);
    for (int i = 0; i < kAddressBookLimit; ++i) {
        const std::string n = std::to_string(i);
        out.writeRecord({T(kinds[i % 3]), T(""), T("联络人" + n), T(""), T("02-2" + n), T("02-3" + n), T(""),
                         T("台北市中山区民生东路" + n + "号"), T("www.shop" + n + ".com.tw"), T("大同五金行" + n),
                         T(""), T("五金批发"), T("shop" + n + "@mail.com"), T(""), T(""), T(""), I(2), T(""), T(""),
                         T(i % 4 ? "" : "每月五日结款"), T("")});
    }
    out.closeFile();
}

// A program folder of its own with a full address book, written once.
void useBenchFolder() {
    bench::useTemporaryProgramFolder("address-book");
    static const bool written = [] {
        createFolder("\\会员资料");
        writeFullAddressBook();
        return true;
    }();
    (void)written;
}

E_1& addressBookWindow() {
    bench::ensureApplication();
    useBenchFolder();
    static SilentMessages silent;
    setMessageService(&silent);
    static E_1* window = [] {
        E_1& w = forms::the<E_1>();
        w.读电话簿资料.fire();
        w.自动排列.fire();
        return &w;
    }();
    return *window;
}

void BM_AddressListLayout(benchmark::State& state) {
    E_1& w = addressBookWindow();
    for (auto _ : state) {
        w.自动排列.fire();
        benchmark::DoNotOptimize(w.话簿清单2.ListCount());
    }
    state.counters["lines"] = w.话簿清单2.ListCount();
}
BENCHMARK(BM_AddressListLayout)->Unit(benchmark::kMillisecond);

std::vector<std::string> finishedLines(const forms::ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    return lines;
}

void addLines(forms::ListBox& list, const std::vector<std::string>& lines) {
    list.Clear();
    for (const std::string& line : lines) list.AddItem(line);
}

// The baseline: the finished lines added again, in display order.
void BM_AddressListAddFinishedLines(benchmark::State& state) {
    E_1& w = addressBookWindow();
    const std::vector<std::string> lines = finishedLines(w.话簿清单2);
    for (auto _ : state) {
        addLines(w.话簿清单2, lines);
        benchmark::DoNotOptimize(w.话簿清单2.ListCount());
    }
}
BENCHMARK(BM_AddressListAddFinishedLines)->Unit(benchmark::kMillisecond);

void BM_AddressBookLoadAndLayout(benchmark::State& state) {
    E_1& w = addressBookWindow();
    for (auto _ : state) {
        w.读电话簿资料.fire();
        w.自动排列.fire();
        benchmark::DoNotOptimize(w.话簿清单2.ListCount());
    }
}
BENCHMARK(BM_AddressBookLoadAndLayout)->Unit(benchmark::kMillisecond);

// The baseline: the file's entries read, then the finished lines added.
void BM_AddressBookReadAndAddFinishedLines(benchmark::State& state) {
    E_1& w = addressBookWindow();
    const std::vector<std::string> lines = finishedLines(w.话簿清单2);
    for (auto _ : state) {
        std::vector<AddressBookEntry> entries;
        readAddressBook(entries);
        benchmark::DoNotOptimize(entries.data());
        addLines(w.话簿清单2, lines);
        benchmark::DoNotOptimize(w.话簿清单2.ListCount());
    }
}
BENCHMARK(BM_AddressBookReadAndAddFinishedLines)->Unit(benchmark::kMillisecond);

}  // namespace
