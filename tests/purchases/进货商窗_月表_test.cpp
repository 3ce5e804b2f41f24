// The monthly supplier table: a month's suppliers with their sums, the
// drawing, and the tick boxes that record the settlement of a supplier.
#include "purchase_views_fixture.h"

#include <functional>

#include "platform/number.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;

class MonthlyTableTest : public PurchaseViewsTest {
protected:
    // A, B, A: A 月结 10 and 现金 5, B 月结 7.
    void writeABA(int m = 3) {
        writeMonth(2026, m, purchaseLine("A", "2", "10", "月结") + purchaseLine("B", "3", "7", "月结") +
                                purchaseLine("A", "4", "5", "现金"));
    }
    static std::array<std::string, 5> row(const 进货商窗& w, int r) {
        return w.monthlySupplierTable[static_cast<std::size_t>(r)];
    }
    static int yearIndex(const forms::ComboBox& years, const std::string& year) {
        for (int i = 0; i < years.ListCount(); ++i)
            if (years.List(i) == year) return i;
        return -1;
    }
};

TEST_F(MonthlyTableTest, AMonthListsItsSuppliersInOrderWithTheirSums) {
    writeABA();
    auto& w = open();
    click(w.查询月份[3]);
    ASSERT_EQ(w.monthlySupplierCount, 3);
    EXPECT_EQ(row(w, 0), (std::array<std::string, 5>{"厂商", "进货量", "月结", "现金", " 结 帐 状 况"}));
    EXPECT_EQ(row(w, 1), (std::array<std::string, 5>{"A", "6", "10", "5", ""}));
    EXPECT_EQ(row(w, 2), (std::array<std::string, 5>{"B", "3", "7", "", ""}));
    EXPECT_EQ(w.月进货表.Tag(), "3");
    EXPECT_EQ(w.shownMonth, 3);
    for (int r = 1; r <= 2; ++r) {
        EXPECT_TRUE(w.未结选[r].Visible());
        EXPECT_EQ(w.未结选[r].Value(), 1);
        EXPECT_EQ(w.未结选[r].ForeColor(), forms::rgb(192, 0, 0));
        EXPECT_EQ(w.已结选[r].Value(), 0);
        EXPECT_EQ(w.已结选[r].Left(), w.月进货表.Width() - w.已结选[r].Width() - 60);
    }
    EXPECT_FALSE(w.未结选[0].Visible());
}

TEST_F(MonthlyTableTest, AMonthWithoutFileShowsTheCaptionRowOnly) {
    writeABA();
    auto& w = open();
    click(w.查询月份[3]);
    click(w.查询月份[4]);
    EXPECT_EQ(w.monthlySupplierCount, 1);
    EXPECT_EQ(w.monthlySupplierTable.size(), 1u);  // nothing of March's rows is left
    EXPECT_FALSE(w.已结选[1].Visible());  // kept for a later month, hidden
    EXPECT_EQ(w.月进货表.Height(), 255 + 30);
}

TEST_F(MonthlyTableTest, TickingSettledAppendsThenUntickingRewritesAndTheYearFollows) {
    writeABA();
    auto& w = open();
    click(w.查询月份[3]);
    click(w.已结选[1]);
    EXPECT_EQ(folder.readBytes(settlementFile("2026年")), "3,\"A\",1,\"\",\"\",35\r\n");
    EXPECT_EQ(w.已结选[1].Value(), 1);
    EXPECT_EQ(w.已结选[1].ForeColor(), forms::rgb(0, 0, 192));
    EXPECT_EQ(w.未结选[1].Value(), 0);
    EXPECT_EQ(monthAndYear(w.已结费用, 3), std::make_pair(std::string("15"), std::string("15")));
    EXPECT_EQ(monthAndYear(w.未结费用, 3), std::make_pair(std::string("7"), std::string("7")));
    EXPECT_TRUE(w.合作厂商.Visible());

    click(w.已结选[1]);
    EXPECT_EQ(folder.readBytes(settlementFile("2026年")), "\"3\",\"A\",\"0\",\"\",\"\",35\r\n");
    EXPECT_EQ(w.已结选[1].Value(), 0);
    EXPECT_EQ(w.未结选[1].Value(), 0);
    EXPECT_EQ(w.已结费用[3].Caption(), "0");
    EXPECT_EQ(w.未结费用[3].Caption(), "22");

    // Both written forms read alike: a redraw marks the settled rows again.
    writeSettlements("2026年", "\"3\",\"A\",\"1\",\"\",\"\",35\r\n3,\"B\",1,\"\",\"\",35\r\n");
    w.读取结款记录();
    click(w.查询月份[3]);
    EXPECT_EQ(w.已结选[1].Value(), 1);
    EXPECT_EQ(w.已结选[2].Value(), 1);
}

