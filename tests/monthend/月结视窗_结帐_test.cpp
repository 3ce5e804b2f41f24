// The settlement grid: opening it, the query of a customer's year from the
// sales and receipts files, the recomputation, the received cells and
// ticks with their cascades, saving the receipts, the month totals, a
// damaged month, and the whole way from a new customer to its receipts.
#include "monthend_window_fixture.h"

#include "platform/number.h"
#include "stores/record_file.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::typeInto;
using test::creditSaleLine;
using test::customerLine;

// The text colour of a month total tells its state, and the tests read it for that: resting, under
// the mouse, or chosen.
constexpr forms::Color kNormal = forms::rgb(255, 128, 128);
constexpr forms::Color kHover = forms::rgb(192, 0, 0);
constexpr forms::Color kSelected = forms::rgb(0, 0, 255);
// Shown when a month's sales can't be read. Whether a completion message follows it tells a
// repaired file from one that could not be mended.
constexpr const char* kReadError = "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";

// One line of a receipts file. Flag "1" ticks the month as received and "0" as unpaid. Flag and
// amount are passed as texts, so a test can also write forms such as "01" or an empty amount.
std::string receiptLine(const std::string& year, int month, const std::string& flag, const std::string& amount) {
    return "\"" + year + "\",\"" + std::to_string(month) + "\",\"" + flag + "\",\"" + amount + "\",\"\",42\r\n";
}

// The grid's cells are numbered by month, 1 to 12, and row 13 holds the totals of the year.
class SettlementGridTest : public test::MonthEndWindowTest {
protected:
    void SetUp() override {
        MonthEndWindowTest::SetUp();
        // Two customers let a query show that it leaves the other's sales out. The selector keeps
        // the order of the file, unlike the register's list, so 大华 is 0 and 小李 is 1. Tests that
        // need other customers write the file again before opening.
        writeCustomers(customerLine("大华") + customerLine("小李"));
    }
    // March: 300 on account in two lines and 50 paid at once; May: 30 paid
    // at once; July: 80 on account.  Other customers' lines beside them.
    void writeSales() {
        // For 大华 this gives 100 + 200 = 300 on account and 50 in cash. The 999 of 小李 and the 77
        // without a customer must not reach that row.
        writeMonth(2026, 3,
                   creditSaleLine("大华", "未结帐", "100") + creditSaleLine("小李", "未结帐", "999") +
                       creditSaleLine("大华", "未结帐", "200") + creditSaleLine("大华", "", "50") +
                       creditSaleLine("", "", "77"));
        writeMonth(2026, 5, creditSaleLine("大华", "", "30"));
        writeMonth(2026, 7, creditSaleLine("大华", "未结帐", "80"));
    }
    // Opened on the settlement panel.
    月结视窗& openGrid() {
        月结视窗& w = openLoaded();
        click(w.结帐设定);
        return w;
    }
    // The query of a customer (by its place in the list) and a year.
    void query(月结视窗& w, int customer, const std::string& year) {
        // A negative place leaves the customer unchosen, which is how a query without a customer
        // is made.
        if (customer >= 0) chooseItem(w.查询选项[0], customer);
        // The year is found by its text because the list depends on the clock. A year that is not
        // listed chooses nothing and raises no failure here.
        for (int i = 0; i < w.查询选项[1].ListCount(); ++i)
            if (w.查询选项[1].List(i) == year) chooseItem(w.查询选项[1], i);
    }
    月结视窗& openYear(const std::string& year = "2026年") {
        月结视窗& w = openGrid();
        query(w, 0, year);
        return w;
    }
    // One row: 取货量, 未结金额, 已收金额, 购买量, 现金收入, 共计金额.
    static std::vector<std::string> row(月结视窗& w, int r) {
        return {w.取量表[r].Caption(), w.未结表[r].Caption(), w.已收表[r].Text(),
                w.购买表[r].Caption(), w.收现表[r].Caption(), w.月共计[r].Caption()};
    }
    // Both boxes are read on their own, so a month with neither ticked shows as "--" and one with
    // both would show as well.
    static std::string ticks(月结视窗& w, int month) {
        return std::string(w.未收选[month].Value() ? "未" : "-") + (w.已收选[month].Value() ? "已" : "-");
    }
};

