// The print page of a statistics table: the page picture at full scale for
// the chosen paper and direction, its function bar and settings panel, the
// handle that places the table on it, and the table laid on the page and
// printed the same way.
#include <algorithm>

#include "frame/list_print.h"
#include "platform/forms/entry_edit.h"
#include "platform/number.h"
#include "platform/services.h"
#include "printing/table_print.h"
#include "records/查询记录.h"
#include "stores/text_routines.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;
using forms::图库;

namespace {

constexpr const char* kMonthlyIncome = "每月收入统计";

struct PaperSize {
    double width, height;
};
// A4, A5 and B5 upright, in twips; lying down they swap.
constexpr PaperSize kPapers[3] = {{12000, 16700}, {8350, 12000}, {10300, 14650}};

constexpr double kPageRest = 240;
constexpr double kHandleInset = 30;        // from the page's left, top and right edges
constexpr double kHandleBottomInset = 60;  // from its bottom edge
constexpr double kHandleBack = 360;        // from the edge of a page the handle was past
constexpr double kTextAfterHandleX = 90;
constexpr double kTextAfterHandleY = 45;

void definePictures() {
    const char* captions[4] = {"", "列印設定", "確定列印", "取消列印"};
    for (int i = 1; i <= 3; ++i)
        图库::define("列印纽图(" + std::to_string(i) + ")", captions[i], ButtonFace::Normal, 1155, 435);
    for (int i : {0, 1}) {
        const char* caption = i == 0 ? "直向" : "横向";
        图库::define("列印方向图(" + std::to_string(i) + ")", caption, ButtonFace::Normal, 735, 975);
        图库::define("列印方向凹(" + std::to_string(i) + ")", caption, ButtonFace::Pressed, 735, 975);
    }
    图库::define("列印位置", "+", ButtonFace::Pressed, 240, 240);
}

int chosenOption(const forms::ControlArray<forms::OptionButton>& options) {
    for (int index : options.indices())
        if (options[index].Value()) return index;
    return -1;
}

double whole(double twips) { return static_cast<double>(roundHalfEven(twips)); }

}  // namespace

void 查询记录::createPrintPage() {
    definePictures();
    for (int i : {0, 1}) {
        列印图.add(i).setPicture(图库::picture(i == 0 ? "列印暗" : "列印凹"));
        列印图[i].setVisible(false);
    }
    列印.setPicture(列印图[0].Picture());

    printBar.Move(120, 7320, 5145, 570);
    printBar.setBackColor(rgb(192, 255, 192));
    printBar.setVisible(false);
    for (int i = 1; i <= 3; ++i) {
        forms::Image& picture = 列印纽图.add(i);
        picture.setPicture(图库::picture("列印纽图", i));
        picture.setVisible(false);
        forms::Image& button = 列印功能.add(i);
        button.Move(240 + 1440.0 * (i - 1), 60, 1155, 435);
        button.setStretch(true);
        button.setMousePointer(forms::pointer::Hand);
        button.setPicture(picture.Picture());
    }

    printSettings.Move(4080, 5640, 6825, 2250);
    printSettings.setBackColor(rgb(255, 255, 224));
    printSettings.setBorderStyle(forms::BorderStyle::FixedSingle);
    printSettings.setVisible(false);
    const char* groups[3] = {"纸张大小", "打印方向", "打印份数"};
    const double groupLefts[3] = {360, 1800, 5640};
    for (int i = 0; i < 3; ++i) {
        forms::Label& caption = 选项说明.add(i);
        caption.setCaption(groups[i]);
        caption.setFont(forms::Font{"宋体", 12, true});
        caption.setForeColor(rgb(0, 0, 128));
        caption.setBackStyle(0);
        caption.setAutoSize(true);
        caption.Move(groupLefts[i], 240);
    }
    paperOptions.Move(360, 1200, 855, 735);
    paperOptions.setBackColor(printSettings.BackColor());
    const char* papers[3] = {"A4", "A5", "B5"};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& paper = 纸张大小.add(i);
        paper.setCaption(papers[i]);
        paper.Move(120, 240.0 * i, 735, 180);
        paper.setForeColor(rgb(0, 0, 255));
        paper.setBackColor(paperOptions.BackColor());
    }
    for (int i : {0, 1}) {
        forms::OptionButton& direction = 列印方向.add(i);
        direction.Move(1800 + 720.0 * i, 720, 735, 975);
        direction.setStyle(forms::ButtonStyle::Graphical);
        direction.setPicture(图库::picture("列印方向图", i));
        direction.setDownPicture(图库::picture("列印方向凹", i));
    }
    纸张大小[0].setValue(true);
    列印方向[0].setValue(true);
    for (int i : {0, 1}) {
        forms::CommandButton& step = 份数按钮.add(i);
        step.setCaption(i == 0 ? "▲" : "▼");
        step.setFont(forms::Font{"宋体", 6});
        step.Move(6120, i == 0 ? 680 : 845, 255, 180);
    }
    列印份数.Move(5640, 640, 750, 405);
    列印份数.setFigureBound(FigureBound::upTo(kMostCopies), "打印份数");
    列印份数.setFont(forms::Font{"宋体", 14.25, true});

    列印位置.Move(kPageRest, kPageRest, 240, 240);
    列印位置.setStretch(true);
    列印位置.setPicture(图库::picture("列印位置"));
    列印位置.setMousePointer(forms::pointer::SizeAll);
    列印位置.setToolTipText("拖动以调整表格的列印位置");
}

