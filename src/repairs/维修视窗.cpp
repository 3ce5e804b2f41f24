// The repairs window's controls at their design places, and their events.
#include "repairs/维修视窗.h"

#include "frame/function_window.h"
#include "keypad/repair_keypad.h"
#include "repairs/repair_board.h"

namespace tallyro {

using forms::ButtonFace;
using forms::rgb;

namespace {

constexpr forms::Color kPanelBack = rgb(142, 171, 255);
// The panels, the row areas and the borderless text boxes of the rows share this colour, so the
// boxes blend into the board; changing it for one of them alone would make their outlines show.
constexpr forms::Color kBoardBack = rgb(240, 244, 255);
constexpr forms::Color kNavy = rgb(0, 0, 128);
// Row r has its top at 540 + 300 * r, so row 2 lies at 1140. The collect buttons and the two
// frames use literal tops (495 and 510) that must move along with this value.
constexpr double kFirstRowTop = 540;
constexpr double kRowStep = 300;
// The in-repair panel's goods box ends here at the window's design size.
constexpr double kGoodsBoxRight = 3830;
// The widest count of days in repair the day column keeps room for.
constexpr const char* kWidestDayCount = "9999 天";

// The default size in twips is that of the wide command buttons; the page arrows and the modify
// button pass smaller sizes of their own.
forms::Picture face(std::string_view caption, ButtonFace look, double width = 1155, double height = 435) {
    return forms::图库::drawButton(caption, look, width, height);
}

// Turns an image control into a store for a picture: it stays hidden, and other controls copy the
// face from it through Picture().
void holdPicture(forms::Image& holder, const forms::Picture& picture) {
    holder.setPicture(picture);
    holder.setVisible(false);
}

// Returns the label so that a call can be chained, as the headings do with setFontBold. The
// automatic size matters later: placeBoard reads the label's Width() to centre or right-align the
// headings.
forms::Label& plainLabel(forms::Label& label, double left, double top, std::string caption,
                         forms::Color colour = kNavy) {
    label.setCaption(std::move(caption));
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setForeColor(colour);
    label.Move(left, top);
    return label;
}

// An entry field of the order panel: single line and centred unless the
// caller changes it; its length counted in code-page bytes.
void entryField(forms::TextBox& box, double left, double top, double width, double height,
                int maxBytes, bool inputMethod, double points) {
    box.Move(left, top, width, height);
    // 商品金额 passes 0 here and takes its bound from setFigureBound in createOrderPanel instead.
    box.setMaxLength(maxBytes);
    box.setMaxLengthInBytes(true);
    box.setInputMethodEnabled(inputMethod);
    box.setAlignment(forms::Alignment::Center);
    box.setFontName("宋体");
    box.setFontSize(points);
    // Borderless: the fields are about one line of their face high.
    box.setBorderStyle(forms::BorderStyle::None);
}

}  // namespace

// The order counts: createFrame fills the arrays 上图, 下图 and 修改图, whose pictures createBoard and
// createOrderPanel then copy by index. The events are attached after the controls have been set
// up.
维修视窗::维修视窗() {
    createFrame();
    createBoard();
    createOrderPanel();
    createPicker();
    createCalendar();
    createTicket();
    wireFrame();
    wireBoard();
    wireOrderPanel();
    wireCalendar();
    wireOpening();
    wireCollectedList();
    wireTicket();
    createRepairKeypad();
}

// Defined here and not in the header, which only declares RepairKeypad: the unique_ptr needs the
// complete type to delete the keypad, and this file includes it.
维修视窗::~维修视窗() = default;

void 维修视窗::createFrame() {
    setUpFunctionWindow(*this, 标题栏, "维修管理");
    标题栏.Move(120, 90, 3960, 360);

    placePictureButton(新增维修, "新增维修", 4320, 150);
    placePictureButton(修好查询, "查询灰", 5535, 150);
    placePictureButton(删除, "删除灰", 6750, 150);
    placePictureButton(转至Excel, "Excel_凸", 7965, 150);
    placePictureButton(列印清单, "列印_凸", 9180, 150);
    placePictureButton(离开, "离开暗", 10680, 120, 1230, 495);
    离开.keepInFront();
    离开.setPicture(forms::图库::picture("离开图", 0));
    离开.setTag("0");
    // Both buttons start disabled, in step with the grey pictures they were just given; a change
    // of one has to go with a change of the other.
    修好查询.setEnabled(false);
    删除.setEnabled(false);

    holdPicture(新增图1, face("新增维修", ButtonFace::Normal));
    holdPicture(新增图2, face("新增维修", ButtonFace::Pressed));
    holdPicture(删除图1, face("删除", ButtonFace::Normal));
    holdPicture(删除图2, face("删除", ButtonFace::Pressed));
    holdPicture(删除灰, face("删除", ButtonFace::Disabled));
    // The caption reads 取走记录 although the controls are named 查询: these are the faces of the button
    // that deals with collected orders.
    holdPicture(查询图1, face("取走记录", ButtonFace::Normal));
    holdPicture(查询图2, face("取走记录", ButtonFace::Pressed));
    holdPicture(查询灰, face("取走记录", ButtonFace::Disabled));
    // The position is the meaning: 0 normal, 1 hover, 2 pressed. wireBoard picks the arrow faces
    // by these numbers and the panels start with face 0, so the order must not change.
    const ButtonFace faces[3] = {ButtonFace::Normal, ButtonFace::Hover, ButtonFace::Pressed};
    for (int i = 0; i < 3; ++i) {
        holdPicture(上图.add(i), face("▲", faces[i], 465, 435));
        holdPicture(下图.add(i), face("▼", faces[i], 465, 435));
        holdPicture(修改图.add(i), face("修改", faces[i], 315, 315));
    }

    // Two lines at 660 and 930, each a fixed caption at 240 with its value label at 1200. The
    // value labels start empty.
    for (int i : {0, 1}) {
        plainLabel(文字说明.add(i), 240, 660 + 270.0 * i, i == 0 ? "送修商品" : "故障现象");
        plainLabel(查询.add(i), 1200, 660 + 270.0 * i, "", rgb(0, 0, 255));
    }

    // Leaves 45 twips on three sides: the width is 90 less than the window's, and the box starts
    // 390 above the bottom edge and is 345 high.
    说明框.Move(45, kFunctionWindowHeight - 390, kFunctionWindowWidth - 90, 345);
    说明框.setBackColor(rgb(192, 192, 255));
    // The two labels carry the same text in the same font. The grey one lies 15 twips further
    // right and down and works as the shadow of the red one, so both must keep the same caption;
    // setHint writes to 操纵说明1 alone.
    for (forms::Label* hint : {&操纵说明2, &操纵说明1}) {
        hint->setBackStyle(0);
        hint->setAutoSize(true);
        hint->setFontName("宋体");
        hint->setFontSize(9);
        hint->setFontBold(true);
        hint->setCaption(kOpeningHint);
    }
    操纵说明2.Move(1575, 90);
    操纵说明2.setForeColor(rgb(192, 192, 192));
    操纵说明1.Move(1560, 75);
    操纵说明1.setForeColor(rgb(192, 0, 0));

    // The list ends at the window height less 460, which is 70 above the hint box at height less
    // 390. The left and right margins are 240 each.
    维修资料清单.Move(240, 1560, kFunctionWindowWidth - 480, kFunctionWindowHeight - 2020);
    维修资料清单.setVisible(false);
    // The measuring label needs the same font and size as the list, or the width it measures would
    // not fit the list's lines. The casts give the two different control types one common pointer
    // type for the loop.
    for (forms::Control* listFace : {static_cast<forms::Control*>(&维修资料清单), static_cast<forms::Control*>(&清单宽度)}) {
        listFace->setFontName("宋体");
        listFace->setFontSize(12);
    }
    清单宽度.setAutoSize(true);
    // Reads the list's width, so the list must have been moved first. The button's right edge
    // comes to the width plus 255, 15 past the list's right edge at the width plus 240, and its
    // foot at 1515 stays 45 above the list.
    placePictureButton(关闭清单, "关闭暗", 维修资料清单.Width() - 60, 1200, 315, 315);
    关闭清单.setVisible(false);
    清单宽度.setVisible(false);
    清单宽度.setTag("0");

    数字框.Move(0, 0, 1860, 1725);
    数字框.setVisible(false);
    列印纸张.setVisible(false);
}

void 维修视窗::createBoard() {
    struct Heading { const char* caption; double left; };
    const Heading headingsA[] = {{"修好日", 240}, {"送修人", 1200}, {"联络电话", 2160}, {"维修费", 3300}, {"取 走", 4140}};
    const Heading headingsB[] = {{"送修日", 240}, {"送修商品", 1920}, {"故障现象", 4200}, {"已修日", 5520}};
    int i = 0;
    // The running index fixes which heading is which: placeBoard later moves 表头A[4] and 表头B[1] to
    // 表头B[3] by number, so a heading inserted in the middle would shift them.
    for (const auto& h : headingsA) plainLabel(表头A.add(i++), h.left, 195, h.caption).setFontBold(true);
    i = 0;
    for (const auto& h : headingsB) plainLabel(表头B.add(i++), h.left, 195, h.caption).setFontBold(true);
    for (forms::PictureBox* panel : {&维修窗A, &维修窗B}) panel->setBackColor(kBoardBack);
    for (forms::PictureBox* area : {&已修区, &送修区}) {
        area->setBackColor(kBoardBack);
        area->setTag("99");
    }

    // Both frames are placed for row 0 and end at 780, the foot of that row (540 + 240). Their
    // widths are set again by placeBoard.
    亮起框.Move(135, 495, 3945, 285);
    位置框.Move(150, 510, 6215, 270);
    位置框.setTag("0");
    for (forms::Shape* frame : {&亮起框, &位置框}) {
        frame->setBorderColor(rgb(255, 128, 0));
        frame->setBorderWidth(2);
        frame->setVisible(false);
    }

    for (int row = 0; row < kBoardRows; ++row) {
        const double top = kFirstRowTop + kRowStep * row;
        // Adds the label under the row number as its index, so the same index reaches the cells of
        // one row in each array. The back style 0 lets the row area beneath show through.
        auto rowLabel = [&](forms::ControlArray<forms::Label>& array, double left, double width) -> forms::Label& {
            forms::Label& label = array.add(row);
            label.Move(left, top, width, 240);
            label.setBackStyle(0);
            return label;
        };
        // The dates in a smaller face, so that "12月12日" fits before the next column.
        rowLabel(兑换字A, kBoardDateLeft, kBoardColumnAfterDate - kBoardDateLeft).setFontSize(8);
        // The width 0 is a placeholder: layRepairedColumns, called through placeBoard, lays these
        // three columns.
        for (auto* array : {&兑换字B, &兑换字C, &兑换字D}) rowLabel(*array, kBoardColumnAfterDate, 0);
        兑换字D[row].setAlignment(forms::Alignment::Right);
        forms::CommandButton& collect = 确定取走.add(row);
        collect.setCaption("取 走");
        // The step equals the height, so the buttons stack without a gap: row 0 spans 495 to 795
        // and row 1 starts at 795. The left edge is replaced in placeBoard.
        collect.Move(4095, 495 + kRowStep * row, 720, 300);
        collect.setVisible(false);

        rowLabel(送修字A, kBoardDateLeft, kBoardColumnAfterDate - kBoardDateLeft).setFontSize(8);
        for (auto* array : {&送修字B, &送修字C}) {
            // Text boxes that pass for labels: no border, the board's own colour and locked
            // against typing. placeBoard gives them their left edge and width and keeps the top
            // set here.
            forms::TextBox& box = array->add(row);
            box.setBorderStyle(forms::BorderStyle::None);
            box.setBackColor(kBoardBack);
            box.setLocked(true);
            box.Move(0, top, 0, 240);
        }
        // Right-aligned under its heading, so that counts of three digits fit.
        rowLabel(送修字D, 5400, 1035).setAlignment(forms::Alignment::Right);
    }
    // The frames lie over the rows, so that no row control hides them.
    亮起框.ZOrder(0);
    位置框.ZOrder(0);

    // The Tag holds the page offset of the panel, so both panels start on their first page.
    for (forms::PictureBox* box : {&修选窗A, &修选窗B}) {
        box->setBackColor(kPanelBack);
        box->setTag("0");
    }
    // The two arrows fill the 975 wide box with gaps of 15: up spans 15 to 480, down 495 to 960.
    for (forms::Image* up : {&A窗上选, &B窗上选}) up->Move(15, 0, 465, 435);
    for (forms::Image* down : {&A窗下选, &B窗下选}) down->Move(495, 0, 465, 435);
    for (forms::Image* button : {&A窗上选, &B窗上选, &A窗下选, &B窗下选}) {
        button->setStretch(true);
        button->setMousePointer(forms::pointer::Hand);
        button->setVisible(false);
    }
    A窗上选.setPicture(上图[0].Picture());
    B窗上选.setPicture(上图[0].Picture());
    A窗下选.setPicture(下图[0].Picture());
    B窗下选.setPicture(下图[0].Picture());
    // Comes last because it moves controls of each row by index, which must exist by then.
    placeBoard();
}

// The repaired panel keeps its collect buttons at its right edge; the
// in-repair panel's goods and fault boxes take what it gains, two parts to
// one, and its day counts stay at its right edge.  Each heading of a box
// stands centred over it.
void 维修视窗::placeBoard() {
    constexpr double kBoardTop = 1560, kBoardHeight = 6900;
    // Each panel's page buttons stand in a box of their own above its top right corner.
    constexpr double kPageBoxTop = 1200, kPageBoxWidth = 975, kPageBoxHeight = 435;
    constexpr double kRowArea = 120;  // the row areas lie this far inside their panel
    // The widths of both panels follow from the window's current width, and the positions below
    // are derived from them, so a changed window width needs this method to run again.
    const BoardPanels panels = boardPanels(Width());
    const double widthA = panels.repairedWidth, widthB = panels.inRepairWidth;
    维修窗A.Move(240, kBoardTop, widthA, kBoardHeight);
    维修窗B.Move(panels.inRepairLeft, kBoardTop, widthB, kBoardHeight);
    // Subtracting the box width from the panel's right edge (240 + widthA) makes the two right
    // edges coincide; the box of the other panel is placed the same way.
    修选窗A.Move(240 + widthA - kPageBoxWidth, kPageBoxTop, kPageBoxWidth, kPageBoxHeight);
    修选窗B.Move(panels.inRepairLeft + widthB - kPageBoxWidth, kPageBoxTop, kPageBoxWidth, kPageBoxHeight);
    已修区.Move(kRowArea, 480, widthA - 2 * kRowArea, 6315);
    送修区.Move(kRowArea, 480, widthB - 2 * kRowArea, 6315);

    // A button is 720 wide, so 840 leaves 120 to the panel's right edge, the same margin as the
    // row area has.
    const double collectLeft = widthA - 840;
    for (int row = 0; row < kBoardRows; ++row) 确定取走[row].setLeft(collectLeft);
    表头A[4].setLeft(collectLeft + 45);
    亮起框.setWidth(collectLeft - 亮起框.Left());
    // With 0 rows no row's text takes part in the layout.
    layRepairedColumns(0);

    // The goods box starts after the date and ends where it was laid out,
    // 3830, a name of twelve characters whole in it; the fault box follows
    // and ends a digit clear of the widest day count, which keeps to the
    // panel's right edge.
    const double gained = widthB - kInRepairPanelWidth;
    // Two thirds of the gain go to the goods box. With 300 gained it grows by 200; the day column
    // moves right by 300 while the fault box starts 200 further on, which leaves the fault box the
    // other 100.
    const BoardColumn goods{kBoardColumnAfterDate, kGoodsBoxRight - kBoardColumnAfterDate + gained * 2 / 3};
    const double digit = forms::textWidth(送修字D[0].Font(), "0");
    // Measured in the font of the day labels, so the column follows a change of that font; a wider
    // count takes its room from the fault box.
    const double daysRight = widthB - 60, daysWidth = forms::textWidth(送修字D[0].Font(), kWidestDayCount);
    const BoardColumn days{daysRight - daysWidth, daysWidth};
    // A gap of 130 after the goods box: with nothing gained it ends at 3830 and the fault box
    // starts at 3960.
    const double faultLeft = goods.left + goods.width + 130;
    const BoardColumn fault{faultLeft, days.left - digit - faultLeft};
    // Changes left edge and width only; each control keeps the top it received in createBoard.
    for (int row = 0; row < kBoardRows; ++row) {
        送修字B[row].Move(goods.left, 送修字B[row].Top(), goods.width, 240);
        送修字C[row].Move(fault.left, 送修字C[row].Top(), fault.width, 240);
        送修字D[row].Move(days.left, 送修字D[row].Top(), days.width, 240);
    }
    // Half of the room left over goes before the heading: a box 2000 wide and a heading 800 wide
    // give an inset of 600.
    表头B[1].setLeft(goods.left + (goods.width - 表头B[1].Width()) / 2);
    表头B[2].setLeft(fault.left + (fault.width - 表头B[2].Width()) / 2);
    // Not centred like the two before: the heading ends where the right-aligned day counts end.
    表头B[3].setLeft(days.left + days.width - 表头B[3].Width());
    // The pointer's frame encloses the whole row, its day count's " 天"
    // included, and ends a pixel inside the panel.
    位置框.setWidth(widthB - forms::kTwipsPerPixel - 位置框.Left());
}

void 维修视窗::createOrderPanel() {
    // Wide enough for the fee row: two dates, then two fees of the largest
    // amount (ten figures, two decimals) at their own size.
    constexpr double kPanelWidth = 7935;
    // At this height the panel shows the intake part only. The dates at 3930, the fees at 3915 and
    // the repair place at 4605 lie below 3560 and come into view when the panel is made taller.
    新增维修窗.Move(240, 1680, kPanelWidth, 3560);
    新增维修窗.setBackColor(kPanelBack);
    新增维修窗.setVisible(false);
    // The board gives way to the panel while it is open; Tab keeps to it
    // all the same, as to a panel over the board.
    forms::opensOverItsWindow(新增维修窗);
    // The index gives the corner: odd is right, below 2 is top. Corner 3 thus lands at 7845, 3470,
    // the bottom right for the height of 3560.
    for (int i = 0; i < 4; ++i) 圆角.add(i).Move(i % 2 ? kPanelWidth - 90 : 0, i < 2 ? 0 : 3560 - 90, 90, 90);

    struct Caption { const char* text; double left, top; };
    const Caption captions[] = {
        {"送修人", 240, 240},      {"联络电话", 1800, 240},  {"购买日期", 3840, 255},
        {"送修商品", 240, 960},    {"商品金额", 6015, 960},  {"故障现象", 240, 1695},
        {"备注", 360, 2460},       {"记录日期", 240, 3690},  {"修好日期", 2190, 3690},
        {"维修费用", 4080, 3675},  {"手续费用", 5925, 3675}, {"修理位置", 240, 4365},
    };
    // Label1 is numbered in the order of the table above, so a new caption belongs at its end if
    // the existing indexes are to stay.
    int i = 0;
    for (const auto& c : captions) plainLabel(Label1.add(i++), c.left, c.top, c.text, rgb(255, 255, 255));

    // Wide enough for a name of six characters, which the file may hold (the entry takes five).
    entryField(送修人, 240, 480, 1485, 240, 10, true, 12);
    entryField(电话, 1800, 480, 1845, 240, 25, false, 12);
    entryField(购买日期, 3840, 495, 1725, 225, 50, false, 11.25);
    entryField(送修商品, 240, 1200, 5655, 240, 50, true, 11.25);
    entryField(商品金额, 6015, 1200, 1590, 240, 0, true, 11.25);
    entryField(故障现象, 240, 1935, 7365, 225, 50, true, 9.75);
    entryField(备注, 360, 2700, 6255, 465, 200, true, 9.75);
    // This and the next line override what entryField has just set, so they must follow it: the
    // remarks may run over several lines and read from the left.
    备注.setMultiLine(true);
    备注.setAlignment(forms::Alignment::Left);
    entryField(登记日期, 240, 3930, 1725, 225, 50, false, 11.25);
    entryField(修好日期, 2190, 3930, 1725, 225, 50, false, 11.25);
    entryField(维修费, 4080, 3915, 1680, 240, 25, false, 12);
    entryField(手续费, 5925, 3915, 1680, 240, 25, false, 12);
    // The first element spells out std::pair so that the element type can be deduced; the other
    // two may then be plain braces.
    for (const auto& [box, name] : {std::pair{&商品金额, "商品金额"}, {&维修费, "维修费"}, {&手续费, "手续费"}})
        box->setFigureBound(FigureBound::amount(), name);
    entryField(修理位置, 240, 4605, 7365, 240, 50, true, 12);
    // Locked because the dates come from the calendar: a click or a key press on such a field is
    // wired to open it, so a malformed date cannot be typed in.
    for (forms::TextBox* dateField : {&购买日期, &登记日期, &修好日期}) dateField->setLocked(true);
    plainLabel(维修总额, 240, 4980, "总金额 : ", rgb(192, 0, 0));
    维修总额.setFontName("宋体");
    维修总额.setFontSize(12);
    维修总额.setFontBold(true);

    // The three buttons occupy the same spot, so which one is visible decides what a click there
    // saves. They start disabled and are enabled by 可否储存 and 可否修好 as the fields fill.
    for (forms::CommandButton* save : {&修好储存, &储存修改, &新增储存}) {
        save->Move(6840, 2400, 735, 855);
        save->setEnabled(false);
    }
    储存修改.setVisible(false);
    新增储存.setToolTipText("储存新建立的客户资料");
    储存修改.setToolTipText("储存修改后的客户资料");

    placePictureButton(列印钮, "列印_凸", 7440, 480, 315, 315);
    列印钮.setToolTipText("列印维修单");
    placePictureButton(修改, "修改", 7080, 120, 315, 315);
    // Replaces the picture just placed with the face drawn at the same 315 by 315, taken from the
    // store that createFrame filled.
    修改.setPicture(修改图[0].Picture());
    修改.setVisible(false);
    placePictureButton(关闭新增, "关闭暗", 7440, 120, 315, 315);
}

void 维修视窗::createPicker() {
    历史清单框.Move(480, 3240, 600, 5340);
    历史清单框.setBackColor(rgb(212, 227, 255));
    历史清单框.setVisible(false);
    // Leaves a margin of 120 on each side of the box (600 - 2 * 120 = 360, 5340 - 2 * 120 = 5100),
    // which has to be kept when the box is resized.
    历史清单.Move(120, 120, 360, 5100);
    历史清单.setBackColor(rgb(255, 198, 107));
    历史清单.setForeColor(rgb(0, 0, 0));
    历史清单.setFontName("宋体");
    历史清单.setFontSize(12);
    // The hidden label shares the list's font and size and sizes itself to its caption, so its
    // width tells how wide an entry will be in the list.
    历史宽度.setFontName("宋体");
    历史宽度.setFontSize(12);
    历史宽度.setAutoSize(true);
    历史宽度.setVisible(false);
}

void 维修视窗::createCalendar() {
    // The box is narrower than the picture behind it (2175 against 3120). The year labels at 2160
    // and the month labels at 2730 are therefore cut off until the box is widened.
    日期框.Move(0, 0, 2175, 2670);
    日期框.setBackColor(rgb(128, 128, 255));
    日期框.setVisible(false);
    日期底图.Move(0, 0, 3120, 2670);
    日期底图.setStretch(true);
    日期底图.setPicture(forms::Picture::filled(forms::PixelSize::fromTwips(3120, 2670), rgb(150, 160, 240)));
    日期边.Move(2100, 0, 75, 2670);
    日期边.setStretch(true);
    日期边.setPicture(forms::Picture::filled(forms::PixelSize::fromTwips(75, 2670), rgb(40, 48, 150)));

    日期处.Move(0, 0, 255, 255);
    日期处.setFillStyle(0);
    日期处.setFillColor(rgb(255, 255, 0));
    日期处.setBorderColor(rgb(255, 255, 0));

    选择日期.Move(120, 180, 1740, 255);
    选择日期.setLocked(true);
    选择日期.setAlignment(forms::Alignment::Center);
    选择日期.setBorderStyle(forms::BorderStyle::None);
    选择日期.setFont({"宋体", 11.25, true});
    选择日期.setForeColor(rgb(255, 255, 0));
    选择日期.setBackColor(rgb(96, 113, 191));

    关闭日期.Move(1920, 90, 195, 180);
    关闭日期.setBackStyle(0);
    关闭日期.setFont({"宋体", 9, true});
    关闭日期.setForeColor(rgb(128, 0, 0));

    // Column 0 is Sunday in red and column 6 Saturday in green. The weekday captions and the day
    // cells both use it, so a column has one colour from top to bottom.
    auto columnColour = [](int column) {
        return column == 0 ? rgb(255, 0, 0) : column == 6 ? rgb(0, 128, 0) : rgb(64, 64, 64);
    };
    static const char* const kWeekdays[7] = {"日", "一", "二", "三", "四", "五", "六"};
    for (int i = 0; i < 7; ++i) {
        forms::Label& caption = 星期字.add(i);
        caption.setCaption(kWeekdays[i]);
        caption.Move(240 + 240.0 * i, 600, 210, 195);
        caption.setBackStyle(0);
        caption.setFont({"宋体", 9.75, true});
        caption.setAutoSize(true);
        caption.setForeColor(columnColour(i));
    }
    // 37 cells are the most a month can need: up to 6 empty cells before the first day plus 31
    // days. Cell 36 falls in column 1 of row 5, at left 480 and top 2160.
    for (int i = 0; i < 37; ++i) {
        forms::Label& cell = 日期字.add(i);
        cell.Move(240 + 240.0 * (i % 7), 960 + 240.0 * (i / 7), 195, 195);
        cell.setBackStyle(0);
        cell.setFont({"宋体", 9.75, false});
        cell.setAutoSize(true);
        cell.setForeColor(columnColour(i % 7));
        cell.setMousePointer(forms::pointer::Hand);
    }
    // Shares the height of the sixth week row, which holds no more than cells 35 and 36 in the
    // first two columns, so the label at 1200 stays clear of them.
    今天.Move(1200, 2310, 540, 195);
    今天.setBackStyle(0);
    今天.setFont({"宋体", 9.75, true});
    今天.setAutoSize(true);
    今天.setForeColor(kNavy);
    // Counts from 1 so that the index of a month label is the month itself. Year labels 1 to 11
    // read 2005 to 2015; label 12 is the arrow entry and not a year, so code that turns an index
    // into a year must treat it apart.
    for (int i = 1; i <= 12; ++i) {
        forms::Label& year = 年字.add(i);
        year.Move(2160, i <= 11 ? 90 + 210.0 * (i - 1) : 2400, 540, 180);
        year.setCaption(i <= 11 ? std::to_string(2004 + i) + "年" : "↓↓↓");
        forms::Label& month = 月字.add(i);
        month.Move(2730, 90 + 210.0 * (i - 1), 360, 180);
        // The leading space pads months of one digit to line them up with 10 to 12.
        month.setCaption((i < 10 ? " " : "") + std::to_string(i) + "月");
        for (forms::Label* label : {&year, &month}) {
            label->setBackStyle(0);
            label->setFont({"宋体", 8, true});
            label->setAutoSize(true);
            label->setForeColor(kNavy);
            label->setTag("0");
            label->setMousePointer(forms::pointer::Hand);
        }
    }
    // The strip spans 2100 to 2175 and the year labels begin at 2160, so it is brought to the
    // front to stay whole where they overlap.
    日期边.ZOrder(0);
}

// ---- Events ----

void 维修视窗::wireFrame() {
    MouseMove = [this](int b, int s, double x, double y) { Form_MouseMove(b, s, x, y); };
    操纵说明1.Change = [this] { 操纵说明1_Change(); };
    离开.MouseMove = [this](int b, int s, double x, double y) { 离开_MouseMove(b, s, x, y); };
    离开.MouseDown = [this](int b, int s, double x, double y) { 离开_MouseDown(b, s, x, y); };
    离开.MouseUp = [this](int b, int s, double x, double y) { 离开_MouseUp(b, s, x, y); };
    离开.Click = [this] { 离开_Click(); };
    列印清单.MouseUp = [this](int b, int s, double x, double y) { 列印清单_MouseUp(b, s, x, y); };
    读取会员资料.Tick = [this] { 读取会员资料_Timer(); };
}

void 维修视窗::wireBoard() {
    修选窗A.MouseMove = [this](int b, int s, double x, double y) { 修选窗A_MouseMove(b, s, x, y); };
    修选窗B.MouseMove = [this](int b, int s, double x, double y) { 修选窗B_MouseMove(b, s, x, y); };
    struct PageButton {
        forms::Image* button;
        forms::ControlArray<forms::Image>* faces;
        forms::PictureBox* box;
        int step;
    };
    // One row for each arrow: the image, its set of faces, the box whose Tag holds the page
    // offset, and the step, negative for up.
    const PageButton pageButtons[] = {{&A窗上选, &上图, &修选窗A, -kBoardPageStep},
                                      {&A窗下选, &下图, &修选窗A, kBoardPageStep},
                                      {&B窗上选, &上图, &修选窗B, -kBoardPageStep},
                                      {&B窗下选, &下图, &修选窗B, kBoardPageStep}};
    // The handlers copy p, because the table is local and gone when this method returns; the
    // pointers inside it lead to members of the window and stay valid. Moving shows face 1,
    // pressing shows face 2, and the page turns on release.
    for (const PageButton& p : pageButtons) {
        p.button->MouseMove = [this, p](int, int, double, double) { p.button->setPicture((*p.faces)[1].Picture()); };
        p.button->MouseDown = [this, p](int, int, double, double) { p.button->setPicture((*p.faces)[2].Picture()); };
        p.button->MouseUp = [this, p](int, int, double, double) { turnPage(*p.box, p.step); };
    }
    // Handlers of a control array receive the index of the element first, here the board row, and
    // then the usual mouse arguments.
    确定取走.MouseMove = [this](int i, int b, int s, double x, double y) { 确定取走_MouseMove(i, b, s, x, y); };
    送修区.MouseMove = [this](int b, int s, double x, double y) { 送修区_MouseMove(b, s, x, y); };
    已修区.MouseMove = [this](int b, int s, double x, double y) { 已修区_MouseMove(b, s, x, y); };
    维修窗B.MouseMove = [this](int b, int s, double x, double y) { 维修窗B_MouseMove(b, s, x, y); };
    维修窗A.MouseMove = [this](int b, int s, double x, double y) { 维修窗A_MouseMove(b, s, x, y); };
    确定取走.Click = [this](int i) { 确定取走_Click(i); };
}

void 维修视窗::wireOrderPanel() {
    新增维修.MouseMove = [this](int b, int s, double x, double y) { 新增维修_MouseMove(b, s, x, y); };
    新增维修.MouseUp = [this](int b, int s, double x, double y) { 新增维修_MouseUp(b, s, x, y); };
    关闭新增.MouseMove = [this](int b, int s, double x, double y) { 关闭新增_MouseMove(b, s, x, y); };
    关闭新增.MouseDown = [this](int b, int s, double x, double y) { 关闭新增_MouseDown(b, s, x, y); };
    关闭新增.MouseUp = [this](int b, int s, double x, double y) { 关闭新增_MouseUp(b, s, x, y); };
    新增维修窗.Click = [this] { 新增维修窗_Click(); };
    新增维修窗.MouseMove = [this](int b, int s, double x, double y) { 新增维修窗_MouseMove(b, s, x, y); };

    送修人.Click = [this] { 送修人_Click(); };
    电话.Click = [this] { 电话_Click(); };
    故障现象.Click = [this] { 故障现象_Click(); };
    备注.Click = [this] { 备注_Click(); };
    商品金额.Click = [this] { 商品金额_Click(); };
    购买日期.Click = [this] { 购买日期_Click(); };
    登记日期.Click = [this] { 登记日期_Click(); };
    送修商品.Click = [this] { 送修商品_Click(); };
    // The two date fields share one key handler; the method passed along tells it which field's
    // calendar to open.
    购买日期.KeyPress = [this](int& k) { dateField_KeyPress(k, &维修视窗::购买日期_Click); };
    登记日期.KeyPress = [this](int& k) { dateField_KeyPress(k, &维修视窗::登记日期_Click); };
    送修人.KeyPress = [this](int& k) { 送修人_KeyPress(k); };
    电话.KeyPress = [this](int& k) { 电话_KeyPress(k); };
    送修商品.KeyPress = [this](int& k) { 送修商品_KeyPress(k); };
    商品金额.KeyPress = [this](int& k) { 商品金额_KeyPress(k); };
    故障现象.KeyPress = [this](int& k) { 故障现象_KeyPress(k); };
    备注.KeyPress = [this](int& k) { 备注_KeyPress(k); };
    // Selecting the text on entry lets the first key replace the old content. The loop pointer is
    // captured by value, as the loop variable does not outlive its pass.
    for (forms::TextBox* box : {&送修人, &电话, &送修商品, &故障现象, &商品金额, &备注}) {
        box->GotFocus = [box] { box->selectAll(); };
    }
    // The four fields the save depends on: each change runs the check again, so the buttons also
    // turn off when a field is emptied. A further required field must be added here as well as in
    // the check.
    for (forms::TextBox* required : {&送修人, &电话, &送修商品, &故障现象})
        required->Change = [this] { 可否储存(); };
    // The counterpart for completing an order: the date repaired and the place decide together, so
    // a change of either runs the check.
    for (forms::TextBox* completion : {&修好日期, &修理位置})
        completion->Change = [this] { 可否修好(); };
    历史清单.Click = [this] { 历史清单_Click(); };

    新增储存.Click = [this] { 新增储存_Click(); };
    修好储存.Click = [this] { 修好储存_Click(); };
    储存修改.Click = [this] { 储存修改_Click(); };
    删除.Click = [this] { 删除_Click(); };
    删除.MouseDown = [this](int b, int s, double x, double y) { 删除_MouseDown(b, s, x, y); };
    删除.MouseUp = [this](int b, int s, double x, double y) { 删除_MouseUp(b, s, x, y); };
}

void 维修视窗::wireCalendar() {
    今天.Click = [this] { 今天_Click(); };
    // The index is the grid cell and not the day: the first of a month falls in one of the cells 0
    // to 6, depending on its weekday.
    日期字.Click = [this](int i) { 日期字_Click(i); };
    选择日期.KeyDown = [this](int& k, int s) { 选择日期_KeyDown(k, s); };
    // Years and months act on the release of the button and pass the label's index, which starts
    // at 1 for both arrays.
    年字.MouseUp = [this](int i, int b, int s, double x, double y) { 年字_MouseUp(i, b, s, x, y); };
    月字.MouseUp = [this](int i, int b, int s, double x, double y) { 月字_MouseUp(i, b, s, x, y); };
    关闭日期.Click = [this] { 关闭日期_Click(); };
    日期底图.MouseMove = [this](int b, int s, double x, double y) { 日期底图_MouseMove(b, s, x, y); };
    日期边.MouseMove = [this](int b, int s, double x, double y) { 日期边_MouseMove(b, s, x, y); };
    关闭日期.MouseMove = [this](int b, int s, double x, double y) { 关闭日期_MouseMove(b, s, x, y); };
    今天.MouseMove = [this](int b, int s, double x, double y) { 今天_MouseMove(b, s, x, y); };
    年字.MouseMove = [this](int i, int b, int s, double x, double y) { 年字_MouseMove(i, b, s, x, y); };
    月字.MouseMove = [this](int i, int b, int s, double x, double y) { 月字_MouseMove(i, b, s, x, y); };
}

}  // namespace tallyro
