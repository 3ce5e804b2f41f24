// The members window's keypad: the codes it reads, where its openers place
// it, what each key types into the points panel, the entry panel and the
// reward table, and the close key releasing the table's hover frame.
#include <algorithm>
#include <string>

#include "../keypad/keypad_keys.h"
#include "../keypad/keypad_fit.h"
#include "keypad/keypad_place.h"
#include "keypad/member_keypad.h"
#include "reward_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::activateWindow;
using forms::testing::click;
using test::Reward;

TEST(MemberKeypadCodes, ASingleBoxOrARowAndColumn) {
    struct Case {
        const char* code;
        int single;
        char column;
        int row;
    };
    const Case cases[] = {
        {"1", 1, 0, -1},   {"2", 2, 0, -1},    {"3", 3, 0, -1},  {"12A", 0, 'A', 12}, {"0B", 0, 'B', 0},
        {"16C", 0, 'C', 16}, {"17A", 0, 'A', 17}, {"", 0, 0, -1},  {"a", 0, 0, -1},     {"3a", 0, 0, -1},
        {"4", 0, 0, -1},   {"2.5A", 0, 'A', 2}, {"D", 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const MemberKeypadBox box = memberKeypadBox(c.code);
        EXPECT_EQ(box.single, c.single);
        EXPECT_EQ(box.column, c.column);
        if (c.column) {
            EXPECT_EQ(box.row, c.row);
        }
    }
}

class MemberKeypadTest : public test::RewardWindowTest {
protected:
    // Row 0 a goods reward, row 1 a discount; the points panel open.
    会员视窗& openPoints() {
        writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
        会员视窗& w = open();
        activateWindow(w);
        click(w.积分);
        return w;
    }
    static void press(会员视窗& w, const std::string& keys) { test::pressKeypad(w.memberKeypad->panel, keys); }
};

TEST_F(MemberKeypadTest, TheRewardTableOpensItClearOfTheRowAndTypesByColumn) {
    会员视窗& w = openPoints();
    const test::KeypadClearance pointsClearance(w, w.数字框);
    click(w.兑点数[3]);
    EXPECT_EQ(w.keypadTarget, "3A");
    EXPECT_TRUE(w.数字框.Visible());
    press(w, "2 . 5");
    EXPECT_EQ(w.兑点数[3].Text(), "2.5");
    EXPECT_TRUE(w.优惠方式[3].Visible()) << "the row's change handler ran";
    pointsClearance.expectFree(w.兑点数[3], {&w.优惠方式[3], &w.说明框});
    press(w, ". .");
    EXPECT_EQ(w.兑点数[3].Text(), "2.5..");

    const test::KeypadClearance stockClearance(w, w.数字框);
    click(w.兑存量[0]);
    EXPECT_EQ(w.keypadTarget, "0C");
    stockClearance.expectFree(w.兑存量[0], {&w.兑备注[0], &w.说明框});
    press(w, "C 5 .");
    EXPECT_EQ(w.兑存量[0].Text(), "5") << "no point in a stock";

    click(w.兑商品[1]);
    EXPECT_EQ(w.keypadTarget, "1B");
    press(w, "C 9 5 .");
    EXPECT_EQ(w.兑商品[1].Text(), "95");
    EXPECT_EQ(test::keypadMarks(w.memberKeypad->panel), std::string(14, '0'));
}

TEST_F(MemberKeypadTest, AGoodsRowsItemOpensNothingAndKeepsTheCode) {
    会员视窗& w = openPoints();
    click(w.兑点数[1]);
    ASSERT_TRUE(w.数字框.Visible());
    click(w.兑商品[0]);
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.keypadTarget, "1A");
}

TEST_F(MemberKeypadTest, BackspaceRewritesOnceAndClearEmptiesTheRow) {
    writeRewards("100", {{}, {}, {}, {}, {}, {"120", "兑换商品", "水杯", "2", "蓝色"}});
    会员视窗& w = open();
    activateWindow(w);
    click(w.积分);
    click(w.兑点数[5]);
    press(w, "<");
    EXPECT_EQ(w.兑点数[5].Text(), "12");
    EXPECT_EQ(w.兑商品[5].Text(), "水杯") << "the points box never passed through empty";
    EXPECT_EQ(w.兑存量[5].Text(), "2");
    EXPECT_EQ(w.兑备注[5].Text(), "蓝色");
    press(w, "C");
    EXPECT_EQ(w.兑点数[5].Text(), "");
    EXPECT_EQ(w.兑商品[5].Text(), "");
    EXPECT_EQ(w.兑存量[5].Text(), "");
    EXPECT_EQ(w.兑备注[5].Text(), "");
    EXPECT_FALSE(w.优惠方式[5].Visible());
    press(w, "<");
    EXPECT_EQ(w.兑点数[5].Text(), "");
}

