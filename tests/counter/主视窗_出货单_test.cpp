// The delivery note on the recording printer with the stored layout of
// slot 7 (tests/counter/layouts): the labels, the table with every column,
// the rules and the total line; a long note page by page with the reprint
// buttons; reprints; the placeholders; an empty slot and a failed print.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "counter/delivery_note.h"
#include "counter_fixture.h"
#include "frame/P_列印.h"
#include "frame/list_print.h"
#include "stock/库存管理.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::PrintedPage;
using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::typeInto;

// The bar codes have to match the catalogue that copyFixtures puts in place. The amounts beside
// them are what every expected sum below is built from: one round of the three comes to 20 + 30 +
// 15 = 65.
const char* kCola = "4710000000017";      // 20
const char* kBigCola = "4710000000024";   // offer 30
const char* kTea = "4710000000031";       // 15

// Read in binary so that the carriage returns and the encoded text reach the test folder byte for
// byte. If the file cannot be opened the result is an empty string, which shows up later as a note
// without a layout.
std::string layoutFixture() {
    const std::filesystem::path file = test::sourcePath("tests/counter/layouts/列印记录.zip");
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Keeps the drawing order, which the line checks rely on. The result holds copies, so a pointer
// into it must not outlive it; findText searches the page's own operations instead.
std::vector<DrawOp> opsOf(const std::vector<DrawOp>& ops, DrawOp::Kind kind) {
    std::vector<DrawOp> found;
    for (const DrawOp& op : ops)
        if (op.kind == kind) found.push_back(op);
    return found;
}

std::vector<std::string> textsOf(const std::vector<DrawOp>& ops) {
    std::vector<std::string> texts;
    for (const DrawOp& op : opsOf(ops, DrawOp::Kind::Text)) texts.push_back(op.text);
    return texts;
}

// The texts printed under a column's caption, top to bottom (the caption first).
std::vector<std::string> column(const std::vector<DrawOp>& ops, const std::string& caption) {
    // A cell belongs to a column by its left edge alone, so this works only while cells are
    // printed at exactly the same x as their caption.
    const std::vector<DrawOp> texts = opsOf(ops, DrawOp::Kind::Text);
    // The whole text must equal the caption, so 总计 does not match the total line. A caption that
    // was not printed gives an empty result, and callers that skip the first entry need it to be
    // there.
    auto at = std::find_if(texts.begin(), texts.end(), [&](const DrawOp& op) { return op.text == caption; });
    std::vector<std::string> cells;
    if (at == texts.end()) return cells;
    // On the caption's own line only bold text counts, and below it only text that is not bold.
    // The total line shares the left edge of the first column and is left out by its wording too.
    // A cell for which nothing was drawn leaves no gap, so the result can be shorter than the
    // number of rows.
    for (const DrawOp& op : texts)
        if (op.x1 == at->x1 && op.y1 >= at->y1 && op.font.bold == (op.y1 == at->y1) && op.text.find("总计金额") == std::string::npos)
            cells.push_back(op.text);
    return cells;
}

// Gives the first match in drawing order, or null. The pointer leads into the given operations and
// is good only as long as they are, so look it up again after another print.
const DrawOp* findText(const std::vector<DrawOp>& ops, const std::string& text) {
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
    return nullptr;
}

// The stored layout with slot 7 on another paper and side, its table at
// another text size.
std::string layoutOn(const std::string& paper, const std::string& orientation, const std::string& textSize) {
    // Rows are split at the line feed alone, so each one still ends in its carriage return, which
    // the text size below has to put back.
    std::istringstream rows(layoutFixture());
    std::string layout, row;
    while (std::getline(rows, row)) {
        if (row.rfind("7,", 0) == 0) {
            // The 7 is the length of "A5",0, with its quotes and commas. Every row of slot 7 in
            // the fixture must contain that piece: if the search finds nothing, replace throws.
            row.replace(row.find("\"A5\",0,"), 7, "\"" + paper + "\"," + orientation + ",");
            // The text size is the last field, so everything up to the last comma is kept: a row
            // ending in 10 becomes one ending in 18 for textSize "18". This changes the label rows
            // of the slot as well as the table.
            row = row.substr(0, row.rfind(',') + 1) + textSize + "\r";
        }
        layout += row + "\n";
    }
    return layout;
}

class DeliveryNoteTest : public test::CounterTest {
protected:
    // The layout is written after the fixtures are copied, so it is the one in place whatever they
    // contain. A test that needs another layout writes over it before it prints.
    void SetUp() override {
        CounterTest::SetUp();
        copyFixtures();
        folder.writeBytes("\\月结资料\\列印记录.zip", layoutFixture());
    }
    // Setting 16 holds one flag per character for the columns, and the first number of setting 17
    // picks the layout slot: 7 here, while a 9 leads to an empty one.
    主视窗& openNote(const std::string& columns = "001111111111", const std::string& memory = "7 1 0 0 0 0") {
        return open({{2, "0"}, {16, columns}, {17, memory}});
    }
    // A sale of `lines` lines: cola, big cola and tea in turn (20, 30, 15).
    主视窗& saleOf(int lines, const std::string& columns = "001111111111") {
        主视窗& w = openNote(columns);
        const char* codes[3] = {kCola, kBigCola, kTea};
        for (int k = 0; k < lines; ++k) scan(w, codes[k % 3]);
        return w;
    }
    // Needs at least one printed document, so tests check the count first or know that the print
    // went through. Call it again after each print to get the newest one.
    const forms::PrintedDocument& lastDocument() const { return printer.documents().back(); }
    // The index counts from 0 while the reprint buttons count from 1, so button 2 belongs to page
    // index 1. at() throws for a page that was not printed instead of reading past the end.
    static const std::vector<DrawOp>& page(const forms::PrintedDocument& document, std::size_t index) {
        return document.pages.at(index).ops;
    }
};

TEST_F(DeliveryNoteTest, AThreeLineNoteWithEveryColumnOnOnePage) {
    folder.writeBytes("\\月结资料\\列印记录.zip", layoutOn("A4", "0", "10"));  // wide enough for the whole remark
    主视窗& w = saleOf(3);
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    const std::vector<DrawOp>& ops = page(lastDocument(), 0);

    const DrawOp* title = findText(ops, "好运商行 出货单");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->font.name, "标楷体");
    EXPECT_EQ(title->font.size, 16);
    EXPECT_TRUE(title->font.bold);
    EXPECT_EQ(title->x1, 2400);
    EXPECT_EQ(title->y1, 300);
    const DrawOp* date = findText(ops, "2026年12月12日");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->color, forms::rgb(255, 0, 0));
    EXPECT_EQ(date->x1, 300);
    EXPECT_EQ(date->y1, 900);
    EXPECT_EQ(findText(ops, "另一个格式"), nullptr) << "only the labels of slot 7";

    EXPECT_EQ(column(ops, "序号"), (std::vector<std::string>{"序号", "1", "2", "3"}));
    EXPECT_EQ(column(ops, "条码编号"), (std::vector<std::string>{"条码编号", kCola, kBigCola, kTea}));
    EXPECT_EQ(column(ops, "品名"), (std::vector<std::string>{"品名", "可乐", "可乐", "绿茶"}));
    EXPECT_EQ(column(ops, "规格"), (std::vector<std::string>{"规格", "600ml", "1250ml", "500ml"}));
    EXPECT_EQ(column(ops, "数量"), (std::vector<std::string>{"数量", "1", "1", "1"}));
    EXPECT_EQ(column(ops, "单价"), (std::vector<std::string>{"单价", "20", "30", "15"}));
    EXPECT_EQ(column(ops, "总计"), (std::vector<std::string>{"总计", "20", "30", "15"}));
    EXPECT_EQ(column(ops, "累积金额"), (std::vector<std::string>{"累积金额", "20", "50", "65"}));
    // The remark column has a caption and nothing under it; it is room to write in by hand.
    EXPECT_EQ(column(ops, "      备     注       "), (std::vector<std::string>{"      备     注       "}));

    const DrawOp* header = findText(ops, "序号");
    EXPECT_TRUE(header->font.bold);
    EXPECT_EQ(header->font.name, "宋体");
    EXPECT_EQ(header->font.size, 10);
    EXPECT_EQ(header->x1, 390) << "table left 300 + 90";
    EXPECT_EQ(header->y1, 1545) << "table top 1500 + 45";
    // Row n stands at 1605 + n x 315, so row 1 is at 1920. The search for "1" may meet the row
    // number or the quantity, but both stand on that same line.
    EXPECT_EQ(findText(ops, "1")->y1, 1545 + 60 + 315) << "title gap, then line height 255 + row gap 60";
    EXPECT_FALSE(findText(ops, "1")->font.bold);

    const DrawOp* total = findText(ops, "总计金额 : 65 元");
    ASSERT_NE(total, nullptr);
    EXPECT_TRUE(total->font.bold);
    EXPECT_EQ(total->x1, 390);
    EXPECT_EQ(total->y1, 1545 + 60 + 4 * 315) << "in the line under row 3";

    // h = 60 / 2 + 45: the rules lie 75 above each text line.
    const std::vector<DrawOp> lines = opsOf(ops, DrawOp::Kind::Line);
    // The order of drawing matters to the indexes below: 0 is the left border, 1 to 9 are the
    // rules after the columns, 10 to 15 the level ones from top to bottom.
    ASSERT_EQ(lines.size(), 10u + 6u) << "a border and a rule after each of 9 columns; 6 level rules";
    EXPECT_EQ(lines[0].x1, 300);
    EXPECT_EQ(lines[0].y1, 1470);
    EXPECT_EQ(lines[0].y2, 3105) << "the border reaches down around the total line";
    // The inner rules stop at the level line above the total, so that the total's text can run
    // across the columns without being crossed.
    EXPECT_EQ(lines[1].y2, 2790);
    EXPECT_EQ(lines[9].y2, 3105) << "so does the last column's rule";
    // Each level is a text line less 75: 1545 - 75 = 1470 for the captions, 1920 - 75 = 1845 for
    // row 1, then steps of 315. The last, 3180 - 75 = 3105, closes the table under the total line.
    const std::vector<double> levels = {1470, 1845, 2160, 2475, 2790, 3105};
    for (std::size_t k = 0; k < levels.size(); ++k) {
        EXPECT_EQ(lines[10 + k].y1, levels[k]);
        EXPECT_EQ(lines[10 + k].x1, 300);
        EXPECT_EQ(lines[10 + k].x2, lines[9].x1);
    }
    // Strictly growing positions show that no column has lost all its width or been laid over its
    // neighbour.
    for (std::size_t k = 1; k < 10; ++k) EXPECT_GT(lines[k].x1, lines[k - 1].x1);

    EXPECT_TRUE(w.重新列印窗.Visible());
    EXPECT_TRUE(w.重新列印[1].Visible());
    // One button shows for each printed page, so a note of a single page leaves the other five
    // hidden.
    for (int p = 2; p <= 6; ++p) EXPECT_FALSE(w.重新列印[p].Visible()) << p;
    EXPECT_EQ(w.saleLineCount, 3) << "the sale stays until the panel closes";
}

