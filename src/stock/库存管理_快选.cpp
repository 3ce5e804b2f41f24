// The stock window's quick lists: the distinct barcodes or categories, the
// stock records of the chosen one in the chosen order, choosing a record
// and the restock panel beside the pointer.
#include "stock/库存管理.h"

#include "stock/quick_lists.h"

namespace tallyro {

namespace {

int chosenOption(const forms::ControlArray<forms::OptionButton>& options) {
    for (int index : options.indices())
        if (options[index].Value()) return index;
    return 0;
}

}  // namespace

void 库存管理::写入现有种类(int mode) {
    listRefilling = true;
    快选种类.setVisible(false);
    快选种类.Clear();
    快选名称.Clear();
    const QuickKey key = mode == 0 ? QuickKey::Barcode : QuickKey::Category;
    for (std::string& text : quickKeys(stockTable, stockCount, key)) 快选种类.AddItem(std::move(text));
    if (快选种类.ListCount() > 0) {
        快选种类.setListIndex(0);  // the list shows its top, nothing chosen
        快选种类.setListIndex(-1);
    }
    快选种类.setVisible(true);
    listRefilling = false;
    // After a restock the list goes back to the category it was on.
    if (!确定补数.Tag().empty()) 快选种类.setText(确定补数.Tag());
}

void 库存管理::写入现有规格() {
    if (listRefilling) return;
    const std::string chosen = 快选种类.Text();
    共用清单.Clear();
    const QuickKey key = 种类排法[0].Value() ? QuickKey::Barcode : QuickKey::Category;
    const auto sort = static_cast<QuickSort>(chosenOption(名称排法));
    QuickNameList list = buildQuickNameList(stockTable, stockCount, key, chosen, sort);
    快选名称.Clear();
    快选名称.AddItem(std::move(list.lines[0]));
    for (std::size_t k = 0; k < list.records.size(); ++k) {
        快选名称.AddItem(std::move(list.lines[k + 1]));
        快选名称.setItemData(快选名称.NewIndex(), list.records[k]);
    }
}

void 库存管理::种类排法_Click(int index) { 写入现有种类(index); }
void 库存管理::快选种类_Click() { 写入现有规格(); }
void 库存管理::名称排法_Click(int) { 写入现有规格(); }

void 库存管理::快选名称_Click() {
    补货窗.setVisible(false);
    const int line = 快选名称.ListIndex();
    if (line <= 0) {
        功能选项[2].setEnabled(false);
        删除.setEnabled(false);
        操纵说明1.setCaption("说明状况无法修改");
        return;
    }
    const int record = 快选名称.ItemData(line);
    if (chooseRecord(record)) {
        功能选项[2].setEnabled(true);
        删除.setEnabled(true);
    }
    补货窗.setTag(std::to_string(record));
}

void 库存管理::快选名称_MouseMove(int, int, double, double) {
    if (快选名称.ListIndex() == -1) 操纵说明1.setCaption("点击清单资料进行修改或删除");
}

void 库存管理::快选名称_MouseUp(int, int, double x, double y) {
    if (快选名称.ListIndex() <= 0 || 快选名称.ListCount() == 0) return;
    showRestockPanelAt(名称清单窗.Left() + 选项框.Left() + x, 名称清单窗.Top() + 选项框.Top() + y + 420);
}

}  // namespace tallyro
