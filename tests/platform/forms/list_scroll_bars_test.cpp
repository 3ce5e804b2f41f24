// Where a list box's own scroll bars lie: along its right edge while it
// holds more lines than it shows, along its foot while its lines run wider
// than it, and nowhere while its lines fit; lines just added count before
// the list has been drawn again.
#include <QCoreApplication>
#include <QListWidget>
#include <QScrollBar>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/list_scroll_bars.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

class AList : public Form {
public:
    ListBox list{this};
    AList() {
        Move(0, 0, 6000, 4000);
        list.Move(120, 120, 3000, 1500);
        Show();
    }
};

using ListScrollBarsTest = testing::FormsTest;

std::vector<std::string> lines(int count, const std::string& text) {
    return std::vector<std::string>(static_cast<std::size_t>(count), text);
}

TEST_F(ListScrollBarsTest, TheBarsLieWhereTheListScrolls) {
    const std::string narrow = "可乐", wide = "6901234567890  金源原味薯片家庭装  2009年3月28日  18.6  2474290.3";
    struct Case {
        const char* what;
        int count;
        std::string text;
        int extent;
        bool vertical, horizontal;
    };
    const Case cases[] = {
        {"a few narrow lines", 3, narrow, 0, false, false},
        {"more lines than it shows", 40, narrow, 0, true, false},
        {"wide lines with an extent", 3, wide, 1300, false, true},
        {"many wide lines with an extent", 40, wide, 1300, true, true},
        {"wide lines without an extent", 3, wide, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AList window;
        QCoreApplication::processEvents();
        window.list.setHorizontalExtent(c.extent);
        window.list.AddItems(lines(c.count, c.text));
        // Asked before the events run: the lines just added count.
        const std::vector<ListBarStrip> bars = scrollBarsShown(window.list);
        ASSERT_EQ(bars.size(), std::size_t{c.vertical} + std::size_t{c.horizontal});
        const double listWidth = window.list.Width(), listHeight = window.list.Height();
        if (c.vertical) {
            const ListBarStrip& bar = bars.front();
            EXPECT_EQ(bar.left + bar.width, listWidth);
            EXPECT_EQ(bar.top, 0);
            EXPECT_EQ(bar.height, listHeight);
        }
        if (c.horizontal) {
            const ListBarStrip& bar = bars.back();
            EXPECT_EQ(bar.top + bar.height, listHeight);
            EXPECT_EQ(bar.left, 0);
            EXPECT_EQ(bar.width, listWidth);
        }
        // Once drawn, each bar Qt shows lies inside its strip.
        QCoreApplication::processEvents();
        auto* widget = static_cast<QListWidget*>(detail::Access::widget(window.list));
        for (QScrollBar* shown : {widget->verticalScrollBar(), widget->horizontalScrollBar()}) {
            if (!shown->isVisible()) continue;
            const QPoint corner = shown->mapTo(widget, QPoint(0, 0));
            const double left = corner.x() * kTwipsPerPixel, top = corner.y() * kTwipsPerPixel;
            const bool inAStrip = std::any_of(bars.begin(), bars.end(), [&](const ListBarStrip& bar) {
                return left >= bar.left && top >= bar.top &&
                       left + shown->width() * kTwipsPerPixel <= bar.left + bar.width &&
                       top + shown->height() * kTwipsPerPixel <= bar.top + bar.height;
            });
            EXPECT_TRUE(inAStrip) << (shown == widget->verticalScrollBar() ? "vertical" : "horizontal");
        }
    }
}

}  // namespace
}  // namespace tallyro::forms