TEST_F(MemberKeypadTest, CloseReleasesTheHoverFrameAndTidiesNothing) {
    会员视窗& w = openPoints();
    click(w.兑点数[3]);
    press(w, "2 . 5 . .");
    w.位置框.setTag("3A");
    w.位置框.setVisible(true);
    press(w, "=");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.位置框.Visible());
    EXPECT_EQ(w.位置框.Tag(), "N");
    EXPECT_EQ(w.兑点数[3].Text(), "2.5..");
    EXPECT_EQ(w.keypadTarget, "3A");
}

TEST_F(MemberKeypadTest, TheAmountPerPointTakesNoPoint) {
    会员视窗& w = openPoints();
    const test::KeypadClearance clearance(w, w.数字框);
    click(w.兑点金额);
    EXPECT_EQ(w.keypadTarget, "1");
    EXPECT_EQ(w.操纵说明1.Caption(), "注意! 输入好的、换点金额请勿随意改变");
    // The reward rows and their kinds, which the person needs next, stay free too.
    clearance.expectFree(w.兑点金额,
                         {&w.储存累点, &w.说明框, &w.兑点数[0], &w.优惠方式[0], &w.兑点数[1], &w.优惠方式[1]});
    press(w, "C 1 . 5");
    EXPECT_EQ(w.兑点金额.Text(), "15");
}

// The member form of a member modified, where both boxes show (a new
// member's form has neither).
TEST_F(MemberKeypadTest, TheEntryPanelsSpendingAndRedeemedPoints) {
    writeMembers({{.card = "C1", .spent = "10", .name = "甲"}});
    会员视窗& w = open();
    activateWindow(w);
    forms::testing::clickItem(w.现有客户清单, 1);
    click(w.修改会员);
    w.消费金额.setText("1200");
    const test::KeypadClearance spendingClearance(w, w.数字框);
    click(w.消费金额);
    EXPECT_EQ(w.keypadTarget, "2");
    spendingClearance.expectFree(w.消费金额, {&w.已兑点数, &w.说明框});
    w.消费金额.setSelStart(0);
    w.消费金额.setSelLength(4);
    press(w, "3 5 0 . 5");
    EXPECT_EQ(w.消费金额.Text(), "350.5");

    w.已兑点数.setText("");
    const test::KeypadClearance pointsClearance(w, w.数字框);
    click(w.已兑点数);
    EXPECT_EQ(w.keypadTarget, "3");
    pointsClearance.expectFree(w.已兑点数, {&w.地址, &w.备注, &w.说明框});
    press(w, "7 . 0");
    EXPECT_EQ(w.已兑点数.Text(), "70");
}

TEST_F(MemberKeypadTest, ACodeWhoseRowDoesNotExistTypesNothing) {
    会员视窗& w = openPoints();
    click(w.兑点数[16]);
    w.keypadTarget = "17A";
    press(w, "5 .");
    for (int row = 0; row <= 16; ++row) EXPECT_NE(w.兑点数[row].Text(), "5") << row;
    EXPECT_EQ(test::keypadMarks(w.memberKeypad->panel), std::string(14, '0'));
}

// The last two rows of the reward table, under rows left empty (their
// other boxes disabled, so no click reaches them): every row of the table
// has a box in every column, so the keypad opens beside the table, right of
// its last column, near the row's points box, clear of every box.
class RewardRowKeypadTest : public test::AtEachScreen<test::RewardWindowTest> {};

