// The record-query window: its controls at their design places, the
// deferred layout, the close button, the exclude-on-account switch, the
// table font size and the hover highlights on the table.
#include "records/查询记录.h"

#include <algorithm>

#include "frame/function_window.h"
#include "platform/dates.h"
#include "platform/number.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;
using forms::图库;

namespace {

constexpr double kWidth = 12000;
constexpr double kHeight = 9375;
constexpr forms::Color kBackground = rgb(212, 255, 212);
constexpr forms::Color kViewport = rgb(142, 171, 255);
constexpr forms::Color kSelectorBack = rgb(255, 198, 107);
constexpr forms::Color kSelectorText = rgb(0, 0, 192);
constexpr forms::Color kHighlight = rgb(255, 0, 0);
// Dark enough to read on every band colour of the receipt table.
constexpr forms::Color kIdleReceiptLine = rgb(64, 64, 64);
constexpr int kFirstListedYear = 2007;

// Index 0 of each pair is the raised face and index 1 the pressed one. The sizes equal those of
// the images that show them, which stretch their picture, so a change of one needs a change of the
// other.
void definePictures() {
    图库::define("不列入图(0)", "月结未收 列入计算", ButtonFace::Normal, 2355, 330);
    图库::define("不列入图(1)", "月结未收 不列入计算", ButtonFace::Pressed, 2355, 330);
    图库::define("直排图(0)", "直排表格", ButtonFace::Normal, 1155, 375);
    图库::define("直排图(1)", "直排表格", ButtonFace::Pressed, 1155, 375);
    图库::define("横排图(0)", "横排表格", ButtonFace::Normal, 1155, 375);
    图库::define("横排图(1)", "横排表格", ButtonFace::Pressed, 1155, 375);
}

// The text is a prompt rather than an entry of the list. 文字大小_Click() compares with "查询种类", "年",
// "月" and "日" to tell that nothing is chosen yet, so those prompts must be changed in both places.
void selector(forms::ComboBox& combo, double left, double width, std::string text) {
    combo.Move(left, 0, width, 360);
    combo.setFont(forms::Font{"宋体", 12, true});
    combo.setBackColor(kSelectorBack);
    combo.setForeColor(kSelectorText);
    combo.setText(std::move(text));
}

void panel(forms::PictureBox& box, double left, double top, double width, double height,
           forms::Color back) {
    box.Move(left, top, width, height);
    box.setBackColor(back);
}

void pictureImage(forms::Image& image, const forms::Picture& picture, double left, double top,
                  double width, double height) {
    image.Move(left, top, width, height);
    image.setStretch(true);
    image.setMousePointer(forms::pointer::Hand);
    image.setPicture(picture);
}

}  // namespace

查询记录::查询记录() {
    setCaption("查询记录");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kBackground);
    // On a screen lower than the window (800 x 600) the window is as high as
    // the screen, its top strip on it; the panels follow its height.
    centreOnScreen(*this, kWidth, std::min(kHeight, forms::Screen::Height()));
    // Must come before createTopStrip() and createSelectorPanels(), which fetch these pictures by
    // name and index.
    definePictures();
    createTopStrip();
    createViewport();
    createSelectorPanels();
    createDrawingSurface();
    createBrowserAndDailyPanels();
    createTrendChart();
    createPrintPage();
    createAnalysisPanel();
    createBrowserList();
    createReceiptQuery();
    createDailyWindow();
    // Wired after the controls have their first values, so that calls such as setText() in
    // createTopStrip() or setMax() in createViewport() run none of these handlers.
    wireEvents();
    wireAnalysis();
    wireBrowser();
    wireReceiptQuery();
    wireDailyWindow();
}

