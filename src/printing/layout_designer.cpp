// The designer's controls: their places, looks and events.
#include "printing/layout_designer.h"

#include <algorithm>

#include "frame/window_frame.h"

namespace tallyro {

using forms::rgb;
using forms::图库;

namespace {

constexpr forms::Color kViewportBlue = rgb(142, 171, 255);
constexpr forms::Color kBarColour = rgb(234, 242, 251);
constexpr forms::Color kGreyText = rgb(128, 128, 128);
constexpr forms::Color kGuideColour = rgb(128, 128, 255);
constexpr forms::Color kHandleRed = rgb(255, 0, 0);

// The 1005 of height is also the limit of sight on the bar: a control placed lower, such as those
// at kHiddenTop, still holds its value and raises its events but is clipped away. Raising the
// height to 1500 or more would bring those controls into view.
constexpr double kBarWidth = 11895, kBarHeight = 1005;
// Below the bar's visible height: the selection marker and the switches.
constexpr double kHiddenTop = 1500;

const char* const kSlotNumbers[6] = {"一", "二", "三", "四", "五", "六"};
const char* const kPaperCaptions[4] = {"A4", "A5", "B5", "针"};
// Each top leaves room for an option 195 high: 30 + 195 = 225 meets the second, and the last ends
// at 825, inside the panel's 855.
const double kPaperTops[4] = {30, 225, 430, 630};
const forms::Color kPaperColours[4] = {rgb(255, 248, 204), rgb(255, 238, 171), rgb(254, 209, 73),
                                       rgb(250, 217, 146)};
const forms::Color kSlotRowColours[3] = {rgb(255, 245, 188), rgb(253, 206, 74), rgb(246, 189, 84)};
const char* const kColumnCaptions[8] = {"序号", "条码编号", "品名", "规格", "数量", "单价", "总计", "累积金额"};
const double kColumnLefts[8] = {120, 870, 2040, 2760, 3510, 4320, 5100, 5880};
const char* const kTableTextSizes[7] = {"9", "10", "11", "12", "14", "16", "18"};
const char* const kLabelSizes[16] = {"8",  "9",  "10", "11", "12", "14", "16", "18",
                                     "20", "22", "24", "26", "28", "36", "48", "72"};

// Registers the symbols by name. createCanvas, createTextPanel and createColumnPanel fetch some of
// them by these names, so this has to run before them. The last two numbers are the width and
// height in twips that the matching image controls are given below; change both together.
void definePictures() {
    图库::define("指标图", "▶", forms::ButtonFace::Normal, 210, 420);
    图库::define("直向图", "▯", forms::ButtonFace::Pressed, 270, 360);
    图库::define("横向图", "▭", forms::ButtonFace::Pressed, 330, 255);
    图库::define("关闭列设图", "╳", forms::ButtonFace::Normal, 315, 315);
    图库::define("关列印窗图", "╳", forms::ButtonFace::Normal, 210, 210);
}

// Stretching is turned on so that the box keeps the size given here and the picture set later is
// fitted to it.
void fixedImage(forms::Image& image, double left, double top, double width, double height) {
    image.setStretch(true);
    image.Move(left, top, width, height);
}

}  // namespace

// Sets only what has no usable default: the remaining answers are the initial values in
// DesignerPolicy, so changing a default there changes the delivery note.
DesignerPolicy deliveryNotePolicy(std::function<bool()> hostLoading) {
    DesignerPolicy policy;
    policy.hostLoading = std::move(hostLoading);
    policy.hotkeyHint = "热键功能　F1:客户　F2:日期　F3:会员卡号　F4:会员姓名";
    return policy;
}

// Lists each departure from the delivery note's defaults. hostLoading stays empty here, and
// calling an empty std::function throws, so it has to be tested before it is called. The table and
// paging callbacks are not filled either; the host must add them before it hands the policy to
// setUp, as policy() gives only a const view afterwards.
DesignerPolicy statementPolicy(std::function<std::string()> customerName) {
    DesignerPolicy policy;
    policy.deliveryNote = false;
    // The slot buttons are numbered from here, so the statement's have the indexes 1 to 6 and the
    // delivery note's 7 to 12.
    policy.firstSlot = 1;
    policy.memoryElement = 1;
    policy.viewportFollowsWindow = true;
    policy.barsNarrowViewport = true;
    policy.verticalBarTop = 60;
    policy.horizontalBarLeft = 60;
    policy.scrollsWithoutSettingsBar = true;
    policy.customerName = std::move(customerName);
    policy.hotkeyHint = "热键功能   F1:客户  F2:日期";
    policy.textPanelClearsColourHover = true;
    policy.paletteLeft = 7680;
    policy.paletteTop = 540;
    policy.hasColumnPanel = false;
    policy.keepsCopies = false;
    policy.handleHint = "按住滑鼠左键，托拉表格位置";
    return policy;
}

// Binds the host only. The controls are built by their member initialisers in the order of
// declaration, each after its parent, so host_ has to stay declared before them and a parent
// before its children. The host must outlive the designer.
LayoutDesigner::LayoutDesigner(forms::Form& host) : host_(host) {}

// Builds the designer in a fixed order: the policy first, because the create steps read it, then
// the pictures, then each group of controls, then the events. The hint box and line are kept as
// plain pointers, so they must live as long as the designer is used.
void LayoutDesigner::setUp(DesignerPolicy policy, forms::PictureBox& hintBox, forms::Label& hintLine) {
    policy_ = std::move(policy);
    hintBox_ = &hintBox;
    hintLine_ = &hintLine;
    definePictures();
    createCanvas();
    createSettingsBar();
    createTextPanel();
    createTools();
    drawTextPanel();
    createPopOutPanels();
    createColumnPanel();
    createMeasure();
    createCopies();
    // Comes last so that the starting values set above, such as the table switch, the text sizes
    // and the first paper, do not run the handlers assigned here while controls are still being
    // made.
    wireEvents();
}

// Needs setUp to have run: until then hintLine_ is null.
void LayoutDesigner::setHint(const std::string& text) { hintLine_->setCaption(text); }

// Gives 0 while the bar is hidden, so a caller can add the result to a position without asking
// whether the bar shows.
double LayoutDesigner::barHeightWhenShown() const {
    return 纸张设定窗.Visible() ? 纸张设定窗.Height() : 0;
}

// ---- Controls ----

void LayoutDesigner::createCanvas() {
    列印范围.Move(60, 60, 11760, 7605);
    列印范围.setBackColor(kViewportBlue);
    列印范围.setVisible(false);
    // Both places come from the host's size at the moment of setUp. In a host 12000 wide the bar
    // starts at 11700 and, being 255 wide, ends 45 short of the edge.
    卷轴上下.Move(host_.Width() - 300, policy_.verticalBarTop, 255, 6600);
    卷轴左右.Move(policy_.horizontalBarLeft, host_.Height() - 700, 8400, 255);
    // The casts give both entries one type; the list could not be deduced from a VScrollBar* and
    // an HScrollBar*.
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&卷轴上下), static_cast<forms::ScrollBar*>(&卷轴左右)}) {
        bar->setMin(0);
        // With both ends at 0 a bar has no travel until its reach is set for a sheet.
        bar->setMax(0);
        bar->setSmallChange(1);
        bar->setLargeChange(1);
        bar->setVisible(false);
    }
    // Tag 0 stands for no panel: slideStep answers only for 1 to 5.
    功能滑出.setTag("0");

    // A starting size only; 纸张调整 sizes the sheet from the chosen paper.
    列印纸张.Move(240, 240, 12000, 16700);
    列印纸张.setBackColor(rgb(255, 255, 255));
    列印纸张.setTag("0");
    列印纸张.setVisible(false);
    // All 37 labels exist from the start and are hidden. Adding a label therefore shows one of
    // them, and a hidden slot below labelCount counts as deleted and is taken again first (see
    // decideLabelAdd). Slot 36 exists too, though the add tool stops at 35.
    for (int i = 0; i < kLabelSlots; ++i) {
        forms::Label& label = 标签文字.add(i);
        label.setAutoSize(true);
        label.setBackStyle(0);
        label.setFont(forms::Font{"宋体", 12});
        label.setForeColor(forms::kWindowText);
        label.setMousePointer(forms::pointer::SizeAll);
        label.setVisible(false);
    }
    虚线.setBorderColor(kGuideColour);
    虚线.setBorderStyle(forms::DrawStyle::Dot);
    虚线.setVisible(false);
    列印底线.setBorderColor(kGuideColour);
    列印底线.setBorderStyle(forms::DrawStyle::Dash);
    列印底线.setVisible(false);
    fixedImage(列印位置, 240, 240, 240, 240);
    列印位置.setPicture(forms::Picture::cornerMark(forms::PixelSize(16, 16), 3, kHandleRed));
    列印位置.setMousePointer(forms::pointer::SizeAll);
    // In front of the labels: a label left over it (a new one comes at 120,
    // 120) does not take the handle's press.
    列印位置.ZOrder(0);
    // The pointer is a child of the viewport, not of the sheet, so moving the sheet does not carry
    // it along; it has to be moved separately.
    fixedImage(指标, 0, 0, 210, 420);
    指标.setPicture(图库::picture("指标图"));
    指标.setToolTipText("纸张无法列印处");
    指标.setVisible(false);

    // Without a border the picture starts at the control's own corner, so positions in the control
    // match the pixel layout described for paletteColourAt.
    色彩选项.setBorderStyle(forms::BorderStyle::None);
    色彩选项.setPicture(forms::Picture::fromPixels(forms::PixelSize(kPaletteWidthPixels, kPaletteHeightPixels), palettePixels()));
    // The control is as many pixels wide and high as the picture, 165 x 146 turned into twips, so
    // the stated swatch places hold on screen. Its corner differs by host.
    色彩选项.Move(policy_.paletteLeft, policy_.paletteTop, kPaletteWidthPixels * forms::kTwipsPerPixel,
                  kPaletteHeightPixels * forms::kTwipsPerPixel);
    色彩选项.setMousePointer(forms::pointer::Hand);
    色彩选项.setVisible(false);
}

