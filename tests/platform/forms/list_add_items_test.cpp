// Many items added to a list in one pass: appended in their order on the
// list and on screen, the chosen item kept; a sorted list still orders them.
#include <QListWidget>

#include "platform/forms/detail/qt_bridge.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

// Fills a form's list box in one call and reads the outcome both from the ListBox and from the Qt
// widget beneath it, so a difference between the two shows up.
class ListForm : public Form {
public:
    ListBox list{this};
    ListForm() {
        Move(0, 0, 4000, 3000);
        list.Move(120, 120, 2400, 2400);
    }
};

using ListAddItemsTest = testing::FormsTest;

// The cast is unchecked: it holds only while the list's widget is a QListWidget.
std::vector<std::string> shownItems(ListBox& list) {
    auto* widget = static_cast<QListWidget*>(detail::Access::widget(list));
    std::vector<std::string> texts;
    for (int i = 0; i < widget->count(); ++i) texts.push_back(widget->item(i)->text().toStdString());
    return texts;
}

TEST_F(ListAddItemsTest, ItemsAreAppendedInTheirOrderAndTheChoiceStays) {
    ListForm& w = the<ListForm>();
    w.Show();
    w.list.AddItem("甲");
    w.list.setListIndex(0);
    int clicks = 0;
    // Hooked up after the first choice is made, so the count covers only what AddItems raises.
    w.list.Click = [&clicks] { ++clicks; };
    w.list.AddItems({"乙", "丙", "丁"});
    EXPECT_EQ(w.list.ListCount(), 4);
    EXPECT_EQ(w.list.List(3), "丁");
    // The last item of the batch: one item stood at 0, so the three new ones take 1 to 3.
    EXPECT_EQ(w.list.NewIndex(), 3);
    EXPECT_EQ(w.list.ListIndex(), 0);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(shownItems(w.list), (std::vector<std::string>{"甲", "乙", "丙", "丁"}));
    auto* widget = static_cast<QListWidget*>(detail::Access::widget(w.list));
    EXPECT_EQ(widget->currentRow(), 0);
    w.list.AddItems({});
    EXPECT_EQ(w.list.ListCount(), 4);
}

TEST_F(ListAddItemsTest, ASortedListOrdersTheItems) {
    ListForm& w = the<ListForm>();
    w.list.setSorted(true);
    w.list.AddItems({"b", "C", "a"});
    // Case is ignored: by byte value "C" would come before "a".
    EXPECT_EQ(shownItems(w.list), (std::vector<std::string>{"a", "b", "C"}));
    EXPECT_EQ(w.list.List(0), "a");
}

}  // namespace
}  // namespace tallyro::forms
