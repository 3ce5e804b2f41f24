// The purchase window's frame: its start-up, the layout of the entry panel
// for the window size, the window buttons with the remembered window state,
// the close buttons of the window and its pop-ups, the print request, the
// font size of the tables, and the pictures of the buttons under the mouse.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "frame/window_states.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr int kFirstListedYear = 2008;

}  // namespace

// ---- Start-up ----

void 进货商窗::Form_Load() {
    keypadTarget = 0;
    keypadCalculator.clear();
    if (!folderExists(kPurchaseFolder)) createFolder(kPurchaseFolder);
    const int widthPixels =
        screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    setTag(std::to_string(widthPixels));
    if (numberOf(Tag()) >= 1024) {
        setHeight(10500);
        setWidth(15000);
    }
    centreOnScreen(*this, Width(), Height());
    排列功能位置();
    if (screenHeightPixels() == 600) 最大化设定.setEnabled(true);
    if (opensMaximised(settings[settingsElement::windowStates], kPurchaseWindowCharacter))
        最大化设定.setEnabled(true);

    const Date now = today();
    年选项.setText(std::to_string(now.year) + "年");
    月选项.setText(std::to_string(now.month) + "月");
    日选项.setText(std::to_string(now.day) + "日");
    for (forms::PictureBox* popup : {&日期选项, &保质期限框, &提醒窗, &结算窗})
        drawPanelFrame(*popup, popup->Width(), popup->Height());
    for (forms::Image* bar : {&宽调整A, &宽调整B, &高调整A, &高调整B}) bar->setVisible(true);
    新进货窗.Move(240, 840);
    修改排列窗.Move(240, 840);
    entryRowCount = 1;

    for (const std::string& year : yearTexts(kFirstListedYear, now.year + 1)) {
        查询年份.AddItem(year);
        清单年份.AddItem(year);
    }
    查询年份.setText(std::to_string(now.year) + "年");
    清单年份.setText("查询年");

    读取年资料();
    读取合作厂商();
    查询月份_Click(now.month);
    restoreSplitterPositions();
}

void 进货商窗::最大化设定_Timer() {
    if (screenHeightPixels() == 600) {
        缩小视窗.setLeft(放大视窗.Left());
        放大视窗.setVisible(false);
    }
    setWindowState(forms::WindowState::Maximized);
    排列功能位置();
    restoreSplitterPositions();
    最大化设定.setEnabled(false);
}

// ---- Layout ----

void 进货商窗::排列功能位置() {
    const double W = Width(), H = Height();
    关闭区域.Move(W - 关闭区域.Width() - 60, 60);
    Cls();
    drawWindowFrame(*this, W, H);

    // The entry and the assignment panel take the same place, over the
    // whole lower half.
    新进货窗.setWidth(W - 480);
    新进货窗.setHeight(H - 1080);
    const double w = 新进货窗.Width(), h = 新进货窗.Height();
    placeEntryPanelPieces(w, h);
    修改排列窗.setWidth(w);
    修改排列窗.setHeight(h);
    placeAssignmentPanelPieces(w, h);
    限制范围.setWidth(w - 600);
    限制范围.setHeight(h - 960);

    if (出售表格.Width() < 限制范围.Width()) 卷轴左右.setVisible(false);
    if (出售表格.Height() < 限制范围.Height()) 卷轴上下.setVisible(false);
    if (卷轴上下.Visible())
        卷轴上下.Move(限制范围.Left() + 限制范围.Width() - 卷轴上下.Width(), 限制范围.Top(),
                     卷轴上下.Width(), 限制范围.Height());
    if (卷轴左右.Visible()) {
        卷轴左右.setTop(限制范围.Top() + 限制范围.Height() - 卷轴左右.Height());
        卷轴左右.setWidth(限制范围.Width());
        限制范围.setHeight(限制范围.Height() - 卷轴左右.Height());
    }
    fitYearTable();
}

// The corner pieces go to the right and bottom edges, the edge pieces
// stretch between them; the panel's buttons keep to its right edge.
void 进货商窗::placeEntryPanelPieces(double w, double h) {
    for (int k : {1, 3, 4}) 圆角C[k].setLeft(w - 圆角C[k].Width());
    圆角C[5].setWidth(圆角C[3].Left() - 圆角C[5].Left());
    for (int k : {2, 5, 3}) 圆角C[k].setTop(h - 圆角C[k].Height());
    圆角C[4].setTop(圆角C[1].Height());
    圆角C[4].setHeight(圆角C[3].Top() - 圆角C[1].Height());

    关闭视窗[4].setLeft(w - 375);
    清除表格.setLeft(关闭视窗[4].Left() - 120 - 清除表格.Width());
    进货储存.setLeft(清除表格.Left() - 120 - 进货储存.Width());
    进货储存_遮.setLeft(进货储存.Left());
    行位置.setLeft(进货储存.Left() - 1080);
    现在位置.setLeft(行位置.Left() - 1080);
}

// The close button keeps to the right edge; the lists reach down to the
// bottom as far as at the design size.
void 进货商窗::placeAssignmentPanelPieces(double w, double h) {
    constexpr double kListsBottomRoom = 330;
    关闭视窗[2].setLeft(w - 375);
    未确认库存.setHeight(h - kListsBottomRoom - 未确认库存.Top());
    确认库存.setHeight(h - kListsBottomRoom - 确认库存.Top());
}

// While a pop-up panel is laid over the lower half, the year table's strip
// above it (with its rounded end) and the splitter bars give way: a layout
// dragged out on a larger screen puts the bars at the window's edges, beside
// the panel, where they would show and could be dragged unseen.
void 进货商窗::coverLowerHalf(bool covered) {
    年进货表上.setVisible(!covered);
    圆角右.setVisible(!covered);
    for (forms::Image* bar : {&宽调整A, &宽调整B, &高调整A, &高调整B}) bar->setVisible(!covered);
}

