/*
 * Lays the window out in its constructor and runs one of two data conversions from its buttons.
 * Form_Load draws the frame, puts up the backup notice and offers stage one, then swaps in stage
 * two when stockNeedsUpgrade is set. A click runs that stage's conversion, and a true result leads
 * to showCompletion, which takes both stage buttons away and brings forward the button that ends
 * the program.
 */
#include "frame/版本升级.h"

#include "frame/window_frame.h"

#include "platform/services.h"
#include "stores/legacy_upgrade.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr double kWidth = 5580, kHeight = 3180;
constexpr const char* kBackgroundPicture = "升级背景";

constexpr const char* kStageOneHint =
    "感谢您升级使用 新版 Tallyro软体! \r\n"
    "此版与旧版的出售方式不同，若使用此版需将\r\n"
    "旧版 出售资料 进行自动升级才能使用";
constexpr const char* kStageOneNotes =
    "注意事项!\r\n"
    "升级后 (商品资料) 将会升级成 (库存资料)\r\n"
    "出售方式 需要重新输入出售金额";
constexpr const char* kStageTwoNotes =
    "注意事项!\r\n"
    "升级后，完成后请先执行【出售功能】\r\n"
    "若无出现错误提示，表示顺利升级成功";
constexpr const char* kBackupNotice =
    "注意! 确保您的记录资料安全，请先将全部档案备份后，再进行升级";
constexpr const char* kCompletedNotice =
    "已经升级完毕，注意! 升级后的出售与库存格式不同，请勿将旧版资料档案，复制回此版中使用";

}  // namespace

版本升级::版本升级() {
    setBorderStyle(forms::BorderStyle::None);
    setCaption("版本升级");
    Move((forms::Screen::Width() - kWidth) / 2, (forms::Screen::Height() - kHeight) / 2, kWidth, kHeight);

    forms::图库::define(kBackgroundPicture, "", forms::ButtonFace::Normal, kWidth - 120, kHeight - 120);
    // A margin of 60 on each side takes 120 off both measures, so 5580 by 3180 leaves a picture of
    // 5460 by 3060.
    背景图.Move(60, 60, kWidth - 120, kHeight - 120);
    背景图.setStretch(true);
    背景图.setPicture(forms::图库::picture(kBackgroundPicture));

    for (forms::Label* hint : {&提示一, &提示二}) {
        hint->setBackStyle(0);
        hint->setWordWrap(true);
        hint->setFontName("宋体");
        hint->setFontSize(10);
    }
    提示一.Move(300, 300, 4980, 855);
    提示一.setForeColor(forms::rgb(0, 19, 140));
    提示一.setCaption(kStageOneHint);
    提示二.Move(300, 1260, 4980, 855);
    提示二.setForeColor(forms::rgb(192, 0, 0));
    提示二.setCaption(kStageOneNotes);

    确定升级.Move(720, 2280, 1935, 615);
    二段升级.Move(720, 2280, 1935, 615);
    forms::CommandButton& completed = 完成更新.add(0);
    completed.setCaption("升级成功，请重新启动程式");
    // Spans both lower button places: 720 + 4335 = 5055, the same right edge as 3120 + 1935, so
    // once in front it covers the leave button.
    completed.Move(720, 2280, 4335, 615);
    completed.setVisible(false);
    forms::CommandButton& leave = 完成更新.add(1);
    leave.setCaption("离  开");
    leave.Move(3120, 2280, 1935, 615);

    确定升级.Click = [this] { 确定升级_Click(); };
    二段升级.Click = [this] { 二段升级_Click(); };
    完成更新.Click = [this](int index) { 完成更新_Click(index); };
}

void 版本升级::Form_Load() {
    背景图.setWidth(Width() - 120);
    背景图.setHeight(Height() - 120);
    drawFrame();
    showExclamation(kBackupNotice, "备份提示");
    offerStage(确定升级);
    if (stockNeedsUpgrade) {
        // Stage two's notes replace the ones the constructor set for stage one.
        提示二.setCaption(kStageTwoNotes);
        offerStage(二段升级);
    }
}

void 版本升级::drawFrame() { drawWindowFrame(*this, Width(), Height()); }

// The stage button in front is the one on offer.  The one behind is hidden
// as well, so that it cannot be reached with the keyboard either.
void 版本升级::offerStage(forms::CommandButton& stage) {
    for (forms::CommandButton* button : {&确定升级, &二段升级}) button->setVisible(button == &stage);
    stage.ZOrder(0);
}

void 版本升级::showCompletion() {
    确定升级.setVisible(false);
    二段升级.setVisible(false);
    完成更新[0].setVisible(true);
    完成更新[0].ZOrder(0);
    showExclamation(kCompletedNotice, "完成提示");
}

void 版本升级::确定升级_Click() {
    // A false result leaves the stage button on offer, so the user can click it again.
    if (convertLegacyGoods()) showCompletion();
}

void 版本升级::二段升级_Click() {
    if (rekeyLegacyStockLinks()) showCompletion();
}

// Both buttons of the array end the program, so the index is ignored.
void 版本升级::完成更新_Click(int) { endProgram(); }

}  // namespace tallyro
