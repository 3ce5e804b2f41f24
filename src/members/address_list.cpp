/*
 * Turns address-book entries into the rows and text the address list shows. Entries become rows of
 * one kind or of all, a prefix search narrows such rows, and the result is laid out as aligned
 * lines or as tab-separated text. Nothing is kept between calls: each step takes the earlier one's
 * rows, and both outputs take the same column choice. The view's tab and columns also convert to
 * and from a short settings string.
 */
#include "members/address_list.h"

#include "platform/codepage.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// A cell shorter than the text yields a shorter piece and so fails; an empty text matches every
// cell.
bool startsWith(std::string_view cell, std::string_view text) { return cell.substr(0, text.size()) == text; }

// The cell numbers follow the column order set in addressRowOf, so moving a column there means
// changing them here. An unknown box matches no row, even for an empty text.
bool matches(const AddressRow& row, int box, std::string_view text) {
    switch (box) {
        case addressSearch::company: return startsWith(row.cells[1], text);
        case addressSearch::contact: return startsWith(row.cells[3], text);
        case addressSearch::phoneOrFax: return startsWith(row.cells[4], text) || startsWith(row.cells[5], text);
        default: return false;
    }
}

}  // namespace

AddressRow addressRowOf(const AddressBookEntry& entry, int entryIndex) {
    AddressRow row;
    // Must stay in the order of kAddressListCaptions, since headers and cells are paired by index
    // alone.
    const std::string* texts[kAddressListColumns] = {
        &entry.entryKind(), &entry.companyName(), &entry.services(), &entry.contactName(), &entry.phone(),
        &entry.fax(),       &entry.address(),     &entry.website(),  &entry.email(),       &entry.remark()};
    for (int k = 0; k < kAddressListColumns; ++k) row.cells[static_cast<std::size_t>(k)] = onOneLine(*texts[k]);
    row.entry = entryIndex;
    return row;
}

std::vector<AddressRow> addressRowsOfTab(const std::vector<AddressBookEntry>& entries, int tab) {
    std::vector<AddressRow> rows;
    // Checked first because tab indexes the captions below.
    if (tab < 0 || tab > kAllKindsTab) return rows;
    const bool every = tab == kAllKindsTab;
    const std::string_view kind = kAddressTabCaptions[static_cast<std::size_t>(tab)];
    // The index counts every entry, not just the matching ones, so it agrees with the position
    // rewriteAddressBook takes.
    for (std::size_t e = 0; e < entries.size(); ++e)
        if (every || entries[e].entryKind() == kind) rows.push_back(addressRowOf(entries[e], static_cast<int>(e)));
    return rows;
}

std::vector<AddressRow> searchAddressRows(const std::vector<AddressRow>& base, int box, std::string_view text) {
    std::vector<AddressRow> rows;
    for (const AddressRow& row : base)
        if (matches(row, box, text)) rows.push_back(row);
    return rows;
}

std::vector<std::string> addressListLines(const std::vector<AddressRow>& rows, const AddressColumnChoice& shown) {
    std::vector<std::string> header;
    for (int k = 0; k < kAddressListColumns; ++k)
        if (shown[static_cast<std::size_t>(k)]) header.emplace_back(kAddressListCaptions[static_cast<std::size_t>(k)]);
    AlignedColumns table(std::move(header));
    table.reserve(rows.size());
    for (const AddressRow& row : rows) {
        std::vector<std::string> cells;
        for (std::size_t k = 0; k < row.cells.size(); ++k)
            if (shown[k]) cells.push_back(row.cells[k]);
        table.addRow(std::move(cells));
    }
    return table.lines(AlignedColumns::Order::NewestFirst);
}

std::string addressListExport(const std::vector<AddressRow>& rows, const AddressColumnChoice& shown) {
    std::string out;
    auto appendLine = [&](auto cellOf) {
        for (std::size_t k = 0; k < shown.size(); ++k) {
            if (!shown[k]) continue;
            out += cellOf(k);
            out += '\t';
        }
        out += "\r\n";
    };
    appendLine([](std::size_t k) { return std::string_view(kAddressListCaptions[k]); });
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        appendLine([&row](std::size_t k) { return std::string_view(row->cells[k]); });
    return out;
}

std::optional<AddressBookView> parseAddressBookView(std::string_view stored) {
    if (charCount(stored) != 1 + kAddressListColumns) return std::nullopt;
    const std::string tab = charMid(stored, 0, 1);
    // The size test rejects a first character of several bytes before its byte is read as a digit.
    if (tab.size() != 1 || tab[0] < '0' || tab[0] > '3') return std::nullopt;
    AddressBookView view;
    view.tab = tab[0] - '0';
    // Column k sits one place after the tab digit: "31111111110" gives tab 3 with only the last
    // column hidden.
    for (std::size_t k = 0; k < view.shown.size(); ++k) view.shown[k] = charMid(stored, k + 1, 1) == "1";
    return view;
}

std::string addressBookViewText(const AddressBookView& view) {
    std::string text = std::to_string(view.tab);
    for (bool shown : view.shown) text += shown ? '1' : '0';
    return text;
}

}  // namespace tallyro
