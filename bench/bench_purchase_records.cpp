// The purchase records list over a year of the largest shop: twelve month
// files of 5,000 purchases each, read and listed whole, beside decoding the
// same bytes and filling the list with its finished lines, in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_application.h"
#include "platform/codepage.h"
#include "platform/forms/forms.h"
#include "platform/services.h"
#include "purchases/purchase_file.h"
#include "purchases/进货商窗.h"
#include "stores/record_file.h"

namespace {

using namespace tallyro;

constexpr int kYear = 2009;
constexpr int kMonthLines = 5000;
constexpr int kSuppliers = 400;

// A purchase line as the save writes it; one supplier in four paid in cash.
std::string purchaseLine(int month, int i) {
    const int supplier = i * 7 % kSuppliers;
    const std::string price = std::to_string(i % 90 + 1) + ".5", quantity = std::to_string(i % 24 + 1);
    const std::string amount = std::to_string((i % 90 + 1) * (i % 24 + 1)) + (i % 24 % 2 == 0 ? ".5" : "");
    return "\"昆明宝岛酒业" + std::to_string(supplier) + "号贸易公司\",\"2009年" + std::to_string(month) + "月" +
           std::to_string(i * 28 / kMonthLines + 1) + "日\",\"休闲食品" + std::to_string(i % 40) +
           "\",\"金源原味薯片" + std::to_string(i) + "\",\"250g×6\",\"" + price + "\",\"" + quantity + "\",\"" +
           amount + "\",\"" + (supplier % 4 == 0 ? "现金" : "月结") + "\",\"\",\"\",35\r\n";
}

struct PurchaseYear {
    std::vector<std::string> lines;  // the list as the window built it
    进货商窗* window = nullptr;
};

void listTheYear(进货商窗& w) {
    w.清单年份.setText(std::to_string(kYear) + "年");
    w.清单年份_Click();
}

// The year written and listed once for its finished lines.
PurchaseYear& purchaseYear() {
    static PurchaseYear made = [] {
        PurchaseYear year;
        bench::ensureApplication();
        bench::useTemporaryProgramFolder("purchase_records");
        createFolder(kPurchaseFolder);
        for (int m = 1; m <= 12; ++m) {
            std::string text;
            for (int i = 0; i < kMonthLines; ++i) text += purchaseLine(m, i);
            replaceFileContent(monthlyPurchaseFile(kYear, m), toCodePage(text));
        }
        进货商窗& w = forms::the<进货商窗>();
        w.Show();
        listTheYear(w);
        for (int i = 0; i < w.进货清单.ListCount(); ++i) year.lines.push_back(w.进货清单.List(i));
        year.window = &w;
        return year;
    }();
    bench::useTemporaryProgramFolder("purchase_records");
    return made;
}

void BM_PurchasesListAYearOfTheLargestShop(benchmark::State& state) {
    进货商窗& w = *purchaseYear().window;
    for (auto _ : state) {
        listTheYear(w);
        benchmark::DoNotOptimize(w.进货清单.ListCount());
    }
    state.counters["lines"] = w.进货清单.ListCount();
}

// The baseline: the twelve files' bytes decoded, then the finished lines
// filled in.
void BM_PurchasesDecodeYearAndFillListLines(benchmark::State& state) {
    PurchaseYear& year = purchaseYear();
    for (auto _ : state) {
        for (int m = 1; m <= 12; ++m) {
            std::string bytes;
            readFileBytes(monthlyPurchaseFile(kYear, m), bytes);
            benchmark::DoNotOptimize(fromCodePage(bytes));
        }
        year.window->进货清单.Clear();
        year.window->进货清单.AddItems(year.lines);
    }
}

BENCHMARK(BM_PurchasesDecodeYearAndFillListLines)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchasesListAYearOfTheLargestShop)->Unit(benchmark::kMillisecond);

}  // namespace
