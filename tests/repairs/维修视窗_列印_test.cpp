// The repair ticket as the user meets it: opening the sheet from the order
// panel, editing and saving the header lines and terms, and printing it.
#include "repair_window_fixture.h"

#include "repairs/repair_ticket.h"
#include "support/forms/focus_check.h"
#include "support/forms/tab_check.h"
#include "support/forms/tab_walk_check.h"
#include "stores/record_file.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::click;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using forms::testing::typeInto;
using test::gbk;

// Texts of labels 0 to 4 as they stand while no ticket file has been read. The tests compare the
// sheet with them and build expected records from them.
const char* const kBuiltInHeader[5] = {"维修单", "电话:000-00000000", "手机:000-0000-0000", "传真:000-00000000",
                                       "地址:"};

// These tests open the sheet from the order panel and compare it with the ticket file or with the
// pages the test printer recorded.
class RepairTicketTest : public test::RepairWindowTest {
protected:
    // A new order typed in the panel, and the ticket opened for it.
    维修视窗& openTicket() {
        维修视窗& w = open();
        mouseUp(w.新增维修);
        typeInto(w.送修人, "张三");
        typeInto(w.电话, "139");
        typeInto(w.送修商品, "手机");
        typeInto(w.故障现象, "不开机");
        typeInto(w.备注, "屏幕有刮痕");
        // The button is released after the fields are typed, because opening the sheet copies the
        // panel's values onto it. The order itself is never saved here.
        mouseUp(w.列印钮);
        return w;
    }
    void writeTicketFile(const std::string& utf8) { folder.writeBytes(kTicketFile, gbk(utf8)); }
    // Builds one line as the ticket file holds it: every text in quotes, commas between them, CR
    // LF at the end. The texts a and b become "a","b". Quotes inside a text are not escaped, so
    // callers pass none.
    static std::string record(const std::vector<std::string>& texts) {
        std::string line;
        for (const std::string& text : texts) line += (line.empty() ? "\"" : ",\"") + text + "\"";
        return line + "\r\n";
    }
    static void editLabel(维修视窗& w, int index, std::string_view text) {
        // The click makes this label the target of 修改区, whose Tag then holds the index. The box is
        // emptied before typing so that the new text replaces the old one instead of joining it.
        click(w.格式标签[index]);
        w.修改区.setText("");
        typeInto(w.修改区, text);
    }
};

TEST_F(RepairTicketTest, WithoutTheFileTheSheetShowsTheBuiltInTextsAndTheOrder) {
    维修视窗& w = open();
    mouseUp(w.新增维修);
    // The button changes its picture when pressed, when the pointer moves over it and when
    // released. The sheet opens on the release.
    mouseDown(w.列印钮);
    EXPECT_TRUE(w.列印钮.Picture().sameAs(forms::图库::picture("列印_凹")));
    mouseMove(w.列印钮);
    EXPECT_TRUE(w.列印钮.Picture().sameAs(forms::图库::picture("列印_亮")));
    typeInto(w.送修人, "张三");
    typeInto(w.备注, "屏幕有刮痕");
    mouseUp(w.列印钮);
    EXPECT_TRUE(w.列印钮.Picture().sameAs(forms::图库::picture("列印_凸")));
    EXPECT_TRUE(w.列印纸张.Visible());
    EXPECT_GT(w.列印纸张.zIndex(), w.新增维修窗.zIndex());
    EXPECT_EQ(w.列印纸张.Left(), 60);
    EXPECT_EQ(w.列印纸张.Width(), 12000);
    EXPECT_EQ(w.列印纸张.Height(), 8775);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.格式标签[i].Caption(), kBuiltInHeader[i]);
    EXPECT_EQ(w.规定说明.Text(), "");
    // Nothing differs from the built-in texts yet, so there is nothing to save.
    EXPECT_FALSE(w.储存标签.Enabled());
    EXPECT_EQ(w.格式标签[6].Caption(), "姓名 : 张三");
    // The phone was left empty, and the label keeps its heading with nothing after it.
    EXPECT_EQ(w.格式标签[7].Caption(), "电话 : ");
    EXPECT_EQ(w.格式标签[12].Caption(), "维修日期 : 2026年12月12日");
    EXPECT_EQ(w.列印备注.Text(), "屏幕有刮痕");
    click(w.关闭功能);
    EXPECT_FALSE(w.列印纸张.Visible());
    // Opening and closing the sheet must not create the file; that is left to the save button.
    EXPECT_FALSE(folder.exists(kTicketFile));
}

