// The designer's stored layouts, print memory and copies, and the table's
// gaps, pointer and handle, driven through the two host windows.
#include "designer_fixture.h"
#include "platform/dates.h"
#include "printing/paper_sheet.h"
#include "stores/layout_store.h"

namespace tallyro {
namespace {

class DesignerSlotsTest : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        settings[settingsElement::deliveryNoteItems] = "001111111111";  // every column, as at start
    }
    std::string layoutFile() const { return fromCodePage(folder.readBytes(kPrintLayoutFile)); }
    static void save(LayoutDesigner& d, int slot) {
        // Switched off first, so that the click turns the option on even when the same slot was
        // used just before.
        d.储存选项[slot].setValue(false);
        click(d.储存选项[slot]);
    }
    static void load(LayoutDesigner& d, int slot) {
        d.读取选项[slot].setValue(false);
        click(d.读取选项[slot]);
    }
    // Caption and place are set directly, without typing or dragging, so no snapping shifts the
    // given position.
    static forms::Label& labelWith(LayoutDesigner& d, const std::string& caption, double left, double top) {
        forms::Label& label = addLabel(d);
        label.setCaption(caption);
        label.Move(left, top);
        return label;
    }
    int shownLabels(LayoutDesigner& d) {
        int n = 0;
        for (int i = 0; i < kLabelSlots; ++i) n += d.标签文字[i].Visible() ? 1 : 0;
        return n;
    }
};

// ---- Saving ----

TEST_F(DesignerSlotsTest, ASavedLabelWritesItsSeventeenFields) {
    // The row holds slot, font, size, the bold, italic and underline flags, paper, orientation,
    // colour and caption. Then come the label's top and left, the table's top and left, the three
    // gaps, the three table switches and the text size. Top is stored before left, so Move(900,
    // 600) appears as 600,900, and red is written as the decimal 255.
    LayoutDesigner& d = openDeliveryNote().designer;
    forms::Label& label = labelWith(d, "出货单", 900, 600);
    forms::Font font{"宋体", 12, true, false, true};
    label.setFont(font);
    label.setForeColor(forms::rgb(255, 0, 0));
    d.列印位置.Move(300, 1200);
    d.上下距离.setText("15");
    // An expected message has to be announced before the action that shows it.
    messages.expect("完成 列印标签记录");
    save(d, 8);
    EXPECT_EQ(layoutFile(), "8,\"宋体\",12,\"101\",\"A4\",0,\"255\",\"出货单\",600,900,1200,300,0,15,0,\"100\",10\r\n");
    EXPECT_FALSE(d.储存选窗.Visible());
    EXPECT_EQ(printMemory[0], "8");
}

// The second save has to replace the slot's rows. Had it added to them, the file would hold nine
// rows instead of four.
TEST_F(DesignerSlotsTest, ADeletedLabelLeavesNoGapWhenTheSlotIsLoaded) {
    LayoutDesigner& d = openDeliveryNote().designer;
    for (int i = 0; i < 5; ++i) labelWith(d, "标签" + std::to_string(i), 300, 300 + 400.0 * i);
    messages.allowUnexpected(true);
    save(d, 9);
    click(d.标签文字[1]);
    // The tool acts on the label clicked just before, here the second of the five.
    mouseDown(d.列印功能区[11]);
    save(d, 9);
    int rows = 0;
    for (char c : layoutFile()) rows += c == '\n' ? 1 : 0;
    EXPECT_EQ(rows, 4);
    load(d, 9);
    // The four remaining labels take indexes 0 to 3 in their old order, so the deleted one leaves
    // no hidden entry between them.
    EXPECT_EQ(d.labelCount, 4);
    const char* expected[4] = {"标签0", "标签2", "标签3", "标签4"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(d.标签文字[i].Visible());
        EXPECT_EQ(d.标签文字[i].Caption(), expected[i]);
    }
}

