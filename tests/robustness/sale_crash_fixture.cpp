/*
 * Builds a program folder of generated GBK stores, brings one sale to the point of payment, and
 * judges what a save leaves on disk. The paying runs in a forked child, so the parent's window
 * stays unpaid and can be forked again for the next run. The folder itself is shared by both
 * processes, so a snapshot must be taken before the first save and put back between runs. Two
 * kinds of check follow: one compares bytes with the snapshots, the other lets the program's own
 * readers load the stores.
 */
#include "sale_crash_fixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

#include "members/member_file.h"
#include "monthend/credit_customer_file.h"
#include "stores/sales_file.h"

namespace tallyro::test {

namespace fs = std::filesystem;

namespace {

std::string productName(int i) { return "商品" + std::to_string(i); }
// Eight digits for rows 0 to 4999, from 69100000 to 69104999, without a duplicate, so prepareSale
// can scan a row by its number.
std::string barcodeOf(int i) { return "69" + std::to_string(100000 + i); }

}  // namespace

void SaleCrashTest::SetUp() {
    CounterTest::SetUp();
    messages.allowUnexpected(true);
    std::string catalogue, stock, members, customers;
    for (int i = 0; i < kRows; ++i) {
        const std::string name = productName(i), link = "饮料" + name + "瓶装";
        catalogue += "\"" + barcodeOf(i) + "\",\"饮料\",\"" + name + "\",\"瓶装\",\"5\",\"20\",\"18\",\"\",\"\",\"\",\"\",\"" +
                     std::to_string(i % 7) + "\",\"\",\"\",\"\",\"" + link + "\"";
        for (int k = 1; k < 15; ++k) catalogue += ",\"\"";
        catalogue += "\r\n";
        stock += "\"" + barcodeOf(i) + "\",\"饮料\",\"" + name + "\",\"瓶装\",\"2026年1月5日\",\"5\",\"" +
                 std::to_string(40 + i % 30) + "\",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
    }
    for (int m = 0; m < 50; ++m)
        members += "\"A" + std::to_string(m) + "\",\"2020年1月" + std::to_string(m % 28 + 1) + "日\",\"" +
                   std::to_string(m * 10) + "\",\"会员" + std::to_string(m) + "\",\"0912\",\"\",\"\",\"0\",0,0,\"\"\r\n";
    for (const char* name : {"大华", "小李"}) customers += std::string("\"") + name + "\",\"\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n";
    folder.writeBytes(kCatalogueFile, gbk(catalogue));
    folder.writeBytes(kStockFile, gbk(stock));
    folder.writeBytes(kMemberFile, gbk(members));
    folder.writeBytes(kCreditCustomerFile, gbk(customers));
    folder.writeBytes("\\出售资料\\toop.zip", gbk("\"售完列印\",\"0\"\r\n\"售完设定\",\"0\"\r\n"));
    // Sales already in the month, so the save appends to a file that exists.
    folder.writeBytes(kMonthFile, gbk("\"1\",\"c\",\"旧\",\"s\",5,20,1,\"\",\"\",\"2026年12月1日\",\"\",\"\",\"\",\"L1\",43\r\n"));
}

主视窗& SaleCrashTest::prepareSale() {
    主视窗& w = open({{2, "0"}, {6, "L1"}});
    // The step is 5000 / 20 = 250, so the scans hit rows 3, 253 and so on up to 4753: twenty
    // different goods spread over the catalogue.
    for (int j = 0; j < kSaleLines; ++j) scan(w, barcodeOf(j * (kRows / kSaleLines) + 3));
    forms::testing::mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    forms::testing::click(w.结算选择[1]);
    forms::testing::clickItem(w.姓名清单, 7);
    return w;
}

void SaleCrashTest::paySale(主视窗& w) { forms::testing::typeInto(w.实收金额, "100000\r"); }

void SaleCrashTest::filesAroundTheSave(主视窗& w, FolderFiles& before, FolderFiles& after) {
    before = takeFiles();
    // A failed ASSERT returns from this function alone, with `after` unfilled and the folder not
    // put back, so callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_EQ(runInChild([&] { paySale(w); return std::string(); }).status, 0);
    after = takeFiles();
    putBackFiles(before);
}

FolderFiles SaleCrashTest::takeFiles() const {
    FolderFiles files;
    const fs::path root = folder.path();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string relative = fs::relative(entry.path(), root).string();
        // Keys take the program's own path form: 出售资料/toop.zip becomes \出售资料\toop.zip, which can
        // be looked up with constants such as kMonthFile.
        std::replace(relative.begin(), relative.end(), '/', '\\');
        std::ifstream in(entry.path(), std::ios::binary);
        files["\\" + relative] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return files;
}

void SaleCrashTest::putBackFiles(const FolderFiles& files) const {
    const FolderFiles now = takeFiles();
    for (const auto& [path, bytes] : now)
        if (!files.contains(path)) fs::remove(folder.abs(path));
    for (const auto& [path, bytes] : files) {
        const auto found = now.find(path);
        // Files that already match are left untouched. An ofstream creates a file but no
        // directory, so a missing subfolder must be made before this call.
        if (found == now.end() || found->second != bytes) {
            std::ofstream out(folder.abs(path), std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
}

namespace {

bool isTemporary(const std::string& path) {
    return path.find(".~") != std::string::npos && path.ends_with(".tmp");
}

}  // namespace

std::string SaleCrashTest::checkWholeFiles(const FolderFiles& before, const FolderFiles& after,
                                           int* leftovers) const {
    const FolderFiles now = takeFiles();
    std::string wrong;
    int temporaries = 0;
    for (const auto& [path, bytes] : now) {
        if (isTemporary(path)) {
            ++temporaries;
            continue;
        }
        const auto was = before.find(path), will = after.find(path);
        // Each file is judged alone, so a folder with some files old and others new passes. A file
        // found in neither snapshot counts as wrong.
        const bool asBefore = was != before.end() && was->second == bytes;
        const bool asAfter = will != after.end() && will->second == bytes;
        if (!asBefore && !asAfter) wrong += path + " is neither its content before the save nor after; ";
    }
    // A file absent from `after` is not reported, because a completed save leaves it absent too.
    for (const auto& [path, bytes] : before)
        if (!now.contains(path) && after.contains(path)) wrong += path + " is gone; ";
    const auto month = now.find(kMonthFile);
    if (month != now.end() && !month->second.empty() && !month->second.ends_with("\r\n"))
        wrong += "the month's sales file ends inside a line; ";
    if (leftovers) *leftovers = temporaries;
    return wrong;
}

std::string SaleCrashTest::loadsQuietly() {
    ScriptedMessages said;
    said.allowUnexpected(true);
    std::string wrong;
    try {
        resetSharedTables();
        载入选项档案();
        读取设定资料();
        读取库存商品();
        读取出售设定();
        std::vector<MemberRecord> members;
        if (readMemberFile(members) != MemberFileStatus::Read) wrong += "the member file does not read; ";
        std::vector<CreditCustomerRecord> customers;
        if (readCreditCustomers(customers) != CreditCustomerStatus::Read) wrong += "the customer file does not read; ";
        std::vector<SaleLineRecord> lines;
        if (readMonthlySales(2026, 12, lines) != SalesFileStatus::Read) wrong += "the month's sales do not read; ";
    } catch (const ProgramEnded&) {
        wrong += "a load ended the program; ";
    }
    for (const MessageRequest& m : said.shown()) wrong += "a load said: " + m.text + "; ";
    return wrong;
}

std::string SaleCrashTest::loadsQuietlyInChild() {
    const ChildResult result = runInChild(loadsQuietly);
    return result.status == 0 ? result.report : "the loading child ended with " + std::to_string(result.status);
}

std::vector<std::string> SaleCrashTest::savedFiles() {
    return {kMemberFile, kSettingsFile, kMonthFile, kStockFile, kCatalogueFile};
}

ChildResult runInChild(const std::function<std::string()>& work) {
    int channel[2];
    if (::pipe(channel) != 0) return {-1, "no pipe"};
    // Empties the stdio buffers before the fork, so the child holds no copy of pending output that
    // it could print a second time.
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    // The child leaves through _exit, which skips destructors and exit handlers inherited from the
    // parent. A gtest failure inside `work` would stay in the child's memory, so findings must
    // travel in the returned string.
    if (pid == 0) {
        ::close(channel[0]);
        const std::string report = work();
        (void)!::write(channel[1], report.data(), report.size());
        ::_exit(0);
    }
    ::close(channel[1]);
    ChildResult result;
    char buffer[4096];
    // Reads to the end of the pipe before waiting: a report larger than the pipe's buffer would
    // block the child in write while the parent sat in waitpid. The end shows because the parent
    // has closed its own write end.
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) > 0;) result.report.append(buffer, static_cast<std::size_t>(n));
    ::close(channel[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // Exit code 0 gives 0, and death by SIGKILL, signal 9, gives -9.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return result;
}

}  // namespace tallyro::test
