// The catalogue window's controls with their design places and states, and
// the wiring of their events.
#include "catalogue/出售设定.h"

#include <algorithm>

#include "catalogue/catalogue_list.h"
#include "catalogue/entry_rules.h"
#include "catalogue/material_picker.h"
#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "keypad/catalogue_keypad.h"
#include "platform/codepage.h"
#include "platform/dates.h"

namespace tallyro {

using forms::rgb;

namespace {

// Most of the large areas below are derived from these two: the list and the two big panels are
// 12090 - 465 = 11625 wide and 9375 - 2205 = 7170 high.
constexpr double kDesignWidth = 12090, kDesignHeight = 9375;
constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kBoardBlue = rgb(0, 29, 160);
constexpr forms::Color kDarkRed = rgb(128, 0, 0);
// The offer row starts left of the price column, so that a price of several
// digits still leaves the row clear of the deadline box.
constexpr double kOfferRowLeft = 4620;
// A price box holds the ten characters it takes (12345678.9) at 9 points.
constexpr double kPriceBoxWidth = 1005;

const char* const kTabCaptions[3] = {"出售清单", "增加出售", "修改出售"};
// Caption k belongs to check box k of 显示选项, so the order here is the order of the boxes. A missing
// entry would be a null pointer, which createListControls would turn into a std::string.
const char* const kColumnBoxCaptions[kCatalogueListColumns] = {
    "条码", "类别", "名称", "规格", "成本", "定价", "会员价", "优惠价", "税金", "多件价", "卖出量", "备注"};

// Gives a label no background and a height of 195, then switches auto-sizing as asked. Callers
// that read the label's width or height afterwards depend on auto-sizing being on; callers that
// pass false set a width of their own.
void transparentLabel(forms::Label& label, double left, double top, bool autoSize = true) {
    label.setBackStyle(0);
    label.Move(left, top, label.Width(), 195);
    label.setAutoSize(autoSize);
}

// A window or close button: 315 twips square.
void pictureButton(forms::Image& button, const char* picture, double left, double top) {
    placePictureButton(button, picture, left, top, 315, 315);
}

// A panel's close button in its top right corner.
void closeButton(forms::ControlArray<forms::Image>& buttons, int index, forms::PictureBox& panel,
                 double rightInset) {
    // The button is a child of the panel and its place is worked out from the panel's width, so
    // the panel must have its final size first. In 选项框, 11655 wide with an inset of 60, it lands
    // at 11655 - 315 - 60 = 11280.
    forms::Image& button = buttons.add(index, &panel);
    pictureButton(button, "关闭暗", panel.Width() - 315 - rightInset, 60);
}

// Places a panel and keeps it out of sight until something shows it. It returns the same panel so
// that a caller can go on with one it has just added to a control array, as createDateBox does; a
// caller wanting another colour sets it after this call.
forms::PictureBox& hiddenPanel(forms::PictureBox& panel, double left, double top, double width,
                               double height) {
    panel.Move(left, top, width, height);
    panel.setBackColor(kPanel);
    panel.setVisible(false);
    return panel;
}

}  // namespace

// Builds the whole window in one pass. The picture 分析色阶图 is defined before any control is made.
// Panels are placed before the steps that fill them or measure them, and the events are wired
// after the controls exist, so the captions, texts and option values set while building run none
// of the handlers wired here. Where a handler's effect is needed during the build, it is called or
// copied by hand.
出售设定::出售设定() {
    // The analysis charts' colour strip: a plain band until there is art.
    forms::图库::define("分析色阶图", "", forms::ButtonFace::Normal, 2400, 240);
    setCaption("商品管理");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kSurface);
    centreOnScreen(*this, kDesignWidth, kDesignHeight);
    createTabsAndBoard();
    createListControls();
    createPanels();
    createSaleSettings();
    createReorderPanel();
    createChart();
    createDesignerHost();
    createFrameControls();
    wireEvents();
    createCatalogueKeypad();
}

出售设定::~出售设定() = default;

