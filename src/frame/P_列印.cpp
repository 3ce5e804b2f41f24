#include "frame/P_列印.h"

#include <optional>

#include "catalogue/出售设定.h"
#include "frame/function_window.h"
#include "frame/list_print.h"
#include "members/E_1.h"
#include "members/会员视窗.h"
#include "monthend/月结视窗.h"
#include "platform/forms/entry_edit.h"
#include "platform/services.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/维修视窗.h"
#include "stock/库存管理.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr double kWidth = 5700, kHeight = 4380;
constexpr double kLeftMargin = 300;  // of the title and of every list line
constexpr double kTitleTop = 300;
const forms::Color kBackground = rgb(142, 171, 255);

// The list box a window holds, when that window is loaded now.
template <class Window>
const forms::ListBox* listOf(forms::ListBox Window::*list) {
    if (!forms::isLoaded<Window>()) return nullptr;
    return &(forms::the<Window>().*list);
}

// The list a subject code prints; nothing when the code names no subject or
// its window is not open (the dialog never opens a window).
const forms::ListBox* subjectList(int code) {
    switch (code) {
        case 1: return listOf(&出售设定::查询清单);
        case 2: return listOf(&月结视窗::现有客户清单);
        case 3: return listOf(&维修视窗::维修资料清单);
        case 4: return listOf(&查询记录::纪录清单);
        case 6: return listOf(&会员视窗::现有客户清单);
        case 7: return listOf(&会员视窗::消费清单);
        case 8: return listOf(&库存管理::查询清单);
        case 9: return listOf(&E_1::话簿清单2);
        case 10: return listOf(&进货商窗::进货清单);
        default: return nullptr;
    }
}

void problem(std::string_view text) { showExclamation(text, kListPrintMessageTitle); }

void definePictures() {
    using forms::ButtonFace;
    forms::图库::define("列印图", "列印", ButtonFace::Normal, 1155, 435);
    forms::图库::define("列印图2", "列印", ButtonFace::Hover, 1155, 435);
    forms::图库::define("小离图", "离开", ButtonFace::Normal, 1155, 435);
    forms::图库::define("小离图2", "离开", ButtonFace::Hover, 1155, 435);
}

// A blank sheet of paper, upright or on its side.
forms::Picture pagePicture(const forms::Image& page) {
    return forms::Picture::filled(forms::PixelSize::fromTwips(page.Width(), page.Height()), rgb(255, 255, 255));
}

void setUpSizeBox(forms::ComboBox& box, const char* initial) {
    for (const std::string& size : printFontSizes()) box.AddItem(size);
    box.setText(initial);
}

// The width of a line in a font, by size.
std::function<double(double size)> widthsOf(forms::Font font, std::string line) {
    return [font = std::move(font), line = std::move(line)](double size) mutable {
        font.size = size;
        return forms::textWidth(font, line);
    };
}

// The widest of the first lines: a list's lines are padded to its columns,
// so they tell the size the whole list will most likely fit at.
std::string widestOfFirstLines(const forms::ListBox& list, forms::Font font, double size) {
    constexpr int kFirstLines = 100;
    font.size = size;
    std::string widestLine;
    double widest = -1;
    for (int i = 0; i < list.ListCount() && i < kFirstLines; ++i) {
        std::string line = list.List(i);
        const double width = forms::textWidth(font, line);
        if (width > widest) {
            widest = width;
            widestLine = std::move(line);
        }
    }
    return widestLine;
}

// The list's lines with its words cut as little as makes the widest fit
// `room` at `size`; as short as they go when even that is too wide (the
// figures alone are: the caller asks before printing them cut).
std::vector<std::string> linesWithWordsCut(const forms::ListBox& list, forms::Font font, double size, double room) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.ListCount()));
    for (int i = 0; i < list.ListCount(); ++i) lines.push_back(list.List(i));
    const ListWordCutter cutter(lines, listColumnsOf(lines));
    if (!cutter.hasWords()) return lines;
    font.size = size;
    const auto widthAt = [&](std::size_t room) { return forms::textWidth(font, cutter.line(cutter.widestLine(), room)); };
    const std::size_t cutRoom = wordRoomFitting(cutter.widestWords(), room, widthAt).value_or(2);
    for (std::size_t i = 0; i < lines.size(); ++i) lines[i] = cutter.line(i, cutRoom);
    return lines;
}

}  // namespace

