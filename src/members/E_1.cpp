// The address-book window's controls at their design places, and its
// opening: the size for the screen, the frame, the stored view and the
// first load (or the entry panel when there is no address book yet).
#include "members/E_1.h"

#include "frame/function_window.h"
#include "frame/window_frame.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;

namespace {

constexpr forms::Color kSurface = rgb(142, 171, 255);
constexpr forms::Color kPanel = rgb(214, 224, 255);
constexpr forms::Color kNavy = rgb(0, 0, 128);

// The list and, at the same place, the entry panel.
constexpr double kListLeft = 240, kListTop = 1680, kListWidth = 11535, kListHeight = 6750;
constexpr double kPanelWidth = 7830, kPanelHeight = 3585;
constexpr double kButtonTop = 90;
constexpr double kFieldHeight = 300;

// Registers the pressed faces that the entry panel's modes and the delete button switch to by
// name.
void definePictures() {
    forms::图库::define("新增图2", "新增", ButtonFace::Pressed, 1155, 435);
    forms::图库::define("修改图2", "修改", ButtonFace::Pressed, 1155, 435);
    forms::图库::define("删除图2", "删除", ButtonFace::Pressed, 1155, 435);
}

// The window's captions are navy.
forms::Label& caption(forms::Label& label, std::string text, double left, double top) {
    placeCaption(label, std::move(text), left, top).setForeColor(kNavy);
    return label;
}

}  // namespace

// Creates the controls first and connects the handlers last: array elements must exist before they
// are used, and the starting values set here run none of the handlers connected afterwards.
E_1::E_1() {
    definePictures();
    setUpFunctionWindow(*this, 标题栏, "通讯簿");
    标题栏.setWidth(3240);
    createButtons();
    createSearchPanel();
    createList();
    createEntryPanel();
    wireList();
    wireEntryPanel();
    wireExport();
}

void E_1::createButtons() {
    placePictureButton(新增话簿, "新增图1", 3600, kButtonTop);
    placePictureButton(修改话簿, "修改灰", 4800, kButtonTop);
    placePictureButton(删除, "删除灰", 6000, kButtonTop);
    placePictureButton(转至Excel, "Excel_凸", 7200, kButtonTop);
    placePictureButton(列印, "列印暗", 8400, kButtonTop);
    // 1155 is the button's width and 120 its gap from the right edge; Form_Load() repeats the sum
    // with the window's final width.
    placePictureButton(离开, "离开暗", kFunctionWindowWidth - 1155 - 120, kButtonTop);
    离开.keepInFront();
    新增话簿.setToolTipText("新增通讯资料");
    删除.setToolTipText("删除选择的通讯资料");
    转至Excel.setToolTipText("将清单转至 Excel");
    列印.setToolTipText("列印清单");
    修改话簿.setEnabled(false);
    删除.setEnabled(false);
    列印.setVisible(false);
    离开.setTag("0");
}

void E_1::createSearchPanel() {
    查询功能窗.Move(kListLeft, 600, kListWidth, 600);
    查询功能窗.setBackColor(kPanel);
    查询功能窗.setTag("3");
    caption(寻找标题, "寻找功能", 120, 180).setFontBold(true);
    // Shown left to right as 全部, 厂商, 客户, 服务业.
    const double tabLefts[4] = {3540, 2760, 1980, 1200};
    // The index is the kind and not the place: tab 0, 服务业, stands rightmost at 3540. Its three
    // characters take 900, ending at 4440, short of the first search caption at 4620.
    for (int i = 0; i < 4; ++i) {
        forms::OptionButton& tab = 文字寻找.add(i);
        tab.setCaption(kAddressTabCaptions[static_cast<std::size_t>(i)]);
        tab.Move(tabLefts[i], 150, i == 0 ? 900 : 780, 300);
        tab.setBackColor(kPanel);
    }
    const struct {
        const char* text;
        double captionLeft, boxLeft, boxWidth;
    } boxes[3] = {{"公司", 4620, 5100, 1680}, {"姓名", 6900, 7380, 1380}, {"电话", 8880, 9360, 1380}};
    for (int i = 0; i < 3; ++i) {
        caption(查询说明.add(i), boxes[i].text, boxes[i].captionLeft, 180);
        查询B.add(i).Move(boxes[i].boxLeft, 150, boxes[i].boxWidth, kFieldHeight);
    }
    查询B[addressSearch::phoneOrFax].setInputMethodEnabled(false);
    placePictureButton(清除表格, "取消图", 10860, 150, 570, 300);
    清除表格.setPicture(forms::图库::picture("取消图", 0));
    清除表格.setTag("0");
    清除表格.setToolTipText("清除记录表");
}

void E_1::createList() {
    显示选项窗2.Move(kListLeft, 1260, kListWidth, 360);
    显示选项窗2.setBackColor(kSurface);
    显示选项窗2.setVisible(false);
    for (int k = 0; k < kAddressListColumns; ++k) {
        forms::CheckBox& option = 显示选项B.add(k);
        option.setCaption(kAddressColumnOptionCaptions[static_cast<std::size_t>(k)]);
        // A step of 1110 leaves 30 between boxes 1080 wide, so k = 2 starts at 2340. Ten fit the
        // panel, the tenth ending at 11190 of 11535.
        option.Move(120 + 1110.0 * k, 45, 1080, 270);
        option.setBackColor(kSurface);
    }
    话簿清单2.Move(kListLeft, kListTop, kListWidth, kListHeight);
    话簿清单2.setVisible(false);
    // The hidden label measures lines for the list, so both need the same font or the measured
    // widths would not fit.
    for (forms::Control* face : {static_cast<forms::Control*>(&话簿清单2), static_cast<forms::Control*>(&清单宽度)}) {
        face->setFontName("宋体");
        face->setFontSize(12);
    }
    清单宽度.setAutoSize(true);
    清单宽度.setVisible(false);
    清单宽度.setTag("0");
    caption(修改说明, "点击清单 二下进行修改", kListLeft, kListTop + kListHeight + 60);
}

