// The stock list's queries in the window: kinds narrowing one another, the
// way back, the price bounds with their keys, the date ranges, the supplier
// list from the address book and the reset.
#include "stock/库存管理.h"

#include "members/address_book_file.h"
#include "stock_window_fixture.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::Stock;

using Names = std::vector<std::string>;

// Purchase prices 2, 10, 50, 0, 60; one record without a production date.
const std::vector<Stock> kStock = {
    {.barcode = "1", .category = "饮料", .name = "可乐", .date = "2024年3月5日", .price = "2",
     .quantity = "10", .produced = "2024年1月1日", .supplier = "大同"},
    {.barcode = "2", .category = "零食", .name = "薯片", .date = "2024年3月10日", .price = "10",
     .quantity = "3", .produced = "", .supplier = "新光"},
    {.barcode = "3", .category = "饮料", .name = "雪碧", .date = "2024年2月28日", .price = "50",
     .quantity = "2", .produced = "2024年2月1日", .supplier = "大同"},
    {.barcode = "4", .category = "饮料", .name = "可乐", .date = "2023年12月31日", .price = "0",
     .quantity = "5", .produced = "2023年12月1日"},
    {.barcode = "5", .category = "零食", .name = "饼干", .date = "2024年3月11日", .price = "60",
     .quantity = "1", .produced = "2024年3月1日", .supplier = "大同"},
};

// Opens the detailed mode on a fixed day, chooses list items by their text and compares the rows
// that are left with the five records above.
class StockQueryTest : public test::StockWindowTest {
protected:
    void SetUp() override {
        // The base sets itself up first, then the clock is put at 1 June 2024, before a test opens
        // the window. The year lists depend on it: they end at 2024年, and the purchase years stand
        // there after the reset.
        StockWindowTest::SetUp();
        test::setFixedClock(2024, 6, 1);
    }
    // The list shown in the detailed query mode.
    库存管理& openDetailed(const std::vector<Stock>& records = kStock) {
        // The records are written before the window opens, so the list starts with all of them.
        writeStock(records);
        库存管理& w = openList();
        click(w.详细查询);
        return w;
    }
    // Returns the first item with the given text, so of two equal suppliers the upper one is
    // taken. A missing text fails the test without stopping it, and the caller goes on with -1.
    static int indexOf(const forms::ComboBox& list, const std::string& text) {
        for (int i = 0; i < list.ListCount(); ++i)
            if (list.List(i) == text) return i;
        ADD_FAILURE() << "no item " << text;
        return -1;
    }
    static void choose(forms::ComboBox& list, const std::string& text) { chooseItem(list, indexOf(list, text)); }
    // Chooses year, month and day of one side of a date range.
    static void chooseSide(forms::ControlArray<forms::ComboBox>& lists, int first, int year, int month, int day) {
        // Each choice raises its list's own event, so a query may run before the side is as
        // wanted. The side starts at index 10 or 20, with the month and the day at the next two.
        choose(lists[first], std::to_string(year) + "年");
        choose(lists[first + 1], std::to_string(month) + "月");
        choose(lists[first + 2], std::to_string(day) + "日");
    }
    void expectFullList(const 库存管理& w) {
        // The quantities are 10 + 3 + 2 + 5 + 1 = 21 and the amounts 20 + 30 + 100 + 0 + 60 = 210.
        // The list has six lines for five records because the heading is its first line.
        EXPECT_EQ(rowNames(w), (Names{"可乐", "薯片", "雪碧", "可乐", "饼干"}));
        EXPECT_EQ(w.数量共计.Tag(), "21");
        EXPECT_EQ(w.花费共计.Tag(), "210");
        EXPECT_EQ(w.查询清单.ListCount(), 6);
    }
};

