// Every text of the record-query window shown whole, in every mode, with a
// busy shop's year: every month sold in, 12-character names and categories,
// amounts of ten characters, the last day of the year.
#include <functional>

#include "record_browser_fixture.h"
#include "platform/forms/picture_store.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::describe;
using forms::testing::FitFinding;
using forms::testing::fitFindings;
using test::Sale;

// The findings less those of `control` whose problem begins with `problem`.
std::vector<FitFinding> without(std::vector<FitFinding> findings, const forms::Control& control,
                                std::string_view problem) {
    std::erase_if(findings, [&](const FitFinding& f) { return f.control == &control && f.problem.starts_with(problem); });
    return findings;
}

const std::string kLongName = "特级冷榨山茶花籽食用油瓶";   // 12 characters
const std::string kLongCategory = "进口高级调味油脂食品礼盒";  // 12 characters
// Eighteen lines a month: a month of 1234574.28, a year of 14814891.36.
const std::string kAmount = "68587.46";
const std::string kCost = "54321.09";

struct ScreenPixels {
    int width, height;
};

// On the largest screens and on the smallest, where the window is as high
// as the screen.
class RecordQueryFitTest : public test::RecordBrowserTest, public ::testing::WithParamInterface<ScreenPixels> {
protected:
    void SetUp() override {
        RecordBrowserTest::SetUp();
        forms::setScreenPixels(GetParam().width, GetParam().height);
        test::setFixedClock(2026, 12, 31);
        Sale goods{.barcode = "6901234567890", .category = kLongCategory, .name = kLongName, .spec = "1800毫升装"};
        writeCatalogueGoods({{goods.category, goods.name, goods.spec}});
        for (int m = 1; m <= 12; ++m) writeSales(2026, m, busyMonth(goods, m));
    }

    // Receipts of several lines on the first and the last days of the month,
    // one on account.
    static std::vector<Sale> busyMonth(Sale goods, int month) {
        std::vector<Sale> sales;
        const int last = month == 2 ? 28 : (month == 4 || month == 6 || month == 9 || month == 11) ? 30 : 31;
        for (int day : {1, 12, last}) {
            for (int line = 0; line < 6; ++line) {
                Sale s = goods;
                s.cost = kCost;
                s.amount = kAmount;
                s.quantity = "1";
                s.date = "2026年" + std::to_string(month) + "月" + std::to_string(day) + "日";
                if (line == 5) s.customer = "王五六七八九十一二三四五", s.status = "未结帐";
                sales.push_back(s);
            }
        }
        return sales;
    }

    void expectWhole(const std::string& state, std::vector<FitFinding> findings) {
        EXPECT_TRUE(findings.empty()) << state << "\n" << describe(findings);
    }
    void expectWhole(const std::string& state) { expectWhole(state, fitFindings(*w)); }
    // A table larger than the viewport is cut by its edges: the scroll bars
    // bring the rest into sight.
    void expectWholeScrolled(const std::string& state) {
        const forms::Control& table = w->统计表格;
        const forms::Control& viewport = w->列印范围;
        if (table.Left() + table.Width() > viewport.Width()) {
            ASSERT_TRUE(w->卷轴左右.Visible()) << state;
            EXPECT_LE(240 - 360.0 * w->卷轴左右.Max() + table.Width(), viewport.Width()) << state << ": the last column";
        }
        if (table.Top() + table.Height() > viewport.Height()) {
            ASSERT_TRUE(w->卷轴上下.Visible()) << state;
            EXPECT_LE(600 - 360.0 * w->卷轴上下.Max() + table.Height(), viewport.Height()) << state << ": the last row";
        }
        expectWhole(state, without(fitFindings(*w), table, "is cut by the edge of its container"));
    }
    // The page shows the first sheet with the handle at the table's corner:
    // the handle is not printed, and the columns past the sheet's edge are
    // printed on the sheets after it, each with the captions and row labels.
    std::vector<FitFinding> pageFindings() {
        return without(without(fitFindings(*w), w->Picture2, "is drawn past the edge of its surface"), w->Picture2,
                       "is partly covered by a control");
    }
    // The state at every table text size.
    void expectWholeAtEverySize(const std::string& state, const std::function<void(const std::string&)>& check) {
        for (const char* size : {"9", "10", "11", "12"}) {
            chooseText(w->文字大小, size);
            clock.advance(150);
            check(state + " at " + size);
        }
        chooseText(w->文字大小, "10");
        clock.advance(150);
    }
    void openMode(const std::string& mode) {
        w = &open();
        chooseMode(*w, mode);
    }
    // A year of one long-named product sold once a month at `cost` and
    // `price`, shown in the product statistics with its trend chart.
    void showChartOfAYear(const std::string& cost, const std::string& price) {
        for (int m = 1; m <= 12; ++m)
            writeMonth(2026, m, test::goodsSaleLine({kLongCategory, kLongName, "1800毫升装"}, cost, price, "1",
                                                    "2026年" + std::to_string(m) + "月28日"));
        openMode("商品出售统计");
        chooseText(w->查询年份, "2026年");
        chooseText(w->分类清单, kLongCategory);
        clock.advance(150);
    }
};

