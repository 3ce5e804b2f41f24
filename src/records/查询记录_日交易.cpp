// The daily transactions: a month's sale lines, or one day's, of every
// kind, cash only or on account only, listed newest first in the ticked
// columns with a running total, and copied to the clipboard for a
// spreadsheet.
#include <algorithm>

#include "platform/number.h"
#include "platform/services.h"
#include "records/查询记录.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;
using forms::图库;

namespace {

constexpr forms::Color kPanelText = rgb(255, 255, 0);
constexpr double kMonthLeft = 840, kMonthStep = 630, kMonthTop = 660, kMonthWidth = 735, kMonthHeight = 315;
constexpr double kDayLeft = 210, kDayTop = 1080, kDayStep = 255, kDayWidth = 525, kDayHeight = 270;
constexpr int kListExtentPixels = 1300;

void buttonImage(forms::Image& image, const forms::Picture& picture, double left, double top, double width,
                 double height) {
    image.Move(left, top, width, height);
    image.setStretch(true);
    image.setMousePointer(forms::pointer::Hand);
    image.setPicture(picture);
}

// "2009年3月": the year before "年" and the month after it.
void splitMonthText(const std::string& monthText, int& year, int& month) {
    const std::size_t unit = monthText.find("年");
    year = static_cast<int>(numberOf(monthText.substr(0, unit)));
    month = unit == std::string::npos ? 0 : static_cast<int>(numberOf(monthText.substr(unit + std::string("年").size())));
}

}  // namespace

void 查询记录::createDailyWindow() {
    const char* kinds[3] = {"全部", "现金", "月结"};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& kind = 每日查法.add(i);
        kind.setCaption(kinds[i]);
        kind.Move(8880 + 720.0 * i, 720, 735, 180);
        kind.setForeColor(kPanelText);
        kind.setBackColor(日交易窗.BackColor());
    }
    每日查法[0].setValue(true);
    const double lefts[kDailyColumns] = {3480, 4200, 4920, 5640, 6330, 7200, 8040, 8760, 9840};
    for (int c = 0; c < kDailyColumns; ++c) {
        forms::CheckBox& box = 清单选项.add(c);
        box.setCaption(kDailyColumnCaptions[static_cast<std::size_t>(c)]);
        box.Move(lefts[c], 165, c + 1 < kDailyColumns ? lefts[c + 1] - lefts[c] : 840, 255);
        box.setForeColor(rgb(255, 255, 255));
        box.setBackColor(日交易窗.BackColor());
        box.setValue(1);
    }
    for (int m = 1; m <= 12; ++m) {
        const std::string caption = std::to_string(m) + "月";
        buttonImage(显示月份.add(m), 图库::drawButton(caption, ButtonFace::Normal, kMonthWidth, kMonthHeight),
                    kMonthLeft + kMonthStep * (m - 1), kMonthTop, kMonthWidth, kMonthHeight);
        月份图.add(m).setPicture(图库::drawButton(caption, ButtonFace::Pressed, kMonthWidth, kMonthHeight));
        月份图[m].setVisible(false);
    }
    for (int d = 1; d <= 31; ++d) {
        const std::string caption = std::to_string(d) + "日";
        buttonImage(显示日期.add(d), 图库::drawButton(caption, ButtonFace::Normal, kDayWidth, kDayHeight), kDayLeft,
                    kDayTop + kDayStep * (d - 1), kDayWidth, kDayHeight);
        日期图.add(d).setPicture(图库::drawButton(caption, ButtonFace::Pressed, kDayWidth, kDayHeight));
        日期图[d].setVisible(false);
    }
    遮盖月份.Move(kMonthLeft, kMonthTop, kMonthWidth, kMonthHeight);
    遮盖月份.setMousePointer(forms::pointer::Hand);
    遮盖月份.setVisible(false);
    遮盖月份.setTag("1");
    遮盖日期.Move(kDayLeft, kDayTop, kDayWidth, kDayHeight);
    遮盖日期.setVisible(false);
    遮盖日期.setTag("0");
    buttonImage(转至Excel, 图库::picture("Excel_凸"), 10680, 120, 315, 315);
    转至Excel.setToolTipText("资料转入Excel");
    buttonImage(关闭日窗, 图库::drawButton("关闭", ButtonFace::Normal, 615, 315), 11160, 120, 615, 315);
}

// The day column ends where the list does: on a low window its buttons
// move closer, each still sharing only its edge line with the next.
void 查询记录::placeDayButtons(double bottom) {
    const double step = std::min(kDayStep, (bottom - kDayTop - kDayHeight) / 30);
    const double height = std::min(kDayHeight, step + kDayHeight - kDayStep);
    for (int d = 1; d <= 31; ++d) 显示日期[d].Move(kDayLeft, kDayTop + step * (d - 1), kDayWidth, height);
    遮盖日期.setHeight(height);
    const int chosen = static_cast<int>(numberOf(遮盖日期.Tag()));
    if (显示日期.exists(chosen)) 遮盖日期.setTop(显示日期[chosen].Top());
}

