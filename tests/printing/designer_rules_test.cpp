// The designers' rules without a window: guides and snapping, the panels'
// slide, where an added label goes, the text and size boxes, the hotkeys
// and the palette's colours.
#include "printing/designer_rules.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

using forms::rgb;

// Gives every entry the same value, so a test can put all targets out of reach and then place the
// few it needs.
StoredPositions filled(double value) {
    StoredPositions positions;
    positions.fill(value);
    return positions;
}

// Both limits are exclusive. At 129 the guide shows and at 130 it does not; at 99 the label jumps
// to the target and at 100 it stays, though still with a guide.
TEST(LabelGuides, AGuideWithin130AndASnapWithin100OnEachAxis) {
    struct Case { double distance; bool guide; bool snaps; };
    const Case cases[] = {{129, true, false}, {99, true, true}, {100, true, false}, {130, false, false}};
    for (const Case& c : cases) {
        // Vertical guide: entry 7 stored at left 3000, far from everything on the other axis.
        StoredPositions left = filled(-5000), top = filled(-5000);
        left[7] = 3000;
        top[7] = 9000;
        // At a distance of 99 the label is dragged to 3099 and must come back as 3000; at 129 it
        // keeps 3129 and only the guide appears.
        DragStep step = dragWithGuides(3000 + c.distance, 2000, left, top);
        EXPECT_EQ(step.guide.has_value(), c.guide) << c.distance;
        EXPECT_EQ(step.left, c.snaps ? 3000 : 3000 + c.distance) << c.distance;
        EXPECT_EQ(step.top, 2000);
        if (step.guide) {
            EXPECT_EQ(step.guide->x1, 3000);
            // The vertical guide runs at the target's left from the label's top, 2000, to the
            // entry's top, 9000. The horizontal one further down starts at the entry and ends at
            // the label.
            EXPECT_EQ(step.guide->y1, 2000);
            EXPECT_EQ(step.guide->x2, 3000);
            EXPECT_EQ(step.guide->y2, 9000);
        }
        // Horizontal guide: entry 35, the last that counts.
        left = filled(-5000);
        top = filled(-5000);
        left[35] = 800;
        top[35] = 4000;
        // Comes from the smaller side this time, 3901 for a distance of 99, so the distance is
        // shown to count in both directions.
        step = dragWithGuides(2500, 4000 - c.distance, left, top);
        EXPECT_EQ(step.guide.has_value(), c.guide) << c.distance;
        EXPECT_EQ(step.top, c.snaps ? 4000 : 4000 - c.distance) << c.distance;
        if (step.guide) {
            EXPECT_EQ(step.guide->x1, 800);
            EXPECT_EQ(step.guide->y1, 4000);
            EXPECT_EQ(step.guide->x2, 2500);
            EXPECT_EQ(step.guide->y2, 4000);
        }
    }
}

// Index 35 is the last target, so an entry at 36 attracts nothing even from 10 away.
TEST(LabelGuides, EntriesPast35AreNoTargetsAndTheLastMatchWins) {
    StoredPositions left = filled(-5000), top = filled(-5000);
    left[36] = 3000;
    EXPECT_FALSE(dragWithGuides(3010, 2000, left, top).guide);
    left[2] = 3000;
    top[9] = 2050;
    // Each axis snaps on its own: entry 2 is 10 away on the left and entry 9 is 50 away on the
    // top. There is room for one guide only, so the later entry's replaces the earlier one's.
    const DragStep step = dragWithGuides(3010, 2000, left, top);
    EXPECT_EQ(step.left, 3000);
    EXPECT_EQ(step.top, 2050);
    ASSERT_TRUE(step.guide);
    EXPECT_EQ(step.guide->y1, 2050) << "entry 9's horizontal guide came last";
    // Unused entries hold 0: a label near the corner is drawn to them.
    const DragStep corner = dragWithGuides(60, 40, filled(0), filled(0));
    // 60 and 40 both lie within 100 of the stored zeros, so both axes snap.
    EXPECT_EQ(corner.left, 0);
    EXPECT_EQ(corner.top, 0);
}

