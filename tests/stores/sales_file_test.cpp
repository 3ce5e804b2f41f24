/*
 * Runs reading, summing, editing, repairing, walking and appending against real monthly sales
 * files in a test folder. A test writes UTF-8 text through a helper that converts it to the code
 * page, calls the store, and compares the bytes left on disk and the messages shown. The mark that
 * ends a line tells its writer: 43 the counter, 50 an edit, 42 the repair. Damage ends a reading
 * at that line, and a completed repair ends the program, seen here as a ProgramEnded exception.
 * Simulated read and write faults stay set until a test or its teardown clears them.
 */
#include "stores/sales_file.h"

#include <limits>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Lines as the counter writes them: 4 texts, 3 bare numbers, 7 texts, 43.
const std::string kCola =
    "\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,12.50,5,\"cola.bmp\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",43\r\n";
// A credit sale: customer and settlement status are filled. Its numbers are already in shortest
// form and it has no picture, so an edit changes nothing but the mark.
const std::string kTea =
    "\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.2,7,2,\"\",\"\",\"2009年3月8日\",\"王五\",\"未结帐\",\"\",\"C18\",43\r\n";
// The sample with its thirteenth item filled, which shows that edits and repairs carry that item
// through.
const std::string kBread =
    "\"6903\",\"食品\",\"面包\",\"大\",3,4.5,1,\"\",\"\",\"2009年3月9日\",\"\",\"\",\"2008年1月2日张三\",\"C19\",43\r\n";

// The same lines after an edit: numbers bare and shortest, picture and
// reserved field empty, mark 50.
const std::string kColaEdited =
    "\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,12.5,5,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n";
// Differs from kTea in the mark alone.
const std::string kTeaEdited =
    "\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.2,7,2,\"\",\"\",\"2009年3月8日\",\"王五\",\"未结帐\",\"\",\"C18\",50\r\n";
const std::string kBreadEdited =
    "\"6903\",\"食品\",\"面包\",\"大\",3,4.5,1,\"\",\"\",\"2009年3月9日\",\"\",\"\",\"2008年1月2日张三\",\"C19\",50\r\n";

// Equals what monthlySalesFile gives for 2009 and 3. The read faults further down compare against
// this path, so the two have to stay alike.
const char* kMarch = "\\出售资料\\2009年3月出售记录.bat";

class SalesFileTest : public test::StoreTest {
protected:
    // Takes UTF-8 and stores code page bytes, while march() returns the bytes unconverted.
    // Expected texts therefore go through gbk() before they are compared.
    void writeMarch(const std::string& utf8) { folder.writeBytes(kMarch, gbk(utf8)); }
    std::string march() const { return folder.readBytes(kMarch); }
};

TEST(MonthlySalesFile, NamesTheYearAndMonthWithoutLeadingZeros) {
    struct Case { int year, month; const char* path; };
    const std::vector<Case> cases = {
        {2009, 3, "\\出售资料\\2009年3月出售记录.bat"},
        {2009, 12, "\\出售资料\\2009年12月出售记录.bat"},
        {2026, 1, "\\出售资料\\2026年1月出售记录.bat"},
    };
    for (const auto& c : cases) EXPECT_EQ(monthlySalesFile(c.year, c.month), c.path);
}

// Items come back as stored: the amount stays "12.50" with its trailing zero, although it is a
// bare number in the file. lineIndex() counts from 0 and belongs to the line last handed out. A
// false from next() means the file ended cleanly.
TEST_F(SalesFileTest, ReaderTakesFifteenTextsPerLineAndCountsLines) {
    writeMarch(kCola + kTea);
    SalesFileReader reader;
    ASSERT_TRUE(reader.open(2009, 3));
    SaleLineRecord line;
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(reader.lineIndex(), 0);
    EXPECT_EQ(line.productName, "可乐");
    EXPECT_EQ(line.lineAmount, "12.50");
    EXPECT_EQ(line.pictureFile, "cola.bmp");
    EXPECT_EQ(line.transactionNumber, "C17");
    EXPECT_EQ(line.formatMark, "43");
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(reader.lineIndex(), 1);
    EXPECT_EQ(line.creditCustomer, "王五");
    EXPECT_EQ(line.settlementStatus, "未结帐");
    EXPECT_FALSE(reader.next(line));
}

// Quotes around the numbers make no difference to the record read. The second line keeps mark 43,
// unlike a real repair, so that the whole records can be compared.
TEST_F(SalesFileTest, ARepairedLineReadsLikeACounterLine) {
    writeMarch(kCola + "\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2.5\",\"12.50\",\"5\",\"cola.bmp\",\"\","
                       "\"2009年3月8日\",\"\",\"\",\"\",\"C17\",43\r\n");
    std::vector<SaleLineRecord> lines;
    ASSERT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Read);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
}

