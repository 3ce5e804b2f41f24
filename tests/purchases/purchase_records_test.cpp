// The records of a year as the list holds them, the list's lines, the
// rewrite of one record's line, the stock batch of a record, the supplier
// assignment and the spreadsheet texts.
#include <gtest/gtest.h>

#include "../stock/stock_fixtures.h"
#include "platform/codepage.h"
#include "purchases/purchase_analysis.h"
#include "purchases/purchase_exports.h"
#include "purchases/purchase_records.h"
#include "purchases/supplier_assignment.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Follows purchase lines from the month files into list rows and back. readYearPurchases gives
// each record its file month and line index; filters, running totals, list texts and exports work
// on those rows. A rewrite uses the same row to find its line again and refuses if the line now
// holds another record. Damaged lines give no row but keep their index and bytes. This helper puts
// x and y in the two texts before the mark, so a rewrite, which empties them, can be told from a
// file left alone. The stock tests share the global stockTable and stockCount and reset them
// before filling.
std::string line(const std::string& supplier, const std::string& amount, const std::string& date = "2026年3月1日",
                 const std::string& method = "月结", const std::string& quantity = "3") {
    return "\"" + supplier + "\",\"" + date + "\",\"饮料\",\"可乐\",\"600ml\",\"10\",\"" + quantity + "\",\"" +
           amount + "\",\"" + method + "\",\"x\",\"y\",35\r\n";
}

// Fills in supplier and amount alone; the empty other texts are what the export tests see as runs
// of tabs.
PurchaseListRow listRow(const std::string& supplier, const std::string& amount, int month = 3, long index = 0) {
    PurchaseListRow row;
    row.record.supplier = supplier;
    row.record.amount = amount;
    row.fileMonth = month;
    row.lineIndex = index;
    return row;
}

class PurchaseRecordsTest : public test::StoreTest {
protected:
    // A second call for the same month replaces the file, which lets a test change it behind rows
    // already read.
    void writeMonth(int month, const std::string& utf8) {
        folder.writeBytes(monthlyPurchaseFile(2026, month), gbk(utf8));
    }
    // Decodes the file for comparison with UTF-8 texts. The tests that put 0xFF into a line
    // compare the raw bytes instead.
    std::string month(int m) const { return fromCodePage(folder.readBytes(monthlyPurchaseFile(2026, m))); }
    std::vector<PurchaseListRow> year() { return readYearPurchases("2026年"); }
};

TEST_F(PurchaseRecordsTest, AYearIsReadMonthByMonthWithEachLinesPlace) {
    // May is written before March, so the order of the rows must come from the month and not from
    // when a file was made.
    writeMonth(5, line("丙厂", "30", "2026年5月2日"));
    writeMonth(3, line("甲厂", "10") + line("乙厂", "20.5"));
    const std::vector<PurchaseListRow> rows = readYearPurchases("2026年");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].record.supplier, "甲厂");
    EXPECT_EQ(rows[0].fileMonth, 3);
    EXPECT_EQ(rows[0].lineIndex, 0);
    EXPECT_EQ(rows[1].record.amount, "20.5");
    EXPECT_EQ(rows[1].lineIndex, 1);
    EXPECT_EQ(rows[2].record.supplier, "丙厂");
    EXPECT_EQ(rows[2].fileMonth, 5);
    // The index starts at 0 again in each month's file, so a row is found by month and index
    // together.
    EXPECT_EQ(rows[2].lineIndex, 0);
}

TEST_F(PurchaseRecordsTest, RunningTotalsAddEachAmountToTheOneBefore) {
    const std::vector<PurchaseListRow> rows = {listRow("甲", "10"), listRow("乙", "20.5"), listRow("丙", "30"),
                                               listRow("丁", "abc"), listRow("戊", "")};
    // An amount that is no number, or is empty, adds nothing: the total stays at 60.5 but the row
    // still gets its entry.
    EXPECT_EQ(runningTotals(rows), (std::vector<std::string>{"10", "30.5", "60.5", "60.5", "60.5"}));
}

