// The stock window's controls with their design places and states, and the
// wiring of their events.
#include "stock/库存管理.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "keypad/stock_keypad.h"
#include "platform/codepage.h"
#include "stock/stock_dashboard.h"
#include "stock/stock_design.h"

namespace tallyro {

using forms::rgb;

using stock_design::closeButton;
using stock_design::hiddenPanel;
using stock_design::plainLabel;
using stock_design::squareButton;

namespace {

constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = stock_design::kPanel;
constexpr forms::Color kTableBlue = rgb(0, 29, 160);
constexpr forms::Color kHeadingBand = rgb(192, 192, 255);
constexpr forms::Color kStripe = rgb(232, 236, 255);
constexpr forms::Color kWhite = rgb(255, 255, 255);
constexpr forms::Color kNameRed = rgb(192, 0, 0);
constexpr forms::Color kHandle = rgb(96, 128, 224);

// A caption's place here is its button's index in 功能选项.
const char* const kModeCaptions[3] = {"显示库存", "增加库存", "修改"};
// The sort buttons from left to right, with their indexes.
const std::pair<int, const char*> kSortButtons[5] = {
    {4, "条码"}, {0, "分类"}, {1, "进货日"}, {2, "进价"}, {3, "库存量"}};

// The rows of the dashboard's tables.
constexpr double kFirstRowTop = 720, kRowHeight = 300;

// Gives a shape its place, a solid fill and the table's blue border, and hands it back so that a
// caller can change one property afterwards, as the outline of the low-stock table does with its
// fill.
forms::Shape& band(forms::Shape& shape, double left, double top, double width, double height,
                   forms::Color fill) {
    shape.Move(left, top, width, height);
    shape.setFillStyle(0);
    shape.setFillColor(fill);
    shape.setBorderColor(kTableBlue);
    return shape;
}

// Option buttons side by side in a pane's heading row, index 0 first.
void optionRow(forms::ControlArray<forms::OptionButton>& options,
               std::initializer_list<const char*> captions, double step) {
    int index = 0;
    for (const char* caption : captions) {
        forms::OptionButton& option = options.add(index);
        option.setCaption(caption);
        // Each option is 45 units narrower than the step, which leaves a gap before the next: with
        // a step of 1200, option 0 runs from 120 to 1275 and option 1 starts at 1320.
        option.Move(120 + step * index, 60, step - 45, 255);
        option.setBackColor(kPanel);
        ++index;
    }
}

// A splitter handle: a thin bar with a resize pointer.
void handle(forms::Image& bar, const PaneBox& place, int pointer) {
    bar.Move(place.left, place.top, place.width, place.height);
    bar.setStretch(true);
    // A 4 by 4 pixel block of one colour is enough for a bar of any length, because the image
    // stretches it to the pane box's size.
    bar.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), kHandle));
    bar.setMousePointer(pointer);
}

}  // namespace

// Builds the window in an order that matters: controls are created and given their starting values
// before the wire functions attach the matching handlers. The options and boxes ticked in
// createListFrame and createListPane therefore cannot run a Click handler while later controls are
// still missing. A new control needs its array element added before other code indexes it.
库存管理::库存管理() {
    // The analysis charts' colour strip: a plain band until there is art.
    forms::图库::define("分析色阶图", "", forms::ButtonFace::Normal, 2400, 240);
    setCaption("库存管理");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kSurface);
    centreOnScreen(*this, kFunctionWindowWidth, kFunctionWindowHeight);
    createModeButtons();
    createDashboard();
    createListFrame();
    createEntryPanel();
    createOtherPanels();
    createFrameControls();
    wireFrameEvents();
    wireListEvents();
    createQueryPanel();
    wireQueryEvents();
    wireEntryEvents();
    createStocktakingView();
    createStockAnalysis();
    wireStoringEvents();
    createStockKeypad();
}

库存管理::~库存管理() = default;

// Lays the three mode options and the three command buttons out in one row. Neighbours overlap by
// 15 units, so their edges meet without a gap: mode 0 ends at 240 + 1095 = 1335 and mode 1 starts
// at 1320.
void 库存管理::createModeButtons() {
    const double lefts[3] = {240, 1320, 2400}, widths[3] = {1095, 1095, 975};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& mode = 功能选项.add(i);
        mode.setStyle(forms::ButtonStyle::Graphical);
        mode.setCaption(kModeCaptions[i]);
        mode.Move(lefts[i], 240, widths[i], 1095);
        mode.setBackColor(kPanel);
        mode.setFontBold(true);
        mode.setMousePointer(forms::pointer::Hand);
    }
    // Of the modes, 增加库存 (index 1) is the one left enabled here; the command buttons below start
    // disabled as well.
    功能选项[0].setEnabled(false);
    功能选项[2].setEnabled(false);
    double left = 3360;
    for (forms::CommandButton* button : {&删除, &盘点列印, &库存分析}) {
        button->Move(left, 240, 975, 1095);
        button->setFontBold(true);
        button->setEnabled(false);
        // The step is 15 less than the button width, giving lefts of 3360, 4320 and 5280.
        left += 960;
    }
}

