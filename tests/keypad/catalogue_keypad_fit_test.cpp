// The catalogue window's keypad on each field of the entry form with the
// largest value typed: the window's fit check while the keypad shows and
// after it closed.
#include "../catalogue/catalogue_window_fixture.h"
#include "keypad/catalogue_keypad.h"
#include "keypad_fit.h"
#include "keypad_keys.h"

namespace tallyro {
namespace {

using forms::testing::describe;
using forms::testing::fitFindings;

class CatalogueKeypadFitTest : public test::AtEachScreen<test::CatalogueWindowFixture> {};

TEST_P(CatalogueKeypadFitTest, EveryFieldHoldsItsLargestValue) {
    出售设定& w = openAddTab();
    w.卖出改窗.setVisible(true);
    const auto findings = test::typedBesideKeypad(
        w, w.catalogueKeypad->panel,
        {{&w.定价, "12345678.9"}, {&w.会员价, "12345678.9"}, {&w.优惠价, "12345678.9"}, {&w.税金, "12345.67"},
         {&w.多件数, "32767"}, {&w.多件价, "12345678.9"}, {&w.卖出数量, "9999999"}});
    EXPECT_TRUE(findings.empty()) << describe(findings);
    test::pressKeypad(w.catalogueKeypad->panel, "=");
    EXPECT_TRUE(fitFindings(w).empty()) << "closed\n" << describe(fitFindings(w));
}

INSTANTIATE_TEST_SUITE_P(Screens, CatalogueKeypadFitTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
