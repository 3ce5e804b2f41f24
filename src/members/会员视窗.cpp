// The members window's controls at their design places, and their events.
#include "members/会员视窗.h"

#include "frame/function_window.h"
#include "keypad/member_keypad.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;

namespace {

constexpr forms::Color kNavy = rgb(0, 0, 128);
constexpr forms::Color kPanelBack = rgb(222, 230, 255);
constexpr double kListTop = 1380;
constexpr double kHistoryTitleWidth = 3000, kHistoryTitleHeight = 360;
// The lists end this far above the print button, which lies below them.
constexpr double kGapAbovePrint = 60;

// The window's pressed faces, and the purchase list's title at the size it
// is shown (a face of a button's size stretched to it would squash its
// text); the other faces are drawn from their names.
void definePressedFaces() {
    // The static's initialiser runs once per program, however many times the window is opened, so
    // the faces are not defined again for a second window.
    static const bool defined = [] {
        for (const char* caption : {"新增", "修改", "删除"})
            forms::图库::define(std::string(caption) + "图2", caption, ButtonFace::Pressed, 1155, 435);
        forms::图库::define("消费历史资料", "消费历史资料", ButtonFace::Normal, kHistoryTitleWidth, kHistoryTitleHeight);
        return true;
    }();
    (void)defined;
}

// Hands the label back so that a caller can go on setting it, as the search heading does with its
// bold font.
forms::Label& plainLabel(forms::Label& label, double left, double top, std::string caption) {
    label.setCaption(std::move(caption));
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setForeColor(kNavy);
    label.Move(left, top);
    return label;
}

// Every box gets the height of one line, 300; a taller one must set its height after this call, as
// the remark does.
void entryBox(forms::TextBox& box, double left, double top, double width, int maxLength, bool inputMethod) {
    box.Move(left, top, width, 300);
    box.setMaxLength(maxLength);
    box.setInputMethodEnabled(inputMethod);
    box.setFontName("宋体");
    box.setFontSize(10.5);
}

void hiddenPanel(forms::PictureBox& panel, double left, double top, double width, double height) {
    panel.Move(left, top, width, height);
    panel.setBackColor(kPanelBack);
    panel.setVisible(false);
}

// All three lists start at left 0 and get their real place when a picker opens. They belong to the
// window, not the entry panel, so 2400 counts from the window's top: below the birthday box, which
// ends at 660 + 1200 + 300 = 2160.
void dateList(forms::ListBox& list, double width) {
    list.Move(0, 2400, width, 2415);
    list.setFontName("宋体");
    list.setFontSize(10.5);
    list.setHorizontalExtent(0);
    list.setVisible(false);
}

}  // namespace

// The order matters. The faces are defined before any control takes a picture, and the frame comes
// before the list, which measures from the print button. The wire steps follow the create steps,
// so captions and items set while building do not run the handlers attached there.
会员视窗::会员视窗() {
    definePressedFaces();
    createFrame();
    createList();
    createHintStrip();
    createEntryPanel();
    createOtherPanels();
    createPointsPanels();
    createRedemptionPanel();
    wireFrame();
    wireList();
    wireEntryPanel();
    wirePointsPanels();
    wireRedemptionPanel();
    setUpPurchaseHistory();
    createMemberKeypad();
}

// Defaulted here rather than in the header, because the header only declares MemberKeypad and its
// unique_ptr needs the complete type to delete it.
会员视窗::~会员视窗() = default;

