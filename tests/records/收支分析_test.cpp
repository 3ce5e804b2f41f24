// The income/expense analysis as the user meets it: the button and the year
// box, the income captions and bars from the code-page sales files, the
// expense grid with its key filter, the row labels edited in place, the
// balances and their bars, and the rows saved per year.
#include <cmath>

#include "frame/window_frame.h"
#include "platform/number.h"
#include "record_query_fixture.h"
#include "records/expense_analysis.h"
#include "records/expense_layout.h"
#include "platform/forms/control_metrics.h"
#include "support/forms/fit_check.h"
#include "support/forms/month_figures_check.h"

namespace tallyro {
namespace {

using forms::rgb;
using forms::testing::click;
using forms::testing::doubleClick;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::pasteFromMenu;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::gbk;
using test::saleLine;

// Expected both when a sales line is damaged and when a month's file cannot be opened; the tests
// hold the panel to the same message for the two cases.
constexpr const char* kSalesReadError = "读取记录档案出现错误、请尝试开启月结功能、看是否会出现自动修复";
// Expected from the analysis button as well as from the save button whenever the year box holds
// text that is not a year.
constexpr const char* kYearHint = "请输入正确的年份，例如 2009年";

// A sale of one piece costing `cost` and charged `amount`.
std::string sale(const std::string& amount, const std::string& cost = "0", const std::string& status = "") {
    // The date stays 1 January 2026 whatever file the line goes into. Tests write such lines into
    // March 2026 or January 2025 and expect the amount under that file's month, so the month is
    // taken from the file and not from this date.
    return saleLine("饮料", cost, amount, "1", "2026年1月1日", status);
}

// Drives the real form through clicks and keys. A test usually writes its sales and analysis files
// first, then calls openAnalysis, because the click is what reads them; a file written afterwards
// shows up once a year is loaded again.
class ExpenseAnalysisTest : public test::RecordQueryTest {
protected:
    // Null until openAnalysis runs or a test sets it after its own open(), and the helpers below
    // use it unchecked. Once unloadAllForms has run it must be set again, which the loops do by
    // calling openAnalysis on each pass.
    查询记录* w = nullptr;

    void TearDown() override {
        // Write faults are installed by single tests and left in place, so the fault is dropped
        // here, before the base class tears down, and cannot reach the next test.
        setWriteFaultForTests({});
        RecordQueryTest::TearDown();
    }

    // Opens the form and clicks the analysis button in one go. Tests that must act between the two
    // steps, for instance to tick a box or expect a message from the click, call open() themselves
    // and assign w.
    查询记录& openAnalysis() {
        w = &open();
        click(w->统计分析);
        return *w;
    }
    // Picks an entry, which loads another year at once. Setting the box's text directly, as the
    // tests of typed years do, loads nothing until the analysis button is clicked.
    void chooseYear(const std::string& year) { chooseText(w->分析年, year); }

    // Enters the box, which selects its text, and types over it, as the
    // user does.
    void type(forms::TextBox& box, const std::string& text) {
        // Text is selected when the box is entered, so a box that already has the focus must lose
        // it first; otherwise the new text would join the old instead of replacing it. The save
        // button only receives the focus here and is not clicked.
        if (box.hasFocus()) w->储存分析.SetFocus();
        typeInto(box, text);
    }

    // Returns the raw bytes, which are in the GBK code page. Expected UTF-8 text therefore has to
    // go through gbk() before it is compared, while writeAnalysisFile converts on its own.
    std::string analysisFile() const { return folder.readBytes(kExpenseAnalysisFile); }
    void writeAnalysisFile(const std::string& utf8) { folder.writeBytes(kExpenseAnalysisFile, gbk(utf8)); }

    // Builds one row of the analysis file with a value in January and "0" in the other eleven
    // months. storedLine("2025年", 2, "电费", "40") gives "2025年","2","电费","40", then eleven times
    // "0", then a bare 42 and CRLF. The save test compares whole files with this, so quotes, order
    // and line end must match byte for byte.
    static std::string storedLine(const std::string& year, int row, const std::string& label,
                                  const std::string& january) {
        std::string line = "\"" + year + "\",\"" + std::to_string(row) + "\",\"" + label + "\",\"" + january + "\"";
        for (int m = 2; m <= 12; ++m) line += ",\"0\"";
        return line + ",42\r\n";
    }

    // Compares captions as numbers, so that a month's ".00" and a total's "0" both count as zero.
    static double value(const forms::Label& label) { return numberOf(label.Caption()); }

    // The faults of the five rows of values, each between the rules over
    // and under it as they stand: the income row from its bars' feet, the
    // balance row down to the window's frame on a low screen too.
    std::vector<std::string> valueRowFaults() const {
        // The income row has no rule above it, so its room starts where the bases of the bars end.
        // The bases move when the chart gives up height, which is why this is read from the
        // controls and not from a constant.
        const double incomeBarsEnd = w->底座[1].Top() + w->底座[1].Height();
        const double incomeRule = w->incomeRules[1].Y1(), costRule = w->incomeRules[2].Y1();
        // The index order does not follow the screen: rule 9 lies above the monthly expenses and
        // rule 8 below them, above the balances.
        const double expenseRule = w->expenseRules[9].Y1(), balanceRule = w->expenseRules[8].Y1();
        // The last row ends at the area's foot or at the window's inner edge, whichever is higher.
        // The window's height is brought into the area's own coordinates by taking off the frame,
        // the panel's top and the area's top.
        const double balanceBottom =
            std::min(w->扣支区.Height(), w->Height() - kWindowFrameWidth - w->统计分析窗.Top() - w->扣支区.Top());
        // Pairs each row of figures with the bars it must stand under: the first three with the
        // income bars, the last two with the balance bars. Room under a rule starts 15 twips below
        // its Y1, so that a figure does not cover the line.
        const struct {
            const forms::ControlArray<forms::Label>* row;
            const forms::ControlArray<forms::Image>* bars;
            double top, bottom;
        } rows[] = {{&w->月收入, &w->收入剂量, incomeBarsEnd, incomeRule},
                    {&w->月成本, &w->收入剂量, incomeRule + 15, costRule},
                    {&w->月利润, &w->收入剂量, costRule + 15, w->Picture1.Height()},
                    {&w->月支出, &w->剩余剂量, expenseRule + 15, balanceRule},
                    {&w->月余额, &w->剩余剂量, balanceRule + 15, balanceBottom}};
        // An empty result means that the five rows are in order. The callers report each entry as
        // a failure of its own, so one run shows all the months at fault.
        std::vector<std::string> faults;
        for (const auto& row : rows)
            for (std::string& fault : forms::testing::monthFigureFaults(*row.row, *row.bars, row.top, row.bottom))
                faults.push_back(std::move(fault));
        return faults;
    }
};

// Two figures apart: side by side, or on lines one above the other.
bool apart(const forms::Control& a, const forms::Control& b) {
    // Side by side the test is strict, one above the other it is not. A control ending at 100 and
    // one starting at 100 on the same line run together, whereas a line ending at height 195 and
    // one starting at 195 are apart.
    return a.Left() + a.Width() < b.Left() || b.Left() + b.Width() < a.Left() || a.Top() + a.Height() <= b.Top() ||
           b.Top() + b.Height() <= a.Top();
}

// ---- Opening and the income area ------------------------------------------------------

TEST_F(ExpenseAnalysisTest, AYearWithoutSalesShowsZerosEmptyBarsAndTheDefaultRows) {
    // With the clock in December 2026 the list is expected to run from 2007 to 2026, which makes
    // 20 entries, with the last one picked.
    test::setFixedClock(2026, 12, 12);
    openAnalysis();
    EXPECT_TRUE(w->统计分析窗.isShowing());
    EXPECT_EQ(w->统计分析窗.BackColor(), rgb(212, 255, 212));
    ASSERT_EQ(w->分析年.ListCount(), 20);
    EXPECT_EQ(w->分析年.List(0), "2007年");
    EXPECT_EQ(w->分析年.List(19), "2026年");
    EXPECT_EQ(w->分析年.Text(), "2026年");
    // Tag holds the year that was loaded and Text what the box shows. They differ as soon as a
    // year is typed without being loaded, and saving depends on that difference.
    EXPECT_EQ(w->分析年.Tag(), "2026年");
    EXPECT_TRUE(w->analysisReady);

    // Index 0 of each row is the year's total and 1 to 12 are the months. The two are formatted
    // differently: an empty total reads "0", an empty month ".00".
    for (forms::ControlArray<forms::Label>* row : {&w->月收入, &w->月成本, &w->月利润}) {
        EXPECT_EQ((*row)[0].Caption(), "0");
        for (int m = 1; m <= 12; ++m) EXPECT_EQ((*row)[m].Caption(), ".00") << m;
    }
    // 1755 is the resting top of a cap without a bar. The bodies are moved to negative tops
    // instead of being given no height, and the two charts use different ones, -2000 and -4200.
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w->收入剂量[m].Top(), 1755);
        EXPECT_EQ(w->中间[m].Top(), -2000) << "no income: every body out of sight";
        EXPECT_EQ(w->剩余剂量[m].Top(), 1755);
        EXPECT_EQ(w->剩余中间[m].Top(), -4200);
        EXPECT_EQ(w->月支出[m].Caption(), "0");
        EXPECT_EQ(w->月余额[m].Caption(), "0");
        // Element 0 supplies the picture for the whole array, and the balance bodies take theirs
        // from the income bodies.
        EXPECT_TRUE(w->收入剂量[m].Picture().sameAs(w->收入剂量[0].Picture()));
        EXPECT_TRUE(w->剩余中间[m].Picture().sameAs(w->中间[0].Picture()));
    }
    const char* labels[] = {"进货金额", "房租水电", "员工薪资", "自订项目", "自订项目", "自订项目", "自订项目", "自订项目"};
    // The row labels count from 0 while the boxes and the row totals count from 1, so row r goes
    // with label r - 1.
    for (int r = 1; r <= 8; ++r) {
        EXPECT_EQ(w->自订标签[r - 1].Caption(), labels[r - 1]);
        EXPECT_EQ(w->剩余共计A[r].Caption(), "0");
        for (int m = 1; m <= 12; ++m) EXPECT_EQ(w->expenseBox(r, m).Text(), "0");
    }
    EXPECT_FALSE(w->标签修改.Visible());
}