// ---- Opening and the selectors ----

TEST_F(SettlementGridTest, OpeningFillsTheSelectorsOnceAndShowsTheBarOnly) {
    // The years run from 2008 to one past the clock's year: 2027 - 2008 + 1 = 20 entries.
    test::setFixedClock(2026, 12, 12);
    月结视窗& w = openGrid();
    EXPECT_TRUE(w.结帐窗A.Visible());
    EXPECT_FALSE(w.结帐窗B.Visible()) << "no customer chosen";
    EXPECT_FALSE(w.未结帐窗.Visible());
    EXPECT_EQ(lines(w.查询选项[0]), (std::vector<std::string>{"大华", "小李"}));
    EXPECT_EQ(w.查询选项[0].Text(), "月结客户");
    EXPECT_EQ(w.查询选项[1].Text(), "2008年");
    const std::vector<std::string> years = lines(w.查询选项[1]);
    ASSERT_EQ(years.size(), 20u);
    EXPECT_EQ(years.front(), "2008年");
    EXPECT_EQ(years.back(), "2027年");
    EXPECT_EQ(w.储存结帐.ToolTipText(), "储存新建立的客户资料");

    // The extra customer goes straight into the table, so a second filling would show as a third
    // entry in the selector.
    w.creditCustomers.push_back(CreditCustomerRecord::fromTexts("新客户", "", "", "", "", ""));
    click(w.关闭结帐);
    EXPECT_FALSE(w.结帐窗A.Visible());
    EXPECT_TRUE(w.未结帐窗.Visible());
    click(w.结帐设定);
    EXPECT_EQ(w.查询选项[0].ListCount(), 2) << "filled only while empty";
    EXPECT_EQ(w.查询选项[1].ListCount(), 20);
}

TEST_F(SettlementGridTest, TheSelectorsTakePicksOnly) {
    月结视窗& w = openGrid();
    // Keys are ignored in the selectors, so each text is one of the listed entries or the one set
    // at the start, and typing can't start a query.
    typeInto(w.查询选项[0], "小李");
    typeInto(w.查询选项[1], "2009年");
    typeInto(w.年月结表, "2009年");
    EXPECT_EQ(w.查询选项[0].Text(), "月结客户");
    EXPECT_EQ(w.查询选项[1].Text(), "2008年");
    EXPECT_EQ(w.年月结表.Text(), "2026年");
    EXPECT_FALSE(w.结帐窗B.Visible());
    forms::testing::clickComboText(w.查询选项[0]);
    EXPECT_TRUE(forms::testing::listDropped(w.查询选项[0])) << "a click on the text opens the list";
}

TEST_F(SettlementGridTest, NoChosenCustomerQueriesNothing) {
    // The year has sales, so the zero in March comes from the missing customer and not from
    // missing files.
    writeSales();
    月结视窗& w = openGrid();
    query(w, -1, "2026年");
    EXPECT_EQ(w.查询选项[0].Text(), "月结客户");
    EXPECT_FALSE(w.结帐窗B.Visible());
    EXPECT_EQ(w.未结表[3].Caption(), "0");
    // The grid counts as ready even when nothing was queried, yet saving stays off because there
    // is no customer whose file could be written.
    EXPECT_TRUE(w.settlementGridReady);
    EXPECT_FALSE(w.储存结帐.Enabled());
}

// ---- The query ----

