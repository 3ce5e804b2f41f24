// The stocktaking sheet: opening its view, building the sheet from the
// stock and the category choice, the category order editor, the footer
// option and the page buttons.
#include "stock/库存管理.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

using forms::ButtonFace;
using forms::图库;

namespace {

// The panel's height doubles as its open or closed state: 种类排列纽_Click compares it with this exact
// value, so any other height counts as open.
constexpr double kSettingsClosedHeight = 2250;
// Between the opened settings panel's bottom and the window's.
constexpr double kSettingsBottomRoom = 585;
// Between the order lists' bottom and the opened panel's.
constexpr double kOrderListBottomRoom = 240;
// Texts kept in the Tag of 页尾列印, the first for the box unticked, the second for it ticked.
constexpr const char* kFooterOff = "240";
constexpr const char* kFooterOn = "300";
constexpr double kFunctionWidth = 1095, kFunctionHeight = 375;

// Registers each picture under a name ending in its index, so this must run before
// createStocktakingView fetches them. The empty text at index 0 is skipped, which keeps the
// numbers in step with 列印功能, counted from 1.
void definePictures() {
    const char* functions[4] = {"", "全部列印", "列印设定", "取消列印"};
    for (int i = 1; i <= 3; ++i)
        图库::define("盘点功能图(" + std::to_string(i) + ")", functions[i], ButtonFace::Normal,
                     kFunctionWidth, kFunctionHeight);
    图库::define("列印本页图", "列印本页", ButtonFace::Normal, kFunctionWidth, kFunctionHeight);
    // The page handlers pick faces by position in 按钮A5: 0 normal, 1 disabled, 2 pressed.
    // Reordering them here changes what those handlers show.
    const ButtonFace previous[3] = {ButtonFace::Normal, ButtonFace::Disabled, ButtonFace::Pressed};
    for (int i = 0; i < 3; ++i)
        图库::define("上一页图(" + std::to_string(i) + ")", "上一页", previous[i], kFunctionWidth,
                     kFunctionHeight);
    // Same rule for 按钮6, which has no pressed face: 0 normal, 1 disabled.
    const ButtonFace next[2] = {ButtonFace::Normal, ButtonFace::Disabled};
    for (int i = 0; i < 2; ++i)
        图库::define("下一页图(" + std::to_string(i) + ")", "下一页", next[i], kFunctionWidth,
                     kFunctionHeight);
    图库::define("第一页图", "第一页", ButtonFace::Disabled, kFunctionWidth, kFunctionHeight);
}

// The holder is never seen itself; it keeps a picture ready for the page handlers to copy onto the
// visible button.
void hiddenPicture(forms::Image& holder, const forms::Picture& picture) {
    holder.setPicture(picture);
    holder.setVisible(false);
}

void pictureButton(forms::Image& button, const forms::Picture& picture, double left, double top) {
    button.Move(left, top, kFunctionWidth, kFunctionHeight);
    button.setStretch(true);
    button.setMousePointer(forms::pointer::Hand);
    button.setPicture(picture);
}

}  // namespace

// ---- Controls ----

void 库存管理::createStocktakingView() {
    definePictures();
    for (int i = 0; i < 3; ++i) hiddenPicture(按钮A5.add(i), 图库::picture("上一页图", i));
    for (int i = 0; i < 2; ++i) hiddenPicture(按钮6.add(i), 图库::picture("下一页图", i));
    hiddenPicture(第一页图, 图库::picture("第一页图"));
    // The lefts come to 120, 1320 and 2520, the same columns as the row of buttons below; a width
    // of 1095 leaves a gap of 105 between them.
    for (int i = 1; i <= 3; ++i)
        pictureButton(列印功能.add(i), 图库::picture("盘点功能图", i), 120 + 1200.0 * (i - 1), 120);
    pictureButton(列印本页, 图库::picture("列印本页图"), 120, 600);
    列印本页.setTag("0");
    pictureButton(上一页, 第一页图.Picture(), 1320, 600);
    上一页.setEnabled(false);
    pictureButton(下一页, 按钮6[1].Picture(), 2520, 600);
    下一页.setEnabled(false);
    // This Tag holds the current page number as text, and both page buttons count from it.
    下一页.setTag("1");
    // Indexed by page number, so entry 0 is only a filler; page 1 starts at row 1.
    pageStartRows.assign(2, 1);

    createPaperAndSettings();
    drawSettingsFrame();

    盘点列印.Click = [this] { 盘点列印_Click(); };
    盘点列印.MouseMove = [this](int b, int s, double x, double y) { 盘点列印_MouseMove(b, s, x, y); };
    盘点种类.Click = [this] { 盘点种类_Click(); };
    // Zeroing the code in both key events drops the key, so a category can be picked from the list
    // but not typed.
    盘点种类.KeyDown = [](int& keyCode, int) { keyCode = 0; };
    盘点种类.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    种类排列纽.Click = [this] { 种类排列纽_Click(); };
    预设种类.Click = [this] { 预设种类_Click(); };
    列印种类.Click = [this] { 列印种类_Click(); };
    取消排法.Click = [this] { 取消排法_Click(); };
    页尾列印.Click = [this] { 页尾列印_Click(); };
    上一页.MouseDown = [this](int b, int s, double x, double y) { 上一页_MouseDown(b, s, x, y); };
    上一页.MouseUp = [this](int b, int s, double x, double y) { 上一页_MouseUp(b, s, x, y); };
    下一页.MouseDown = [this](int b, int s, double x, double y) { 下一页_MouseDown(b, s, x, y); };
    下一页.MouseUp = [this](int b, int s, double x, double y) { 下一页_MouseUp(b, s, x, y); };
}

