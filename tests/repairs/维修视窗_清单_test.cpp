// The collected list as the user meets it: building it from the query
// button, selecting, opening and deleting an order from it, its widths and
// scroll range, closing it, the spreadsheet export and the list print.
#include "repair_window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "frame/P_列印.h"
#include "platform/number.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::doubleClickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::Order;
using test::rewrittenLine;

class RepairCollectedListTest : public test::RepairWindowTest {
protected:
    // A (collected), B (in repair), C (collected), D (collected), in file order.
    std::vector<Order> writeABCD() {
        std::vector<Order> orders;
        for (const char* name : {"A", "B", "C", "D"}) {
            Order o;
            // B stands at record index 1, between collected orders, so record indexes (0, 2, 3)
            // differ from positions among the collected. A mix-up of the two shows up in the tests
            // below.
            o.status = *name == 'B' ? "0" : "2";
            o.customer = name;
            o.goods = std::string("goods") + name;
            o.repaired = o.status == "2" ? "2026年12月1日" : "";
            // The fees add up to 35.5, the total that the export test expects in the last column.
            o.repairFee = o.status == "2" ? "30" : "";
            o.handlingFee = o.status == "2" ? "5.5" : "";
            orders.push_back(o);
        }
        std::vector<std::string> lines;
        for (const Order& o : orders) lines.push_back(rewrittenLine(o));
        writeOrders(lines);
        // The orders are returned so that a test can change one and work out the expected file
        // from them.
        return orders;
    }
    static void buildList(维修视窗& w) {
        mouseUp(w.修好查询);
        // ASSERT_TRUE returns from the function it stands in, which must therefore be void. A
        // failure skips the fire below, while the calling test goes on with an unbuilt list.
        ASSERT_TRUE(w.自动排列.Enabled());
        w.自动排列.fire();
    }
    static std::vector<std::string> listed(const forms::ListBox& list) {
        std::vector<std::string> items;
        for (int i = 0; i < list.ListCount(); ++i) items.push_back(list.List(i));
        return items;
    }
    // With no space in the line, find gives npos and the whole line comes back. The customer names
    // used with this helper hold no spaces.
    static std::string firstCell(const std::string& line) { return line.substr(0, line.find(' ')); }
    static std::vector<std::string> firstCells(const forms::ListBox& list) {
        std::vector<std::string> cells;
        for (const std::string& line : listed(list)) cells.push_back(firstCell(line));
        return cells;
    }
};

TEST_F(RepairCollectedListTest, TheQueryButtonBuildsTheListNewestFirstOverTheBoard) {
    writeABCD();
    维修视窗& w = open();
    ASSERT_TRUE(w.修好查询.Enabled());
    mouseMove(w.修好查询);
    EXPECT_EQ(w.操纵说明1.Caption(), "查询已经取走的维修资料");
    mouseDown(w.修好查询);
    EXPECT_TRUE(w.修好查询.Picture().sameAs(w.查询图2.Picture()));
    // These three are switched on by hand so that the checks after the release and after the build
    // show them being switched off.
    w.删除.setEnabled(true);
    w.日期框.setVisible(true);
    w.数字框.setVisible(true);
    mouseUp(w.修好查询);
    EXPECT_TRUE(w.修好查询.Picture().sameAs(w.查询图1.Picture()));
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(w.删除.Picture().sameAs(w.删除灰.Picture()));
    ASSERT_TRUE(w.自动排列.Enabled());
    w.自动排列.fire();
    // The build switches its own trigger off, so one release of the button gives one build.
    EXPECT_FALSE(w.自动排列.Enabled());

    EXPECT_EQ(firstCells(w.维修资料清单), (std::vector<std::string>{"送修人", "D", "C", "A"}));
    EXPECT_EQ(w.collectedRecordIndex[0], 0);
    EXPECT_EQ(w.collectedRecordIndex[1], 2);
    EXPECT_EQ(w.collectedRecordIndex[2], 3);
    EXPECT_TRUE(w.维修资料清单.Visible());
    EXPECT_TRUE(w.关闭清单.Visible());
    EXPECT_GT(w.维修资料清单.zIndex(), w.维修窗A.zIndex());
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_FALSE(part->Visible());
    EXPECT_FALSE(w.日期框.Visible());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_FALSE(w.新增维修窗.Visible());
    EXPECT_EQ(w.维修资料清单.FontName(), "宋体");
    EXPECT_EQ(w.维修资料清单.FontSize(), 12);
    // The tag keeps the measured width as text, hence numberOf.
    EXPECT_GT(numberOf(w.清单宽度.Tag()), 0);

    // A new order puts the board back under the panel and hides the list.
    mouseUp(w.新增维修);
    EXPECT_FALSE(w.维修资料清单.Visible());
    EXPECT_FALSE(w.关闭清单.Visible());
}