TEST(LabelSlots, AddRefusesAtTheLimitReusesTheLowestDeletedOrTakesTheNext) {
    EXPECT_EQ(decideLabelAdd(0, {}).kind, LabelAdd::Kind::Fresh);
    EXPECT_EQ(decideLabelAdd(0, {}).slot, 0);
    // True marks a label in use. Slots 2 and 4 are free, and the lower one is taken.
    const LabelAdd reused = decideLabelAdd(5, {true, true, false, true, false});
    EXPECT_EQ(reused.kind, LabelAdd::Kind::Reused);
    EXPECT_EQ(reused.slot, 2);
    // Slot 35 is the last that can be handed out: 35 labels still leave room for one, 36 do not.
    const LabelAdd fresh = decideLabelAdd(35, std::vector<bool>(35, true));
    EXPECT_EQ(fresh.kind, LabelAdd::Kind::Fresh);
    EXPECT_EQ(fresh.slot, 35);
    std::vector<bool> withDeleted(36, true);
    // A deleted label would be free for use again, yet the full count refuses the addition before
    // that is looked at.
    withDeleted[4] = false;
    EXPECT_EQ(decideLabelAdd(36, withDeleted).kind, LabelAdd::Kind::Refused) << "the limit comes first";
    EXPECT_EQ(newLabelCaption(12), "文字标签 : 12");
}

// Exactly one blank counts as empty, while two blanks are kept as a caption. Quotes are dropped
// wherever they stand, also in the middle of the text.
TEST(LabelText, EmptyOrOneBlankShowsAPlaceholderAndQuotesAreDropped) {
    EXPECT_EQ(labelCaptionOf(""), "空白 标签");
    EXPECT_EQ(labelCaptionOf(" "), "空白 标签");
    EXPECT_EQ(labelCaptionOf("  "), "  ");
    EXPECT_EQ(labelCaptionOf("客户,电话"), "客户,电话");
    EXPECT_EQ(withoutQuotes("\"王\"五\""), "王五");
}

// Leading zeros go and fractions are rounded, so "9.75" becomes "10". An empty box or a value
// above 255 has no result, but 0 is accepted.
TEST(LabelText, TheSizeBoxTakesWholeNumbersUpTo255) {
    struct Case { const char* text; std::optional<std::string> whole; };
    const Case cases[] = {{"010", "10"}, {"9.75", "10"}, {"12", "12"}, {"255", "255"},
                          {"256", std::nullopt}, {"", std::nullopt}, {"0", "0"}};
    for (const Case& c : cases) EXPECT_EQ(wholeSizeText(c.text), c.whole) << c.text;
    // Besides the digits, the control codes for backspace, tab, return and escape pass. The
    // refused 22 is what Ctrl+V sends. The braces turn the characters into int, so the list has a
    // single type.
    for (int key : {int{'0'}, int{'9'}, 8, 9, 13, 27}) EXPECT_TRUE(sizeKeyAccepted(key)) << key;
    for (int key : {int{'a'}, int{'.'}, int{'-'}, int{' '}, 22}) EXPECT_FALSE(sizeKeyAccepted(key)) << key;
}

// The flag selects the host. With it F1 gives a placeholder, without it the customer's name, which
// may be empty. An empty text is still a result; a key without a meaning for that host gives an
// empty optional instead.
TEST(LabelText, HotkeysDifferByHost) {
    const Date day{2024, 5, 3};
    using forms::key::F1;
    EXPECT_EQ(hotkeyText(F1, true, "王五", day), "客户标签");
    EXPECT_EQ(hotkeyText(F1, false, "王五", day), "王五");
    EXPECT_EQ(hotkeyText(F1, false, "", day), "");
    EXPECT_EQ(hotkeyText(F1 + 1, true, "", day), "2024年5月3日");
    EXPECT_EQ(hotkeyText(F1 + 1, false, "", day), "2024年5月3日");
    EXPECT_EQ(hotkeyText(F1 + 2, true, "", day), "(会员卡号)");
    EXPECT_EQ(hotkeyText(F1 + 3, true, "", day), "(会员姓名)");
    EXPECT_FALSE(hotkeyText(F1 + 2, false, "", day));
    EXPECT_FALSE(hotkeyText(F1 + 3, false, "", day));
    EXPECT_FALSE(hotkeyText(F1 + 4, true, "", day));
}