TEST_F(DesignerSlotsTest, AStatementSaveMarksTheSlotAndKeepsTheOtherHostsMemory) {
    // The first entry is the delivery note's remembered slot and the second the statement's. It
    // has to be set before the window opens, because opening loads that slot.
    printMemory = {"8", "3", "0", "0", "0", "0"};
    messages.expect("空白区");  // the remembered slot 3 is empty
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    labelWith(d, "对帐单", 300, 300);
    messages.expect("完成 列印标签记录");
    save(d, 2);
    // No message is left waiting, so both the one at opening and the one after saving were really
    // shown.
    EXPECT_EQ(messages.pending(), 0u);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(d.储存选项[k].ForeColor(), k == 2 ? forms::rgb(128, 128, 255) : forms::kWindowText) << k;
    // The memory is stored as one text separated by blanks. The 3 has become 2, and the delivery
    // note's 8 is untouched.
    EXPECT_NE(settingsText().find("\"8 2 0 0 0 0\""), std::string::npos);
    EXPECT_FALSE(d.储存选窗.Visible());
}

TEST_F(DesignerSlotsTest, SavingWithoutALabelIsRefused) {
    LayoutDesigner& d = openDeliveryNote().designer;
    // Remembers slot 7 beforehand, so a refused save that still noted slot 8 would be seen.
    printMemory = {"7", "1", "0", "0", "0", "0"};
    messages.expect("尚未建立文字标签，无法储存排列");
    save(d, 8);
    EXPECT_FALSE(folder.exists(kPrintLayoutFile));
    EXPECT_EQ(printMemory[0], "7");
}

TEST_F(DesignerSlotsTest, AFailedSaveKeepsFileTableAndMemory) {
    LayoutDesigner& d = openDeliveryNote().designer;
    labelWith(d, "甲", 300, 300);
    messages.expect("完成");
    save(d, 7);
    const std::string before = folder.readBytes(kPrintLayoutFile);
    // Makes every write fail. The hook has to be cleared again after the save, or later writes
    // would fail as well.
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    save(d, 8);
    setWriteFaultForTests({});
    EXPECT_EQ(folder.readBytes(kPrintLayoutFile), before);
    // The table in memory must stay in step with the file, so the row that could not be written
    // may not remain in it.
    EXPECT_EQ(printLayoutCount, 1);
    EXPECT_EQ(printMemory[0], "7");
    EXPECT_EQ(messages.pending(), 0u);
}

TEST_F(DesignerSlotsTest, ASaveThatWouldPassTheLimitKeepsFileAndMemory) {
    std::string full;
    // All rows belong to slot 1, so saving to slot 8 frees none of them and its one label would be
    // a row too many.
    for (int i = 0; i < kPrintLayoutCapacity; ++i)
        full += "1,\"宋体\",10,\"000\",\"A4\",0,\"0\",\"r\",0,0,0,0,0,0,0,\"100\",10\r\n";
    folder.writeBytes(kPrintLayoutFile, toCodePage(full));
    // Loads the file just written into the table; without this the table would not hold the full
    // count that the save has to meet.
    读取列印记录();
    LayoutDesigner& d = openDeliveryNote().designer;
    labelWith(d, "甲", 300, 300);
    messages.expect("451");
    save(d, 8);
    EXPECT_EQ(fromCodePage(folder.readBytes(kPrintLayoutFile)), full);
    EXPECT_EQ(printLayoutCount, kPrintLayoutCapacity);
}

// Quotes enclose the text fields of a row, so one inside a caption would end the field early. The
// caption is stored without them.
TEST_F(DesignerSlotsTest, ADoubleQuoteNeverReachesTheFile) {
    LayoutDesigner& d = openDeliveryNote().designer;
    labelWith(d, "王\"小\"明", 300, 300);
    messages.expect("完成");
    save(d, 7);
    EXPECT_NE(layoutFile().find("\"王小明\""), std::string::npos);
}

// ---- Placeholders ----

