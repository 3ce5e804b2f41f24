// The repair ticket: a sheet the size of the printed ticket, opened from the
// order panel with the order's data, on which the shop edits its header
// lines and terms (kept in "\维修资料\标签.zip") and which prints as shown.
#include "repairs/维修视窗.h"

#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "printing/sheet_print.h"
#include "repairs/repair_ticket.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kBlack = rgb(0, 0, 0);
constexpr forms::Color kWhite = rgb(255, 255, 255);
constexpr int kLabelCount = 15;
constexpr int kHeaderLines = 5;      // labels 0 to 4 are saved
constexpr int kFirstWideRule = 8;    // rules 8 to 11 have the wide pen
constexpr double kPieceStep = 240;   // between the printed lines of a text box

struct TicketLabel {
    const char* text;
    double left, top, points;
};

// The built-in texts; the order's lines (6 to 9, 11 to 13) are filled at every opening.
constexpr TicketLabel kTicketLabels[kLabelCount] = {
    {"维修单", 4935, 240, 36},
    {"电话:000-00000000", 480, 1200, 15.75},
    {"手机:000-0000-0000", 4440, 1200, 15.75},
    {"传真:000-00000000", 8385, 1200, 15.75},
    {"地址:", 5520, 1680, 20.25},
    {"维修人资料", 840, 2400, 20.25},
    {"", 3480, 2460, 15.75},
    {"", 5760, 2460, 15},
    {"", 8760, 2460, 15.75},
    {"", 720, 3120, 15.75},
    {"维 修 资 料", 720, 3720, 20.25},
    {"", 3480, 3765, 15.75},
    {"", 7560, 3765, 15.75},
    {"", 600, 4440, 14.25},
    {"备  注", 720, 5040, 20.25},
};

struct Rule {
    double x1, y1, x2, y2;
};

constexpr Rule kRules[12] = {
    {3360, 2280, 3360, 2940}, {5640, 2280, 5640, 2940}, {8640, 2280, 8640, 2940}, {480, 2940, 11520, 2940},
    {3360, 3600, 3360, 4260}, {7440, 3600, 7440, 4260}, {480, 4260, 11520, 4260}, {0, 8160, 12000, 8160},
    {480, 3600, 11520, 3600}, {480, 4920, 11520, 4920}, {480, 6600, 11520, 6600}, {9240, 6600, 9240, 7800},
};
constexpr int kCutLine = 7;
constexpr double kFrameLeft = 480, kFrameWidth = 11055;

// The order's lines on the sheet, each with the divider or frame edge it
// must end before: a long name, phone, amount or date is set smaller rather
// than run into the next cell or off the frame.
struct OrderLine {
    int label;
    double rightEdge;
};
constexpr OrderLine kOrderLines[] = {
    {6, kRules[1].x1},  {7, kRules[2].x1},  {8, kFrameLeft + kFrameWidth},  {9, kFrameLeft + kFrameWidth},
    {11, kRules[5].x1}, {12, kFrameLeft + kFrameWidth}, {13, kFrameLeft + kFrameWidth},
};
constexpr double kCloseTop = 120;

constexpr int kTitle = 0;
constexpr double kTitlePoints = 36;
constexpr double kSmallestTitlePoints = 8;
constexpr double kEdgeGap = 60;

// The title's size: its design size while the text ends before `rightEdge`,
// otherwise a point smaller at a time until it does.
double titlePoints(forms::Font font, std::string_view text, double left, double rightEdge) {
    font.size = kTitlePoints;
    while (font.size > kSmallestTitlePoints && left + forms::textWidth(font, text) > rightEdge) font.size -= 1;
    return font.size;
}

void sheetTextBox(forms::TextBox& box, double left, double top, double width, double height) {
    box.Move(left, top, width, height);
    box.setFont({"宋体", 12});
    box.setBackColor(kWhite);
    box.setBorderStyle(forms::BorderStyle::None);
    box.setMultiLine(true);
    box.setMaxLength(200);
}

}  // namespace

void 维修视窗::createTicket() {
    列印纸张.Move(60, 120, 12000, 8775);
    // Shown, the sheet lies over every other control, the window's exit
    // button too (on a screen 800 pixels wide it covers the sheet's corner).
    列印纸张.keepInFrontOfAll();
    列印纸张.setBackColor(kWhite);

    框架.Move(kFrameLeft, 2280, kFrameWidth, 5535);
    框架.setBorderColor(kBlack);
    框架.setBorderWidth(2);
    for (int i = 0; i < 12; ++i) {
        forms::Line& rule = 框线.add(i);
        rule.setPoints(kRules[i].x1, kRules[i].y1, kRules[i].x2, kRules[i].y2);
        rule.setBorderColor(kBlack);
        rule.setBorderWidth(i >= kFirstWideRule ? 2 : 1);
    }
    框线[kCutLine].setBorderStyle(forms::DrawStyle::Dash);

    for (int i = 0; i < kLabelCount; ++i) {
        const TicketLabel& design = kTicketLabels[i];
        forms::Label& label = 格式标签.add(i);
        label.Move(design.left, design.top);
        label.setFont({"宋体", design.points, true});
        label.setBackStyle(0);
        label.setForeColor(kBlack);
        // Sized to its text from its Left and Top, where the printer puts it,
        // so the sheet shows what the paper will.
        label.setAutoSize(true);
        label.setCaption(design.text);
    }
    sheetTextBox(列印备注, 2280, 5040, 9135, 1440);
    sheetTextBox(规定说明, 600, 6720, 8535, 960);

    修改区.Move(120, 8280, 4935, 360);
    修改区.setBackColor(rgb(255, 255, 192));
    修改区.setFont({"宋体", 12});
    储存标签.Move(5160, 8280, 1215, 375);
    储存标签.setEnabled(false);
    列印签收单.Move(6480, 8280, 1215, 375);
    关闭功能.Move(11520, kCloseTop, 315, 315);
    关闭功能.setStretch(true);
    关闭功能.setPicture(forms::图库::picture("关闭暗"));
    关闭功能.setMousePointer(forms::pointer::Hand);
    关闭功能.ZOrder(0);  // in front of the labels, however long the title grows
}