void 查询记录::createTopStrip() {
    查询功能.Move(120, 120, 1935, 360);
    for (const char* mode : {"每日交易记录", "每笔交易查询", "商品出售统计", "每月收入统计", "档案查询"})
        查询功能.AddItem(mode);
    查询功能.setText("查询方式");
    pictureImage(统计分析, 图库::picture("统计分析暗"), 2280, 95, 1575, 375);

    panel(不列入功能, 4200, 120, 2655, 375, kBackground);
    不列入计算.Move(0, 60, 255, 255);
    不列入计算.setBackColor(kBackground);
    不列入计算.setToolTipText("勾选后 将不会计算 月结未收金额");
    // Both images lie on the same spot, and 不列入计算_Click() decides which of them is seen.
    for (int i : {0, 1}) pictureImage(不列入图.add(i), 图库::picture("不列入图", i), 240, 0, 2355, 330);
    不列入图[1].setVisible(false);

    panel(字型设定, 6960, 120, 2055, 315, kBackground);
    字型设定.setVisible(false);
    字型说明.Move(0, 45, 1155, 255);
    字型说明.setBackStyle(0);
    字型说明.setForeColor(kSelectorText);
    文字大小.Move(1200, 0, 855, 315);
    for (const char* size : {"9", "10", "11", "12"}) 文字大小.AddItem(size);
    // The same size that 文字大小_Change() puts back when the text is emptied.
    文字大小.setText("10");

    pictureImage(列印, 图库::picture("列印暗"), 9120, 60, 1230, 495);
    列印.setVisible(false);
    列印.setEnabled(false);
    pictureImage(取消, 图库::picture("离开图", 0), 10440, 60, 1230, 495);
    取消.keepInFront();
    // The tag tells which face the button has: "0" the normal one, "1" the one under the mouse.
    // The two MouseMove handlers read it so that they set a picture only when the face changes.
    取消.setTag("0");
}

void 查询记录::createViewport() {
    panel(列印范围, 120, 600, 11295, 8295, kViewport);
    列印范围.setVisible(false);
    panel(区域图, 0, 0, 11295, 60, rgb(0, 61, 220));
    卷轴上下.Move(kWidth - 255, 600, 255, 8295);
    // Height() is already the height fitted to the screen here, so the constructor has to size the
    // window before it calls this method.
    卷轴左右.Move(0, Height() - 255, 11295, 255);
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&卷轴上下), static_cast<forms::ScrollBar*>(&卷轴左右)}) {
        bar->setMax(0);
        bar->setSmallChange(1);
        bar->setLargeChange(5);
        bar->setVisible(false);
    }
}

void 查询记录::createSelectorPanels() {
    // The three panels of this method share the place 120, 120 and all start hidden; they are
    // meant to be shown one at a time.
    panel(已售查法, 120, 120, 10455, 375, kViewport);
    // Each selector begins 15 before the end of the one to its left, so that their edges overlap:
    // this one ends at 1215 and the next begins at 1200.
    selector(查询年份, 0, 1215, "查询年");
    selector(分类清单, 1200, 2175, "查询种类");
    selector(商品清单, 3360, 6015, "← 请先选择 [查询年份]");
    分类清单.setEnabled(false);
    商品清单.setEnabled(false);
    已售查法.setVisible(false);

    panel(每笔查法, 120, 120, 11175, 375, kViewport);
    selector(每笔年份, 0, 1215, "年");
    selector(每笔月份, 1200, 855, "月");
    selector(每笔日期, 2040, 855, "日");
    for (int m = 1; m <= 12; ++m) 每笔月份.AddItem(std::to_string(m) + "月");
    每笔月份.setEnabled(false);
    每笔日期.setEnabled(false);
    for (forms::Label* label : {&共计笔数, &显示笔数}) {
        label->setFont(forms::Font{"宋体", 12, true});
        label->setForeColor(rgb(64, 64, 64));
        label->setBackStyle(0);
        label->setVisible(false);
    }
    共计笔数.Move(4440, 60, 1530, 240);
    显示笔数.Move(9300, 60, 1020, 240);
    显示笔数.setTag("0");
    const char* steps[2] = {"上一笔", "下一笔"};
    for (int i : {0, 1}) {
        pictureImage(笔数按钮.add(i), 图库::picture(steps[i]), 6840 + 1200.0 * i, 0, 1155, 375);
        笔数按钮[i].setVisible(false);
    }
    每笔查法.setVisible(false);

    panel(每天功能, 120, 120, 10455, 375, kViewport);
    每天说明.Move(120, 15, 2880, 360);
    每天说明.setFont(forms::Font{"宋体", 12, true});
    每天说明.setForeColor(rgb(255, 255, 255));
    每天说明.setBackStyle(0);
    selector(每天年份, 3120, 1455, "查询年份");
    selector(每天月份, 4560, 2775, "查询月份");
    每天月份.setEnabled(false);
    for (int i : {0, 1}) {
        // These images are hidden and hold the two faces of each table button; 每月直表 and 每月横表
        // below, which share one place, start with the face of index 0.
        直排图.add(i).setPicture(图库::picture("直排图", i));
        横排图.add(i).setPicture(图库::picture("横排图", i));
        直排图[i].setVisible(false);
        横排图[i].setVisible(false);
    }
    pictureImage(每月直表, 直排图[0].Picture(), 7440, 0, 1155, 375);
    pictureImage(每月横表, 横排图[0].Picture(), 7440, 0, 1155, 375);
    每月直表.setVisible(false);
    每月横表.setVisible(false);
    每天功能.setVisible(false);
}

