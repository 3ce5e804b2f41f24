// A fixture for the purchase window's tests: the main window's fixture
// (fresh program folder, shared tables emptied, settings file writer) with
// an address book writer, stock rows put straight into the shared table,
// and the gestures of entering a purchase.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "../frame/main_window_fixture.h"
#include "../stock/stock_fixtures.h"
#include "members/address_book_file.h"
#include "platform/codepage.h"
#include "purchases/进货商窗.h"

namespace tallyro::test {

class PurchaseWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        createFolder("\\出售资料");  // both made at start-up
        createFolder("\\会员资料");
    }

    // Address-book lines of (kind, company name), the other items empty.
    static std::string addressBookLines(const std::vector<std::pair<std::string, std::string>>& entries) {
        std::string lines;
        for (const auto& [kind, company] : entries) {
            lines += "\"" + kind + "\"";
            for (int item = 2; item <= 21; ++item)
                lines += item == 10 ? ",\"" + company + "\"" : item == 17 ? ",2" : ",\"\"";
            lines += "\r\n";
        }
        return lines;
    }
    void writeAddressBook(const std::vector<std::pair<std::string, std::string>>& entries) {
        folder.writeBytes(kAddressBookFile, gbk(addressBookLines(entries)));
    }
    // The shared stock table holds exactly these rows.
    static void setStock(const std::vector<Stock>& records) {
        resetStockStore();
        for (std::size_t i = 0; i < records.size(); ++i) stockTable[i] = stockRow(records[i]);
        stockCount = static_cast<int>(records.size());
    }
    std::string settingsFile() const { return fromCodePage(folder.readBytes(kSettingsFile)); }

    进货商窗& open() {
        进货商窗& w = forms::the<进货商窗>();
        w.Show();
        forms::testing::activateWindow(w);
        return w;
    }
    // Opened with the entry panel shown.
    进货商窗& openEntry() {
        进货商窗& w = open();
        forms::testing::click(w.新增进货钮);
        return w;
    }
    void reopen() {
        forms::unloadAllForms();
        forms::testing::settle();
    }

    // Opens the supplier box from the supplier field and picks `name`.
    static void pickSupplier(进货商窗& w, const std::string& name) {
        forms::testing::click(w.进货厂商2);
        for (int i = 0; i < w.厂商清单.ListCount(); ++i) {
            if (w.厂商清单.List(i) != name) continue;
            forms::testing::clickItem(w.厂商清单, i);
            return;
        }
        ADD_FAILURE() << "no supplier " << name;
    }
    // Releases the mouse on a supply-list line, as adding a row does.
    static void addSupplyLine(进货商窗& w, int index) { forms::testing::clickItem(w.供货清单, index); }

    // The middle of a cell, in the canvas's twips.
    static double cellX(const 进货商窗& w, int column) {
        const double left = column == 0 ? 0 : w.columnRights[static_cast<std::size_t>(column - 1)];
        return (left + w.columnRights[static_cast<std::size_t>(column)]) / 2;
    }
    static double cellY(const 进货商窗& w, int row) {
        const double top = row == 0 ? 0 : w.rowBottoms[static_cast<std::size_t>(row - 1)];
        return (top + w.rowBottoms[static_cast<std::size_t>(row)]) / 2;
    }
    // Moves the pointer over a cell and clicks it.
    static void clickCell(进货商窗& w, int row, int column) {
        const double x = cellX(w, column), y = cellY(w, row);
        forms::testing::mouseMove(w.出售表格, 0, 0, x, y);
        forms::testing::click(w.出售表格, x, y);
    }

    // A grid of `rows` purchase rows named 名1, 名2, ..., drawn.
    static void fillGrid(进货商窗& w, int rows) {
        writeEntryCaptions(w.entryGrid[0]);
        for (int r = 1; r <= rows; ++r) {
            EntryGridRow& row = w.entryGrid[static_cast<std::size_t>(r)];
            row = suppliedRow(nullptr, "甲厂", {2026, 12, 12});
            row[entryColumn::productName] = "名" + std::to_string(r);
        }
        w.entryRowCount = rows + 1;
        w.今天出售记录();
    }
    // The entry panel with one purchase row bought at 10 a piece, 3 pieces,
    // 30 in all, drawn.
    进货商窗& openPricedRow() {
        进货商窗& w = openEntry();
        fillGrid(w, 1);
        w.entryGrid[1][entryColumn::purchasePrice] = "10";
        w.entryGrid[1][entryColumn::quantity] = "3";
        w.entryGrid[1][entryColumn::amount] = "30";
        w.今天出售记录();
        return w;
    }
    static const std::string& cell(const 进货商窗& w, int row, int column) {
        return w.entryGrid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    }
    static bool shows(const forms::Image& image, const char* picture) {
        return image.Picture().sameAs(forms::图库::picture(picture));
    }
    static bool showsElement(const forms::Image& image, const char* picture, int index) {
        return image.Picture().sameAs(forms::图库::picture(picture, index));
    }
    // Every pop-up of the entry panel shown, to see what closes them.
    static void showEntryPopups(进货商窗& w) {
        for (forms::Control* popup : popupsOf(w)) popup->setVisible(true);
    }
    static bool anyEntryPopupShown(进货商窗& w) {
        for (forms::Control* popup : popupsOf(w))
            if (popup->Visible()) return true;
        return false;
    }
    static std::vector<forms::Control*> popupsOf(进货商窗& w) {
        return {&w.修改框, &w.日期选项, &w.保质期限框, &w.结算窗, &w.提醒窗, &w.数字框, &w.厂商框};
    }
    // The text drawn where a cell's text goes ("" when none: an empty cell
    // draws nothing).
    static std::string drawnCell(const 进货商窗& w, int row, int column) {
        const double x = column == 0 ? 60 : w.columnRights[static_cast<std::size_t>(column - 1)] + 120;
        const double y = 45 + entryRowHeight(w.出售表格.FontSize()) * row;
        for (const forms::DrawOp& op : w.出售表格.drawOps())
            if (op.kind == forms::DrawOp::Kind::Text && op.x1 == x && op.y1 == y) return op.text;
        return "";
    }
    // The texts drawn on the grid's canvas, in drawing order.
    static std::vector<forms::DrawOp> drawnTexts(const 进货商窗& w) {
        std::vector<forms::DrawOp> texts;
        for (const forms::DrawOp& op : w.出售表格.drawOps())
            if (op.kind == forms::DrawOp::Kind::Text) texts.push_back(op);
        return texts;
    }
};

}  // namespace tallyro::test