TEST_F(RepairTicketTest, TheLastRecordOfTheFileCountsAndAStoredOrderFillsTheSheet) {
    test::Order order;
    order.status = "1";
    order.customer = "李四";
    order.registered = "2026年11月5日";
    writeOrders({test::rewrittenLine(order)});
    // Two records are written and the second must win. Its terms contain a line break inside the
    // quotes, so a reader that split records at line ends would cut this one in two.
    writeTicketFile(record({"旧单", "旧电话", "旧手机", "旧传真", "旧地址", "旧条款", "", "", ""}) +
                    record({"大明维修", "电话:02-1234", "手机:0912", "传真:02-5678", "地址:台北", "一\r\n二", "",
                            "", ""}));
    维修视窗& w = open();
    click(w.兑换字B[0]);
    mouseUp(w.列印钮);
    const char* expected[5] = {"大明维修", "电话:02-1234", "手机:0912", "传真:02-5678", "地址:台北"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w.格式标签[i].Caption(), expected[i]);
    EXPECT_EQ(w.规定说明.Text(), "一\r\n二");
    // The button is on although the user has edited nothing: loading lines that differ from the
    // built-in ones counts as a change.
    EXPECT_TRUE(w.储存标签.Enabled());  // the header lines changed
    EXPECT_EQ(w.格式标签[6].Caption(), "姓名 : 李四");
    EXPECT_EQ(w.格式标签[9].Caption(), "送修商品 : 手机");
    EXPECT_EQ(w.格式标签[11].Caption(), "购买日期 : 2025年1月2日");
    // For a stored order the sheet shows its registration date. Goods, price and fault were not
    // set in this test and come from the defaults of Order.
    EXPECT_EQ(w.格式标签[12].Caption(), "维修日期 : 2026年11月5日");
    EXPECT_EQ(w.格式标签[13].Caption(), "故障现象 : 不开机");
    EXPECT_EQ(w.格式标签[8].Caption(), "商品金额 : 1999");
}

TEST_F(RepairTicketTest, OnlyTheHeaderLinesEnableSavingAndTheSaveWritesOneRecord) {
    维修视窗& w = openTicket();
    // Label 6 belongs to the order, not to the header, so editing it must leave the save button
    // off. The terms typed next do not enable it either.
    editLabel(w, 6, "姓名 : 王五");
    EXPECT_EQ(w.格式标签[6].Caption(), "姓名 : 王五");
    typeInto(w.规定说明, "保修三个月\r逾期不取\r概不负责");
    // Each typed Enter arrives as a single CR and is kept as CR LF, the form that is later written
    // to the file.
    EXPECT_EQ(w.规定说明.Text(), "保修三个月\r\n逾期不取\r\n概不负责");
    EXPECT_FALSE(w.储存标签.Enabled());
    editLabel(w, 4, "地址:中山路1号");
    EXPECT_EQ(w.格式标签[4].Caption(), "地址:中山路1号");
    EXPECT_EQ(w.修改区.Tag(), "4");
    ASSERT_TRUE(w.储存标签.Enabled());

    click(w.储存标签);
    // The record holds the five header lines, the terms and three empty texts. The customer name
    // edited on the sheet is not in it, and the terms are saved along although they did not enable
    // the button.
    EXPECT_EQ(folder.readBytes(kTicketFile),
              gbk(record({"维修单", "电话:000-00000000", "手机:000-0000-0000", "传真:000-00000000", "地址:中山路1号",
                          "保修三个月\r\n逾期不取\r\n概不负责", "", "", ""})));
    EXPECT_FALSE(w.储存标签.Enabled());
    // The 99 means that no label is being edited. Text typed into the box afterwards therefore
    // reaches no label and does not enable saving again.
    EXPECT_EQ(w.修改区.Tag(), "99");
    EXPECT_EQ(w.修改区.Text(), "");
    typeInto(w.修改区, "无人收");
    EXPECT_EQ(w.格式标签[4].Caption(), "地址:中山路1号");
    EXPECT_FALSE(w.储存标签.Enabled());

    // The name typed on the sheet was for this print only.
    mouseUp(w.列印钮);
    EXPECT_EQ(w.格式标签[6].Caption(), "姓名 : 张三");

    closeWindow();
    维修视窗& again = open();
    // The saved header is read when the sheet opens, not when the window does, so a new window
    // still holds the built-in address at this point.
    EXPECT_EQ(again.格式标签[4].Caption(), "地址:");  // built in until the sheet opens
    mouseUp(again.列印钮);
    EXPECT_EQ(again.格式标签[4].Caption(), "地址:中山路1号");
    EXPECT_EQ(again.规定说明.Text(), "保修三个月\r\n逾期不取\r\n概不负责");
}