void 查询记录::createDrawingSurface() {
    panel(统计表格, 240, 2400, 3420, 4215, rgb(255, 255, 255));
    统计表格.setVisible(false);
    长度记录.setAutoSize(true);
    长度记录.setVisible(false);
    // Captions 0 and 13 exist but get no month text or tip here, and 统计表格_MouseMove() resets only
    // 1 to 12.
    for (int k = 0; k <= 13; ++k) {
        forms::Label& caption = 月份文字.add(k);
        if (k >= 1 && k <= 12) {
            caption.setCaption(std::to_string(k) + "月");
            caption.setToolTipText("查询 " + std::to_string(k) + "月份 每日出售状况");
        }
        caption.setAutoSize(true);
        caption.setBackStyle(0);
        caption.setMousePointer(forms::pointer::Hand);
        caption.setVisible(false);
    }
    for (int k = 0; k <= 100; ++k) {
        forms::Label& mark = 移除商品.add(k);
        mark.setCaption("╳");
        // The colour 统计表格_MouseMove() gives back after a hover; with another one here a mark would
        // change its look once the mouse had passed over it.
        mark.setForeColor(kIdleReceiptLine);
        mark.setFontBold(true);
        mark.setAutoSize(true);
        mark.setBackStyle(0);
        mark.setMousePointer(forms::pointer::Hand);
        mark.setVisible(false);
    }

    panel(走势图, 4080, 3360, 7245, 2700, rgb(255, 255, 212));
    走势图.setVisible(false);
    分析内容说明.setFont(forms::Font{"宋体", 12, true});
    分析内容说明.setForeColor(rgb(0, 0, 255));
    分析内容说明.setBackColor(kViewport);
    分析内容说明.setAutoSize(true);
    分析内容说明.setVisible(false);
    panel(Picture2, 240, 240, 11910, 16845, rgb(255, 255, 255));
    Picture2.setVisible(false);

    // Reaches from the top of the window to the lower edge of the selector panels, 120 + 375 =
    // 495. It reads the place of 已售查法, so createSelectorPanels() must have run before.
    panel(选项遮盖, 0, 0, kWidth, 已售查法.Top() + 已售查法.Height(), kViewport);

    panel(删除或退货, 2880, 600, 5940, 1635, kViewport);
    删除或退货.setVisible(false);
    // Over the receipt it asks about, which is drawn, not made of controls.
    forms::opensOverItsWindow(删除或退货);
    // The two images get only their places here; Form_Load() gives them their pictures.
    pictureImage(确定删除, forms::Picture(), 4200, 240, 1500, 555);
    pictureImage(确定退货, forms::Picture(), 4200, 840, 1500, 555);
}