TEST_F(DeliveryNoteTest, FortyLinesOnUprightA5BreakAboveTheSheetsBottomLine) {
    主视窗& w = saleOf(40);
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(lastDocument().pages.size(), 2u);
    const std::vector<DrawOp>& first = page(lastDocument(), 0);
    const std::vector<DrawOp>& second = page(lastDocument(), 1);

    // The paper is the upright A5 sheet, 12000 high, its bottom line at
    // 11400.  Row 30's line starts at 1605 + 30 x 315 = 11055, no lower than
    // 240 above that line; row 31's would start at 11370.
    std::vector<std::string> numbers = column(first, "序号");
    // The caption counts as an entry, so 31 entries mean 30 rows.
    ASSERT_EQ(numbers.size(), 31u);
    EXPECT_EQ(numbers.back(), "30");
    numbers = column(second, "序号");
    EXPECT_EQ(numbers, (std::vector<std::string>{"序号", "31", "32", "33", "34", "35", "36", "37", "38", "39", "40"}))
        << "the captions take the place of row 30, whose line stays on page 1";

    for (const auto* ops : {&first, &second}) {
        EXPECT_NE(findText(*ops, "好运商行 出货单"), nullptr);
        EXPECT_TRUE(findText(*ops, "序号")->font.bold);
        EXPECT_EQ(findText(*ops, "序号")->y1, 1545);
        // The remark column on every page, narrowed to what upright A5 leaves it.
        const auto remark = std::find_if(ops->begin(), ops->end(), [](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Text && op.text.find("备") != std::string::npos;
        });
        ASSERT_NE(remark, ops->end());
        // A single entry means that the caption is there and no cell under it.
        EXPECT_EQ(column(*ops, remark->text).size(), 1u);
    }
    // Lines cycle 20, 30, 15: rows 1-30 hold 650, rows 31-40 hold 215.
    EXPECT_NE(findText(first, "总计金额 : 650 元"), nullptr);
    // Each page totals its own rows only. Rows 31 to 40 are three rounds of 65 and one more cola,
    // 195 + 20 = 215.
    EXPECT_NE(findText(second, "总计金额 : 215 元"), nullptr);
    // Row 31 is a cola, so the sum carried over from page 1 becomes 650 + 20 = 670, and it ends at
    // 650 + 215 = 865.
    EXPECT_EQ(column(second, "累积金额")[1], "670") << "the running sum goes on across pages";
    EXPECT_EQ(column(second, "累积金额").back(), "865");

    EXPECT_TRUE(w.重新列印[2].Visible());
    // The tag holds the number of the first row on that button's page, which is where a reprint
    // has to start.
    EXPECT_EQ(w.重新列印[2].Tag(), "31");
    EXPECT_FALSE(w.重新列印[3].Visible());
    EXPECT_EQ(textsOf(w.出货测试单.drawOps()), textsOf(second)) << "the page surface holds the last page";
    EXPECT_EQ(w.出货测试单.drawOps().size(), second.size());
    EXPECT_EQ(w.出货测试单.Height(), 12000);
}

