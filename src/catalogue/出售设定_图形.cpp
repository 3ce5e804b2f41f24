// The picture chooser of the entry form: every bitmap of the picture folder
// as a thumbnail in a scrollable grid, built once while the window is open;
// a click on a thumbnail puts its file name into the form and shows it.
#include "catalogue/出售设定.h"

#include "counter/picture_grid.h"
#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

constexpr const char* kShrinkTool = "\\图形资料\\大图转小图.exe";
constexpr const char* kEmptyFolder =
    "图形资料夹 内没有图形档案\u3000无法使用此功能\r\n"
    "请先关闭程式,将出售商品图形复制到\r\n"
    "程式目录下的 [ \\图形资料 ] 内再执行此功能";
constexpr const char* kMissingTool =
    "图形资料夹中，没有图形转换程式，建议下载此程式，进行图形转换 再使用\r\n"
    "1 : 请先将需要使用的图形 如 BMP JPG GIF WMF 等 格式图形复制到 图形资料夹中\r\n"
    "2 : 执行 大图转小图，程式 进行图形大图转小图，此程式可将图形转成较小的尺寸\r\n"
    "     以便加快图形读取速度，更有效率的使用 [图形出售] 或预览";

// Cell, pitch and scroll step of the normal and the compact grid.
constexpr GridMetrics kNormalGrid{1500, 1740, 1700};
constexpr GridMetrics kCompactGrid{1135, 1255, 1240};
constexpr double kNormalMargin = 240;
constexpr double kCompactMargin = 120;
// A taller thumbnail area takes the compact grid.
constexpr double kTallestNormalArea = 32767;

// A bitmap the chooser offers: a name ending exactly in "bmp" that a
// catalogue line can hold (a double quote or a comma would break it).
bool offered(std::string_view name) {
    return name.ends_with("bmp") && name.find_first_of("\",") == std::string_view::npos;
}

// The scroll bar's maximum for an area of that height: the steps past the
// rows the frame shows, halves to even.
int scrollMaximum(double areaHeight, double step, int rowsShown) {
    return static_cast<int>(roundHalfEven(areaHeight / step - rowsShown));
}

}  // namespace

// Any file passes, bitmap or not; an empty or missing folder disables the
// button.
void 出售设定::读档_MouseMove(int, int, double, double) {
    if (!pictureFolderFiles().empty()) return;
    msgBox(kEmptyFolder, MsgButtons::Ok, MsgIcon::Question, "提示");
    读档.setEnabled(false);
}

void 出售设定::读档_Click() {
    if (!fileExists(kShrinkTool)) msgBox(kMissingTool, MsgButtons::Ok, MsgIcon::Exclamation, "缺少软体 提示");
    if (读档.Tag() != "1") buildThumbnails();
    外框.ZOrder(0);
    外框.setVisible(true);
}

// Files added to the folder later are seen only by the next opening of the
// window; a folder without bitmaps is looked at again on every click.
void 出售设定::buildThumbnails() {
    List1.Clear();
    for (std::string& name : pictureFolderFiles())
        if (offered(name)) List1.AddItem(std::move(name));
    const int n = List1.ListCount();

    图形框[0].Move(kNormalMargin, kNormalMargin, kNormalGrid.cell, kNormalGrid.cell);
    const std::vector<GridPlace> places = gridPlaces(n - 1, 显示区.Width(), kNormalGrid, kNormalMargin);
    for (int i = 1; i < n; ++i) {
        forms::Image& cell = 图形框.exists(i) ? 图形框[i] : 图形框.Load(i);
        const GridPlace& place = places[static_cast<std::size_t>(i)];
        cell.Move(place.left, place.top, kNormalGrid.cell, kNormalGrid.cell);
        cell.setVisible(true);
        显示区.setHeight(place.top + kNormalGrid.pitch);
    }
    if (显示区.Height() > 外框.Height()) {
        VScroll1.setMax(scrollMaximum(显示区.Height(), kNormalGrid.step, 4));
        VScroll1.setVisible(true);
        显示区.setWidth(显示区.Width() - VScroll1.Width());
    }

    // Each picture scaled to its cell once; one that cannot be read keeps
    // the "无图形" face.
    const forms::PixelSize pixels = forms::PixelSize::fromTwips(kNormalGrid.cell, kNormalGrid.cell);
    for (int i = 0; i < n; ++i) {
        const forms::Picture picture = forms::Picture::fromFile(fullPath(kPictureFolder + List1.List(i)));
        if (!picture.isEmpty()) 图形框[i].setPicture(picture.scaled(pixels));
    }
    if (n >= 1) 读档.setTag("1");
    if (显示区.Height() > kTallestNormalArea) layOutCompactGrid();
}

void 出售设定::layOutCompactGrid() {
    显示区.setHeight(1493);
    图形框[0].Move(kCompactMargin, kCompactMargin, kCompactGrid.cell, kCompactGrid.cell);
    const int n = List1.ListCount();
    const std::vector<GridPlace> places = gridPlaces(n - 1, 显示区.Width(), kCompactGrid, kCompactMargin);
    for (int i = 1; i < n; ++i) {
        const GridPlace& place = places[static_cast<std::size_t>(i)];
        图形框[i].Move(place.left, place.top, kCompactGrid.cell, kCompactGrid.cell);
        显示区.setHeight(place.top + kCompactGrid.pitch);
    }
    if (显示区.Height() > 外框.Height()) {
        VScroll1.setMax(scrollMaximum(显示区.Height(), kCompactGrid.step, 6));
        显示区.setTag("1");
    }
}

void 出售设定::VScroll1_Change() {
    显示区.setTop(gridTopAt(VScroll1.Value(), 显示区.Tag() == "1" ? kCompactGrid : kNormalGrid));
}

// The chooser closes when a picture is chosen; it has no close button.
void 出售设定::图形框_Click(int index) {
    图形.setPicture(图形框[index].Picture());
    图形.setVisible(true);
    外框.setVisible(false);
    if (功能选项[1].Value() || 功能选项[2].Value()) {
        增加.setVisible(true);
        图档名称.setText(List1.List(index));
    }
}

void 出售设定::显示区_MouseMove(int, int, double, double) { setHint("请点选 [出售商品图形]"); }

}  // namespace tallyro
