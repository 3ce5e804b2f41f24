// The controls of the settlement panel and of the member area with their
// design places and pictures, and the wiring of their events.  Lengths in
// twips, in the panel's own coordinates.
#include "frame/主视窗.h"

#include "frame/window_frame.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;

namespace {

// Choice images are drawn and placed at this one size, so stretching does not distort their
// lettering. The choices sit 1500 twips apart, which leaves 100 between neighbours.
constexpr double kChoiceWidth = 1400, kChoiceHeight = 435;
constexpr double kBanknoteWidth = 1380, kBanknoteHeight = 930;

// The pictures of the panel's choices: "…Y" the chosen face, "…N" the face
// of a choice not taken, which stays in view so it can be clicked.
void defineSettlementPictures() {
    // Click handlers fetch these pictures by caption plus "Y" or "N", so a caption changed here
    // must change there too. The pictures have to be defined before a control asks for one, which
    // is why createSettlementControls starts with this call.
    for (const char* caption : {"现金交易", "月结记帐", "固定价", "会员价", "未结帐", "已结帐"}) {
        forms::图库::define(std::string(caption) + "Y", caption, ButtonFace::Pressed, kChoiceWidth, kChoiceHeight);
        forms::图库::define(std::string(caption) + "N", caption, ButtonFace::Normal, kChoiceWidth, kChoiceHeight);
    }
    // The panel's surface: light blue for cash, light yellow on account.
    const auto size = forms::PixelSize::fromTwips(kSettlementPanelWidth, kSettlementPanelHeightWithMembers);
    // Both surfaces are made at the height with members, so the panel stays covered when
    // frameSettlementPanel changes its height and 收费选择_Click only has to swap the picture.
    forms::图库::define("现金图示", forms::Picture::filled(size, rgb(222, 230, 255)));
    forms::图库::define("月结图示", forms::Picture::filled(size, rgb(255, 241, 204)));
}

void designAmountBox(forms::TextBox& box, double top) {
    box.Move(1920, top, 2640, 540);
    box.setFontName("宋体");
    box.setFontSize(18);
    box.setFontBold(true);
    box.setAlignment(forms::Alignment::Right);
    box.setInputMethodEnabled(false);
}

// The label gets no width because it sizes itself to its text. Its background is transparent, so
// the caption suits both the cash and the on-account surface.
void designCaption(forms::Label& label, const char* caption, double left, double top, double size) {
    label.setCaption(caption);
    label.Move(left, top);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.setFontName("宋体");
    label.setFontSize(size);
}

// Every choice is put at top 180; a caller that wants another row moves the image afterwards, as
// is done for 客户结帐.
void designChoice(forms::Image& image, double left, const std::string& picture) {
    image.Move(left, 180, kChoiceWidth, kChoiceHeight);
    image.setStretch(true);
    image.setMousePointer(forms::pointer::Hand);
    image.setPicture(forms::图库::picture(picture));
}

// Eleven buttons in three columns; the clear button takes the last two cells.
void designBanknotes(forms::PictureBox& box, forms::ControlArray<forms::Image>& buttons,
                     forms::ControlArray<forms::Image>& raised, forms::ControlArray<forms::Image>& pressed,
                     BanknoteSet set) {
    // Both banknote sets lie on the same spot and start hidden; 收费选择_Click and 金额切换_Click show one
    // and hide the other.
    box.Move(0, 0, 4485, 4200);
    box.setBackColor(rgb(214, 224, 255));
    box.setVisible(false);
    for (int i = 0; i < kBanknoteButtons; ++i) {
        // Cells step by 1470 across and 1020 down, leaving gaps of 90. Button 7 is in row 2,
        // column 1, so it lies at 90 + 1470 = 1560 from the left and 90 + 2040 = 2130 from the
        // top.
        const int row = i / 3, column = i % 3;
        // Two button widths plus the gap between them: 2 * 1380 + 90 = 2850, so the wide button
        // ends flush with the third column.
        const double width = i == kClearButton ? 2 * kBanknoteWidth + 90 : kBanknoteWidth;
        const std::string caption = banknoteCaption(set, i);
        // The raised and pressed images are only hidden stores of faces under the button's own
        // index. A press copies the pressed face into the button and banknote_MouseUp copies the
        // raised one back, so the three arrays must keep the same numbering.
        raised.add(i).setPicture(forms::图库::drawButton(caption, ButtonFace::Normal, width, kBanknoteHeight));
        pressed.add(i).setPicture(forms::图库::drawButton(caption, ButtonFace::Pressed, width, kBanknoteHeight));
        raised[i].setVisible(false);
        pressed[i].setVisible(false);
        forms::Image& button = buttons.add(i);
        button.Move(90 + 1470.0 * column, 90 + 1020.0 * row, width, kBanknoteHeight);
        button.setStretch(true);
        button.setMousePointer(forms::pointer::Hand);
        button.setPicture(raised[i].Picture());
    }
}

void designMemberBox(forms::TextBox& box, double left, double width, int maxLength) {
    box.Move(left, 5940, width, 360);
    box.setFontName("宋体");
    box.setFontSize(11);
    box.setMaxLength(maxLength);
}

}  // namespace

