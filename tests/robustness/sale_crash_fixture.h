// A sale of 20 lines for a chosen member, ready at the settlement, against
// catalogue and stock files of 5,000 rows with member and credit-customer
// files beside them; and the tools of the crash tests: the save run in a
// child process forked from that state (so every run starts from the same
// counter and tables), the program folder's files taken and put back, and
// the checks that every file is whole and every store loads without a word.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../counter/counter_fixture.h"

namespace tallyro::test {

// Program-relative path -> bytes of every file in the program folder.
using FolderFiles = std::map<std::string, std::string>;

class SaleCrashTest : public CounterTest {
protected:
    static constexpr int kRows = 5000;
    static constexpr int kSaleLines = 20;
    static constexpr const char* kMonthFile = "\\出售资料\\2026年12月出售记录.bat";

    void SetUp() override;

    // Opens the window with the sale at the settlement panel, its member chosen.
    主视窗& prepareSale();
    // Pays the sale, which saves it (in the child).
    void paySale(主视窗& w);

    // The files before and after a save run to its end in a child; the
    // folder is then put back as it was before.
    void filesAroundTheSave(主视窗& w, FolderFiles& before, FolderFiles& after);

    // Every file under the program folder.
    FolderFiles takeFiles() const;
    // Puts the folder back as `files` holds it: other files removed.
    void putBackFiles(const FolderFiles& files) const;

    // "" when every file is `before` or `after` byte for byte (temporary
    // files of an interrupted rewrite aside, counted in `leftovers`) and the
    // month's sales file holds whole lines; else what is wrong.
    std::string checkWholeFiles(const FolderFiles& before, const FolderFiles& after, int* leftovers = nullptr) const;
    // "" when every store loads without a message and without ending the
    // program; else what was said.  Changes the shared tables: run it in a
    // child (loadsQuietlyInChild) when the parent goes on selling.
    static std::string loadsQuietly();
    static std::string loadsQuietlyInChild();

    // The save's files, in the order it writes them.
    static std::vector<std::string> savedFiles();
};

// What a child process ended with: its exit code, or minus the signal that
// killed it, and the text its work returned.
struct ChildResult {
    int status = 0;
    std::string report;
};
// Runs `work` in a forked child and waits for it.
ChildResult runInChild(const std::function<std::string()>& work);

}  // namespace tallyro::test