TEST_F(StockQueryTest, ACategoryKeepsItsRowsWithTheirOwnTotals) {
    库存管理& w = openDetailed();
    // With no query run there is nothing to go back from: the first button is disabled and has no
    // picture, the second is hidden. The query below turns all three around.
    EXPECT_FALSE(w.返回.Enabled());
    EXPECT_TRUE(w.返回.Picture().isEmpty());
    EXPECT_FALSE(w.返回二.Visible());
    EXPECT_EQ(w.返回.ToolTipText(), "重新排列库存清单");
    // The keypad is shown by hand so that its disappearance can be put down to the choice.
    w.数字框.setVisible(true);
    choose(w.查询种类, "饮料");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(rowNames(w), (Names{"可乐", "雪碧", "可乐"}));
    // The running amount is summed afresh over the rows kept: 2 x 10 = 20, then 50 x 2 brings 120,
    // and the free item adds 0 x 5.
    EXPECT_EQ(rowColumn(w, workingColumn::runningAmount), (Names{"20", "120", "120"}));
    // The index still points into the full set of records, counted from 0, so the kept rows give
    // 0, 2, 3 and not their places in the shortened list.
    EXPECT_EQ(rowColumn(w, workingColumn::recordIndex), (Names{"0", "2", "3"}));
    EXPECT_EQ(w.数量共计.Tag(), "17");
    EXPECT_EQ(w.花费共计.Tag(), "120");
    EXPECT_EQ(w.花费共计.Caption(), "累积金额 : 120");
    EXPECT_EQ(w.数量共计.Caption(), "共计数量 : 17");
    EXPECT_EQ(w.查询清单.ListCount(), 4);
    EXPECT_TRUE(w.返回.Enabled());
    EXPECT_TRUE(w.返回.Picture().sameAs(w.返回图[1].Picture()));
    EXPECT_TRUE(w.返回二.Visible());
    // The names of the category, once per record, from every record.
    EXPECT_EQ(lines(w.查询名称), (std::vector<std::string>{"可乐", "雪碧", "可乐"}));
    EXPECT_EQ(w.查询名称.Text(), "请选择要查询的 名称");
}

TEST_F(StockQueryTest, TwoCategoriesInARowFilterTheSameBase) {
    库存管理& w = openDetailed();
    choose(w.查询种类, "饮料");
    // A second query of the same kind does not narrow the first result. It starts again from the
    // rows that stood before the first one; otherwise no snack could be left among the drinks.
    choose(w.查询种类, "零食");
    EXPECT_EQ(rowNames(w), (Names{"薯片", "饼干"}));
    EXPECT_EQ(w.queryKind, "◆");
    // The last index of the base, counted from 0: all five records.
    EXPECT_EQ(w.queryBaseLast, 4);
}

TEST_F(StockQueryTest, ANameNarrowsTheCategoryAndANewCategoryFiltersThatResult) {
    库存管理& w = openDetailed();
    choose(w.查询种类, "饮料");
    // The name is a query of another kind, so the category's three rows become its base. Item 0 is
    // 可乐, which records 0 and 3 carry.
    chooseItem(w.查询名称, 0);
    EXPECT_EQ(rowNames(w), (Names{"可乐", "可乐"}));
    EXPECT_EQ(rowColumn(w, workingColumn::recordIndex), (Names{"0", "3"}));
    chooseItem(w.查询名称, 1);  // a second name filters the category's rows again
    EXPECT_EQ(rowNames(w), (Names{"雪碧"}));
    // The kind changes once more, so the base is now the single row 雪碧, and no snack is in it.
    choose(w.查询种类, "零食");
    EXPECT_EQ(w.workingRowCount, 0);
    // An empty result keeps the heading line, shows totals of 0 and leaves the way back open.
    EXPECT_EQ(w.查询清单.ListCount(), 1);
    EXPECT_EQ(w.数量共计.Tag(), "0");
    EXPECT_EQ(w.花费共计.Tag(), "0");
    EXPECT_TRUE(w.返回.Enabled());
    // Its name list comes from every record, whatever the result.
    EXPECT_EQ(lines(w.查询名称), (std::vector<std::string>{"薯片", "饼干"}));
}