void 查询记录::createBrowserAndDailyPanels() {
    panel(查询视窗, 120, 600, 6135, 8400, kViewport);
    查询视窗.setVisible(false);
    panel(色阶, 0, 0, 6135, 60, rgb(0, 61, 220));
    const char* captions[2] = {"整年查询", "查询每月储存资料"};
    const double places[2][2] = {{120, 200}, {210, 765}};
    for (int i : {0, 1}) {
        forms::Label& label = 查询选项.add(i);
        label.setCaption(captions[i]);
        label.Move(places[i][0], places[i][1], 2400, 255);
        label.setAutoSize(true);
        label.setBackStyle(0);
        label.setForeColor(rgb(255, 255, 255));
    }
    详细查年.Move(1200, 160, 1455, 360);
    详细查年.setText("请选择年份");
    详细查年.setLocked(true);  // chosen from the list only: a click on the text opens it
    档案清单.Move(120, 1080, 2535, 4335);
    档案清单.setBackColor(rgb(177, 199, 255));
    档案清单.setForeColor(rgb(64, 64, 64));
    纪录清单.Move(2760, 480, 9135, 7410);
    纪录清单.setBackColor(rgb(0, 37, 115));
    纪录清单.setForeColor(rgb(255, 255, 0));
    纪录清单.setFont(forms::Font{"宋体", 10.5});
    列印清单.Move(2280, 6720, 375, 735);

    // The size is provisional: 视窗调整_Timer() stretches this panel over the whole window and fits
    // 交易清单 into it.
    panel(日交易窗, 0, 0, 11775, 9285, kViewport);
    日交易窗.setVisible(false);
    每日查询年.Move(2070, 120, 1215, 360);
    交易清单.Move(720, 960, 10935, 8010);
    交易清单.setBackColor(kBackground);
    交易清单.setForeColor(rgb(0, 122, 185));
    交易清单.setFont(forms::Font{"宋体", 10.5});

    panel(统计分析窗, 120, 720, 11775, 8535, kViewport);
    统计分析窗.setVisible(false);
}

// The handlers hold `this`, so the window must stay at its address for as long as its controls can
// raise events. Handlers of control arrays get the index of the element first.
void 查询记录::wireEvents() {
    视窗调整.Tick = [this] { 视窗调整_Timer(); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    取消.MouseMove = [this](int b, int s, double x, double y) { 取消_MouseMove(b, s, x, y); };
    取消.MouseDown = [this](int b, int s, double x, double y) { 取消_MouseDown(b, s, x, y); };
    取消.Click = [this] { 取消_Click(); };
    查询功能.Click = [this] { 查询功能_Click(); };
    不列入图.MouseUp = [this](int i, int b, int s, double x, double y) { 不列入图_MouseUp(i, b, s, x, y); };
    不列入计算.Click = [this] { 不列入计算_Click(); };
    文字大小.Change = [this] { 文字大小_Change(); };
    文字大小.KeyPress = [this](int& k) { 文字大小_KeyPress(k); };
    文字大小.Click = [this] { 文字大小_Click(); };
    统计表格.MouseMove = [this](int b, int s, double x, double y) { 统计表格_MouseMove(b, s, x, y); };
    档案清单.Click = [this] { 档案清单_Click(); };
    列印清单.Click = [this] { 列印清单_Click(); };
    卷轴上下.Change = [this] { 卷轴上下_Change(); };
    卷轴左右.Change = [this] { 卷轴左右_Change(); };

    每天年份.Click = [this] { 每天年份_Click(); };
    每天月份.Click = [this] { 每天月份_Click(); };
    查询档案.Tick = [this] { 查询档案_Timer(); };
    每月直表.MouseDown = [this](int b, int s, double x, double y) { 每月直表_MouseDown(b, s, x, y); };
    每月直表.MouseUp = [this](int b, int s, double x, double y) { 每月直表_MouseUp(b, s, x, y); };
    每月直表.Click = [this] { 每月直表_Click(); };
    每月横表.MouseDown = [this](int b, int s, double x, double y) { 每月横表_MouseDown(b, s, x, y); };
    每月横表.MouseUp = [this](int b, int s, double x, double y) { 每月横表_MouseUp(b, s, x, y); };
    每月横表.Click = [this] { 每月横表_Click(); };
    wireProductStatistics();
    wirePrintPage();
}

// ---- Opening and the deferred layout ----------------------------------------

void 查询记录::Form_Load() {
    drawWindowFrame(*this, Width(), Height());
    showPlainFace(删除或退货);
    确定删除.setPicture(图库::picture("删退货图", 0));
    确定退货.setPicture(图库::picture("删退货图", 1));
    fillYearLists();
    // Starts the deferred layout, which runs at the timer's first tick and then switches the timer
    // off.
    视窗调整.setEnabled(true);
}

// Every year selector offers the years from 2007 to this one.
void 查询记录::fillYearLists() {
    const int thisYear = today().year;
    for (forms::ComboBox* years : {&查询年份, &每天年份, &每笔年份, &详细查年, &每日查询年}) {
        // Emptied first, so that loading the form again does not list the years twice. A system
        // date before 2007 leaves the lists empty.
        years->Clear();
        for (int year = kFirstListedYear; year <= thisYear; ++year) years->AddItem(std::to_string(year) + "年");
    }
}

void 查询记录::视窗调整_Timer() {
    // Keeps 120 free at the right edge: in a window 12000 wide the button, 1230 wide, moves from
    // 10440 to 10650.
    取消.setLeft(Width() - 取消.Width() - 120);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&卷轴上下, &卷轴左右, &查询视窗, &列印范围})
        hidden->setVisible(false);
    // The panel is sized first because the list takes its size from it. In a window 9000 high the
    // list, whose top is at 960, becomes 9000 − 1200 = 7800 high, and the day buttons are placed
    // from its lower edge at 8760.
    日交易窗.Move(0, 0, Width(), Height());
    交易清单.setHeight(日交易窗.Height() - (交易清单.Top() + 240));
    交易清单.setWidth(日交易窗.Width() - (交易清单.Left() + 240));
    placeDayButtons(交易清单.Top() + 交易清单.Height());
    // One tick is enough: left enabled, the timer would hide the viewport and the browser again
    // after the user had opened them.
    视窗调整.setEnabled(false);
}

