/*
 * Works out where the three panes and four handles stand, as plain arithmetic on a StockPanes
 * value that the caller owns. A handle's position is the input: a follow function derives the
 * neighbouring panes and handles from it, and a place function sets the position and follows at
 * once. Stored positions and drags move handles this way, and keepInside then settles them for the
 * room. List widths change along with the panes, but list heights change only through
 * releaseSplitter once the design places are set.
 */
#include "stock/stock_panes.h"

#include <algorithm>
#include <vector>

#include "platform/number.h"

namespace tallyro {

namespace {

// The design positions of the handles: 高调整A top, 高调整B top, 宽调整A left,
// 宽调整B left.
constexpr double kDesignHeightA = 3720, kDesignHeightB = 8160, kDesignWidthA = 4560,
                 kDesignWidthB = 11760;
constexpr double kPaneTop = 1200;     // the upper panes' top
constexpr double kListInset = 360;    // a list box starts this far below its pane's top
constexpr double kLowerHandleShorter = 240;

// The narrowest category pane, the lowest 高调整A, the narrowest name pane
// and the lowest stock list.
constexpr double kMinCategoryWidth = 3600, kMinHeightATop = 2400, kMinNameWidth = 4815,
                 kMinListHeight = 1215;

// Each blank ends a part, so a doubled blank adds an empty part and four numbers count as five,
// which applyStoredPositions refuses.
std::vector<std::string_view> splitAtBlanks(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        parts.push_back(text.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) return parts;
        start = blank + 1;
    }
}

// 高调整A at its new top: the upper panes end above it, the list follows it.
void followHeightA(StockPanes& p) {
    // The list keeps its height and is pushed down, and heightB with it: a top of 4000 gives upper
    // panes 2800 high, and from the design places a list top of 4105 and heightB at 8440.
    p.categoryPane.height = p.heightA.top - kPaneTop;
    p.namePane.height = p.categoryPane.height;
    p.widthA.height = p.categoryPane.height;
    p.listPane.top = p.heightA.top + p.heightA.height;
    p.heightB.top = p.listPane.top + p.listPane.height;
    p.widthB.height = p.heightB.top - p.widthB.top;
}

// 宽调整A at its new left: the category pane ends at it, the name pane
// keeps its width and moves right of it, the list ends with the name pane.
void followWidthA(StockPanes& p) {
    // From the design places a left of 5000 puts the name pane at 5135, and its kept width of 7095
    // puts widthB at 12230.
    p.categoryPane.width = p.widthA.left;
    p.heightA.width = p.listPane.width;
    p.categoryListWidth = p.categoryPane.width;
    p.namePane.left = p.widthA.left + p.widthA.width;
    p.widthB.left = p.namePane.left + p.namePane.width;
    p.heightB.left = p.namePane.left;
    p.listPane.width = p.widthB.left;
    p.stockListWidth = p.listPane.width;
}

// 宽调整B at its new left: the name pane and the list end at it.
void followWidthB(StockPanes& p) {
    p.namePane.width = p.widthB.left - p.namePane.left;
    p.listPane.width = p.widthB.left;
    p.heightA.width = p.listPane.width;
    p.stockListWidth = p.listPane.width;
    p.heightB.width = p.namePane.width - kLowerHandleShorter;
    p.nameListWidth = p.namePane.width;
}

// 高调整B at its new top: the list ends above it.
void followHeightB(StockPanes& p) {
    p.listPane.height = p.heightB.top - p.listPane.top;
    p.widthB.height = p.heightB.top - p.widthB.top;
}

void placeWidthA(StockPanes& p, double left) {
    p.widthA.left = left;
    followWidthA(p);
}

void placeWidthB(StockPanes& p, double left) {
    p.widthB.left = left;
    followWidthB(p);
}

void placeHeightA(StockPanes& p, double top) {
    p.heightA.top = top;
    followHeightA(p);
}

void placeHeightB(StockPanes& p, double top) {
    p.heightB.top = top;
    followHeightB(p);
}

}  // namespace

