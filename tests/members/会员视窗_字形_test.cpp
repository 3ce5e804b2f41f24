// Every text of the members window and the address book whole when they
// open: the window tests' fit check.
#include "address_book_window_fixture.h"
#include "member_window_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::describe;
using forms::testing::fitFindings;

class MemberFitTest : public MemberWindowTest {};

TEST_F(MemberFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

class AddressBookFitTest : public AddressBookWindowTest {};

TEST_F(AddressBookFitTest, TheOpenedWindowShowsEveryTextWhole) {
    auto& w = open();
    EXPECT_TRUE(fitFindings(w).empty()) << describe(fitFindings(w));
}

}  // namespace
}  // namespace tallyro::test
