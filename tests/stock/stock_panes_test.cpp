// The panes' geometry: the stored positions, the drag locks and bounds of
// the four handles, and what the panes do when a handle moves.
#include "stock/stock_panes.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

// The stock list frame at the two window sizes, and the narrowest stock
// list (its heading row).
constexpr double kSmallWidth = 11760, kSmallHeight = 8310;
constexpr double kLargeWidth = 14760, kLargeHeight = 9810;
constexpr double kHeadingRow = 11580;
// The room holds the frame's width, its height, then the heading row. In the small frame the right
// handle, 135 wide, can stand at 11760 - 135 = 11625 at most, which leaves it 45 of travel above
// the heading row's 11580.
constexpr PaneRoom kSmall{kSmallWidth, kSmallHeight, kHeadingRow};
constexpr PaneRoom kLarge{kLargeWidth, kLargeHeight, kHeadingRow};

TEST(StoredPositions, TheDesignPositionsOrThreeNumbersChangeNothing) {
    // Besides the two cases in the test's name, these are five numbers, a doubled blank, four
    // numbers each below its design position, and four words. None may move a pane even partly, so
    // the whole struct is compared.
    for (const char* stored : {"", "3720 8160 4560 11760", "4500 9000 6000", "4500 9000 6000 13000 1",
                               "4500  9000 6000 13000", "100 200 300 400", "a b c d"}) {
        StockPanes panes = designPanes();
        applyStoredPositions(panes, stored);
        EXPECT_EQ(panes, designPanes()) << stored;
    }
}

TEST(StoredPositions, FourLargerNumbersMoveEveryPane) {
    StockPanes p = designPanes();
    applyStoredPositions(p, "4500 9000 6000 13000");
    // The text holds the top of heightA, the top of heightB, the left of widthA and the left of
    // widthB, in that order.
    EXPECT_EQ(p.heightA, (PaneBox{0, 4500, 13000, 105}));
    EXPECT_EQ(p.categoryPane, (PaneBox{0, 1200, 6000, 3300}));
    // The name pane fills the space between the handles: it starts at 6000 + 135 = 6135 and is
    // 13000 - 6135 = 6865 wide.
    EXPECT_EQ(p.namePane, (PaneBox{6135, 1200, 6865, 3300}));
    EXPECT_EQ(p.widthA, (PaneBox{6000, 1200, 135, 3300}));
    EXPECT_EQ(p.listPane, (PaneBox{0, 4605, 13000, 4395}));
    EXPECT_EQ(p.heightB, (PaneBox{6135, 9000, 6625, 105}));
    EXPECT_EQ(p.widthB, (PaneBox{13000, 1200, 135, 7800}));
    // A list is 360 lower than its pane, 3300 - 360 = 2940, and here it follows at once, with no
    // release.
    EXPECT_EQ(p.categoryListHeight, 2940);
    EXPECT_EQ(p.nameListHeight, 2940);
    EXPECT_EQ(p.stockListHeight, 4035);
    EXPECT_EQ(p.categoryListWidth, 6000);
    EXPECT_EQ(p.nameListWidth, 6865);
    EXPECT_EQ(p.stockListWidth, 13000);
    EXPECT_EQ(storedPositions(p), "4500 9000 6000 13000");
}

TEST(StoredPositions, EachNumberIsAppliedOnItsOwn) {
    StockPanes p = designPanes();
    applyStoredPositions(p, "0 0 5000 0");
    EXPECT_EQ(p.heightA.top, 3720);
    EXPECT_EQ(p.widthA.left, 5000);
    EXPECT_EQ(p.namePane.left, 5135);
    // The zeros are below the design positions, so only widthA moves. The name pane keeps its
    // design width of 7095 and takes the right handle along to 12230.
    EXPECT_EQ(p.widthB.left, 5135 + 7095);
    EXPECT_EQ(storedPositions(designPanes()), "3720 8160 4560 11760");
}

