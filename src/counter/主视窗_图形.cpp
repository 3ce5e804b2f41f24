// Entering products from the picture grid: the picture mode's layout, the
// grid of product pictures, its scrolling and the click that adds a product.
#include "frame/主视窗.h"

#include <map>

#include "platform/number.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"

namespace tallyro {

void 主视窗::layOutPictureArea() {
    // The tax switch stands above the sale table's right end, under the
    // panel's right part: while it shows, the panel ends above it.
    const double bottom = 含税选择.Visible() ? 含税选择.Top() : 限制范围.Top();
    种类清单框.setWidth(Width() - 种类清单框.Left() - 600);
    种类清单框.setHeight(bottom - 种类清单框.Top() - 120);
    图形范围.setWidth(种类清单框.Width() - 图形范围.Left() - 120);
    图形范围.setHeight(种类清单框.Height() - 图形范围.Top() - 30);
    重绘种类框();
    上下卷轴.setLeft(种类清单框.Left() + 种类清单框.Width() + 60);
    上下卷轴.setHeight((种类清单框.Top() + 种类清单框.Height()) - (关闭区域.Top() + 关闭区域.Height()));
    fitPictureScrollBar();
}

// Only the viewport's foot moves: the cells stay where they are, under the
// pointer that has just added a product, wherever the grid is scrolled.
void 主视窗::showTaxSwitch(bool shown) {
    if (含税选择.Visible() == shown) return;
    含税选择.setVisible(shown);
    if (!商品输入方式[2].Value()) return;
    const double gridTop = 显示区.Top();
    layOutPictureArea();
    if (上下卷轴.Visible()) 显示区.setTop(gridTop);
}

// The viewport follows the window and the sale-table area: its scroll bar
// shows while the grid is taller and reaches the last row whole (hidden, the
// bar puts the grid back at its top).
void 主视窗::fitPictureScrollBar() {
    const bool taller = 显示区.Tag() == "1" && 显示区.Height() > 图形范围.Height();
    if (taller) 上下卷轴.setMax(gridScrollMaximum(显示区.Height(), 图形范围.Height(), gridSizeSetting));
    上下卷轴.setVisible(taller);
    if (taller) 上下卷轴_Change();  // the last step's place follows the viewport's height
}

// One cell per catalogue product that names a picture, after the template
// cell.  Each picture file is decoded and scaled to the cell once; a missing
// or unreadable file leaves its cell empty, and the cell still adds.
void 主视窗::buildPictureGrid() {
    gridSizeSetting = settings[settingsElement::pictureSize];
    gridSize = gridMetrics(gridSizeSetting);
    图形框[0].Move(kGridMargin, kGridMargin, gridSize.cell, gridSize.cell);
    产品图形.setPicture(forms::Picture());
    产品图形.setVisible(false);

    gridCells = pictureProducts();
    const std::vector<GridPlace> places =
        gridPlaces(static_cast<int>(gridCells.size()), 显示区.Width(), gridSize);
    const forms::PixelSize pixels = forms::PixelSize::fromTwips(gridSize.cell, gridSize.cell);
    PictureFolder folder;
    std::map<std::string, forms::Picture> scaled;
    显示区.setVisible(false);  // the cells appear together, not one by one
    for (int n = 1; n <= static_cast<int>(gridCells.size()); ++n) {
        const GridCellKey& product = gridCells[static_cast<std::size_t>(n - 1)];
        const GridPlace& place = places[static_cast<std::size_t>(n)];
        forms::Image& cell = 图形框.Load(n);
        cell.Move(place.left, place.top, gridSize.cell, gridSize.cell);
        cell.setVisible(true);
        显示区.setHeight(place.top + gridSize.pitch);
        if (const std::string path = folder.find(product.pictureFile); !path.empty()) {
            auto [picture, first] = scaled.try_emplace(path);
            if (first) picture->second = forms::Picture::fromFile(fullPath(path)).scaled(pixels);
            cell.setPicture(picture->second);
        }
        cell.setTag(std::to_string(product.row));
        显示区.setTag("1");
    }
    显示区.setVisible(true);
    fitPictureScrollBar();
}

void 主视窗::unloadPictureGrid() {
    for (int index : 图形框.indices())
        if (index > 0) 图形框.Unload(index);
    gridCells.clear();
    显示区.setTag("");
    上下卷轴.setValue(0);
    显示区.Move(0, 0, 显示区.Width(), 1740);
}

// After a reload the cells must still show the catalogue's products: when
// the products with pictures changed, the grid is made again (at once in
// picture mode, else at the next switch to it).
void 主视窗::checkPictureGridAfterLoad() {
    if (pictureProducts() == gridCells) return;
    unloadPictureGrid();
    if (!商品输入方式[2].Value()) return;
    上下卷轴.setVisible(false);
    显示区.setWidth(图形范围.Width());
    buildPictureGrid();
}

void 主视窗::上下卷轴_Change() {
    显示区.setTop(gridTopAt(上下卷轴.Value(), 上下卷轴.Max(), 显示区.Height(), 图形范围.Height(), gridSize));
}

void 主视窗::图形框_Click(int index) {
    if (图形框[index].Tag().empty()) return;
    if (index < 1 || index > static_cast<int>(gridCells.size())) return;
    const int row = catalogueRowOf(gridCells[static_cast<std::size_t>(index - 1)]);
    if (row < 0) return;
    pickedCatalogueIndex = row;
    增加出售商品(row, false);
    今天出售记录();
}

}  // namespace tallyro
