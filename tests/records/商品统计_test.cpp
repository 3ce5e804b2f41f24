// The product sales statistics as the user asks for them: the year,
// category and product selectors, the month captions, the reader over the
// code-page month files with its messages and repairs, and the table drawn.
#include "platform/number.h"
#include "record_query_fixture.h"
#include "stores/text_routines.h"
#include "support/forms/fit_check.h"
#include "support/forms/reach_check.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::rgb;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::Goods;
using test::goodsSaleLine;
using test::saleLine;
using Row = std::vector<std::string>;

// Shown when a line of a month file cannot be read as a sale, and followed by the completion
// message once the file is rewritten. A month that cannot be opened gets a different message and
// no repair.
constexpr const char* kReadError = "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";
// Fill of the first and last table rows, the header and the totals, painted over the ordinary band
// of that row.
constexpr forms::Color kEnds = rgb(245, 181, 127);

// Two specs under one product name. The drinks are three catalogue entries but two products, which
// is what the tests for merged listing and summed specs depend on.
const Goods kCola{"饮料", "可乐", "330ml"};
const Goods kBigCola{"饮料", "可乐", "2L"};
const Goods kSprite{"饮料", "雪碧", "600ml"};
const Goods kCrisps{"零食", "薯片", "大包"};

// Drives the form the way a user does. Month files are written first, then openStatistics,
// chooseYear and chooseCategory follow in that order, because the categories are disabled until a
// year is chosen and the products until a category is. chooseProduct and clickMonth refine a
// reading already made. Results are read from the form's table cells, its recorded draw operations
// and the captions laid over it.
class ProductStatisticsTest : public test::RecordQueryTest {
protected:
    // Null until openStatistics runs. The other helpers dereference it without a check, so a test
    // calls openStatistics before any of them.
    查询记录* w = nullptr;
    void SetUp() override {
        RecordQueryTest::SetUp();
        // The order matters: categories are offered in catalogue order, so 饮料 comes before 零食.
        // Tests needing other goods write the catalogue again before opening the form.
        writeCatalogueGoods({kCola, kBigCola, kSprite, kCrisps});
    }
    查询记录& openStatistics() {
        w = &open();
        chooseMode(*w, "商品出售统计");
        return *w;
    }
    // Leaves the clock alone, unlike the other choosers, since a year only fills the category list
    // and starts no reading.
    void chooseYear(const std::string& year) { chooseText(w->查询年份, year); }
    // Chooses the category and lets the reader run.
    void chooseCategory(const std::string& category) {
        chooseText(w->分类清单, category);
        // The reader hangs on the timer 出售读取, which fires 150 ms after the choice. Without this
        // step the table would still be undrawn when the test looks at it. A test that needs the
        // state before the reading calls chooseText directly.
        clock.advance(150);
    }
    void chooseProduct(const std::string& name) {
        chooseText(w->商品清单, name);
        clock.advance(150);
    }
    // Switches from the months of a year to the days of one month, keeping the category or product
    // asked for. The label must belong to a table already drawn, and the click goes through the
    // same 150 ms delay.
    void clickMonth(int month) {
        mouseUp(w->月份文字[month]);
        clock.advance(150);
    }
    // Columns are caption, quantity, cost, income and profit. Row 0 is the header, row n is month
    // or day n, and the totals stand in row displayLimit. By month the caption cell stays empty
    // because the 月份文字 labels lie over it.
    Row row(int r) const {
        Row cells;
        for (int c = 0; c <= 4; ++c) cells.push_back(w->displayTable.cell(r, c));
        return cells;
    }
    // Returns the entries in list order, so a comparison checks order and duplicates as well as
    // content.
    std::vector<std::string> items(const forms::ComboBox& combo) const {
        std::vector<std::string> listed;
        for (int i = 0; i < combo.ListCount(); ++i) listed.push_back(combo.List(i));
        return listed;
    }
    // Finds the first drawn text that matches exactly, or null. Where a text is drawn more than
    // once, such as "12" in two totals, the earliest draw operation wins.
    const DrawOp* textOp(const std::string& text) const {
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == DrawOp::Kind::Text && op.text == text) return &op;
        return nullptr;
    }
    // The x of every vertical rule of the table, left to right.
    std::vector<double> ruleXs() const {
        // Keeps the order of drawing and does not sort. Five columns give six rules, so column k
        // lies between entries k and k + 1.
        std::vector<double> xs;
        for (const DrawOp& op : w->统计表格.drawOps())
            if (op.kind == DrawOp::Kind::Line && op.x1 == op.x2) xs.push_back(op.x1);
        return xs;
    }
};