// Places the tabs, the command buttons along the top, the ranking board and the two totals. The
// board is drawn from numbered shapes: 0 is the ground, 1 the heading band, 2 to 17 the rows and
// 18 the title band, with the labels laid over them.
void 出售设定::createTabsAndBoard() {
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& tab = 功能选项.add(i);
        tab.setStyle(forms::ButtonStyle::Graphical);
        tab.setCaption(kTabCaptions[i]);
        // The tabs are 1095 wide but stand 1080 apart, at 240, 1320 and 2400, so neighbours
        // overlap by 15 twips and share an edge.
        tab.Move(240 + 1080.0 * i, 240, 1095, 1095);
        tab.setBackColor(kPanel);
        tab.setFontBold(true);
        tab.setMousePointer(forms::pointer::Hand);
    }
    // With the first and third tabs disabled, only the middle one can be chosen at the start.
    功能选项[0].setEnabled(false);
    功能选项[2].setEnabled(false);
    删除.Move(3600, 240, 1095, 1095);
    删除.setEnabled(false);
    调整排列.Move(4800, 240, 1095, 1095);
    出货设定.Move(6000, 240, 1095, 1095);
    出售分析.Move(9240, 240, 735, 855);
    列印.Move(10080, 240, 735, 855);
    列印.setStyle(forms::ButtonStyle::Graphical);
    列印.setEnabled(false);

    // The board: a white ground, the title band, the heading band and
    // sixteen rows, striped.
    forms::Shape& ground = 排名表.add(0);
    // The parts add up to the ground's height: title 435, heading 360 and sixteen rows of 300 make
    // 5595. The board therefore ends at 2400 + 5595 = 7995, where the last row and 分割线 end too.
    ground.Move(360, 2400, 3705, 5595);
    ground.setBorderColor(kBoardBlue);
    forms::Shape& heading = 排名表.add(1);
    heading.Move(360, 2835, 3705, 360);
    // Row k takes shape index 2 + k. The title band is added as index 18 right after, so
    // kRankingPlaces has to stay 16 unless the title's index and the bounds in the colouring loop
    // move with it.
    for (int k = 0; k < kRankingPlaces; ++k) 排名表.add(2 + k).Move(360, 3195 + 300.0 * k, 3705, 300);
    forms::Shape& title = 排名表.add(18);
    title.Move(360, 2400, 3705, 435);
    for (int i = 0; i <= 18; ++i) {
        forms::Shape& band = 排名表[i];
        band.setFillStyle(0);
        band.setBorderColor(kBoardBlue);
        // Odd indices from 3 to 17 are tinted, which makes the second, fourth and so on up to the
        // sixteenth row the darker ones.
        const bool stripe = i >= 2 && i <= 17 && i % 2 == 1;
        band.setFillColor(i == 18 ? kBoardBlue
                          : i == 1 ? rgb(192, 192, 255)
                          : stripe ? rgb(232, 236, 255)
                                   : rgb(255, 255, 255));
    }
    分割线.setPoints(2760, 2835, 2760, 7995);
    分割线.setBorderColor(rgb(128, 128, 255));

    说明文字.add(0).setCaption("出 售 商 品 名 称");
    transparentLabel(说明文字[0], 480, 2880);
    说明文字.add(1).setCaption("已出售量");
    transparentLabel(说明文字[1], 2880, 2880);
    forms::Label& boardTitle = 说明文字.add(22);
    boardTitle.setCaption("前 十六 项 商 品 出 售 排 行");
    boardTitle.setForeColor(rgb(255, 255, 255));
    boardTitle.setFontBold(true);
    transparentLabel(boardTitle, 840, 2520);
    for (int k = 0; k < kRankingPlaces; ++k) {
        forms::Label& name = 排名商品.add(k);
        transparentLabel(name, 480, 3240 + 300.0 * k);
        name.setCaption("");
        forms::Label& sold = 排名售量.add(k);
        // The sold figure keeps a fixed width of 900 instead of following its caption, so it ends
        // at 3900, inside the board's right edge at 4065.
        transparentLabel(sold, 3000, 3240 + 300.0 * k, false);
        sold.setWidth(900);
        sold.setCaption("");
    }

    总项数2.setForeColor(rgb(192, 192, 192));
    总出量2.setForeColor(rgb(192, 192, 192));
    // The Change handler that keeps this copy in step is wired only later, in wireEvents, so the
    // first caption is copied by hand.
    总项数2.setCaption(总项数.Caption());
    // 12 points is a whole number of pixels: an auto-sized caption fits exactly.
    for (forms::Label* total : {&总项数2, &总出量2, &总项数, &总出量}) total->setFontSize(12);
    // The grey copies lie 10 twips right of and below the blue totals, which gives the blue text a
    // shadow. Moving a total means moving its copy by the same amount.
    transparentLabel(总项数2, 4450, 2530);
    transparentLabel(总出量2, 4450, 2890);
    transparentLabel(总项数, 4440, 2520);
    transparentLabel(总出量, 4440, 2880);
    总项数.setForeColor(kBoardBlue);
    总出量.setForeColor(kBoardBlue);
}

// Prepares the product list, the strip above it with the category box and one check box per
// column, and a hidden sorted list. The strip and the list start hidden.
void 出售设定::createListControls() {
    查询清单.Move(240, 1800, kDesignWidth - 465, kDesignHeight - 2205);
    查询清单.setFontName("宋体");
    查询清单.setVisible(false);

    hiddenPanel(选项框, 240, 1365, 11655, 375);
    显示种类.Move(60, 30, 1935, 300);
    double left = 2100;
    for (int k = 0; k < kCatalogueListColumns; ++k) {
        forms::CheckBox& box = 显示选项.add(k);
        const std::string caption = kColumnBoxCaptions[k];
        // Captions of three characters get 840 twips and those of two get 660. Four long and eight
        // short ones take 3360 + 5280 = 8640, so the row runs from 2100 to 10740 and stays clear
        // of the close button at 11280.
        const double width = charCount(caption) > 2 ? 840 : 660;
        box.setCaption(caption);
        box.Move(left, 60, width, 255);
        box.setBackColor(kPanel);
        // Each column starts ticked.
        box.setValue(1);
        left += width;
    }
    closeButton(关闭视窗, 0, 选项框, 60);
    // closeButton sets a top of 60, and in this strip of 375 a button of 315 would then touch the
    // bottom edge. At 30 it has the same margin above and below.
    关闭视窗[0].setTop(30);

    共用清单.setSorted(true);
    共用清单.setVisible(false);
}

