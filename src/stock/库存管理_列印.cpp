// The stocktaking sheet's settings, its drawn paper and printing: paper
// size, direction, copies and text size; the paper at full size with the
// handle that places the table and the marker of its bottom limit; the page
// laid out the same way on the paper and on the printer; printing the
// current page or the whole sheet.
#include "stock/库存管理.h"

#include <algorithm>
#include <optional>

#include "frame/list_print.h"
#include "frame/window_frame.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"
#include "printing/paper_sheet.h"
#include "stores/text_routines.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;
using forms::图库;

namespace {

constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kPaper = rgb(255, 255, 255);
constexpr forms::Color kLimitLine = rgb(128, 128, 255);
constexpr forms::Color kHandleRed = rgb(255, 0, 0);

// The paper's place in the area, unscrolled.
constexpr double kPaperRest = 240;
// The marker's middle is on the line.
constexpr double kMarkerMiddle = 210;
constexpr double kHandleBack = 360;  // from the edge of a paper the handle was past
// The first text stands this far right of and below the handle's corner.
constexpr double kTextAfterHandleX = 90;
constexpr double kTextAfterHandleY = 45;
// Room the area and its bars keep from the window's edges.
constexpr double kAreaRightRoom = 120;
constexpr double kAreaBottomRoom = 45;
constexpr double kBarRoom = 45;
// What the paper may overhang beyond the area before a bar scrolls it.
constexpr double kVerticalMargin = 840;
constexpr double kHorizontalMargin = 720;

const char* const kTextSizes[4] = {"9", "10", "11", "12"};
const char* const kGroupCaptions[4] = {"纸张大小", "列印方向", "列印份数", "文字大小"};

// Rounds to whole twips, a half going to the even neighbour: 330.5 gives 330 and 331.5 gives 332.
double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

// Takes the first option that is set. With none set the answer is 0, so the callers fall back to
// the first paper size and to upright.
int chosenOption(const forms::ControlArray<forms::OptionButton>& options) {
    for (int index : options.indices())
        if (options[index].Value()) return index;
    return 0;
}

void groupCaption(forms::Label& caption, const char* text, double left, double top) {
    caption.setFontBold(true);
    caption.setForeColor(rgb(0, 0, 128));
    placeCaption(caption, text, left, top);
}

}  // namespace

// ---- Controls ----

void 库存管理::createPaperAndSettings() {
    // The pictures are defined before the controls are made, because the creating methods fetch
    // them by name. The index is part of the defined name: 盘点方向图(1) is fetched as the name 盘点方向图
    // with index 1.
    for (int i : {0, 1}) {
        const char* caption = i == 0 ? "直向" : "横向";
        图库::define("盘点方向图(" + std::to_string(i) + ")", caption, ButtonFace::Normal, 600, 855);
        图库::define("盘点方向凹(" + std::to_string(i) + ")", caption, ButtonFace::Pressed, 600, 855);
    }
    图库::define("取消排法图", "重排", ButtonFace::Normal, 555, 315);
    图库::define("盘点指标", "↕", ButtonFace::Normal, 210, 420);
    createSettingsControls();
    createPaperControls();
    // Wired last, so that the first choices set while the controls are being made cannot start
    // 纸张调整 or 列印预览 before the paper exists.
    wirePaperAndSettings();
}

