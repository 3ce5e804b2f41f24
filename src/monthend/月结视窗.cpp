// The month-end window's controls with their design places and states, and
// the wiring of their events.
#include "monthend/月结视窗.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kCaptionBlue = rgb(0, 29, 160);
constexpr forms::Color kLightRed = rgb(255, 128, 128);
constexpr forms::Color kEvenMonthCell = rgb(254, 235, 152);
constexpr forms::Color kTotalsBehind = rgb(224, 224, 224);

constexpr double kTabWidth = 1215, kTabHeight = 705;
// The grid: a caption row and rows 1 to 13, 360 twips apart.
constexpr double kGridTop = 120, kRowStep = 360, kRowHeight = 300;

// Row 0 is at 120, row 3 at 1200 and the totals row 13 at 4800, which ends at 5100 inside the 5280
// high grid panel.
double rowTop(int row) { return kGridTop + kRowStep * row; }

// A window or close button: 315 twips square.
void smallButton(forms::Image& button, const char* picture, double left, double top) {
    placePictureButton(button, picture, left, top, 315, 315);
}

// Returns the box so that a caller can go on setting it, as 查询视窗 does to replace the panel colour
// with white.
forms::PictureBox& panel(forms::PictureBox& box, double left, double top, double width, double height,
                         bool visible) {
    box.Move(left, top, width, height);
    box.setBackColor(kPanel);
    box.setVisible(visible);
    return box;
}

void caption(forms::Label& label, const char* text, double left, double width) {
    label.setCaption(text);
    label.setBackStyle(0);
    label.setAlignment(forms::Alignment::Center);
    label.setForeColor(kCaptionBlue);
    label.setFontBold(true);
    label.Move(left, kGridTop, width, kRowHeight);
}

// A column of figures: the caption in element 0, rows 1 to 13 right-aligned.
void figureColumn(forms::ControlArray<forms::Label>& column, const char* text, double left, double width) {
    caption(column.add(0), text, left, width);
    for (int row = 1; row <= 13; ++row) {
        forms::Label& cell = column.add(row);
        cell.setCaption("0");
        cell.setBackStyle(0);
        cell.setAlignment(forms::Alignment::Right);
        // The cell starts 45 twips lower and is 45 shorter, so its bottom still meets the row's
        // bottom, and the 60 taken off the width keep the figures clear of the next column.
        cell.Move(left, rowTop(row) + 45, width - 60, kRowHeight - 45);
        if (row == 13) cell.setForeColor(kLightRed);
    }
}

}  // namespace

// The order matters. The pictures are defined before the buttons that name them, and the controls
// are created before the events are wired, so the starting texts set here do not reach the
// handlers wired below. createDesignerPanels places 取或资料窗 before createTransactionPanel runs.
月结视窗::月结视窗() {
    forms::图库::define("客户图暗", "客户资料", forms::ButtonFace::Normal, kTabWidth, kTabHeight);
    forms::图库::define("客户图亮", "客户资料", forms::ButtonFace::Hover, kTabWidth, kTabHeight);
    forms::图库::define("结帐图暗", "结帐设定", forms::ButtonFace::Normal, kTabWidth, kTabHeight);
    forms::图库::define("结帐图亮", "结帐设定", forms::ButtonFace::Hover, kTabWidth, kTabHeight);
    forms::图库::define("分析色阶图", "", forms::ButtonFace::Normal, 2400, 240);
    setCaption("月结管理");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kSurface);
    centreOnScreen(*this, kFunctionWindowWidth, kFunctionWindowHeight);
    createTabsAndAnalysis();
    createSettlementPanels();
    createRegister();
    createDesignerPanels();
    createTransactionPanel();
    createAnalysisChart();
    createFrameControls();
    wireFrame();
    wireRegister();
    wireSettlement();
    wireTransactions();
}

// Members are destroyed in reverse order of declaration, so the order in the header is part of the
// teardown: with 取或资料窗 declared after the button arrays, the panel would go before the element 1
// it holds.
月结视窗::~月结视窗() = default;