TEST_F(RepairTicketTest, ADoubleQuoteNeverReachesTheFile) {
    维修视窗& w = openTicket();
    typeInto(w.规定说明, "请\"妥善\"保管");
    editLabel(w, 0, "\"快修\"维修单");
    // The quotes stay on the sheet while editing. They are dropped on saving, because the file
    // uses the quote to mark where a text begins and ends.
    ASSERT_EQ(w.规定说明.Text(), "请\"妥善\"保管");
    ASSERT_EQ(w.格式标签[0].Caption(), "\"快修\"维修单");
    click(w.储存标签);
    EXPECT_EQ(folder.readBytes(kTicketFile),
              gbk(record({"快修维修单", "电话:000-00000000", "手机:000-0000-0000", "传真:000-00000000", "地址:",
                          "请妥善保管", "", "", ""})));
    // Reading the file back shows that the record still divides into the right texts; a quote left
    // inside would have ended one early.
    ASSERT_TRUE(readSlipHeader().has_value());
    EXPECT_EQ(readSlipHeader()->termsText, "请妥善保管");
}

TEST_F(RepairTicketTest, SavingCreatesTheFolderAndAFailedWriteKeepsTheButtonAndTarget) {
    维修视窗& w = openTicket();
    // No orders were written in this test, so the data folder does not exist yet and the save has
    // to create it.
    ASSERT_FALSE(folder.exists("\\维修资料"));
    editLabel(w, 1, "电话:12345");
    // Makes every write fail until the empty function set after the click takes the fault away
    // again. Left in place, it would make the second save fail as well.
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    click(w.储存标签);
    setWriteFaultForTests({});
    EXPECT_TRUE(w.储存标签.Enabled());
    EXPECT_EQ(w.修改区.Tag(), "1");
    EXPECT_EQ(w.修改区.Text(), "电话:12345");
    EXPECT_FALSE(folder.exists(kTicketFile));

    // The second click saves without any retyping, which works because the failed attempt kept the
    // button on and the edit in place.
    click(w.储存标签);
    EXPECT_TRUE(folder.exists(kTicketFile));
    EXPECT_FALSE(w.储存标签.Enabled());
}

TEST_F(RepairTicketTest, LabelsSizeToTheirTextFromWhereTheyPrint) {
    维修视窗& w = openTicket();
    const double left = w.格式标签[3].Left();
    const double width = w.格式标签[3].Width();
    // The new text is shorter than the built-in one, so the label has to become narrower. Its left
    // edge must stay where it is, since printing takes its position from there.
    editLabel(w, 3, "传真:1");
    EXPECT_EQ(w.格式标签[3].Left(), left);
    EXPECT_LT(w.格式标签[3].Width(), width);
    EXPECT_GE(w.格式标签[0].Height(), forms::textHeight(w.格式标签[0].Font(), "维修单"));
}

// The sheet, shown, lies in front of every other control of the window,
// the window's exit button too, which on a screen 800 pixels wide stands
// over the sheet's top right corner; the sheet's close button there is in
// view and closes it.
TEST_F(RepairTicketTest, TheSheetLiesInFrontOfEveryOtherControl) {
    const std::pair<int, int> screens[] = {{800, 600}, {1023, 768}, {1280, 1024}};
    for (const auto& [wide, high] : screens) {
        SCOPED_TRACE(std::to_string(wide) + " x " + std::to_string(high));
        // The screen size is set before the window opens, so that the window is laid out for it.
        // Each size gets a window of its own.
        forms::setScreenPixels(wide, high);
        维修视窗& w = openTicket();
        const forms::testing::WindowRect sheet = forms::testing::rectOnWindow(w.列印纸张);
        if (wide == 800) {
            // Confirms that on the narrow screen the exit button really overlaps the sheet;
            // without the overlap the loop below would say nothing about that case.
            EXPECT_TRUE(sheet.meets(forms::testing::rectOnWindow(w.离开)));
        }
        for (forms::Control* control : w.Controls()) {
            // Only shown controls placed directly on the window are compared. Those on the sheet
            // are meant to be seen, and nested ones are covered along with their parents.
            if (control == &w.列印纸张 || control->Parent() != &w || !forms::testing::widgetShown(*control)) continue;
            const forms::testing::WindowRect rect = forms::testing::rectOnWindow(*control);
            const double x = rect.left + rect.width / 2, y = rect.top + rect.height / 2;
            // The check looks at a control's centre, so one whose centre lies outside the sheet or
            // on its edge is passed over.
            if (x <= sheet.left || x >= sheet.left + sheet.width || y <= sheet.top || y >= sheet.top + sheet.height)
                continue;
            EXPECT_FALSE(forms::testing::frontmostAtCentre(*control)) << control->Name() << " shows over the sheet";
        }
        EXPECT_TRUE(forms::testing::frontmostAtCentre(w.关闭功能));
        forms::testing::clickWhereShown(w.关闭功能);
        EXPECT_FALSE(w.列印纸张.Visible());
        closeWindow();
    }
}