TEST_P(RecordQueryFitTest, TheWindowLiesWhollyOnTheScreen) {
    w = &open();
    EXPECT_GE(w->Top(), 0) << "the top strip at the screen's edge";
    EXPECT_GE(w->Left(), 0);
    EXPECT_LE(w->Top() + w->Height(), forms::Screen::Height());
    EXPECT_LE(w->Left() + w->Width(), forms::Screen::Width());
}

TEST_P(RecordQueryFitTest, TheTopStripAndEveryModesSelectors) {
    w = &open();
    expectWhole("opened");
    for (const char* mode : {"每日交易记录", "每笔交易查询", "商品出售统计", "每月收入统计"}) {
        chooseMode(*w, mode);
        expectWhole(mode);
    }
}

TEST_P(RecordQueryFitTest, TheDailyListOfABusyMonthAndDay) {
    openMode("每日交易记录");
    expectWhole("this month");
    click(w->显示日期[31]);
    expectWhole("the last day");
}

// The export button, a face of 21 pixels, is too small for "Excel" to be
// read whole: in each of its faces it shows a sheet, the picture of its
// meaning, never the word broken in two or too small to read.
TEST_P(RecordQueryFitTest, TheExcelButtonShowsItsMeaningReadably) {
    openMode("每日交易记录");
    for (const char* face : {"rest", "hover", "pressed"}) {
        if (face == std::string("hover")) forms::testing::mouseMove(w->转至Excel);
        if (face == std::string("pressed")) forms::testing::mouseDown(w->转至Excel);
        expectWhole(face, forms::testing::fitFindingsOf(*w, {&w->转至Excel}));
        const auto caption = forms::图库::captionShown(w->转至Excel.Picture(), forms::PixelSize(21, 21));
        EXPECT_FALSE(caption.has_value()) << face << ": " << (caption ? caption->text : "");
    }
}

TEST_P(RecordQueryFitTest, ABusyReceiptAndItsDeleteBox) {
    openMode("每笔交易查询");
    chooseText(w->每笔年份, "2026年");
    chooseText(w->每笔月份, "12月");
    chooseText(w->每笔日期, "31日");
    clock.advance(150);
    expectWholeAtEverySize("the receipt", [this](const std::string& state) { expectWholeScrolled(state); });
    click(w->移除商品[1]);
    ASSERT_TRUE(w->删除或退货.Visible());
    expectWhole("the delete box");
    forms::testing::mouseMove(w->确定删除);
    expectWhole("the delete box's hint on deleting");
    forms::testing::mouseMove(w->确定退货);
    expectWhole("the delete box's hint on returning");
}

