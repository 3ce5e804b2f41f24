// The mode switch of the record-query window: the frame is reset, then the
// chosen mode's panel is shown and prepared.  Modes are recognised by the
// combo's text.
#include <string>

#include "platform/dates.h"
#include "platform/services.h"
#include "records/查询记录.h"
#include "stores/sales_file.h"

namespace tallyro {

namespace {

constexpr const char* kDaily = "每日交易记录";
constexpr const char* kReceipts = "每笔交易查询";
constexpr const char* kProductSales = "商品出售统计";
constexpr const char* kMonthlyIncome = "每月收入统计";
constexpr const char* kFileQuery = "档案查询";

constexpr int kFirstFileYear = 2006;
constexpr int kYearsAhead = 3;

// "2009年3月出售记录": the month file's name without its folder and ".bat".
std::string monthFileEntry(int year, int month) {
    return std::to_string(year) + "年" + std::to_string(month) + "月出售记录";
}

}  // namespace

void 查询记录::查询功能_Click() {
    const std::string mode = 查询功能.Text();
    resetFrame(mode == kFileQuery);
    const Date now = today();
    if (mode == kDaily) {
        日交易窗.setVisible(true);
        日交易窗.ZOrder(0);
        查询功能.ZOrder(0);
        每日查询年.setText(std::to_string(now.year) + "年");
        重置遮掩月份(now.month);
    } else if (mode == kProductSales) {
        已售查法.Move(120, 120);
        已售查法.setVisible(true);
        查询年份.setText("查询年");
        分类清单.setText("查询种类");
        fitCategoryText();
        分类清单.setEnabled(false);
        商品清单.setText("← 请先选择 [查询年份]");
        商品清单.setEnabled(false);
        for (forms::Control* c : std::initializer_list<forms::Control*>{&笔数按钮[0], &笔数按钮[1], &共计笔数, &显示笔数})
            c->setVisible(false);
    } else if (mode == kReceipts) {
        每笔查法.Move(120, 120);
        每笔查法.setVisible(true);
        每笔年份.setText("年");
        每笔月份.setText("月");
        每笔月份.setEnabled(false);
        每笔日期.setText("日");
        每笔日期.setEnabled(false);
    } else if (mode == kMonthlyIncome) {
        每天功能.Move(120, 120);
        每天功能.setVisible(true);
        每天年份.setText("查询年份");
        每天月份.setText("查询月份");
        每天月份.setEnabled(false);
    } else if (mode == kFileQuery) {
        showFileBrowser();
    }
}

// What every mode starts from: no panel, no table, no scroll bar.
void 查询记录::resetFrame(bool fileQuery) {
    不列入功能.setVisible(true);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &日交易窗, &统计分析窗, &删除或退货, &列印范围, &已售查法, &每笔查法, &每天功能, &统计表格})
        c->setVisible(false);
    统计表格.Move(240, 600);
    统计表格.setFontBold(false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &分析内容说明, &列印, &字型设定, &卷轴上下, &卷轴左右, &查询视窗, &走势图})
        c->setVisible(false);
    closePrintPage();
    for (int k = 0; k <= 12; ++k) 月份文字[k].setVisible(false);
    for (int k : 移除商品.indices()) 移除商品[k].setVisible(false);
    if (fileQuery) return;
    列印范围.Move(0, 600, Width(), 列印范围.Height());
    区域图.setWidth(列印范围.Width());
    列印范围.setHeight(Height() - 列印范围.Top());
    列印范围.setVisible(true);
    字型设定.setVisible(true);
}

void 查询记录::showFileBrowser() {
    查询视窗.Move(0, 600, Width(), Height() - 600);
    色阶.setWidth(查询视窗.Width());
    纪录清单.setWidth(查询视窗.Width() - 纪录清单.Left() - 240);
    纪录清单.setHeight(查询视窗.Height() - 纪录清单.Top() - 240);
    查询视窗.setVisible(true);
    查询视窗.ZOrder(0);
    fillMonthFileList();
}

// The month files from 2006 to three years ahead, built once per opening;
// this month's entry is chosen when its file exists, which reads it.
void 查询记录::fillMonthFileList() {
    if (档案清单.ListCount() > 0) return;
    const Date now = today();
    for (int year = kFirstFileYear; year <= now.year + kYearsAhead; ++year) {
        for (int month = 1; month <= 12; ++month) {
            const std::string entry = monthFileEntry(year, month);
            if (fileExists(monthlySalesFile(year, month))) 档案清单.AddItem(entry);
            if (year == now.year && month == now.month) 档案清单.setTag(entry);
        }
    }
    if (档案清单.ListCount() == 0) showExclamation("查无纪录资料", "问题提示");
    for (int i = 0; i < 档案清单.ListCount(); ++i)
        if (档案清单.List(i) == 档案清单.Tag()) 档案清单.setListIndex(i);
}

}  // namespace tallyro
