// The designer's table switches and their captions, the table text size,
// the delivery note's column ticks kept in the settings, the selection
// marker that shows the text panel, and the steps the hosts' openings
// share: the font list, the load tool, the remembered slot and the bar.
#include "printing/layout_designer.h"

#include "platform/forms/fonts.h"
#include "platform/number.h"
#include "stores/layout_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

// ---- Table switches and text size ----

void LayoutDesigner::showSwitchCaption(const forms::CheckBox& tableSwitch, int caption) {
    设定显字[caption].setCaption(tableSwitch.Value() == 1 ? "显示" : "隐藏");
    if (!读取选窗.Visible()) 列印预览();
}

void LayoutDesigner::表格状态_Click() { showSwitchCaption(表格状态, 0); }
void LayoutDesigner::备注状态_Click() { showSwitchCaption(备注状态, 1); }
void LayoutDesigner::总计状态_Click() { showSwitchCaption(总计状态, 2); }

void LayoutDesigner::文字大小_Click() { 列印预览(); }

// ---- The delivery note's columns ----

void LayoutDesigner::列印显项_Click(int) {
    if (policy_.hostLoading && policy_.hostLoading()) return;
    std::string items = "00";
    for (int k = 0; k < 8; ++k) items += 列印显项[k].Value() == 1 ? '1' : '0';
    items += "00";
    settings[settingsElement::deliveryNoteItems] = items;
    储存设定资料();
    列印预览();
}

void LayoutDesigner::关闭列设_Click() { 显示设定窗.setVisible(false); }

// ---- Selection marker ----

void LayoutDesigner::点选_Change() {
    const bool selected = !点选.Text().empty();
    文字选窗.setVisible(selected);
    列印功能区[11].setVisible(selected);
}

// ---- Steps of the openings ----

void LayoutDesigner::fillFontList() {
    if (字型.ListCount() > 0) return;
    std::vector<std::string> fonts;
    for (std::string& family : forms::installedFontFamilies())
        if (family.empty() || family.front() != '@') fonts.push_back(std::move(family));
    字型.AddItems(std::move(fonts));
}

void LayoutDesigner::offerStoredLayouts() {
    if (fileExists(kPrintLayoutFile)) 列印功能区[5].setEnabled(true);
    else setHint("需 [标签] - [＋增加] 后才能进行 [储存排列]");
}

void LayoutDesigner::selectRememberedSlot() {
    const double slot = numberOf(printMemory[static_cast<std::size_t>(policy_.memoryElement)]);
    const int first = policy_.firstSlot;
    for (int k = first; k < first + 6; ++k)
        if (slot == k) 读取选项[k].setValue(true);
}

void LayoutDesigner::showSettingsBar() {
    if (纸张设定窗.Visible()) return;
    列印纸张.setTop(列印纸张.Top() + 纸张设定窗.Height());
    色彩选项.Move(policy_.paletteLeft, policy_.paletteTop);
    纸张设定窗.setVisible(true);
    纸张设定窗.ZOrder(0);
    指标.setTop(指标.Top() + 纸张设定窗.Height());
    if (卷轴上下.Visible()) placeVerticalBar();
    setVerticalReach();
}

void LayoutDesigner::hideSettingsBar() {
    if (!纸张设定窗.Visible()) return;
    色彩选项.setVisible(false);
    纸张设定窗.setVisible(false);
    列印纸张.setTop(列印纸张.Top() - 纸张设定窗.Height());
    指标.setTop(指标.Top() - 纸张设定窗.Height());
    if (卷轴上下.Visible()) placeVerticalBar();
    setVerticalReach();
}

}  // namespace tallyro
