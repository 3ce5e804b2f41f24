// The lines of a list box in the Song face, whose characters reach past
// their em: at the sizes the windows' lists use, each line keeps a pixel row
// free of ink above and below its text, so that neighbouring lines never
// touch and the first clears the list's border; and a line is never lower
// than its text's line.
#include <cmath>

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

class SongList : public Form {
public:
    ListBox list{this};
    SongList() {
        Move(0, 0, 6000, 4000);
        list.Move(120, 120, 4000, 3000);
    }
};

using ListLineRoomTest = testing::FormsTest;

TEST_F(ListLineRoomTest, EveryLineKeepsAFreePixelRowAboveAndBelowItsText) {
    const std::vector<std::string> lines = {"饮料", "冲调饮品", "鞋类 服饰配件", "6900514067848 烘焙 gjy|"};
    for (double size : {9.0, 9.75, 10.0, 10.5, 11.0, 12.0}) {
        SCOPED_TRACE(::testing::Message() << size << " pt");
        SongList& w = the<SongList>();
        w.list.setFont(Font{"宋体", size});
        w.list.Clear();
        w.list.AddItems(lines);
        w.Show();
        const int textPixels = static_cast<int>(std::ceil(textHeight(w.list.Font(), "") / kTwipsPerPixel));
        for (int i = 0; i < w.list.ListCount(); ++i) {
            const testing::ShownLine line = testing::shownLine(w.list, i);
            EXPECT_GE(line.height, textPixels) << w.list.List(i);
            EXPECT_GE(line.freeAbove, 1) << w.list.List(i);
            EXPECT_GE(line.freeBelow, 1) << w.list.List(i);
        }
        EXPECT_EQ(w.list.lineHeight(), testing::shownLine(w.list, 0).height * kTwipsPerPixel);
    }
}

}  // namespace
}  // namespace tallyro::forms