TEST_F(DesignerSlotsTest, PlaceholdersAreWrittenAndFilledAgain) {
    // A complete date in either spelling is stored as the date placeholder, while a time or "1/2"
    // stays as it was typed.
    struct Case { bool statement; std::string caption; std::string stored; };
    const Case cases[] = {
        {false, "2024年5月3日", "日期标签"}, {true, "2024年5月3日", "日期标签"}, {false, "2024/5/3", "日期标签"},
        {false, "10:30", "10:30"},          {false, "1/2", "1/2"},          {false, "客户标签", "客户标签"},
    };
    for (const Case& c : cases) {
        // Table and file are emptied for each case, so the search below cannot find the row of an
        // earlier one.
        resetPrintLayouts();
        std::filesystem::remove(folder.abs(kPrintLayoutFile));
        LayoutDesigner& d = c.statement ? openStatement().designer : openDeliveryNote().designer;
        // The window stays open between cases. Its labels are hidden and the count reset, so that
        // the case's label is number 0 again.
        for (int i = 0; i < kLabelSlots; ++i) d.标签文字[i].setVisible(false);
        d.labelCount = 0;
        labelWith(d, c.caption, 300, 300);
        messages.allowUnexpected(true);
        const int slot = c.statement ? 1 : 7;
        save(d, slot);
        EXPECT_NE(layoutFile().find("\"" + c.stored + "\""), std::string::npos) << c.caption;
        load(d, slot);
        // The placeholder comes back as the current date, not as the date in the caption that was
        // saved.
        const std::string shown = c.stored == "日期标签" ? dateText(today()) : c.caption;
        EXPECT_EQ(d.标签文字[0].Caption(), shown) << c.caption;
    }
}

TEST_F(DesignerSlotsTest, TheStatementStoresTheCustomerAsItsPlaceholder) {
    月结视窗& w = openStatement();
    LayoutDesigner& d = w.designer;
    w.查询选项.Click = {};  // choosing a customer here reads no files
    w.查询选项[0].AddItem("王小明");
    w.查询选项[0].AddItem("李四");
    // The caption equals the chosen customer's name, which is why the placeholder is stored in its
    // place.
    w.查询选项[0].setListIndex(0);
    labelWith(d, "王小明", 300, 300);
    messages.expect("完成");
    save(d, 4);
    EXPECT_NE(layoutFile().find("\"客户标签\""), std::string::npos);
    // Another customer is chosen before loading, which shows that the name is filled in at that
    // moment and not taken from the file.
    w.查询选项[0].setListIndex(1);
    load(d, 4);
    EXPECT_EQ(d.标签文字[0].Caption(), "李四");
}

// ---- Loading ----

