// The purchase window's yearly analysis: twelve purchase files of 20,000
// lines from 200 suppliers and a settlement file of 1,000 entries, read and
// summed, should stay within twice the time of decoding the same bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/codepage.h"
#include "platform/services.h"
#include "purchases/purchase_analysis.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "stores/record_file.h"

namespace {

using namespace tallyro;

// A fixture writes twelve purchase files and one settlement file into a folder of its own and
// keeps their encoded bytes. The analysis benchmark reads the files: the settlement entries come
// first, the settled suppliers by month are derived from them, and the yearly sums take that
// result as input. The decode benchmark goes over the kept bytes of the same files, so both report
// their rate over one byte count.
constexpr const char* kYear = "2026年";
constexpr int kLinesPerMonth = 20000;
constexpr int kSuppliers = 200;
constexpr int kSettlements = 1000;

// For i = 205 this gives supplier 5, day 10, 5.25, 26, 212.5 and 月结, since 205 % 3 is not 0. The
// amount is not price times quantity. The year is spelled out in the text, so it has to change
// together with kYear.
std::string purchaseLine(int month, int i) {
    const std::string n = std::to_string(i);
    return "\"供应厂商" + std::to_string(i % kSuppliers) + "号\",\"2026年" + std::to_string(month) + "月" +
           std::to_string(i % 28 + 1) + "日\",\"饮料类\",\"矿泉水" + n + "\",\"600ml\",\"" +
           std::to_string(i % 50) + ".25\",\"" + std::to_string(i % 30 + 1) + "\",\"" +
           std::to_string(i % 900 + 7) + ".5\",\"" + (i % 3 ? "月结" : "现金") + "\",\"\",\"\",35\r\n";
}

struct PurchaseFixture {
    std::string folder;
    // Thirteen entries: the months in order, then the settlement file.
    std::vector<std::string> fileBytes;

    PurchaseFixture() {
        folder = (std::filesystem::temp_directory_path() /
                  ("tallyro-bench-purchase-analysis-" + std::to_string(::getpid())))
                     .string();
        std::filesystem::create_directories(folder + "/进货资料");
        setProgramFolder(folder);
        for (int month = 1; month <= 12; ++month) {
            std::string text;
            for (int i = 0; i < kLinesPerMonth; ++i) text += purchaseLine(month, i);
            fileBytes.push_back(toCodePage(text));
            replaceFileContent(monthlyPurchaseFile(kYear, month), fileBytes.back());
        }
        std::string entries;
        // Month and supplier repeat together after 600 entries, the least common multiple of 12
        // and 200. Entries 0 and 600 both name month 1 and supplier 0, so the 1,000 entries hold
        // 600 different pairs, 50 suppliers in each month.
        for (int i = 0; i < kSettlements; ++i)
            entries += std::to_string(i % 12 + 1) + ",\"供应厂商" + std::to_string(i % kSuppliers) + "号\"," +
                       std::to_string(i % 2) + ",\"\",\"\",35\r\n";
        fileBytes.push_back(toCodePage(entries));
        replaceFileContent(settlementFile(kYear), fileBytes.back());
    }
    ~PurchaseFixture() { std::filesystem::remove_all(folder); }
};

PurchaseFixture& purchases() {
    static PurchaseFixture f;
    // Set on each call, as the constructor does it only the first time.
    setProgramFolder(f.folder);
    return f;
}

int64_t totalBytes(const PurchaseFixture& f) {
    int64_t total = 0;
    for (const std::string& bytes : f.fileBytes) total += static_cast<int64_t>(bytes.size());
    return total;
}

// What the yearly refresh reads: the settlement entries, each month's
// settled suppliers, and the twelve files summed.
void BM_PurchaseYearAnalysis(benchmark::State& state) {
    const PurchaseFixture& f = purchases();
    std::vector<SupplierSettlementRecord> entries;
    for (auto _ : state) {
        readSettlementFile(settlementFile(kYear), entries);
        bool full = false;
        const SettledByMonth settled = settledSuppliersByMonth(entries, kSettledSupplierCapacity, full);
        const YearAnalysis analysis = analyseYearPurchases(kYear, settled);
        benchmark::DoNotOptimize(analysis);
    }
    // Counts the encoded file bytes, not the decoded text, as the decode benchmark does, so the
    // two rates compare directly.
    state.SetBytesProcessed(state.iterations() * totalBytes(f));
}

void BM_PurchaseYearDecode(benchmark::State& state) {
    const PurchaseFixture& f = purchases();
    for (auto _ : state)
        for (const std::string& bytes : f.fileBytes) benchmark::DoNotOptimize(fromCodePage(bytes));
    state.SetBytesProcessed(state.iterations() * totalBytes(f));
}

BENCHMARK(BM_PurchaseYearAnalysis)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PurchaseYearDecode)->Unit(benchmark::kMillisecond);

}  // namespace