// Cost is 2.5 x 5 = 12.5 and the unit price 12.50 / 5 = 2.5. With a quantity of 0 the unit price
// is 0 and no division takes place.
TEST_F(SalesFileTest, DerivedValuesOfALine) {
    SaleLineRecord line;
    line.costPrice = "2.5";
    line.lineAmount = "12.50";
    line.quantity = "5";
    EXPECT_EQ(line.income().text(), "12.5");
    EXPECT_EQ(line.cost().text(), "12.5");
    EXPECT_EQ(line.unitPrice().text(), "2.5");
    line.quantity = "0";
    EXPECT_EQ(line.unitPrice().text(), "0");
}

// Rounding comes after the multiplication: 0.33333 x 3 = 0.99999 becomes 1, where a price rounded
// first would give 0.9999. Text after a number is ignored, so "1.5元" times "2件" is 3, and an empty
// price counts as 0.
TEST_F(SalesFileTest, ALinesCostIsTheProductBroughtToFourPlacesOnce) {
    struct Case { const char* cost; const char* quantity; const char* expected; };
    const Case cases[] = {{"2.5", "3", "7.5"}, {"0.33333", "3", "1"}, {"0.33333", "1", "0.3333"},
                          {"1.5元", "2件", "3"}, {"", "4", "0"}};
    for (const auto& c : cases) {
        SaleLineRecord line;
        line.costPrice = c.cost;
        line.quantity = c.quantity;
        EXPECT_EQ(line.cost().text(), c.expected) << c.cost << " x " << c.quantity;
    }
}

// The sums are checked twice, against the line by line totals and against figures worked out by
// hand. The fourth line has awkward numbers: " 1 0" reads as 10 and "3件" as 3, so it adds 10 to
// the income and 0.33333 x 3, brought to 1, to the cost.
TEST_F(SalesFileTest, AMonthsSumsAreTheSumsOfItsLinesIncomeAndCost) {
    MonthlySalesSums sums;
    EXPECT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Missing);
    writeMarch(kCola + kTea + kBread +
               "\"6904\",\"饮料\",\"果汁\",\"1L\",\"0.33333\",\" 1 0\",\"3件\",\"\",\"\",\"2009年3月9日\","
               "\"\",\"\",\"\",\"C20\",42\r\n");
    ASSERT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Read);
    std::vector<SaleLineRecord> lines;
    ASSERT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Read);
    Currency income, cost;
    for (const SaleLineRecord& line : lines) {
        income += line.income();
        cost += line.cost();
    }
    EXPECT_EQ(sums.income, income);
    EXPECT_EQ(sums.cost, cost);
    EXPECT_EQ(sums.income.text(), "34");     // 12.5 + 7 + 4.5 + 10
    EXPECT_EQ(sums.cost.text(), "18.9");     // 12.5 + 2.4 + 3 + 1

    // The second line breaks off after five items. The sums start afresh with the call, so the
    // income is the 12.5 of the first line and not that added to the earlier 34.
    writeMarch(kCola + "\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.2");
    EXPECT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Damaged);
    EXPECT_EQ(sums.income.text(), "12.5");  // the lines before the damage
}

// The smallest month that showed it: two lines of an amount of 1e300 once
// overflowed the month's sums.
TEST_F(SalesFileTest, AMonthOfHugeAmountsSumsToTheLargestAmount) {
    const std::string huge = "\"1\",\"c\",\"n\",\"s\",1e300,1e300,3,\"\",\"\",\"2009年3月1日\",\"\",\"\",\"\",\"C1\",43\r\n";
    writeMarch(huge + huge);
    MonthlySalesSums sums;
    ASSERT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Read);
    // The total stops at the largest 64-bit value; a wrapped addition would turn it negative. The
    // cost, 1e300 x 3 on each line, ends at the same limit.
    EXPECT_EQ(sums.income, Currency::fromUnits(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(sums.cost, Currency::fromUnits(std::numeric_limits<int64_t>::max()));
}

TEST_F(SalesFileTest, ReadingAMonthWithoutFileOrWithADamagedLine) {
    std::vector<SaleLineRecord> lines;
    EXPECT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Missing);

    // The second line lacks its mark: the reading ends there, and no line
    // takes an item of the line after it.
    writeMarch(kCola + "\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,12.5,5,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\"\r\n" +
               kTea);
    EXPECT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Damaged);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].transactionNumber, "C17");
    EXPECT_EQ(lines[0].formatMark, "43");
}

TEST_F(SalesFileTest, PlainRewriteChangesOneLineAndWritesEveryLineInEditForm) {
    writeMarch(kCola + kTea + kBread);
    std::string flag = "NO";
    ASSERT_TRUE(改写出售记录(flag, 2009, 3, 1, "6909", "饮料", "红茶", "1L", Currency::fromText("3.5"), 1,
                             Currency{}, 0));
    EXPECT_EQ(flag, "NO");
    EXPECT_EQ(march(), gbk(kColaEdited +
                           "\"6909\",\"饮料\",\"红茶\",\"1L\",1.2,3.5,1,\"\",\"\",\"2009年3月8日\",\"王五\","
                           "\"未结帐\",\"\",\"C18\",50\r\n" +
                           kBreadEdited));
}

