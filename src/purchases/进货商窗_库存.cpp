// Giving stock batches without a supplier one: the assignment panel lists
// them, the user moves the items to assign into the right list, picks a
// supplier from the address book and saves.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/forms/control_metrics.h"
#include "platform/services.h"
#include "purchases/supplier_assignment.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr double kLineRoom = forms::metrics::kListLineRoom * forms::kTwipsPerPixel;
// The supplier field shows the longest name an address-book company takes,
// twelve Chinese characters, whole.
constexpr const char* kWidestSupplier = "国国国国国国国国国国国国";
constexpr double kFieldRoom =
    2 * (forms::metrics::kSunkenBorder + forms::metrics::kEditMargin) * forms::kTwipsPerPixel;
constexpr double kFieldLeft = 780, kButtonGap = 60, kBoxEdge = 120;

void moveLine(forms::ListBox& from, forms::ListBox& to) {
    const int index = from.ListIndex();
    if (index < 0) return;
    const std::string line = from.List(index);
    from.setListIndex(-1);
    to.AddItem(line);
    from.RemoveItem(index);
}

}  // namespace

void 进货商窗::createAssignmentPanel() {
    placePictureButton(查询库存, "查询库存_凸", 5340, 390);
    查询库存.setToolTipText("为没有进货商的库存品 设定进货商");
    未确认库存.Move(240, 600, 5295, 6690);
    未确认库存.setFont({"宋体", 9});
    确认库存.Move(5760, 1140, 5295, 6150);
    确认库存.setFont({"宋体", 9});
    // The caption and its shadow lead the supplier field; the refresh and
    // save buttons follow it.
    进货厂商.Move(kFieldLeft, 195, forms::textWidth(进货厂商.Font(), kWidestSupplier) + kFieldRoom, 315);
    placeCaption(标签.add(1, &厂商选框), "进货商", 135, 255).setForeColor(forms::rgb(160, 176, 224));
    placeCaption(标签.add(0, &厂商选框), "进货商", 120, 240).setForeColor(forms::rgb(0, 19, 140));
    placeCaption(标签.add(2), "下列库存品 为上面厂商", 5760, 915);
    重新排列.setLeft(进货厂商.Left() + 进货厂商.Width() + kButtonGap);
    const double saveLeft = 重新排列.Left() + 重新排列.Width() + kButtonGap;
    placePictureButton(储存库存厂商, "储存_凸", saveLeft, 135, 975, 435);
    储存灰.setLeft(saveLeft);
    储存灰.ZOrder(0);
    厂商选框.setWidth(saveLeft + 储存库存厂商.Width() + kBoxEdge);

    查询库存.Click = [this] { 查询库存_Click(); };
    // A line moves when the button is released on it: moved at the press,
    // the press would go on to choose the line that took its place.
    未确认库存.MouseUp = [this](int b, int s, double x, double y) { 未确认库存_MouseUp(b, s, x, y); };
    确认库存.MouseUp = [this](int b, int s, double x, double y) { 确认库存_MouseUp(b, s, x, y); };
    进货厂商.Click = [this] { 进货厂商_Click(); };
    储存库存厂商.MouseDown = [this](int b, int s, double x, double y) { 储存库存厂商_MouseDown(b, s, x, y); };
    储存库存厂商.MouseUp = [this](int b, int s, double x, double y) { 储存库存厂商_MouseUp(b, s, x, y); };
}

// The entry panel goes with its cell editor and pop-ups: a value being
// typed into a cell is dropped, as a press on the grid drops it.
void 进货商窗::查询库存_Click() {
    hideEntryPopups();
    hideEntryPanel();
    进货厂商.setText("");
    未确认库存.Clear();
    确认库存.Clear();
    储存灰.setVisible(true);
    const std::vector<std::string> keys = keysWithoutSupplier();
    未确认库存.AddItems(keys);
    if (keys.empty()) {
        showExclamation("库存商品资料 都已经 设定好厂商，尚未发现，无设定的库存资料", "无需设定 提示");
        return;
    }
    double widest = 0;
    for (const std::string& key : keys) widest = std::max(widest, forms::textWidth(未确认库存.Font(), key));
    const AssignmentLists lists = assignmentLists(widest, kLineRoom, 未确认库存.Left(), 修改排列窗.Width());
    未确认库存.setWidth(lists.leftWidth);
    确认库存.setLeft(lists.rightLeft);
    确认库存.setWidth(lists.rightWidth);
    厂商选框.setLeft(lists.rightLeft);
    标签[2].setLeft(lists.rightLeft);
    coverLowerHalf(true);
    修改排列窗.setVisible(true);
    修改排列窗.ZOrder(0);
}

void 进货商窗::未确认库存_MouseUp(int, int, double, double) {
    moveLine(未确认库存, 确认库存);
    if (!进货厂商.Text().empty() && 确认库存.ListCount() > 0) 储存灰.setVisible(false);
}

void 进货商窗::确认库存_MouseUp(int, int, double, double) {
    moveLine(确认库存, 未确认库存);
    if (确认库存.ListCount() == 0) 储存灰.setVisible(true);
}

void 进货商窗::进货厂商_Click() { 读取通讯簿(); }

// The pressed face shows while the button is held; hiding it under the
// pointer would lose the release.
void 进货商窗::储存库存厂商_MouseDown(int, int, double, double) {
    储存库存厂商.setPicture(forms::图库::picture("储存_凹"));
}

// Only batches still without a supplier get it: a batch of the same item
// bought from another supplier keeps its own.  A failed write puts the
// table back as the file still has it.
void 进货商窗::储存库存厂商_MouseUp(int, int, double, double) {
    储存库存厂商.setPicture(forms::图库::picture("储存_凸"));
    std::vector<std::string> keys;
    for (int i = 0; i < 确认库存.ListCount(); ++i) keys.push_back(确认库存.List(i));
    const std::vector<StockRow> before(stockTable.begin(), stockTable.begin() + stockCount);
    assignSupplier(keys, 进货厂商.Text());
    if (!储存库存商品()) {
        std::copy(before.begin(), before.end(), stockTable.begin());
        return;
    }
    showInformation("完成清单中，库存商品记录", "完成提示");
    储存灰.setVisible(true);
    进货厂商.setText("");
    确认库存.Clear();
}

}  // namespace tallyro
