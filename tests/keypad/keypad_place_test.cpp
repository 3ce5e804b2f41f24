// Where a keypad opens beside the box it types into: the design's place
// while it covers nothing, otherwise the place nearest the box that covers
// nothing of what a click reaches.
#include "keypad/keypad_place.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

constexpr WindowArea kWindow{0, 0, 12000, 9000};
constexpr double kWide = 1860, kTall = 2130;

WindowArea keypadAt(double left, double top) { return {left, top, kWide, kTall}; }

TEST(KeypadPlaceTest, AFreePlaceInsideTheWindowIsTaken) {
    // An entry form from y 3000 to 6000 with the box at (5000, 4000).
    const WindowArea form{1000, 3000, 8000, 3000};
    const WindowArea box{5000, 4000, 1000, 300};
    struct Case {
        const char* what;
        WindowArea design;
        std::vector<WindowArea> keepClear;
        WindowArea window;
        WindowArea expected;
    };
    const Case cases[] = {
        {"the design's place covers nothing", keypadAt(4640, 4360), {{1000, 3100, 500, 300}}, kWindow,
         keypadAt(4640, 4360)},
        {"a box under the design's place: mirrored above the box", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}}, kWindow, keypadAt(4640, 4000 - 60 - kTall)},
        {"right of the box, covering a box there: mirrored to its left", keypadAt(6060, 3200),
         {{6500, 4000, 600, 300}}, kWindow, keypadAt(5000 - 60 - kWide, 3200)},
        {"boxes above and below: right of the box, nearer than below the form", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {4700, 3100, 600, 300}}, kWindow, keypadAt(6060, 4150 - kTall / 2)},
        {"no room below the form: right of the box, nearer than above the form", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {4700, 3100, 600, 300}}, {0, 0, 12000, 7000},
         keypadAt(6060, 4150 - kTall / 2)},
        {"covering the box itself counts", keypadAt(4800, 3900), {}, kWindow, keypadAt(4800, 4000 - 60 - kTall)},
        {"nowhere free: the design's place", keypadAt(4640, 4360), {{0, 0, 12000, 9000}}, kWindow,
         keypadAt(4640, 4360)},
        // A window so narrow that every place in it meets the box's column.
        {"nowhere free: the place that covers the fewest", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {5400, 5000, 600, 300}, {4700, 3100, 600, 300}, {4700, 2000, 600, 300}},
         {4000, 800, 3000, 5200}, keypadAt(4640, 3000 - 60 - kTall)},
    };
    for (const Case& c : cases) {
        const WindowArea place = keypadPlace(c.design, {box, form, c.window, c.keepClear, {}});
        EXPECT_EQ(place.left, c.expected.left) << c.what;
        EXPECT_EQ(place.top, c.expected.top) << c.what;
        EXPECT_EQ(place.width, kWide) << c.what;
    }
}