// With "YES" one line becomes two. The old goods take the last amount and quantity, 7.5 for 3, and
// the new goods follow with 4 for 2. Both carry the cost 2.5, the date and the number C17 of the
// original line. The flag comes back empty once the split is done.
TEST_F(SalesFileTest, TwoLineRewriteKeepsTheOldGoodsAndPutsTheNewAfterThem) {
    writeMarch(kCola);
    std::string flag = "YES";
    ASSERT_TRUE(改写出售记录(flag, 2009, 3, 0, "6902", "饮料", "绿茶", "500ml", Currency::fromText("4"), 2,
                             Currency::fromText("7.5"), 3));
    EXPECT_EQ(flag, "");
    EXPECT_EQ(march(),
              gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,7.5,3,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n"
                  "\"6902\",\"饮料\",\"绿茶\",\"500ml\",2.5,4,2,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n"));
}

// The optional last argument is a cost for the new goods. In a split it reaches the second line
// alone; in a plain replacement it takes the place of the line's 2.5. Left out, as in the tests
// above, the new goods inherit the old cost.
TEST_F(SalesFileTest, TheNewGoodsMayBringTheirOwnCost) {
    writeMarch(kCola);
    std::string flag = "YES";
    ASSERT_TRUE(改写出售记录(flag, 2009, 3, 0, "6902", "饮料", "绿茶", "500ml", Currency::fromText("4"), 2,
                             Currency::fromText("7.5"), 3, Currency::fromText("1.25")));
    EXPECT_EQ(march(),
              gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,7.5,3,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n"
                  "\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.25,4,2,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n"))
        << "the old goods keep their cost";
    // The split has already changed the file, so the plain replacement needs a fresh one.
    writeMarch(kCola);
    flag = "NO";
    ASSERT_TRUE(改写出售记录(flag, 2009, 3, 0, "6902", "饮料", "绿茶", "500ml", Currency::fromText("4"), 2, Currency{},
                             0, Currency::fromText("1.25")));
    EXPECT_EQ(march(),
              gbk("\"6902\",\"饮料\",\"绿茶\",\"500ml\",1.25,4,2,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C17\",50\r\n"));
}

// The same view is filled twice, so what it shows at the end is the second line. Year and month
// come from open(), not from the date stored in the line.
TEST_F(SalesFileTest, ReaderHandsOutLinesAsViewsWithTheirMonthAndPlace) {
    writeMarch(kCola + kTea);
    SalesFileReader reader;
    ASSERT_TRUE(reader.open(2009, 3));
    SaleLineView line;
    ASSERT_TRUE(reader.next(line));
    ASSERT_TRUE(reader.next(line));
    EXPECT_EQ(line.year, 2009);
    EXPECT_EQ(line.month, 3);
    EXPECT_EQ(line.lineIndex, 1);
    EXPECT_EQ(line.productName(), "绿茶");
    EXPECT_EQ(line.creditCustomer(), "王五");
    EXPECT_FALSE(reader.next(line));
}

TEST_F(SalesFileTest, FlagComesBackByWhetherTheLineExists) {
    struct Case { const char* flagIn; int lineIndex; const char* flagOut; };
    const std::vector<Case> cases = {
        {"YES", 0, ""},
        {"NO", 0, "NO"},
        {"YES", 5, "YES"},
    };
    // The case beyond the last line has to stay last, because the check after the loop looks at
    // the file it leaves behind.
    for (const auto& c : cases) {
        writeMarch(kCola);
        std::string flag = c.flagIn;
        ASSERT_TRUE(改写出售记录(flag, 2009, 3, c.lineIndex, "1", "2", "3", "4", Currency{}, 1, Currency{}, 1));
        EXPECT_EQ(flag, c.flagOut) << c.flagIn << " line " << c.lineIndex;
    }
    // A line beyond the last changes nothing but the form of the others.
    EXPECT_EQ(march(), gbk(kColaEdited));
}

// Deleting the sole line leaves an empty file in place, not a missing one. An index past the end
// removes nothing and still succeeds, with the lines brought to edit form.
TEST_F(SalesFileTest, DeletingLines) {
    struct Case { std::string before; int lineIndex; std::string after; };
    const std::vector<Case> cases = {
        {kCola, 0, ""},
        {kCola + kTea + kBread, 1, kColaEdited + kBreadEdited},
        {kCola + kTea, 7, kColaEdited + kTeaEdited},
    };
    for (const auto& c : cases) {
        writeMarch(c.before);
        ASSERT_TRUE(删除出售记录(2009, 3, c.lineIndex));
        EXPECT_TRUE(folder.exists(kMarch));
        EXPECT_EQ(march(), gbk(c.after)) << "line " << c.lineIndex;
    }
}

