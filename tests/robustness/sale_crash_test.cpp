// Saving a sale killed at any instant, and saving it onto a disk that fills
// up: every file is, byte for byte, what it was before the save or what the
// save makes of it, and every store loads afterwards without a repair.
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <random>
#include <sched.h>
#include <set>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "sale_crash_fixture.h"

namespace tallyro {
namespace {

using test::ChildResult;
using test::FolderFiles;
using test::runInChild;
using FullDiskTest = test::SaleCrashTest;

// The write steps the saving child has reached, seen by the parent.
struct SharedSteps {
    std::atomic<int> reached{0};
};

struct KilledSave {
    bool killed = false;
    int stepsReached = 0;
};

// True when a byte came within the time; false at the end of the pipe.
bool readByte(int fd, int timeoutMs) {
    // A closed pipe also ends the poll, and read then returns 0, so false covers a timeout, an
    // error and the end alike.
    pollfd ready{fd, POLLIN, 0};
    if (::poll(&ready, 1, timeoutMs) <= 0) return false;
    char byte;
    return ::read(fd, &byte, 1) == 1;
}

class SaleKillTest : public test::SaleCrashTest {
protected:
    void SetUp() override {
        SaleCrashTest::SetUp();
        // Mapped before the fork so that both processes use the same page. Private memory would be
        // copied, and the parent's count would stay at 0 whatever the child did.
        shared_ = static_cast<SharedSteps*>(
            ::mmap(nullptr, sizeof(SharedSteps), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
        ASSERT_NE(shared_, MAP_FAILED);
        new (shared_) SharedSteps;
    }
    void TearDown() override {
        ::munmap(shared_, sizeof(SharedSteps));
        SaleCrashTest::TearDown();
    }

    // Saves the sale in a child.  stopAt > 0: the child stops before its
    // write step number stopAt and the parent kills it there.  Otherwise the
    // parent kills it `delay` after it starts to save (never, when negative).
    KilledSave saveKilled(主视窗& w, int stopAt, std::chrono::microseconds delay) {
        int channel[2];
        if (::pipe(channel) != 0) return {};
        shared_->reached = 0;
        std::fflush(nullptr);
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(channel[0]);
            SharedSteps* shared = shared_;
            const int writeEnd = channel[1];
            // Set after the fork, so the parent keeps no hook. The count is raised before the
            // comparison and starts at 0, so stopAt = 0 never matches and the child runs on. After
            // sending "s" the child pauses for good, since returning would let the write step
            // happen.
            setWriteStepHookForTests([shared, stopAt, writeEnd](std::string_view) {
                if (++shared->reached != stopAt) return;
                (void)!::write(writeEnd, "s", 1);
                for (;;) ::pause();
            });
            (void)!::write(writeEnd, "g", 1);
            paySale(w);
            ::_exit(0);
        }
        ::close(channel[1]);
        // The "g" is sent once the hook is in place, so `delay` runs from the start of the save
        // and not from the fork. The parent has closed its write end, so a child that finishes
        // shows as the end of the pipe.
        const bool started = readByte(channel[0], 10000);
        bool kill = false;
        if (started && stopAt > 0) {
            kill = readByte(channel[0], 10000);  // the end of the pipe: the save ended first
        } else if (started && delay.count() >= 0) {
            std::this_thread::sleep_for(delay);
            kill = true;
        }
        // The child may already have ended, but its pid stays reserved until waitpid. Its status
        // then shows no SIGKILL, and the run is not counted as killed.
        if (kill) ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ::close(channel[0]);
        return {WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, shared_->reached.load()};
    }

    SharedSteps* shared_ = nullptr;
};

TEST_F(SaleKillTest, EveryFileIsWholeWhereverTheSaveIsKilled) {
    主视窗& w = prepareSale();
    ASSERT_EQ(w.saleLineCount, kSaleLines);
    const FolderFiles before = takeFiles();

    const auto start = std::chrono::steady_clock::now();
    // This undisturbed run supplies the step count, the duration and the `after` snapshot that the
    // kills below depend on.
    const KilledSave whole = saveKilled(w, 0, std::chrono::microseconds(-1));
    const auto saveTime = std::chrono::steady_clock::now() - start;
    ASSERT_FALSE(whole.killed);
    const FolderFiles after = takeFiles();
    // For a file the save left unchanged, the before-or-after comparison would prove nothing.
    for (const std::string& file : savedFiles())
        ASSERT_NE(after.at(file), before.at(file)) << file << " is written by the save";
    ASSERT_EQ(loadsQuietlyInChild(), "");
    const int steps = whole.stepsReached;
    ASSERT_GT(steps, 10);
    putBackFiles(before);

    // Half the kills at write steps spread over the save, half after a
    // random time within it.
    constexpr int kKills = 100;
    std::mt19937 random(20261212);
    const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(saveTime);
    std::set<int> points;
    int kills = 0, leftovers = 0;
    for (int k = 0; k < kKills; ++k) {
        // Even k gives 50 stops. With steps = 120, k = 0 stops at 1, k = 2 at 1 + 120 / 50 = 3 and
        // k = 98 at 1 + 5880 / 50 = 118; the result never exceeds `steps`. Odd k gives 0, which
        // leaves the kill to `delay`.
        const int stopAt = k % 2 == 0 ? 1 + (k / 2) * steps / (kKills / 2) : 0;
        const auto delay = std::chrono::microseconds(
            std::uniform_int_distribution<long>(0, static_cast<long>(longest.count()))(random));
        const KilledSave run = saveKilled(w, stopAt, delay);
        if (run.killed) {
            ++kills;
            points.insert(run.stepsReached);
        }
        int temporaries = 0;
        EXPECT_EQ(checkWholeFiles(before, after, &temporaries), "") << "kill " << k << " at step " << run.stepsReached;
        leftovers += temporaries;
        EXPECT_EQ(loadsQuietlyInChild(), "") << "kill " << k << " at step " << run.stepsReached;
        putBackFiles(before);
    }
    std::printf("sale save killed %d times at %zu distinct points of its %d write steps "
                "(%d temporaries of interrupted rewrites left, each removed by its file's next rewrite)\n",
                kills, points.size(), steps, leftovers);
    // Timed kills can come after the save has ended, so just the 50 step kills are counted on. The
    // distinct points asked for are 10 when steps = 20 and 25 when steps = 120.
    EXPECT_GE(kills, kKills / 2);
    EXPECT_GE(static_cast<int>(points.size()), std::min(steps, kKills / 2) / 2);
}

// ---- A full disk ----

// The messages the save showed, one a line.
std::string shownSince(const test::ScriptedMessages& messages, std::size_t first) {
    std::string texts;
    for (std::size_t m = first; m < messages.shown().size(); ++m) texts += messages.shown()[m].text + "\n";
    return texts;
}

std::string baseName(const std::string& path) { return path.substr(path.rfind('\\') + 1); }

TEST_F(FullDiskTest, AWriteFailingOnEachFileInTurnIsReportedAndDamagesNothing) {
    主视窗& w = prepareSale();
    FolderFiles before, after;
    ASSERT_NO_FATAL_FAILURE(filesAroundTheSave(w, before, after));
    for (const std::string& file : savedFiles()) {
        const ChildResult run = runInChild([&] {
            const std::size_t first = messages.shown().size();
            // The fault is set in the child and dies with it, so the next file starts without one.
            setWriteFaultForTests([&file](std::string_view path) { return path == file; });
            paySale(w);
            return shownSince(messages, first);
        });
        EXPECT_NE(run.report.find("无法写入档案 " + file), std::string::npos) << run.report;
        EXPECT_EQ(run.report.find("完成交易资料记录"), std::string::npos) << file;
        EXPECT_EQ(checkWholeFiles(before, after), "") << file;
        // checkWholeFiles would also accept the new content, but this file's own write was
        // refused, so it must hold the old.
        EXPECT_EQ(folder.readBytes(file), before.at(file)) << file << " is as it was";
        EXPECT_EQ(loadsQuietlyInChild(), "") << file;
        putBackFiles(before);
    }
}

// Puts a tmpfs of `bytes` over the folder, in a mount namespace of this
// (child) process alone; false when the machine does not allow it.
bool mountSmallFolder(const std::string& path, std::size_t bytes) {
    // Enough for a privileged process; others need a new user namespace, which grants the right to
    // mount inside it. The ids are read first because they are unmapped afterwards. Unsharing a
    // user namespace requires a single-threaded process, which a freshly forked child is.
    if (::unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = ::getuid();
        const gid_t gid = ::getgid();
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        const auto put = [](const char* file, const std::string& text) {
            const int fd = ::open(file, O_WRONLY);
            const bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            if (fd >= 0) ::close(fd);
            return ok;
        };
        // An unprivileged process may not write gid_map until setgroups is denied. A map line such
        // as "0 1000 1" makes outside id 1000 appear as 0 inside.
        put("/proc/self/setgroups", "deny");
        if (!put("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !put("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
            return false;
    }
    // Private propagation keeps the tmpfs from appearing in the parent's namespace. It goes away
    // with this namespace when the child exits, so nothing unmounts it.
    if (::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    const std::string options = "size=" + std::to_string(bytes);
    return ::mount("tmpfs", path.c_str(), "tmpfs", 0, options.c_str()) == 0;
}

// Fills the folder's file system but for about `free` bytes; the filler
// file's name.
std::string fillAllBut(const std::string& folderPath, std::size_t free) {
    const std::string filler = folderPath + "/填充";
    const int fd = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const std::string chunk(4096, 'x');
    off_t written = 0;
    // Writes until the file system takes no more, then cuts the filler back: 12,000,000 bytes
    // written with `free` at 8192 leaves 11,991,808. tmpfs hands out whole pages, so the room is
    // approximate.
    for (ssize_t n; (n = ::write(fd, chunk.data(), chunk.size())) > 0;) written += n;
    (void)!::ftruncate(fd, written > static_cast<off_t>(free) ? written - static_cast<off_t>(free) : 0);
    ::close(fd);
    return filler;
}

TEST_F(FullDiskTest, ASaleOntoAFullDiskIsReportedAndDamagesNothing) {
    主视窗& w = prepareSale();
    FolderFiles before, after;
    ASSERT_NO_FATAL_FAILURE(filesAroundTheSave(w, before, after));
    const std::size_t stock = before.at(kStockFile).size(), catalogue = before.at(kCatalogueFile).size();
    // The 16 MiB must hold the stores plus the largest `free` below, or the filler could not leave
    // the amount asked for.
    const std::size_t kDisk = 16 << 20;

    std::set<std::string> failedFiles;
    bool saved = false;
    // More room lets the save get further along the order of savedFiles before a write fails. The
    // last amount exceeds stock and catalogue together by 1 MiB, and there the sale is expected to
    // go through.
    for (const std::size_t free : {std::size_t(0), std::size_t(8192), stock / 2, stock + 16384,
                                   stock + catalogue / 2, catalogue + stock + (1 << 20)}) {
        const ChildResult run = runInChild([&]() -> std::string {
            if (!mountSmallFolder(folder.path(), kDisk)) return "no tmpfs";
            // The new tmpfs is empty, and putBackFiles creates no directories.
            for (const char* sub : {"出售资料", "会员资料", "月结资料"})
                std::filesystem::create_directories(folder.path() + "/" + sub);
            putBackFiles(before);
            const std::string filler = fillAllBut(folder.path(), free);
            const std::size_t first = messages.shown().size();
            paySale(w);
            const std::string shown = shownSince(messages, first);
            // The filler is in neither snapshot, so checkWholeFiles would report it. The checks
            // run here because the parent cannot see this tmpfs, and loadsQuietly may change the
            // tables since the child exits next.
            std::remove(filler.c_str());
            return shown + "|" + checkWholeFiles(before, after) + loadsQuietly();
        });
        if (run.report == "no tmpfs") GTEST_SKIP() << "this machine lets no test mount a size-limited tmpfs";
        ASSERT_EQ(run.status, 0) << run.report;
        // Splitting at the last bar keeps a bar inside a save message in the first part.
        const std::string shown = run.report.substr(0, run.report.rfind('|'));
        EXPECT_EQ(run.report.substr(run.report.rfind('|') + 1), "") << free << " bytes free";
        if (shown.find("完成交易资料记录") != std::string::npos) {
            saved = true;
            continue;
        }
        bool named = false;
        for (const std::string& file : savedFiles()) {
            if (shown.find("无法写入档案 " + file) == std::string::npos) continue;
            named = true;
            failedFiles.insert(baseName(file));
        }
        EXPECT_TRUE(named) << free << " bytes free: " << shown;
    }
    std::string failed;
    for (const std::string& name : failedFiles) failed += " " + name;
    std::printf("onto a full disk the save failed on:%s\n", failed.c_str());
    EXPECT_TRUE(saved) << "with room enough the sale is saved";
    EXPECT_GE(failedFiles.size(), 2u);
}

}  // namespace
}  // namespace tallyro