// ---- Selectors ------------------------------------------------------------------

TEST_F(ProductStatisticsTest, TheYearListsTheCategoriesOnceInCatalogueOrderThenEveryCategory) {
    openStatistics();
    EXPECT_FALSE(w->分类清单.Enabled());
    chooseYear("2026年");
    EXPECT_TRUE(w->分类清单.Enabled());
    EXPECT_EQ(w->分类清单.Text(), "查询种类");
    EXPECT_EQ(items(w->分类清单), (std::vector<std::string>{"饮料", "零食", "查询全部种类"}));
    EXPECT_EQ(w->商品清单.Text(), "← 请先选择 [查询种类]");
    EXPECT_FALSE(w->商品清单.Enabled());
    EXPECT_FALSE(clock.isRunning(w->出售读取)) << "a year starts nothing";

    // The second year meets a list already filled by the first, so filling must not append the
    // closing entry again.
    chooseYear("2025年");
    EXPECT_EQ(items(w->分类清单), (std::vector<std::string>{"饮料", "零食", "查询全部种类"}))
        << "a list that already ends with every category gets no second one";
}

// Entries are put in by hand, in the reverse of catalogue order and without the closing entry, to
// stand for a list left by the monthly income. The expected order shows that a filled list is kept
// and completed, not reloaded from the catalogue.
TEST_F(ProductStatisticsTest, AfterTheMonthlyIncomeTheCategoriesGetEveryCategoryAtTheirEnd) {
    openStatistics();
    w->分类清单.AddItem("零食");
    w->分类清单.AddItem("饮料");
    chooseYear("2026年");
    EXPECT_EQ(items(w->分类清单), (std::vector<std::string>{"零食", "饮料", "查询全部种类"}));
}

TEST_F(ProductStatisticsTest, WithoutACatalogueFileNoCategoryIsOffered) {
    // SetUp wrote the catalogue, so it is removed before the form opens. The list then stays
    // wholly empty, without even the entry for all categories.
    std::remove(folder.abs(kCatalogueFile).c_str());
    openStatistics();
    chooseYear("2026年");
    EXPECT_EQ(w->分类清单.ListCount(), 0);
}

TEST_F(ProductStatisticsTest, ACategoryListsItsProductsOnceAndReadsAfter150ms) {
    writeMonth(2026, 1, goodsSaleLine(kCola, "1", "3", "2", "2026年1月5日"));
    openStatistics();
    chooseYear("2026年");
    // Uses chooseText instead of chooseCategory, because the helper would run the clock past the
    // moment examined here.
    chooseText(w->分类清单, "饮料");
    EXPECT_EQ(items(w->商品清单), (std::vector<std::string>{"可乐", "雪碧"})) << "two specs, one product";
    EXPECT_TRUE(w->商品清单.Enabled());
    EXPECT_EQ(w->商品清单.Text(), "单一商品，出售状况查询");
    // Tag "0" means the reading covers the whole category; picking a product turns it to "1".
    EXPECT_EQ(w->商品清单.Tag(), "0");
    // 149 ms plus 1 ms pins the delay from both sides. The timer must also stop itself after
    // firing, or the year would be read again and again.
    clock.advance(149);
    EXPECT_FALSE(w->统计表格.Visible());
    clock.advance(1);
    EXPECT_FALSE(clock.isRunning(w->出售读取));
    EXPECT_TRUE(w->统计表格.Visible());
}

// ---- The statistics ----------------------------------------------------------------

