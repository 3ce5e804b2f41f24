// The record list of the month-file browser: the browser's controls, the
// aligned list built a moment after a reading or a column toggle, a line
// picked onto the value buttons, and the filter by one of those values.
#include "frame/window_frame.h"
#include "platform/number.h"
#include "platform/services.h"
#include "records/查询记录.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kPanel = rgb(142, 171, 255);
constexpr int kScrollExtentPixels = 1300;

const std::array<const char*, kListedColumns> kColumnCaptions = {
    "条码", "分类", "品名", "规格", "进货价", "交易价", "数量", "进货日期", "出售日期", "累积金额"};

// A check box as wide as its caption in the window's face.
double boxWidth(const std::string& caption) { return 315 + forms::textWidth(forms::Font{}, caption); }

}  // namespace

void 查询记录::createBrowserList() {
    查询日.Move(1920, 720, 735, 315);
    查询日.setText("日");
    查询日.setEnabled(false);

    double left = 纪录清单.Left();
    for (int c = 0; c < kListedColumns; ++c) {
        forms::CheckBox& box = 显示选项.add(c);
        box.setCaption(kColumnCaptions[static_cast<std::size_t>(c)]);
        box.setBackColor(kPanel);
        box.Move(left, 160, boxWidth(box.Caption()), 255);
        if (c == cPurchaseDate) {
            box.setVisible(false);
            continue;
        }
        left += box.Width() + 60;
    }

    Label3.Move(120, 5520, 2535, 255);
    Label3.setBackStyle(0);
    Label3.setForeColor(rgb(255, 255, 255));
    退货按钮.Move(120, 5760, 2535, 255);
    退货按钮.setEnabled(false);
    const std::array<const char*, 9> valueCaptions = {"条码", "分类", "品名", "规格", "进货价",
                                                      "交易价", "数量", "进货日期", "交易日期"};
    for (int c = 0; c < static_cast<int>(valueCaptions.size()); ++c) {
        forms::CommandButton& button = 查询按钮.add(c);
        button.setCaption(valueCaptions[static_cast<std::size_t>(c)]);
        button.Move(120, 6000 + 240.0 * c, 2175, 255);
        button.setEnabled(false);
    }
    返回.Move(2280, 6000, 375, 735);
    返回.setEnabled(false);
    删除清单.Move(2280, 7440, 375, 735);
    删除清单.setEnabled(false);

    查询长度.setFont(纪录清单.Font());
    查询长度.setAutoSize(true);
    查询长度.setTag("0");
    for (forms::Label* hidden : {&查询长度, &花费共计, &花费共计2}) hidden->setVisible(false);
    花费共计.setTag("0");
    花费共计2.setTag("0");
    for (forms::Timer* timer : {&整年读取, &读取查询档案, &自动并排, &阵列自动排列}) timer->setTag("0");

    // Dark on the box's pale face.
    按钮说明.Move(240, 180, 3840, 1275);
    按钮说明.setBackStyle(0);
    按钮说明.setWordWrap(true);
    按钮说明.setForeColor(rgb(0, 0, 128));
    // A full cross: a "×" of the same size stands too small to read.
    关闭窗.setCaption("╳");
    关闭窗.Move(5940 - 300, 45, 240, 240);
    关闭窗.setBackStyle(0);
    关闭窗.setForeColor(rgb(0, 0, 128));
}

void 查询记录::wireBrowser() {
    列印范围.Click = [this] { 列印范围_Click(); };
    选项遮盖.Click = [this] { 列印范围_Click(); };  // it is the viewport's own strip
    详细查年.Click = [this] { 详细查年_Click(); };
    读取查询档案.Tick = [this] { 读取查询档案_Timer(); };
    整年读取.Tick = [this] { 整年读取_Timer(); };
    查询日.Change = [this] { 查询日_Change(); };
    查询日.Click = [this] { 查询日_Click(); };
    返回.Click = [this] { 返回_Click(); };
    关闭窗.MouseMove = [this](int b, int s, double x, double y) { 关闭窗_MouseMove(b, s, x, y); };
    自动并排.Tick = [this] { 自动并排_Timer(); };
    阵列自动排列.Tick = [this] { 阵列自动排列_Timer(); };
    纪录清单.Click = [this] { 纪录清单_Click(); };
    查询按钮.Click = [this](int i) { 查询按钮_Click(i); };
    显示选项.Click = [this](int i) { 显示选项_Click(i); };
    确定删除.Click = [this] { 确定删除_Click(); };
    删除清单.Click = [this] { 删除清单_Click(); };
    退货按钮.Click = [this] { 退货按钮_Click(); };
    确定退货.Click = [this] { 确定退货_Click(); };
    确定删除.MouseDown = [this](int b, int s, double x, double y) { 确定删除_MouseDown(b, s, x, y); };
    确定删除.MouseUp = [this](int b, int s, double x, double y) { 确定删除_MouseUp(b, s, x, y); };
    确定删除.MouseMove = [this](int b, int s, double x, double y) { 确定删除_MouseMove(b, s, x, y); };
    确定退货.MouseDown = [this](int b, int s, double x, double y) { 确定退货_MouseDown(b, s, x, y); };
    确定退货.MouseUp = [this](int b, int s, double x, double y) { 确定退货_MouseUp(b, s, x, y); };
    确定退货.MouseMove = [this](int b, int s, double x, double y) { 确定退货_MouseMove(b, s, x, y); };
}

