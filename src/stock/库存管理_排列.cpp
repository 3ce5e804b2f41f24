// The stock list's sort buttons: the working rows, whatever they hold,
// reordered by the stocktaking categories or by the largest purchase date,
// purchase price, quantity or barcode first.
#include "stock/库存管理.h"

#include "stock/stock_sorting.h"
#include "stores/stock_store.h"

namespace tallyro {

// The query markers and the query base stay as they are: a following query
// of a new kind filters the sorted rows.  The quantity total does not change.
void 库存管理::排列方式_Click(int index) {
    if (stockCount == 0) return;
    std::vector<std::string> categories;
    if (index == static_cast<int>(StockSort::Category))
        for (int i = 0; i < 盘点种类.ListCount(); ++i) categories.push_back(盘点种类.List(i));
    reorderWorkingRows(workingRows, workingRowCount, static_cast<StockSort>(index), categories);

    RunningTotals running;
    for (int r = 0; r < workingRowCount; ++r) running.add(workingRows[static_cast<std::size_t>(r)]);
    花费共计.setTag(running.totals().amount);
    自动排列();
    showQueryResult();
}

}  // namespace tallyro
