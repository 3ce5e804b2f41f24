// The purchase window's controls with their design places and states, the
// wiring of their events, and the operations that wait for the monthly and
// yearly tables, the splitters and the supplier assignment.
#include "purchases/进货商窗.h"

#include <functional>
#include <span>

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "keypad/purchase_keypad.h"
#include "platform/forms/focus_frame.h"
#include "platform/dates.h"
#include "stock/stock_entry.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kWhite = rgb(255, 255, 255);
constexpr forms::Color kSplitter = rgb(96, 128, 224);
constexpr forms::Color kPanelEdge = rgb(0, 29, 160);
// Shared by the combo and text fields, so that fields in one row line up.
constexpr double kFieldHeight = 315;

// Returns the box so that a caller can go on with it, as hiddenPanel does to hide it.
forms::PictureBox& panel(forms::PictureBox& box, double left, double top, double width,
                         double height, forms::Color colour = kPanel) {
    box.Move(left, top, width, height);
    box.setBackColor(colour);
    return box;
}

// For the pop-ups and panels that stay out of sight until an event asks for them.
forms::PictureBox& hiddenPanel(forms::PictureBox& box, double left, double top, double width,
                               double height) {
    panel(box, left, top, width, height).setVisible(false);
    return box;
}

void squareButton(forms::Image& button, const char* picture, double left, double top) {
    placePictureButton(button, picture, left, top, 315, 315);
}

// A pop-up's close button in its top right corner.
void closeButton(forms::ControlArray<forms::Image>& buttons, int index, forms::PictureBox& popup) {
    // Reads the pop-up's width, so the pop-up must have its size before. In one 5535 wide the
    // button starts at 5160 and, being 315 wide, leaves 60 to the right edge.
    squareButton(buttons.add(index, &popup), "关闭暗", popup.Width() - 375, 60);
}

void splitter(forms::Image& bar, double left, double top, double width, double height, int pointer) {
    bar.Move(left, top, width, height);
    bar.setStretch(true);
    // A tiny picture of one colour is enough, since stretching spreads it over a bar of any
    // length.
    bar.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), kSplitter));
    bar.setMousePointer(pointer);
    bar.setVisible(false);
}

// Options in rows of `perRow`, 1050 twips apart, under a caption row.
void optionGrid(forms::ControlArray<forms::OptionButton>& options,
                std::span<const char* const> captions, int perRow, double top) {
    int index = 0;
    for (const char* caption : captions) {
        forms::OptionButton& option = options.add(index);
        option.setCaption(caption);
        // The remainder gives the column and the whole division the row: with four to a row, index
        // 5 stands in column 1 of row 1, at left 1170 and 270 below the first row.
        option.Move(120 + 1050.0 * (index % perRow), top + 270.0 * (index / perRow), 1050, 255);
        option.setBackColor(kPanel);
        ++index;
    }
}

// A click on the option a picker chose beforehand changes nothing, so no
// Click comes; its release confirms the choice all the same.
void confirmOnReclick(forms::ControlArray<forms::OptionButton>& options,
                      const std::function<void(int)>& chosen) {
    // The handler keeps a reference to the array but its own copy of `chosen`, so the array has to
    // live as long as its events can come.
    options.MouseUp = [&options, chosen](int index, int, int, double x, double y) {
        const forms::OptionButton& option = options[index];
        // A press that is dragged off the option and released elsewhere confirms nothing.
        const bool inside = x >= 0 && y >= 0 && x < option.Width() && y < option.Height();
        if (inside && option.Value()) chosen(index);
    };
}

}  // namespace

// The controls are built before the wiring, so that setting their first texts and values does not
// run the handlers attached here. The wiring in turn needs the controls to exist, so a new control
// belongs in a create step and its events in a wire step.
进货商窗::进货商窗() {
    createFrameControls();
    createYearAndRecordPanels();
    createEntryPanel();
    createPickers();
    createSupplierPanels();
    wireFrameEvents();
    wireEntryEvents();
    wirePickerEvents();
    createPurchaseViews();
    createRecordViews();
    createPurchaseKeypad();
}

进货商窗::~进货商窗() = default;