void LayoutDesigner::createSettingsBar() {
    纸张设定窗.Move(0, 0, kBarWidth, kBarHeight);
    纸张设定窗.setBackColor(kBarColour);
    drawSettingsBar();
    for (int i : {0, 1}) {
        forms::OptionButton& direction = 列印方向.add(i);
        direction.setCaption(i == 0 ? "直向" : "横向");
        direction.setStyle(forms::ButtonStyle::Graphical);
        // Both tops lie far below the bar's 1005, so these buttons hold the chosen orientation
        // without being seen. Index 0 is upright, 1 sideways.
        direction.Move(75, i == 0 ? 3480 : 3720, 630, 240);
    }
    // The order matters: switch k shares its row with caption k of 设定显字 and with gap box k below,
    // which stands 10 twips higher (145, 405 and 680).
    forms::CheckBox* switches[3] = {&表格状态, &备注状态, &总计状态};
    const double switchTops[3] = {155, 415, 690};
    for (int k = 0; k < 3; ++k) {
        switches[k]->Move(3810, switchTops[k], 200, 180);
        switches[k]->setBackColor(kBarColour);
        forms::Label& caption = 设定显字.add(k);
        caption.Move(4110, switchTops[k], 360, 180);
        caption.setCaption("隐藏");
        caption.setForeColor(kGreyText);
        caption.setFontSize(7.5);
        caption.setBackStyle(0);
    }
    表格状态.setValue(1);
    文字大小.Move(4725, 480, 600, 300);
    for (const char* size : kTableTextSizes) 文字大小.AddItem(size);
    文字大小.setText("10");
    forms::TextBox* gaps[3] = {&标题距离, &上下距离, &左右距离};
    for (int k = 0; k < 3; ++k) {
        gaps[k]->Move(6315, switchTops[k] - 10, 315, 180);
        // Three characters at most, so 999 is the largest whole number that can be typed.
        gaps[k]->setMaxLength(3);
        gaps[k]->setBackColor(kBarColour);
        gaps[k]->setBorderStyle(forms::BorderStyle::None);
    }
    // The selection is kept as this box's text, and its Change event is wired to 点选_Change, so
    // writing the text is what announces a new selection.
    点选.Move(0, kHiddenTop, 600, 285);
    粗体.Move(720, kHiddenTop, 200, 180);
    斜体.Move(1020, kHiddenTop, 200, 180);
    底线.Move(1320, kHiddenTop, 200, 180);
    // Gets its picture only in createTextPanel, together with element 0, so that step has to
    // follow this one.
    fixedImage(关列印窗.add(1), 11595, 105, 210, 210);
    fixedImage(无效区, 3000, 0, 1815, 1095);
    无效区.setVisible(false);
}