TEST_P(RecordQueryFitTest, TheProductStatisticsByMonthByDayAndOfOneProduct) {
    openMode("商品出售统计");
    chooseText(w->查询年份, "2026年");
    chooseText(w->分类清单, kLongCategory);
    clock.advance(150);
    expectWholeAtEverySize("the category's year with its chart", [this](const std::string& state) { expectWhole(state); });
    forms::testing::mouseUp(w->月份文字[12]);
    clock.advance(150);
    expectWholeAtEverySize("December day by day", [this](const std::string& state) { expectWholeScrolled(state); });
    chooseText(w->商品清单, w->商品清单.List(w->商品清单.ListCount() - 1));
    clock.advance(150);
    expectWholeScrolled("one product");
}

TEST_P(RecordQueryFitTest, AChartOfTenCharacterProfitsKeepsItsScaleWhole) {
    showChartOfAYear("0", "9876543.21");
    ASSERT_TRUE(w->走势金额[4].Visible());
    expectWholeAtEverySize("the chart", [this](const std::string& state) { expectWholeScrolled(state); });
}

TEST_P(RecordQueryFitTest, AChartTooSmallToDrawSaysSoWhole) {
    showChartOfAYear("1", "2");
    ASSERT_TRUE(w->无法统计.Visible());
    expectWhole("too small a profit");
}

TEST_P(RecordQueryFitTest, TheMonthlyIncomeInBothArrangements) {
    openMode("每月收入统计");
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    expectWholeAtEverySize("the year", [this](const std::string& state) { expectWholeScrolled(state); });
    chooseText(w->每天月份, w->每天月份.List(w->每天月份.ListCount() - 1));
    clock.advance(50);
    expectWholeScrolled("the last month");
    click(w->每月直表);
    expectWholeScrolled("transposed");
}

// A year of forty categories at the table's 10 points: 44 rows, the last
// (利润共计) whole above the sideways scroll bar once the vertical bar is
// clicked down to its end.
TEST_P(RecordQueryFitTest, TheLastRowOfAYearOfFortyCategoriesIsReachedAtTheEndOfTheScroll) {
    std::vector<test::Goods> goods;
    for (int k = 0; k < 40; ++k) goods.push_back({kLongCategory.substr(0, kLongCategory.size() - 6) + std::to_string(100 + k)});
    writeCatalogueGoods(goods);
    for (int m = 1; m <= 12; ++m) {
        std::string lines;
        for (const test::Goods& g : goods)
            lines += test::goodsSaleLine(g, kCost, kAmount, "1", "2026年" + std::to_string(m) + "月12日");
        writeMonth(2026, m, lines);
    }
    openMode("每月收入统计");
    chooseText(w->文字大小, "10");
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    ASSERT_EQ(w->displayLastRow, 43);
    ASSERT_TRUE(w->卷轴上下.Visible());
    ASSERT_TRUE(w->卷轴左右.Visible());
    forms::ScrollBar& bar = w->卷轴上下;
    const double arrow = 8 * forms::kTwipsPerPixel;
    for (int k = 0; k < 100 && bar.Value() < bar.Max(); ++k) click(bar, bar.Width() / 2, bar.Height() - arrow);
    ASSERT_EQ(bar.Value(), bar.Max());
    // The rows scrolled up pass under the selector bar, as they are meant to.
    const auto findings = without(forms::testing::fitFindingsAtScrollEnd(*w, {&w->卷轴上下, &w->卷轴左右}),
                                  w->统计表格, "is cut by the edge of its container");
    expectWhole("scrolled to the end", without(findings, w->统计表格, "is partly covered by a picture box"));
}

TEST_P(RecordQueryFitTest, ThePrintPageAndItsSettings) {
    openMode("每月收入统计");
    chooseText(w->每天年份, "2026年");
    clock.advance(50);
    click(w->列印);
    expectWhole("the page", pageFindings());
    forms::testing::mouseDown(w->列印功能[1]);
    forms::testing::mouseUp(w->列印功能[1]);
    // Laid over the page on purpose, and gone as the pointer moves onto it.
    expectWhole("the settings", without(pageFindings(), w->Picture2, "is partly covered by a picture box"));
}

