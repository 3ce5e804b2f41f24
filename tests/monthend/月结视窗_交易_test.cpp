// The month transactions in the window: a month total opens the customer's
// lines, the column switches and payment filter rebuild them, a picked line
// is deleted or returned with the checks before, and the two spreadsheet
// exports.
#include "monthend_window_fixture.h"

#include <filesystem>

#include "platform/forms/desktop.h"
#include "stores/record_file.h"
#include "stores/shared_state.h"
#include "platform/forms/control_metrics.h"
#include "support/forms/fit_check.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::customerLine;

// Nothing is escaped, so a text with a quote in it would break the line's fields.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// One sale, by default an on-account sale to 大华. The tests name only the members they change, and
// such initializers must follow the order of declaration, so reordering the members breaks them.
// The amount is for the whole line, not for one piece.
struct Sale {
    std::string customer = "大华", status = "未结帐", amount = "10", quantity = "1", day = "3";
    std::string barcode = "6901", name = "可乐";
};

// Year and month go only into the date text. The file is chosen separately in writeMonth, so a
// line for another month needs its month given in both places.
std::string saleLine(const Sale& s, int year = 2026, int month = 3) {
    return quoted(s.barcode) + ",\"饮料\"," + quoted(s.name) + ",\"330ml\",2," + s.amount + "," + s.quantity +
           ",\"\",\"\",\"" + std::to_string(year) + "年" + std::to_string(month) + "月" + s.day + "日\"," +
           quoted(s.customer) + "," + quoted(s.status) + ",\"\",\"C1\",43\r\n";
}

// The first four fields equal those of a default saleLine, which is how a return finds the goods
// again. The sold quantity is the twelfth field, and the links are filled up with empty ones to
// 15.
std::string catalogueLine(const std::string& sold, const std::vector<std::string>& links) {
    std::string line = "\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2\",\"10\",\"\",\"\",\"\",\"\",\"\"," + quoted(sold) +
                       ",\"\",\"\",\"\"";
    for (std::size_t k = 0; k < 15; ++k) line += "," + quoted(k < links.size() ? links[k] : "");
    return line + "\r\n";
}

// A link in the catalogue names a stock row by its class, name and size run together: the row for
// 瓶子 is reached as 材料瓶子大.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"材料\"," + quoted(name) + ",\"大\",\"2026年1月5日\",\"5\"," + quoted(quantity) +
           ",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

class MonthTransactionsWindowTest : public test::MonthEndWindowTest {
protected:
    // The base class comes first because it prepares the folder that the customers are written
    // into. The fixed clock keeps the tests independent of the day they run on.
    void SetUp() override {
        MonthEndWindowTest::SetUp();
        test::setFixedClock(2026, 12, 12);
        writeCustomers(customerLine("大华") + customerLine("张 三"));
    }
    // March: 大华 on the 3rd (10 for 3, on account) and on the 17th (25
    // for 2, paid), other lines between.
    void writeMarch() {
        // 大华's lines stand at positions 0 and 3 of the file, counted from zero. The gap between
        // them shows whether a position in the file is mixed up with a row number.
        writeMonth(2026, 3,
                   saleLine({.quantity = "3", .day = "3"}) + saleLine({.customer = "小李", .amount = "99"}) +
                       saleLine({.customer = "", .status = ""}) +
                       saleLine({.status = "", .amount = "25", .quantity = "2", .day = "17", .name = "雪碧汽水"}));
    }
    // Both files have to be on disk before the two loads at the end, which fill the shared tables
    // from them. The stock rows come out as 瓶子 at 0, 盖子 at 1 and 桶子 at 2.
    void writeCatalogueAndStock(const std::string& sold, const std::vector<std::string>& links) {
        folder.writeBytes(kCatalogueFile, test::gbk(catalogueLine(sold, links)));
        folder.writeBytes(kStockFile,
                          test::gbk(stockLine("瓶子", "10") + stockLine("盖子", "4") + stockLine("桶子", "0")));
        读取出售设定();
        读取库存商品();
    }
    std::string march() const { return fromCodePage(folder.readBytes(monthlySalesFile(2026, 3))); }