void 月结视窗::createTabsAndAnalysis() {
    const std::pair<forms::Image*, const char*> tabs[] = {
        {&客户图暗, "客户图暗"}, {&客户图亮, "客户图亮"}, {&客户功能, "客户图暗"},
        {&结帐图暗, "结帐图暗"}, {&结帐图亮, "结帐图亮"}, {&结帐设定, "结帐图暗"}};
    // Three images share each tab's place. The settlement group starts at 240 + 1215 + 105 = 1560,
    // one tab width and a gap to the right of the customer group, so a change of kTabWidth moves
    // it along.
    for (const auto& [image, picture] : tabs) {
        const bool settlement = image == &结帐图暗 || image == &结帐图亮 || image == &结帐设定;
        placePictureButton(*image, picture, settlement ? 240 + kTabWidth + 105 : 240, 180, kTabWidth, kTabHeight);
    }
    for (forms::Image* holder : {&客户图暗, &结帐图暗}) holder->setVisible(false);
    // The settlement tab shows once there are customers to settle.
    结帐图亮.setVisible(false);
    结帐设定.setVisible(false);

    panel(未结帐窗, 240, 960, 11520, 3240, true);
    年月结表.Move(120, 120, 1335, 300);
    年月结表.setFontName("宋体");
    年月结表.setLocked(true);
    panel(查询视窗, 240, 4320, 11520, 3960, true).setBackColor(rgb(255, 255, 255));
    色阶图.Move(240, 120, 2400, 240);
    色阶图.setStretch(true);
}

void 月结视窗::createSettlementPanels() {
    panel(结帐窗A, 3000, 240, 5520, 615, false);
    // The settlement's heading, with its selectors, 储存 and close button,
    // opens over the window with the grid under it.
    forms::opensOverItsWindow(结帐窗A);
    // The customer's box holds a twelve-character name whole: 30 twips
    // wider than designed, still clear of the year's box.
    constexpr double kCustomerSelectorWidth = 2445;
    for (int k = 0; k < 2; ++k) {
        forms::ComboBox& selector = 查询选项.add(k);
        // The customer's box ends at 120 + 2445 = 2565, which leaves 75 twips before the year's
        // box at 2640.
        selector.Move(k == 0 ? 120 : 2640, 150, k == 0 ? kCustomerSelectorWidth : 1215, 300);
        selector.setFontName("宋体");
        selector.setLocked(true);  // chosen from the list only
    }
    // The same text as kNoCustomerChosen in settlement_grid.h, shown while nobody is picked; the
    // two have to change together.
    查询选项[0].setText("月结客户");
    查询选项[1].setText("2008年");
    储存结帐.Move(3960, 120, 975, 375);
    储存结帐.setToolTipText("储存新建立的客户资料");
    储存结帐.setEnabled(false);
    smallButton(关闭结帐, "关闭暗", 5100, 150);

    panel(结帐窗B, 240, 960, 11520, 5280, false);
    // Comes after the panel is sized, because the strip behind the month totals takes its height
    // from 结帐窗B.
    createGridColumns();
}