void 进货商窗::createFrameControls() {
    setUpFunctionWindow(*this, 标题栏, "进货管理");
    标题栏.Move(5400, 90, 5040, 360);
    panel(关闭区域, 10680, 0, 1155, 495, BackColor());
    关闭区域.keepInFront();
    squareButton(缩小视窗, "缩小_凸", 90, 90);
    squareButton(放大视窗, "放大_凸", 435, 90);
    squareButton(关闭视窗.add(0, &关闭区域), "关闭暗", 780, 90);
    // Needs the close button with index 0, so it has to follow the add above.
    titleButtonsTakeMouseOnly(关闭视窗[0], 放大视窗, 缩小视窗);
    文字大小.Move(10800, 480, 855, kFieldHeight);
    for (const char* size : {"10", "11", "12"}) 文字大小.AddItem(size);
    // Set before 文字大小.Click is wired, so this first size does not run the handler.
    文字大小.setText("10");
    文字大小.setToolTipText("字型大小");
    文字大小.keepInFront();  // over the close area's lower edge, as the title buttons over the panels
    数字框.Move(3360, 6480, 1860, 2130);
    数字框.setVisible(false);
}

// Lays out what the window shows at first: the yearly table across the top, 每月货窗 at the lower left
// and 查档案区 at the lower right, with the splitters along their edges.
void 进货商窗::createYearAndRecordPanels() {
    panel(年进货表上, 240, 360, 3675, 495);
    查询年份.Move(120, 90, 1215, kFieldHeight);
    panel(年进货表下, 240, 840, 11415, 2355, kWhite);
    panel(每月货窗, 240, 3360, 5415, 5055);
    panel(查档案区, 5880, 3360, 5775, 5055);
    清单年份.Move(120, 120, 1215, kFieldHeight);
    进货清单.Move(120, 540, 5535, 4350);
    进货清单.setFont({"宋体", 10});
    placePictureButton(列印钮, "列印_凸", 4500, 60);
    hiddenPanel(修改窗, 120, 540, 5535, 3600);
    closeButton(关闭视窗, 6, 修改窗);
    // The bar covers the space between the two lower panels and overlaps each by 15: 每月货窗 ends at
    // 5655 and 查档案区 starts at 5880, while the bar reaches from 5640 to 5895. Moving a panel means
    // moving its bars too.
    splitter(宽调整A, 5640, 3360, 255, 4935, forms::pointer::SizeWE);
    splitter(宽调整B, 11640, 3360, 255, 4935, forms::pointer::SizeWE);
    // Both lower panels end at 8415, so the two height bars start 15 above that edge.
    splitter(高调整A, 360, 8400, 5175, 240, forms::pointer::SizeNS);
    splitter(高调整B, 6000, 8400, 5535, 240, forms::pointer::SizeNS);
    placePictureButton(新增进货钮, "新增进货_凸", 4080, 390);
}

void 进货商窗::createEntryPanel() {
    // Starts at the same place as 年进货表下 and reaches down over the lower panels, so it covers them
    // while it is shown.
    hiddenPanel(新进货窗, 240, 840, 11520, 7680);
    // The frame's corners and its right and bottom edges; 排列功能位置 places them.
    for (int k = 0; k <= 5; ++k) {
        forms::Image& piece = 圆角C.add(k);
        piece.setStretch(true);
        // Piece 0 is the drawn corner; the others are plain colour, which stretching can bring to
        // any size without a visible change.
        piece.setPicture(k == 0 ? forms::Picture::cornerMark(forms::PixelSize(16, 16), 4, kPanelEdge)
                                : forms::Picture::filled(forms::PixelSize(4, 4), kPanelEdge));
        piece.Move(0, 0, k == 5 ? 60 : 240, k == 4 ? 60 : 240);
    }
    圆角C[4].setWidth(60);
    圆角C[5].setHeight(60);
    placeCaption(厂商标签, "进货厂商", 300, 210);
    进货厂商2.Move(1140, 150, 2400, kFieldHeight);
    // The supplier is picked from 厂商框 rather than typed. The lock goes with the KeyPress handler
    // in wireEntryEvents, which drops typed characters.
    进货厂商2.setLocked(true);
    进货厂商2.setMousePointer(forms::pointer::Hand);
    placeCaption(现在位置, "位置 0", 0, 210);
    placeCaption(行位置, "行置 0", 0, 210);
    placePictureButton(进货储存, "进货储存_凸", 0, 90);
    // The grey picture has the same place and height as the save button, so that one can stand for
    // the other without a jump. Any change of the one's place has to be made to the other.
    placePictureButton(进货储存_遮, "进货储存_灰", 0, 90);
    进货储存_遮.setMousePointer(forms::pointer::Default);
    placePictureButton(清除表格, "取消图", 0, 90);
    清除表格.setPicture(forms::图库::picture("取消图", 0));
    closeButton(关闭视窗, 4, 新进货窗);

    panel(限制范围, 240, 600, 10935, 6735, kWhite);
    // Far wider than 限制范围, 30000 against 10935 twips, so a full row of the grid can't be in view
    // at once.
    panel(出售表格, -15, -15, 30000, 300, kWhite).setVisible(false);
    出售表格.setFont({"宋体", 10});
    出售表格.setAutoRedraw(true);
    forms::takesKeysAsGrid(出售表格);
    出售表格.setTabStop(false);  // until it has a purchase row to frame
    hiddenPanel(修改框, 0, 0, 1200, 270);
    // The editor has the same size as its frame 修改框; the two have to be changed together.
    修改区.Move(0, 0, 1200, 270);
    修改区.setFont({"宋体", 10});
    // Input to a cell is handled key by key in 修改区_KeyPress, which pasted text would not go
    // through in that way.
    修改区.setPasteAccepted(false);
    修改区.setTabEndsEdit(true);
    修改区.setWidensForFigure(true);
    卷轴上下.Move(0, 0, 255, 1000);
    卷轴上下.setVisible(false);
    卷轴左右.Move(0, 0, 1000, 255);
    卷轴左右.setVisible(false);
    // The casts bring both pointers to the one type that a braced list in a range loop needs.
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&卷轴上下), static_cast<forms::ScrollBar*>(&卷轴左右)}) {
        // A range of 0 leaves nothing to scroll; the bars are also hidden until there is a reason
        // to show them.
        bar->setMax(0);
        bar->setLargeChange(5);
    }

    供货清单.Move(3660, 150, 1760, 420);
    供货清单.setFont({"宋体", 9.75});
    供货清单.setTag("0");
    供货清单.setHorizontalExtent(0);
    供货清单.setVisible(false);
}