void 查询记录::wirePrintPage() {
    列印.Click = [this] { 列印_Click(); };
    列印.MouseDown = [this](int b, int s, double x, double y) { 列印_MouseDown(b, s, x, y); };
    列印.MouseUp = [this](int b, int s, double x, double y) { 列印_MouseUp(b, s, x, y); };
    列印功能.MouseDown = [this](int i, int b, int s, double x, double y) { 列印功能_MouseDown(i, b, s, x, y); };
    列印功能.MouseUp = [this](int i, int b, int s, double x, double y) { 列印功能_MouseUp(i, b, s, x, y); };
    Picture2.MouseMove = [this](int b, int s, double x, double y) { Picture2_MouseMove(b, s, x, y); };
    列印位置.MouseDown = [this](int b, int s, double x, double y) { 列印位置_MouseDown(b, s, x, y); };
    列印位置.MouseMove = [this](int b, int s, double x, double y) { 列印位置_MouseMove(b, s, x, y); };
    列印位置.MouseUp = [this](int b, int s, double x, double y) { 列印位置_MouseUp(b, s, x, y); };
    列印方向.Click = [this](int i) { 列印方向_Click(i); };
    纸张大小.Click = [this](int i) { 纸张大小_Click(i); };
    份数按钮.Click = [this](int i) { 份数按钮_Click(i); };
    列印份数.KeyPress = [this](int& k) { 列印份数_KeyPress(k); };
}

// ---- Opening and closing ------------------------------------------------------

void 查询记录::列印_Click() {
    if (Picture2.Visible()) return;
    每天功能.setVisible(false);
    // The bar lies over the top strip's mode box and analysis button; the
    // exclude switch it would cover halfway goes with them.
    不列入功能.setVisible(false);
    纸张调整();
    printBar.setVisible(true);
    printBar.ZOrder(0);
    printBar.Move(30, 30);
    统计表格.setVisible(false);
    Picture2.setVisible(true);
    previewShownArrangement();
}

void 查询记录::列印_MouseDown(int, int, double, double) { 列印.setPicture(列印图[1].Picture()); }

void 查询记录::列印_MouseUp(int, int, double, double) { 列印.setPicture(列印图[0].Picture()); }

// A pressed button shows the bar behind it until it is let go.
void 查询记录::列印功能_MouseDown(int index, int, int, double, double) {
    列印功能[index].setPicture(forms::Picture());
}

void 查询记录::列印功能_MouseUp(int index, int, int, double, double) {
    列印功能[index].setPicture(列印纽图[index].Picture());
    if (index == 1) {
        printSettings.Move(60, 120);
        printSettings.setVisible(true);
        printSettings.ZOrder(0);
    } else if (index == 2) {
        if (每月横表.Visible())
            确定直向列印();
        else
            确定列印();
    } else if (index == 3) {
        if (查询功能.Text() == kMonthlyIncome) 每天功能.setVisible(true);
        不列入功能.setVisible(true);
        卷轴分析();
        统计表格.setVisible(true);
        closePrintPage();
    }
}

void 查询记录::closePrintPage() {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&printBar, &printSettings, &Picture2})
        c->setVisible(false);
}

void 查询记录::Picture2_MouseMove(int, int, double, double) {
    if (printSettings.Visible()) printSettings.setVisible(false);
}

// ---- Paper, direction and copies ------------------------------------------------

void 查询记录::列印方向_Click(int) {
    Picture2.setVisible(false);
    纸张调整();
    previewShownArrangement();
}

void 查询记录::纸张大小_Click(int) {
    Picture2.setVisible(false);
    纸张调整();
    previewShownArrangement();
}

void 查询记录::份数按钮_Click(int index) {
    forms::stepEntry(列印份数, index == 0 ? oneCopyMore(列印份数.Text()) : oneCopyFewer(列印份数.Text()));
}

void 查询记录::列印份数_KeyPress(int& keyAscii) {
    if (!copiesKeyAccepted(keyAscii)) keyAscii = 0;
}

