// The catalogue window's controls with their design places and states, and
// the wiring of their events.
#include "catalogue/出售设定.h"

#include "catalogue/catalogue_list.h"
#include "frame/function_window.h"
#include "frame/window_frame.h"
#include "platform/codepage.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr double kDesignWidth = 12090, kDesignHeight = 9375;
constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kBoardBlue = rgb(0, 29, 160);

const char* const kTabCaptions[3] = {"出售清单", "增加出售", "修改出售"};
const char* const kColumnBoxCaptions[kCatalogueListColumns] = {
    "条码", "类别", "名称", "规格", "成本", "定价", "会员价", "优惠价", "税金", "多件价", "卖出量", "备注"};
const char* const kDeliveryNoteColumns[8] = {"序号", "条码编号", "品名", "规格",
                                             "数量", "单价", "总计", "累积金额"};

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
    forms::Image& button = buttons.add(index, &panel);
    pictureButton(button, "关闭暗", panel.Width() - 315 - rightInset, 60);
}

forms::PictureBox& hiddenPanel(forms::PictureBox& panel, double left, double top, double width,
                               double height) {
    panel.Move(left, top, width, height);
    panel.setBackColor(kPanel);
    panel.setVisible(false);
    return panel;
}

}  // namespace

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
    createChart();
    createDesignerHost();
    createFrameControls();
    wireEvents();
}

出售设定::~出售设定() = default;

void 出售设定::createTabsAndBoard() {
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& tab = 功能选项.add(i);
        tab.setStyle(forms::ButtonStyle::Graphical);
        tab.setCaption(kTabCaptions[i]);
        tab.Move(240 + 1080.0 * i, 240, 1095, 1095);
        tab.setBackColor(kPanel);
        tab.setFontBold(true);
        tab.setMousePointer(forms::pointer::Hand);
    }
    功能选项[0].setEnabled(false);
    功能选项[2].setEnabled(false);
    删除.Move(3600, 240, 1095, 1095);
    删除.setEnabled(false);
    出售分析.Move(9240, 240, 735, 855);
    列印.Move(10080, 240, 735, 855);
    列印.setStyle(forms::ButtonStyle::Graphical);
    列印.setEnabled(false);

    // The board: a white ground, the title band, the heading band and
    // sixteen rows, striped.
    forms::Shape& ground = 排名表.add(0);
    ground.Move(360, 2400, 3705, 5595);
    ground.setBorderColor(kBoardBlue);
    forms::Shape& heading = 排名表.add(1);
    heading.Move(360, 2835, 3705, 360);
    for (int k = 0; k < kRankingPlaces; ++k) 排名表.add(2 + k).Move(360, 3195 + 300.0 * k, 3705, 300);
    forms::Shape& title = 排名表.add(18);
    title.Move(360, 2400, 3705, 435);
    for (int i = 0; i <= 18; ++i) {
        forms::Shape& band = 排名表[i];
        band.setFillStyle(0);
        band.setBorderColor(kBoardBlue);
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
        transparentLabel(sold, 3000, 3240 + 300.0 * k, false);
        sold.setWidth(900);
        sold.setCaption("");
    }

    总项数2.setForeColor(rgb(192, 192, 192));
    总出量2.setForeColor(rgb(192, 192, 192));
    总项数2.setCaption(总项数.Caption());
    // 12 points is a whole number of pixels: an auto-sized caption fits exactly.
    for (forms::Label* total : {&总项数2, &总出量2, &总项数, &总出量}) total->setFontSize(12);
    transparentLabel(总项数2, 4450, 2530);
    transparentLabel(总出量2, 4450, 2890);
    transparentLabel(总项数, 4440, 2520);
    transparentLabel(总出量, 4440, 2880);
    总项数.setForeColor(kBoardBlue);
    总出量.setForeColor(kBoardBlue);
}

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
        const double width = charCount(caption) > 2 ? 840 : 660;
        box.setCaption(caption);
        box.Move(left, 60, width, 255);
        box.setBackColor(kPanel);
        box.setValue(1);
        left += width;
    }
    closeButton(关闭视窗, 0, 选项框, 60);
    关闭视窗[0].setTop(30);

    共用清单.setSorted(true);
    共用清单.setVisible(false);
}