TEST_F(RepairCollectedListTest, AClickSelectsTheOrderOfItsLineAndTheCaptionLineNone) {
    writeABCD();
    维修视窗& w = open();
    buildList(w);
    clickItem(w.维修资料清单, 2);
    EXPECT_EQ(w.selectedRepair, 2);  // C
    EXPECT_TRUE(w.删除.Enabled());
    EXPECT_TRUE(w.删除.Picture().sameAs(w.删除图1.Picture()));
    EXPECT_EQ(w.操纵说明1.Caption(), "点击清单二下可对记录进行修改");
    clickItem(w.维修资料清单, 0);
    EXPECT_FALSE(w.删除.Enabled());
    EXPECT_TRUE(w.删除.Picture().sameAs(w.删除灰.Picture()));
    // The heading leaves the earlier selection in place. It is the disabled delete button that
    // keeps C from being deleted after this click.
    EXPECT_EQ(w.selectedRepair, 2);
    doubleClickItem(w.维修资料清单, 0);  // the caption line opens nothing
    EXPECT_TRUE(w.维修资料清单.Visible());
    EXPECT_FALSE(w.新增维修窗.Visible());
}

TEST_F(RepairCollectedListTest, ADoubleClickOpensTheOrderAndAModificationKeepsItCollected) {
    std::vector<Order> orders = writeABCD();
    维修视窗& w = open();
    buildList(w);
    doubleClickItem(w.维修资料清单, 1);
    EXPECT_EQ(w.selectedRepair, 3);  // D
    EXPECT_FALSE(w.维修资料清单.Visible());
    EXPECT_FALSE(w.关闭清单.Visible());
    EXPECT_TRUE(w.新增维修窗.Visible());
    EXPECT_EQ(w.新增维修窗.Height(), 5370);
    EXPECT_EQ(w.送修人.Text(), "D");
    EXPECT_EQ(w.修改.Tag(), "3");
    mouseUp(w.修改);
    w.电话.setText("");
    typeInto(w.电话, "020-1234");
    messages.expect("完成修改记录");
    click(w.储存修改);
    // One field of D changes. The status stays "2" and the other three lines must come back byte
    // for byte.
    orders[3].phone = "020-1234";
    std::vector<std::string> lines;
    for (const Order& o : orders) lines.push_back(rewrittenLine(o));
    EXPECT_EQ(fileBytes(), test::fileOf(lines));
    runLoader(w);
    EXPECT_EQ(w.repairTable.repairRecords[3].repairStatus, "2");
    EXPECT_FALSE(w.自动排列.Enabled());  // the list is hidden: no rebuild
}

TEST_F(RepairCollectedListTest, DeletingTheSelectedOrderRewritesTheFileAndRebuildsTheList) {
    std::vector<Order> orders = writeABCD();
    维修视窗& w = open();
    buildList(w);
    clickItem(w.维修资料清单, 2);
    // The replies are queued before the click, in the order the messages come: the question,
    // answered with Yes, then the completion notice.
    messages.expect("确定删除 goodsC 的维修资料吗 ?", MsgAnswer::Yes).expect("完成资料移除");
    click(w.删除);
    EXPECT_EQ(fileBytes(), test::fileOf({rewrittenLine(orders[0]), rewrittenLine(orders[1]), rewrittenLine(orders[3])}));
    runLoader(w);
    // The list is still showing, so the reload asks for a rebuild. In the modification test above
    // the list is hidden and the reload leaves 自动排列 off.
    ASSERT_TRUE(w.自动排列.Enabled());
    w.自动排列.fire();
    EXPECT_EQ(firstCells(w.维修资料清单), (std::vector<std::string>{"送修人", "D", "A"}));
    EXPECT_TRUE(w.维修资料清单.Visible());
    clickItem(w.维修资料清单, 1);
    EXPECT_EQ(w.selectedRepair, 2);  // D moved up to record index 2
}

