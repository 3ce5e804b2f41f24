// The settings window: its panels, the password, the colour scheme, the
// picture size, the web pages, the hint line and the leave button.  The
// function lock panel's behaviour is in SETUP_功能限制.cpp.
#include "frame/SETUP.h"

#include "frame/function_window.h"
#include "frame/web_links.h"
#include "frame/主视窗.h"
#include "platform/number.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = rgb(214, 224, 255);

// A row's position in the table ties everything together: it is the option button's index, the
// number stored in the settings and the sample colour looked up on a click. Reordering rows would
// change the colour of counters already set up, and a sixth row also needs the loop in
// createColourPanel and the 0 to 4 check in Form_Load widened.
struct ColourScheme {
    const char* caption;
    forms::Color sample;
};

// Index = the value stored in settings element 3.
constexpr ColourScheme kColourSchemes[5] = {
    {"灰色", rgb(192, 192, 192)}, {"红色", rgb(255, 177, 166)}, {"黄色", rgb(255, 255, 142)},
    {"紫色", rgb(226, 177, 255)}, {"绿色", rgb(171, 255, 171)},
};

// These are stems of picture names: with "凹" added they name the chosen look, with "暗" the other.
// The index is the stored picture size, 0 or 1.
constexpr const char* kPictureOptions[2] = {"大图形", "小图形"};
constexpr const char* kWebPages[3] = {"简体网页", "问题留言", "官方首页"};

// Hides the chosen option's picture and shows the others'.
void showChosen(forms::ControlArray<forms::Image>& options, int chosen) {
    // Each option has a second picture in the same rectangle, so hiding the chosen one leaves its
    // "凹" look in view and takes it out of reach of a further click.
    for (int index : options.indices()) options[index].setVisible(index != chosen);
}

void setUpPanel(forms::PictureBox& panel, double left, double top, double width, double height) {
    panel.Move(left, top, width, height);
    panel.setBackColor(kPanel);
}

void heading(forms::Label& label, double left, double top) {
    label.Move(left, top, 3000, 255);
    label.setAutoSize(true);
    label.setBackStyle(0);
    label.setForeColor(rgb(0, 19, 140));
    label.setFontBold(true);
}

void finished(const char* text, const char* title) {
    msgBox(text, MsgButtons::Ok, MsgIcon::None, title);
}

}  // namespace

// The handlers are wired last, so nothing set while the panels are built reaches them. Stored
// values come in later, in Form_Load, when the handlers do run.
SETUP::SETUP() {
    setCaption("系统设定");
    setBorderStyle(forms::BorderStyle::None);
    setBackColor(kSurface);
    centreOnScreen(*this, 10560, 6600);
    createPasswordPanel();
    createColourPanel();
    createPicturePanel();
    createWebPanel();
    createFunctionLockPanel();
    createHintAndLeave();
    wireEvents();
}

void SETUP::createPasswordPanel() {
    setUpPanel(密码功能, 120, 120, 6300, 1140);
    heading(Label3, 120, 90);
    密码.Move(120, 480, 3840, 330);
    密码.setToolTipText("不需要密码保护，请清除文字");
    // These two images are never shown; they only hold the faces that 储存 copies: 0 while it can be
    // pressed, 1 while there is nothing to save.
    储存图.add(0).setPicture(forms::图库::picture("储存暗"));
    储存图.add(1).setPicture(forms::图库::picture("储存灰"));
    for (int i : {0, 1}) 储存图[i].setVisible(false);
    placePictureButton(储存, "储存暗", 4200, 420);
    储存.setEnabled(false);
}

void SETUP::createColourPanel() {
    setUpPanel(颜色功能, 120, 1380, 6300, 1260);
    heading(Label4, 120, 90);
    颜色示范.Move(4860, 120, 1260, 1020);
    颜色示范.setFillStyle(0);
    颜色示范.setFillColor(kColourSchemes[0].sample);
    for (int i = 0; i < 5; ++i) {
        forms::OptionButton& option = 交易表格色彩.add(i);
        option.setCaption(kColourSchemes[i].caption);
        // Five buttons in steps of 900 start at 120 and the last ends at 3720 + 840 = 4560, short
        // of the sample at 4860.
        option.Move(120 + 900.0 * i, 600, 840, 300);
        option.setBackColor(kPanel);
    }
}