// A long shop name stays on the sheet and on paper, and the sheet can still be closed.
TEST_F(RepairTicketTest, ALongTitleStepsDownToFitTheSheetAndLeavesTheCloseButtonInFront) {
    const std::string title = "星光江南便利店维修部星光江南便利店维修";  // 19 characters
    // The title on file has twenty characters, the nineteen above and one more, which is too wide
    // for the sheet at size 36.
    writeTicketFile(record({title + "部", "电话", "手机", "传真", "地址", "条款", "", "", ""}));
    维修视窗& w = openTicket();
    const forms::Label& shown = w.格式标签[0];
    EXPECT_LT(shown.FontSize(), 36);
    // The text is measured in the font actually shown, and its right end may reach the close
    // button but not run under it. With the left edge fixed at 4935, the type size is what gives
    // way.
    EXPECT_LE(shown.Left() + forms::textWidth(shown.Font(), shown.Caption()), w.关闭功能.Left());
    EXPECT_EQ(shown.Left(), 4935);
    EXPECT_TRUE(forms::testing::frontmostAtCentre(w.关闭功能));

    click(w.列印签收单);
    ASSERT_EQ(printer.documents().size(), 1u);
    bool printed = false;
    for (const DrawOp& op : printer.documents()[0].pages.at(0).ops)
        if (op.kind == DrawOp::Kind::Text && op.text == title + "部") {
            printed = true;
            // The printed size starts from the reduced size on the sheet, not from 36, so the
            // title fits on paper in the same proportion.
            const double scale = forms::testing::printableWidth(printer.documents()[0]) / w.列印纸张.Width();
            EXPECT_DOUBLE_EQ(op.font.size, shown.FontSize() * scale);
        }
    EXPECT_TRUE(printed);

    editLabel(w, 0, "维修部");
    EXPECT_EQ(shown.FontSize(), 36) << "a title that fits keeps its size";
    click(w.关闭功能);
    EXPECT_FALSE(w.列印纸张.Visible());
}

// ---- Printing ----

std::vector<const DrawOp*> opsOf(const forms::PrintedPage& page, DrawOp::Kind kind) {
    // Keeps the order in which the page was drawn, which the tests use to pair drawings with
    // labels and rules. The pointers lead into the page, so it must outlive the result.
    std::vector<const DrawOp*> ops;
    for (const DrawOp& op : page.ops)
        if (op.kind == kind) ops.push_back(&op);
    return ops;
}