// The shop's footer label, laid across the table's columns under its
// heading where rows 12 and 13 of a long note would stand: on every page
// the rows and the page's total line end above it, and they go on over the
// next page, none left out.
TEST_F(DeliveryNoteTest, FortyLinesEndAboveTheFooterLabelOnEveryPage) {
    const double footerTop = 5700;
    const std::string footerRow = "7,\"宋体\",12,\"100\",\"A5\",0,\"0\",\"谢谢惠顾，欢迎再次光临\","
                                  "5700,1200,1500,300,60,60,0,\"111\",10\r\n";
    // The new row is simply added at the end, so the fixture has to end with a line break;
    // otherwise the two rows would run together.
    folder.writeBytes("\\月结资料\\列印记录.zip", layoutFixture() + test::gbk(footerRow));
    saleOf(40).列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    // With n rows the lowest rule lies at 1845 + 315 x (n + 1). Eleven rows end at 5625, above the
    // label at 5700, while twelve would reach 5940. Forty rows at eleven a page need four pages.
    ASSERT_GE(document.pages.size(), 4u);
    std::vector<std::string> numbers;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<DrawOp>& ops = page(document, p);
        const DrawOp* footer = findText(ops, "谢谢惠顾，欢迎再次光临");
        ASSERT_NE(footer, nullptr);
        EXPECT_EQ(footer->y1, footerTop);
        for (const DrawOp& op : ops) {
            // The footer is told apart by address, since it is itself one of the page's
            // operations. Texts above 1500 are the heading labels; the table's captions start at
            // 1545 and are checked with the rest.
            if (&op == footer || (op.kind == DrawOp::Kind::Text && op.y1 < 1500)) continue;  // the other labels
            const double bottom = op.kind == DrawOp::Kind::Text ? op.y2 : std::max(op.y1, op.y2);
            EXPECT_LE(bottom, footerTop) << op.text;
        }
        const std::vector<std::string> cells = column(ops, "序号");
        ASSERT_FALSE(cells.empty());
        // Skips the caption, which comes back on each page. Without the check for an empty result
        // above, begin() + 1 would run past the end.
        numbers.insert(numbers.end(), cells.begin() + 1, cells.end());
        EXPECT_NE(std::find_if(ops.begin(), ops.end(),
                               [](const DrawOp& op) { return op.text.rfind("总计金额", 0) == 0; }),
                  ops.end());
    }
    std::vector<std::string> expected;
    for (int line = 1; line <= 40; ++line) expected.push_back(std::to_string(line));
    EXPECT_EQ(numbers, expected) << "every line once, in order, over the pages";
}

