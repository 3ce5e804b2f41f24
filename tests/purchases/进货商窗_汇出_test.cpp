// The purchase window's three tables copied to the clipboard.
#include "purchase_records_fixture.h"

namespace tallyro::test {
namespace {

using forms::testing::clickItem;

// Every test writes its files first and then opens the window. A message has to be expected before
// the press, because the export shows it while exportTable is still running.
class PurchaseExportTest : public PurchaseRecordsWindowTest {
protected:
    // The index chooses the table: 0 the yearly analysis, 1 the month's suppliers, 2 the records
    // list. Press and release go to the same button with the same mouse button.
    static void exportTable(进货商窗& w, int index, int button = forms::kLeftButton) {
        forms::testing::mouseDown(w.转至Excel[index], button);
        forms::testing::mouseUp(w.转至Excel[index], button);
    }
    // Counts without overlap, moving on by the length of the match. The searched text must not be
    // empty, or the position would stay put and the loop would never end.
    static std::size_t count(const std::string& text, const std::string& what) {
        std::size_t n = 0;
        for (std::size_t at = 0; (at = text.find(what, at)) != std::string::npos; at += what.size()) ++n;
        return n;
    }
    static constexpr const char* kDone = "完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移";
};

TEST_F(PurchaseExportTest, TheYearlyAnalysisIsSevenLinesOfFourteenCells) {
    writeTwoMonths();
    auto& w = open();
    messages.expect(kDone);
    exportTable(w, 0);
    EXPECT_EQ(messages.shown().back().title, "载入完成 提示");
    const std::string text = forms::Clipboard::GetText();
    // The last line ends in a break too, so seven breaks are seven lines; fourteen cells need
    // thirteen tabs between them, 91 in all.
    EXPECT_EQ(count(text, "\r\n"), 7u);
    EXPECT_EQ(count(text, "\t"), 7u * 13u);
    EXPECT_TRUE(text.starts_with("年分析表\t1月份\t"));
    EXPECT_NE(text.find("\t12月份\t共   计\r\n进货数量\t"), std::string::npos);
    // The cells after the label start at January, so the third is March with 30.5 and the fifth
    // May with 30; months without a file give 0, not a blank.
    EXPECT_NE(text.find("共  计\t0\t0\t30.5\t0\t30\t"), std::string::npos);
    EXPECT_TRUE(w.转至Excel[0].Picture().sameAs(forms::图库::picture("Excel_凸")));
}

// The export button pressed where it shows, as a person presses it: it
// looks pressed while held and copies on the release.
TEST_F(PurchaseExportTest, ARealPressOnTheExportCopiesTheYearlyAnalysis) {
    writeTwoMonths();
    auto& w = open();
    messages.expect(kDone);
    EXPECT_TRUE(forms::testing::clickPictureButton(w.转至Excel[0]).changedWhileHeld);
    EXPECT_TRUE(forms::Clipboard::GetText().starts_with("年分析表\t1月份\t"));
}

TEST_F(PurchaseExportTest, TheMonthlyTableEndsEachSupplierWithItsSettlement) {
    // A's two lines become one row: 2 + 4 = 6 pieces, 10 on 月结 and 5 in 现金. B has no cash, which
    // leaves its cell empty.
    writeMonth(2026, 3,
               purchaseLine("A", "2", "10", "月结") + purchaseLine("B", "3", "7", "月结") +
                   purchaseLine("A", "4", "5", "现金"));
    auto& w = open();
    forms::testing::click(w.查询月份[3]);
    // Row 0 is the caption, so box 1 belongs to A. B keeps the unsettled mark that a load gives
    // each row.
    w.已结选[1].setValue(1);
    messages.expect(kDone);
    exportTable(w, 1);
    EXPECT_EQ(forms::Clipboard::GetText(),
              "厂商\t进货量\t月结\t现金\t结帐状况\r\nA\t6\t10\t5\t已结\r\nB\t3\t7\t\t╳未结\r\n");
}

TEST_F(PurchaseExportTest, AMonthWithoutSuppliersIsRefusedAndTheClipboardKept) {
    auto& w = open();
    // Known text is put there first, so that an export that cleared or replaced the clipboard
    // before refusing would show.
    forms::Clipboard::SetText("before");
    messages.expect("查资料无法进行 Excel 转入");
    exportTable(w, 1);
    EXPECT_EQ(messages.shown().back().title, "转入问题 提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(forms::Clipboard::GetText(), "before");
    messages.expect("查资料无法进行 Excel 转入");
    exportTable(w, 2);  // no year listed yet
    EXPECT_EQ(forms::Clipboard::GetText(), "before");
}

TEST_F(PurchaseExportTest, TheRecordsComeLastFirstWithTheirRunningTotalsWithAnyButton) {
    // The amount abc adds nothing to the running total but is still copied as written: the totals
    // run 10, 10, 30.5 from the oldest record up.
    writeMonth(2026, 3,
               recordLine("甲厂", "2026年3月1日", "10", "1", "10") + recordLine("乙厂", "2026年3月2日", "1", "1", "abc") +
                   recordLine("丙厂", "2026年3月3日", "1", "1", "20.5"));
    auto& w = open();
    pickYear(w);
    messages.expect(kDone);
    exportTable(w, 2, forms::kRightButton);
    const std::string text = forms::Clipboard::GetText();
    const std::string caption = "厂商\t进货日\t分类\t名称\t规格\t进货价\t数量\t金额\t结算方式\t累积金额\r\n";
    EXPECT_EQ(text, caption + "丙厂\t2026年3月3日\t饮料\t可乐\t600ml\t1\t1\t20.5\t月结\t30.5\r\n" +
                        "乙厂\t2026年3月2日\t饮料\t可乐\t600ml\t1\t1\tabc\t月结\t10\r\n" +
                        "甲厂\t2026年3月1日\t饮料\t可乐\t600ml\t10\t1\t10\t月结\t10\r\n");

    // A filter that matched nothing leaves the lines but no rows.
    messages.expect("查无现金 的相关 进货记录资料");
    // The three records are all 月结, so 现金 finds none. The year stays listed, which is why the next
    // export gives the caption line instead of the refusal.
    pick(w.结算选项, "现金");
    messages.expect(kDone);
    exportTable(w, 2);
    EXPECT_EQ(forms::Clipboard::GetText(), caption);
}

}  // namespace
}  // namespace tallyro::test
