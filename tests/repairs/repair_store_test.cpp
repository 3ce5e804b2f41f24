// The repair file and its table without a window: the two line forms, the
// loader, rewrites and deletes, and what they do with lines the table does
// not hold.
#include "repairs/repair_store.h"

#include "repair_fixtures.h"
#include "stores/record_file.h"

namespace tallyro {
namespace {

using test::fileOf;
using test::gbk;
using test::Order;
using test::rewrittenLine;

// Exercises the repair table and its file on raw bytes: a test writes or appends lines, loads them
// into the shared table, changes a record in memory, then compares what the rewrite leaves on
// disk. The rewrite works from the table, so a load has to come first, and a later load starts the
// table afresh. Appended lines begin with a bare 0 and end with 50; rewritten ones quote the
// status and end with 30. Lines that do not become orders are followed through load and rewrite,
// since they must come out unchanged. The last tests cover a failing write and the checks that
// allow a save.
class RepairStoreTest : public test::StoreTest {
protected:
    RepairTable table;
    void writeFile(const std::vector<std::string>& lines) { folder.writeBytes(kRepairFile, fileOf(lines)); }
    // Returns the stored bytes unconverted, so expected text with Chinese in it has to go through
    // gbk or fileOf before it is compared.
    std::string fileBytes() const { return folder.readBytes(kRepairFile); }
};

// An order as typed at the counter, with a repaired date and fee filled in on purpose: an append
// must drop both. The value 1.2.3 is no valid number, which shows that goodsValue is stored as
// plain text.
RepairRecord intake() {
    RepairRecord e;
    e.customerName = "王小明";
    e.phone = "138";
    e.purchaseDate = "2025年1月2日";
    e.goods = "家电_电视_32寸";
    e.goodsValue = "1.2.3";
    e.fault = "无画面";
    e.remark = "";
    e.registrationDate = "2026年12月12日";
    e.repairedDate = "ignored";
    e.repairFee = "9";
    return e;
}

TEST_F(RepairStoreTest, AppendToAMissingFileCreatesTheFolderAndTheExactLine) {
    ASSERT_FALSE(folder.exists("\\维修资料"));
    ASSERT_TRUE(appendRepair(intake()));
    // Fifteen fields: the bare status, thirteen quoted texts and the bare 50. The five texts after
    // the registration date are empty although intake() set repairedDate to "ignored" and
    // repairFee to "9".
    EXPECT_EQ(fileBytes(), gbk("0,\"王小明\",\"138\",\"2025年1月2日\",\"家电_电视_32寸\",\"1.2.3\",\"无画面\",\"\","
                               "\"2026年12月12日\",\"\",\"\",\"\",\"\",\"\",50\r\n"));
    ASSERT_TRUE(appendRepair(intake()));
    loadRepairFile(table);
    EXPECT_EQ(table.repairCount, 2);
    EXPECT_EQ(table.repairRecords[1].repairStatus, "0");
    EXPECT_EQ(table.repairRecords[1].repairedDate, "");
}

TEST_F(RepairStoreTest, ACollectRewritesEveryLineInTheQuotedFormEndingWithThirty) {
    // Two appended orders (bare 0 ... 50), the second collected.
    ASSERT_TRUE(appendRepair(intake()));
    ASSERT_TRUE(appendRepair(intake()));
    loadRepairFile(table);
    table.repairRecords[1].repairStatus = "2";
    ASSERT_TRUE(rewriteRepairFile(table));
    // Fields two to fifteen are the same for both orders. Only the second was collected, yet the
    // first also changes from 0 ... 50 to "0" ... 30, because a rewrite puts out the whole table
    // in one form.
    const std::string rest = "\"王小明\",\"138\",\"2025年1月2日\",\"家电_电视_32寸\",\"1.2.3\",\"无画面\",\"\","
                             "\"2026年12月12日\",\"\",\"\",\"\",\"\",\"\",30\r\n";
    EXPECT_EQ(fileBytes(), gbk("\"0\"," + rest + "\"2\"," + rest));
}

TEST_F(RepairStoreTest, MarkingRepairedStoresFeesAsNumberTexts) {
    writeFile({rewrittenLine(Order{})});
    loadRepairFile(table);
    RepairRecord entry = intake();
    // The changed name must not reach the file: markRepaired takes the completion fields from the
    // entry and leaves the customer's details as stored. The expected line below therefore keeps
    // the default name.
    entry.customerName = "changed";
    entry.repairedDate = "2026年12月12日";
    entry.repairFee = "12.50";
    entry.handlingFee = "";
    entry.repairPlace = "二楼";
    markRepaired(table.repairRecords[0], entry);
    ASSERT_TRUE(rewriteRepairFile(table));
    Order expected;
    expected.status = "1";
    expected.repaired = "2026年12月12日";
    expected.repairFee = "12.5";
    expected.handlingFee = "0";
    expected.place = "二楼";
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(expected)}));
}

