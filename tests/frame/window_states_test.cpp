// The stored window states of settings element 13 and the shared steps of
// the function windows' handlers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "frame/function_window.h"
#include "frame/window_states.h"

namespace tallyro {
namespace {

// The result has eleven digits whatever came in: short texts are filled with zeros, long ones cut,
// and non-digits become 0. "0a2" turns into 002, is filled up, and gets its second digit set to 2:
// 02200000000. Positions count characters, not bytes, so "两" takes just one place.
TEST(WindowStates, TheMaximiseButtonRewritesElevenDigits) {
    struct Case { const char* before; int character; bool maximised; const char* after; };
    const Case cases[] = {
        {"00000000000", kCatalogueWindowCharacter, true, "02000000000"},
        {"02000000000", kCatalogueWindowCharacter, false, "00000000000"},
        {"0a2", kCatalogueWindowCharacter, true, "02200000000"},
        {"", kCatalogueWindowCharacter, false, "00000000000"},
        {"x2345678901234", kStockWindowCharacter, true, "22345678901"},
        {"1-9", kStockWindowCharacter, false, "00900000000"},
        {"两2", kCatalogueWindowCharacter, true, "02000000000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windowStatesWith(c.before, c.character, c.maximised), c.after) << c.before;
}

// The stock window reads the first digit and the catalogue the second. A 1 does not maximise, nor
// does a text too short to hold the window's digit.
TEST(WindowStates, OnlyATwoOpensAWindowMaximised) {
    EXPECT_TRUE(opensMaximised("02000000000", kCatalogueWindowCharacter));
    EXPECT_FALSE(opensMaximised("02000000000", kStockWindowCharacter));
    EXPECT_TRUE(opensMaximised("2", kStockWindowCharacter));
    EXPECT_FALSE(opensMaximised("0", kCatalogueWindowCharacter));
    EXPECT_FALSE(opensMaximised("01", kCatalogueWindowCharacter));
}

TEST(HandlerSteps, AFailingStepIsSkippedAndTheNextOneRuns) {
    std::vector<int> ran;
    ignoringErrors([&] { ran.push_back(1); });
    ignoringErrors([&] {
        throw std::out_of_range("no such element");
        // Not reached: the throw abandons the rest of its own step only, so ran goes from 1 to 3.
        ran.push_back(2);
    });
    ignoringErrors([&] { ran.push_back(3); });
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

}  // namespace
}  // namespace tallyro
