// The entry panel's controls with their design places, and the wiring of
// their events.  Captions sit above their fields; the pick list opens under
// the first row, each date picker under its date, the shelf-life choices
// under the shelf life, and the sale-price panel fills the lower part, so
// that the keypad opens under its fields.
#include "stock/库存管理.h"

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "platform/dates.h"
#include "stock/stock_design.h"
#include "stock/stock_entry.h"

namespace tallyro {

using forms::rgb;
using stock_design::closeButton;
using stock_design::hiddenPanel;
using stock_design::kPanel;
using stock_design::plainLabel;

namespace {

constexpr forms::Color kMultiBuyRed = rgb(192, 0, 0);
constexpr forms::Color kCancelRed = rgb(128, 0, 0);
// The popups' tops are written out from this height: the purchase date picker stands at 1440 + 300
// + 60 = 1800. A new height here means new numbers there.
constexpr double kFieldHeight = 300;
// Captions stand 240 twips above their fields.
constexpr double kCaptionRise = 240;

}  // namespace

// Order matters here. createPickList gives 历史宽度 its font before createSupplierPickList takes that
// font for the supplier list. The tag of 恢复预设 starts at "0", and 功能选项_Click later sets it to "1"
// for a new item begun without a chosen line or "2" for an edit.
void 库存管理::createEntryPanel() {
    hiddenPanel(增加, 240, 1440, 8415, 6495);
    恢复预设.setTag("0");
    createEntryFields();
    createEntryButtons();
    createPickList();
    createSupplierPickList();
    createDatePickers();
    createShelfLifeChoices();
    createSalePricePanel();
}

// Builds the panel from a table, so a field's caption and box move together. The caption number is
// the label's index in 标签 and must stay unique across all the panels, which share that array.
// Index 3 is also used by 功能选项_Click, which sets its text back.
void 库存管理::createEntryFields() {
    struct Field {
        int caption;
        const char* text;
        forms::TextBox* box;
        double left, top, width;
    };
    // The price box takes the largest amount (ten figures, two decimals) at
    // the form's own text size, the quantity boxes ten figures.
    const Field fields[] = {
        {2, "分类", &物品类别, 240, 720, 1800},      {4, "名称", &商品名称, 2160, 720, 2760},
        {6, "规格", &规格名称, 5040, 720, 2520},     {1, "条码编号", &条码编号, 240, 1440, 1800},
        {7, "进货日期", &进货日期, 2160, 1440, 1440}, {8, "单件进货价", &进货价, 3720, 1440, 1320},
        {3, "库存数量", &库存数量, 5160, 1440, 1140}, {9, "不足提示", &不足提示量, 6420, 1440, 1140},
        {10, "生产日期", &生产日期, 240, 2160, 1800}, {11, "保质期", &保质期, 2280, 2160, 1080},
        {13, "进货厂商", &进货厂商, 3480, 2160, 2640}, {14, "备注", &备注, 240, 2880, 7320},
    };
    for (const Field& field : fields) {
        // The caption's top comes from the field's: a field at 720 has its caption at 480.
        plainLabel(标签.add(field.caption), field.text, field.left, field.top - kCaptionRise);
        field.box->Move(field.left, field.top, field.width, kFieldHeight);
    }
    forms::Label& note = 标签.add(15);
    note.setBackStyle(0);
    note.setFontSize(8);
    // Reads the place of 不足提示量, so it has to follow the loop that moves the boxes. The note lands
    // at 1440 + 300 + 45 = 1785.
    note.Move(不足提示量.Left(), 不足提示量.Top() + kFieldHeight + 45, 1875, 0);
    note.setWordWrap(true);
    note.setAutoSize(true);
    note.setCaption("当库存量少于以下数量则出现提示");

    条码编号.setMaxLength(50);
    进货价.setMaxLength(25);
    生产日期.setMaxLength(25);
    进货厂商.setMaxLength(25);
    for (forms::TextBox* box : {&条码编号, &进货价, &库存数量, &不足提示量})
        box->setInputMethodEnabled(false);
    进货价.setFigureBound(FigureBound::amount(), "单件进货价");
    库存数量.setFigureBound(FigureBound::whole32(), "库存数量");
    // The box is named as its caption reads: 补货数量 while restocking.
    标签[3].Change = [this] { 库存数量.setFigureBound(FigureBound::whole32(), 标签[3].Caption()); };
    不足提示量.setFigureBound(FigureBound::whole32(), "不足提示");
    // Filled from their pickers only: nothing typed, pasted, cut or deleted.
    for (forms::TextBox* box : {&进货日期, &生产日期, &保质期, &进货厂商}) box->setLocked(true);
}

void 库存管理::createEntryButtons() {
    // Both buttons stand in the same place, so only one may be shown at a time. 功能选项_Click hides
    // the pair on each change of mode.
    for (forms::CommandButton* button : {&商品储存, &商品修改}) {
        button->Move(6840, 2250, 1080, 420);
        button->setFontBold(true);
        button->setVisible(false);
    }
    商品修改.setToolTipText("完成以上输入后按下修改");
    清除表格.Move(7260, 127, 570, 300);
    清除表格.setStretch(true);
    清除表格.setMousePointer(forms::pointer::Hand);
    清除表格.setPicture(forms::图库::picture("取消图", 0));
    清除表格.setTag("0");
    清除表格.setToolTipText("清除记录表");
    // The index picks the case in 关闭视窗_MouseDown: 1 empties the category, name and spec and puts
    // the whole entry panel away, while 2, 3 and 4 each hide one popup.
    closeButton(关闭视窗, 1, 增加);
    关闭视窗[1].Move(7920, 120);
}

void 库存管理::createPickList() {
    // The top, 1080, is the first row's 720 + 300 and a gap of 60. openPickList moves the frame to
    // the same height through kPickListTop, so the two numbers belong together.
    hiddenPanel(历史清单框, 240, 1080, 2160, 5340);
    历史清单.Move(120, 120, 1800, 5100);
    历史清单.setSorted(true);
    历史清单.setFontName("宋体");
    历史清单.setFontSize(10.5);
    // 历史宽度 is a measuring label: a text is put in its caption and its width read back. It needs
    // the list's font, set just above, and automatic sizing, or the widths would not fit the
    // list's lines.
    历史宽度.setFont(历史清单.Font());
    历史宽度.setAutoSize(true);
    历史宽度.setVisible(false);
    // The tag carries the widest text measured, as a number in text form. "0" means that nothing
    // has been measured yet.
    历史宽度.setTag("0");
}

void 库存管理::createDatePickers() {
    // Row 0 is the purchase date and row 1 the production date. The same index runs through 日期选项,
    // 年, 月, 日 and 今天, so a handler knows from it which date is meant.
    const struct {
        int title;
        const char* caption;
        double left, top, width;
    } pickers[2] = {{0, "进货日期选项", 2160, 1800, 2895}, {5, "生产日期选项", 240, 2520, 3375}};
    // Worked out once, from the current year when the panel is built, and shared by both pickers.
    const std::vector<std::string> years = pickerYears(today().year);
    for (int i = 0; i < 2; ++i) {
        forms::PictureBox& picker = hiddenPanel(日期选项[i], pickers[i].left, pickers[i].top,
                                                pickers[i].width, 855);
        plainLabel(标签.add(pickers[i].title, &picker), pickers[i].caption, 120, 90);
        // The lists take the lower row; "今天" sits in the title row.
        forms::ComboBox& year = 年.add(i, &picker);
        year.Move(90, 450, 1110, kFieldHeight);
        for (const std::string& item : years) year.AddItem(item);
        year.setText("年");
        forms::ComboBox& month = 月.add(i, &picker);
        month.Move(1230, 450, 795, kFieldHeight);
        for (int m = 1; m <= 12; ++m) month.AddItem(std::to_string(m) + "月");
        month.setText("月");
        forms::ComboBox& day = 日.add(i, &picker);
        day.Move(2055, 450, 795, kFieldHeight);
        // The day list gets no entries here and starts disabled, because the number of days
        // depends on a year and month not yet chosen.
        day.setText("日");
        day.setEnabled(false);
        今天.add(i, &picker).Move(1560, 75, 600, 315);
        今天[i].setCaption("今天");
    }
    // Only the purchase date picker has a close button. The production date picker has 取消日期 in its
    // title row instead, which is why it is wider, 3375 against 2895.
    closeButton(关闭视窗, 4, 日期选项[0]);
    plainLabel(取消日期, "取消日期", 0, 90);
    // The left of 0 given above is provisional: the label's width is known only once its caption
    // is set, and its right edge then stands 180 inside the panel.
    取消日期.setLeft(日期选项[1].Width() - 取消日期.Width() - 180);
    取消日期.setForeColor(kCancelRed);
    取消日期.setMousePointer(forms::pointer::Hand);
}

void 库存管理::createShelfLifeChoices() {
    hiddenPanel(保质期限框, 2280, 2520, 5580, 1215);
    plainLabel(标签.add(12, &保质期限框), "保质期限", 120, 60);
    // Three rows of four; "无限" closes the second row and the reminder
    // the third, in a column of their own.
    for (int i = 0; i < 12; ++i) {
        // The loop index is both the place in kShelfLifeChoices and the number 保期选择_Click
        // receives, so reordering the choices changes what a click means.
        forms::OptionButton& choice = 保期选择.add(i);
        choice.setCaption(kShelfLifeChoices[static_cast<std::size_t>(i)]);
        choice.setBackColor(kPanel);
        if (i == kUnlimitedShelfLife) {
            choice.Move(4380, 600, 1080, 255);
            continue;
        }
        // Indices 0 to 3 fill the first row, 4 to 6 the second and those from 7 on the third. Row
        // 1, column 1 gives left 1170 and top 600. The rows' tops are 330, 600 and 870, so the
        // fixed places of "无限" and the reminder line up with the last two.
        const int row = i < 4 ? 0 : i < 7 ? 1 : 2;
        const int column = i < 4 ? i : i < 7 ? i - 4 : i - 7;
        choice.Move(120 + 1050.0 * column, 330 + 270.0 * row, 1050, 255);
    }
    过期提醒.Move(4380, 870, 1080, 255);
    过期提醒.setBackColor(kPanel);
    closeButton(关闭视窗, 2, 保质期限框);
}

void 库存管理::createSalePricePanel() {
    hiddenPanel(出售资料窗, 120, 3720, 8175, 1920);
    出售资料窗.setAutoRedraw(true);
    // Drawn once, for the size given above. Code that resizes this panel would have to draw the
    // frame again, as 读取通讯簿 does for the supplier panel.
    drawPanelFrame(出售资料窗, 出售资料窗.Width(), 出售资料窗.Height());
    出售资料窗.setAutoRedraw(false);
    plainLabel(标签.add(33, &出售资料窗), "若需要将库存商品，直接进行出售，请在此输入出售金额 资料 ", 120, 90);
    const struct {
        int caption;
        const char* text;
        forms::TextBox* box;
        int maxLength;
    } prices[4] = {{16, "定价", &定价, 10}, {17, "会员价", &会员价, 10}, {18, "优惠价", &优惠价, 10},
                   {19, "税金", &税金, 10}};
    for (int k = 0; k < 4; ++k) {
        // Gives lefts of 360, 1560, 2760 and 3960. 定价_Click, 会员价_Click, 优惠价_Click and 税金_Click
        // pass the same numbers to openKeypad by hand, so a field moved here must be changed there
        // too.
        const double left = 360 + 1200.0 * k;
        plainLabel(标签.add(prices[k].caption, &出售资料窗), prices[k].text, left, 840 - kCaptionRise);
        prices[k].box->Move(left, 840, 1080, kFieldHeight);
        prices[k].box->setMaxLength(prices[k].maxLength);
    }
    // As wide as a count of ten figures and the largest amount.
    多件数.Move(2160, 1200, 1080, kFieldHeight);
    多件数.setMaxLength(15);
    多件价.Move(3600, 1200, 1380, kFieldHeight);
    多件价.setMaxLength(25);
    forms::Label& multiBuy = plainLabel(标签.add(30, &出售资料窗), "多件优待价 :", 0, 1230);
    // Set against the left of 多件数 after the caption has given the label its width: a label 1000
    // wide would start at 2160 - 1000 - 60 = 1100.
    multiBuy.setLeft(多件数.Left() - multiBuy.Width() - 60);
    plainLabel(标签.add(31, &出售资料窗), "件", 多件数.Left() + 多件数.Width() + 30, 1230);
    plainLabel(标签.add(32, &出售资料窗), "元", 多件价.Left() + 多件价.Width() + 30, 1230);
    for (forms::TextBox* box : {&定价, &会员价, &优惠价, &税金, &多件数, &多件价})
        box->setInputMethodEnabled(false);
    for (int k = 0; k < 4; ++k) prices[k].box->setFigureBound(FigureBound::amount(), prices[k].text);
    // The four prices reuse their captions as names for the bound. These two boxes share one
    // caption, so their names are written out.
    多件数.setFigureBound(FigureBound::whole16(), "多件优待数");
    多件价.setFigureBound(FigureBound::amount(), "多件优待价");
    多件数.setForeColor(kMultiBuyRed);
    多件价.setForeColor(kMultiBuyRed);
    plainLabel(标签.add(34, &出售资料窗), "若出售商品属于 多件合并出售 请至，[出售]功能中设定", 120, 1620);
    直接出售.Move(5400, 480, 2520, 840);
    直接出售.setFontBold(true);
    // Hidden until showDirectSaleRule finds that the list, member or offer price allows the direct
    // sale.
    直接出售.setVisible(false);
}

// ---- Wiring ----

void 库存管理::wireEntryEvents() {
    增加.Click = [this] { 增加_Click(); };
    增加.MouseMove = [this](int b, int s, double x, double y) { 增加_MouseMove(b, s, x, y); };
    清除表格.MouseDown = [this](int b, int s, double x, double y) { 清除表格_MouseDown(b, s, x, y); };
    清除表格.MouseMove = [this](int b, int s, double x, double y) { 清除表格_MouseMove(b, s, x, y); };
    清除表格.MouseUp = [this](int b, int s, double x, double y) { 清除表格_MouseUp(b, s, x, y); };

    条码编号.Click = [this] { 条码编号_Click(); };
    备注.Click = [this] { 备注_Click(); };
    物品类别.Click = [this] { 物品类别_Click(); };
    商品名称.Click = [this] { 商品名称_Click(); };
    规格名称.Click = [this] { 规格名称_Click(); };
    进货价.Click = [this] { 进货价_Click(); };
    库存数量.Click = [this] { 库存数量_Click(); };
    不足提示量.Click = [this] { 不足提示量_Click(); };
    // These handlers also run when code sets the text. copyChosenRecordIntoEntry relies on that to
    // bring the form's state in line with the copied record.
    物品类别.Change = [this] { 物品类别_Change(); };
    商品名称.Change = [this] { 商品名称_Change(); };
    规格名称.Change = [this] { 规格名称_Change(); };
    进货价.Change = [this] { 进货价_Change(); };
    库存数量.Change = [this] { 库存数量_Change(); };
    for (forms::TextBox* figure : {&进货价, &库存数量, &不足提示量})
        figure->LostFocus = [this, figure] { figureLeft(*figure); };
    // Filling the list raises this event as well, so 历史清单_Click returns at once while
    // listRefilling is set.
    历史清单.Click = [this] { 历史清单_Click(); };

    定价.Click = [this] { 定价_Click(); };
    会员价.Click = [this] { 会员价_Click(); };
    优惠价.Click = [this] { 优惠价_Click(); };
    税金.Click = [this] { 税金_Click(); };
    多件数.Click = [this] { 多件数_Click(); };
    多件价.Click = [this] { 多件价_Click(); };
    // Tax and the multi-piece price are left out, because directSaleOffered looks at these three
    // prices alone.
    for (forms::TextBox* price : {&定价, &会员价, &优惠价}) price->Change = [this] { showDirectSaleRule(); };

    wireEntryPopups();
    wireEntryKeys();
    wireSupplierPickList();
}

void 库存管理::wireEntryPopups() {
    进货日期.Click = [this] { 进货日期_Click(); };
    生产日期.Click = [this] { 生产日期_Click(); };
    年.Click = [this](int index) { 年_Click(index); };
    月.Click = [this](int index) { 月_Click(index); };
    日.Click = [this](int index) { 日_Click(index); };
    今天.Click = [this](int index) { 今天_Click(index); };
    日期选项.MouseMove = [this](int i, int b, int s, double x, double y) { 日期选项_MouseMove(i, b, s, x, y); };
    取消日期.MouseDown = [this](int b, int s, double x, double y) { 取消日期_MouseDown(b, s, x, y); };
    取消日期.MouseMove = [this](int b, int s, double x, double y) { 取消日期_MouseMove(b, s, x, y); };
    取消日期.MouseUp = [this](int b, int s, double x, double y) { 取消日期_MouseUp(b, s, x, y); };

    保质期.Click = [this] { 保质期_Click(); };
    保质期.Change = [this] { 保质期_Change(); };
    保期选择.Click = [this](int index) { 保期选择_Click(index); };
    过期提醒.Click = [this] { 过期提醒_Click(); };
    保质期限框.MouseMove = [this](int b, int s, double x, double y) { 保质期限框_MouseMove(b, s, x, y); };
}

// The character filters with what Enter does, the arrow grid and the
// selection of a field's whole text when it gets the focus.
void 库存管理::wireEntryKeys() {
    // The key is passed by reference, so a handler can change the character or drop it by setting
    // it to 0.
    条码编号.KeyPress = [this](int& k) { 条码编号_KeyPress(k); };
    物品类别.KeyPress = [this](int& k) { 物品类别_KeyPress(k); };
    商品名称.KeyPress = [this](int& k) { 商品名称_KeyPress(k); };
    // Captures nothing, so the spec and the remark can share it. Unlike the category's handler, it
    // gives Enter no step to another field.
    auto storedText = [](int& k) { filterEntryKey(EntryKeys::Text, k); };
    规格名称.KeyPress = storedText;
    备注.KeyPress = storedText;
    进货价.KeyPress = [this](int& k) { 进货价_KeyPress(k); };
    库存数量.KeyPress = [this](int& k) { 库存数量_KeyPress(k); };
    不足提示量.KeyPress = [this](int& k) { 不足提示量_KeyPress(k); };
    // 0 and 1 are the picker indices from createDatePickers: purchase date and production date.
    进货日期.KeyPress = [this](int& k) { dateField_KeyPress(0, k); };
    生产日期.KeyPress = [this](int& k) { dateField_KeyPress(1, k); };
    保质期.KeyPress = [this](int& k) { 保质期_KeyPress(k); };
    for (forms::TextBox* price : {&定价, &会员价, &优惠价, &税金, &多件价})
        price->KeyPress = [](int& k) { filterEntryKey(EntryKeys::Decimal, k); };
    多件数.KeyPress = [](int& k) { filterEntryKey(EntryKeys::Digits, k); };

    for (forms::TextBox* field : {&条码编号, &物品类别, &商品名称, &规格名称, &进货日期, &进货价, &库存数量,
                                  &不足提示量, &生产日期, &保质期, &备注}) {
        // What is typed or scanned next then replaces the old text. A text set while the field
        // already has the focus misses this, hence setTextSelected for the barcode in
        // copyChosenRecordIntoEntry.
        field->GotFocus = [field] { field->selectAll(); };
    }

    // Left, Up, Right and Down from each field; nullptr: the key stays put.
    struct Arrows {
        forms::Control* from;
        std::array<forms::Control*, 4> to;
    };
    // The moves need not mirror each other: Down from 进货价 goes to 保质期, but Up from there goes to
    // 进货日期. The two buttons share their neighbours as they share their place, and no arrow leads
    // to them. 进货厂商 is absent because wireSupplierPickList gives it a KeyDown of its own.
    const Arrows grid[] = {
        {&物品类别, {nullptr, nullptr, &商品名称, &条码编号}},
        {&商品名称, {&物品类别, nullptr, &规格名称, &进货日期}},
        {&规格名称, {&商品名称, nullptr, nullptr, &库存数量}},
        {&条码编号, {nullptr, &物品类别, &进货日期, &生产日期}},
        {&进货日期, {&条码编号, &商品名称, &进货价, &保质期}},
        {&进货价, {&进货日期, &商品名称, &库存数量, &保质期}},
        {&库存数量, {&进货价, &规格名称, &不足提示量, &保质期}},
        {&不足提示量, {&库存数量, &规格名称, nullptr, &保质期}},
        {&生产日期, {nullptr, &条码编号, &保质期, &备注}},
        {&保质期, {&生产日期, &进货日期, nullptr, &备注}},
        {&备注, {nullptr, &生产日期, &保质期, nullptr}},
        {&商品储存, {&保质期, &不足提示量, nullptr, &备注}},
        {&商品修改, {&保质期, &不足提示量, nullptr, &备注}},
    };
    for (const Arrows& arrows : grid) {
        // The four targets are copied into the handler, because grid is a local array and ends
        // with this method.
        arrows.from->KeyDown = [to = arrows.to](int& keyCode, int) {
            if (keyCode < forms::key::Left || keyCode > forms::key::Down) return;
            // Left gives index 0, Up 1, Right 2 and Down 3, so the order in Arrows::to must follow
            // the key codes.
            if (forms::Control* target = to[static_cast<std::size_t>(keyCode - forms::key::Left)])
                target->SetFocus();
        };
    }

    // The date lists change only by a choice from their lists, opened by a
    // click or by Up or Down: nothing typed or stepped through reaches them.
    for (forms::ControlArray<forms::ComboBox>* list : {&年, &月, &日}) {
        // Both handlers are needed: a key such as Delete raises KeyDown without a character, while
        // typed characters arrive through KeyPress. The array index is ignored, so both pickers
        // follow the same rule.
        list->KeyDown = [](int, int& keyCode, int) { keyCode = 0; };
        list->KeyPress = [](int, int& keyAscii) { keyAscii = 0; };
    }
}

}  // namespace tallyro
