// The purchase records list: a year's records read from its month files and
// shown as aligned lines with a running total, narrowed step by step by
// month, supplier and payment method, reset to the whole year, and a line
// clicked to pick the record that the delete and edit buttons act on.
#include "purchases/进货商窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/services.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr const char* kAnyMonth = "月份";
constexpr const char* kAnySupplier = "查询厂商";
constexpr const char* kAnyPayment = "结算";
constexpr const char* kNotFoundTitle = "查无档案提示";
constexpr const char* kMonthMark = "★";
constexpr const char* kSupplierMark = "█";
constexpr const char* kPaymentMark = "▲";
constexpr int kListScrollRange = 900;
// The filter boxes lie in two rows beside the buttons, above the list: the
// supplier's alone in the lower one, wide enough to show a chosen
// twelve-character name whole in the boxes' own size.
constexpr double kBoxHeight = 240;
constexpr double kUpperRow = 30, kLowerRow = 285;
constexpr double kRowsLeft = 120, kRowsWidth = 3285;
constexpr double kButtonWidth = 435, kButtonHeight = 435;

void filterBox(forms::ComboBox& box, double left, double top, double width, const char* resting) {
    box.Move(left, top, width, kBoxHeight);
    box.setFont({"宋体", 9});
    box.setText(resting);
    box.setEnabled(false);
}

}  // namespace

void 进货商窗::createRecordsList() {
    for (const char* name : {"删图", "修图"}) {
        const std::string caption = std::string(name) == "删图" ? "删除" : "修改";
        const std::pair<const char*, forms::ButtonFace> faces[] = {{"_凸", forms::ButtonFace::Normal},
                                                                    {"_亮", forms::ButtonFace::Hover},
                                                                    {"_凹", forms::ButtonFace::Pressed},
                                                                    {"_灰", forms::ButtonFace::Disabled}};
        for (const auto& [face, kind] : faces)
            forms::图库::define(std::string(name) + face, caption, kind, kButtonWidth, kButtonHeight);
    }
    // The print and reset buttons here are square: their faces are drawn for
    // that size, not squeezed from the wide ones of the other panels.
    for (const char* face : {"_凸", "_亮", "_凹", "_灰"}) {
        const std::string wide = std::string("列印") + face;
        forms::图库::define(kPrintFace + std::string(face), forms::图库::captionOf(wide), forms::图库::faceOf(wide),
                            kButtonWidth, kButtonHeight);
    }
    for (int k = 0; k < 4; ++k)
        forms::图库::define(std::string(kResetFace) + "(" + std::to_string(k) + ")",
                            forms::图库::captionOf("取消图", k), forms::图库::faceOf("取消图", k), kButtonWidth,
                            kButtonHeight);
    清单年份.Move(kRowsLeft, kUpperRow, 1095, kBoxHeight);
    清单年份.setFont({"宋体", 9});
    filterBox(清单月份, 1230, kUpperRow, 1080, kAnyMonth);
    for (int m = 1; m <= 12; ++m) 清单月份.AddItem(std::to_string(m) + "月");
    filterBox(结算选项, 2325, kUpperRow, 1080, kAnyPayment);
    filterBox(清单客户, kRowsLeft, kLowerRow, kRowsWidth, kAnySupplier);
    结算选项.AddItem(kMonthlyPayment);
    结算选项.AddItem(kCashPayment);

    placePictureButton(预设钮, "取消图", 3420, 30, kButtonWidth, kButtonHeight);
    预设钮.setToolTipText("清空输入资料");
    预设钮.setEnabled(false);
    预设钮.setPicture(forms::图库::picture(kResetFace, 3));
    placePictureButton(删除钮, "删图_灰", 3870, 30, kButtonWidth, kButtonHeight);
    placePictureButton(修改钮, "修图_灰", 4320, 30, kButtonWidth, kButtonHeight);
    列印钮.Move(4770, 30, kButtonWidth, kButtonHeight);
    greyRecordButtons();
    列印钮.setEnabled(false);
    showFace(列印钮, std::string(kPrintFace) + "_灰");

    清单年份.Click = [this] { 清单年份_Click(); };
    清单月份.Click = [this] { 清单月份_Click(); };
    清单客户.Click = [this] { 清单客户_Click(); };
    结算选项.Click = [this] { 结算选项_Click(); };
    进货清单.Click = [this] { 进货清单_Click(); };
    预设钮.MouseDown = [this](int b, int s, double x, double y) { 预设钮_MouseDown(b, s, x, y); };
    预设钮.MouseMove = [this](int b, int s, double x, double y) { 预设钮_MouseMove(b, s, x, y); };
    预设钮.MouseUp = [this](int b, int s, double x, double y) { 预设钮_MouseUp(b, s, x, y); };
}

// ---- Reading a year ----

void 进货商窗::读取进货记录() {
    listYear = 清单年份.Text();
    std::vector<DamagedPurchaseLine> damaged;
    yearPurchaseTable = readYearPurchases(listYear, &damaged);
    yearPurchaseCount = static_cast<int>(yearPurchaseTable.size());
    reportDamagedLines(listYear, damaged);
}

// A damaged line gives no record: it is neither listed nor counted in any
// table, and the edits keep it in its place as it stands.
void 进货商窗::reportDamagedLines(std::string_view yearText, const std::vector<DamagedPurchaseLine>& damaged) {
    std::string named;
    for (std::size_t i = 0; i < damaged.size();) {
        const int month = damaged[i].fileMonth;
        const std::string file = monthlyPurchaseFile(yearText, month);
        std::vector<long> lines;
        for (; i < damaged.size() && damaged[i].fileMonth == month; ++i) lines.push_back(damaged[i].line);
        if (damageReportedFiles.insert(file).second) named += "\r\n" + file + " " + namedLines(lines);
    }
    if (!named.empty())
        showExclamation("进货记录档案中有资料格式错误的行，已保留在档案中，不显示也不计入统计：" + named, "错误提示");
}