void 会员视窗::createFrame() {
    setUpFunctionWindow(*this, 标题栏, "会员管理");
    标题栏.Move(120, 90, 3240, 360);
    placePictureButton(新增会员, "新增图1", 3600, 105);
    placePictureButton(修改会员, "修改灰", 4815, 105);
    placePictureButton(删除, "删除灰", 6030, 105);
    placePictureButton(积分, "积分图", 7245, 105);
    // Right-aligned: the button's own width and a margin of 120 are taken off the window's width,
    // so a new width has to be changed in both places. The export button below follows the same
    // rule.
    placePictureButton(离开, "离开暗", kFunctionWindowWidth - 1230 - 120, 105, 1230, 495);
    离开.keepInFront();
    离开.setPicture(forms::图库::picture("离开图", 0));
    离开.setTag("0");
    placePictureButton(转至Excel, "Excel_凸", kFunctionWindowWidth - 1155 - 120, 780);
    // Stacked upwards from the window's bottom: 390 for the hint strip with its margin, 375 for
    // the button itself and a gap of 60 between them.
    placePictureButton(列印, "列印图", kFunctionWindowWidth - 855 - 120, kFunctionWindowHeight - 390 - 375 - 60, 855,
                       375);
    // No member is chosen yet, so modify and delete start disabled, matching the grey faces they
    // were placed with.
    修改会员.setEnabled(false);
    删除.setEnabled(false);
    // Both options must exist although they stay hidden: addMode and modifyMode read the window's
    // mode from indexes 0 and 1.
    for (int i : {0, 1}) {
        forms::OptionButton& option = 功能选项.add(i);
        option.setVisible(false);
    }
}

void 会员视窗::createList() {
    快速查询窗.Move(240, 660, 10320, 600);
    快速查询窗.setBackColor(kPanelBack);
    plainLabel(查询标签.add(0), 120, 165, "会 员 资 料  快 速 查 询").setFontBold(true);
    const char* captions[3] = {"编 号", "姓 名", "电 话"};
    for (int i = 0; i < 3; ++i) {
        // The columns start at 2880, 5340 and 7800. The last box begins at 8460 and ends at 10140,
        // inside the strip's width of 10320.
        const double left = 2880 + 2460.0 * i;
        // Label 0 is the heading, so the captions sit one index above their boxes: label 2 belongs
        // to box 1, the name.
        plainLabel(查询标签.add(i + 1), left, 165, captions[i]);
        forms::TextBox& box = 查询资料.add(i);
        box.Move(left + 660, 135, 1680, 300);
        box.setInputMethodEnabled(i == 1);
    }

    // Needs the print button already placed. Both lists take their height from this one edge, so
    // moving the button moves their ends together.
    const double listsBottom = 列印.Top() - kGapAbovePrint;
    现有客户清单.Move(240, kListTop, kFunctionWindowWidth - 480, listsBottom - kListTop);
    现有客户清单.setFontName("宋体");
    现有客户清单.setFontSize(12);
    // The same font and size as the member list: this label's automatic width stands for the width
    // of a list line, and a different font would make the measurement wrong.
    清单宽度.setFontName("宋体");
    清单宽度.setFontSize(12);
    清单宽度.setAutoSize(true);
    清单宽度.setVisible(false);
    清单宽度.setTag("0");
    选择范围.setBorderColor(rgb(255, 0, 0));
    选择范围.setVisible(false);
    // Shares its bottom edge with the member list, which starts higher at 1380, so the two overlap
    // until the member list is shortened. The title above fits exactly: 4680 + 360 = 5040.
    消费清单.Move(240, 5040, kFunctionWindowWidth - 480, listsBottom - 5040);
    消费清单.setFontName("宋体");
    消费清单.setFontSize(12);
    消费清单.setVisible(false);
    消费历史资料.Move(240, 4680, kHistoryTitleWidth, kHistoryTitleHeight);
    消费历史资料.setStretch(true);
    消费历史资料.setPicture(forms::图库::picture("消费历史资料"));
    消费历史资料.setVisible(false);
}