StockPanes designPanes() {
    StockPanes p;
    // Some panes are 15 larger than the follow functions would make them: heightA at 3720 gives an
    // upper height of 2520, not 2535. The difference goes when that handle is first followed.
    p.categoryPane = {0, 1200, 4575, 2535};
    p.namePane = {4680, 1200, 7095, 2535};
    p.listPane = {0, 3840, 11775, 4335};
    p.widthA = {kDesignWidthA, 1200, 135, 2535};
    p.widthB = {kDesignWidthB, 1200, 135, 6975};
    p.heightA = {0, kDesignHeightA, 11775, 105};
    p.heightB = {0, kDesignHeightB, 11775, 105};
    p.categoryListWidth = 4575;
    p.categoryListHeight = 1950;
    p.nameListWidth = 7095;
    p.nameListHeight = 1950;
    p.stockListWidth = 11775;
    p.stockListHeight = 3840;
    return p;
}

void applyStoredPositions(StockPanes& p, std::string_view stored) {
    if (stored.empty()) return;
    const std::vector<std::string_view> parts = splitAtBlanks(stored);
    if (parts.size() != 4) return;
    const double a = numberOf(parts[0]), b = numberOf(parts[1]), c = numberOf(parts[2]),
                 d = numberOf(parts[3]);
    // heightA goes before heightB, since placing it pushes heightB along: from the design places
    // 4000 moves heightB to 8440, and a stored 8300 then sets it back and leaves the list 4195
    // high. The widths keep the same order for the same reason.
    if (a > kDesignHeightA) {
        placeHeightA(p, a);
        releaseSplitter(p, Splitter::HeightA);
    }
    if (b > kDesignHeightB) {
        placeHeightB(p, b);
        releaseSplitter(p, Splitter::HeightB);
    }
    if (c > kDesignWidthA) placeWidthA(p, c);
    if (d > kDesignWidthB) placeWidthB(p, d);
}

std::string storedPositions(const StockPanes& p) {
    return numberText(p.heightA.top) + " " + numberText(p.heightB.top) + " " +
           numberText(p.widthA.left) + " " + numberText(p.widthB.left);
}

int dragLock(const StockPanes& p, Splitter handle, double frameWidth, double frameHeight) {
    struct Measures {
        double size, lockSize, farEdge, frame, nearMargin, farMargin;
    };
    Measures m{};
    switch (handle) {
        case Splitter::WidthA:
            m = {p.categoryPane.width, kMinCategoryWidth, p.namePane.left + p.namePane.width,
                 frameWidth, 60, 255};
            break;
        case Splitter::HeightA:
            m = {p.categoryPane.height, kMinListHeight, p.namePane.top + p.namePane.height,
                 frameHeight, 60, 255};
            break;
        case Splitter::WidthB:
            m = {p.namePane.width, kMinNameWidth, p.namePane.left + p.namePane.width, frameWidth, 0, 0};
            break;
        case Splitter::HeightB:
            m = {p.listPane.height, kMinListHeight, p.listPane.top + p.listPane.height, frameHeight,
                 60, 255};
            break;
    }
    // The design name pane ends at 11775. In a frame 12000 wide, 11775 + 60 still fits and widthA
    // is free; in one of 11800 it does not, and the handle may only go left. A pane at its minimum
    // with no room ahead gets 0, and the bounds in dragSplitter decide.
    const bool roomAhead = m.farEdge + m.nearMargin < m.frame;
    if (m.size > m.lockSize && roomAhead) return 0;
    if (m.size <= m.lockSize && roomAhead) return 1;
    if (m.size > m.lockSize && m.farEdge + m.farMargin >= m.frame) return 2;
    return 0;
}

