// Every word of a statement or a delivery note printed whole on every paper
// the designers offer: a column of words the paper cannot hold on one line
// breaks its longer words onto further lines inside their cells, each cell
// under its heading, every figure whole on its one line, the table's
// right-hand rule inside what the printer prints; and the designer's preview
// draws the table at the size the paper gets and says which size that is.
#include <map>
#include <set>

#include "counter/delivery_note.h"
#include "designer_fixture.h"
#include "platform/currency.h"
#include "stores/text_routines.h"

namespace tallyro {
namespace {

using forms::DrawOp;

// A ruled table read back from what a page shows: its upright and level
// rules, and in each cell between them the lines of text it holds, top to
// bottom.  A text of the table's face that crosses a rule is listed apart.
struct ReadTable {
    std::vector<double> uprights, levels;
    std::vector<std::vector<std::vector<std::string>>> cells;  // [line][column] -> lines of text
    std::vector<std::string> crossing;
    std::set<double> sizes;
};

bool upright(const DrawOp& op) { return op.kind == DrawOp::Kind::Line && op.x1 == op.x2 && op.y1 != op.y2; }
bool level(const DrawOp& op) { return op.kind == DrawOp::Kind::Line && op.y1 == op.y2 && op.x1 != op.x2; }

std::size_t before(const std::vector<double>& rules, double at) {
    return static_cast<std::size_t>(std::upper_bound(rules.begin(), rules.end(), at) - rules.begin()) - 1;
}

ReadTable readTable(const std::vector<DrawOp>& ops) {
    ReadTable read;
    std::set<double> xs, ys;
    for (const DrawOp& op : ops) {
        if (upright(op)) xs.insert(op.x1);
        if (level(op)) ys.insert(op.y1);
    }
    read.uprights.assign(xs.begin(), xs.end());
    read.levels.assign(ys.begin(), ys.end());
    if (read.uprights.size() < 2 || read.levels.size() < 2) return read;
    read.cells.assign(read.levels.size() - 1, std::vector<std::vector<std::string>>(read.uprights.size() - 1));
    std::map<std::pair<std::size_t, std::size_t>, std::vector<const DrawOp*>> inCell;
    for (const DrawOp& op : ops) {
        if (op.kind != DrawOp::Kind::Text || op.font.name != "宋体") continue;
        if (op.x1 < read.uprights.front() || op.x1 >= read.uprights.back() || op.y1 < read.levels.front() ||
            op.y1 >= read.levels.back())
            continue;  // a label, or the total line under the table
        const std::size_t column = before(read.uprights, op.x1), line = before(read.levels, op.y1);
        read.sizes.insert(op.font.size);
        if (op.x2 > read.uprights[column + 1] + 0.5 || op.y2 > read.levels[line + 1] + 0.5) {
            read.crossing.push_back(op.text);
            continue;
        }
        inCell[{line, column}].push_back(&op);
    }
    for (auto& [at, texts] : inCell) {
        std::stable_sort(texts.begin(), texts.end(), [](const DrawOp* a, const DrawOp* b) { return a->y1 < b->y1; });
        for (const DrawOp* op : texts) read.cells[at.first][at.second].push_back(op->text);
    }
    return read;
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

// The table's rows as the shop knows them: row 0 the captions.  A word's
// cell may take several lines, a figure's exactly one; the remark caption
// is compared without its blanks (it is narrowed on a narrow paper).
struct Expected {
    std::vector<std::vector<std::string>> rows;
    std::set<std::size_t> wordColumns;
    bool remark = false;
};

// Checks every page of a printed table against the rows: each page starts
// with the captions and continues the rows where the page before ended.
void expectWholeUnderHeadings(const std::vector<std::vector<DrawOp>>& pages, const Expected& expected,
                              double printableRight) {
    std::size_t next = 1;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        const ReadTable read = readTable(pages[p]);
        ASSERT_GE(read.cells.size(), 2u) << "a ruled table with a row at least";
        EXPECT_TRUE(read.crossing.empty()) << "a text crossing its cell's rules: " << read.crossing.front();
        EXPECT_LE(read.uprights.back(), printableRight) << "the right-hand rule on what the printer prints";
        std::vector<std::string> cut, pastTheEdge;
        for (const DrawOp& op : pages[p]) {
            if (op.kind != DrawOp::Kind::Text) continue;
            if (op.text.find("…") != std::string::npos) cut.push_back(op.text);
            if (op.x2 > printableRight) pastTheEdge.push_back(op.text);
        }
        EXPECT_EQ(cut, std::vector<std::string>{}) << "no text cut short";
        EXPECT_EQ(pastTheEdge, std::vector<std::string>{}) << "no text past what the printer prints";
        const std::size_t columns = expected.rows[0].size() + (expected.remark ? 1 : 0);
        ASSERT_EQ(read.uprights.size(), columns + 1) << "every column between its rules";
        for (std::size_t line = 0; line < read.cells.size(); ++line) {
            const std::size_t row = line == 0 ? 0 : next++;
            ASSERT_LT(row, expected.rows.size()) << "more lines than rows";
            for (std::size_t column = 0; column < expected.rows[0].size(); ++column) {
                const std::vector<std::string>& shown = read.cells[line][column];
                const std::string& text = expected.rows[row][column];
                EXPECT_EQ(joined(shown), text) << "row " << row << ", column " << column << ": " << joined(shown)
                                               << " for " << text;
                if (row > 0 && !expected.wordColumns.count(column)) {
                    EXPECT_EQ(shown.size(), 1u) << text << ": a figure stands whole on one line";
                }
            }
            if (expected.remark) {
                const std::string shown = withoutBlanks(joined(read.cells[line][columns - 1]));
                EXPECT_EQ(shown, row == 0 ? "备注" : "") << "the remark column, row " << row;
            }
        }
    }
    EXPECT_EQ(next, expected.rows.size()) << "every row printed";
}

// Four lines of the shop's longest names and figures: a twelve-character
// name, short categories and specs, ten-figure amounts; each sold twice,
// three at 1234567.89, with the running sums of the eight lines.
struct ShopLine {
    const char* barcode;
    const char* category;
    const char* name;
    const char* spec;
};
const ShopLine kLines[] = {
    {"6920000000017", "五金工具", "特级原味综合坚果礼盒装大", "Φ12×100"},
    {"6920000000024", "五金工具", "膨胀螺丝", "Φ12×100"},
    {"6920000000031", "饮料", "农夫山泉天然饮用水", "250ml×24"},
    {"6920000000048", "五金工具", "不锈钢加长款膨胀螺丝组", "Φ12×100"},
};
constexpr std::size_t kSaleLines = 8;
const ShopLine& saleLine(std::size_t k) { return kLines[k % std::size(kLines)]; }
constexpr const char* kPrice = "1234567.89";
constexpr const char* kAmount = "3703703.67";
const char* const kRunningSums[kSaleLines] = {"3703703.67",  "7407407.34",  "11111111.01", "14814814.68",
                                              "18518518.35", "22222222.02", "25925925.69", "29629629.36"};

// A paper, upright, the remark column or not, the table's handle where the
// designer puts it or further right (a margin left for punching).
struct PaperCase {
    const char* name;
    int paper;
    bool remark;
    double handleLeft = 0;
};
std::string paperCaseName(const ::testing::TestParamInfo<PaperCase>& info) { return info.param.name; }
[[maybe_unused]] void PrintTo(const PaperCase& paper, std::ostream* out) { *out << paper.name; }
const PaperCase kPapers[] = {{"A5", 1, false},
                             {"A5WithRemark", 1, true},
                             {"A5WithRemarkFurtherRight", 1, true, 1200},
                             {"B5", 2, false},
                             {"B5WithRemarkFurtherRight", 2, true, 1200},
                             {"A4", 0, false},
                             {"A4WithRemarkFurtherRight", 0, true, 1200},
                             {"DotMatrix", 3, false},
                             {"DotMatrixWithRemarkFurtherRight", 3, true, 1200}};

class TableWordsTest : public DesignerTest, public ::testing::WithParamInterface<PaperCase> {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        settings[settingsElement::deliveryNoteItems] = "001111111111";  // every column
    }
    static void setSwitch(forms::CheckBox& box, bool on) {
        if ((box.Value() == 1) != on) click(box);
    }
    // The paper and switches of the case; the handle moved as a drag moves it.
    static void layOut(LayoutDesigner& d) {
        setSwitch(d.表格状态, true);
        setSwitch(d.备注状态, GetParam().remark);
        click(d.纸张大小[GetParam().paper]);
        click(d.列印方向[0]);
        if (GetParam().handleLeft > 0) {
            d.列印位置.setLeft(GetParam().handleLeft);
            d.列印预览();
        }
    }
    static double printableRight(const LayoutDesigner& d) {
        return d.列印纸张.Width() - forms::Printer::kUnprintableMargin;
    }
    // The size the preview drew the table at, and that the designer says so
    // when it is smaller than the size chosen in 文字大小.
    static void expectSizeShown(LayoutDesigner& d, const ReadTable& preview) {
        ASSERT_EQ(preview.sizes.size(), 1u) << "one size for the whole table";
        const double drawn = *preview.sizes.begin();
        EXPECT_LE(drawn, numberOf(d.文字大小.Text()));
        EXPECT_EQ(d.文字大小.Text(), "10") << "the shop's choice is kept";
        if (drawn < numberOf(d.文字大小.Text())) {
            EXPECT_TRUE(d.实印大小.Visible()) << "the designer says the table is drawn smaller";
            EXPECT_NE(d.实印大小.Caption().find(numberText(drawn)), std::string::npos) << d.实印大小.Caption();
        } else {
            EXPECT_FALSE(d.实印大小.Visible());
        }
    }
};

// The statement of the eight lines, every column ticked, printed
// whole from the designer on the paper: the preview draws its first page at
// the size and places the paper gets.
TEST_P(TableWordsTest, TheStatementPrintsEveryWordAndFigureWholeUnderItsHeading) {
    月结视窗& w = showTransactions(2);
    Expected expected;
    expected.rows.push_back(
        {"条码号", "分类", "名称", "规格", "交易价", "数量", "总计", "交易日期", "结帐状况", "累积金额"});
    w.transactionRows.assign(kSaleLines + 1, TransactionRow{});
    for (std::size_t k = 0; k < kSaleLines; ++k) {
        const ShopLine& line = saleLine(k);
        w.transactionRows[k].columns = {line.barcode, line.category, line.name, line.spec, kPrice, "3",
                                        kAmount,      "28日",        "月结",    kRunningSums[k]};
        const auto& fields = w.transactionRows[k].columns;
        expected.rows.emplace_back(fields.begin(), fields.end());
    }
    w.transactionRowCount = static_cast<int>(kSaleLines);
    for (int column : w.显示选项.indices()) w.显示选项[column].setValue(1);
    expected.wordColumns = {1, 2, 3};
    expected.remark = GetParam().remark;
    click(w.列印钮[1]);
    LayoutDesigner& d = w.designer;
    layOut(d);
    const ReadTable preview = readTable(d.列印纸张.drawOps());

    const std::size_t printed = printer.documents().size();
    click(w.列印功能[1]);
    ASSERT_EQ(messages.shown().size(), 0u) << "no question: the figures fit";
    ASSERT_EQ(printer.documents().size(), printed + 1);
    std::vector<std::vector<DrawOp>> pages;
    for (const forms::PrintedPage& page : printer.documents().back().pages) pages.push_back(page.ops);
    expectWholeUnderHeadings(pages, expected, printableRight(d));

    const ReadTable paper = readTable(pages.at(0));
    EXPECT_EQ(preview.sizes, paper.sizes) << "the preview draws the size the paper gets";
    EXPECT_EQ(preview.uprights, paper.uprights);
    EXPECT_EQ(preview.levels, paper.levels);
    EXPECT_EQ(preview.cells, paper.cells);
    expectSizeShown(d, preview);
}

// The delivery note designed on the paper and kept in slot 7; the counter
// prints a sale of the eight lines from it.  The designer's
// preview of its sample rows shows the size the counter prints them at.
TEST_P(TableWordsTest, TheDeliveryNotePrintsEveryWordAndFigureWholeUnderItsHeading) {
    LayoutDesigner& d = openDeliveryNote().designer;
    layOut(d);
    addLabel(d).setCaption("出货单");
    messages.allowUnexpected(true);
    d.储存选项[7].setValue(false);
    click(d.储存选项[7]);
    messages.allowUnexpected(false);
    ASSERT_EQ(printMemory[0], "7");
    d.列印预览();
    const ReadTable preview = readTable(d.列印纸张.drawOps());
    expectSizeShown(d, preview);
    ASSERT_FALSE(preview.uprights.empty());
    EXPECT_LE(preview.uprights.back(), printableRight(d)) << "the preview's right-hand rule";

    主视窗& counter = forms::the<主视窗>();
    auto printSale = [&](const std::vector<DeliveryNoteLine>& lines) {
        counter.saleLineCount = static_cast<int>(lines.size());
        for (std::size_t k = 0; k < lines.size(); ++k) {
            counter.saleLineBarcodes[k] = lines[k].barcode;
            counter.saleLineNames[k] = lines[k].name;
            counter.saleLineSpecs[k] = lines[k].spec;
            counter.saleLineQuantities[k] = lines[k].quantity;
            counter.saleLineAmounts[k] = lines[k].amount;
        }
        const std::size_t printed = printer.documents().size();
        counter.列印出货单();
        EXPECT_EQ(printer.documents().size(), printed + 1);
        std::vector<std::vector<DrawOp>> pages;
        for (const forms::PrintedPage& page : printer.documents().back().pages) pages.push_back(page.ops);
        return pages;
    };

    std::vector<DeliveryNoteLine> samples;
    for (int row = 1; row <= 10; ++row) {
        const std::string digits = std::to_string(row);
        samples.push_back({"A" + std::string(3 - digits.size(), '0') + digits, "模拟品名" + digits,
                           "模拟规格" + digits, row, Currency::fromDouble(100.0 * row * row)});
    }
    const ReadTable sampleNote = readTable(printSale(samples).at(0));
    EXPECT_EQ(preview.sizes, sampleNote.sizes) << "the preview draws the size the counter prints";

    Expected expected;
    expected.rows.push_back({"序号", "条码编号", "品名", "规格", "数量", "单价", "总计", "累积金额"});
    std::vector<DeliveryNoteLine> lines;
    for (std::size_t k = 0; k < kSaleLines; ++k) {
        const ShopLine& line = saleLine(k);
        lines.push_back({line.barcode, line.name, line.spec, 3, Currency::fromText(kAmount)});
        expected.rows.push_back(
            {std::to_string(k + 1), line.barcode, line.name, line.spec, "3", kPrice, kAmount, kRunningSums[k]});
    }
    expected.wordColumns = {2, 3};
    expected.remark = GetParam().remark;
    expectWholeUnderHeadings(printSale(lines), expected, printableRight(d));
    EXPECT_EQ(messages.pending(), 0u);
    counter.saleLineCount = 0;
}

INSTANTIATE_TEST_SUITE_P(Papers, TableWordsTest, ::testing::ValuesIn(kPapers), paperCaseName);

// The size the table is drawn at stays told on the text-size tool while the
// pointer lights the tool (and the tool stays lit when the pointer leaves
// it for the sheet, as after choosing from its list), and goes when the
// table fits at the chosen size again.
class SizeUsedTest : public DesignerTest {};

TEST_F(SizeUsedTest, TheSizeUsedStaysToldOnTheLitTextSizeTool) {
    settings[settingsElement::deliveryNoteItems] = "001111111111";
    LayoutDesigner& d = openDeliveryNote().designer;
    click(d.纸张大小[1]);  // A5
    EXPECT_FALSE(d.实印大小.Visible()) << "the samples stand at 10 on A5";
    chooseItem(d.文字大小, d.文字大小.ListCount() - 1);
    ASSERT_EQ(d.文字大小.Text(), "18");
    ASSERT_TRUE(d.实印大小.Visible());
    const std::string told = d.实印大小.Caption();
    mouseMove(d.列印功能区[9]);
    ASSERT_FALSE(d.列印功能区[9].Picture().isEmpty()) << "the tool is lit";
    EXPECT_TRUE(d.实印大小.Visible());
    EXPECT_EQ(d.实印大小.Caption(), told);
    mouseMove(d.实印大小);
    EXPECT_TRUE(d.实印大小.Visible());
    mouseMove(d.纸张设定窗);
    EXPECT_TRUE(d.实印大小.Visible());
    chooseItem(d.文字大小, 1);
    ASSERT_EQ(d.文字大小.Text(), "10");
    EXPECT_FALSE(d.实印大小.Visible());
}

}  // namespace
}  // namespace tallyro