// Right of the table's last column, and no further up or down from the box
// than its own height: beside the row, not at the far end of the table.
void expectBesideTheTableNear(会员视窗& w, const WindowArea& box) {
    const WindowArea keypad = areaOnWindow(w.数字框), lastColumn = areaOnWindow(w.兑备注[0]);
    EXPECT_GE(keypad.left, lastColumn.right()) << "keypad at " << keypad.left << ", " << keypad.top;
    const double upDown = std::max({keypad.top - box.bottom(), box.top - keypad.bottom(), 0.0});
    EXPECT_LE(upDown, keypad.height) << "keypad at " << keypad.left << ", " << keypad.top << "; box at "
                                     << box.left << ", " << box.top;
}

// No box of the reward table that a click reaches lies under the keypad.
void expectNoRewardBoxCovered(会员视窗& w, const WindowArea& keypad) {
    std::vector<const forms::Control*> boxes = {&w.兑点金额};
    for (int other = 0; other < 17; ++other)
        boxes.insert(boxes.end(),
                     {&w.兑点数[other], &w.优惠方式[other], &w.兑商品[other], &w.兑存量[other], &w.兑备注[other]});
    for (const forms::Control* other : boxes) {
        if (!other->isShowing() || !other->Enabled()) continue;
        EXPECT_FALSE(keypad.meets(areaOnWindow(*other))) << other->Name() << "(" << other->Index() << ")";
    }
}


TEST_P(RewardRowKeypadTest, TheLastRowsPointsKeypadOpensBesideTheTableNearItsBox) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    activateWindow(w);
    click(w.积分);
    for (int row : {16, 15}) {
        SCOPED_TRACE(row);
        test::pressKeypad(w.memberKeypad->panel, "=");
        const test::KeypadClearance clearance(w, w.数字框);
        forms::TextBox& box = w.兑点数[row];
        click(box);
        ASSERT_TRUE(w.数字框.Visible());
        test::pressKeypad(w.memberKeypad->panel, "2 0");
        EXPECT_EQ(box.Text(), "20");
        ASSERT_TRUE(w.优惠方式[row].Visible());

        expectBesideTheTableNear(w, areaOnWindow(box));
        clearance.expectFree(box, {&w.优惠方式[row], &w.说明框});
        expectNoRewardBoxCovered(w, areaOnWindow(w.数字框));
    }
}

// Row 16 typed, its kind selector now shows and a click reaches it: row
// 17's points keypad still opens beside the table near its box, at the
// nearest place that covers no box, no button and no hint line, not at the
// far end of the grid.
TEST_P(RewardRowKeypadTest, AfterRow16IsTypedRow17sKeypadOpensBesideTheTableNearItsBox) {
    writeRewards("100", {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}});
    会员视窗& w = open();
    activateWindow(w);
    click(w.积分);
    click(w.兑点数[15]);
    test::pressKeypad(w.memberKeypad->panel, "2 0 =");
    ASSERT_EQ(w.兑点数[15].Text(), "20");
    ASSERT_TRUE(w.优惠方式[15].isShowing());

    const test::KeypadClearance clearance(w, w.数字框);
    click(w.兑点数[16]);
    ASSERT_TRUE(w.数字框.Visible());
    test::pressKeypad(w.memberKeypad->panel, "3 0");
    EXPECT_EQ(w.兑点数[16].Text(), "30");

    expectBesideTheTableNear(w, areaOnWindow(w.兑点数[16]));
    clearance.expectFree(w.兑点数[16], {&w.优惠方式[16], &w.说明框});
    expectNoRewardBoxCovered(w, areaOnWindow(w.数字框));
}

// Every box of the reward table's other rows, shown, a click reaching it or
// not (an empty row's boxes take no click), and the table's headings: the
// keypad opened on a row's box lies over none of them.
void expectNoOtherRowOrHeadingCovered(会员视窗& w, int row) {
    const WindowArea keypad = areaOnWindow(w.数字框);
    for (int other = 0; other < 17; ++other) {
        if (other == row) continue;
        for (const forms::Control* box : std::initializer_list<const forms::Control*>{
                 &w.兑点数[other], &w.优惠方式[other], &w.兑商品[other], &w.兑存量[other], &w.兑备注[other]})
            if (box->isShowing()) {
                EXPECT_FALSE(keypad.meets(areaOnWindow(*box))) << box->Name() << "(" << other << ")";
            }
    }
    for (int heading = 0; heading < 4; ++heading)
        EXPECT_FALSE(keypad.meets(areaOnWindow(w.栏位标题[heading]))) << w.栏位标题[heading].Caption();
}

