// The yearly purchase analysis: its labels, the supplier filter, the change
// of year.
#include <tuple>

#include "purchase_views_fixture.h"
#include "frame/window_frame.h"
#include "support/forms/fit_check.h"

namespace tallyro::test {
namespace {

using forms::testing::chooseItem;
using forms::testing::click;

class YearTableTest : public PurchaseViewsTest {
protected:
    static int indexOf(const forms::ComboBox& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text) return i;
        return -1;
    }
    static std::vector<std::string> items(const forms::ComboBox& box) {
        std::vector<std::string> out;
        for (int i = 0; i < box.ListCount(); ++i) out.push_back(box.List(i));
        return out;
    }
};

TEST_F(YearTableTest, CaptionsAndAnEmptyYear) {
    auto& w = open();
    EXPECT_EQ(w.月标签[0].Caption(), "年分析表");
    EXPECT_EQ(w.月标签[1].Caption(), "1月份");
    EXPECT_EQ(w.月标签[12].Caption(), "12月份");
    EXPECT_EQ(w.月标签[13].Caption(), "共   计");
    EXPECT_EQ(w.上下共计[0].Caption(), "共  计");
    EXPECT_EQ(w.未结费用[0].Caption(), "未结金额");
    for (auto* row : {&w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用, &w.未结费用, &w.上下共计})
        EXPECT_EQ(captions(*row), std::vector<std::string>(13, "0"));
    EXPECT_FALSE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), std::vector<std::string>{"全部厂商"});
    EXPECT_EQ(w.合作厂商.Text(), "全部厂商");
}

TEST_F(YearTableTest, ASettledSupplierSplitsItsMonthIntoTheRows) {
    writeMonth(2026, 3, purchaseLine("A", "2", "5", "现金") + purchaseLine("A", "3", "10", "月结"));
    writeMonth(2026, 4, purchaseLine("A", "1", "4", "现金"));
    writeSettlements("2026年", "3,\"A\",1,\"\",\"\",35\r\n");
    auto& w = open();
    EXPECT_EQ(w.进货数量[3].Caption(), "5");
    EXPECT_EQ(w.月结费用[3].Caption(), "10");
    EXPECT_EQ(w.现金费用[3].Caption(), "5");
    EXPECT_EQ(w.已结费用[3].Caption(), "15");
    EXPECT_EQ(w.未结费用[3].Caption(), "0");
    EXPECT_EQ(w.上下共计[3].Caption(), "15");
    EXPECT_EQ(w.已结费用[4].Caption(), "0");  // settled for March only
    EXPECT_EQ(w.未结费用[4].Caption(), "4");
    EXPECT_EQ(w.上下共计[13].Caption(), "19");
}

TEST_F(YearTableTest, TheFilterOffersSuppliersWithEntriesAndStaysShown) {
    writeMonth(2026, 3, purchaseLine("A", "1", "5", "现金") + purchaseLine("B", "1", "7", "现金") +
                            purchaseLine("C", "1", "9", "月结"));
    writeSettlements("2026年", "3,\"B\",1,\"\",\"\",35\r\n3,\"A\",0,\"\",\"\",35\r\n4,\"B\",0,\"\",\"\",35\r\n");
    auto& w = open();
    EXPECT_TRUE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), (std::vector<std::string>{"B", "A", "全部厂商"}));

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "A"));
    EXPECT_EQ(w.进货数量[3].Caption(), "1");
    EXPECT_EQ(w.现金费用[3].Caption(), "5");
    EXPECT_EQ(w.未结费用[3].Caption(), "5");
    EXPECT_EQ(w.上下共计[13].Caption(), "5");

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "B"));
    EXPECT_EQ(w.已结费用[3].Caption(), "7");
    EXPECT_EQ(w.未结费用[3].Caption(), "0");

    chooseItem(w.合作厂商, indexOf(w.合作厂商, "全部厂商"));
    EXPECT_EQ(w.上下共计[3].Caption(), "21");

    // A year without entries leaves the filter shown, with "全部厂商" alone.
    chooseItem(w.查询年份, indexOf(w.查询年份, "2025年"));
    EXPECT_TRUE(w.合作厂商.Visible());
    EXPECT_EQ(items(w.合作厂商), std::vector<std::string>{"全部厂商"});
    EXPECT_EQ(w.上下共计[3].Caption(), "0");
}