void LayoutDesigner::createTextPanel() {
    文字选窗.Move(7785, 45, 4065, 825);
    文字选窗.setBackColor(kBarColour);
    文字选窗.setVisible(false);
    选色.Move(1200, 330, 240, 60);
    选色.setBackColor(rgb(0, 0, 0));
    // The font box takes the whole row right of the colour button, the
    // size box the end of the text's row: a long font name shows whole.
    字型.Move(1575, 120, 2220, 300);
    // A prompt, not the name of a font: the box holds it until something else is put there.
    字型.setText("字型选择");
    大小.Move(3135, 510, 615, 300);
    for (const char* size : kLabelSizes) 大小.AddItem(size);
    大小.setText("10");
    文字输入区.Move(1050, 570, 2010, 195);
    文字输入区.setBackColor(kBarColour);
    文字输入区.setBorderStyle(forms::BorderStyle::None);
    // The second argument makes the text panel the parent instead of the bar, so the button hides
    // with the panel. In the bar's coordinates it lands at 7785 + 3810 = 11595 and 45 + 60 = 105,
    // exactly on element 1.
    fixedImage(关列印窗.add(0, &文字选窗), 3810, 60, 210, 210);
    for (int k : {0, 1}) {
        关列印窗[k].setPicture(图库::picture("关列印窗图"));
        关列印窗[k].setMousePointer(forms::pointer::Hand);
    }
    // Shown, the panel lies over the bar's own close button, its ╳ in the
    // same place; Tab keeps to the panel, as to a pop-out.
    文字选窗.ZOrder(0);
    forms::opensOverItsWindow(文字选窗);
}