// Where the design's place covers something, the free place nearest the
// box, measured across the gap between their edges, that keeps the gap
// from everything it keeps clear of: of equally near places the mirrored
// one, otherwise the one centred on the box.  Below the form is taken no
// longer where a place nearer the box is free.
TEST(KeypadPlaceTest, TheFreePlaceNearestTheBoxIsTaken) {
    const WindowArea form{1000, 3000, 8000, 3000};
    const WindowArea box{5000, 4000, 1000, 300};
    const double centredTop = 4150 - kTall / 2, centredLeft = 5500 - kWide / 2;
    struct Case {
        const char* what;
        WindowArea design;
        std::vector<WindowArea> keepClear;
        std::vector<WindowArea> captions;
        WindowArea expected;
    };
    const Case cases[] = {
        {"the design's place is free", keypadAt(4640, 4360), {{4700, 3100, 600, 300}}, {},
         keypadAt(4640, 4360)},
        {"a box under it: on the mirror side, as near", keypadAt(4640, 4360), {{4700, 5000, 600, 300}}, {},
         keypadAt(4640, 4000 - 60 - kTall)},
        {"right of the box, both sides and above taken: below the box, not below the form", keypadAt(6060, 3100),
         {{6500, 4000, 600, 300}, {3500, 4000, 600, 300}, {4000, 3400, 3000, 300}}, {},
         keypadAt(centredLeft, 4360)},
        {"right of the box taken too: left of it, not below the form", keypadAt(4640, 4360),
         {{5100, 5000, 600, 300}, {5100, 3100, 600, 300}, {6100, 3000, 300, 3000}}, {},
         keypadAt(5000 - 60 - kWide, centredTop)},
        {"a caption on the mirror side: the next nearest free place", keypadAt(4640, 4360),
         {{4000, 5000, 2000, 300}}, {{4000, 3100, 2000, 200}}, keypadAt(6060, centredTop)},
        {"the mirrored place touches a box: as near, moved to keep the gap from it", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {4340, 2000, 300, 300}}, {}, keypadAt(4340 + 300 + 60, 4000 - 60 - kTall)},
    };
    for (const Case& c : cases) {
        const WindowArea place = keypadPlace(c.design, {box, form, kWindow, c.keepClear, {}, c.captions});
        EXPECT_EQ(place.left, c.expected.left) << c.what;
        EXPECT_EQ(place.top, c.expected.top) << c.what;
    }
}

// A caption is covered only where no place is free, and then after the
// entry boxes: of the places that cover the fewest boxes, one that covers
// no caption.
TEST(KeypadPlaceTest, WhereNoPlaceIsFreeACaptionCountsAfterTheBoxes) {
    const WindowArea form{1000, 3000, 8000, 3000};
    const WindowArea box{5000, 4000, 1000, 300};
    const WindowArea everywhere{0, 0, 12000, 9000};
    const WindowArea caption{4700, 6000, 300, 200};  // under the design's place
    const WindowArea place = keypadPlace(keypadAt(4640, 4360), {box, form, kWindow, {everywhere}, {}, {caption}});
    EXPECT_FALSE(place.meets(caption)) << place.left << ", " << place.top;
    EXPECT_FALSE(place.meets(box));
}

// Above, below and right of the form boxes are in the way, left of it the
// window ends: a free place elsewhere in the window.
TEST(KeypadPlaceTest, WithNoRoomBesideTheFormAFreePlaceElsewhereIsTaken) {
    const WindowArea form{1000, 3000, 8000, 3000};
    const WindowArea box{5000, 4000, 1000, 300};
    const std::vector<WindowArea> boxes = {
        {4700, 5000, 600, 300}, {4700, 3100, 600, 300}, {0, 2700, 12000, 300}, {9100, 3500, 2900, 3500}};
    const WindowArea window{0, 0, 12000, 7000};
    const WindowArea place = keypadPlace(keypadAt(4640, 4360), {box, form, window, boxes, {}});
    EXPECT_TRUE(place.liesInside(window));
    EXPECT_FALSE(place.meets(box));
    for (const WindowArea& other : boxes) EXPECT_FALSE(place.meets(other)) << place.left << ", " << place.top;
}

// Where no place is free the keypad covers as few boxes as it can, but
// never what the person needs next: the next control of the box's row, a
// button, the hint line.
TEST(KeypadPlaceTest, WhatIsNeverToBeCoveredStaysFreeWhereNoPlaceIs) {
    const WindowArea form{1000, 3000, 8000, 3000};
    const WindowArea box{5000, 4000, 1000, 300};
    const WindowArea window{4000, 800, 3000, 5200};
    const std::vector<WindowArea> boxes = {
        {4700, 5000, 600, 300}, {5400, 5000, 600, 300}, {4700, 3100, 600, 300}, {4700, 2000, 600, 300}};
    const WindowArea hintLine{4000, 800, 3000, 100};
    const WindowArea place = keypadPlace(keypadAt(4640, 4360), {box, form, window, boxes, {hintLine}});
    EXPECT_FALSE(place.meets(hintLine));
    EXPECT_FALSE(place.meets(box));
    EXPECT_TRUE(place.liesInside(window));
    long covered = 0;
    for (const WindowArea& other : boxes) covered += place.meets(other);
    EXPECT_EQ(covered, 1) << place.left << ", " << place.top;

    // Nothing allowed: the design's place.
    const WindowArea everywhere{0, 0, 12000, 9000};
    EXPECT_EQ(keypadPlace(keypadAt(4640, 4360), {box, form, window, boxes, {everywhere}}).top, 4360);
}

