// The designer's text labels: selecting one loads the text panel from it,
// dragging it shows the alignment guide and snaps to stored positions, and
// the text panel edits the selected label's text, font, size, style and
// colour.
#include "printing/layout_designer.h"

#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

using forms::rgb;
using forms::图库;

namespace {

constexpr forms::Color kTextBoxNormal = rgb(234, 242, 251);
constexpr forms::Color kTextBoxHighlight = rgb(254, 209, 72);

}  // namespace

int LayoutDesigner::selectedLabel() const {
    // Empty text means that no label is chosen, and it is tested before the conversion so that it
    // can't be taken for an index. A number outside 0 to kLabelSlots - 1 counts as no choice too.
    if (点选.Text().empty()) return -1;
    const double index = numberOf(点选.Text());
    return index >= 0 && index < kLabelSlots ? static_cast<int>(index) : -1;
}

forms::Label* LayoutDesigner::selectedSlot() {
    const int index = selectedLabel();
    return index < 0 ? nullptr : &标签文字[index];
}

// ---- Press, drag, release ----

void LayoutDesigner::标签文字_MouseDown(int index, int, int, double x, double y) {
    // The press point within the label. 标签文字_MouseMove adds the pointer's distance from it to the
    // label's place: a label at Left 500 gripped at x = 100 asks for 500 + 130 - 100 = 530 once
    // the pointer reports x = 130.
    dragStartX = x;
    dragStartY = y;
    // The label's own stored place is set aside for the drag, so that dragWithGuides doesn't get
    // it as a place to align with; 标签文字_MouseUp puts the final place back.
    labelLeft[static_cast<std::size_t>(index)] = kSetAsidePosition;
    labelTop[static_cast<std::size_t>(index)] = kSetAsidePosition;
    // The new index must stand before the boxes are filled: 文字输入区_Change writes into the label
    // named here, so with the old index the previous label would take over this one's text.
    点选.setText(std::to_string(index));
    const forms::Label& label = 标签文字[index];
    文字输入区.setText(label.Caption());
    字型.setText(label.FontName());
    fitFontBox();
    大小.setText(numberText(label.FontSize()));
    粗体.setValue(label.FontBold() ? 1 : 0);
    斜体.setValue(label.FontItalic() ? 1 : 0);
    底线.setValue(label.FontUnderline() ? 1 : 0);
    选色.setBackColor(label.ForeColor());
}

void LayoutDesigner::标签文字_MouseMove(int index, int button, int, double x, double y) {
    if (button != forms::kLeftButton) {
        setHint("按住滑鼠左键，可移动标签位置");
        return;
    }
    forms::Label& label = 标签文字[index];
    const DragStep step =
        dragWithGuides(label.Left() + x - dragStartX, label.Top() + y - dragStartY, labelLeft, labelTop);
    label.Move(step.left, step.top);
    if (step.guide) {
        虚线.setPoints(step.guide->x1, step.guide->y1, step.guide->x2, step.guide->y2);
        虚线.setVisible(true);
        虚线.ZOrder(0);
    }
}

void LayoutDesigner::标签文字_MouseUp(int index, int, int, double, double) {
    // Replaces kSetAsidePosition, so that later drags of other labels can align with this one.
    labelLeft[static_cast<std::size_t>(index)] = 标签文字[index].Left();
    labelTop[static_cast<std::size_t>(index)] = 标签文字[index].Top();
    虚线.setVisible(false);
    // Gaining the focus selects the whole text through 文字输入区_GotFocus, so typing right after a
    // drag or a plain click replaces the caption.
    if (文字选窗.Visible()) 文字输入区.SetFocus();
}

// ---- The text box ----

// A double quote never reaches a label: it would break the stored layout,
// where texts are written in quotes.  Pasted or set texts lose theirs here.
void LayoutDesigner::文字输入区_Change() {
    const std::string& text = 文字输入区.Text();
    if (text.find('"') != std::string::npos) {
        // Setting the text runs this handler again with the quotes gone, and that second pass
        // writes the caption, hence the return: A"B reaches the label as AB.
        文字输入区.setText(withoutQuotes(text));
        return;
    }
    forms::Label* label = selectedSlot();
    if (!label) {
        色彩选项.setVisible(false);
        return;
    }
    label->setCaption(labelCaptionOf(text));
}

