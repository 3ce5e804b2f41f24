// The main window's controls with their design places, and the wiring of
// their events.  The behaviour is in the files named after each concern:
// 主视窗_启动 (start-up), 主视窗_外框 (frame and layout), 主视窗_状态列 (status
// line and notices), 主视窗_导航 (function buttons) and 主视窗_登入 (login).
#include "frame/主视窗.h"

#include "frame/window_frame.h"
#include "keypad/counter_keypad.h"

namespace tallyro {

using forms::rgb;

namespace {

// Builds the main window once, in its constructor, at fixed design coordinates in twips. Button
// pictures are first registered by name; the frame, counter and login panels then look pictures
// up, place controls and set colours, and many panels start hidden. After that each event is bound
// to a member function defined elsewhere, so what happens at run time is decided there and not
// here. The button table below is shared by the picture registration, the frame and the
// function-button list, and its order ties them together.
constexpr forms::Color kSurface = rgb(142, 171, 255);

// The stem is the key half of a picture name: "库存" with "图1", "图2" or "灰" added names the normal,
// pressed or greyed face. Both pointers refer to string literals, so the stem copied into a
// FunctionButton stays valid for the life of the program.
struct ButtonArt {
    const char* stem;
    const char* caption;
};

// The picture stems of the nine function buttons, in their order.
const ButtonArt kButtonArt[9] = {
    {"库存", "库存功能"}, {"出售", "出售功能"}, {"会员", "会员功能"},
    {"维修", "维修功能"}, {"月结", "月结功能"}, {"进货", "进货厂商"},
    {"通讯", "通讯功能"}, {"查询", "记录查询"}, {"系统", "系统功能"},
};

// Registers three faces for each of the nine stems plus the sign, 28 pictures in all. It has to
// run before createFrameControls, which asks for these pictures by name.
void defineButtonPictures() {
    using forms::ButtonFace;
    for (const ButtonArt& art : kButtonArt) {
        std::string stem = art.stem;
        // The 1155 by 435 size repeats the button size used in createFrameControls; change both
        // together, or the stretched buttons will scale their pictures.
        forms::图库::define(stem + "图1", art.caption, ButtonFace::Normal, 1155, 435);
        forms::图库::define(stem + "图2", art.caption, ButtonFace::Pressed, 1155, 435);
        forms::图库::define(stem + "灰", art.caption, ButtonFace::Disabled, 1155, 435);
    }
    forms::图库::define("招牌", "Tallyro 收银管理", ButtonFace::Normal, 3555, 525);
}

// Uses an image control as hidden storage: it is never meant to be seen here, and other code
// copies its picture onto the button in view.
void holdPicture(forms::Image& holder, const std::string& name) {
    holder.setVisible(false);
    holder.setPicture(forms::图库::picture(name));
}

}  // namespace

// The order of the calls matters. Pictures are defined before controls fetch them, and
// createFrameControls adds close button 0 before createCounterControls adds the others and gives
// the whole array its picture.
主视窗::主视窗() {
    defineButtonPictures();
    setCaption("Tallyro");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kSurface);
    Move(0, 0, 14910, 9000);
    createFrameControls();
    createCounterControls();
    createLoginPanel();
    wireEvents();
    createCounterKeypad();
}

// Defaulted here rather than in the header because counterKeypad is a unique_ptr to a class the
// header only forward-declares. Destroying it needs the full CounterKeypad type, which this file
// includes.
主视窗::~主视窗() = default;

// Builds a fresh array on each call, but its pointers lead to the window's own controls, so
// changes made through them are real. Row i must match kButtonArt[i]. In the sixth row the button
// is 进商功能 while its pictures and stem use 进货.
std::array<主视窗::FunctionButton, 9> 主视窗::functionButtons() {
    return {{{&库存功能, &库存图1, &库存图2, kButtonArt[0].stem},
             {&出售功能, &出售图1, &出售图2, kButtonArt[1].stem},
             {&会员功能, &会员图1, &会员图2, kButtonArt[2].stem},
             {&维修功能, &维修图1, &维修图2, kButtonArt[3].stem},
             {&月结功能, &月结图1, &月结图2, kButtonArt[4].stem},
             {&进商功能, &进货图1, &进货图2, kButtonArt[5].stem},
             {&通讯功能, &通讯图1, &通讯图2, kButtonArt[6].stem},
             {&记录查询, &查询图1, &查询图2, kButtonArt[7].stem},
             {&系统功能, &系统图1, &系统图2, kButtonArt[8].stem}}};
}

// Fetches the greyed face by name, so it works for all nine buttons, including the three that have
// no 灰 holder among the window's members.
forms::Picture 主视窗::FunctionButton::greyed() const { return forms::图库::picture(std::string(stem) + "灰"); }

