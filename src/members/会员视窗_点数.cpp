// The points setup: the panel with the amount of spending that earns one
// point and the grid of seventeen rewards, loading them from the points
// table and saving them back with every row tidied, the counter told of the
// new tiers; the grid's key rules, row reactions, discount hint and the
// hover frame that follows the pointer over its boxes.
#include "members/会员视窗.h"

#include "counter/counter_keys.h"
#include "frame/主视窗.h"
#include "members/reward_rules.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kNavy = rgb(0, 0, 128);
constexpr forms::Color kPanelOutline = rgb(0, 48, 166);
constexpr forms::Color kGoodsColour = rgb(192, 255, 192);
constexpr forms::Color kDiscountColour = rgb(255, 192, 192);

// The grid's rows, 360 twips apart, and its four columns of boxes: the
// frame that surrounds a box, and the box 30 twips inside it.
constexpr double kFirstRowTop = 540;
constexpr double kRowStep = 360;
constexpr double kBoxHeight = 255;
struct GridColumn {
    double frameLeft, frameWidth, frameAbove;
};
constexpr GridColumn kPointsColumn{270, 915, 45};
constexpr GridColumn kItemColumn{2430, 3315, 45};
constexpr GridColumn kStockColumn{5790, 915, 45};
constexpr GridColumn kRemarkColumn{6750, 2715, 75};

constexpr const char* kAmountHint = "请输入消费多少金额兑换一点";
constexpr const char* kSaved = "完成兑换点数资料记录";
constexpr const char* kSchemeOff = "完成积分兑点 功能取消";

// The key filters are the only way in: nothing is pasted.
void placeBox(forms::TextBox& box, const GridColumn& column, int row) {
    box.Move(column.frameLeft + 30, kFirstRowTop + kRowStep * row, column.frameWidth - 60, kBoxHeight);
    box.setPasteAccepted(false);
    box.setFontName("宋体");
    box.setFontSize(9);
}

void numberKeysOnly(int& keyAscii) {
    if (!isNumberKey(keyAscii, false)) keyAscii = 0;
}

// Boxes whose text is stored refuse the double quote and Ctrl+V.
void noQuoteOrPaste(int& keyAscii) {
    if (keyAscii == 34 || keyAscii == 22) keyAscii = 0;
}

std::string rowCode(int row, char column) { return std::to_string(row) + column; }

}  // namespace

// ---- The panels ----

void 会员视窗::createPointsPanels() {
    兑换窗A.Move(240, 660, 9600, 1260);
    兑换窗A.setBackColor(rgb(222, 230, 255));
    兑换窗A.setVisible(false);
    const struct {
        double left;
        const char* caption;
    } captions[] = {{600, "消费满"}, {2880, "元，可兑换点数 1点"}};
    for (int i = 0; i < 2; ++i) {
        forms::Label& label = 兑换标题.add(i);
        label.setBackStyle(0);
        label.setAutoSize(true);
        label.setForeColor(kNavy);
        label.setFontSize(10.5);
        label.setFontBold(true);
        label.setCaption(captions[i].caption);
        label.Move(captions[i].left, 480);
    }
    兑点金额.Move(1440, 450, 1320, 300);
    兑点金额.setMaxLength(25);
    兑点金额.setFigureBound(FigureBound::amount(), "消费满");
    兑点金额.setPasteAccepted(false);
    兑点金额.setInputMethodEnabled(false);
    兑点金额.setFontName("宋体");
    兑点金额.setFontSize(10.5);
    储存累点.Move(6840, 390, 1155, 435);
    关闭兑换.Move(9600 - 360, 45, 300, 300);
    储存累点.setToolTipText("储存积分设定");
    // The buttons' normal faces belong to the panel: the buttons show only
    // their hover faces over them.
    兑换窗A.setAutoRedraw(true);
    兑换窗A.PaintPicture(forms::图库::picture("储存暗"), 储存累点.Left(), 储存累点.Top(), 储存累点.Width(),
                        储存累点.Height());
    兑换窗A.PaintPicture(forms::图库::picture("关闭暗"), 关闭兑换.Left(), 关闭兑换.Top(), 关闭兑换.Width(),
                        关闭兑换.Height());

    兑换窗B.Move(240, 1920, 9600, 6660);
    兑换窗B.setBackColor(rgb(222, 230, 255));
    兑换窗B.setVisible(false);
    createRewardGrid();
    // The save button's hover face; its other faces are the panel's own.
    forms::图库::define("磁片图", "储存", forms::ButtonFace::Hover, 1155, 435);
}