// Builds the panel from the pictures up: faces first, then the controls that show them, then the
// member area, and the frame last. Events are attached separately in wireSettlementEvents.
void 主视窗::createSettlementControls() {
    defineSettlementPictures();
    // showSettlementPanel moves the panel to this place again at each opening, so a position it
    // was dragged to lasts only until then.
    结算框.Move(Width() - kSettlementPanelWidth - 360, 720, kSettlementPanelWidth, kSettlementPanelHeight);
    结算框.setPicture(forms::图库::picture("现金图示"));
    关闭视窗[1].Move(kSettlementPanelWidth - 435, 60);

    designChoice(收费选择[0], 240, "现金交易Y");
    designChoice(收费选择[1], 1740, "月结记帐N");
    for (int i : {0, 1}) {
        // The faces chosen here must agree with the options set below: cash and fixed price are
        // shown as taken, and element 0 of each option array is switched on.
        designChoice(结算选择.add(i), 5640 + 1500.0 * i, i == 0 ? "固定价Y" : "会员价N");
        收费方式.add(i);
        计算方式.add(i);
    }
    // The cashier clicks the images, not these options. 收费选择_Click and 结算选择_Click set the matching
    // option, and other code reads the choice from it.
    for (forms::PictureBox* holder : {&paymentOptionHolder, &priceModeHolder}) {
        holder->Move(0, 0, 300, 300);
        holder->setVisible(false);
    }
    收费方式[0].setValue(true);
    计算方式[0].setValue(true);

    // The order counts: 收费选择_Click hides caption 3, the change, for a sale on account. Rows are
    // 720 apart like the amount boxes, each caption 120 below its box's top: 1740 beside the box
    // at 1620.
    static const char* const kRows[4] = {"交易数量", "累积金额", "实收金额", "找零金额"};
    for (int i = 0; i < 4; ++i) designCaption(settlementCaptions.add(i), kRows[i], 240, 1020 + 720.0 * i, 14);
    // A grey copy 15 twips right of and below the blue count serves as its shadow. The Change
    // handler of 交易数量 keeps both texts equal.
    designCaption(交易数量2, "0", 1935, 915, 18);
    designCaption(交易数量, "0", 1920, 900, 18);
    交易数量2.setForeColor(rgb(160, 160, 160));
    交易数量.setForeColor(rgb(0, 19, 140));
    for (forms::Label* count : {&交易数量2, &交易数量}) count->setFontBold(true);
    designAmountBox(累积金额, 1620);
    designAmountBox(实收金额, 2340);
    designAmountBox(找零金额, 3060);
    累积金额.setFigureBound(FigureBound::amount(), "累积金额");
    实收金额.setFigureBound(FigureBound::amount(), "实收金额");
    累积金额.setText("0");
    找零金额.setText("0");
    // The change is worked out by computeChange and never typed.
    找零金额.setLocked(true);

    for (int i : {0, 1}) {
        forms::OptionButton& set = 金额切换[i];
        set.setCaption(i == 0 ? "台币" : "人民币");
        set.Move(4920 + 1500.0 * i, 720, 1400, 300);
        set.setBackColor(rgb(214, 224, 255));
    }
    金额选窗.Move(4800, 1080, 4485, 4200);
    designBanknotes(台币, 金额选择TW, 台币图凸, 台币图凹, BanknoteSet::Taiwan);
    designBanknotes(人民币, 金额选择CN, 草币图凸, 草币图凹, BanknoteSet::Renminbi);

    // The customer list takes the room of the note switch and the banknotes together: from 720
    // down to 5280, where 金额选窗 also ends (1080 + 4200). Only one of the two may show, which
    // 收费选择_Click sees to.
    月结客户.Move(4800, 720, 4485, 4560);
    月结客户.setFontName("宋体");
    月结客户.setFontSize(12);
    月结客户.setVisible(false);
    static const char* const kSettled[2] = {"未结帐Y", "已结帐Y"};
    for (int i : {0, 1}) {
        // Hidden stores of the two chosen faces; 客户结帐_Click copies from them by index, 0 for
        // unsettled and 1 for settled.
        forms::Image& holder = 结帐图.add(i);
        holder.setPicture(forms::图库::picture(kSettled[i]));
        holder.setVisible(false);
        forms::Image& image = 客户结帐.add(i);
        designChoice(image, 240 + 1500.0 * i, i == 0 ? "未结帐Y" : "已结帐N");
        // designChoice put the image in the top row; here it goes below the amounts, and
        // 收费选择_Click shows it for a sale on account.
        image.setTop(4680);
        image.setVisible(false);
    }

    含税状况.setVisible(false);
    static const char* const kTax[2] = {"未税", "含税"};
    for (int i : {0, 1}) {
        forms::Image& picture = 税金图.add(i);
        // The faces are drawn at the size 含税选择 has at this moment, so it must have its size before
        // this runs.
        picture.setPicture(forms::图库::drawButton(kTax[i], i ? ButtonFace::Pressed : ButtonFace::Normal,
                                                    含税选择.Width(), 含税选择.Height()));
        picture.setVisible(false);
    }
    含税选择.setStretch(true);
    含税选择.setMousePointer(forms::pointer::Hand);
    含税选择.setPicture(税金图[0].Picture());
    createMemberControls();
    // Comes last and sets the height without members; showSettlementPanel enlarges the panel when
    // memberMode is not 0.
    frameSettlementPanel(kSettlementPanelHeight);
}