void 库存管理::createSettingsControls() {
    const double groupLefts[4] = {240, 2400, 3960, 5280};
    for (int i = 0; i < 4; ++i) groupCaption(设定说明.add(i), kGroupCaptions[i], groupLefts[i], 750);
    纸张选项.Move(240, 1020, 1860, 300);
    纸张选项.setBackColor(kPanel);
    // The position in this list is the paper's number: chosenOption hands it to drawnPaper for the
    // screen and to printerPaperOf for the printer, so the order has to agree with both.
    const char* papers[3] = {"A4", "A5", "B5"};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& paper = 纸张大小.add(i);
        paper.setCaption(papers[i]);
        paper.Move(600.0 * i, 30, 585, 240);
        paper.setBackColor(kPanel);
    }
    纸张大小[0].setValue(true);
    // Index 0 is upright and index 1 is landscape; 纸张调整 and 确定列印 both rely on this numbering.
    for (int i : {0, 1}) {
        forms::OptionButton& direction = 列印方向.add(i);
        direction.Move(2400 + 660.0 * i, 1020, 600, 855);
        direction.setStyle(forms::ButtonStyle::Graphical);
        direction.setPicture(图库::picture("盘点方向图", i));
        direction.setDownPicture(图库::picture("盘点方向凹", i));
    }
    列印方向[0].setValue(true);
    列印份数.Move(3960, 1020, 750, 405);
    列印份数.setFont(forms::Font{"宋体", 14.25, true});
    列印份数.setInputMethodEnabled(false);
    列印份数.setFigureBound(FigureBound::upTo(kMostCopies), "列印份数");
    for (int i : {0, 1}) {
        forms::CommandButton& step = 份数按钮.add(i);
        step.setCaption(i == 0 ? "▲" : "▼");
        step.setFont(forms::Font{"宋体", 6});
        // The two half-height buttons together stand beside the copies box: it spans 1020 to 1425,
        // they span 1020 to 1220 and 1222 to 1422.
        step.Move(4710, i == 0 ? 1020 : 1222, 255, 200);
    }
    文字大小.Move(5280, 1020, 1200, 300);
    for (const char* size : kTextSizes) 文字大小.AddItem(size);
    文字大小.setText("10");
    页尾列印.Move(3960, 1620, 2700, 255);
    页尾列印.setBackColor(kPanel);
    // The tag holds a height in twips. layOutPage takes it off the limit line, so that the table
    // stops early enough to leave room for the footer.
    页尾列印.setTag("240");
    种类排列纽.Move(2760, 195, 1440, 390);
    placeCaption(预设说明, 预设说明.Caption(), 240, 2400);
    placeCaption(修改说明, 修改说明.Caption(), 3600, 2400);
    取消排法.Move(6060, 2340, 555, 315);
    取消排法.setStretch(true);
    取消排法.setPicture(图库::picture("取消排法图"));
    取消排法.setMousePointer(forms::pointer::Hand);
    取消排法.setToolTipText("重新排列 种类");
    预设种类.Move(240, 2760, 3015, 1200);
    列印种类.Move(3600, 2760, 3015, 1200);
}

void 库存管理::createPaperControls() {
    列印纸张.Move(kPaperRest, kPaperRest, 12000, 16700);
    列印纸张.setBackColor(kPaper);
    列印纸张.setFontName("宋体");
    列印纸张.setVisible(false);
    列印底线.setBorderColor(kLimitLine);
    列印底线.setBorderStyle(forms::DrawStyle::Dash);
    // The handle's place is measured on the paper, not in the window. From this starting place the
    // first text stands at 330 across (240 + 90) and 285 down (240 + 45).
    列印位置.Move(kPaperRest, kPaperRest, 240, 240);
    列印位置.setStretch(true);
    列印位置.setPicture(forms::Picture::cornerMark(forms::PixelSize(16, 16), 3, kHandleRed));
    列印位置.setMousePointer(forms::pointer::SizeAll);
    // The height of 420 is twice kMarkerMiddle; if one changes, the other must too, or the marker
    // no longer points at its line.
    指标.Move(0, 0, 210, 420);
    指标.setStretch(true);
    指标.setPicture(图库::picture("盘点指标"));
    指标.setMousePointer(forms::pointer::SizeNS);
    指标.setToolTipText("纸张无法列印处");
    // layOutPage measures a text by putting it in this hidden label and reading the width, which
    // works only while the label sizes itself to its caption.
    长度记录.setAutoSize(true);
    长度记录.setFontName("宋体");
    长度记录.setTag("0");
    长度记录.setVisible(false);
}