// Places the four large panels, each hidden: the entry form, the thumbnails, the reorder panel and
// the sale settings. The entry form is filled here through the smaller create methods; the
// contents of the reorder panel and the sale settings are completed later by createReorderPanel
// and createSaleSettings.
void 出售设定::createPanels() {
    hiddenPanel(增加, 240, 1560, kDesignWidth - 465, kDesignHeight - 2205);
    查询种类.Move(120, 120, 1935, 300);
    // The text doubles as a value: while the category filter shows kNoStockCategory,
    // buildMaterialPicker takes every stock row, and kNoStockName in the other box likewise means
    // any name. A different wording here would be taken for a real category or name.
    查询种类.setText(kNoStockCategory);
    查询种类.setVisible(false);
    查询名称.Move(120, 540, 1935, 300);
    查询名称.setText(kNoStockName);
    查询名称.setVisible(false);
    库存清单.Move(2160, 120, 8880, 2100);
    // The picker's columns are padded by counting code-page bytes. They line up only in a font
    // such as 宋体, where a Chinese character is as wide as two Latin ones.
    库存清单.setFontName("宋体");
    库存清单.setFontSize(12);
    // Padded lines can be wider than the box, since a column grows with its widest cell; the
    // extent lets the list scroll sideways.
    库存清单.setHorizontalExtent(1300);
    建立表.Move(120, 2475, 11355, 4575);
    建立表.setBackColor(rgb(232, 236, 255));
    createMaterialRows();
    createEntryFields();
    createTaxPanel();
    createDateBox();
    placePicturePreview();
    图形.setStretch(true);
    图形.setVisible(false);
    closeButton(关闭视窗, 1, 增加, 90);

    hiddenPanel(外框, 240, 1560, kDesignWidth - 465, kDesignHeight - 2205);
    外框.setBackColor(rgb(255, 255, 255));  // one white ground below the rows of thumbnails
    显示区.Move(0, 0, 外框.Width(), 外框.Height());
    显示区.setBackColor(rgb(255, 255, 255));
    显示区.setTag("0");  // the normal grid's scroll step
    // The scroll bar covers the rightmost 255 twips of 外框 and stays hidden at first. Its place is
    // taken from the panel's size, so it has to follow the hiddenPanel call.
    VScroll1.Move(外框.Width() - 255, 0, 255, 外框.Height());
    VScroll1.setVisible(false);
    List1.setVisible(false);
    // Cell 0 stands for having no picture. Its face is drawn with the words 无图形 instead of coming
    // from a picture file, and a click reaches 图形框_Click with index 0.
    forms::Image& noPictureCell = 图形框.add(0);
    noPictureCell.Move(240, 240, 1500, 1500);
    noPictureCell.setStretch(true);
    noPictureCell.setBorderStyle(forms::BorderStyle::FixedSingle);
    noPictureCell.setMousePointer(forms::pointer::Hand);
    noPictureCell.setPicture(forms::图库::drawButton("无图形", forms::ButtonFace::Disabled, 1500, 1500));

    hiddenPanel(修改排列窗, 2520, 1560, 6495, 6975);
    预设排列.Move(240, 480, 2895, 6270);
    修改排列.Move(3360, 480, 2895, 5790);
    储存新排列.Move(5400, 6360, 855, 375);
    储存新排列.setEnabled(false);
    closeButton(关闭视窗, 2, 修改排列窗, 240);

    hiddenPanel(出货设定窗, 2520, 1560, 6495, 3600);
    // Index 3 is left for the chart panel, whose button createChart adds later. The mouse handlers
    // of 关闭视窗 receive the index, so these numbers must not be shuffled.
    closeButton(关闭视窗, 4, 出货设定窗, 240);
}

// The fields of one product, as laid out in the fields panel.
void 出售设定::createEntryFields() {
    struct Field { forms::TextBox& box; double left, top, width; int maxLength; bool plainKeys; };
    // One line per box: place, width, longest text and whether input methods are switched off. 多件数
    // and 多件价 are given a left of 0 only as a start, like their frames and unit labels further
    // down, because their place is not fixed in this table.
    const Field fields[] = {
        {条码编号, 4950, 840, 2295, 50, true},   {物品类别, 7470, 840, 1935, 50, false},
        {商品名称, 4980, 1500, 3135, 50, false}, {规格名称, 8340, 1500, 2775, 50, false},
        {定价, 4950, 2160, kPriceBoxWidth, 10, true},   {会员价, 6150, 2160, kPriceBoxWidth, 10, true},
        {优惠价, 7350, 2160, kPriceBoxWidth, 10, true}, {税金, 8580, 2160, 855, 10, true},
        {多件数, 0, 2820, 615, 15, true},               {多件价, 0, 2820, kPriceBoxWidth, 25, true},
        {出售期限, 7980, 2820, 1815, 25, false}, {备注, 5520, 3270, 5175, 150, false},
        {图档名称, 5520, 3720, 1695, 100, false}, {卖出数量, 30, 240, 975, 20, true},
    };
    // Every box one line high with its border, 备注 too (at 195 twips its
    // border left its line two thirds of a line).
    for (const Field& f : fields) {
        f.box.Move(f.left, f.top, f.width, 240);
        f.box.setMaxLength(f.maxLength);
        // Codes and numbers come from the keyboard or a scanner, never composed.
        if (f.plainKeys) f.box.setInputMethodEnabled(false);
    }
    多件数.setForeColor(rgb(192, 0, 0));
    多件价.setForeColor(rgb(192, 0, 0));
    const struct {
        forms::TextBox& box;
        FigureBound bound;
        const char* name;
    } figures[] = {
        {定价, FigureBound::amount(), "定价"},       {会员价, FigureBound::amount(), "会员价"},
        {优惠价, FigureBound::amount(), "优惠价"},   {税金, FigureBound::amount(), "税金"},
        {多件数, FigureBound::whole16(), "多件数"},  {多件价, FigureBound::amount(), "多件价"},
        {卖出数量, FigureBound::whole32(), "卖出数量"},
    };
    // The length limits alone would let 15 digits into 多件数 and 20 into 卖出数量, more than 16-bit and
    // 32-bit whole numbers hold, so the figure boxes also get a bound on their value. The name
    // passed along is the field's caption.
    for (const auto& figure : figures) figure.box.setFigureBound(figure.bound, figure.name);

    struct Caption { const char* text; double left, top; };
    // The position in this table becomes the index in 栏位标签, so a new caption belongs at the end if
    // the existing indices are to stay. The captions over the price boxes stand at 1920, which is
    // 240 above their boxes at 2160.
    const Caption captions[] = {
        {"条码编号", 4950, 600}, {"出售商品分类", 7470, 600}, {"出售商品名称", 4980, 1260},
        {"制定规格", 8340, 1260}, {"定价", 4950, 1920},      {"会员价", 6150, 1920},
        {"优惠价", 7350, 1920},   {"税金", 8580, 1920},      {"多件优待价 :", kOfferRowLeft, 2580},
        {"出售期限", 7980, 2580}, {"备注", 5040, 3270},      {"图档", 5040, 3750},
    };
    for (int k = 0; k < static_cast<int>(std::size(captions)); ++k) {
        forms::Label& label = 栏位标签.add(k);
        label.setCaption(captions[k].text);
        transparentLabel(label, captions[k].left, captions[k].top);
    }
    transparentLabel(卖出标签, 30, 30);

    transparentLabel(单件价格, kOfferRowLeft, 2850);
    for (int k = 0; k < 2; ++k) {
        forms::Shape& frame = 多件框.add(k);
        // The frame leaves room around its box: 120 wider, so 735 for 多件数 and 1125 for 多件价, and
        // from 2790 to 3090 around a box that runs from 2820 to 3060. The widths are read from the
        // boxes, so those must be placed first.
        frame.Move(0, 2790, (k == 0 ? 多件数 : 多件价).Width() + 120, 300);
        frame.setBorderColor(rgb(192, 0, 0));
        transparentLabel(件标签.add(k), 0, 2850);
    }
    件标签[0].setCaption("件");
    件标签[1].setCaption("元");
    单件价格.setCaption("单件元");
    // Called by hand because the Change event is not wired yet. It comes after the offer row's
    // boxes, frames and labels have been created and sized.
    单件价格_Change();

    hiddenPanel(卖出改窗, 9600, 1920, 1035, 510);
    // 商品修改 and 商品储存 occupy the very same place and both start hidden. Showing both at once would
    // put one on top of the other.
    商品修改.Move(9600, 3720, 1095, 375);
    商品修改.setVisible(false);
    商品储存.Move(9600, 3720, 1095, 375);
    商品储存.setVisible(false);
    预设清除.Move(8400, 3720, 1095, 375);
    商品取消.Move(8400, 4140, 1095, 375);
    读档.Move(7320, 3690, 975, 300);
    读档.setTag("0");

    // The history panel takes its left edge from 物品类别, 7470, which the loop over the fields has
    // set by now.
    hiddenPanel(历史清单框, 物品类别.Left(), 1200, 2415, 2415);
    历史清单.Move(120, 120, 2175, 2175);
    // Kept out of sight but auto-sized, so its width follows whatever caption it is given.
    历史宽度.setAutoSize(true);
    历史宽度.setVisible(false);
}