TEST_F(PurchaseRecordsTest, RunningTotalsOfManyTwoDecimalAmountsShowNoBinaryNoise) {
    const std::vector<PurchaseListRow> rows(10000, listRow("甲", "0.1"));
    // 0.1 has no exact binary form, so adding it up in floating point would drift. The sums must
    // come out as 3000 x 0.1 = 300 and 10000 x 0.1 = 1000.
    const std::vector<std::string> totals = runningTotals(rows);
    EXPECT_EQ(totals[2999], "300");
    EXPECT_EQ(totals.back(), "1000");
}

TEST_F(PurchaseRecordsTest, RunningTotalsKeepEveryFigureOfTheAmountsPlaces) {
    const std::vector<PurchaseListRow> rows = {listRow("甲", "74078068746.1371"), listRow("乙", "74075720954.1")};
    // The sum needs sixteen figures. The four places of the first amount survive although the
    // second has one.
    EXPECT_EQ(runningTotals(rows), (std::vector<std::string>{"74078068746.1371", "148153789700.2371"}));
}

TEST_F(PurchaseRecordsTest, ListLinesPadColumnsByCodePageBytesAndShowTheLastRowFirst) {
    std::vector<PurchaseListRow> rows = {listRow("甲", "10"), listRow("乙丙丁戊", "20.5"), listRow("己", "30")};
    // The caption comes first, then the rows from last to first, so lines[1] is 己 and lines[3] is
    // 甲. Totals are still added in the order of the rows.
    const std::vector<std::string> lines = purchaseListLines(rows);
    ASSERT_EQ(lines.size(), 4u);
    // The widest supplier has 8 bytes: its column is 10 bytes wide.
    EXPECT_EQ(lines[0].substr(0, std::string("厂商").size() + 6), "厂商      ");
    // The padding is counted in code page bytes, two for each of these characters, but substr cuts
    // UTF-8 text, where each takes three. Hence the name's own size plus the blanks: 8 + 2 here,
    // and 2 + 8 for 己.
    EXPECT_EQ(lines[2].substr(0, std::string("乙丙丁戊").size() + 2), "乙丙丁戊  ");
    EXPECT_EQ(lines[1].substr(0, std::string("己").size() + 8), "己        ");
    // The running total ends each line unpadded.
    EXPECT_TRUE(lines[0].ends_with("累积金额"));
    EXPECT_TRUE(lines[1].ends_with("60.5"));
    EXPECT_TRUE(lines[2].ends_with("30.5"));
    EXPECT_TRUE(lines[3].ends_with("  10"));
}

TEST_F(PurchaseRecordsTest, FiltersCompareTheMonthByNumberAndTheRestExactly) {
    PurchaseListRow row = listRow("甲厂", "1", 3);
    row.record.paymentMethod = "现金";
    EXPECT_TRUE(passesFilter(row, PurchaseFilter::Month, "3月"));
    // 13月 ends in 3月, so comparing the texts loosely would let it through; as numbers, 13 is not
    // 3.
    EXPECT_FALSE(passesFilter(row, PurchaseFilter::Month, "13月"));
    EXPECT_TRUE(passesFilter(row, PurchaseFilter::Supplier, "甲厂"));
    // 甲 is the beginning of 甲厂, which is not enough: the whole name has to match.
    EXPECT_FALSE(passesFilter(row, PurchaseFilter::Supplier, "甲"));
    EXPECT_TRUE(passesFilter(row, PurchaseFilter::Payment, "现金"));
    EXPECT_FALSE(passesFilter(row, PurchaseFilter::Payment, "月结"));
}

TEST_F(PurchaseRecordsTest, SuppliersInOrderOfFirstAppearanceWithoutEmptyOnes) {
    const std::vector<PurchaseListRow> rows = {listRow("乙", "1"), listRow("", "1"), listRow("甲", "1"),
                                               listRow("乙", "1"), listRow("丙", "1")};
    EXPECT_EQ(suppliersOf(rows), (std::vector<std::string>{"乙", "甲", "丙"}));
}

// Past the 1,000 suppliers the old collection held, the supplier filter
// still offers the last one that appears.
TEST_F(PurchaseRecordsTest, EverySupplierOfABusyYearIsOffered) {
    std::vector<PurchaseListRow> rows;
    for (int i = 0; i <= 1000; ++i) rows.push_back(listRow("厂" + std::to_string(i), "1"));
    // A repeat of an early supplier must not move it or add it again, so 厂1000 stays last of 1001.
    rows.push_back(listRow("厂7", "1"));
    const std::vector<std::string> suppliers = suppliersOf(rows);
    ASSERT_EQ(suppliers.size(), 1001u);
    EXPECT_EQ(suppliers.back(), "厂1000");
}

