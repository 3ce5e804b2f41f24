// The monthly supplier table: a month's purchases per supplier drawn on its
// canvas with a pair of tick boxes a row, "未结" and "已结", whose release
// records in the year's settlement file whether the supplier is settled
// for the month; the month buttons, and the table's scroll bars.
#include "purchases/进货商窗.h"

#include <algorithm>
#include <cmath>

#include "platform/number.h"
#include "platform/services.h"
#include "purchases/purchase_file.h"
#include "stores/settings_store.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kRule = rgb(192, 192, 192);
constexpr forms::Color kGreyTick = rgb(192, 192, 192);
constexpr forms::Color kUnsettledTick = rgb(192, 0, 0);
constexpr forms::Color kSettledTick = rgb(0, 0, 192);
constexpr forms::Color kHover = rgb(255, 255, 0);
constexpr double kTableDrawingWidth = 8000;
constexpr int kVerticalStep = 210, kHorizontalStep = 120;
// The table lies 15 twips before the clip area's edges at step 0.
constexpr double kTableLead = 15;
constexpr int kTableColumns = 5;
constexpr const char* kTableCaptions[kTableColumns] = {"厂商", "进货量", "月结", "现金", " 结 帐 状 况"};

constexpr const char* kSettlementRefusedMessage =
    "无法读取结款状况档案，为免遗失资料，无法记录本次结款状况";

void tick(forms::CheckBox& box, bool on, forms::Color colour) {
    box.setValue(on ? 1 : 0);
    box.setForeColor(colour);
}

}  // namespace

void 进货商窗::createMonthlyTable() {
    for (int m = 1; m <= 12; ++m) {
        forms::Label& button = 查询月份.add(m);
        button.setCaption(std::to_string(m) + "月");
        button.Move(120 + 420.0 * (m - 1), 150, 405, 255);
        button.setBackStyle(0);
        button.setForeColor(forms::kButtonText);
        button.setMousePointer(forms::pointer::Hand);
    }
    月限制区.Move(120, 480, 4935, 4455);
    月限制区.setBackColor(rgb(255, 255, 255));
    月进货表.Move(-15, -15, kTableDrawingWidth, 300);
    月进货表.setBackColor(rgb(255, 255, 255));
    月进货表.setFont({"宋体", 10});
    月进货表.setAutoRedraw(true);
    月进货表.setVisible(false);
    for (auto* boxes : {&未结选, &已结选}) {
        forms::CheckBox& model = boxes->add(0);
        model.setCaption(boxes == &未结选 ? "未结" : "已结");
        model.Move(0, 0, 630, 210);
        model.setBackColor(rgb(255, 255, 255));
        model.setFont({"宋体", 9});
        model.setVisible(false);
    }
    月上下卷轴.Move(0, 0, 255, 1000);
    月左右卷轴.Move(0, 0, 1000, 255);
    for (forms::ScrollBar* bar : {static_cast<forms::ScrollBar*>(&月上下卷轴),
                                  static_cast<forms::ScrollBar*>(&月左右卷轴)}) {
        bar->setMax(0);
        bar->setVisible(false);
    }
    Text1.setVisible(false);

    查询月份.Click = [this](int month) { 查询月份_Click(month); };
    查询月份.MouseMove = [this](int i, int b, int s, double x, double y) { 查询月份_MouseMove(i, b, s, x, y); };
    每月货窗.MouseMove = [this](int b, int s, double x, double y) { 每月货窗_MouseMove(b, s, x, y); };
    月上下卷轴.Change = [this] { 月上下卷轴_Change(); };
    月左右卷轴.Change = [this] { 月左右卷轴_Change(); };
    wireTickRelease(未结选, &进货商窗::未结选_MouseUp);
    wireTickRelease(已结选, &进货商窗::已结选_MouseUp);
}

