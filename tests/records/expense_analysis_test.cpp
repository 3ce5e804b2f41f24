// The income/expense analysis without its window: the year text, the
// two-decimal mask, the year's sums and captions, the analysis file read
// and written in the code page, and the expense and balance sums.
#include "records/expense_analysis.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

// The text must match from its first character to its last: a blank at either end, a fifth digit,
// full-width digits or another mark after the digits is enough to refuse it. Four zeros still name
// a year.
TEST(AnalysisYear, OnlyFourDigitsFollowedByTheYearMarkNameAYear) {
    EXPECT_EQ(analysisYear("2009年"), 2009);
    EXPECT_EQ(analysisYear("0000年"), 0);
    for (const char* text : {"", "2009", "209年", "20090年", " 2009年", "2009年 ", "2009年1", "２００９年",
                             "20\"9年", "20,9年", "20/9年", "20\\9年", "..\\1年", "2009月"})
        EXPECT_FALSE(analysisYear(text)) << text;
}

// A value below 1 shows no zero before the point, and one that rounds to nothing loses its sign
// too: -0.004 gives .00, not -.00.
TEST(TwoDecimalMask, TwoPlacesHalvesAwayFromZeroNoLeadingZero) {
    const std::pair<double, const char*> cases[] = {
        {0, ".00"},         {0.5, ".50"},          {12.345, "12.35"},     {-3, "-3.00"},
        {-0.5, "-.50"},     {12.344, "12.34"},     {-12.345, "-12.35"},   {0.005, ".01"},
        {-0.004, ".00"},    {1, "1.00"},           {123456789.125, "123456789.13"}, {1234567890, "1234567890.00"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(twoDecimalMask(Currency::fromDouble(value)), text) << value;
}

TEST(IncomeCaptions, ProfitComesFromTheShownCaptionsAndTotalsArePlainSums) {
    YearSalesSums sums{};
    sums.income[0] = Currency::fromDouble(10.005);  // shows 10.01
    sums.cost[0] = Currency::fromDouble(3.333);     // shows 3.33
    sums.income[1] = Currency::fromDouble(7);
    sums.cost[2] = Currency::fromDouble(2.5);
    const IncomeCaptions c = incomeCaptions(sums);
    EXPECT_EQ(c.income[0], "10.01");
    EXPECT_EQ(c.cost[0], "3.33");
    EXPECT_EQ(c.profit[0], "6.68");
    EXPECT_EQ(c.income[1], "7.00");
    EXPECT_EQ(c.cost[1], ".00");
    EXPECT_EQ(c.profit[1], "7.00") << "income without cost is all profit";
    EXPECT_EQ(c.profit[2], "-2.50");
    EXPECT_EQ(c.profit[11], ".00");
    EXPECT_EQ(c.incomeTotal, "17.01");
    EXPECT_EQ(c.costTotal, "5.83");
    EXPECT_EQ(c.profitTotal, "11.18");
}

// Months are given as 1 to 12 and stored one lower, so 12 goes to index 11; a month outside that
// range has no place. Months not named get the text in others.
MonthValues<std::string> months(std::initializer_list<std::pair<int, const char*>> values,
                                const char* others = "0") {
    MonthValues<std::string> texts;
    texts.fill(others);
    for (const auto& [month, text] : values) texts[static_cast<std::size_t>(month - 1)] = text;
    return texts;
}

// The first index is the expense row, the second the month, both from 0. The cells hold text, as
// typed amounts do, so a test can put in something that is no number.
ExpenseGrid zeroGrid() {
    ExpenseGrid grid;
    for (auto& row : grid) row.fill("0");
    return grid;
}

TEST(ExpenseSheet, BalancesAreProfitLessTheEightExpensesAndTotalsAddTheMonthsUp) {
    ExpenseGrid grid = zeroGrid();
    grid[0][0] = "100";
    grid[1][0] = "20.5";
    grid[7][0] = "0.1";
    grid[1][5] = "0.2";
    grid[2][11] = "";        // empty counts 0
    grid[3][11] = "1.2.3";   // counts up to the second point
    grid[4][11] = "abc";     // no number
    // January: 100 + 20.5 + 0.1 = 120.6, and 50 - 120.6 = -70.6. June starts from a loss: -0.5 -
    // 0.2 = -0.7. In December just the 1.2 read from 1.2.3 counts. Unlike the captions, these
    // results drop trailing zeros, so the expense total of 122.0 shows as 122.
    const ExpenseSheet s = computeExpenseSheet(months({{1, "50.00"}, {6, "-.50"}, {12, ".00"}}, ".00"), grid);
    EXPECT_EQ(s.expense[0], "120.6");
    EXPECT_EQ(s.balance[0], "-70.6");
    EXPECT_EQ(s.expense[5], "0.2");
    EXPECT_EQ(s.balance[5], "-0.7");
    EXPECT_EQ(s.expense[11], "1.2");
    EXPECT_EQ(s.balance[11], "-1.2");
    EXPECT_EQ(s.expense[3], "0");
    EXPECT_EQ(s.balance[3], "0");
    EXPECT_EQ(s.rowTotal[0], "100");
    EXPECT_EQ(s.rowTotal[1], "20.7");
    EXPECT_EQ(s.rowTotal[3], "1.2");
    EXPECT_EQ(s.rowTotal[7], "0.1");
    EXPECT_EQ(s.expenseTotal, "122");
    EXPECT_EQ(s.balanceTotal, "-72.5");
}

TEST(ExpenseSheet, AnAmountTooLargeToHoldShowsAnOverflowInsteadOfANumber) {
    ExpenseGrid grid = zeroGrid();
    // A number of 400 digits lies beyond the range of a double, about 10 to the power 308. The
    // overflow passes into each sum that March's first row enters, while February still shows its
    // 0.
    grid[0][2] = std::string(400, '9');
    const ExpenseSheet s = computeExpenseSheet(months({}, ".00"), grid);
    EXPECT_EQ(s.expense[2], "溢位");
    EXPECT_EQ(s.balance[2], "溢位");
    EXPECT_EQ(s.rowTotal[0], "溢位");
    EXPECT_EQ(s.expenseTotal, "溢位");
    EXPECT_EQ(s.balanceTotal, "溢位");
    EXPECT_EQ(s.expense[1], "0");
}

// ---- The file ---------------------------------------------------------------------

class ExpenseFileTest : public test::StoreTest {
protected:
    void TearDown() override {
        // The fault stays set beyond the test that sets it, so it is cleared here, or later tests
        // could not write their files.
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
    // Tests write their text in UTF-8 and the file gets code page bytes. fileBytes gives those
    // bytes back unconverted, so an expected text must pass through test::gbk before it is
    // compared.
    void writeFile(const std::string& utf8) { folder.writeBytes(kExpenseAnalysisFile, test::gbk(utf8)); }
    std::string fileBytes() const { return folder.readBytes(kExpenseAnalysisFile); }

    // One line as the file holds it: year, row number, label and the same amount for twelve
    // months, each in quotes, then the bare 42.
    static std::string line(const std::string& year, int row, const std::string& label, const std::string& amount) {
        std::string l = "\"" + year + "\",\"" + std::to_string(row) + "\",\"" + label + "\"";
        for (int m = 0; m < 12; ++m) l += ",\"" + amount + "\"";
        return l + ",42\r\n";
    }
    static std::string year(const std::string& year, const std::string& amount) {
        std::string lines;
        for (int r = 1; r <= 8; ++r) lines += line(year, r, "项" + std::to_string(r), amount);
        return lines;
    }
    static std::array<std::string, kExpenseRows> labels(const std::string& first = "进货金额") {
        return {first, "房租水电", "员工薪资", "自订项目", "自订项目", "自订项目", "自订项目", "自订项目"};
    }
    // Joins year and row number, as in 2026年1, so that one comparison checks which lines are there
    // and their order. A file that does not read to its end fails the test here.
    std::vector<std::string> yearsInFile() {
        std::vector<ExpenseAnalysisRow> rows;
        EXPECT_EQ(readExpenseAnalysis(rows), ExpenseFileStatus::Read);
        std::vector<std::string> years;
        for (const ExpenseAnalysisRow& row : rows) years.push_back(row.yearText + row.rowNumber);
        return years;
    }
};

TEST_F(ExpenseFileTest, ASavedYearIsWrittenInTheCodePageWithQuotedTextsAndTheMarkBare) {
    ExpenseGrid grid = zeroGrid();
    grid[0][0] = "100";
    grid[1][11] = "0012.50";
    grid[7][5] = "abc";
    // The comma in the first label must stay inside its quotes, or the line would gain a field.
    // Amounts are written as numbers: 0012.50 becomes 12.5, and the abc in row 8 becomes 0.
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels("进货,金额"), grid));
    std::string expected = "\"2026年\",\"1\",\"进货,金额\",\"100\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",42\r\n"
                           "\"2026年\",\"2\",\"房租水电\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"12.5\",42\r\n";
    for (int r = 3; r <= 8; ++r) {
        expected += "\"2026年\",\"" + std::to_string(r) + "\",\"" + labels()[static_cast<std::size_t>(r - 1)] + "\"";
        for (int m = 1; m <= 12; ++m) expected += ",\"0\"";
        expected += ",42\r\n";
    }
    EXPECT_EQ(fileBytes(), test::gbk(expected));
    EXPECT_TRUE(messages.shown().empty()) << "the window tells of the completion";
}

TEST_F(ExpenseFileTest, SavingAYearTwiceKeepsEightLinesOfItAtTheEndAndTheOthersInOrder) {
    // The year to be saved stands in the middle, so the test sees it move to the end. The second
    // save must replace the eight lines of the first, leaving 24 and not 32.
    writeFile(year("2024年", "1") + year("2026年", "2") + year("2025年", "3"));
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    std::vector<std::string> expected;
    for (const char* y : {"2024年", "2025年", "2026年"})
        for (int r = 1; r <= 8; ++r) expected.push_back(y + std::to_string(r));
    EXPECT_EQ(yearsInFile(), expected);
}

TEST_F(ExpenseFileTest, OtherYearsLinesAreKeptWithTheirNumbersAsNumberText) {
    // Saving one year rewrites the lines of the others too: their amounts go through the same
    // number conversion, so abc is stored as 0 from then on, while labels stay as they are.
    writeFile(line("2025年", 1, "房租", "0012.50") + line("2025年", 2, "水,电", "abc") + line("2025年", 3, "杂", "-0.50"));
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    const std::string bytes = fileBytes();
    auto repeated = [](const std::string& item) {
        std::string s;
        for (int m = 0; m < 12; ++m) s += ",\"" + item + "\"";
        return s;
    };
    const std::string kept = "\"2025年\",\"1\",\"房租\"" + repeated("12.5") + ",42\r\n" +
                             "\"2025年\",\"2\",\"水,电\"" + repeated("0") + ",42\r\n" +
                             "\"2025年\",\"3\",\"杂\"" + repeated("-0.5") + ",42\r\n";
    // Just the start of the file is compared, since the saved year's lines follow.
    EXPECT_EQ(bytes.substr(0, test::gbk(kept).size()), test::gbk(kept));
}

TEST_F(ExpenseFileTest, ARowNumberWithLeadingZerosIsWrittenAsItsNumber) {
    writeFile("\"2025年\",\"007\",\"项\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",42\r\n");
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    EXPECT_EQ(yearsInFile().front(), "2025年7");
}

TEST_F(ExpenseFileTest, FortySavedYearsAreAllKept) {
    std::string lines;
    for (int y = 1990; y < 2030; ++y) lines += year(std::to_string(y) + "年", "5");
    writeFile(lines);
    ASSERT_TRUE(saveExpenseAnalysis("2010年", labels(), zeroGrid()));
    const std::vector<std::string> years = yearsInFile();
    ASSERT_EQ(years.size(), 40u * 8u);
    EXPECT_EQ(years.front(), "1990年1");
    // The years 1990 to 2029 make 320 lines. 2010 is replaced and moves to the end, so the ninth
    // line from the end is the last one of 2029.
    EXPECT_EQ(years[years.size() - 9], "2029年8");
    EXPECT_EQ(years.back(), "2010年8");
}

TEST_F(ExpenseFileTest, AFailedWriteLeavesTheFileAsItWasAndSaysWhichFile) {
    writeFile(year("2025年", "3"));
    const std::string before = fileBytes();
    // The fault makes the write fail for a path that contains 收支分析. The message is announced
    // before the save, which must show it and return false.
    setWriteFaultForTests([](std::string_view path) { return path.find("收支分析") != std::string_view::npos; });
    messages.expect("收支分析.zip");
    EXPECT_FALSE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(ExpenseFileTest, AMissingFolderIsCreated) {
    // Nothing was written before, and a file that is not there counts as one without years, not as
    // damaged, so the save goes ahead.
    ASSERT_TRUE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    EXPECT_EQ(yearsInFile().size(), 8u);
}

TEST_F(ExpenseFileTest, ADamagedFileReadsUpToTheDamageAndIsNotSavedOver) {
    // The 2026 line ends after two amounts and lacks the closing 42. The lines of 2024 behind it
    // are not read, so a save built from the rows read would lose them; that is why it is refused.
    const std::string damaged = year("2025年", "3") + "\"2026年\",\"1\",\"进货\",\"5\",\"6\"\r\n" + year("2024年", "1");
    writeFile(damaged);
    std::vector<ExpenseAnalysisRow> rows;
    EXPECT_EQ(readExpenseAnalysis(rows), ExpenseFileStatus::Damaged);
    EXPECT_EQ(rows.size(), 8u);

    messages.expect("收支分析 档案有错误，为保护其他年度的资料，暂不储存");
    EXPECT_FALSE(saveExpenseAnalysis("2026年", labels(), zeroGrid()));
    EXPECT_EQ(fileBytes(), test::gbk(damaged));
}

TEST_F(ExpenseFileTest, TheStoredRowsOfAYearLaterLinesWiningAndOddRowNumbersPassedOver) {
    // Row 1 of 2026 stands twice, and the later line wins. Row numbers 9, 0 and 1.5 fit none of
    // the eight rows; they are skipped without the file counting as damaged.
    writeFile(line("2026年", 1, "旧", "1") + line("2025年", 2, "别年", "9") + line("2026年", 1, "新", "2") +
              line("2026年", 9, "九", "9") + line("2026年", 0, "零", "9") +
              "\"2026年\",\"1.5\",\"半\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",\"1\",42\r\n" +
              line("2026年", 8, "八", "x"));
    std::vector<ExpenseAnalysisRow> rows;
    ASSERT_EQ(readExpenseAnalysis(rows), ExpenseFileStatus::Read);
    const auto stored = storedExpenseRows(rows, "2026年");
    ASSERT_TRUE(stored[0]);
    EXPECT_EQ(stored[0]->rowLabel, "新");
    EXPECT_EQ(stored[0]->monthAmounts[11], "2");
    EXPECT_FALSE(stored[1]) << "row 2 is stored for another year only";
    ASSERT_TRUE(stored[7]);
    EXPECT_EQ(stored[7]->monthAmounts[0], "x") << "amounts come back as they stand";
    // Index r holds row r + 1, so rows 2 to 7 stay empty: 1.5 was not rounded up to row 2, nor cut
    // to 1, or 半 would have replaced 新 above.
    for (std::size_t r = 1; r < 7; ++r) EXPECT_FALSE(stored[r]);
}

}  // namespace
}  // namespace tallyro
