// Saving the product on the entry form as a new catalogue line, changing the
// chosen product, deleting it, cancelling the form, and loading a stored
// product into the form.  Nothing is announced as done that was not
// written: a failed write shows the file's error and leaves the form, the
// list and the tables as they were.
#include "catalogue/出售设定.h"

#include "catalogue/catalogue_edits.h"
#include "catalogue/entry_rules.h"
#include "catalogue/material_picker.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// A picture name is stored as a text item: a double quote would end it and
// a comma would cut the line for every reader.
std::string withoutQuotesAndCommas(std::string_view text) {
    std::string kept;
    for (char c : text)
        if (c != '"' && c != ',') kept.push_back(c);
    return kept;
}

// The fields of the form and the links of its material rows; field 5, the
// cost, is the caller's.
void fillRowFromForm(出售设定& w, CatalogueRow& row, CatalogueLinks& links) {
    row.barcode = w.条码编号.Text();
    row.category = w.物品类别.Text();
    row.productName = w.商品名称.Text();
    row.spec = w.规格名称.Text();
    row.listPrice = w.定价.Text();
    row.memberPrice = w.会员价.Text();
    row.offerPrice = w.优惠价.Text();
    row.taxAmount = w.税金.Text();
    row.multiBuyCount = w.多件数.Text();
    row.multiBuyPrice = w.多件价.Text();
    row.soldQuantity = w.卖出数量.Text();
    row.saleDeadline = w.出售期限.Text();
    row.remark = w.备注.Text();
    row.pictureFile = w.图档名称.Text();
    for (int k = 0; k < kCatalogueLinkCount; ++k) links[static_cast<std::size_t>(k)] = w.库存量[k].Tag();
}

}  // namespace

// ---- Before a write ----

// Cleaned in the boxes themselves, so the user sees what is stored.
void 出售设定::cleanEntryFields() {
    for (forms::TextBox* box : {&条码编号, &物品类别, &商品名称, &规格名称, &备注})
        if (!box->Text().empty()) box->setText(过滤特殊字元(box->Text()));
    if (!图档名称.Text().empty()) 图档名称.setText(withoutQuotesAndCommas(图档名称.Text()));
}

// A product the next load would drop (no material) or whose offer count was
// just refused is not written: the guidance has told the user what to do.
bool 出售设定::passesGuidance(const forms::CommandButton& button) {
    offerCountRefused_ = false;
    建档流程();
    return button.Visible() && hasMaterials == -1 && !offerCountRefused_;
}

bool 出售设定::deadlineAccepted() {
    if (出售期限.Text().empty() || isCompleteDeadline(出售期限.Text())) return true;
    出售期限_Click();
    setHint("出售期限 输入错误");
    return false;
}

// ---- Add ----

void 出售设定::商品储存_Click() {
    cleanEntryFields();
    if (!passesGuidance(商品储存) || !deadlineAccepted()) return;
    CatalogueRow row;
    CatalogueLinks links;
    fillRowFromForm(*this, row, links);
    if (!appendProduct(row, links, numberOf(出售成本.Tag()))) return;
    showInformation("完成资料纪录", "完成提示");
    恢复预设.setTag("1");
    恢复预设.setEnabled(true);
    查询清单.Clear();
    功能选项[0].setEnabled(true);
    读取档案.setEnabled(true);
}

// ---- Change ----

// The stored cost stays: the total under the material rows is not written
// back, also when the materials changed.  A failed rewrite puts the row back.
void 出售设定::商品修改_Click() {
    const int r = chosenProductIndex;
    if (r < 0 || r >= catalogueCount) return;
    cleanEntryFields();
    if (!passesGuidance(商品修改) || !deadlineAccepted()) return;
    CatalogueRow& row = catalogueTable[static_cast<std::size_t>(r)];
    CatalogueLinks& links = catalogueLinks[static_cast<std::size_t>(r)];
    const CatalogueRow rowBefore = row;
    const CatalogueLinks linksBefore = links;
    fillRowFromForm(*this, row, links);
    if (!储存出售设定()) {
        row = rowBefore;
        links = linksBefore;
        return;
    }
    showInformation("完成资料修改", "完成提示");
    查询清单.Clear();
    功能选项[0].setValue(true);  // the emptied list loads the catalogue afresh
}

// ---- Delete ----

// After a delete the rows have moved: neither the delete button nor the
// modify tab may act on the old row number again.
void 出售设定::删除_Click() {
    const int r = chosenProductIndex;
    if (r < 0 || r >= catalogueCount) return;
    const std::string& name = catalogueTable[static_cast<std::size_t>(r)].productName;
    if (msgBox("确定删除 " + name + " 的资料吗?", MsgButtons::YesNo, MsgIcon::Question, "删除资料") !=
        MsgAnswer::Yes)
        return;
    if (!rewriteCatalogue(rowsWithout(r))) return;
    查询清单.Clear();
    读取档案.setEnabled(true);
    删除.setEnabled(false);
    功能选项[2].setEnabled(false);
}

// ---- Cancel ----

void 出售设定::商品取消_Click() {
    物品类别.setText("");
    商品名称.setText("");
    规格名称.setText("");
    for (int k = 0; k <= 6; ++k) 清单阴影[k].setVisible(false);
    日期选项[1].setVisible(false);
    数字框.setVisible(false);
    增加.setVisible(false);
    功能选项[1].setValue(false);
    功能选项[2].setValue(false);
}

// ---- Loading a stored product ----

// A link whose stock item is gone leaves its row empty; a link several
// stock rows share (batches) takes the first of them.
void 出售设定::loadMaterialRow(int row, const std::string& link) {
    if (!link.empty()) {
        for (int s = 0; s < stockCount; ++s) {
            const StockRow& stock = stockTable[static_cast<std::size_t>(s)];
            if (!linkNames(link, stock)) continue;
            fillMaterialRow(row, stock);
            移除商品[row].setVisible(!stock.productName.empty());
            return;
        }
    }
    clearMaterialRow(row);
}

// The materials first, then the stored fields over what the recount took
// from them; the cost shown is the recount's, from today's purchase prices.
void 出售设定::写入修改资料() {
    const int r = chosenProductIndex;
    if (r < 0 || r >= catalogueCount) return;
    const CatalogueLinks& links = catalogueLinks[static_cast<std::size_t>(r)];
    for (int k = 0; k < kMaterialRows; ++k) loadMaterialRow(k, links[static_cast<std::size_t>(k)]);
    查询出售成本();

    const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(r)];
    出售期限.setText(row.saleDeadline);
    条码编号.setTextSelected(row.barcode);  // the modify tab focuses it first: a scan replaces it
    物品类别.setText(row.category);
    商品名称.setText(row.productName);
    规格名称.setText(row.spec);
    定价.setText(row.listPrice);
    会员价.setText(row.memberPrice);
    优惠价.setText(row.offerPrice);
    税金.setText(row.taxAmount);
    多件数.setText(row.multiBuyCount);
    多件价.setText(row.multiBuyPrice);
    卖出数量.setText(row.soldQuantity);
    卖出改窗.setVisible(true);
    备注.setText(row.remark);
    图档名称.setText(row.pictureFile);
    if (查询种类.ListCount() >= 1) 查询种类.setVisible(true);
}

}  // namespace tallyro