// 月结记帐 74078068746.1371 and 现金付款 74075720954.1: 共计 keeps every
// decimal of both, as 未结金额 beside it does, in the table and its export.
TEST_F(YearTableTest, TheTotalKeepsEveryDecimalOfItsAddendsInTheTableAndItsExport) {
    writeMonth(2026, 11, purchaseLine("A", "1", "74078068746.1371", "月结", "2026年11月1日") +
                             purchaseLine("B", "1", "74075720954.1", "现金", "2026年11月2日"));
    auto& w = open();
    for (int c : {11, 13}) {
        EXPECT_EQ(w.月结费用[c].Caption(), "74078068746.1371");
        EXPECT_EQ(w.现金费用[c].Caption(), "74075720954.1");
        EXPECT_EQ(w.未结费用[c].Caption(), "148153789700.2371");
        EXPECT_EQ(w.上下共计[c].Caption(), "148153789700.2371");
    }
    messages.expect("完成记忆载入");
    forms::testing::mouseDown(w.转至Excel[0]);
    forms::testing::mouseUp(w.转至Excel[0]);
    EXPECT_NE(forms::Clipboard::GetText().find("\r\n共  计\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t148153789700.2371\t0\t"
                                               "148153789700.2371\r\n"),
              std::string::npos)
        << forms::Clipboard::GetText();
}

TEST_F(YearTableTest, AYearChangeReloadsTheYearlyViewsOnly) {
    writeMonth(2025, 12, purchaseLine("旧", "1", "3", "现金"));
    writeMonth(2026, 12, purchaseLine("新", "1", "8", "现金"));
    auto& w = open();
    w.calls.clear();
    chooseItem(w.查询年份, indexOf(w.查询年份, "2025年"));
    EXPECT_EQ(w.calls, (std::vector<std::string>{"读取年资料", "读取合作厂商"}));
    EXPECT_EQ(w.现金费用[12].Caption(), "3");
    EXPECT_EQ(w.monthlySupplierTable[1][0], "新");
}

TEST_F(YearTableTest, ATickReturnsTheAnalysisToAllSuppliers) {
    writeMonth(2026, 12, purchaseLine("A", "1", "5", "现金") + purchaseLine("B", "1", "7", "现金"));
    writeSettlements("2026年", "12,\"A\",0,\"\",\"\",35\r\n");
    auto& w = open();
    chooseItem(w.合作厂商, indexOf(w.合作厂商, "A"));
    EXPECT_EQ(w.上下共计[13].Caption(), "5");
    click(w.已结选[2]);
    EXPECT_EQ(w.合作厂商.Text(), "全部厂商");
    EXPECT_EQ(w.上下共计[13].Caption(), "12");
    EXPECT_EQ(w.已结费用[12].Caption(), "7");
    EXPECT_EQ(items(w.合作厂商), (std::vector<std::string>{"A", "B", "全部厂商"}));
}

TEST_F(YearTableTest, TheYearlyRefreshClosesTheEntryPanel) {
    auto& w = open();
    w.新进货窗.setVisible(true);
    w.年进货表上.setVisible(false);
    w.读取年资料();
    EXPECT_FALSE(w.新进货窗.Visible());
    EXPECT_TRUE(w.年进货表上.Visible());
    EXPECT_TRUE(w.每月货窗.Visible());
}

// ---- The figures of a busy year ----

