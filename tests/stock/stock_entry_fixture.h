// A fixture for the entry panel's tests: the stock window opened in add
// mode on an emptied panel, or in modify mode on a chosen record, and the
// required entries filled in one step.
#pragma once

#include <string>

#include "stock_window_fixture.h"

namespace tallyro::test {

inline constexpr const char* kBarcodeHint =
    "若有条码枪，直接刷入商品编号，出售时自动查询记录中的商品记录档案，若无可不用输入 (建议使用)";

// The five entries an item needs, all given unless a test says otherwise.
struct Required {
    std::string category{"食品"}, name{"饼干"}, date{"2008年1月1日"}, price{"2"}, quantity{"5"};
};

class StockEntryTest : public StockWindowTest {
protected:
    // Opened (with its stock loaded when there is a stock file), add mode
    // chosen with no line chosen, and the reset run.
    库存管理& openAdding() {
        库存管理& w = folder.exists(kStockFile) ? openLoaded() : open();
        forms::testing::click(w.功能选项[1]);
        w.恢复预设.fire();
        return w;
    }
    // The stock list's line `line` (0 the header) chosen, modify mode
    // chosen, and the reset run.
    库存管理& openModifying(int line) {
        库存管理& w = openList();
        forms::testing::clickItem(w.查询清单, line);
        forms::testing::click(w.功能选项[2]);
        w.恢复预设.fire();
        return w;
    }

    // Sets the five required entries as code would, each raising its change.
    static void fill(库存管理& w, const Required& entries = {}) {
        w.物品类别.setText(entries.category);
        w.商品名称.setText(entries.name);
        w.进货日期.setText(entries.date);
        w.进货价.setText(entries.price);
        w.库存数量.setText(entries.quantity);
    }
    static void showEveryPopup(库存管理& w) {
        for (forms::Control* popup : std::initializer_list<forms::Control*>{
                 &w.数字框, &w.保质期限框, &w.日期选项[0], &w.日期选项[1], &w.历史清单框})
            popup->setVisible(true);
    }
    static bool anyPopupShown(const 库存管理& w) {
        return w.保质期限框.Visible() || w.日期选项[0].Visible() || w.日期选项[1].Visible() ||
               w.历史清单框.Visible() || w.数字框.Visible();
    }
};

}  // namespace tallyro::test
