// Prints laid out on a designer's sheet (the counter's delivery note and
// the month-end statement) painted into a PDF by the Qt printer, as the
// program prints with no printer, on A4, A5, B5 and dot-matrix paper: the
// page is the sheet to the twip (A5's 417.5 points are not rounded to 418),
// each label and the table stand where the sheet shows them,
// counted from the paper's corner, a label whole near the sheet's right
// edge is whole on paper, a dot-matrix note runs on over pages of its own
// size, bold texts are bold on paper and on the sheet alike, and the PDF
// holds every copy asked for, the delivery note's as the statement's.
#include <cmath>

#include "../counter/counter_fixture.h"
#include "designer_fixture.h"
#include "platform/number.h"
#include "printing/paper_sheet.h"
#include "support/forms/paper_words.h"

namespace tallyro {
namespace {

using forms::testing::PaperWord;

// A sheet of each paper: its choice in the designer, its name and
// orientation field in a stored layout, and its size.
struct SheetCase {
    const char* name;
    int choice;
    const char* paperName;
    const char* orientationField;
    double width, height;
};
[[maybe_unused]] void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }
const SheetCase kSheets[] = {{"A4", 0, "A4", "0", 12000, 16700},
                             {"A5", 1, "A5", "0", 8350, 12000},
                             {"B5", 2, "B5", "0", 10300, 14650},
                             {"DotMatrix", 3, "点针", "5300", 13700, 5300}};
std::string sheetName(const ::testing::TestParamInfo<SheetCase>& info) { return info.param.name; }

// A label of the sheet: its text, face size, weight and place.
struct SheetLabel {
    std::string text;
    double size;
    bool bold;
    double left, top;
};
constexpr const char* kBoldText = "粗体标签";
constexpr const char* kEdgeText = "右边标签";
constexpr const char* kHeaderText = "数量";
constexpr double kTableSize = 10;
// A bold label and its regular twin, a regular label of a table caption at
// the table's size, and a label whose right end lies 140 inside the sheet's
// right edge.
std::vector<SheetLabel> sheetLabels(const SheetCase& sheet) {
    const double edgeWidth = forms::textWidth(forms::Font{"宋体", 12}, kEdgeText);
    return {{kBoldText, 12, true, 600, 300},
            {kBoldText, 12, false, 3000, 300},
            {kHeaderText, kTableSize, false, 600, 800},
            {kEdgeText, 12, false, sheet.width - 140 - edgeWidth, 300}};
}

// Synthetic bold thickens each stroke: a bold text holds this much more ink at least.
constexpr double kBoldInk = 1.2;

// The word reading `text` whose left end lies nearest `left` on `page`.
const PaperWord* wordNear(const std::vector<PaperWord>& words, int page, const std::string& text, double left) {
    const PaperWord* nearest = nullptr;
    for (const PaperWord& w : words)
        if (w.page == page && w.text == text && (!nearest || std::abs(w.left - left) < std::abs(nearest->left - left)))
            nearest = &w;
    return nearest;
}

// The page is the sheet, to a tenth of a twip.
void expectPageIsTheSheet(const forms::testing::PaperPage& page, const SheetCase& sheet) {
    constexpr double kExact = 0.1;
    EXPECT_NEAR(page.width, sheet.width, kExact) << "the paper is the sheet";
    EXPECT_NEAR(page.height, sheet.height, kExact) << "the paper is the sheet";
}

// What every sheet-laid print shows on paper: pages of the sheet's size,
// each label at the sheet's place counted from the paper's corner (within
// a point), whole and on the page, the table's first caption likewise, and
// the bold label and the table's captions bold.
void expectPaperShowsTheSheet(const forms::PrintedDocument& document, const std::string& pdf, const SheetCase& sheet,
                              double tableTextLeft, const std::string& firstCaption) {
    const std::vector<PaperWord> words = forms::testing::wordsFromPaperCorner(document, pdf);
    const std::vector<forms::testing::PaperPage> pages = forms::testing::pagesOfPdf(pdf);
    ASSERT_EQ(pages.size(), document.pages.size() * static_cast<std::size_t>(document.copies));
    constexpr double kPoint = 20;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPageIsTheSheet(pages[p], sheet);
        const int page = static_cast<int>(p);
        for (const SheetLabel& label : sheetLabels(sheet)) {
            const PaperWord* word = wordNear(words, page, label.text, label.left);
            ASSERT_NE(word, nullptr) << label.text << " printed whole";
            EXPECT_NEAR(word->left, label.left, kPoint) << label.text;
            EXPECT_LE(word->right, pages[p].width) << label.text << " on the paper";
        }
        const PaperWord* caption = wordNear(words, page, firstCaption, tableTextLeft);
        ASSERT_NE(caption, nullptr);
        EXPECT_NEAR(caption->left, tableTextLeft, kPoint) << "the table where the sheet shows it";
    }
    const PaperWord* bold = wordNear(words, 0, kBoldText, 600);
    const PaperWord* regular = wordNear(words, 0, kBoldText, 3000);
    ASSERT_TRUE(bold && regular);
    EXPECT_GT(forms::testing::inkOnPaper(pdf, *bold), kBoldInk * forms::testing::inkOnPaper(pdf, *regular))
        << "the bold label is bold on paper";
    const PaperWord* label = wordNear(words, 0, kHeaderText, 600);
    const PaperWord* header = wordNear(words, 0, kHeaderText, sheet.width);
    ASSERT_TRUE(label && header && label != header);
    EXPECT_GT(forms::testing::inkOnPaper(pdf, *header), kBoldInk * forms::testing::inkOnPaper(pdf, *label))
        << "the header row is bold on paper";
}