TEST_F(DesignerSlotsTest, TheFirstRowOfASlotGivesTheLayoutWideValues) {
    // The cases build on one another: "Letter" is no known paper and 0.5 no known orientation, so
    // the last case expects the dot-matrix paper and orientation left by the case before it.
    struct Case { std::string paper, orientation; int paperIndex; int orientationIndex; std::string tag; };
    const Case cases[] = {
        {"A4", "0", 0, 0, "0"}, {"A5", "1", 1, 1, "0"},     {"B5", "0", 2, 0, "0"},
        {"点针", "9000", 3, 0, "9000"}, {"Letter", "0.5", 3, 0, "0"},  // paper and orientation stay
    };
    for (const Case& c : cases) {
        const std::string first = "8,\"黑体\",14,\"110\",\"" + c.paper + "\"," + c.orientation +
                                  ",\"255\",\"第一\",500,700,1500,400,30,20,10,\"011\",12\r\n";
        // The second row carries other values for paper, table position, gaps and switches. None
        // of them may show up, since only its label is used.
        const std::string second = "8,\"宋体\",9,\"001\",\"A4\",1,\"0\",\"第二\",800,700,1,1,1,1,1,\"100\",9\r\n";
        folder.writeBytes(kPrintLayoutFile, toCodePage(first + second));
        读取列印记录();
        LayoutDesigner& d = openDeliveryNote().designer;
        load(d, 8);
        EXPECT_TRUE(d.纸张大小[c.paperIndex].Value()) << c.paper;
        EXPECT_TRUE(d.列印方向[c.orientationIndex].Value()) << c.paper;
        // On dot-matrix paper the orientation field is kept in the sheet's Tag: 9000 is taken
        // over, while 0.5 ends as 0.
        if (c.paperIndex == 3) {
            EXPECT_EQ(d.列印纸张.Tag(), c.tag);
        }
        EXPECT_EQ(d.列印位置.Top(), 1500);
        EXPECT_EQ(d.列印位置.Left(), 400);
        EXPECT_EQ(d.标题距离.Text(), "30");
        EXPECT_EQ(d.上下距离.Text(), "20");
        EXPECT_EQ(d.左右距离.Text(), "10");
        // The switches come from "011" in the order table, remark, total, so the first is off and
        // the other two are on.
        EXPECT_EQ(d.表格状态.Value(), 0);
        EXPECT_EQ(d.备注状态.Value(), 1);
        EXPECT_EQ(d.总计状态.Value(), 1);
        EXPECT_EQ(d.文字大小.Text(), "12");
        const forms::Label& label = d.标签文字[0];
        EXPECT_EQ(label.FontName(), "黑体");
        EXPECT_EQ(label.FontSize(), 14);
        EXPECT_TRUE(label.FontBold());
        EXPECT_TRUE(label.FontItalic());
        EXPECT_FALSE(label.FontUnderline());
        EXPECT_EQ(label.ForeColor(), forms::rgb(255, 0, 0));
        EXPECT_EQ(label.Top(), 500);
        EXPECT_EQ(label.Left(), 700);
        EXPECT_EQ(d.标签文字[1].Caption(), "第二");
        EXPECT_EQ(d.labelCount, 2);
        EXPECT_EQ(printMemory[0], "8");
        click(d.关列印窗[1]);
    }
}

// The rows are r0 to r37. Index 36 is the last label, so r36 is shown and r37 is left out without
// a message.
TEST_F(DesignerSlotsTest, ASlotOfMoreThanThirtySevenRowsLoadsTheFirstThirtySeven) {
    std::string rows;
    for (int i = 0; i < 38; ++i)
        rows += "10,\"宋体\",10,\"000\",\"A4\",0,\"0\",\"r" + std::to_string(i) + "\",300,300,240,240,0,0,0,\"100\",10\r\n";
    folder.writeBytes(kPrintLayoutFile, toCodePage(rows));
    读取列印记录();
    LayoutDesigner& d = openDeliveryNote().designer;
    load(d, 10);
    EXPECT_EQ(d.labelCount, 37);
    EXPECT_EQ(d.标签文字[36].Caption(), "r36");
}

TEST_F(DesignerSlotsTest, LoadingAnEmptySlotChangesNothing) {
    LayoutDesigner& d = openDeliveryNote().designer;
    labelWith(d, "未存", 300, 300);
    // An unsaved gap and an unsaved label both have to survive, so the load must find the slot
    // empty before it clears anything.
    d.上下距离.setText("40");
    messages.expect("空白区 : 此记录区中尚未 储存排列 记录");
    load(d, 11);
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(d.labelCount, 1);
    EXPECT_TRUE(d.标签文字[0].Visible());
    EXPECT_EQ(d.标签文字[0].Caption(), "未存");
    EXPECT_EQ(d.上下距离.Text(), "40");
}

TEST_F(DesignerSlotsTest, TheRememberedEmptySlotAtOpeningKeepsTheLayout) {
    printMemory = {"8", "3", "0", "0", "0", "0"};
    // The only row belongs to slot 7 while slot 8 is remembered, so opening finds nothing to load
    // and must not fall back to the other slot.
    folder.writeBytes(kPrintLayoutFile, toCodePage("7,\"宋体\",10,\"000\",\"A4\",0,\"0\",\"r\",300,300,240,240,0,0,0,\"100\",10\r\n"));
    读取列印记录();
    messages.expect("空白区");
    LayoutDesigner& d = openDeliveryNote().designer;
    EXPECT_EQ(messages.pending(), 0u);
    EXPECT_EQ(d.labelCount, 0);
}

// ---- Copies ----

