// The supplier pick list: the address book's names of one kind under the
// supplier field, the two hint lines, the width that never narrows, the
// field that takes no typing, and the road from a new address-book entry
// to a stock item's supplier.
#include "members/E_1.h"
#include "stock/库存管理.h"

#include "stock_entry_fixture.h"
#include "support/forms/fit_check.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseMove;
using forms::testing::pressKey;
using forms::testing::typeInto;

const char* const kSupplierHint =
    "若在库存商品记录进货厂商，可查询该厂商的库存商品有哪些，若无需要可不用输入 (建议使用)";

// Writes small address books for the tests and compares what the pick list makes of them. The
// kinds are chosen by 挑选厂商: index 0 is 厂商, 1 is 客户 and 2 is 服务业.
class SupplierPickListTest : public test::StockEntryTest {
protected:
    // Each pair is the kind and then the company. Lines are written in the order given, repeats
    // included, since the tests depend on both.
    void writeBook(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string lines;
        for (const auto& [kind, company] : entries) lines += test::addressBookLine(kind, company);
        // The names are converted to GBK as one text, because the program reads the address book
        // in that encoding.
        folder.writeBytes(kAddressBookFile, test::gbk(lines));
    }
};

TEST_F(SupplierPickListTest, TheFieldListsTheSuppliersInFileOrderWithRepeats) {
    writeBook({{"厂商", "甲公司"}, {"客户", "丙商行"}, {"厂商", "乙公司"}, {"厂商", "甲公司"}});
    库存管理& w = openAdding();
    // Two other pop-ups are opened by hand so that their closing can be seen.
    w.日期选项[0].setVisible(true);
    w.数字框.setVisible(true);
    click(w.进货厂商);
    EXPECT_TRUE(w.厂商框.Visible());
    EXPECT_TRUE(w.挑选厂商[0].Value());
    // Neither sorted nor made unique, unlike the categories taken from the stock: 甲公司 is in the
    // book twice and is listed twice.
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"甲公司", "乙公司", "甲公司"}));
    EXPECT_EQ(w.操纵说明1.Caption(), kSupplierHint);
    EXPECT_FALSE(w.日期选项[0].Visible()) << "the other pop-ups close";
    EXPECT_FALSE(w.数字框.Visible());

    click(w.挑选厂商[1]);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丙商行"}));
    click(w.挑选厂商[2]);
    // The book has entries but none of this kind, and that is the case in which the two hint lines
    // stand in for names.
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"查无进货厂商", "请至 通讯功能中增加"}));
    EXPECT_TRUE(w.厂商框.Visible());
}

// A line of the address book cut short (by a crash or a hand edit) drops
// out alone: every supplier after it is still listed under its kind.
TEST_F(SupplierPickListTest, ACutLineInTheAddressBookLeavesEveryOtherSupplierListed) {
    std::string book = test::addressBookLine("厂商", "甲公司");
    // The last quote is never closed before the line break. A reader that looked for its partner
    // on the following lines would swallow the entry of 丙商行 as well.
    book += "\"厂商\",\"\",\"王\",\"\",\"\",\"\",\"\",\"台\r\n";
    // One entry of each kind follows the cut line, so a loss under any of the three would show.
    for (const auto& [kind, company] : {std::pair{"客户", "丙商行"}, {"厂商", "乙公司"}, {"服务业", "丁修理"}})
        book += test::addressBookLine(kind, company);
    folder.writeBytes(kAddressBookFile, test::gbk(book));
    库存管理& w = openAdding();
    click(w.进货厂商);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"甲公司", "乙公司"}));
    click(w.挑选厂商[1]);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丙商行"}));
    click(w.挑选厂商[2]);
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丁修理"}));
}

TEST_F(SupplierPickListTest, ANameIsTakenAndAHintLineIsNot) {
    // Only a customer is in the book, so the list opens on 厂商 with nothing but the two hint lines.
    writeBook({{"客户", "丙商行"}});
    库存管理& w = openAdding();
    click(w.进货厂商);
    ASSERT_EQ(w.厂商清单.ListCount(), 2);
    // Both hint lines are tried, since a click on either must leave the field empty and the panel
    // open.
    for (int line : {0, 1}) {
        clickItem(w.厂商清单, line);
        EXPECT_EQ(w.进货厂商.Text(), "") << line;
        EXPECT_TRUE(w.厂商框.Visible()) << line;
    }
    click(w.挑选厂商[1]);
    clickItem(w.厂商清单, 0);
    EXPECT_EQ(w.进货厂商.Text(), "丙商行");
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    EXPECT_FALSE(w.厂商框.Visible());
    // The kind chosen stays chosen for the next opening.
    click(w.进货厂商);
    EXPECT_TRUE(w.挑选厂商[1].Value());
    EXPECT_EQ(lines(w.厂商清单), (std::vector<std::string>{"丙商行"}));
}