// ---- Rewriting a record's line ----

TEST_F(PurchaseRecordsTest, RemovingTheMiddleLineKeepsTheOthersInOrderAsNineFieldsAndTheMark) {
    writeMonth(3, line("甲厂", "1") + line("乙厂", "2") + line("丙厂", "3"));
    const std::vector<PurchaseListRow> rows = year();
    EXPECT_EQ(removeRecordLine(monthlyPurchaseFile(2026, 3), rows[1]), RecordLineChange::Done);
    const std::string first = line("甲厂", "1"), third = line("丙厂", "3");
    // The seven bytes of the two texts x and y become two empty texts, the form in which a rewrite
    // puts lines back.
    auto rewritten = [](std::string l) { return l.replace(l.find("\"x\",\"y\""), 7, "\"\",\"\""); };
    // The neighbours are written anew as well, so their x and y are gone although neither line was
    // the one removed.
    EXPECT_EQ(month(3), rewritten(first) + rewritten(third));
}

TEST_F(PurchaseRecordsTest, ReplacingALineWritesTheChangedRecordInItsPlace) {
    writeMonth(3, line("甲厂", "1") + line("乙厂", "2"));
    const std::vector<PurchaseListRow> rows = year();
    // The change starts from a copy of the record as read. The untouched row is passed along with
    // it, as the proof of what the line should still hold.
    PurchaseRecord changed = rows[0].record;
    changed.amount = "36";
    EXPECT_EQ(replaceRecordLine(monthlyPurchaseFile(2026, 3), rows[0], changed), RecordLineChange::Done);
    EXPECT_EQ(month(3), "\"甲厂\",\"2026年3月1日\",\"饮料\",\"可乐\",\"600ml\",\"10\",\"3\",\"36\",\"月结\",\"\",\"\",35\r\n"
                        "\"乙厂\",\"2026年3月1日\",\"饮料\",\"可乐\",\"600ml\",\"10\",\"3\",\"2\",\"月结\",\"\",\"\",35\r\n");
}

TEST_F(PurchaseRecordsTest, AMissingFileOrALineThatChangedIsLeftAlone) {
    writeMonth(3, line("甲厂", "1") + line("乙厂", "2"));
    const std::vector<PurchaseListRow> rows = year();
    // The file changed since it was read: line 1 now holds another record.
    writeMonth(3, line("甲厂", "1") + line("丁厂", "2"));
    // The row remembers 乙厂 at index 1, where 丁厂 now stands. Going by the index alone would delete
    // somebody else's purchase.
    EXPECT_EQ(removeRecordLine(monthlyPurchaseFile(2026, 3), rows[1]), RecordLineChange::LineChanged);
    // x and y are still there, so a refused removal did not rewrite the file at all.
    EXPECT_EQ(month(3), line("甲厂", "1") + line("丁厂", "2"));
    // A line past the end.
    PurchaseListRow past = rows[0];
    // The file has two lines, so index 5 finds nothing; that counts as a changed line, not as a
    // missing file.
    past.lineIndex = 5;
    EXPECT_EQ(checkRecordLine(monthlyPurchaseFile(2026, 3), past), RecordLineChange::LineChanged);
    EXPECT_EQ(removeRecordLine(monthlyPurchaseFile(2026, 4), rows[0]), RecordLineChange::FileMissing);
    // A removal that finds no file must not leave an empty one behind.
    EXPECT_FALSE(folder.exists(monthlyPurchaseFile(2026, 4)));
}

