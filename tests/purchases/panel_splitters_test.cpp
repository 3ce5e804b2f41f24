// The splitter rules: the layout text and where a dragged bar may go.
#include <gtest/gtest.h>

#include "purchases/panel_splitters.h"

namespace tallyro {
namespace {

// Pins the arithmetic behind the splitter bars with plain numbers and no window. A layout is four
// floats in a fixed order: the tops of two height bars, then the left edges of the middle and the
// right bar, kept as one text with blanks between. Single bars have clamps of their own, and
// barsInsideWindow brings a whole layout back into a window.
TEST(PanelSplitters, SingleTextHasNoPointForWholeValuesAndSevenDigits) {
    EXPECT_EQ(singleText(8400), "8400");
    EXPECT_EQ(singleText(5640.5f), "5640.5");
    EXPECT_EQ(singleText(0.1f), "0.1");
    // The float nearest 1234567.8 is 1234567.75, which seven digits round to 1234568.
    EXPECT_EQ(singleText(1234567.8f), "1234568");
    EXPECT_EQ(splitterLayoutText({8400, 8400, 5640, 11640}), "8400 8400 5640 11640");
}

TEST(PanelSplitters, LayoutTextNeedsExactlyFourPieces) {
    struct Case {
        const char* text;
        bool read;
    } cases[] = {{"", false},
                 {"9000 8400 6000", false},
                 {"9000 8400 6000 11640 1", false},
                 {"9000  8400 6000 11640", false},
                 {"9000 8400 6000 11640", true}};
    for (const Case& c : cases) EXPECT_EQ(parseSplitterLayout(c.text).has_value(), c.read) << c.text;
    // A piece without a number reads as 0 and does not refuse the text; a wrong count of pieces
    // does.
    const auto letters = parseSplitterLayout("abc 8500 6000 12000");
    ASSERT_TRUE(letters);
    EXPECT_EQ(*letters, (std::array<float, 4>{0, 8500, 6000, 12000}));
}

TEST(PanelSplitters, DirectionRules) {
    // Narrowest and room to the right: only growing.
    EXPECT_TRUE(widthMoveAllowed(5415, 5415, 11000, 12000, 100, 150));
    // At the narrowest width, 5415, a pointer going from 100 back to 50 would shrink it further.
    EXPECT_FALSE(widthMoveAllowed(5415, 5415, 11000, 12000, 100, 50));
    // Wider and reaching the edge: only shrinking.
    EXPECT_FALSE(widthMoveAllowed(6000, 5415, 12000, 12000, 100, 150));
    EXPECT_TRUE(widthMoveAllowed(6000, 5415, 12000, 12000, 100, 50));
    // Otherwise either way.
    EXPECT_TRUE(widthMoveAllowed(6000, 5415, 11000, 12000, 100, 50));
    EXPECT_TRUE(widthMoveAllowed(6000, 5415, 11000, 12000, 100, 150));
}

TEST(PanelSplitters, Clamps) {
    // 5775 and twice the bar's 255 stay free on the right, so 20000 comes back to 8715.
    EXPECT_EQ(clampMiddleBarLeft(20000, 255, 5775, 15000), 15000 - (5775 + 255 + 255));
    EXPECT_EQ(clampMiddleBarLeft(100, 255, 5775, 15000), 5655);
    EXPECT_EQ(clampMiddleBarLeft(7000, 255, 5775, 15000), 7000);
    EXPECT_EQ(clampHeightBarTop(8000, 240, 10500), 8400);
    EXPECT_EQ(clampHeightBarTop(12000, 240, 10500), 10260);
    EXPECT_EQ(clampHeightBarTop(9000, 240, 10500), 9000);
}

TEST(PanelSplitters, BarsKeptInsideTheWindow) {
    struct Case {
        std::array<float, 4> positions, inside;
        float width, height;
    };
    // Here the far edges push bars back: 5640 stays, though clampMiddleBarLeft would raise it to
    // 5655.
    const Case cases[] = {
        // The design layout fits both window sizes.
        {{8400, 8400, 5640, 11640}, {8400, 8400, 5640, 11640}, 12000, 9000},
        {{8400, 8400, 5640, 11640}, {8400, 8400, 5640, 11640}, 15000, 10500},
        // Dragged out on a maximised 1280 x 1024 window.
        {{13500, 14000, 9000, 18600}, {8760, 8760, 12000 - 6285, 12000 - 255}, 12000, 9000},
        {{13500, 14000, 9000, 18600}, {10260, 10260, 15000 - 6285, 15000 - 255}, 15000, 10500},
        {{9000, 8400, 6000, 12270}, {9000, 8400, 6000, 12270}, 15000, 10500},
    };
    for (const Case& c : cases)
        EXPECT_EQ(barsInsideWindow(c.positions, 255, 240, c.width, c.height), c.inside) << c.width << " " << c.positions[3];
}

}  // namespace
}  // namespace tallyro