void 月结视窗::createGridColumns() {
    // Reaches from 9660 to 11280, 60 twips beyond the month-total column (9720 to 11220) on both
    // sides, so the mouse crosses this label when it leaves a total sideways.
    预设范围.Move(9660, 0, 1620, 结帐窗B.Height());
    预设范围.setBackColor(kTotalsBehind);

    caption(月标签.add(0), "年交易表", 120, 1320);
    for (int row = 1; row <= 13; ++row) {
        forms::Label& label = 月标签.add(row);
        label.setCaption(row == 13 ? "共 计" : std::to_string(row) + "月记录");
        label.setBackStyle(0);
        label.setAlignment(forms::Alignment::Center);
        label.Move(120, rowTop(row) + 45, 1320, kRowHeight - 45);
        if (row == 13) label.setForeColor(kLightRed);
    }
    figureColumn(取量表, "取货量", 1500, 900);
    figureColumn(未结表, "未结金额", 2460, 1500);
    // The tag carries the month's on-account total beside the unpaid amount shown, so it starts as
    // a readable number like the caption.
    for (int row = 1; row <= 13; ++row) 未结表[row].setTag("0");

    // One caption spans both tick columns, from 4020 to 5580, as neither has a caption of its own.
    caption(状晃标签.add(4), "收 款 状 况", 4020, 1560);
    for (int row = 1; row <= 13; ++row) {
        forms::CheckBox& notReceived = 未收选.add(row);
        notReceived.setCaption("未收");
        notReceived.Move(4080, rowTop(row), 720, kRowHeight);
        notReceived.setBackColor(kPanel);
        forms::CheckBox& received = 已收选.add(row);
        received.setCaption("已收");
        received.Move(4860, rowTop(row), 720, kRowHeight);
        received.setBackColor(kPanel);
        // The totals row gets tick boxes too, but hidden, so both arrays hold indexes 1 to 13; the
        // two count labels below take exactly their places.
        if (row == 13) {
            notReceived.setVisible(false);
            received.setVisible(false);
        }
    }
    for (forms::Label* count : {&未收次数, &已收次数}) {
        count->setBackStyle(0);
        count->setAlignment(forms::Alignment::Center);
        count->setForeColor(kLightRed);
    }
    未收次数.Move(4080, rowTop(13) + 45, 720, kRowHeight - 45);
    已收次数.Move(4860, rowTop(13) + 45, 720, kRowHeight - 45);

    caption(已收表签, "已收金额", 5640, 1500);
    // Element 0 is created with the rest and hidden below, since this column's caption is the
    // separate label 已收表签.
    for (int row = 0; row <= 13; ++row) {
        forms::TextBox& cell = 已收表.add(row);
        cell.Move(5640, rowTop(row), 1500, kRowHeight);
        cell.setText("0");
        cell.setAlignment(forms::Alignment::Right);
        cell.setInputMethodEnabled(false);
        // With paste and the input method off, an amount is entered by single keys, which pass
        // through 已收表_KeyPress.
        cell.setPasteAccepted(false);
        cell.setMaxLength(15);
        cell.setFigureBound(FigureBound::amount(), "已收金额");
        cell.setBackColor(row % 2 == 0 ? kEvenMonthCell : rgb(255, 255, 255));
        // The cells start closed for entry, the totals cell 13 among them; that one has to stay
        // so, as it shows a sum.
        cell.setEnabled(false);
    }
    已收表[0].setVisible(false);
    已收表[13].setBackColor(rgb(255, 255, 255));
    已收表[13].setForeColor(kLightRed);

    figureColumn(购买表, "购买量", 7200, 900);
    figureColumn(收现表, "现金收入", 8160, 1500);
    figureColumn(月共计, "共计金额", 9720, 1500);
    for (int row = 1; row <= 13; ++row) 月共计[row].setForeColor(kLightRed);
    // The hand marks the twelve month totals as something to press. Row 13 keeps the normal
    // pointer because no single month stands behind it.
    for (int row = 1; row <= 12; ++row) 月共计[row].setMousePointer(forms::pointer::Hand);
}