// A quote inside a supplier's name ("王"五") is no closing quote: the line
// gives no record (none of 王), and removing or changing another record
// puts the line back in its place as it stands.
TEST_F(PurchaseRecordsTest, AStrayQuoteInsideATextIsADamagedLineThatTheRewritesKeepAsItStands) {
    const std::string stray = line("王\"五", "7");
    writeMonth(3, line("甲厂", "1") + stray + line("丙厂", "3") + line("丁厂", "4"));
    const std::vector<PurchaseListRow> rows = year();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[1].record.supplier, "丙厂");
    // The damaged line holds index 1, so 丙厂 has index 2 although it is the second row.
    EXPECT_EQ(rows[1].lineIndex, 2);
    EXPECT_EQ(suppliersOf(rows), (std::vector<std::string>{"甲厂", "丙厂", "丁厂"}));

    EXPECT_EQ(removeRecordLine(monthlyPurchaseFile(2026, 3), rows[0]), RecordLineChange::Done);
    auto rewritten = [](std::string l) { return l.replace(l.find("\"x\",\"y\""), 7, "\"\",\"\""); };
    // The damaged line keeps its x and y, since it goes back as bytes. The sound lines are built
    // again from their fields and lose theirs.
    EXPECT_EQ(month(3), stray + rewritten(line("丙厂", "3")) + rewritten(line("丁厂", "4")));

    // Rows have to be read again after a removal, because the lines behind it moved up: 丁厂 went
    // from index 3 to 2, and its old row would point past the end.
    const std::vector<PurchaseListRow> after = year();
    ASSERT_EQ(after.size(), 2u);
    PurchaseRecord changed = after[1].record;
    changed.amount = "40";
    EXPECT_EQ(replaceRecordLine(monthlyPurchaseFile(2026, 3), after[1], changed), RecordLineChange::Done);
    EXPECT_EQ(month(3), stray + rewritten(line("丙厂", "3")) + rewritten(line("丁厂", "40")));
}