// Some of these controls would be hidden without the button's help. The test makes them visible
// first, so that finding them hidden afterwards proves the click did it.
TEST_F(ExpenseAnalysisTest, OpeningHidesTheOtherPanelsAndThePrintPage) {
    open();
    w = &forms::the<查询记录>();
    chooseMode(*w, "每月收入统计");
    for (forms::Control* c : std::vector<forms::Control*>{&w->Picture2, &w->选项栏[3], &w->选项栏[4], &w->列印})
        c->setVisible(true);
    click(w->统计分析);
    for (forms::Control* hidden :
         std::vector<forms::Control*>{&w->不列入功能, &w->列印范围, &w->查询视窗, &w->字型设定, &w->列印, &w->Picture2,
                                      &w->选项栏[3], &w->选项栏[4], &w->卷轴上下, &w->卷轴左右})
        EXPECT_FALSE(hidden->Visible()) << hidden->Name();
    EXPECT_TRUE(w->统计分析窗.isShowing());
}

TEST_F(ExpenseAnalysisTest, WhileTheButtonIsHeldItsPressedPictureStandsInFront) {
    open();
    w = &forms::the<查询记录>();
    // The pressed picture lies exactly under the button and waits behind it; pressing and
    // releasing swap only the stacking order.
    EXPECT_EQ(w->Image4.Left(), w->统计分析.Left());
    EXPECT_EQ(w->Image4.Top(), w->统计分析.Top());
    EXPECT_TRUE(w->Image4.Picture().sameAs(forms::图库::picture("统计分析凹")));
    EXPECT_LT(w->Image4.zIndex(), w->统计分析.zIndex());
    mouseDown(w->统计分析);
    EXPECT_GT(w->Image4.zIndex(), w->统计分析.zIndex());
    // Holding the button down must not open the panel yet; that happens on release.
    EXPECT_FALSE(w->统计分析窗.Visible());
    mouseUp(w->统计分析);
    EXPECT_LT(w->Image4.zIndex(), w->统计分析.zIndex());
    EXPECT_TRUE(w->统计分析窗.isShowing());
}

// Pressed where it shows, the button's pressed picture comes in front of it
// and the release still reaches it.
TEST_F(ExpenseAnalysisTest, ARealPressOpensTheAnalysis) {
    open();
    w = &forms::the<查询记录>();
    const auto look = forms::testing::clickPictureButton(w->统计分析);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    EXPECT_TRUE(w->统计分析窗.isShowing());
}

TEST_F(ExpenseAnalysisTest, EveryLineCountsCreditSalesIncludedAndIncomeWithoutCostIsAllProfit) {
    // March gets two lines, 25.5 paid and 10 still owed, and must show 35.50 for both together.
    writeMonth(2026, 3, sale("25.5") + sale("10", "0", "未结帐"));
    writeMonth(2026, 4, saleLine("饮料", "2.125", "30", "3", "2026年4月2日"));
    w = &open();
    // This box is set before the click to show that the analysis pays no heed to it: the expected
    // sums still hold every line.
    w->不列入计算.setValue(1);
    click(w->统计分析);
    EXPECT_EQ(w->月收入[3].Caption(), "35.50");
    EXPECT_EQ(w->月成本[3].Caption(), ".00");
    EXPECT_EQ(w->月利润[3].Caption(), "35.50");
    EXPECT_EQ(w->月收入[4].Caption(), "30.00");
    EXPECT_EQ(w->月成本[4].Caption(), "6.38") << "2.125 x 3 = 6.375, halves away from zero";
    // The profit comes from the rounded cost: 30 - 6.38 = 23.62. Taken from the exact cost it
    // would be 23.625, which rounds to 23.63.
    EXPECT_EQ(w->月利润[4].Caption(), "23.62");
    // The totals add up the months as shown, 35.5 + 30 = 65.5 and 35.5 + 23.62 = 59.12, and drop
    // the trailing zero that the months keep.
    EXPECT_EQ(w->月收入[0].Caption(), "65.5");
    EXPECT_EQ(w->月成本[0].Caption(), "6.38");
    EXPECT_EQ(w->月利润[0].Caption(), "59.12");
    EXPECT_EQ(w->月余额[4].Caption(), "23.62");
}

// A long amount in December shows at the panel's size, taking the room
// November leaves, within a third of a column of its month; the total
// stays inside the area.
TEST_F(ExpenseAnalysisTest, ALongAmountTakesItsNeighboursRoomAndTheTotalStaysInsideTheArea) {
    writeMonth(2026, 12, sale("1234567.5"));
    openAnalysis();
    const double zero = forms::textWidth(w->月收入[1].Font(), "0");  // a month shown at its own size
    const forms::Label& december = w->月收入[12];
    EXPECT_EQ(december.Caption(), "1234567.50");
    EXPECT_EQ(december.FontSize(), 9.75);
    // 9795 is the left edge of a lone "0" under December, so half a digit is added to get the
    // middle of the column. The figure may drift a third of the 780 twips of a column, that is
    // 260, before it could be read as another month's.
    EXPECT_NEAR(december.Left() + december.Width() / 2, 9795 + zero / 2, 780.0 / 3);
    const forms::Label& november = w->月收入[11];
    EXPECT_EQ(november.FontSize(), 9.75);
    EXPECT_NEAR(november.Left() + november.Width() / 2, 9045 + zero / 2, 780.0 / 3);
    EXPECT_LT(november.Left() + november.Width(), december.Left()) << "November and December apart";
    const forms::Label& total = w->月收入[0];
    // A total is held by its right edge, one digit past 11040, so a longer amount grows to the
    // left and stays inside the area. The totals of the lower area use 11010 instead.
    EXPECT_DOUBLE_EQ(total.Left() + total.Width(), 11040 + zero);
    EXPECT_LE(total.Left() + total.Width(), w->Picture1.Width());
    EXPECT_DOUBLE_EQ(w->月余额[0].Left() + w->月余额[0].Width(), 11010 + zero);
}