void 会员视窗::createHintStrip() {
    说明框.Move(45, kFunctionWindowHeight - 390, kFunctionWindowWidth - 90, 345);
    说明框.setBackColor(rgb(192, 192, 255));
    for (forms::Label* label : {&操纵说明2, &操纵说明1, &总项数2, &总项数}) {
        label->setBackStyle(0);
        label->setAutoSize(true);
        label->setFontName("宋体");
        label->setFontSize(9);
        label->setFontBold(true);
    }
    // The grey label lies 15 right of and 15 below the dark red one, which makes it look like a
    // shadow. The total's pair keeps the same drop, 90 against 75; its left edge is not set here.
    操纵说明2.Move(255, 90);
    操纵说明2.setForeColor(rgb(192, 192, 192));
    操纵说明1.Move(240, 75);
    操纵说明1.setForeColor(rgb(128, 0, 0));
    总项数2.setForeColor(rgb(192, 192, 192));
    总项数2.setTop(90);
    总项数.setForeColor(kNavy);
    总项数.setTop(75);
    总项数.setVisible(false);
    总项数2.setVisible(false);
}

void 会员视窗::createEntryPanel() {
    // The boxes' right edge: the redeemed points, the address and the remark
    // end on it.
    constexpr double kPanelWidth = 8580, kRightEdge = kPanelWidth - 240;
    // Opens over the quick search strip, which has the same corner. It ends at 660 + 3960 = 4620,
    // leaving 60 above the purchase history's title, so both can be seen together.
    hiddenPanel(新增客户窗, 240, 660, kPanelWidth, 3960);
    新增底图.Move(0, 0, kPanelWidth, 3960);
    新增底图.setStretch(true);
    // The fill is made in pixels from the image's current size, so the image has to be moved to
    // its full size first.
    新增底图.setPicture(forms::Picture::filled(forms::PixelSize::fromTwips(新增底图.Width(), 新增底图.Height()), kPanelBack));
    const struct {
        double left, top;
        const char* caption;
    } labels[] = {{240, 390, "会员卡号"}, {3960, 390, "登记日期"}, {240, 810, "姓名"},     {3960, 810, "电话"},
                  {240, 1230, "生日"},     {3960, 1230, "消费金额"}, {6240, 1230, "已兑点数"}, {240, 1650, "住址"},
                  {240, 2070, "备注"}};
    // A label's index is its place in the table, for example 5 for the spending and 6 for the
    // redeemed points. An entry put in the middle renumbers all that follow.
    for (int i = 0; i < static_cast<int>(std::size(labels)); ++i)
        plainLabel(栏位标签.add(i), labels[i].left, labels[i].top, labels[i].caption);

    // The left column is as wide as a name of twelve characters: names are
    // typed up to ten, but the member file holds longer ones.
    constexpr double kLeftColumn = 2610;
    // The left column ends at 1200 + 2610 = 3810, which leaves 150 before the captions at 3960.
    entryBox(会员卡号, 1200, 360, kLeftColumn, 50, false);
    entryBox(登记日期, 4920, 360, 2160, 50, true);
    // Spending and points run to ten figures: the spending with its point
    // (12345678.90), the points whole (1234567890).
    entryBox(消费金额, 4920, 1200, 1260, 25, false);
    // The width is worked out from the shared right edge: 8340 - 7200 = 1140. The spending box
    // ends at 6180, just 60 before this box's caption at 6240.
    entryBox(已兑点数, 7200, 1200, kRightEdge - 7200, 25, false);
    消费金额.setFigureBound(FigureBound::amount(), "消费金额");
    已兑点数.setFigureBound(FigureBound::whole32(), "已兑点数");
    entryBox(会员姓名, 1200, 780, kLeftColumn, 10, true);
    entryBox(电话, 4920, 780, 2160, 25, false);
    entryBox(生日, 1200, 1200, kLeftColumn, 50, false);
    entryBox(地址, 1200, 1620, kRightEdge - 1200, 50, true);
    entryBox(备注, 1200, 2040, kRightEdge - 1200, 200, true);
    // Overrides the single-line height from entryBox. The box then ends at 2040 + 1020 = 3060,
    // clear of the buttons at 3240.
    备注.setHeight(1020);
    备注.setMultiLine(true);
    备注.setScrollBars(forms::ScrollBars::Vertical);
    // Both dates are filled from the pickers, so the boxes are locked against typing.
    登记日期.setLocked(true);
    生日.setLocked(true);
    // Comes after the captions and boxes are built, since it sets whether they show.
    showSpendingFields(false);

    // Save and modify share one place, so only one of them may be visible at a time; both start
    // hidden.
    for (forms::CommandButton* button : {&客户储存, &客户修改}) {
        // Where their captions stay clear of the registration date's day list.
        button->Move(6960, 3240, 1200, 450);
        button->setVisible(false);
    }
    客户储存.setToolTipText("储存新建立的客户资料");
    客户修改.setToolTipText("储存修改后的客户资料");
    客户储存.setEnabled(false);
    placePictureButton(关闭新增, "关闭暗", kPanelWidth - 360, 45, 300, 300);

    dateList(年, 1200);
    dateList(月, 960);
    dateList(日, 960);
    // Month m stands at list position m - 1 and its text carries the suffix. The years are not
    // filled here because each picker has its own range; the 31 days are a start that 天数查询
    // replaces for the chosen month.
    for (int m = 1; m <= 12; ++m) 月.AddItem(std::to_string(m) + "月");
    for (int d = 1; d <= 31; ++d) 日.AddItem(std::to_string(d) + "日");
}

