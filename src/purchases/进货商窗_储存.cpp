// Saving the entry grid: the save button, the checks of every row before
// anything is written, the save itself and the refreshes after it.
#include "purchases/进货商窗.h"

#include "platform/dates.h"
#include "platform/services.h"
#include "purchases/purchase_saving.h"

namespace tallyro {

void 进货商窗::createPurchaseViews() {
    createYearTable();
    createMonthlyTable();
    createSplitterPieces();
    进货储存.MouseDown = [this](int b, int s, double x, double y) { 进货储存_MouseDown(b, s, x, y); };
    进货储存.MouseUp = [this](int b, int s, double x, double y) { 进货储存_MouseUp(b, s, x, y); };
}

// The button shows its pressed face while held.  It stays shown: a button
// hidden under the pointer would lose the release that saves.
void 进货商窗::进货储存_MouseDown(int, int, double, double) {
    进货储存.setPicture(forms::图库::picture("进货储存_凹"));
}

void 进货商窗::进货储存_MouseUp(int, int, double, double) {
    进货储存.setPicture(forms::图库::picture("进货储存_凸"));
    进货储存.setVisible(true);
    savePurchase();
}

// Nothing is written unless every row can be: a row that cannot keeps the
// whole grid as it is, so nothing typed is lost, and one message says that
// nothing was saved and which rows to complete.
void 进货商窗::savePurchase() {
    const PurchaseRowGaps gaps = purchaseRowGaps(entryGrid, entryRowCount);
    if (!gaps.none()) {
        showExclamation(purchaseRefusal(gaps), kPurchaseRowTitle);
        return;
    }
    if (!stockHasRoomFor(entryRowCount - 1)) {
        showCritical(kPurchaseStockFullMessage);
        return;
    }
    if (!savePurchaseRows(entryGrid, entryRowCount)) return;
    showInformation(kPurchaseSavedMessage, "完成提示");
    清除表格_Click();
    读取年资料();
    读取合作厂商();
    查询月份_Click(today().month);
    if (进货清单.ListCount() > 0) 清单年份_Click();
}

}  // namespace tallyro