void 进货商窗::清单年份_Click() {
    进货清单.Clear();
    修改窗.setVisible(false);
    清单月份.setText(kAnyMonth);
    清单月份.setEnabled(false);
    baseFilterMark.clear();
    清单客户.setText(kAnySupplier);
    清单客户.setEnabled(false);
    结算选项.setText(kAnyPayment);
    结算选项.setEnabled(false);
    预设钮.setEnabled(false);
    预设钮.setPicture(forms::图库::picture(kResetFace, 3));
    greyRecordButtons();

    读取进货记录();
    if (yearPurchaseCount < 1) {
        showListRows({});
        showExclamation("抱歉查无，进货记录资料，无法显示", kNotFoundTitle);
        return;
    }
    showListRows(yearPurchaseTable);
    自动排列();
    for (forms::ComboBox* box : {&清单月份, &清单客户, &结算选项}) box->setEnabled(true);
    列印钮.setEnabled(true);
    showFace(列印钮, std::string(kPrintFace) + "_凸");
    交易厂商();
}

void 进货商窗::showListRows(std::vector<PurchaseListRow> rows) {
    purchaseListTable = std::move(rows);
    purchaseListCount = static_cast<int>(purchaseListTable.size());
}

// ---- The filters ----

void 进货商窗::清单月份_Click() { applyFilter(PurchaseFilter::Month, kMonthMark, 清单月份); }
void 进货商窗::清单客户_Click() { applyFilter(PurchaseFilter::Supplier, kSupplierMark, 清单客户); }
void 进货商窗::结算选项_Click() { applyFilter(PurchaseFilter::Payment, kPaymentMark, 结算选项); }

// A box that holds a filter value locks; one at its resting text stays
// usable.  Each pick leaves no line selected and closes the edit dialog.
void 进货商窗::applyFilter(PurchaseFilter kind, const char* mark, forms::ComboBox& box) {
    const std::pair<forms::ComboBox*, const char*> boxes[] = {
        {&清单月份, kAnyMonth}, {&清单客户, kAnySupplier}, {&结算选项, kAnyPayment}};
    for (const auto& [other, resting] : boxes)
        if (other != &box && other->Text() != resting) other->setEnabled(false);
    greyRecordButtons();
    修改窗.setVisible(false);

    filterMark = mark;
    查询定型();
    const std::string value = box.Text();
    std::vector<PurchaseListRow> matching;
    for (int r = 0; r <= filterBaseLast; ++r)
        if (passesFilter(filterBaseTable[static_cast<std::size_t>(r)], kind, value))
            matching.push_back(filterBaseTable[static_cast<std::size_t>(r)]);
    showListRows(std::move(matching));
    if (purchaseListCount == 0) showExclamation("查无" + value + " 的相关 进货记录资料", kNotFoundTitle);
    else 自动排列();
    if (kind == PurchaseFilter::Month) 交易厂商();
}

void 进货商窗::查询定型() {
    if (filterMark == baseFilterMark) return;
    预设钮.setEnabled(true);
    预设钮.setPicture(forms::图库::picture(kResetFace, 0));
    filterBaseTable = purchaseListTable;
    filterBaseLast = purchaseListCount - 1;
    baseFilterMark = filterMark;
}

void 进货商窗::交易厂商() {
    清单客户.Clear();
    for (const std::string& supplier : suppliersOf(purchaseListTable)) 清单客户.AddItem(supplier);
    清单客户.setText(kAnySupplier);
}

void 进货商窗::自动排列() {
    进货清单.Clear();
    进货清单.AddItems(purchaseListLines(purchaseListTable));
    进货清单.setHorizontalExtent(kListScrollRange);
}

// ---- Picking a record ----

// The caption line picks nothing, nor does a line left from before a
// filter that matched nothing: it holds no record of the table.
void 进货商窗::进货清单_Click() {
    修改窗.setVisible(false);
    const int clicked = 进货清单.ListIndex();
    selectedListRow = clicked > 0 ? 进货清单.ListCount() - clicked - 1 : -1;
    if (!listRowSelected()) {
        selectedListRow = -1;
        greyRecordButtons();
        return;
    }
    删除钮.setEnabled(true);
    showFace(删除钮, "删图_凸");
    修改钮.setEnabled(true);
    showFace(修改钮, "修图_凸");
}

bool 进货商窗::listRowSelected() const {
    return selectedListRow >= 0 && selectedListRow < purchaseListCount;
}

void 进货商窗::greyRecordButtons() {
    删除钮.setEnabled(false);
    showFace(删除钮, "删图_灰");
    修改钮.setEnabled(false);
    showFace(修改钮, "修图_灰");
}

// ---- The reset button and the resting pictures ----

void 进货商窗::预设钮_MouseDown(int, int, double, double) { 预设钮.setPicture(forms::图库::picture(kResetFace, 2)); }
void 进货商窗::预设钮_MouseMove(int, int, double, double) { 预设钮.setPicture(forms::图库::picture(kResetFace, 1)); }
void 进货商窗::预设钮_MouseUp(int, int, double, double) { 清单年份_Click(); }

void 进货商窗::圆角右_MouseMove(int, int, double, double) { showFace(转至Excel[0], "Excel_凸"); }
void 进货商窗::年进货表上_MouseMove(int, int, double, double) { showFace(转至Excel[0], "Excel_凸"); }

}  // namespace tallyro
