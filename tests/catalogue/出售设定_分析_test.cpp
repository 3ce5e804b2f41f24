// The sales analysis chart's table on both screens: every month's income,
// cost and profit read whole under their own month, however wide.
#include "catalogue/出售设定.h"

#include "catalogue_window_fixture.h"
#include "stores/sales_file.h"
#include "support/forms/fit_check.h"
#include "support/forms/month_figures_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using test::gbk;

// A sale line as the counter writes it: unit cost, amount and quantity bare.
std::string saleLine(const std::string& cost, const std::string& amount, const std::string& quantity) {
    return "\"6901\",\"饮料\",\"可乐\",\"330ml\"," + cost + "," + amount + "," + quantity +
           ",\"\",\"\",\"2026年3月8日\",\"\",\"\",\"\",\"C17\",43\r\n";
}

struct Screen {
    int width, height;
};
constexpr Screen kScreens[] = {{800, 600}, {1280, 1024}};

class SalesChartFiguresTest : public test::CatalogueWindowFixture {
protected:
    void SetUp() override {
        CatalogueWindowFixture::SetUp();
        test::setFixedClock(2026, 12, 20);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        CatalogueWindowFixture::TearDown();
    }
    // Each month of 2026 sells the line given for it.
    void writeYear(const std::array<std::string, 12>& lines) {
        for (int m = 1; m <= 12; ++m) {
            const std::string& line = lines[static_cast<std::size_t>(m - 1)];
            if (!line.empty()) folder.writeBytes(monthlySalesFile(2026, m), gbk(line));
        }
    }
    出售设定& analyseOn(const Screen& screen) {
        forms::setScreenPixels(screen.width, screen.height);
        出售设定& w = openLoaded();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        click(w.出售分析);
        return w;
    }
};

// A row of the chart's table and the room between the rules around it.
struct TableRow {
    const forms::ControlArray<forms::Label>* figures;
    double top, bottom;
};
std::array<TableRow, 3> tableRows(const 出售设定& w) {
    const double barsEnd = w.底座[1].Top() + w.底座[1].Height();
    return {{{&w.月收入, barsEnd, w.Line3.Y1()},
             {&w.月成本, w.Line3.Y1() + 15, w.Line5.Y1()},
             {&w.月利润, w.Line5.Y1() + 15, w.Line4.Y1()}}};
}

// Each row's month figures clear of each other and of their rules, and every
// figure of the three rows whole.
void expectMonthFiguresWhole(出售设定& w) {
    for (const TableRow& row : tableRows(w)) {
        for (const std::string& fault :
             forms::testing::monthFigureFaults(*row.figures, w.收入剂量, row.top, row.bottom))
            ADD_FAILURE() << fault;
    }
    const auto findings =
        forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入, &w.月成本, &w.月利润}));
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
}

std::array<std::string, 12> everyMonth(const std::string& line) {
    std::array<std::string, 12> lines;
    lines.fill(line);
    return lines;
}

// Income 123455554432.11 (15 characters) at a cost of 246911108864.22: a
// profit of -123455554432.11, 16 characters.
const std::string kWidestSale = saleLine("2469135.78", "123455554432.11", "99999");
const std::string kTenFigureSale = saleLine("987654.32", "1234567.89", "1");

TEST_F(SalesChartFiguresTest, EveryMonthsFiguresReadWholeUnderTheirOwnMonth) {
    std::array<std::string, 12> marchAndApril = everyMonth(kTenFigureSale);
    marchAndApril[2] = marchAndApril[3] = kWidestSale;
    std::array<std::string, 12> decemberAmongSmall = everyMonth(saleLine("1", "12.5", "3"));
    decemberAmongSmall[11] = kWidestSale;
    struct Case {
        const char* name;
        std::array<std::string, 12> lines;
        int wideMonth;
    };
    const Case cases[] = {
        {"every month 15 and 16 characters", everyMonth(kWidestSale), 6},
        {"March and April 15 characters among 10", marchAndApril, 4},
        {"December 15 characters among short ones", decemberAmongSmall, 12},
        {"a big shop's year", everyMonth(kTenFigureSale), 0},
    };
    for (const Screen& screen : kScreens) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(screen.width) + " x " +
                         std::to_string(screen.height));
            writeYear(c.lines);
            出售设定& w = analyseOn(screen);
            if (c.wideMonth != 0) {
                EXPECT_EQ(w.月收入[c.wideMonth].Caption(), "123455554432.11");
                EXPECT_EQ(w.月利润[c.wideMonth].Caption(), "-123455554432.11");
            }
            expectMonthFiguresWhole(w);
            reopen();
        }
    }
}

