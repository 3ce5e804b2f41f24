// Every text of every window reads as the screen draws it: on the sample
// shop, each function window opened as its button opens it, at both screen
// sizes, no text stands too small to read (digits and capitals lower than
// 6 pixels, Chinese characters lower than 8) and no picture button's
// caption is broken inside a word or cut on its face.
#include <string>

#include "every_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::PixelSize;

class ReadableCaptionsTest : public test::EveryWindowTest {};

bool unreadable(const forms::testing::FitFinding& finding) {
    for (const char* problem : {"too small to read", "broken inside a word", "is cut to"})
        if (finding.problem.find(problem) != std::string::npos) return true;
    return false;
}

TEST_F(ReadableCaptionsTest, EveryWindowsTextsReadAtBothScreenSizes) {
    for (const PixelSize screen : {PixelSize(1280, 1024), PixelSize(800, 600)}) {
        forms::setScreenPixels(screen.width(), screen.height());
        for (const test::FunctionWindow& each : test::everyFunctionWindow()) {
            SCOPED_TRACE(std::string(each.name) + " at " + std::to_string(screen.width()) + " pixels");
            forms::Form& main = startMainWindow();
            std::vector<forms::testing::FitFinding> findings = forms::testing::fitFindings(main);
            forms::Form& w = each.open();
            clock.advance(3000);
            for (const auto& finding : forms::testing::fitFindings(w)) findings.push_back(finding);
            std::erase_if(findings, [](const auto& finding) { return !unreadable(finding); });
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
}

}  // namespace
}  // namespace tallyro