TEST_F(DeliveryNoteTest, AReprintPrintsThatPageOnly) {
    主视窗& w = saleOf(70);
    w.列印出货单();
    ASSERT_EQ(lastDocument().pages.size(), 3u);
    // At 30 rows a page, 70 lines fill two pages and leave ten for the third, which therefore
    // starts with row 61.
    EXPECT_EQ(w.重新列印[3].Tag(), "61");

    click(w.重新列印[2]);
    ASSERT_EQ(printer.documents().size(), 2u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    EXPECT_EQ(column(page(lastDocument(), 0), "序号")[1], "31");
    // The texts compared include the running sums, so page 2 printed alone must still go on from
    // the 650 of page 1 and not start again from zero.
    EXPECT_EQ(textsOf(page(lastDocument(), 0)), textsOf(page(printer.documents()[0], 1)));
    EXPECT_EQ(w.reprintPage, 2);

    // Going back to an earlier page shows that a reprint does not depend on the page printed
    // before it.
    click(w.重新列印[1]);
    ASSERT_EQ(printer.documents().size(), 3u);
    ASSERT_EQ(lastDocument().pages.size(), 1u);
    EXPECT_EQ(textsOf(page(lastDocument(), 0)), textsOf(page(printer.documents()[0], 0)));
    EXPECT_TRUE(w.重新列印窗.Visible());
}

TEST_F(DeliveryNoteTest, ALineOfQuantityZeroHasNoUnitPrice) {
    主视窗& w = saleOf(2);
    // Set directly in the sale's table, past the input boxes, to reach the case whatever the boxes
    // accept.
    w.saleLineQuantities[1] = 0;
    w.列印出货单();
    // The cell is missing altogether, not drawn as an empty text, which column() would have
    // listed. The quantity beside it still prints its 0.
    EXPECT_EQ(column(page(lastDocument(), 0), "单价"), (std::vector<std::string>{"单价", "20"}));
    EXPECT_EQ(column(page(lastDocument(), 0), "数量"), (std::vector<std::string>{"数量", "1", "0"}));
}

TEST_F(DeliveryNoteTest, TheCustomerLabelNamesTheCustomerOnAccountOnly) {
    主视窗& w = saleOf(1);
    w.列印出货单();
    // The title being the first text shows that the customer label does not leave an empty text in
    // front of it either.
    EXPECT_EQ(textsOf(page(lastDocument(), 0)).front(), "好运商行 出货单");
    EXPECT_EQ(findText(page(lastDocument(), 0), "大华"), nullptr);

    // The first note leaves the sale in place, so the same line is printed again with only the
    // payment choice and the customer details changed. That makes the two notes a direct
    // comparison.
    w.收费方式[1].setValue(true);
    w.月结客户.AddItem("大华");
    w.月结客户.setListIndex(0);
    w.会员卡号.setText("A7");
    w.会员姓名.setText("王五");
    w.列印出货单();
    const std::vector<DrawOp>& ops = page(lastDocument(), 0);
    const DrawOp* customer = findText(ops, "大华");
    ASSERT_NE(customer, nullptr);
    EXPECT_EQ(customer->x1, 4200);
    EXPECT_TRUE(customer->font.italic);
    const DrawOp* name = findText(ops, "王五");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->font.underline);
    const DrawOp* card = findText(ops, "A7");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->font.size, 9);
    const DrawOp* header = findText(ops, "序号");
    // The labels are drawn in italics, underlined and in red, so the table must set its whole font
    // and colour itself; whatever it left alone would carry over from the last label.
    EXPECT_FALSE(header->font.italic || header->font.underline) << "the table text takes none of the labels' style";
    EXPECT_EQ(header->color, forms::rgb(0, 0, 0));
}

TEST_F(DeliveryNoteTest, TheDateLabelIsTodayByTheClock) {
    // Set before the sale is opened, so that window and note both see this day. The one-digit
    // month and day also show that the label adds no leading zeros.
    test::setFixedClock(2025, 3, 8);
    主视窗& w = saleOf(1);
    w.列印出货单();
    EXPECT_NE(findText(page(lastDocument(), 0), "2025年3月8日"), nullptr);
}