TEST_F(RepairStoreTest, FeeTexts) {
    // The number at the start of the text counts: a leading blank is skipped, "5元" stops after 5,
    // and text with no number, or none at all, gives 0. Closing zeros after the point go, so 12.50
    // becomes 12.5.
    const std::pair<const char*, const char*> cases[] = {
        {"12.50", "12.5"}, {"", "0"}, {" 30", "30"}, {"5元", "5"}, {"abc", "0"}, {"0.50", "0.5"}};
    for (const auto& [typed, stored] : cases) EXPECT_EQ(feeText(typed), stored) << typed;
}

TEST_F(RepairStoreTest, DeletingTheOnlyOrderLeavesAnEmptyFile) {
    writeFile({rewrittenLine(Order{})});
    loadRepairFile(table);
    // The second argument is the zero-based index of the record to leave out. With the only order
    // gone the file stays, at zero bytes, and the next load must bring the count back to 0.
    ASSERT_TRUE(rewriteRepairFile(table, 0));
    EXPECT_TRUE(folder.exists(kRepairFile));
    EXPECT_EQ(fileBytes(), "");
    loadRepairFile(table);
    EXPECT_EQ(table.repairCount, 0);
}

TEST_F(RepairStoreTest, ModifyModesTakeTheirFields) {
    Order stored;
    // Status 7 is not a status that modes 1 to 3 set, so finding it again after mode 9 proves that
    // an unknown mode leaves the status alone.
    stored.status = "7";
    stored.repaired = "2026年12月1日";
    stored.repairFee = "30";
    stored.handlingFee = "5";
    stored.place = "总店";
    writeFile({rewrittenLine(stored)});
    RepairRecord entry;
    entry.customerName = "李四";
    entry.phone = "139";
    entry.purchaseDate = "2024年3月5日";
    entry.goods = "电脑";
    entry.goodsValue = "5000";
    entry.fault = "蓝屏";
    entry.remark = "急";
    entry.registrationDate = "2026年12月12日";
    entry.repairedDate = "2026年12月13日";
    entry.repairFee = "40.0";
    entry.handlingFee = "x";
    entry.repairPlace = "分店";

    struct Case { const char* mode; const char* status; bool completion; };
    // Mode 1 sets status 0 and takes the intake fields only; modes 2 and 3 set status 1 and 2 and
    // take the completion fields too; mode 9 changes nothing.
    const Case cases[] = {{"1", "0", false}, {"2", "1", true}, {"3", "2", true}, {"9", "7", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // storeModification changes the record in place, so the stored order is read again for
        // each mode. The file itself is not rewritten here.
        loadRepairFile(table);
        RepairRecord& order = table.repairRecords[0];
        storeModification(order, c.mode, entry);
        EXPECT_EQ(order.repairStatus, c.status);
        const bool intake = std::string(c.mode) != "9";
        EXPECT_EQ(order.customerName, intake ? "李四" : "王小明");
        EXPECT_EQ(order.goods, intake ? "电脑" : "手机");
        EXPECT_EQ(order.remark, intake ? "急" : "");
        // The registration date goes with the completion fields, not with the intake ones: under
        // mode 1 the typed date is ignored and 2026年11月5日 stays.
        EXPECT_EQ(order.registrationDate, c.completion ? "2026年12月12日" : "2026年11月5日");
        EXPECT_EQ(order.repairedDate, c.completion ? "2026年12月13日" : "2026年12月1日");
        EXPECT_EQ(order.repairFee, c.completion ? "40" : "30");
        // The typed fee "x" holds no number and is stored as 0, while mode 1 keeps the earlier 5.
        EXPECT_EQ(order.handlingFee, c.completion ? "0" : "5");
        EXPECT_EQ(order.repairPlace, c.completion ? "分店" : "总店");
    }
}

TEST_F(RepairStoreTest, ARemarkWithLineEndsRoundTrips) {
    RepairRecord entry = intake();
    // A line end between quotes belongs to the field, so the loader cannot simply split the file
    // at line ends. The second order shows that reading resumes at the right place after the
    // remark.
    entry.remark = "第一行\r\n第二行";
    ASSERT_TRUE(appendRepair(entry));
    ASSERT_TRUE(appendRepair(intake()));
    loadRepairFile(table);
    ASSERT_EQ(table.repairCount, 2);
    EXPECT_EQ(table.repairRecords[0].remark, "第一行\r\n第二行");
    EXPECT_EQ(table.repairRecords[1].goods, "家电_电视_32寸");
    ASSERT_TRUE(rewriteRepairFile(table));
    EXPECT_NE(fileBytes().find(gbk("\"第一行\r\n第二行\"")), std::string::npos);
    // The second load reads the quoted form, so the line break is proven for both line forms.
    loadRepairFile(table);
    EXPECT_EQ(table.repairCount, 2);
    EXPECT_EQ(table.repairRecords[0].remark, "第一行\r\n第二行");
}

TEST_F(RepairStoreTest, NoDoubleQuoteReachesTheFile) {
    RepairRecord entry = intake();
    for (std::string* text : {&entry.customerName, &entry.phone, &entry.purchaseDate, &entry.goods,
                              &entry.goodsValue, &entry.fault, &entry.remark, &entry.registrationDate})
        *text = "a\"b";
    ASSERT_TRUE(appendRepair(entry));
    loadRepairFile(table);
    // The completion texts reach the file through a rewrite, not an append, so quotes are tried on
    // that way too: c"d must come out as cd.
    entry.repairedDate = entry.repairPlace = "c\"d";
    markRepaired(table.repairRecords[0], entry);
    ASSERT_TRUE(rewriteRepairFile(table));
    const std::string bytes = fileBytes();
    // The 9 is the fee that intake() carries and the append ignored; markRepaired now stores it.
    // The handling fee was left empty and becomes 0.
    EXPECT_EQ(bytes, gbk("\"1\",\"ab\",\"ab\",\"ab\",\"ab\",\"ab\",\"ab\",\"ab\",\"ab\",\"cd\",\"9\",\"0\",\"cd\",\"\",30\r\n"));
}

// ---- The loader ----

TEST_F(RepairStoreTest, AnEmptyOrMissingFileLoadsNothing) {
    EXPECT_TRUE(loadRepairFile(table).damagedLines.empty());
    EXPECT_EQ(table.repairCount, 0);
    // The first load found no file at all; this one finds a file of zero bytes. Both mean no
    // orders, and neither is damage.
    folder.writeBytes(kRepairFile, "");
    const RepairLoad load = loadRepairFile(table);
    EXPECT_EQ(table.repairCount, 0);
    EXPECT_FALSE(load.full);
}

TEST_F(RepairStoreTest, LoadingGivesEachSlotItsRecordIndex) {
    // One line of each form, as in a file that was rewritten and then appended to. The loader must
    // take the bare 0 and the quoted status alike.
    writeFile({rewrittenLine(Order{}), "0,\"x\",\"\",\"\",\"y\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",50"});
    loadRepairFile(table);
    ASSERT_EQ(table.repairCount, 2);
    EXPECT_EQ(table.repairIndex[0], 0);
    EXPECT_EQ(table.repairIndex[1], 1);
    EXPECT_EQ(table.repairRecords[1].repairStatus, "0");
    EXPECT_EQ(table.repairRecords[1].customerName, "x");
    EXPECT_EQ(table.repairRecords[1].goods, "y");
}

TEST_F(RepairStoreTest, ADamagedLineLoadsNoOrderAndSurvivesEveryRewriteInItsPlace) {
    Order second;
    second.goods = "second";
    Order third;
    third.goods = "third";
    // Fourteen fields, one short of the fifteen an order line has.
    const std::string damaged = "\"0\",\"only\",\"fourteen\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",30";
    writeFile({rewrittenLine(Order{}), damaged, rewrittenLine(second), rewrittenLine(third)});
    const RepairLoad load = loadRepairFile(table);
    EXPECT_EQ(load.damagedLines, std::vector<long>{2});
    ASSERT_EQ(table.repairCount, 3);
    EXPECT_EQ(table.repairRecords[1].goods, "second");
    EXPECT_EQ(table.repairRecords[2].goods, "third");

    table.repairRecords[2].repairStatus = "2";
    ASSERT_TRUE(rewriteRepairFile(table));
    third.status = "2";
    EXPECT_EQ(fileBytes(), fileOf({rewrittenLine(Order{}), damaged, rewrittenLine(second), rewrittenLine(third)}));

    loadRepairFile(table);
    ASSERT_TRUE(rewriteRepairFile(table, 0));  // the line stays where it was
    EXPECT_EQ(fileBytes(), fileOf({damaged, rewrittenLine(second), rewrittenLine(third)}));
}

// Each damaged line is known by its number in the file, counted as an editor
// counts lines: a remark's line break starts a line too.
TEST_F(RepairStoreTest, DamagedLinesAreNumberedAsTheFileCountsItsLines) {
    Order twoLines;
    twoLines.goods = "two lines";
    twoLines.remark = "一\r\n二";
    const std::string damaged = "\"0\",\"only\",\"fourteen\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",30";
    writeFile({rewrittenLine(twoLines), damaged, rewrittenLine(Order{}), "\r\n" + damaged, rewrittenLine(Order{})});
    const RepairLoad load = loadRepairFile(table);
    EXPECT_EQ(load.damagedLines, (std::vector<long>{3, 6}));
    ASSERT_EQ(table.repairCount, 3);
    EXPECT_EQ(table.repairRecords[0].goods, "two lines");
}

// A quote inside a text ("引"号") is no closing quote: the line is damaged,
// not an order named 引 whose next collection would store 引 for 引"号.
TEST_F(RepairStoreTest, AStrayQuoteInsideATextMakesTheLineDamagedAndEveryRewriteKeepsItAsItStands) {
    Order stray;
    stray.customer = "引\"号";
    Order other;
    other.goods = "收音机";
    // The last line is tried separately because the loader accepts one that is cut short; that
    // leniency must not let a stray quote through.
    for (bool last : {false, true}) {
        SCOPED_TRACE(last ? "the last line" : "a line in the middle");
        const std::vector<std::string> lines = last ? std::vector{rewrittenLine(other), rewrittenLine(stray)}
                                                    : std::vector{rewrittenLine(stray), rewrittenLine(other)};
        writeFile(lines);
        const RepairLoad load = loadRepairFile(table);
        EXPECT_EQ(load.damagedLines, std::vector<long>{last ? 2 : 1});
        ASSERT_EQ(table.repairCount, 1);
        EXPECT_EQ(table.repairRecords[0].goods, "收音机");

        table.repairRecords[0].repairStatus = "2";
        ASSERT_TRUE(rewriteRepairFile(table));
        const std::string collected = folder.readBytes(kRepairFile);
        EXPECT_NE(collected.find(gbk(rewrittenLine(stray)) + "\r\n"), std::string::npos) << collected;
    }
}

TEST_F(RepairStoreTest, ALastLineCutShortLoadsWithTheMissingFieldsEmpty) {
    // The file ends inside the fifth field, with no closing quote and no line end. What was read
    // is kept, and fields six to fifteen load as empty.
    folder.writeBytes(kRepairFile, fileOf({rewrittenLine(Order{})}) + gbk("0,\"张三\",\"139\",\"\",\"收音机"));
    const RepairLoad load = loadRepairFile(table);
    EXPECT_TRUE(load.damagedLines.empty());
    ASSERT_EQ(table.repairCount, 2);
    EXPECT_EQ(table.repairRecords[1].customerName, "张三");
    EXPECT_EQ(table.repairRecords[1].goods, "收音机");
    EXPECT_EQ(table.repairRecords[1].fault, "");
    EXPECT_EQ(table.repairRecords[1].repairPlace, "");
}

TEST_F(RepairStoreTest, LinesAfterThe999thOrderAreKeptAsReadAndWrittenBackAfterTheOrders) {
    std::vector<std::string> lines = test::ordersOf(1000, "1", "g");
    lines.push_back("not an order");
    writeFile(lines);
    const RepairLoad load = loadRepairFile(table);
    EXPECT_TRUE(load.full);
    EXPECT_TRUE(load.damagedLines.empty());  // past the limit nothing is looked at
    ASSERT_EQ(table.repairCount, 999);
    EXPECT_EQ(table.repairRecords[998].goods, "g999");

    table.repairRecords[0].repairStatus = "2";
    ASSERT_TRUE(rewriteRepairFile(table));
    std::vector<std::string> expected = lines;
    Order first;
    first.status = "2";
    first.goods = "g1";
    expected[0] = rewrittenLine(first);
    EXPECT_EQ(fileBytes(), fileOf(expected));

    loadRepairFile(table);
    // Index 5 is the sixth order, g6. The lines past the limit still follow the remaining 998
    // orders.
    ASSERT_TRUE(rewriteRepairFile(table, 5));
    expected.erase(expected.begin() + 5);
    EXPECT_EQ(fileBytes(), fileOf(expected));
}

TEST_F(RepairStoreTest, AFailedRewriteLeavesTheFileByteIdentical) {
    writeFile({rewrittenLine(Order{})});
    const std::string before = fileBytes();
    loadRepairFile(table);
    table.repairRecords[0].repairStatus = "2";
    messages.expect("无法写入档案");
    // The fault makes the write fail whatever it is given. It is lifted before the bytes are
    // compared so that it does not reach later tests.
    setWriteFaultForTests([](std::string_view) { return true; });
    EXPECT_FALSE(rewriteRepairFile(table));
    setWriteFaultForTests({});
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(RepairStoreTest, SaveChecksCountBlanksAsFilled) {
    RepairRecord e;
    e.customerName = e.phone = e.goods = e.fault = " ";
    EXPECT_TRUE(canSaveOrder(e));
    // Empties one required field at a time and puts it back, so each refusal is due to that field
    // alone.
    for (std::string* field : {&e.customerName, &e.phone, &e.goods, &e.fault}) {
        std::string kept = *field;
        field->clear();
        EXPECT_FALSE(canSaveOrder(e));
        *field = kept;
    }
    // A repaired date without a place is not enough; a single blank as the place is.
    e.repairedDate = "2026年1月1日";
    EXPECT_FALSE(canMarkRepaired(e));
    e.repairPlace = " ";
    EXPECT_TRUE(canMarkRepaired(e));
}

}  // namespace
}  // namespace tallyro
