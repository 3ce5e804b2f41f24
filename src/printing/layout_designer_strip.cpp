// The designer's tool strip: the settings bar's picture, each tool's
// highlight and hint, and what pressing a tool does, adding and deleting
// labels among it.
#include "printing/layout_designer.h"

#include "platform/services.h"
#include "printing/paper_sheet.h"

namespace tallyro {

using forms::rgb;
using forms::图库;

namespace {

struct Tool {
    const char* picture;  // the highlight (12 to 14: pressed) picture
    const char* caption;
    const char* hint;     // nullptr: the hint line stays as it is
    double left, top, width, height;
    // The caption's part of the face, from its top, when a box lies on the
    // rest of it (0: the whole face).
    double captionHeight = 0;
};

// Tools 1 to 11 on the bar, 12 to 15 on the text panel.
const Tool kTools[16] = {
    {},
    {"方向图", "方向", nullptr, 75, 75, 630, 855},
    {"大小图", "大小", nullptr, 705, 75, 630, 855},
    {"份数图", "份数", nullptr, 1335, 75, 630, 855},
    {"储存图", "储存排列", "储存排列 记录资料", 2070, 75, 1065, 420},
    {"读取图", "读取排列", "读取排列 记录资料", 2070, 510, 1065, 420},
    {"线格图(0)", "格线", "显示与隐藏 表格线条", 3255, 90, 1305, 300},
    {"线格图(1)", "备注", "增加与关闭 备注栏位", 3255, 360, 1305, 300},
    {"线格图(2)", "总计", "增加与关闭 总计金额", 3255, 630, 1305, 300},
    {"文字图", "文字 大小", "修改 表格文字大小", 4680, 75, 690, 855, 405},  // above 文字大小
    {"增加图", "＋增加", "增加 文字标签", 6870, 375, 795, 285},
    {"删除图", "－删除", "删除 文字标签", 6870, 630, 795, 285},
    {"粗体图", "B", nullptr, 135, 120, 315, 300},
    {"斜体图", "I", nullptr, 465, 120, 345, 300},
    {"底线图", "U", nullptr, 825, 120, 315, 300},
    {"颜色图", "A", nullptr, 1155, 120, 330, 300, 210},  // above the colour bar 选色
};

bool hasHighlight(int tool) { return (tool >= 1 && tool <= 11) || tool == 15; }

constexpr forms::Color kInk = rgb(0, 48, 166);
constexpr forms::Color kOutline = rgb(128, 128, 255);
constexpr forms::Color kFace = rgb(255, 255, 255);
constexpr forms::Color kGreyed = rgb(160, 160, 160);

// A button of the bar's picture: a white face with an outline and its
// caption, one word a line, centred in the caption's part of the face.
void drawButtonFace(forms::PictureBox& surface, double left, double top, double width, double height,
                    const std::string& caption, forms::Color ink, double captionHeight = 0) {
    surface.Line(left, top, left + width - 15, top + height - 15, kFace, forms::LineKind::FilledBox);
    surface.Line(left, top, left + width - 15, top + height - 15, kOutline, forms::LineKind::Box);
    surface.setForeColor(ink);
    std::string lines = caption;
    for (char& c : lines)
        if (c == ' ') c = '\n';
    surface.setCurrentX(left + (width - surface.TextWidth(lines)) / 2);
    const double room = captionHeight > 0 ? captionHeight : height;
    surface.setCurrentY(top + (room - surface.TextHeight(lines)) / 2);
    surface.Print(lines, false);
}

}  // namespace

// ---- The pictures ----

void LayoutDesigner::createTools() {
    for (int index = 1; index <= 15; ++index) {
        const Tool& tool = kTools[index];
        const bool style = index >= 12 && index <= 14;
        图库::define(tool.picture, tool.caption, style ? forms::ButtonFace::Pressed : forms::ButtonFace::Hover,
                     tool.width, tool.height, tool.captionHeight);
        forms::Image& area = index <= 11 ? 列印功能区.add(index) : 列印功能区.add(index, &文字选窗);
        area.setStretch(true);
        area.Move(tool.left, tool.top, tool.width, tool.height);
        area.setMousePointer(forms::pointer::Hand);
        area.ZOrder(1);  // under the switches and boxes that lie on the tools
    }
    列印功能区[4].setEnabled(false);
    列印功能区[5].setEnabled(false);
    列印功能区[11].setVisible(false);
}

// The bar's own picture: every tool's resting look and the captions of
// the boxes that lie on it.
void LayoutDesigner::drawSettingsBar() {
    forms::PictureBox& bar = 纸张设定窗;
    bar.setAutoRedraw(true);
    bar.Cls();
    bar.setFont(forms::Font{"宋体", 9});
    for (int index = 1; index <= 11; ++index) {
        const Tool& tool = kTools[index];
        // The rows of the switches keep their right part for the switch and its word.
        const double width = index >= 6 && index <= 8 ? 525 : tool.width;
        const double height = index >= 6 && index <= 8 ? 255 : tool.height - 30;
        drawButtonFace(bar, tool.left, tool.top, width, height, tool.caption, kInk, tool.captionHeight);
    }
    bar.setForeColor(kInk);
    const char* gapCaptions[3] = {"间距", "距离", "宽度"};
    const double gapTops[3] = {145, 420, 685};
    for (int k = 0; k < 3; ++k) {
        bar.setCurrentX(5610);
        bar.setCurrentY(gapTops[k]);
        bar.Print(gapCaptions[k], false);
    }
    bar.setCurrentX(7020);
    bar.setCurrentY(105);
    bar.Print("标签", false);
    // The text panel's place, greyed while no label is selected.
    drawButtonFace(bar, 7785, 45, 4065, 825, "文字 内容", kGreyed);
    bar.Line(0, 0, bar.Width() - 15, bar.Height() - 15, kOutline, forms::LineKind::Box);
}

void LayoutDesigner::drawTextPanel() {
    forms::PictureBox& panel = 文字选窗;
    panel.setAutoRedraw(true);
    panel.Cls();
    panel.setFont(forms::Font{"宋体", 9, true});
    for (int index = 12; index <= 15; ++index) {
        const Tool& tool = kTools[index];
        drawButtonFace(panel, tool.left, tool.top, tool.width, tool.height, tool.caption, kInk, tool.captionHeight);
    }
    panel.setForeColor(kInk);
    panel.setCurrentX(135);
    panel.setCurrentY(570);
    panel.Print("文字内容", false);
    panel.Line(0, 0, panel.Width() - 15, panel.Height() - 15, kOutline, forms::LineKind::Box);
}

// ---- Pointer over a tool ----

void LayoutDesigner::列印功能区_MouseMove(int index, int, int, double, double) {
    forms::PictureBox* panels[6] = {nullptr, &纸张选窗, &大小选窗, &份数选窗, &储存选窗, &读取选窗};
    for (int k = 1; k <= 5; ++k)
        if (k != index) panels[k]->setVisible(false);
    for (int tool : 列印功能区.indices()) {
        if (!hasHighlight(tool)) continue;
        if (tool != index) {
            列印功能区[tool].setPicture(forms::Picture());
            continue;
        }
        列印功能区[tool].setPicture(图库::picture(kTools[tool].picture));
        if (tool >= 4 && tool <= 11) setHint(kTools[tool].hint);
    }
    showSizeUsed();
}

// ---- Pressing a tool ----

void LayoutDesigner::openSlidingPanel(forms::PictureBox& panel, int tag) {
    const forms::Image& tool = 列印功能区[tag];
    panel.Move(tool.Left(), tool.Top());
    panel.setVisible(true);
    panel.ZOrder(0);
    功能滑出.setTag(std::to_string(tag));
    功能滑出.setEnabled(true);
}

void LayoutDesigner::openSlotPanel(forms::PictureBox& panel, forms::ControlArray<forms::OptionButton>& options,
                                   int tag) {
    无效区.setVisible(true);
    无效区.ZOrder(0);
    for (int slot : options.indices()) options[slot].setValue(false);
    panel.Move(3240, 列印功能区[4].Top(), panel.Width(), 0);
    panel.setVisible(true);
    panel.ZOrder(0);
    功能滑出.setTag(std::to_string(tag));
    功能滑出.setEnabled(true);
}

void LayoutDesigner::列印功能区_MouseDown(int index, int, int, double, double) {
    // A tool whose panel is open closes it.
    if (forms::PictureBox* panel = slidingPanel(index); panel && panel->Visible()) {
        panel->setVisible(false);
        if (index >= 4) 无效区.setVisible(false);
        功能滑出.setEnabled(false);
        功能滑出.setTag("0");
        return;
    }
    switch (index) {
        case 1:
            纸张选图[0].setPicture(列印方向[0].Value() ? 图库::picture("直向图") : forms::Picture());
            纸张选图[1].setPicture(列印方向[1].Value() ? 图库::picture("横向图") : forms::Picture());
            openSlidingPanel(纸张选窗, 1);
            break;
        case 2: openSlidingPanel(大小选窗, 2); break;
        case 3: openSlidingPanel(份数选窗, 3); break;
        case 4: openSlotPanel(储存选窗, 储存选项, 4); break;
        case 5: openSlotPanel(读取选窗, 读取选项, 5); break;
        case 10: addLabel(); break;
        case 11: deleteLabel(); break;
        case 12: toggleStyle(粗体); break;
        case 13: toggleStyle(斜体); break;
        case 14: toggleStyle(底线); break;
        case 15: togglePalette(); break;
        default: break;
    }
}

void LayoutDesigner::toggleStyle(forms::CheckBox& style) { style.setValue(style.Value() == 1 ? 0 : 1); }

// ---- Adding and deleting labels ----

void LayoutDesigner::addLabel() {
    std::vector<bool> shown;
    for (int i = 0; i < labelCount && i < kLabelSlots; ++i) shown.push_back(标签文字[i].Visible());
    const LabelAdd add = decideLabelAdd(labelCount, shown);
    if (add.kind == LabelAdd::Kind::Refused) {
        showCritical("抱歉_列印标签最多只能使用36个", "错误提示");
        return;
    }
    forms::Label& label = 标签文字[add.slot];
    const SheetPlace place = addedLabelPlace({列印纸张.Left(), 列印纸张.Top()},
                                             {barHeightWhenShown(), shownWidth(), shownHeight()});
    if (add.kind == LabelAdd::Kind::Reused) {
        label.setFont(forms::Font{"新宋体", 12});
        label.setForeColor(forms::kWindowText);
        label.setCaption(newLabelCaption(add.slot));
        label.Move(place.left, place.top);
        label.setVisible(true);
        return;
    }
    点选.setText(std::to_string(add.slot));
    粗体.setValue(0);
    斜体.setValue(0);
    底线.setValue(0);
    文字输入区.setText(newLabelCaption(add.slot));
    label.Move(place.left, place.top);
    label.setVisible(true);
    labelCount = add.slot + 1;
    列印功能区[4].setEnabled(true);
    // Typing at once replaces the new label's text, as after a press on a label.
    if (文字选窗.Visible()) 文字输入区.SetFocus();
}

void LayoutDesigner::deleteLabel() {
    const int index = selectedLabel();
    if (index < 0) return;
    标签文字[index].setVisible(false);
    labelLeft[static_cast<std::size_t>(index)] = kSetAsidePosition;
    labelTop[static_cast<std::size_t>(index)] = kSetAsidePosition;
    点选.setText("");
}

}  // namespace tallyro