    // The grid of a customer (by its place in the list) in 2026.
    月结视窗& openYear(int customer = 0, const std::string& year = "2026年") {
        月结视窗& w = openLoaded();
        click(w.结帐设定);
        chooseItem(w.查询选项[0], customer);
        // The year is found by its text, so its place in the selector does not matter. A year that
        // is not offered leaves the choice as it was, without failing here.
        for (int i = 0; i < w.查询选项[1].ListCount(); ++i)
            if (w.查询选项[1].List(i) == year) chooseItem(w.查询选项[1], i);
        return w;
    }
    // The transactions open on the press itself, so no release is sent.
    static void pressMonth(月结视窗& w, int month) {
        mouseMove(w.月共计[month]);
        mouseDown(w.月共计[month]);
    }
    // The sales file has to be written before this call, since the year is read on the way.
    月结视窗& openMarch() {
        月结视窗& w = openYear();
        pressMonth(w, 3);
        return w;
    }
    // Picks data row `row` of transactionRows through its list line.
    static void pickRow(月结视窗& w, int row) { clickItem(w.取货清单, w.取货清单.ListCount() - row - 1); }
};

// ---- The list ----

TEST_F(MonthTransactionsWindowTest, AMonthTotalListsTheCustomersLinesLastFirst) {
    writeMarch();
    月结视窗& w = openMarch();
    EXPECT_TRUE(w.取或资料窗.Visible());
    ASSERT_EQ(w.monthSaleLineCount, 2);
    EXPECT_EQ(w.monthSaleLines[0].lineIndex, "0");
    EXPECT_EQ(w.monthSaleLines[1].lineIndex, "3") << "every line of the file counts";
    EXPECT_EQ(w.transactionMonth, 3);
    ASSERT_EQ(w.transactionRowCount, 2);
    EXPECT_EQ(w.transactionRows[0].columns[kDayColumn], "3日");
    EXPECT_EQ(w.transactionRows[1].columns[kDayColumn], "17日");
    EXPECT_EQ(w.transactionRows[2].columns[kBarcodeColumn], "条码号") << "the header after the rows";
    // The unit price is the amount divided by the quantity, to four decimals at most: 10 / 3 gives
    // 3.3333 and 25 / 2 gives 12.5.
    EXPECT_EQ(w.transactionRows[0].columns[kUnitPriceColumn], "3.3333");
    EXPECT_EQ(w.transactionRows[1].columns[kUnitPriceColumn], "12.5");
    EXPECT_EQ(w.transactionRows[1].columns[kNameColumn], "雪碧汽水") << "kept unpadded";
    const std::vector<std::string> list = lines(w.取货清单);
    ASSERT_EQ(list.size(), 3u);
    // The name column is as wide as the longest name plus two spaces. 雪碧汽水 takes 8 bytes, so 可乐
    // with its 4 bytes gets 6 spaces.
    EXPECT_TRUE(list[0].starts_with("条码号  分类  名称      规格   交易价  ")) << list[0];
    EXPECT_NE(list[1].find("雪碧汽水  330ml"), std::string::npos) << list[1];
    // The running total grows from the oldest row to the newest, 10 and then 10 + 25 = 35. As the
    // newest line is on top, the top line carries the full sum.
    EXPECT_TRUE(list[1].ends_with("现金      35")) << list[1];
    EXPECT_NE(list[2].find("可乐      330ml"), std::string::npos) << "padded to 10 bytes: " << list[2];
    EXPECT_TRUE(list[2].ends_with("月结      10")) << list[2];
    EXPECT_EQ(w.取货清单.Tag(), "35") << "the running total of the top line";
}

TEST_F(MonthTransactionsWindowTest, TheSidewaysScrollOnlyInANarrowWindow) {
    writeMarch();
    月结视窗& w = openYear();
    w.setWidth(12000);
    pressMonth(w, 3);
    EXPECT_EQ(w.取货清单.horizontalExtent(), 1300);
    // The extent is cleared by hand so that the rebuild below would be noticed if it set it again.
    // 12015 is one pixel, or 15 units, wider than the 12000 that still gets the sideways scroll.
    w.取货清单.setHorizontalExtent(0);
    w.setWidth(12015);
    click(w.显示选项[0]);
    EXPECT_EQ(w.取货清单.horizontalExtent(), 0);
}