// A release inside a tick box toggles it before its MouseUp, which records
// the state the box then shows; a release outside toggles nothing.  The
// space bar toggles a box too, and is recorded from its Click, so that no
// box shows a state the file does not hold.
void 进货商窗::wireTickRelease(forms::ControlArray<forms::CheckBox>& boxes,
                               void (进货商窗::*handler)(int, int, int, double, double)) {
    // Which box took the space bar: its row, doubled, and 1 more for "已结".
    const auto keyOf = [settled = &boxes == &已结选](int index) { return 2 * index + (settled ? 1 : 0); };
    boxes.MouseDown = [this](int, int, int, double, double) { tickReleased = -1; };
    boxes.MouseUp = [this, handler](int index, int button, int shift, double x, double y) {
        (this->*handler)(index, button, shift, x, y);
    };
    boxes.KeyPress = [this, keyOf](int index, int& keyAscii) {
        tickReleased = keyAscii == ' ' ? keyOf(index) : -1;
    };
    boxes.Click = [this, handler, keyOf](int index) {
        if (tickReleased != keyOf(index)) return;
        tickReleased = -1;
        (this->*handler)(index, forms::kLeftButton, 0, 0, 0);
    };
}

// ---- The settlement entries ----

void 进货商窗::读取结款记录() {
    const std::string path = settlementFile(查询年份.Text());
    const SettlementReadStatus status = readSettlementFile(path, settlementTable);
    settlementCount = static_cast<int>(settlementTable.size());
    settlementTableComplete = status != SettlementReadStatus::Unreadable;
    if (status == SettlementReadStatus::Unreadable) showCritical("无法开启结款状况档案 : " + path);
}

// The entries of the year whose month the table shows: the loaded table
// while that is the year in 查询年份, otherwise read from its own file.
std::vector<SupplierSettlementRecord> 进货商窗::shownYearSettlements(bool& complete) {
    if (shownYear == 查询年份.Text()) {
        complete = settlementTableComplete;
        return settlementTable;
    }
    std::vector<SupplierSettlementRecord> entries;
    const SettlementReadStatus status = readSettlementFile(settlementFile(shownYear), entries);
    complete = status != SettlementReadStatus::Unreadable;
    return entries;
}

// ---- Loading a month ----

void 进货商窗::查询月份_Click(int month) {
    tickReleased = -1;
    shownMonth = month;
    shownYear = 查询年份.Text();
    MonthReadStatus status = MonthReadStatus::Read;
    std::vector<long> damagedLines;
    const std::vector<MonthSupplierRow> rows =
        monthSupplierRows(monthlyPurchaseFile(shownYear, month), status, &damagedLines);
    std::vector<DamagedPurchaseLine> damaged;
    for (long line : damagedLines) damaged.push_back({month, line});
    reportDamagedLines(shownYear, damaged);

    monthlySupplierTable.assign(rows.size() + 1, {});
    monthlySupplierCount = 1;
    for (const MonthSupplierRow& row : rows)
        monthlySupplierTable[static_cast<std::size_t>(monthlySupplierCount++)] = {
            row.supplier, row.quantity, row.onAccount, row.cash, ""};
    for (int r = 0; r < monthlySupplierCount; ++r) {
        ensureTickBoxes(r);
        tick(已结选[r], false, kGreyTick);
        tick(未结选[r], true, kUnsettledTick);
    }
    for (int c = 0; c < kTableColumns; ++c) monthlySupplierTable[0][static_cast<std::size_t>(c)] = kTableCaptions[c];
    月进货表.setTag(std::to_string(month));
    月进货表.setVisible(true);
    本月出售记录();
}

void 进货商窗::ensureTickBoxes(int row) {
    if (!未结选.exists(row)) 未结选.Load(row);
    if (!已结选.exists(row)) 已结选.Load(row);
}

// ---- Drawing ----

