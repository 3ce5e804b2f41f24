// The stock list's rules: the working rows, the list lines in the chosen
// columns, the stored column boxes, the sold-out twins, the search and the
// working row of a record.
#include "stock/stock_list.h"

#include <gtest/gtest.h>

#include "platform/codepage.h"
#include "stock_fixtures.h"

namespace tallyro {
namespace {

using test::Stock;
using test::stockRows;

// Follows the stock list from records to text: buildWorkingRows turns stock rows into rows of
// cells with a running amount, and stockListLines pads the chosen columns and puts the last row
// first under a heading. Other tests cover StockListLayout, which is reused between layouts, the
// stored column choice, the sold-out duplicates and the searches. Row counts are passed separately
// and limit what is read. Padding is counted in bytes with two for a Chinese character, although
// the literals here are UTF-8.
std::string spaces(std::size_t n) { return std::string(n, ' '); }

// Box numbers index the array directly and are not checked, so they must lie within it.
StockListBoxes only(std::initializer_list<int> boxes) {
    StockListBoxes shown{};
    for (int box : boxes) shown[static_cast<std::size_t>(box)] = true;
    return shown;
}

// Sets the whole array, so the tests using it also cover a box added later.
StockListBoxes every() {
    StockListBoxes shown{};
    shown.fill(true);
    return shown;
}

// The running amount goes 24, then 24 + 0.3 = 24.3, and stays there for the last record, whose
// price "x" and blank quantity count as 0. The record index is stored as text, starting at 0.
TEST(WorkingRows, CarryTheFieldsTheMarkTheRunningAmountAndTheRecordIndex) {
    const std::vector<StockRow> stock = stockRows({
        {.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml",
         .date = "2009年3月8日", .price = "2", .quantity = "12",
         .low = "3", .produced = "2009年1月1日", .shelfLife = "1年",
         .reminder = "1", .supplier = "甲公司", .remark = "冷藏"},
        {.name = "雪碧", .price = "0.1", .quantity = "3", .reminder = "2"},
        {.name = "空", .price = "x", .quantity = "", .reminder = "0"},
    });
    std::vector<WorkingRow> rows;
    const WorkingTotals totals = buildWorkingRows(stock, 3, rows);
    // The vector may be longer than the count, so callers must go by the count and not by its
    // size.
    ASSERT_GE(rows.size(), 3u);
    // Cells are in working column order: the running amount and the record index follow the
    // remark, and the supplier comes last.
    const WorkingRow expected0 = {"6901", "饮料", "可乐", "330ml", "2009年3月8日", "2", "12", "3",
                                  "2009年1月1日", "1年", "开", "冷藏", "24", "0", "甲公司"};
    EXPECT_EQ(rows[0], expected0);
    EXPECT_EQ(rows[1][workingColumn::expiryMark], "");
    // The reminder here is "2"; the mark appears for "1", not for just any non-empty value.
    EXPECT_EQ(rows[1][workingColumn::runningAmount], "24.3");
    EXPECT_EQ(rows[1][workingColumn::recordIndex], "1");
    EXPECT_EQ(rows[2][workingColumn::runningAmount], "24.3");
    EXPECT_EQ(totals.quantity, "15");
    EXPECT_EQ(totals.amount, "24.3");
}

// stockRows adds one blank row when it is given no records, so it is the count of 0 that says the
// stock is empty.
TEST(WorkingRows, NoRecordsGiveZeroTotals) {
    std::vector<WorkingRow> rows;
    const WorkingTotals totals = buildWorkingRows(stockRows({}), 0, rows);
    EXPECT_EQ(totals.quantity, "0");
    EXPECT_EQ(totals.amount, "0");
}

// The widest name, "矿泉水", takes 6 bytes, so its column is 6 + 2 = 8 wide: "名称" and "可乐" take 4
// each and get 4 spaces. The last column is not padded.
TEST(StockListLines, TheTwoRowExampleWithNameAndQuantity) {
    std::vector<WorkingRow> rows;
    buildWorkingRows(stockRows({{.name = "可乐", .price = "2", .quantity = "12"},
                      {.name = "矿泉水", .price = "1", .quantity = "5"}}),
                     2, rows);
    const std::vector<std::string> expected = {
        "名称" + spaces(4) + "库存量" + spaces(2) + "累积金额",
        "矿泉水" + spaces(2) + "5" + spaces(7) + "29",
        "可乐" + spaces(4) + "12" + spaces(6) + "24",
    };
    EXPECT_EQ(stockListLines(rows, 2, only({2, 6})), expected);
}

// The supplier is the last working column and the last box, yet it is shown after the purchase
// date.
TEST(StockListLines, EveryColumnWithTheSupplierAfterThePurchaseDate) {
    std::vector<WorkingRow> rows;
    buildWorkingRows(stockRows({{.barcode = "1", .category = "c", .name = "n", .spec = "s",
                       .date = "d", .price = "2", .quantity = "3",
                       .low = "l", .produced = "p", .shelfLife = "f",
                       .reminder = "1", .supplier = "S", .remark = "r"}}),
                     1, rows);
    const std::vector<std::string> lines = stockListLines(rows, 1, every());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "条码号  分类  名称  规格  进货日期  进货厂商  进货价  库存量  不足提示  "
                        "生产日期  保质期限  过期提醒  备注  累积金额");
    // Every cell is narrower than its heading, so the headings set the widths: "1" gets 7 spaces
    // to fill the 6 + 2 bytes of "条码号". The mark "开" takes 2 bytes and gets 8 spaces under the
    // 8-byte "过期提醒".
    EXPECT_EQ(lines[1], "1" + spaces(7) + "c" + spaces(5) + "n" + spaces(5) + "s" + spaces(5) + "d" +
                            spaces(9) + "S" + spaces(9) + "2" + spaces(7) + "3" + spaces(7) + "l" +
                            spaces(9) + "p" + spaces(9) + "f" + spaces(9) + "开" + spaces(8) + "r" +
                            spaces(5) + "6");
}

TEST(StockListLines, NoBoxLeavesTheRunningAmountAndNoRowTheHeading) {
    std::vector<WorkingRow> rows;
    buildWorkingRows(stockRows({{.name = "可乐", .price = "2", .quantity = "1"}}), 1, rows);
    EXPECT_EQ(stockListLines(rows, 1, StockListBoxes{}), (std::vector<std::string>{"累积金额", "2"}));
    // The vector still holds a row, but a count of 0 leaves it out, and the column shrinks to its
    // heading.
    EXPECT_EQ(stockListLines(rows, 0, only({2})), (std::vector<std::string>{"名称  累积金额"}));
}

// A remark past 255 bytes widens its column: the running amount still
// starts after the widest remark + 2 on every line.
TEST(StockListLines, ALongRemarkWidensItsColumnWithoutOverflow) {
    std::string remark300;
    for (int k = 0; k < 150; ++k) remark300 += "长";  // 300 bytes
    std::vector<WorkingRow> rows;
    buildWorkingRows(stockRows({{.price = "1", .quantity = "1", .remark = remark300},
                      {.price = "1", .quantity = "1", .remark = "短"}}),
                     2, rows);
    const std::vector<std::string> lines = stockListLines(rows, 2, only({10}));
    ASSERT_EQ(lines.size(), 3u);
    // The remark column is 300 + 2 = 302 bytes wide: 4 + 298 for the heading, 2 + 300 for the
    // short remark and 300 + 2 for the long one.
    EXPECT_EQ(lines[0], "备注" + spaces(298) + "累积金额");
    EXPECT_EQ(lines[1], "短" + spaces(300) + "2");
    EXPECT_EQ(lines[2], remark300 + spaces(2) + "1");
    // 302 bytes of column and one digit; size() would give a larger number, since the short remark
    // takes three bytes in UTF-8.
    EXPECT_EQ(byteWidth(lines[1]), 303u);
}

// One list laid out again and again gives, at every step, the lines of a
// layout made afresh: after sorts, queries that narrow or widen a column,
// a row whose cells differ from those its record showed before (a query
// base taken before the stock changed), a record shown by two rows, rows
// without a usable record index and other columns.
TEST(StockListLayout, EachLayoutGivesTheLinesOfAFreshOne) {
    // The cells differ widely in length and mix Chinese with ASCII, so leaving out a record
    // changes the width of several columns.
    const std::vector<WorkingRow> full = test::workingRowsOf({
        {.barcode = "6901", .category = "饮料", .name = "可乐", .spec = "330ml", .date = "2024年3月5日",
         .price = "2", .quantity = "12", .reminder = "1", .supplier = "甲公司"},
        {.barcode = "6902", .category = "零食", .name = "薯片薯片薯片薯片", .price = "10", .quantity = "3",
         .remark = "冷藏"},
        {.barcode = "12345678901234", .category = "饮料", .name = "雪碧", .price = "1234567.89",
         .quantity = "5", .supplier = "乙"},
        {.barcode = "7", .category = "Snacks零食", .name = "x", .price = "0", .quantity = "-1"},
    });
    // Copies rows by position, so each keeps the record index it had in the full list, as a sorted
    // or filtered list would.
    auto pick = [&full](std::initializer_list<int> records) {
        std::vector<WorkingRow> rows;
        for (int record : records) rows.push_back(full[static_cast<std::size_t>(record)]);
        // The copied amounts were added up in the full list's order; a fresh total runs over the
        // rows in their new order.
        RunningTotals running;
        for (WorkingRow& row : rows) running.add(row);
        return rows;
    };
    // Same record indexes but different cells, one longer and one shorter: anything remembered by
    // record index alone would now be out of date.
    std::vector<WorkingRow> changed = pick({0, 1, 2, 3});
    changed[2][workingColumn::productName] = "雪碧雪碧雪碧雪碧雪碧";
    changed[0][workingColumn::category] = "饮";
    // Record 2 stands on two rows whose specs differ, so one set of cells per record is not enough
    // to lay out both.
    std::vector<WorkingRow> twice = pick({2, 0, 2});
    twice[2][workingColumn::spec] = "2L";
    std::vector<WorkingRow> unkept = pick({1, 3, 0});
    // The three ways an index can be unusable: not a number, empty, and far beyond the number of
    // records.
    unkept[0][workingColumn::recordIndex] = "x";
    unkept[1][workingColumn::recordIndex] = "";
    unkept[2][workingColumn::recordIndex] = "99999999";

    struct Step {
        const char* what;
        std::vector<WorkingRow> rows;
        StockListBoxes shown;
    };
    // The order matters, because each step starts from what the steps before it left in the
    // layout. "the first cells again" must undo the changed cells, and "the record's first cells"
    // must not show the "2L" of the step before.
    const std::vector<Step> steps = {
        {"every record", pick({0, 1, 2, 3}), every()},
        {"sorted", pick({2, 3, 0, 1}), every()},
        {"a narrower name column", pick({3, 0}), every()},
        {"wider again", pick({1, 0, 2}), every()},
        {"cells changed", changed, every()},
        {"the first cells again", pick({0, 1, 2, 3}), every()},
        {"a record on two rows", twice, every()},
        {"the record's first cells", pick({2}), every()},
        {"no usable record index", unkept, every()},
        {"other columns", pick({0, 1, 2, 3}), only({2, 6, 11})},
        {"sorted in them", pick({3, 2, 1, 0}), only({2, 6, 11})},
        {"no column", pick({1, 2}), StockListBoxes{}},
        {"every column again", pick({2, 1}), every()},
        {"no row", {}, every()},
    };
    // Declared outside the loop on purpose: a new layout for each step would have nothing left
    // over, and the comparison would prove little.
    StockListLayout layout;
    for (const Step& step : steps) {
        const int count = static_cast<int>(step.rows.size());
        // stockListLines serves as the reference, so the expected lines need not be written out
        // for each step.
        EXPECT_EQ(layout.lines(step.rows, count, step.shown), stockListLines(step.rows, count, step.shown))
            << step.what;
    }
}

TEST(StoredBoxes, OnlyElevenCharactersCount) {
    const auto stored = storedStockListBoxes("10101010101");
    // Stops here if nothing was read, since the next line dereferences the result.
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, (std::array<int, 11>{1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}));
    // A character other than "0" or "1" does not spoil the text; the "x" reads as unchecked.
    EXPECT_EQ(storedStockListBoxes("x1111111111"), (std::array<int, 11>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(storedStockListBoxes("1010101010"));
    EXPECT_FALSE(storedStockListBoxes("101010101010"));
    EXPECT_FALSE(storedStockListBoxes(""));
    // The way back, from the eleven flags to the stored text.
    EXPECT_EQ(stockListBoxesText({1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0}), "11011111110");
}

// Stands in for the user in the sold-out tests: it logs each twin it is asked about and replies
// from a prepared list.
struct Asked {
    std::vector<std::string> twins{};
    // Used up from the front, one reply per question; once the list is empty, the reply is no.
    std::vector<bool> answers;
    // The returned function holds a pointer to this object, so the object must outlive it and must
    // not be moved meanwhile.
    std::function<bool(const StockRow&)> ask() {
        return [this](const StockRow& twin) {
            twins.push_back(twin.category + "/" + twin.productName + "/" + twin.spec + "/" +
                            twin.quantity);
            // The reply is read before it is erased, and an empty list is never touched.
            const bool yes = answers.empty() ? false : answers.front();
            if (!answers.empty()) answers.erase(answers.begin());
            return yes;
        };
    }
};

// The result is the index of the sold-out record, 0, while the question shows its twin, record 2
// with quantity 9. Record 1 shares the category and spec but not the name, so it is passed over.
TEST(SoldOutTwins, TheFirstSoldOutRecordIsOfferedWhenALaterOneHasItsKey) {
    const std::vector<StockRow> stock = stockRows({
        {.category = "饮料", .name = "可乐", .spec = "330ml", .quantity = "0"},   // A
        {.category = "饮料", .name = "雪碧", .spec = "330ml", .quantity = "5"},   // B
        {.category = "饮料", .name = "可乐", .spec = "330ml", .quantity = "9"},   // C
    });
    Asked asked{.answers = {true}};
    EXPECT_EQ(soldOutTwinToDelete(stock, 3, asked.ask()), 0);
    EXPECT_EQ(asked.twins, std::vector<std::string>{"饮料/可乐/330ml/9"});
}

// Twins are looked for after the sold-out record only, so record 1 has none, and the user is not
// asked.
TEST(SoldOutTwins, NoneIsOfferedWhenTheSoldOutOneComesSecond) {
    const std::vector<StockRow> stock = stockRows({
        {.category = "饮料", .name = "可乐", .quantity = "4"},
        {.category = "饮料", .name = "可乐", .quantity = "-1"},
    });
    Asked asked;
    EXPECT_FALSE(soldOutTwinToDelete(stock, 2, asked.ask()));
    EXPECT_TRUE(asked.twins.empty());
}

// Record 0 meets its twin 1. After a no the search goes on from 1, which is sold out itself and
// meets 2, and then from 3, which meets 4. Record 0 is not offered again with 2.
TEST(SoldOutTwins, ANoGoesOnFromTheTwinAndMayOfferAnotherPair) {
    const std::vector<StockRow> stock = stockRows({
        {.name = "A", .quantity = "0"},
        {.name = "A", .quantity = "0"},  // twin of 0, and sold out itself
        {.name = "A", .quantity = "2"},  // twin of 1
        {.name = "B", .quantity = "0"},
        {.name = "B", .quantity = "1"},
    });
    Asked refused{.answers = {false, false, false}};
    EXPECT_FALSE(soldOutTwinToDelete(stock, 5, refused.ask()));
    EXPECT_EQ(refused.twins, (std::vector<std::string>{"/A//0", "/A//2", "/B//1"}));

    Asked second{.answers = {false, true}};
    // The first pair is refused and the second accepted, so the result is the sold-out half of the
    // second pair, record 1.
    EXPECT_EQ(soldOutTwinToDelete(stock, 5, second.ask()), 1);
}

// The three empty keys are equal and would otherwise pair up; without a category, name or spec
// there is nothing to tell the records apart by.
TEST(SoldOutTwins, ASoldOutRecordWithoutCategoryNameAndSpecIsNeverHeld) {
    const std::vector<StockRow> stock = stockRows({{.quantity = "0"}, {.quantity = "0"}, {.quantity = "3"}});
    Asked asked;
    EXPECT_FALSE(soldOutTwinToDelete(stock, 3, asked.ask()));
    EXPECT_TRUE(asked.twins.empty());
}

TEST(Search, TheLowestWorkingRowWhoseColumnStartsWithTheText) {
    std::vector<WorkingRow> rows(5);
    const char* barcodes[5] = {"1234", "6902", "69", "6901", "7"};
    for (int r = 0; r < 5; ++r) rows[static_cast<std::size_t>(r)][workingColumn::barcode] = barcodes[r];
    // "6902" in row 1 wins over the exact "69" in row 2, because the position decides and not how
    // closely the text fits.
    EXPECT_EQ(firstRowStartingWith(rows, 5, workingColumn::barcode, "69"), 1);
    EXPECT_EQ(firstRowStartingWith(rows, 5, workingColumn::barcode, "6901"), 3);
    // The match is in row 3, which a count of 3 leaves out.
    EXPECT_EQ(firstRowStartingWith(rows, 3, workingColumn::barcode, "6901"), std::nullopt);
    EXPECT_EQ(firstRowStartingWith(rows, 5, workingColumn::barcode, "8"), std::nullopt);
}

// Row 0 differs from the first text in its capital C alone and must be passed over. That text ends
// partway through the Chinese part of the name, so a prefix may cross from ASCII into Chinese.
TEST(Search, ComparesWholeCharactersCaseSensitively) {
    std::vector<WorkingRow> rows(2);
    rows[0][workingColumn::productName] = "Cola可乐";
    rows[1][workingColumn::productName] = "cola可口";
    EXPECT_EQ(firstRowStartingWith(rows, 2, workingColumn::productName, "cola可"), 1);
    EXPECT_EQ(firstRowStartingWith(rows, 2, workingColumn::productName, "Cola可乐"), 0);
}

// The answer is a position in the working rows, found by comparing the stored index: record 4 is
// in row 0 because the rows are not in record order. A record missing from the counted rows gives
// no value.
TEST(RecordLookup, TheWorkingRowOfARecordOrNone) {
    std::vector<WorkingRow> rows(3);
    const char* records[3] = {"4", "0", "2"};
    for (int r = 0; r < 3; ++r) rows[static_cast<std::size_t>(r)][workingColumn::recordIndex] = records[r];
    EXPECT_EQ(workingRowOfRecord(rows, 3, 2), 2);
    EXPECT_EQ(workingRowOfRecord(rows, 3, 4), 0);
    EXPECT_EQ(workingRowOfRecord(rows, 2, 2), std::nullopt);  // left out by a query
    EXPECT_EQ(workingRowOfRecord(rows, 3, 1), std::nullopt);
}

}  // namespace
}  // namespace tallyro
