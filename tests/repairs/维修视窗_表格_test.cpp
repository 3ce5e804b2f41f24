// The repair board: pages of both panels, the row texts, the collect
// buttons with their highlight, and the collected-list button.
#include <algorithm>

#include "repair_window_fixture.h"
#include "support/forms/fit_check.h"
#include "repairs/repair_board.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickPictureButton;
using forms::testing::clickWhereShown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::fileOf;
using test::Order;
using test::rewrittenLine;

// Opens the repair window on files of made-up orders and checks what its two panels show and what
// their buttons store. Orders in repair fill the 送修字 cells and repaired ones the 兑换字 cells, and
// the tag of each row in use leads back to a record index in the file, which is how a click finds
// its order. Layout tests set the screen size before opening the window and close it before the
// next case. Answers to messages are queued before the click that raises them, and runLoader
// follows a stored change before the board is read again.
class RepairBoardTest : public test::RepairWindowTest {
protected:
    static std::string goods(int n) { return "g" + std::to_string(n); }
};

TEST_F(RepairBoardTest, InRepairPagesOfTwentyOneRowsMoveByTwenty) {
    // first and last are order numbers counted from 1, while the tags checked below count from 0.
    struct Page { int first, last; bool up, down; };
    struct Case { int orders; std::vector<Page> pages; };
    // Page p starts at order 20p + 1 and shows up to 21 rows, so the last row of a full page comes
    // again as the first of the next. 45 orders give 1-21, 21-41 and 41-45. 21 orders fit on one
    // page, yet the down button shows and leads to a page with the 21st alone.
    const Case cases[] = {
        {20, {{1, 20, false, false}}},
        {21, {{1, 21, false, true}, {21, 21, true, false}}},
        {45, {{1, 21, false, true}, {21, 41, true, true}, {41, 45, true, false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orders);
        writeOrders(test::ordersOf(c.orders, "0", "g"));
        维修视窗& w = open();
        for (std::size_t p = 0; p < c.pages.size(); ++p) {
            const Page& page = c.pages[p];
            SCOPED_TRACE(p);
            const auto rows = inRepairRows(w);
            EXPECT_EQ(filledRows(rows), page.last - page.first + 1);
            EXPECT_EQ(rows[0], goods(page.first));
            EXPECT_EQ(rows[static_cast<std::size_t>(page.last - page.first)], goods(page.last));
            // Every order in these files is in repair, so the record index is simply the order
            // number less one.
            EXPECT_EQ(w.送修字A[0].Tag(), std::to_string(page.first - 1));
            EXPECT_EQ(w.B窗上选.Visible(), page.up);
            EXPECT_EQ(w.B窗下选.Visible(), page.down);
            // The panel's tag holds the offset of the page's first row: 0, 20, 40.
            EXPECT_EQ(w.修选窗B.Tag(), std::to_string(20 * p));
            // On the last page the button is hidden, so the loop stops there instead of pressing
            // it.
            if (page.down) mouseUp(w.B窗下选);
        }
        // One press fewer than there are pages. The counter is unsigned, and the test p > 0 ends
        // the loop before it could wrap.
        for (std::size_t p = c.pages.size() - 1; p > 0; --p) mouseUp(w.B窗上选);
        EXPECT_EQ(inRepairRows(w)[0], goods(1));
        EXPECT_FALSE(w.B窗上选.Visible());
        closeWindow();
    }
}

TEST_F(RepairBoardTest, EachStateHasItsPanelAndOtherStatesShowNowhere) {
    Order inRepair;
    // The window's today is 12 December 2026, so this order has waited 0 days.
    inRepair.registered = "2026年12月12日";
    Order older;
    older.goods = "收音机";
    Order repaired;
    repaired.status = "1";
    repaired.repaired = "2026年11月5日";
    repaired.repairFee = "30";
    repaired.handlingFee = "5";
    Order noFees = repaired;
    noFees.customer = "李四";
    // Blank fees count as zero in the sum, and the date below can't be read as one; the row must
    // show all the same.
    noFees.repairFee = noFees.handlingFee = "";
    noFees.repaired = "不详";
    Order other;
    other.status = "5";
    other.goods = "其他";
    // The order with status 5 comes first on purpose. It takes record index 0, so a row's number
    // and its record index differ in both panels.
    writeOrders({rewrittenLine(other), rewrittenLine(inRepair), rewrittenLine(repaired), rewrittenLine(older),
                 rewrittenLine(noFees)});
    维修视窗& w = open();
    EXPECT_EQ(inRepairRows(w)[0], "手机");
    EXPECT_EQ(w.送修字A[0].Caption(), "12月12日");
    EXPECT_EQ(w.送修字C[0].Text(), "不开机");
    EXPECT_EQ(w.送修字D[0].Caption(), "0 天");
    // Row 0 points at record 1, past the order that has no panel.
    EXPECT_EQ(w.送修字A[0].Tag(), "1");
    EXPECT_EQ(inRepairRows(w)[1], "收音机");
    EXPECT_EQ(w.送修字A[1].Caption(), "11月5日");
    // From 5 November to 12 December: 25 days to the end of November and 12 more.
    EXPECT_EQ(w.送修字D[1].Caption(), "37 天");
    EXPECT_EQ(filledRows(inRepairRows(w)), 2);

    EXPECT_EQ(w.兑换字A[0].Caption(), "11月5日");
    EXPECT_EQ(w.兑换字B[0].Caption(), "王小明");
    EXPECT_EQ(w.兑换字C[0].Caption(), "13800000000");
    // Repair fee 30 and handling fee 5 in one figure.
    EXPECT_EQ(w.兑换字D[0].Caption(), "35");
    EXPECT_EQ(w.确定取走[0].Tag(), "2");
    EXPECT_EQ(w.兑换字A[1].Caption(), "");  // a date that reads as no date
    EXPECT_EQ(w.兑换字D[1].Caption(), "0");
    EXPECT_TRUE(w.确定取走[1].Visible());
    // A row without an order hides its button and has an empty tag, so it points at no record.
    EXPECT_FALSE(w.确定取走[2].Visible());
    EXPECT_EQ(w.确定取走[2].Tag(), "");
    // Nothing collected yet, and status 5 does not count as collected.
    EXPECT_FALSE(w.修好查询.Enabled());
}

TEST_F(RepairBoardTest, ALongPhoneAndFeeOfARepairedOrderStayWholeInTheirColumns) {
    Order repaired;
    repaired.status = "1";
    repaired.repaired = "2026年12月12日";
    repaired.phone = "0755-83345678";
    repaired.repairFee = "12800";
    repaired.handlingFee = "150.5";
    writeOrders({rewrittenLine(repaired)});
    维修视窗& w = open();
    const forms::Label& phone = w.兑换字C[0];
    const forms::Label& fee = w.兑换字D[0];
    ASSERT_EQ(phone.Caption(), "0755-83345678");
    // 12800 + 150.5, with the decimal kept.
    ASSERT_EQ(fee.Caption(), "12950.5");
    const auto findings = forms::testing::fitFindingsOf(w, {&phone, &fee});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    // The right edge of one cell may touch the left edge of the next but not pass it; the same
    // goes for the fee and the collect button.
    EXPECT_LE(phone.Left() + phone.Width(), fee.Left()) << "the phone runs into the fee column";
    EXPECT_LE(fee.Left() + fee.Width(), w.确定取走[0].Left());
    EXPECT_EQ(w.兑换字C[1].FontSize(), 9) << "an empty row at its own size";
}

// A cell's caption is its whole text, or a beginning of it ended by "…".
void expectWholeOrCut(const std::string& shown, const std::string& whole, bool mustBeWhole) {
    // With mustBeWhole set, a cut text fails here even if it ends properly in "…". Otherwise a
    // whole text passes at once and a shorter one goes on to the checks below.
    if (mustBeWhole || shown == whole) {
        EXPECT_EQ(shown, whole);
        return;
    }
    const std::string ellipsis = "…";
    // A caption of "…" alone shows nothing of the text and fails. Stopping here also keeps the
    // subtractions below from going under zero.
    ASSERT_GT(shown.size(), ellipsis.size()) << shown;
    // The ellipsis takes several bytes in UTF-8, so its size is used rather than 1.
    EXPECT_EQ(shown.substr(shown.size() - ellipsis.size()), ellipsis) << shown;
    // rfind with position 0 looks at the very start only, which makes this a test that the whole
    // text begins with the part shown.
    EXPECT_EQ(whole.rfind(shown.substr(0, shown.size() - ellipsis.size()), 0), 0u) << shown << " of " << whole;
}

// The repaired panel at both window sizes: every name, phone and fee at the
// board's own text size, whole where the panel has the room (a name of five
// characters, the most the entry takes, always), a name cut only with "…";
// a short name with a landline beside it shares the columns.
TEST_F(RepairBoardTest, RepairedRowsShowNamePhoneAndFeeWholeAtTheirOwnSize) {
    struct Case {
        int screenWidth;
        const char* name;
        const char* phone;
        bool nameWhole;
    };
    // The one name that may be cut is the twelve-character one at width 800; the same name must be
    // whole at 1280, even beside the longer landline.
    const Case cases[] = {
        {800, "欧阳司马诸", "13812345678", true},
        {800, "诸葛欧阳司马上官东方长孙", "13812345678", false},
        {800, "欧阳司马诸", "0755-83345678", true},
        {1280, "欧阳司马诸", "13812345678", true},
        {1280, "诸葛欧阳司马上官东方长孙", "13812345678", true},
        {1280, "诸葛欧阳司马上官东方长孙", "0755-83345678", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screenWidth) + " " + c.name + " " + c.phone);
        // The size is set before the window opens, so that the window is laid out for it.
        forms::setScreenPixels(c.screenWidth, c.screenWidth == 800 ? 600 : 1024);
        Order edge;
        edge.status = "1";
        edge.customer = c.name;
        edge.phone = c.phone;
        edge.repaired = "2026年12月28日";
        edge.repairFee = "1234567.89";
        // With a handling fee of "0" the total reads the same as the repair fee, so the fee cell
        // can be compared with repairFee directly.
        edge.handlingFee = "0";
        Order shortOne = edge;
        shortOne.customer = "王五";
        shortOne.phone = "0755-8334567";
        shortOne.repairFee = "35";
        writeOrders({rewrittenLine(edge), rewrittenLine(shortOne)});
        维修视窗& w = open();
        const std::pair<const Order*, int> rows[] = {{&edge, 0}, {&shortOne, 1}};
        for (const auto& [order, row] : rows) {
            // The short name must be whole in every case, whatever the long name in the row above
            // needs.
            expectWholeOrCut(w.兑换字B[row].Caption(), order->customer, c.nameWhole || order == &shortOne);
            EXPECT_EQ(w.兑换字C[row].Caption(), order->phone);
            EXPECT_EQ(w.兑换字D[row].Caption(), order->repairFee);
            // The size is checked too, because a text made to fit by a smaller font would pass the
            // other checks.
            for (const forms::Label* cell : {&w.兑换字B[row], &w.兑换字C[row], &w.兑换字D[row]})
                EXPECT_EQ(cell->FontSize(), 9) << cell->Caption();
        }
        // Both rows start their phones at the same place, though one name is far longer than the
        // other: the columns are set for the panel, not row by row.
        EXPECT_EQ(w.兑换字C[0].Left(), w.兑换字C[1].Left()) << "one phone column";
        // The headings are checked along with the cells, so a column moved away to make room for a
        // name may not collide with them.
        std::vector<const forms::Control*> cells = forms::testing::elementsOf<forms::Label>({&w.表头A});
        for (int row : {0, 1})
            cells.insert(cells.end(), {&w.兑换字A[row], &w.兑换字B[row], &w.兑换字C[row], &w.兑换字D[row], &w.确定取走[row]});
        const auto findings = forms::testing::fitFindingsOf(w, cells);
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        closeWindow();
    }
}

// A long phone gives way to the name: a name of five characters, the most
// the entry takes, stays whole beside a phone of 14 to 18 digits, which the
// design size cuts with "…"; the wider window shows both whole.  The fee is
// never cut.
TEST_F(RepairBoardTest, ALongPhoneIsCutBeforeAFiveCharacterName) {
    const char* const phones[] = {"0755-88886666转123", "13812345678901", "075588886666123456",
                                  "0755-88886666-123456"};
    for (const int screenWidth : {800, 1280}) {
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        for (const char* phone : phones) {
            SCOPED_TRACE(std::to_string(screenWidth) + " " + phone);
            Order o;
            o.status = "1";
            o.customer = "欧阳司马诸";
            o.phone = phone;
            o.repaired = "2026年12月10日";
            o.repairFee = "1234567.89";
            o.handlingFee = "0";
            writeOrders({rewrittenLine(o)});
            维修视窗& w = open();
            EXPECT_EQ(w.兑换字B[0].Caption(), o.customer);
            // At 1280 the phone must be whole; at 800 a cut is accepted, and so is a whole phone,
            // which is why the end of this test checks the cut by itself.
            expectWholeOrCut(w.兑换字C[0].Caption(), o.phone, screenWidth == 1280);
            EXPECT_EQ(w.兑换字D[0].Caption(), o.repairFee);
            const auto findings =
                forms::testing::fitFindingsOf(w, {&w.兑换字A[0], &w.兑换字B[0], &w.兑换字C[0], &w.兑换字D[0]});
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            closeWindow();
        }
    }
    // Back to the small size for one phone that has to be cut. Without this the test would also
    // pass if nothing were ever shortened.
    forms::setScreenPixels(800, 600);
    Order o;
    o.status = "1";
    o.customer = "欧阳司马诸";
    o.phone = "0755-88886666转123";
    writeOrders({rewrittenLine(o)});
    EXPECT_NE(open().兑换字C[0].Caption(), o.phone) << "the design size has no room for both";
}

// A row's month and day stand clear of the next column's text, a digit's
// width at least between them as the screen draws them, in both panels at
// both window sizes.
TEST_F(RepairBoardTest, ARowsDateKeepsClearOfTheNextColumn) {
    for (const int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        Order inRepair;
        inRepair.registered = "2026年12月10日";
        inRepair.goods = "修10";
        Order repaired = inRepair;
        repaired.status = "1";
        repaired.customer = "欧阳司马诸";
        repaired.repaired = "2026年12月10日";
        writeOrders({rewrittenLine(inRepair), rewrittenLine(repaired)});
        维修视窗& w = open();
        // The gap is measured in the width of a "0" at the board's font, so it follows the font in
        // use.
        const double digit = forms::textWidth({"宋体", 9}, "0");
        // Works from what is drawn rather than from the label boxes. It takes the first column
        // start more than a digit to the right of the date's left edge and wants it inside the
        // next cell. A date running into its neighbour leaves no such start there.
        const auto expectClear = [digit](forms::PictureBox& panel, const forms::Label& date, const forms::Control& next) {
            ASSERT_EQ(date.Caption(), "12月10日");
            const auto starts = forms::testing::shownColumnStarts(panel, date.Top(), date.Height(), digit);
            const auto afterDate = std::find_if(starts.begin(), starts.end(),
                                                [&](double start) { return start > date.Left() + digit; });
            ASSERT_NE(afterDate, starts.end()) << "nothing drawn after the date";
            EXPECT_GE(*afterDate, next.Left()) << "the date runs into the next column";
            EXPECT_LT(*afterDate, next.Left() + next.Width());
        };
        // Row 0 of each panel, the in-repair one first: the same rule with a different neighbour,
        // goods in one and the customer's name in the other.
        expectClear(w.维修窗B, w.送修字A[0], w.送修字B[0]);
        expectClear(w.维修窗A, w.兑换字A[0], w.兑换字B[0]);
        closeWindow();
    }
}

// The frame that follows the pointer over the in-repair panel encloses the
// whole row, the day count's " 天" included, and shows its right side inside
// the panel, at both window sizes.
TEST_F(RepairBoardTest, TheInRepairFrameEnclosesTheWholeRow) {
    for (const int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        Order o;
        o.goods = "海尔双门风冷变频节能冰箱";
        // Up to 12 December 2026 this makes 9842 days, so the day count is about as wide as it
        // gets.
        o.registered = "2000年1月1日";  // a count of four figures
        writeOrders({rewrittenLine(o)});
        维修视窗& w = open();
        // The frame appears once the pointer is over the rows, so this move has to come before any
        // measuring.
        mouseMove(w.送修区, 0, 0, 600, 30);
        ASSERT_TRUE(w.位置框.Visible());
        // The border width is in pixels and the positions are in twips, so it is converted before
        // the two are added.
        const double border = w.位置框.BorderWidth() * forms::kTwipsPerPixel;
        const double frameRight = w.位置框.Left() + w.位置框.Width();
        const forms::Label& days = w.送修字D[0];
        // Makes sure that the unit is part of the caption; otherwise the right edge checked below
        // would not speak for it.
        ASSERT_NE(days.Caption().find(" 天"), std::string::npos);
        // The inner side of the border counts here: the frame's right edge less the border must
        // lie beyond the day count. The outer edge must still be within the panel.
        EXPECT_GE(frameRight - border, days.Left() + days.Width()) << "the frame runs through the day count";
        EXPECT_LE(frameRight, w.维修窗B.Width()) << "the frame's right side lies outside the panel";
        EXPECT_LE(w.位置框.Left() + border, w.送修字A[0].Left());
        closeWindow();
    }
}

// The in-repair panel shows a goods or fault text too long for its box cut
// with "…", never silently; the info box beside the pointer shows it whole.
TEST_F(RepairBoardTest, InRepairRowsCutALongTextWithAnEllipsis) {
    for (int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        Order o;
        o.goods = "海尔双门风冷变频节能冰箱BCD-520WDPDⅡ型3℃";
        o.fault = "开机三分钟后自动关机并伴有异响和焦味Ⅱ型3℃";
        writeOrders({rewrittenLine(o)});
        维修视窗& w = open();
        expectWholeOrCut(w.送修字B[0].Text(), o.goods, false);
        expectWholeOrCut(w.送修字C[0].Text(), o.fault, false);
        // expectWholeOrCut accepts a whole text as well, so this line proves that the goods text
        // really was shortened.
        EXPECT_NE(w.送修字B[0].Text(), o.goods) << "a text this long does not fit its box";
        const auto findings = forms::testing::fitFindingsOf(w, {&w.送修字B[0], &w.送修字C[0], &w.送修字D[0]});
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        mouseMove(w.送修区, 0, 0, 600, 150);  // over the first row
        // The info box has to take its text from the record, not from the cell, or it would repeat
        // the cut.
        EXPECT_EQ(w.查询[0].Caption(), o.goods);
        EXPECT_EQ(w.查询[1].Caption(), o.fault);
        closeWindow();
    }
}

// The goods box reaches 3830 twips in its panel, as laid out, so a goods
// name of twelve characters reads whole at both window sizes; the fault
// box, the day count and the headings stay clear of it and of each other.
TEST_F(RepairBoardTest, ATwelveCharacterGoodsNameReadsWholeWithItsNeighboursClear) {
    for (const int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        Order o;
        o.goods = "海尔双门风冷变频节能冰箱";
        o.fault = "开机三分钟后自动关机异响";
        o.registered = "2000年1月1日";  // a count of four figures
        writeOrders({rewrittenLine(o)});
        维修视窗& w = open();
        EXPECT_GE(w.送修字B[0].Left() + w.送修字B[0].Width(), 3830);
        EXPECT_EQ(w.送修字B[0].Text(), o.goods);
        std::vector<const forms::Control*> row = {&w.送修字A[0], &w.送修字B[0], &w.送修字C[0], &w.送修字D[0]};
        // All headings of the panel join the row, so the wider goods box is checked against them
        // as well.
        for (int h : w.表头B.indices()) row.push_back(&w.表头B[h]);
        const auto findings = forms::testing::fitFindingsOf(w, row);
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        // The day count is reckoned from the right edge of its label, so its text begins at Left +
        // Width - daysText. The fault box may reach under the empty left part of the label but not
        // under the figures.
        const double daysText = forms::textWidth(w.送修字D[0].Font(), w.送修字D[0].Caption());
        EXPECT_LE(w.送修字C[0].Left() + w.送修字C[0].Width(),
                  w.送修字D[0].Left() + w.送修字D[0].Width() - daysText)
            << "the fault box runs under the day count";
        closeWindow();
    }
}

TEST_F(RepairBoardTest, ACollectedOrderEnablesTheCollectedListButton) {
    Order collected;
    collected.status = "2";
    writeOrders({rewrittenLine(collected)});
    维修视窗& w = open();
    EXPECT_TRUE(w.修好查询.Enabled());
    EXPECT_TRUE(w.修好查询.Picture().sameAs(w.查询图1.Picture()));
    // A collected order is in neither panel: no in-repair row is filled and the first collect
    // button is hidden.
    EXPECT_EQ(filledRows(inRepairRows(w)), 0);
    EXPECT_FALSE(w.确定取走[0].Visible());
}

TEST_F(RepairBoardTest, PagingOnePanelLeavesTheOther) {
    // Records 0 to 24 are in repair and 25 to 49 repaired, so a tag tells at once which panel and
    // page it belongs to.
    std::vector<std::string> lines = test::ordersOf(25, "0", "g");
    for (const auto& line : test::ordersOf(25, "1", "r")) lines.push_back(line);
    writeOrders(lines);
    维修视窗& w = open();
    ASSERT_TRUE(w.A窗下选.Visible());
    mouseUp(w.B窗下选);
    EXPECT_EQ(inRepairRows(w)[0], "g21");
    // Still the first repaired record after the other panel has paged.
    EXPECT_EQ(w.确定取走[0].Tag(), "25");
    EXPECT_EQ(w.修选窗A.Tag(), "0");
    mouseUp(w.A窗下选);
    // Second page of the repaired panel: 25 + 20 = 45. Five rows remain, up to record 49 in row 4.
    EXPECT_EQ(w.确定取走[0].Tag(), "45");
    EXPECT_EQ(w.确定取走[4].Tag(), "49");
    EXPECT_FALSE(w.确定取走[5].Visible());
    EXPECT_EQ(inRepairRows(w)[0], "g21");
    EXPECT_EQ(w.修选窗B.Tag(), "20");
}

// The page buttons as the user meets them: shown in front where they stand
// and clicked there.  With 45 orders in repair and 22 repaired, both panels
// page down and up to their last order; the 45th in repair is completed and
// then collected, and the 22nd repaired collected.
TEST_F(RepairBoardTest, BothPanelsPageByClicksToTheirLastOrders) {
    for (const int screenWidth : {800, 1280}) {
        SCOPED_TRACE(screenWidth);
        forms::setScreenPixels(screenWidth, screenWidth == 800 ? 600 : 1024);
        // Records 0 to 44 are g1 to g45 and records 45 to 66 are r1 to r22; the slots checked at
        // the end rest on this.
        std::vector<std::string> lines = test::ordersOf(45, "0", "g");
        for (const auto& line : test::ordersOf(22, "1", "r")) lines.push_back(line);
        writeOrders(lines);
        维修视窗& w = open();
        // The button must be fully visible before it is clicked, so a button hidden behind
        // something fails here and not just in its effect.
        const auto page = [](forms::Image& button) {
            EXPECT_TRUE(forms::testing::shownWhole(button)) << forms::testing::placeOf(button);
            clickPictureButton(button);
        };
        // The repaired panel has no goods column, so the goods are looked up from the row's tag by
        // way of the record table.
        const auto repairedGoods = [&w](int row) {
            return w.repairTable.repairRecords[static_cast<std::size_t>(recordIndexOf(w.确定取走[row].Tag()))].goods;
        };

        page(w.B窗下选);
        EXPECT_EQ(inRepairRows(w)[0], "g21");
        page(w.B窗下选);
        EXPECT_EQ(inRepairRows(w)[4], "g45");
        EXPECT_EQ(filledRows(inRepairRows(w)), 5);
        EXPECT_FALSE(w.B窗下选.Visible());
        page(w.B窗上选);
        EXPECT_EQ(inRepairRows(w)[0], "g21");
        page(w.B窗下选);
        page(w.A窗下选);
        // The second page starts with the 21st repaired order, so r22 stands in row 1.
        EXPECT_EQ(repairedGoods(1), "r22");
        page(w.A窗上选);
        EXPECT_EQ(repairedGoods(0), "r1");
        EXPECT_EQ(inRepairRows(w)[4], "g45") << "paging one panel leaves the other";

        clickWhereShown(w.送修字B[4]);
        ASSERT_TRUE(w.新增维修窗.Visible());
        ASSERT_EQ(w.送修商品.Text(), "g45");
        click(w.修好日期);
        // 1 December 2026 is in cell 2, so cell 11 is the 10th, the date found in the file below.
        click(w.日期字[11]);
        typeInto(w.修理位置, "二楼");
        messages.expect("完成商品维修完成记录");
        click(w.修好储存);
        runLoader(w);
        // Completing an order changes its status but not its place in the file. Record 44 comes
        // before r1 at 45, so g45 now leads the repaired panel.
        EXPECT_EQ(repairedGoods(0), "g45") << "the first repaired order in the file";
        page(w.A窗下选);
        // There are 23 repaired orders now, and the second page starts with the 21st, which is
        // r20. That puts r22 in row 2, one row lower than before.
        ASSERT_EQ(repairedGoods(2), "r22");
        mouseMove(w.确定取走[2]);
        messages.expect("确定 r22 维修商品已经取走了吗 ?", MsgAnswer::Yes).expect("完成维修商品取走记录");
        clickWhereShown(w.确定取走[2]);
        runLoader(w);
        // After the reload row 0 is g45 again, so the panel is back on its first page; the goods
        // named in the question confirm the order.
        messages.expect("确定 g45 维修商品已经取走了吗 ?", MsgAnswer::Yes).expect("完成维修商品取走记录");
        clickWhereShown(w.确定取走[0]);

        // A fresh table is read from the file, so the checks below see what was stored and not
        // what the window holds.
        RepairTable stored;
        loadRepairFile(stored);
        ASSERT_EQ(stored.repairCount, 67);
        const RepairRecord& g45 = stored.repairRecords[44];
        EXPECT_EQ(g45.repairStatus, "2");
        EXPECT_EQ(g45.repairedDate, "2026年12月10日");
        EXPECT_EQ(g45.repairPlace, "二楼");
        EXPECT_EQ(stored.repairRecords[66].repairStatus, "2");
        // Slots 45 to 65 are r1 to r21. They must still be waiting, as a wrong index in either
        // collection would have marked one of them.
        for (int slot = 45; slot < 66; ++slot) EXPECT_EQ(stored.repairRecords[static_cast<std::size_t>(slot)].repairStatus, "1");
        closeWindow();
    }
}

TEST_F(RepairBoardTest, PageButtonsShowHoverPressedAndNormalPictures) {
    // 30 orders are more than a page, so the down button is in use.
    writeOrders(test::ordersOf(30, "0", "g"));
    维修视窗& w = open();
    mouseMove(w.B窗下选);
    // Picture 1 is for the pointer over the button, 2 for the button held down and 0 for rest.
    EXPECT_TRUE(w.B窗下选.Picture().sameAs(w.下图[1].Picture()));
    forms::testing::mouseDown(w.B窗下选);
    EXPECT_TRUE(w.B窗下选.Picture().sameAs(w.下图[2].Picture()));
    // Moving onto the panel puts both page buttons back to rest, the pressed one included.
    mouseMove(w.修选窗B);
    EXPECT_TRUE(w.B窗下选.Picture().sameAs(w.下图[0].Picture()));
    EXPECT_TRUE(w.B窗上选.Picture().sameAs(w.上图[0].Picture()));
}

TEST_F(RepairBoardTest, TheHighlightFollowsTheCollectButtons) {
    std::vector<std::string> lines;
    // 21 orders fill every row, so button 20 is the last one on the page.
    for (int i = 0; i < 21; ++i) {
        Order o;
        o.status = "1";
        o.goods = "g" + std::to_string(i);
        o.place = "p" + std::to_string(i);
        lines.push_back(rewrittenLine(o));
    }
    writeOrders(lines);
    维修视窗& w = open();
    for (int i : {0, 5, 20}) {
        mouseMove(w.确定取走[i]);
        EXPECT_TRUE(w.亮起框.Visible());
        // Rows are 300 twips apart and the frame starts at 495: 495 for row 0, 1995 for row 5 and
        // 6495 for row 20.
        EXPECT_EQ(w.亮起框.Top(), 495 + 300 * i);
        EXPECT_EQ(w.查询[0].Caption(), "g" + std::to_string(i));
        EXPECT_EQ(w.查询[1].Caption(), "p" + std::to_string(i));
    }
    // For a repaired order the second line of the info box is the place of repair, where the
    // in-repair panel shows the fault, so its label has to change as well.
    EXPECT_EQ(w.文字说明[1].Caption(), "修理位置");
    EXPECT_EQ(w.操纵说明1.Caption(), "若维修商品已经取走、可点击此按钮");
}

TEST_F(RepairBoardTest, CollectingAsksFirstAndHidesTheHighlightEitherWay) {
    Order first;
    first.status = "1";
    first.goods = "手机";
    Order second = first;
    second.goods = "收音机";
    const std::vector<std::string> lines = {rewrittenLine(first), rewrittenLine(second)};
    writeOrders(lines);
    维修视窗& w = open();

    mouseMove(w.确定取走[1]);
    messages.expect("确定 收音机 维修商品已经取走了吗 ?", MsgAnswer::No);
    click(w.确定取走[1]);
    EXPECT_EQ(messages.shown()[0].title, "商品取走");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Question);
    EXPECT_EQ(messages.shown()[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(w.亮起框.Visible());
    // With the answer No nothing was stored, so no reload is asked for and the file stays as it
    // was.
    EXPECT_FALSE(w.读取会员资料.Enabled());
    EXPECT_EQ(fileBytes(), fileOf(lines));

    // The first question hid the frame, so the pointer has to move onto the button again before
    // the second try.
    mouseMove(w.确定取走[1]);
    messages.expect("收音机", MsgAnswer::Yes).expect("完成维修商品取走记录");
    click(w.确定取走[1]);
    // The list of messages goes on from the first try: 0 and 1 are the two questions and 2 is the
    // completion notice.
    EXPECT_EQ(messages.shown()[2].icon, MsgIcon::Exclamation);
    EXPECT_EQ(messages.shown()[2].title, "完成提示");
    EXPECT_FALSE(w.亮起框.Visible());
    // The status is the one field that collecting changes; the other order's line must stay the
    // same.
    second.status = "2";
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(first), rewrittenLine(second)}));
    runLoader(w);
    // One repaired order is left. It moves into no other row, keeps record index 0, and the second
    // button is hidden.
    EXPECT_FALSE(w.确定取走[1].Visible());
    EXPECT_EQ(w.确定取走[0].Tag(), "0");
    // The file now has a collected order, so the query button comes on with the reload.
    EXPECT_TRUE(w.修好查询.Enabled());
}

}  // namespace
}  // namespace tallyro