// The year table's strip and the splitters come back unless the assignment
// panel lies over the lower half in its stead.
void 进货商窗::hideEntryPanel() {
    新进货窗.setVisible(false);
    // Opened for the assignment panel, the box stays with that panel.
    if (!修改排列窗.Visible()) 厂商框.setVisible(false);
    coverLowerHalf(修改排列窗.Visible());
}

// ---- Window buttons ----

void 进货商窗::放大视窗_MouseDown(int, int, double, double) { showFace(放大视窗, "放大_凹"); }
void 进货商窗::放大视窗_MouseMove(int, int, double, double) { showFace(放大视窗, "放大_亮"); }

void 进货商窗::放大视窗_MouseUp(int, int, double, double) {
    showFace(放大视窗, "放大_凸");
    const bool maximise = WindowState() != forms::WindowState::Maximized;
    if (maximise) setWindowState(forms::WindowState::Maximized);
    else restoreFromMaximised();
    storeWindowState(kPurchaseWindowCharacter, maximise);
    排列功能位置();
    if (maximise) restoreSplitterPositions();
}

// Back to normal, the window is as large as the splitter bars reach: to
// the right edge of the right bar and the lower of the two bottom bars.
void 进货商窗::restoreFromMaximised() {
    setWindowState(forms::WindowState::Normal);
    const double width = 宽调整B.Left() + 宽调整B.Width();
    const forms::Image& lower = 高调整A.Top() > 高调整B.Top() ? 高调整A : 高调整B;
    centreOnScreen(*this, width, lower.Top() + lower.Height());
}

void 进货商窗::缩小视窗_MouseDown(int, int, double, double) { showFace(缩小视窗, "缩小_凹"); }
void 进货商窗::缩小视窗_MouseMove(int, int, double, double) { showFace(缩小视窗, "缩小_亮"); }

void 进货商窗::缩小视窗_MouseUp(int, int, double, double) {
    showFace(缩小视窗, "缩小_凸");
    setWindowState(forms::WindowState::Minimized);
}

void 进货商窗::关闭区域_MouseMove(int, int, double, double) {
    restTitleButtons(关闭视窗[0], 放大视窗, 缩小视窗);
}

// ---- Close buttons ----

void 进货商窗::关闭视窗_MouseDown(int index, int, int, double, double) {
    showFace(关闭视窗[index], "关闭凹");
}

void 进货商窗::关闭视窗_MouseMove(int index, int button, int, double, double) {
    if (button == 0) showFace(关闭视窗[index], "关闭亮");
}

void 进货商窗::关闭视窗_MouseUp(int index, int, int, double, double) {
    showFace(关闭视窗[index], "关闭暗");
}

void 进货商窗::关闭视窗_Click(int index) {
    endCellEdit();
    数字框.setVisible(false);
    switch (index) {
        case 0:
            returnToMainWindow(*this, {.reloadCounterData = true, .clearCategoryList = true});
            break;
        case 1: 保质期限框.setVisible(false); break;
        case 2:
            修改排列窗.setVisible(false);
            coverLowerHalf(false);
            break;
        case 3: 厂商框.setVisible(false); break;
        case 4:
            hideEntryPanel();
            coverLowerHalf(false);
            break;
        case 5: 日期选项.setVisible(false); break;
        case 6: 修改窗.setVisible(false); break;
        default: break;
    }
}

// Each pop-up puts its close button's resting picture back.
void 进货商窗::日期选项_MouseMove(int, int, double, double) { showFace(关闭视窗[5], "关闭暗"); }
void 进货商窗::保质期限框_MouseMove(int, int, double, double) { showFace(关闭视窗[1], "关闭暗"); }
void 进货商窗::厂商框_MouseMove(int, int, double, double) { showFace(关闭视窗[3], "关闭暗"); }

// ---- Print and font size ----

void 进货商窗::列印钮_MouseDown(int, int, double, double) { showFace(列印钮, std::string(kPrintFace) + "_凹"); }
void 进货商窗::列印钮_MouseMove(int, int, double, double) { showFace(列印钮, std::string(kPrintFace) + "_亮"); }

void 进货商窗::列印钮_MouseUp(int, int, double, double) {
    writeListPrintCode("10");
    showListPrintDialog();
}

void 进货商窗::查档案区_MouseMove(int, int, double, double) {
    if (列印钮.Enabled()) showFace(列印钮, std::string(kPrintFace) + "_凸");
}

// The grid drawn anew in the new size ends a cell's edit.
void 进货商窗::文字大小_Click() {
    if (新进货窗.Visible()) {
        endCellEdit();
        今天出售记录();
    } else if (monthlySupplierCount > 0) {
        本月出售记录();
    }
    const double size = numberOf(文字大小.Text());
    if (size > 0) 进货清单.setFont({"宋体", size});
    进货清单.setHeight(查档案区.Height() - 600);
}

// ---- The assignment panel's refresh button ----

void 进货商窗::重新排列_MouseDown(int, int, double, double) {
    重新排列.setPicture(forms::图库::picture("取消图", 2));
}

void 进货商窗::重新排列_MouseMove(int, int, double, double) {
    重新排列.setPicture(forms::图库::picture("取消图", 1));
}

void 进货商窗::重新排列_MouseUp(int, int, double, double) { 查询库存_Click(); }

void 进货商窗::厂商选框_MouseMove(int, int, double, double) {
    重新排列.setPicture(forms::图库::picture("取消图", 0));
}

}  // namespace tallyro