void 主视窗::createMemberControls() {
    designCaption(Label6, "新增会员 或 快速查询资料", 240, 5580, 10);
    Label6.setFontBold(true);
    designCaption(Label4, "卡号", 240, 5985, 10);
    designCaption(Label1, "姓名", 2760, 5985, 10);
    designCaption(Label3, "电话", 6150, 5985, 10);
    designMemberBox(会员卡号, 720, 1920, 50);
    会员卡号.setInputMethodEnabled(false);
    // Names are typed up to ten characters, but the member file holds
    // longer ones: the box shows twelve, each drawn 15 pixels wide (11
    // points on the screen), inside its border and margins.
    designMemberBox(会员姓名, 3240, 2790, 10);
    designMemberBox(会员电话, 6630, 2330, 25);
    会员电话.setInputMethodEnabled(false);
    // The spending, which is only read, on the heading's line: the boxes
    // that are typed in take the whole line below.  Its caption ends 60
    // twips before the box.
    designCaption(Label5, "累积消费", 6900, 5580, 10);
    // Ends at 7760 + 1200 = 8960, in line with the telephone box below (6630 + 2330). The length
    // limit of 0 meets no typing, as the box is locked.
    designMemberBox(消费金额, 7760, 1200, 0);
    消费金额.setTop(5535);
    消费金额.setText("0");
    消费金额.setLocked(true);

    struct At { forms::Label* label; double left, top; };
    // These lines use the space between the change box, which ends at 3600, and the settled
    // choices at 4680. They start hidden, two of them without text.
    for (At at : {At{&累积点数, 240, 3780}, At{&已兑换点, 2400, 3780}, At{&享有折扣, 240, 4200},
                  At{&打折前金额, 2400, 4200}}) {
        designCaption(*at.label, "", at.left, at.top, 11);
        at.label->setForeColor(rgb(192, 0, 0));
        at.label->setVisible(false);
    }
    累积点数.setCaption("累积点数");
    享有折扣.setCaption("享有折扣");

    static const char* const kClose[3] = {"关闭暗", "关闭亮", "关闭凹"};
    forms::Image* closes[3] = {&关闭会员1, &关闭会员2, &关闭会员3};
    // Three faces of one close button, dark, lit and pressed, are stacked on one spot with only
    // the first in view; the mouse handlers change which one shows.
    for (int i = 0; i < 3; ++i) {
        closes[i]->Move(kSettlementPanelWidth - 435, 5565, 315, 315);
        closes[i]->setPicture(forms::图库::picture(kClose[i]));
        closes[i]->setVisible(i == 0);
    }

    查询窗.Move(0, 720, 2100, kSettlementPanelHeightWithMembers);
    查询窗.setBackColor(rgb(214, 224, 255));
    // The three lists cover each other exactly. Clicking a member box brings its own list to the
    // front.
    for (forms::ListBox* list : {&会卡清单, &姓名清单, &电话清单}) {
        list->Move(120, 120, 1860, kSettlementPanelHeightWithMembers - 240);
        list->setFontName("宋体");
        list->setFontSize(11);
    }
    drawWindowFrame(查询窗, 查询窗.Width(), 查询窗.Height());
}

// The panel at its height, with the four outlines of a window.
void 主视窗::frameSettlementPanel(double height) {
    // The height is set before the surface is cleared and framed; otherwise the outlines would be
    // drawn for the old size.
    结算框.setHeight(height);
    结算框.Cls();
    drawWindowFrame(结算框, 结算框.Width(), 结算框.Height());
}

