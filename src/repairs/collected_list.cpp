/*
 * Picks out the orders whose status reads as 2 and turns them into text, once as padded lines for
 * a list and once as tabbed lines for an export. Both take their cells from the same function, so
 * they agree on column order and on the fee sum. The list is filled in file order and turned round
 * by the column formatter, while the export walks the table backwards itself.
 */
#include "repairs/collected_list.h"

#include "repairs/repair_board.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

bool isCollected(const RepairRecord& order) { return repairState(order.repairStatus) == 2; }

void appendTabbed(std::string& out, const std::vector<std::string>& cells) {
    for (const std::string& cell : cells) {
        out += cell;
        out += '\t';
    }
    out += "\r\n";
}

}  // namespace

// The order of these cells must follow kCollectedCaptions, not the record's fields: the remark,
// for instance, moves behind the repair place.
std::vector<std::string> collectedCells(const RepairRecord& order) {
    std::vector<std::string> cells;
    cells.reserve(kCollectedCaptions.size());
    for (const std::string* text :
         {&order.customerName, &order.phone, &order.purchaseDate, &order.goods, &order.goodsValue, &order.fault,
          &order.registrationDate, &order.repairedDate, &order.repairFee, &order.handlingFee, &order.repairPlace,
          &order.remark})
        cells.push_back(onOneLine(*text));
    cells.push_back(feeSumText(order.repairFee, order.handlingFee));
    return cells;
}

CollectedList collectedList(const RepairTable& table) {
    AlignedColumns columns(std::vector<std::string>(kCollectedCaptions.begin(), kCollectedCaptions.end()));
    CollectedList list;
    for (int slot = 0; slot < table.repairCount; ++slot) {
        const RepairRecord& order = table.repairRecords[static_cast<std::size_t>(slot)];
        if (!isCollected(order)) continue;
        columns.addRow(collectedCells(order));
        list.recordIndexes.push_back(table.repairIndex[static_cast<std::size_t>(slot)]);
    }
    list.lines = columns.lines(AlignedColumns::Order::NewestFirst);
    return list;
}

std::string collectedExport(const RepairTable& table) {
    std::string out;
    appendTabbed(out, std::vector<std::string>(kCollectedCaptions.begin(), kCollectedCaptions.end()));
    for (int slot = table.repairCount - 1; slot >= 0; --slot) {
        const RepairRecord& order = table.repairRecords[static_cast<std::size_t>(slot)];
        if (isCollected(order)) appendTabbed(out, collectedCells(order));
    }
    return out;
}

}  // namespace tallyro