TEST_F(DeliveryNoteTest, WithoutTheTotalColumnTheTotalLineReadsZero) {
    主视窗& w = saleOf(3, "001111110100");
    w.列印出货单();
    const std::vector<DrawOp>& ops = page(lastDocument(), 0);
    EXPECT_EQ(findText(ops, "总计"), nullptr);
    // The total line adds up what the total column prints, not the sale itself: the three lines
    // hold 65, but with the column switched off there is nothing to add.
    EXPECT_NE(findText(ops, "总计金额 : 0 元"), nullptr);
}

TEST_F(DeliveryNoteTest, ANinetyNineLineSalePrintsEveryLine) {
    主视窗& w = saleOf(99);
    w.列印出货单();
    // Three pages of 30 and one of 9. The lines are 33 full rounds of 65, which gives the last
    // running sum of 2145, and page 4 starts with row 91.
    ASSERT_EQ(lastDocument().pages.size(), 4u);
    const std::vector<DrawOp>& last = page(lastDocument(), 3);
    EXPECT_EQ(column(last, "序号").back(), "99");
    EXPECT_EQ(column(last, "累积金额").back(), "2145");
    EXPECT_EQ(w.重新列印[4].Tag(), "91");
}

TEST_F(DeliveryNoteTest, AnEmptySlotPrintsNothingAndClearsTheCounter) {
    // Slot 9 has no rows in the layout, so there is nothing to draw with.
    主视窗& w = open({{2, "0"}, {17, "9 1 0 0 0 0"}});
    scan(w, kCola);
    messages.expect("找不到 出货单列印格式，无法列印出货单");
    w.列印出货单();
    EXPECT_EQ(messages.shown()[0].title, "列印提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(printer.documents().empty());
    EXPECT_FALSE(w.重新列印窗.Visible());
    // The counter is cleared here because no panel opens whose closing would end the sale. A
    // failed print is different: there the panel does open.
    EXPECT_EQ(w.saleLineCount, 0);
}

TEST_F(DeliveryNoteTest, AFailedPrintIsReportedAndThePanelStillShows) {
    主视窗& w = saleOf(1);
    printer.failNextDocument("印表机离线");
    messages.expect("印表机离线");
    w.列印出货单();
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(printer.documents().empty());
    // The panel is what allows another try from its page buttons, so an error from the printer
    // must not keep it away.
    EXPECT_TRUE(w.重新列印窗.Visible());
}

TEST_F(DeliveryNoteTest, ThePanelIsDraggedByItsSurface) {
    主视窗& w = saleOf(1);
    w.列印出货单();
    EXPECT_EQ(w.重新列印窗.Width(), 3600);
    EXPECT_EQ(w.重新列印窗.Height(), 3495);
    EXPECT_EQ(w.重新列印[5].Left(), 1320);
    EXPECT_EQ(w.重新列印[5].Top(), 2040);
    const double left = w.重新列印窗.Left(), top = w.重新列印窗.Top();
    forms::testing::mouseDown(w.重新列印窗, forms::kLeftButton, 0, 300, 300);
    forms::testing::mouseMove(w.重新列印窗, forms::kLeftButton, 0, 600, 450);
    // The panel moves by the difference between the two pointer positions, 300 across and 150
    // down. The tolerance of 15 twips is one pixel at 96 dots per inch.
    EXPECT_NEAR(w.重新列印窗.Left(), left + 300, 15);
    EXPECT_NEAR(w.重新列印窗.Top(), top + 150, 15);
}

// ---- The note on its paper ----

// The note's paper is its sheet, the whole page in use.
double printableHeightOf(const forms::PrintedDocument& document) { return forms::testing::printableHeight(document); }

double printableWidthOf(const forms::PrintedDocument& document) { return forms::testing::printableWidth(document); }

// The texts go into the layout rows as they stand: orientation "1" is landscape and "0" upright,
// and textSize is in points.
struct NotePaperCase {
    const char *paper, *orientation, *textSize;
    int lines;
};

class DeliveryNotePaperTest : public DeliveryNoteTest, public ::testing::WithParamInterface<NotePaperCase> {};

TEST_P(DeliveryNotePaperTest, EveryPageEndsWithItsTotalInsideThePrintableHeight) {
    const NotePaperCase& c = GetParam();
    folder.writeBytes("\\月结资料\\列印记录.zip", layoutOn(c.paper, c.orientation, c.textSize));
    主视窗& w = saleOf(c.lines);
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    EXPECT_EQ(document.paperSize, notePaper(c.paper, c.orientation).paperSize);
    EXPECT_EQ(document.orientation, std::string(c.orientation) == "1" ? forms::kLandscape : forms::kPortrait);
    const double height = printableHeightOf(document);
    std::vector<std::string> numbers;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<DrawOp>& ops = page(document, p);
        bool total = false;
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Kind::Text) {
                // The height is measured from the text and its own font, so the check covers the
                // full letters and not just the line's starting point.
                EXPECT_LE(op.y1 + forms::textHeight(op.font, op.text), height) << op.text;
                total = total || op.text.rfind("总计金额 : ", 0) == 0;
            } else {
                EXPECT_LE(std::max(op.y1, op.y2), height);
            }
        }
        EXPECT_TRUE(total) << "the page's own total";
        const std::vector<std::string> onPage = column(ops, "序号");
        numbers.insert(numbers.end(), onPage.begin() + 1, onPage.end());
    }
    ASSERT_EQ(numbers.size(), static_cast<std::size_t>(c.lines)) << "every line once";
    EXPECT_EQ(numbers.back(), std::to_string(c.lines));
}