void 主视窗::wireSettlementEvents() {
    // A click on the bare panel returns the focus to the amount received, so typing can go on.
    结算框.Click = [this] { 实收金额.SetFocus(); };
    结算框.MouseDown = [this](int b, int s, double x, double y) { 结算框_MouseDown(b, s, x, y); };
    结算框.MouseMove = [this](int b, int s, double x, double y) { 结算框_MouseMove(b, s, x, y); };
    收费选择.Click = [this](int i) { 收费选择_Click(i); };
    收费选择.MouseMove = [this](int i, int b, int s, double x, double y) { 收费选择_MouseMove(i, b, s, x, y); };
    // Must be set for 收费选择_Click to work fully: choose() calls this handler itself when the option
    // was already on.
    收费方式.Click = [this](int i) { 收费方式_Click(i); };
    结算选择.Click = [this](int i) { 结算选择_Click(i); };
    结算选择.MouseMove = [this](int i, int b, int s, double x, double y) { 结算选择_MouseMove(i, b, s, x, y); };
    计算方式.Click = [this](int i) { 计算方式_Click(i); };
    金额切换.Click = [this](int i) { 金额切换_Click(i); };
    金额切换.MouseMove = [this](int, int, int, double, double) {
        操纵说明1.setCaption("切换、金额按钮、提供更多的金额选择");
    };
    struct Banknotes {
        forms::ControlArray<forms::Image>* buttons;
        forms::ControlArray<forms::Image>* pressed;
        BanknoteSet set;
    };
    for (Banknotes notes : {Banknotes{&金额选择TW, &台币图凹, BanknoteSet::Taiwan},
                            Banknotes{&金额选择CN, &草币图凹, BanknoteSet::Renminbi}}) {
        // The lambda copies notes, since the loop variable is gone when the event comes; the
        // pointers inside it lead to members of the window.
        auto press = [this, notes](int i) { (*notes.buttons)[i].setPicture((*notes.pressed)[i].Picture()); };
        notes.buttons->MouseDown = [press](int i, int, int, double, double) { press(i); };
        // A quick second press arrives as a double click instead of a mouse-down, so the button
        // must go down here too. Its release still reaches MouseUp, which counts the note.
        notes.buttons->DblClick = press;
        notes.buttons->MouseUp = [this, notes](int i, int, int, double, double) { banknote_MouseUp(notes.set, i); };
    }
    // Runs for typed text and for text set by code, so the change follows the amount received at
    // once.
    实收金额.Change = [this] { computeChange(); };
    // The amount typed replaces what the box holds ("0" after a sale), as in
    // the other boxes of the counter.
    实收金额.GotFocus = [this] { 实收金额.selectAll(); };
    实收金额.KeyPress = [this](int& k) { 实收金额_KeyPress(k); };
    交易数量.Change = [this] { 交易数量2.setCaption(交易数量.Caption()); };
    月结客户.DblClick = [this] { 月结客户_DblClick(); };
    月结客户.KeyPress = [this](int& k) { 月结客户_KeyPress(k); };
    客户结帐.Click = [this](int i) { 客户结帐_Click(i); };
    含税状况.Click = [this] { 含税状况_Click(); };
    含税选择.Click = [this] { 含税选择_Click(); };
    // The second of two quick clicks comes as a double click; handled alike, neither click on the
    // tax switch is lost.
    含税选择.DblClick = [this] { 含税选择_Click(); };
    wireMemberEvents();
}

void 主视窗::wireMemberEvents() {
    struct Search { forms::TextBox* box; forms::ListBox* list; };
    // Each box is tied to its list by a copied pair of pointers, so one set of handlers serves
    // card number, name and telephone. Only the key filters below differ by box.
    for (Search s : {Search{&会员卡号, &会卡清单}, Search{&会员姓名, &姓名清单}, Search{&会员电话, &电话清单}}) {
        s.box->Click = [s] { s.list->ZOrder(0); };
        s.box->GotFocus = [s] { s.box->selectAll(); };
        s.box->KeyUp = [this, s](int&, int) { memberBox_KeyUp(*s.box, *s.list); };
        s.list->Click = [this, s] { chooseMember(*s.list); };
    }
    会员卡号.KeyPress = [this](int& k) { 会员卡号_KeyPress(k); };
    会员姓名.KeyPress = [this](int& k) { 会员姓名_KeyPress(k); };
    会员电话.KeyPress = [this](int& k) { 会员电话_KeyPress(k); };
    // Each image hides itself and shows the next on the same spot, so the following mouse event
    // goes to that one: pointing lights the button, pressing sinks it, and 关闭会员3_MouseMove takes
    // over from there.
    关闭会员1.MouseMove = [this](int, int, double, double) {
        关闭会员1.setVisible(false);
        关闭会员2.setVisible(true);
    };
    关闭会员2.MouseDown = [this](int, int, double, double) {
        关闭会员2.setVisible(false);
        关闭会员3.setVisible(true);
    };
    关闭会员3.MouseMove = [this](int b, int s, double x, double y) { 关闭会员3_MouseMove(b, s, x, y); };
}

}  // namespace tallyro