void 会员视窗::createRewardGrid() {
    const struct {
        double left;
        const char* caption;
    } captions[] = {{420, "点 数"}, {3000, "优   惠   项   目"}, {5940, "库存量"}, {7440, "备      注"}};
    for (int i = 0; i < 4; ++i) {
        forms::Label& label = 栏位标题.add(i);
        label.setBackStyle(0);
        label.setAutoSize(true);
        label.setForeColor(kNavy);
        label.setFontBold(true);
        label.setCaption(captions[i].caption);
        label.Move(captions[i].left, 210);
    }
    for (int row = 0; row < kRewardRowCount; ++row) {
        placeBox(兑点数.add(row), kPointsColumn, row);
        兑点数[row].setFigureBound(FigureBound::whole16(), "点数");
        forms::ComboBox& kind = 优惠方式.add(row);
        kind.Move(1230, kFirstRowTop + kRowStep * row - 15, 1140, 300);
        kind.setFontName("宋体");
        kind.setFontSize(9);
        kind.AddItem(kGoodsReward);
        kind.AddItem(kDiscountReward);
        kind.setText(kNoRewardKind);
        kind.setLocked(true);  // chosen from the list only: a click on the text opens it
        kind.setVisible(false);
        placeBox(兑商品.add(row), kItemColumn, row);
        placeBox(兑存量.add(row), kStockColumn, row);
        兑存量[row].setFigureBound(FigureBound::whole32(), "库存量");
        placeBox(兑备注.add(row), kRemarkColumn, row);
        兑点数[row].setInputMethodEnabled(false);
        兑存量[row].setInputMethodEnabled(false);
        for (forms::TextBox* box : {&兑商品[row], &兑存量[row], &兑备注[row]}) box->setEnabled(false);
        兑商品[row].setMaxLength(50);
        兑备注[row].setMaxLength(200);
    }
    位置框.setBorderColor(rgb(255, 0, 0));
    位置框.setBorderWidth(2);
    位置框.setHeight(315);
    位置框.setTag("N");
    位置框.setVisible(false);
}