void 库存管理::createDashboard() {
    createLowStockTable();
    createExpiryTable();
}

// Draws the low-stock table out of shapes, lines and labels, with one name, one quantity and one
// restock button per row. The texts start empty and the buttons hidden; this function only
// prepares the places.
void 库存管理::createLowStockTable() {
    数量表窗.Move(240, 2520, 4695, 6015);
    数量表窗.setBackColor(kWhite);
    // With 16 rows the table ends at 720 + 300 * 16 = 5520. The row bands take the indexes from 2
    // upwards, so a 17th row would collide with the outline's index 18.
    const double frameWidth = 4665, tableBottom = kFirstRowTop + kRowHeight * kDashboardRows;
    // 0 the title band, 1 the heading band, 2 to 17 the rows, 18 the outline.
    band(数量表框.add(0), 0, 0, frameWidth, 420, kTableBlue);
    band(数量表框.add(1), 0, 420, frameWidth, 300, kHeadingBand);
    for (int k = 0; k < kDashboardRows; ++k)
        band(数量表框.add(2 + k), 0, kFirstRowTop + kRowHeight * k, frameWidth, kRowHeight,
             k % 2 ? kStripe : kWhite);
    // The outline lies over the whole table, so it must be hollow (fill style 1) or it would hide
    // the rows. The style is set on the returned shape because band itself sets a solid fill.
    band(数量表框.add(18), 0, 0, frameWidth, tableBottom, kWhite).setFillStyle(1);
    // The two column lines are placed before the labels and buttons because those take their left
    // edges from X1; moving a line here moves its column along.
    数量线条.setPoints(3000, 420, 3000, tableBottom);
    数量线条2.setPoints(3900, 420, 3900, tableBottom);
    for (forms::Line* line : {&数量线条, &数量线条2}) {
        line->setBorderColor(kTableBlue);
        line->ZOrder(0);  // over the row bands made after it
    }

    forms::Label& title = plainLabel(说明文字.add(22), "前 十五 项  库存数量 提示表", 0, 105);
    title.setForeColor(kWhite);
    title.setFontBold(true);
    // Centring comes after the caption and the bold font, since both can change the width it
    // reads.
    title.setLeft((数量表窗.Width() - title.Width()) / 2);
    forms::Label& nameHeading = plainLabel(说明文字.add(0), "库 存 名 称", 0, 465);
    nameHeading.setLeft((数量线条.X1() - nameHeading.Width()) / 2);
    plainLabel(说明文字.add(1), "剩余量", 数量线条.X1() + 60, 465);
    plainLabel(说明文字.add(6), "补货", 数量线条2.X1() + 60, 465);

    for (int i = 0; i < kDashboardRows; ++i) {
        // Uses the same formula as the row bands, so that texts and stripes stay in step: row 0
        // starts at 720, row 1 at 1020, and the texts sit 60 lower.
        const double top = kFirstRowTop + kRowHeight * i;
        forms::Label& name = plainLabel(排名库存.add(i), "", 180, top + 60);
        name.setForeColor(kNameRed);
        forms::Label& quantity = 排名数量.add(i);
        quantity.setBackStyle(0);
        quantity.setAlignment(forms::Alignment::Right);
        // The right-aligned number ends 240 units before the second line: with the line at 3900
        // the label runs from 3060 to 3660.
        quantity.Move(数量线条2.X1() - 600 - 240, top + 60, 600,
                      forms::textHeight(quantity.Font(), "0"));
        forms::CommandButton& restock = 补货按钮.add(i);
        restock.setCaption("补货");
        // Leaves 15 units free on the sides, so the button runs from 3915 to 4650 within the 4665
        // wide frame and is 270 high in a row of 300.
        restock.Move(数量线条2.X1() + 15, top + 15, 735, kRowHeight - 30);
        restock.setVisible(false);
    }
}