TEST_F(DesignerSlotsTest, TheCopiesButtonsStepTheNumber) {
    // The number starts at 1, where the button for fewer is disabled. Stepping up enables it, and
    // coming back to 1 disables it again.
    LayoutDesigner& d = openStatement().designer;
    EXPECT_FALSE(d.份数按钮[1].Enabled());
    click(d.份数按钮[0]);
    EXPECT_EQ(d.列印份数.Text(), "2");
    EXPECT_TRUE(d.份数按钮[1].Enabled());
    click(d.份数按钮[1]);
    EXPECT_EQ(d.列印份数.Text(), "1");
    EXPECT_FALSE(d.份数按钮[1].Enabled());

    d.份数选窗.setVisible(true);
    d.列印份数.setText("");
    typeInto(d.列印份数, "5");
    EXPECT_FALSE(d.份数按钮[1].Enabled()) << "typing leaves the button";
    click(d.份数按钮[0]);
    EXPECT_EQ(d.列印份数.Text(), "6");

    // Counted as 0, the empty box cannot go lower, so the text stays empty and the button stays
    // enabled. One step up then gives 1 and disables it.
    d.列印份数.setText("");
    click(d.份数按钮[1]);
    EXPECT_EQ(d.列印份数.Text(), "") << "an empty box counts as 0";
    EXPECT_TRUE(d.份数按钮[1].Enabled());
    click(d.份数按钮[0]);
    EXPECT_EQ(d.列印份数.Text(), "1");
    EXPECT_FALSE(d.份数按钮[1].Enabled());
}

// ---- Gaps, pointer, handle ----

TEST_F(DesignerSlotsTest, GapBoxesTakeDigitsAndRedrawOnlyWhenTheTextChanged) {
    // The box is focused (its text selected), then `typed` is typed, or
    // `key` pressed; caretAtEnd puts the caret after the text first.
    struct Case { int box; std::string start; std::string typed; int key; bool caretAtEnd; std::string end; bool redraws; };
    // Removing the whole text leaves "0", not an empty box. If "0" stood there before, nothing has
    // changed and nothing is drawn. A fourth digit after "999" is not accepted.
    const Case cases[] = {
        {0, "0", "5", 0, false, "5", true},          {1, "12", "a", 0, false, "12", false},
        {2, "", "7", 0, false, "7", true},           {1, "", "7", 0, false, "7", true},
        {0, "12", "", forms::key::Return, false, "12", false},
        {1, "", "", forms::key::Back, false, "0", true}, {0, "0", "", forms::key::Back, false, "0", false},
        {2, "12", "", forms::key::Back, false, "0", true}, {2, "999", "1", 0, true, "999", false},
    };
    LayoutDesigner& d = openDeliveryNote().designer;
    forms::TextBox* boxes[3] = {&d.标题距离, &d.上下距离, &d.左右距离};
    for (const Case& c : cases) {
        forms::TextBox& box = *boxes[c.box];
        box.setText(c.start);
        typeInto(box, "");
        // Focusing the box selects its text, so the caret is placed afterwards; otherwise the
        // typed digit would replace the 999.
        if (c.caretAtEnd) box.setSelStart(static_cast<int>(c.start.size()));
        // Clears what is recorded as drawn, so anything found afterwards comes from the key.
        d.列印纸张.Cls();
        if (c.key) pressKey(*window_, c.key);
        else typeText(*window_, c.typed);
        EXPECT_EQ(box.Text(), c.end) << c.box << " " << c.start << " " << c.typed;
        EXPECT_EQ(!d.列印纸张.drawOps().empty(), c.redraws) << c.box << " " << c.start << " " << c.typed;
    }
}