TEST_F(ExpenseAnalysisTest, ABigShopsMonthsStandApartAndItsExpensesAndTotalsAreWhole) {
    // 117815.3 a month at a cost of 122183: "117815.30122183.00" ran together.
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m, saleLine("饮料", "122183", "117815.3", "1", "2026年" + std::to_string(m) + "月1日"));
    openAnalysis();
    ASSERT_EQ(w->月收入[1].Caption(), "117815.30");
    ASSERT_EQ(w->月成本[1].Caption(), "122183.00");
    // A month's wages of 123456.78 in every box of the wages row.
    for (int m = 1; m <= 12; ++m) type(w->月薪资[m], "123456.78");
    // 123456.78 x 12 = 1481481.36. The check also makes sure that the typing reached all twelve
    // boxes before the layout is measured.
    ASSERT_EQ(w->剩余共计A[3].Caption(), "1481481.36");

    using forms::testing::elementsOf;
    // An empty list of findings is the passing result; describe() turns the entries into the
    // failure text.
    const auto findings = forms::testing::fitFindingsOf(
        *w, elementsOf({&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额, &w->剩余共计A}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    // The grid's boxes, 195 twips high, hold a line of their 9.75-point text.
    std::vector<const forms::Control*> boxes;
    // The whole grid is measured, not just the wages, since the text has to fit the boxes of the
    // untouched rows as well.
    for (forms::ControlArray<forms::TextBox>* row : w->expenseRows())
        for (int m = 1; m <= 12; ++m) boxes.push_back(&(*row)[m]);
    const auto boxFindings = forms::testing::fitFindingsOf(*w, boxes);
    EXPECT_TRUE(boxFindings.empty()) << forms::testing::describe(boxFindings);
    EXPECT_EQ(w->月薪资[1].Height(), 195);
    EXPECT_EQ(forms::textHeight(w->月进额[1].Font(), "0"), 195) << "one em a line, as the layout assumes";
    // The boxes' width.
    for (int m = 1; m <= 12; ++m) {
        const forms::TextBox& box = w->月薪资[m];
        // The text cannot use the full width of a box: the edit margin on both sides is given in
        // pixels and has to be turned into twips before it is taken off.
        const double room = box.Width() - 2 * forms::metrics::kEditMargin * forms::kTwipsPerPixel;
        EXPECT_LE(forms::textWidth(box.Font(), box.Text()), room) << m << ": " << box.Text() << " is cut";
    }
    for (forms::ControlArray<forms::Label>* row : {&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额})
        EXPECT_TRUE(apart((*row)[12], (*row)[0])) << "December runs into the total";
    EXPECT_TRUE(apart(w->剩余共计A[3], w->月薪资[12])) << "the year's wages over December's";
    EXPECT_DOUBLE_EQ(w->月收入[0].Left() + w->月收入[0].Width(), 11040 + forms::textWidth({"宋体", 9.75}, "0"))
        << "the total keeps its right edge";
    // Long amounts may be shown smaller to fit, but not below the smallest size that still counts
    // as readable.
    for (int m = 1; m <= 12; ++m) EXPECT_GE(w->月薪资[m].FontSize(), forms::kSmallestFittingSize);

    // The smaller size must not stick: a short amount typed over a long one brings back the box's
    // own size.
    type(w->月薪资[1], "5");
    EXPECT_EQ(w->月薪资[1].FontSize(), 9.75) << "a short amount at the box's own size";
}

// Incomes of eleven digits in some months or in all, on both screens:
// every value of the five rows reads as its figure, whole under its own
// month, clear of its neighbours and of the row's total.
TEST_F(ExpenseAnalysisTest, ElevenDigitValuesReadWholeUnderTheirMonths) {
    constexpr const char* kWide = "13111148306.05";
    // The sets cover a full row, two neighbours that compete for the same room, December beside
    // the total, January at the row's start, and a row with no eleven-digit figure at all.
    const std::vector<std::vector<int>> cases = {
        {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {3, 4}, {12}, {1}, {}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const std::vector<int>& wideMonths : cases) {
            SCOPED_TRACE(std::to_string(wideMonths.size()) + " wide months from " +
                         (wideMonths.empty() ? "none" : std::to_string(wideMonths.front())) + " at " +
                         std::to_string(width) + " x " + std::to_string(height));
            // The screen size is set before the form opens and the form is unloaded at the end of
            // the pass, so that every combination is laid out from the beginning.
            forms::setScreenPixels(width, height);
            for (int m = 1; m <= 12; ++m) {
                // All twelve files are written on each pass, replacing the wide months that the
                // previous case left behind.
                const bool wide = std::find(wideMonths.begin(), wideMonths.end(), m) != wideMonths.end();
                writeMonth(2026, m, saleLine("饮料", "0", wide ? kWide : "1234567.89", "1",
                                             "2026年" + std::to_string(m) + "月1日"));
            }
            openAnalysis();
            // Cost is 0 and no expenses are entered, so income, profit and balance are the same
            // figure, and the balance row is put to the same test as the income row.
            for (int m : wideMonths) {
                EXPECT_EQ(w->月收入[m].Caption(), kWide) << m;
                EXPECT_EQ(w->月余额[m].Caption(), kWide) << m;
            }
            using forms::testing::elementsOf;
            const auto findings = forms::testing::fitFindingsOf(
                *w, elementsOf({&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额}));
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            for (const std::string& fault : valueRowFaults()) ADD_FAILURE() << fault;
            // After this w points to a form that is gone until openAnalysis sets it again;
            // settle() comes before the next screen size is set.
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
    // The screen size is shared by the whole test program, so it has to be put back for the tests
    // that follow.
    forms::resetScreenPixels();
}

// A shop's year of 1234567.89 a month: too wide for their columns at the
// panel's size, the incomes stagger at that size rather than step down in
// their columns, and the profits show as large as their row lets them, on
// both screens.
TEST_F(ExpenseAnalysisTest, TenFigureIncomesShowAtThePanelsSizeRatherThanShrinkInTheirColumns) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        // A cost of 0.5 leaves a profit of 1234567.39, as long as the income, so both rows are
        // short of room at the same time.
        for (int m = 1; m <= 12; ++m)
            writeMonth(2026, m, saleLine("饮料", "0.5", "1234567.89", "1", "2026年" + std::to_string(m) + "月1日"));
        openAnalysis();
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(w->月收入[m].Caption(), "1234567.89");
            // The incomes must keep the full 9.75 points, while the profits are allowed to go down
            // to 9.
            EXPECT_EQ(w->月收入[m].FontSize(), 9.75) << m;
            EXPECT_GE(w->月利润[m].FontSize(), 9) << m;
        }
        const double incomeBarsEnd = w->底座[1].Top() + w->底座[1].Height();
        for (const std::string& fault :
             forms::testing::monthFigureFaults(w->月收入, w->收入剂量, incomeBarsEnd, w->incomeRules[1].Y1()))
            ADD_FAILURE() << fault;
        // No rule closes the profit row; its room runs from just under the cost row's rule to the
        // foot of the picture.
        for (const std::string& fault : forms::testing::monthFigureFaults(
                 w->月利润, w->收入剂量, w->incomeRules[2].Y1() + 15, w->Picture1.Height()))
            ADD_FAILURE() << fault;
        using forms::testing::elementsOf;
        const auto findings = forms::testing::fitFindingsOf(*w, elementsOf({&w->月收入, &w->月成本, &w->月利润}));
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// The rows of a shop that sells 1234567.89 a month at a cost of 948778.44
// and pays 1234567.89 in wages every month: each row too narrow for its
// figures grows to two lines of the panel's size, the chart above giving
// up the height, so that every month shows at the panel's size, under its
// own bar and between its rules, its total beside it, on both screens.
// The bars keep their proportions, above the rows and under the month
// captions.
TEST_F(ExpenseAnalysisTest, RowsTooNarrowForTheirFiguresGrowAndTheChartsGiveUpTheHeight) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        for (int m = 1; m <= 12; ++m)
            writeMonth(2026, m,
                       saleLine("饮料", "948778.44", "1234567.89", "1", "2026年" + std::to_string(m) + "月1日"));
        // Replaces February's file with half the income, 617283.95, so that the bars have two
        // heights whose proportion can be checked further down.
        writeMonth(2026, 2, saleLine("饮料", "948778.44", "617283.95", "1", "2026年2月1日"));
        openAnalysis();
        for (int m = 1; m <= 12; ++m) type(w->月薪资[m], "1234567.89");
        // The row takes its final layout once the keys have left the last box, so the focus is
        // moved away before anything is measured.
        w->分析年.SetFocus();
        ASSERT_EQ(w->月成本[1].Caption(), "948778.44");
        // 1234567.89 - 948778.44 leaves a profit of 285789.45, and wages of 1234567.89 bring that
        // to -948778.44. The wages have to be in place before the balance row is this wide.
        ASSERT_EQ(w->月余额[1].Caption(), "-948778.44");
        // The totals of eleven characters stand where December leaves them room.
        for (const forms::Label* total : {&w->月收入[0], &w->月成本[0], &w->月支出[0], &w->月余额[0], &w->剩余共计A[3]})
            EXPECT_EQ(total->FontSize(), 9.75) << total->Caption();
        EXPECT_TRUE(apart(w->月收入[0], w->标签[14])) << "the income total over the totals' heading";

        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE(m);
            for (const forms::ControlArray<forms::Label>* row : {&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额})
                EXPECT_EQ((*row)[m].FontSize(), 9.75) << (*row)[m].Caption();
            // The boxes of the other rows are checked too: making room for the wages must not
            // shrink their text.
            for (forms::ControlArray<forms::TextBox>* row : w->expenseRows())
                EXPECT_EQ((*row)[m].FontSize(), 9.75) << (*row)[m].Text();
        }
        const double incomeFoot = w->底座[1].Top() + w->底座[1].Height();
        for (const std::string& fault : valueRowFaults()) ADD_FAILURE() << fault;
        // The wages row between its rules, clear of its label; the rows'
        // labels between their rules too.
        const double wagesTop = w->expenseRules[2].Y1() + 15, wagesBottom = w->expenseRules[3].Y1();
        // Grid row r lies between expense rules r - 1 and r, so the wages, row 3, have to stay
        // between rules 2 and 3 even when their boxes are spread over two lines.
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GE(w->月薪资[m].Top(), wagesTop) << m;
            EXPECT_LE(w->月薪资[m].Top() + w->月薪资[m].Height(), wagesBottom) << m;
        }
        // Label 2 belongs to row 3. It has to move along with its row when the rules shift.
        const forms::Label& wagesLabel = w->自订标签[2];
        EXPECT_GE(wagesLabel.Top(), wagesTop);
        EXPECT_LE(wagesLabel.Top() + wagesLabel.Height(), wagesBottom);
        const forms::Label& costLabel = w->标签[11];
        EXPECT_GE(costLabel.Top(), w->incomeRules[1].Y1() + 15);
        EXPECT_LE(costLabel.Top() + costLabel.Height(), w->incomeRules[2].Y1());

        using forms::testing::elementsOf;
        std::vector<const forms::Control*> shown =
            elementsOf({&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额, &w->剩余共计A});
        for (forms::ControlArray<forms::TextBox>* row : w->expenseRows())
            for (int m = 1; m <= 12; ++m) shown.push_back(&(*row)[m]);
        const auto findings = forms::testing::fitFindingsOf(*w, shown);
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);

        // The bars stand in proportion on their feet, under the captions,
        // their chart ending above the first row.
        const double rest = w->底座[1].Top() - 105;  // February's income is half of the others'
        // rest is where a cap stands when its bar has no height, one cap height of 105 above the
        // base. The rise of February must be half of January's within 1 twip, which allows for
        // rounding to whole twips.
        EXPECT_NEAR(rest - w->收入剂量[2].Top(), (rest - w->收入剂量[1].Top()) / 2, 1);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_GE(w->收入剂量[m].Top(), w->字[m].Top() + w->字[m].Height()) << m;
            // The captions over the balance bars are numbered backwards: month 1 has caption 25
            // and month 12 has caption 14.
            EXPECT_GE(w->剩余剂量[m].Top(), w->字[26 - m].Top() + w->字[26 - m].Height()) << m;
            // A body has to reach down to its base exactly; a gap would show as a bar floating
            // over its foot.
            EXPECT_EQ(w->中间[m].Top() + w->中间[m].Height(), w->底座[m].Top()) << m;
            EXPECT_LE(w->底座[m].Top() + w->底座[m].Height(), w->Image1.Top() + w->Image1.Height()) << m;
            EXPECT_LE(w->剩余底座[m].Top() + w->剩余底座[m].Height(), w->Image2.Top() + w->Image2.Height()) << m;
        }
        // The chart's background may reach at most 60 twips below the bases, or it would run into
        // the row of incomes.
        EXPECT_LE(w->Image1.Top() + w->Image1.Height(), incomeFoot + 60);
        EXPECT_LE(w->Image2.Top() + w->Image2.Height(), w->月进额[1].Top());
        EXPECT_LT(w->剩余剂量[1].Top(), w->剩余底座[1].Top()) << "a balance bar still stands";

        // Short wages again: their row goes back to its own height and its
        // boxes to their columns; the chart gives back what it gave for it.
        const double grownChart = w->Image2.Height();
        // grownChart is the height of the chart while the wages took two lines. It has to be read
        // before the short wages are typed, as the comparison below needs the smaller height.
        for (int m = 1; m <= 12; ++m) type(w->月薪资[m], "5");
        w->分析年.SetFocus();
        // 300 twips between the rules is the height of a row with one line, in which the boxes
        // start 60 twips under the upper rule.
        EXPECT_EQ(w->expenseRules[3].Y1() - w->expenseRules[2].Y1(), 300);
        EXPECT_GT(w->Image2.Height(), grownChart);
        for (int m = 1; m <= 12; ++m) {
            EXPECT_EQ(w->月薪资[m].Top(), w->expenseRules[2].Y1() + 60) << m;
            EXPECT_EQ(w->月薪资[m].Width(), 735) << m;
        }
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// Wages of 1234567.89 in every other month: the expense row keeps one
// line, and its total of ten characters, too long for the totals column,
// shows at the panel's size in the room December's short figure leaves.
TEST_F(ExpenseAnalysisTest, ALongTotalTakesTheRoomAShortDecemberLeaves) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        forms::setScreenPixels(width, height);
        openAnalysis();
        // No sales are written, so the expense row holds nothing but these wages: six odd months
        // of 1234567.89 make 7407407.34, and December stays at "0".
        for (int m = 1; m <= 11; m += 2) type(w->月薪资[m], "1234567.89");
        w->分析年.SetFocus();
        const forms::Label& total = w->月支出[0];
        ASSERT_EQ(total.Caption(), "7407407.34");
        // January is wide and February short; equal tops show that the row has not been split into
        // two lines.
        EXPECT_EQ(w->月支出[1].Top(), w->月支出[2].Top()) << "one line";
        EXPECT_EQ(total.FontSize(), 9.75);
        EXPECT_EQ(total.Top(), w->月支出[12].Top());
        EXPECT_TRUE(apart(total, w->月支出[12]));
        // The total still ends one digit past 11010, so the room it needs is gained on the left,
        // toward December.
        EXPECT_DOUBLE_EQ(total.Left() + total.Width(), 11010 + forms::textWidth({"宋体", 9.75}, "0"));
        using forms::testing::elementsOf;
        const auto findings = forms::testing::fitFindingsOf(*w, elementsOf({&w->月支出, &w->月余额, &w->剩余共计A}));
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        forms::unloadAllForms();
        forms::testing::settle();
    }
    forms::resetScreenPixels();
}

