// The panes' geometry: the stored positions, the drag locks and bounds of
// the four handles, and what the panes do when a handle moves.
#include "stock/stock_panes.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

// The stock list frame at the two window sizes.
constexpr double kSmallWidth = 11760, kSmallHeight = 8310;
constexpr double kLargeWidth = 14760, kLargeHeight = 9810;

TEST(StoredPositions, TheDesignPositionsOrThreeNumbersChangeNothing) {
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
    EXPECT_EQ(p.heightA, (PaneBox{0, 4500, 13000, 105}));
    EXPECT_EQ(p.categoryPane, (PaneBox{0, 1200, 6000, 3300}));
    EXPECT_EQ(p.namePane, (PaneBox{6135, 1200, 6865, 3300}));
    EXPECT_EQ(p.widthA, (PaneBox{6000, 1200, 135, 3300}));
    EXPECT_EQ(p.listPane, (PaneBox{0, 4605, 13000, 4395}));
    EXPECT_EQ(p.heightB, (PaneBox{6135, 9000, 6625, 105}));
    EXPECT_EQ(p.widthB, (PaneBox{13000, 1200, 135, 7800}));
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
    EXPECT_EQ(p.widthB.left, 5135 + 7095);
    EXPECT_EQ(storedPositions(designPanes()), "3720 8160 4560 11760");
}

TEST(DragLock, FromThePaneSizesAndTheFarEdges) {
    const StockPanes design = designPanes();
    // The name pane reaches the right edge of the small frame: only back.
    EXPECT_EQ(dragLock(design, Splitter::WidthB, kSmallWidth, kSmallHeight), 2);
    EXPECT_EQ(dragLock(design, Splitter::WidthB, kLargeWidth, kLargeHeight), 0);
    EXPECT_EQ(dragLock(design, Splitter::WidthA, kSmallWidth, kSmallHeight), 2);
    EXPECT_EQ(dragLock(design, Splitter::HeightB, kSmallWidth, kSmallHeight), 0);
    StockPanes narrow = design;
    narrow.categoryPane.width = 3600;
    EXPECT_EQ(dragLock(narrow, Splitter::WidthA, kLargeWidth, kLargeHeight), 1);
    StockPanes low = design;
    low.listPane.height = 1215;
    EXPECT_EQ(dragLock(low, Splitter::HeightB, kSmallWidth, kSmallHeight), 1);
}

TEST(Drag, WidthAStopsAt3600AndWhereTheNamePaneTouchesTheRightEdge) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::WidthA, -3000, kLargeWidth, kLargeHeight);
    EXPECT_EQ(p.widthA.left, 3600);
    EXPECT_EQ(p.namePane.left, 3735);
    EXPECT_EQ(p.namePane.width, 7095);
    EXPECT_EQ(p.heightB.left, 3735);
    dragSplitter(p, Splitter::WidthA, 9000, kLargeWidth, kLargeHeight);
    EXPECT_EQ(p.widthA.left, kLargeWidth - 7095 - 135);
    EXPECT_EQ(p.namePane.left + p.namePane.width, kLargeWidth);
    EXPECT_EQ(p.listPane.width, kLargeWidth);
}

TEST(Drag, HeightAStopsAt2400AndWhereTheListTouchesTheBottom) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightA, -2000, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.heightA.top, 2400);
    EXPECT_EQ(p.categoryPane.height, 1200);
    EXPECT_EQ(p.listPane.top, 2505);
    EXPECT_EQ(p.listPane.height, 4335);
    EXPECT_EQ(p.categoryListHeight, 1950) << "the lists wait for the release";
    releaseSplitter(p, Splitter::HeightA);
    EXPECT_EQ(p.categoryListHeight, 840);
    EXPECT_EQ(p.nameListHeight, 840);
    dragSplitter(p, Splitter::HeightA, 5000, kLargeWidth, kLargeHeight);
    EXPECT_EQ(p.heightA.top, kLargeHeight - 4335 - 105);
    EXPECT_EQ(p.listPane.top + p.listPane.height, kLargeHeight);
}

TEST(Drag, WidthBKeepsTheNamePaneAt4815AndTheLowerHandle240Narrower) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::WidthB, -5000, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.widthB.left, 4680 + 4815);
    EXPECT_EQ(p.namePane.width, 4815);
    EXPECT_EQ(p.heightB.width, 4815 - 240);
    EXPECT_EQ(p.listPane.width, 9495);
    EXPECT_EQ(p.heightA.width, 9495);
    EXPECT_EQ(p.nameListWidth, 4815);
}

TEST(Drag, HeightBKeepsTheListAt1215AndItsHeightWaitsForTheRelease) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightB, -6000, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.heightB.top, 3840 + 1215);
    EXPECT_EQ(p.listPane.height, 1215);
    EXPECT_EQ(p.widthB.height, 3840 + 1215 - 1200);
    EXPECT_EQ(p.stockListHeight, 3840);
    releaseSplitter(p, Splitter::HeightB);
    EXPECT_EQ(p.stockListHeight, 855);
}

// Once the list comes within 255 of the bottom (the lock is worked out
// before each move, so one move may pass it) only drags back apply.
TEST(Drag, AtTheFarEdgeOnlyDragsBackApply) {
    StockPanes p = designPanes();
    dragSplitter(p, Splitter::HeightB, 360, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.heightB.top, 8520);
    dragSplitter(p, Splitter::HeightB, 300, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.heightB.top, 8520);
    dragSplitter(p, Splitter::HeightB, -300, kSmallWidth, kSmallHeight);
    EXPECT_EQ(p.heightB.top, 8220);
}

}  // namespace
}  // namespace tallyro
