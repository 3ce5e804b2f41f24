// The members window's frame: the load, the size for the screen, the hint
// line, the picture buttons with their faces, the print request and the
// way back to the main window.
#include "members/会员视窗.h"

#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "platform/number.h"

namespace tallyro {

namespace {

// The list print's subject for a member's purchases.
constexpr const char* kPurchasesPrintCode = "7";
// The lists end this far above the print button.
constexpr double kGapAbovePrint = 60;

}  // namespace

void 会员视窗::Form_Load() {
    keypadTarget.clear();
    showPlainFace(删除或退货);
    列印.setPicture(forms::图库::picture("列印图"));
    关闭新增.setPicture(forms::图库::picture("关闭暗"));
    确定删除.setPicture(forms::图库::picture("删退货图", 0));
    确定退货.setPicture(forms::图库::picture("删退货图", 1));
    数字框.setPicture(forms::图库::picture("数字图"));
    新增会员.setPicture(forms::图库::picture("新增图1"));
    修改会员.setPicture(forms::图库::picture("修改灰"));
    删除.setPicture(forms::图库::picture("删除灰"));
    积分.setPicture(forms::图库::picture("积分图", 0));
    关闭兑换B.setPicture(forms::图库::picture("关闭暗"));

    sizeForScreen();
    列印.ZOrder(0);  // over the list's corner when the window is enlarged
    drawWindowFrame(*this, Width(), Height());
    功能选项[0].setValue(false);
    功能选项[1].setValue(false);
    if (fileExists(kRewardFile)) 读取积分();
    if (fileExists(kMemberFile)) {
        reloadMembers();
    } else {
        功能选项[0].setValue(true);
    }
}

void 会员视窗::setVisible(bool visible) {
    const bool showing = visible && !Visible();
    forms::Form::setVisible(visible);
    if (showing && 新增客户窗.Visible()) 会员姓名.SetFocus();
}

// Below 1024 pixels the window keeps its design size; from 1024 on it is
// enlarged and the controls that hang on its edges follow.
void 会员视窗::sizeForScreen() {
    const int pixels = screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    setTag(std::to_string(pixels));
    if (pixels < 1024) return;
    centreOnScreen(*this, 15000, 10500);
    const double W = Width(), H = Height();
    说明框.setTop(H - 390);
    离开.setLeft(W - 离开.Width() - 120);
    列印.setLeft(W - 列印.Width() - 120);
    列印.setTop(说明框.Top() - 列印.Height() - 60);
    转至Excel.setLeft(W - 转至Excel.Width() - 120);
    // The list ends above the print button rather than under it.
    现有客户清单.setHeight(列印.Top() - kGapAbovePrint - 现有客户清单.Top());
    现有客户清单.setWidth(W - 现有客户清单.Left() - 240);
    // The purchases, laid over the member list's lower part, reach its foot.
    消费清单.Move(消费清单.Left(), 消费清单.Top(), W - 消费清单.Left() - 240,
                 现有客户清单.Top() + 现有客户清单.Height() - 消费清单.Top());
    说明框.setWidth(W - 90);
}

// ---- Hints ----

void 会员视窗::Form_MouseMove(int, int, double, double) {
    setHint("");
    if (离开.Tag() == "1") {
        离开.setPicture(forms::图库::picture("离开图", 0));
        离开.setTag("0");
    }
}

void 会员视窗::操纵说明1_Change() { 操纵说明2.setCaption(操纵说明1.Caption()); }

void 会员视窗::查询资料_MouseMove(int index, int, int, double, double) {
    static const char* const hints[3] = {"在此输入会员卡号或身份证号", "在此输入会员 姓名 快速寻找",
                                         "在此输入会员 联络电话 快速寻找"};
    setHint(hints[index]);
}

void 会员视窗::删除_MouseMove(int, int, double, double) {
    if (!isMemberRow(selectedMember)) return;
    const std::string& name = memberTable.rows[static_cast<std::size_t>(selectedMember)].memberName;
    if (!name.empty()) setHint("删除 : " + name + " 会员资料");
}

void 会员视窗::修改会员_MouseMove(int, int, double, double) {
    if (!isMemberRow(selectedMember)) return;
    const std::string& name = memberTable.rows[static_cast<std::size_t>(selectedMember)].memberName;
    if (!name.empty()) setHint("修改 : " + name + " 会员资料");
}

void 会员视窗::新增会员_MouseMove(int, int, double, double) { setHint("新增会员客户"); }

void 会员视窗::现有客户清单_MouseMove(int, int, double, double) {
    const bool memberChosen = 现有客户清单.ListIndex() > 0;
    if (pointsFeatureOn(兑点金额.Text()) && memberChosen) {
        setHint("滑鼠点击会员二下，可进行积点兑换商品");
    } else if (现有客户清单.ListCount() > 0) {
        setHint("点击清单中会员，可进行 ( 修改 或 删除 )");
    }
}

// ---- Picture buttons ----

void 会员视窗::新增会员_Click() { 功能选项[0].setValue(true); }

void 会员视窗::修改会员_Click() { 功能选项[1].setValue(true); }

void 会员视窗::删除_MouseDown(int, int, double, double) { 删除.setPicture(forms::图库::picture("删除图2")); }

void 会员视窗::删除_MouseUp(int, int, double, double) { 删除.setPicture(forms::图库::picture("删除图1")); }

void 会员视窗::showDeleteEnabled(bool enabled) {
    删除.setEnabled(enabled);
    删除.setPicture(forms::图库::picture(enabled ? "删除图1" : "删除灰"));
}

void 会员视窗::showModifyEnabled(bool enabled) {
    修改会员.setEnabled(enabled);
    修改会员.setPicture(forms::图库::picture(enabled ? "修改图1" : "修改灰"));
}

void 会员视窗::离开_MouseMove(int, int, double, double) {
    setHint("离开 : 会员管理功能");
    if (离开.Tag() != "0") return;
    离开.setPicture(forms::图库::picture("离开图", 1));
    离开.setTag("1");
}

void 会员视窗::离开_MouseDown(int, int, double, double) { 离开.setPicture(forms::图库::picture("离开图", 2)); }

void 会员视窗::离开_MouseUp(int, int, double, double) { 离开.setPicture(forms::图库::picture("离开图", 0)); }

// Every change was written when it was made: nothing to save on the way out.
void 会员视窗::离开_Click() { returnToMainWindow(*this, {.reloadCounterData = true}); }

void 会员视窗::转至Excel_MouseDown(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_凹")); }

void 会员视窗::转至Excel_MouseMove(int, int, double, double) { 转至Excel.setPicture(forms::图库::picture("Excel_亮")); }

// ---- The list print ----

void 会员视窗::现有客户清单_MouseDown(int, int, double, double) { choosePrintSubject(现有客户清单, "6"); }

void 会员视窗::消费清单_MouseDown(int, int, double, double) { choosePrintSubject(消费清单, kPurchasesPrintCode); }

void 会员视窗::choosePrintSubject(const forms::ListBox& pressed, const char* code) {
    选择范围.Move(pressed.Left() - 15, pressed.Top() - 15, pressed.Width() + 30, pressed.Height() + 30);
    选择范围.setTag(code);
    选择范围.setVisible(true);
    const bool printable = pressed.ListCount() >= 2;
    writeListPrintCode(printable ? code : "0");
    列印.setEnabled(printable);
}

void 会员视窗::列印_Click() { showListPrintDialog(); }

void 会员视窗::hidePurchaseHistory() {
    消费清单.setVisible(false);
    消费历史资料.setVisible(false);
    fitMemberListToPurchases(false);
    if (选择范围.Tag() == kPurchasesPrintCode) 选择范围.setVisible(false);
}

// While a member's purchases lie over the lower part of the member list,
// the list ends above them, so that its chosen line, the member 修改 and
// 删除 act on, and its scroll bar stay in view.
void 会员视窗::fitMemberListToPurchases(bool purchasesShown) {
    const double bottom = purchasesShown ? 消费历史资料.Top() : 列印.Top() - kGapAbovePrint;
    现有客户清单.setHeight(bottom - 现有客户清单.Top());
    keepChosenLineInView(现有客户清单);
}

void 会员视窗::关闭窗_MouseMove(int, int, double, double) { 删除或退货.setVisible(false); }

}  // namespace tallyro
