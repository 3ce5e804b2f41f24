// The counter's input modes (barcode, lists, pictures): the stored mode
// chosen after the data load, the mode switch, the splitter above the sale
// table and the hints over the entry panel.
#include "frame/主视窗.h"

#include <algorithm>

#include "frame/window_frame.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

constexpr double kTableAreaLeast = 1500;
constexpr double kTableAreaMost = 5295;

}  // namespace

// The option of the stored mode (0, 1 or 2; any other value chooses none and
// the current mode stays); choosing it runs the mode switch when it changes.
void 主视窗::selectStoredInputMode() {
    const double mode = numberOf(settings[settingsElement::productInputMode]);
    if (mode == 0 || mode == 1 || mode == 2) 商品输入方式[static_cast<int>(mode)].setValue(true);
    if (商品输入方式[0].Value()) 条码编号.SetFocus();
}

void 主视窗::商品输入方式_Click(int index) {
    for (forms::Control* panel : std::initializer_list<forms::Control*>{
             &上下卷轴, &结算框, &查询窗, &分类清单, &商品清单框, &规格清单框, &出售清单框})
        panel->setVisible(false);
    条码编号.setText("");
    条码编号.setVisible(false);
    文字框.setVisible(false);
    for (int i : 商品输入方式.indices()) 商品输入方式[i].setFontBold(false);
    分类清单.setWidth(2295);
    if (index == 0 || index == 1) 种类清单框.setWidth(分类清单.Width() + 240);
    图形范围.setVisible(index == 2);
    if (!fileExists(kCatalogueFile)) 操纵说明1.setCaption("找不到 商品记录，请至 [商品管理] 建立出售商品记录");

    if (index == 0) {
        条码编号.setVisible(true);
        文字框.setVisible(true);
        操纵说明1.setCaption("请使用 条码枪 输入要出售的商品条码，增加出售商品");
        种类清单框.setHeight(1455);
        重绘种类框();
    } else if (index == 1) {
        操纵说明1.setCaption("请选择清单中要出售的 商品分类");
        分类清单.setVisible(true);
        分类清单.ZOrder(0);
        分类清单.setTop(810);
        出售清单框.Cls();
        drawPanelFrame(出售清单框, 出售清单框.Width(), 出售清单框.Height());
        重排种类框();
    } else if (index == 2) {
        产品图形.setVisible(false);
        layOutPictureArea();
        显示区.setWidth(图形范围.Width());
        if (显示区.Tag() != "1") buildPictureGrid();
    }

    商品输入方式[index].setFontBold(true);
    std::string& stored = settings[settingsElement::productInputMode];
    if (numberOf(stored) != index) {
        stored = std::to_string(index);
        储存设定资料();
    }
}

// A click on the barcode option that is already chosen raises no switch;
// the focus still goes to the barcode box.
void 主视窗::商品输入方式_MouseUp(int index, int, int, double, double) {
    if (index == 0) 条码编号.SetFocus();
}

// ---- The splitter: the sale-table area between 1500 and 5295 high ----

void 主视窗::清单阴影_MouseDown(int, int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

void 主视窗::清单阴影_MouseMove(int, int button, int, double, double y) {
    if (button != forms::kLeftButton) return;
    const double height = 限制范围.Height();
    const bool moves = height >= kTableAreaMost ? y > dragStartY
                       : height <= kTableAreaLeast ? y < dragStartY
                                                   : true;
    if (moves) 清单阴影[0].setTop(清单阴影[0].Top() + y - dragStartY);
    // However far one move goes, the handle stops where the area is at its
    // largest or smallest: the area always ends above the hint line, and
    // the handle and the table stay in the window.
    const double areaBottom = 说明框.Top() - 240, handleHeight = 清单阴影[0].Height();
    清单阴影[0].setTop(std::clamp(清单阴影[0].Top(), areaBottom - kTableAreaMost - handleHeight,
                                  areaBottom - kTableAreaLeast - handleHeight));

    限制范围.setTop(清单阴影[0].Top() + handleHeight);
    限制范围.setHeight(areaBottom - 限制范围.Top());
    const double top = 限制范围.Top(), left = 限制范围.Left();
    const double width = 限制范围.Width(), areaHeight = 限制范围.Height();
    清单阴影[2].Move(left - 清单阴影[2].Width(), top - 15, 清单阴影[2].Width(), areaHeight + 15);
    清单阴影[3].Move(left + width, top, 清单阴影[3].Width(), areaHeight);
    清单阴影[6].Move(left + width, top - 清单阴影[6].Height());
    含税选择.setTop(top - 含税选择.Height() - 120);  // above the table's right end, as laid out
    if (商品输入方式[2].Value()) layOutPictureArea();
    if (saleLineCount > 0) fitSaleTableScrollBar();
}

// ---- Hints over the entry panel ----

void 主视窗::种类清单框_MouseMove(int, int, double x, double y) {
    if (catalogueCount == 0) {
        操纵说明1.setCaption("找不到 商品记录，请至 [商品管理] 建立出售商品记录");
        return;
    }
    if (x == dragStartX && y == dragStartY) return;
    if (商品输入方式[0].Value()) {
        操纵说明1.setCaption("请使用 条码枪 输入要出售的商品条码，增加出售商品");
        if (条码编号.Visible()) 条码编号.SetFocus();
    } else if (商品输入方式[1].Value()) {
        操纵说明1.setCaption(分类清单.ListCount() > 0 ? "请选择 清单中 要出售的商品资料，增加出售商品"
                                                       : "找不到 商品分类资料，请至 [出售功能] 建立出售商品资料");
    } else {
        操纵说明1.setCaption("请选择，出售商品资料输入方式，可采用 条码 或 清单 方式输入");
    }
    dragStartX = x;
    dragStartY = y;
}

}  // namespace tallyro