TEST_F(StockQueryTest, BackBringsEveryRecordAndTheNextQueryFiltersThemAll) {
    库存管理& w = openDetailed();
    choose(w.查询种类, "饮料");
    chooseItem(w.查询名称, 0);
    w.数字框.setVisible(true);
    // The press is split in two: holding the button down changes its picture, and letting go
    // brings the records back and takes the picture away.
    mouseDown(w.返回);
    EXPECT_TRUE(w.返回.Picture().sameAs(w.返回图[0].Picture()));
    mouseUp(w.返回);
    EXPECT_FALSE(w.数字框.Visible());
    expectFullList(w);
    EXPECT_FALSE(w.返回.Enabled());
    EXPECT_TRUE(w.返回.Picture().isEmpty());
    EXPECT_FALSE(w.返回二.Visible());
    EXPECT_EQ(w.查询种类.Text(), "请选择要查询的 种类");
    EXPECT_EQ(w.查询名称.ListCount(), 0);
    EXPECT_EQ(w.查询名称.Text(), "请先选择   种类↑");
    // Both snacks are found although the last result held only 可乐, so the base was widened to
    // every record together with the list.
    choose(w.查询种类, "零食");
    EXPECT_EQ(rowNames(w), (Names{"薯片", "饼干"}));

    // The query has brought the second button up again, and pressing it has the same effect as the
    // first.
    click(w.返回二);
    expectFullList(w);
    EXPECT_FALSE(w.返回二.Visible());
    EXPECT_FALSE(w.返回.Enabled());
}

TEST_F(StockQueryTest, TheGuardsOfTheListQueries) {
    库存管理& w = openDetailed();
    w.查询种类.AddItem("请选择要查询的 种类");  // the prompt chosen as an item
    // The prompt is no category. Taken as one it would match no record and empty the list, so five
    // rows and a disabled way back show that no query ran.
    chooseItem(w.查询种类, w.查询种类.ListCount() - 1);
    EXPECT_EQ(w.workingRowCount, 5);
    EXPECT_FALSE(w.返回.Enabled());
    w.查询厂商.AddItem("请选择要查询的 厂商");
    chooseItem(w.查询厂商, w.查询厂商.ListCount() - 1);
    EXPECT_EQ(w.workingRowCount, 5);
    // The name list is empty until a category is chosen, so the blank item is at index 0.
    w.查询名称.AddItem("");
    chooseItem(w.查询名称, 0);
    EXPECT_EQ(w.workingRowCount, 5);
    EXPECT_FALSE(w.返回.Enabled());
}

// ---- Price bounds ----

TEST_F(StockQueryTest, PriceBoundsOfZeroAreNoBound) {
    struct Case {
        const char *low, *high;
        Names kept;
    };
    // Both bounds are inclusive: 10 to 50 keeps the prices 10 and 50. A lower bound of 0 still
    // keeps the item priced 0, an upper bound of 0 does not cut everything off, and a lower bound
    // above the upper one keeps nothing.
    const Case cases[] = {
        {"10", "0", {"薯片", "雪碧", "饼干"}},
        {"0", "50", {"可乐", "薯片", "雪碧", "可乐"}},
        {"10", "50", {"薯片", "雪碧"}},
        {"60", "50", {}},
    };
    库存管理& w = openDetailed();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.low) + " / " + c.high);
        // Puts the list and both bounds back before the next case. In the first round no query has
        // run, so the second button is hidden and the other is taken. The cast gives both branches
        // the common type the conditional needs.
        click(w.返回二.Visible() ? static_cast<forms::Control&>(w.返回二) : w.返回);
        // Setting the text is enough to run the query; no key or button follows.
        w.上下金额[0].setText(c.low);
        w.上下金额[1].setText(c.high);
        EXPECT_EQ(rowNames(w), c.kept);
        EXPECT_EQ(w.queryKind, "▲");
    }
}

TEST_F(StockQueryTest, EveryTypedDigitRunsTheQueryAndOtherKeysAreDropped) {
    库存管理& w = openDetailed();
    forms::TextBox& low = w.上下金额[0];
    // The box holds "0". Because the focus selects it, the first digit replaces it and the text
    // becomes "1", not "01".
    low.SetFocus();
    EXPECT_EQ(low.SelLength(), 1) << "the focus selects the whole text";
    typeText(w, "1");
    EXPECT_EQ(low.Text(), "1");
    EXPECT_EQ(rowNames(w), (Names{"可乐", "薯片", "雪碧", "饼干"}));
    // The bound is now 12, so 2 and 10 fall out. The rows come from the full base again, as each
    // digit is a query of the same kind.
    typeText(w, "2");
    EXPECT_EQ(rowNames(w), (Names{"雪碧", "饼干"}));
    // Point, minus and letter are dropped and the 5 is taken: 125 is above the highest price, 60,
    // so no row is left.
    typeText(w, ".-a5");
    EXPECT_EQ(low.Text(), "125");
    EXPECT_EQ(w.workingRowCount, 0);
    EXPECT_EQ(low.MaxLength(), 10);
}