// Years whose monthly balance runs to ten figures below zero, in every
// month or some, with purchases of 9999999999.99: on both screens each
// year's total of the five rows of values and of the purchases row stands
// after the last month of its line, clear of December's figure, whole and
// readable inside the window, and no smaller than its row's months, which
// make it room before it steps down below them.
TEST_F(ExpenseAnalysisTest, TenFigureBalancesBelowZeroLeaveTheirTotalRoomAfterDecember) {
    const std::vector<int> everyMonth = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    // A null income stands for a year without sales. The odd and even months are tried separately
    // because they fall on different sides of a staggered row, and {12} alone puts the long figure
    // right beside the total.
    const struct {
        const char* income;
        std::vector<int> purchaseMonths;
    } years[] = {{nullptr, everyMonth},
                 {"1234567.89", everyMonth},
                 {"1234567.89", {12}},
                 {"1234567.89", {1, 3, 5, 7, 9, 11}},
                 {"1234567.89", {2, 4, 6, 8, 10, 12}}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const auto& year : years) {
            SCOPED_TRACE(std::string(year.income ? year.income : "no income") + ", purchases in " +
                         std::to_string(year.purchaseMonths.size()) + " months from " +
                         std::to_string(year.purchaseMonths.front()) + " at " + std::to_string(width) + " x " +
                         std::to_string(height));
            forms::setScreenPixels(width, height);
            // Without an income the month's file is written empty instead of being skipped, so
            // that the sales of an earlier pass do not remain.
            for (int m = 1; m <= 12; ++m)
                writeMonth(2026, m, year.income ? saleLine("饮料", "0", year.income, "1", "2026年" + std::to_string(m) + "月1日") : "");
            // storedLine fills January alone, so the purchases row is put together here, with
            // 9999999999.99 or 0 for each of the twelve months.
            std::string purchases = "\"2026年\",\"1\",\"进货金额\"";
            for (int m = 1; m <= 12; ++m) {
                const bool bought = std::find(year.purchaseMonths.begin(), year.purchaseMonths.end(), m) !=
                                    year.purchaseMonths.end();
                purchases += bought ? ",\"9999999999.99\"" : ",\"0\"";
            }
            writeAnalysisFile(purchases + ",42\r\n");
            openAnalysis();
            // With no income and purchases in every month the balances are at their widest: 12 x
            // 9999999999.99 below zero is -119999999999.88. The other years are judged by their
            // layout only.
            if (!year.income && year.purchaseMonths.size() == 12) {
                ASSERT_EQ(w->月余额[12].Caption(), "-9999999999.99");
                ASSERT_EQ(w->月余额[0].Caption(), "-119999999999.88");
            }

            for (const std::string& fault : valueRowFaults()) ADD_FAILURE() << fault;
            using forms::testing::elementsOf;
            std::vector<const forms::Control*> shown =
                elementsOf({&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额, &w->剩余共计A});
            for (int m = 1; m <= 12; ++m) shown.push_back(&w->月进额[m]);
            const auto findings = forms::testing::fitFindingsOf(*w, shown);
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
            for (const forms::ControlArray<forms::Label>* row : {&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额}) {
                // The total is compared with the smallest month of its row. A total shrunk below
                // that would show that the months were not asked to give way first.
                double months = (*row)[1].FontSize();
                for (int m = 2; m <= 12; ++m) months = std::min(months, (*row)[m].FontSize());
                EXPECT_GE((*row)[0].FontSize(), months) << (*row)[0].Caption() << " smaller than its months";
            }
            // The same rule for the purchases row, whose months are boxes and whose total is the
            // first of the row totals; purchases1 is the smallest font size among the twelve.
            double purchases1 = w->月进额[1].FontSize();
            for (int m = 2; m <= 12; ++m) purchases1 = std::min(purchases1, w->月进额[m].FontSize());
            EXPECT_GE(w->剩余共计A[1].FontSize(), purchases1) << w->剩余共计A[1].Caption() << " smaller than its months";
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
    forms::resetScreenPixels();
}

// Where an expense box's figure reads: its text's span, centred in the box.
struct ShownFigure {
    // Left and right are those of the text, top and bottom those of the box around it.
    double left, right, top, bottom;
};
// Measures the text instead of the box, because a box may be wider than the figure in it. A box at
// 1000 with a width of 735 and a text of 300 gives a middle of 1367.5 and a span from 1217.5 to
// 1517.5.
ShownFigure shownFigure(const forms::TextBox& box) {
    const double width = forms::textWidth(box.Font(), box.Text());
    const double middle = box.Left() + box.Width() / 2;
    return {middle - width / 2, middle + width / 2, box.Top(), box.Top() + box.Height()};
}

// The month whose grid column's middle lies nearest `x`.
int nearestMonth(double x) {
    int nearest = 1;
    // The comparison is strict, so a point halfway between two columns counts for the earlier
    // month.
    for (int m = 2; m <= 12; ++m) {
        // Measures to the middle of the column as laid out, half of the 735 twips of a box from
        // its left edge. kGridLefts counts from 0, hence month - 1.
        auto distance = [&](int month) {
            return std::abs(x - expense_layout::kGridLefts[static_cast<std::size_t>(month - 1)] - 735.0 / 2);
        };
        if (distance(m) < distance(nearest)) nearest = m;
    }
    return nearest;
}

// An expense of eleven digits typed into one box, two side by side or a
// whole row, on both screens: once the keys have left it, every box of the
// grid shows its figure whole, apart from its neighbours and the row's
// total, under its own month and between the rules of its row.
TEST_F(ExpenseAnalysisTest, ElevenDigitExpensesTypedReadWholeOnceTheKeysLeaveThem) {
    constexpr const char* kWide = "31112227150.85";
    // January is next to the row's label and December next to its total; row 1 lies right under
    // the chart and row 8 is the last of the grid. Two neighbours and a full row then have to
    // share the room among themselves.
    const struct {
        int row;
        std::vector<int> months;
    } cases[] = {{3, {1}}, {1, {6}}, {8, {12}}, {5, {6, 7}}, {2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("row " + std::to_string(c.row) + ", " + std::to_string(c.months.size()) +
                         " months from " + std::to_string(c.months.front()) + " at " + std::to_string(width) +
                         " x " + std::to_string(height));
            forms::setScreenPixels(width, height);
            openAnalysis();
            for (int m : c.months) type(w->expenseBox(c.row, m), kWide);
            w->分析年.SetFocus();
            // Only the look of a box may change: its text has to remain the amount as it was
            // typed, since that text is what is added up.
            for (int m : c.months) ASSERT_EQ(w->expenseBox(c.row, m).Text(), kWide) << m;

            std::vector<const forms::Control*> shown;
            for (forms::ControlArray<forms::TextBox>* row : w->expenseRows())
                for (int m = 1; m <= 12; ++m) shown.push_back(&(*row)[m]);
            for (int r = 1; r <= 8; ++r) shown.push_back(&w->剩余共计A[r]);
            const auto findings = forms::testing::fitFindingsOf(*w, shown);
            EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);

            // The rules above and below each row: the chart's foot above the first.
            const double rulesBelow[8] = {w->expenseRules[1].Y1(), w->expenseRules[2].Y1(), w->expenseRules[3].Y1(),
                                          w->expenseRules[4].Y1(), w->expenseRules[5].Y1(), w->expenseRules[6].Y1(),
                                          w->expenseRules[7].Y1(), w->expenseRules[9].Y1()};
            // Row 1 has no rule above it and is bounded by the foot of the chart; the other rows
            // start 15 twips below the rule of the row before. Row 8 ends at rule 9, because rule
            // 8 lies further down, under the monthly expenses.
            const double roomTop = c.row == 1 ? w->Image2.Top() + w->Image2.Height() : rulesBelow[c.row - 2] + 15;
            const double roomBottom = rulesBelow[c.row - 1];
            const forms::Label& total = w->剩余共计A[c.row];
            // The total's figure is measured back from its right edge, so empty space at the left
            // of the label does not count as a collision.
            const double totalLeft = total.Left() + total.Width() - forms::textWidth(total.Font(), total.Caption());
            for (int m = 1; m <= 12; ++m) {
                const forms::TextBox& box = w->expenseBox(c.row, m);
                EXPECT_GE(box.FontSize(), forms::kSmallestFittingSize) << m;
                const ShownFigure figure = shownFigure(box);
                // Figures may be shifted sideways to make room, but the middle of each must remain
                // nearer to its own column than to another.
                EXPECT_EQ(nearestMonth((figure.left + figure.right) / 2), m) << box.Text() << " under another month";
                EXPECT_GE(figure.top, roomTop) << m;
                EXPECT_LE(figure.bottom, roomBottom) << m;
                EXPECT_GT(figure.left, w->自订标签[c.row - 1].Width()) << m << " runs into the row's label";
                // A figure may pass over or under the total when the row has two lines; on the
                // same line it has to end before the total's first character.
                const bool clearOfTotal = figure.right < totalLeft || figure.bottom <= total.Top() ||
                                          total.Top() + total.Height() <= figure.top;
                EXPECT_TRUE(clearOfTotal) << m << " runs into the row's total";
                // Starting n at m + 1 compares each pair of months once, and not just direct
                // neighbours, since months on the same line of a staggered row are two apart.
                for (int n = m + 1; n <= 12; ++n) {
                    const ShownFigure other = shownFigure(w->expenseBox(c.row, n));
                    const bool apart = figure.right < other.left || other.right < figure.left ||
                                       figure.bottom <= other.top || other.bottom <= figure.top;
                    EXPECT_TRUE(apart) << m << " and " << n << " run together";
                }
            }
            forms::unloadAllForms();
            forms::testing::settle();
        }
    }
    forms::resetScreenPixels();
}

