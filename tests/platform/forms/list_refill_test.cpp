// A list box whose Click refills it: the press that chose an item goes on
// after the Click and would highlight whatever item now lies under the
// pointer; once the press is done the list shows its own choice.
#include <QCoreApplication>
#include <QListWidget>

#include "platform/forms/detail/qt_bridge.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

class RefilledList : public Form {
public:
    ListBox list{this};
    RefilledList() {
        Move(0, 0, 4000, 3000);
        list.Move(120, 120, 2400, 2400);
        for (const char* item : {"甲", "乙", "丙"}) list.AddItem(item);
        list.Click = [this] {
            picks.push_back(list.Text());
            list.Clear();
            for (const char* item : {"子", "丑", "寅"}) list.AddItem(item);
        };
    }
    std::vector<std::string> picks;
};

using ListRefillTest = testing::FormsTest;

TEST_F(ListRefillTest, AListRefilledByItsClickHighlightsNothingOnceThePressIsDone) {
    RefilledList& w = the<RefilledList>();
    w.Show();
    testing::clickItem(w.list, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);  // what waits for the press
    EXPECT_EQ(w.picks, std::vector<std::string>{"乙"});
    EXPECT_EQ(w.list.ListIndex(), -1);
    auto* widget = static_cast<QListWidget*>(detail::Access::widget(w.list));
    EXPECT_TRUE(widget->selectedItems().isEmpty());
    EXPECT_EQ(widget->currentRow(), -1);
    testing::clickItem(w.list, 1);  // the item under the pointer can be chosen
    EXPECT_EQ(w.picks, (std::vector<std::string>{"乙", "丑"}));
}

}  // namespace
}  // namespace tallyro::forms