void 月结视窗::createRegister() {
    panel(新增客户窗, 240, 960, 11520, 7650, false);
    // One table ties each entry box to its caption, place and length limit, so a new field needs
    // only a row here and its hint in wireRegister.
    struct Field { forms::TextBox& box; const char* label; double left, top, width; int maxLength; };
    const Field fields[] = {
        {客户名称, "月结客户名称", 240, 360, 3240, 50}, {电话一, "联络电话一", 3600, 360, 1920, 25},
        {电话二, "联络电话二", 5640, 360, 1920, 25},     {传真, "传真电话", 7680, 360, 1920, 25},
        {地址, "地址", 240, 960, 5280, 50},            {备注, "备注", 5640, 960, 5880, 200},
    };
    int k = 0;
    for (const Field& f : fields) {
        f.box.Move(f.left, f.top, f.width, 300);
        f.box.setMaxLength(f.maxLength);
        f.box.setPasteAccepted(false);  // what goes in is typed
        // Labels are numbered 0 to 5 in table order, so reordering the table also renumbers them.
        forms::Label& label = 栏位标签.add(k++);
        label.setCaption(f.label);
        label.setBackStyle(0);
        label.setAutoSize(true);
        label.Move(f.left, f.top - 240);
    }
    const std::pair<forms::CommandButton*, double> buttons[] = {
        {&预设清除, 240}, {&客户储存, 1320}, {&客户修改, 2400}, {&删除, 3480}};
    for (const auto& [button, left] : buttons) {
        button->Move(left, 1380, 975, 375);
        // Clearing is the one action offered at the start; saving, changing and deleting stay
        // disabled until they are enabled later.
        button->setEnabled(button == &预设清除);
    }
    客户储存.setToolTipText("储存新建立的客户资料");
    客户修改.setToolTipText("储存修改后的客户资料");
    // Element 0 of both arrays belongs to this panel; their element 1 lives on the month
    // transactions' panel.
    placePictureButton(列印钮.add(0), "列印_凸", 9120, 1350, 1155, 435);
    placePictureButton(转至Excel.add(0), "Excel_凸", 10320, 1350, 1155, 435);
    smallButton(关闭新增, "关闭暗", 11520 - 315 - 60, 30);

    // The height comes to 5610, so the list ends at 7530, 120 twips above the bottom of the panel.
    现有客户清单.Move(0, 1920, 11520, 7650 - 1920 - 120);
    现有客户清单.setFontName("宋体");
    现有客户清单.setFontSize(12);
    // Font and size must match the list's above: the label sizes itself to a line, and its width
    // stands for that line's width in the list.
    清单宽度.setFontName("宋体");
    清单宽度.setFontSize(12);
    清单宽度.setAutoSize(true);
    清单宽度.setVisible(false);
    // The widest line measured so far, in twips, starts at 0.
    清单宽度.setTag("0");
}

void 月结视窗::createDesignerPanels() {
    // The customer box shows its caption until a customer is chosen.
    DesignerPolicy policy =
        statementPolicy([this] { return 查询选项[0].ListIndex() >= 0 ? 查询选项[0].Text() : ""; });
    // The designer asks through these callbacks each time it needs something, so it sees the
    // ticks, rows and customer of that moment and not those of start-up.
    policy.statementColumnShown = [this](int column) { return 显示选项[column].Value() == 1; };
    // Leaves out the header row. With 5 sale lines transactionRows has 6 entries, and index 5
    // passed to statementField still gives the header's texts.
    policy.statementRowCount = [this] { return transactionRowCount; };
    // The list may have been rebuilt shorter since the statement's table was.
    policy.statementField = [this](int index, int field) -> std::string {
        if (index < 0 || static_cast<std::size_t>(index) >= transactionRows.size()) return "";
        return transactionRows[static_cast<std::size_t>(index)].columns[static_cast<std::size_t>(field)];
    };
    policy.nextPageOffered = [this] { return 下一页.Enabled(); };
    policy.offerNextPage = [this](bool offered) { offerNextPage(offered); };
    policy.restartPaging = [this] { restartPaging(); };
    // Paging goes back to the start: 下一页's tag holds the page number, so "1" is the first page,
    // and both page buttons are disabled.
    policy.dragRestartsPaging = [this] {
        上一页.setEnabled(false);
        上一页.setPicture(forms::图库::picture("按钮A5(1)"));
        下一页.setEnabled(false);
        下一页.setTag("1");
    };
    // The policy is moved into the designer here, so its callbacks have to be set before this
    // call.
    designer.setUp(std::move(policy), 说明框, 操纵说明1);
    列印范围.Move(120, 960, 11760, 7605);
    显示设定窗.Move(8760, 1200, 7095, 855);
    createPrintStrip();

    // Opens 120 twips below the settlement grid, which ends at 960 + 5280 = 6240, so both can be
    // seen together.
    取或资料窗.Move(240, 6360, 11520, 2140);
    取或资料窗.setBackColor(kPanel);
    取或资料窗.setVisible(false);
    取货清单.Move(120, 600, 11280, 1420);
    取货清单.setFontName("宋体");
}