TEST_F(SettlementGridTest, TheYearShowsTheCustomersSalesOnAccountAndPaidAtOnce) {
    writeSales();
    月结视窗& w = openYear();
    EXPECT_TRUE(w.结帐窗B.Visible());
    EXPECT_TRUE(w.settlementGridReady);
    EXPECT_FALSE(w.储存结帐.Enabled());
    // Two sales on account for 300, nothing received, one cash sale for 50, and 300 + 0 + 50 = 350
    // in all.
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"2", "300", "0", "1", "50", "350"}));
    EXPECT_EQ(w.未结表[3].Tag(), "300");
    EXPECT_EQ(row(w, 5), (std::vector<std::string>{"0", "0", "0", "1", "30", "30"}));
    EXPECT_EQ(row(w, 7), (std::vector<std::string>{"1", "80", "0", "0", "0", "80"}));
    EXPECT_EQ(row(w, 1), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    // The totals row adds up the months: 2 + 1 sales on account, 300 + 80 unpaid, 1 + 1 cash
    // sales, 50 + 30 in cash, and 380 + 80 = 460 together.
    EXPECT_EQ(row(w, 13), (std::vector<std::string>{"3", "380", "0", "2", "80", "460"}));
    for (int m = 1; m <= 12; ++m) {
        // A received amount can be entered only where something was sold on account. May has cash
        // sales alone, so its cell is closed like those of the empty months.
        EXPECT_EQ(w.已收表[m].Enabled(), m == 3 || m == 7) << m;
        EXPECT_EQ(ticks(w, m), "未-") << m;
    }
    EXPECT_FALSE(w.已收表[13].Enabled());
    EXPECT_EQ(w.未收次数.Caption(), "12笔");
    // A count of none is a bare "0", while other counts carry their unit.
    EXPECT_EQ(w.已收次数.Caption(), "0");

    // The second query runs on the same window, so July must fall from 80 back to 0 and its cell
    // must close again, or the first customer's figures would remain.
    query(w, 1, "2026年");
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"1", "999", "0", "0", "0", "999"}));
    EXPECT_EQ(row(w, 7), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(w.已收表[7].Enabled());
}

TEST_F(SettlementGridTest, TheRecomputationTakesWhatWasReceivedFromTheOnAccountTotal) {
    struct Case {
        const char* flag;
        const char* received;
        // Unpaid is the on-account sum less the received amount, but not below 0, and the total is
        // unpaid + received + cash. With 500 received that is 0 + 500 + 50 = 550. The last row
        // shows that the tick follows the stored flag and not the amount.
        std::vector<std::string> march;  // the row of March (300 on account, 50 cash)
        const char* ticks;
    };
    const Case cases[] = {
        {"0", "0", {"2", "300", "0", "1", "50", "350"}, "未-"},
        {"0", "100", {"2", "200", "100", "1", "50", "350"}, "未-"},  // a part payment
        {"1", "300", {"2", "0", "300", "1", "50", "350"}, "-已"},
        {"1", "500", {"2", "0", "500", "1", "50", "550"}, "-已"},    // more than is now on account
        {"1", "0", {"2", "300", "0", "1", "50", "350"}, "-已"},
    };
    writeSales();
    for (const Case& c : cases) {
        writeReceipts("大华", receiptLine("2026年", 3, c.flag, c.received) + receiptLine("2026年", 7, "1", "80"));
        月结视窗& w = openYear();
        EXPECT_EQ(row(w, 3), c.march) << c.flag << " " << c.received;
        EXPECT_EQ(ticks(w, 3), c.ticks) << c.received;
        // July is received in every case, so the paid count starts at 1 and a flag of 1 for March
        // makes it 2. The unpaid count is the rest of the 12 months.
        EXPECT_EQ(w.未收次数.Caption(), c.flag == std::string("1") ? "10笔" : "11笔");
        EXPECT_EQ(w.已收次数.Caption(), c.flag == std::string("1") ? "2笔" : "1笔");
        // March's unpaid and received amounts, its 50 in cash, July's 80 and May's 30. For the
        // case of 500 this is 0 + 500 + 160 = 660.
        EXPECT_EQ(w.月共计[13].Caption(),
                  numberText(numberOf(c.march[1]) + numberOf(c.march[2]) + 50 + 80 + 30))
            << c.received;
        // A fresh window for the next case, so that no cell or tick is carried over from this one.
        reopen();
    }
}

