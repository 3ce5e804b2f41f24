// Deleting and editing a purchase record: the month file's bytes, the
// record's stock batch, the edit dialog's days, total and checks, a record
// whose line is gone, and the views read again.
#include <filesystem>
#include <fstream>

#include "../keypad/keypad_keys.h"
#include "keypad/purchase_keypad.h"
#include "purchase_records_fixture.h"

#include "platform/amounts.h"
#include "stores/stock_store.h"

namespace tallyro::test {
namespace {

using forms::testing::clickItem;
using forms::testing::typeInto;

class RecordEditTest : public PurchaseRecordsWindowTest {
protected:
    // Three March lines of 甲厂, 乙厂, 丙厂; each supplier's batch in stock.
    void writeMarch() {
        writeMonth(2026, 3,
                   recordLine("甲厂", "2026年3月1日", "10", "3", "30") +
                       recordLine("乙厂", "2026年3月2日", "10", "3", "30") +
                       recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
        setStock({{.category = "饮料", .name = "可乐", .spec = "600ml", .date = "2026年3月1日", .price = "10",
                   .quantity = "3", .supplier = "甲厂"},
                  {.category = "饮料", .name = "可乐", .spec = "600ml", .date = "2026年3月2日", .price = "10",
                   .quantity = "3", .supplier = "乙厂"}});
        储存库存商品();
    }
    std::string march() const { return month(2026, 3); }
    // The list line of table row `row`, clicked.
    static void pickRow(进货商窗& w, int row) { clickItem(w.进货清单, w.进货清单.ListCount() - 1 - row); }
    void openDialog(进货商窗& w, int row) {
        pickRow(w, row);
        press(w.修改钮);
        ASSERT_TRUE(w.修改窗.Visible());
    }
    std::string stockFile() const { return fromCodePage(folder.readBytes(kStockFile)); }
};

TEST_F(RecordEditTest, DecemberRecordsOfAYearPastTenThousandAreEditedAndDeleted) {
    const std::vector<std::string> months = writeBusyYear();
    auto& w = open();
    pickYear(w);
    const auto decemberOf = [&](const std::string& supplier) {
        pick(w.清单月份, "12月");
        pick(w.清单客户, supplier);
    };
    // The top line of 丙厂's December: the month's line 998, price 49, 20 bought.
    decemberOf("丙厂");
    const int edited = 998;
    ASSERT_EQ(w.purchaseListTable.back().lineIndex, edited);
    openDialog(w, w.purchaseListCount - 1);
    EXPECT_EQ(w.改日期.Text(), "19日");
    typeInto(w.改进价, "7");
    messages.expect("是否一并修改", MsgAnswer::No);
    press(w.修改确定);  // and the year is read again, without a notice

    std::string december;
    for (int j = 0; j < kBusyMonthLines; ++j)
        december += j == edited ? recordLine("丙厂", "2026年12月19日", "7", "20", "140") : busyLine(12, j);
    EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 12)), gbk(december));
    ASSERT_EQ(w.yearPurchaseCount, 12 * kBusyMonthLines);
    EXPECT_EQ(w.yearPurchaseTable.back().lineIndex, kBusyMonthLines - 1);

    // The month's last line, 甲厂's top December line, deleted.
    decemberOf("甲厂");
    ASSERT_EQ(w.purchaseListTable.back().lineIndex, kBusyMonthLines - 1);
    pickRow(w, w.purchaseListCount - 1);
    messages.expect("确定删除 甲厂 的进货资料吗 ?", MsgAnswer::Yes).expect("是否一并删除", MsgAnswer::No);
    press(w.删除钮);
    december.erase(december.size() - busyLine(12, kBusyMonthLines - 1).size());
    EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 12)), gbk(december));
    EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 11)), gbk(months[10]));
    EXPECT_EQ(w.yearPurchaseCount, 12 * kBusyMonthLines - 1);
    EXPECT_EQ(w.yearPurchaseTable.back().lineIndex, edited);
}