void 库存管理::wirePaperAndSettings() {
    列印功能.MouseDown = [this](int i, int b, int s, double x, double y) { 列印功能_MouseDown(i, b, s, x, y); };
    列印功能.MouseUp = [this](int i, int b, int s, double x, double y) { 列印功能_MouseUp(i, b, s, x, y); };
    列印本页.MouseDown = [this](int b, int s, double x, double y) { 列印本页_MouseDown(b, s, x, y); };
    列印本页.MouseUp = [this](int b, int s, double x, double y) { 列印本页_MouseUp(b, s, x, y); };
    纸张大小.Click = [this](int i) { 纸张大小_Click(i); };
    列印方向.Click = [this](int i) { 列印方向_Click(i); };
    份数按钮.Click = [this](int i) { 份数按钮_Click(i); };
    列印份数.KeyPress = [this](int& k) { 列印份数_KeyPress(k); };
    文字大小.Click = [this] { 文字大小_Click(); };
    // Setting the key to zero in both events keeps the keyboard from altering the box, so the text
    // stays one of the listed figures that sheetTextSize turns into a number.
    文字大小.KeyDown = [](int& keyCode, int) { keyCode = 0; };
    文字大小.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    列印位置.MouseDown = [this](int b, int s, double x, double y) { 列印位置_MouseDown(b, s, x, y); };
    列印位置.MouseMove = [this](int b, int s, double x, double y) { 列印位置_MouseMove(b, s, x, y); };
    列印位置.MouseUp = [this](int b, int s, double x, double y) { 列印位置_MouseUp(b, s, x, y); };
    指标.MouseDown = [this](int b, int s, double x, double y) { 指标_MouseDown(b, s, x, y); };
    指标.MouseMove = [this](int b, int s, double x, double y) { 指标_MouseMove(b, s, x, y); };
    指标.MouseUp = [this](int b, int s, double x, double y) { 指标_MouseUp(b, s, x, y); };
    列印纸张.MouseMove = [this](int, int, double, double) { hideSettingsPanel(); };
    列印范围.MouseMove = [this](int, int, double, double) { hideSettingsPanel(); };
    卷轴上下.Change = [this] { 卷轴上下_Change(); };
    卷轴左右.Change = [this] { 卷轴左右_Change(); };
}

// ---- Function buttons: pressed, a button shows nothing (the release still
// reaches it); released, it acts ----

void 库存管理::列印功能_MouseDown(int index, int, int, double, double) {
    列印功能[index].setPicture(forms::Picture());
}

void 库存管理::列印功能_MouseUp(int index, int, int, double, double) {
    列印功能[index].setPicture(图库::picture("盘点功能图", index));
    switch (index) {
        case 1:
            // The tag tells 确定列印 what to print: "0" is the whole sheet, "1" the current page. It
            // has to be set before the call.
            列印本页.setTag("0");
            showNextPageButton(false);
            确定列印();
            break;
        case 2:
            纸张设定窗.Move(列印设定窗.Left() - 3000, 列印设定窗.Top() + 列印设定窗.Height() + 60);
            纸张设定窗.setVisible(true);
            纸张设定窗.ZOrder(0);
            break;
        // Leaves the sheet: all its panels and scroll bars are hidden, and the shelf life and
        // quantity panels come back in their place.
        case 3:
            for (forms::Control* panel : std::initializer_list<forms::Control*>{
                     &列印设定窗, &卷轴上下, &卷轴左右, &列印范围, &纸张设定窗})
                panel->setVisible(false);
            保质表窗.setVisible(true);
            数量表窗.setVisible(true);
            break;
        default: break;
    }
}

void 库存管理::列印本页_MouseDown(int, int, double, double) { 列印本页.setPicture(forms::Picture()); }