void SETUP::createPicturePanel() {
    for (int i : {0, 1}) {
        // The lefts are 120 and 3300, so the second picture ends at 6420, level with the right
        // edge of the panels above and below.
        const double left = 120 + 3180.0 * i;
        std::string name = kPictureOptions[i];
        placePictureButton(图形选中.add(i), name + "凹", left, 2760, 3120, 900);
        placePictureButton(图形设定.add(i), name + "暗", left, 2760, 3120, 900);
    }
}

void SETUP::createWebPanel() {
    setUpPanel(网页功能, 120, 3780, 6300, 1140);
    for (int i = 0; i < 3; ++i) {
        const double left = 120 + 1500.0 * i;
        std::string name = kWebPages[i];
        placePictureButton(网页选中.add(i), name + "凹", left, 360, 1440, 435);
        placePictureButton(网页选择.add(i), name + "暗", left, 360, 1440, 435);
    }
    showChosen(网页选择, 0);
    // The tag holds the index of the chosen page, so its starting "0" has to agree with the option
    // shown as chosen just above.
    placePictureButton(开启网页, "开启网页暗", 4860, 360);
    开启网页.setTag("0");
}

void SETUP::createFunctionLockPanel() {
    setUpPanel(功能限制窗, 6600, 120, 3780, 4800);
    主视窗& main = forms::the<主视窗>();
    auto buttons = main.functionButtons();
    for (int i = 0; i < 8; ++i) {
        forms::Image& lock = 限定钮.add(i);
        // Two columns, filled row by row: i = 5 gives column 1, row 2, so left 2040 and top 1380.
        lock.Move(240 + 1800.0 * (i % 2), 180 + 600.0 * (i / 2), 1155, 435);
        lock.setStretch(true);
        lock.setMousePointer(forms::pointer::Hand);
        // Each lock wears the face of the counter button with the same index, so the order of
        // functionButtons() decides which function a lock stands for; it must supply at least
        // eight.
        lock.setPicture(buttons[static_cast<std::size_t>(i)].normal->Picture());
    }
    限制说明.Move(240, 2760, 3300, 255);
    限制说明.setBackStyle(0);
    限制说明.setForeColor(rgb(128, 0, 0));
    限制密码.Move(240, 3180, 2160, 330);
    限制密码.setToolTipText("不需要 功能限制，请清除密码");
    placePictureButton(储存限制, "储存限制暗", 2460, 3120);
    储存限制.setVisible(false);
}

void SETUP::createHintAndLeave() {
    说明框.Move(40, 6180, 6460, 345);
    说明框.setBackColor(rgb(192, 192, 255));
    // Both labels carry the same text. The grey one lies 15 to the right of and below the red one
    // and serves as its shadow.
    for (forms::Label* hint : {&操纵说明2, &操纵说明1}) {
        hint->setBackStyle(0);
        hint->setAutoSize(true);
        hint->setFontSize(10.5);
    }
    操纵说明2.Move(135, 90, 6000, 255);
    操纵说明2.setForeColor(rgb(192, 192, 192));
    操纵说明1.Move(120, 75, 6000, 255);
    操纵说明1.setForeColor(rgb(192, 0, 0));
    static const char* const kLeaveFaces[3] = {"离开暗", "离开亮", "离开凹"};
    for (int i = 0; i < 3; ++i) {
        // Hidden holders of the leave button's faces: 0 at rest, 1 under the pointer, 2 pressed.
        // The mouse handlers pick them by these numbers.
        forms::Image& face = 小离开.add(i);
        face.setPicture(forms::图库::picture(kLeaveFaces[i]));
        face.setVisible(false);
    }
    placePictureButton(离开, "离开暗", 9225, 5160);
    离开.keepInFront();
    离开.setTag("0");
}