void 查询记录::wireDailyWindow() {
    显示月份.Click = [this](int m) { 重置遮掩月份(m); };
    遮盖月份.Click = [this] { 遮盖月份_Click(); };
    显示日期.Click = [this](int d) { 重置遮掩日期(d); };
    每日查询年.Click = [this] { readChosenDailyMonth(); };
    每日查法.Click = [this](int) { readChosenDailyMonth(); };
    清单选项.Click = [this](int) { readChosenDailyMonth(); };
    日交易窗.MouseMove = [this](int b, int s, double x, double y) { 日交易窗_MouseMove(b, s, x, y); };
    转至Excel.MouseMove = [this](int b, int s, double x, double y) { 转至Excel_MouseMove(b, s, x, y); };
    转至Excel.MouseDown = [this](int b, int s, double x, double y) { 转至Excel_MouseDown(b, s, x, y); };
    转至Excel.MouseUp = [this](int b, int s, double x, double y) { 转至Excel_MouseUp(b, s, x, y); };
    关闭日窗.Click = [this] { 关闭日窗_Click(); };
}

// ---- Month, day, year, kind and columns ---------------------------------------------

// A new month starts with all its days.
void 查询记录::重置遮掩月份(int month) {
    if (!显示月份.exists(month)) return;
    遮盖日期.setVisible(false);
    遮盖日期.setTag("0");
    遮盖月份.setVisible(false);
    遮盖月份.setPicture(月份图[month].Picture());
    遮盖月份.setLeft(显示月份[month].Left());
    遮盖月份.setVisible(true);
    遮盖月份.ZOrder(0);
    遮盖月份.setTag(std::to_string(month));
    读取本月出售资料(每日查询年.Text() + std::to_string(month) + "月");
}

void 查询记录::遮盖月份_Click() { 重置遮掩月份(static_cast<int>(numberOf(遮盖月份.Tag()))); }

void 查询记录::重置遮掩日期(int day) {
    if (!显示日期.exists(day)) return;
    遮盖日期.setVisible(false);
    遮盖日期.setPicture(日期图[day].Picture());
    遮盖日期.setTop(显示日期[day].Top());
    遮盖日期.setVisible(true);
    遮盖日期.ZOrder(0);
    遮盖日期.setTag(std::to_string(day));
    readChosenDailyMonth();
}

// A year, kind or column choice reads the month again with the day kept.
void 查询记录::readChosenDailyMonth() { 读取本月出售资料(每日查询年.Text() + 遮盖月份.Tag() + "月"); }

DailyColumns 查询记录::tickedDailyColumns() const {
    DailyColumns ticked{};
    for (int c = 0; c < kDailyColumns; ++c) ticked[static_cast<std::size_t>(c)] = 清单选项[c].Value() == 1;
    return ticked;
}

void 查询记录::读取本月出售资料(const std::string& monthText) {
    if (!fileExists("\\出售资料\\" + monthText + "出售记录.bat")) {
        交易清单.Clear();
        交易清单.AddItem("查无 : " + monthText + " 交易记录");
        return;
    }
    int year = 0, month = 0;
    splitMonthText(monthText, year, month);
    const DailyKind kind = 每日查法[2].Value() ? DailyKind::OnAccount
                           : 每日查法[1].Value() ? DailyKind::Cash
                                                 : DailyKind::All;
    const RecordReading reading =
        readDailyRows(year, month, static_cast<int>(numberOf(遮盖日期.Tag())), kind, dailyRows);
    交易清单.Clear();
    // The range is always the same: set while the list is empty, it costs
    // nothing per line.
    交易清单.setHorizontalExtent(kListExtentPixels);
    交易清单.AddItems(dailyListLines(dailyRows, tickedDailyColumns()));
    reportReadingEnd(reading);
}

// ---- The spreadsheet export and the panel's buttons --------------------------------

void 查询记录::日交易窗_MouseMove(int, int, double, double) { 转至Excel.setPicture(图库::picture("Excel_凸")); }

void 查询记录::转至Excel_MouseMove(int, int, double, double) { 转至Excel.setPicture(图库::picture("Excel_亮")); }

void 查询记录::转至Excel_MouseDown(int, int, double, double) { 转至Excel.setPicture(图库::picture("Excel_凹")); }

// A list of its header alone (or of the not-found line) gives nothing.
void 查询记录::转至Excel_MouseUp(int, int, double, double) {
    if (交易清单.ListCount() <= 1) return;
    forms::Clipboard::Clear();
    forms::Clipboard::SetText(dailyExport(dailyRows, tickedDailyColumns()));
    showExclamation("完成记忆载入，请开启 Excel 程式后，在表单处点击滑鼠右键，贴上即可将完成转移", "载入完成 提示");
}

void 查询记录::关闭日窗_Click() { 日交易窗.setVisible(false); }

}  // namespace tallyro