// A grid of boxes with the box in its lowest row, the row being the form
// (as the grids pass it): the design's place runs off the window or over
// the row's next box, below the row lies the hint line, and beside the grid
// there is room far off or a button; the keypad takes the place just above
// the row, the gap right of the box.
TEST(KeypadPlaceTest, InAGridTheKeypadKeepsBesideTheBoxsRow) {
    const WindowArea grid{240, 1920, 9600, 6660};
    const WindowArea box{540, 8220, 855, 255};
    const WindowArea row{grid.left, box.top, grid.width, box.height};
    std::vector<WindowArea> boxes = {{1680, 1110, 1320, 300}};  // above the grid
    for (int above = 0; above < 16; ++above) boxes.push_back({540, 2460 + 360.0 * above, 855, 255});
    const WindowArea nextInRow{2700, 8220, 3255, 255};
    const WindowArea keypad{1515, 7620, 1860, 1725};  // right of the box, 600 above it
    // Never covered: the next box of the row, the hint line under the grid
    // and, in the small window, a button beside the grid.
    struct Case {
        const char* what;
        WindowArea window;
        std::vector<WindowArea> neverCover;
    };
    const Case cases[] = {
        {"room right of the grid", {0, 0, 15000, 10500}, {nextInRow, {45, 10110, 14910, 345}}},
        {"a button right of the grid",
         {0, 0, 12000, 9000},
         {nextInRow, {45, 8610, 11910, 345}, {11025, 8175, 855, 375}}},
    };
    for (const Case& c : cases) {
        const WindowArea place = keypadPlace(keypad, {box, row, c.window, boxes, c.neverCover});
        EXPECT_EQ(place.left, box.right() + kKeypadGap) << c.what;
        EXPECT_EQ(place.top, row.top - kKeypadGap - keypad.height) << c.what << ": just above the row";
    }
}

// A table of seventeen rows of five cells under a row of headings, the
// keypad opened on a row's first cell: only the first two rows' first cells
// take a click (the others belong to empty rows), yet no cell of another
// row and no heading is covered, the design's place, right of the box and
// over the rows above, included.  Where the grid leaves no free place at
// all, the fewest other rows are covered.
TEST(KeypadPlaceTest, InAGridNoCellOfAnotherRowAndNoHeadingIsCovered) {
    const WindowArea grid{240, 1920, 9600, 6660};
    const double cellLefts[] = {540, 1470, 2700, 6060, 7020}, cellWidths[] = {855, 1140, 3225, 855, 2655};
    const auto cellAt = [&](int row, int column) {
        return WindowArea{cellLefts[column], 2460 + 360.0 * row, cellWidths[column], 255};
    };
    const std::vector<WindowArea> headings = {{660, 2130, 600, 180}, {3240, 2130, 1500, 180},
                                              {6180, 2130, 600, 180}, {7680, 2130, 1200, 180}};
    for (int row : {0, 3, 16}) {
        SCOPED_TRACE(row);
        const WindowArea box = cellAt(row, 0);
        std::vector<WindowArea> otherRows = headings, reached = {{1920, 1110, 1320, 300}};
        for (int other = 0; other < 17; ++other)
            for (int column = 0; column < 5; ++column)
                if (other != row) otherRows.push_back(cellAt(other, column));
        for (int other : {0, 1})
            if (other != row) reached.push_back(cellAt(other, 0));
        const WindowArea design{box.right() + 120, box.top - 600, kWide, 1725};
        KeypadSurroundings around{box, grid.rowAt(box), {0, 0, 15000, 10500}, reached, {{45, 10110, 14910, 345}}};
        around.otherRows = otherRows;
        const WindowArea place = keypadPlace(design, around);
        EXPECT_TRUE(place.liesInside(around.window));
        EXPECT_FALSE(place.meets(box));
        for (const WindowArea& area : otherRows) EXPECT_FALSE(place.meets(area)) << area.left << ", " << area.top;
        for (const WindowArea& area : reached) EXPECT_FALSE(place.meets(area)) << area.left << ", " << area.top;

        // The window no larger than the grid: as few cells as can be, five
        // of one column (it is 1725 twips tall, the rows 360 apart).
        around.window = grid;
        around.neverCover.clear();
        const WindowArea squeezed = keypadPlace(design, around);
        long covered = 0;
        for (const WindowArea& area : otherRows) covered += squeezed.meets(area);
        EXPECT_LE(covered, 5) << squeezed.left << ", " << squeezed.top;
        EXPECT_FALSE(squeezed.meets(box));
    }
}