void 出售设定::createPanels() {
    hiddenPanel(增加, 240, 1560, kDesignWidth - 465, kDesignHeight - 2205);
    查询种类.Move(120, 120, 1935, 300);
    查询种类.setVisible(false);
    库存清单.Move(2160, 120, 8880, 2100);
    库存清单.setFontName("宋体");
    库存清单.setFontSize(12);
    库存清单.setHorizontalExtent(1300);
    建立表.Move(120, 2475, 11355, 4575);
    建立表.setBackColor(rgb(232, 236, 255));
    条码编号.Move(4950, 840, 2295, 240);
    条码编号.setInputMethodEnabled(false);
    条码编号.setMaxLength(50);
    hiddenPanel(卖出改窗, 9600, 1920, 1035, 510);
    hiddenPanel(日期选项.add(1), 240, 3240, 3375, 855);
    商品修改.Move(9600, 3720, 1095, 375);
    商品储存.Move(9600, 3720, 1095, 375);
    hiddenPanel(历史清单框, 4950, 1080, 2415, 2415);
    图形.Move(9840, 120, 1500, 1500);
    图形.setStretch(true);
    图形.setVisible(false);
    closeButton(关闭视窗, 1, 增加, 90);

    hiddenPanel(外框, 240, 1560, kDesignWidth - 465, kDesignHeight - 2205);
    显示区.Move(0, 0, 外框.Width(), 外框.Height());
    显示区.setBackColor(rgb(255, 255, 255));
    VScroll1.Move(外框.Width() - 255, 0, 255, 外框.Height());
    VScroll1.setVisible(false);

    hiddenPanel(修改排列窗, 2520, 1560, 6495, 6975);
    预设排列.Move(240, 480, 2895, 6270);
    修改排列.Move(3360, 480, 2895, 5790);
    储存新排列.Move(5400, 6360, 855, 375);
    储存新排列.setEnabled(false);
    closeButton(关闭视窗, 2, 修改排列窗, 240);

    hiddenPanel(出货设定窗, 2520, 1560, 6495, 3600);
    closeButton(关闭视窗, 4, 出货设定窗, 240);
}

void 出售设定::createChart() {
    hiddenPanel(年分析窗, 720, 2040, 10815, 4335);
    分析年.Move(240, 255, 1155, 300);
    分析年.setFontName("宋体");
    transparentLabel(计量标签, 1440, 300);
    色阶图.Move(3600, 300, 2400, 240);
    色阶图.setStretch(true);
    查询视窗.Move(240, 720, 10455, 3375);
    查询视窗.setBackColor(rgb(255, 255, 255));
    closeButton(关闭视窗, 3, 年分析窗, 120);

    // Index 0 of the bar pieces holds their pictures, copied to the months
    // at every computation.
    收入剂量.add(0).setPicture(forms::Picture::filled(31, 7, rgb(0, 61, 220)));
    中间.add(0).setPicture(forms::Picture::filled(31, 8, rgb(128, 160, 255)));
    底座.add(0).setPicture(forms::Picture::filled(30, 6, rgb(96, 96, 96)));
    for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
        (*pieces)[0].setStretch(true);
        (*pieces)[0].setVisible(false);
    }
    for (int m = 1; m <= 12; ++m) {
        const double left = 1080 + 720.0 * (m - 1);
        forms::Label& month = 字.add(m);
        month.setCaption(m < 10 ? std::to_string(m) + " 月" : std::to_string(m) + "月");
        month.setAlignment(forms::Alignment::Center);
        transparentLabel(month, left, 90, false);
        month.setWidth(465);
        中间.add(m).Move(left, -3000, 465, 1875);
        收入剂量.add(m).Move(left, 2235, 465, 105);
        底座.add(m).Move(left, 2340, 450, 90);
        for (forms::ControlArray<forms::Image>* pieces : {&收入剂量, &中间, &底座}) {
            (*pieces)[m].setStretch(true);
            (*pieces)[m].setPicture((*pieces)[0].Picture());
        }
    }
    const std::pair<int, const char*> rowTitles[] = {{9, "收入金额"}, {11, "进货成本"}, {12, "所获利润"}};
    const double rowTops[] = {2550, 2835, 3120};
    for (int r = 0; r < 3; ++r) {
        forms::Label& title = 标签.add(rowTitles[r].first);
        title.setCaption(rowTitles[r].second);
        transparentLabel(title, 0, rowTops[r]);
    }
    标签.add(14).setCaption("共计");
    transparentLabel(标签[14], 9960, 2280);
    forms::ControlArray<forms::Label>* rows[] = {&月收入, &月成本, &月利润};
    for (int r = 0; r < 3; ++r) {
        for (int m = 0; m <= 12; ++m) {
            forms::Label& amount = rows[r]->add(m);
            amount.setCaption("0");
            transparentLabel(amount, m == 0 ? 10185 : 1215 + 720.0 * (m - 1), rowTops[r]);
        }
    }
    Line3.setPoints(0, 2760, 10320, 2760);
    Line5.setPoints(0, 3050, 10320, 3050);
    Line4.setPoints(0, 3360, 10320, 3360);
    for (forms::Line* rule : {&Line3, &Line5, &Line4}) rule->setBorderColor(rgb(128, 128, 255));
}