TEST_F(StockQueryTest, TheResetRunsNoQueryAndSetsTheDateLists) {
    库存管理& w = openDetailed();
    typeInto(w.上下金额[0], "10");
    typeInto(w.上下金额[1], "50");
    ASSERT_EQ(rowNames(w), (Names{"薯片", "雪碧"}));
    // A production year is chosen so that the reset has something to put back in these lists too.
    chooseItem(w.查保期[10], 3);
    mouseUp(w.返回);
    expectFullList(w);
    EXPECT_EQ(w.上下金额[0].Text(), "0");
    EXPECT_EQ(w.上下金额[1].Text(), "0");
    // Setting the bounds back to 0 changes their text, which elsewhere starts a price query. The
    // kind "NO" and the disabled button show that none ran during the reset.
    EXPECT_EQ(w.queryKind, "NO");
    EXPECT_EQ(w.queryBaseKind, "OK");
    EXPECT_FALSE(w.返回.Enabled());
    // 10 is the first index of the start side, 20 that of the end side. The purchase years stand
    // at the clock's year, while the production years go back to their prompt.
    for (int side : {10, 20}) {
        EXPECT_EQ(w.查询期[side].Text(), "2024年");
        EXPECT_EQ(w.查询期[side + 1].Text(), "月");
        EXPECT_EQ(w.查询期[side + 2].Text(), "日");
        EXPECT_EQ(w.查保期[side].Text(), "年");
        EXPECT_EQ(w.查保期[side + 1].Text(), "月");
        EXPECT_EQ(w.查保期[side + 2].Text(), "日");
    }
    EXPECT_EQ(w.查询期[10].List(0), "2005年");
    EXPECT_EQ(w.查询期[10].List(w.查询期[10].ListCount() - 1), "2024年");
    // A price query after the way back filters every record.
    typeInto(w.上下金额[0], "5");
    EXPECT_EQ(rowNames(w), (Names{"薯片", "雪碧", "饼干"}));
}

// ---- Date ranges ----

TEST_F(StockQueryTest, PurchaseDateRanges) {
    struct Case {
        const char* what;
        std::function<void(库存管理&)> choose;
        Names kept;
    };
    // The bounds include their own day: a start of 10 March keeps 薯片 bought that day, an end of 5
    // March keeps 可乐. In the last case the end has already filtered, and an impossible start
    // leaves that result as it is.
    const Case cases[] = {
        {"start only", [](库存管理& w) { chooseSide(w.查询期, 10, 2024, 3, 10); }, {"薯片", "饼干"}},
        {"end only", [](库存管理& w) { chooseSide(w.查询期, 20, 2024, 3, 5); }, {"可乐", "雪碧", "可乐"}},
        {"both, inclusive",
         [](库存管理& w) {
             chooseSide(w.查询期, 10, 2024, 3, 5);
             chooseSide(w.查询期, 20, 2024, 3, 10);
         },
         {"可乐", "薯片"}},
        {"30 February is no start",
         [](库存管理& w) {
             chooseSide(w.查询期, 20, 2024, 3, 5);
             chooseSide(w.查询期, 10, 2024, 2, 30);
         },
         {"可乐", "雪碧", "可乐"}},
    };
    库存管理& w = openDetailed();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case must begin with every record and the date lists reset. In the first round no
        // query has run and the button is still disabled.
        if (w.返回.Enabled()) mouseUp(w.返回);
        c.choose(w);
        EXPECT_EQ(rowNames(w), c.kept);
        EXPECT_EQ(w.queryKind, "★");
    }
}