// Where no place is free the keypad covers a list's lines before an entry
// box or a grid's other row, but a caption before a list.  The window
// leaves two kinds of place: over its left half or over its right, where
// the list lies.
TEST(KeypadPlaceTest, WhereNoPlaceIsFreeAListCountsAfterBoxesAndRowsBeforeCaptions) {
    const WindowArea window{0, 0, 6000, 3000};
    const WindowArea form{0, 0, 6000, 500};
    const WindowArea box{2700, 100, 600, 300};
    const WindowArea leftHalf{0, 1500, 3000, 300}, list{3000, 600, 3000, 2400};
    const WindowArea design{box.left, box.bottom() + 360, kWide, kTall};
    struct Case {
        const char* what;
        KeypadSurroundings around;
        bool overTheList;
    };
    const Case cases[] = {
        {"an entry box", {box, form, window, {leftHalf}, {}, {}, {}, {list}}, true},
        {"a grid's other row", {box, form, window, {}, {}, {}, {leftHalf}, {list}}, true},
        {"a caption", {box, form, window, {}, {}, {leftHalf}, {}, {list}}, false},
    };
    for (const Case& c : cases) {
        const WindowArea place = keypadPlace(design, c.around);
        EXPECT_TRUE(place.liesInside(window)) << c.what;
        EXPECT_FALSE(place.meets(box)) << c.what;
        EXPECT_EQ(place.meets(list), c.overTheList) << c.what << ": " << place.left << ", " << place.top;
        EXPECT_NE(place.meets(leftHalf), c.overTheList) << c.what;
    }
}

class KeypadSurroundingsTest : public forms::testing::ShownFormTest {};

// A disabled box still shows what the person may need (an order's fault
// while its fee is typed): every box in sight is kept clear, enabled or
// not; a box behind a panel in front of it, or scrolled out of its
// viewport, is not in sight, and one the viewport cuts counts as far as it
// shows.
TEST_F(KeypadSurroundingsTest, EveryBoxInSightIsKeptClearEnabledOrNot) {
    forms::PictureBox keypad{&form};
    forms::PictureBox panel{&form}, disabledPanel{&form}, viewport{&form};
    forms::PictureBox canvas{&viewport};
    forms::TextBox box{&panel}, enabled{&panel}, disabled{&panel}, onDisabledPanel{&disabledPanel};
    forms::TextBox scrolledAway{&canvas}, cut{&canvas};
    forms::PictureBox cover{&form};
    forms::TextBox behindTheCover{&form};
    panel.Move(0, 0, 4000, 3000);
    disabledPanel.Move(4500, 0, 4000, 3000);
    box.Move(100, 100, 900, 300);
    enabled.Move(100, 600, 900, 300);
    disabled.Move(100, 1100, 900, 300);
    onDisabledPanel.Move(100, 100, 900, 300);
    disabled.setEnabled(false);
    disabledPanel.setEnabled(false);
    viewport.Move(0, 4000, 4000, 1000);
    canvas.Move(0, -2000, 4000, 4000);
    scrolledAway.Move(100, 500, 900, 300);
    cut.Move(100, 2900, 900, 300);
    behindTheCover.Move(9000, 100, 900, 300);
    cover.Move(8900, 0, 1200, 600);
    cover.ZOrder(0);
    const std::vector<WindowArea> shown = entryBoxesShown(keypad, box);
    std::vector<double> tops;
    for (const WindowArea& area : shown) tops.push_back(area.top);
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<double>{100, 600, 1100, 4900}));
    for (const WindowArea& area : shown)
        if (area.top == 4900) {
            EXPECT_EQ(area.height, 100) << "the box the viewport cuts, as far as it shows";
        }
    EXPECT_EQ(keypadSurroundings(keypad, box, panel).keepClear.size(), 4u);
}