// Fifteen material rows under their headings, and the two totals.  The
// figure columns lie 360 twips left of the design's, so that a five-digit
// quantity ends before the offer row's caption, which reaches into the ninth
// and tenth rows.  The names start under their heading, so that a
// twelve-character name beside a ten-figure price reads whole at a size that
// reads.
void 出售设定::createMaterialRows() {
    constexpr double kShift = 360, kNameLeft = 840;
    // The figure headings stand right-aligned over their figures.
    const double quantityRight = kOfferRowLeft - kMaterialGap;
    const double priceRight = quantityRight - kQuantityColumn - kMaterialGap;
    const std::pair<const char*, double> headings[] = {
        {"出 售 库 存 材 料", kNameLeft}, {"进货价", priceRight}, {"库存量", quantityRight}};
    for (int k = 0; k < 3; ++k) {
        forms::Label& heading = 材料标题.add(k);
        heading.setCaption(headings[k].first);
        transparentLabel(heading, headings[k].second, 60);
        // A heading is first placed with its left edge at the column's right edge, because its
        // width is known only once the caption has sized it. It is then pulled back by that width.
        // The name heading, k = 0, stays left-aligned.
        if (k > 0) heading.setLeft(headings[k].second - heading.Width());
    }
    for (int i = 0; i < kMaterialRows; ++i) {
        // Rows are 285 apart. The fifteenth starts at 360 + 285 x 14 = 4350 and, 195 high, ends at
        // 4545, just inside the 4575 of 建立表, so there is no room for a sixteenth at this spacing.
        const double top = 360 + 285.0 * i;
        // The mark and the name, price and quantity labels of a row share index i, so the index a
        // mark's mouse handler receives is also the material row. The mark starts hidden, as the
        // row has no material yet.
        forms::Label& mark = 移除商品.add(i);
        mark.setCaption("╳");
        mark.setForeColor(kDarkRed);
        mark.setMousePointer(forms::pointer::Hand);
        transparentLabel(mark, 30, top, false);
        mark.setWidth(210);
        mark.setVisible(false);
        transparentLabel(库存材料.add(i), kNameLeft, top);
        transparentLabel(库存进价.add(i), 3615 - kShift, top);
        transparentLabel(库存量.add(i), 4485 - kShift, top);
    }
    transparentLabel(共计售量, 7920, 180);
    transparentLabel(出售成本, 9360, 180);
}

// The tax explanation panel and the small button that opens it.
void 出售设定::createTaxPanel() {
    const forms::ButtonFace faces[3] = {forms::ButtonFace::Normal, forms::ButtonFace::Hover,
                                        forms::ButtonFace::Pressed};
    // Three images lie on the same spot, one for each face: 0 normal, 1 hover, 2 pressed. Only the
    // normal one is visible at first, and the look changes by showing another image rather than by
    // loading another picture.
    for (int k = 0; k < 3; ++k) {
        forms::Image& face = 提醒说明.add(k);
        face.Move(9150, 1905, 210, 210);
        face.setStretch(true);
        face.setMousePointer(forms::pointer::Hand);
        face.setPicture(forms::图库::drawButton("?", faces[k], 210, 210));
        face.setVisible(k == 0);
    }
    hiddenPanel(税金说明, 7200, 2160, 4095, 1695);
    税金说明.setBackColor(rgb(255, 255, 192));
    税金标题.setFontBold(true);
    transparentLabel(税金标题, 120, 60);
    const char* const texts[2] = {
        "输入好税金后、结帐时可以选择、(含税计算)\n含税算法 = ( 出售金额 ＋ 税金 )",
        "注意!\n只要有输入(税金)、在结算时选择、(含税计算)\n定价、会员价、优惠价、都会再加入、税金金额\n"
        "(若有不含税 或 多件优待价 商品不需要输入) "};
    // Each text under the one before; a font with taller lines than the
    // design's makes the panel taller rather than cutting the last line.
    double top = 税金标题.Top() + 税金标题.Height() + 45;
    for (int k = 0; k < 2; ++k) {
        forms::Label& text = 详细说明.add(k);
        text.setCaption(texts[k]);
        transparentLabel(text, 120, top);
        // Adds the height the label has taken for its caption, line breaks included, plus 30 of
        // space. This works only because transparentLabel has auto-sized the label just before.
        top += text.Height() + 30;
    }
    // top now stands 30 below the last text, and another 30 is left as the bottom margin. Through
    // the maximum the panel can grow beyond its design height of 1695 but does not shrink below
    // it.
    税金说明.setHeight(std::max(税金说明.Height(), top + 30));
    详细说明[1].setForeColor(kDarkRed);
    关闭说明窗.setForeColor(rgb(255, 0, 0));
    关闭说明窗.setMousePointer(forms::pointer::Hand);
    transparentLabel(关闭说明窗, 税金说明.Width() - 300, 90);
}

