// The designer's stored layouts: saving the labels and the layout-wide
// values into a slot of the print-layout file, loading a slot back, the
// marker of the slot used last, the print memory that remembers it across
// runs, and the copies box (the delivery note's kept for the counter).
#include "printing/layout_designer.h"

#include <algorithm>
#include <cstdint>

#include "counter/delivery_note.h"
#include "frame/list_print.h"
#include "frame/window_frame.h"
#include "platform/forms/entry_edit.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "printing/paper_sheet.h"
#include "printing/sheet_print.h"
#include "stores/layout_store.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

using namespace layout_field;

// Stored in place of the current customer name and date by storedLabelText and turned back by
// applyLabelRecord. Saved layouts hold these very texts, so after a change here the older records
// would load them as plain captions.
constexpr const char* kCustomerPlaceholder = "客户标签";
constexpr const char* kDatePlaceholder = "日期标签";
constexpr forms::Color kMarkerColour = forms::rgb(128, 128, 255);

std::string flag(bool on) { return on ? "1" : "0"; }
// A place beyond the end of the text counts as off, so a short or empty field needs no check by
// the caller: of "10" the third flag is off.
bool flagAt(const std::string& flags, std::size_t i) { return i < flags.size() && flags[i] == '1'; }

}  // namespace

// ---- Saving ----

std::string LayoutDesigner::storedLabelText(const forms::Label& label) const {
    const std::string& caption = label.Caption();
    if (!policy_.deliveryNote && policy_.customerName) {
        const std::string customer = policy_.customerName();
        // An empty customer name is not matched, or each empty label would be stored as the
        // customer placeholder.
        if (!customer.empty() && caption == customer) return kCustomerPlaceholder;
    }
    // Any caption that isDate accepts is stored as the placeholder, a date typed by hand included,
    // so it comes back as the date of the day it is loaded.
    if (isDate(caption)) return kDatePlaceholder;
    return withoutQuotes(caption);
}

PrintLayoutRecord LayoutDesigner::recordOf(int slot, const forms::Label& label) const {
    PrintLayoutRecord row;
    row[layoutSlot] = std::to_string(slot);
    row[fontName] = label.FontName();
    row[fontSize] = numberText(label.FontSize());
    // Bold, italic and underline in this order, as applyLabelRecord reads them by position: bold
    // with underline gives "101".
    row[fontStyle] = flag(label.FontBold()) + flag(label.FontItalic()) + flag(label.FontUnderline());
    const int paper = chosenPaper();
    row[paperSize] = paper >= 0 ? kLayoutPaperNames[paper] : "";
    // One field serves two ends: 0 or 1 for the direction, or the sheet's height for dot-matrix
    // paper, which is only upright. applyLayoutWideValues tells them apart by size, so a stored
    // 12000 is taken as a height.
    if (paper == kDotMatrixPaper) row[paperOrientation] = numberText(列印纸张.Height());
    else if (列印方向[0].Value()) row[paperOrientation] = "0";
    else if (列印方向[1].Value()) row[paperOrientation] = "1";
    // Written as a signed 32-bit number, so a colour with its top bit set comes out negative:
    // 0x80000012 is stored as -2147483630. applyLabelRecord goes back through the same type.
    row[labelColour] = std::to_string(static_cast<int32_t>(label.ForeColor()));
    row[labelText] = storedLabelText(label);
    row[textTop] = numberText(label.Top());
    row[textLeft] = numberText(label.Left());
    row[tableTop] = numberText(列印位置.Top());
    row[tableLeft] = numberText(列印位置.Left());
    row[titleGap] = 标题距离.Text();
    row[rowGap] = 上下距离.Text();
    row[columnGap] = 左右距离.Text();
    row[tableFlags] = flag(表格状态.Value() == 1) + flag(备注状态.Value() == 1) + flag(总计状态.Value() == 1);
    row[layout_field::tableTextSize] = 文字大小.Text();
    return row;
}

int LayoutDesigner::chosenPaper() const {
    for (int i = 0; i < 4; ++i)
        if (纸张大小.exists(i) && 纸张大小[i].Value()) return i;
    return -1;
}