void dragSplitter(StockPanes& p, Splitter handle, double delta, const PaneRoom& room) {
    const int lock = dragLock(p, handle, room.width, room.height);
    const bool moves = lock == 0 || (lock == 1 && delta > 0) || (lock == 2 && delta < 0);
    const bool horizontal = handle == Splitter::WidthA || handle == Splitter::WidthB;
    PaneBox& moved = handle == Splitter::WidthA   ? p.widthA
                     : handle == Splitter::WidthB ? p.widthB
                     : handle == Splitter::HeightA ? p.heightA
                                                   : p.heightB;
    // A refused move adds nothing, but the bounds and the follow step below still run.
    if (moves) (horizontal ? moved.left : moved.top) += delta;

    // The handle before a pane that keeps its size stops where that pane
    // and the handle after it reach the frame's edge.
    switch (handle) {
        case Splitter::WidthA:
            // The minimum is applied last and wins in a small room. With a name pane 7095 wide,
            // two handles of 135 and a room of 12000, the left stops at 4635.
            if (p.widthA.left + p.widthA.width + p.namePane.width + p.widthB.width > room.width)
                p.widthA.left = room.width - (p.namePane.width + p.widthA.width + p.widthB.width);
            if (p.widthA.left < kMinCategoryWidth) p.widthA.left = kMinCategoryWidth;
            followWidthA(p);
            break;
        case Splitter::HeightA:
            if (p.heightA.top + p.heightA.height + p.listPane.height + p.heightB.height > room.height)
                p.heightA.top = room.height - (p.listPane.height + p.heightA.height + p.heightB.height);
            if (p.heightA.top < kMinHeightATop) p.heightA.top = kMinHeightATop;
            followHeightA(p);
            break;
        case Splitter::WidthB:
            if (p.widthB.left - p.namePane.left < kMinNameWidth)
                p.widthB.left = p.namePane.left + kMinNameWidth;
            followWidthB(p);
            break;
        case Splitter::HeightB:
            if (p.heightB.top - p.listPane.top < kMinListHeight)
                p.heightB.top = p.listPane.top + kMinListHeight;
            followHeightB(p);
            break;
    }
    keepInside(p, room);
}

void keepInside(StockPanes& p, const PaneRoom& room) {
    // The outermost bound wins when two conflict: the frame's edge for the right handle, the
    // category pane's minimum for the middle one. In a room 10000 wide the right handle goes no
    // further than 9865 and the middle one than 4915, which leaves the name pane its 4815.
    const double right = std::min(std::max(p.widthB.left, room.narrowestList), room.width - p.widthB.width);
    const double middle =
        std::max(kMinCategoryWidth, std::min(p.widthA.left, right - kMinNameWidth - p.widthA.width));
    // The middle handle is placed first because followWidthA shifts widthB; the next test sees the
    // shifted place and puts it back at right.
    if (middle != p.widthA.left) placeWidthA(p, middle);
    if (right != p.widthB.left) placeWidthB(p, right);

    const double bottom = std::min(p.heightB.top, room.height - p.heightB.height);
    const double upper =
        std::max(kMinHeightATop, std::min(p.heightA.top, bottom - kMinListHeight - p.heightA.height));
    if (upper != p.heightA.top) placeHeightA(p, upper);
    if (bottom != p.heightB.top) placeHeightB(p, bottom);
    // Moved right with the name pane, the lower handle ends at the frame.
    p.heightB.width = std::min(p.heightB.width, room.width - p.heightB.left);
}

void fitPanes(StockPanes& p, const PaneRoom& room) {
    const double upperHeight = p.categoryPane.height, listHeight = p.listPane.height;
    keepInside(p, room);
    // A release without a change would resize the design's lists: the upper ones from 1950 to
    // 2175, the stock list from 3840 to 3975.
    if (p.categoryPane.height != upperHeight) releaseSplitter(p, Splitter::HeightA);
    if (p.listPane.height != listHeight) releaseSplitter(p, Splitter::HeightB);
}

// heightA leaves the stock list out because followHeightA keeps that pane's height. The width
// handles have nothing to do here, as the follow functions have already set the list widths.
void releaseSplitter(StockPanes& p, Splitter handle) {
    if (handle == Splitter::HeightA) {
        p.categoryListHeight = p.categoryPane.height - kListInset;
        p.nameListHeight = p.namePane.height - kListInset;
    } else if (handle == Splitter::HeightB) {
        p.stockListHeight = p.listPane.height - kListInset;
    }
}

}  // namespace tallyro