TEST_P(RecordQueryFitTest, TheBrowserWithAMonthAYearAndAPickedLine) {
    openBrowser();
    chooseMonth(2026, 12);
    expectWhole("December");
    clickLine(1);
    expectWhole("a picked line");
    ASSERT_TRUE(w->查询日.Visible());
    chooseText(w->查询日, "31日");
    clock.advance(100);
    expectWhole("the last day's lines");
    chooseYear("2026年");
    expectWhole("the year");
}

// Scrolled to its end, each line of the browser's and the daily list shows
// its last column whole.
TEST_P(RecordQueryFitTest, TheBrowsersAndTheDailyListsLinesReachTheirEnds) {
    openBrowser();
    chooseMonth(2026, 12);
    for (forms::ListBox* list : {&w->纪录清单, &w->交易清单}) {
        if (list == &w->交易清单) chooseMode(*w, "每日交易记录");
        ASSERT_GT(list->ListCount(), 1);
        for (int i : {0, 1, list->ListCount() - 1})
            EXPECT_TRUE(forms::testing::lineShownWholeAtRightEnd(*list, i)) << list->List(i);
    }
}

// The browser's list scrolls sideways to the end of its widest line, no
// further: a busy month's list to its last column, and a month of two short
// lines shown after it, which fit the list, without a sideways bar.
TEST_P(RecordQueryFitTest, TheBrowsersListScrollsSidewaysToItsWidestLineOnly) {
    writeSales(2025, 1, {{.barcode = "1", .category = "酒", .name = "酒", .spec = "", .date = "2025年1月5日"}});
    openBrowser();
    chooseMonth(2026, 12);
    ASSERT_GT(w->纪录清单.horizontalExtent(), 0) << "lines wider than the list";
    expectWhole("December");
    chooseMonth(2025, 1);
    ASSERT_EQ(w->纪录清单.ListCount(), 2);
    expectWhole("two short lines after December");
    EXPECT_EQ(forms::testing::sidewaysScrollReach(w->纪录清单), 0) << "no sideways bar for lines that fit";
    chooseYear("2026年");
    expectWhole("the year");
}

TEST_P(RecordQueryFitTest, TheIncomeAndExpensePanelOfABusyYear) {
    w = &open();
    click(w->统计分析);
    for (int r = 1; r <= 8; ++r)
        for (int m = 1; m <= 12; ++m) {
            w->储存分析.SetFocus();
            forms::testing::typeInto(w->expenseBox(r, m), "123456.78");
        }
    expectWhole("every box filled");
}

TEST_P(RecordQueryFitTest, ExpenseRowNamesOfUpToTwelveCharactersAreShownWhole) {
    w = &open();
    click(w->统计分析);
    const char* names[] = {"水电煤气", "员工薪资奖金", "店面装修及设备维修", "广告宣传及印刷费用支出"};
    for (int k = 0; k < 4; ++k) {
        forms::testing::doubleClick(w->自订标签[k]);
        w->标签修改.setSelStart(0);
        w->标签修改.setSelLength(40);
        forms::testing::typeText(*w, std::string(names[k]) + "\r");
    }
    forms::testing::doubleClick(w->自订标签[7]);
    w->标签修改.setSelStart(0);
    w->标签修改.setSelLength(40);
    forms::testing::typeText(*w, kLongName + "\r");
    EXPECT_EQ(w->自订标签[7].Caption(), kLongName);
    expectWhole("renamed rows");
    for (int k = 0; k < 8; ++k) {
        const forms::Label& label = w->自订标签[k];
        EXPECT_LE(label.Top() + label.Height(), 2100 + 300.0 * k + 240) << k << ": across the row's rule";
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, RecordQueryFitTest, ::testing::Values(ScreenPixels{1280, 1024}, ScreenPixels{800, 600}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tallyro