// Every row's points box, the goods row's stock box and the discount row's
// figure box: the keypad opens clear of the other rows and the headings,
// with rows above and below filled or empty.
TEST_P(RewardRowKeypadTest, OnEveryRowTheKeypadCoversNoOtherRowAndNoHeading) {
    std::vector<Reward> partly = {{"10", "兑换商品", "水杯", "2", "蓝色"}, {"50", "打折优惠", "9", "0", ""}};
    std::vector<Reward> full;
    for (int row = 0; row < 17; ++row)
        full.push_back(row % 2 ? Reward{std::to_string(10 * row + 10), "打折优惠", "95", "0", "备注"}
                               : Reward{std::to_string(10 * row + 10), "兑换商品", "水杯", "99999", "蓝色"});
    for (const auto* rewards : {&partly, &full}) {
        SCOPED_TRACE(rewards == &full ? "every row filled" : "rows 2 to 16 empty");
        writeRewards("100", *rewards);
        会员视窗& w = open();
        activateWindow(w);
        click(w.积分);
        for (int row = 0; row < 17; ++row) {
            std::vector<forms::TextBox*> boxes = {&w.兑点数[row]};
            if (w.兑存量[row].Enabled()) boxes.push_back(&w.兑存量[row]);
            if (w.优惠方式[row].Text() == "打折优惠") boxes.push_back(&w.兑商品[row]);
            for (forms::TextBox* box : boxes) {
                SCOPED_TRACE(box->Name() + "(" + std::to_string(row) + ")");
                test::pressKeypad(w.memberKeypad->panel, "=");
                const test::KeypadClearance clearance(w, w.数字框);
                click(*box);
                ASSERT_TRUE(w.数字框.Visible());
                const forms::Control* next = box == &w.兑点数[row] ? &w.优惠方式[row] : nullptr;
                clearance.expectFree(*box, {next, &w.说明框});
                expectNoOtherRowOrHeadingCovered(w, row);
            }
        }
        closeWindow();
    }
}

// The stock box of every row of the reward table, reached as a person
// reaches it (the pointer over it first, which frames it, then a click where
// it shows): on a goods row, in any of the 17 places, the keypad opens on
// that box, beside its row, and types into it.  A discount has no stock: its
// row's stock box stays empty and takes no click, so no keypad opens there.
TEST_P(RewardRowKeypadTest, TheStockBoxOpensTheKeypadOnEveryGoodsRow) {
    std::vector<Reward> goods, alternating;
    for (int row = 0; row < 17; ++row) {
        const Reward goodsReward{std::to_string(10 * row + 10), "兑换商品", "水杯", "2", "蓝色"};
        goods.push_back(goodsReward);
        alternating.push_back(row % 2 ? Reward{std::to_string(10 * row + 10), "打折优惠", "95", "0", "备注"}
                                      : goodsReward);
    }
    for (const auto* rewards : {&goods, &alternating}) {
        SCOPED_TRACE(rewards == &goods ? "goods on every row" : "goods and discounts");
        writeRewards("100", *rewards);
        会员视窗& w = open();
        activateWindow(w);
        click(w.积分);
        for (int row = 0; row < 17; ++row) {
            SCOPED_TRACE(row);
            forms::TextBox& box = w.兑存量[row];
            test::pressKeypad(w.memberKeypad->panel, "=");
            const test::KeypadClearance clearance(w, w.数字框);
            const WindowArea place = areaOnWindow(box);
            forms::testing::mouseMoveAt(w, place.left + place.width / 2, place.top + place.height / 2);
            forms::testing::clickWhereShown(box);
            if ((*rewards)[static_cast<std::size_t>(row)].type == "打折优惠") {
                EXPECT_FALSE(w.数字框.Visible());
                EXPECT_EQ(box.Text(), "");
                continue;
            }
            ASSERT_TRUE(w.数字框.Visible());
            EXPECT_EQ(w.keypadTarget, std::to_string(row) + "C");
            clearance.expectFree(box, {&w.说明框});
            expectNoOtherRowOrHeadingCovered(w, row);
            test::pressKeypad(w.memberKeypad->panel, "C 3 0 .");
            EXPECT_EQ(box.Text(), "30");
        }
        closeWindow();
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardRowKeypadTest, test::bothScreens(), test::screenName);

}  // namespace
}  // namespace tallyro
