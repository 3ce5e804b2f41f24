// Every box that takes a figure, in every window and every panel, holds only
// what its field holds: on the sample shop each window is opened, its boxes
// tried as it stands, then each of its hidden panels is shown in turn and
// its boxes tried (figure_check.h); the boxes that show only once a person
// has done something (a sale's lines, a grid cell's editor, a customer's
// year) are opened as a person opens them.
#include <string>
#include <vector>

#include "every_window_fixture.h"
#include "support/forms/figure_check.h"
#include "support/forms/tab_walk_check.h"

namespace tallyro {
namespace {

using forms::Container;
using forms::Control;
using forms::testing::click;
using forms::testing::describeControl;
using forms::testing::figureBoxProblems;

using test::collectContainers;
using test::panelsInFront;
using test::showPanelAsOpened;

class FigureBoxesTest : public test::EveryWindowTest {
public:
    using test::EveryWindowTest::clock;
    using test::EveryWindowTest::facts;
    using test::EveryWindowTest::closeAll;
    using test::EveryWindowTest::openWindow;
    using test::EveryWindowTest::startMainWindow;

    void tryWindowAndPanels(const std::string& window, forms::Form& form) {
        {
            SCOPED_TRACE(window + " as it opens");
            const auto problems = figureBoxProblems(form, panelsInFront(form));
            EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
        }
        std::vector<Container*> containers;
        collectContainers(form, containers);
        for (Container* panel : containers) {
            if (panel->isShowing() || !panel->Parent() || !form.isShowing()) continue;
            const std::vector<Control*> shown = showPanelAsOpened(*panel);
            SCOPED_TRACE(window + ", panel " + describeControl(panel));
            const auto problems = figureBoxProblems(form, panelsInFront(form));
            EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
            for (Control* c : shown) c->setVisible(false);
            form.focusItself();
        }
    }
};

TEST_F(FigureBoxesTest, EveryFigureBoxOfEveryWindowAndPanelKnowsItsBound) {
    forms::setScreenPixels(1280, 1024);
    forEachWindow([this](const std::string& name, forms::Form& form) { tryWindowAndPanels(name, form); });
}

// Boxes that show once a person has done something there.
struct OpenedBoxes {
    const char* name;
    std::function<forms::Form&(FigureBoxesTest&)> open;
};

std::vector<OpenedBoxes> boxesOpenedAsAPersonOpensThem() {
    return {
        {"counter sale line",
         [](FigureBoxesTest& t) -> forms::Form& {
             主视窗& w = t.startMainWindow();
             forms::testing::activateWindow(w);
             forms::testing::typeInto(w.条码编号, t.facts.firstBarcode + "\r");
             return w;
         }},
        {"counter settlement",
         [](FigureBoxesTest& t) -> forms::Form& {
             主视窗& w = t.startMainWindow();
             forms::testing::activateWindow(w);
             forms::testing::typeInto(w.条码编号, t.facts.firstBarcode + "\r");
             forms::testing::typeInto(w.条码编号, "\r");
             return w;
         }},
        {"member entry, modify",
         [](FigureBoxesTest& t) -> forms::Form& {
             会员视窗& w = t.openWindow<会员视窗>();
             forms::testing::clickItem(w.现有客户清单, 1);
             click(w.修改会员);
             return w;
         }},
        {"reward table",
         [](FigureBoxesTest& t) -> forms::Form& {
             会员视窗& w = t.openWindow<会员视窗>();
             click(w.积分);
             return w;
         }},
        {"settlement grid",
         [](FigureBoxesTest& t) -> forms::Form& {
             月结视窗& w = t.openWindow<月结视窗>();
             click(w.结帐设定);
             forms::testing::chooseItem(w.查询选项[0], 0);
             t.clock.advance(3000);
             return w;
         }},
        {"repair completion",
         [](FigureBoxesTest& t) -> forms::Form& {
             维修视窗& w = t.openWindow<维修视窗>();
             click(w.送修字B[0]);
             return w;
         }},
        {"new repair order",
         [](FigureBoxesTest& t) -> forms::Form& {
             维修视窗& w = t.openWindow<维修视窗>();
             forms::testing::mouseUp(w.新增维修);
             return w;
         }},
    };
}

TEST_F(FigureBoxesTest, EveryFigureBoxOpenedAsAPersonOpensItKnowsItsBound) {
    forms::setScreenPixels(1280, 1024);
    for (const OpenedBoxes& opened : boxesOpenedAsAPersonOpensThem()) {
        SCOPED_TRACE(opened.name);
        startMainWindow();
        forms::Form& w = opened.open(*this);
        const auto problems = figureBoxProblems(w, panelsInFront(w));
        EXPECT_TRUE(problems.empty()) << test::joinedLines(problems);
        closeAll();
    }
}

}  // namespace
}  // namespace tallyro