// 630 in 18 ticks averages 35 a tick, and 855 in 19 averages 45. The exact end value is checked
// too, so a panel may not stop short or run over.
TEST(PanelSlide, PanelsSlide630In18TicksAndGrowTo855In19) {
    // Orientation and copies slide right off their tool, the paper sizes left.
    for (const auto& [tag, end] : {std::pair{1, 705.0 + 630}, std::pair{2, 705.0 - 630}, std::pair{3, 705.0 + 630}}) {
        double left = 705;
        int ticks = 0;
        // Each result is fed back as the next position, as a timer would do it. The loop ends only
        // when a step reports arrival.
        for (bool arrived = false; !arrived; ++ticks) {
            const auto step = slideStep(tag, left, end);
            ASSERT_TRUE(step);
            left = step->value;
            arrived = step->arrived;
        }
        EXPECT_EQ(ticks, 18) << tag;
        EXPECT_EQ(left, end) << tag;
    }
    for (int tag : {4, 5}) {
        double height = 0;
        int ticks = 0;
        for (bool arrived = false; !arrived; ++ticks) {
            // The end passed here is 0, yet the panel grows to 855, so tags 4 and 5 carry their
            // own target and ignore the argument.
            const auto step = slideStep(tag, height, 0);
            ASSERT_TRUE(step);
            height = step->value;
            arrived = step->arrived;
        }
        EXPECT_EQ(ticks, 19) << tag;
        EXPECT_EQ(height, 855) << tag;
    }
    // Tags just outside 1 to 5 move nothing and return no step.
    EXPECT_FALSE(slideStep(0, 100, 200));
    EXPECT_FALSE(slideStep(6, 100, 200));
}

TEST(Palette, EachPlaceShowsTheColourOfItsTable) {
    // Swatch columns are 16 pixels apart, so column 3 starts at 5 + 16 * 3 = 53. Several cases sit
    // on a first or last pixel, where an error of one would show a neighbouring colour.
    struct Case { int x, y; forms::Color colour; const char* what; };
    const Case cases[] = {
        {10, 9, rgb(0, 0, 0), "automatic swatch"},
        {5, 23, rgb(255, 255, 255), "first theme swatch"},
        {15 + 16 * 9, 33, rgb(247, 150, 70), "last theme swatch"},
        {5 + 16 * 3, 39, rgb(198, 217, 240), "shade 1 of column 3"},
        {5 + 16 * 3, 52, rgb(141, 179, 226), "shade 2 of column 3"},
        {5 + 16 * 9, 101, rgb(151, 72, 6), "shade 5 of column 9"},
        {5 + 16 * 1, 130, rgb(255, 0, 0), "standard red"},
        {5 + 16 * 9, 138, rgb(112, 48, 160), "standard purple"},
        {4 + 16 * 2, 28, rgb(197, 197, 197), "a theme swatch's frame"},
        {4, 70, rgb(197, 197, 197), "the shade block's frame"},
        {60, 10, rgb(221, 231, 238), "heading band 1"},
        {60, 110, rgb(221, 231, 238), "heading band 2"},
        {2, 20, rgb(250, 250, 250), "background"},
        {18, 28, rgb(250, 250, 250), "between swatches"},
        {0, 50, rgb(134, 134, 134), "outer border"},
        {164, 145, rgb(134, 134, 134), "outer border corner"},
    };
    for (const Case& c : cases) EXPECT_EQ(paletteColourAt(c.x, c.y), c.colour) << c.what;
    // The pixel block is 165 wide and 146 high, which makes (164, 145), tested above, its last
    // pixel.
    EXPECT_EQ(palettePixels().size(), 165u * 146u);
}

}  // namespace
}  // namespace tallyro