// ---- Opening the view ----

void 库存管理::盘点列印_Click() {
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &补货窗, &年库存窗, &保质表窗, &数量表窗, &查询视窗})
        panel->setVisible(false);
    // Only the reset, without a redraw: 列印范围 is not shown until further down.
    backToPageOne();
    for (forms::Control* panel : std::initializer_list<forms::Control*>{&增加, &数字框, &查询清单, &选项框})
        panel->setVisible(false);
    for (int i = 0; i < 3; ++i) 功能选项[i].setValue(false);
    列印设定窗.setVisible(true);
    列印范围.setVisible(true);
    纸张调整();
}

void 库存管理::盘点列印_MouseMove(int, int, double, double) {
    操纵说明1.setCaption("点击此纽 列印库存盘点表格");
}

// The next redraw rebuilds the sheet and shows its first page.
void 库存管理::backToPageOne() {
    列印本页.setTag("0");
    上一页.setEnabled(false);
    上一页.setPicture(按钮A5[1].Picture());
    下一页.setEnabled(false);
    下一页.setTag("1");
}

// While the view is closed there is nothing to draw: opening it redraws.
void 库存管理::redrawFromPageOne() {
    backToPageOne();
    if (列印范围.Visible()) 列印预览();
}

// Enabled state and picture change together, so the button cannot look usable while it is off.
void 库存管理::showNextPageButton(bool on) {
    下一页.setEnabled(on);
    下一页.setPicture(按钮6[on ? 0 : 1].Picture());
}

// ---- The sheet ----

// The page number stays: a redraw that rebuilds the sheet while a later page
// number shows (a new text size on the last page) keeps it, and 上一页 then
// leads to the page recorded before it.
void 库存管理::写入盘点资料() {
    std::vector<std::string> printOrder;
    for (int i = 0; i < 列印种类.ListCount(); ++i) printOrder.push_back(列印种类.List(i));
    printTable = buildStocktakingSheet(stockTable, stockCount, printOrder, 盘点种类.Text());
    // Row 0 is not counted, so this is also the index of the last row: a table of 41 rows gives
    // 40.
    printRowCount = static_cast<int>(printTable.size()) - 1;
    // Grows the list to hold entry 1 but never shortens it, so the starts recorded for later pages
    // survive a rebuild.
    pageStartRows.resize(std::max<std::size_t>(pageStartRows.size(), 2));
    pageStartRows[1] = 1;
    列印本页.setTag("0");
}

// Stops one short of the end because fillStocktakingCategories adds the "all" entry last: of four
// entries the first three are copied. Emptying 列印种类 discards any order chosen so far.
void 库存管理::复制盘点种类() {
    预设种类.Clear();
    列印种类.Clear();
    for (int i = 0; i + 1 < 盘点种类.ListCount(); ++i) 预设种类.AddItem(盘点种类.List(i));
}

// ---- Category choice and order ----

void 库存管理::盘点种类_Click() {
    // A single category needs no order, so the editor is closed and both lists emptied; 写入盘点资料
    // then passes on an empty order.
    if (盘点种类.Text() != kEveryStockCategory) {
        种类排列纽.setEnabled(false);
        纸张设定窗.setHeight(kSettingsClosedHeight);
        drawSettingsFrame();
        预设种类.Clear();
        列印种类.Clear();
    } else {
        种类排列纽.setEnabled(true);
    }
    redrawFromPageOne();
}