void 会员视窗::wirePointsPanels() {
    积分.MouseDown = [this](int b, int s, double x, double y) { 积分_MouseDown(b, s, x, y); };
    积分.MouseUp = [this](int b, int s, double x, double y) { 积分_MouseUp(b, s, x, y); };
    积分.Click = [this] { 积分_Click(); };
    关闭兑换.Click = [this] { 关闭兑换_Click(); };
    关闭兑换.MouseMove = [this](int b, int s, double x, double y) { 关闭兑换_MouseMove(b, s, x, y); };
    关闭兑换.MouseDown = [this](int, int, double, double) { 关闭兑换.setPicture(forms::Picture()); };
    储存累点.Click = [this] { 储存累点_Click(); };
    储存累点.MouseMove = [this](int b, int s, double x, double y) { 储存累点_MouseMove(b, s, x, y); };
    储存累点.MouseDown = [this](int, int, double, double) { 储存累点.setPicture(forms::Picture()); };
    兑换窗A.MouseMove = [this](int b, int s, double x, double y) { 兑换窗A_MouseMove(b, s, x, y); };
    兑点金额.Click = [this] { 兑点金额_Click(); };
    兑点金额.KeyPress = [](int& k) { numberKeysOnly(k); };
    兑点金额.GotFocus = [this] { 兑点金额.selectAll(); };

    兑点数.Change = [this](int i) { 兑点数_Change(i); };
    兑点数.KeyPress = [](int, int& k) { numberKeysOnly(k); };
    兑点数.GotFocus = [this](int i) { 兑点数[i].selectAll(); };
    兑点数.MouseMove = [this](int i, int b, int s, double x, double y) { 兑点数_MouseMove(i, b, s, x, y); };
    优惠方式.Change = [this](int i) { 优惠方式_Change(i); };
    优惠方式.Click = [this](int i) { 优惠方式_Click(i); };
    优惠方式.KeyDown = [](int, int& k, int) { k = 0; };
    优惠方式.KeyPress = [](int, int& k) { k = 0; };
    兑商品.Change = [this](int i) { 兑商品_Change(i); };
    兑商品.Click = [this](int i) { 兑商品_Click(i); };
    兑商品.KeyPress = [this](int i, int& k) { 兑商品_KeyPress(i, k); };
    兑商品.GotFocus = [this](int i) { 兑商品[i].selectAll(); };
    兑商品.MouseMove = [this](int i, int b, int s, double x, double y) { 兑商品_MouseMove(i, b, s, x, y); };
    兑存量.KeyPress = [](int, int& k) { numberKeysOnly(k); };
    兑存量.GotFocus = [this](int i) { 兑存量[i].selectAll(); };
    兑存量.MouseMove = [this](int i, int b, int s, double x, double y) { 兑存量_MouseMove(i, b, s, x, y); };
    兑备注.Click = [this](int i) { 兑备注_Click(i); };
    兑备注.KeyPress = [](int, int& k) { noQuoteOrPaste(k); };
    兑备注.GotFocus = [this](int i) { 兑备注[i].selectAll(); };
    兑备注.MouseMove = [this](int i, int b, int s, double x, double y) { 兑备注_MouseMove(i, b, s, x, y); };
    兑换窗B.MouseMove = [this](int b, int s, double x, double y) { 兑换窗B_MouseMove(b, s, x, y); };
    总项数.Change = [this] { 总项数_Change(); };
}

void 会员视窗::总项数_Change() { 总项数2.setCaption(总项数.Caption()); }

// ---- Loading and saving ----

RewardRow 会员视窗::rewardRowOnScreen(int row) const {
    return {.pointsNeeded = 兑点数[row].Text(),
            .rewardType = 优惠方式[row].Text(),
            .rewardItem = 兑商品[row].Text(),
            .rewardStock = 兑存量[row].Text(),
            .rewardRemark = 兑备注[row].Text(),
            .amountPerPoint = 兑点金额.Text()};
}

// The points first and the kind last, so that the row reactions leave the
// row as it was stored: the kind enables the boxes the points showed.
void 会员视窗::showRewardRow(int row, const RewardRow& shown) {
    兑点数[row].setText(shown.pointsNeeded);
    兑商品[row].setText(shown.rewardItem);
    兑存量[row].setText(shown.rewardStock);
    兑备注[row].setText(shown.rewardRemark);
    优惠方式[row].setText(shown.rewardType);
}

void 会员视窗::读取积分() {
    const std::optional<std::vector<RewardRow>> rows = readRewardFile();
    if (!rows) return;
    for (std::size_t r = 0; r < rows->size(); ++r) {
        const RewardRow shown = shownRewardRow((*rows)[r]);
        兑点金额.setText(shown.amountPerPoint);
        showRewardRow(static_cast<int>(r), shown);
    }
}

bool 会员视窗::积点档案存档() {
    std::vector<RewardRow> rows;
    for (int row = 0; row < kRewardRowCount; ++row) {
        RewardRow tidied = rewardRowOnScreen(row);
        tidyRewardRow(tidied);
        showRewardRow(row, tidied);
        rows.push_back(std::move(tidied));
    }
    return writeRewardFile(rows, 兑点金额.Text());
}