// A scroll bar is never covered, as a button is not; a button of a canvas
// scrolled out of its viewport is not in sight, nor is a button outside a
// panel that a scrolled canvas in front of it would reach without its
// viewport.
TEST_F(KeypadSurroundingsTest, ScrollBarsAreNeverCoveredAndScrolledCanvasesHideNothingOutsideTheirViewport) {
    forms::PictureBox keypad{&form};
    forms::PictureBox panel{&form}, viewport{&form};
    forms::PictureBox canvas{&viewport};
    forms::TextBox box{&panel};
    forms::VScrollBar bar{&form};
    forms::CommandButton above{&form}, scrolledAway{&canvas};
    panel.Move(0, 0, 4000, 1000);
    box.Move(100, 100, 900, 300);
    bar.Move(4000, 2000, 255, 3000);
    above.Move(500, 1200, 900, 400);
    viewport.Move(0, 2000, 4000, 3000);
    canvas.Move(0, -1500, 4000, 8000);
    canvas.ZOrder(0);
    viewport.ZOrder(0);
    scrolledAway.Move(100, 100, 900, 300);
    const std::vector<WindowArea> never = keypadSurroundings(keypad, box, panel).neverCover;
    std::vector<double> tops;
    for (const WindowArea& area : never) tops.push_back(area.top);
    std::sort(tops.begin(), tops.end());
    EXPECT_EQ(tops, (std::vector<double>{1200, 2000}));
}

// A list that holds more lines than it shows, wider than it: its lines and
// both its scroll bars show.
void fillBeyondItsRoom(forms::ListBox& list) {
    std::vector<std::string> lines;
    for (int k = 0; k < 60; ++k) lines.push_back(std::to_string(k) + "  青禾低脂果酒礼盒十二瓶装  750ml  1234567.89");
    list.AddItems(std::move(lines));
    list.setHorizontalExtent(1300);
}

// The strips along a list's right edge and foot where its scroll bars lie,
// its border with them.
constexpr double kBarStrip = 18 * forms::kTwipsPerPixel;
WindowArea verticalBarOf(const WindowArea& list) {
    return {list.right() - kBarStrip, list.top, kBarStrip, list.height};
}
WindowArea horizontalBarOf(const WindowArea& list) {
    return {list.left, list.bottom() - kBarStrip, list.width, kBarStrip};
}

// A list under the design's place, with room beside the box: the keypad
// keeps clear of the list, its scroll bars with it, as it does of a box.
TEST_F(KeypadSurroundingsTest, AListAndItsScrollBarsAreKeptClearWhereAPlaceIsFree) {
    forms::PictureBox keypad{&form};
    forms::PictureBox panel{&form};
    forms::TextBox box{&panel};
    forms::ListBox list{&form};
    keypad.Move(0, 0, kWide, kTall);
    panel.Move(0, 0, 9000, 1500);
    box.Move(4000, 300, 900, 300);
    list.Move(2000, 1500, 7000, 3000);
    fillBeyondItsRoom(list);
    const WindowArea design{box.Left() - 360, box.Top() + 360, kWide, kTall};
    const WindowArea place = keypadPlace(design, keypadSurroundings(keypad, box, panel));
    EXPECT_FALSE(place.meets(areaOnWindow(list))) << place.left << ", " << place.top;
    EXPECT_FALSE(place.meets(areaOnWindow(box)));
    EXPECT_TRUE(place.liesInside({0, 0, form.Width(), form.Height()}));
}