TEST_F(SettlementGridTest, ReceiptsOfAnotherYearOrCustomerAreNotLoaded) {
    writeSales();
    // The year must match exactly: with a blank in front it is another year. The receipts of 小李
    // lie in a file of their own and are not looked at.
    writeReceipts("大华", receiptLine("2025年", 3, "1", "300") + receiptLine(" 2026年", 3, "1", "300"));
    writeReceipts("小李", receiptLine("2026年", 3, "1", "300"));
    月结视窗& w = openYear();
    EXPECT_EQ(ticks(w, 3), "未-");
    EXPECT_EQ(w.已收表[3].Text(), "0");
}

// ---- Received cells and ticks ----

TEST_F(SettlementGridTest, AnAmountAboveTheTotalIsCutBackAndClearingMakesItUnpaidAgain) {
    writeSales();
    月结视窗& w = openYear();
    // The keys give 5, then 50, then 500. The last passes the 300 on account and is replaced by
    // it, and the entry itself moves the tick to received.
    typeInto(w.已收表[3], "500");
    EXPECT_EQ(w.已收表[3].Text(), "300");
    EXPECT_EQ(ticks(w, 3), "-已");
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"2", "0", "300", "1", "50", "350"}));
    EXPECT_EQ(w.已收次数.Caption(), "1笔");
    EXPECT_TRUE(w.储存结帐.Enabled());

    // An emptied cell counts as 0, and 0 means not paid, so the tick and the unpaid amount return
    // to where they were.
    w.已收表[3].setText("");
    EXPECT_EQ(w.已收表[3].Text(), "0");
    EXPECT_EQ(ticks(w, 3), "未-");
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"2", "300", "0", "1", "50", "350"}));
    EXPECT_EQ(w.已收次数.Caption(), "0");
}

// A cap keeps the cap: the total comes back with the caret after it, and
// what is typed next leaves it standing, in the cell and in the receipts
// file, never a fragment of what was typed.
TEST_F(SettlementGridTest, KeysTypedPastTheTotalLeaveTheTotalStanding) {
    struct Case {
        std::string total, typed, saved;
    };
    // In the first case 1, 15 and 150 fit and 1500 passes 207.3, so the total takes its place and
    // the last 0 changes nothing. In the third, 1000 is cut to 895.84 and the keys 300 still
    // follow; appended to it they would give a false amount.
    const Case cases[] = {
        {"207.3", "15000", "207.3"},
        {"153", std::string(20, '9'), "153"},
        {"895.84", "1000300", "895.84"},
        {"207.3", "103.65", "103.65"},  // under the total: kept as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed + " over " + c.total);
        // November is written over in each pass, and the receipts saved by the pass before are
        // loaded with it, so the typed text has to replace an amount already there.
        writeMonth(2026, 11, creditSaleLine("大华", "未结帐", c.total));
        月结视窗& w = openYear();
        typeInto(w.已收表[11], c.typed);
        EXPECT_EQ(w.已收表[11].Text(), c.saved);
        EXPECT_EQ(ticks(w, 11), "-已");
        messages.expect("完成 结算表格储存");
        click(w.储存结帐);
        std::string expected;
        // Only twelve lines are expected even after several passes, because a save replaces the
        // lines of its year instead of adding to them.
        for (int m = 1; m <= 12; ++m) expected += receiptLine("2026年", m, m == 11 ? "1" : "0", m == 11 ? c.saved : "0");
        EXPECT_EQ(folder.readBytes("\\月结资料\\大华.zip"), test::gbk(expected));
        reopen();
    }
}