void LayoutDesigner::储存选项_Click(int slot) {
    std::vector<PrintLayoutRecord> rows;
    for (int i = 0; i < labelCount && i < kLabelSlots; ++i)
        if (标签文字[i].Visible()) rows.push_back(recordOf(slot, 标签文字[i]));
    // Tested before replaceLayoutSlot, so that a sheet without visible labels can't replace what
    // the slot holds.
    if (rows.empty()) {
        showExclamation("尚未建立文字标签，无法储存排列", "错误提示");
        return;
    }
    // On failure the marker, the print memory and the open panel stay as they were.
    if (!replaceLayoutSlot(slot, rows)) return;
    markSlot(slot);
    rememberSlot(slot);
    showInformation("完成 列印标签记录", "完成提示");
    closeSlotPanel(储存选窗);
}

// The cover laid over the strip with the panel goes with it.
void LayoutDesigner::closeSlotPanel(forms::PictureBox& panel) {
    panel.setVisible(false);
    无效区.setVisible(false);
}

void LayoutDesigner::markSlot(int slot) {
    for (int k = policy_.firstSlot; k < policy_.firstSlot + 6; ++k)
        储存选项[k].setForeColor(k == slot ? kMarkerColour : forms::kWindowText);
}

void LayoutDesigner::rememberSlot(int slot) {
    printMemory[static_cast<std::size_t>(policy_.memoryElement)] = std::to_string(slot);
    储存列印记忆();
}

void LayoutDesigner::储存列印记忆() {
    settings[settingsElement::printMemoryText] = printMemoryText();
    储存设定资料();
}

// ---- Loading ----

void LayoutDesigner::读取选项_Click(int slot) {
    std::vector<const PrintLayoutRecord*> rows;
    for (int i = 0; i < printLayoutCount && i < kPrintLayoutCapacity; ++i) {
        const PrintLayoutRecord& row = printLayouts[static_cast<std::size_t>(i)];
        if (numberOf(row[layoutSlot]) == slot) rows.push_back(&row);
    }
    // Nothing has been changed yet, so an empty slot leaves the labels on the sheet as they are.
    if (rows.empty()) {
        showExclamation("空白区 : 此记录区中尚未 储存排列 记录", "空白区");
        return;
    }
    for (int i = 0; i < kLabelSlots; ++i) {
        标签文字[i].setCaption("");
        标签文字[i].setVisible(false);
    }
    // labelCount doubles as the index of the label being filled; applyLabelRecord files the
    // label's place under it, so it may go up only after that call.
    labelCount = 0;
    for (const PrintLayoutRecord* row : rows) {
        applyLabelRecord(*row, 标签文字[labelCount]);
        if (labelCount == 0) applyLayoutWideValues(*row);
        标签文字[labelCount].setVisible(true);
        if (++labelCount == kLabelSlots) break;
    }
    列印功能区[11].setVisible(false);
    列印预览();
    列印功能区[4].setEnabled(true);
    markSlot(slot);
    rememberSlot(slot);
    closeSlotPanel(读取选窗);
}

void LayoutDesigner::applyLabelRecord(const PrintLayoutRecord& row, forms::Label& label) {
    forms::Font font;
    font.name = row[fontName];
    font.size = static_cast<double>(strictByteValue(row[fontSize]).value_or(0));
    font.bold = flagAt(row[fontStyle], 0);
    font.italic = flagAt(row[fontStyle], 1);
    font.underline = flagAt(row[fontStyle], 2);
    label.setFont(font);
    label.setForeColor(static_cast<forms::Color>(static_cast<int32_t>(roundHalfEven(numberOf(row[labelColour])))));
    const std::string& text = row[labelText];
    // On the delivery note the customer placeholder is not turned back and loads as plain text.
    if (text == kCustomerPlaceholder && !policy_.deliveryNote && policy_.customerName)
        label.setCaption(policy_.customerName());
    else if (text == kDatePlaceholder)
        label.setCaption(dateText(today()));
    else
        label.setCaption(text);
    label.setTop(numberOf(row[textTop]));
    label.setLeft(numberOf(row[textLeft]));
    const auto n = static_cast<std::size_t>(labelCount);
    if (n < labelTop.size()) {
        // 标签文字_MouseMove hands these places to dragWithGuides, so other labels can align with a
        // loaded one before it is ever dragged.
        labelTop[n] = label.Top();
        labelLeft[n] = label.Left();
    }
}

