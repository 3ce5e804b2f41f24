// The month-end window's print buttons and the statement designer's print
// strip: the register list's print request, opening the designer on the
// chosen customer's month, the strip's print, settings and cancel buttons,
// and the settings bar's close buttons.
#include "monthend/月结视窗.h"

#include <algorithm>

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// Both hints go to 操纵说明1 from 列印钮_MouseMove; which one stays depends on the line count of the list
// behind the hovered button.
constexpr const char* kPrintHint = "将清单中的资料 进行列印";
constexpr const char* kTooLittleHint = "资料不足 无法进行列印";
// Entry 0 is a filler, so a caption has the same index as its strip button, 1 to 3.
const char* const kStripCaptions[4] = {"", "列印全部", "列印设定", "取消列印"};

// The first line of a list is its heading: fewer than two, nothing to print.
bool holdsData(const forms::ListBox& list) { return list.ListCount() >= 2; }

}  // namespace

// Reads the positions of 结帐窗A and 查询选项[0], so both must be placed before this runs.
void 月结视窗::createPrintStrip() {
    // Beside the transactions' export button.
    placePictureButton(列印钮.add(1, &取或资料窗), "列印_凸", 11520 - 2 * 1155 - 180, 300, 1155, 435);
    // Over the settlement bar, right of the customer's box: the statement's
    // customer stays named whole.
    const double customerRight = 结帐窗A.Left() + 查询选项[0].Left() + 查询选项[0].Width();
    // With customerRight at 5000 the strip starts at 5060; at 4000 the sum is only 4060 and the
    // minimum of 4920 holds.
    列印功能窗.Move(std::max(4920.0, customerRight + 60), 240, 4575, 615);
    列印功能窗.setBackColor(forms::rgb(214, 224, 255));
    列印功能窗.setVisible(false);
    // The index ties together the picture name, the caption and the case that 列印功能_MouseUp runs
    // for the button.
    for (int i = 1; i <= 3; ++i) {
        forms::图库::define("列印功能图(" + std::to_string(i) + ")", kStripCaptions[i], forms::ButtonFace::Normal,
                           1245, 300);
        // Left edges fall at 0, 1290 and 2580, so the third button ends at 3825, just short of the
        // page buttons at 3870.
        placePictureButton(列印功能.add(i), "列印功能图(" + std::to_string(i) + ")", 1290.0 * (i - 1), 30, 1245, 300);
    }
    forms::图库::define("按钮A5(0)", "◀", forms::ButtonFace::Normal, 345, 285);
    forms::图库::define("按钮A5(1)", "◀", forms::ButtonFace::Disabled, 345, 285);
    forms::图库::define("按钮A5(2)", "◀", forms::ButtonFace::Pressed, 345, 285);
    forms::图库::define("按钮6(0)", "▶", forms::ButtonFace::Normal, 345, 285);
    forms::图库::define("第一页图", "◀", forms::ButtonFace::Disabled, 345, 285);
    forms::图库::define("按钮6(1)", "▶", forms::ButtonFace::Disabled, 345, 285);
    forms::图库::define("列印本页图", "本页", forms::ButtonFace::Normal, 690, 240);
    placePictureButton(上一页, "第一页图", 3870, 30, 345, 285);
    placePictureButton(下一页, "按钮6(1)", 4215, 30, 345, 285);
    placePictureButton(列印本页, "列印本页图", 3870, 345, 690, 240);
    上一页.setEnabled(false);
    下一页.setEnabled(false);
    // The tags carry the paging state: this one holds the current page number as text, and the one
    // on 列印本页 is "1" only while a single page is being asked for.
    下一页.setTag("1");
    列印本页.setTag("0");
}

// For the buttons with a press and release pair, the press only changes the look and the release
// does the work.
void 月结视窗::wireDesigner() {
    列印钮.MouseDown = [this](int i, int b, int s, double x, double y) { 列印钮_MouseDown(i, b, s, x, y); };
    列印钮.MouseMove = [this](int i, int b, int s, double x, double y) { 列印钮_MouseMove(i, b, s, x, y); };
    列印钮.MouseUp = [this](int i, int b, int s, double x, double y) { 列印钮_MouseUp(i, b, s, x, y); };
    列印功能.MouseDown = [this](int i, int b, int s, double x, double y) { 列印功能_MouseDown(i, b, s, x, y); };
    列印功能.MouseUp = [this](int i, int b, int s, double x, double y) { 列印功能_MouseUp(i, b, s, x, y); };
    关列印窗.Click = [this](int i) { 关列印窗_Click(i); };
    上一页.MouseDown = [this](int b, int s, double x, double y) { 上一页_MouseDown(b, s, x, y); };
    上一页.MouseUp = [this](int b, int s, double x, double y) { 上一页_MouseUp(b, s, x, y); };
    下一页.MouseDown = [this](int b, int s, double x, double y) { 下一页_MouseDown(b, s, x, y); };
    下一页.MouseUp = [this](int b, int s, double x, double y) { 下一页_MouseUp(b, s, x, y); };
    列印本页.MouseDown = [this](int b, int s, double x, double y) { 列印本页_MouseDown(b, s, x, y); };
    列印本页.MouseUp = [this](int b, int s, double x, double y) { 列印本页_MouseUp(b, s, x, y); };
}

