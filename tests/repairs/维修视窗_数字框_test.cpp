// The repairs window's keypad, driven by clicks on the money boxes and the
// keys: where it opens, what each key types (the repair fee takes no point),
// the fee total following every key, and the close key.
#include <string>
#include <vector>

#include "../keypad/keypad_fit.h"
#include "../keypad/keypad_keys.h"
#include "keypad/repair_keypad.h"
#include "repair_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::mouseMove;
using forms::testing::mouseUp;

class RepairKeypadTest : public test::RepairWindowTest {
protected:
    // The new-order panel open.
    维修视窗& openNewOrder() {
        维修视窗& w = openWithAnOrder();
        mouseUp(w.新增维修);
        return w;
    }
    // A stored order opened for completion: the fee boxes shown.
    维修视窗& openForCompletion() {
        维修视窗& w = openWithAnOrder();
        click(w.送修字B[0]);
        return w;
    }
    static void press(维修视窗& w, const std::string& keys) { test::pressKeypad(w.repairKeypad->panel, keys); }
};

TEST_F(RepairKeypadTest, TheGoodsValueOpensTheKeypadClearOfTheOrderAndTakesThePoint) {
    维修视窗& w = openNewOrder();
    w.日期框.setVisible(true);
    const test::KeypadClearance clearance(w, w.数字框);
    click(w.商品金额);
    EXPECT_EQ(w.keypadTarget, "2");
    EXPECT_TRUE(w.数字框.Visible());
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入: 商品金额 (不需要可不输入)");
    // The fault and the remark, which the person types next, stay free too.
    clearance.expectFree(w.商品金额, {&w.说明框, &w.故障现象, &w.备注});
    press(w, "1 2 . 5 . <");
    EXPECT_EQ(w.商品金额.Text(), "12.5");
    press(w, ". =");
    EXPECT_EQ(w.商品金额.Text(), "12.5.") << "nothing is tidied";
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.keypadTarget, "2") << "the close key keeps the target";
}

TEST_F(RepairKeypadTest, TheFeesFollowTheKeysIntoTheTotal) {
    维修视窗& w = openForCompletion();
    w.维修费.setText("");
    w.手续费.setText("");
    const test::KeypadClearance clearance(w, w.数字框);
    click(w.维修费);
    EXPECT_EQ(w.keypadTarget, "3");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入维修金额费用");
    clearance.expectFree(w.维修费, {&w.手续费, &w.说明框});
    press(w, "8 . 5");
    EXPECT_EQ(w.维修费.Text(), "85") << "no point in the repair fee";
    press(w, "=");  // closed by its key: what it typed stays
    click(w.手续费);
    EXPECT_EQ(w.keypadTarget, "4");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入维修手续费用");
    press(w, "3 0");
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 115");
    press(w, "<");
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 88");
    press(w, "=");
    click(w.维修费);
    press(w, "C");
    EXPECT_EQ(w.维修费.Text(), "");
    EXPECT_EQ(w.手续费.Text(), "3") << "clear empties one box";
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 3");
    EXPECT_EQ(test::keypadMarks(w.repairKeypad->panel), std::string(14, '0'));
}

// An order opened for completion shows its intake read-only above the fee
// boxes: the keypad of either fee, opened where the box shows, covers none
// of the panel's boxes, enabled or not, no button and not the hint line.
using RepairFeeKeypadTest = test::AtEachScreen<RepairKeypadTest>;

TEST_P(RepairFeeKeypadTest, EitherFeesKeypadCoversNoBoxOfTheOrder) {
    维修视窗& w = openForCompletion();
    const std::vector<const forms::Control*> boxes = {&w.送修人, &w.电话,     &w.购买日期, &w.送修商品,
                                                      &w.商品金额, &w.故障现象, &w.备注,     &w.登记日期,
                                                      &w.修好日期, &w.维修费,   &w.手续费,   &w.修理位置};
    for (forms::TextBox* fee : {&w.维修费, &w.手续费}) {
        SCOPED_TRACE(fee->Name());
        press(w, "=");
        const test::KeypadClearance clearance(w, w.数字框);
        forms::testing::clickWhereShown(*fee);
        ASSERT_TRUE(w.数字框.Visible());
        std::vector<const forms::Control*> free = boxes;
        free.push_back(&w.说明框);
        clearance.expectFree(*fee, free);
        press(w, "C 1 2 3 4 . 5");
        EXPECT_EQ(fee->Text(), fee == &w.维修费 ? "12345" : "1234.5");
    }
    EXPECT_EQ(w.维修总额.Caption(), "总金额 : 13579.5");
}

INSTANTIATE_TEST_SUITE_P(Screens, RepairFeeKeypadTest, test::bothScreens(), test::screenName);

TEST_F(RepairKeypadTest, CloseHidesTheBoardFrameAndKeepsItsRow) {
    维修视窗& w = openForCompletion();
    w.位置框.setVisible(true);
    w.位置框.setTag("0");
    click(w.维修费);
    press(w, "=");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.位置框.Visible());
    EXPECT_EQ(w.位置框.Tag(), "0");
    click(w.送修字B[0]);
    EXPECT_EQ(w.selectedRepair, 0) << "a board click still opens its row";
}

TEST_F(RepairKeypadTest, AKeyWithNoBoxServedTypesNothing) {
    维修视窗& w = openNewOrder();
    w.数字框.setVisible(true);
    w.商品金额.setText("7");
    press(w, "1 . < C");
    EXPECT_EQ(w.商品金额.Text(), "7");
    EXPECT_EQ(w.keypadTarget, "");
}

}  // namespace
}  // namespace tallyro