void 主视窗::createFrameControls() {
    招牌.Move(0, 0, 3555, 525);
    招牌.setStretch(true);
    招牌.setPicture(forms::图库::picture("招牌"));

    auto buttons = functionButtons();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const std::string stem = kButtonArt[i].stem;
        // The holders are filled before the button takes its face, because the button copies the
        // picture from its normal holder a few lines below.
        holdPicture(*buttons[i].normal, stem + "图1");
        holdPicture(*buttons[i].pressed, stem + "图2");
        forms::Image& button = *buttons[i].button;
        // Buttons are 1200 apart and 1155 wide, leaving a gap of 45. The ninth (i = 8) starts at
        // 13200 and ends at 14355, short of the window buttons' area at 14460.
        button.Move(3600 + 1200.0 * static_cast<double>(i), 120, 1155, 435);
        button.setStretch(true);
        button.setPicture(buttons[i].normal->Picture());
        button.setMousePointer(forms::pointer::Hand);
    }
    holdPicture(库存灰, "库存灰");
    holdPicture(出售灰, "出售灰");
    holdPicture(会员灰, "会员灰");
    holdPicture(月结灰, "月结灰");
    holdPicture(进货灰, "进货灰");
    holdPicture(查询灰, "查询灰");

    // Same rectangle as the first function button (i = 0 above), so the red outline frames that
    // button; it must move with it.
    新手闪烁.Move(3600, 120, 1155, 435);
    新手闪烁.setBorderColor(rgb(255, 0, 0));
    新手闪烁.setBorderWidth(2);
    新手闪烁.setVisible(false);

    // The buttons' area starts at their left edge: kept in front, a margin
    // left of them would cut into the edge of a panel's own close button.
    关闭区域.Move(14460, 170, 390, 1155);
    关闭区域.setBackColor(kSurface);
    // The window buttons stay in front of the product picture and of every
    // counter panel; only the lock panel, kept in front after them, lies
    // over them.
    关闭区域.keepInFront();
    登入密码窗.keepInFrontOfAll();
    // The array's default parent is the window, so the parent is passed here to put button 0
    // inside 关闭区域, with coordinates relative to that area.
    关闭视窗.add(0, &关闭区域).Move(0, 0, 315, 315);
    放大视窗.Move(0, 360, 315, 315);
    缩小视窗.Move(0, 720, 315, 315);
    // A Space meant for the counter never ends the program.
    titleButtonsTakeMouseOnly(关闭视窗[0], 放大视窗, 缩小视窗);
    放大视窗.setPicture(forms::图库::picture("放大_凸"));
    缩小视窗.setPicture(forms::图库::picture("缩小_凸"));

    说明框.Move(40, 8640, 11790, 345);
    说明框.setBackColor(rgb(192, 192, 255));
    解说底图.Move(1440, 0, 10335, 345);
    解说底图.setStretch(true);
    解说底图.setPicture(forms::Picture::filled(forms::PixelSize::fromTwips(10335, 345), rgb(214, 214, 255)));
    for (forms::Label* hint : {&操纵说明2, &操纵说明1}) {
        hint->setBackStyle(0);
        hint->setAutoSize(true);
        hint->setFontName("宋体");
        hint->setFontSize(9);  // fits the 345-twip strip
    }
    // The grey label lies 15 twips right of and below the red one, so the same text in both reads
    // as red lettering with a shadow. Keep that offset when moving either.
    操纵说明2.Move(1575, 90, 9000, 255);
    操纵说明2.setForeColor(rgb(192, 192, 192));
    操纵说明1.Move(1560, 75, 9000, 255);
    操纵说明1.setForeColor(rgb(192, 0, 0));
    进货价.Move(9600, 75, 2000, 255);
    进货价.setBackStyle(0);
    进货价.setAutoSize(true);
    进货价.setForeColor(rgb(128, 128, 255));
    进货价.setCaption("");
}