void 进货商窗::createPickers() {
    hiddenPanel(保质期限框, 0, 0, 4440, 1215);
    placeCaption(保质标签, "保质期限", 120, 60);
    // Four columns of 1050 from 120 on end at 4320, inside the panel's 4440. A fifth column would
    // not fit without a wider panel.
    optionGrid(保期选择, kShelfLifeChoices, 4, 330);
    closeButton(关闭视窗, 1, 保质期限框);

    // The position in these arrays is the index the Click handlers receive: 0 is no reminder or
    // monthly payment, 1 is a reminder or cash. Changing the order here changes what those
    // handlers are told.
    const char* const reminders[2] = {kNoReminder, kRemind};
    const char* const payments[2] = {kMonthlyPayment, kCashPayment};
    hiddenPanel(提醒窗, 0, 0, 1290, 660);
    // One option to a row: the second starts at 360 and ends at 615, within the panel's height of
    // 660.
    optionGrid(提醒方式, reminders, 1, 90);
    hiddenPanel(结算窗, 0, 0, 1290, 660);
    optionGrid(结算方式, payments, 1, 90);

    hiddenPanel(日期选项, 0, 0, 2895, 855);
    placeCaption(功能标签, "进货日期选项", 120, 90);
    年选项.Move(90, 450, 1110, kFieldHeight);
    // The last year comes from the date on which the window is built, so the list filled here does
    // not grow when the window stays open over New Year.
    for (const std::string& year : yearTexts(2007, today().year + 1)) 年选项.AddItem(year);
    年选项.setText("年");
    月选项.Move(1230, 450, 795, kFieldHeight);
    for (int m = 1; m <= 12; ++m) 月选项.AddItem(std::to_string(m) + "月");
    月选项.setText("月");
    日选项.Move(2055, 450, 795, kFieldHeight);
    // No days are added here, unlike the years and months, because how many there are depends on
    // the year and month chosen. Until a choice is made each box shows only its unit.
    日选项.setText("日");
    // The parts of a date are chosen from their lists, never typed.
    for (forms::ComboBox* part : {&年选项, &月选项, &日选项}) part->setLocked(true);
    今天.Move(1560, 75, 600, kFieldHeight);
    closeButton(关闭视窗, 5, 日期选项);
}