// A grid row with only ordinary figures keeps its boxes where they are
// laid out, also once a wide figure in it is typed over; a longer one
// shows at the boxes' own size in the room its neighbours leave, which keep
// their amounts at that size, and its row goes back to its boxes as laid
// out once it is short again.
TEST_F(ExpenseAnalysisTest, OrdinaryExpensesKeepTheirBoxesAsLaidOut) {
    openAnalysis();
    // The wide amount is typed only to be replaced at once: the row must come back to its laid-out
    // boxes and not stay as it was spread for the longer figure.
    type(w->月薪资[4], "31112227150.85");
    type(w->月薪资[4], "1234.5");
    type(w->月水电[9], "123456.78");
    w->分析年.SetFocus();
    for (int r = 1; r <= 8; ++r) {
        for (int m = 1; m <= 12; ++m) {
            SCOPED_TRACE("row " + std::to_string(r) + ", month " + std::to_string(m));
            const forms::TextBox& box = w->expenseBox(r, m);
            EXPECT_EQ(box.FontSize(), 9.75);
            EXPECT_EQ(box.Top(), expense_layout::rowTop(r));
            EXPECT_EQ(box.Height(), 195);
            // September's 123456.78 borrows room from the boxes around it, so left edge and width
            // are not fixed in this row. Size, top and height are still checked for it above.
            if (r == 2) continue;  // 房租水电, where September is typed
            EXPECT_EQ(box.Left(), expense_layout::kGridLefts[static_cast<std::size_t>(m - 1)]);
            EXPECT_EQ(box.Width(), 735);
        }
    }
    const forms::TextBox& september = w->月水电[9];
    // The box may move, but its middle has to stay within 260 twips, a third of a column, of
    // September's place.
    EXPECT_NEAR(september.Left() + september.Width() / 2, expense_layout::kGridLefts[8] + 735.0 / 2, 780.0 / 3);
    // The box itself must have grown: less its two edit margins it has to hold the whole text at
    // the size of 9.75.
    EXPECT_GE(september.Width() - 2 * forms::metrics::kEditMargin * forms::kTwipsPerPixel,
              forms::textWidth(september.Font(), "123456.78"));
    const auto findings = forms::testing::fitFindingsOf(*w, {&w->月水电[8], &september, &w->月水电[10]});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);

    // With a short figure the borrowed room is given back, and all twelve boxes return to their
    // own columns and the width of 735.
    type(w->月水电[9], "5");
    w->分析年.SetFocus();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w->月水电[m].Left(), expense_layout::kGridLefts[static_cast<std::size_t>(m - 1)]) << m;
        EXPECT_EQ(w->月水电[m].Width(), 735) << m;
    }
}

// A month and the top its cap should have; the body's top and height are worked out from that.
struct BarCase {
    int month;
    double capTop;
};

TEST_F(ExpenseAnalysisTest, IncomeBarsStandInProportionTheGreatestAThousandTwipsHigh) {
    const std::pair<int, const char*> incomes[] = {{1, "100"}, {2, "50"}, {3, "30"}, {5, "-10"}};
    for (const auto& [month, amount] : incomes) writeMonth(2026, month, sale(amount));
    openAnalysis();
    // The greatest income, 100, gets 1000 twips: 1755 - 1000 = 755. An income of 50 gets 500 and
    // ends at 1255, one of 30 gets 300 and ends at 1455. Months with no income or a negative one
    // stay at 1755.
    const BarCase cases[] = {{1, 755}, {2, 1255}, {3, 1455}, {4, 1755}, {5, 1755}, {12, 1755}};
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.month);
        EXPECT_EQ(w->收入剂量[c.month].Top(), c.capTop);
        // The body begins under the cap, 105 twips further down, and ends at 1860. January's runs
        // from 860 to 1860; a month without a bar starts at 1860 and has no height.
        EXPECT_EQ(w->中间[c.month].Top(), c.capTop + 105);
        EXPECT_EQ(w->中间[c.month].Height(), 1860 - (c.capTop + 105));
        EXPECT_EQ(w->中间[c.month].Left(), w->收入剂量[c.month].Left());
    }
    // December does not follow the spacing of the other columns: 1080 + 780 x 11 would be 9660,
    // but its bar stands at 9600. November at 8880 still does.
    EXPECT_EQ(w->收入剂量[12].Left(), 9600);
    EXPECT_EQ(w->收入剂量[11].Left(), 1080 + 780 * 10);
}

TEST_F(ExpenseAnalysisTest, WithoutIncomeEveryIncomeBodyStaysOutOfSight) {
    // With -10 as the only income there is no greatest value above zero to scale by, so the bodies
    // are moved out of sight. In the test above the same -10 merely gave a body without height,
    // because other months had income.
    writeMonth(2026, 2, sale("-10"));
    openAnalysis();
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(w->收入剂量[m].Top(), 1755);
        EXPECT_EQ(w->中间[m].Top(), -2000);
    }
}

// ---- Loading a year again, another year -----------------------------------------------