// Panels that a member's purchases fill; hidden until they do.
void 会员视窗::createOtherPanels() {
    hiddenPanel(删除或退货, 3000, 3600, 5940, 1635);
    确定删除.Move(600, 900, 1155, 435);
    确定退货.Move(2040, 900, 1155, 435);
    关闭窗.Move(5940 - 240, 60, 180, 180);
    关闭窗.setBackStyle(0);
    // Left at the corner for now: openKeypad works out a place beside the box being typed into.
    hiddenPanel(数字框, 0, 0, 1860, 1725);
}

// The handlers capture this, and the controls that hold them are members of the window, so they
// last no longer than it does. Control arrays pass the element's index ahead of the usual
// arguments.
void 会员视窗::wireFrame() {
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    操纵说明1.Change = [this] { 操纵说明1_Change(); };
    查询资料.MouseMove = [this](int i, int b, int s, double x, double y) { 查询资料_MouseMove(i, b, s, x, y); };
    删除.MouseMove = [this](int b, int s, double x, double y) { 删除_MouseMove(b, s, x, y); };
    删除.MouseDown = [this](int b, int s, double x, double y) { 删除_MouseDown(b, s, x, y); };
    删除.MouseUp = [this](int b, int s, double x, double y) { 删除_MouseUp(b, s, x, y); };
    删除.Click = [this] { 删除_Click(); };
    修改会员.MouseMove = [this](int b, int s, double x, double y) { 修改会员_MouseMove(b, s, x, y); };
    修改会员.Click = [this] { 修改会员_Click(); };
    新增会员.MouseMove = [this](int b, int s, double x, double y) { 新增会员_MouseMove(b, s, x, y); };
    新增会员.Click = [this] { 新增会员_Click(); };
    离开.MouseMove = [this](int b, int s, double x, double y) { 离开_MouseMove(b, s, x, y); };
    离开.MouseDown = [this](int b, int s, double x, double y) { 离开_MouseDown(b, s, x, y); };
    离开.MouseUp = [this](int b, int s, double x, double y) { 离开_MouseUp(b, s, x, y); };
    离开.Click = [this] { 离开_Click(); };
    转至Excel.MouseDown = [this](int b, int s, double x, double y) { 转至Excel_MouseDown(b, s, x, y); };
    转至Excel.MouseMove = [this](int b, int s, double x, double y) { 转至Excel_MouseMove(b, s, x, y); };
    转至Excel.MouseUp = [this](int b, int s, double x, double y) { 转至Excel_MouseUp(b, s, x, y); };
    列印.Click = [this] { 列印_Click(); };
    关闭窗.MouseMove = [this](int b, int s, double x, double y) { 关闭窗_MouseMove(b, s, x, y); };
}

