// The category reorder: the categories are placed one by one into a new
// order, and the catalogue file is written again with the products grouped
// by category in that order; the file as it was is kept as a backup the
// user can restore by hand.
#include "catalogue/出售设定.h"

#include <algorithm>

#include "catalogue/catalogue_edits.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/catalogue_store.h"

namespace tallyro {

namespace {

// The design width of the two lists, the panel's design left, the gap
// around and between the lists, and the margin the panel keeps inside the
// window (that of the other panels).
constexpr double kListWidth = 2895;
constexpr double kReorderLeft = 2520;
constexpr double kReorderGap = 240;
constexpr double kReorderMargin = 240;
constexpr const char* kSaved =
    "完成出售资料排列修改 并备份修改前的记录档案\r\n"
    "\r\n"
    "若修改后出现出售资料故障或遗失、可在程式 出售资料\\ 目录下\r\n"
    "1 : 将 [出售设定] 档案删除\r\n"
    "2 : 将 [出售设定_修改前备份] 档案名称改成 [出售设定] 就可恢复修改前资料";

}  // namespace

// Both lists start afresh from the catalogue in memory; an empty catalogue
// shows nothing.
void 出售设定::调整排列_Click() {
    closeTabPanels();
    历史宽度.setTag(numberText(kListWidth));
    预设排列.Clear();
    修改排列.Clear();
    if (catalogueCount >= 1) {
        预设排列.setVisible(false);
        double widest = kListWidth;
        for (std::string& category : categoriesInTableOrder()) {
            历史宽度.setCaption(category);
            widest = std::max(widest, 历史宽度.Width());
            预设排列.AddItem(std::move(category));
        }
        历史宽度.setTag(numberText(widest));
        预设排列.setVisible(true);
    }
    预设排列.setListIndex(-1);
    储存新排列.setEnabled(false);
    if (预设排列.ListCount() < 1) return;
    修改排列窗.ZOrder(0);
    修改排列窗.setVisible(true);
    placeReorderPanel();
}

// A category wider than the design lists widens both to its width and a
// margin, and what lies right of the current order moves along; narrower
// ones leave the layout as it is.  The panel stays inside the window: it
// moves left as far as the window's margin, and where even that leaves too
// little room the lists take what there is and their lines scroll sideways,
// so that 储存 and the close mark stay in reach.
void 出售设定::placeReorderPanel() {
    const double widest = numberOf(历史宽度.Tag());
    if (widest > kListWidth) {
        const double room = Width() - 2 * kReorderMargin;
        widenReorderLists(std::min(widest + 720, (room - 3 * kReorderGap) / 2));
    }
    修改排列窗.setLeft(std::clamp(Width() - kReorderMargin - 修改排列窗.Width(), kReorderMargin, kReorderLeft));
    // Categories move between the lists: each list takes any of them whole.
    for (forms::ListBox* list : {&预设排列, &修改排列}) scrollSidewaysWhenNarrow(*list, widest);
    修改排列窗.Cls();
    drawPanelFrame(修改排列窗, 修改排列窗.Width(), 修改排列窗.Height());
}

void 出售设定::widenReorderLists(double listWidth) {
    预设排列.setWidth(listWidth);
    修改排列.setLeft(预设排列.Width() + 预设排列.Left() + kReorderGap);
    标签[3].setLeft(修改排列.Left() + 120);
    修改排列.setWidth(预设排列.Width());
    修改排列窗.setWidth(修改排列.Width() + 修改排列.Left() + kReorderGap);
    储存新排列.setLeft(修改排列窗.Width() - 储存新排列.Width() - kReorderGap);
    关闭视窗[2].setLeft(修改排列窗.Width() - 关闭视窗[2].Width() - kReorderGap);
    重新排列.setLeft(修改排列.Left());
}

// The chosen category goes to the end of the new order; the save is possible
// once every category is placed.
void 出售设定::预设排列_MouseUp(int, int, double, double) {
    const int chosen = 预设排列.ListIndex();
    if (chosen < 0) return;
    修改排列.AddItem(预设排列.List(chosen));
    预设排列.RemoveItem(chosen);
    储存新排列.setEnabled(预设排列.ListCount() == 0);
}

// A category taken back goes to the end of the current order.
void 出售设定::修改排列_Click() {
    const int chosen = 修改排列.ListIndex();
    if (chosen < 0) return;
    预设排列.AddItem(修改排列.List(chosen));
    修改排列.RemoveItem(chosen);
    储存新排列.setEnabled(false);
}

// The new file is made whole before anything on disk changes; the list is
// emptied so that it is built again from the regrouped rows.
void 出售设定::储存新排列_Click() {
    储存新排列.setEnabled(false);
    std::vector<std::string> placed;
    for (int i = 0; i < 修改排列.ListCount(); ++i) placed.push_back(修改排列.List(i));
    if (!rewriteCatalogueKeepingBackup(rowsByCategories(placed))) {
        储存新排列.setEnabled(预设排列.ListCount() == 0);
        return;
    }
    showExclamation(kSaved, "完成提示");
    修改排列窗.setVisible(false);
    查询清单.Clear();
    读取档案.setEnabled(true);
}

// ---- Pictures and hints ----

void 出售设定::重新排列_MouseDown(int, int, double, double) { 重新排列.setPicture(forms::图库::picture("取消图", 2)); }

void 出售设定::重新排列_MouseMove(int, int, double, double) {
    重新排列.setPicture(forms::图库::picture("取消图", 1));
    setHint("点击 此按钮 清除 修改后清单内容，重新输入");
}

void 出售设定::重新排列_MouseUp(int, int, double, double) { 调整排列_Click(); }

void 出售设定::预设排列_MouseMove(int, int, double, double) {
    setHint("滑鼠点击左键、将清单中的种类、插入到右边清单中、请依照顺序进行加入");
}

void 出售设定::修改排列_MouseMove(int, int, double, double) {
    setHint("若插入的种类顺序错误可用滑鼠点击，将种类返回左边清单中");
}

void 出售设定::修改排列窗_MouseMove(int, int, double, double) {
    关闭视窗[2].setPicture(forms::图库::picture("关闭暗"));
    重新排列.setPicture(forms::图库::picture("取消图", 0));
    setHint("");
}

}  // namespace tallyro