// The page at full scale in the viewport, centred where the window is wider
// or taller, with scroll bars where it passes the viewport; a handle left
// beyond a smaller page comes back onto it.
void 查询记录::纸张调整() {
    列印范围.setWidth(Width());
    列印范围.setHeight(Height() - 列印范围.Top());
    卷轴上下.setVisible(false);
    卷轴左右.setVisible(false);
    Picture2.Move(kPageRest, kPageRest);
    const int paper = chosenOption(纸张大小);
    const int direction = chosenOption(列印方向);
    if (paper >= 0 && direction >= 0) {
        const PaperSize& size = kPapers[paper];
        if (direction == 0)
            Picture2.Move(kPageRest, kPageRest, size.width, size.height);
        else
            Picture2.Move(kPageRest, kPageRest, size.height, size.width);
    }
    if (Picture2.Width() < Width()) Picture2.setLeft((Width() - Picture2.Width()) / 2);
    if (Picture2.Height() < Height()) Picture2.setTop((Height() - Picture2.Height()) / 2);
    Picture2.setVisible(true);
    fitScrollBars(Picture2);
    if (列印位置.Top() > Picture2.Height()) 列印位置.setTop(Picture2.Height() - kHandleBack);
    if (列印位置.Left() > Picture2.Width()) 列印位置.setLeft(Picture2.Width() - kHandleBack);
}

// ---- The handle -------------------------------------------------------------------

void 查询记录::列印位置_MouseDown(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

// Follows the left button, kept inside the page; nothing is drawn meanwhile.
void 查询记录::列印位置_MouseMove(int button, int, double x, double y) {
    if (button != forms::kLeftButton) return;
    forms::Image& handle = 列印位置;
    handle.Move(handle.Left() + x - dragStartX, handle.Top() + y - dragStartY);
    if (handle.Top() < kHandleInset) handle.setTop(kHandleInset);
    if (handle.Left() < kHandleInset) handle.setLeft(kHandleInset);
    if (Picture2.Height() - kHandleBottomInset < handle.Top() + handle.Height())
        handle.setTop(Picture2.Height() - kHandleBottomInset - handle.Height());
    if (Picture2.Width() - kHandleInset < handle.Left() + handle.Width())
        handle.setLeft(Picture2.Width() - kHandleInset - handle.Width());
}

// Let go, the page shows the table where it will be printed.
void 查询记录::列印位置_MouseUp(int, int, double, double) {
    if (Picture2.Visible()) previewShownArrangement();
}

// ---- The page table ---------------------------------------------------------------

void 查询记录::previewShownArrangement() {
    if (每月横表.Visible())
        列印竖览();
    else
        列印预览();
}

void 查询记录::列印预览() {
    Picture2.Cls();
    layPageTable(Picture2, false);
    Picture2.setVisible(true);
}

void 查询记录::列印竖览() {
    Picture2.Cls();
    layPageTable(Picture2, true);
    Picture2.setVisible(true);
}

// The table from the handle on, as its rows (plain) or with its columns as
// rows (transposed), in 宋体 at the table size; the widths are measured on
// screen, so the page picture and the paper agree.
template <class PageSurface>
RuledTable 查询记录::pageTable(PageSurface& page, bool transposed) {
    const double size = numberOf(文字大小.Text());
    page.setFont(forms::Font{"宋体", size});
    长度记录.setTag("0");
    长度记录.setFontSize(size);
    RuledTable table;
    table.lastRow = transposed ? displayLimit : displayLastRow;
    table.lastColumn = transposed ? displayLastRow : displayLimit;
    table.cell = [this, transposed](int row, int column) {
        return transposed ? displayTable.cell(column, row) : displayTable.cell(row, column);
    };
    table.measure = [this](const std::string& text) {
        长度记录.setCaption(text);
        return 长度记录.Width();
    };
    table.rowHeight = 换算列印行高(size);
    table.textLeft = whole(列印位置.Left() + kTextAfterHandleX);
    table.textTop = whole(列印位置.Top() + kTextAfterHandleY);
    return table;
}

// The page picture shows the table whole, cut by the page's edges.
void 查询记录::layPageTable(forms::PictureBox& page, bool transposed) {
    printRuledTable(page, pageTable(page, transposed));
}

void 查询记录::确定列印() { printPageTable(false); }

void 查询记录::确定直向列印() { printPageTable(true); }

// On the printer's own paper, in the direction and copies chosen: a table
// too big for one page goes on as many as it needs, each with the captions
// and the row labels.
void 查询记录::printPageTable(bool transposed) {
    forms::Printer& out = forms::printer();
    const int64_t copies = roundHalfEven(numberOf(列印份数.Text()));
    out.setCopies(static_cast<int>(std::clamp<int64_t>(copies, 1, kMostCopies)));
    if (列印方向[0].Value()) out.setOrientation(forms::kPortrait);
    if (列印方向[1].Value()) out.setOrientation(forms::kLandscape);
    printRuledTablePages(out, pageTable(out, transposed), out.ScaleWidth(), out.ScaleHeight());
    if (!out.EndDoc()) showCritical("列印失败 : " + out.lastError(), "错误提示");
}

}  // namespace tallyro