// Every kind of damaged line, between two sound ones: it gives no record in
// any view of the month (records list, yearly table, one-supplier view,
// month's supplier table), is named by its number, and a purchase appended
// after it, a delete and an edit of the records around it keep its bytes.
TEST_F(PurchaseRecordsTest, EveryKindOfDamagedLineIsNamedCountedNowhereAndKeptByEveryChange) {
    struct Case {
        const char* kind;
        std::string bytes;  // with its line end
    };
    // The first eight items of a line. The cases below add a ninth and more, to reach every count
    // but the twelve a record needs, or cut the line off.
    const std::string head = "\"王五\",\"2026年3月1日\",\"饮料\",\"可乐\",\"600ml\",\"10\",\"3\",\"7\",";
    // The 0xFF byte is joined between gbk() calls and so reaches the file as it is. In the case
    // with a stray quote, substr(2) drops the empty supplier's two quotes, and the rest of a whole
    // line follows the broken name.
    const Case cases[] = {
        {"a stray quote inside a text", gbk(line("王\"五", "7"))},
        {"a line ending inside an opened text", gbk("\"王五\",\"2026年3月1日\",\"\r\n")},
        {"nine items", gbk(head + "\"月结\"\r\n")},
        {"eleven items, the mark missing", gbk(head + "\"月结\",\"\",\"\"\r\n")},
        {"thirteen items", gbk(head + "\"月结\",\"\",\"\",35,36\r\n")},
        {"cut inside its last text", gbk(head + "\"月\r\n")},
        {"cut inside a text holding 0xFF", gbk("\"王") + "\xFF" + gbk("五\",\"2026年3月1日\",\"饮\r\n")},
        {"a stray quote and 0xFF", gbk("\"王\"") + "\xFF" + gbk("五\"" + line("", "7").substr(2))},
        {"a lone quote", "\"\r\n"},
    };
    // Builds the line in the form a rewrite gives it, with the two texts already empty. A rewrite
    // then changes no byte of it, and the whole file can be compared exactly.
    const auto sound = [](const std::string& supplier, const std::string& amount) {
        std::string l = line(supplier, amount, "2026年3月1日", "月结", "2");
        return gbk(l.replace(l.find("\"x\",\"y\""), 7, "\"\",\"\""));
    };
    const std::string path = monthlyPurchaseFile(2026, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        folder.writeBytes(path, sound("甲厂", "1") + c.bytes + sound("丙厂", "3"));
        std::vector<DamagedPurchaseLine> named;
        const std::vector<PurchaseListRow> rows = readYearPurchases("2026年", &named);
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[1].record.supplier, "丙厂");
        EXPECT_EQ(rows[1].lineIndex, 2);
        // The damaged line is number 2 counted from 1, while 丙厂 behind it has lineIndex 2 counted
        // from 0.
        EXPECT_EQ(named, (std::vector<DamagedPurchaseLine>{{3, 2}}));

        named.clear();
        // Thirteen empty sets, for index 0 to 12, mean that nobody is settled: 1 + 3 = 4 all
        // counts as unsettled. The quantity is 4 too, as each sound line has 2.
        const YearAnalysis year = analyseYearPurchases("2026年", SettledByMonth(13), &named);
        EXPECT_EQ(year[kYearQuantity][3], "4");
        EXPECT_EQ(year[kYearUnsettled][3], "4");
        EXPECT_EQ(year[kYearTotal][13], "4");
        EXPECT_EQ(named, (std::vector<DamagedPurchaseLine>{{3, 2}}));
        // Several of the damaged lines start with a whole 王五, but a line without a record must not
        // count for its supplier either.
        const YearAnalysis one = analyseSupplierPurchases("2026年", "王五", SettledByMonth(13));
        EXPECT_EQ(one[kYearQuantity][13], "0");
        MonthReadStatus status{};
        std::vector<long> lines;
        const std::vector<MonthSupplierRow> suppliers = monthSupplierRows(path, status, &lines);
        ASSERT_EQ(suppliers.size(), 2u);
        EXPECT_EQ(suppliers[1], (MonthSupplierRow{"丙厂", "2", "3", ""}));
        EXPECT_EQ(lines, std::vector<long>{2});

        // Copies the record of 甲厂 and changes the name, so the appended line has to equal
        // sound("丁厂", "1").
        PurchaseRecord added = rows[0].record;
        added.supplier = "丁厂";
        ASSERT_TRUE(appendPurchaseRecords(path, {added}));
        const std::string appended = sound("丁厂", "1");
        EXPECT_EQ(folder.readBytes(path), sound("甲厂", "1") + c.bytes + sound("丙厂", "3") + appended);
        // The row was read before the append and still fits: new lines go to the end, and index 0
        // holds the same record.
        EXPECT_EQ(removeRecordLine(path, rows[0]), RecordLineChange::Done);
        EXPECT_EQ(folder.readBytes(path), c.bytes + sound("丙厂", "3") + appended);
        const std::vector<PurchaseListRow> after = readYearPurchases("2026年");
        ASSERT_EQ(after.size(), 2u);
        // With 甲厂 gone the damaged line is at index 0, and after[0] is 丙厂 at index 1. The edit has
        // to step over the damaged line and put it back first.
        PurchaseRecord changed = after[0].record;
        changed.amount = "40";
        EXPECT_EQ(replaceRecordLine(path, after[0], changed), RecordLineChange::Done);
        EXPECT_EQ(folder.readBytes(path), c.bytes + sound("丙厂", "40") + appended);
    }
}

// A sound line whose texts hold a byte the code page cannot decode is a
// record like any other, and goes back byte for byte.
TEST_F(PurchaseRecordsTest, ASoundLineHoldingAByteTheCodePageCannotDecodeIsARecordKeptAsItStands) {
    // Four UTF-8 bytes go, the opening quote and the three of 五. What remains begins with the
    // quote that closes the supplier's text.
    std::string tail = line("五", "7").substr(4);
    tail.replace(tail.find("\"x\",\"y\""), 7, "\"\",\"\"");
    // The supplier's text is now 王 and a lone 0xFF. Its quotes and its twelve items are in order,
    // which is what makes it a record.
    const std::string odd = gbk("\"王") + "\xFF" + gbk(tail);
    const std::string path = monthlyPurchaseFile(2026, 3);
    folder.writeBytes(path, gbk(line("甲厂", "1")) + odd);
    std::vector<DamagedPurchaseLine> named;
    const std::vector<PurchaseListRow> rows = readYearPurchases("2026年", &named);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(named.empty());
    EXPECT_EQ(removeRecordLine(path, rows[0]), RecordLineChange::Done);
    // The name went through reading and writing without being replaced by a substitute, or the
    // bytes would differ.
    EXPECT_EQ(folder.readBytes(path), odd);
}