// Builds the expiry table on the same row grid as the low-stock table. Its headings share the
// array 说明文字 with that table, so an index must not be used in both: 0, 1, 6 and 22 belong there, 2
// to 5 here. The added labels name 保质表窗 as their second argument, which the other table's calls
// leave out.
void 库存管理::createExpiryTable() {
    保质表窗.Move(4920, 2520, 6375, 6015);
    保质表窗.setBackColor(kWhite);
    const double width = 6345;
    // 0 the title band, 1 the heading band, 2 to 17 the rows, 23 the totals.
    band(线框.add(0), 0, 0, width, 420, kTableBlue);
    band(线框.add(1), 0, 420, width, 300, kHeadingBand);
    for (int k = 0; k < kDashboardRows; ++k)
        band(线框.add(2 + k), 0, kFirstRowTop + kRowHeight * k, width, kRowHeight,
             k % 2 ? kStripe : kWhite);
    // The totals band begins 60 units below the end of 16 rows (5520); a 17th row would reach 5820
    // and run into it.
    band(线框.add(23), 60, 5580, width - 120, 375, kPanel);

    forms::Label& title = plainLabel(说明文字.add(4, &保质表窗), "前 十五 项  保质期限 提示表", 0, 105);
    title.setForeColor(kWhite);
    title.setFontBold(true);
    title.setLeft((width - title.Width()) / 2);
    plainLabel(说明文字.add(5, &保质表窗), "库 存 种 类", 180, 465);
    plainLabel(说明文字.add(3, &保质表窗), "库 存 名 称", 2160, 465);
    plainLabel(说明文字.add(2, &保质表窗), "保质期", 5220, 465);
    for (int i = 0; i < kDashboardRows; ++i) {
        const double top = kFirstRowTop + kRowHeight * i + 60;
        plainLabel(排名种类.add(i), "", 180, top);
        plainLabel(排名名称.add(i), "", 2160, top).setForeColor(kNameRed);
        plainLabel(排名期限.add(i), "", 5220, top);
    }

    // Each label brought to the front lands above the one before, so the order of this list
    // decides what covers what: the blue texts must come after their grey copies.
    for (forms::Label* total : {&总数量2, &总进货2, &总数量, &总进货}) {
        total->setFontSize(10.5);
        total->setFontBold(true);
        total->ZOrder(0);  // over the band behind the totals, the shadows first
    }
    // The grey copies stand 10 units to the right of the blue labels at the same height, which
    // makes the shadow. Their text follows through the Change handlers set in wireListEvents, so
    // other code needs to set only 总数量 and 总进货.
    plainLabel(总数量2, "", 190, 5655).setForeColor(rgb(192, 192, 192));
    plainLabel(总进货2, "", 3010, 5655).setForeColor(rgb(192, 192, 192));
    plainLabel(总数量, "", 180, 5655).setForeColor(kTableBlue);
    plainLabel(总进货, "", 3000, 5655).setForeColor(kTableBlue);
}

// Fills the list view: the category and name lists, the stock list pane, the splitter handles and
// the query panel. The handles and showPanes work from the same `panes` value, so bars and panes
// start out in agreement.
void 库存管理::createListFrame() {
    hiddenPanel(选项框, 120, 240, 11820, 8325).setBackColor(kSurface);
    const StockPanes panes = designPanes();

    种类清单窗.setBackColor(kPanel);
    optionRow(种类排法, {"条码顺序", "分类名称"}, 1200);
    // Starts on 分类名称; the Click handler is attached later, in wireListEvents, so this choice runs
    // nothing yet.
    种类排法[1].setValue(true);
    快选种类.setSorted(true);
    名称清单窗.setBackColor(kPanel);
    optionRow(名称排法, {"名称", "日期", "金额", "库存量"}, 900);
    名称排法[0].setValue(true);
    for (forms::ListBox* list : {&快选种类, &快选名称}) {
        list->setFontName("宋体");
        list->setFontSize(10.5);
    }

    createListPane();

    handle(宽调整A, panes.widthA, forms::pointer::SizeWE);
    handle(宽调整B, panes.widthB, forms::pointer::SizeWE);
    handle(高调整A, panes.heightA, forms::pointer::SizeNS);
    handle(高调整B, panes.heightB, forms::pointer::SizeNS);
    showPanes(panes);

    hiddenPanel(查询视窗, 0, 1440, 2775, 6735);
    plainLabel(花费共计, "累积金额 : 0", 120, 6120);
    plainLabel(数量共计, "共计数量 : 0", 120, 6420);
    // The tags start at the same amount the captions show, but as a bare number without the words.
    花费共计.setTag("0");
    数量共计.setTag("0");

    for (int i = 0; i < 2; ++i) {
        // Index 0 keeps the lit picture and index 1 the grey one, both out of sight.
        快速查询图.add(i).setPicture(forms::图库::picture(i == 0 ? "快速查询亮" : "快速查询灰"));
        详细查询图.add(i).setPicture(forms::图库::picture(i == 0 ? "详细查询亮" : "详细查询灰"));
        快速查询图[i].setVisible(false);
        详细查询图[i].setVisible(false);
    }
    placePictureButton(快速查询, "快速查询亮", 6480, 180, 1635, 345);
    placePictureButton(详细查询, "详细查询灰", 6480, 600, 1635, 345);
    // The tag goes with the picture: the lit button carries 1 and the grey one 0, so a change of
    // one needs a change of the other.
    快速查询.setTag("1");
    详细查询.setTag("0");
    closeButton(关闭视窗, 0, 选项框);
    // Index 0 belongs to 选项框 and index 5 to 年库存窗; the shared mouse handlers receive the index and
    // can tell the panels apart by it.
    关闭视窗[0].Move(10740, 120);

    共用清单.setSorted(true);
    共用清单.setVisible(false);
}