// Eleven-digit income, cost and profit in every month (23456789012,
// 11111111100, 12345677912) and twelve-digit totals: on both screens every
// figure and every total shows at the chart's own size, the months of a
// row on two staggered lines between its rules.
TEST_F(SalesChartFiguresTest, ElevenDigitMonthsAndTheirTotalsShowAtTheChartsOwnSize) {
    for (const Screen& screen : kScreens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        writeYear(everyMonth(saleLine("1111111.11", "23456789012", "10000")));
        出售设定& w = analyseOn(screen);
        ASSERT_EQ(w.月收入[1].Caption(), "23456789012");
        ASSERT_EQ(w.月成本[1].Caption(), "11111111100");
        ASSERT_EQ(w.月利润[1].Caption(), "12345677912");
        ASSERT_EQ(w.月收入[0].Caption(), "281481468144");
        for (const TableRow& row : tableRows(w)) {
            for (int m = 0; m <= 12; ++m) EXPECT_EQ((*row.figures)[m].FontSize(), 9) << (*row.figures)[m].Caption();
            for (const std::string& fault :
                 forms::testing::monthFigureFaults(*row.figures, w.收入剂量, row.top, row.bottom))
                ADD_FAILURE() << fault;
        }
        EXPECT_LE(w.Line4.Y1() + 15, w.查询视窗.Height()) << "the last rule inside the chart";
        EXPECT_LE(w.年分析窗.Top() + w.年分析窗.Height(), w.ScaleHeight()) << "the panel inside the window";
        const auto findings =
            forms::testing::fitFindingsOf(w, forms::testing::elementsOf({&w.月收入, &w.月成本, &w.月利润}));
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        const std::vector<forms::testing::FitAllowance> underThePanel = {{&w.说明文字[0], "under the chart's panel"}};
        const auto panelFindings = forms::testing::fitFindings(w, underThePanel);
        EXPECT_TRUE(panelFindings.empty()) << forms::testing::describe(panelFindings);
        reopen();
    }
}

// The pixel rows a label's caption takes on screen, from its first dark
// pixel to its last.
int inkRows(forms::Label& label) {
    int first = -1, last = -1;
    const int rows = static_cast<int>(label.Height() / forms::kTwipsPerPixel);
    for (int y = 0; y < rows; ++y) {
        if (forms::testing::shownInk(label, 0, y * forms::kTwipsPerPixel, label.Width(), forms::kTwipsPerPixel) == 0)
            continue;
        if (first < 0) first = y;
        last = y;
    }
    return first < 0 ? 0 : last - first + 1;
}

// A year of 10000001959.99 income at a cost of 8763902219.59, in one
// month or spread over the twelve: on both screens each total shows whole
// inside the chart, its digits at least 6 pixels high, the months giving up
// the room it needs.
TEST_F(SalesChartFiguresTest, LargeTotalsShowWholeAndReadable) {
    std::array<std::string, 12> oneMonth{};
    oneMonth[0] = saleLine("8763900000", "9999999999.99", "1");
    oneMonth[1] = saleLine("2219.59", "1960", "1");
    std::array<std::string, 12> spread = everyMonth(saleLine("730325000", "833333333.33", "1"));
    spread[11] = saleLine("730327219.59", "833335293.36", "1");
    for (int n = 0; n < 4; ++n) {
        const Screen& screen = kScreens[n % 2];
        std::array<std::string, 12> lines = n < 2 ? spread : oneMonth;
        for (std::string& line : lines)
            if (line.empty()) line = saleLine("0", "0", "0");
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height) +
                     (n < 2 ? ", every month" : ", one month"));
        writeYear(lines);
        出售设定& w = analyseOn(screen);
        ASSERT_EQ(w.月收入[0].Caption(), "10000001959.99");
        ASSERT_EQ(w.月成本[0].Caption(), "8763902219.59");
        ASSERT_EQ(w.月利润[0].Caption(), "1236099740.4");
        for (forms::Label* total : {&w.月收入[0], &w.月成本[0], &w.月利润[0]}) {
            SCOPED_TRACE(total->Caption());
            EXPECT_TRUE(forms::testing::captionShownWhole(*total));
            EXPECT_LE(total->Left() + forms::textWidth(total->Font(), total->Caption()), w.查询视窗.Width())
                << "inside the chart";
            EXPECT_EQ(total->FontSize(), 9) << "at the chart's own size";
            EXPECT_GE(inkRows(*total), 6) << "digits drawn at " << total->FontSize() << " points";
        }
        expectMonthFiguresWhole(w);
        EXPECT_LE(w.年分析窗.Left() + w.年分析窗.Width(), w.ScaleWidth()) << "the panel inside the window";
        reopen();
    }
}

}  // namespace
}  // namespace tallyro