// The fault hits whatever path is written. The old bytes must survive, and the folder must still
// hold a single file, so a failed write leaves no half-written companion behind.
TEST_F(SalesFileTest, AFailedWriteIsReportedAndLeavesTheFile) {
    writeMarch(kCola + kTea);
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    EXPECT_FALSE(删除出售记录(2009, 3, 0));
    setWriteFaultForTests({});
    EXPECT_EQ(march(), gbk(kCola + kTea));
    EXPECT_EQ(folder.listFolder("\\出售资料").size(), 1u);
}

// April has no file, and the failed edit must not create an empty one in its place.
TEST_F(SalesFileTest, EditingAMissingMonthIsReported) {
    messages.expect("找不到交易记录档案");
    std::string flag = "NO";
    EXPECT_FALSE(改写出售记录(flag, 2009, 4, 0, "1", "2", "3", "4", Currency{}, 1, Currency{}, 1));
    EXPECT_FALSE(folder.exists("\\出售资料\\2009年4月出售记录.bat"));
}

TEST_F(SalesFileTest, RepairKeepsOnlyLinesOfFifteenTokens) {
    // The repair counts commas, quoted or not: the one inside 饮,料 brings that line to sixteen
    // items, and it is dropped like the line of four.
    writeMarch(kCola +
               "\"6905\",\"饮料\",\"可乐\",2.5\r\n"             // too few
               "\r\n" +                                          // empty: skipped
               "\"6902\",\"饮料\",\"绿 茶\",\"500ml\",1.2,7,2,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C18\",43\r\n"
               "\"6906\",\"饮,料\",\"x\",\"\",1,1,1,\"\",\"\",\"2009年3月8日\",\"\",\"\",\"\",\"C19\",43\r\n");  // 16
    messages.expect("完成 : 交易记录 档案修复，程式将自动关闭，请重新执行");
    // A repair that succeeds ends the program, which the test environment turns into an exception.
    // Statements placed after the call in the same expression would not run.
    EXPECT_THROW(修复交易记录(2009, 3), ProgramEnded);
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(messages.shown().front().title, "完成修复提示");
    // The repair puts all items but the mark in quotes and keeps their text, so 12.50 and the
    // picture stay, unlike after an edit. The plain space in 绿 茶 becomes a full-width one, and the
    // mark becomes 42.
    EXPECT_EQ(march(),
              gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2.5\",\"12.50\",\"5\",\"cola.bmp\",\"\",\"2009年3月8日\","
                  "\"\",\"\",\"\",\"C17\",42\r\n"
                  "\"6902\",\"饮料\",\"绿\u3000茶\",\"500ml\",\"1.2\",\"7\",\"2\",\"\",\"\",\"2009年3月8日\","
                  "\"\",\"\",\"\",\"C18\",42\r\n"));
    // The damaged file is kept beside the repaired one.
    EXPECT_TRUE(folder.exists(std::string(kMarch) + ".损坏1"));
}

// Neither a missing file nor a file without one usable line leads to a rewrite. Nothing is created
// or emptied, and the program goes on running.
TEST_F(SalesFileTest, RepairDoesNothingWithoutFileOrSoundLine) {
    修复交易记录(2009, 3);
    EXPECT_FALSE(folder.exists(kMarch));

    const std::string damaged = "\"6905\",\"饮料\",\"可乐\",2.5\r\n";
    writeMarch(damaged);
    修复交易记录(2009, 3);
    EXPECT_EQ(march(), gbk(damaged));
    EXPECT_EQ(programEnd.count(), 0);
}

// Two messages are due in this order: the announcement before the repair, then its completion. The
// title and icon checked are those of the first.
TEST_F(SalesFileTest, AReadErrorIsAnsweredByTellingTheUserAndRepairing) {
    writeMarch(kCola + "\"6905\",\"饮料\"\r\n");
    messages.expect("读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复")
        .expect("完成 : 交易记录 档案修复");
    EXPECT_THROW(repairAfterSalesReadError(2009, 3), ProgramEnded);
    EXPECT_EQ(messages.shown().front().title, "档案需修复提示");
    EXPECT_EQ(messages.shown().front().icon, MsgIcon::Exclamation);
}