// Eleven-digit months: 3111222715.85 on monthly account and 3111200967.95 in
// cash, a year of over 74 billion.
class YearTableFiguresTest : public YearTableTest {
protected:
    void TearDown() override {
        forms::resetScreenPixels();
        YearTableTest::TearDown();
    }
    void writeYear(const std::vector<int>& wideMonths) {
        for (int m = 1; m <= 12; ++m) {
            const bool wide = std::find(wideMonths.begin(), wideMonths.end(), m) != wideMonths.end();
            writeMonth(2026, m,
                       wide ? purchaseLine("大同", "100", "3111222715.85", "月结") +
                                  purchaseLine("大同", "100", "3111200967.95", "现金")
                            : purchaseLine("大同", "24", "1234.5", "月结") + purchaseLine("大同", "6", "96", "现金"));
        }
    }
    WatchedPurchaseWindow& openOn(int width, int height) {
        forms::setScreenPixels(width, height);
        auto& w = open();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        return w;
    }
    static std::vector<forms::ControlArray<forms::Label>*> figureRows(进货商窗& w) {
        return {&w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用, &w.未结费用, &w.上下共计};
    }
    static std::vector<int> shownColumns(const forms::ControlArray<forms::Label>& row) {
        std::vector<int> shown;
        for (int c = 0; c <= 13; ++c)
            if (row[c].Visible()) shown.push_back(c);
        return shown;
    }
    // Every fault of the table as it shows now: a text not shown whole (the
    // fit check), a row whose figures are drawn run together (fewer
    // stretches of ink, at least five pixels apart, than shown cells, or a
    // stretch outside its cell), a month heading not over its figures.
    static std::vector<std::string> shownFaults(进货商窗& w) {
        std::vector<std::string> faults;
        const auto findings = forms::testing::fitFindingsOf(
            w, forms::testing::elementsOf({&w.月标签, &w.进货数量, &w.月结费用, &w.现金费用, &w.已结费用,
                                           &w.未结费用, &w.上下共计}));
        if (!findings.empty()) faults.push_back(forms::testing::describe(findings));
        for (forms::ControlArray<forms::Label>* row : figureRows(w)) {
            const std::vector<int> shown = shownColumns(*row);
            const std::vector<double> starts =
                forms::testing::shownColumnStarts(w.年进货表下, (*row)[0].Top(), (*row)[0].Height(), 75);
            const std::string name = (*row)[0].Caption();
            if (starts.size() != shown.size()) {
                faults.push_back(name + ": " + std::to_string(shown.size()) + " cells drawn as " +
                                 std::to_string(starts.size()) + " stretches of ink");
                continue;
            }
            for (std::size_t k = 0; k < shown.size(); ++k) {
                const forms::Label& cell = (*row)[shown[k]];
                if (starts[k] < cell.Left() - 15 || starts[k] >= cell.Left() + cell.Width())
                    faults.push_back(name + ": \"" + cell.Caption() + "\" drawn outside its cell");
            }
            for (int c : shown) {
                const double right = w.年进货表下.Left() + (*row)[c].Left() + (*row)[c].Width();
                if (right > w.Width() - kWindowFrameWidth)
                    faults.push_back(name + ": column " + std::to_string(c) + " past the window's frame");
                const forms::Label& heading = w.月标签[c];
                if (!heading.Visible() || heading.Left() != (*row)[c].Left() || heading.Width() != (*row)[c].Width())
                    faults.push_back(name + ": column " + std::to_string(c) + " not under its heading");
            }
        }
        return faults;
    }
};

// In every month or in a few, on both screens: each figure reads whole and
// apart from the next; months the window has no room for are scrolled
// into view, a month at a time, the row titles and the year staying.
TEST_F(YearTableFiguresTest, ElevenDigitFiguresReadWholeAndApartOnBothScreens) {
    const std::vector<std::vector<int>> cases = {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, {3}, {11, 12}};
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        for (const std::vector<int>& wideMonths : cases) {
            SCOPED_TRACE(std::to_string(wideMonths.size()) + " wide months from " + std::to_string(wideMonths.front()) +
                         " at " + std::to_string(width) + " x " + std::to_string(height));
            writeYear(wideMonths);
            auto& w = openOn(width, height);
            ASSERT_EQ(w.月结费用[wideMonths.front()].Caption(), "3111222715.85");
            std::vector<bool> seen(14, false);
            for (int view = 0;; ++view) {
                ASSERT_LT(view, 12);
                for (const std::string& fault : shownFaults(w)) ADD_FAILURE() << "view " << view << ": " << fault;
                for (int c : shownColumns(w.上下共计)) seen[static_cast<std::size_t>(c)] = true;
                EXPECT_TRUE(w.上下共计[0].Visible() && w.上下共计[13].Visible()) << "titles and year stay";
                if (!w.年表卷轴.Visible() || w.年表卷轴.Value() == w.年表卷轴.Max()) break;
                const int before = w.年表卷轴.Value();
                click(w.年表卷轴, w.年表卷轴.Width() - 90, w.年表卷轴.Height() / 2);  // its right arrow
                ASSERT_EQ(w.年表卷轴.Value(), before + 1);
            }
            EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 14) << "every month shown";
            // Twelve such months are too wide for either window at 7.5
            // points: they scroll, at the table's 9.
            EXPECT_EQ(w.年表卷轴.Visible(), wideMonths.size() == 12);
            reopen();
        }
    }
}