void 进货商窗::本月出售记录() {
    月进货表.setVisible(false);
    if (const double size = numberOf(文字大小.Text()); size > 0) {
        月进货表.setFont({"宋体", size});
        修改区.setFontSize(size);
    }
    const int rowHeight = entryRowHeight(月进货表.FontSize());
    修改框.setHeight(rowHeight + 15);

    月进货表.Cls();
    月进货表.setWidth(kTableDrawingWidth);
    月进货表.setHeight(static_cast<double>(rowHeight) * monthlySupplierCount + 30);
    if (const auto band = entryBandColour(settings[settingsElement::tableColourScheme]))
        for (int k = 0; k < monthlySupplierCount; k += 2)
            月进货表.Line(0, k * rowHeight, kTableDrawingWidth, (k + 1) * rowHeight, *band,
                          forms::LineKind::FilledBox);
    drawMonthlyColumns(rowHeight);
    月进货表.setVisible(true);

    for (int r = 1; r < monthlySupplierCount; ++r) {
        forms::CheckBox& settled = 已结选[r];
        forms::CheckBox& unsettled = 未结选[r];
        settled.setLeft(月进货表.Width() - settled.Width() - 60);
        unsettled.setLeft(settled.Left() - unsettled.Width() - 30);
        settled.setVisible(true);
        unsettled.setVisible(true);
    }
    // Boxes of rows an earlier month had stay, hidden, for the next month.
    for (int r = std::max(monthlySupplierCount, 1); 已结选.exists(r); ++r) {
        已结选[r].setVisible(false);
        未结选[r].setVisible(false);
    }
    fitMonthlyScrollBars();
    markSettledRows();
}

// Each column prints its texts and ends 120 twips after the widest of
// them; the first column also rules every row off and places the row's
// tick boxes.
void 进货商窗::drawMonthlyColumns(int rowHeight) {
    const double bottom = static_cast<double>(monthlySupplierCount) * rowHeight;
    double textLeft = 60;
    for (int c = 0; c < kTableColumns; ++c) {
        double widest = 0;
        for (int k = 0; k < monthlySupplierCount; ++k) {
            const std::string& text = monthlySupplierTable[static_cast<std::size_t>(k)][static_cast<std::size_t>(c)];
            const double y = 45.0 + static_cast<double>(k) * rowHeight;
            月进货表.setCurrentX(textLeft);
            月进货表.setCurrentY(y);
            月进货表.Print(text);
            widest = std::max(widest, 月进货表.TextWidth(text));
            if (c == 0) {
                已结选[k].setTop(y);
                未结选[k].setTop(y);
                月进货表.Line(0, (k + 1.0) * rowHeight, kTableDrawingWidth, (k + 1.0) * rowHeight, kRule);
            }
        }
        const double edge = textLeft + widest + 120;
        if (c < kTableColumns - 1) 月进货表.Line(edge, 0, edge, bottom, kRule);
        else 月进货表.setWidth(edge);
        textLeft = edge + 120;
    }
}

// The clip area fills its panel less the scroll bars the table needs, a
// bar along each edge the table runs past, each with the range that brings
// the table's far edge whole into view.  It runs after every drawing and
// every resize of the panel, so that a bar neither lies over the table nor
// stops short of its end.
void 进货商窗::fitMonthlyScrollBars() {
    const double fullWidth = 每月货窗.Width() - 月限制区.Left() - 120;
    const double fullHeight = 每月货窗.Height() - 月限制区.Top() - 120;
    bool wide = 月进货表.Width() > fullWidth;
    const bool tall = 月进货表.Height() > fullHeight - (wide ? 月左右卷轴.Height() : 0);
    if (tall) wide = 月进货表.Width() > fullWidth - 月上下卷轴.Width();
    月限制区.setWidth(fullWidth - (tall ? 月上下卷轴.Width() : 0));
    月限制区.setHeight(fullHeight - (wide ? 月左右卷轴.Height() : 0));
    const double clipRight = 月限制区.Left() + 月限制区.Width();
    const double clipBottom = 月限制区.Top() + 月限制区.Height();
    if (tall) {
        月上下卷轴.Move(clipRight, 月限制区.Top(), 月上下卷轴.Width(), 月限制区.Height());
        月上下卷轴.setVisible(true);
        月上下卷轴.ZOrder(0);
        月上下卷轴.setMax(scrollSteps(月进货表.Height() - 月限制区.Height(), kVerticalStep, kTableLead));
    } else {
        月上下卷轴.setVisible(false);
    }
    if (wide) {
        月左右卷轴.Move(月限制区.Left(), clipBottom, 月限制区.Width(), 月左右卷轴.Height());
        月左右卷轴.setVisible(true);
        月左右卷轴.ZOrder(0);
        月左右卷轴.setMax(scrollSteps(月进货表.Width() - 月限制区.Width(), kHorizontalStep, kTableLead));
    } else {
        月左右卷轴.setVisible(false);
    }
}