// Paper, side and text size are varied together because the page break depends on both the height
// of the sheet and that of a line.
INSTANTIATE_TEST_SUITE_P(Papers, DeliveryNotePaperTest,
                         ::testing::Values(NotePaperCase{"A4", "0", "18", 30}, NotePaperCase{"A4", "0", "10", 70},
                                           NotePaperCase{"A5", "0", "10", 40}, NotePaperCase{"A4", "1", "12", 30},
                                           NotePaperCase{"B5", "0", "16", 30}, NotePaperCase{"A5", "1", "9", 30}));

struct NoteWidthCase {
    const char *paper, *orientation, *textSize;
    // The largest size the captions may have after fitting. A value below textSize, as 17 for 18,
    // demands that the text was made smaller; an equal one only forbids making it larger.
    double textSizeAtMost;
};

class DeliveryNoteWidthTest : public DeliveryNoteTest, public ::testing::WithParamInterface<NoteWidthCase> {};

TEST_P(DeliveryNoteWidthTest, EveryColumnLiesInsideThePrintableWidth) {
    const NoteWidthCase& c = GetParam();
    folder.writeBytes("\\月结资料\\列印记录.zip", layoutOn(c.paper, c.orientation, c.textSize));
    主视窗& w = saleOf(40);
    w.列印出货单();
    const forms::PrintedDocument& document = lastDocument();
    // Taking page index 1 needs a sale long enough for a second page in every case of the suite,
    // which is why all of them ring up 40 lines.
    const std::vector<DrawOp>& ops = page(document, 1);  // the widest page: the running sums have three places
    const double width = printableWidthOf(document);
    const DrawOp* header = findText(ops, "序号");
    ASSERT_NE(header, nullptr);
    EXPECT_LE(header->font.size, c.textSizeAtMost);
    EXPECT_GE(header->font.size, 6);
    std::vector<std::string> captions;
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::Line) {
            EXPECT_LE(std::max(op.x1, op.x2), width);
        }
        // Only texts on the caption line are collected, so the nine found are the columns. The
        // rules checked above bound the cells beneath them.
        if (op.kind != DrawOp::Kind::Text || op.y1 != header->y1) continue;
        captions.push_back(op.text);
        EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
    }
    ASSERT_EQ(captions.size(), 9u) << "all eight columns and the remark";
    // A narrowed remark column has fewer blanks around its caption, so the test looks for the
    // first character alone.
    EXPECT_NE(captions.back().find("备"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Papers, DeliveryNoteWidthTest,
                         ::testing::Values(NoteWidthCase{"A5", "0", "10", 10},  // the remark column narrowed
                                           NoteWidthCase{"A5", "0", "18", 17},  // the text made smaller
                                           NoteWidthCase{"A4", "0", "18", 18}, NoteWidthCase{"A5", "1", "18", 18}));

// ---- Long names and large amounts on narrow paper ----

class WideNoteTest : public DeliveryNoteTest {
protected:
    static constexpr const char* kName = "特级原味综合坚果礼盒装大";  // twelve characters
    static constexpr const char* kLongName = "特级原味综合坚果礼盒装大包装家庭分享特惠";  // twenty
    // Upright A5 at 10 points, the table 600 twips from the left with 100
    // between its columns.
    static std::string spacedLayout(const std::string& gap = "100") {
        std::string layout = layoutOn("A5", "0", "10");
        const std::string table = ",1500,300,60,60,0,", spaced = ",1500,600,60,60," + gap + ",";
        // Searching on from the same place is enough to end the loop, because the replaced piece
        // has 600 where the searched one has 300 and cannot match again. Rows of every slot that
        // contain the piece are changed.
        for (std::size_t at = layout.find(table); at != std::string::npos; at = layout.find(table, at))
            layout.replace(at, table.size(), spaced);
        return layout;
    }
    // A sale of `lines` lines, each three of a product with a twelve-character
    // name at 1234567.89 (3703703.67 a line), on the spaced layout.
    主视窗& wideSaleOf(int lines, const std::string& barcode = "4712345678901", const std::string& name = kName) {
        // Layout and catalogue are written before the window is opened, so the scans below find
        // the product. It replaces the three usual products, whose codes cannot be scanned in
        // these tests.
        folder.writeBytes("\\月结资料\\列印记录.zip", spacedLayout());
        writeCatalogue({{.barcode = barcode, .category = "进口休闲零食", .name = name, .spec = "500克大包装",
                         .list = "1234567.89"}});
        主视窗& w = openNote();
        for (int k = 0; k < lines; ++k) {
            scan(w, barcode);
            // Quantity and amount go straight into the sale's tables, so they must be kept in step
            // by hand: 3 x 1234567.89 = 3703703.67.
            w.saleLineQuantities[static_cast<std::size_t>(k)] = 3;
            w.saleLineAmounts[static_cast<std::size_t>(k)] = Currency::fromText("3703703.67");
        }
        return w;
    }
};

// Even at 6 points and without the gaps between them the columns of
// twenty-character names are wider than upright A5: the name and spec
// columns give up width, their texts going on over further lines in their
// cells, whole, and every figure of every row stands whole on the paper,
// the running sum and the remark included.
TEST_F(WideNoteTest, NamesGiveUpWidthSoThatEveryFigureStaysOnThePaper) {
    主视窗& w = wideSaleOf(12, "4712345678901", kLongName);
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    const double width = printableWidthOf(document);
    std::vector<std::string> sums;
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const std::vector<DrawOp>& ops = page(document, p);
        for (const DrawOp& op : ops) {
            if (op.kind == DrawOp::Kind::Text) {
                EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
            } else {
                EXPECT_LE(std::max(op.x1, op.x2), width);
            }
        }
        const DrawOp* header = findText(ops, "序号");
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->font.size, 6) << "the smallest size first";
        // Rows are counted by their bar codes, since a name takes several texts per row and would
        // give too many.
        const std::size_t rows = column(ops, "条码编号").size() - 1;
        ASSERT_GT(rows, 0u);
        const std::vector<std::string> names = column(ops, "品名");
        // The caption is among the names, so a size above 2 x rows means at least two pieces for
        // each row on average.
        ASSERT_GT(names.size(), 2 * rows) << "each name on two lines at least";
        std::string shown, whole;
        for (std::size_t k = 1; k < names.size(); ++k) shown += names[k];
        for (std::size_t k = 0; k < rows; ++k) whole += kLongName;
        // Joining the pieces without anything between them must give the names back exactly, so a
        // character lost, repeated or added at a line break fails here.
        EXPECT_EQ(shown, whole) << "every name whole, line after line";
        auto expectColumn = [&](const std::string& caption, const std::string& cell) {
            const std::vector<std::string> cells = column(ops, caption);
            EXPECT_EQ(cells.size(), rows + 1) << caption;
            // Together with the count above this means that each row has its figure once, in one
            // piece; a figure broken over two lines would fail both checks.
            EXPECT_EQ(std::count(cells.begin(), cells.end(), cell), static_cast<long>(rows)) << caption;
        };
        expectColumn("条码编号", "4712345678901");
        expectColumn("数量", "3");
        expectColumn("单价", "1234567.89");
        expectColumn("总计", "3703703.67");
        const std::vector<std::string> onPage = column(ops, "累积金额");
        sums.insert(sums.end(), onPage.begin() + 1, onPage.end());
        bool remark = false;
        // column() cannot be used here because the caption's blanks change with the width. The
        // first text character is looked for on the caption line instead.
        for (const DrawOp& op : ops)
            remark = remark || (op.kind == DrawOp::Kind::Text && op.y1 == header->y1 && op.text.find("备") == 0);
        EXPECT_TRUE(remark) << "the remark column kept";
    }
    ASSERT_EQ(sums.size(), 12u);
    EXPECT_EQ(sums.front(), "3703703.67");
    // Twelve lines of 3703703.67 come to 44444444.04, carried over all pages to the cent.
    EXPECT_EQ(sums.back(), "44444444.04");
}