TEST_F(MonthlyTableTest, UntickingUnsettledRecordsZeroWithBothBoxesClear) {
    writeABA();
    auto& w = open();
    click(w.查询月份[3]);
    click(w.未结选[2]);
    EXPECT_EQ(settlements("2026年"), "3,\"B\",0,\"\",\"\",35\r\n");
    EXPECT_EQ(w.未结选[2].Value(), 0);
    EXPECT_EQ(w.已结选[2].Value(), 0);
    click(w.查询月份[3]);
    EXPECT_EQ(w.未结选[2].Value(), 1);  // a load starts every row unsettled
}

TEST_F(MonthlyTableTest, TheSpaceBarOnATickBoxRecordsLikeARelease) {
    writeABA();
    auto& w = open();
    click(w.查询月份[3]);
    w.已结选[2].SetFocus();
    forms::testing::pressKey(w, ' ');
    EXPECT_EQ(w.已结选[2].Value(), 1);
    EXPECT_EQ(w.未结选[2].Value(), 0);
    EXPECT_EQ(settlements("2026年"), "3,\"B\",1,\"\",\"\",35\r\n");
}

TEST_F(MonthlyTableTest, FontTwelveAndThreeSuppliersMakeATable1330High) {
    writeMonth(2026, 12, purchaseLine("A", "1", "1", "现金") + purchaseLine("B", "1", "1", "现金") +
                             purchaseLine("C", "1", "1", "现金"));
    settings[settingsElement::tableColourScheme] = "";
    auto& w = open();
    chooseItem(w.文字大小, 2);
    EXPECT_EQ(w.月进货表.Height(), 1330);
    EXPECT_EQ(w.修改框.Height(), 340);
    EXPECT_EQ(w.已结选[3].Top(), 45 + 3 * 325);
}

TEST_F(MonthlyTableTest, ScrollBarsCountIn210And120TwipSteps) {
    std::string text;
    for (int i = 1; i <= 20; ++i)
        text += purchaseLine("供应商名称很长很长很长很长很长很长很长很长的厂商" + std::to_string(i), "1", "1", "现金");
    writeMonth(2026, 12, text);
    auto& w = open();
    ASSERT_TRUE(w.月上下卷轴.Visible());
    ASSERT_TRUE(w.月左右卷轴.Visible());
    // 20 suppliers at font 10: 21 x 255 + 30 = 5385 high in a clip area
    // 4455 - 255 (the horizontal bar) = 4200 high: (1185 + 20) / 210 = 5.7.
    EXPECT_EQ(w.月限制区.Height(), 4200);
    EXPECT_EQ(w.月上下卷轴.Max(), 6);
    EXPECT_EQ(w.月左右卷轴.Max(), roundHalfEven((w.月进货表.Width() - w.月限制区.Width() + 20) / 120.0));
    w.月上下卷轴.setValue(2);
    EXPECT_EQ(w.月进货表.Top(), -435);
    EXPECT_EQ(w.Text1.Text(), "2");
    w.月左右卷轴.setValue(3);
    EXPECT_EQ(w.月进货表.Left(), -375);
}

TEST_F(MonthlyTableTest, ATickAfterAYearChangeGoesToTheShownMonthsYear) {
    writeMonth(2026, 12, purchaseLine("A", "1", "10", "月结"));
    auto& w = open();
    chooseItem(w.查询年份, yearIndex(w.查询年份, "2025年"));
    EXPECT_EQ(w.monthlySupplierTable[1][0], "A");  // the table keeps its month
    click(w.已结选[1]);
    EXPECT_EQ(settlements("2026年"), "12,\"A\",1,\"\",\"\",35\r\n");
    EXPECT_FALSE(folder.exists(settlementFile("2025年")));
}

TEST_F(MonthlyTableTest, Row300CanBeTicked) {
    std::string text;
    for (int i = 1; i <= 300; ++i) text += purchaseLine("厂" + std::to_string(i), "1", "1", "现金");
    writeMonth(2026, 12, text);
    auto& w = open();
    ASSERT_EQ(w.monthlySupplierCount, 301);
    click(w.已结选[300]);
    EXPECT_EQ(w.settlementRow, 300);
    EXPECT_EQ(settlements("2026年"), "12,\"厂300\",1,\"\",\"\",35\r\n");
}