TEST_F(MonthTransactionsWindowTest, ColumnSwitchesRebuildAndUntickedLinesStayPickable) {
    writeMarch();
    月结视窗& w = openMarch();
    click(w.显示选项[0]);
    EXPECT_EQ(w.显示选项[0].Value(), 0);
    EXPECT_TRUE(lines(w.取货清单)[0].starts_with("分类")) << "no barcode column";
    EXPECT_EQ(w.transactionRows[0].columns[kBarcodeColumn], "");
    click(w.显示选项[9]);
    EXPECT_EQ(w.取货清单.Tag(), "0") << "the total runs only with its column";
    // Columns 0 and 9 are off already, so this turns off the rest. The list keeps its three lines,
    // now empty, and a click still finds its row by position.
    for (int k = 1; k < 9; ++k) click(w.显示选项[k]);
    EXPECT_EQ(lines(w.取货清单), (std::vector<std::string>{"", "", ""}));
    pickRow(w, 1);
    EXPECT_TRUE(w.删除或退货.Visible());
    EXPECT_EQ(w.selectedTransactionRow, 1);
    // The shared index holds the line's position in the sales file, 3, and not its row number, 1.
    EXPECT_EQ(selectedRecordIndex, 3);
    clickItem(w.取货清单, 0);
    EXPECT_FALSE(w.删除或退货.Visible()) << "the header hides the box";
}

TEST_F(MonthTransactionsWindowTest, TheFilterTakesLinesOnAccountOrTheOthers) {
    writeMarch();
    月结视窗& w = openMarch();
    // Each filter builds the rows anew from the held lines, so row 0 is a different sale under
    // each choice; lineIndex tells which one it is.
    click(w.交易方式[1]);
    ASSERT_EQ(w.transactionRowCount, 1);
    EXPECT_EQ(w.transactionRows[0].lineIndex, "0");
    click(w.交易方式[2]);
    ASSERT_EQ(w.transactionRowCount, 1);
    EXPECT_EQ(w.transactionRows[0].lineIndex, "3") << "\"\" is cash";
    click(w.显示选项[4]);
    EXPECT_TRUE(w.交易方式[2].Value()) << "a column switch keeps the filter";
    EXPECT_EQ(w.transactionRowCount, 1);

    // May's file appears only after the year was read, so the customer is chosen again before May
    // is pressed. Its single line is paid, which leaves the on-account filter nothing to show.
    writeMonth(2026, 5, saleLine({.status = ""}, 2026, 5));
    click(w.结帐设定);
    chooseItem(w.查询选项[0], 0);
    pressMonth(w, 5);
    EXPECT_TRUE(w.交易方式[0].Value()) << "another month starts with every line";
    click(w.交易方式[1]);
    EXPECT_EQ(w.取货清单.ListCount(), 1) << "the header alone";
}