void 月结视窗::createFrameControls() {
    setUpHintStrip(说明框, 解说底图, 操纵说明2, 操纵说明1, kFunctionWindowHeight - 390,
                   kFunctionWindowWidth - 90);
    // Both labels get the same font, size and top, and wireFrame copies the text of 总项数 to 总项数2,
    // so they remain one text in two colours.
    for (forms::Label* count : {&总项数2, &总项数}) {
        count->setBackStyle(0);
        count->setAutoSize(true);
        count->setFontName("宋体");
        count->setFontSize(9);
        count->setTop(75);
        count->setVisible(false);
    }
    总项数2.setForeColor(rgb(192, 192, 192));
    总项数.setForeColor(kCaptionBlue);

    // Set against the window's right edge with 60 twips to spare. The three buttons stand 360
    // apart, and the last ends at 1095 of 1155, which leaves 60 there as well.
    关闭区域.Move(kFunctionWindowWidth - 1155 - 60, 90, 1155, 420);
    关闭区域.setBackColor(kSurface);
    // Keeps the title buttons reachable when a work panel is shown over this corner.
    关闭区域.keepInFront();
    smallButton(缩小视窗, "缩小_凸", 60, 45);
    smallButton(放大视窗, "放大_凸", 420, 45);
    smallButton(离开视窗, "关闭暗", 780, 45);
    titleButtonsTakeMouseOnly(离开视窗, 放大视窗, 缩小视窗);
}