// Rows whose supplier is settled for the month show "已结"; other rows keep
// what their boxes show.
void 进货商窗::markSettledRows() {
    bool complete = true;
    const std::vector<SupplierSettlementRecord> entries = shownYearSettlements(complete);
    if (entries.empty()) return;
    for (int r = 1; r < monthlySupplierCount; ++r) {
        if (!isSettled(entries, shownMonth, monthlySupplierTable[static_cast<std::size_t>(r)][0])) continue;
        tick(已结选[r], true, kSettledTick);
        tick(未结选[r], false, kGreyTick);
    }
}

// ---- Ticking ----

void 进货商窗::未结选_MouseUp(int index, int, int, double, double) {
    releaseTick(index, 未结选[index], 已结选[index], kUnsettledTick);
}

void 进货商窗::已结选_MouseUp(int index, int, int, double, double) {
    releaseTick(index, 已结选[index], 未结选[index], kSettledTick);
}

// The released box greys, unless it is now ticked: then it takes its own
// colour and its partner is unticked.  Unticking either box leaves both
// unticked, which records "not settled".
void 进货商窗::releaseTick(int row, forms::CheckBox& released, forms::CheckBox& partner,
                           forms::Color tickedColour) {
    settlementRow = row;
    released.setForeColor(kGreyTick);
    if (released.Value() == 1) {
        released.setForeColor(tickedColour);
        tick(partner, false, kGreyTick);
    }
    记录结款状况();
}

// The flag goes to the file of the year whose month the table shows: the
// pair's entry is changed and the file rewritten, or a first entry is
// appended.  While that file cannot be read, nothing is recorded, so the
// file is never rewritten from nothing.
void 进货商窗::记录结款状况() {
    const bool settled = 已结选[settlementRow].Value() == 1;
    const std::string& supplier = monthlySupplierTable[static_cast<std::size_t>(settlementRow)][0];
    bool complete = true;
    std::vector<SupplierSettlementRecord> entries = shownYearSettlements(complete);
    const int found = findSettlement(entries, shownMonth, supplier);
    const bool wasSettled = isSettled(entries, shownMonth, supplier);
    const std::string path = settlementFile(shownYear);
    bool written = false;
    if (!complete) {
        showCritical(kSettlementRefusedMessage);
    } else if (found >= 0) {
        entries[static_cast<std::size_t>(found)].settledFlag = settled ? kSettledFlag : kUnsettledFlag;
        written = rewriteSettlementFile(path, entries);
    } else {
        written = appendSettlement(path, shownMonth, supplier, settled);
    }
    if (!written) {
        // The boxes go back to what the file says.
        tick(已结选[settlementRow], wasSettled, wasSettled ? kSettledTick : kGreyTick);
        tick(未结选[settlementRow], !wasSettled, wasSettled ? kGreyTick : kUnsettledTick);
        return;
    }
    读取年资料();
    读取合作厂商();
}

// ---- Scrolling and the month buttons ----

void 进货商窗::月上下卷轴_Change() {
    月进货表.setTop(-(月上下卷轴.Value() * static_cast<double>(kVerticalStep)) - 15);
    Text1.setText(std::to_string(月上下卷轴.Value()));
}

void 进货商窗::月左右卷轴_Change() {
    月进货表.setLeft(-(月左右卷轴.Value() * static_cast<double>(kHorizontalStep)) - 15);
}

void 进货商窗::查询月份_MouseMove(int index, int, int, double, double) {
    查询月份[index].setForeColor(kHover);
    查询月份[index].setFontBold(true);
}

void 进货商窗::每月货窗_MouseMove(int, int, double, double) {
    for (int m = 1; m <= 12; ++m) {
        if (查询月份[m].ForeColor() != kHover) continue;
        查询月份[m].setForeColor(forms::kButtonText);
        查询月份[m].setFontBold(false);
    }
}

}  // namespace tallyro