void 维修视窗::wireTicket() {
    列印钮.MouseDown = [this](int b, int s, double x, double y) { 列印钮_MouseDown(b, s, x, y); };
    列印钮.MouseMove = [this](int b, int s, double x, double y) { 列印钮_MouseMove(b, s, x, y); };
    列印钮.MouseUp = [this](int b, int s, double x, double y) { 列印钮_MouseUp(b, s, x, y); };
    格式标签.Click = [this](int i) { 格式标签_Click(i); };
    格式标签.Change = [this](int i) { 格式标签_Change(i); };
    修改区.Change = [this] { 修改区_Change(); };
    储存标签.Click = [this] { 储存标签_Click(); };
    列印签收单.Click = [this] { 列印签收单_Click(); };
    关闭功能.Click = [this] { 关闭功能_Click(); };
}

void 维修视窗::列印钮_MouseDown(int, int, double, double) { 列印钮.setPicture(forms::图库::picture("列印_凹")); }

void 维修视窗::列印钮_MouseMove(int, int, double, double) { 列印钮.setPicture(forms::图库::picture("列印_亮")); }

// The sheet shows the order the panel holds now, typed or stored.  It
// lies over the panel, so the panel's pop-ups close first: a keypad left
// open over the sheet would keep the keys from its first box.
void 维修视窗::列印钮_MouseUp(int, int, double, double) {
    hidePopups(true, true, true);
    if (const std::optional<RepairSlipHeader> header = readSlipHeader()) {
        for (int i = 0; i < kHeaderLines; ++i) 格式标签[i].setCaption(header->headerLines[static_cast<std::size_t>(i)]);
        规定说明.setText(header->termsText);
    }
    for (const auto& [index, text] : ticketOrderLines(panelFields(), today())) 格式标签[index].setCaption(text);
    列印备注.setText(备注.Text());
    列印纸张.ZOrder(0);
    列印纸张.setVisible(true);
    列印钮.setPicture(forms::图库::picture("列印_凸"));
}

// ---- Editing ----

void 维修视窗::格式标签_Click(int index) {
    修改区.setTag(std::to_string(index));
    修改区.setText(格式标签[index].Caption());
}

void 维修视窗::格式标签_Change(int index) {
    if (index < kHeaderLines) 储存标签.setEnabled(true);
    for (const OrderLine& line : kOrderLines) {
        if (line.label != index) continue;
        forms::Label& label = 格式标签[index];
        fitCaptionSize(label, kTicketLabels[index].points, line.rightEdge - label.Left() - kEdgeGap);
    }
    if (index == kTitle) {
        forms::Label& title = 格式标签[kTitle];
        // It ends before the sheet's close button.
        const double rightEdge = 关闭功能.Left() - kEdgeGap;
        title.setFontSize(titlePoints(title.Font(), title.Caption(), title.Left(), rightEdge));
    }
}

void 维修视窗::修改区_Change() {
    const std::string& target = 修改区.Tag();
    if (target.empty() || target == "99") return;
    const int index = static_cast<int>(numberOf(target));
    if (index >= 0 && index < kLabelCount) 格式标签[index].setCaption(修改区.Text());
}

void 维修视窗::储存标签_Click() {
    RepairSlipHeader header;
    for (int i = 0; i < kHeaderLines; ++i) header.headerLines[static_cast<std::size_t>(i)] = 格式标签[i].Caption();
    header.termsText = 规定说明.Text();
    // A failed write was reported; the button and the label being edited stay.
    if (!saveSlipHeader(header)) return;
    修改区.setTag("99");
    修改区.setText("");
    储存标签.setEnabled(false);
}

void 维修视窗::关闭功能_Click() { 列印纸张.setVisible(false); }

// ---- Printing: everything as the sheet holds it now ----

void 维修视窗::列印签收单_Click() {
    forms::Printer& out = forms::printer();
    out.setFont({"宋体", 14});
    out.setCopies(1);
    out.setPaperSize(forms::paper::A4);
    out.setOrientation(forms::kPortrait);
    // The ticket runs across the sheet's width, wider than A4 leaves inside
    // the printer's margin: it prints that much smaller.
    const double scale = printableAreaScale(out, 列印纸张.Width(), 框线[kCutLine].Y1());
    for (int i = 0; i < kLabelCount; ++i) printLabelText(out, 格式标签[i], scale);
    printTextPieces(out, 列印备注, kPieceStep, scale);
    printTextPieces(out, 规定说明, kPieceStep, scale);
    printShapeOutline(out, 框架, 2, scale);
    for (int i = 0; i < 12; ++i) printLine(out, 框线[i], i >= kFirstWideRule ? 2 : 1, kBlack, scale);
    if (!out.EndDoc())
        showExclamation("列印失败 : " + out.lastError() + "\r\n请检查印表机后再按一次 [确定列印]", "问题提示");
}

}  // namespace tallyro