void 会员视窗::wireList() {
    // Loading and layout each have their own timer, so a reload only has to enable the first one,
    // as reloadMembers does.
    读取会员资料.Tick = [this] { 读取会员资料_Timer(); };
    自动排列.Tick = [this] { 自动排列_Timer(); };
    查询资料.Change = [this](int i) { 查询资料_Change(i); };
    现有客户清单.Click = [this] { 现有客户清单_Click(); };
    现有客户清单.MouseDown = [this](int b, int s, double x, double y) { 现有客户清单_MouseDown(b, s, x, y); };
    现有客户清单.MouseMove = [this](int b, int s, double x, double y) { 现有客户清单_MouseMove(b, s, x, y); };
    消费清单.MouseDown = [this](int b, int s, double x, double y) { 消费清单_MouseDown(b, s, x, y); };
}

void 会员视窗::wireEntryPanel() {
    功能选项.Click = [this](int i) { 功能选项_Click(i); };
    // Every box but the two dates takes the focus with its whole text chosen.
    for (forms::TextBox* box : {&会员卡号, &会员姓名, &电话, &地址, &备注, &消费金额, &已兑点数})
        box->GotFocus = [box] { box->selectAll(); };
    会员卡号.Click = [this] { 会员卡号_Click(); };
    // The key is passed by reference, so a handler can change what the box receives.
    会员卡号.KeyPress = [this](int& k) { 会员卡号_KeyPress(k); };
    会员姓名.Change = [this] { 会员姓名_Change(); };
    会员姓名.Click = [this] { 会员姓名_Click(); };
    会员姓名.KeyPress = [this](int& k) { 会员姓名_KeyPress(k); };
    电话.Click = [this] { 电话_Click(); };
    电话.KeyPress = [this](int& k) { 电话_KeyPress(k); };
    地址.Click = [this] { 地址_Click(); };
    地址.KeyPress = [this](int& k) { 地址_KeyPress(k); };
    备注.Click = [this] { 备注_Click(); };
    备注.KeyPress = [this](int& k) { 备注_KeyPress(k); };
    已兑点数.Click = [this] { 已兑点数_Click(); };
    已兑点数.KeyPress = [this](int& k) { 已兑点数_KeyPress(k); };
    消费金额.Click = [this] { 消费金额_Click(); };
    消费金额.KeyPress = [this](int& k) { 消费金额_KeyPress(k); };
    登记日期.Click = [this] { 登记日期_Click(); };
    登记日期.KeyPress = [this](int& k) { 登记日期_KeyPress(k); };
    生日.Click = [this] { 生日_Click(); };
    生日.KeyPress = [this](int& k) { 生日_KeyPress(k); };
    // One set of lists serves both dates; dateTarget tells whether the registration date (1) or
    // the birthday (2) is being picked.
    年.Click = [this] { 年_Click(); };
    月.Click = [this] { 月_Click(); };
    日.Click = [this] { 日_Click(); };
    客户储存.Click = [this] { 客户储存_Click(); };
    客户修改.Click = [this] { 客户修改_Click(); };
    新增客户窗.Click = [this] { 新增客户窗_Click(); };
    // The image covers the whole panel and receives the clicks made on its background, so it is
    // wired to the panel's own handler.
    新增底图.Click = [this] { 新增客户窗_Click(); };  // the panel's background
    新增底图.MouseMove = [this](int b, int s, double x, double y) { 新增底图_MouseMove(b, s, x, y); };
    关闭新增.MouseMove = [this](int b, int s, double x, double y) { 关闭新增_MouseMove(b, s, x, y); };
    关闭新增.MouseDown = [this](int b, int s, double x, double y) { 关闭新增_MouseDown(b, s, x, y); };
}

}  // namespace tallyro