TEST_F(DesignerSlotsTest, ThePointerIsHeldInTheViewportAndMovesTheLine) {
    LayoutDesigner& d = openDeliveryNote().designer;
    d.指标.setTop(500);
    mouseDown(d.指标, forms::kLeftButton, 0, 15, 0);
    mouseMove(d.指标, forms::kLeftButton, 0, 15, -381);  // top 119
    // A top of 119 is set to 30 rather than left as it is, so the upper stop takes hold before the
    // pointer reaches 30.
    EXPECT_EQ(d.指标.Top(), 30);
    // The line is drawn on the sheet while the pointer moves in the viewport, so the sheet's own
    // top is subtracted; 195 is the offset from the pointer's top to the line.
    EXPECT_EQ(d.列印底线.Y1(), 30 - d.列印纸张.Top() + 195);
    mouseMove(d.指标, forms::kLeftButton, 0, 15, d.列印范围.Height());
    EXPECT_EQ(d.指标.Top(), d.列印范围.Height() - 420);
    mouseUp(d.指标);
    EXPECT_EQ(d.列印纸张.Height(), 16700) << "a cut sheet keeps its height";
}

TEST_F(DesignerSlotsTest, ReleasingThePointerOnDotMatrixPaperSetsThePaperLength) {
    LayoutDesigner& d = openDeliveryNote().designer;
    click(d.纸张大小[3]);
    // The line's formula solved for the pointer: the top that puts the line at 4000 on the sheet.
    const double top = 4000 + d.列印纸张.Top() - 195;
    mouseDown(d.指标, forms::kLeftButton, 0, 15, 0);
    // The move is relative to the pointer itself, which was pressed at 0, so the distance is the
    // target less its present top.
    mouseMove(d.指标, forms::kLeftButton, 0, 15, top - d.指标.Top());
    EXPECT_EQ(d.列印底线.Y1(), 4000);
    mouseUp(d.指标);
    // The length is set on release, 240 below the line: 4000 + 240.
    EXPECT_EQ(d.列印纸张.Height(), 4240);
}

TEST_F(DesignerSlotsTest, TheHandleIsHeldOnTheSheet) {
    LayoutDesigner& d = openDeliveryNote().designer;
    d.列印位置.Move(240, 240);
    mouseDown(d.列印位置, forms::kLeftButton, 0, 0, 0);
    mouseMove(d.列印位置, forms::kLeftButton, 0, -1000, -1000);
    EXPECT_EQ(d.列印位置.Left(), 30);
    EXPECT_EQ(d.列印位置.Top(), 30);
    mouseMove(d.列印位置, forms::kLeftButton, 0, 50000, 50000);
    // The handle's whole width has to stay on the sheet. The margin is 30 at the left, top and
    // right, but 60 at the bottom.
    EXPECT_EQ(d.列印位置.Left(), d.列印纸张.Width() - 30 - d.列印位置.Width());
    EXPECT_EQ(d.列印位置.Top(), d.列印纸张.Height() - 60 - d.列印位置.Height());
    EXPECT_EQ(hintLine().Caption(), "按住滑鼠左键，托拉表格位置  :  点击滑鼠右键 设定列印项目");
}

TEST_F(DesignerSlotsTest, ARightClickOnTheHandleOpensTheColumnPanelInsideTheViewport) {
    LayoutDesigner& d = openDeliveryNote().designer;
    // Only 300 from the sheet's right edge, so the panel has to be moved left to stay in view.
    d.列印位置.Move(d.列印纸张.Width() - 300, 600);
    mouseDown(d.列印位置, forms::kRightButton);
    mouseUp(d.列印位置, forms::kRightButton);
    EXPECT_TRUE(d.显示设定窗.Visible());
    // Flush with the vertical bar that lies over the viewport's right edge.
    ASSERT_TRUE(d.卷轴上下.Visible());
    // The bar's position is turned into viewport coordinates by taking off the viewport's left;
    // the panel's width then puts its right edge against the bar.
    EXPECT_EQ(d.显示设定窗.Left(), d.卷轴上下.Left() - d.列印范围.Left() - d.显示设定窗.Width());
    // The handle's top on the sheet plus the sheet's top gives the place in the viewport; the
    // panel opens 120 below the handle.
    EXPECT_EQ(d.显示设定窗.Top(), 600 + d.列印纸张.Top() + d.列印位置.Height() + 120);
}

}  // namespace
}  // namespace tallyro