// A list fills the window under the box's row, so every place meets it:
// the keypad lies over its lines but leaves both its scroll bars free.
TEST_F(KeypadSurroundingsTest, WhereNoPlaceIsFreeAListsScrollBarsAreNeverCovered) {
    forms::PictureBox keypad{&form};
    forms::PictureBox panel{&form};
    forms::TextBox box{&panel};
    forms::ListBox list{&form};
    keypad.Move(0, 0, kWide, kTall);
    panel.Move(0, 0, 9000, 900);
    box.Move(6900, 300, 900, 300);
    list.Move(0, 900, 9000, 5100);
    fillBeyondItsRoom(list);
    const WindowArea design{form.Width() - kWide, form.Height() - kTall, kWide, kTall};
    const WindowArea place = keypadPlace(design, keypadSurroundings(keypad, box, panel));
    const WindowArea shown = areaOnWindow(list);
    EXPECT_FALSE(place.meets(verticalBarOf(shown))) << place.left << ", " << place.top;
    EXPECT_FALSE(place.meets(horizontalBarOf(shown))) << place.left << ", " << place.top;
    EXPECT_FALSE(place.meets(areaOnWindow(box)));
    EXPECT_TRUE(place.liesInside({0, 0, form.Width(), form.Height()}));
}

// The captions are the form's labels that show a text; a label that takes
// clicks as a button does, an empty one and one outside the form are none.
TEST_F(KeypadSurroundingsTest, TheCaptionsAreTheFormsLabelsThatShowAText) {
    forms::PictureBox keypad{&form};
    forms::PictureBox panel{&form};
    forms::TextBox box{&panel};
    forms::Label caption{&panel, "起"}, empty{&panel}, asButton{&panel, "清除"}, hidden{&panel, "止"};
    forms::Label outside{&form, "元 以上"};
    panel.Move(1000, 500, 4000, 3000);
    box.Move(100, 100, 900, 300);
    caption.Move(100, 600, 300, 180);
    empty.Move(100, 900, 300, 180);
    asButton.Move(100, 1200, 600, 180);
    asButton.setMousePointer(forms::pointer::Hand);
    hidden.Move(100, 1500, 300, 180);
    hidden.setVisible(false);
    outside.Move(6000, 600, 900, 180);
    const std::vector<WindowArea> captions = keypadSurroundings(keypad, box, panel).captions;
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions.front().left, 1100);
    EXPECT_EQ(captions.front().top, 1100);
}

// A grid drawn on a canvas scrolled 500 twips up in its viewport: the row
// scrolled away and the skipped row are left out, a row the viewport cuts
// counts as far as it shows.
TEST_F(KeypadSurroundingsTest, TheDrawnRowsAreTheRowsInView) {
    forms::PictureBox viewport{&form};
    forms::PictureBox canvas{&viewport};
    viewport.Move(1000, 2000, 4000, 1000);
    canvas.Move(0, -500, 6000, 2000);
    const std::vector<WindowArea> rows = drawnRowsShown(canvas, viewport, {0, 400, 800, 1200, 1600, 2000}, 2);
    // Rows 0 and 4 lie above and below the viewport.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].top, 2000);  // row 1, cut at the viewport's top
    EXPECT_EQ(rows[0].height, 300);
    EXPECT_EQ(rows[0].left, 1000);
    EXPECT_EQ(rows[0].width, 4000);
    EXPECT_EQ(rows[1].top, 2700);  // row 3, cut at the viewport's foot
    EXPECT_EQ(rows[1].height, 300);
}