// Opening starts the order anew from 盘点种类; closing leaves both lists alone, so the chosen order
// stays in force.
void 库存管理::种类排列纽_Click() {
    if (纸张设定窗.Height() == kSettingsClosedHeight && 盘点种类.Text() == kEveryStockCategory) {
        复制盘点种类();
        // With a window height of 9000 and a panel top of 1000 the panel becomes 7415 high. The
        // lists are sized from that result, so this line must come first.
        纸张设定窗.setHeight(Height() - (纸张设定窗.Top() + kSettingsBottomRoom));
        预设种类.setHeight(纸张设定窗.Height() - (预设种类.Top() + kOrderListBottomRoom));
        列印种类.setHeight(预设种类.Height());
    } else {
        纸张设定窗.setHeight(kSettingsClosedHeight);
    }
    drawSettingsFrame();
}

// Needed after each change of height: the frame is drawn at the panel's current size, and the old
// one has to be wiped first.
void 库存管理::drawSettingsFrame() {
    纸张设定窗.Cls();
    drawPanelFrame(纸张设定窗, 纸张设定窗.Width(), 纸张设定窗.Height());
}

void 库存管理::预设种类_Click() { moveChosenCategory(预设种类, 列印种类); }

void 库存管理::列印种类_Click() { moveChosenCategory(列印种类, 预设种类); }

// A clicked category moves to the bottom of the other list.
void 库存管理::moveChosenCategory(forms::ListBox& from, forms::ListBox& to) {
    // Without a chosen line the index is -1 and nothing moves. The text is copied before the line
    // is removed, since the index means nothing afterwards. The order of clicks thus becomes the
    // print order.
    const int chosen = from.ListIndex();
    if (chosen < 0) return;
    to.AddItem(from.List(chosen));
    from.RemoveItem(chosen);
    redrawFromPageOne();
}

void 库存管理::取消排法_Click() {
    复制盘点种类();
    redrawFromPageOne();
}

void 库存管理::页尾列印_Click() {
    页尾列印.setTag(页尾列印.Value() == 1 ? kFooterOn : kFooterOff);
    redrawFromPageOne();
}

// ---- Pages ----

void 库存管理::上一页_MouseDown(int, int, double, double) { 上一页.setPicture(按钮A5[2].Picture()); }

void 库存管理::上一页_MouseUp(int, int, double, double) {
    上一页.setPicture(按钮A5[0].Picture());
    // Page 3 goes back to 2; the lower bound keeps the number at 1 or above.
    const int page = std::max(1, static_cast<int>(numberOf(下一页.Tag())) - 1);
    下一页.setTag(std::to_string(page));
    if (page != 1) {
        showNextPageButton(true);
    } else {
        上一页.setEnabled(false);
        上一页.setPicture(第一页图.Picture());
    }
    const std::size_t entry = static_cast<std::size_t>(page);
    // Both row marks are set back to the page's recorded start before the redraw. With 38 recorded
    // for page 2, both become 38; page 1 gets 0 as its first row and 1 as the other. A page
    // without an entry falls back to row 1, and a start beyond a sheet that has shrunk is held to
    // its last row.
    pageLastRow = std::min(entry < pageStartRows.size() ? pageStartRows[entry] : 1, printRowCount);
    pageFirstRow = page != 1 ? pageLastRow : 0;
    列印预览();
}

// Held down, the button shows nothing (the release still reaches it).
void 库存管理::下一页_MouseDown(int, int, double, double) { 下一页.setPicture(forms::Picture()); }

void 库存管理::下一页_MouseUp(int, int, double, double) {
    下一页.setPicture(按钮6[0].Picture());
    const int page = static_cast<int>(numberOf(下一页.Tag())) + 1;
    下一页.setTag(std::to_string(page));
    if (pageStartRows.size() <= static_cast<std::size_t>(page))
        pageStartRows.resize(static_cast<std::size_t>(page) + 1, 1);
    // The row where the page on show stopped becomes the start of the next one, recorded so that
    // 上一页_MouseUp can return to it. If page 1 stopped at 38, entry 2 and pageFirstRow both become
    // 38. This has to happen before 列印预览 draws the new page.
    pageStartRows[static_cast<std::size_t>(page)] = pageLastRow;
    上一页.setEnabled(true);
    上一页.setPicture(按钮A5[0].Picture());
    pageFirstRow = pageLastRow;
    列印预览();
}

}  // namespace tallyro
