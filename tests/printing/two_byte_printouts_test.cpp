// Two-byte characters that the faces draw narrower than an em (× and Greek
// letters here) on paper, through every kind of printout: painted into a
// PDF by the Qt printer as the program prints, a line holding them keeps
// each cell where a line of other characters of the same byte widths has
// it, and no piece of one cell lands in another (a quantity cell holds the
// quantity only).
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "../counter/counter_fixture.h"
#include "../monthend/monthend_window_fixture.h"
#include "../records/record_query_fixture.h"
#include "catalogue/出售设定.h"
#include "frame/P_列印.h"
#include "monthend/月结视窗.h"
#include "stock/库存管理.h"
#include "support/forms/paper_words.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::CellOnPaper;
using forms::testing::click;

// Each spec beside one of other characters of the same byte widths.
struct SpecPair {
    const char* twoByte;
    const char* plain;
};
// In the two-byte encoding × takes two bytes, so 250ml×6 is 5 + 2 + 1 = 8 bytes, as is 250mlx66,
// and twelve × make 24, as do twenty-four x. A new pair must keep the two counts equal, and
// neither text may occur inside the other, since lineHolding searches by substring.
const SpecPair kSpecs[] = {{"250ml×6", "250mlx66"}, {"××××××××××××", "xxxxxxxxxxxxxxxxxxxxxxxx"}};

// A printed line: where it stands and its cells, blank-separated pieces of
// each text drawn on it, left to right.
struct PrintedLine {
    // Stays -1 when no line was found; the test checks this before it uses the other fields.
    int page = -1;
    double top = 0;
    std::vector<std::string> cells;
};

// Takes the first drawn text that contains the wanted one, in page and drawing order, then gathers
// the texts of that page with exactly the same y1. The match is made within a single draw
// operation, so a text cut short or split over two is not found.
PrintedLine lineHolding(const forms::PrintedDocument& document, const std::string& text) {
    for (std::size_t p = 0; p < document.pages.size(); ++p) {
        const std::vector<DrawOp>& ops = document.pages[p].ops;
        for (const DrawOp& holder : ops) {
            if (holder.kind != DrawOp::Kind::Text || holder.text.find(text) == std::string::npos) continue;
            std::vector<const DrawOp*> onLine;
            for (const DrawOp& op : ops)
                if (op.kind == DrawOp::Kind::Text && op.y1 == holder.y1) onLine.push_back(&op);
            // Drawing order need not run from left to right, and the test later pairs the cells of
            // two lines by index.
            std::sort(onLine.begin(), onLine.end(), [](const DrawOp* a, const DrawOp* b) { return a->x1 < b->x1; });
            PrintedLine line{static_cast<int>(p), holder.y1, {}};
            for (const DrawOp* op : onLine)
                for (const std::string& piece : forms::testing::blankSeparated(op->text)) line.cells.push_back(piece);
            return line;
        }
    }
    return {};
}

