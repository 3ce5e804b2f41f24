// A fixture for the stocktaking sheet's tests: numbered stock records, the
// sheet opened on them, the page buttons and function buttons pressed as a
// user presses them, and what the paper or a printed page shows.
#pragma once

#include <string>
#include <vector>

#include "stock_window_fixture.h"

namespace tallyro::test {

class StocktakingTest : public StockWindowTest {
protected:
    // The window at its design size, 12000 x 9000 (a screen narrower than
    // 1024 pixels).
    void SetUp() override {
        StockWindowTest::SetUp();
        forms::setScreenPixels(1023, 768);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        StockWindowTest::TearDown();
    }
    // Records 品1 to 品n with quantities 1 to n, their categories in turn.
    static std::vector<Stock> numbered(int n, const std::vector<std::string>& categories = {"饮料"}) {
        std::vector<Stock> stock;
        for (int i = 1; i <= n; ++i)
            stock.push_back({.category = categories[static_cast<std::size_t>(i - 1) % categories.size()],
                             .name = "品" + std::to_string(i), .spec = "规格", .quantity = std::to_string(i)});
        return stock;
    }
    // Loaded, with the sheet's view opened by its button.
    库存管理& openSheet(const std::vector<Stock>& stock) {
        writeStock(stock);
        库存管理& w = openLoaded();
        forms::testing::click(w.盘点列印);
        return w;
    }
    static void press(forms::Image& button) {
        forms::testing::mouseDown(button);
        forms::testing::mouseUp(button);
    }
    static void nextPage(库存管理& w) { press(w.下一页); }
    static void previousPage(库存管理& w) { press(w.上一页); }
    static void openSettings(库存管理& w) { press(w.列印功能[2]); }
    static void printAll(库存管理& w) { press(w.列印功能[1]); }
    static void chooseText(forms::ComboBox& box, const std::string& text) {
        for (int i = 0; i < box.ListCount(); ++i)
            if (box.List(i) == text) return forms::testing::chooseItem(box, i);
        ADD_FAILURE() << "no item " << text;
    }
    static bool showsLike(const forms::Image& button, const forms::Image& holder) {
        return button.Picture().sameAs(holder.Picture());
    }

    static std::vector<forms::DrawOp> opsOf(const std::vector<forms::DrawOp>& ops, forms::DrawOp::Kind kind) {
        std::vector<forms::DrawOp> found;
        for (const forms::DrawOp& op : ops)
            if (op.kind == kind) found.push_back(op);
        return found;
    }
    static std::vector<forms::DrawOp> textsOf(const std::vector<forms::DrawOp>& ops) {
        return opsOf(ops, forms::DrawOp::Kind::Text);
    }
    // The record names on a page, in the order they are drawn.
    static std::vector<std::string> namesOn(const std::vector<forms::DrawOp>& ops) {
        std::vector<std::string> names;
        for (const forms::DrawOp& op : textsOf(ops))
            if (op.text.rfind("品", 0) == 0) names.push_back(op.text);
        return names;
    }
    static std::vector<std::string> names(int first, int last) {
        std::vector<std::string> out;
        for (int i = first; i <= last; ++i) out.push_back("品" + std::to_string(i));
        return out;
    }
    static bool hasText(const std::vector<forms::DrawOp>& ops, const std::string& text) {
        for (const forms::DrawOp& op : textsOf(ops))
            if (op.text == text) return true;
        return false;
    }
    // Each data row of the sheet as "category name".
    static std::vector<std::string> sheetRows(const 库存管理& w) {
        std::vector<std::string> rows;
        for (int r = 1; r <= w.printRowCount; ++r)
            rows.push_back(w.printTable[static_cast<std::size_t>(r)][0] + " " +
                           w.printTable[static_cast<std::size_t>(r)][1]);
        return rows;
    }
};

}  // namespace tallyro::test