TEST_F(ProductStatisticsTest, SalesFromJanuaryToMayGiveFiveMonthRowsAndTheTotalsInRowSix) {
    // The three figures of a sale line are unit cost, income of the whole line, and quantity. Cola
    // with 1, 3 and 2 therefore costs 1 × 2 = 2, brings in 3 and leaves 1.
    writeMonth(2026, 1, goodsSaleLine(kCola, "1", "3", "2", "2026年1月5日") +
                            goodsSaleLine(kCrisps, "2", "5", "1", "2026年1月6日"));
    writeMonth(2026, 2, goodsSaleLine(kCrisps, "2", "5", "1", "2026年2月6日"));
    writeMonth(2026, 3, goodsSaleLine(kSprite, "1.5", "4.5", "3", "2026年3月1日") +
                            goodsSaleLine(kBigCola, "4", "9", "2", "2026年3月2日"));
    writeMonth(2026, 5, goodsSaleLine(kCrisps, "2", "5", "1", "2026年5月6日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");

    // The last month holding a line is May, and one row is added for the totals: 5 + 1 = 6. May
    // holds only crisps, so lines outside the category still decide how far the table reaches.
    EXPECT_EQ(w->displayLimit, 6);
    // 2 + 1 + 2 + 1 lines over four files. The counter includes lines that the category filter
    // then passes over.
    EXPECT_EQ(w->fileLineNo, 6) << "every line of the year is read";
    EXPECT_EQ(row(0), (Row{"月份", "出售数量", "共计成本", "收入金额", "剩余利润"}));
    EXPECT_EQ(row(1), (Row{"", "2", "2", "3", "1"}));
    // Quantity, cost and income stay blank when nothing matched, while the profit is still worked
    // out and shows 0.
    EXPECT_EQ(row(2), (Row{"", "", "", "", "0"})) << "a month without a match";
    // Sprite costs 1.5 × 3 = 4.5 and the big cola 4 × 2 = 8, together 12.5. Income is 4.5 + 9 =
    // 13.5, which leaves 1.
    EXPECT_EQ(row(3), (Row{"", "5", "12.5", "13.5", "1"}));
    EXPECT_EQ(row(4), (Row{"", "", "", "", "0"})) << "a month without a file";
    EXPECT_EQ(row(5), (Row{"", "", "", "", "0"})) << "the last month with any line";
    EXPECT_EQ(row(6), (Row{"共计", "7", "14.5", "16.5", "2"}));
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(w->月份文字[m].Visible(), m <= 5) << m;
    EXPECT_FALSE(w->列印.Visible()) << "the statistics are not printed";
}

TEST_F(ProductStatisticsTest, WithTheSwitchAnOnAccountLineAddsCostButNoIncome) {
    writeMonth(2026, 4, goodsSaleLine(kCola, "3", "10", "2", "2026年4月1日", "未结帐"));
    openStatistics();
    // The switch is set before the year and category, so it is already in force when the reader
    // runs.
    mouseUp(w->不列入图[0]);
    chooseYear("2026年");
    chooseCategory("饮料");
    // Cost is 3 × 2 = 6. The 10 on the line is unpaid and counts as 0, so the profit falls to -6.
    EXPECT_EQ(row(4), (Row{"", "2", "6", "0", "-6"}));
    EXPECT_EQ(row(5), (Row{"共计", "2", "6", "0", "-6"}));
}

// 旧货 is missing from the catalogue written in SetUp, so this choice must accept sale lines as they
// are and not match them against the listed categories. Both lines count: cost 1 + 2 = 3, income 4
// + 5 = 9.
TEST_F(ProductStatisticsTest, EveryCategoryCountsACategoryNoLongerInTheCatalogue) {
    writeMonth(2026, 2, goodsSaleLine({"旧货", "旧物"}, "1", "4", "1", "2026年2月1日") +
                            goodsSaleLine(kCrisps, "2", "5", "1", "2026年2月2日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("查询全部种类");
    EXPECT_FALSE(w->商品清单.Enabled());
    EXPECT_EQ(w->商品清单.Tag(), "0");
    EXPECT_EQ(row(2), (Row{"", "2", "3", "9", "6"}));
}

TEST_F(ProductStatisticsTest, OneProductSumsItsSpecsAndFurtherPicksWaitForTheCategory) {
    writeMonth(2026, 3, goodsSaleLine(kCola, "1", "3", "1", "2026年3月1日") +
                            goodsSaleLine(kBigCola, "4", "9", "2", "2026年3月2日") +
                            goodsSaleLine(kSprite, "1", "2", "5", "2026年3月3日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    chooseProduct("可乐");
    EXPECT_EQ(w->商品清单.Tag(), "1");
    // Both cola specs are added: quantity 1 + 2, cost 1 × 1 + 4 × 2 = 9, income 3 + 9 = 12.
    EXPECT_EQ(row(3), (Row{"", "3", "9", "12", "3"}));

    // A second product pick is ignored while one is in force. Choosing the category again puts the
    // list back to whole-category reading, after which a new product starts the reader.
    chooseText(w->商品清单, "雪碧");
    EXPECT_FALSE(clock.isRunning(w->出售读取)) << "one product at a time";
    chooseCategory("饮料");
    chooseProduct("雪碧");
    // Sprite has a unit cost of 1 for 5 pieces and an income of 2, so a loss is shown as a
    // negative profit.
    EXPECT_EQ(row(3), (Row{"", "5", "5", "2", "-3"}));
}

TEST_F(ProductStatisticsTest, ACategoryWhoseProductsHaveNoNameStartsNothing) {
    writeCatalogueGoods({kCola, {"散装", ""}});
    // A matching sale exists, so the idle timer is due to the nameless product and not to a lack
    // of data.
    writeMonth(2026, 1, goodsSaleLine({"散装", ""}, "1", "3", "1", "2026年1月1日"));
    openStatistics();
    chooseYear("2026年");
    chooseText(w->分类清单, "散装");
    EXPECT_FALSE(clock.isRunning(w->出售读取));
    EXPECT_EQ(w->商品清单.ListCount(), 0);
}

TEST_F(ProductStatisticsTest, FebruaryDayByDayHasTheDaysOfTheChosenYear) {
    struct Case {
        const char* year;
        int days;
    };
    // The leap year comes first. Files of both years are on disk in the second round, so its
    // figures also show that only the chosen year is read.
    for (const Case& c : {Case{"2024年", 29}, Case{"2026年", 28}}) {
        // stoi stops at the first character that is no digit, so "2024年" gives 2024.
        const int year = std::stoi(c.year);
        const std::string feb = std::to_string(year) + "年2月";
        writeMonth(year, 2, goodsSaleLine(kCola, "1", "3", "1", feb + "3日") +
                                goodsSaleLine(kCola, "1", "4", "2", feb + std::to_string(c.days) + "日"));
        // A March line on the 3rd would spoil the row of 3 February if days were matched without
        // their month.
        writeMonth(year, 3, goodsSaleLine(kCola, "1", "3", "1", std::to_string(year) + "年3月3日"));
        openStatistics();
        chooseYear(c.year);
        chooseCategory("饮料");
        // Hovering turns the month caption red and underlined, which marks it as something to
        // click.
        mouseMove(w->月份文字[2]);
        EXPECT_EQ(w->月份文字[2].ForeColor(), rgb(255, 0, 0));
        EXPECT_TRUE(w->月份文字[2].FontUnderline());
        clickMonth(2);
        EXPECT_TRUE(w->dayByDayMode);
        EXPECT_EQ(w->chosenMonthDays, c.days);
        // One row for each day and one for the totals: 30 in a leap year, 29 otherwise.
        EXPECT_EQ(w->displayLimit, c.days + 1) << c.year;
        EXPECT_EQ(row(3), (Row{"3日", "1", "1", "3", "2"}));
        EXPECT_EQ(row(c.days), (Row{std::to_string(c.days) + "日", "2", "2", "4", "2"}));
        EXPECT_EQ(row(c.days + 1), (Row{"共计", "3", "3", "7", "4"}));
    }
}

// The second March line is dated 2 April. By day the date decides, not the file, so it joins the
// line from the April file: income 5 + 7 = 12, cost 1 + 1 = 2, profit 10.
TEST_F(ProductStatisticsTest, ByDayALineCountsOnTheDayOfItsDateWhateverItsFile) {
    writeMonth(2026, 3, goodsSaleLine(kCola, "1", "3", "1", "2026年3月31日") +
                            goodsSaleLine(kCola, "1", "5", "1", "2026年4月2日"));
    writeMonth(2026, 4, goodsSaleLine(kCola, "1", "7", "1", "2026年4月2日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    clickMonth(4);
    EXPECT_EQ(w->displayLimit, 31);
    EXPECT_EQ(row(2), (Row{"2日", "2", "2", "12", "10"}));
}

TEST_F(ProductStatisticsTest, AYearWithoutSaleLinesHasNothingToCount) {
    // The file exists but is empty. That counts as no data, and the reader must stop without
    // drawing a table.
    writeMonth(2026, 6, "");
    openStatistics();
    chooseYear("2026年");
    messages.expect("查无资料、无法统计");
    chooseCategory("饮料");
    EXPECT_EQ(messages.shown().back().title, "储存错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(w->统计表格.Visible());
    EXPECT_FALSE(clock.isRunning(w->出售读取));
}

TEST_F(ProductStatisticsTest, ADamagedLineIsRepairedWithItsYearAndMonth) {
    const std::string sound = goodsSaleLine(kCola, "1", "3", "1", "2026年5月1日");
    writeMonth(2026, 2, sound);
    // The added line breaks off after two fields, which makes the May file damaged while February
    // stays sound.
    writeMonth(2026, 5, sound + "\"6905\",\"饮料\"\r\n");
    openStatistics();
    chooseYear("2026年");
    messages.expect(kReadError).expect("完成 : 交易记录 档案修复");
    chooseCategory("饮料");
    EXPECT_EQ(messages.shown().front().title, "档案需修复提示");
    // The program ends once after the repair, so no statistics are drawn from the file just
    // rewritten.
    EXPECT_EQ(programEnd.count(), 1);
    // The repair keeps the sound sale and drops the broken line. February must stay byte for byte
    // as written, since only the month where reading failed is repaired.
    EXPECT_EQ(monthBytes(2026, 5),
              test::gbk("\"6901\",\"饮料\",\"可乐\",\"330ml\",\"1\",\"3\",\"1\",\"\",\"\",\"2026年5月1日\",\"\",\"\","
                        "\"\",\"C1\",42\r\n"));
    EXPECT_EQ(monthBytes(2026, 2), test::gbk(sound));
    EXPECT_FALSE(clock.isRunning(w->出售读取));
    EXPECT_FALSE(w->统计表格.Visible());
}

TEST_F(ProductStatisticsTest, AMonthThatCannotBeOpenedIsSaidAndNotRepaired) {
    writeMonth(2026, 5, goodsSaleLine(kCola, "1", "3", "1", "2026年5月1日"));
    // The fault strikes this one path, so the other months behave as usual. A file that cannot be
    // opened says nothing about its content, hence no repair and no program end.
    setReadFaultForTests([](std::string_view path) { return path == monthlySalesFile(2026, 5); });
    openStatistics();
    chooseYear("2026年");
    messages.expect("无法开启交易记录档案 : \\出售资料\\2026年5月出售记录.bat");
    chooseCategory("饮料");
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_FALSE(clock.isRunning(w->出售读取));
}

TEST_F(ProductStatisticsTest, ASaleDateThatIsNoDateIsLeftOutByDayAndSaidNotRepaired) {
    // Two drink lines have unusable dates: one is free text, the other names 30 February, which
    // has the right form but no such day. The crisps line is bad too but lies outside the
    // category, so the message reports 2 and not 3.
    const std::string lines = goodsSaleLine(kCola, "1", "3", "1", "2026年3月1日") +
                              goodsSaleLine(kCola, "1", "5", "1", "三月某日") +
                              goodsSaleLine(kCola, "1", "7", "1", "2026年2月30日") +
                              goodsSaleLine(kCrisps, "1", "9", "1", "不详");
    writeMonth(2026, 3, lines);
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    // By month the file a line stands in decides, so dates are not needed: income 3 + 5 + 7 = 15,
    // cost 3.
    EXPECT_EQ(row(3), (Row{"", "3", "3", "15", "12"})) << "by month every line counts";

    messages.expect("有 2 笔交易记录的出售日期无法辨识，未列入统计");
    // Choosing a day view is what makes the date matter. The message follows the drawn table, and
    // the file keeps its bytes, because an odd date is not damage to the line.
    clickMonth(3);
    EXPECT_EQ(messages.shown().back().title, "问题提示");
    EXPECT_TRUE(w->统计表格.Visible()) << "the table came first";
    EXPECT_EQ(w->displayLimit, 32);
    EXPECT_EQ(row(1), (Row{"1日", "1", "1", "3", "2"}));
    EXPECT_EQ(row(32), (Row{"共计", "1", "1", "3", "2"}));
    EXPECT_EQ(monthBytes(2026, 3), test::gbk(lines));
    EXPECT_EQ(programEnd.count(), 0);
}

TEST_F(ProductStatisticsTest, AYearOfMoreThanTenThousandLinesIsReadWhole) {
    std::string lines;
    // One line past ten thousand, so a reader with a fixed limit there would miss the last. Income
    // is 10001 × 2 = 20002.
    for (int i = 0; i < 10001; ++i) lines += goodsSaleLine(kCola, "1", "2", "1", "2026年9月1日");
    writeMonth(2026, 9, lines);
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    EXPECT_EQ(w->fileLineNo, 10001);
    EXPECT_EQ(row(9), (Row{"", "10001", "10001", "20002", "10001"}));
}

TEST_F(ProductStatisticsTest, TheTitleNamesYearMonthAndWhatWasAskedFor) {
    writeMonth(2026, 3, goodsSaleLine(kCola, "1", "3", "1", "2026年3月1日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    EXPECT_EQ(w->分析内容说明.Caption(), "2026年 饮料，全部出售分析");
    EXPECT_TRUE(w->分析内容说明.Visible());
    clickMonth(3);
    EXPECT_EQ(w->分析内容说明.Caption(), "2026年3月份 饮料，全部出售分析");
    // Choosing the category again leaves the day view, so the month drops out of the title, and it
    // lets a product be picked.
    chooseCategory("饮料");
    chooseProduct("可乐");
    EXPECT_EQ(w->分析内容说明.Caption(), "2026年 可乐 商品，全部出售分析");
    EXPECT_EQ(w->分析内容说明.Left(), w->统计表格.Left() + 30) << "under a table that fits";
    // The title hangs 60 twips below the table's lower edge, so it must be placed after the table
    // has its height.
    EXPECT_EQ(w->分析内容说明.Top(), w->统计表格.Top() + w->统计表格.Height() + 60);
    clickMonth(3);
    EXPECT_EQ(w->分析内容说明.Caption(), "2026年3月份 可乐 商品，全部出售分析");

    EXPECT_EQ(w->分析内容说明.Font(), (forms::Font{"宋体", 12, true}));
    EXPECT_EQ(w->分析内容说明.ForeColor(), rgb(0, 0, 255));
}

TEST_F(ProductStatisticsTest, AFontPickRedrawsTheTableWithoutOpeningAFile) {
    writeMonth(2026, 3, goodsSaleLine(kCola, "1", "3", "1", "2026年3月1日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    // From here any attempt to open a file fails. A redraw that still succeeds can only have used
    // the figures already held in the table.
    setReadFaultForTests([](std::string_view) { return true; });
    chooseText(w->文字大小, "12");
    // The last sale is in March, so there are five rows: header, three months and totals. That
    // gives 5 × 325 + 15 = 1640.
    EXPECT_EQ(w->统计表格.Height(), 5 * 325 + 15) << "rows of 325 twips";
    EXPECT_EQ(textOp("共计")->y1, 45 + 4 * 325);
    EXPECT_EQ(w->月份文字[2].Top(), 45 + 2 * 325);
    EXPECT_EQ(w->月份文字[2].FontSize(), 12);
    EXPECT_TRUE(w->走势图.Visible());
}

// Captions are labels apart from the drawing, so they have to follow the row height. Row m spans m
// × h to (m + 1) × h, and both edges are checked because a larger font also makes the label
// taller.
TEST_F(ProductStatisticsTest, EachMonthLabelSitsInItsRowAtEveryTextSize) {
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m, goodsSaleLine(kCola, "1", "3", "1", "2026年" + std::to_string(m) + "月1日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    for (const char* size : {"9", "10", "12"}) {
        chooseText(w->文字大小, size);
        const double h = 换算列印行高(numberOf(size));
        for (int m = 1; m <= 12; ++m) {
            const forms::Label& label = w->月份文字[m];
            ASSERT_TRUE(label.Visible()) << m;
            EXPECT_GE(label.Top(), m * h) << size << " " << m;
            EXPECT_LE(label.Top() + label.Height(), (m + 1) * h) << size << " " << m << ": across the row's lower line";
        }
    }
}

TEST_F(ProductStatisticsTest, TheSelectorsAndAYearsTableShowEveryTextWhole) {
    using forms::testing::describe;
    using forms::testing::fitFindings;
    // Chosen to make wide cells: each month costs 12345.67 × 999 = 12333324.33, and the year's
    // totals are wider still.
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m, goodsSaleLine(kCola, "12345.67", "99999.99", "999", "2026年" + std::to_string(m) + "月1日"));
    openStatistics();
    EXPECT_TRUE(fitFindings(*w).empty()) << "the selectors\n" << describe(fitFindings(*w));
    chooseYear("2026年");
    chooseCategory("饮料");
    EXPECT_TRUE(fitFindings(*w).empty()) << "the table\n" << describe(fitFindings(*w));
}

// ---- The table -----------------------------------------------------------------------

TEST_F(ProductStatisticsTest, TwelveMonthsGiveFourteenRowsWithHeaderAndTotalsOrangeAndBold) {
    // One sale in each month fills the year table to its longest: rows 0 to 13, with the totals in
    // row 13.
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m, goodsSaleLine(kCola, "1", "3", "1", "2026年" + std::to_string(m) + "月1日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    ASSERT_EQ(w->displayLimit, 13);
    const double h = 255;
    std::vector<std::pair<double, forms::Color>> bands;
    for (const DrawOp& op : w->统计表格.drawOps())
        if (op.kind == DrawOp::Kind::FilledBox) bands.emplace_back(op.y1, op.color);
    // The header and totals rows are each filled twice, first with the alternating band and then
    // with kEnds. Row 0 takes entries 0 and 1, so row r from 1 on is entry r + 1, and the totals
    // row takes 14 and 15.
    ASSERT_EQ(bands.size(), 16u) << "14 bands, two of them filled again";
    EXPECT_EQ(bands[0], std::make_pair(0.0, rgb(255, 255, 212)));
    EXPECT_EQ(bands[1], std::make_pair(0.0, kEnds));
    EXPECT_EQ(bands[2], std::make_pair(h, rgb(227, 255, 212)));
    EXPECT_EQ(bands[14], std::make_pair(13 * h, rgb(227, 255, 212)));
    EXPECT_EQ(bands[15], std::make_pair(13 * h, kEnds));
    EXPECT_TRUE(textOp("剩余利润")->font.bold);
    EXPECT_TRUE(textOp("共计")->font.bold);
    EXPECT_TRUE(textOp("12")->font.bold) << "the quantity total";
    EXPECT_FALSE(textOp("3")->font.bold);
    EXPECT_EQ(textOp("月份")->x1, 90);
    EXPECT_EQ(textOp("共计")->y1, 45 + 13 * h);
    EXPECT_EQ(w->月份文字[12].Left(), 180);
    // Text starts 45 twips below the upper edge of its row, for labels and drawn cells alike: 45 +
    // 12 × 255 = 3105.
    EXPECT_EQ(w->月份文字[12].Top(), 45 + 12 * h);
    EXPECT_TRUE(w->月份文字[12].Visible());
    EXPECT_FALSE(w->月份文字[13].Visible());

    const std::vector<double> xs = ruleXs();
    ASSERT_EQ(xs.size(), 6u);
    // The column is as wide as its widest text plus 90 before and 120 after, rounded half to even.
    // The width is measured in the regular font although the header is drawn bold.
    const double first = static_cast<double>(roundHalfEven(90 + test::regularWidth("月份") + 120));
    EXPECT_EQ(xs[0], 0);
    EXPECT_EQ(xs[1], first);
    EXPECT_EQ(w->统计表格.Width(), xs[5] + 15);
    EXPECT_EQ(w->统计表格.Height(), 14 * h + 15);
}

// Fills the table by hand and calls 绘出统计 directly, without files or the reader, so that the two
// drawings differ in a single cell.
TEST_F(ProductStatisticsTest, AWideIncomeTotalWidensOnlyItsColumn) {
    openStatistics();
    auto drawWithIncomeTotal = [&](const std::string& total) {
        w->displayTable.clear();
        const Row header{"月份", "出售数量", "共计成本", "收入金额", "剩余利润"};
        for (int c = 0; c <= 4; ++c) w->displayTable.set(0, c, header[static_cast<std::size_t>(c)]);
        for (int r = 1; r <= 12; ++r)
            for (int c = 1; c <= 4; ++c) w->displayTable.set(r, c, "1");
        w->displayTable.set(13, 0, "共计");
        for (int c = 1; c <= 4; ++c) w->displayTable.set(13, c, c == 3 ? total : "12");
        w->displayLimit = 13;
        w->绘出统计();
        return ruleXs();
    };
    const std::vector<double> narrow = drawWithIncomeTotal("12");
    const std::vector<double> wide = drawWithIncomeTotal("123456789012.25");
    ASSERT_EQ(wide.size(), 6u);
    // Rules 0 to 3 bound the columns left of the income and must not move. The profit column after
    // it shifts right but keeps its own width.
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(wide[k], narrow[k]) << k;
    EXPECT_EQ(wide[4] - wide[3],
              static_cast<double>(roundHalfEven(240 + test::regularWidth("123456789012.25"))));
    EXPECT_GT(wide[4] - wide[3], narrow[4] - narrow[3]);
    EXPECT_EQ(wide[5] - wide[4], narrow[5] - narrow[4]);
}

TEST_F(ProductStatisticsTest, ByDayTheFirstColumnHoldsTheDaysAndNoChartOrCaptionShows) {
    writeMonth(2026, 1, goodsSaleLine(kCola, "1", "3", "1", "2026年1月9日"));
    openStatistics();
    chooseYear("2026年");
    chooseCategory("饮料");
    ASSERT_TRUE(w->走势图.Visible());
    clickMonth(1);
    EXPECT_FALSE(w->走势图.Visible());
    // The caption cells hold drawn day texts here, so a month label left visible would lie over
    // them.
    for (int k = 0; k <= 13; ++k) EXPECT_FALSE(w->月份文字[k].Visible()) << k;
    EXPECT_EQ(w->displayTable.cell(0, 0), "日期");
    for (int d = 1; d <= 31; ++d) EXPECT_NE(textOp(std::to_string(d) + "日"), nullptr) << d;
    EXPECT_EQ(w->displayTable.cell(32, 0), "共计");
    // Header, 31 days and totals make 33 rows: 33 × 255 + 15 = 8430 twips.
    EXPECT_EQ(w->统计表格.Height(), 33 * 255 + 15);
    EXPECT_TRUE(w->卷轴上下.Visible()) << "a month by day passes the viewport";
}

// A month by day on either screen at the smallest and the largest text
// size: its title, the one text that names the month, is in view at every
// scroll step from the top to the end, and at rest it covers no row.
TEST_F(ProductStatisticsTest, TheDayByDayTitleIsInViewWheneverItsTableIs) {
    writeMonth(2026, 1, goodsSaleLine(kCola, "1", "3", "1", "2026年1月9日"));
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const char* size : {"9", "12"}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height) + " size " + size);
            // The screen size is set before the form opens, and the form is unloaded at the end of
            // each round, so each combination starts with a fresh layout.
            forms::setScreenPixels(width, height);
            openStatistics();
            chooseYear("2026年");
            chooseCategory("饮料");
            chooseText(w->文字大小, size);
            clickMonth(1);
            const forms::Label& title = w->分析内容说明;
            ASSERT_EQ(title.Caption(), "2026年1月份 饮料，全部出售分析");
            const bool scrolled = w->卷轴上下.Visible();
            // Without a scroll bar the loop still runs once, at step 0, and checks the title at
            // rest.
            for (int step = 0; step <= (scrolled ? w->卷轴上下.Max() : 0); ++step) {
                if (scrolled) forms::testing::dragThumb(w->卷轴上下, step);
                EXPECT_TRUE(forms::testing::shownWhole(title)) << step << " " << forms::testing::placeOf(title);
            }
            // Back to the top before comparing positions, since the last step left the table
            // scrolled to its end.
            forms::testing::dragThumb(w->卷轴上下, 0);
            const forms::Control& table = w->统计表格;
            // Either wholly above the table or wholly below it will do; touching an edge is
            // allowed, overlapping is not.
            EXPECT_TRUE(title.Top() + title.Height() <= table.Top() || title.Top() >= table.Top() + table.Height())
                << "at rest the title covers no row";
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
    // The screen size outlives the form, so it is put back for the tests that follow.
    forms::resetScreenPixels();
}

}  // namespace
}  // namespace tallyro