TEST_F(MonthTransactionsWindowTest, NoLineOfTheCustomerSaysSoAndForgetsTheMonth) {
    writeMarch();
    月结视窗& w = openMarch();
    // March 2009 has a file, but with another customer's line only. That case gets a message,
    // while a month without a file passes in silence.
    writeMonth(2009, 3, saleLine({.customer = "小李"}, 2009, 3));
    for (int i = 0; i < w.查询选项[1].ListCount(); ++i)
        if (w.查询选项[1].List(i) == "2009年") chooseItem(w.查询选项[1], i);
    messages.expect("抱歉查无 2009年3 月份的 取货记录");
    w.读取交易资料(3);
    EXPECT_EQ(messages.shown().back().title, "查无资料 提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.monthSaleLineCount, 0);
    EXPECT_EQ(w.取货清单.ListCount(), 0);
    // With no month held even the header row goes; a filter that matches nothing keeps it.
    EXPECT_TRUE(w.transactionRows.empty());
    w.读取交易资料(4);  // no file: nothing at all
}

TEST_F(MonthTransactionsWindowTest, AMonthFileGoneSinceTheGridWasReadLeavesNothingToPick) {
    writeMarch();
    月结视窗& w = openMarch();
    // The file vanishes while its lines are on show. Reading the month again has to empty the list
    // and hide the panel, or a line could still be picked by a position in a file that is gone.
    std::filesystem::remove(std::filesystem::u8path(folder.abs(monthlySalesFile(2026, 3))));
    w.读取交易资料(3);
    EXPECT_TRUE(messages.shown().empty());
    EXPECT_EQ(w.取货清单.ListCount(), 0);
    EXPECT_FALSE(w.取或资料窗.Visible());
}

TEST_F(MonthTransactionsWindowTest, HintsOfTheSwitchesFilterAndList) {
    writeMarch();
    月结视窗& w = openMarch();
    mouseMove(w.显示选项[7]);
    EXPECT_EQ(w.操纵说明1.Caption(), "若不需要 显示 [交易日期] 请点选");
    // The hint offers the opposite of the present state, so it changes with the tick. The pointer
    // has to move again before the new text appears.
    click(w.显示选项[7]);
    mouseMove(w.显示选项[7]);
    EXPECT_EQ(w.操纵说明1.Caption(), "若需要 显示 [交易日期] 请点选");
    mouseMove(w.交易方式[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "排列 月结 的交易记录");
    mouseMove(w.取货清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击 [交易资料] 可对此交易进行 [删除] 或 [退货]");
    mouseMove(w.转至Excel[1]);
    EXPECT_TRUE(shows(w.转至Excel[1], "Excel_亮"));
    // Moving onto the bare panel is what clears the hint and puts the raised picture back.
    mouseMove(w.取或资料窗);
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_TRUE(shows(w.转至Excel[1], "Excel_凸"));
}

// ---- Delete and return ----

TEST_F(MonthTransactionsWindowTest, ADeleteRemovesOnlyThatLineOfTheSharedFile) {
    writeMarch();
    const std::string before = march();
    月结视窗& w = openMarch();
    pickRow(w, 1);
    mouseMove(w.确定删除);
    EXPECT_EQ(w.按钮说明.Caption(), "删除交易记录\r\n\r\n直接删除 : 雪碧汽水");
    // The expected message and its answer are queued before the click, because the question comes
    // up while the click is still being handled.
    messages.expect("确定要将 [雪碧汽水] 的交易资料进行删除动作吗 ?\r\n删除后，此交易记录将会取消，库存量不会增加回数量",
                    MsgAnswer::No);
    click(w.确定删除);
    EXPECT_EQ(march(), before) << "No changes nothing";
    EXPECT_TRUE(w.删除或退货.Visible());

    messages.expect("确定要将 [雪碧汽水]", MsgAnswer::Yes).expect("完成 : 交易资料删除");
    click(w.确定删除);
    const std::string after = march();
    EXPECT_EQ(after.find("雪碧汽水"), std::string::npos);
    EXPECT_NE(after.find("小李"), std::string::npos);
    EXPECT_NE(after.find("3月3日"), std::string::npos);
    // Four lines were written and one was deleted, so three line ends remain.
    EXPECT_EQ(std::count(after.begin(), after.end(), '\n'), 3);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_FALSE(w.取或资料窗.Visible());
    EXPECT_EQ(w.取货清单.ListCount(), 0) << "nothing of the old positions stays";
    EXPECT_TRUE(w.monthSaleLines.empty());
    EXPECT_TRUE(w.transactionRows.empty());
    // 雪碧汽水 was 大华's only sale in March not on account, so the count of paid lines falls from 1 to
    // 0.
    EXPECT_EQ(w.收现表[3].Caption(), "0") << "the grid read the year again";
    click(w.结帐设定);
    EXPECT_FALSE(w.取或资料窗.Visible());
}

// A line left by the delete is written in the edit form (mark 50), its
// texts' bytes as they were, a byte the code page cannot decode included.
TEST_F(MonthTransactionsWindowTest, ADeleteKeepsTheBytesOfTheLinesItLeaves) {
    writeMarch();
    const std::string path = monthlySalesFile(2026, 3);
    std::string bytes = folder.readBytes(path);
    // The byte FF takes the place of 李, so the name no longer decodes. A delete that decoded the
    // lines and encoded them again would lose it.
    bytes.replace(bytes.find(test::gbk("\"小李\"")), test::gbk("\"小李\"").size(), test::gbk("\"小") + "\xFF\"");
    folder.writeBytes(path, bytes);
    // The search starts before the file's final line end and so finds the end of the line before
    // the last. Adding 2 keeps that line's own \r\n.
    std::string expected = bytes.substr(0, bytes.rfind("\r\n", bytes.size() - 3) + 2);  // 雪碧汽水, the last line, gone
    // The lines that stay get 50 in place of 43 as their closing mark. The loop ends because the
    // replaced text no longer matches.
    for (std::size_t at; (at = expected.find(",43\r\n")) != std::string::npos;) expected.replace(at, 3, ",50");
    月结视窗& w = openMarch();
    pickRow(w, 1);
    messages.expect("确定要将 [雪碧汽水]", MsgAnswer::Yes).expect("完成 : 交易资料删除");
    click(w.确定删除);
    EXPECT_EQ(folder.readBytes(path), expected);
}

// The box names the line picked now from the moment it opens, whatever an
// earlier line's hints left in it: one hovered over and left for another,
// or one deleted before the month was opened again.
TEST_F(MonthTransactionsWindowTest, TheBoxNamesTheLinePickedNowFromTheMomentItOpens) {
    struct Case {
        const char* name;
        std::function<void(月结视窗&)> before;
    };
    const Case cases[] = {
        {"another line hovered over",
         [](月结视窗& w) {
             // The hover over the delete button leaves 雪碧汽水 in the hint, and the box is still open
             // when the other line is picked.
             pickRow(w, 1);
             mouseMove(w.确定退货);
             mouseMove(w.确定删除);
         }},
        {"another line deleted",
         [this](月结视窗& w) {
             pickRow(w, 1);
             mouseMove(w.确定删除);
             messages.expect("确定要将 [雪碧汽水]", MsgAnswer::Yes).expect("完成 : 交易资料删除");
             click(w.确定删除);
             // The delete closed the panel, so March is opened again from the grid. 可乐 is then the
             // only row left.
             pressMonth(w, 3);
         }},
    };
    for (const Case& c : cases) {
        // The second case deletes a line, so the month is written afresh for each case, and the
        // window is unloaded at the end of each.
        writeMarch();
        月结视窗& w = openMarch();
        c.before(w);
        pickRow(w, 0);
        ASSERT_TRUE(forms::testing::widgetShown(w.删除或退货)) << c.name;
        // Both checks are needed: an empty caption would pass the first one alone.
        EXPECT_EQ(w.按钮说明.Caption().find("雪碧汽水"), std::string::npos) << c.name << ": " << w.按钮说明.Caption();
        EXPECT_NE(w.按钮说明.Caption().find("可乐"), std::string::npos) << c.name << ": " << w.按钮说明.Caption();
        reopen();
    }
}

TEST_F(MonthTransactionsWindowTest, TheBoxHintsShowWholeWithALongNameAndQuantity) {
    writeMonth(2026, 3, saleLine({.amount = "1234567.89", .quantity = "99999", .name = "特级原味综合坚果礼盒装A"}));
    月结视窗& w = openMarch();
    pickRow(w, 0);
    ASSERT_TRUE(w.删除或退货.Visible());
    // As the box opens, then with the pointer over it and its two buttons.
    for (forms::Control* hovered : std::vector<forms::Control*>{nullptr, &w.删除或退货, &w.确定删除, &w.确定退货}) {
        if (hovered) mouseMove(*hovered);
        std::vector<forms::testing::FitFinding> cuts;
        // Only the hint's own findings count here, for the open box also covers part of the list.
        for (const auto& finding : forms::testing::fitFindings(w))
            if (finding.control == &w.按钮说明) cuts.push_back(finding);
        EXPECT_TRUE(cuts.empty()) << forms::testing::describe(cuts);
    }
    // The pointer was over the return button last, so the return's text is the one that stays.
    EXPECT_EQ(w.按钮说明.Caption(), "进行交易退货\r\n\r\n退货商品 : 特级原味综合坚果礼盒装A\r\n退回库存数量 : 99999");
}

TEST_F(MonthTransactionsWindowTest, TheYearAMonthsLinesAndTheDeleteBoxShowEveryTextWhole) {
    using forms::testing::describe;
    using forms::testing::fitFindings;
    writeMonth(2026, 3, saleLine({.amount = "12345.67", .quantity = "99999", .name = "特级原味综合坚果礼盒装A"}));
    月结视窗& w = openYear();
    // Here the whole window is checked at each stage, where the test before looks at the hint
    // alone.
    EXPECT_TRUE(fitFindings(w).empty()) << "the year\n" << describe(fitFindings(w));
    pressMonth(w, 3);
    EXPECT_TRUE(fitFindings(w).empty()) << "a month's lines\n" << describe(fitFindings(w));
    pickRow(w, 0);
    mouseMove(w.确定退货);
    // The box is laid over the lines while one is picked; they show whole
    // again when it closes.
    const std::vector<forms::testing::FitAllowance> overTheLines = {{&w.取货清单, "under the delete box"}};
    EXPECT_TRUE(fitFindings(w, overTheLines).empty()) << "the delete box\n" << describe(fitFindings(w, overTheLines));
}

// On either screen the box lies over the lines, clear of the list's scroll
// bars (the sideways one of a narrow window too) and of the panel's other
// controls, so that the list still scrolls while a line is picked.
TEST_F(MonthTransactionsWindowTest, TheDeleteBoxLeavesTheListsScrollBarsAndThePanelsButtonsFree) {
    using forms::testing::rectOnWindow;
    using forms::testing::WindowRect;
    // 28 lines are written so that the list has plenty to scroll.
    std::string month;
    for (int day = 1; day <= 28; ++day) month += saleLine({.day = std::to_string(day)});
    writeMonth(2026, 3, month);
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The screen size is set before the window is opened, and the reopen at the end of each
        // round unloads the window, so none is carried over from the other size.
        forms::setScreenPixels(width, height);
        月结视窗& w = openYear();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        pressMonth(w, 3);
        pickRow(w, 0);
        ASSERT_TRUE(w.删除或退货.Visible());
        EXPECT_TRUE(forms::testing::shownWhole(w.删除或退货)) << forms::testing::placeOf(w.删除或退货);
        const WindowRect box = rectOnWindow(w.删除或退货), list = rectOnWindow(w.取货清单);
        // The metrics are in pixels and the rectangles in units of 15 to a pixel. The strip takes
        // in the list's border as well as the bar.
        const double bar = (forms::metrics::kScrollBar + forms::metrics::kSunkenBorder) * 15.0;
        const WindowRect upright{list.left + list.width - bar, list.top, bar, list.height};
        EXPECT_FALSE(box.meets(upright)) << "the box covers the list's vertical scroll bar";
        // The strip along the bottom is checked only when the list scrolls sideways, as there is
        // no such bar otherwise.
        if (w.取货清单.horizontalExtent() > 0) {
            const WindowRect sideways{list.left, list.top + list.height - bar, list.width, bar};
            EXPECT_FALSE(box.meets(sideways)) << "the box covers the list's sideways scroll bar";
        }
        std::vector<const forms::Control*> others = {&w.列印钮[1], &w.转至Excel[1]};
        for (int k : w.交易方式.indices()) others.push_back(&w.交易方式[k]);
        for (int k : w.显示选项.indices()) others.push_back(&w.显示选项[k]);
        for (const forms::Control* other : others) EXPECT_FALSE(box.meets(rectOnWindow(*other)));
        reopen();
    }
    // The screen size outlives the window, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

TEST_F(MonthTransactionsWindowTest, ALineChangedOnDiskIsRefused) {
    writeMarch();
    月结视窗& w = openMarch();
    pickRow(w, 1);
    // The two lines between 大华's sales are gone, so 雪碧汽水 now stands at position 1 while the window
    // still holds 3. The delete has to notice this after the Yes and leave the file alone.
    writeMonth(2026, 3, saleLine({.quantity = "3", .day = "3"}) +
                            saleLine({.status = "", .amount = "25", .quantity = "2", .day = "17", .name = "雪碧汽水"}));
    const std::string changed = march();
    messages.expect("确定要将 [雪碧汽水]", MsgAnswer::Yes).expect("已经变更");
    click(w.确定删除);
    EXPECT_EQ(march(), changed);
    EXPECT_FALSE(messages.anyShownContaining("完成"));
}

TEST_F(MonthTransactionsWindowTest, AFailedDeleteOrReturnSaysNoCompletion) {
    writeMarch();
    // The link to 瓶子 gives a return something to change: had it gone on after the failed delete,
    // the stock would read 13 instead of 10.
    writeCatalogueAndStock("1", {"材料瓶子大"});
    const std::string before = march();
    const std::string catalogue = folder.readBytes(kCatalogueFile);
    月结视窗& w = openMarch();
    // Every write fails from here on, until the empty function below lifts the fault.
    setWriteFaultForTests([](std::string_view) { return true; });
    for (forms::Image* button : {&w.确定删除, &w.确定退货}) {
        pickRow(w, 0);
        // The wording of the failure messages is not under test. Only the question needs a set
        // answer, and its opening is the same for both buttons.
        messages.allowUnexpected(true);
        messages.expect("确定要将 [可乐]", MsgAnswer::Yes);
        click(*button);
    }
    setWriteFaultForTests({});
    EXPECT_FALSE(messages.anyShownContaining("完成"));
    EXPECT_EQ(march(), before);
    EXPECT_EQ(folder.readBytes(kCatalogueFile), catalogue) << "a return stops with the failed delete";
    EXPECT_EQ(stockTable[0].quantity, "10");
}

TEST_F(MonthTransactionsWindowTest, AReturnGivesTheQuantityBackToEachLinkedStockRow) {
    writeMarch();
    // 瓶子 is linked twice, 没有 matches no stock row and 桶子 starts at 0. With 3 pieces returned, 瓶子
    // goes 10 + 3 + 3 = 16, 盖子 4 + 3 = 7 and 桶子 0 + 3 = 3; the link without a row is passed over.
    writeCatalogueAndStock("1", {"材料瓶子大", "材料盖子大", "材料瓶子大", "材料没有大", "材料桶子大"});
    月结视窗& w = openMarch();
    click(w.交易方式[1]);
    pickRow(w, 0);
    mouseMove(w.确定退货);
    EXPECT_EQ(w.按钮说明.Caption(), "进行交易退货\r\n\r\n退货商品 : 可乐\r\n退回库存数量 : 3");
    messages.expect("确定要将 [可乐] 的交易资料进行退货动作吗 ?\r\n退货后，此交易记录将会删除，库存量将会增加回数量",
                    MsgAnswer::Yes)
        .expect("完成 商品退货 工作");
    click(w.确定退货);
    EXPECT_EQ(march().find("\"大华\",\"未结帐\""), std::string::npos);
    EXPECT_NE(march().find("雪碧汽水"), std::string::npos);
    // The sold quantity may fall below zero: 1 - 3 = -2.
    EXPECT_EQ(catalogueTable[0].soldQuantity, "-2") << "reloaded";
    EXPECT_EQ(stockTable[0].quantity, "16") << "a doubled link gives back twice";
    EXPECT_EQ(stockTable[1].quantity, "7");
    EXPECT_EQ(stockTable[2].quantity, "3");
    // Emptying both stores and loading them again shows that the figures reached the files and
    // were not only changed in memory.
    resetCatalogueStore();
    resetStockStore();
    读取出售设定();
    读取库存商品();
    EXPECT_EQ(catalogueTable[0].soldQuantity, "-2") << "written";
    EXPECT_EQ(stockTable[0].quantity, "16");
    EXPECT_EQ(stockTable[1].quantity, "7");
    EXPECT_EQ(w.未结表[3].Caption(), "0") << "the grid read the year again";
    EXPECT_EQ(w.取货清单.ListCount(), 0);
}

TEST_F(MonthTransactionsWindowTest, AReturnOfGoodsNoLongerSoldKeepsTheLine) {
    writeMarch();
    writeCatalogueAndStock("1", {"材料瓶子大"});
    // The line still says 330ml, so the goods are no longer found. The search fails before
    // anything is written, and so the sale stays in its file and the stock is not raised.
    catalogueTable[0].spec = "500ml";  // the catalogue changed since
    const std::string before = march();
    月结视窗& w = openMarch();
    pickRow(w, 0);
    messages.expect("退货动作吗", MsgAnswer::Yes).expect("查无相对印的 出售资料 无法完成 [出售数量] 退回动作");
    click(w.确定退货);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(march(), before);
    EXPECT_FALSE(messages.anyShownContaining("完成 商品退货 工作"));
    EXPECT_EQ(stockTable[0].quantity, "10");
}

// ---- Exports ----

TEST_F(MonthTransactionsWindowTest, TheRegisterExportWithoutCustomers) {
    // This takes away the customers that SetUp wrote. The release then still copies the heading
    // row.
    std::filesystem::remove(std::filesystem::u8path(folder.abs(kCreditCustomerFile)));
    月结视窗& w = open();
    mouseMove(w.转至Excel[0]);
    EXPECT_EQ(w.操纵说明1.Caption(), "资料不足 无法转移至 EXCEL 中 ");
    messages.expect("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移");
    mouseDown(w.转至Excel[0]);
    EXPECT_TRUE(shows(w.转至Excel[0], "Excel_凹"));
    mouseUp(w.转至Excel[0]);
    EXPECT_EQ(forms::Clipboard::GetText(), "客户名称\t电话号码一\t电话号码二\t传真号码\t地址\t备注\r\n");
    EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
}

TEST_F(MonthTransactionsWindowTest, TheRegisterExportNewestFirst) {
    月结视窗& w = openLoaded();
    mouseMove(w.转至Excel[0]);
    EXPECT_EQ(w.操纵说明1.Caption(), "将清单资料 转移到 EXCEL 中");
    messages.expect("完成记忆载入");
    // The release alone does the copying; the press before it only changes the picture.
    mouseUp(w.转至Excel[0]);
    EXPECT_EQ(forms::Clipboard::GetText(),
              "客户名称\t电话号码一\t电话号码二\t传真号码\t地址\t备注\r\n张 三\t\t\t\t\t\r\n大华\t\t\t\t\t\r\n");
}

// The customer button and the register's export pressed where they show,
// as a person presses them: the export looks pressed while held and copies
// on the release.
TEST_F(MonthTransactionsWindowTest, ARealPressOnTheRegisterExportCopiesTheCustomers) {
    月结视窗& w = openLoaded();
    messages.expect("完成记忆载入");
    forms::testing::clickWhereShown(w.客户功能);
    ASSERT_TRUE(w.新增客户窗.Visible());
    EXPECT_TRUE(forms::testing::clickPictureButton(w.转至Excel[0]).changedWhileHeld);
    EXPECT_TRUE(forms::Clipboard::GetText().starts_with("客户名称\t电话号码一\t"));
    EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
}

TEST_F(MonthTransactionsWindowTest, TheTransactionExportTakesEveryHeldLineWhateverTheFilter) {
    writeMarch();
    月结视窗& w = openMarch();
    // The filter leaves only 可乐 in the list, yet both rows are exported, newest first. The status
    // goes out as stored, so a paid sale has an empty field where the list shows 现金.
    click(w.交易方式[1]);
    messages.expect("完成记忆载入");
    mouseUp(w.转至Excel[1]);
    EXPECT_EQ(forms::Clipboard::GetText(),
              "条码\t分类\t品名\t规格\t交易价\t数量\t交易日期\t结帐状况\t累积金额\r\n"
              "6901\t饮料\t雪碧汽水\t330ml\t25\t2\t17日\t\t35\r\n"
              "6901\t饮料\t可乐\t330ml\t10\t3\t3日\t未结帐\t10\r\n");
}

TEST_F(MonthTransactionsWindowTest, TheTransactionExportNeedsTwoListLines) {
    // The month holds one paid line, which the on-account filter hides. The header alone is not
    // enough for an export, although a line is held.
    writeMonth(2026, 3, saleLine({.status = ""}));
    月结视窗& w = openMarch();
    click(w.交易方式[1]);
    ASSERT_EQ(w.取货清单.ListCount(), 1);
    // The marker text would be overwritten if anything were copied.
    forms::Clipboard::SetText("untouched");
    mouseMove(w.转至Excel[1]);
    EXPECT_EQ(w.操纵说明1.Caption(), "资料不足 无法转移至 EXCEL 中 ");
    mouseUp(w.转至Excel[1]);
    EXPECT_EQ(forms::Clipboard::GetText(), "untouched");
    EXPECT_TRUE(messages.shown().empty());
}

// ---- The statement designer ----

// Opened as a user opens it, through the settlement tab and a month's
// total: the settings bar shows at the first opening, with the sheet under
// it; a bar the user closed stays closed at the next opening until the
// settings button brings it back.
TEST_F(MonthTransactionsWindowTest, TheStatementDesignerShowsItsSettingsBarAtItsFirstOpening) {
    writeMarch();
    月结视窗& w = openMarch();
    click(w.列印钮[1]);
    ASSERT_TRUE(w.列印功能窗.isShowing());
    EXPECT_TRUE(w.纸张设定窗.isShowing());
    EXPECT_GE(w.designer.列印纸张.Top(), w.纸张设定窗.Top() + w.纸张设定窗.Height()) << "the sheet under the bar";

    // The bar is closed first and then the designer, so the next opening has a closed bar to
    // remember.
    click(w.关列印窗[1]);
    click(w.列印功能[3]);
    click(w.列印钮[1]);
    ASSERT_TRUE(w.列印范围.isShowing());
    EXPECT_FALSE(w.纸张设定窗.Visible());
    click(w.列印功能[2]);
    EXPECT_TRUE(w.纸张设定窗.isShowing());
}

}  // namespace
}  // namespace tallyro