// The sale-deadline box: a year, a month and a day list and a today button.
void 出售设定::createDateBox() {
    // The control arrays of this box use index 1 throughout, so their click handlers are called
    // with 1. The lists and the button are children of the box, so their places count from its
    // corner.
    forms::PictureBox& box = hiddenPanel(日期选项.add(1), 240, 3240, 3375, 855);
    transparentLabel(日期标题.add(1, &box), 60, 60);
    日期标题[1].setCaption("出售期限选项");
    forms::ComboBox& year = 年.add(1, &box);
    year.Move(120, 360, 975, 300);
    year.setFontName("宋体");
    // The years are worked out once, while the window is being built, from the date at that
    // moment.
    for (const std::string& item : deadlineYears(today().year)) year.AddItem(item);
    year.setText("年");
    forms::ComboBox& month = 月.add(1, &box);
    month.Move(1080, 360, 735, 300);
    for (int m = 1; m <= 12; ++m) month.AddItem(std::to_string(m) + "月");
    month.setText("月");
    // Month and day start disabled, which leaves the year as the first list to choose from. The
    // day list also gets no items here, as the number of days depends on the year and month.
    month.setEnabled(false);
    forms::ComboBox& day = 日.add(1, &box);
    day.Move(1800, 360, 735, 300);
    day.setText("日");
    day.setEnabled(false);
    今天.add(1, &box).Move(2640, 360, 615, 315);
    今天[1].setCaption("今天");
}

// The sale settings panel: the sold-out choice and the after-sale print
// choice, each option beside its explanatory line, and the check button.
void 出售设定::createSaleSettings() {
    出售自动检测.Move(240, 2880, 6015, 435);
    出售自动检测.setEnabled(false);
    struct Group {
        forms::Frame& frame;
        forms::Label& line;
        const char* lead;  // the line's text before the gap the option sits in
        forms::ControlArray<forms::OptionButton>& options;
        const char* captions[2];
        double top, optionWidth;
    };
    // The order of the two captions is the option index: 0 keeps sold-out products or prints
    // nothing, 1 deletes them or prints the delivery note. Index 0 is the one selected below.
    Group groups[] = {{售完框, 售档选说, "库存数量售完后", 售完资料选择, {"保留", "删除"}, 420, 660},
                      {出售框, 售完选说, "完成出售交易后", 售完列印选择, {"不列印", "列印出货单"}, 1620, 1200}};
    for (Group& g : groups) {
        g.frame.Move(240, g.top, 6015, 1080);
        g.frame.setBackColor(kPanel);
        // The full line has to be read before the lead replaces it, since it is put back two steps
        // later.
        const std::string caption = g.line.Caption();
        g.line.setCaption(g.lead);
        transparentLabel(g.line, 240, 360);
        // The label now holds only the lead, so its auto-sized width shows where the gap begins.
        // The options go 60 twips beyond that point and therefore fit whatever font width the lead
        // turns out to have.
        const double optionLeft = g.line.Left() + g.line.Width() + 60;
        g.line.setCaption(caption);
        for (int k = 0; k < 2; ++k) {
            forms::OptionButton& option = g.options.add(k);
            option.setCaption(g.captions[k]);
            option.Move(optionLeft, 300 + 300.0 * k, g.optionWidth, 255);
            option.setBackColor(kPanel);
        }
        g.options[0].setValue(true);
        // Raises the line from 360 to 300, level with the first option, so that the sentence reads
        // straight across the gap.
        g.line.setTop(g.options[0].Top());
    }
    设定出货单.Move(4440, 300, 1335, 555);
}

// The category reorder: the current order left, the new order right.
void 出售设定::createReorderPanel() {
    forms::Label& before = Label3.add(2);
    before.setCaption("修改前 出售 排列位置");
    transparentLabel(before, 240, 180);
    // 标签 is shared between panels: the chart adds indices 9, 11, 12 and 14 of the same array. The
    // parent is therefore named here, where the label belongs to the reorder panel.
    forms::Label& after = 标签.add(3, &修改排列窗);
    after.setCaption("修改后 出售 排列位置");
    transparentLabel(after, 3360, 180);
    // The picture is set first, because the move below keeps the width and height the button has
    // at that point.
    重新排列.setPicture(forms::图库::picture("取消图", 0));
    重新排列.Move(3360, 6330, 重新排列.Width(), 重新排列.Height());
    重新排列.setMousePointer(forms::pointer::Hand);
}

