// A combo box's drop-down list is as wide as its widest item, however narrow
// the box, and the box shows its own text whole: in its font where the room
// holds it, stepped down where not, as far as the text still reads on the
// screen.
#include "platform/forms/fonts.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::comboTextShownWhole;
using testing::droppedItemShownWhole;

using ComboListTest = testing::ShownFormTest;

TEST_F(ComboListTest, EveryItemOfANarrowBoxsListIsShownWhole) {
    for (ComboStyle style : {ComboStyle::DropdownCombo, ComboStyle::DropdownList}) {
        ComboBox days(&form, style);
        days.Move(1740, 600, 660, 300);
        for (int d = 1; d <= 31; ++d) days.AddItem(std::to_string(d) + "日");
        days.AddItem("昆明雪峰食品贸易有限公司");
        days.AddItem("250ml×6");
        for (int i = 0; i < days.ListCount(); ++i)
            EXPECT_TRUE(droppedItemShownWhole(days, i)) << days.List(i) << " style " << static_cast<int>(style);
    }
}

TEST_F(ComboListTest, TheBoxShowsItsOwnTextWhole) {
    for (ComboStyle style : {ComboStyle::DropdownCombo, ComboStyle::DropdownList}) {
        ComboBox box(&form, style);
        box.Move(1740, 600, 1110, 300);
        for (const char* item : {"31日", "查询厂商", "广州恒昌茶业", "AR PL UMing"}) box.AddItem(item);
        for (int i = 0; i < box.ListCount(); ++i) {
            box.setListIndex(i);
            EXPECT_TRUE(comboTextShownWhole(box)) << box.Text() << " style " << static_cast<int>(style);
            EXPECT_GE(box.shownFont().size, kSmallestFittingSize);
            EXPECT_TRUE(readableOnScreen(box.shownFont(), box.Text())) << box.Text();
        }
        box.setListIndex(3);
        EXPECT_LT(box.shownFont().size, box.FontSize()) << "stepped down";
        box.setListIndex(0);
        EXPECT_EQ(box.shownFont(), box.Font()) << "a text the room holds keeps the box's size";
    }
}

}  // namespace
}  // namespace tallyro::forms