// The question before the repair names what the repair then does: the lines
// it drops and those it changes (a stray quote left out of 绿"茶), and the
// copy.  A line brought to the repair's form (numbers in quotes, mark 42)
// is not changed.
TEST_F(SalesFileTest, TheQuestionBeforeTheRepairNamesTheLinesItDropsAndChangesAndTheCopy) {
    // The replacement works on UTF-8 text, where 绿茶 takes six bytes, and so has to come before the
    // conversion to the code page.
    std::string strayQuote = kTea;
    strayQuote.replace(strayQuote.find("绿茶"), 6, "绿\"茶");
    const std::string damaged = gbk(kCola + strayQuote + "\"6905\",\"饮料\"\r\n" + kBread);
    folder.writeBytes(kMarch, damaged);
    // A piece of each message is enough for expect(); the full texts are compared further down.
    messages.expect("读取交易资料").expect("完成 : 交易记录 档案修复");
    EXPECT_THROW(repairAfterSalesReadError(2009, 3), ProgramEnded);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text,
              "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复\r\n"
              "修复时将删除无法读取的第 3 行，修改 第 2 行\r\n原档案将另存为 2009年3月出售记录.bat.损坏1");
    EXPECT_EQ(messages.shown()[1].text,
              "完成 : 交易记录 档案修复，程式将自动关闭，请重新执行\r\n"
              "已删除无法读取的第 3 行，修改 第 2 行\r\n原档案已另存为 2009年3月出售记录.bat.损坏1");
    EXPECT_EQ(march(),
              gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",\"2.5\",\"12.50\",\"5\",\"cola.bmp\",\"\",\"2009年3月8日\","
                  "\"\",\"\",\"\",\"C17\",42\r\n"
                  "\"6902\",\"饮料\",\"绿茶\",\"500ml\",\"1.2\",\"7\",\"2\",\"\",\"\",\"2009年3月8日\","
                  "\"王五\",\"未结帐\",\"\",\"C18\",42\r\n"
                  "\"6903\",\"食品\",\"面包\",\"大\",\"3\",\"4.5\",\"1\",\"\",\"\",\"2009年3月9日\","
                  "\"\",\"\",\"2008年1月2日张三\",\"C19\",42\r\n"));
    // The copy holds the bytes from before the repair, the stray quote and the dropped line
    // included.
    EXPECT_EQ(folder.readBytes(std::string(kMarch) + ".损坏1"), damaged);
}

// The offer of a list that stopped at a damaged line names that line, the
// first one that does not read, counted from 1 with empty lines, then what
// the repair would drop and change and the copy; declined, nothing changes.
TEST_F(SalesFileTest, TheRepairOfferNamesTheFirstDamagedLine) {
    std::string strayQuote = kTea;
    strayQuote.replace(strayQuote.find("绿茶"), 6, "绿\"茶");
    // linesRead counts the records handed out before the damage, while the line named in the offer
    // is a position in the file, so an empty line moves the second and not the first.
    struct Case {
        const char* name;
        std::string file;
        std::size_t linesRead;
        const char* line;
        const char* repair;  // what the repair will do
    };
    // Cutting five characters from 绿茶 removes ",43" and the line end, leaving fourteen items.
    // Cutting two removes the line end alone, so the added ",1" makes sixteen. The stray quote is
    // the one case where the repair drops no line and changes one instead.
    const Case cases[] = {
        {"short lines", kCola + kTea + "\"6905\",\"饮料\"\r\n" + kBread + "\"6906\"\r\n", 2, "第 3 行",
         "修复时将删除无法读取的第 3、5 行"},
        {"stray quote", kCola + strayQuote + kBread, 1, "第 2 行", "修复时不删除任何资料行，将修改 第 2 行"},
        {"after an empty line", kCola + "\r\n" + kTea.substr(0, kTea.size() - 5) + "\r\n" + kBread, 1, "第 3 行",
         "修复时将删除无法读取的第 3 行"},
        {"an item too many", kCola + kTea.substr(0, kTea.size() - 2) + ",1\r\n", 1, "第 2 行",
         "修复时将删除无法读取的第 2 行"},
        {"a text without its closing quote", kCola + kTea + "\"6905\",\"饮料\r\n" + kBread, 2, "第 3 行",
         "修复时将删除无法读取的第 3 行"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMarch(c.file);
        std::vector<SaleLineRecord> lines;
        ASSERT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Damaged);
        EXPECT_EQ(lines.size(), c.linesRead);
        // The user declines, so the file must come out byte for byte and the program must not end.
        messages.expect("", MsgAnswer::No);
        offerSalesFileRepair(2009, 3);
        EXPECT_EQ(messages.shown().back().text,
                  std::string("读取交易资料时发现错误，只显示错误之前的记录\r\n") + c.line +
                      "无法读取，这一行和其后的记录都没有显示\r\n" + c.repair +
                      "\r\n原档案将另存为 2009年3月出售记录.bat.损坏1\r\n"
                      "是否自动修复 交易记录档案? (保留可读取的记录，原档案另存备份，修复后程式将自动关闭)");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);
        EXPECT_EQ(messages.shown().back().title, "档案需修复提示");
        EXPECT_EQ(march(), gbk(c.file));
    }
    EXPECT_EQ(programEnd.count(), 0);
}