// Every element prints where the sheet shows it, the sheet taken down to
// the printable width of A4 (which its 12000 twips pass), places, type
// sizes and the terms' line pitch alike.
TEST_F(RepairTicketTest, ThePrintPutsEveryElementAtItsPlaceOnTheSheetScaledToThePrintableWidth) {
    维修视窗& w = openTicket();
    typeInto(w.规定说明, "一\r二\r三");
    w.格式标签[1].setFontItalic(true);
    w.格式标签[1].setFontUnderline(true);
    printer.setFont({"Arial", 9, true, false, true});  // left over from another print
    printer.setPaperSize(forms::paper::A5);
    // Font, paper and orientation are set to values the ticket does not use. The document must
    // still come out on A4 portrait in 宋体 without bold, so printing has to set them itself.
    printer.setOrientation(forms::kLandscape);
    click(w.列印签收单);

    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    EXPECT_EQ(document.copies, 1);
    EXPECT_EQ(document.orientation, forms::kPortrait);
    EXPECT_EQ(document.paperSize, forms::paper::A4);
    ASSERT_EQ(document.pages.size(), 1u);
    // One factor, about 0.952, applies to positions and type sizes alike. The title's size 36
    // becomes about 34.3 on paper.
    const double scale = forms::testing::printableWidth(document) / 12000;
    EXPECT_NEAR(scale, 11426.0 / 12000, 1e-9);
    const auto texts = opsOf(document.pages[0], DrawOp::Kind::Text);
    std::vector<const DrawOp*> labels;
    for (const DrawOp* op : texts)
        if (!op->text.empty()) labels.push_back(op);
    // Empty texts were left out, which makes the indexes fixed: 0 to 14 are the labels, 15 is the
    // remark and 16 to 18 are the terms lines.
    ASSERT_EQ(labels.size(), 15u + 1 + 3);  // the labels, the remark, the three terms lines
    for (int i = 0; i < 15; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& op = *labels[static_cast<std::size_t>(i)];
        EXPECT_EQ(op.text, w.格式标签[i].Caption());
        EXPECT_DOUBLE_EQ(op.x1, w.格式标签[i].Left() * scale);
        EXPECT_DOUBLE_EQ(op.y1, w.格式标签[i].Top() * scale);
        EXPECT_EQ(op.font.name, "宋体");
        EXPECT_DOUBLE_EQ(op.font.size, w.格式标签[i].FontSize() * scale);
        EXPECT_FALSE(op.font.bold);  // every label is bold on the sheet
        // Italic is carried over from the label, while its underline and bold are not. Label 1 was
        // given both italic and underline above to tell the two apart.
        EXPECT_EQ(op.font.italic, i == 1);
        EXPECT_FALSE(op.font.underline);
    }
    EXPECT_DOUBLE_EQ(labels[0]->font.size, 36 * scale);
    EXPECT_EQ(labels[15]->text, "屏幕有刮痕");
    EXPECT_DOUBLE_EQ(labels[15]->x1, 2280 * scale);
    EXPECT_DOUBLE_EQ(labels[15]->y1, 5040 * scale);
    EXPECT_DOUBLE_EQ(labels[15]->font.size, 12 * scale);
    // The terms lines are 240 apart on the sheet, and this distance is scaled along with their
    // positions.
    const double termsTops[3] = {6720, 6960, 7200};
    const char* termsLines[3] = {"一", "二", "三"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(labels[16 + static_cast<std::size_t>(k)]->text, termsLines[k]);
        EXPECT_DOUBLE_EQ(labels[16 + static_cast<std::size_t>(k)]->x1, 600 * scale);
        EXPECT_DOUBLE_EQ(labels[16 + static_cast<std::size_t>(k)]->y1, termsTops[k] * scale);
    }

    const auto boxes = opsOf(document.pages[0], DrawOp::Kind::Box);
    // The frame is drawn first and the twelve rules follow, so rule i is box 1 + i.
    ASSERT_EQ(boxes.size(), 13u);
    EXPECT_DOUBLE_EQ(boxes[0]->x1, 480 * scale);
    EXPECT_DOUBLE_EQ(boxes[0]->y1, 2280 * scale);
    EXPECT_DOUBLE_EQ(boxes[0]->x2, (480 + 11055) * scale);
    EXPECT_DOUBLE_EQ(boxes[0]->y2, (2280 + 5535) * scale);
    EXPECT_EQ(boxes[0]->drawWidth, 2);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const DrawOp& rule = *boxes[1 + static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(rule.x1, w.框线[i].X1() * scale);
        EXPECT_DOUBLE_EQ(rule.y1, w.框线[i].Y1() * scale);
        EXPECT_DOUBLE_EQ(rule.x2, w.框线[i].X2() * scale);
        EXPECT_DOUBLE_EQ(rule.y2, w.框线[i].Y2() * scale);
        // The rules from index 8 on are drawn two wide, like the frame, and the others one wide.
        EXPECT_EQ(rule.drawWidth, i >= 8 ? 2 : 1);
        EXPECT_EQ(rule.drawStyle, forms::DrawStyle::Solid);
        EXPECT_EQ(rule.color, forms::rgb(0, 0, 0));
    }
    EXPECT_EQ(w.框线[7].BorderStyle(), forms::DrawStyle::Dash);  // the cut line, dashed on screen
    // Box 8 is rule 7, the cut line. At 8160 it lies below the frame, which ends at 2280 + 5535 =
    // 7815. It prints solid although the screen shows it dashed.
    EXPECT_DOUBLE_EQ(boxes[8]->y1, 8160 * scale);
    EXPECT_TRUE(w.列印纸张.Visible());
}

