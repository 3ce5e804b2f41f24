// The stock materials of the product on the entry form: the stock list with
// its category and name filters, putting a stock line into the first free
// material row, removing a row, and the recount of the rows with their cost
// and the identity they give the product.
#include "catalogue/出售设定.h"

#include "catalogue/catalogue_list.h"
#include "catalogue/material_picker.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr forms::Color kMarkColor = forms::rgb(128, 0, 0);
constexpr forms::Color kMarkHoverColor = forms::rgb(255, 0, 0);
constexpr int kOfferCaption = 8;  // "多件优待价 :"

}  // namespace

// ---- The stock list and its filters ----

// Every stock list line names its stock row by index: a table read again
// gets its list built again, an empty one none at all.
void 出售设定::loadStock() {
    if (!fileExists(kStockFile)) return;
    读取库存商品();
    if (stockCount > 0) {
        写入库存种类();
        return;
    }
    查询种类.Clear();
    查询名称.Clear();
    库存清单.Clear();
    pickerRows.clear();
}

void 出售设定::写入库存种类() {
    共用清单.Clear();
    for (const std::string& category : distinctStockCategories()) 共用清单.AddItem(category);
    if (共用清单.ListCount() == 0) return;
    查询种类.Clear();
    for (int i = 0; i < 共用清单.ListCount(); ++i) 查询种类.AddItem(共用清单.List(i));
    查询种类.AddItem(kAllCategories, 0);
    查询种类.setText(kNoStockCategory);
    库存排列();
}

// The names of the chosen category, the one met last in the stock first.
void 出售设定::查询种类_Click() {
    查询名称.Clear();
    查询名称.setText("");
    for (const std::string& name : stockNamesNewestFirst(查询种类.Text())) 查询名称.AddItem(name);
    if (查询名称.ListCount() == 0) {
        查询名称.setVisible(false);
    } else {
        查询名称.setVisible(true);
        查询名称.setText(kNoStockName);
    }
    库存排列();
}

void 出售设定::查询名称_Click() { 库存排列(); }

void 出售设定::库存排列() {
    数字框.setVisible(false);
    MaterialPicker picker = buildMaterialPicker(查询种类.Text(), 查询名称.Text());
    库存清单.Clear();
    库存清单.setHorizontalExtent(1300);  // while the list is empty: nothing to re-measure
    for (std::string& line : picker.lines) 库存清单.AddItem(std::move(line));
    pickerRows = std::move(picker.rows);
}

void 出售设定::库存清单_MouseMove(int, int, double, double) {
    setHint(hasMaterials == 0 ? "(点击二下) 库存清单，插入要出售的库存材料" : "");
}

// ---- Material rows ----

// The stock line double-clicked goes into the first free row, taken from
// the stock table itself; with every row taken nothing goes in.
void 出售设定::库存清单_DblClick() {
    const int line = 库存清单.ListIndex();
    if (line < 1) return;
    const int dataRow = 库存清单.ListCount() - 1 - line;
    if (dataRow < 0 || dataRow >= static_cast<int>(pickerRows.size())) return;
    const StockRow& stock = stockTable[static_cast<std::size_t>(pickerRows[static_cast<std::size_t>(dataRow)])];
    for (int k = 0; k < kMaterialRows; ++k) {
        if (!库存材料[k].Caption().empty()) continue;
        fillMaterialRow(k, stock);
        break;
    }
    查询出售成本();
}

// The values come unpadded from the stock row itself, not from the list line.
void 出售设定::fillMaterialRow(int row, const StockRow& stock) {
    移除商品[row].setTag(stock.barcode);
    库存材料[row].setCaption(stock.productName);
    库存材料[row].setTag(stock.category);
    库存进价[row].setTag(stock.spec);
    库存进价[row].setCaption(stock.purchasePrice);
    库存量[row].setCaption(stock.quantity);
    库存量[row].setTag(stock.category + stock.productName + stock.spec);
    fitMaterialRow(row);
    移除商品[row].setVisible(true);
}

double 出售设定::quantityColumnRight() const { return 栏位标签[kOfferCaption].Left() - kMaterialGap; }

double 出售设定::priceColumnRight() const { return quantityColumnRight() - kQuantityColumn - kMaterialGap; }

// The figures stand at the right of their columns, as figures do, at the
// design size up to the widest the column holds; the name takes the room
// its row's price leaves it, stepping its size down only as far as it must.
void 出售设定::fitMaterialRow(int row) {
    constexpr double kDesignSize = 9;
    auto placeFigure = [](forms::Label& figure, double right, double room) {
        fitCaptionSize(figure, kDesignSize, room);
        figure.setLeft(right - figure.Width());
    };
    placeFigure(库存量[row], quantityColumnRight(), kQuantityColumn);
    placeFigure(库存进价[row], priceColumnRight(), kPriceColumn);
    fitCaptionSize(库存材料[row], kDesignSize, 库存进价[row].Left() - 库存材料[row].Left() - kMaterialGap);
}

void 出售设定::clearMaterialRow(int row) {
    移除商品[row].setTag("");
    库存材料[row].setCaption("");
    库存材料[row].setTag("");
    库存进价[row].setTag("");
    库存进价[row].setCaption("");
    库存量[row].setCaption("");
    库存量[row].setTag("");
    移除商品[row].setVisible(false);
}

// The other rows keep their places: the gap is filled by the next insertion.
void 出售设定::移除商品_MouseUp(int index, int, int, double, double) {
    clearMaterialRow(index);
    查询出售成本();
}

void 出售设定::移除商品_MouseDown(int index, int, int, double, double) {
    移除商品[index].setForeColor(kMarkColor);
}

void 出售设定::移除商品_MouseMove(int index, int, int, double, double) {
    移除商品[index].setForeColor(kMarkHoverColor);
}

void 出售设定::建立表_MouseMove(int, int, double, double) {
    for (int i = 0; i < kMaterialRows; ++i) 移除商品[i].setForeColor(kMarkColor);
}

void 出售设定::建立表_MouseUp(int, int, double, double) { 数字框.setVisible(false); }

// ---- Count, cost and identity ----

// The identity fields take what every counted material shares and are
// emptied where two differ; each write runs the field's own change.
void 出售设定::查询出售成本() {
    std::array<MaterialRow, kMaterialRows> rows;
    for (int i = 0; i < kMaterialRows; ++i)
        rows[static_cast<std::size_t>(i)] = {移除商品[i].Tag(), 库存材料[i].Tag(), 库存材料[i].Caption(),
                                             库存进价[i].Tag(), 库存进价[i].Caption()};
    const MaterialTotals totals = materialTotals(rows);
    共计售量.setTag(std::to_string(totals.count));
    出售成本.setTag(numberText(totals.cost));
    if (totals.identity) {
        条码编号.setText(totals.identity->barcode);
        物品类别.setText(totals.identity->category);
        商品名称.setText(totals.identity->productName);
        规格名称.setText(totals.identity->spec);
    }
    共计售量.setCaption("共计数量 " + 共计售量.Tag());
    出售成本.setCaption("共计成本 " + 出售成本.Tag());
    hasMaterials = totals.count > 0 ? -1 : 0;
    建档流程();
}

}  // namespace tallyro