// With no line the repair could keep, nothing is offered: the list says so.
TEST_F(SalesFileTest, NoRepairIsOfferedWhenNoLineCanBeKept) {
    const std::string damaged = "\"6905\",\"饮料\"\r\n\"6906\"\r\n";
    writeMarch(damaged);
    messages.expect("读取交易资料时发现错误");
    offerSalesFileRepair(2009, 3);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].text,
              "读取交易资料时发现错误，只显示错误之前的记录\r\n第 1 行无法读取，这一行和其后的记录都没有显示\r\n"
              "档案中没有一行可以读取，档案保持原状，未修复");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(march(), gbk(damaged));
    EXPECT_FALSE(folder.exists(std::string(kMarch) + ".损坏1"));
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(SalesFileTest, AnEditThatMeetsADamagedFileRepairsIt) {
    writeMarch(kCola + "\"6905\",\"饮料\"\r\n");
    messages.expect("读取交易资料，发现错误").expect("完成 : 交易记录 档案修复");
    EXPECT_THROW(删除出售记录(2009, 3, 0), ProgramEnded);
    EXPECT_EQ(programEnd.count(), 1);
}

// ---- Walks over a year's files ------------------------------------------------

// A line of `month` whose product name tells where it stands.
std::string lineOf(int month, const std::string& name) {
    // Cost 1, amount 2 and quantity 1 make each such line add 2 to the income and 1 to the cost.
    // The name goes in unescaped, so a quote in it damages the line on purpose.
    return "\"69\",\"饮料\",\"" + name + "\",\"\",1,2,1,\"\",\"\",\"2009年" + std::to_string(month) +
           "月8日\",\"\",\"\",\"\",\"C1\",43\r\n";
}

class SalesWalkTest : public SalesFileTest {
protected:
    void writeMonth(int year, int month, const std::string& utf8) {
        folder.writeBytes(monthlySalesFile(year, month), gbk(utf8));
    }
    // "month:line name" of every line visited.
    std::vector<std::string> visited;
    // Copies the month, index and name into a string of its own, as the view is meant for the
    // duration of the visit. Entries pile up over several walks, so a test that walks repeatedly
    // clears visited in between.
    SaleLineVisitor record() {
        return [this](const SaleLineView& line) {
            visited.push_back(std::to_string(line.month) + ":" + std::to_string(line.lineIndex) + " " +
                              std::string(line.productName()));
        };
    }
    // Clears the read fault even when an assertion ended the test early; otherwise later tests
    // could not open their files.
    void TearDown() override {
        setReadFaultForTests({});
        SalesFileTest::TearDown();
    }
};

// The files are written as 12, 3, 5 and come back sorted by number, so December follows May as it
// would not in an order by text. The file of 2010 does not count.
TEST_F(SalesWalkTest, MonthsOfAYearAreThoseWithAFileInOrder) {
    for (int month : {12, 3, 5}) writeMonth(2009, month, lineOf(month, "x"));
    writeMonth(2010, 1, lineOf(1, "x"));
    EXPECT_EQ(salesMonthsOfYear(2009), (std::vector<int>{3, 5, 12}));
    EXPECT_TRUE(salesMonthsOfYear(2011).empty());
}

// March is visited before May although May was written first, and the line index starts again at 0
// with each file.
TEST_F(SalesWalkTest, AYearWalkGivesEachLineWithItsMonthAndLineNumber) {
    writeMonth(2009, 5, lineOf(5, "五甲") + lineOf(5, "五乙"));
    writeMonth(2009, 3, lineOf(3, "三甲"));
    const SalesWalkEnd end = walkYearSales(2009, record());
    EXPECT_EQ(end.status, SalesFileStatus::Read);
    EXPECT_EQ(visited, (std::vector<std::string>{"3:0 三甲", "5:0 五甲", "5:1 五乙"}));
}

// The names arrive as code page bytes, hence gbk() around the expected texts. May's line has an
// empty settlement status, which leaves two spaces in a row.
TEST_F(SalesWalkTest, AnUndecodedWalkGivesTheItemsInTheCodePage) {
    writeMarch(kTea);
    writeMonth(2009, 5, lineOf(5, "五甲"));
    std::vector<std::string> seen;
    const SalesWalkEnd end = walkYearSalesUndecoded(2009, [&](const SaleLineView& line) {
        seen.push_back(std::to_string(line.month) + " " + std::string(line.productName()) + " " +
                       std::string(line.settlementStatus()) + " " + std::string(line.lineAmount()));
    });
    EXPECT_EQ(end.status, SalesFileStatus::Read);
    EXPECT_EQ(seen, (std::vector<std::string>{"3 " + gbk("绿茶") + " " + gbk("未结帐") + " 7", "5 " + gbk("五甲") + "  2"}));
}