void LayoutDesigner::createPopOutPanels() {
    for (forms::PictureBox* panel : {&纸张选窗, &大小选窗, &份数选窗}) {
        panel->Move(75, 75, 630, 855);
        panel->setBackColor(rgb(255, 248, 204));
        panel->setVisible(false);
        // Slid out beside its tool, over no control: a pop-up all the same.
        forms::opensOverItsWindow(*panel);
    }
    // The sizes are those registered for 直向图 and 横向图, and the indexes follow 列印方向: 0 upright, 1
    // sideways.
    fixedImage(纸张选图.add(0), 180, 90, 270, 360);
    fixedImage(纸张选图.add(1), 150, 510, 330, 255);
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& paper = 纸张大小.add(i);
        paper.setCaption(kPaperCaptions[i]);
        paper.Move(45, kPaperTops[i], 560, 195);
        paper.setForeColor(kGreyText);
        paper.setFont(forms::Font{"宋体", 9, true});
        paper.setBackColor(kPaperColours[i]);
    }
    // Lets one loop build the save and the load panel alike; they differ only in their controls
    // and the caption's first words.
    struct SlotPanel { forms::PictureBox* panel; forms::ControlArray<forms::OptionButton>* options; const char* verb; };
    const SlotPanel slotPanels[2] = {{&储存选窗, &储存选项, "储存排列"}, {&读取选窗, &读取选项, "读取排列"}};
    for (const SlotPanel& slots : slotPanels) {
        slots.panel->Move(3240, 75, 3120, 855);
        slots.panel->setBackColor(rgb(255, 248, 204));
        slots.panel->setVisible(false);
        for (int k = 0; k < 6; ++k) {
            // The control's index is the layout slot itself, so the Click handlers receive the
            // slot number without converting it. The captions count from one in both hosts: for k
            // = 4 the delivery note gets index 11 with the caption ending in 五.
            forms::OptionButton& option = slots.options->add(policy_.firstSlot + k);
            option.setCaption(std::string(slots.verb) + kSlotNumbers[k]);
            // Fills two columns of three, downwards first: k = 4 goes to the right column, at left
            // 1620 and top 120 + 240 = 360.
            option.Move(k < 3 ? 180 : 1620, 120 + 240.0 * (k % 3), 1335, 195);
            option.setForeColor(kGreyText);
            option.setBackColor(kSlotRowColours[k % 3]);
        }
    }
    // The paper chosen at the start until a layout says otherwise.
    纸张大小[0].setValue(true);
    // Relies on createSettingsBar having added the two direction buttons.
    列印方向[0].setValue(true);
}