TEST_F(SettlementGridTest, OnlyNumberKeysReachAReceivedCell) {
    writeSales();
    月结视窗& w = openYear();
    // Letters, the minus, the comma and the blank are dropped, which leaves 12.5, and 80 - 12.5 =
    // 67.5 remains unpaid.
    typeInto(w.已收表[7], "1a2-,.5 ");
    EXPECT_EQ(w.已收表[7].Text(), "12.5");
    EXPECT_EQ(w.未结表[7].Caption(), "67.5");
}

TEST_F(SettlementGridTest, TickingReceivedTakesTheUnpaidAmountUnlessPartIsReceived) {
    writeSales();
    writeReceipts("大华", receiptLine("2026年", 7, "0", "20"));
    月结视窗& w = openYear();
    EXPECT_EQ(row(w, 7), (std::vector<std::string>{"1", "60", "20", "0", "0", "80"}));
    // With 20 already received the tick changes the flag alone. It fills in the amount only where
    // nothing was received, as in March below, where 300 moves over.
    click(w.已收选[7]);
    EXPECT_EQ(ticks(w, 7), "-已");
    EXPECT_EQ(w.已收表[7].Text(), "20") << "a part payment stays";
    EXPECT_EQ(w.未结表[7].Caption(), "60");
    EXPECT_TRUE(w.储存结帐.Enabled());

    click(w.已收选[3]);
    EXPECT_EQ(ticks(w, 3), "-已");
    EXPECT_EQ(w.已收表[3].Text(), "300");
    EXPECT_EQ(w.未结表[3].Caption(), "0");
    EXPECT_EQ(w.月共计[3].Caption(), "350");

    // Ticking unpaid is the way back: the received amount falls to 0 and the whole 300 is owed
    // again.
    click(w.未收选[3]);
    EXPECT_EQ(ticks(w, 3), "未-");
    EXPECT_EQ(w.已收表[3].Text(), "0");
    EXPECT_EQ(w.未结表[3].Caption(), "300");

    click(w.未收选[3]);
    EXPECT_EQ(ticks(w, 3), "--") << "a tick cleared does nothing more";
}

TEST_F(SettlementGridTest, EditsCountOnlyOnceTheQueryIsDone) {
    writeSales();
    月结视窗& w = openYear();
    // Put back by hand to stand for a query still filling the cells. A change made then must not
    // move ticks, recompute or offer the save, since the other figures of the row may not be in
    // place.
    w.settlementGridReady = false;
    w.已收表[3].setText("100");
    EXPECT_EQ(ticks(w, 3), "未-");
    EXPECT_EQ(w.未结表[3].Caption(), "300");
    EXPECT_FALSE(w.储存结帐.Enabled());
}

// ---- Saving ----

TEST_F(SettlementGridTest, SavingWritesTheTwelveMonthsAndSaysSo) {
    writeSales();
    // A line of another year in an unusual form. The save keeps it ahead of the new lines but
    // writes it back in normal form, "01" as "1" and the empty amount as "0".
    writeReceipts("大华", receiptLine("2025年", 1, "01", ""));
    月结视窗& w = openYear();
    click(w.已收选[3]);
    // A part payment typed by hand also ticks the month as received, so July is saved with flag
    // "1" although 67.5 is still owed.
    typeInto(w.已收表[7], "12.50");
    messages.expect("完成 结算表格储存");
    click(w.储存结帐);
    EXPECT_EQ(messages.shown().back().title, "储存完成");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::None);
    std::string expected = receiptLine("2025年", 1, "1", "0");
    for (int m = 1; m <= 12; ++m)
        expected += receiptLine("2026年", m, m == 3 || m == 7 ? "1" : "0", m == 3 ? "300" : m == 7 ? "12.5" : "0");
    EXPECT_EQ(receipts("大华"), expected);
    // Nothing is left to save until the next edit, so the button goes off after a successful save.
    EXPECT_FALSE(w.储存结帐.Enabled());
    EXPECT_EQ(w.已收表[7].Text(), "12.50") << "the grid is not changed by saving";

    reopen();
    月结视窗& again = openYear();
    EXPECT_EQ(ticks(again, 7), "-已");
    EXPECT_EQ(again.已收表[7].Text(), "12.5");
    EXPECT_EQ(again.未结表[7].Caption(), "67.5");
}