// At 6 points the gaps set between the columns give way before a name is
// cut: with 200 twips between the columns of upright A5 the twelve-character
// names print whole, and every text stands on the paper.
TEST_F(WideNoteTest, TheGapsBetweenColumnsGiveWayBeforeANameIsCut) {
    folder.writeBytes("\\月结资料\\列印记录.zip", spacedLayout("200"));
    // The short spec leaves the name as the only long text, so the room gained from the gaps is
    // enough for it.
    writeCatalogue({{.barcode = "4712345678901", .category = "零食", .name = kName, .spec = "425g",
                     .list = "1234567.89"}});
    主视窗& w = openNote();
    for (int k = 0; k < 3; ++k) scan(w, "4712345678901");
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = lastDocument();
    ASSERT_EQ(document.pages.size(), 1u);
    const double width = printableWidthOf(document);
    const std::vector<DrawOp>& ops = page(document, 0);
    for (const DrawOp& op : ops) {
        if (op.kind == DrawOp::Kind::Text) {
            EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width) << op.text;
        }
    }
    // One entry for each row shows that no name was broken over lines.
    EXPECT_EQ(column(ops, "品名"), (std::vector<std::string>{"品名", kName, kName, kName}));
    EXPECT_EQ(column(ops, "累积金额"), (std::vector<std::string>{"累积金额", "1234567.89", "2469135.78", "3703703.67"}));
}

// When the figure columns alone do not fit at 6 points, the cashier is asked
// before anything prints: No prints nothing, Yes prints it as it stands.
TEST_F(WideNoteTest, FiguresTooWideEvenAloneAreAskedAboutBeforePrinting) {
    // A code of 90 digits. Bar codes are not wrapped the way names are, so giving up gaps and
    // names cannot make it fit.
    const std::string longCode = std::string("4712") + std::string(86, '5');  // too wide without the gaps too
    主视窗& w = wideSaleOf(3, longCode);
    messages.expect(kListTooWide, MsgAnswer::No);
    w.列印出货单();
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(messages.shown().back().title, kListTooWideTitle);
    EXPECT_TRUE(printer.documents().empty());
    messages.expect(kListTooWide, MsgAnswer::Yes);
    // Answering No keeps the sale and its page buttons, so the print can still be asked for, and
    // the question comes up again.
    click(w.重新列印[1]);
    EXPECT_EQ(messages.pending(), 0u);
    ASSERT_EQ(printer.documents().size(), 1u);
    // After Yes the code is printed in full, running over the edge and not cut short.
    EXPECT_NE(findText(page(lastDocument(), 0), longCode), nullptr);
}