// A write that fails leaves the old table in place: no completion, and the
// counter keeps the tiers it read from it.
void 会员视窗::储存累点_Click() {
    const bool schemeOff = 兑点金额.Text().empty();
    if (schemeOff) {
        showExclamation("没有输入 兑换金额 将会取消此积点功能", "取消 积分功能 提示!");
    } else if (numberOf(兑点金额.Text()) == 0) {
        showCritical("请输入 消费多少金额 可兑换一点", "金额错误 提示!");
        兑点金额.SetFocus();
        return;
    }
    if (!积点档案存档()) return;
    const char* done = schemeOff ? kSchemeOff : kSaved;
    showInformation(done, "完成提示");
    setHint(done);
    if (fileExists(kMemberFile)) reloadMembers();
    forms::the<主视窗>().读取点数折扣();
}

// ---- Opening and closing the panel ----

void 会员视窗::积分_MouseDown(int, int, double, double) { 积分.setPicture(forms::图库::picture("积分图", 1)); }

void 会员视窗::积分_MouseUp(int, int, double, double) { 积分.setPicture(forms::图库::picture("积分图", 0)); }

void 会员视窗::积分_Click() {
    if (numberOf(兑点金额.Text()) == 0) 兑点金额.setText("");
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &快速查询窗, &兑换商品窗, &选择范围, &删除或退货, &数字框, &消费清单, &消费历史资料, &新增客户窗})
        hidden->setVisible(false);
    hideDateLists();
    const bool open = !兑换窗A.Visible();
    for (forms::Control* panel : std::initializer_list<forms::Control*>{&兑换窗A, &兑换窗B})
        panel->setVisible(open);
    if (open) {
        兑换窗B.ZOrder(0);
        if (兑点金额.Text().empty()) 兑点金额.SetFocus();
    }
    setHint(kAmountHint);
    drawPanelOutline(兑换窗B);
}

void 会员视窗::drawPanelOutline(forms::PictureBox& panel) {
    panel.setAutoRedraw(true);
    panel.Cls();
    panel.Line(0, 0, panel.Width() - 15, panel.Height() - 15, kPanelOutline, forms::LineKind::Box);
    panel.setAutoRedraw(false);
}

void 会员视窗::关闭兑换_Click() {
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{&数字框, &兑换商品窗, &兑换窗A, &兑换窗B})
        hidden->setVisible(false);
    快速查询窗.setVisible(true);
}

void 会员视窗::兑换窗A_MouseMove(int, int, double, double) {
    储存累点.setPicture(forms::Picture());
    关闭兑换.setPicture(forms::Picture());
}

void 会员视窗::储存累点_MouseMove(int, int, double, double) { 储存累点.setPicture(forms::图库::picture("磁片图")); }

void 会员视窗::关闭兑换_MouseMove(int, int, double, double) { 关闭兑换.setPicture(forms::图库::picture("关闭亮")); }

void 会员视窗::兑点金额_Click() {
    setHint("注意! 输入好的、换点金额请勿随意改变");
    openKeypad("1", 兑点金额, 兑换窗A, 兑点金额.Left() + 兑换窗A.Left() - 360,
               兑点金额.Top() + 兑换窗A.Top() + 兑点金额.Height() + 120);
}

// ---- The grid's rows ----

void 会员视窗::兑点数_Change(int row) {
    if (!兑点数[row].Text().empty()) {
        优惠方式[row].setVisible(true);
        return;
    }
    优惠方式[row].setVisible(false);
    兑商品[row].setText("");
    兑存量[row].setText("");
    兑备注[row].setText("");
}

void 会员视窗::优惠方式_Change(int row) {
    const std::string& kind = 优惠方式[row].Text();
    if (kind == kGoodsReward) {
        优惠方式[row].setBackColor(kGoodsColour);
        兑存量[row].setEnabled(true);
    } else if (kind == kDiscountReward) {
        优惠方式[row].setBackColor(kDiscountColour);
        兑存量[row].setText("");
        兑存量[row].setEnabled(false);
    }
    // A discount row's box holds the figure of its discount, 1 to 99.
    if (kind == kDiscountReward) 兑商品[row].setFigureBound(FigureBound::upTo(99), "折扣");
    else 兑商品[row].clearFigureBound();
    if (kind != kNoRewardKind) {
        兑商品[row].setEnabled(true);
        兑备注[row].setEnabled(true);
    }
}