// Past the 6,001 entries the old table held, December's entry, appended
// last, still marks its supplier settled, and a tick is recorded in it.
TEST_F(MonthlyTableTest, ASettlementFilePastSixThousandEntriesMarksAndRecordsDecember) {
    writeMonth(2026, 12, purchaseLine("A", "1", "10", "月结"));
    std::string text;
    for (int i = 0; i < 6001; ++i) text += "1,\"X\",0,\"\",\"\",35\r\n";
    writeSettlements("2026年", text + "12,\"A\",1,\"\",\"\",35\r\n");
    auto& w = open();  // nothing is said
    ASSERT_EQ(w.shownMonth, 12);
    EXPECT_EQ(w.已结选[1].Value(), 1);
    EXPECT_EQ(w.未结选[1].Value(), 0);

    click(w.未结选[1]);
    std::string rewritten;
    for (int i = 0; i < 6001; ++i) rewritten += "\"1\",\"X\",\"0\",\"\",\"\",35\r\n";
    EXPECT_EQ(settlements("2026年"), rewritten + "\"12\",\"A\",\"0\",\"\",\"\",35\r\n");
}

TEST_F(MonthlyTableTest, HoveringAMonthLightsItUntilThePanelIsReached) {
    auto& w = open();
    forms::testing::mouseMove(w.查询月份[5]);
    EXPECT_EQ(w.查询月份[5].ForeColor(), forms::rgb(255, 255, 0));
    EXPECT_TRUE(w.查询月份[5].FontBold());
    forms::testing::mouseMove(w.每月货窗);
    EXPECT_EQ(w.查询月份[5].ForeColor(), forms::kButtonText);
    EXPECT_FALSE(w.查询月份[5].FontBold());
}

}  // namespace
}  // namespace tallyro::test