std::string layoutFixture() {
    const std::filesystem::path file = test::sourcePath("tests/counter/layouts/列印记录.zip");
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The stored layout with the delivery note of slot 7 on upright A4.
std::string deliveryNoteOnA4() {
    std::istringstream rows(layoutFixture());
    std::string layout, row;
    while (std::getline(rows, row)) {
        // rfind from position 0 is a prefix test, so a row starting with 17, is left alone. The 7
        // is the length of "A5",0, with its quotes and commas. If the row lacks that text, find
        // gives npos and replace throws std::out_of_range.
        if (row.rfind("7,", 0) == 0) row.replace(row.find("\"A5\",0,"), 7, "\"A4\",0,");
        layout += row + "\n";
    }
    return layout;
}

// The print methods are public because the suite below takes their addresses from outside the
// class. They return nothing; the test reads the result from printer.documents().
class TwoBytePrintoutTest : public test::CounterTest {
public:
    void SetUp() override {
        CounterTest::SetUp();
        std::filesystem::create_directories(folder.abs("\\月结资料"));
        writeSettings({{2, "0"}, {16, "001111111111"}, {17, "7 1 0 0 0 0"}});
        folder.writeBytes("\\月结资料\\列印记录.zip", deliveryNoteOnA4());
        // Within a pair the names match in width too: the first two items share 可乐, and the last
        // two have names of 24 bytes, twelve Greek letters against a to x. A shift between the two
        // lines therefore comes from the characters, not from different byte counts.
        writeCatalogue({{.barcode = "4710000000017", .category = "饮料", .name = "可乐", .spec = kSpecs[0].twoByte},
                        {.barcode = "4710000000024", .category = "饮料", .name = "可乐", .spec = kSpecs[0].plain},
                        {.barcode = "4710000000031", .category = "饮料", .name = "αβγδεζηθικλμ",
                         .spec = kSpecs[1].twoByte},
                        {.barcode = "4710000000048", .category = "饮料", .name = "abcdefghijklmnopqrstuvwx",
                         .spec = kSpecs[1].plain}});
    }

    void printStockList() {
        库存管理& w = forms::the<库存管理>();
        w.Show();
        w.读取档案.fire();
        if (w.自动计算.Enabled()) w.自动计算.fire();
        click(w.功能选项[0]);
        click(w.列印);
        click(forms::the<P_列印>().确定列印);
    }
    // 读取档案 is tested again after the option click, in case the click has enabled it, and 自动排列 is
    // fired after both loads.
    void printCatalogueList() {
        出售设定& w = forms::the<出售设定>();
        w.Show();
        if (w.读取档案.Enabled()) w.读取档案.fire();
        click(w.功能选项[0]);
        if (w.读取档案.Enabled()) w.读取档案.fire();
        w.自动排列.fire();
        click(w.列印);
        click(forms::the<P_列印>().确定列印);
    }
    void printDeliveryNote() {
        主视窗& w = start();
        w.读取档案.fire();
        for (const char* code : {"4710000000017", "4710000000024", "4710000000031", "4710000000048"}) scan(w, code);
        w.列印出货单();
    }
    // Fills the transaction rows directly, two-byte and plain in turn. Apart from the spec their
    // cells are identical, so the lines of a pair differ in one cell.
    void printStatement() {
        月结视窗& w = test::showTransactionsPanel(2);
        w.transactionRows.assign(5, TransactionRow{});
        int k = 0;
        for (const SpecPair& specs : kSpecs)
            for (const char* spec : {specs.twoByte, specs.plain})
                w.transactionRows[static_cast<std::size_t>(k++)].columns = {"B1", "饮料", "可乐", spec, "12.5", "3",
                                                                             "37.5", "3日", "月结", "0"};
        // k is 4 here, so the fifth row made by assign stays blank and outside the count.
        w.transactionRowCount = k;
        click(w.列印钮[1]);
        forms::testing::mouseDown(w.列印功能[1]);
        forms::testing::mouseUp(w.列印功能[1]);
    }
    void printStocktakingSheet() {
        库存管理& w = forms::the<库存管理>();
        w.Show();
        w.读取档案.fire();
        if (w.自动计算.Enabled()) w.自动计算.fire();
        click(w.盘点列印);
        forms::testing::mouseDown(w.列印功能[1]);
        forms::testing::mouseUp(w.列印功能[1]);
    }
    // The specs stand in the first column here, so two cells, such as 3 and 37.5, follow them and
    // are compared. The kind of table is picked by its caption, not by a fixed index.
    void printStatisticsTable() {
        查询记录& w = forms::the<查询记录>();
        w.Show();
        clock.advance(100);
        for (int i = 0; i < w.查询功能.ListCount(); ++i)
            if (w.查询功能.List(i) == "每月收入统计") forms::testing::chooseItem(w.查询功能, i);
        const std::vector<std::vector<std::string>> rows = {{"商品", "数量", "金额"},
                                                            {kSpecs[0].twoByte, "3", "37.5"},
                                                            {kSpecs[0].plain, "3", "37.5"},
                                                            {kSpecs[1].twoByte, "4", "50"},
                                                            {kSpecs[1].plain, "4", "50"}};
        test::fillTable(w, 4, 2, [&rows](int r, int c) { return rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]; });
        w.绘出表格();
        click(w.列印);
        forms::testing::mouseDown(w.列印功能[2]);
        forms::testing::mouseUp(w.列印功能[2]);
    }
};