TEST(DragLock, FromThePaneSizesAndTheFarEdges) {
    const StockPanes design = designPanes();
    // The name pane reaches the right edge of the small frame: only back.
    EXPECT_EQ(dragLock(design, Splitter::WidthB, kSmallWidth, kSmallHeight), 2);
    EXPECT_EQ(dragLock(design, Splitter::WidthB, kLargeWidth, kLargeHeight), 0);
    // WidthA is held as well: moving it right would push the name pane ahead of it, and that pane
    // already ends at 4680 + 7095 = 11775, past the frame's 11760.
    EXPECT_EQ(dragLock(design, Splitter::WidthA, kSmallWidth, kSmallHeight), 2);
    EXPECT_EQ(dragLock(design, Splitter::HeightB, kSmallWidth, kSmallHeight), 0);
    StockPanes narrow = design;
    // The lock is read from the pane's size, not from the handle's place, so changing the width
    // alone is enough to get 1.
    narrow.categoryPane.width = 3600;
    EXPECT_EQ(dragLock(narrow, Splitter::WidthA, kLargeWidth, kLargeHeight), 1);
    StockPanes low = design;
    low.listPane.height = 1215;
    EXPECT_EQ(dragLock(low, Splitter::HeightB, kSmallWidth, kSmallHeight), 1);
}

// The name pane keeps its width, unless the stock list would become
// narrower than its heading row: then it widens.
TEST(Drag, WidthAStopsAt3600AndWhereTheNamePaneAndTheRightHandleTouchTheRightEdge) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::WidthA, -3000, kLarge);
    EXPECT_EQ(p.widthA.left, 3600);
    EXPECT_EQ(p.namePane.left, 3735);
    // With its 7095 the name pane would end at 3735 + 7095 = 10830, short of 11580, so it widens
    // to 7845.
    EXPECT_EQ(p.namePane.width, kHeadingRow - 3735);
    EXPECT_EQ(p.listPane.width, kHeadingRow);
    EXPECT_EQ(p.heightB.left, 3735);
    dragSplitter(p, Splitter::WidthA, 9000, kLarge);
    // The widened 7845 is kept on the way back. The two handles take 270, so the stop is 14760 -
    // 7845 - 270 = 6645.
    EXPECT_EQ(p.widthA.left, kLargeWidth - (kHeadingRow - 3735) - 135 - 135);
    EXPECT_EQ(p.widthB.left + p.widthB.width, kLargeWidth);
    EXPECT_EQ(p.listPane.width, kLargeWidth - 135);
}

TEST(Drag, HeightAStopsAt2400AndWhereTheListAndTheLowerHandleTouchTheBottom) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightA, -2000, kSmall);
    EXPECT_EQ(p.heightA.top, 2400);
    EXPECT_EQ(p.categoryPane.height, 1200);
    EXPECT_EQ(p.listPane.top, 2505);
    // The list moves up whole and keeps its design height.
    EXPECT_EQ(p.listPane.height, 4335);
    EXPECT_EQ(p.categoryListHeight, 1950) << "the lists wait for the release";
    releaseSplitter(p, Splitter::HeightA);
    EXPECT_EQ(p.categoryListHeight, 840);
    EXPECT_EQ(p.nameListHeight, 840);
    dragSplitter(p, Splitter::HeightA, 5000, kLarge);
    // The stop leaves room below for both handles and the unshrunk list: 9810 - 4335 - 210 = 5265.
    EXPECT_EQ(p.heightA.top, kLargeHeight - 4335 - 105 - 105);
    EXPECT_EQ(p.heightB.top + p.heightB.height, kLargeHeight);
    EXPECT_EQ(p.listPane.height, 4335);
}

TEST(Drag, WidthBKeepsTheNamePaneAt4815AndTheLowerHandle240Narrower) {
    StockPanes p = designPanes();
    // This asks for 7560 but stops at 14760 - 7095 - 270 = 7395, which puts the name pane at 7530.
    dragSplitter(p, Splitter::WidthA, 3000, kLarge);
    dragSplitter(p, Splitter::WidthB, -9000, kLarge);
    EXPECT_EQ(p.namePane.left, 7530);
    // 12345 lies above the heading row, so here the name pane's least width decides.
    EXPECT_EQ(p.widthB.left, 7530 + 4815);
    EXPECT_EQ(p.namePane.width, 4815);
    EXPECT_EQ(p.heightB.width, 4815 - 240);
    EXPECT_EQ(p.listPane.width, 7530 + 4815);
    EXPECT_EQ(p.nameListWidth, 4815);
}