TEST_F(ExpenseAnalysisTest, TheSameYearAgainKeepsTypedValuesAnotherYearDiscardsThem) {
    writeAnalysisFile(storedLine("2025年", 2, "电费", "40"));
    openAnalysis();
    type(w->月进额[1], "55");
    // Clicking again for the year already loaded must not read the stored rows over what has been
    // typed.
    click(w->统计分析);
    EXPECT_EQ(w->月进额[1].Text(), "55");
    chooseYear("2026年");
    EXPECT_EQ(w->月进额[1].Text(), "55") << "picking the year shown does not reload";

    chooseYear("2025年");
    EXPECT_EQ(w->分析年.Tag(), "2025年");
    EXPECT_EQ(w->月进额[1].Text(), "0");
    EXPECT_EQ(w->月水电[1].Text(), "40");
    EXPECT_EQ(w->自订标签[1].Caption(), "电费");
    EXPECT_EQ(w->月支出[1].Caption(), "40");
    // The 55 was never saved and the file holds no rows for 2026, so going back gives zeros and
    // the default labels, with nothing left over from 2025.
    chooseYear("2026年");
    EXPECT_EQ(w->月进额[1].Text(), "0");
    EXPECT_EQ(w->月水电[1].Text(), "0");
    EXPECT_EQ(w->自订标签[1].Caption(), "房租水电");
    EXPECT_EQ(w->分析年.ListCount(), 20) << "the list is filled once";
}

TEST_F(ExpenseAnalysisTest, AnotherQueryModeHidesThePanelWithoutTouchingIt) {
    openAnalysis();
    type(w->月薪资[4], "12");
    // Choosing another mode just hides the panel; the typed 12 is still in its box when the button
    // shows it again.
    chooseMode(*w, "每月收入统计");
    EXPECT_FALSE(w->统计分析窗.Visible());
    click(w->统计分析);
    EXPECT_TRUE(w->统计分析窗.isShowing());
    EXPECT_EQ(w->月薪资[4].Text(), "12");
}

// ---- The year typed by hand ---------------------------------------------------------------

TEST_F(ExpenseAnalysisTest, AYearTextThatIsNoYearIsRefusedAndNoFileOpened) {
    writeMonth(2026, 1, sale("10"));
    openAnalysis();
    type(w->月进额[1], "7");
    std::vector<std::string> opened;
    // The hooks serve as recorders here: they note each path and return false, so no access is
    // made to fail. They are installed after the panel is open, which keeps its own reading out of
    // the lists.
    setReadFaultForTests([&opened](std::string_view path) {
        opened.emplace_back(path);
        return false;
    });
    std::vector<std::string> written;
    setWriteFaultForTests([&written](std::string_view path) {
        written.emplace_back(path);
        return false;
    });
    // One text would lead out of the folder, one has a quote, one lacks the closing 年, one
    // contains a comma and one has letters for digits. The year becomes part of file names and of
    // the stored rows, so none of them may get that far.
    for (const char* text : {"2025年\\..\\x", "20\"5年", "2025", "2025,年", "abcd年"}) {
        SCOPED_TRACE(text);
        w->分析年.setText(text);
        messages.expect(kYearHint);
        click(w->统计分析);
        EXPECT_EQ(messages.shown().back().title, "问题提示");
        // Saving checks the text on its own, so the same hint is expected a second time.
        messages.expect(kYearHint);
        click(w->储存分析);
    }
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(written.empty());
    // Refusing a text leaves the loaded year whole: its tag, the typed 7 and the income of January
    // are unchanged.
    EXPECT_EQ(w->分析年.Tag(), "2026年");
    EXPECT_EQ(w->月进额[1].Text(), "7");
    EXPECT_EQ(w->月收入[1].Caption(), "10.00");
}

TEST_F(ExpenseAnalysisTest, AValidYearTypedByHandLoadsItsFiles) {
    writeMonth(2011, 6, saleLine("饮料", "0", "8", "1", "2011年6月1日"));
    openAnalysis();
    // 2011 is set as text and not picked, so nothing happens until the button is clicked.
    w->分析年.setText("2011年");
    click(w->统计分析);
    EXPECT_EQ(w->分析年.Tag(), "2011年");
    EXPECT_EQ(w->月收入[6].Caption(), "8.00");
}

// ---- Read errors ---------------------------------------------------------------------------

// 2026 loaded with its stored rows and a value typed, then 2025, whose
// March file is damaged, picked in the year box: after the message the
// panel shows 2025 with nothing read (no figure of 2026 under its name and
// no year short of its damaged months), takes no typing, refuses a save,
// and a retry or 2026 picked again reads the files anew.
TEST_F(ExpenseAnalysisTest, AfterADamagedYearThePanelShowsNothingOfTheYearShownBefore) {
    // Both years have stored rows. The 7 of 2025 must not appear either, although the analysis
    // file itself is readable.
    const std::string stored = storedLine("2026年", 1, "进货", "12") + storedLine("2025年", 2, "房租", "7");
    writeAnalysisFile(stored);
    writeMonth(2026, 2, sale("10", "4"));
    writeMonth(2025, 1, sale("30", "1"));
    // March begins with a sound sale and is followed by a line cut off after three fields. The 5
    // already read, like January's 30, must not be shown as if the year were complete.
    writeMonth(2025, 3, sale("5") + "\"6901\",\"饮料\",\"品名\"\r\n");
    openAnalysis();
    type(w->月进额[1], "9");
    ASSERT_EQ(w->月余额[2].Caption(), "6");
    // Makes sure that a bar was standing for 2026; without this the check that the bodies are
    // hidden later could pass on a panel that had none.
    ASSERT_NE(w->中间[2].Top(), expense_layout::kIncomeBodyHiddenTop);

    messages.expect(kSalesReadError);
    chooseYear("2025年");
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Information);
    EXPECT_EQ(w->分析年.Text(), "2025年");
    EXPECT_TRUE(w->统计分析窗.Visible());
    for (int m = 0; m <= 12; ++m) {
        SCOPED_TRACE(m);
        for (const forms::ControlArray<forms::Label>* row : {&w->月收入, &w->月成本, &w->月利润, &w->月支出, &w->月余额})
            EXPECT_EQ(value((*row)[m]), 0);
        // Element 0 is a total and has neither a bar nor boxes in the grid.
        if (m == 0) continue;
        EXPECT_EQ(w->收入剂量[m].Top(), expense_layout::kCapRestTop);
        EXPECT_EQ(w->中间[m].Top(), expense_layout::kIncomeBodyHiddenTop);
        EXPECT_EQ(w->剩余剂量[m].Top(), expense_layout::kCapRestTop);
        EXPECT_EQ(w->剩余中间[m].Top(), expense_layout::kBalanceBodyHiddenTop);
        for (int r = 1; r <= kExpenseRows; ++r) {
            // The boxes are empty and disabled, unlike the "0" of a year that was read and has no
            // expenses, so the two cannot be confused.
            EXPECT_EQ(w->expenseBox(r, m).Text(), "") << r;
            EXPECT_FALSE(w->expenseBox(r, m).Enabled()) << r;
        }
    }
    for (int r = 1; r <= kExpenseRows; ++r) EXPECT_EQ(value(w->剩余共计A[r]), 0) << r;
    EXPECT_EQ(w->自订标签[0].Caption(), "进货金额");
    EXPECT_FALSE(w->analysisReady);
    EXPECT_EQ(monthBytes(2025, 3), gbk(sale("5") + "\"6901\",\"饮料\",\"品名\"\r\n")) << "nothing is repaired";
    EXPECT_EQ(programEnd.count(), 0);

    // Saving is refused with a message naming the year, and the file is compared byte for byte to
    // prove that the rows of both years are still there.
    messages.expect("2025年 的交易记录读取错误");
    click(w->储存分析);
    EXPECT_EQ(analysisFile(), gbk(stored));

    // The failed year is not taken as loaded, so the button reads the files again and meets the
    // same error instead of keeping the empty panel.
    messages.expect(kSalesReadError);
    click(w->统计分析);
    EXPECT_EQ(messages.pending(), 0u) << "the button tries again";

    // Reading 2026 anew brings back the stored 12 for the typed 9, and the empty boxes can be
    // typed in again.
    chooseYear("2026年");
    EXPECT_EQ(w->月收入[2].Caption(), "10.00");
    EXPECT_EQ(w->月进额[1].Text(), "12") << "the stored rows, the typing discarded";
    EXPECT_TRUE(w->月进额[1].Enabled());
    EXPECT_EQ(w->月余额[2].Caption(), "6");
    EXPECT_TRUE(w->analysisReady);
}

TEST_F(ExpenseAnalysisTest, ASalesFileThatCannotBeOpenedIsTheSameError) {
    writeMonth(2026, 5, sale("10"));
    // Only the file of May fails to open, and the fault is in place before the click; a single
    // unreadable month is enough to stop the loading.
    setReadFaultForTests([](std::string_view path) { return path.find("5月出售记录") != std::string_view::npos; });
    w = &open();
    messages.expect(kSalesReadError);
    click(w->统计分析);
    // No year had been loaded before, so the tag stays empty instead of taking the year shown in
    // the box.
    EXPECT_EQ(w->分析年.Tag(), "");
    EXPECT_FALSE(w->analysisReady);
}

TEST_F(ExpenseAnalysisTest, ADamagedAnalysisFileShowsWhatWasReadAndIsNotSavedOver) {
    // The second line breaks off after January. The row before it is used, but the 1 of the broken
    // line is not, and the row of 2024 lies behind the damage.
    const std::string damaged = storedLine("2026年", 1, "进货", "12") + "\"2026年\",\"2\",\"房租\",\"1\"\r\n" +
                                storedLine("2024年", 3, "薪资", "9");
    writeAnalysisFile(damaged);
    w = &open();
    messages.expect("读取 收支分析 档案时发现错误");
    click(w->统计分析);
    EXPECT_EQ(messages.shown().back().title, "错误提示");
    EXPECT_EQ(w->月进额[1].Text(), "12");
    EXPECT_EQ(w->月水电[1].Text(), "0");
    EXPECT_EQ(w->月支出[1].Caption(), "12");
    // The panel counts as ready and can be worked with. That alone does not permit a save: the
    // damaged file is guarded by a check of its own, since writing it anew could lose the row of
    // 2024.
    EXPECT_TRUE(w->analysisReady);

    messages.expect("收支分析 档案有错误，为保护其他年度的资料，暂不储存");
    click(w->储存分析);
    EXPECT_EQ(analysisFile(), gbk(damaged));
}