void 进货商窗::createSupplierPanels() {
    hiddenPanel(厂商框, 3480, 1800, 2745, 4620);
    // The options stand edge to edge: 90 + 660 is 750, and 750 + 660 is 1410. A wider caption
    // moves every option after it.
    const struct {
        const char* kind;
        double left, width;
    } kinds[3] = {{"厂商", 90, 660}, {"客户", 750, 660}, {"服务业", 1410, 840}};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& choice = 挑选厂商.add(i);
        choice.setCaption(kinds[i].kind);
        choice.Move(kinds[i].left, 90, kinds[i].width, 255);
        choice.setBackColor(kPanel);
    }
    // The list starts on the first kind. 挑选厂商.Click is not wired yet at this point, so the choice
    // alone does not run 挑选厂商_Click.
    挑选厂商[0].setValue(true);
    厂商清单.Move(120, 450, 2520, 4050);
    厂商清单.setFont({"宋体", 10});
    厂商清单.setHorizontalExtent(0);
    closeButton(关闭视窗, 3, 厂商框);

    // Placed over the same area as the entry panel, though 60 twips lower in height, so only one
    // of the two can usefully be shown at a time.
    hiddenPanel(修改排列窗, 240, 840, 11520, 7620);
    确认库存.Move(5760, 960, 5295, 6330);
    panel(厂商选框, 5760, 180, 3975, 705);
    进货厂商.setLocked(true);  // placed with its buttons by the assignment panel
    placePictureButton(重新排列, "取消图", 2040, 135, 795, 435);
    重新排列.setPicture(forms::图库::picture("取消图", 0));
    // Grey from the start; the default pointer marks it as a picture that is not to be clicked.
    placePictureButton(储存灰, "储存_灰", 2880, 135, 975, 435);
    储存灰.setMousePointer(forms::pointer::Default);
    closeButton(关闭视窗, 2, 修改排列窗);
}

void 进货商窗::wireFrameEvents() {
    // The handlers hold `this`, so the window must stay at its address and alive for as long as
    // its controls can raise events.
    最大化设定.Tick = [this] { 最大化设定_Timer(); };
    放大视窗.MouseDown = [this](int b, int s, double x, double y) { 放大视窗_MouseDown(b, s, x, y); };
    放大视窗.MouseMove = [this](int b, int s, double x, double y) { 放大视窗_MouseMove(b, s, x, y); };
    放大视窗.MouseUp = [this](int b, int s, double x, double y) { 放大视窗_MouseUp(b, s, x, y); };
    缩小视窗.MouseDown = [this](int b, int s, double x, double y) { 缩小视窗_MouseDown(b, s, x, y); };
    缩小视窗.MouseMove = [this](int b, int s, double x, double y) { 缩小视窗_MouseMove(b, s, x, y); };
    缩小视窗.MouseUp = [this](int b, int s, double x, double y) { 缩小视窗_MouseUp(b, s, x, y); };
    关闭区域.MouseMove = [this](int b, int s, double x, double y) { 关闭区域_MouseMove(b, s, x, y); };
    关闭视窗.MouseDown = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseDown(i, b, s, x, y); };
    关闭视窗.MouseMove = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseMove(i, b, s, x, y); };
    关闭视窗.MouseUp = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseUp(i, b, s, x, y); };
    // One handler serves the close buttons, told apart by index: 0 the window itself, 1 保质期限框, 2
    // 修改排列窗, 3 厂商框, 4 新进货窗, 5 日期选项 and 6 修改窗. A new pop-up needs an index of its own.
    关闭视窗.Click = [this](int index) { 关闭视窗_Click(index); };
    列印钮.MouseDown = [this](int b, int s, double x, double y) { 列印钮_MouseDown(b, s, x, y); };
    列印钮.MouseMove = [this](int b, int s, double x, double y) { 列印钮_MouseMove(b, s, x, y); };
    列印钮.MouseUp = [this](int b, int s, double x, double y) { 列印钮_MouseUp(b, s, x, y); };
    重新排列.MouseDown = [this](int b, int s, double x, double y) { 重新排列_MouseDown(b, s, x, y); };
    重新排列.MouseMove = [this](int b, int s, double x, double y) { 重新排列_MouseMove(b, s, x, y); };
    重新排列.MouseUp = [this](int b, int s, double x, double y) { 重新排列_MouseUp(b, s, x, y); };
    文字大小.Click = [this] { 文字大小_Click(); };
    查档案区.MouseMove = [this](int b, int s, double x, double y) { 查档案区_MouseMove(b, s, x, y); };
    厂商选框.MouseMove = [this](int b, int s, double x, double y) { 厂商选框_MouseMove(b, s, x, y); };
}