// Tab as a person presses it: from January's received cell each press goes
// on through the month's ticks to the next month's cell, a short amount is
// typed in each, and every month keeps what was typed into it.
TEST_F(SettlementGridTest, TabWalksTheTwelveReceivedCellsAndEachKeepsItsAmount) {
    // Every month gets a sale on account, since a month without one has a closed cell and the walk
    // would have no stop there.
    for (int m = 1; m <= 12; ++m) writeMonth(2026, m, creditSaleLine("大华", "未结帐", "100"));
    月结视窗& w = openYear();
    ASSERT_TRUE(w.结帐窗B.Visible());
    typeInto(w.已收表[1], "1");
    for (int m = 2; m <= 12; ++m) {
        forms::Control* at = nullptr;
        // Three presses are enough: the two ticks of the month and then its cell. The fourth only
        // bounds the loop, so a wrong tab order fails the test instead of running on.
        for (int presses = 0; presses < 4; ++presses) {
            forms::testing::pressKey(w, forms::key::Tab);
            at = w.ActiveControl();
            ASSERT_NE(at, nullptr);
            if (dynamic_cast<forms::TextBox*>(at)) break;
            EXPECT_TRUE(at == &w.未收选[m] || at == &w.已收选[m])
                << "month " << m << ": Tab went to " << at->Name() << "(" << at->Index() << ")";
        }
        // Fatal, because the amount typed next would otherwise go into another control and hide
        // where the order broke.
        ASSERT_EQ(at, &w.已收表[m]) << "Tab from month " << m - 1 << " went to " << at->Name() << "("
                                   << at->Index() << ")";
        forms::testing::typeText(w, std::to_string(m));
    }
    std::string expected;
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w.已收表[m].Text(), std::to_string(m));
        // Each amount from 1 to 12 lies under the month's 100, so none is cut back, and each one
        // sets its month to received.
        expected += receiptLine("2026年", m, "1", std::to_string(m));
    }
    messages.expect("完成 结算表格储存");
    click(w.储存结帐);
    EXPECT_EQ(folder.readBytes("\\月结资料\\大华.zip"), test::gbk(expected));
}

TEST_F(SettlementGridTest, AFailedSaveSaysNoCompletionAndLeavesTheFile) {
    writeSales();
    writeReceipts("大华", receiptLine("2025年", 1, "1", "9"));
    月结视窗& w = openYear();
    click(w.已收选[3]);
    // Each write fails, whatever its path, so the file on disk must still be the old one, not an
    // empty or half-written one.
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("大华.zip");
    click(w.储存结帐);
    setWriteFaultForTests({});
    EXPECT_FALSE(messages.anyShownContaining("完成 结算表格储存"));
    EXPECT_EQ(receipts("大华"), receiptLine("2025年", 1, "1", "9"));
    // The button stays on after the failure, as the edits in the grid are still unsaved.
    EXPECT_TRUE(w.储存结帐.Enabled()) << "the receipts can still be saved";
}

TEST_F(SettlementGridTest, AFullFileRefusesTheSave) {
    std::string kept;
    // 1960 to 2009 are 50 years of 12 lines, 600 in all. None belongs to 2026, so the save has no
    // lines to replace and its first new one would be the 601st.
    for (int year = 1960; year < 2010; ++year)
        for (int m = 1; m <= 12; ++m) kept += receiptLine(std::to_string(year) + "年", m, "0", "0");
    writeReceipts("大华", kept);
    writeSales();
    月结视窗& w = openYear();
    click(w.已收选[3]);
    messages.expect("601");
    click(w.储存结帐);
    // The refusal covers the whole save: the file is not filled up with a part of the year, and no
    // older line is dropped to make room.
    EXPECT_EQ(receipts("大华"), kept);
}