// Builds the analysis panel: the year box, the colour strip, twelve bars each made of a cap, a
// body and a foot, and three rows of figures beneath them. Nothing is computed here; the bars
// stand at rest and the figures read 0.
void 出售设定::createChart() {
    hiddenPanel(年分析窗, 720, 2040, 10815, kSalesChartPanelHeight);
    分析年.Move(240, 255, 1155, 300);
    分析年.setFontName("宋体");
    transparentLabel(计量标签, 1440, 300);
    色阶图.Move(3600, 300, 2400, 240);
    色阶图.setStretch(true);
    查询视窗.Move(240, 720, 10455, kSalesChartAreaHeight);
    查询视窗.setBackColor(rgb(255, 255, 255));
    closeButton(关闭视窗, 3, 年分析窗, 120);

    // Index 0 of the bar pieces holds their pictures, copied to the months
    // at every computation.
    收入剂量.add(0).setPicture(forms::Picture::filled(forms::PixelSize(31, 7), rgb(0, 61, 220)));
    中间.add(0).setPicture(forms::Picture::filled(forms::PixelSize(31, 8), rgb(128, 160, 255)));
    底座.add(0).setPicture(forms::Picture::filled(forms::PixelSize(30, 6), rgb(96, 96, 96)));
    // The three pictures at index 0 are stores, not parts of a bar, so they are hidden. The loop
    // below hands the same pictures to months 1 to 12.
    for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
        (*pieces)[0].setStretch(true);
        (*pieces)[0].setVisible(false);
    }
    for (int m = 1; m <= 12; ++m) {
        // Months stand 720 apart: January at 1080 and December at 9000, whose bar ends at 9465,
        // left of the total column.
        const double left = 1080 + 720.0 * (m - 1);
        forms::Label& month = 字.add(m);
        month.setCaption(m < 10 ? std::to_string(m) + " 月" : std::to_string(m) + "月");
        month.setAlignment(forms::Alignment::Center);
        transparentLabel(month, left, 90, false);
        // The label is not auto-sized, so it needs the bar's width of 465 for its centred caption
        // to stand over the bar.
        month.setWidth(465);
        // The body waits above the visible area at -3000, while the cap rests at 2235 and the foot
        // at 2340. These are the same figures as kBarBodyHiddenTop, kBarCapRestTop and kBarFootTop
        // in month_chart.h, so a change to one side needs the same change on the other.
        中间.add(m).Move(left, -3000, 465, 1875);
        收入剂量.add(m).Move(left, 2235, 465, 105);
        底座.add(m).Move(left, 2340, 450, 90);
        for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
            (*pieces)[m].setStretch(true);
            (*pieces)[m].setPicture((*pieces)[0].Picture());
        }
    }
    // The first number is the index in 标签, the position is the row. The titles, the array rows
    // below and kSalesChartRowTops all have to keep the order income, cost, profit, or figures
    // would stand beside the wrong title.
    const std::pair<int, const char*> rowTitles[] = {{9, "收入金额"}, {11, "进货成本"}, {12, "所获利润"}};
    const std::array<double, 3>& rowTops = kSalesChartRowTops;
    for (int r = 0; r < 3; ++r) {
        forms::Label& title = 标签.add(rowTitles[r].first);
        title.setCaption(rowTitles[r].second);
        transparentLabel(title, 0, rowTops[static_cast<std::size_t>(r)]);
    }
    标签.add(14).setCaption("共计");
    transparentLabel(标签[14], 9960, 2280);
    forms::ControlArray<forms::Label>* rows[] = {&月收入, &月成本, &月利润};
    for (int r = 0; r < 3; ++r) {
        for (int m = 0; m <= 12; ++m) {
            forms::Label& amount = rows[r]->add(m);
            amount.setCaption("0");
            // Index 0 is the column under 共计, at 10185, and not a month. The months follow the
            // bars' spacing of 720, starting 135 right of each bar's left edge: January at 1215,
            // December at 9135.
            transparentLabel(amount, m == 0 ? 10185 : 1215 + 720.0 * (m - 1), rowTops[static_cast<std::size_t>(r)]);
        }
    }
    // Listed in the order of kSalesChartRules, which differs from the order of their names. The
    // loop runs over the size of that array, so it must not hold more entries than the three lines
    // here.
    forms::Line* rules[] = {&Line3, &Line5, &Line4};
    for (std::size_t r = 0; r < kSalesChartRules.size(); ++r) {
        rules[r]->setPoints(0, kSalesChartRules[r], 10320, kSalesChartRules[r]);
        rules[r]->setBorderColor(rgb(128, 128, 255));
    }
}

void 出售设定::createDesignerHost() {
    // The policy receives a function instead of the flag's value, so it sees designerLoading as it
    // is at the moment of asking and not as it was during the build.
    designer.setUp(deliveryNotePolicy([this] { return designerLoading; }), 说明框, 操纵说明1);
    hiddenPanel(数字框, 8400, 4200, 1860, 2130);
}

void 出售设定::createFrameControls() {
    createShadowPieces(清单阴影);
    setUpHintStrip(说明框, 解说底图, 操纵说明2, 操纵说明1, kDesignHeight - 390, kDesignWidth - 90);

    // The area holds three buttons of 315 stacked at 0, 360 and 720. The last ends at 1035, within
    // the height of 1155, and their right edge at 375 lies within the width of 420.
    关闭区域.Move(11280, 120, 420, 1155);
    关闭区域.setBackColor(kSurface);
    关闭区域.keepInFront();
    pictureButton(离开视窗, "关闭暗", 60, 0);
    pictureButton(放大视窗, "放大_凸", 60, 360);
    pictureButton(缩小视窗, "缩小_凸", 60, 720);
    titleButtonsTakeMouseOnly(离开视窗, 放大视窗, 缩小视窗);
}