TEST_F(StockQueryTest, AnIncompleteSideDoesNothingUntilItIsComplete) {
    库存管理& w = openDetailed();
    choose(w.查询期[11], "3月");  // the year stands from the reset, the day is the prompt
    EXPECT_EQ(w.workingRowCount, 5);
    EXPECT_FALSE(w.返回.Enabled());
    EXPECT_EQ(w.queryKind, "NO");
    // The day completes the side, so the query runs with a start of 11 March, the day 饼干 was
    // bought.
    choose(w.查询期[12], "11日");
    EXPECT_EQ(rowNames(w), (Names{"饼干"}));
    // A start of 30 March is later than every purchase, so the list is empty. That makes it
    // visible that the impossible date in the next step leaves the old result standing.
    choose(w.查询期[12], "30日");
    choose(w.查询期[11], "2月");  // 2024年2月30日: the side is not set, nothing happens
    EXPECT_EQ(w.workingRowCount, 0) << "the query with 3月30日 stands";
    // 5 February is a real date and the query runs again, over all five records and not over the
    // empty result: only the purchase of December 2023 is too early.
    choose(w.查询期[12], "5日");
    EXPECT_EQ(rowNames(w), (Names{"可乐", "薯片", "雪碧", "饼干"}));
}

TEST_F(StockQueryTest, ProductionDateRangesNeverKeepRecordsWithoutOne) {
    库存管理& w = openDetailed();
    // The start lies before every production date, so 薯片 is missing only because it has none.
    chooseSide(w.查保期, 10, 2023, 1, 1);
    EXPECT_EQ(rowNames(w), (Names{"可乐", "雪碧", "可乐", "饼干"}));
    EXPECT_EQ(w.queryKind, "□");
    // The end joins the start in one range and is inclusive: 可乐 made on 1 January 2024 stays.
    chooseSide(w.查保期, 20, 2024, 1, 1);
    EXPECT_EQ(rowNames(w), (Names{"可乐", "可乐"}));
}

// ---- Suppliers ----

TEST_F(StockQueryTest, TheSupplierListOffersTheChosenKindFromTheAddressBook) {
    // The address book must be in the folder before the window opens. Its lines are stored in GBK,
    // and 大同 is entered twice to show that the list does not merge equal names.
    folder.writeBytes(kAddressBookFile,
                      test::gbk(test::addressBookLine("厂商", "大同") + test::addressBookLine("客户", "王小明") +
                                test::addressBookLine("厂商", "新光") + test::addressBookLine("厂商", "大同")));
    库存管理& w = openDetailed();
    EXPECT_TRUE(w.选择厂商[0].Value());
    EXPECT_EQ(lines(w.查询厂商), (std::vector<std::string>{"大同", "新光", "大同"}));
    EXPECT_EQ(w.查询厂商.Text(), "请选择要查询的 厂商");
    EXPECT_EQ(w.workingRowCount, 5) << "choosing a kind runs no query";
    click(w.选择厂商[1]);
    EXPECT_EQ(lines(w.查询厂商), (std::vector<std::string>{"王小明"}));
    // No entry has this kind, so the list gets one line saying so instead of staying empty.
    click(w.选择厂商[2]);
    EXPECT_EQ(lines(w.查询厂商), (std::vector<std::string>{"查无厂商资料"}));
    EXPECT_EQ(w.workingRowCount, 5);

    click(w.选择厂商[0]);
    w.数字框.setVisible(true);
    // Records 0, 2 and 4 name this supplier. The kind buttons before it only filled the list, so
    // this is the first query of the test.
    choose(w.查询厂商, "大同");
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(rowNames(w), (Names{"可乐", "雪碧", "饼干"}));
    EXPECT_EQ(w.queryKind, "█");
    click(w.选择厂商[2]);
    chooseItem(w.查询厂商, 0);  // "查无厂商资料" is matched as a supplier's name
    EXPECT_EQ(w.workingRowCount, 0);
}

TEST_F(StockQueryTest, WithoutAnAddressBookTheSupplierListIsEmptyAndItsTextStays) {
    库存管理& w = openDetailed();
    EXPECT_EQ(w.查询厂商.ListCount(), 0);
    w.查询厂商.setText("手写的厂商");
    // With no address book the kind button leaves the list empty, without the line for a kind that
    // has no entries, and does not overwrite the text.
    click(w.选择厂商[1]);
    EXPECT_EQ(w.查询厂商.ListCount(), 0);
    EXPECT_EQ(w.查询厂商.Text(), "手写的厂商");
    EXPECT_EQ(w.workingRowCount, 5);
}

}  // namespace
}  // namespace tallyro