TEST_F(RecordEditTest, DeletingTheMiddleLineKeepsTheOthersAndTheStockBatchGoesOnYes) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    pickRow(w, 1);
    messages.expect("确定删除 乙厂 的进货资料吗 ?", MsgAnswer::Yes)
        .expect("进货记录已经删除，是否一并删除 饮料可乐600ml 库存数量 ?", MsgAnswer::Yes);
    press(w.删除钮);
    EXPECT_EQ(messages.shown()[0].title, "删除资料");
    EXPECT_EQ(messages.shown()[1].title, "删除库存提示");
    EXPECT_EQ(march(), recordLine("甲厂", "2026年3月1日", "10", "3", "30") +
                           recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
    ASSERT_EQ(stockCount, 1);
    EXPECT_EQ(stockTable[0].supplier, "甲厂");
    EXPECT_EQ(stockFile().find("乙厂"), std::string::npos);
    EXPECT_EQ(w.purchaseListCount, 2);  // read again
    EXPECT_FALSE(w.删除钮.Enabled());
}

// A line with a quote inside a text (the supplier "王"五") gives no record:
// the window names it once, when the yearly table first reads the year, the
// list leaves it out, and deleting another record keeps it in its place as
// it stands.
TEST_F(RecordEditTest, ADamagedLineIsNamedOnceAndADeletionKeepsItAsItStands) {
    const std::string stray = recordLine("王\"五", "2026年3月2日", "10", "3", "30");
    writeMonth(2026, 3,
               recordLine("甲厂", "2026年3月1日", "10", "3", "30") + stray +
                   recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
    messages.expect("2026年3月进货记录.bat 第 2 行");
    auto& w = open();
    pickYear(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    ASSERT_EQ(w.purchaseListCount, 2);
    EXPECT_EQ(w.purchaseListTable[1].record.supplier, "丙厂");

    pickRow(w, 0);
    messages.expect("确定删除 甲厂 的进货资料吗 ?", MsgAnswer::Yes).expect("是否一并删除", MsgAnswer::No);
    press(w.删除钮);
    EXPECT_EQ(march(), stray + recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
    EXPECT_EQ(w.purchaseListCount, 1);  // read again, without a second word
}

// The November file of a shop whose third line was cut inside its last text
// ("切断厂商", … "21","月): the line is named by its number and counts in
// none of the views, which agree on November without it; deleting, editing
// and saving other November purchases keep it byte for byte in its place.
TEST_F(RecordEditTest, ALineCutInsideATextIsNamedCountedNowhereAndKeptByEveryChange) {
    std::ifstream finding(test::sourcePath("fuzz/corpus/purchases/purchase-cut-line"), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(finding), {}};
    ASSERT_FALSE(bytes.empty());
    const auto linesOf = [](const std::string& file) {
        std::vector<std::string> lines;
        for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos; at = end + 2)
            lines.push_back(file.substr(at, end - at));
        return lines;
    };
    const std::string cut = linesOf(bytes)[2];
    ASSERT_EQ(cut, gbk("\"切断厂商\",\"2026年11月4日\",\"饮料\",\"雪碧\",\"330ml\",\"3\",\"7\",\"21\",\"月"));
    const std::string path = monthlyPurchaseFile(2026, 11);
    folder.writeBytes(path, bytes);
    writeSettlements("2026年", "11,\"切断厂商\",0,\"\",\"\",35\r\n");

    messages.expect("2026年11月进货记录.bat 第 3 行");
    auto& w = open();
    ASSERT_EQ(messages.shown().size(), 1u);
    // The yearly table: 7 and 21 in no row, 已结 + 未结 = 共计.
    EXPECT_EQ(w.进货数量[11].Caption(), "30");
    EXPECT_EQ(w.月结费用[11].Caption(), "4.2");
    EXPECT_EQ(w.现金费用[11].Caption(), "877.2");
    EXPECT_EQ(w.已结费用[11].Caption(), "0");
    EXPECT_EQ(w.未结费用[11].Caption(), "881.4");
    EXPECT_EQ(w.上下共计[13].Caption(), "881.4");
    // The month's suppliers: four, 切断厂商 not among them.
    forms::testing::click(w.查询月份[11]);
    ASSERT_EQ(w.monthlySupplierCount, 5);
    for (int r = 1; r < w.monthlySupplierCount; ++r) EXPECT_NE(w.monthlySupplierTable[r][0], "切断厂商");
    // The one-supplier view of 切断厂商: nothing.
    pick(w.合作厂商, "切断厂商");
    for (auto* row : {&w.进货数量, &w.未结费用, &w.上下共计}) EXPECT_EQ(captions(*row), std::vector<std::string>(13, "0"));
    pick(w.合作厂商, "全部厂商");
    // The records list: four records, the top running total 881.4.
    pickYear(w);
    ASSERT_EQ(w.purchaseListCount, 4);
    EXPECT_EQ(suppliersShown(w), (std::vector<std::string>{"天津优品服饰商行", "东莞金牌宠物商行",
                                                           "杭州鲜丰文具批发部", "昆明和顺食品有限公司"}));
    EXPECT_TRUE(w.进货清单.List(1).ends_with("881.4"));
    EXPECT_EQ(messages.shown().size(), 1u);  // named once

    pickRow(w, 0);
    messages.expect("确定删除 天津优品服饰商行 的进货资料吗 ?", MsgAnswer::Yes).expect("是否一并删除", MsgAnswer::No);
    press(w.删除钮);
    std::vector<std::string> lines = linesOf(folder.readBytes(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], cut);

    openDialog(w, 0);
    typeInto(w.改进价, "7");
    messages.expect("是否一并修改", MsgAnswer::No);
    press(w.修改确定);
    lines = linesOf(folder.readBytes(path));
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], gbk("\"东莞金牌宠物商行\",\"2026年11月1日\",\"宠物用品\",\"绿源耐用牵引绳\",\"10L\",\"7\",\"12\",\"84\","
                            "\"现金\",\"\",\"\",35"));
    EXPECT_EQ(lines[1], cut);

    fillGrid(w, {gridRow("甲厂", "2026年11月5日")});
    messages.expect("完成 新增进货记录");
    pressSave(w);
    lines = linesOf(folder.readBytes(path));
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], cut);
    EXPECT_TRUE(fromCodePage(lines[4]).starts_with("\"甲厂\",\"2026年11月5日\""));
    EXPECT_EQ(w.进货数量[11].Caption(), "28");  // 12 + 3 + 3 + 10
    EXPECT_EQ(w.上下共计[11].Caption(), "138.2");  // 84 + 4.2 + 30 + 20 (the grid row's own amount)
    EXPECT_EQ(messages.shown().size(), 5u);  // the cut line named once only: two questions, one, one notice
}

TEST_F(RecordEditTest, ABatchWithAUnitSoldIsNotFoundAndStaysWhileTheRecordGoes) {
    writeMarch();
    stockTable[0].quantity = "2";
    储存库存商品();
    auto& w = open();
    pickYear(w);
    pickRow(w, 0);
    messages.expect("确定删除", MsgAnswer::Yes)
        .expect("是否一并删除", MsgAnswer::Yes)
        .expect("找不到 进货时的库存品，无法进行删除库存数量\r\n若进货库存有进行出售了将无法进行删除，需手动到库存功能中查询删除掉");
    press(w.删除钮);
    EXPECT_EQ(stockCount, 2);
    EXPECT_EQ(march().find("甲厂"), std::string::npos);
}

TEST_F(RecordEditTest, NoToTheQuestionChangesNothing) {
    writeMarch();
    const std::string before = march();
    auto& w = open();
    pickYear(w);
    pickRow(w, 0);
    messages.expect("确定删除", MsgAnswer::No);
    press(w.删除钮);
    EXPECT_EQ(march(), before);
}

TEST_F(RecordEditTest, AMissingFileOrAChangedLineLeavesFileAndStockAlone) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    // Someone else changed the line since the list was read.
    writeMonth(2026, 3, recordLine("甲厂", "2026年3月1日", "10", "3", "99"));
    pickRow(w, 0);
    messages.expect("确定删除", MsgAnswer::Yes).expect("已经不在进货记录档案中");
    press(w.删除钮);
    EXPECT_EQ(march(), recordLine("甲厂", "2026年3月1日", "10", "3", "99"));
    EXPECT_EQ(stockCount, 2);
    EXPECT_EQ(w.purchaseListTable[0].record.amount, "99");  // the list shows the file as it is

    // An edit of a record whose file is gone touches no stock batch.
    openDialog(w, 0);
    deleteFile(monthlyPurchaseFile(2026, 3));
    typeInto(w.改进价, "12");
    messages.expect("已经不在进货记录档案中").expect("抱歉查无，进货记录资料");
    press(w.修改确定);
    EXPECT_EQ(stockTable[0].purchasePrice, "10");
    EXPECT_EQ(stockTable[0].quantity, "3");
    EXPECT_FALSE(w.修改窗.Visible());
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 3)));
}

TEST_F(RecordEditTest, ANewPriceShowsTheTotalAtOnceAndTheConfirmWritesTheLine) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    openDialog(w, 0);
    EXPECT_EQ(w.改厂商.Caption(), "厂商：甲厂");
    EXPECT_EQ(w.改规格.Caption(), "规格：600ml");
    EXPECT_EQ(w.改日期.Text(), "1日");
    EXPECT_EQ(w.改金额.Caption(), "共计金额：30");
    EXPECT_TRUE(w.改结法[0].Value());
    typeInto(w.改进价, "12");
    EXPECT_EQ(w.改金额.Caption(), "共计金额：36");
    EXPECT_FALSE(w.可以修改.Visible());
    pick(w.改日期, "5日");
    forms::testing::click(w.改结法[1]);
    messages.expect("修改进货资料时，是否一并修改 饮料可乐600ml 库存的数量 ?", MsgAnswer::No);
    press(w.修改确定);
    EXPECT_EQ(messages.shown().back().title, "修改库存提示");
    EXPECT_EQ(march(), recordLine("甲厂", "2026年3月5日", "12", "3", "36", "现金") +
                           recordLine("乙厂", "2026年3月2日", "10", "3", "30") +
                           recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
    EXPECT_EQ(stockTable[0].purchasePrice, "10");
    EXPECT_FALSE(w.修改窗.Visible());
}

TEST_F(RecordEditTest, APriceIsKeptToFourDecimalsAndTheStockBatchFollowsOnYes) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    openDialog(w, 1);
    typeInto(w.改进价, "12.34567");
    messages.expect("是否一并修改", MsgAnswer::Yes);
    press(w.修改确定);
    EXPECT_NE(march().find("\"乙厂\",\"2026年3月2日\",\"饮料\",\"可乐\",\"600ml\",\"12.3457\",\"3\",\"37.0371\""),
              std::string::npos);
    EXPECT_EQ(stockTable[1].purchasePrice, "12.3457");
    EXPECT_EQ(stockTable[1].purchaseDate, "2026年3月2日");
    EXPECT_NE(stockFile().find("\"12.3457\""), std::string::npos);
}

TEST_F(RecordEditTest, AnEmptyPriceIsRefusedWithItsBoxAtZeroAndTheButtonCovered) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    openDialog(w, 0);
    const std::string before = march();
    w.改进价.setText("");
    EXPECT_FALSE(w.可以修改.Visible());  // an emptied box leaves the cover as it was
    messages.expect("进价金额 不能等于 0");
    press(w.修改确定);
    EXPECT_EQ(messages.shown().back().title, "提示");
    EXPECT_EQ(w.改进价.Text(), "0");
    EXPECT_TRUE(w.可以修改.Visible());
    EXPECT_TRUE(w.修改窗.Visible());
    EXPECT_EQ(march(), before);
    typeInto(w.改进价, "5");
    EXPECT_FALSE(w.可以修改.Visible());
}

