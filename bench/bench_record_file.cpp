// Record-file speed on a catalogue-sized file: 32,000 lines of 30 fields.
// Reading should stay within twice the time of just decoding the bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace {

using namespace tallyro;

// One fixture writes the sample file through RecordWriter and reads its bytes back. Those bytes
// feed the decode benchmark and the raw write, while the read benchmark opens the file itself and
// the record write starts from items built beforehand. Each field-level benchmark thus has a plain
// byte-level one to be held against.
constexpr int kLines = 32000;
constexpr int kFields = 30;

// Sixteen fields are set one by one, then the record is filled up to kFields: positions 18, 21, 24
// and 27 get text, the other ten stay empty. For i = 200 the first number is (1400 + 4) % 1000,
// written as 404.5.
std::vector<Item> sampleRecord(int i) {
    std::vector<Item> items;
    items.push_back(T("69" + std::to_string(10000000000 + i)));
    items.push_back(T("饮料类"));
    items.push_back(T("矿泉水" + std::to_string(i)));
    items.push_back(T("600ml"));
    for (int k = 4; k < 13; ++k) items.push_back(T(std::to_string((i * 7 + k) % 1000) + ".5"));
    items.push_back(T("2026年12月12日"));
    items.push_back(T("备注"));
    items.push_back(T("p" + std::to_string(i) + ".jpg"));
    while (items.size() < kFields) items.push_back(T(items.size() % 3 ? "" : "饮料类矿泉水600ml"));
    return items;
}

// A program folder with the sample file, made once for all benchmarks.
struct Fixture {
    std::string folder;
    std::string bytes;
    Fixture() {
        folder = (std::filesystem::temp_directory_path() / ("tallyro-bench-" + std::to_string(::getpid()))).string();
        std::filesystem::create_directories(folder);
        setProgramFolder(folder);
        RecordWriter out;
        out.openForOutput("\\sample.bat");
        for (int i = 0; i < kLines; ++i) out.writeRecord(sampleRecord(i));
        // Closed before the bytes are read back, so that they are those of the finished file.
        out.closeFile();
        readFileBytes("\\sample.bat", bytes);
    }
    ~Fixture() { std::filesystem::remove_all(folder); }
};

// The program folder is set only when the fixture is first made; the benchmarks here rely on it
// staying the same afterwards.
Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_DecodeBytes(benchmark::State& state) {
    const std::string& bytes = fixture().bytes;
    for (auto _ : state) benchmark::DoNotOptimize(fromCodePage(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

void BM_ReadRecords(benchmark::State& state) {
    // Called for its effect alone: the sample file has to exist before the loop opens it.
    fixture();
    std::vector<std::string> items;
    for (auto _ : state) {
        RecordReader in;
        in.openForInput("\\sample.bat");
        while (!in.atEnd()) in.readItems(kFields, items);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(fixture().bytes.size()));
}

void BM_WriteRecords(benchmark::State& state) {
    fixture();
    std::vector<std::vector<Item>> records;
    // Built ahead of the loop, so that making the items is not timed.
    for (int i = 0; i < kLines; ++i) records.push_back(sampleRecord(i));
    for (auto _ : state) {
        RecordWriter out;
        // A name of its own keeps the sample file intact for the read benchmark.
        out.openForOutput("\\written.bat");
        for (const auto& r : records) out.writeRecord(r);
        out.closeFile();
    }
}

void BM_WriteBytesOnceWithFlush(benchmark::State& state) {
    const std::string& bytes = fixture().bytes;
    for (auto _ : state) replaceFileContent("\\raw.bat", bytes);
}

BENCHMARK(BM_DecodeBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteBytesOnceWithFlush)->Unit(benchmark::kMillisecond);

}  // namespace


