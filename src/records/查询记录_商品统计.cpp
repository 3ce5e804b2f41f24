// Product sales statistics: the year, category and product selectors, the
// month captions that ask for a month day by day, and the reader that
// fills the statistics table.
#include <algorithm>
#include <string>
#include <vector>

#include "frame/window_frame.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "platform/services.h"
#include "records/product_sales.h"
#include "records/查询记录.h"
#include "stores/catalogue_store.h"
#include "stores/sales_file.h"

namespace tallyro {

namespace {

constexpr const char* kCategoryPrompt = "查询种类";
constexpr const char* kProductPrompt = "单一商品，出售状况查询";
constexpr forms::Color kHighlight = forms::rgb(255, 0, 0);

// The texts in the order met, each once.
void addEachOnce(forms::ComboBox& list, const std::vector<std::string>& texts) {
    std::vector<std::string> listed;
    for (const std::string& text : texts) {
        if (std::find(listed.begin(), listed.end(), text) != listed.end()) continue;
        listed.push_back(text);
        list.AddItem(text);
    }
}

}  // namespace

void 查询记录::wireProductStatistics() {
    查询年份.Click = [this] { 查询年份_Click(); };
    分类清单.Click = [this] { 分类清单_Click(); };
    商品清单.Click = [this] { 商品清单_Click(); };
    月份文字.MouseMove = [this](int i, int b, int s, double x, double y) { 月份文字_MouseMove(i, b, s, x, y); };
    月份文字.MouseUp = [this](int i, int b, int s, double x, double y) { 月份文字_MouseUp(i, b, s, x, y); };
    出售读取.Tick = [this] { 出售读取_Timer(); };
}

// The categories come from the catalogue in its order, once per opening of
// the window (the monthly income may have refilled them), with the choice
// of every category at their end.
void 查询记录::查询年份_Click() {
    分类清单.setEnabled(true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&分析内容说明, &统计表格, &走势图})
        c->setVisible(false);
    if (fileExists(kCatalogueFile)) {
        if (分类清单.ListCount() == 0) {
            std::vector<std::string> categories;
            const int rows = std::min(catalogueCount, static_cast<int>(catalogueKeys.size()));
            for (int row = 0; row < rows; ++row) {
                const std::string& category = catalogueKeys[static_cast<std::size_t>(row)].category;
                if (!category.empty()) categories.push_back(category);
            }
            addEachOnce(分类清单, categories);
        }
        if (分类清单.List(分类清单.ListCount() - 1) != kAllCategories) 分类清单.AddItem(kAllCategories);
    }
    分类清单.setText(kCategoryPrompt);
    fitCategoryText();
    商品清单.setText("← 请先选择 [查询种类]");
    商品清单.setTag("0");
    商品清单.setEnabled(false);
    dayByDayMode = false;
}

void 查询记录::fitCategoryText() {
    constexpr double kSelectorSize = 12;
    fitComboText(分类清单, kSelectorSize);
}

void 查询记录::分类清单_Click() {
    fitCategoryText();
    dayByDayMode = false;
    统计表格.setTop(600);
    卷轴上下.setVisible(false);
    列印范围.setWidth(Width());
    区域图.setWidth(Width());
    分析内容说明.setVisible(false);
    if (catalogueCount == 0) return;

    const std::string category = 分类清单.Text();
    std::vector<std::string> names;
    const int rows = std::min(catalogueCount, static_cast<int>(catalogueKeys.size()));
    for (int row = 0; row < rows; ++row) {
        const ItemKey& key = catalogueKeys[static_cast<std::size_t>(row)];
        if (key.category == category && !key.productName.empty()) names.push_back(key.productName);
    }
    商品清单.Clear();
    addEachOnce(商品清单, names);
    if (商品清单.ListCount() > 0) {
        商品清单.setEnabled(true);
        商品清单.setText(kProductPrompt);
        商品清单.setTag("0");
        startSalesReading();
    } else if (category == kAllCategories) {
        商品清单.setTag("0");
        商品清单.setEnabled(false);
        startSalesReading();
    }
}

// One product at a time: another product is asked for by choosing the
// category again.
void 查询记录::商品清单_Click() {
    if (商品清单.Tag() != "0" || 商品清单.Text() == kProductPrompt) return;
    商品清单.setTag("1");
    startSalesReading();
}

void 查询记录::月份文字_MouseMove(int index, int, int, double, double) {
    月份文字[index].setForeColor(kHighlight);
    月份文字[index].setFontUnderline(true);
}

void 查询记录::月份文字_MouseUp(int index, int, int, double, double) {
    const int year = static_cast<int>(numberOf(查询年份.Text()));
    chosenMonthDays = isValidDate(year, index, 1) ? daysInMonth(year, index) : 31;
    chosenMonth = index;
    走势图.setVisible(false);
    dayByDayMode = true;
    startSalesReading();
}

void 查询记录::startSalesReading() { 出售读取.setEnabled(true); }

// Reads the year's files into the statistics of the goods asked for, by
// month or by day, and draws them.
void 查询记录::出售读取_Timer() {
    出售读取.setEnabled(false);
    displayTable.clear();
    fileLineNo = 0;
    displayLimit = 0;
    for (int m = 1; m <= 12; ++m) 月份文字[m].setVisible(false);

    ProductSalesRequest request;
    request.year = static_cast<int>(numberOf(查询年份.Text()));
    request.category = 分类清单.Text();
    if (商品清单.Tag() == "1") request.productName = 商品清单.Text();
    request.month = dayByDayMode ? chosenMonth : 0;
    request.excludeOnAccount = 不列入计算.Value() == 1;
    const ProductSalesReading reading = readProductSales(request);
    if (answerStoppedSalesWalk(reading.end)) return;
    fileLineNo = reading.linesRead;
    if (reading.entries == 0) {
        showCritical("查无资料、无法统计", "储存错误提示");
        return;
    }
    displayLimit = fillProductSales(reading, dayByDayMode, displayTable);
    if (!dayByDayMode)
        for (int m = 1; m < displayLimit; ++m) 月份文字[m].setVisible(true);
    绘出统计();
    if (reading.undated > 0)
        showExclamation("有 " + std::to_string(reading.undated) + " 笔交易记录的出售日期无法辨识，未列入统计",
                        "问题提示");
}

// "2009年 饮料，全部出售分析", "2009年3月份 可乐 商品，全部出售分析".
std::string 查询记录::statisticsTitle() const {
    std::string title = 查询年份.Text();
    title += dayByDayMode ? std::to_string(chosenMonth) + "月份 " : std::string(" ");
    if (商品清单.Tag() != "0") return title + 商品清单.Text() + " 商品，全部出售分析";
    return title + 分类清单.Text() + "，全部出售分析";
}

}  // namespace tallyro