void 进货商窗::wireEntryEvents() {
    新增进货钮.MouseDown = [this](int b, int s, double x, double y) { 新增进货钮_MouseDown(b, s, x, y); };
    新增进货钮.MouseUp = [this](int b, int s, double x, double y) { 新增进货钮_MouseUp(b, s, x, y); };
    新进货窗.MouseMove = [this](int b, int s, double x, double y) { 新进货窗_MouseMove(b, s, x, y); };
    进货厂商2.Click = [this] { 进货厂商2_Click(); };
    进货厂商2.Change = [this] { 进货厂商2_Change(); };
    进货厂商2.KeyDown = [this](int& keyCode, int shift) { 进货厂商2_KeyDown(keyCode, shift); };
    // Setting the key to 0 discards the character; keys that matter, such as those for moving, are
    // handled in KeyDown instead.
    进货厂商2.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    挑选厂商.Click = [this](int index) { 挑选厂商_Click(index); };
    厂商清单.Click = [this] { 厂商清单_Click(); };
    厂商框.MouseMove = [this](int b, int s, double x, double y) { 厂商框_MouseMove(b, s, x, y); };
    供货清单.MouseMove = [this](int b, int s, double x, double y) { 供货清单_MouseMove(b, s, x, y); };
    供货清单.MouseUp = [this](int b, int s, double x, double y) { 供货清单_MouseUp(b, s, x, y); };
    供货清单.KeyDown = [this](int& keyCode, int shift) { 供货清单_KeyDown(keyCode, shift); };
    清除表格.Click = [this] { 清除表格_Click(); };
    清除表格.MouseDown = [this](int b, int s, double x, double y) { 清除表格_MouseDown(b, s, x, y); };
    清除表格.MouseMove = [this](int b, int s, double x, double y) { 清除表格_MouseMove(b, s, x, y); };
    限制范围.MouseUp = [this](int b, int s, double x, double y) { 限制范围_MouseUp(b, s, x, y); };
    限制范围.MouseMove = [this](int b, int s, double x, double y) { 限制范围_MouseMove(b, s, x, y); };
    出售表格.MouseMove = [this](int b, int s, double x, double y) { 出售表格_MouseMove(b, s, x, y); };
    出售表格.MouseDown = [this](int b, int s, double x, double y) { 出售表格_MouseDown(b, s, x, y); };
    出售表格.MouseUp = [this](int b, int s, double x, double y) { 出售表格_MouseUp(b, s, x, y); };
    修改区.GotFocus = [this] { 修改区_GotFocus(); };
    修改区.KeyPress = [this](int& keyAscii) { 修改区_KeyPress(keyAscii); };
    修改区.KeyDown = [this](int& keyCode, int shift) { 修改区_KeyDown(keyCode, shift); };
    出售表格.KeyDown = [this](int& keyCode, int shift) { 出售表格_KeyDown(keyCode, shift); };
    出售表格.GotFocus = [this] { 出售表格_GotFocus(); };
    // Runs at each change of the text, so the editor is fitted while the user types and not only
    // when the edit ends.
    修改区.Change = [this] { fitEditorToText(); };
    卷轴上下.Change = [this] { 卷轴上下_Change(); };
    卷轴左右.Change = [this] { 卷轴左右_Change(); };
}

void 进货商窗::wirePickerEvents() {
    保期选择.Click = [this](int index) { 保期选择_Click(index); };
    提醒方式.Click = [this](int index) { 提醒方式_Click(index); };
    结算方式.Click = [this](int index) { 结算方式_Click(index); };
    // The same function as for Click, so that confirming the option already chosen ends just as
    // choosing another does. Without these three lines a picker would not react to a click on its
    // current value.
    confirmOnReclick(保期选择, [this](int index) { 保期选择_Click(index); });
    confirmOnReclick(提醒方式, [this](int index) { 提醒方式_Click(index); });
    confirmOnReclick(结算方式, [this](int index) { 结算方式_Click(index); });
    今天.Click = [this] { 今天_Click(); };
    // Each part of the date has its own handler, because the parts can be chosen in any order.
    年选项.Click = [this] { 年选项_Click(); };
    月选项.Click = [this] { 月选项_Click(); };
    日选项.Click = [this] { 日选项_Click(); };
    日期选项.MouseMove = [this](int b, int s, double x, double y) { 日期选项_MouseMove(b, s, x, y); };
    保质期限框.MouseMove = [this](int b, int s, double x, double y) { 保质期限框_MouseMove(b, s, x, y); };
}

}  // namespace tallyro
