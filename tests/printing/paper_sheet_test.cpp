// The designers' paper: sizes, the sheet's place in the viewport, the
// bottom line and pointer, and the scroll range and offsets.
#include "printing/paper_sheet.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

TEST(DesignerPaper, EachPaperAndOrientationGivesItsSheet) {
    struct Case { int paper, orientation; const char* tag; double width, height; };
    const Case cases[] = {
        {0, 0, "0", 12000, 16700}, {0, 1, "0", 16700, 12000}, {1, 0, "0", 8350, 12000},
        {1, 1, "0", 12000, 8350},  {2, 0, "0", 10300, 14650}, {2, 1, "0", 14650, 10300},
        // Dot-matrix paper is upright whatever orientation is chosen.
        {3, 1, "0", 13700, 5300},  {3, 0, "1", 13700, 5300},  {3, 0, "x", 13700, 5300},
        {3, 0, "9000", 13700, 9000}, {3, -1, "-4", 13700, 5300},
    };
    for (const Case& c : cases) {
        PaperTwips size;
        ASSERT_TRUE(designerSheetSize(c.paper, c.orientation, c.tag, size)) << c.paper << c.tag;
        EXPECT_EQ(size.width, c.width) << c.paper << " " << c.orientation << " " << c.tag;
        EXPECT_EQ(size.height, c.height) << c.paper << " " << c.orientation << " " << c.tag;
    }
    PaperTwips kept{1, 2};
    EXPECT_FALSE(designerSheetSize(-1, 0, "0", kept)) << "no paper chosen";
    EXPECT_FALSE(designerSheetSize(0, -1, "0", kept)) << "a cut sheet without orientation";
    EXPECT_EQ(kept.width, 1);
}

TEST(DesignerPaper, TheSheetIsCentredWhenSmallerAndStartsAt240Otherwise) {
    struct Case { PaperTwips sheet; double vw, vh; bool dot; double bar, left, top; };
    const Case cases[] = {
        {{8350, 12000}, 11001, 20000, false, 0, 1325.5, 4000},   // a half twip kept
        {{12000, 16700}, 12000, 16700, false, 0, 240, 240},      // as wide and as high
        {{12000, 16700}, 11000, 9000, false, 0, 240, 240},       // wider and higher
        {{12000, 16700}, 11000, 9000, false, 1005, 240, 1245},   // below the settings bar
        {{13700, 5300}, 20000, 9000, true, 0, 3150, 480},        // dot matrix at 480
        {{13700, 5300}, 20000, 9000, true, 1005, 3150, 1485},
    };
    for (const Case& c : cases) {
        const SheetPlace place = placeDesignerSheet(c.sheet, c.vw, c.vh, c.dot, c.bar);
        EXPECT_EQ(place.left, c.left) << c.sheet.width << " in " << c.vw;
        EXPECT_EQ(place.top, c.top) << c.sheet.height << " in " << c.vh;
    }
}

TEST(DesignerPaper, TheBottomLineAndThePointer) {
    EXPECT_EQ(bottomLineY(16700, false), 16100);
    EXPECT_EQ(bottomLineY(12000, false), 11400) << "a landscape A4 sheet";
    EXPECT_EQ(bottomLineY(5300, true), 5060);
    const SheetPlace pointer = pointerPlace(16100, 240, 1245);
    EXPECT_EQ(pointer.top, 16100 + 1245 - 210);
    EXPECT_EQ(pointer.left, -30);
}

TEST(DesignerPaper, ScrollRangesAndOffsets) {
    EXPECT_EQ(paperScrollMaximum(16700 + 840 - 7000), 29);
    EXPECT_EQ(paperScrollMaximum(16700 + 840 - 8000), 27);
    EXPECT_EQ(paperScrollMaximum(601), 2);
    EXPECT_EQ(paperScrollMaximum(0.4), 0);
    EXPECT_EQ(scrolledSheetOffset(29), -10200);
    EXPECT_EQ(scrolledSheetOffset(0), 240);
    // Far past 16-bit products: a very long dot-matrix sheet still scrolls.
    EXPECT_EQ(scrolledSheetOffset(200), 240 - 72000);
    EXPECT_EQ(paperScrollMaximum(40000), 111);
}

// The column panel (7095 x 855) of a 240-square handle, in a viewport
// shown from 1000 (under the settings bar) down to 8000 and across to 11000.
TEST(DesignerPaper, TheColumnPanelOpensWhollyInView) {
    struct Case { const char* where; double handleLeft, handleTop, left, top; };
    const Case cases[] = {
        {"below the handle", 600, 2000, 600, 2360},
        {"flush with the shown right edge", 9000, 2000, 3905, 2360},
        {"above the handle when low", 600, 7600, 600, 6625},
        {"above the handle at the very bottom", 600, 7760, 600, 6785},
        {"below a handle just under the settings bar", 600, 1100, 600, 1460},
        {"in view when the handle lies below the shown part", 600, 9000, 600, 7145},
        {"in view when the handle lies above it", 600, -3000, 600, 1000},
        {"in view when the handle lies left of it", -2000, 3000, 0, 3360},
    };
    const ShownArea shown{1000, 11000, 8000};
    for (const Case& c : cases) {
        const SheetPlace place = columnPanelPlace({c.handleLeft, c.handleTop}, {240, 240}, {7095, 855}, shown);
        EXPECT_EQ(place.left, c.left) << c.where;
        EXPECT_EQ(place.top, c.top) << c.where;
    }
}

}  // namespace
}  // namespace tallyro
