// The stock window's frame: its start-up, the layout of its panels for the
// window size, the window buttons, the panels' close buttons, the three
// modes with what they hand to the entry panel, and the hover pictures.
#include "stock/库存管理.h"

#include "frame/function_window.h"
#include "frame/startup_rules.h"
#include "frame/window_frame.h"
#include "frame/window_states.h"
#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"

namespace tallyro {

// ---- Start-up ----

void 库存管理::Form_Load() {
    keypadTarget = 0;
    keypadCalculator.clear();
    for (int i = 0; i < 3; ++i) 功能选项[i].setValue(false);
    选项框.ZOrder(1);
    选项框.Move(120, 240);
    增加.Move(240, 1440);
    const int widthPixels =
        screenWidthPixels(forms::Screen::Width(), forms::Screen::TwipsPerPixelX());
    setTag(std::to_string(widthPixels));
    if (widthPixels >= 1024) {
        setHeight(10500);
        setWidth(15000);
    }
    centreOnScreen(*this, Width(), Height());
    排列功能位置();
    if (screenHeightPixels() == 600) 最大化设定.setEnabled(true);
    if (opensMaximised(settings[settingsElement::windowStates], kStockWindowCharacter))
        最大化设定.setEnabled(true);

    列印.setPicture(forms::图库::picture("列印_灰"));
    色阶图.setPicture(forms::图库::picture("分析色阶图"));
    列印范围.Move(60, 1440);
    保质期限框.Move(2280, 2520);
    保质期限框.setAutoRedraw(true);
    drawPanelFrame(保质期限框, 保质期限框.Width(), 保质期限框.Height());
    保质期限框.setAutoRedraw(false);

    if (fileExists(kStockFile)) {
        功能选项[0].setEnabled(true);
        盘点列印.setEnabled(true);
        读取档案.setEnabled(true);
    } else {
        操纵说明1.setCaption("请选择 [增加库存] 建立库存资料");
    }
}

void 库存管理::最大化设定_Timer() {
    if (screenHeightPixels() == 600) {
        缩小视窗.setTop(放大视窗.Top());
        放大视窗.setVisible(false);
    }
    setWindowState(forms::WindowState::Maximized);
    排列功能位置();
    最大化设定.setEnabled(false);
}

// ---- Layout ----

void 库存管理::排列功能位置() {
    const double W = Width(), H = Height();
    说明框.setTop(H - 390);
    说明框.setWidth(W - 90);
    解说底图.setWidth(说明框.Width() - 1440);
    选项框.setWidth(W - 240);
    选项框.setHeight(H - 690);
    关闭区域.setLeft(W - 关闭区域.Width() - 60);
    关闭区域.ZOrder(0);
    列印范围.setHeight(H - (说明框.Height() + 列印范围.Top()) - 45);
    列印范围.setWidth(W - 120);
    // Beside the paper's area, below the title buttons.
    卷轴上下.Move(W - 卷轴上下.Width() - 45, 列印范围.Top(), 卷轴上下.Width(), 说明框.Top() - 45 - 列印范围.Top());
    卷轴上下.ZOrder(0);
    卷轴左右.setTop(说明框.Top() - 卷轴左右.Height());
    卷轴左右.setWidth(卷轴上下.Left() - 45);
    Cls();
    drawWindowFrame(*this, W, H);
    // The panes as the stored positions put them, fitted into the frame's
    // new size (the detailed query mode keeps its own places).
    if (numberOf(详细查询.Tag()) != 1) 调整清单窗();
}

// ---- Window buttons ----

void 库存管理::离开视窗_MouseDown(int, int, double, double) { showFace(离开视窗, "关闭凹"); }
void 库存管理::离开视窗_MouseMove(int, int, double, double) { showFace(离开视窗, "关闭亮"); }

void 库存管理::离开视窗_MouseUp(int, int, double, double) {
    showFace(离开视窗, "关闭暗");
    returnToMainWindow(*this, {.reloadCounterData = true, .clearCategoryList = true});
}

void 库存管理::放大视窗_MouseDown(int, int, double, double) { showFace(放大视窗, "放大_凹"); }
void 库存管理::放大视窗_MouseMove(int, int, double, double) { showFace(放大视窗, "放大_亮"); }

void 库存管理::放大视窗_MouseUp(int, int, double, double) {
    showFace(放大视窗, "放大_凸");
    toggleMaximisedAndStore(*this, kStockWindowCharacter);
    排列功能位置();
}

void 库存管理::缩小视窗_MouseDown(int, int, double, double) { showFace(缩小视窗, "缩小_凹"); }
void 库存管理::缩小视窗_MouseMove(int, int, double, double) { showFace(缩小视窗, "缩小_亮"); }

void 库存管理::缩小视窗_MouseUp(int, int, double, double) {
    showFace(缩小视窗, "缩小_凸");
    setWindowState(forms::WindowState::Minimized);
}

void 库存管理::关闭区域_MouseMove(int, int, double, double) {
    restTitleButtons(离开视窗, 放大视窗, 缩小视窗);
}

// ---- Close buttons of the panels ----

void 库存管理::关闭视窗_MouseDown(int index, int, int, double, double) {
    数字框.setVisible(false);
    补货窗.setVisible(false);
    showFace(关闭视窗[index], "关闭暗");
    switch (index) {
        case 0:
            选项框.setVisible(false);
            功能选项[0].setValue(false);
            查询清单.setVisible(false);
            保质表窗.setVisible(true);
            数量表窗.setVisible(true);
            查询视窗.setVisible(false);
            break;
        case 1:
            查询视窗.setVisible(false);
            for (forms::TextBox* box : {&查询资料[0], &查询资料[1], &物品类别, &商品名称, &规格名称})
                box->setText("");
            查询清单.setVisible(false);
            选项框.setVisible(false);
            增加.setVisible(false);
            for (int i = 0; i < 3; ++i) 功能选项[i].setValue(false);
            保质期限框.setVisible(false);
            日期选项[0].setVisible(false);
            日期选项[1].setVisible(false);
            历史清单框.setVisible(false);
            保质表窗.setVisible(true);
            数量表窗.setVisible(true);
            break;
        case 2: 保质期限框.setVisible(false); break;
        case 3: 厂商框.setVisible(false); break;
        case 4: 日期选项[0].setVisible(false); break;
        case 5: 年库存窗.setVisible(false); break;
        default: break;
    }
}

void 库存管理::关闭视窗_MouseMove(int index, int, int, double, double) {
    showFace(关闭视窗[index], "关闭亮");
}

// ---- Modes ----

// The mode buttons act on the mode chosen, whichever button raised the click.
void 库存管理::功能选项_Click(int) {
    补货窗.setVisible(false);
    选项框.setVisible(false);
    列印.setEnabled(false);
    列印.setPicture(forms::图库::picture("列印_灰"));
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &保质表窗, &数量表窗, &查询视窗, &列印范围, &列印设定窗, &查询清单, &增加})
        panel->setVisible(false);
    删除.setEnabled(false);
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &年库存窗, &卷轴上下, &卷轴左右, &保质期限框, &日期选项[0], &日期选项[1], &数字框,
             &历史清单框, &商品储存, &商品修改, &纸张设定窗})
        panel->setVisible(false);
    恢复预设.setTag("0");
    标签[3].setCaption("库存数量");  // a new batch's caption holds for the new batch alone

    if (功能选项[0].Value()) {
        if (numberOf(详细查询.Tag()) == 1) showQuickPanes();  // the detailed mode's places go
        快速查询.setTag("1");
        详细查询.setTag("0");
        查询视窗.setVisible(false);
        快速查询.setPicture(快速查询图[0].Picture());
        详细查询.setPicture(详细查询图[1].Picture());
        if (查询清单.ListCount() == 0) 自动排列();
        查询清单.setVisible(true);
        选项框.setVisible(true);
        return;
    }
    if (功能选项[1].Value()) {
        增加.setVisible(true);
        条码编号.SetFocus();
        const int line = 查询清单.ListIndex();
        if (line < 0) 恢复预设.setTag("1");
        else if (line > 0) copyChosenRecordIntoEntry(true);
        功能选项[2].setEnabled(false);
    } else if (功能选项[2].Value()) {
        恢复预设.setTag("2");
        增加.setVisible(true);
        条码编号.SetFocus();
        copyChosenRecordIntoEntry(false);
    }
    恢复预设.setEnabled(true);
}