void E_1::createEntryPanel() {
    新增话簿窗2.Move(kListLeft, kListTop, kPanelWidth, kPanelHeight);
    新增话簿窗2.setBackColor(kPanel);
    新增话簿窗2.setVisible(false);
    // The list gives way to the entry while it is open; Tab keeps to it.
    forms::opensOverItsWindow(新增话簿窗2);
    // Turned on before drawPanelFrame(), so that the drawn frame is kept when the panel repaints.
    新增话簿窗2.setAutoRedraw(true);
    drawPanelFrame(新增话簿窗2, kPanelWidth, kPanelHeight);

    caption(栏位说明.add(0), "记录分类", 120, 180);
    // Shown left to right as 厂商, 客户, 服务业.
    const double kindLefts[3] = {3120, 2160, 1200};
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& kind = 类别.add(i);
        kind.setCaption(kAddressTabCaptions[static_cast<std::size_t>(i)]);
        kind.Move(kindLefts[i], 150, i == 0 ? 900 : 840, 300);
        kind.setBackColor(kPanel);
    }
    const struct {
        const char* text;
        forms::TextBox* box;
        double left, top, width;
    } fields[9] = {
        // A web address runs longer than a mail address: it takes the wider box.
        {"公司名称", &公司名称, 1020, 600, 2760}, {"服务项目", &服务项目, 4860, 600, 2760},
        {"姓名", &姓名, 1020, 1000, 2760},        {"电话", &电话, 4860, 1000, 2760},
        {"传真", &传真, 1020, 1400, 2760},        {"网址", &网址, 1020, 2200, 3840},
        {"地址", &地址2, 1020, 1800, 6600},       {"E-mail", &信箱2, 4860, 1400, 2760},
        {"备注", &备注2, 1020, 2600, 4860},
    };
    for (int i = 0; i < 9; ++i) {
        // Caption 0 is the kind's, so those of the boxes start at 1. Each stands 900 left of its
        // box and 30 lower: the box at 1020, 600 has its caption at 120, 630. The table's order
        // differs from entryBoxes(), so an index into one does not fit the other.
        caption(栏位说明.add(i + 1), fields[i].text, fields[i].left - 900, fields[i].top + 30);
        fields[i].box->Move(fields[i].left, fields[i].top, fields[i].width, kFieldHeight);
    }
    备注2.setMultiLine(true);
    备注2.setScrollBars(forms::ScrollBars::Vertical);
    // Overrides the height the loop has set; 2600 + 840 ends at 3440, inside the panel's 3585.
    备注2.setHeight(840);
    for (forms::TextBox* box : {&电话, &传真, &网址, &信箱2}) box->setInputMethodEnabled(false);

    // Both buttons share one place: 功能选项_Click() brings the mode's button to the front, and 可否存档()
    // decides when it is enabled.
    for (forms::CommandButton* button : {&话簿储存2, &话簿修改2}) {
        button->Move(6120, 2880, 1440, 480);
        button->setFontBold(true);
        button->setEnabled(false);
    }
    话簿储存2.setToolTipText("储存新建立的客户资料");
    话簿修改2.setToolTipText("储存修改后的客户资料");
    placePictureButton(关闭新增窗, "关闭暗", kPanelWidth - 420, 90, 300, 300);

    // Setting one of these true enters its mode, through the Click that wireEntryPanel() connects.
    for (int i : {0, 1}) 功能选项.add(i).setVisible(false);
}

void E_1::Form_Load() {
    列印.setPicture(forms::图库::picture("列印图a", 0));
    // Twips divided by twips per pixel give pixels: 15360 at 15 per pixel is 1024, just enough for
    // the large layout.
    const double screenPixels = forms::Screen::Width() / forms::Screen::TwipsPerPixelX();
    if (screenPixels >= 1024) {
        centreOnScreen(*this, 15000, 10500);
        // With a window of 15000 by 10500 the list becomes 10500 - 1680 - 360 = 8460 high and
        // 15000 - 240 - 240 = 14520 wide.
        话簿清单2.setHeight(Height() - 话簿清单2.Top() - 360);
        话簿清单2.setWidth(Width() - 话簿清单2.Left() - 240);
    }
    // Reckoned from the list's present size, so it must follow the resizing; it serves both
    // layouts.
    修改说明.setTop(话簿清单2.Top() + 话簿清单2.Height() + 60);
    离开.setLeft(Width() - 离开.Width() - 120);
    setAutoRedraw(true);
    drawWindowFrame(*this, Width(), Height());

    // Comes before the loader starts, so that the first list already uses the stored tab and
    // columns.
    restoreView();
    // Cleared first, so that setting option 0 below is a change and raises the Click that opens
    // the add panel.
    for (int i : {0, 1}) 功能选项[i].setValue(false);
    // The loading runs later from its timer, not inside this handler.
    if (addressBookExists()) 读电话簿资料.setEnabled(true);
    else 功能选项[0].setValue(true);
}

}  // namespace tallyro