// Eleven characters in every month (31112227.15 on monthly account) fit the
// cells as laid out only below 7.5 points: where the window holds them
// larger, the columns widen and the figures show larger, every month in
// view; on the small screen the months scroll at the table's 9 points
// rather than shrink to keep in view.
TEST_F(YearTableFiguresTest, ElevenCharacterMonthsShowLargerWhereTheWindowHoldsThemOrScroll) {
    for (int m = 1; m <= 12; ++m)
        writeMonth(2026, m, purchaseLine("大同", "100", "31112227.15", "月结") + purchaseLine("大同", "6", "96", "现金"));
    for (const auto& [width, height, smallest] : {std::tuple{800, 600, 9.0}, std::tuple{1280, 1024, 8.25}}) {
        SCOPED_TRACE(width);
        auto& w = openOn(width, height);
        ASSERT_EQ(w.月结费用[1].Caption(), "31112227.15");
        EXPECT_EQ(w.年表卷轴.Visible(), width == 800);
        for (int view = 0;; ++view) {
            ASSERT_LT(view, 12);
            for (int m : shownColumns(w.月结费用)) {
                if (m >= 1 && m <= 12) {
                    EXPECT_GE(w.月结费用[m].FontSize(), smallest) << m;
                }
            }
            for (const std::string& fault : shownFaults(w)) ADD_FAILURE() << "view " << view << ": " << fault;
            if (!w.年表卷轴.Visible() || w.年表卷轴.Value() == w.年表卷轴.Max()) break;
            click(w.年表卷轴, w.年表卷轴.Width() - 90, w.年表卷轴.Height() / 2);  // its right arrow
        }
        reopen();
    }
}

// The table follows the window's width: maximised it takes the room the
// larger window gives, restored it keeps within the window again.
TEST_F(YearTableFiguresTest, TheTableFollowsTheWindowMaximisedAndRestored) {
    writeYear({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    auto& w = openOn(1280, 1024);
    const double opened = w.年进货表下.Width();
    for (const char* state : {"maximised", "restored"}) {
        SCOPED_TRACE(state);
        forms::testing::mouseDown(w.放大视窗);
        forms::testing::mouseUp(w.放大视窗);
        for (const std::string& fault : shownFaults(w)) ADD_FAILURE() << fault;
        EXPECT_LE(w.年进货表下.Left() + w.年进货表下.Width(), w.Width() - 240);
        if (std::string(state) == "maximised") {
            EXPECT_GT(w.年进货表下.Width(), opened);
        }
    }
}

// Figures that fit their cells keep the table as laid out: the cells where
// they were, as wide, nothing scrolled.
TEST_F(YearTableFiguresTest, OrdinaryFiguresKeepTheTableAsLaidOut) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(width);
        writeYear({});
        auto& w = openOn(width, height);
        EXPECT_EQ(w.月结费用[1].Caption(), "1234.5");
        EXPECT_EQ(w.年进货表下.Width(), 11415);
        EXPECT_FALSE(w.年表卷轴.Visible());
        for (forms::ControlArray<forms::Label>* row : figureRows(w))
            for (int c = 0; c <= 13; ++c) {
                const forms::Label& cell = (*row)[c];
                EXPECT_TRUE(cell.Visible());
                EXPECT_EQ(cell.Left(), c == 0 ? 60 : 1080 + 770 * (c - 1));
                EXPECT_EQ(cell.Width(), c == 0 ? 1020 : c == 13 ? 960 : 770);
                EXPECT_EQ(cell.Height(), 300);
                EXPECT_EQ(cell.FontSize(), 9);
            }
        EXPECT_TRUE(shownFaults(w).empty());
        reopen();
    }
}

}  // namespace
}  // namespace tallyro::test