void 库存管理::列印本页_MouseUp(int, int, double, double) {
    列印本页.setPicture(图库::picture("列印本页图"));
    列印本页.setTag("1");
    确定列印();
}

// Runs on each mouse move over the paper or the area around it, hence the check before anything is
// changed.
void 库存管理::hideSettingsPanel() {
    if (纸张设定窗.Visible()) 纸张设定窗.setVisible(false);
}

// ---- Settings ----

void 库存管理::纸张大小_Click(int) {
    列印纸张.setVisible(false);
    // The clicked index is not passed on; 纸张调整 reads the size and the direction from the option
    // buttons themselves.
    纸张调整();
}

void 库存管理::列印方向_Click(int) {
    列印纸张.setVisible(false);
    纸张调整();
}

void 库存管理::份数按钮_Click(int index) {
    forms::stepEntry(列印份数, index == 0 ? oneCopyMore(列印份数.Text()) : oneCopyFewer(列印份数.Text()));
}

void 库存管理::列印份数_KeyPress(int& keyAscii) {
    // A key code of zero drops the key, so a refused character does not reach the box.
    if (!copiesKeyAccepted(keyAscii)) keyAscii = 0;
}

// The current page again in the new size, from the same first row.
void 库存管理::文字大小_Click() { 列印预览(); }

double 库存管理::sheetTextSize() const { return numberOf(文字大小.Text()); }

// ---- The paper ----

void 库存管理::纸张调整() {
    // The area gets its full size back first. fitPaperScrollBars takes the horizontal bar's height
    // off the current height, so without this step the area would shrink at every call.
    列印范围.setHeight(Height() - (说明框.Height() + 列印范围.Top()) - kAreaBottomRoom);
    列印范围.setWidth(Width() - kAreaRightRoom);
    // Hidden before the bars go back to 0, because their Change handlers move the paper only while
    // it is visible. The place given to it below is then the one that counts.
    列印纸张.setVisible(false);
    for (forms::ScrollBar* bar : std::initializer_list<forms::ScrollBar*>{&卷轴上下, &卷轴左右}) {
        bar->setVisible(false);
        bar->setValue(0);
    }
    const bool upright = chosenOption(列印方向) == 0;
    const PaperTwips paper = drawnPaper(chosenOption(纸张大小), !upright);
    列印纸张.Move(kPaperRest, kPaperRest, paper.width, paper.height);
    // A paper narrower than the window is centred: 12000 in a window of 15000 gets a left of 1500.
    // A wider one keeps kPaperRest.
    if (paper.width < Width()) 列印纸张.setLeft((Width() - paper.width) / 2);

    // The line is placed for landscape too, although it is hidden then, since layOutPage reads its
    // height as the page's limit in both directions.
    const double limitY = bottomLineY(paper.height, false);
    列印底线.setPoints(0, limitY, upright ? paper.width : 列印底线.X2(), limitY);
    列印底线.setVisible(upright);
    指标.setVisible(upright);
    if (upright) {
        const SheetPlace marker = pointerPlace(limitY, 列印纸张.Left(), 列印纸张.Top());
        指标.Move(marker.left, marker.top);
    }

    // A change to a smaller paper can leave the handle outside it. With a paper 8400 high, a
    // handle at 9000 is brought back to 8040.
    if (列印位置.Top() > paper.height) 列印位置.setTop(paper.height - kHandleBack);
    if (列印位置.Left() > paper.width) 列印位置.setLeft(paper.width - kHandleBack);
    // The page is drawn only after the limit line and the handle have their places, because
    // layOutPage reads both.
    列印预览();
    列印纸张.setVisible(true);
    fitPaperScrollBars();
}