// The handlers capture this window's address, so it must stay where it was built. For control
// arrays the index says which element was clicked.
void SETUP::wireEvents() {
    MouseDown = [this](int b, int s, double x, double y) { Form_MouseDown(b, s, x, y); };
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    离开.MouseMove = [this](int b, int s, double x, double y) { 离开_MouseMove(b, s, x, y); };
    离开.MouseDown = [this](int b, int s, double x, double y) { 离开_MouseDown(b, s, x, y); };
    离开.MouseUp = [this](int b, int s, double x, double y) { 离开_MouseUp(b, s, x, y); };
    离开.Click = [this] { 离开_Click(); };
    操纵说明1.Change = [this] { 操纵说明1_Change(); };

    密码.Change = [this] { 密码_Change(); };
    密码.KeyPress = [this](int& k) { 密码_KeyPress(k); };
    密码.Click = [this] { 密码_Click(); };
    密码功能.MouseMove = [this](int b, int s, double x, double y) { 密码功能_MouseMove(b, s, x, y); };
    储存.MouseDown = [this](int b, int s, double x, double y) { 储存_MouseDown(b, s, x, y); };
    储存.MouseUp = [this](int b, int s, double x, double y) { 储存_MouseUp(b, s, x, y); };
    储存.Click = [this] { 储存_Click(); };

    交易表格色彩.Click = [this](int i) { 交易表格色彩_Click(i); };
    颜色功能.MouseMove = [this](int b, int s, double x, double y) { 颜色功能_MouseMove(b, s, x, y); };
    图形设定.Click = [this](int i) { 图形设定_Click(i); };
    网页选择.Click = [this](int i) { 网页选择_Click(i); };
    开启网页.MouseDown = [this](int b, int s, double x, double y) { 开启网页_MouseDown(b, s, x, y); };
    开启网页.MouseUp = [this](int b, int s, double x, double y) { 开启网页_MouseUp(b, s, x, y); };

    限制密码.Change = [this] { 限制密码_Change(); };
    限制密码.KeyPress = [this](int& k) { 限制密码_KeyPress(k); };
    限定钮.Click = [this](int i) { 限定钮_Click(i); };
    储存限制.MouseDown = [this](int b, int s, double x, double y) { 储存限制_MouseDown(b, s, x, y); };
    储存限制.MouseUp = [this](int b, int s, double x, double y) { 储存限制_MouseUp(b, s, x, y); };
}

// ---- Load -----------------------------------------------------------------

void SETUP::Form_Load() {
    // Without a settings file the password box, the picture choice and the locks stay as built;
    // the colour scheme below is still taken from the settings in memory.
    if (fileExists(kSettingsFile)) {
        showChosen(图形设定, numberOf(settings[settingsElement::pictureSize]) == 1 ? 1 : 0);
        const std::string& stored = settings[settingsElement::userPassword];
        if (!stored.empty()) {
            std::string password = 解密密码(stored);
            if (!password.empty()) 密码.setText(password);
        }
        setUpFunctionLock();
    }
    // Choosing the stored scheme stores it again.  A scheme this window never
    // writes counts as the first one.
    const double scheme = numberOf(settings[settingsElement::tableColourScheme]);
    // A stored 3 gives 3 and 2.7 is cut to 2, while 7 or -1 gives 0. The bound keeps the index
    // inside the five options and samples.
    const int index = scheme >= 0 && scheme <= 4 ? static_cast<int>(scheme) : 0;
    交易表格色彩[index].setValue(true);
    // Putting the stored password into the box counts as no change.
    储存.setPicture(储存图[1].Picture());
    // This must come after the password is put into the box, because 密码_Change enables the button.
    储存.setEnabled(false);
    drawFrames();
}

void SETUP::drawFrames() {
    // The first frame is only as wide as the hint bar, 6460, so its right edge falls between the
    // left panels, ending at 6420, and the lock panel at 6600.
    drawWindowFrame(*this, 说明框.Width(), Height());
    drawWindowFrame(*this, Width(), Height());
}

// ---- Window drag, hint line, leave ----------------------------------------