P_列印::P_列印() {
    setBorderStyle(forms::BorderStyle::None);
    setCaption("列印视窗");
    setBackColor(kBackground);
    Move(0, 0, kWidth, kHeight);

    文件标题.Move(240, 180, 2400, 300);
    文件标题.setFontBold(true);
    文件标题.setFontSize(11);
    for (forms::Label* label : {&文件标题, &标题说明, &标题大小说明, &文字大小说明, &字型说明, &份数说明})
        label->setBackStyle(0);

    标题说明.Move(240, 660, 720, 300);
    标题.Move(960, 600, 4440, 360);

    标题大小说明.Move(240, 1140, 1320, 300);
    标题大小.Move(1620, 1080, 900, 360);
    setUpSizeBox(标题大小, kDefaultTitleSize);
    文字大小说明.Move(240, 1620, 1320, 300);
    文字大小.Move(1620, 1560, 900, 360);
    setUpSizeBox(文字大小, kDefaultLineSize);
    列印字型.Move(2700, 1590, 900, 300);
    列印字型.setFontName("宋体");
    列印字型.setBorderStyle(forms::BorderStyle::FixedSingle);
    列印字型.setAlignment(forms::Alignment::Center);
    字型说明.Move(3660, 1620, 1900, 300);
    字型说明.setForeColor(rgb(160, 0, 0));

    份数说明.Move(240, 2160, 1320, 300);
    列印份数.Move(1620, 2100, 900, 360);
    列印份数.setFigureBound(FigureBound::upTo(kMostCopies), "列印份数");
    列印份数.setAlignment(forms::Alignment::Right);
    列印份数.setInputMethodEnabled(false);
    按钮上.Move(2580, 2040, 420, 240);
    按钮下.Move(2580, 2280, 420, 240);
    按钮上.setFontSize(7);
    按钮下.setFontSize(7);

    列印方向.add(0).setCaption("直向");
    列印方向.add(1).setCaption("横向");
    列印方向[0].Move(240, 2760, 1200, 300);
    列印方向[1].Move(240, 3120, 1200, 300);
    for (int i : {0, 1}) 列印方向[i].setBackColor(kBackground);
    列印方向[0].setValue(true);
    显示图.add(0).Move(1620, 2640, 600, 840);
    显示图.add(1).Move(1500, 2760, 840, 600);
    for (int i : {0, 1}) 显示图[i].setPicture(pagePicture(显示图[i]));
    for (int i : {0, 1}) 显示图[i].setBorderStyle(forms::BorderStyle::FixedSingle);
    显示图[1].setVisible(false);

    确定列印.Move(2940, 3660, 1155, 435);
    离开列印.Move(4260, 3660, 1155, 435);
    for (forms::Image* button : {&确定列印, &离开列印}) {
        button->setStretch(true);
        button->setMousePointer(forms::pointer::Hand);
        button->setTag("0");
    }

    确定列印.Click = [this] { 确定列印_Click(); };
    离开列印.Click = [this] { 离开列印_Click(); };
    列印方向.Click = [this](int index) { 列印方向_Click(index); };
    列印份数.KeyPress = [this](int& keyAscii) { 列印份数_KeyPress(keyAscii); };
    按钮上.Click = [this] { 按钮上_Click(); };
    按钮下.Click = [this] { 按钮下_Click(); };
    确定列印.MouseMove = [this](int b, int s, double x, double y) { 确定列印_MouseMove(b, s, x, y); };
    离开列印.MouseMove = [this](int b, int s, double x, double y) { 离开列印_MouseMove(b, s, x, y); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
}

void P_列印::Form_Load() {
    definePictures();
    确定列印.setPicture(forms::图库::picture("列印图"));
    离开列印.setPicture(forms::图库::picture("小离图"));
    setAutoRedraw(true);
    drawWindowFrame(*this, Width(), Height());
    Move((forms::Screen::Width() - Width()) / 2, (forms::Screen::Height() - Height()) / 2);
}

void P_列印::确定列印_Click() {
    const int code = printSubjectCode(Tag());
    const std::optional<ListPrintSubject> subject = listPrintSubject(code);
    const forms::ListBox* list = subject ? subjectList(code) : nullptr;
    if (!list) return problem(kNoPrintSubject);
    if (list->ListCount() == 0) return problem(subject->emptyListMessage);

    const std::optional<int> copies = copiesToPrint(列印份数.Text());
    if (!copies) return problem("列印份数必须是 1 到 " + std::to_string(kMostCopies) + " 的整数_无法列印");
    const std::optional<double> titleSize = fontSizeToPrint(标题大小.Text());
    if (!titleSize) return problem("标题字型大小必须是数字_无法列印");
    const std::optional<double> lineSize = fontSizeToPrint(文字大小.Text());
    if (!lineSize) return problem("文件字型大小必须是数字_无法列印");

    if (!printLines(*list, *copies, *titleSize, *lineSize)) return;  // fields kept for another try
    resetFields();
    Hide();
}

// The lines are laid at the size the first lines fit the printable width at
// (after the left margin), and laid again smaller while the widest of them
// all does not fit; nothing reaches the printer before the size is settled.
// The widest line at a size is measured as it is laid, so a list that fits
// is measured once.  At the smallest size the user decides whether a list
// still too wide is printed cut.
bool P_列印::printLines(const forms::ListBox& list, int copies, double titleSize, double lineSize) {
    forms::Printer& out = forms::printer();
    const forms::Font titleFont = out.Font();  // as the printer holds it before the first lay
    const forms::Color titleColour = out.ForeColor();
    forms::Font lineFont = titleFont;  // what the lines are printed in, but for the size
    lineFont.name = 列印字型.FontName();
    std::optional<double> size;
    std::optional<std::vector<std::string>> cutLines;
    for (;;) {
        out.setCopies(copies);
        out.setOrientation(列印方向[1].Value() ? forms::kLandscape : forms::kPortrait);
        out.setFont(titleFont);
        out.setForeColor(titleColour);
        const double room = out.ScaleWidth() - kLeftMargin;
        if (!size) {
            const std::string firstWidest = widestOfFirstLines(list, lineFont, lineSize);
            size = fittingLineSize(lineSize, room, widthsOf(lineFont, firstWidest)).size;
        }
        const std::string widest = layLines(out, list, cutLines ? &*cutLines : nullptr, titleSize, *size);
        const LineSizeFit fit = fittingLineSize(*size, room, widthsOf(lineFont, widest));
        if (fit.size == *size) {
            if (fit.fits) break;
            if (!cutLines) {  // at the smallest size the words give way before a figure is cut
                cutLines = linesWithWordsCut(list, lineFont, *size, room);
                out.KillDoc();
                continue;
            }
            if (askYesNo(kListTooWide, kListTooWideTitle)) break;
            out.KillDoc();
            return false;
        }
        out.KillDoc();
        size = fit.size;
    }
    if (out.EndDoc()) return true;
    reportFailedPrint(out.lastError());
    return false;
}

// The title (in the printer's face at its own size), the empty line and the
// list's lines at `size`, a new page where the next line would pass the
// page's height; returns the widest line.
std::string P_列印::layLines(forms::Printer& out, const forms::ListBox& list, const std::vector<std::string>* cutLines,
                            double titleSize, double size) {
    if (!标题.Text().empty()) {
        out.setCurrentX(kLeftMargin);
        out.setCurrentY(kTitleTop);
        out.setFontSize(titleSize);  // in the face the printer holds now
        out.Print(标题.Text());
    }
    out.Print();
    out.setFontName(列印字型.FontName());
    out.setFontSize(size);
    out.setForeColor(forms::kWindowText);
    std::string widestLine;
    double widest = -1;
    const int count = cutLines ? static_cast<int>(cutLines->size()) : list.ListCount();
    for (int i = 0; i < count; ++i) {
        std::string line = cutLines ? (*cutLines)[static_cast<std::size_t>(i)] : list.List(i);
        if (out.CurrentY() + out.TextHeight(line) > out.ScaleHeight()) out.NewPage();
        out.setCurrentX(kLeftMargin);
        const double width = out.TextWidth(line);  // measured once: printing it asks the same
        out.Print(line);
        if (width > widest) {
            widest = width;
            widestLine = std::move(line);
        }
    }
    return widestLine;
}

void P_列印::离开列印_Click() {
    resetFields();
    setTag("0");
    Hide();
}

void P_列印::resetFields() {
    // The focus goes back where the first opening puts it: a Space or Enter
    // meant for the next request's title prints nothing.
    标题.SetFocus();
    标题.setText("");
    标题大小.setText(kDefaultTitleSize);
    文字大小.setText(kDefaultLineSize);
    列印份数.setText("1");
    列印方向[0].setValue(true);
    列印方向[1].setValue(false);
}

void P_列印::列印方向_Click(int) {
    显示图[0].setVisible(false);
    显示图[1].setVisible(false);
    if (列印方向[0].Value()) 显示图[0].setVisible(true);
    if (列印方向[1].Value()) 显示图[1].setVisible(true);
}

void P_列印::列印份数_KeyPress(int& keyAscii) {
    if (!copiesKeyAccepted(keyAscii)) keyAscii = 0;
}

void P_列印::按钮上_Click() { forms::stepEntry(列印份数, oneCopyMore(列印份数.Text())); }

void P_列印::按钮下_Click() { 列印份数.setText(oneCopyFewer(列印份数.Text())); }

void P_列印::确定列印_MouseMove(int, int, double, double) {
    if (确定列印.Tag() != "0") return;
    确定列印.setPicture(forms::图库::picture("列印图2"));
    确定列印.setTag("1");
}

void P_列印::离开列印_MouseMove(int, int, double, double) {
    if (离开列印.Tag() != "0") return;
    离开列印.setPicture(forms::图库::picture("小离图2"));
    离开列印.setTag("1");
}

void P_列印::Form_MouseMove(int, int, double, double) {
    if (离开列印.Tag() == "1") {
        离开列印.setPicture(forms::图库::picture("小离图"));
        离开列印.setTag("0");
    }
    if (确定列印.Tag() == "1") {
        确定列印.setPicture(forms::图库::picture("列印图"));
        确定列印.setTag("0");
    }
}

// ---- The requesting windows' side (ListPrintRequest) ----

void writeListPrintCode(std::string_view code) { forms::the<P_列印>().setTag(std::string(code)); }

void showListPrintDialog() {
    P_列印& dialog = forms::the<P_列印>();
    dialog.Show();
    dialog.ZOrder(0);
}

}  // namespace tallyro