// A bar for each direction in which the paper passes the area, the area
// narrowed by the bars shown.
void 库存管理::fitPaperScrollBars() {
    // The vertical bar is decided first because it narrows the area: a paper that fitted across
    // before may then need the horizontal bar as well.
    if (列印纸张.Top() + 列印纸张.Height() > 列印范围.Height()) {
        卷轴上下.setTop(列印范围.Top());
        卷轴上下.setHeight(说明框.Top() - kBarRoom - 列印范围.Top());
        列印范围.setWidth(卷轴上下.Left() - 列印范围.Left());
        卷轴上下.setVisible(true);
        卷轴上下.ZOrder(0);
        // For a paper 16700 high in an area of 9000, the distance handed over is 16700 + 840 -
        // 9000 = 8540.
        卷轴上下.setMax(paperScrollMaximum(列印纸张.Height() + kVerticalMargin - 列印范围.Height()));
    }
    if (列印纸张.Left() + 列印纸张.Width() > 列印范围.Width()) {
        卷轴左右.setWidth(卷轴上下.Left() - kBarRoom);
        列印范围.setHeight(列印范围.Height() - 卷轴左右.Height());
        卷轴左右.setVisible(true);
        卷轴左右.ZOrder(0);
        卷轴左右.setMax(paperScrollMaximum(列印纸张.Width() + kHorizontalMargin - 列印范围.Width()));
    }
}

void 库存管理::卷轴上下_Change() {
    if (列印纸张.Visible()) 列印纸张.setTop(scrolledSheetOffset(卷轴上下.Value()));
    // The marker does not lie on the paper, so it has to be moved along by hand. With the line at
    // 16000 and the paper's top at 240, its top becomes 16030.
    指标.setTop(列印底线.Y1() + 列印纸张.Top() - kMarkerMiddle);
}

void 库存管理::卷轴左右_Change() {
    if (列印纸张.Visible()) 列印纸张.setLeft(scrolledSheetOffset(卷轴左右.Value()));
}

// ---- The handle and the marker ----

void 库存管理::列印位置_MouseDown(int, int, double x, double y) {
    // Remembers where inside the handle it was gripped. The marker and the pane splitters use the
    // same two fields, which hold for one drag at a time.
    dragStartX = x;
    dragStartY = y;
}

// Follows the left button, kept on the paper; a move sends the pages back
// to page one.  Nothing is drawn until it is let go.
void 库存管理::列印位置_MouseMove(int button, int, double x, double y) {
    if (button != forms::kLeftButton) return;
    backToPageOne();
    // The mouse position is relative to the handle itself, so only the distance from the grip is
    // added: a handle at 240, gripped at 100 with the mouse now at 160, goes to 300.
    const SheetPlace place = clampedHandlePlace(
        {列印位置.Left() + x - dragStartX, 列印位置.Top() + y - dragStartY}, {列印位置.Width(), 列印位置.Height()},
        {列印纸张.Width(), 列印纸张.Height()});
    列印位置.Move(place.left, place.top);
}

void 库存管理::列印位置_MouseUp(int, int, double, double) { 列印预览(); }