TEST_F(SalesWalkTest, AViewHoldsTheFifteenItemsAsStored) {
    writeMarch(kTea);
    SaleLineRecord kept;
    walkMonthSales(2009, 3, [&](const SaleLineView& line) {
        EXPECT_EQ(line.category(), "饮料");
        EXPECT_EQ(line.lineAmount(), "7");
        EXPECT_EQ(line.saleDate(), "2009年3月8日");
        EXPECT_EQ(line.settlementStatus(), "未结帐");
        // record() makes a copy that may be used after the walk, when the view's own texts may be
        // gone.
        kept = line.record();
    });
    std::vector<SaleLineRecord> lines;
    readMonthlySales(2009, 3, lines);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(kept, lines[0]);
}

// Months without a file are passed over, but the damage in April ends the whole walk, so June is
// not visited. April's sound line has already been handed out by then, and the caller has to allow
// for such a partial result.
TEST_F(SalesWalkTest, AWalkStopsAtADamagedFileAfterItsSoundLines) {
    writeMonth(2009, 2, lineOf(2, "二"));
    writeMonth(2009, 4, lineOf(4, "四") + "\"6905\",\"饮料\"\r\n");
    writeMonth(2009, 6, lineOf(6, "六"));
    const SalesWalkEnd end = walkYearSales(2009, record());
    EXPECT_EQ(end.status, SalesFileStatus::Damaged);
    EXPECT_EQ(end.year, 2009);
    EXPECT_EQ(end.month, 4);
    EXPECT_EQ(visited, (std::vector<std::string>{"2:0 二", "4:0 四"}));
}

// A line whose item count is wrong ends every reading of the month there:
// each holds exactly the lines before it, none shifted onto the items of
// the lines after it.
TEST_F(SalesWalkTest, ALineOfTheWrongItemCountEndsEveryReadingThere) {
    const std::string sound = lineOf(3, "坏");
    // Cuts at the last comma, taking the mark and the line end away and leaving fourteen items.
    const std::string cutAt = sound.substr(0, sound.rfind(','));
    struct Case {
        const char* name;
        std::string line;
    };
    const std::vector<Case> cases = {
        {"its mark missing", cutAt + "\r\n"},
        {"one item too many", cutAt + ",\"多\",43\r\n"},
        {"cut short after two items", "\"6905\",\"饮料\"\r\n"},
        {"an empty line", "\r\n"},
        {"a quote inside its name", lineOf(3, "坏\"了")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two sound lines stand on either side. A reading that skipped the bad line would report
        // four lines, and one that borrowed items from the next line would show shifted fields.
        writeMonth(2009, 3, lineOf(3, "前一") + lineOf(3, "前二") + c.line + lineOf(3, "后一") + lineOf(3, "后二"));

        std::vector<SaleLineRecord> lines;
        EXPECT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Damaged);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1].productName, "前二");
        EXPECT_EQ(lines[1].formatMark, "43");

        // The list belongs to the fixture and still holds the visits of the previous case.
        visited.clear();
        EXPECT_EQ(walkYearSalesUndecoded(2009, record()).status, SalesFileStatus::Damaged);
        EXPECT_EQ(visited, (std::vector<std::string>{"3:0 " + gbk("前一"), "3:1 " + gbk("前二")}));

        MonthlySalesSums sums;
        EXPECT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Damaged);
        // Two lines at 2 of income and 1 of cost each.
        EXPECT_EQ(sums.income.text(), "4");
        EXPECT_EQ(sums.cost.text(), "2");

        SalesFileReader reader;
        ASSERT_TRUE(reader.open(2009, 3));
        SaleLineRecord line;
        EXPECT_TRUE(reader.next(line));
        EXPECT_TRUE(reader.next(line));
        // The bare reader signals damage by throwing, where the functions above return a status. A
        // false here would look like a clean end of the file.
        EXPECT_THROW(reader.next(line), RecordReadError);
    }
}

// A quote inside a name ("坏"了") is damage, as a line cut short is: a sale
// appended after it leaves it as it stands, and the repair keeps its name
// whole, its quote left out, never 坏.
TEST_F(SalesWalkTest, AStrayQuoteInsideATextIsKeptByAnAppendAndRepairedWhole) {
    const std::string before = lineOf(3, "前") + lineOf(3, "坏\"了") + lineOf(3, "后");
    writeMonth(2009, 3, before);
    // Three items are given and the rest stay empty; the appended line still has its fifteen
    // items, so the repair keeps it as the fourth.
    ASSERT_TRUE(appendCounterSale(2009, 3, {SaleLineRecord::fromItems({"69", "饮料", "新"})}));
    // The append must leave the old bytes in front untouched, damaged line included.
    EXPECT_TRUE(march().starts_with(gbk(before)));

    messages.expect("完成 : 交易记录 档案修复");
    EXPECT_THROW(修复交易记录(2009, 3), ProgramEnded);
    std::vector<SaleLineRecord> lines;
    EXPECT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Read);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1].productName, "坏了");
}