// ---- The delivery note from the counter ----

class SheetNoteTest : public test::CounterTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    static constexpr double kTableLeft = 300, kTableTop = 1500;
    // Slot 7 on the sheet, its table unruled, without remark, with the total line.
    static std::string layoutOf(const SheetCase& sheet) {
        std::string rows;
        for (const SheetLabel& label : sheetLabels(sheet)) {
            rows += "7,\"宋体\"," + numberText(label.size) + ",\"" + (label.bold ? "100" : "000") + "\",\"" +
                    sheet.paperName + "\"," + sheet.orientationField + ",\"0\",\"" + label.text + "\"," +
                    numberText(label.top) + "," + numberText(std::round(label.left)) + "," + numberText(kTableTop) +
                    "," + numberText(kTableLeft) + ",60,60,0,\"001\"," + numberText(kTableSize) + "\r\n";
        }
        return rows;
    }
    void writeLayout(const SheetCase& sheet) {
        copyFixtures();
        folder.writeBytes("\\月结资料\\列印记录.zip", test::gbk(layoutOf(sheet)));
    }
    const forms::PrintedDocument& printNote(const SheetCase& sheet, int lines) {
        writeLayout(sheet);
        return printSale(openCounter(), lines);
    }
    主视窗& openCounter() { return open({{2, "0"}, {16, "001111111111"}, {17, "7 1 0 0 0 0"}}); }
    // The note of a sale of `lines` lines, its layout written.
    const forms::PrintedDocument& printSale(主视窗& w, int lines) {
        const char* codes[3] = {"4710000000017", "4710000000024", "4710000000031"};
        for (int k = 0; k < lines; ++k) scan(w, codes[k % 3]);
        w.列印出货单();
        return printer.documents().back();
    }
};

TEST_P(SheetNoteTest, ThePaperShowsWhatTheSheetShows) {
    const SheetCase& sheet = GetParam();
    const forms::PrintedDocument& document = printNote(sheet, 30);
    expectPaperShowsTheSheet(document, folder.abs(std::string("note-") + sheet.name + ".pdf"), sheet, kTableLeft + 90,
                             "序号");
    if (sheet.choice == kDotMatrixPaper) {
        EXPECT_GT(document.pages.size(), 1u) << "a long note runs on over pages of the sheet's size";
    }
}

// The copies chosen in the delivery-note designer (its up arrow pressed
// twice) print every note of the counter that many times: a PDF of three
// whole copies, each page the sheet.
TEST_P(SheetNoteTest, ThreeCopiesChosenInTheDesignerPrintEachNoteThreeTimes) {
    const SheetCase& sheet = GetParam();
    writeLayout(sheet);
    主视窗& counter = openCounter();
    {
        出售设定& catalogue = forms::the<出售设定>();
        catalogue.Show();
        if (catalogue.读取档案.Enabled()) catalogue.读取档案.fire();
        click(catalogue.出货设定);
        click(catalogue.设定出货单);
        click(catalogue.designer.份数按钮[0]);
        click(catalogue.designer.份数按钮[0]);
        ASSERT_EQ(catalogue.designer.列印份数.Text(), "3");
        catalogue.Unload();
    }
    const forms::PrintedDocument& document = printSale(counter, 30);
    ASSERT_EQ(document.copies, 3);
    const std::string pdf = folder.abs(std::string("copies-") + sheet.name + ".pdf");
    const std::vector<PaperWord> words = forms::testing::wordsFromPaperCorner(document, pdf);
    const std::vector<forms::testing::PaperPage> pages = forms::testing::pagesOfPdf(pdf);
    ASSERT_EQ(pages.size(), 3 * document.pages.size());
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        expectPageIsTheSheet(pages[p], sheet);
        EXPECT_NE(wordNear(words, static_cast<int>(p), kBoldText, 600), nullptr) << "each copy whole";
    }
    // The designer opens again on the copies it keeps.
    出售设定& again = forms::the<出售设定>();
    again.Show();
    click(again.出货设定);
    click(again.设定出货单);
    EXPECT_EQ(again.designer.列印份数.Text(), "3");
    EXPECT_TRUE(again.designer.份数按钮[1].Enabled());
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetNoteTest, ::testing::ValuesIn(kSheets), sheetName);

// ---- The statement from the month-end designer ----