// ---- Typing, computing, balance bars --------------------------------------------------------

TEST_F(ExpenseAnalysisTest, TypingAHundredIntoJanuaryPurchasesShowsItInFiveCaptions) {
    openAnalysis();
    // One amount has to reach the month's expense and balance, the row's total and the two yearly
    // totals, since they are all worked out again after a change.
    type(w->月进额[1], "100");
    EXPECT_EQ(w->月进额[1].Text(), "100");
    EXPECT_EQ(w->editedMonth, 1);
    EXPECT_EQ(w->月支出[1].Caption(), "100");
    EXPECT_EQ(w->月余额[1].Caption(), "-100");
    EXPECT_EQ(w->剩余共计A[1].Caption(), "100");
    EXPECT_EQ(w->月支出[0].Caption(), "100");
    EXPECT_EQ(w->月余额[0].Caption(), "-100");
    EXPECT_EQ(w->剩余剂量[1].Top(), 1755) << "a negative balance has an empty bar";
}

TEST_F(ExpenseAnalysisTest, AfterAnySeriesOfEditsEveryTotalIsTheSumOfItsParts) {
    writeMonth(2026, 1, sale("500", "120"));
    writeMonth(2026, 7, sale("80.25"));
    openAnalysis();
    // January's purchases are set twice, 100 and then 250, so that totals which merely added up
    // the changes would come out wrong. "1.2.3" is a text that the grid accepts although it is no
    // proper number.
    const struct {
        int row, month;
        const char* text;
    } edits[] = {{1, 1, "100"}, {2, 1, "33.3"}, {8, 1, "0.7"}, {3, 7, "12.5"}, {5, 12, "1.2.3"},
                 {1, 1, "250"}, {6, 3, "99"},   {7, 7, "0.05"}, {4, 12, "7"}};
    for (const auto& e : edits) type(w->expenseBox(e.row, e.month), e.text);
    // The sums are worked out here from the texts in the boxes and compared with the captions. The
    // small tolerance allows for the rounding of binary fractions.
    double expenseSum = 0, balanceSum = 0;
    for (int m = 1; m <= 12; ++m) {
        double monthSum = 0;
        for (int r = 1; r <= 8; ++r) monthSum += numberOf(w->expenseBox(r, m).Text());
        EXPECT_NEAR(value(w->月支出[m]), monthSum, 1e-9) << m;
        EXPECT_NEAR(value(w->月余额[m]), value(w->月利润[m]) - monthSum, 1e-9) << m;
        expenseSum += value(w->月支出[m]);
        balanceSum += value(w->月余额[m]);
    }
    for (int r = 1; r <= 8; ++r) {
        double rowSum = 0;
        for (int m = 1; m <= 12; ++m) rowSum += numberOf(w->expenseBox(r, m).Text());
        EXPECT_NEAR(value(w->剩余共计A[r]), rowSum, 1e-9) << r;
    }
    EXPECT_NEAR(value(w->月支出[0]), expenseSum, 1e-9);
    EXPECT_NEAR(value(w->月余额[0]), balanceSum, 1e-9);
    // December holds "1.2.3", which counts as 1.2, and 7, which makes 8.2.
    EXPECT_EQ(w->月支出[12].Caption(), "8.2") << "1.2.3 counts up to its second point";
    EXPECT_EQ(w->月余额[1].Caption(), "96") << "500 - 120 - 250 - 33.3 - 0.7";
}

TEST_F(ExpenseAnalysisTest, EmptyingABoxRecomputesWithTheEmptyBoxCountingNothing) {
    openAnalysis();
    type(w->月水电[5], "60");
    EXPECT_EQ(w->月支出[5].Caption(), "60");
    // Leaving the box and entering it again selects its text, so one press of Backspace empties
    // it.
    w->储存分析.SetFocus();
    w->月水电[5].SetFocus();
    pressKey(*w, forms::key::Back);
    EXPECT_EQ(w->月水电[5].Text(), "");
    EXPECT_EQ(w->月支出[5].Caption(), "0");
    EXPECT_EQ(w->剩余共计A[2].Caption(), "0");
    EXPECT_EQ(w->月支出[0].Caption(), "0");
}

TEST_F(ExpenseAnalysisTest, BalanceBarsStandOnTheScaleOf1395AfterTheLoadingAndAfterTyping) {
    writeMonth(2026, 1, sale("200"));
    writeMonth(2026, 2, sale("100"));
    writeAnalysisFile(storedLine("2026年", 1, "进货", "0"));
    openAnalysis();
    // The greatest balance gets 1395 twips here, not the 1000 of the income chart: 1755 - 1395 =
    // 360.
    EXPECT_EQ(w->剩余剂量[1].Top(), 1755 - 1395);
    EXPECT_EQ(w->剩余剂量[2].Top(), 1755 - 698) << "ratio 2, 697.5 to the even 698";
    EXPECT_EQ(w->剩余中间[2].Top(), 1755 - 698 + 105);
    EXPECT_EQ(w->剩余中间[2].Height(), 1860 - (1755 - 698 + 105));
    // March has no balance, but the chart has others to show, so its body lies at the base without
    // height instead of being moved out of sight.
    EXPECT_EQ(w->剩余中间[3].Top(), 1860);
    EXPECT_EQ(w->剩余中间[3].Height(), 0);

    // January falls to 50: February becomes the greatest and rises too.
    type(w->月进额[1], "150");
    // January is now 200 - 150 = 50 and February, with 100, sets the scale. Typing in one month
    // therefore has to redraw the bars of the others as well.
    EXPECT_EQ(w->剩余剂量[2].Top(), 1755 - 1395);
    EXPECT_EQ(w->剩余中间[2].Height(), 1860 - (1755 - 1395 + 105));
    EXPECT_EQ(w->剩余剂量[1].Top(), 1755 - 698);
    type(w->月进额[1], "250");
    // 200 - 250 is below zero, so January's bar is empty while February keeps the full height.
    EXPECT_EQ(w->剩余剂量[1].Top(), 1755);
    EXPECT_EQ(w->剩余中间[1].Top(), 1860);
    EXPECT_EQ(w->剩余剂量[2].Top(), 1755 - 1395);
}

// ---- Keys and pastes -------------------------------------------------------------------------

TEST_F(ExpenseAnalysisTest, TheGridTakesOnlyDigitsAndPoints) {
    openAnalysis();
    // A sign, letters, a space, a comma and a full-width digit are dropped one by one while the
    // rest is kept: "-5" becomes 5 and "7,5" becomes 75. A second point is let through.
    const std::pair<const char*, const char*> cases[] = {
        {"12a", "12"}, {"-5", "5"}, {"abc", ""}, {"1.2.3", "1.2.3"}, {"３", ""}, {"4 5", "45"}, {"7,5", "75"},
    };
    for (const auto& [typed, shown] : cases) {
        SCOPED_TRACE(typed);
        w->月自订C[8].setText("");
        type(w->月自订C[8], typed);
        EXPECT_EQ(w->月自订C[8].Text(), shown);
    }
    type(w->月自订C[8], "3");
    pasteWithKeys(*w, "99");
    EXPECT_EQ(w->月自订C[8].Text(), "3") << "Ctrl+V is a key like any other";
    // The 3 is selected so that the paste replaces it. The menu's paste is filtered character by
    // character, giving 12.5 for "12a.5", and the totals follow it as they follow typing.
    w->月自订C[8].setSelStart(0);
    w->月自订C[8].setSelLength(1);
    pasteFromMenu(w->月自订C[8], "12a.5");
    EXPECT_EQ(w->月自订C[8].Text(), "12.5");
    EXPECT_EQ(w->月支出[8].Caption(), "12.5");
}

TEST_F(ExpenseAnalysisTest, EnteringABoxSelectsItsWholeText) {
    openAnalysis();
    type(w->月薪资[3], "1234");
    w->月进额[1].SetFocus();
    w->月薪资[3].SetFocus();
    EXPECT_EQ(w->月薪资[3].SelStart(), 0);
    // Four characters are selected, the whole of "1234", so the next key replaces the amount
    // instead of adding to it.
    EXPECT_EQ(w->月薪资[3].SelLength(), 4);
    typeText(*w, "5");
    EXPECT_EQ(w->月薪资[3].Text(), "5");
}

TEST_F(ExpenseAnalysisTest, TabRunsRowByRowFromJanuaryToDecember) {
    openAnalysis();
    forms::testing::activateWindow(*w);
    w->月进额[1].SetFocus();
    pressKey(*w, forms::key::Tab);
    EXPECT_TRUE(w->月进额[2].hasFocus());
    // From December the focus goes on to January of the next row, not to a label or a total in
    // between.
    w->月进额[12].SetFocus();
    pressKey(*w, forms::key::Tab);
    EXPECT_TRUE(w->月水电[1].hasFocus());
    w->月自订D[12].SetFocus();
    pressKey(*w, forms::key::Tab);
    EXPECT_TRUE(w->月自订E[1].hasFocus());
}