struct Printout {
    // Serves as the test's suffix and as the name of its PDF, so it must be unique and hold
    // nothing but letters, digits or underscores.
    const char* name;
    void (TwoBytePrintoutTest::*print)();
};
[[maybe_unused]] void PrintTo(const Printout& printout, std::ostream* out) { *out << printout.name; }

class EveryPrintout : public TwoBytePrintoutTest, public ::testing::WithParamInterface<Printout> {};

TEST_P(EveryPrintout, KeepsEachCellWhereTheLineOfOtherCharactersHasIt) {
    (this->*GetParam().print)();
    ASSERT_FALSE(printer.documents().empty());
    const forms::PrintedDocument& document = printer.documents().back();
    // The positions compared below come from the PDF, while lineHolding supplies from the draw
    // operations the page, the height and the cell texts to look for.
    const auto words = forms::testing::wordsOnPaper(document, folder.abs(std::string(GetParam().name) + ".pdf"));
    const auto cellsOf = [&](const PrintedLine& line) {
        return forms::testing::cellsOnPaper(forms::testing::wordsOfLine(words, line.page, line.top), line.cells);
    };
    for (const SpecPair& specs : kSpecs) {
        SCOPED_TRACE(specs.twoByte);
        const PrintedLine twoByte = lineHolding(document, specs.twoByte), plain = lineHolding(document, specs.plain);
        ASSERT_GE(twoByte.page, 0) << "printed whole";
        ASSERT_GE(plain.page, 0) << "printed whole";
        // The plain line is resolved first: it is the yardstick, so a failure here is reported
        // apart from one in the two-byte line.
        const std::optional<std::vector<CellOnPaper>> expected = cellsOf(plain);
        ASSERT_TRUE(expected) << "the plain line as printed";
        const std::optional<std::vector<CellOnPaper>> printed = cellsOf(twoByte);
        ASSERT_TRUE(printed) << "a piece of one cell is printed in another";
        ASSERT_EQ(printed->size(), expected->size());
        const auto spec = std::find_if(printed->begin(), printed->end(),
                                       [&specs](const CellOnPaper& cell) { return cell.text == specs.twoByte; });
        ASSERT_NE(spec, printed->end());
        // Cells after the spec are the ones a wrongly measured × would push aside. The distance
        // from begin() is the index of the same cell in the plain line, which is valid because the
        // sizes were asserted equal. A spec in the last column leaves nothing to compare.
        for (auto cell = spec + 1; cell != printed->end(); ++cell) {
            const CellOnPaper& under = (*expected)[static_cast<std::size_t>(cell - printed->begin())];
            EXPECT_NEAR(cell->left, under.left, 20) << cell->text << " starts where " << under.text << " does";
        }
        // Runs over the whole line, cells before the spec included: the right edge of one cell
        // must lie strictly left of the next cell's start.
        for (std::size_t c = 1; c < printed->size(); ++c)
            EXPECT_LT((*printed)[c - 1].right, (*printed)[c].left) << (*printed)[c - 1].text << " stays in its cell";
    }
}

INSTANTIATE_TEST_SUITE_P(Printouts, EveryPrintout,
                         ::testing::Values(Printout{"StockList", &TwoBytePrintoutTest::printStockList},
                                           Printout{"CatalogueList", &TwoBytePrintoutTest::printCatalogueList},
                                           Printout{"DeliveryNote", &TwoBytePrintoutTest::printDeliveryNote},
                                           Printout{"Statement", &TwoBytePrintoutTest::printStatement},
                                           Printout{"StocktakingSheet", &TwoBytePrintoutTest::printStocktakingSheet},
                                           Printout{"StatisticsTable", &TwoBytePrintoutTest::printStatisticsTable}),
                         [](const ::testing::TestParamInfo<Printout>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyro
