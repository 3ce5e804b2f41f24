// The stock list taken out of the program: the spreadsheet export through
// the clipboard and the list print through the list-print dialog; and a
// whole session with queries, a sort and the export by mouse and keyboard.
#include "stock/库存管理.h"

#include "frame/P_列印.h"
#include "frame/function_window.h"
#include "stock_window_fixture.h"
#include "support/forms/paper_words.h"

namespace tallyro {
namespace {

using forms::Clipboard;
using forms::testing::chooseItem;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using forms::testing::PaperWord;
using test::Stock;

constexpr const char* kDone = "完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移";
constexpr const char* kNothing = "清单中查无显示资料无法将记忆载入 Excel 中";

class StockExportTest : public test::StockWindowTest {
protected:
    // Only these column boxes ticked.
    static void tickOnly(库存管理& w, std::initializer_list<int> boxes) {
        for (int k = 0; k < kStockListBoxes; ++k) w.显示选项[k].setValue(0);
        for (int box : boxes) w.显示选项[box].setValue(1);
    }
    void expectMessage(const char* text) {
        ASSERT_FALSE(messages.shown().empty());
        EXPECT_EQ(messages.shown().back().text, text);
        EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(messages.shown().back().buttons, MsgButtons::Ok);
    }
};

TEST_F(StockExportTest, TheTwoBoxExampleWithTheButtonsFaces) {
    writeStock({{.name = "A", .price = "2", .quantity = "12"}, {.name = "B", .price = "1", .quantity = "5"}});
    库存管理& w = openList();
    tickOnly(w, {2, 6});
    Clipboard::SetText("旧的内容");
    mouseDown(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_凹"));
    mouseMove(w.转至Excel);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_亮"));
    messages.expect(kDone);
    mouseUp(w.转至Excel, forms::kRightButton);
    EXPECT_TRUE(shows(w.转至Excel, "Excel_凸"));
    EXPECT_EQ(Clipboard::GetText(), "名称\t库存量\t累积金额\r\nB\t5\t29\r\nA\t12\t24\r\n");
    expectMessage(kDone);
}

TEST_F(StockExportTest, TheShelfLifeBoxGivesTwoFieldsAndNoBoxOnlyTheAmounts) {
    writeStock({{.name = "A", .price = "2", .quantity = "1", .shelfLife = "1年", .reminder = "1"}});
    库存管理& w = openList();
    tickOnly(w, {9});
    messages.expect(kDone).expect(kDone);
    click(w.转至Excel);
    EXPECT_EQ(Clipboard::GetText(), "保质期限\t过期提醒\t累积金额\r\n1年\t开\t2\r\n");
    tickOnly(w, {});
    click(w.转至Excel);
    EXPECT_EQ(Clipboard::GetText(), "累积金额\r\n2\r\n");
}

TEST_F(StockExportTest, WithoutRowsOnlyTheMessageAndTheClipboardStays) {
    writeStock({{.category = "A", .name = "a", .quantity = "1"}, {.category = "B", .name = "b", .quantity = "1"}});
    库存管理& w = openList();
    click(w.详细查询);
    w.上下金额[0].setText("99");
    ASSERT_EQ(w.workingRowCount, 0);
    Clipboard::SetText("表格里原有的");
    messages.expect(kNothing);
    click(w.转至Excel);
    expectMessage(kNothing);
    EXPECT_EQ(Clipboard::GetText(), "表格里原有的");
}

TEST_F(StockExportTest, ThePrintButtonAsksTheDialogForTheStockList) {
    writeStock({{.name = "a", .price = "1", .quantity = "1"}, {.name = "b", .price = "1", .quantity = "3"}});
    库存管理& w = openList();
    click(w.排列方式[3]);
    writeListPrintCode("3");  // what an earlier window left in the dialog
    w.数字框.setVisible(true);
    click(w.列印);
    EXPECT_FALSE(w.数字框.Visible());
    P_列印& dialog = forms::the<P_列印>();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Tag(), "8");
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    std::vector<std::string> printed;
    for (const forms::DrawOp& op : printer.documents()[0].pages.at(0).ops)
        if (op.kind == forms::DrawOp::Kind::Text) printed.push_back(op.text);
    ASSERT_EQ(printed.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(printed[static_cast<std::size_t>(i)], w.查询清单.List(i)) << i;
}

// The stock list of a real shop with every column, printed upright on A4 as
// the dialog comes up: nothing right of the quantity is lost.
TEST_F(StockExportTest, EveryColumnOfARealShopsStockListPrintsUprightOnA4) {
    std::vector<Stock> items;
    for (int i = 0; i < 120; ++i)
        items.push_back({.barcode = std::to_string(6920000000000LL + i), .category = "进口咖啡冲调",
                         .name = "意式特浓咖啡豆" + std::to_string(i) + "号", .spec = "500克罐装",
                         .date = "2026年11月28日", .price = "123.45", .quantity = std::to_string(100 + i),
                         .low = "20", .produced = "2026年10月1日", .shelfLife = "1年", .reminder = "1",
                         .supplier = "上海环球食品贸易有限公司", .remark = "冷藏保存"});
    writeStock(items);
    库存管理& w = openList();
    for (int k = 0; k < kStockListBoxes; ++k)
        if (w.显示选项[k].Value() != 1) click(w.显示选项[k]);
    w.自动排列();
    const std::string heading = w.查询清单.List(0);
    ASSERT_NE(heading.find("进货厂商"), std::string::npos);
    ASSERT_NE(heading.find("备注"), std::string::npos);

    click(w.列印);
    P_列印& dialog = forms::the<P_列印>();
    forms::testing::typeInto(dialog.标题, "库存清单");
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    const std::vector<forms::DrawOp> texts = forms::testing::printedTexts(printer.documents()[0]);
    ASSERT_EQ(static_cast<int>(texts.size()), 1 + w.查询清单.ListCount());
    EXPECT_EQ(texts[1].text, heading);
    for (std::size_t i = 1; i < texts.size(); ++i) {
        EXPECT_LT(texts[i].font.size, 10) << "smaller than asked, to fit";
        EXPECT_LE(texts[i].x2, forms::testing::printableWidth(printer.documents()[0])) << texts[i].text;
    }
    EXPECT_TRUE(messages.shown().empty());
}

// The stock list with every column, as the dialog comes up (A4 upright,
// size 10), with the largest figures a shop keeps: ten-figure prices and a
// running amount of eleven figures, beside twelve-character names, long
// suppliers and "250ml×6" specs.  Too wide for the paper even at 6 points,
// its words give way: every figure, code and date of every line comes out
// whole on paper, inside the page and under its heading, without a
// question; only words are cut, with "…".
TEST_F(StockExportTest, TheLargestFiguresPrintWholeOnUprightA4AtSizeTen) {
    std::vector<Stock> items;
    for (int i = 0; i < 6; ++i)
        items.push_back({.barcode = std::to_string(6920000000000LL + i), .category = "进口休闲零食坚果",
                         .name = "特级原味综合坚果礼盒装" + std::to_string(i), .spec = "250ml×6",
                         .date = "2026年12月28日", .price = i == 5 ? "15914263.4" : "9999999999.99",
                         .quantity = "1", .low = "20", .supplier = "上海环球食品贸易有限公司"});
    writeStock(items);
    库存管理& w = openList();
    ASSERT_EQ(rowColumn(w, workingColumn::runningAmount).back(), "50015914263.35");
    click(w.列印);
    P_列印& dialog = forms::the<P_列印>();
    ASSERT_EQ(dialog.文字大小.Text(), "10");
    ASSERT_TRUE(dialog.列印方向[0].Value());
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    ASSERT_EQ(document.paperSize, forms::paper::A4);
    ASSERT_EQ(document.orientation, forms::kPortrait);
    const double width = forms::testing::printableWidth(document);
    for (const forms::DrawOp& text : forms::testing::printedTexts(document))
        EXPECT_LE(text.x2, width) << text.text;

    // On paper: each line's words are its cells, every figure whole and
    // inside the printable area.
    const std::vector<PaperWord> words =
        forms::testing::wordsOnPaper(document, folder.abs("stock_list.pdf"));
    ASSERT_FALSE(words.empty());
    std::vector<std::string> figures;
    for (const std::string& amount : rowColumn(w, workingColumn::runningAmount)) figures.push_back(amount);
    figures.push_back("9999999999.99");
    figures.push_back("15914263.4");
    figures.push_back("6920000000005");
    figures.push_back("2026年12月28日");
    for (const std::string& figure : figures) {
        bool found = false;
        for (const PaperWord& word : words) {
            if (word.text != figure) continue;
            found = true;
            EXPECT_LE(word.right, width) << figure << " inside the page";
        }
        EXPECT_TRUE(found) << figure << " printed whole";
    }
    bool cut = false;
    double headingLeft = -1;
    for (const PaperWord& word : words) {
        EXPECT_LE(word.right, width) << word.text;
        cut = cut || word.text.find("…") != std::string::npos;
        if (word.text == "累积金额") headingLeft = word.left;
    }
    EXPECT_TRUE(cut) << "the words gave way";
    ASSERT_GE(headingLeft, 0);
    for (const PaperWord& word : words)
        if (word.text == "50015914263.35") {
            EXPECT_NEAR(word.left, headingLeft, 1) << "under its heading";
        }
    EXPECT_TRUE(messages.shown().empty());
}

// A person's way through it: the detailed mode, a category chosen with the
// mouse, a lower price bound typed, back to every record, a sort by the
// quantity and the export.
TEST_F(StockExportTest, QueriesASortAndTheExportAsAPersonDoesThem) {
    writeStock({{.barcode = "1", .category = "饮料", .name = "可乐", .price = "2", .quantity = "10"},
                {.barcode = "2", .category = "零食", .name = "薯片", .price = "10", .quantity = "3"},
                {.barcode = "3", .category = "饮料", .name = "雪碧", .price = "50", .quantity = "2"},
                {.barcode = "4", .category = "饮料", .name = "奶茶", .price = "8", .quantity = "20"}});
    库存管理& w = openList();
    tickOnly(w, {0, 2, 6});
    mouseMove(w.详细查询);
    click(w.详细查询);
    ASSERT_TRUE(w.查询视窗.Visible());
    chooseItem(w.查询种类, 0);
    ASSERT_EQ(w.查询种类.Text(), "饮料");
    EXPECT_EQ(w.workingRowCount, 3);
    typeInto(w.上下金额[0], "5");
    EXPECT_EQ(w.workingRowCount, 2);
    EXPECT_EQ(w.花费共计.Caption(), "累积金额 : 260");
    click(w.返回二);
    EXPECT_EQ(w.workingRowCount, 4);
    EXPECT_FALSE(w.返回二.Visible());
    click(w.排列方式[3]);
    messages.expect(kDone);
    mouseMove(w.转至Excel);
    click(w.转至Excel);
    EXPECT_EQ(Clipboard::GetText(),
              "条码号\t名称\t库存量\t累积金额\r\n"
              "3\t雪碧\t2\t310\r\n"
              "2\t薯片\t3\t210\r\n"
              "1\t可乐\t10\t180\r\n"
              "4\t奶茶\t20\t160\r\n");
}

}  // namespace
}  // namespace tallyro