void LayoutDesigner::文字输入区_GotFocus() { 文字输入区.selectAll(); }

void LayoutDesigner::文字输入区_KeyPress(int& keyAscii) {
    if (keyAscii == '"') keyAscii = 0;
}

void LayoutDesigner::文字输入区_KeyUp(int& keyCode, int) {
    // The policy may hold no customer function, so it is tested before the call and an empty name
    // stands in. A text found for the key goes into the box and from there through 文字输入区_Change to
    // the label.
    const std::string customer = policy_.customerName ? policy_.customerName() : std::string();
    if (const auto text = hotkeyText(keyCode, policy_.deliveryNote, customer, today()))
        文字输入区.setText(*text);
}

void LayoutDesigner::文字输入区_MouseMove(int, int, double, double) {
    setHint(policy_.hotkeyHint);
    文字输入区.setBackColor(kTextBoxHighlight);
}

void LayoutDesigner::endTextBoxHighlight() { 文字输入区.setBackColor(kTextBoxNormal); }

void LayoutDesigner::文字选窗_MouseMove(int, int, double, double) {
    endTextBoxHighlight();
    if (policy_.textPanelClearsColourHover) 列印功能区[15].setPicture(forms::Picture());
}

// ---- Font, size, style ----

// A long font name is shown smaller, never cut.
void LayoutDesigner::fitFontBox() { fitComboText(字型, forms::Font{}.size); }

void LayoutDesigner::字型_Click() {
    fitFontBox();
    forms::Label* label = selectedSlot();
    if (!label) {
        色彩选项.setVisible(false);
        return;
    }
    label->setFontName(字型.Text());
}

void LayoutDesigner::大小_Change() {
    if (const auto whole = wholeSizeText(大小.Text())) 大小.setText(*whole);
}

void LayoutDesigner::大小_Click() {
    forms::Label* label = selectedSlot();
    if (!label) {
        色彩选项.setVisible(false);
        return;
    }
    label->setFontSize(numberOf(大小.Text()));
}

void LayoutDesigner::applyStyle(forms::CheckBox& style, int tool, const char* pressedPicture) {
    const bool on = style.Value() == 1;
    列印功能区[tool].setPicture(on ? 图库::picture(pressedPicture) : forms::Picture());
    forms::Label* label = selectedSlot();
    if (!label) {
        色彩选项.setVisible(false);
        return;
    }
    // The box is told apart by its address, so callers must pass the member itself; whatever is
    // neither 粗体 nor 斜体 sets the underline.
    if (&style == &粗体) label->setFontBold(on);
    else if (&style == &斜体) label->setFontItalic(on);
    else label->setFontUnderline(on);
}

void LayoutDesigner::粗体_Click() { applyStyle(粗体, 12, "粗体图"); }
void LayoutDesigner::斜体_Click() { applyStyle(斜体, 13, "斜体图"); }
void LayoutDesigner::底线_Click() { applyStyle(底线, 14, "底线图"); }

// ---- Colour ----

void LayoutDesigner::togglePalette() {
    if (色彩选项.Visible()) {
        色彩选项.setVisible(false);
        return;
    }
    色彩选项.ZOrder(0);
    色彩选项.setVisible(true);
}

void LayoutDesigner::选色_Click() { togglePalette(); }

void LayoutDesigner::色彩选项_MouseUp(int, int, double x, double y) {
    const long long colour = 色彩选项.Point(x, y);
    色彩选项.setVisible(false);
    forms::Label* label = selectedSlot();
    // A negative colour counts as no pick and keeps the label as it was; the palette is closed by
    // then in either case.
    if (!label || colour < 0) return;
    label->setForeColor(static_cast<forms::Color>(colour));
    选色.setBackColor(static_cast<forms::Color>(colour));
}

}  // namespace tallyro
