// The catalogue list and the sales ranking board: loading the catalogue,
// the category filter, building the list in the chosen columns, choosing a
// product, storing the column switches, printing, and the board's totals
// and places.
#include "catalogue/出售设定.h"

#include <algorithm>
#include <unordered_set>

#include "catalogue/catalogue_list.h"
#include "frame/function_window.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/options_store.h"

namespace tallyro {

namespace {

// The board keeps at least this width for the product names.
constexpr double kBoardNameWidth = 2100;

// The categories a sorted list box would hold once: ASCII letters folded.
std::string foldedCase(std::string_view text) {
    std::string folded(text);
    for (char& c : folded)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return folded;
}

}  // namespace

// ---- Loading ----

void 出售设定::读取档案_Timer() {
    读取档案.setEnabled(false);
    读取出售设定();
    const int n = catalogueCount;
    multiBuyTexts.assign(static_cast<std::size_t>(n), std::string());
    共用清单.Clear();
    std::unordered_set<std::string> categories;
    for (int i = 0; i < n; ++i) {
        CatalogueRow& row = catalogueTable[static_cast<std::size_t>(i)];
        if (categories.insert(foldedCase(row.category)).second) 共用清单.AddItem(row.category);
        clearZeroOfferFields(row);
        multiBuyTexts[static_cast<std::size_t>(i)] = multiBuyText(row);
    }
    if (共用清单.ListCount() >= 1) fillCategoryFilter();
    if (功能选项[0].Value()) {
        绘制清单窗();
        自动排列.setEnabled(true);
    }
    if (n >= 1) 自动计算();
}

// Every category once in sorted order, "all categories" first and chosen.
// Choosing it here is no user's choice: the list is built only by the load
// on the list tab.
void 出售设定::fillCategoryFilter() {
    fillingFilter_ = true;
    显示种类.Clear();
    for (int i = 0; i < 共用清单.ListCount(); ++i) 显示种类.AddItem(共用清单.List(i));
    显示种类.AddItem(kAllCategories, 0);
    显示种类.setListIndex(0);
    fillingFilter_ = false;
}

// ---- The list ----

void 出售设定::自动排列_Timer() {
    自动排列.setEnabled(false);
    if (增加.Visible()) return;
    std::array<bool, kCatalogueListColumns> shown{};
    for (int k = 0; k < kCatalogueListColumns; ++k)
        shown[static_cast<std::size_t>(k)] = 显示选项[k].Value() == 1;
    CatalogueListing listing = buildCatalogueListing(shown, 显示种类.Text(), multiBuyTexts);
    查询清单.Clear();
    查询清单.setHorizontalExtent(1300);  // while the list is empty: nothing to re-measure
    for (std::string& line : listing.lines) 查询清单.AddItem(std::move(line));
    listRows = std::move(listing.rows);
    if (查询清单.ListCount() > 1) 列印.setEnabled(true);
    选项框.setVisible(true);
}

void 出售设定::查询清单_Click() {
    const int line = 查询清单.ListIndex();
    if (line < 0) return;
    const bool productLine = line != 0;
    if (productLine) {
        const int dataRow = 查询清单.ListCount() - line - 1;
        if (dataRow < 0 || dataRow >= static_cast<int>(listRows.size())) return;
        chosenProductIndex = listRows[static_cast<std::size_t>(dataRow)];
    }
    功能选项[2].setEnabled(productLine);
    删除.setEnabled(productLine);
}

void 出售设定::显示种类_Click() {
    if (!fillingFilter_) 自动排列.setEnabled(true);
}

// The release has ticked or unticked the box before MouseUp: the stored
// switches hold what the user sees.
void 出售设定::显示选项_MouseUp(int, int, int, double, double) {
    自动排列.setEnabled(true);
    storeColumnSwitches();
}

void 出售设定::storeColumnSwitches() {
    std::array<int, kCatalogueListColumns> values{};
    for (int k = 0; k < kCatalogueListColumns; ++k)
        values[static_cast<std::size_t>(k)] = 显示选项[k].Value();
    写入选项档案(kOptionCatalogueColumns, catalogueColumnsText(values));
}

void 出售设定::列印_Click() {
    ignoringErrors([this] { 数字框.setVisible(false); });
    ignoringErrors([] {
        showListPrintDialog();
        writeListPrintCode("1");
    });
}

// ---- Ranking board ----

void 出售设定::自动计算() {
    总出量.setTag("0");
    const int n = catalogueCount;
    if (n >= 1) {
        const SalesRanking ranking = rankBySales(catalogueTable, n);
        总出量.setTag(numberText(ranking.total));
        for (int k = 0; k < kRankingPlaces; ++k) {
            const auto& place = ranking.places[static_cast<std::size_t>(k)];
            排名商品[k].setCaption(place ? place->name : std::string());
            排名售量[k].setCaption(place ? numberText(place->quantity) : std::string());
        }
    }
    总项数.setCaption("出售商品数量 " + std::to_string(n) + " 项");
    总出量.setCaption("出售商品数量 : " + 总出量.Tag());
    总项数2.setLeft(总项数.Left() + 10);
    总出量2.setLeft(总出量.Left() + 10);
    widenRankingBoard();
    forms::Label& title = 说明文字[22];
    title.setLeft((排名表[0].Width() - title.Width()) / 2 + 360);
}

// A name wider than the board's name column moves the divider and what lies
// right of it; a narrower board is never narrowed again.
void 出售设定::widenRankingBoard() {
    double widest = kBoardNameWidth;
    for (int k = 0; k < kRankingPlaces; ++k) widest = std::max(widest, 排名商品[k].Width());
    if (widest <= kBoardNameWidth) return;
    const double x = widest + 600;
    分割线.setPoints(x, 分割线.Y1(), x, 分割线.Y2());
    说明文字[1].setLeft(x + 120);
    for (int k = 0; k <= 18; ++k) 排名表[k].setWidth(x + 920);
    for (int k = 0; k < kRankingPlaces; ++k) 排名售量[k].setLeft(x + 240);
}

}  // namespace tallyro
