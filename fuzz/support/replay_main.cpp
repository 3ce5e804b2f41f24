// The driver a fuzz target is linked with outside a fuzzing build: it runs
// the target over every seed file of the folders named on the command line,
// then over inputs made from the seeds by random edits (bytes flipped,
// inserted, removed, repeated, two seeds spliced), for at most --runs inputs
// or --seconds, whichever ends first.  The edits favour the bytes the file
// formats give meaning to, so that short runs reach the readers' edges.
//
// The run is the same every time (a fixed seed for the edits).  An input
// that crashes the target is written to "fuzz-crash-<pid>" in the current
// folder before the process dies, so it can be run again alone (a file
// named on the command line is taken as a seed).
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

namespace fs = std::filesystem;

std::string currentInput;

void writeCrashInput(int) {
    char name[64];
    std::snprintf(name, sizeof name, "fuzz-crash-%d", static_cast<int>(::getpid()));
    const char* note = "\nfuzz replay: the input that stopped the run is in ";
    if (FILE* f = std::fopen(name, "wb")) {
        std::fwrite(currentInput.data(), 1, currentInput.size(), f);
        std::fclose(f);
        (void)!::write(2, note, std::strlen(note));
        (void)!::write(2, name, std::strlen(name));
        (void)!::write(2, "\n", 1);
    }
}

void keepInputOnCrash() {
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action {};
        action.sa_handler = writeCrashInput;
        action.sa_flags = static_cast<int>(SA_RESETHAND);
        ::sigaction(sig, &action, nullptr);
    }
}

std::string fileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void addSeeds(const fs::path& path, std::vector<std::string>& seeds) {
    std::error_code ignored;
    if (fs::is_regular_file(path, ignored)) {
        seeds.push_back(fileBytes(path));
        return;
    }
    for (const auto& entry : fs::recursive_directory_iterator(path, ignored))
        if (entry.is_regular_file()) seeds.push_back(fileBytes(entry.path()));
}

void run(const std::string& input) {
    currentInput = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(currentInput.data()), currentInput.size());
}

// Bytes the record files, numbers and the code page give meaning to.
constexpr std::string_view kTellingBytes = "\",\r\n \t0123456789.-+eEdD&hH\x1a\x80\x81\xa1\xfe\xff\x30\x39";

class Mutator {
public:
    explicit Mutator(const std::vector<std::string>& seeds) : seeds_(seeds) {}

    std::string next() {
        std::string input = seeds_.empty() ? std::string() : seeds_[pick(seeds_.size())];
        const std::size_t edits = 1 + pick(8);
        for (std::size_t e = 0; e < edits; ++e) edit(input);
        if (input.size() > kMaxSize) input.resize(kMaxSize);
        return input;
    }

private:
    static constexpr std::size_t kMaxSize = 1 << 16;

    std::size_t pick(std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random_) : 0; }
    char anyByte() { return static_cast<char>(pick(256)); }
    char tellingByte() { return kTellingBytes[pick(kTellingBytes.size())]; }

    void edit(std::string& s) {
        const std::size_t at = pick(s.size() + 1);
        switch (pick(8)) {
        case 0:
            if (!s.empty()) s[pick(s.size())] = anyByte();
            break;
        case 1:
            s.insert(at, 1, tellingByte());
            break;
        case 2:
            if (!s.empty()) s[pick(s.size())] = tellingByte();
            break;
        case 3:
            if (at < s.size()) s.erase(at, 1 + pick(std::min<std::size_t>(16, s.size() - at)));
            break;
        case 4:  // a stretch repeated: long lines, long numbers
            if (at < s.size()) {
                const std::string part = s.substr(at, 1 + pick(std::min<std::size_t>(32, s.size() - at)));
                for (std::size_t k = 1 + pick(64); k > 0; --k) s.insert(at, part);
            }
            break;
        case 5:  // spliced with another seed
            if (!seeds_.empty()) {
                const std::string& other = seeds_[pick(seeds_.size())];
                const std::size_t from = pick(other.size() + 1);
                s = s.substr(0, at) + other.substr(from);
            }
            break;
        case 6:
            s.resize(at);
            break;
        default:
            s.insert(at, 1, anyByte());
            break;
        }
    }

    const std::vector<std::string>& seeds_;
    std::mt19937_64 random_{20261212};
};

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
    long runs = 10000;
    double seconds = 10;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.starts_with("--runs=")) runs = std::atol(argv[i] + 7);
        else if (arg.starts_with("--seconds=")) seconds = std::atof(argv[i] + 10);
        else if (!arg.starts_with("--")) addSeeds(argv[i], seeds);
    }
    keepInputOnCrash();
    const auto start = std::chrono::steady_clock::now();
    long done = 0;
    for (const std::string& seed : seeds) {
        run(seed);
        ++done;
    }
    Mutator mutator(seeds);
    const auto elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    while (done < runs && elapsed() < seconds) {
        run(mutator.next());
        ++done;
    }
    std::printf("%s: %zu seeds, %ld inputs in %.1f s, no finding\n", fs::path(argv[0]).filename().c_str(),
                seeds.size(), done, elapsed());
    return 0;
}