class SheetStatementTest : public DesignerTest, public ::testing::WithParamInterface<SheetCase> {
protected:
    // The statement of `rows` transactions on the sheet, with the labels
    // above its table, unruled.
    月结视窗& openOnSheet(const SheetCase& sheet, int rows) {
        月结视窗& w = showTransactions(2);
        w.transactionRows.assign(static_cast<std::size_t>(rows) + 1, TransactionRow{});
        for (int k = 0; k < rows; ++k) {
            const std::string n = std::to_string(k + 1);
            w.transactionRows[static_cast<std::size_t>(k)].columns = {"B" + n, "饮料", "品名" + n, "瓶", "10", n,
                                                                       std::to_string(10 * (k + 1)), "3日", "月结", "0"};
        }
        w.transactionRowCount = rows;
        click(w.列印钮[1]);
        LayoutDesigner& d = w.designer;
        click(d.纸张大小[sheet.choice]);
        click(d.列印方向[0]);
        d.文字大小.setText(numberText(kTableSize));
        if (d.表格状态.Value() == 1) click(d.表格状态);
        d.列印位置.Move(300, 1500);  // the table under the labels
        for (const SheetLabel& spec : sheetLabels(sheet)) {
            forms::Label& label = addLabel(d);
            label.setCaption(spec.text);
            label.setFont(forms::Font{"宋体", spec.size, spec.bold});
            label.Move(std::round(spec.left), spec.top);
        }
        d.列印预览();
        return w;
    }
    static forms::Label* labelOf(LayoutDesigner& d, const std::string& caption, bool bold) {
        for (int i = 0; i < d.labelCount; ++i)
            if (d.标签文字[i].Caption() == caption && d.标签文字[i].FontBold() == bold) return &d.标签文字[i];
        return nullptr;
    }
};

TEST_P(SheetStatementTest, ThePaperShowsWhatTheSheetShows) {
    const SheetCase& sheet = GetParam();
    月结视窗& w = openOnSheet(sheet, 30);
    click(w.列印功能[1]);
    ASSERT_FALSE(printer.documents().empty());
    expectPaperShowsTheSheet(printer.documents().back(), folder.abs(std::string("statement-") + sheet.name + ".pdf"),
                             sheet, w.designer.列印位置.Left() + 90, "条码号");
}

TEST_P(SheetStatementTest, TheSheetShowsEachTextInTheWeightThePaperPrintsIt) {
    月结视窗& w = openOnSheet(GetParam(), 3);
    LayoutDesigner& d = w.designer;
    // The table at the labels' size: without its last columns it fits the
    // printable width of upright A5 at 10 points.
    for (int column : {7, 8, 9}) w.显示选项[column].setValue(0);
    d.列印预览();
    forms::Label* bold = labelOf(d, kBoldText, true);
    forms::Label* regular = labelOf(d, kBoldText, false);
    forms::Label* plain = labelOf(d, kHeaderText, false);
    ASSERT_TRUE(bold && regular && plain);
    auto inkOf = [](forms::Label& label) {
        return forms::testing::shownInk(label, 0, 0, label.Width(), label.Height());
    };
    EXPECT_GT(inkOf(*bold), kBoldInk * inkOf(*regular)) << "a bold label is bold on the sheet";

    const forms::DrawOp* header = nullptr;
    for (const forms::DrawOp& op : d.列印纸张.drawOps())
        if (op.kind == forms::DrawOp::Kind::Text && op.text == kHeaderText && op.font.bold) header = &op;
    ASSERT_NE(header, nullptr);
    ASSERT_EQ(header->font.size, kTableSize);
    // The sheet's drawing starts inside its border, the labels at its corner.
    const double inset = d.列印纸张.Width() - d.列印纸张.ScaleWidth();
    const int headerInk = forms::testing::shownInk(d.列印纸张, header->x1 + inset / 2, header->y1 + inset / 2,
                                                   header->x2 - header->x1, header->y2 - header->y1);
    EXPECT_GT(headerInk, kBoldInk * inkOf(*plain)) << "the header row is bold on the sheet";
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetStatementTest, ::testing::ValuesIn(kSheets), sheetName);

// ---- Copies ----

TEST_F(SheetStatementTest, ThreeCopiesWithNoPrinterMakeAPdfOfThreeCopies) {
    月结视窗& w = openOnSheet(kSheets[0], 3);
    w.designer.列印份数.setText("3");
    click(w.列印功能[1]);
    const forms::PrintedDocument& document = printer.documents().back();
    ASSERT_EQ(document.copies, 3);
    ASSERT_EQ(document.pages.size(), 1u);
    const std::string pdf = folder.abs("copies.pdf");
    const std::vector<PaperWord> words = forms::testing::wordsFromPaperCorner(document, pdf);
    EXPECT_EQ(forms::testing::pagesOfPdf(pdf).size(), 3u);
    for (int page = 0; page < 3; ++page) EXPECT_NE(wordNear(words, page, kBoldText, 600), nullptr) << page;
}

}  // namespace
}  // namespace tallyro