void 主视窗::createCounterControls() {
    static const char* const kModes[3] = {"条码", "清单", "图"};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& mode = 商品输入方式.add(i);
        mode.setCaption(kModes[i]);
        mode.Move(240 + 840.0 * i, 720, 780, 300);
        mode.setBackColor(kSurface);
    }
    种类清单框.Move(240, 1080, 2535, 1455);
    种类清单框.setBackColor(rgb(214, 224, 255));
    for (int i : {0, 1, 2, 3}) 种类倒角.add(i, &种类清单框).Move(0, 0, 120, 120);
    条码编号.Move(120, 480, 2295, 330);
    // An input method would hold back or convert typed characters, while a barcode has to arrive
    // exactly as keyed.
    条码编号.setInputMethodEnabled(false);
    条码编号.setVisible(false);
    分类清单.Move(120, 810, 2295, 2400);
    分类清单.setFontName("宋体");
    分类清单.setVisible(false);
    图形范围.Move(120, 120, 2295, 1215);
    图形范围.setVisible(false);
    上下卷轴.Move(14160, 1425, 255, 2000);
    上下卷轴.setVisible(false);

    struct ListPanel { forms::PictureBox* panel; forms::ListBox* list; double left; };
    // The three panels are 2520 apart and 2415 wide, a gap of 105. Each list is inset by 120 on
    // every side: 2415 - 2 * 120 = 2175.
    for (ListPanel p : {ListPanel{&商品清单框, &商品清单, 2880}, ListPanel{&规格清单框, &规格清单, 5400},
                        ListPanel{&出售清单框, &出售清单, 7920}}) {
        p.panel->Move(p.left, 1080, 2415, 2415);
        p.panel->setBackColor(rgb(214, 224, 255));
        p.panel->setVisible(false);
        p.list->Move(120, 120, 2175, 2175);
        p.list->setFontName("宋体");
    }
    for (int i : {0, 1, 2, 3}) 规格倒角.add(i, &规格清单框).Move(0, 0, 120, 120);
    // The array spans two panels: 0 to 3 belong to the spec panel, 6 and 7 to the sale panel.
    // These loops make no 4 or 5, so do not assume the indexes run without a gap.
    for (int i : {6, 7}) 规格倒角.add(i, &出售清单框).Move(0, 0, 120, 120);

    产品图形.Move(12825, 720, 1800, 1800);
    产品图形.setStretch(true);

    限制范围.Move(240, 3570, 14430, 4800);
    限制范围.setBackColor(rgb(255, 255, 255));
    // The table starts as large as 限制范围, its parent, which clips it; a longer table can then be
    // scrolled by moving it inside that area.
    出售表格.Move(0, 0, 14430, 4800);
    出售表格.setBackColor(rgb(255, 255, 255));
    清除表格.Move(13500, 60, 570, 300);
    清除表格.setTag("0");
    清除表格.setPicture(forms::图库::picture("取消图", 0));
    清除表格.setStretch(true);
    清除表格.setVisible(false);
    for (int i : {0, 1}) {
        forms::Image& b = 退换货钮.add(i);
        b.Move(12690, 60, 690, 300);
        b.setStretch(true);
        b.setVisible(false);
    }
    含税选择.Move(14070, 3150, 600, 300);
    含税选择.setVisible(false);

    // Width and height of each strip: 0 and 1 run along the table's width, 2 and 3 along its
    // height, and 4 to 6 are small squares. The lengths follow the 14430 by 4800 sale area, one of
    // each pair being 15 longer, so they change with it.
    const double shadowSizes[7][2] = {{14445, 60}, {14430, 60}, {60, 4815}, {60, 4800},
                                      {60, 60},    {60, 60},    {60, 60}};
    for (int i = 0; i < 7; ++i) {
        forms::Image& s = 清单阴影.add(i);
        s.Move(0, 0, shadowSizes[i][0], shadowSizes[i][1]);
        s.setStretch(true);
        s.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(90, 110, 190)));
        s.setMousePointer(forms::pointer::SizeNS);  // each element drags the splitter
    }

    结算框.Move(2880, 1080, 6000, 2400);
    结算框.setVisible(false);
    for (int i : {0, 1}) 金额切换.add(i).Move(240 + 1200.0 * i, 1920, 1100, 300);
    for (int i : {0, 1}) 收费选择.add(i).Move(240 + 1500.0 * i, 240, 1400, 435);
    // Replaces the top of 240 just set. At a height of 435 the image now ends at 35, almost wholly
    // above the panel's upper edge.
    收费选择[1].setTop(-400);
    关闭视窗.add(1, &结算框).Move(5580, 60, 315, 315);
    查询窗.Move(2880, 1080, 6000, 2400);
    查询窗.setVisible(false);
    兑点金额.Move(240, 1920, 1200, 300);
    兑点金额.setVisible(false);
    数字框.Move(9000, 1080, 2400, 3000);
    数字框.setVisible(false);
    重新列印窗.Move(0, 0, 3600, 3495);
    重新列印窗.setVisible(false);
    static const char* const kPageCaptions[6] = {"第一页", "第二页", "第三页", "第四页", "第五页", "第六页"};
    for (int i = 1; i <= 6; ++i) {
        forms::CommandButton& page = 重新列印.add(i);
        page.setCaption(kPageCaptions[i - 1]);
        // Pages count from 1 and fill two rows of three. Page 5 gives (5 - 1) % 3 = 1, so it
        // stands at 1320 in the lower row, at 2040.
        page.Move(240 + 1080.0 * ((i - 1) % 3), i <= 3 ? 720 : 2040, 975, 1215);
        page.setVisible(i == 1);
    }
    重新列印[1].setTag("1");
    关闭视窗.add(3, &重新列印窗).Move(3180, 60, 315, 315);
    退换货窗.Move(240, 720, 10200, 5400);
    退换货窗.setVisible(false);
    关闭视窗.add(4, &退换货窗).Move(9780, 60, 315, 315);
    出货测试单.Move(0, 0, 11905, 8400);
    出货测试单.setVisible(false);
    关闭视窗.add(2, &出货测试单).Move(11490, 60, 315, 315);
    // Runs after the last close button is added, since it reaches just the elements that exist by
    // now: 0 from the frame and 1 to 4 from this method.
    for (int i : 关闭视窗.indices()) 关闭视窗[i].setPicture(forms::图库::picture("关闭暗"));
    createSaleControls();
}