// Choosing a kind, even the kind the row already has, starts its goods or
// figure afresh.
void 会员视窗::优惠方式_Click(int row) {
    数字框.setVisible(false);
    releaseHoverFrame();
    优惠方式_Change(row);
    if (优惠方式[row].Text() == kNoRewardKind) return;
    兑商品[row].setText("");
    兑商品[row].setEnabled(true);
    兑备注[row].setEnabled(true);
    兑商品[row].SetFocus();
    位置框.Move(2415, 兑商品[row].Top() - 60, 3360, 315);
    位置框.setTag(rowCode(row, 'B'));
    位置框.setVisible(true);
}

void 会员视窗::兑商品_Change(int row) {
    const std::string& figure = 兑商品[row].Text();
    if (discountRow(row) && !figure.empty()) setHint(discountHint(figure));
}

// Only a discount figure is typed on the keypad; a goods row's name is not.
void 会员视窗::兑商品_Click(int row) {
    数字框.setVisible(false);
    if (discountRow(row)) openKeypadBesideRow(std::to_string(row) + "B", row, 兑商品[row]);
}

void 会员视窗::兑商品_KeyPress(int row, int& keyAscii) {
    noQuoteOrPaste(keyAscii);
    if (discountRow(row)) numberKeysOnly(keyAscii);
}

void 会员视窗::兑备注_Click(int) { 数字框.setVisible(false); }

// ---- The hover frame ----

// While the keypad is open, the box it types into keeps the focus: the
// pointer on its way to the keypad crosses other boxes.
void 会员视窗::frameRewardBox(forms::TextBox& box, const std::string& code, double left, double width, double above) {
    if (位置框.Tag() == code || 数字框.Visible()) return;
    位置框.Move(left, box.Top() - above, width, 315);
    box.SetFocus();
    位置框.setTag(code);
    位置框.setVisible(true);
}

void 会员视窗::releaseHoverFrame() {
    位置框.setTag("N");
    位置框.setVisible(false);
}

void 会员视窗::兑点数_MouseMove(int row, int, int, double, double) {
    setHint("请在此输入、需多少点数才有、优待");
    frameRewardBox(兑点数[row], rowCode(row, 'A'), kPointsColumn.frameLeft, kPointsColumn.frameWidth,
                   kPointsColumn.frameAbove);
}

void 会员视窗::兑商品_MouseMove(int row, int, int, double, double) {
    const std::string& kind = 优惠方式[row].Text();
    if (kind == kGoodsReward) {
        setHint("请在此输入、兑换商品名称");
    } else if (kind == kDiscountReward) {
        setHint("8折 请输入8   95折 请输入95   88折 请输入88  等格式");
    }
    frameRewardBox(兑商品[row], rowCode(row, 'B'), kItemColumn.frameLeft, kItemColumn.frameWidth,
                   kItemColumn.frameAbove);
}

void 会员视窗::兑存量_MouseMove(int row, int, int, double, double) {
    if (优惠方式[row].Text() == kGoodsReward) setHint("请在此输入、兑换商品库存量");
    frameRewardBox(兑存量[row], rowCode(row, 'C'), kStockColumn.frameLeft, kStockColumn.frameWidth,
                   kStockColumn.frameAbove);
}

void 会员视窗::兑备注_MouseMove(int row, int, int, double, double) {
    frameRewardBox(兑备注[row], rowCode(row, 'D'), kRemarkColumn.frameLeft, kRemarkColumn.frameWidth,
                   kRemarkColumn.frameAbove);
}

void 会员视窗::兑换窗B_MouseMove(int, int, double x, double y) {
    if (!overRewardGrid(x, y)) releaseHoverFrame();
}

}  // namespace tallyro