void 库存管理::createListPane() {
    库存清单窗.setBackColor(kPanel);
    库存显示钮.Move(60, 30, 1695, 300);
    const std::pair<const char*, double> searches[2] = {{"条码", 1860}, {"名称", 3840}};
    for (int i = 0; i < 2; ++i) {
        plainLabel(查询标签.add(i), searches[i].first, searches[i].second, 75);
        forms::TextBox& box = 查询资料.add(i);
        // The boxes run from 2280 to 3735 and from 4260 to 5715, clear of the next label and of
        // the sort buttons that begin at 5880.
        box.Move(searches[i].second + 420, 30, 1455, 300);
    }
    // Barcodes go in as plain keys, without an input method composing them into characters.
    查询资料[0].setInputMethodEnabled(false);
    double left = 5880;
    for (const auto& [index, caption] : kSortButtons) {
        // The index is the StockSort value and not the place in the row: 条码 stands first but is 4.
        // The pairs in kSortButtons must be kept in line with that enum.
        forms::OptionButton& sort = 排列方式.add(index);
        sort.setCaption(caption);
        // The test relies on a count of characters; counted in bytes, each of these captions would
        // exceed 2. Two buttons are 840 wide and three 660, so the row ends at 9540, before 列印 at
        // 9780.
        const double width = charCount(caption) > 2 ? 840 : 660;
        sort.Move(left, 60, width, 255);
        sort.setBackColor(kPanel);
        left += width;
    }
    placePictureButton(列印, "列印_灰", 9780, 15, 855, 330);
    列印.setEnabled(false);
    placePictureButton(转至Excel, "Excel_凸", 10680, 15, 1035, 330);

    left = 60;
    for (int k = 0; k < kStockListBoxes; ++k) {
        forms::CheckBox& box = 显示选项.add(k);
        const std::string caption = kStockListBoxCaptions[static_cast<std::size_t>(k)];
        // Room for the tick box plus 210 units per character: a caption of four characters gets
        // 300 + 840 = 1140.
        const double width = 300 + 210.0 * static_cast<double>(charCount(caption));
        box.setCaption(caption);
        box.Move(left, 360, width, 240);
        box.setBackColor(kPanel);
        // Every column box starts ticked; no Click handler is attached yet, so the list is not
        // touched.
        box.setValue(1);
        left += width;
    }

    // The list begins at the same height as the column boxes, just under the top row of controls,
    // whose picture buttons end at 345.
    查询清单.Move(0, 360);
    查询清单.ZOrder(0);  // covers the column boxes until they are uncovered
    查询清单.setFontName("宋体");
    查询清单.setFontSize(10.5);
}

void 库存管理::createOtherPanels() {
    hiddenPanel(年库存窗, 240, 1440, 10815, 3975);
    色阶图.Move(3600, 300, 2400, 240);
    // The image is as large as the plain band the constructor defines for the strip; stretching
    // fits a picture of another size into the same place.
    色阶图.setStretch(true);
    closeButton(关闭视窗, 5, 年库存窗);

    hiddenPanel(列印范围, 240, 1440, 11520, 6480);
    列印范围.setBackColor(kSurface);
    hiddenPanel(列印设定窗, 6360, 240, 3750, 1095);
    hiddenPanel(纸张设定窗, 4800, 1440, 6825, 2250);
    盘点种类.Move(240, 240, 2400, 300);
    卷轴上下.Move(11760, 45, 255, 5295);
    // Both scroll bars start hidden.
    卷轴上下.setVisible(false);
    卷轴左右.Move(45, 8280, 1215, 255);
    卷轴左右.setVisible(false);

    createRestockPanel();

    hiddenPanel(数字框, 3360, 6480, 1860, 2130);
}