// The ticket is laid out on the printable area and keeps the printer's
// margin: the frame, every rule, the cut line and every text stand inside
// the area of the paper it prints on, the cut line across its whole width.
TEST_F(RepairTicketTest, EveryRuleLineAndTextLiesInsideThePrintableArea) {
    维修视窗& w = openTicket();
    editLabel(w, 3, "传真:0000-00000000");  // the right-aligned contact at the frame's edge
    click(w.列印签收单);
    ASSERT_EQ(printer.documents().size(), 1u);
    const forms::PrintedDocument& document = printer.documents()[0];
    EXPECT_EQ(document.paperSize, forms::paper::A4);
    EXPECT_FALSE(document.onSheet());
    const double width = forms::testing::printableWidth(document);
    const double height = forms::testing::printableHeight(document);
    bool cutLineAcross = false;
    for (const DrawOp& op : document.pages.at(0).ops) {
        SCOPED_TRACE(op.kind == DrawOp::Kind::Text ? op.text : "a rule");
        // The smaller and larger coordinate are taken because a line may be drawn in either
        // direction.
        EXPECT_GE(std::min(op.x1, op.x2), 0);
        EXPECT_LE(std::max(op.x1, op.x2), width);
        EXPECT_GE(std::min(op.y1, op.y2), 0);
        EXPECT_LE(std::max(op.y1, op.y2), height);
        if (op.kind == DrawOp::Kind::Text) {
            // A text records where it starts, so its right end is found by measuring it in its
            // printed font.
            EXPECT_LE(op.x1 + forms::textWidth(op.font, op.text), width);
        }
        // The cut line is recognised by its shape: level, starting at 0 and ending less than one
        // unit from the right edge of the printable area.
        if (op.kind == DrawOp::Kind::Box && op.y1 == op.y2 && op.x1 == 0 && std::abs(op.x2 - width) < 1)
            cutLineAcross = true;
    }
    EXPECT_TRUE(cutLineAcross) << "the cut line runs across the printable width";
}

// The ticket opened while the keypad served 维修费: the keypad closes with
// the panel under the sheet, and the keys go to the sheet's first box, the
// order's remark, not into the terms below it.
TEST_F(RepairTicketTest, TheTicketOpenedWhileTheKeypadServedAFeeTakesTheKeysInItsFirstBox) {
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
    SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
    forms::setScreenPixels(width, height);
    test::Order inRepair;
    inRepair.goods = "收音机";
    writeOrders({test::rewrittenLine(inRepair)});
    维修视窗& w = open();
    forms::testing::activateWindow(w);
    click(w.送修字B[0]);
    click(w.维修费);
    ASSERT_TRUE(w.数字框.Visible());
    // The fee box holds the focus before the ticket opens. That makes the later check meaningful,
    // because the focus has to move from here to the sheet.
    ASSERT_EQ(w.ActiveControl(), &w.维修费);
    forms::testing::clickPictureButton(w.列印钮);
    ASSERT_TRUE(w.列印纸张.isShowing());
    EXPECT_FALSE(w.数字框.Visible());
    EXPECT_EQ(w.ActiveControl(), &w.列印备注) << forms::testing::describeControl(w.ActiveControl());
    const std::string terms = w.规定说明.Text();
    // A digit is typed because the fee box would accept it. Had the focus stayed behind the sheet,
    // the 3 would turn up in 维修费, which must remain empty.
    forms::testing::typeAsTheSystemDoes(w, "3");
    EXPECT_EQ(w.规定说明.Text(), terms);
    EXPECT_NE(w.列印备注.Text().find('3'), std::string::npos) << w.列印备注.Text();
    EXPECT_EQ(w.维修费.Text(), "");
    EXPECT_TRUE(forms::testing::focusShownInFront(w));
    closeWindow();
    }
}

TEST_F(RepairTicketTest, AFailingPrinterIsReported) {
    维修视窗& w = openTicket();
    // The printer's own error text has to appear in the message after the fixed wording, and the
    // failed print leaves no document behind.
    printer.failNextDocument("印表机离线");
    messages.expect("列印失败 : 印表机离线");
    click(w.列印签收单);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, "问题提示");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(printer.documents().empty());
}

}  // namespace
}  // namespace tallyro
