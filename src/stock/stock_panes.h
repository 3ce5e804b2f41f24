// The geometry of the stock list frame's three panes and their four
// splitter handles: the design places, the positions stored in settings
// element 14, and what a drag of each handle does.  Twips, relative to the
// stock list frame.
#pragma once

#include <string>
#include <string_view>

namespace tallyro {

struct PaneBox {
    double left = 0, top = 0, width = 0, height = 0;
    friend bool operator==(const PaneBox&, const PaneBox&) = default;
};

struct StockPanes {
    PaneBox categoryPane, namePane, listPane;  // 种类清单窗, 名称清单窗, 库存清单窗
    // The handles: 宽调整A between the category and name panes, 宽调整B at the
    // name pane's right edge down to the list's bottom, 高调整A above the
    // list, 高调整B under it.
    PaneBox widthA, widthB, heightA, heightB;
    // The lists inside the panes (their tops are the panes' business).
    double categoryListWidth = 0, categoryListHeight = 0;  // 快选种类
    double nameListWidth = 0, nameListHeight = 0;          // 快选名称
    double stockListWidth = 0, stockListHeight = 0;        // 查询清单
    friend bool operator==(const StockPanes&, const StockPanes&) = default;
};

enum class Splitter { WidthA, WidthB, HeightA, HeightB };

// The room the panes have: the stock list frame's size, and the narrowest
// the stock list may be (its heading row with the print and export buttons
// at its right end).
struct PaneRoom {
    double width = 0, height = 0;
    double narrowestList = 0;
};

// The places the window is designed with.
StockPanes designPanes();

// Puts back the stored positions "a b c d" (高调整A top, 高调整B top, 宽调整A
// left, 宽调整B left), in that order, each only when it lies beyond its
// design position.  Anything but four blank-separated parts changes nothing.
void applyStoredPositions(StockPanes& panes, std::string_view stored);

// The stored text of the four positions.
std::string storedPositions(const StockPanes& panes);

// Which way a handle may move now: 0 both, 1 only right or down, 2 only left
// or up.  frameWidth and frameHeight are the stock list frame's size.
int dragLock(const StockPanes& panes, Splitter handle, double frameWidth, double frameHeight);

// One move of a drag with the left button: the handle moves by `delta`
// (as far as the lock allows), is kept within its bounds and inside the
// room (keepInside), and the panes follow it.  The list heights wait for
// the release.
void dragSplitter(StockPanes& panes, Splitter handle, double delta, const PaneRoom& room);

// Every handle whole inside the frame, and with it every pane and what its
// heading row holds: the right and lower handles go no further than the
// frame's edges, the stock list no narrower than its heading row (the name
// pane widens), and where the name pane or the stock list would fall below
// its narrowest the handle before it gives way.
void keepInside(StockPanes& panes, const PaneRoom& room);

// The panes placed for the room (keepInside), the lists of a pane that
// changed its height at the pane's height: after the stored positions are
// put back, and when the frame changes its size.
void fitPanes(StockPanes& panes, const PaneRoom& room);

// The release: the lists take the new pane heights.
void releaseSplitter(StockPanes& panes, Splitter handle);

}  // namespace tallyro