TEST_F(DeliveryNoteTest, ALandscapeListPrintLeavesTheNoteUpright) {
    库存管理& stock = forms::the<库存管理>();
    stock.Show();
    // The list is filled and the button enabled by hand, which spares the test a stock query; only
    // the print settings left behind matter here.
    stock.查询清单.AddItem("库存清单的一行");
    stock.列印.setEnabled(true);
    click(stock.列印);
    P_列印& dialog = forms::the<P_列印>();
    click(dialog.列印方向[1]);
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    ASSERT_EQ(printer.documents()[0].orientation, forms::kLandscape);
    stock.Hide();

    主视窗& w = saleOf(3);
    w.列印出货单();
    ASSERT_EQ(printer.documents().size(), 2u);
    // The direction chosen for the list belongs to that print alone. The note takes its paper,
    // side and number of copies anew from its own layout.
    EXPECT_EQ(lastDocument().orientation, forms::kPortrait);
    EXPECT_EQ(lastDocument().paperSize, forms::paper::A5) << "the layout's paper";
    EXPECT_EQ(lastDocument().copies, 1);
}

// ---- Through the counter ----

TEST_F(DeliveryNoteTest, ASalePrintedAndReprintedThenOneOfItsLinesReturned) {
    // With this setting on, finishing a sale asks whether to print the note, the question answered
    // further down.
    folder.writeBytes("\\出售资料\\toop.zip", test::gbk("\"售完列印\",\"1\"\r\n"));
    主视窗& w = saleOf(40);
    // The box is emptied first so that the typed 3 is the whole quantity and does not join the 1
    // already there.
    w.购买量[38].setText("");
    typeInto(w.购买量[38], "3\r");
    ASSERT_EQ(w.saleLineAmounts[38], Currency::fromText("40")) << "three teas for 40";
    forms::testing::mouseDown(w.出售表格, forms::kRightButton, 0, 600, 600);
    messages.expect("完成交易资料记录，是否列印出货单?", MsgAnswer::Yes);
    // The sale was 865; the tea line rising from 15 to 40 makes it 890, so 1000 covers it.
    typeInto(w.实收金额, "1000\r");
    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(lastDocument().pages.size(), 2u);
    ASSERT_TRUE(w.重新列印窗.Visible());
    ASSERT_TRUE(w.重新列印[2].Visible());

    click(w.重新列印[2]);
    ASSERT_EQ(printer.documents().size(), 2u);
    EXPECT_EQ(column(page(lastDocument(), 0), "序号")[1], "31");
    EXPECT_EQ(w.saleLineCount, 40);

    // Closing the panel is what ends a printed sale: lines, page buttons and the remembered page
    // all go back to their empty state.
    click(w.关闭视窗[3]);
    EXPECT_FALSE(w.重新列印窗.Visible());
    EXPECT_FALSE(w.重新列印[2].Visible());
    EXPECT_EQ(w.reprintPage, 0);
    EXPECT_EQ(w.saleLineCount, 0);

    // The tea comes back: rung up again, returned from this month's sales.
    w.读取档案.fire();
    scan(w, kTea);
    click(w.退换货钮[0]);
    click(w.近期选项[1]);
    ASSERT_EQ(w.历史清单.ListCount(), 14) << "the header and the sale's 13 tea lines";
    clickItem(w.历史清单, 1);
    EXPECT_EQ(w.selectedFileLine, 38) << "the sale's last tea line, newest first";
    w.退货数量.setText("");
    typeInto(w.退货数量, "1");
    EXPECT_EQ(w.退款金额.Text(), "15");
    // The return puts two questions and then a report, and the sale file is changed only after
    // both have been answered with Yes.
    messages.expect("进行退货", MsgAnswer::Yes);
    messages.expect("只是要进行 交易修改动作", MsgAnswer::Yes);
    messages.expect("完成 退货记录");
    click(w.确定退货);
    EXPECT_FALSE(w.退换货窗.Visible());
    EXPECT_EQ(w.saleLineCount, 0);
    std::vector<SaleLineRecord> lines;
    readMonthlySales(2026, 12, lines);
    // Still 40 lines: a return as a correction changes the sold line in place and adds none.
    ASSERT_EQ(lines.size(), 40u);
    // Three teas for 40 less one refunded at 15 leave two teas at 25.
    EXPECT_EQ(lines[38].quantity, "2");
    EXPECT_EQ(lines[38].lineAmount, "25");
    EXPECT_EQ(lines[38].formatMark, "50");
    w.读取档案.fire();
    EXPECT_EQ(stockTable[2].quantity, std::to_string(50 - 13 - 2 + 1)) << "the tea's stock, one back";
    EXPECT_EQ(catalogueTable[2].soldQuantity, "14");
}

}  // namespace
}  // namespace tallyro