// A refusal hands the refused box the focus with its 0 selected whole: what
// the person types next replaces the 0 and joins no other box.  A refusal
// again after the other box was typed anew does the same, and a keypad
// left open on the other box closes, its figure kept: the dialog's button
// acts on the boxes as they show.
TEST_F(RecordEditTest, ARefusedBoxTakesTheFocusWithItsZeroSelectedForTheNextKeys) {
    struct Case {
        const char* name;
        forms::TextBox 进货商窗::*refused;
        forms::TextBox 进货商窗::*other;
        const char *otherTyped, *message;
        bool otherByKeypad;
        int refusals;
        const char* typedAfter;
        std::string line;
    };
    const Case cases[] = {
        {"price", &进货商窗::改进价, &进货商窗::改数量, "12", "进价金额 不能等于 0", false, 1, "3.5",
         recordLine("甲厂", "2026年3月1日", "3.5", "12", "42")},
        {"price twice", &进货商窗::改进价, &进货商窗::改数量, "12", "进价金额 不能等于 0", false, 2, "3.5",
         recordLine("甲厂", "2026年3月1日", "3.5", "12", "42")},
        {"price, the quantity on the keypad", &进货商窗::改进价, &进货商窗::改数量, "12", "进价金额 不能等于 0", true,
         2, "3.5", recordLine("甲厂", "2026年3月1日", "3.5", "12", "42")},
        {"quantity", &进货商窗::改数量, &进货商窗::改进价, "8", "进货数量 不能等于 0", false, 1, "7",
         recordLine("甲厂", "2026年3月1日", "8", "7", "56")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMarch();
        const std::string before = march();
        auto& w = open();
        pickYear(w);
        openDialog(w, 0);
        (w.*c.refused).SetFocus();
        forms::testing::pressKey(w, forms::key::Back);  // emptied: the button stays uncovered
        for (int refusal = 1; refusal <= c.refusals; ++refusal) {
            if (c.otherByKeypad) {
                forms::testing::click(w.*c.other);
                pressKeypad(w.purchaseKeypad->panel, std::string("C ") + c.otherTyped);
            } else {
                typeInto(w.*c.other, c.otherTyped);
            }
            messages.expect(c.message);
            press(w.修改确定);
            EXPECT_FALSE(w.数字框.Visible()) << refusal;
            EXPECT_EQ(march(), before) << refusal;
            EXPECT_TRUE((w.*c.refused).hasFocus()) << refusal;
            EXPECT_EQ((w.*c.refused).Text(), "0") << refusal;
            EXPECT_EQ((w.*c.refused).SelStart(), 0) << refusal;
            EXPECT_EQ((w.*c.refused).SelLength(), 1) << refusal;
        }
        forms::testing::typeText(w, c.typedAfter);
        EXPECT_EQ((w.*c.refused).Text(), c.typedAfter);
        EXPECT_EQ((w.*c.other).Text(), c.otherTyped);
        messages.expect("是否一并修改", MsgAnswer::No);
        press(w.修改确定);
        EXPECT_EQ(march(), c.line + recordLine("乙厂", "2026年3月2日", "10", "3", "30") +
                               recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
        EXPECT_EQ(messages.pending(), 0u);
        reopen();
    }
}

// 1234567890 x 9876543210 is 12193263111263526900, which a stored figure
// (fifteen digits) and the currency range cannot hold: it was written as
// 12193263111263500000.  It is refused in the quantity box, or in the price
// box when the price alone is beyond the figures, and nothing is written
// until the figures fit.
TEST_F(RecordEditTest, AnAmountBeyondTheFiguresIsRefusedNamingItsBox) {
    struct Case {
        const char* name;
        const char *price, *quantity, *box;
        forms::TextBox 进货商窗::*refused;
        const char* retyped;
        std::string line;
    };
    const Case cases[] = {
        // Each box holds its figure (a price past the figures is refused as
        // it is typed); their product does not.
        {"the quantity", "1234567890", "2147483647", "数量", &进货商窗::改数量, "3",
         recordLine("甲厂", "2026年3月1日", "1234567890", "3", "3703703670")},
        {"the largest price", "922337203685477", "3", "数量", &进货商窗::改数量, "1",
         recordLine("甲厂", "2026年3月1日", "922337203685477", "1", "922337203685477")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMarch();
        const std::string before = folder.readBytes(monthlyPurchaseFile(2026, 3));
        const std::string stockBefore = folder.readBytes(kStockFile);
        auto& w = open();
        pickYear(w);
        openDialog(w, 0);
        typeInto(w.改进价, c.price);
        typeInto(w.改数量, c.quantity);
        const std::size_t shownBefore = messages.shown().size();
        messages.expect(amountBeyondFiguresMessage(c.box));
        press(w.修改确定);
        ASSERT_EQ(messages.shown().size(), shownBefore + 1);
        EXPECT_NE(messages.shown().back().text.find("922337203685477"), std::string::npos);
        EXPECT_EQ(folder.readBytes(monthlyPurchaseFile(2026, 3)), before);
        EXPECT_EQ(folder.readBytes(kStockFile), stockBefore);
        EXPECT_TRUE(w.修改窗.Visible());
        EXPECT_TRUE((w.*c.refused).hasFocus());
        EXPECT_EQ((w.*c.refused).SelLength(), static_cast<int>((w.*c.refused).Text().size()));

        forms::testing::typeText(w, c.retyped);
        messages.expect("是否一并修改", MsgAnswer::No);
        press(w.修改确定);
        EXPECT_EQ(march(), c.line + recordLine("乙厂", "2026年3月2日", "10", "3", "30") +
                               recordLine("丙厂", "2026年3月3日", "10", "3", "30"));
        reopen();
    }
}

TEST_F(RecordEditTest, TheBoxesTakeOnlyTheirDigits) {
    writeMarch();
    auto& w = open();
    pickYear(w);
    openDialog(w, 0);
    w.数字框.setVisible(true);
    typeInto(w.改进价, "1a.5-");
    EXPECT_EQ(w.改进价.Text(), "1.5");
    EXPECT_FALSE(w.数字框.Visible());
    typeInto(w.改数量, "4.2");
    EXPECT_EQ(w.改数量.Text(), "42");
    const std::string day = w.改日期.Text();
    typeInto(w.改日期, "9");
    EXPECT_EQ(w.改日期.Text(), day);
}

TEST_F(RecordEditTest, TheDayListHasTheDaysOfTheRecordsMonthOnly) {
    const struct {
        const char* year;
        int days;
    } cases[] = {{"2012年", 29}, {"2013年", 28}};
    for (const auto& c : cases) {
        folder.writeBytes(monthlyPurchaseFile(c.year, 2),
                          gbk(recordLine("甲厂", std::string(c.year) + "2月3日", "1", "1", "1")));
        folder.writeBytes(monthlyPurchaseFile(c.year, 1),
                          gbk(recordLine("甲厂", std::string(c.year) + "1月3日", "1", "1", "1")));
    }
    auto& w = open();
    for (const auto& c : cases) {
        pickYear(w, c.year);
        openDialog(w, 0);  // January's: 31 days
        EXPECT_EQ(w.改日期.ListCount(), 31);
        openDialog(w, 1);
        EXPECT_EQ(w.改日期.ListCount(), c.days) << c.year;
        EXPECT_EQ(w.改日期.List(0), "1日");
    }
}

TEST_F(RecordEditTest, TheMonthlyTableIsReadAgainOnlyWhenItShowsTheRecordsMonth) {
    writeMarch();
    writeMonth(2026, 5, recordLine("丁厂", "2026年5月3日", "10", "3", "30"));
    auto& w = open();
    forms::testing::click(w.查询月份[3]);
    pickYear(w);
    pickRow(w, 3);  // May's
    messages.expect("确定删除", MsgAnswer::Yes).expect("是否一并删除", MsgAnswer::No);
    press(w.删除钮);
    EXPECT_EQ(w.monthlySupplierCount, 4);  // March still as it was
    EXPECT_EQ(w.monthlySupplierTable[1][0], "甲厂");

    pickRow(w, 0);
    messages.expect("确定删除", MsgAnswer::Yes).expect("是否一并删除", MsgAnswer::No);
    press(w.删除钮);
    EXPECT_EQ(w.monthlySupplierCount, 3);
    EXPECT_EQ(w.monthlySupplierTable[1][0], "乙厂");
}

// A person picks the year, narrows it to March, edits a line's price and
// lets the stock follow.
TEST_F(RecordEditTest, APriceEditedThroughTheWindowReachesFileAndStock) {
    writeMarch();
    writeMonth(2026, 5, recordLine("丁厂", "2026年5月3日", "10", "3", "30"));
    auto& w = open();
    pickYear(w);
    pick(w.清单月份, "3月");
    ASSERT_EQ(w.进货清单.ListCount(), 4);
    clickItem(w.进货清单, 3);  // the first March line
    press(w.修改钮);
    typeInto(w.改进价, "8");
    messages.expect("是否一并修改", MsgAnswer::Yes);
    press(w.修改确定);
    EXPECT_EQ(march().substr(0, march().find("\r\n") + 2), recordLine("甲厂", "2026年3月1日", "8", "3", "24"));
    EXPECT_EQ(stockTable[0].purchasePrice, "8");
    const std::string stock = stockFile();
    EXPECT_NE(stock.find("\"2026年3月1日\",\"8\",\"3\""), std::string::npos);
    EXPECT_EQ(w.清单月份.Text(), "月份");  // the list read again
}

}  // namespace
}  // namespace tallyro::test