// ---- Close ------------------------------------------------------------------

void 查询记录::Form_MouseMove(int, int, double, double) {
    // The button's normal face comes back when the mouse moves over the bare form. Without this
    // test the picture would be set again at each move.
    if (取消.Tag() != "1") return;
    取消.setPicture(图库::picture("离开图", 0));
    取消.setTag("0");
}

void 查询记录::取消_MouseMove(int, int, double, double) {
    if (取消.Tag() != "0") return;
    取消.setPicture(图库::picture("离开图", 1));
    取消.setTag("1");
}

// The tag is left alone. After a hover it is "1", so further moves over the button keep the
// pressed face and the next move over the form brings back the normal one.
void 查询记录::取消_MouseDown(int, int, double, double) { 取消.setPicture(图库::picture("离开图", 2)); }

void 查询记录::取消_Click() { returnToMainWindow(*this, {}); }

// ---- Exclude-on-account switch ---------------------------------------------

void 查询记录::不列入图_MouseUp(int index, int, int, double, double) { 不列入计算.setValue(index == 0 ? 1 : 0); }

void 查询记录::不列入计算_Click() {
    不列入图[0].setVisible(false);
    不列入图[1].setVisible(false);
    不列入图[不列入计算.Value() == 0 ? 0 : 1].setVisible(true);
}

// ---- Table font size --------------------------------------------------------

void 查询记录::文字大小_Change() {
    // Should setText() raise Change again, the second call finds a text and stops there.
    if (文字大小.Text().empty()) 文字大小.setText("10");
}

// The size is only chosen from the list.
void 查询记录::文字大小_KeyPress(int& keyAscii) { keyAscii = 0; }

// The three tests are independent: whatever is on display is drawn again in the new size, and a
// panel still showing its prompts is passed over as it has nothing to draw.
void 查询记录::文字大小_Click() {
    if (已售查法.Visible() && 分类清单.Text() != "查询种类") 绘出统计();
    // All three parts must be chosen; with one prompt still standing there is no full date to
    // show.
    const bool dayChosen = 每笔日期.Text() != "日" && 每笔月份.Text() != "月" && 每笔年份.Text() != "年";
    if (每笔查法.Visible() && dayChosen) 今天出售记录();
    if (Picture2.Visible()) previewShownArrangement();
}

// ---- Hover highlights -------------------------------------------------------

void 查询记录::统计表格_MouseMove(int, int, double, double) {
    // Moving over the bare table means the mouse has left the captions. The highlight colour
    // itself is the record of which one was lit, so code that lights a caption or a mark must use
    // kHighlight for it to be reset here.
    for (int k = 1; k <= 12; ++k) {
        forms::Label& caption = 月份文字[k];
        if (caption.ForeColor() != kHighlight) continue;
        caption.setForeColor(forms::kButtonText);
        caption.setFontUnderline(false);
    }
    for (int k : 移除商品.indices())
        if (移除商品[k].ForeColor() == kHighlight) 移除商品[k].setForeColor(kIdleReceiptLine);
}

// ---- The record list's print ------------------------------------------------

void 查询记录::列印清单_Click() {
    showListPrintDialog();
    writeListPrintCode("4");
}

}  // namespace tallyro
