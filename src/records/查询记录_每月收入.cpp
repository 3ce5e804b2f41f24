// Monthly income by category: the year and month selectors, the reader that
// builds the cross table of a year by month or of a month by day, and the
// two orientation buttons.
#include <string>
#include <vector>

#include "platform/number.h"
#include "platform/services.h"
#include "records/monthly_income.h"
#include "records/查询记录.h"
#include "stores/catalogue_store.h"
#include "stores/sales_file.h"

namespace tallyro {

namespace {

constexpr const char* kWholeYear = "查询月份";
constexpr const char* kErrorTitle = "储存错误提示";

}  // namespace

void 查询记录::每天年份_Click() {
    统计表格.setVisible(false);
    每天月份.Clear();
    const int year = static_cast<int>(numberOf(每天年份.Text()));
    for (int month : salesMonthsOfYear(year)) 每天月份.AddItem(std::to_string(month) + "月份 出售记录");
    if (每天月份.ListCount() > 0) {
        每天月份.setText(kWholeYear);
        每天月份.setEnabled(true);
        查询档案.setEnabled(true);
    } else {
        每天月份.setText("查无出售记录档案");
        每天月份.setEnabled(false);
        每月横表.setVisible(false);
        每月直表.setVisible(false);
    }
}

void 查询记录::每天月份_Click() { 查询档案.setEnabled(true); }

// Reads the year month by month, or the chosen month day by day, into the
// cross table and draws it in the orientation last asked for.
void 查询记录::查询档案_Timer() {
    查询档案.setEnabled(false);
    列印.setEnabled(false);
    统计表格.setVisible(false);
    displayTable.clear();
    fileLineNo = 0;
    displayLimit = 0;
    列印范围.setWidth(Width());
    卷轴上下.setVisible(false);

    const bool dayMode = 每天月份.Text() != kWholeYear;
    const int year = static_cast<int>(numberOf(每天年份.Text()));
    const bool excludeOnAccount = 不列入计算.Value() == 1;
    const bool catalogueExists = fileExists(kCatalogueFile);
    std::vector<std::string> categories;
    if (catalogueExists) categories = incomeCategories(catalogueKeys, catalogueCount);

    // Before a year is chosen ("查询年份") the year reads as 0, which has no file.
    const int month = dayMode ? static_cast<int>(numberOf(每天月份.Text())) : 0;
    IncomeReading reading = readMonthlyIncome(year, month, categories, excludeOnAccount);
    if (answerStoppedSalesWalk(reading.end)) return;
    const MonthlyIncome& income = reading.income;
    fileLineNo = income.lineCount();
    displayLimit = income.lastPeriod() + 4;

    if (catalogueExists) {
        分类清单.Clear();
        for (const std::string& category : categories) 分类清单.AddItem(category);
    }
    if (categories.empty()) {
        showCritical("找不到商品分类资料档案、无法统计", kErrorTitle);
    } else if (fileLineNo == 0) {
        showCritical("记录资料太少、无法统计", kErrorTitle);
    } else {
        income.fill(displayTable, displayLastRow, displayLimit);
        if (每月横表.Visible())
            绘出直排表格();
        else
            绘出表格();
    }
    if (reading.undated > 0)
        showExclamation("有 " + std::to_string(reading.undated) + " 笔交易记录的出售日期无法辨识，未列入统计",
                        "问题提示");
}

// ---- Orientation buttons ------------------------------------------------------

void 查询记录::每月直表_MouseDown(int, int, double, double) { 每月直表.setPicture(直排图[1].Picture()); }

void 查询记录::每月直表_MouseUp(int, int, double, double) { 每月直表.setPicture(直排图[0].Picture()); }

void 查询记录::每月直表_Click() {
    每月直表.setVisible(false);
    每月横表.setVisible(true);
    绘出直排表格();
}

void 查询记录::每月横表_MouseDown(int, int, double, double) { 每月横表.setPicture(横排图[1].Picture()); }

void 查询记录::每月横表_MouseUp(int, int, double, double) { 每月横表.setPicture(横排图[0].Picture()); }

void 查询记录::每月横表_Click() {
    每月横表.setVisible(false);
    每月直表.setVisible(true);
    绘出表格();
}

}  // namespace tallyro
