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
// whole grid as it is, with its messages, so nothing typed is lost.
void 进货商窗::savePurchase() {
    const std::vector<std::string> problems = purchaseRowProblems(entryGrid, entryRowCount);
    for (const std::string& problem : problems) showExclamation(problem, kPurchaseRowTitle);
    if (!problems.empty()) return;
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

void 进货商窗::清单年份_Click() {}

}  // namespace tallyro