const StockRow* 库存管理::chosenRecord() const {
    const int record = selectedRecord();
    return record < 0 ? nullptr : &stockTable[static_cast<std::size_t>(record)];
}

// Each field is set as if typed, so the entry form's own change handling
// runs for it.  A template for a new item leaves out both dates and the
// expiry reminder.
void 库存管理::copyChosenRecordIntoEntry(bool asTemplate) {
    const StockRow* chosen = chosenRecord();
    if (!chosen) return;
    const StockRow record = *chosen;  // the change handling may reload the tables
    // The barcode box has the focus already: a scan replaces the barcode.
    条码编号.setTextSelected(record.barcode);
    物品类别.setText(record.category);
    商品名称.setText(record.productName);
    规格名称.setText(record.spec);
    进货日期.setText(asTemplate ? "" : record.purchaseDate);
    进货价.setText(record.purchasePrice);
    库存数量.setText(record.quantity);
    不足提示量.setText(record.lowStockLevel);
    生产日期.setText(asTemplate ? "" : record.productionDate);
    保质期.setText(record.shelfLife);
    过期提醒.setValue(!asTemplate && numberOf(record.expiryReminder) == 1 ? 1 : 0);
    备注.setText(record.remark);
    进货厂商.setText(record.supplier);
}

// ---- Hints and hover pictures ----

void 库存管理::功能选项_MouseMove(int index, int, int, double, double) {
    switch (index) {
        case 0: 操纵说明1.setCaption("点击此纽 显示库存清单资料"); break;
        case 1: 操纵说明1.setCaption("点击此纽 新增库存资料"); break;
        case 2:
            if (const StockRow* record = chosenRecord())
                操纵说明1.setCaption("点击此纽 进行 (" + record->productName + ") 资料修改");
            break;
        default: break;
    }
}

void 库存管理::选项框_MouseMove(int, int, double, double) {
    if (numberOf(快速查询.Tag()) == 0) 快速查询.setPicture(快速查询图[1].Picture());
    if (numberOf(详细查询.Tag()) == 0) 详细查询.setPicture(详细查询图[1].Picture());
    操纵说明1.setCaption("");
    showFace(关闭视窗[0], "关闭暗");
}

void 库存管理::库存清单窗_MouseMove(int, int, double, double) {
    showFace(转至Excel, 转至Excel.Enabled() ? "Excel_凸" : "Excel_灰");
}

}  // namespace tallyro