void LayoutDesigner::createColumnPanel() {
    显示设定窗.Move(120, 1200, 7095, 855);
    显示设定窗.setBackColor(kBarColour);
    显示设定窗.setVisible(false);
    // The panel itself is placed and hidden for both hosts, but the statement gets no ticks: its
    // 列印显项 stays without elements, so nothing may index it there.
    if (!policy_.hasColumnPanel) return;
    placeCaption(显示设定标题, 显示设定标题.Caption(), 120, 120);
    显示设定标题.setFontBold(true);
    for (int k = 0; k < 8; ++k) {
        forms::CheckBox& column = 列印显项.add(k);
        column.setCaption(kColumnCaptions[k]);
        // A caption wider than its box widens the box, its left kept.
        const double designWidth = k == 7 ? 1080 : 720;
        // Measured after the caption is set and in the box's own font; a font changed later would
        // need the width worked out again.
        const double captionWidth =
            forms::CheckBox::captionIndent() + forms::textWidth(column.Font(), column.Caption());
        // With a design width of 720, a caption needing 800 gives a box of 800, and one needing
        // 600 leaves it at 720.
        column.Move(kColumnLefts[k], 480, std::max(designWidth, captionWidth), 255);
        column.setBackColor(kBarColour);
    }
    fixedImage(关闭列设, 6600, 90, 315, 315);
    关闭列设.setPicture(图库::picture("关闭列设图"));
    关闭列设.setMousePointer(forms::pointer::Hand);
}