namespace tallyro::test {
namespace {

// Forty suppliers with long names: the table overflows its clip area both ways.
class LongMonthlyTableTest : public PurchaseViewsTest {
protected:
    static constexpr int kSuppliers = 40;
    void SetUp() override {
        PurchaseViewsTest::SetUp();
        std::string text;
        for (int i = 1; i <= kSuppliers; ++i)
            text += purchaseLine("很长很长很长很长很长很长的供应商名称第" + std::to_string(i) + "家", "1", "1", "现金");
        writeMonth(2026, 12, text);
    }
    static void scrollToTheEnd(进货商窗& w) {
        forms::testing::dragThumb(w.月上下卷轴, w.月上下卷轴.Max());
        forms::testing::dragThumb(w.月左右卷轴, w.月左右卷轴.Max());
    }
    // The box's rectangle in the panel's twips.
    static std::array<double, 4> panelRect(const 进货商窗& w, const forms::Control& box) {
        const double left = w.月限制区.Left() + w.月进货表.Left() + box.Left();
        const double top = w.月限制区.Top() + w.月进货表.Top() + box.Top();
        return {left, top, left + box.Width(), top + box.Height()};
    }
    // Whole: inside the clip area and clear of both scroll bars.
    static void expectWhole(const 进货商窗& w, const forms::Control& box) {
        const auto [left, top, right, bottom] = panelRect(w, box);
        EXPECT_GE(left, w.月限制区.Left());
        EXPECT_GE(top, w.月限制区.Top());
        EXPECT_LE(right, w.月限制区.Left() + w.月限制区.Width());
        EXPECT_LE(bottom, w.月限制区.Top() + w.月限制区.Height());
        for (const forms::Control* bar : {static_cast<const forms::Control*>(&w.月上下卷轴),
                                          static_cast<const forms::Control*>(&w.月左右卷轴)}) {
            if (!bar->Visible()) continue;
            const bool apart = right <= bar->Left() || left >= bar->Left() + bar->Width() ||
                               bottom <= bar->Top() || top >= bar->Top() + bar->Height();
            EXPECT_TRUE(apart) << "under a scroll bar";
        }
    }
    // A click at the right end of the box, where the window shows it.
    static void clickShown(进货商窗& w, const forms::Control& box) {
        const auto [left, top, right, bottom] = panelRect(w, box);
        forms::testing::clickAt(w, w.每月货窗.Left() + right - 45, w.每月货窗.Top() + (top + bottom) / 2);
    }
};

// A press on a splitter bar and a move by (dx, dy) with the left button.
void drag(forms::Image& bar, double dx, double dy) {
    forms::testing::mouseDown(bar, forms::kLeftButton, 0, 30, 30);
    forms::testing::mouseMove(bar, forms::kLeftButton, 0, 30 + dx, 30 + dy);
    forms::testing::mouseUp(bar, forms::kLeftButton, 0, 30 + dx, 30 + dy);
}

// However the panel came to its size, the end of both scroll bars shows the
// last row's "已结" whole, and a click there ticks it.
TEST_F(LongMonthlyTableTest, ScrolledToTheEndTheLastRowsSettledBoxIsWholeAndToggles) {
    struct Case {
        const char* name;
        std::function<void(进货商窗&)> resize;
    };
    const std::vector<Case> cases = {
        {"as opened", [](进货商窗&) {}},
        {"drawn wide, then narrowed",
         [](进货商窗& w) {
             drag(w.宽调整A, 1500, 0);
             click(w.查询月份[12]);
             drag(w.宽调整A, -1500, 0);
         }},
        {"drawn tall, then lowered",
         [](进货商窗& w) {
             drag(w.高调整A, 0, 1500);
             click(w.查询月份[12]);
             drag(w.高调整A, 0, -1500);
         }},
        {"a stored wider layout", [](进货商窗&) {}},
    };
    for (const Case& c : cases) {
        for (int size = 0; size < 3; ++size) {
            SCOPED_TRACE(std::string(c.name) + ", font " + std::to_string(10 + size));
            settings[settingsElement::purchaseWindowLayout] =
                c.name == cases.back().name ? "9000 8400 7000 13000" : "";
            auto& w = open();
            chooseItem(w.文字大小, size);
            c.resize(w);
            ASSERT_TRUE(w.月上下卷轴.Visible());
            ASSERT_TRUE(w.月左右卷轴.Visible());
            scrollToTheEnd(w);
            expectWhole(w, w.已结选[kSuppliers]);
            const int before = w.已结选[kSuppliers].Value();
            clickShown(w, w.已结选[kSuppliers]);
            EXPECT_EQ(w.已结选[kSuppliers].Value(), 1 - before);
            reopen();
        }
    }
}

// Forty suppliers of twelve-character names and ten-character amounts: the
// table, scrolled to its start and to its end, shows every text whole but
// the rows and columns its clip area cuts, which scroll into view.
TEST_F(PurchaseViewsTest, FortyBusySuppliersShowEveryTextWhole) {
    std::string text;
    for (int i = 10; i < 50; ++i)
        text += purchaseLine("大同国际贸易股份有限公" + std::to_string(i), "99999", "1234567.89", i % 2 ? "现金" : "月结");
    writeMonth(2026, 12, text);
    auto& w = open();
    ASSERT_TRUE(w.月上下卷轴.Visible());
    const auto notScrolledOff = [&w] {
        std::vector<forms::testing::FitFinding> findings;
        for (const forms::testing::FitFinding& finding : forms::testing::fitFindings(w))
            if (!((finding.control == &w.月进货表 || finding.control->Parent() == &w.月进货表) &&
                  finding.problem == "is cut by the edge of its container"))
                findings.push_back(finding);
        return findings;
    };
    EXPECT_TRUE(notScrolledOff().empty()) << "at the start\n" << forms::testing::describe(notScrolledOff());
    forms::testing::dragThumb(w.月上下卷轴, w.月上下卷轴.Max());
    forms::testing::dragThumb(w.月左右卷轴, w.月左右卷轴.Max());
    EXPECT_TRUE(notScrolledOff().empty()) << "at the end\n" << forms::testing::describe(notScrolledOff());
}

// A splitter drag that makes room for the whole table hides the bar, and the
// table goes back to its first column or row.
TEST_F(LongMonthlyTableTest, ADragThatHidesABarScrollsTheTableBack) {
    auto& w = open();
    forms::testing::dragThumb(w.月左右卷轴, w.月左右卷轴.Max());
    ASSERT_LT(w.月进货表.Left(), -15);
    drag(w.宽调整A, 20000, 0);
    ASSERT_FALSE(w.月左右卷轴.Visible());
    EXPECT_EQ(w.月进货表.Left(), -15);
    EXPECT_EQ(w.月左右卷轴.Value(), 0);
}

TEST_F(MonthlyTableTest, ADragThatHidesTheVerticalBarScrollsTheTableBackToTheTop) {
    std::string text;
    for (int i = 1; i <= 20; ++i) text += purchaseLine("厂" + std::to_string(i), "1", "1", "现金");
    writeMonth(2026, 12, text);
    auto& w = open();
    forms::testing::dragThumb(w.月上下卷轴, w.月上下卷轴.Max());
    ASSERT_LT(w.月进货表.Top(), -15);
    drag(w.高调整A, 0, 20000);
    ASSERT_FALSE(w.月上下卷轴.Visible());
    EXPECT_EQ(w.月进货表.Top(), -15);
}

}  // namespace
}  // namespace tallyro::test