// ---- The list ----------------------------------------------------------------

void 查询记录::自动并排_Timer() {
    自动并排.setEnabled(false);
    自动并排.setTag("1");
    阵列自动排列.setTag("0");
    showRecordList(recordRows);
}

void 查询记录::阵列自动排列_Timer() {
    阵列自动排列.setEnabled(false);
    自动并排.setTag("0");
    阵列自动排列.setTag("1");
    查询长度.setTag("0");
    showRecordList(filteredRows);
}

void 查询记录::showRecordList(RecordTable& table) {
    std::array<bool, kListedColumns> shown{};
    for (int c = 0; c < kListedColumns; ++c) shown[static_cast<std::size_t>(c)] = 显示选项[c].Value() == 1;
    std::vector<std::string> lines = recordListLines(table, shown);
    // Every line is padded to the same code-page width: the header measures them all.
    查询长度.setCaption(lines.front());
    if (numberOf(查询长度.Tag()) < 查询长度.Width()) 查询长度.setTag(numberText(查询长度.Width()));
    纪录清单.Clear();
    纪录清单.AddItems(std::move(lines));
    // The range stays once given; giving it again would touch every line.
    if (numberOf(查询长度.Tag()) > 纪录清单.Width() && 纪录清单.horizontalExtent() != kScrollExtentPixels)
        纪录清单.setHorizontalExtent(kScrollExtentPixels);
}

const RecordTable* 查询记录::listedTable() const {
    if (自动并排.Tag() == "1") return &recordRows;
    if (阵列自动排列.Tag() == "1") return &filteredRows;
    return nullptr;
}

void 查询记录::显示选项_Click(int) {
    if (numberOf(自动并排.Tag()) == 1) 自动并排.setEnabled(true);
    if (numberOf(阵列自动排列.Tag()) == 1) 阵列自动排列.setEnabled(true);
}

// ---- A line picked, a value filtered -----------------------------------------

void 查询记录::纪录清单_Click() {
    const RecordTable* table = listedTable();
    if (!table) return;
    const int r = rowOfListLine(*table, 纪录清单.ListIndex());
    if (r < 0 || r >= table->rowCount()) return;
    const RecordRow& row = table->rows[static_cast<std::size_t>(r)];
    const std::string& name = row.cells[cProductName];
    showValueCaption(退货按钮, name + " (退货)");
    退货按钮.setToolTipText("将此 (" + name + ") 商品进行退货");
    for (int c = 0; c < 9; ++c) {
        showValueCaption(查询按钮[c], c == cPurchaseDate ? std::string() : row.cells[static_cast<std::size_t>(c)]);
        查询按钮[c].setEnabled(!查询按钮[c].Caption().empty());
    }
    chosenLine.reset();
    退货按钮.setEnabled(false);
    删除清单.setEnabled(false);
    if (table->pickable) pickLine(row);
}

void 查询记录::showValueCaption(forms::CommandButton& button, std::string caption) {
    constexpr double kValueSize = 9;
    button.setCaption(std::move(caption));
    fitButtonCaption(button, kValueSize);
}

// The picked line is taken from its file as it stands, once it is seen to
// hold what the list shows.
void 查询记录::pickLine(const RecordRow& row) {
    const std::optional<SaleLineRecord> line = readSaleLine(row.year, row.month, row.lineIndex);
    if (!line || !rowShowsLine(row, *line)) {
        showExclamation("此交易记录已被变更，请重新查询", "问题提示");
        返回_Click();
        return;
    }
    chosenLine = ChosenSaleLine{row.year, row.month, row.lineIndex, *line};
    删除或退货.setTag(row.cells[cLineNumber]);
    退货按钮.setEnabled(!row.cells[cProductName].empty());
    删除清单.setEnabled(true);
}

// Every filter looks at the rows read last, which stay as they are, so a
// second filter or a pick on a filtered line finds the right rows.
void 查询记录::查询按钮_Click(int index) {
    查询日.setVisible(false);
    自动并排.setTag("3");
    阵列自动排列.setTag("3");
    关闭查询选项();
    filterBrowserRows(index, 查询按钮[index].Caption());
    花费共计.setTag(filteredRows.finalTotal());
    tickFilledColumns(filteredRows);
    返回.setEnabled(true);
    查询长度.setTag("0");
    阵列自动排列.setEnabled(true);
}

// A month list that begins after the first days of its month finds a day
// in the file, so that the day is listed whole.
void 查询记录::filterBrowserRows(int column, const std::string& value) {
    int year = 0, month = 0;
    if (column == cSaleDate && recordRows.cut && 读取查询档案.Tag() == "1" &&
        chosenMonthFile(year, month)) {
        reportReadingEnd(readDayRecords(year, month, value, 不列入计算.Value() == 1, filteredRows));
        return;
    }
    filteredRows = filterRecords(recordRows, column, value);
}

}  // namespace tallyro