TEST_F(SettlementGridTest, ANameFromAnOlderFileThatCannotNameAFileIsNeitherReadNorSaved) {
    // The register refuses such a name when a customer is added, but the loader takes it from the
    // file as it stands.
    writeCustomers(customerLine("../出售资料/设定资料"));
    writeMonth(2026, 3, creditSaleLine("../出售资料/设定资料", "未结帐", "40"));
    月结视窗& w = openYear();
    // The sales are still shown, because there the name is only compared with the one in the sales
    // lines and never becomes a path.
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"1", "40", "0", "0", "0", "40"}));
    click(w.已收选[3]);
    messages.expect("无法作为收款记录的档案名称");
    click(w.储存结帐);
    // The folder must hold the customer file alone, and the place the name would lead to as a path
    // must stay empty too.
    EXPECT_EQ(folder.listFolder("\\月结资料"), (std::vector<std::string>{"月结客户.bat"}));
    EXPECT_FALSE(folder.exists("\\出售资料\\设定资料.zip"));
}

// ---- Month totals ----

TEST_F(SettlementGridTest, AMonthTotalPressesOnlyFromHover) {
    writeSales();
    月结视窗& w = openYear();
    // A press counts only on a total that the mouse has already lit, so this one, sent without a
    // move, has no effect.
    mouseDown(w.月共计[3]);
    EXPECT_EQ(w.月共计[3].ForeColor(), kNormal) << "not hovered first";
    mouseMove(w.月共计[3]);
    EXPECT_EQ(w.月共计[3].ForeColor(), kHover);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击 [滑鼠左键] 可查询3月份 交易资料");
    // Lighting one total puts out the one lit before it, so two are not lit at the same time.
    mouseMove(w.月共计[7]);
    EXPECT_EQ(w.月共计[3].ForeColor(), kNormal);
    EXPECT_EQ(w.月共计[7].ForeColor(), kHover);
    mouseDown(w.月共计[7]);
    EXPECT_EQ(w.月共计[7].ForeColor(), kSelected);
    EXPECT_TRUE(w.月共计[7].FontBold());

    for (int inert : {1, 13}) {  // a month of 0 and the totals row
        mouseMove(w.月共计[inert]);
        mouseDown(w.月共计[inert]);
        EXPECT_EQ(w.月共计[inert].ForeColor(), kNormal) << inert;
        EXPECT_FALSE(w.月共计[inert].FontBold()) << inert;
    }
    mouseMove(w.月共计[7]);
    EXPECT_EQ(w.月共计[7].ForeColor(), kSelected) << "the selected one stays selected";
    // Choosing March takes the colour and the bold type from July; one month is chosen at a time.
    mouseMove(w.月共计[3]);
    mouseDown(w.月共计[3]);
    EXPECT_EQ(w.月共计[3].ForeColor(), kSelected);
    EXPECT_EQ(w.月共计[7].ForeColor(), kNormal);
    EXPECT_FALSE(w.月共计[7].FontBold());

    mouseMove(w.月共计[5]);
    // Moving to a control outside the totals ends the hover as well and replaces the month's hint
    // with the general one.
    mouseMove(w.预设范围);
    EXPECT_EQ(w.月共计[5].ForeColor(), kNormal);
    EXPECT_EQ(w.操纵说明1.Caption(), "滑鼠点击 [共计金额] 可查询该月的交易资料");
    query(w, 0, "2026年");
    EXPECT_EQ(w.月共计[3].ForeColor(), kNormal) << "a new query resets the colours";
}

// ---- A damaged month ----