TEST_F(PurchaseRecordsTest, AFailedWriteLeavesTheMonthFileAsItWas) {
    writeMonth(3, line("甲厂", "1") + line("乙厂", "2"));
    const std::vector<PurchaseListRow> rows = year();
    messages.expect("");  // the write failure is reported
    // Every path is refused, whichever file the rewrite tries to write.
    setWriteFaultForTests([](std::string_view) { return true; });
    EXPECT_EQ(removeRecordLine(monthlyPurchaseFile(2026, 3), rows[0]), RecordLineChange::WriteFailed);
    // The fault has to come off before anything else writes, or later writes would fail too.
    setWriteFaultForTests({});
    // The old lines are whole, with x and y in place, so a failed write loses neither the record
    // nor its neighbours.
    EXPECT_EQ(month(3), line("甲厂", "1") + line("乙厂", "2"));
}

// ---- The stock batch of a record ----

TEST_F(PurchaseRecordsTest, TheBatchOfARecordMatchesItsItemSupplierAndExactQuantity) {
    PurchaseRecord record;
    record.category = "饮料";
    record.productName = "可乐";
    record.spec = "600ml";
    record.supplier = "甲厂";
    record.quantity = "3";
    // Each row but the last two misses by one thing. The first joins to the same 饮料可乐600ml but
    // splits it elsewhere, the second has another supplier, and the third writes the quantity as
    // 3.0, equal in value but not as text.
    const std::vector<test::Stock> stock = {
        {.category = "饮料可", .name = "乐", .spec = "600ml", .quantity = "3", .supplier = "甲厂"},
        {.category = "饮料", .name = "可乐", .spec = "600ml", .quantity = "3", .supplier = "乙厂"},
        {.category = "饮料", .name = "可乐", .spec = "600ml", .quantity = "3.0", .supplier = "甲厂"},
        {.category = "饮料", .name = "可乐", .spec = "600ml", .quantity = "3", .supplier = "甲厂"},
        {.category = "饮料", .name = "可乐", .spec = "600ml", .quantity = "3", .supplier = "甲厂"}};
    // The stock table is shared by the whole program, so old rows go first; stockCount has to be
    // set along with the rows.
    resetStockStore();
    for (std::size_t i = 0; i < stock.size(); ++i) stockTable[i] = test::stockRow(stock[i]);
    stockCount = static_cast<int>(stock.size());
    // The rows at 3 and 4 are alike, and the first of them is taken.
    EXPECT_EQ(stockRowOfRecord(record), 3);
    record.quantity = "2";
    EXPECT_EQ(stockRowOfRecord(record), -1);
}

// ---- Supplier assignment ----

TEST_F(PurchaseRecordsTest, OnlyBatchesWithoutASupplierGetTheAssignedOne) {
    const std::vector<test::Stock> stock = {
        {.category = "饮料", .name = "可乐", .spec = "小"},
        {.category = "饮料", .name = "可乐", .spec = "小", .supplier = "甲厂"},
        {.category = "饮料", .name = "雪碧"},
        {.category = "饮料", .name = "可乐", .spec = "小"}};
    resetStockStore();
    for (std::size_t i = 0; i < stock.size(); ++i) stockTable[i] = test::stockRow(stock[i]);
    stockCount = static_cast<int>(stock.size());
    // A key is category, name and spec joined together, an empty spec adding nothing. It is listed
    // once for each batch without a supplier, so the same key can appear twice.
    EXPECT_EQ(keysWithoutSupplier(), (std::vector<std::string>{"饮料可乐小", "饮料雪碧", "饮料可乐小"}));
    // One key reaches every batch that has it and no supplier: rows 0 and 3, hence 2. Row 1 has
    // the same key but keeps 甲厂.
    EXPECT_EQ(assignSupplier({"饮料可乐小"}, "乙厂"), 2);
    EXPECT_EQ(stockTable[0].supplier, "乙厂");
    EXPECT_EQ(stockTable[1].supplier, "甲厂");
    EXPECT_EQ(stockTable[2].supplier, "");
    EXPECT_EQ(stockTable[3].supplier, "乙厂");
}