void 出售设定::createDesignerHost() {
    hiddenPanel(列印范围, 240, 1560, 8400, 6600);
    列印范围.setBackColor(rgb(255, 255, 255));
    forms::Image& close = 关列印窗.add(0);
    pictureButton(close, "关闭暗", 列印范围.Width() - 375, 60);
    卷轴上下.Move(8640, 1560, 255, 6600);
    卷轴上下.setVisible(false);
    卷轴左右.Move(240, 8160, 8400, 255);
    卷轴左右.setVisible(false);
    hiddenPanel(色彩选项, 8940, 1560, 1500, 1500);
    hiddenPanel(显示设定窗, 9000, 3300, 2400, 2700);
    for (int k = 0; k < 8; ++k) {
        forms::CheckBox& column = 列印显项.add(k);
        column.setCaption(kDeliveryNoteColumns[k]);
        column.Move(180, 180 + 300.0 * k, 2040, 255);
        column.setBackColor(kPanel);
    }
    hiddenPanel(数字框, 8400, 4200, 1860, 2130);
}

void 出售设定::createFrameControls() {
    createShadowPieces(清单阴影);
    setUpHintStrip(说明框, 解说底图, 操纵说明2, 操纵说明1, kDesignHeight - 390, kDesignWidth - 90);

    关闭区域.Move(11280, 120, 420, 1155);
    关闭区域.setBackColor(kSurface);
    pictureButton(离开视窗, "关闭暗", 60, 0);
    pictureButton(放大视窗, "放大_凸", 60, 360);
    pictureButton(缩小视窗, "缩小_凸", 60, 720);
}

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
    操纵说明1.Change = [this] { 操纵说明2.setCaption(操纵说明1.Caption()); };
    总项数.Change = [this] { 总项数2.setCaption(总项数.Caption()); };
    总出量.Change = [this] { 总出量2.setCaption(总出量.Caption()); };

    查询清单.Click = [this] { 查询清单_Click(); };
    显示选项.MouseUp = [this](int i, int b, int s, double x, double y) { 显示选项_MouseUp(i, b, s, x, y); };
    显示种类.Click = [this] { 显示种类_Click(); };
    列印.Click = [this] { 列印_Click(); };

    出售分析.Click = [this] { 出售分析_Click(); };
    分析年.Click = [this] { 分析年_Click(); };
    年分析窗.MouseMove = [this](int b, int s, double x, double y) { 年分析窗_MouseMove(b, s, x, y); };
}

}  // namespace tallyro