TEST_F(SettlementGridTest, ADamagedMonthIsRepairedAndTheProgramEnds) {
    writeSales();
    test::setFixedClock(2027, 1, 5);  // the year analysis at the load reads 2027
    // One whole sale is followed by a line that breaks off after two texts, so the repair has
    // something to keep and something to drop.
    writeMonth(2026, 5, creditSaleLine("大华", "", "30") + "\"6901\",\"饮料\"\r\n");
    月结视窗& w = openGrid();
    // At this point the year is still the selector's first one, so the damaged month is reached
    // only when 2026 is picked, after the messages are expected.
    chooseItem(w.查询选项[0], 0);
    messages.expect(kReadError).expect("完成 : 交易记录 档案修复");
    query(w, 0, "2026年");
    EXPECT_EQ(messages.shown()[0].title, "档案需修复提示");
    // The program ends once after a repair, so the query does not go on with figures read before
    // the file was changed.
    EXPECT_EQ(programEnd.count(), 1);
    // The whole sale is kept text for text and the broken line is gone.
    EXPECT_EQ(fromCodePage(folder.readBytes(monthlySalesFile(2026, 5))),
              "\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2\",\"30\",\"1\",\"\",\"\",\"2026年3月8日\",\"大华\",\"\","
              "\"\",\"C1\",42\r\n");
}

TEST_F(SettlementGridTest, AMonthTheRepairCannotMendStopsTheQueryWithTheGridReset) {
    writeSales();
    test::setFixedClock(2027, 1, 5);  // the year analysis at the load reads 2027
    // The broken line is the only one here, so no whole sale is left to keep. The error is shown
    // without a completion, and the program goes on running.
    writeMonth(2026, 5, "\"6901\",\"饮料\"\r\n");
    月结视窗& w = openGrid();
    chooseItem(w.查询选项[0], 0);
    messages.expect(kReadError);
    query(w, 0, "2026年");
    EXPECT_EQ(programEnd.count(), 0);
    // March has sales and comes before May, yet its row is 0: a query that stops clears the grid,
    // so half a year can't be taken for a whole one or saved.
    EXPECT_EQ(row(w, 3), (std::vector<std::string>{"0", "0", "0", "0", "0", "0"}));
    EXPECT_FALSE(w.已收表[3].Enabled());
    EXPECT_FALSE(w.储存结帐.Enabled());
}

// ---- From a new customer to its receipts ----

TEST_F(SettlementGridTest, ANewCustomersYearIsTickedAndSaved) {
    // Replaces the two customers of SetUp with none, so the settlement button starts hidden and
    // has to appear through the add.
    writeCustomers("");
    writeMonth(2026, 12, creditSaleLine("新华", "未结帐", "25.5"));
    月结视窗& w = openLoaded();
    click(w.客户功能);
    typeInto(w.客户名称, "新华");
    typeInto(w.电话一, "0912");
    messages.expect("完成新增月结客户资料");
    click(w.客户储存);
    ASSERT_TRUE(w.读取客户资料.Enabled());
    // The new customer reaches the table and the settlement button only through this reload;
    // without it the selector would have no one to choose.
    w.读取客户资料.fire();
    ASSERT_TRUE(w.结帐设定.Visible());
    click(w.结帐设定);
    query(w, 0, "2026年");
    EXPECT_EQ(row(w, 12), (std::vector<std::string>{"1", "25.5", "0", "0", "0", "25.5"}));
    // Nothing was received yet, so the tick takes over the whole 25.5, and that amount is expected
    // in December's line below.
    click(w.已收选[12]);
    messages.expect("完成 结算表格储存");
    click(w.储存结帐);

    EXPECT_EQ(customerFile(), customerLine("新华", "0912"));
    std::string expected;
    for (int m = 1; m <= 12; ++m)
        expected += receiptLine("2026年", m, m == 12 ? "1" : "0", m == 12 ? "25.5" : "0");
    EXPECT_EQ(receipts("新华"), expected);
}

}  // namespace
}  // namespace tallyro