// Connects the controls' events to the window's methods, with the entry form and its keys split
// off into two further methods called at the end. The handlers capture the window itself, and
// those of a control array receive the index of the control first.
void 出售设定::wireEvents() {
    功能选项.Click = [this](int index) { 功能选项_Click(index); };
    最大化设定.Tick = [this] { 最大化设定_Timer(); };
    读取档案.Tick = [this] { 读取档案_Timer(); };
    自动排列.Tick = [this] { 自动排列_Timer(); };
    恢复预设.Tick = [this] { 恢复预设_Timer(); };

    离开视窗.MouseDown = [this](int b, int s, double x, double y) { 离开视窗_MouseDown(b, s, x, y); };
    离开视窗.MouseMove = [this](int b, int s, double x, double y) { 离开视窗_MouseMove(b, s, x, y); };
    离开视窗.MouseUp = [this](int b, int s, double x, double y) { 离开视窗_MouseUp(b, s, x, y); };
    放大视窗.MouseDown = [this](int b, int s, double x, double y) { 放大视窗_MouseDown(b, s, x, y); };
    放大视窗.MouseMove = [this](int b, int s, double x, double y) { 放大视窗_MouseMove(b, s, x, y); };
    放大视窗.MouseUp = [this](int b, int s, double x, double y) { 放大视窗_MouseUp(b, s, x, y); };
    缩小视窗.MouseDown = [this](int b, int s, double x, double y) { 缩小视窗_MouseDown(b, s, x, y); };
    缩小视窗.MouseMove = [this](int b, int s, double x, double y) { 缩小视窗_MouseMove(b, s, x, y); };
    缩小视窗.MouseUp = [this](int b, int s, double x, double y) { 缩小视窗_MouseUp(b, s, x, y); };
    关闭区域.MouseMove = [this](int b, int s, double x, double y) { 关闭区域_MouseMove(b, s, x, y); };
    关闭视窗.MouseDown = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseDown(i, b, s, x, y); };
    关闭视窗.MouseMove = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseMove(i, b, s, x, y); };
    关闭视窗.MouseUp = [this](int i, int b, int s, double x, double y) { 关闭视窗_MouseUp(i, b, s, x, y); };
    关列印窗.Click = [this](int index) { 关列印窗_Click(index); };
    增加.MouseMove = [this](int b, int s, double x, double y) { 增加_MouseMove(b, s, x, y); };
    // The second label of each pair is a copy lying beside the first, so other code needs to set
    // only the first. The copies have no Change handler here, so this cannot run in a circle.
    操纵说明1.Change = [this] { 操纵说明2.setCaption(操纵说明1.Caption()); };
    总项数.Change = [this] { 总项数2.setCaption(总项数.Caption()); };
    总出量.Change = [this] { 总出量2.setCaption(总出量.Caption()); };

    查询清单.Click = [this] { 查询清单_Click(); };
    显示选项.MouseUp = [this](int i, int b, int s, double x, double y) { 显示选项_MouseUp(i, b, s, x, y); };
    显示种类.Click = [this] { 显示种类_Click(); };
    列印.Click = [this] { 列印_Click(); };

    删除.Click = [this] { 删除_Click(); };
    商品储存.Click = [this] { 商品储存_Click(); };
    商品修改.Click = [this] { 商品修改_Click(); };
    商品取消.Click = [this] { 商品取消_Click(); };

    读档.MouseMove = [this](int b, int s, double x, double y) { 读档_MouseMove(b, s, x, y); };
    读档.Click = [this] { 读档_Click(); };
    VScroll1.Change = [this] { VScroll1_Change(); };
    图形框.Click = [this](int index) { 图形框_Click(index); };
    显示区.MouseMove = [this](int b, int s, double x, double y) { 显示区_MouseMove(b, s, x, y); };

    出货设定.Click = [this] { 出货设定_Click(); };
    售完列印选择.Click = [this](int index) { 售完列印选择_Click(index); };
    售完资料选择.Click = [this](int index) { 售完资料选择_Click(index); };
    售完列印选择.MouseUp = [this](int i, int b, int s, double x, double y) { 售完列印选择_MouseUp(i, b, s, x, y); };
    售完资料选择.MouseUp = [this](int i, int b, int s, double x, double y) { 售完资料选择_MouseUp(i, b, s, x, y); };
    出售自动检测.Click = [this] { 出售自动检测_Click(); };
    设定出货单.Click = [this] { 设定出货单_Click(); };

    调整排列.Click = [this] { 调整排列_Click(); };
    预设排列.MouseUp = [this](int b, int s, double x, double y) { 预设排列_MouseUp(b, s, x, y); };
    预设排列.MouseMove = [this](int b, int s, double x, double y) { 预设排列_MouseMove(b, s, x, y); };
    修改排列.Click = [this] { 修改排列_Click(); };
    修改排列.MouseMove = [this](int b, int s, double x, double y) { 修改排列_MouseMove(b, s, x, y); };
    储存新排列.Click = [this] { 储存新排列_Click(); };
    重新排列.MouseDown = [this](int b, int s, double x, double y) { 重新排列_MouseDown(b, s, x, y); };
    重新排列.MouseMove = [this](int b, int s, double x, double y) { 重新排列_MouseMove(b, s, x, y); };
    重新排列.MouseUp = [this](int b, int s, double x, double y) { 重新排列_MouseUp(b, s, x, y); };
    修改排列窗.MouseMove = [this](int b, int s, double x, double y) { 修改排列窗_MouseMove(b, s, x, y); };

    出售分析.Click = [this] { 出售分析_Click(); };
    分析年.Click = [this] { 分析年_Click(); };
    年分析窗.MouseMove = [this](int b, int s, double x, double y) { 年分析窗_MouseMove(b, s, x, y); };

    wireEntryForm();
    wireEntryKeys();
}

