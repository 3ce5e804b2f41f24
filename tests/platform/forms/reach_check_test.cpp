// The window tests' check that every shown control has an area to show, on
// a small window of its own: a box moved without a size hides the buttons
// in it, a control moved off its container or the window is out of sight.
#include "support/forms/reach_check.h"

#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::shownWithoutArea;

class 试窗 : public Form {
public:
    试窗() { Move(0, 0, 6000, 4000); }
};

class ReachCheckTest : public testing::FormsTest {
protected:
    试窗 window;
    PictureBox box{&window};
    Image button{&box};

    void SetUp() override {
        FormsTest::SetUp();
        box.Move(4200, 1200, 975, 435);
        button.Move(495, 0, 465, 435);
        window.Show();
    }
    std::vector<const Control*> unseen() { return shownWithoutArea(window); }
};

TEST_F(ReachCheckTest, AButtonInABoxWithRoomIsSeen) {
    EXPECT_TRUE(unseen().empty()) << testing::describePlaces(unseen());
}

TEST_F(ReachCheckTest, ABoxMovedWithoutASizeHidesItselfAndItsButton) {
    box.Move(4200, 1200, 0, 0);
    EXPECT_EQ(unseen(), (std::vector<const Control*>{&box, &button})) << testing::describePlaces(unseen());
}

TEST_F(ReachCheckTest, AControlOffItsContainerOrOffTheWindowIsOutOfSight) {
    struct Case {
        const char* what;
        double left, top;
        bool seen;
    };
    const Case cases[] = {
        {"partly in its box", 900, 0, true},
        {"right of its box", 975, 0, false},
        {"above its box", 0, -435, false},
    };
    for (const Case& c : cases) {
        button.Move(c.left, c.top);
        EXPECT_EQ(unseen().empty(), c.seen) << c.what << "\n" << testing::describePlaces(unseen());
    }
    button.Move(0, 0);
    box.Move(6000, 1200);  // the box whole, but right of the window
    EXPECT_EQ(unseen(), (std::vector<const Control*>{&box, &button}));
}

TEST_F(ReachCheckTest, HiddenControlsAndEmptyAutoSizeLabelsShowNothingToMiss) {
    box.Move(4200, 1200, 0, 0);
    box.setVisible(false);
    Label hint(&window);
    hint.setAutoSize(true);
    hint.Move(100, 100);
    EXPECT_TRUE(unseen().empty()) << testing::describePlaces(unseen());
    hint.setCaption("提示");
    EXPECT_TRUE(unseen().empty());
    Label fixed(&window);
    fixed.Move(100, 400, 0, 240);
    EXPECT_EQ(unseen(), (std::vector<const Control*>{&fixed}));
}

TEST_F(ReachCheckTest, RowsOfAScrolledSheetNeedTheirAreaOnTheSheetOnly) {
    PictureBox frame(&window), sheet(&frame);
    frame.Move(100, 100, 3000, 3000);
    sheet.Move(0, 0, 3000, 9000);
    Label row(&sheet, "第三十行");
    row.Move(0, 8000, 1200, 240);  // scrolled out of the window
    EXPECT_EQ(unseen(), (std::vector<const Control*>{&row}));
    EXPECT_TRUE(shownWithoutArea(window, {{&sheet, "its rows scroll into view"}}).empty());
    row.Move(0, 9000);  // off the sheet itself
    EXPECT_EQ(shownWithoutArea(window, {{&sheet, "its rows scroll into view"}}), (std::vector<const Control*>{&row}));
}

}  // namespace
}  // namespace tallyro::forms
