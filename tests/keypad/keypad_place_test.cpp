// Where a keypad opens beside the box it types into: the design's place
// while it covers nothing, otherwise the next place that covers nothing.
#include "keypad/keypad_place.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

constexpr WindowArea kWindow{0, 0, 12000, 9000};
constexpr double kWide = 1860, kTall = 2130;

WindowArea keypadAt(double left, double top) { return {left, top, kWide, kTall}; }

TEST(KeypadPlaceTest, TheFirstPlaceThatCoversNothingInsideTheWindowIsTaken) {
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
        {"boxes above and below: below the form", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {4700, 3100, 600, 300}}, kWindow, keypadAt(4640, 6060)},
        {"no room below the form: the nearest side with room", keypadAt(4640, 4360),
         {{4700, 5000, 600, 300}, {4700, 3100, 600, 300}}, {0, 0, 12000, 7000},
         keypadAt(4640, 3000 - 60 - kTall)},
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