void SETUP::Form_MouseDown(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

void SETUP::Form_MouseMove(int button, int, double x, double y) {
    // x and y are measured from the window itself, so the start point stays fixed during a drag.
    // Pressed at 500 and now at 560, the window moves 60 and the pointer is at 500 within it
    // again.
    if (button == forms::kLeftButton) Move(Left() + x - dragStartX, Top() + y - dragStartY);
    // The button has no handler for the pointer leaving it; the next move over the bare window
    // puts the resting face back.
    if (离开.Tag() == "1") {
        离开.setPicture(小离开[0].Picture());
        离开.setTag("0");
    }
    if (!操纵说明1.Caption().empty()) setHint("");
}

void SETUP::setHint(const std::string& text) { 操纵说明1.setCaption(text); }

// Keeps the shadow in step, so callers only set the red label, through setHint.
void SETUP::操纵说明1_Change() { 操纵说明2.setCaption(操纵说明1.Caption()); }

void SETUP::离开_MouseMove(int, int, double, double) {
    // The tag is "1" while the button is lit, so the picture is set once and not at every small
    // move.
    if (离开.Tag() != "0") return;
    离开.setPicture(小离开[1].Picture());
    离开.setTag("1");
}

void SETUP::离开_MouseDown(int, int, double, double) { 离开.setPicture(小离开[2].Picture()); }

void SETUP::离开_MouseUp(int, int, double, double) { 离开.setPicture(小离开[0].Picture()); }

// The settings reach the counter through the file and the next start: no reload.
void SETUP::离开_Click() { returnToMainWindow(*this, {}); }

// ---- Password -------------------------------------------------------------

void SETUP::密码_KeyPress(int& keyAscii) {
    // 34 is the double quote and 22 the code Ctrl+V sends; setting the key to 0 drops it before it
    // reaches the box.
    if (keyAscii == 34 || keyAscii == 22) keyAscii = 0;
}

void SETUP::密码_Change() {
    储存.setPicture(储存图[0].Picture());
    储存.setEnabled(true);
}

void SETUP::密码_Click() { setHint("使用密码保护，若暂时离开可按 Esc 键启动"); }

void SETUP::密码功能_MouseMove(int, int, double, double) {
    setHint("防止其他人使用本软体可以设定密码保护");
}

void SETUP::储存_MouseDown(int, int, double, double) { 储存.setPicture(forms::Picture()); }

void SETUP::储存_MouseUp(int, int, double, double) { 储存.setPicture(储存图[0].Picture()); }

// A password that could not be written is not reported as set, and the
// program goes on so the user can try again.
void SETUP::储存_Click() {
    // An empty box is stored as an empty text without being encrypted; Form_Load takes that as no
    // password and leaves the box empty.
    settings[settingsElement::userPassword] = 密码.Text().empty() ? "" : 加密密码(密码.Text());
    settings[settingsElement::formatStamp] = "43";
    if (!储存设定资料()) return;
    finished("完成密码设定、程式须关闭、重新启动后才能生效", "完成提示");
    endProgram();
}

// ---- Colour, picture size, web pages -------------------------------------

void SETUP::交易表格色彩_Click(int index) {
    // Form_Load also comes through here when it selects the stored scheme, which is how the sample
    // gets its colour at opening.
    settings[settingsElement::tableColourScheme] = std::to_string(index);
    储存设定资料();
    颜色示范.setFillColor(kColourSchemes[index].sample);
}

void SETUP::颜色功能_MouseMove(int, int, double, double) { setHint("出售交易表格，颜色更换设定"); }

void SETUP::图形设定_Click(int index) {
    showChosen(图形设定, index);
    settings[settingsElement::pictureSize] = std::to_string(index);
    if (!储存设定资料()) return;
    // Unlike saving a password, this does not end the program; the user closes it when ready.
    finished("完成图形大小设定、程式须关闭、重新启动后才能生效", "完成图形大小设定");
}

void SETUP::网页选择_Click(int index) {
    showChosen(网页选择, index);
    // Choosing a page opens nothing yet; it leaves the number for 开启网页_MouseUp.
    开启网页.setTag(std::to_string(index));
}

// The pressed look empties the picture rather than hiding the button, so the
// button still receives the release of the mouse.
void SETUP::开启网页_MouseDown(int, int, double, double) { 开启网页.setPicture(forms::Picture()); }

void SETUP::开启网页_MouseUp(int, int, double, double) {
    // With the third option chosen the tag is "2", and settingsWebAddress(2) gives the address to
    // open.
    openWebPage(settingsWebAddress(static_cast<int>(numberOf(开启网页.Tag()))));
    开启网页.setPicture(forms::图库::picture("开启网页暗"));
}

}  // namespace tallyro
