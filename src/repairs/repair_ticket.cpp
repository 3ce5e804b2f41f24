/*
 * Reads and saves the header and terms of the repair slip, and composes the slip's order lines
 * from the entry panel. Saving writes one record; reading goes through the whole file and keeps
 * the last complete record. A missing or unopenable file, or one with no complete record, gives no
 * header.
 */
#include "repairs/repair_ticket.h"

#include "stores/record_file.h"

namespace tallyro {

std::optional<RepairSlipHeader> readSlipHeader() {
    if (!fileExists(kTicketFile)) return std::nullopt;
    RecordReader in;
    if (!in.openForInput(kTicketFile)) return std::nullopt;
    std::optional<RepairSlipHeader> last;
    std::vector<std::string> items;
    try {
        while (!in.atEnd()) {
            in.readItems(kTicketFieldCount, items);
            RepairSlipHeader header;
            for (std::size_t i = 0; i < header.headerLines.size(); ++i) header.headerLines[i] = items[i];
            header.termsText = items[5];
            // Assigned only after a full record was read, so an error in a later one leaves the
            // previous header standing.
            last = std::move(header);
        }
    } catch (const RecordReadError&) {
        // A record cut short by the end of the file counts for nothing.
    }
    return last;
}

bool saveSlipHeader(const RepairSlipHeader& header) {
    if (!folderExists(kRepairFolder)) createFolder(kRepairFolder);
    std::vector<Item> items;
    for (const std::string& line : header.headerLines) items.push_back(T(withoutDoubleQuotes(line)));
    items.push_back(T(withoutDoubleQuotes(header.termsText)));
    // The reader takes kTicketFieldCount items per record, so the number written must stay equal
    // to it, though nothing reads these three back.
    for (int i = 0; i < 3; ++i) items.push_back(T(""));
    RecordWriter out;
    out.openForOutput(kTicketFile);
    out.writeRecord(items);
    return out.closeFile();
}

std::vector<std::pair<int, std::string>> ticketOrderLines(const RepairRecord& panel, const Date& today) {
    // Without a registration date the slip shows today's date; the panel record itself is not
    // changed.
    const std::string repairDate = panel.registrationDate.empty() ? dateText(today) : panel.registrationDate;
    return {{6, "姓名 : " + panel.customerName},      {7, "电话 : " + panel.phone},
            {8, "商品金额 : " + panel.goodsValue},    {9, "送修商品 : " + panel.goods},
            {11, "购买日期 : " + panel.purchaseDate}, {12, "维修日期 : " + repairDate},
            {13, "故障现象 : " + panel.fault}};
}

}  // namespace tallyro