// Paper, table place, gaps, switches and text size from the slot's first row.
void LayoutDesigner::applyLayoutWideValues(const PrintLayoutRecord& row) {
    // Reset first: sizeSheet reads this tag when it sizes the sheet, and the choices below can
    // start that step, so a length left from an earlier layout would otherwise carry over.
    列印纸张.setTag("0");
    const double orientation = numberOf(row[paperOrientation]);
    if (orientation == 0) 列印方向[0].setValue(true);
    else if (orientation == 1) 列印方向[1].setValue(true);
    else if (orientation > 1) 列印纸张.setTag(numberText(orientation));
    for (int i = 0; i < 4; ++i) {
        // A stored name that matches none leaves the paper as it was chosen before. Dot-matrix
        // paper is set upright here because its direction field held the length instead.
        if (row[paperSize] != kLayoutPaperNames[i]) continue;
        纸张大小[i].setValue(true);
        if (i == kDotMatrixPaper) 列印方向[0].setValue(true);
    }
    列印位置.setTop(numberOf(row[tableTop]));
    列印位置.setLeft(numberOf(row[tableLeft]));
    标题距离.setText(numberText(numberOf(row[titleGap])));
    上下距离.setText(numberText(numberOf(row[rowGap])));
    左右距离.setText(numberText(numberOf(row[columnGap])));
    表格状态.setValue(flagAt(row[tableFlags], 0) ? 1 : 0);
    备注状态.setValue(flagAt(row[tableFlags], 1) ? 1 : 0);
    总计状态.setValue(flagAt(row[tableFlags], 2) ? 1 : 0);
    文字大小.setText(numberText(numberOf(row[layout_field::tableTextSize])));
}

// ---- Copies ----

void LayoutDesigner::createCopies() {
    列印份数.Move(105, 120, 435, 240);
    列印份数.setFigureBound(FigureBound::upTo(kMostCopies), "份数");
    列印份数.setText("1");
    const char* const arrows[2] = {"▲", "▼"};
    for (int k = 0; k < 2; ++k) {
        forms::CommandButton& button = 份数按钮.add(k);
        button.setCaption(arrows[k]);
        button.Move(105 + 225.0 * k, 420, 210, 240);
        // A full-width arrow steps its size down to the narrow button's room.
        fitButtonCaption(button, button.Font().size);
    }
    份数按钮[1].setEnabled(false);
    if (!policy_.keepsCopies) return;
    const std::string kept = keptDeliveryNoteCopies();
    // A kept count of 1 or less leaves the 1 set above, with the lower button off.
    if (sheetCopies(kept) > 1) {
        列印份数.setText(kept);
        份数按钮[1].setEnabled(true);
    }
}

void LayoutDesigner::份数按钮_Click(int index) {
    forms::stepEntry(列印份数, index == 0 ? oneCopyMore(列印份数.Text()) : oneCopyFewer(列印份数.Text()));
    份数按钮[1].setEnabled(numberOf(列印份数.Text()) != 1);
}

void LayoutDesigner::列印份数_Change() {
    if (policy_.keepsCopies) keepDeliveryNoteCopies(列印份数.Text());
}

// Enter or Esc in the box closes the pop-up with the copies as they stand
// (each change is taken at once), and the focus goes back where it was.
void LayoutDesigner::列印份数_KeyPress(int& keyAscii) {
    if (keyAscii == 13 || keyAscii == 27) {
        keyAscii = 0;
        closeCopies();
        return;
    }
    if (keyAscii == 8 || keyAscii == 9) return;
    if (keyAscii < '0' || keyAscii > '9') keyAscii = 0;
}

// Esc on a step button closes the pop-up too; Enter and Space press it.
void LayoutDesigner::份数按钮_KeyDown(int, int& keyCode, int) {
    if (keyCode != forms::key::Escape) return;
    keyCode = 0;
    closeCopies();
}

void LayoutDesigner::closeCopies() {
    // Tag "3" is the copies panel in slidingPanel. Its slide is stopped and the tag set to "0",
    // which stands for no panel, so a late tick moves nothing; another panel's slide runs on.
    if (功能滑出.Tag() == "3") {
        功能滑出.setEnabled(false);
        功能滑出.setTag("0");
    }
    份数选窗.setVisible(false);
}

}  // namespace tallyro