// Crowded windows: boxes, buttons, lists, other rows and captions strewn
// at random over windows of many sizes.  Wherever some place of the window,
// searched pixel by pixel, covers none of them and keeps the gap from the
// box, the keypad opens at a place that covers none of them either (a
// caption only under the design's own place).
TEST(KeypadPlaceTest, WhereverAFreePlaceExistsOneIsTaken) {
    std::mt19937 random(70);
    const auto pixels = [&](int least, int most) {
        return std::uniform_int_distribution<int>(least, most)(random) * forms::kTwipsPerPixel;
    };
    const auto meetsAny = [](const WindowArea& place, const std::vector<WindowArea>& areas) {
        return std::any_of(areas.begin(), areas.end(), [&](const WindowArea& area) { return place.meets(area); });
    };
    int crowded = 0;
    for (int layout = 0; layout < 400; ++layout) {
        const WindowArea window{0, 0, pixels(300, 900), pixels(250, 700)};
        const WindowArea box{pixels(0, 300), pixels(0, 250), pixels(20, 100), pixels(15, 25)};
        KeypadSurroundings around{box, {box.left - pixels(0, 50), box.top - pixels(0, 50), pixels(100, 400),
                                        pixels(30, 200)},
                                  window, {}, {}};
        std::vector<WindowArea>* kinds[] = {&around.keepClear, &around.neverCover, &around.lists, &around.otherRows,
                                            &around.captions};
        for (int i = std::uniform_int_distribution<int>(10, 60)(random); i > 0; --i) {
            const WindowArea area{pixels(0, 800), pixels(0, 650), pixels(10, 200), pixels(10, 150)};
            if (!area.meets(box)) kinds[i % 5]->push_back(area);
        }
        const WindowArea design{box.right() + 120, box.top - 600, kWide, kTall};
        const auto free = [&](const WindowArea& place) {
            return place.liesInside(window) && !place.meets(box) && !meetsAny(place, around.keepClear) &&
                   !meetsAny(place, around.neverCover) && !meetsAny(place, around.lists) &&
                   !meetsAny(place, around.otherRows);
        };
        bool exists = false;
        for (double top = 0; !exists && top + kTall <= window.height; top += forms::kTwipsPerPixel)
            for (double left = 0; !exists && left + kWide <= window.width; left += forms::kTwipsPerPixel) {
                const WindowArea place{left, top, kWide, kTall};
                const double across = std::max({place.left - box.right(), box.left - place.right(), 0.0});
                const double upDown = std::max({place.top - box.bottom(), box.top - place.bottom(), 0.0});
                exists = free(place) && !meetsAny(place, around.captions) && std::hypot(across, upDown) >= 60;
            }
        if (!exists) {
            ++crowded;
            continue;
        }
        const WindowArea place = keypadPlace(design, around);
        EXPECT_TRUE(free(place)) << "layout " << layout << ": keypad at " << place.left << ", " << place.top;
        if (!(place.left == design.left && place.top == design.top)) {
            EXPECT_FALSE(meetsAny(place, around.captions)) << "layout " << layout;
        }
    }
    EXPECT_GT(crowded, 0) << "some windows leave no free place";
    EXPECT_LT(crowded, 400) << "some windows leave one";
}

TEST(KeypadPlaceTest, AreasThatOnlyTouchDoNotMeet) {
    const WindowArea a{0, 0, 100, 100};
    EXPECT_FALSE(a.meets({100, 0, 50, 50}));
    EXPECT_FALSE(a.meets({0, 100, 50, 50}));
    EXPECT_TRUE(a.meets({99, 99, 50, 50}));
    EXPECT_TRUE(a.liesInside({0, 0, 100, 100}));
    EXPECT_FALSE(a.liesInside({1, 0, 100, 100}));
}

}  // namespace
}  // namespace tallyro