TEST_F(SupplierPickListTest, WithoutAnAddressBookTheListIsEmptyButShown) {
    库存管理& w = openAdding();
    click(w.进货厂商);
    EXPECT_TRUE(w.厂商框.Visible());
    // A missing file gives no lines at all, not even the hint lines that a book without a matching
    // kind produces.
    EXPECT_EQ(w.厂商清单.ListCount(), 0);
}

TEST_F(SupplierPickListTest, TheListWidensForAWideNameAndNeverNarrows) {
    writeBook({{"厂商", "短"}, {"客户", "一个名称非常非常长的进货厂商有限公司"}});
    库存管理& w = openAdding();
    click(w.进货厂商);
    // The sizes as laid out, 225 apart. A widened pair is 240 apart, so these figures also show
    // that a short name resizes nothing.
    EXPECT_EQ(w.厂商框.Width(), 2745);
    EXPECT_EQ(w.厂商清单.Width(), 2520);
    ASSERT_LE(numberOf(w.历史宽度.Tag()), 2520);

    click(w.挑选厂商[1]);
    // The Tag of 历史宽度 carries the measured text width as text. A width of 3000 would give a list
    // of 3360, a panel of 3600 and a close button at 3225.
    const double widest = numberOf(w.历史宽度.Tag());
    ASSERT_GT(widest, 2520);
    EXPECT_EQ(w.厂商清单.Width(), widest + 360);
    EXPECT_EQ(w.厂商框.Width(), widest + 360 + 240);
    EXPECT_EQ(w.关闭视窗[3].Left(), w.厂商框.Width() - 375);
    // The panel grows to fit the name but must still end inside 增加, or its right side and the
    // close button would be cut off.
    EXPECT_LE(w.厂商框.Left() + w.厂商框.Width(), w.增加.Width());

    // Back to the short name: the width reached for the longer one stays.
    click(w.挑选厂商[0]);
    EXPECT_EQ(w.厂商框.Width(), widest + 360 + 240);
}

TEST_F(SupplierPickListTest, ATwelveCharacterNameWidensTheListBesideItsScrollBar) {
    const std::string name = "深圳华强电子科技有限公司";
    writeBook({{"厂商", name}});
    库存管理& w = openAdding();
    click(w.进货厂商);
    // This name fits 2520 by itself but not with the 360 kept beside it. Comparing the bare text
    // width with the list would therefore miss the case: a text of 2400 already needs 2760.
    ASSERT_LE(forms::textWidth(w.厂商清单.Font(), name), 2520) << "no wider than the list as laid out";
    EXPECT_GE(w.厂商清单.Width(), forms::textWidth(w.厂商清单.Font(), name) + 360) << name << " is cut";
    const auto findings = forms::testing::fitFindingsOf(w, {&w.厂商清单});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    EXPECT_EQ(w.厂商框.Width(), w.厂商清单.Width() + 240);
    EXPECT_LE(w.厂商框.Left() + w.厂商框.Width(), w.增加.Width());
}

TEST_F(SupplierPickListTest, ThePanelIsDrawnWithItsDoubleFrame) {
    库存管理& w = openAdding();
    click(w.进货厂商);
    const std::vector<forms::DrawOp>& ops = w.厂商框.drawOps();
    ASSERT_EQ(ops.size(), 2u);
    EXPECT_EQ(ops[0].color, forms::rgb(0, 48, 166));
    // The outer box ends 15 inside the panel and the inner one 30, both taken from the panel's
    // present size, so the frame has to be drawn again whenever the panel widens.
    EXPECT_EQ(ops[0].x2, w.厂商框.Width() - 15);
    EXPECT_EQ(ops[1].color, forms::rgb(128, 128, 255));
    EXPECT_EQ(ops[1].y2, w.厂商框.Height() - 30);
}

TEST_F(SupplierPickListTest, TypingIntoTheSupplierFieldChangesNothing) {
    库存管理& w = openAdding();
    w.进货厂商.setText("甲公司");
    // Enter, Delete and Back are tried as well as a character, because each could change the text
    // in its own way. Only a pick or the program's own code may do so.
    typeInto(w.进货厂商, "乙\r");
    pressKey(w, forms::key::Delete);
    pressKey(w, forms::key::Back);
    EXPECT_EQ(w.进货厂商.Text(), "甲公司");
}