void 库存管理::指标_MouseDown(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

// The marker follows the left button up and down; the limit line follows
// its middle.
void 库存管理::指标_MouseMove(int button, int, double, double y) {
    if (button != forms::kLeftButton) return;
    指标.setTop(draggedPointerTop(指标.Top() + y - dragStartY, 列印范围.Height(), 指标.Height()));
    // The reverse of the sum in 卷轴上下_Change, from the area back to the paper: a marker top of
    // 16030 with the paper at 240 puts the line at 16000.
    const double lineY = 指标.Top() + kMarkerMiddle - 列印纸张.Top();
    列印底线.setPoints(列印底线.X1(), lineY, 列印底线.X2(), lineY);
}

void 库存管理::指标_MouseUp(int, int, double, double) { 列印预览(); }

// ---- The page ----

template <class PageSurface>
LaidPage 库存管理::layOutPage(PageSurface& page, bool footerOnEveryPage) {
    RuledTable table;
    table.lastRow = printRowCount;
    table.lastColumn = kSheetColumns - 1;
    table.cell = [this](int row, int column) {
        return printTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    };
    // Widths come from the label for the paper and the printer alike, so both get the same
    // columns. The caller must give the label the current text size first.
    table.measure = [this](const std::string& text) {
        长度记录.setCaption(text);
        return 长度记录.Width();
    };
    table.rowHeight = 换算列印行高(sheetTextSize());
    table.textLeft = whole(列印位置.Left() + kTextAfterHandleX);
    table.textTop = whole(列印位置.Top() + kTextAfterHandleY);
    table.ruleKind = forms::LineKind::Box;
    // The start row is held within the table, which may have become shorter since it was stored.
    // The limit leaves the footer's room whether or not the footer is ticked, so ticking it does
    // not move the page break.
    TablePage where;
    where.firstRow = std::clamp(pageFirstRow, 0, printRowCount);
    where.limit = 列印底线.Y1() - numberOf(页尾列印.Tag());
    if (页尾列印.Value() == 1) where.footer = kStocktakingFooter;
    where.footerOnEveryPage = footerOnEveryPage;
    const LaidPage laid = printRuledTablePage(page, table, where);
    // The start row as clamped is kept, together with the row the page ended on; 确定列印 begins its
    // following page from the latter.
    pageFirstRow = where.firstRow;
    pageLastRow = laid.lastRow;
    return laid;
}

void 库存管理::列印预览() {
    const double size = sheetTextSize();
    列印纸张.setFontName("宋体");
    列印纸张.setFontSize(size);
    // The measuring label gets the same size as the paper before the page is laid out; otherwise
    // the columns would be fitted to the former text size.
    长度记录.setFontSize(size);
    列印纸张.Cls();
    // With no next page on offer the table is filled anew and shown from its start. While one is
    // on offer, the rows already filled and the current first row are kept.
    if (!下一页.Enabled()) {
        写入盘点资料();
        pageFirstRow = 0;
    }
    const LaidPage laid = layOutPage(列印纸张, false);
    showNextPageButton(!laid.endsTable);
    列印纸张.setVisible(true);
}

// The whole sheet from its first page (with the footer on every page when
// it is ticked), or the current page (with the footer when it ends the
// sheet).  After a whole sheet the current page is the one shown again.
void 库存管理::确定列印() {
    const bool wholeSheet = 列印本页.Tag() == "0";
    // Kept before the first row can be set to 0 below, and before the loop moves both on from page
    // to page.
    const int shownFirstRow = pageFirstRow, shownLastRow = pageLastRow;
    if (!下一页.Enabled() && wholeSheet) {
        写入盘点资料();
        pageFirstRow = 0;
    }
    forms::Printer& out = forms::printer();
    for (;;) {
        const double size = sheetTextSize();
        out.setFontName("宋体");
        out.setFontSize(size);
        // When the text yields no number of copies, the printer's own setting is left as it is.
        if (const std::optional<int> copies = stocktakingCopies(列印份数.Text())) out.setCopies(*copies);
        out.setPaperSize(printerPaperOf(chosenOption(纸张大小)));
        out.setOrientation(列印方向[1].Value() ? forms::kLandscape : forms::kPortrait);
        长度记录.setFontSize(size);
        const LaidPage laid = layOutPage(out, wholeSheet);
        // A single page ends the loop after one pass; a whole sheet goes on until a page reports
        // that it ended the table.
        if (!wholeSheet || laid.endsTable) break;
        pageFirstRow = pageLastRow;
        out.NewPage();
    }
    const bool delivered = out.EndDoc();
    // Back to the whole sheet as the standing choice, so that a single page has to be asked for
    // each time.
    列印本页.setTag("0");
    if (wholeSheet) {
        pageFirstRow = shownFirstRow;
        pageLastRow = shownLastRow;
    }
    // Told last, when the tag and the shown page's rows are already restored, so a failed print
    // leaves the same state behind as a successful one.
    if (!delivered) reportFailedPrint(out.lastError());
}

}  // namespace tallyro