// The two states call for different answers: damage leads to a repair that rewrites the file,
// while a file that does not open is merely reported and left alone. The year walk still hands out
// February before it stops at March.
TEST_F(SalesWalkTest, AFileThatCannotBeOpenedIsUnreadableNotDamaged) {
    writeMonth(2009, 2, lineOf(2, "二"));
    writeMarch(kCola);
    setReadFaultForTests([](std::string_view path) { return path == kMarch; });

    std::vector<SaleLineRecord> lines;
    EXPECT_EQ(readMonthlySales(2009, 3, lines), SalesFileStatus::Unreadable);
    EXPECT_TRUE(lines.empty());
    const SalesWalkEnd end = walkYearSales(2009, record());
    EXPECT_EQ(end.status, SalesFileStatus::Unreadable);
    EXPECT_EQ(end.month, 3);
    EXPECT_EQ(visited, (std::vector<std::string>{"2:0 二"}));

    messages.expect("无法开启交易记录档案 : \\出售资料\\2009年3月出售记录.bat");
    reportUnreadableSalesFile(2009, 3);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(march(), gbk(kCola));
}

// Nothing was read, so the sum is zero; a caller has to look at the status to tell this from a
// month without income.
TEST_F(SalesWalkTest, SummingAMonthThatCannotBeOpenedIsUnreadableNotDamaged) {
    writeMarch(kCola);
    setReadFaultForTests([](std::string_view path) { return path == kMarch; });
    MonthlySalesSums sums;
    EXPECT_EQ(sumMonthlySales(2009, 3, sums), SalesFileStatus::Unreadable);
    EXPECT_EQ(sums.income.text(), "0");
    EXPECT_EQ(march(), gbk(kCola));
}

// Missing for a year means that none of its months has a file. A gap between existing months does
// not bring it about.
TEST_F(SalesWalkTest, AYearOrMonthWithoutFilesIsMissing) {
    EXPECT_EQ(walkYearSales(2009, record()).status, SalesFileStatus::Missing);
    EXPECT_EQ(walkMonthSales(2009, 3, record()).status, SalesFileStatus::Missing);
    EXPECT_TRUE(visited.empty());
}

TEST_F(SalesWalkTest, AFileIsReadWholeWhateverItsLength) {
    std::string many;
    for (int i = 0; i < 10001; ++i) many += kCola;
    writeMarch(many);
    long lines = 0;
    EXPECT_EQ(walkMonthSales(2009, 3, [&](const SaleLineView&) { ++lines; }).status, SalesFileStatus::Read);
    EXPECT_EQ(lines, 10001);
}


// ---- The counter's writer ----

TEST_F(SalesFileTest, TheCounterAppendsASaleInItsOwnKindsWithMark43) {
    // The marks passed in, "50" and an empty one, are ignored in favour of 43. The numbers are
    // given as texts and written bare in shortest form, "1.20" as 1.2, so the result equals the
    // sample lines byte for byte.
    writeMarch(kCola);
    std::vector<SaleLineRecord> sale(2);
    sale[0] = SaleLineRecord::fromItems({"6902", "饮料", "绿茶", "500ml", "1.20", "7", "2", "", "",
                                         "2009年3月8日", "王五", "未结帐", "", "C18", "50"});
    sale[1] = SaleLineRecord::fromItems({"6903", "食品", "面包", "大", "3", "4.5", "1", "", "", "2009年3月9日", "",
                                         "", "2008年1月2日张三", "C19", ""});
    ASSERT_TRUE(appendCounterSale(2009, 3, sale));
    EXPECT_EQ(march(), gbk(kCola + kTea + kBread));
}

TEST_F(SalesFileTest, TheFirstSaleOfAMonthCreatesItsFileAndAFailedAppendAddsNothing) {
    // An empty neighbour puts the sales folder in place while the month's own file is still
    // absent.
    folder.writeBytes("\\出售资料\\keep", "");
    std::vector<SaleLineRecord> sale = {SaleLineRecord::fromItems(
        {"6901", "饮料", "可乐", "330ml", "2.5", "12.5", "5", "cola.bmp", "", "2009年3月8日", "", "", "", "C17", ""})};
    ASSERT_TRUE(appendCounterSale(2009, 3, sale));
    EXPECT_EQ(march(), gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,12.5,5,\"cola.bmp\",\"\",\"2009年3月8日\",\"\",\"\","
                           "\"\",\"C17\",43\r\n"));

    // The fault strikes paths naming a sales file. Two lines are then appended in one call, and
    // neither may reach the file: a sale is added whole or not at all.
    setWriteFaultForTests([](std::string_view path) { return path.find("出售记录") != std::string_view::npos; });
    messages.expect("2009年3月出售记录.bat");
    EXPECT_FALSE(appendCounterSale(2009, 3, {sale[0], sale[0]}));
    setWriteFaultForTests(nullptr);
    EXPECT_EQ(march(), gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",2.5,12.5,5,\"cola.bmp\",\"\",\"2009年3月8日\",\"\",\"\","
                           "\"\",\"C17\",43\r\n"));
}

}  // namespace
}  // namespace tallyro
