/*
 * Checks the start-up decisions as plain functions, with no window or settings file: the window's
 * size for a screen width, the repair of the delivery note items, the lock on the function buttons
 * and the places of those left. The last two belong together, since a button the lock hides gets
 * no place and the ones after it move left.
 */
#include <gtest/gtest.h>

#include "frame/startup_rules.h"

namespace tallyro {
namespace {

// Only exactly 800 pixels counts as the small screen: 640 and 801 to 1023 both give no size, which
// means the window keeps its own. From 1024 on the size stays the same however wide the screen is.
TEST(StartupRules, SizeFollowsTheScreenWidth) {
    struct Case { int pixels; bool small; double width, height; bool keeps; };
    const Case cases[] = {
        {800, true, 12000, 9000, false},  {801, false, 0, 0, true},
        {1023, false, 0, 0, true},        {1024, false, 15000, 10500, false},
        {1920, false, 15000, 10500, false}, {640, false, 0, 0, true},
    };
    for (const auto& c : cases) {
        WindowSizing s = sizingForScreen(c.pixels);
        EXPECT_EQ(s.smallScreen, c.small) << c.pixels;
        EXPECT_EQ(!s.width.has_value(), c.keeps) << c.pixels;
        if (!c.keeps) {
            EXPECT_EQ(*s.width, c.width) << c.pixels;
            EXPECT_EQ(*s.height, c.height) << c.pixels;
        }
    }
    EXPECT_EQ(screenWidthPixels(12000, 15), 800);
    // 15359.6 / 15 is 1023.97, which cut to 1023 would miss the larger size; rounded to 15360
    // first, it gives 1024.
    EXPECT_EQ(screenWidthPixels(15359.6, 15), 1024);  // rounded before the division
}

// Only the length decides: one character too few or too many replaces the whole text with the
// default rather than padding or cutting it.
TEST(StartupRules, DeliveryNoteItemsMustHaveTwelveCharacters) {
    EXPECT_EQ(normalisedDeliveryNoteItems("001010101010"), "001010101010");
    EXPECT_EQ(normalisedDeliveryNoteItems("00101010101"), "001111111111");
    EXPECT_EQ(normalisedDeliveryNoteItems("0010101010101"), "001111111111");
    EXPECT_EQ(normalisedDeliveryNoteItems(""), "001111111111");
}

// A '0' at the button's position hides it. Another character, or a text too short to reach the
// button, leaves it visible, and without a password the digits count for nothing.
TEST(StartupRules, FunctionLockNeedsARestrictionPassword) {
    EXPECT_FALSE(functionButtonHidden("", "00000000", 0));
    EXPECT_TRUE(functionButtonHidden("pw", "01111110", 0));
    EXPECT_FALSE(functionButtonHidden("pw", "01111110", 1));
    EXPECT_TRUE(functionButtonHidden("pw", "01111110", 7));
    EXPECT_FALSE(functionButtonHidden("pw", "0111", 7));  // beyond the end: visible
    EXPECT_FALSE(functionButtonHidden("pw", "x1111111", 0));
}

TEST(StartupRules, ButtonsCloseUpFromTheLeft) {
    std::array<double, kLockableButtons> widths;
    widths.fill(1155);
    std::array<bool, kLockableButtons> all;
    all.fill(true);

    ButtonPlacement p = placeFunctionButtons(true, 3555, all, widths);
    // The row starts 60 after the given 3555, and each button takes its width plus a gap of 60:
    // 1155 + 60 = 1215.
    for (int i = 0; i < kLockableButtons; ++i) EXPECT_EQ(*p.lefts[i], 3615 + 1215 * i) << i;
    EXPECT_EQ(p.systemLeft, 3615 + 1215 * 8);

    p = placeFunctionButtons(false, 3555, all, widths);
    EXPECT_EQ(*p.lefts[0], 120);

    auto some = all;
    some[1] = some[3] = false;  // 出售功能 and 维修功能 hidden
    p = placeFunctionButtons(true, 3555, some, widths);
    EXPECT_EQ(*p.lefts[0], 3615);
    EXPECT_FALSE(p.lefts[1].has_value());
    EXPECT_EQ(*p.lefts[2], 3615 + 1215);
    EXPECT_FALSE(p.lefts[3].has_value());
    EXPECT_EQ(*p.lefts[4], 3615 + 2 * 1215);
    // Six buttons remain, so the system button stands in the seventh place, 3615 + 7290 = 10905.
    // It follows the last visible button, not the last index.
    EXPECT_EQ(p.systemLeft, 3615 + 6 * 1215);

    auto firstAndLast = all;
    firstAndLast[0] = firstAndLast[7] = false;
    p = placeFunctionButtons(true, 3555, firstAndLast, widths);
    EXPECT_EQ(*p.lefts[1], 3615);
    EXPECT_EQ(p.systemLeft, 3615 + 6 * 1215);
}

}  // namespace
}  // namespace tallyro