// ---- The print buttons ----

void 月结视窗::列印钮_MouseDown(int index, int, int, double, double) { showFace(列印钮[index], "列印_凹"); }

void 月结视窗::列印钮_MouseMove(int index, int, int, double, double) {
    showFace(列印钮[index], "列印_亮");
    操纵说明1.setCaption(kPrintHint);
    // Replaces the hint just set when the list has no line below its heading.
    if (!holdsData(index == 0 ? 现有客户清单 : 取货清单)) 操纵说明1.setCaption(kTooLittleHint);
}

// Button 0 prints the register list; button 1 opens the statement designer
// on page one of the transactions listed, with the layout last used.
void 月结视窗::列印钮_MouseUp(int index, int, int, double, double) {
    if (index == 0) {
        writeListPrintCode("2");
        showListPrintDialog();
    } else if (holdsData(取货清单)) {
        // Page one must be set before 纸张调整 and the designer work on the statement. restartPaging
        // leaves 下一页 alone, hence the separate disabling.
        restartPaging();
        下一页.setEnabled(false);
        列印功能窗.setVisible(true);
        列印功能窗.ZOrder(0);
        纸张调整();
        designer.selectRememberedSlot();
    }
    showFace(列印钮[index], "列印_凸");
}

// ---- The print strip ----

void 月结视窗::列印功能_MouseDown(int index, int, int, double, double) {
    // The empty picture is the pressed look; the release puts the captioned face back.
    列印功能[index].setPicture(forms::Picture());
}

void 月结视窗::列印功能_MouseUp(int index, int, int, double, double) {
    showFace(列印功能[index], "列印功能图(" + std::to_string(index) + ")");
    switch (index) {
        case 1:
            offerNextPage(false);
            // The single-page tag is "0" here, because 确定列印 clears it after each run, so
            // printStatement gets false.
            确定列印();
            break;
        case 2:
            designer.fillFontList();
            designer.offerStoredLayouts();
            designer.showSettingsBar();
            break;
        case 3:
            // Only hides the controls. The page tags keep their values until restartPaging resets
            // them at the next opening.
            for (forms::Control* shown : std::initializer_list<forms::Control*>{
                     &列印范围, &列印功能窗, &纸张设定窗, &卷轴上下, &卷轴左右})
                shown->setVisible(false);
            break;
        default: break;
    }
}

// The sheet and the strip stay; the bar's room goes back to the sheet.
void 月结视窗::关列印窗_Click(int) { designer.hideSettingsBar(); }

// ---- The statement's pages ----

int 月结视窗::pageNumber() const { return static_cast<int>(numberOf(下一页.Tag())); }

// Changes the enabled state and the face together, so the arrow never looks usable while it is
// disabled.
void 月结视窗::offerNextPage(bool offered) {
    下一页.setEnabled(offered);
    showFace(下一页, offered ? "按钮6(0)" : "按钮6(1)");
}

void 月结视窗::restartPaging() {
    下一页.setTag("1");
    列印本页.setTag("0");
    上一页.setEnabled(false);
    showFace(上一页, "第一页图");
}

void 月结视窗::写入页面资料() { designer.写入页面资料(pageNumber()); }

// The single-page request counts for one print only: the tag is cleared afterwards, or a later
// 列印全部 would print a single page too.
void 月结视窗::确定列印() {
    designer.printStatement(numberOf(列印本页.Tag()) != 0);
    列印本页.setTag("0");
}

void 月结视窗::上一页_MouseDown(int, int, double, double) { showFace(上一页, "按钮A5(2)"); }

void 月结视窗::上一页_MouseUp(int, int, double, double) {
    showFace(上一页, "按钮A5(0)");
    // From page 3 this gives 2 and both arrows stay usable; from page 2 it gives 1, and the back
    // arrow is disabled below.
    const int page = std::max(pageNumber() - 1, 1);
    下一页.setTag(std::to_string(page));
    if (page == 1) {
        上一页.setEnabled(false);
        showFace(上一页, "第一页图");
    } else {
        offerNextPage(true);
    }
    // Sets the row position back to where this page starts before the page is written again.
    designer.pageLastRow = designer.pageStart(page);
    写入页面资料();
    列印预览();
}

// Hiding the button serves as its pressed look; the release shows it again.
void 月结视窗::下一页_MouseDown(int, int, double, double) { 下一页.setVisible(false); }

void 月结视窗::下一页_MouseUp(int, int, double, double) {
    下一页.setVisible(true);
    const int page = pageNumber() + 1;
    下一页.setTag(std::to_string(page));
    // Records where the new page starts, before its rows are written, so that 上一页_MouseUp can look
    // it up by page number later.
    designer.rememberPageStart(page);
    上一页.setVisible(true);
    上一页.setEnabled(true);
    showFace(上一页, "按钮A5(0)");
    写入页面资料();
    列印预览();
}

void 月结视窗::列印本页_MouseDown(int, int, double, double) { 列印本页.setVisible(false); }

void 月结视窗::列印本页_MouseUp(int, int, double, double) {
    列印本页.setVisible(true);
    // Must be set before 确定列印, which reads this tag to choose between one page and all.
    列印本页.setTag("1");
    确定列印();
}

}  // namespace tallyro