TEST_F(RepairCollectedListTest, AWideListScrollsByTheFixedExtentAndLineBreaksStayOnOneLine) {
    Order narrow;
    narrow.status = "2";
    // The CR LF pair in the remark has to come out as a single space, because a list line can't
    // hold a break.
    narrow.remark = "第一行\r\n第二行";
    writeOrders({rewrittenLine(narrow)});
    维修视窗& w = open();
    // The thirteen captions alone are wider than the list on any screen.
    w.维修资料清单.setWidth(20000);
    buildList(w);
    ASSERT_EQ(w.维修资料清单.ListCount(), 2);
    EXPECT_EQ(w.维修资料清单.List(1).find_first_of("\r\n"), std::string::npos);
    EXPECT_NE(w.维修资料清单.List(1).find("第一行 第二行"), std::string::npos);
    // A measured width within the list's own width means no scrolling, so the extent is 0.
    EXPECT_LE(numberOf(w.清单宽度.Tag()), w.维修资料清单.Width());
    EXPECT_EQ(w.维修资料清单.horizontalExtent(), 0);
    closeWindow();

    Order wide = narrow;
    wide.remark = std::string(150, 'x');  // far wider than 1300 pixels
    writeOrders({rewrittenLine(wide)});
    维修视窗& again = open();
    buildList(again);
    EXPECT_GT(numberOf(again.清单宽度.Tag()), again.维修资料清单.Width());
    // The extent is 1300 however wide the text is: the measured width decides whether the list
    // scrolls, not how far.
    EXPECT_EQ(again.维修资料清单.horizontalExtent(), 1300);
}

TEST_F(RepairCollectedListTest, ThePointerOnTheCloseImageClosesTheListWhichKeepsItsLines) {
    writeABCD();
    维修视窗& w = open();
    buildList(w);
    clickItem(w.维修资料清单, 1);
    // Moving the pointer onto the image is enough; no press or release is sent.
    mouseMove(w.关闭清单);
    EXPECT_FALSE(w.维修资料清单.Visible());
    EXPECT_FALSE(w.关闭清单.Visible());
    for (forms::PictureBox* part : {&w.维修窗A, &w.修选窗A, &w.维修窗B, &w.修选窗B}) EXPECT_TRUE(part->Visible());
    EXPECT_FALSE(w.删除.Enabled());
    // The heading and three orders are still there: closing hides the list without clearing it.
    EXPECT_EQ(w.维修资料清单.ListCount(), 4);
}

// The list's picture buttons pressed where they show, as a person presses
// them: each looks pressed while held and acts on the release.
TEST_F(RepairCollectedListTest, RealPressesBuildExportAndPrintTheList) {
    writeABCD();
    维修视窗& w = open();
    auto look = forms::testing::clickPictureButton(w.修好查询);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(look.backAfterRelease);
    ASSERT_TRUE(w.自动排列.Enabled());
    w.自动排列.fire();
    // The beginning of the message is enough for expect; the export test below gives the full text
    // of the same message.
    messages.expect("完成记忆载入");
    look = forms::testing::clickPictureButton(w.转至Excel);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_NE(forms::Clipboard::GetText().find("送修人"), std::string::npos);
    look = forms::testing::clickPictureButton(w.列印清单);
    EXPECT_TRUE(look.changedWhileHeld);
    EXPECT_TRUE(forms::the<P_列印>().Visible());
}

TEST_F(RepairCollectedListTest, TheExportPutsTheTabbedOrdersOnTheClipboard) {
    writeABCD();
    维修视窗& w = open();
    mouseDown(w.转至Excel);
    EXPECT_TRUE(w.转至Excel.Picture().sameAs(forms::图库::picture("Excel_凹")));
    mouseMove(w.转至Excel);
    EXPECT_TRUE(w.转至Excel.Picture().sameAs(forms::图库::picture("Excel_亮")));
    // A known text on the clipboard makes it visible whether the release wrote anything.
    forms::Clipboard::SetText("untouched");
    mouseUp(w.转至Excel);  // never built: nothing happens
    EXPECT_EQ(forms::Clipboard::GetText(), "untouched");
    EXPECT_TRUE(messages.shown().empty());

    buildList(w);
    const char* message = "完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移";
    messages.expect(message);
    mouseUp(w.转至Excel);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "载入完成 提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    // Thirteen fields, each followed by a tab, the last one too. Place and remark are empty, which
    // gives the run of tabs before the total, 30 + 5.5 = 35.5.
    auto row = [](const char* name) {
        return std::string(name) + "\t13800000000\t2025年1月2日\tgoods" + name +
               "\t1999\t不开机\t2026年11月5日\t2026年12月1日\t30\t5.5\t\t\t35.5\t\r\n";
    };
    EXPECT_EQ(forms::Clipboard::GetText(),
              "送修人\t联络电话\t购买日期\t送修商品\t商品金额\t故障现象\t记录日期\t修好日期\t维修费\t手续费\t修理位置\t备注\t"
              "共计费用\t\r\n" +
                  row("D") + row("C") + row("A"));
    // The bytes a spreadsheet takes: four lines, each ending CR LF.
    const QByteArray bytes = QGuiApplication::clipboard()->mimeData()->data(QStringLiteral("text/plain"));
    EXPECT_EQ(bytes.count("\r\n"), 4);
    // As many LF as CR LF means that no line ends in a bare LF.
    EXPECT_EQ(bytes.count('\n'), 4);
    EXPECT_TRUE(bytes.endsWith("\t\r\n"));
}