void 主视窗::createLoginPanel() {
    // Gives the panel its design size and leaves it hidden; showLoginPanel is what covers the
    // window with it.
    登入密码窗.Move(0, 0, 4605, 1260);
    登入密码窗.setBackColor(kSurface);
    登入密码窗.setVisible(false);
    forms::Label& title = Label2.add(0);
    title.setCaption("( 使用者密码输入 ) ");
    title.Move(1050, 240, 2000, 255);
    title.setBackStyle(0);
    title.setAutoSize(true);
    输入密码.Move(1050, 560, 1925, 240);
    输入密码.setBackColor(rgb(0, 0, 0));
    输入密码.setForeColor(rgb(255, 128, 128));
    输入密码.setPasswordChar("*");
    输入密码.setToolTipText("请输入使用者密码");
    显示.Move(3420, 720, 975, 375);
    ComEND.Move(3420, 240, 975, 375);
}

// Each handler captures this, so the window must stay at one address while its controls can raise
// events. Handlers set on a control array get the element's index as their first argument, which
// lets one function serve all five close buttons.
void 主视窗::wireEvents() {
    调整视窗大小.Tick = [this] { 调整视窗大小_Timer(); };
    读取档案.Tick = [this] { 读取档案_Timer(); };
    新手提示.Tick = [this] { 新手提示_Timer(); };
    安全保护.Tick = [this] { 安全保护_Timer(); };
    库存不足提示.Tick = [this] { 库存不足提示_Timer(); };
    切换文字.Tick = [this] { 切换文字_Timer(); };
    提示闪烁.Tick = [this] { 提示闪烁_Timer(); };
    切换文字.setTag("0");
    提示闪烁.setTag("0");

    Click = [this] { Form_Click(); };
    // The key code is passed by reference, so Form_KeyPress can change the value its caller goes
    // on with.
    KeyPress = [this](int& k) { Form_KeyPress(k); };
    MouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    MouseUp = [this](int b, int s, double x, double y) { Form_MouseUp(b, s, x, y); };
    缩小视窗.MouseDown = [this](int b, int s, double x, double y) { 缩小视窗_MouseDown(b, s, x, y); };
    缩小视窗.MouseMove = [this](int b, int s, double x, double y) { 缩小视窗_MouseMove(b, s, x, y); };
    缩小视窗.MouseUp = [this](int b, int s, double x, double y) { 缩小视窗_MouseUp(b, s, x, y); };
    放大视窗.MouseDown = [this](int b, int s, double x, double y) { 放大视窗_MouseDown(b, s, x, y); };
    放大视窗.MouseMove = [this](int b, int s, double x, double y) { 放大视窗_MouseMove(b, s, x, y); };
    放大视窗.MouseUp = [this](int b, int s, double x, double y) { 放大视窗_MouseUp(b, s, x, y); };

    操纵说明1.Change = [this] { 操纵说明1_Change(); };
    关闭区域.MouseMove = [this](int b, int s, double x, double y) { 关闭区域_MouseMove(b, s, x, y); };
    关闭视窗.MouseDown = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseDown(i, b, s, x, y); };
    关闭视窗.MouseMove = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseMove(i, b, s, x, y); };
    关闭视窗.MouseUp = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseUp(i, b, s, x, y); };

    wireFunctionButtons();
    wireCounterEvents();
    输入密码.Change = [this] { 输入密码_Change(); };
    显示.Click = [this] { 显示_Click(); };
    ComEND.Click = [this] { ComEND_Click(); };
    登入密码窗.MouseDown = [this](int b, int s, double x, double y) { 登入密码窗_MouseDown(b, s, x, y); };
    登入密码窗.MouseMove = [this](int b, int s, double x, double y) { 登入密码窗_MouseMove(b, s, x, y); };
}

}  // namespace tallyro