TEST(Drag, WidthBStopsWhereTheStockListKeepsItsHeadingRowAndInsideTheFrame) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::WidthB, -5000, kSmall);
    // The name pane alone would allow 4680 + 4815 = 9495; the larger of the two bounds holds.
    EXPECT_EQ(p.widthB.left, kHeadingRow);
    EXPECT_EQ(p.namePane.width, kHeadingRow - 4680);
    EXPECT_EQ(p.heightB.width, kHeadingRow - 4680 - 240);
    EXPECT_EQ(p.listPane.width, kHeadingRow);
    EXPECT_EQ(p.heightA.width, kHeadingRow);
    EXPECT_EQ(p.nameListWidth, kHeadingRow - 4680);
    dragSplitter(p, Splitter::WidthB, 5000, kSmall);
    EXPECT_EQ(p.widthB.left, kSmallWidth - 135);
}

TEST(Drag, HeightBKeepsTheListAt1215AndItsHeightWaitsForTheRelease) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightB, -6000, kSmall);
    // The move asks for 8160 - 6000 = 2160, above the list's own top at 3840.
    EXPECT_EQ(p.heightB.top, 3840 + 1215);
    EXPECT_EQ(p.listPane.height, 1215);
    EXPECT_EQ(p.widthB.height, 3840 + 1215 - 1200);
    EXPECT_EQ(p.stockListHeight, 3840);
    releaseSplitter(p, Splitter::HeightB);
    EXPECT_EQ(p.stockListHeight, 855);
    dragSplitter(p, Splitter::HeightB, 6000, kSmall);
    EXPECT_EQ(p.heightB.top + p.heightB.height, kSmallHeight);
}

// One move may pass the frame's edge: the handle stops whole inside it,
// and the next move back takes it back from there.
TEST(Drag, AtTheFarEdgeTheLowerHandleStopsWholeInside) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightB, 1500, kLarge);
    EXPECT_EQ(p.heightB.top, 9660);
    dragSplitter(p, Splitter::HeightB, 100, kLarge);
    // 9760 would put the handle's bottom at 9865, past 9810, so it stops at 9705.
    EXPECT_EQ(p.heightB.top, kLargeHeight - 105);
    dragSplitter(p, Splitter::HeightB, -300, kLarge);
    EXPECT_EQ(p.heightB.top, kLargeHeight - 105 - 300);
}

TEST(Fit, PositionsBeyondTheFrameComeInsideWithEveryPaneAtItsNarrowestOrMore) {
    StockPanes p = designPanes();
    applyStoredPositions(p, "9000 14400 9000 18600");
    fitPanes(p, kSmall);
    EXPECT_EQ(p.widthB.left, kSmallWidth - 135);
    EXPECT_EQ(p.namePane.width, 4815);
    // Room is taken from the right edge inward: the right handle goes to 11625, the name pane
    // shrinks to its least width, and widthA comes back from 9000 to 6675.
    EXPECT_EQ(p.widthA.left, kSmallWidth - 135 - 4815 - 135);
    EXPECT_EQ(p.heightB.top, kSmallHeight - 105);
    EXPECT_EQ(p.listPane.height, 1215);
    EXPECT_EQ(p.heightA.top, kSmallHeight - 105 - 1215 - 105);
    EXPECT_EQ(p.stockListHeight, 1215 - 360);
    EXPECT_EQ(p.categoryListHeight, p.categoryPane.height - 360);
}

TEST(Fit, TheDesignPlacesKeepTheRightHandleInsideTheSmallFrame) {
    StockPanes p = designPanes();
    fitPanes(p, kSmall);
    EXPECT_EQ(p.widthB.left, kSmallWidth - 135);
    EXPECT_EQ(p.listPane.width, kSmallWidth - 135);
    EXPECT_EQ(p.heightB.top, 8160);
    StockPanes large = designPanes();
    fitPanes(large, kLarge);
    // The design has the name pane at 4680, not at 4560 + 135 = 4695, so a fit that placed every
    // pane anew would show up here as a shift of 15.
    EXPECT_EQ(large, designPanes());
}

}  // namespace
}  // namespace tallyro