// A year of long amounts typed with Tab between the months, in the first
// row under the chart and in the wages row: the row staggers as the
// amounts grow, and Tab still runs January to December, then on to the
// next row.
TEST_F(ExpenseAnalysisTest, TabRunsJanuaryToDecemberThroughAStaggeredRow) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const int row : {1, 3}) {
            for (const char* amount : {"1234567.89", "31112227150.85"}) {
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", row " +
                             std::to_string(row) + ", " + amount);
                forms::setScreenPixels(width, height);
                openAnalysis();
                forms::testing::activateWindow(*w);
                w->expenseBox(row, 1).SetFocus();
                for (int m = 1; m <= 12; ++m) {
                    // Tab enters each box with its "0" selected, so the amount replaces it. The
                    // row is laid out anew while this goes on, and the focus must not be lost or
                    // sent elsewhere by it.
                    typeText(*w, amount);
                    pressKey(*w, forms::key::Tab);
                }
                // January and February on different heights prove that the row really is on two
                // lines; without that the test would say nothing about the order in a staggered
                // row.
                ASSERT_NE(w->expenseBox(row, 1).Top(), w->expenseBox(row, 2).Top()) << "the row staggered";
                for (int m = 1; m <= 12; ++m) EXPECT_EQ(w->expenseBox(row, m).Text(), amount) << m;
                // Twelve presses of Tab have led past December into the next row, where nothing
                // has been typed.
                EXPECT_TRUE(w->expenseBox(row + 1, 1).hasFocus());
                EXPECT_EQ(w->expenseBox(row + 1, 1).Text(), "0");
                forms::unloadAllForms();
                forms::testing::settle();
            }
        }
    }
    forms::resetScreenPixels();
}

TEST_F(ExpenseAnalysisTest, AHoveredBoxTurnsYellowUntilThePointerCrossesTheArea) {
    openAnalysis();
    mouseMove(w->月自订A[6]);
    // Moving straight from one box to another leaves the first one yellow; both go back when the
    // pointer crosses the area between them.
    mouseMove(w->月薪资[2]);
    EXPECT_EQ(w->月自订A[6].BackColor(), rgb(255, 255, 192));
    EXPECT_EQ(w->月薪资[2].BackColor(), rgb(255, 255, 192));
    mouseMove(w->扣支区, 0, 0, 30, 30);
    EXPECT_EQ(w->月自订A[6].BackColor(), rgb(212, 255, 212));
    EXPECT_EQ(w->月薪资[2].BackColor(), rgb(212, 255, 212));
}

// ---- Row labels ------------------------------------------------------------------------------

TEST_F(ExpenseAnalysisTest, TheLabelEditorOpensOverTheLabelAndCopiesEveryKeystroke) {
    openAnalysis();
    doubleClick(w->自订标签[4]);
    EXPECT_TRUE(w->标签修改.isShowing());
    EXPECT_TRUE(w->标签修改.hasFocus());
    EXPECT_EQ(w->标签修改.Top(), w->自订标签[4].Top());
    EXPECT_EQ(w->标签修改.Left(), 0);
    // The tag keeps the index of the label being edited, counted from 0, so that the keystrokes
    // can be copied to the right one.
    EXPECT_EQ(w->标签修改.Tag(), "4");
    EXPECT_EQ(w->标签修改.Text(), "自订项目");

    // Selects the four characters of the default label, so that the typing replaces them.
    w->标签修改.setSelStart(0);
    w->标签修改.setSelLength(4);
    // The quote is dropped, as it would end the quoted field of the stored row too early. The
    // comma is kept, since it does no harm between quotes.
    typeText(*w, "水\"费,");
    EXPECT_EQ(w->标签修改.Text(), "水费,");
    EXPECT_EQ(w->自订标签[4].Caption(), "水费,");
    pasteWithKeys(*w, "XX");
    EXPECT_EQ(w->自订标签[4].Caption(), "水费,");
    // Ctrl+V is ignored here as in the grid, but the menu's paste works and goes through the same
    // filter: a"b arrives as ab.
    pasteFromMenu(w->标签修改, "a\"b");
    EXPECT_EQ(w->自订标签[4].Caption(), "水费,ab");
    typeText(*w, "\r");
    EXPECT_FALSE(w->标签修改.Visible());
    EXPECT_EQ(w->自订标签[4].Caption(), "水费,ab");
}

TEST_F(ExpenseAnalysisTest, AGridChangeAClickOnTheAreaOrOnALabelHidesTheEditor) {
    openAnalysis();
    // Three ways of leaving the editor without pressing Enter. They are stored as functions so
    // that each can be run on an editor freshly opened.
    const std::vector<std::function<void()>> closers = {
        [&] { type(w->月进额[2], "5"); },
        [&] { click(w->扣支区, 30, 30); },
        [&] { click(w->自订标签[7]); },
    };
    for (const auto& close : closers) {
        doubleClick(w->自订标签[1]);
        ASSERT_TRUE(w->标签修改.Visible());
        close();
        EXPECT_FALSE(w->标签修改.Visible());
    }
}

// ---- Saving ------------------------------------------------------------------------------------

TEST_F(ExpenseAnalysisTest, SavingTellsOfItAndNeitherReloadsNorRecomputes) {
    writeAnalysisFile(storedLine("2025年", 1, "旧", "3"));
    openAnalysis();
    // The box keeps the amount as typed, with its leading and trailing zeros, while the file
    // receives the plain number 12.5.
    type(w->月进额[1], "0012.50");
    messages.expect("完成 结算表格储存");
    click(w->储存分析);
    const MessageRequest& done = messages.shown().back();
    EXPECT_EQ(done.title, "储存完成");
    EXPECT_EQ(done.icon, MsgIcon::None);
    EXPECT_EQ(w->月进额[1].Text(), "0012.50");
    EXPECT_EQ(w->分析年.Tag(), "2026年");
    // The row of 2025 is kept in front, followed by the eight rows of 2026, those with zeros
    // included.
    std::string expected = storedLine("2025年", 1, "旧", "3") + storedLine("2026年", 1, "进货金额", "12.5");
    const char* labels[] = {"房租水电", "员工薪资", "自订项目", "自订项目", "自订项目", "自订项目", "自订项目"};
    for (int r = 2; r <= 8; ++r) expected += storedLine("2026年", r, labels[r - 2], "0");
    EXPECT_EQ(analysisFile(), gbk(expected));
}

TEST_F(ExpenseAnalysisTest, AFailedWriteSaysWhichFileAndNotThatItIsDone) {
    writeAnalysisFile(storedLine("2025年", 1, "旧", "3"));
    openAnalysis();
    type(w->月进额[1], "8");
    // Only writing the analysis file fails. The message has to name that file, and the old
    // contents must still be there afterwards.
    setWriteFaultForTests([](std::string_view path) { return path.find("收支分析") != std::string_view::npos; });
    messages.expect("收支分析.zip");
    click(w->储存分析);
    EXPECT_FALSE(messages.anyShownContaining("完成 结算表格储存"));
    EXPECT_EQ(analysisFile(), gbk(storedLine("2025年", 1, "旧", "3")));
}

TEST_F(ExpenseAnalysisTest, AYearTypedButNotLoadedIsNotSavedWithTheRowsOfTheYearShown) {
    writeAnalysisFile(storedLine("2025年", 1, "旧", "3"));
    openAnalysis();
    type(w->月进额[1], "8");
    // The box now says 2025 while the panel holds 2026. Saving by the box would put the rows of
    // 2026 under 2025, so it is refused until that year is loaded.
    w->分析年.setText("2025年");
    messages.expect("请先按 [统计分析] 载入 2025年");
    click(w->储存分析);
    EXPECT_EQ(analysisFile(), gbk(storedLine("2025年", 1, "旧", "3")));
}

TEST_F(ExpenseAnalysisTest, TheRowsComeBackAfterSavingClosingAndOpeningAgain) {
    主视窗& main = start();
    main.读取档案.setEnabled(false);
    main.setVisible(false);
    openAnalysis();
    type(w->月进额[3], "1200");
    type(w->月水电[3], "350.5");
    type(w->月自订E[12], "9");
    doubleClick(w->自订标签[2]);
    // Selects the four characters of 员工薪资, and the "\r" typed after the new name closes the
    // editor. The comma in the name has to survive being written and read again.
    w->标签修改.setSelStart(0);
    w->标签修改.setSelLength(4);
    typeText(*w, "工资,奖金\r");
    messages.expect("完成 结算表格储存");
    click(w->储存分析);
    click(w->取消);
    EXPECT_TRUE(main.Visible());
    EXPECT_FALSE(forms::isLoaded<查询记录>());

    // The form was unloaded, so this is a new one that knows nothing but the file; w is set to it
    // by the call.
    openAnalysis();
    EXPECT_EQ(w->分析年.Text(), "2026年");
    EXPECT_EQ(w->月进额[3].Text(), "1200");
    EXPECT_EQ(w->月水电[3].Text(), "350.5");
    EXPECT_EQ(w->月自订E[12].Text(), "9");
    EXPECT_EQ(w->自订标签[2].Caption(), "工资,奖金");
    // 1200 + 350.5 = 1550.5 for March. With December's 9 and no sales, the year's balance is
    // -1559.5.
    EXPECT_EQ(w->月支出[3].Caption(), "1550.5");
    EXPECT_EQ(w->月余额[0].Caption(), "-1559.5");
}

}  // namespace
}  // namespace tallyro