TEST_F(SupplierPickListTest, TheCloseButtonLightsUpAndIsResetOverThePanel) {
    writeBook({{"厂商", "甲公司"}});
    库存管理& w = openAdding();
    click(w.进货厂商);
    // The pointer can leave the button onto the panel or onto the list, so both have to put the
    // dark picture back. The element type is spelled out because the two controls differ in type.
    for (forms::Control* surface : std::initializer_list<forms::Control*>{&w.厂商框, &w.厂商清单}) {
        mouseMove(w.关闭视窗[3]);
        EXPECT_TRUE(shows(w.关闭视窗[3], "关闭亮"));
        mouseMove(*surface);
        EXPECT_TRUE(shows(w.关闭视窗[3], "关闭暗"));
    }
}

TEST_F(SupplierPickListTest, AnotherPopUpClosesThePickList) {
    writeBook({{"厂商", "甲公司"}});
    库存管理& w = openAdding();
    click(w.进货厂商);
    click(w.保质期);
    EXPECT_FALSE(w.厂商框.Visible());
    EXPECT_TRUE(w.保质期限框.Visible());
}

// From an empty program folder: the first supplier entered in the address
// book, changed there, and picked for a stock item.
TEST_F(SupplierPickListTest, ASupplierEnteredInTheAddressBookIsPickedForAStockItem) {
    主视窗& main = start();
    forms::testing::mouseDown(main.通讯功能);
    forms::testing::mouseUp(main.通讯功能);
    E_1& book = forms::the<E_1>();
    ASSERT_TRUE(book.Visible());
    // The entry panel is looked for only after the clock has moved, as the window's timed work has
    // to run first.
    clock.advance(1000);
    EXPECT_TRUE(book.新增话簿窗2.Visible()) << "no address book yet: the entry panel";

    // Index 2 here is the supplier kind, whereas the pick list has suppliers at index 0. The
    // numbers of the two windows must not be mixed up.
    click(book.类别[2]);
    typeInto(book.公司名称, "大同公司");
    typeInto(book.姓名, "王先生");
    messages.expect("电话簿资料新增完成");
    click(book.话簿储存2);
    clock.advance(1000);
    ASSERT_EQ(book.话簿清单2.ListCount(), 2);
    EXPECT_NE(book.话簿清单2.List(1).find("大同公司"), std::string::npos);

    clickItem(book.话簿清单2, 1);
    forms::testing::doubleClickItem(book.话簿清单2, 1);
    typeInto(book.电话, "0912");
    messages.expect("电话簿资料修改完成");
    click(book.话簿修改2);
    clock.advance(1000);
    EXPECT_NE(book.话簿清单2.List(1).find("0912"), std::string::npos);
    click(book.离开);
    EXPECT_TRUE(main.Visible());

    库存管理& w = openAdding();
    click(w.进货厂商);
    // Exactly one name is expected. Since the list keeps repeats, a change that added a second
    // entry instead of replacing the first would show up here.
    ASSERT_EQ(lines(w.厂商清单), (std::vector<std::string>{"大同公司"}));
    clickItem(w.厂商清单, 0);
    EXPECT_EQ(w.进货厂商.Text(), "大同公司");
}

// The pick list drops below its field, which stays in sight with the keys,
// and ends inside the entry panel.
TEST_F(SupplierPickListTest, ThePanelDropsBelowItsFieldInsideTheEntryPanel) {
    库存管理& w = openAdding();
    click(w.进货厂商);
    ASSERT_TRUE(w.厂商框.Visible());
    EXPECT_EQ(w.厂商框.Top(), w.进货厂商.Top() + w.进货厂商.Height());
    EXPECT_FALSE(forms::testing::rectOnWindow(w.厂商框).meets(forms::testing::rectOnWindow(w.进货厂商)));
    EXPECT_LE(w.厂商框.Top() + w.厂商框.Height(), w.增加.Height());
    // 120 is left free below the list, so list and panel must be resized together.
    EXPECT_EQ(w.厂商清单.Top() + w.厂商清单.Height(), w.厂商框.Height() - 120);
    // Being clear of the panel is not enough; nothing else may cover the field either.
    EXPECT_TRUE(forms::testing::frontmostAtCentre(w.进货厂商));
}

}  // namespace
}  // namespace tallyro