void 月结视窗::wireFrame() {
    读取客户资料.Tick = [this] { 读取客户资料_Timer(); };
    最大化设定.Tick = [this] { 最大化设定_Timer(); };
    离开视窗.MouseDown = [this](int b, int s, double x, double y) { 离开视窗_MouseDown(b, s, x, y); };
    离开视窗.MouseMove = [this](int b, int s, double x, double y) { 离开视窗_MouseMove(b, s, x, y); };
    离开视窗.MouseUp = [this](int b, int s, double x, double y) { 离开视窗_MouseUp(b, s, x, y); };
    放大视窗.MouseDown = [this](int b, int s, double x, double y) { 放大视窗_MouseDown(b, s, x, y); };
    放大视窗.MouseMove = [this](int b, int s, double x, double y) { 放大视窗_MouseMove(b, s, x, y); };
    放大视窗.MouseUp = [this](int b, int s, double x, double y) { 放大视窗_MouseUp(b, s, x, y); };
    缩小视窗.MouseDown = [this](int b, int s, double x, double y) { 缩小视窗_MouseDown(b, s, x, y); };
    缩小视窗.MouseMove = [this](int b, int s, double x, double y) { 缩小视窗_MouseMove(b, s, x, y); };
    缩小视窗.MouseUp = [this](int b, int s, double x, double y) { 缩小视窗_MouseUp(b, s, x, y); };
    // The area around the buttons and the form itself report moves too, since that is where the
    // mouse arrives when it leaves a button.
    关闭区域.MouseMove = [this](int b, int s, double x, double y) { 关闭区域_MouseMove(b, s, x, y); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    wireDesigner();
    // Hints are written to 操纵说明1, and this copies them to its twin; a text set on 操纵说明2 alone
    // would be lost at the next change.
    操纵说明1.Change = [this] { 操纵说明2.setCaption(操纵说明1.Caption()); };
    总项数.Change = [this] { 总项数2.setCaption(总项数.Caption()); };
}

void 月结视窗::wireRegister() {
    客户功能.Click = [this] { 客户功能_Click(); };
    客户功能.MouseMove = [this](int b, int s, double x, double y) { 客户功能_MouseMove(b, s, x, y); };
    客户功能.MouseDown = [this](int b, int s, double x, double y) { 客户功能_MouseDown(b, s, x, y); };
    客户功能.MouseUp = [this](int b, int s, double x, double y) { 客户功能_MouseUp(b, s, x, y); };
    关闭新增.Click = [this] { 关闭新增_Click(); };
    新增客户窗.Click = [this] { 新增客户窗_Click(); };
    新增客户窗.MouseMove = [this](int b, int s, double x, double y) { 新增客户窗_MouseMove(b, s, x, y); };
    现有客户清单.Click = [this] { 现有客户清单_Click(); };
    现有客户清单.MouseMove = [this](int b, int s, double x, double y) { 现有客户清单_MouseMove(b, s, x, y); };
    客户名称.Change = [this] { 客户名称_Change(); };
    客户储存.Click = [this] { 客户储存_Click(); };
    客户修改.Click = [this] { 客户修改_Click(); };
    删除.Click = [this] { 删除_Click(); };
    预设清除.Click = [this] { 预设清除_Click(); };

    const std::pair<forms::TextBox*, const char*> hints[] = {
        {&客户名称, "请输入客户名称"},     {&电话一, "请输入 客户联系电话"}, {&电话二, "请输入 客户联系电话"},
        {&传真, "请输入 客户传真电话"}, {&地址, "请输入 客户所在地址"},   {&备注, "请输入 备注资料"}};
    // The handlers copy the pointer and the hint, so they remain valid after this local table is
    // gone: the boxes are members of the window and the hints are literals.
    for (const auto& [field, hint] : hints) {
        field->Click = [this, hint] { 操纵说明1.setCaption(hint); };
        // The six boxes share one key handler, which is told the box the key was typed in.
        field->KeyPress = [this, field](int& keyAscii) { entryField_KeyPress(*field, keyAscii); };
    }
}

void 月结视窗::wireSettlement() {
    结帐设定.Click = [this] { 结帐设定_Click(); };
    结帐设定.MouseMove = [this](int b, int s, double x, double y) { 结帐设定_MouseMove(b, s, x, y); };
    结帐设定.MouseDown = [this](int b, int s, double x, double y) { 结帐设定_MouseDown(b, s, x, y); };
    结帐设定.MouseUp = [this](int b, int s, double x, double y) { 结帐设定_MouseUp(b, s, x, y); };
    查询选项.Click = [this](int index) { 查询选项_Click(index); };
    // The selectors take picks only: a typed text would save the grid into
    // another customer's or year's file.
    查询选项.KeyPress = [](int, int& keyAscii) { keyAscii = 0; };
    // Setting the key code to 0 drops the key, so the year is picked from the list here as well.
    年月结表.KeyPress = [](int& keyAscii) { keyAscii = 0; };
    // settlementGridReady decides whether a change counts as an edit, so code that fills these
    // cells itself has to do it while the flag is off.
    已收表.Change = [this](int index) { 已收表_Change(index); };
    已收表.KeyPress = [this](int index, int& keyAscii) { 已收表_KeyPress(index, keyAscii); };
    // A received cell is typed over whole, so "0" never prefixes the amount.
    已收表.GotFocus = [this](int index) { 已收表[index].selectAll(); };
    已收选.Click = [this](int index) { 已收选_Click(index); };
    未收选.Click = [this](int index) { 未收选_Click(index); };
    储存结帐.Click = [this] { 储存结帐_Click(); };
    关闭结帐.Click = [this] { 关闭结帐_Click(); };
    月共计.MouseMove = [this](int i, int b, int s, double x, double y) { 月共计_MouseMove(i, b, s, x, y); };
    月共计.MouseDown = [this](int i, int b, int s, double x, double y) { 月共计_MouseDown(i, b, s, x, y); };
    // 预设范围 covers the strip around the month totals and takes the moves there in place of the
    // panel, so both need a handler to notice that the mouse has left a total.
    预设范围.MouseMove = [this](int b, int s, double x, double y) { 预设范围_MouseMove(b, s, x, y); };
    结帐窗B.MouseMove = [this](int b, int s, double x, double y) { 结帐窗B_MouseMove(b, s, x, y); };
}

}  // namespace tallyro