// The handlers capture this, which stays valid because the designer cannot be copied. Key handlers
// take the key by reference: setting it to 0 swallows the key.
void LayoutDesigner::wireEvents() {
    纸张大小.Click = [this](int i) { 纸张大小_Click(i); };
    储存选项.Click = [this](int i) { 储存选项_Click(i); };
    读取选项.Click = [this](int i) { 读取选项_Click(i); };
    份数按钮.Click = [this](int i) { 份数按钮_Click(i); };
    wireMargins();
    列印份数.KeyPress = [this](int& k) { 列印份数_KeyPress(k); };
    列印份数.Change = [this] { 列印份数_Change(); };
    列印方向.Click = [this](int i) { 列印方向_Click(i); };
    卷轴上下.Change = [this] { 卷轴上下_Change(); };
    卷轴左右.Change = [this] { 卷轴左右_Change(); };
    功能滑出.Tick = [this] { 功能滑出_Timer(); };
    纸张设定窗.MouseMove = [this](int b, int s, double x, double y) { 纸张设定窗_MouseMove(b, s, x, y); };
    纸张选窗.MouseMove = [this](int b, int s, double x, double y) { 纸张选窗_MouseMove(b, s, x, y); };
    纸张选图.MouseMove = [this](int i, int b, int s, double x, double y) { 纸张选图_MouseMove(i, b, s, x, y); };
    纸张选图.MouseDown = [this](int i, int b, int s, double x, double y) { 纸张选图_MouseDown(i, b, s, x, y); };
    列印范围.MouseMove = [this](int b, int s, double x, double y) { 列印范围_MouseMove(b, s, x, y); };
    列印纸张.MouseMove = [this](int b, int s, double x, double y) { 列印纸张_MouseMove(b, s, x, y); };
    列印纸张.MouseDown = [this](int b, int s, double x, double y) { 列印纸张_MouseDown(b, s, x, y); };

    标签文字.MouseDown = [this](int i, int b, int s, double x, double y) { 标签文字_MouseDown(i, b, s, x, y); };
    标签文字.MouseMove = [this](int i, int b, int s, double x, double y) { 标签文字_MouseMove(i, b, s, x, y); };
    标签文字.MouseUp = [this](int i, int b, int s, double x, double y) { 标签文字_MouseUp(i, b, s, x, y); };
    文字输入区.Change = [this] { 文字输入区_Change(); };
    文字输入区.GotFocus = [this] { 文字输入区_GotFocus(); };
    文字输入区.KeyPress = [this](int& k) { 文字输入区_KeyPress(k); };
    文字输入区.KeyUp = [this](int& k, int s) { 文字输入区_KeyUp(k, s); };
    文字输入区.MouseMove = [this](int b, int s, double x, double y) { 文字输入区_MouseMove(b, s, x, y); };
    文字选窗.MouseMove = [this](int b, int s, double x, double y) { 文字选窗_MouseMove(b, s, x, y); };
    字型.Click = [this] { 字型_Click(); };
    // Typed characters are dropped, so the text cannot be turned into a font name that is not in
    // the list.
    字型.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    大小.Change = [this] { 大小_Change(); };
    大小.Click = [this] { 大小_Click(); };
    大小.KeyPress = [](int& keyAscii) {
        if (!sizeKeyAccepted(keyAscii)) keyAscii = 0;
    };
    粗体.Click = [this] { 粗体_Click(); };
    斜体.Click = [this] { 斜体_Click(); };
    底线.Click = [this] { 底线_Click(); };
    选色.Click = [this] { 选色_Click(); };
    色彩选项.MouseUp = [this](int b, int s, double x, double y) { 色彩选项_MouseUp(b, s, x, y); };

    列印功能区.MouseMove = [this](int i, int b, int s, double x, double y) { 列印功能区_MouseMove(i, b, s, x, y); };
    列印功能区.MouseDown = [this](int i, int b, int s, double x, double y) { 列印功能区_MouseDown(i, b, s, x, y); };

    表格状态.Click = [this] { 表格状态_Click(); };
    备注状态.Click = [this] { 备注状态_Click(); };
    总计状态.Click = [this] { 总计状态_Click(); };
    文字大小.Click = [this] { 文字大小_Click(); };
    // Both events are needed: arrows and Delete raise KeyDown without a character, while typed
    // characters arrive through KeyPress. With both cleared the table's text size is changed by
    // picking from the list.
    文字大小.KeyDown = [](int& keyCode, int) { keyCode = 0; };
    文字大小.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    列印显项.Click = [this](int i) { 列印显项_Click(i); };
    关闭列设.Click = [this] { 关闭列设_Click(); };
    点选.Change = [this] { 点选_Change(); };
}

}  // namespace tallyro