TEST_F(RepairCollectedListTest, AListOfTheCaptionLineAloneExportsNothing) {
    writeOrders({rewrittenLine(Order{})});
    维修视窗& w = open();
    // With nothing collected the query button is disabled, so the build is set going by hand to
    // get a list of the heading alone.
    w.自动排列.setEnabled(true);
    w.自动排列.fire();
    ASSERT_EQ(w.维修资料清单.ListCount(), 1);
    forms::Clipboard::SetText("untouched");
    mouseUp(w.转至Excel);
    EXPECT_EQ(forms::Clipboard::GetText(), "untouched");
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(RepairCollectedListTest, TheListPrintGivesTheListsLinesInListOrder) {
    writeABCD();
    维修视窗& w = open();
    buildList(w);
    mouseDown(w.列印清单);
    EXPECT_TRUE(w.列印清单.Picture().sameAs(forms::图库::picture("列印_凹")));
    mouseMove(w.列印清单);
    EXPECT_TRUE(w.列印清单.Picture().sameAs(forms::图库::picture("列印_亮")));
    // Moving over the window itself, off the button, brings back the raised picture.
    mouseMove(w, 0, 0, 6000, 8200);
    EXPECT_TRUE(w.列印清单.Picture().sameAs(forms::图库::picture("列印_凸")));
    mouseUp(w.列印清单);
    P_列印& dialog = forms::the<P_列印>();
    EXPECT_TRUE(dialog.Visible());
    EXPECT_EQ(dialog.Tag(), "3");
    click(dialog.确定列印);
    ASSERT_EQ(printer.documents().size(), 1u);
    // Text from all pages is joined in drawing order and empty texts are dropped, so the result
    // can be compared with the list line by line.
    std::vector<std::string> printed;
    for (const forms::PrintedPage& page : printer.documents()[0].pages)
        for (const forms::DrawOp& op : page.ops)
            if (op.kind == forms::DrawOp::Kind::Text && !op.text.empty()) printed.push_back(op.text);
    EXPECT_EQ(printed, listed(w.维修资料清单));
    EXPECT_FALSE(dialog.Visible());
}

// The collected orders of a real shop, printed lying at size 10 as a person
// asks for it: the remarks and the total fee are on the paper.
TEST_F(RepairCollectedListTest, ARealShopsCollectedListPrintsWholeLyingAtSizeTen) {
    std::vector<std::string> lines;
    for (int i = 0; i < 40; ++i) {
        Order o;
        o.status = "2";
        o.customer = "欧阳明华" + std::to_string(i);
        o.phone = "0755-88886666转" + std::to_string(800 + i);
        o.goods = "华为Mate60Pro智能手机512G";
        o.fault = "屏幕碎裂触摸失灵并且无法充电";
        o.remark = "客户要求使用原厂屏幕并保留数据";
        o.repaired = "2026年12月1日";
        o.repairFee = "1280.5";
        o.handlingFee = "35";
        o.place = "深圳市南山区科技园店";
        lines.push_back(rewrittenLine(o));
    }
    writeOrders(lines);
    维修视窗& w = open();
    buildList(w);
    const std::string heading = w.维修资料清单.List(0);
    // The two headings are checked in the list first. Finding the same heading string on the paper
    // then proves that both columns were printed.
    ASSERT_NE(heading.find("备注"), std::string::npos);
    ASSERT_NE(heading.find("共计费用"), std::string::npos);

    mouseDown(w.列印清单);
    mouseUp(w.列印清单);
    P_列印& dialog = forms::the<P_列印>();
    // Index 1 is the landscape choice, as the orientation of the document confirms below.
    click(dialog.列印方向[1]);
    ASSERT_EQ(dialog.文字大小.Text(), "10");
    click(dialog.确定列印);

    ASSERT_EQ(printer.documents().size(), 1u);
    EXPECT_EQ(printer.documents()[0].orientation, forms::kLandscape);
    const std::vector<forms::DrawOp> texts = forms::testing::printedTexts(printer.documents()[0]);
    // One heading and 40 orders, each drawn as a single text: no line is dropped, split or
    // repeated.
    ASSERT_EQ(texts.size(), 41u);
    EXPECT_EQ(texts[0].text, heading);
    // x2 is the right end of a text, so a line running off the paper fails here even though its
    // string is complete.
    for (const forms::DrawOp& text : texts) EXPECT_LE(text.x2, forms::testing::printableWidth(printer.documents()[0])) << text.text;
    EXPECT_TRUE(messages.shown().empty());
}

}  // namespace
}  // namespace tallyro