// Wires the mouse, change and focus events of the entry form, including the stock picker, the
// material rows and the deadline box. It runs after the fields have been filled with their
// starting texts, so those did not trigger the Change handlers.
void 出售设定::wireEntryForm() {
    条码编号.Click = [this] { 条码编号_Click(); };
    备注.Click = [this] { 备注_Click(); };
    增加.Click = [this] { 增加_Click(); };
    物品类别.Click = [this] { 物品类别_Click(); };
    商品名称.Click = [this] { 商品名称_Click(); };
    规格名称.Click = [this] { 规格名称_Click(); };
    定价.Click = [this] { 定价_Click(); };
    会员价.Click = [this] { 会员价_Click(); };
    优惠价.Click = [this] { 优惠价_Click(); };
    税金.Click = [this] { 税金_Click(); };
    多件数.Click = [this] { 多件数_Click(); };
    多件价.Click = [this] { 多件价_Click(); };
    卖出数量.Click = [this] { 卖出数量_Click(); };
    物品类别.Change = [this] { 物品类别_Change(); };
    商品名称.Change = [this] { 商品名称_Change(); };
    规格名称.Change = [this] { 规格名称_Change(); };
    定价.Change = [this] { 定价_Change(); };
    // These three boxes share one method for losing the focus. The pointer is captured by value,
    // because the loop variable is gone by the time the event comes, while the box it points to
    // remains.
    for (forms::TextBox* typed : {&物品类别, &商品名称, &定价})
        typed->LostFocus = [this, typed] { typedBoxLeft(*typed); };
    单件价格.Change = [this] { 单件价格_Change(); };
    历史清单.Click = [this] { 历史清单_Click(); };
    预设清除.Click = [this] { 预设清除_Click(); };
    选项框.MouseMove = [this](int b, int s, double x, double y) { 选项框_MouseMove(b, s, x, y); };
    提醒说明.MouseMove = [this](int i, int b, int s, double x, double y) { 提醒说明_MouseMove(i, b, s, x, y); };
    提醒说明.MouseDown = [this](int i, int b, int s, double x, double y) { 提醒说明_MouseDown(i, b, s, x, y); };
    提醒说明.MouseUp = [this](int i, int b, int s, double x, double y) { 提醒说明_MouseUp(i, b, s, x, y); };
    关闭说明窗.MouseMove = [this](int b, int s, double x, double y) { 关闭说明窗_MouseMove(b, s, x, y); };

    查询种类.Click = [this] { 查询种类_Click(); };
    查询名称.Click = [this] { 查询名称_Click(); };
    库存清单.DblClick = [this] { 库存清单_DblClick(); };
    库存清单.MouseMove = [this](int b, int s, double x, double y) { 库存清单_MouseMove(b, s, x, y); };
    移除商品.MouseDown = [this](int i, int b, int s, double x, double y) { 移除商品_MouseDown(i, b, s, x, y); };
    移除商品.MouseMove = [this](int i, int b, int s, double x, double y) { 移除商品_MouseMove(i, b, s, x, y); };
    移除商品.MouseUp = [this](int i, int b, int s, double x, double y) { 移除商品_MouseUp(i, b, s, x, y); };
    建立表.MouseMove = [this](int b, int s, double x, double y) { 建立表_MouseMove(b, s, x, y); };
    建立表.MouseUp = [this](int b, int s, double x, double y) { 建立表_MouseUp(b, s, x, y); };

    出售期限.Click = [this] { 出售期限_Click(); };
    年.Click = [this](int index) { 年_Click(index); };
    月.Click = [this](int index) { 月_Click(index); };
    日.Click = [this](int index) { 日_Click(index); };
    今天.Click = [this](int index) { 今天_Click(index); };
}

// The character filters with what Enter does, the arrow table and the
// selection of a field's whole text when it gets the focus.
void 出售设定::wireEntryKeys() {
    // The character is passed by reference, so a handler can replace it, or drop it by setting it
    // to 0 as swallowCharacter does below.
    条码编号.KeyPress = [this](int& k) { 条码编号_KeyPress(k); };
    物品类别.KeyPress = [this](int& k) { 物品类别_KeyPress(k); };
    商品名称.KeyPress = [this](int& k) { 商品名称_KeyPress(k); };
    规格名称.KeyPress = [this](int& k) { 规格名称_KeyPress(k); };
    定价.KeyPress = [this](int& k) { 定价_KeyPress(k); };
    会员价.KeyPress = [this](int& k) { 会员价_KeyPress(k); };
    优惠价.KeyPress = [this](int& k) { 优惠价_KeyPress(k); };
    税金.KeyPress = [this](int& k) { 税金_KeyPress(k); };
    多件数.KeyPress = [this](int& k) { 多件数_KeyPress(k); };
    多件价.KeyPress = [this](int& k) { 多件价_KeyPress(k); };
    卖出数量.KeyPress = [this](int& k) { 卖出数量_KeyPress(k); };
    出售期限.KeyPress = [this](int& k) { 出售期限_KeyPress(k); };
    备注.KeyPress = [this](int& k) { 备注_KeyPress(k); };
    // Of the boxes laid out in createEntryFields, 图档名称 is the one left out here; it has no
    // character filter above either.
    for (forms::TextBox* field : {&条码编号, &物品类别, &商品名称, &规格名称, &定价, &会员价, &优惠价, &税金,
                                  &多件数, &多件价, &卖出数量, &出售期限, &备注}) {
        // The key code goes on by reference too, so moveByArrow is able to change the key as well
        // as move the focus.
        field->KeyDown = [this, field](int& keyCode, int) { moveByArrow(*field, keyCode); };
        field->GotFocus = [field] { field->selectAll(); };
    }
    // The stock category and the deadline lists are chosen with the mouse only.
    auto swallowKeyCode = [](int& keyCode, int) { keyCode = 0; };
    auto swallowCharacter = [](int& keyAscii) { keyAscii = 0; };
    // Both events are needed: arrow and function keys arrive only as key codes, while letters and
    // digits also arrive as characters. Stopping just one would leave a way to change the box from
    // the keyboard.
    查询种类.KeyDown = swallowKeyCode;
    查询种类.KeyPress = swallowCharacter;
    // Control arrays pass the index as an additional first argument, so the two functions above do
    // not fit and the same swallowing is written out again.
    for (forms::ControlArray<forms::ComboBox>* list : {&年, &月, &日}) {
        list->KeyDown = [](int, int& keyCode, int) { keyCode = 0; };
        list->KeyPress = [](int, int& keyAscii) { keyAscii = 0; };
    }
}

}  // namespace tallyro