void 库存管理::createFrameControls() {
    setUpHintStrip(说明框, 解说底图, 操纵说明2, 操纵说明1, 8610, 11955);
    关闭区域.Move(11520, 120, 420, 1155);
    关闭区域.setBackColor(kSurface);
    // 选项框 reaches from 120 to 11940 and would cover this strip at 11520 to 11940, taking the title
    // buttons with it, so the strip has to stay on top.
    关闭区域.keepInFront();
    squareButton(离开视窗, "关闭暗", 60, 0);
    squareButton(放大视窗, "放大_凸", 60, 360);
    squareButton(缩小视窗, "缩小_凸", 60, 720);
    titleButtonsTakeMouseOnly(离开视窗, 放大视窗, 缩小视窗);
}

// Connects the title buttons, mode options, panels and splitters to the window's methods. The
// lambdas hold a plain pointer to the window, so they are valid only while it lives at the same
// address.
void 库存管理::wireFrameEvents() {
    最大化设定.Tick = [this] { 最大化设定_Timer(); };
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
    功能选项.Click = [this](int index) { 功能选项_Click(index); };
    功能选项.MouseMove = [this](int i, int b, int s, double x, double y) { 功能选项_MouseMove(i, b, s, x, y); };
    选项框.MouseMove = [this](int b, int s, double x, double y) { 选项框_MouseMove(b, s, x, y); };
    库存清单窗.MouseMove = [this](int b, int s, double x, double y) { 库存清单窗_MouseMove(b, s, x, y); };
    // The second hint label copies the first, so a hint is set on 操纵说明1 alone.
    操纵说明1.Change = [this] { 操纵说明2.setCaption(操纵说明1.Caption()); };

    const std::pair<forms::Image*, Splitter> handles[] = {{&宽调整A, Splitter::WidthA},
                                                          {&宽调整B, Splitter::WidthB},
                                                          {&高调整A, Splitter::HeightA},
                                                          {&高调整B, Splitter::HeightB}};
    for (const auto& [bar, which] : handles) {
        // `which` is captured by value because the table of handles is local and gone once this
        // function returns. The four bars share three methods and differ only in this value; the
        // move handler also gets the button state.
        bar->MouseDown = [this, which](int, int, double x, double y) { splitterMouseDown(which, x, y); };
        bar->MouseMove = [this, which](int b, int, double x, double y) { splitterMouseMove(which, b, x, y); };
        bar->MouseUp = [this, which](int, int, double, double) { splitterMouseUp(which); };
    }
}

// Attaches the handlers of the lists, the search boxes, the dashboard and their timers. It has to
// run after createListFrame and createDashboard have set their starting values.
void 库存管理::wireListEvents() {
    读取档案.Tick = [this] { 读取档案_Timer(); };
    显示选项.Click = [this](int index) { 显示选项_Click(index); };
    显示选项.MouseMove = [this](int i, int b, int s, double x, double y) { 显示选项_MouseMove(i, b, s, x, y); };
    库存显示钮.Click = [this] { 库存显示钮_Click(); };
    查询清单.Click = [this] { 查询清单_Click(); };
    查询清单.MouseMove = [this](int b, int s, double x, double y) { 查询清单_MouseMove(b, s, x, y); };
    查询清单.MouseUp = [this](int b, int s, double x, double y) { 查询清单_MouseUp(b, s, x, y); };
    查询资料.Change = [this](int index) { 查询资料_Change(index); };
    列印.Click = [this] { 列印_Click(); };

    种类排法.Click = [this](int index) { 种类排法_Click(index); };
    快选种类.Click = [this] { 快选种类_Click(); };
    名称排法.Click = [this](int index) { 名称排法_Click(index); };
    快选名称.Click = [this] { 快选名称_Click(); };
    快选名称.MouseMove = [this](int b, int s, double x, double y) { 快选名称_MouseMove(b, s, x, y); };
    快选名称.MouseUp = [this](int b, int s, double x, double y) { 快选名称_MouseUp(b, s, x, y); };

    自动计算.Tick = [this] { 自动计算_Timer(); };
    补货按钮.Click = [this](int index) { 补货按钮_Click(index); };
    补货按钮.MouseMove = [this](int i, int b, int s, double x, double y) { 补货按钮_MouseMove(i, b, s, x, y); };
    数量表窗.MouseMove = [this](int b, int s, double x, double y) { 数量表窗_MouseMove(b, s, x, y); };
    总数量.Change = [this] { 总数量2.setCaption(总数量.Caption()); };
    总进货.Change = [this] { 总进货2.setCaption(总进货.Caption()); };
}

}  // namespace tallyro