TEST_F(PurchaseRecordsTest, TheAssignmentListsTakeTheirWidthFromTheWidestKey) {
    // In the second case the left list is 3000 + 240 = 3240 wide and the right one starts 480
    // further on, at 3720. In the first, 2500 + 240 = 2740 is raised to 3000. In the last, the
    // right list starts at 6120 and gets 11520 - 240 - 6120 = 5160.
    const struct {
        double widest, lineRoom, panel;
        AssignmentLists lists;
    } cases[] = {
        {2500, 240, 11520, {3000, 3480, 3000}},
        {3000, 240, 11520, {3240, 3720, 3240}},
        {3000, 360, 11520, {3360, 3840, 3360}},
        // Two lists and their gaps no longer fit: the right one ends 240
        // before the panel's edge.
        {5400, 240, 11520, {5640, 6120, 5160}},
    };
    for (const auto& c : cases) {
        const AssignmentLists lists = assignmentLists(c.widest, c.lineRoom, 240, c.panel);
        EXPECT_EQ(lists.leftWidth, c.lists.leftWidth) << c.widest;
        EXPECT_EQ(lists.rightLeft, c.lists.rightLeft) << c.widest;
        EXPECT_EQ(lists.rightWidth, c.lists.rightWidth) << c.widest;
    }
}

// ---- Spreadsheet texts ----

TEST_F(PurchaseRecordsTest, TheMonthlyTableEndsEachSupplierWithItsSettlement) {
    EXPECT_EQ(monthlySupplierExport({{{"A", "6", "10", "5"}, true}}),
              "厂商\t进货量\t月结\t现金\t结帐状况\r\nA\t6\t10\t5\t已结\r\n");
    // An empty cash cell still keeps its tab, so the settlement text stays in the fifth column.
    EXPECT_EQ(monthlySupplierExport({{{"A", "6", "10", "5"}, true}, {{"B", "3", "7", ""}, false}}),
              "厂商\t进货量\t月结\t现金\t结帐状况\r\nA\t6\t10\t5\t已结\r\nB\t3\t7\t\t╳未结\r\n");
}

TEST_F(PurchaseRecordsTest, TheRecordsComeLastFirstWithTheirRunningTotals) {
    std::vector<PurchaseListRow> rows = {listRow("甲", "10"), listRow("乙", "abc"), listRow("丙", "30")};
    const std::string caption = "厂商\t进货日\t分类\t名称\t规格\t进货价\t数量\t金额\t结算方式\t累积金额\r\n";
    // The totals are added from the first row on, 10, 10 and 40, and then shown backwards. abc is
    // written out as it stands but adds nothing. The amount is the eighth column, hence seven tabs
    // in front of it.
    EXPECT_EQ(purchaseRecordsExport(rows), caption + "丙\t\t\t\t\t\t\t30\t\t40\r\n" +
                                               "乙\t\t\t\t\t\t\tabc\t\t10\r\n" + "甲\t\t\t\t\t\t\t10\t\t10\r\n");
    // Without rows the caption is still written.
    EXPECT_EQ(purchaseRecordsExport({}), caption);
    rows = {listRow("甲", "10"), listRow("乙", "20.5"), listRow("丙", "30")};
    EXPECT_EQ(purchaseRecordsExport(rows), caption + "丙\t\t\t\t\t\t\t30\t\t60.5\r\n" +
                                               "乙\t\t\t\t\t\t\t20.5\t\t30.5\r\n" + "甲\t\t\t\t\t\t\t10\t\t10\r\n");
}

TEST_F(PurchaseRecordsTest, TheYearlyAnalysisIsFourteenCellsALine) {
    std::vector<std::array<std::string, 14>> rows(7);
    for (auto& row : rows) row.fill("0");
    const std::string text = yearAnalysisExport(rows);
    std::size_t lines = 0, tabs = 0;
    // Steps two characters on after each find, past the CRLF just counted.
    for (std::size_t at = 0; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    for (char c : text) tabs += c == '\t';
    EXPECT_EQ(lines, 7u);
    // Fourteen cells need thirteen tabs between them. Seven lines for seven rows also means that
    // no caption is added.
    EXPECT_EQ(tabs, 7u * 13u);
    // The last cell is followed by the line end directly, without a closing tab.
    EXPECT_TRUE(text.ends_with("0\t0\r\n"));
}

}  // namespace
}  // namespace tallyro
