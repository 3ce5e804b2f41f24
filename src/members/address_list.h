// The address list as the address-book window shows it, without a window:
// the entries of one kind (or of all) as rows of ten columns, the prefix
// search over them, the aligned lines of the columns the user ticked, the
// spreadsheet export, and the stored view (tab and columns).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "members/address_book_file.h"

namespace tallyro {

// The most entries the window loads; the rest stay in the file.
inline constexpr int kAddressBookLimit = 3000;

inline constexpr int kAddressListColumns = 10;

// The list's columns, in order: the captions of the header line and of the
// export, and those of the column options.
inline constexpr std::array<const char*, kAddressListColumns> kAddressListCaptions = {
    "类别", "公司名称", "服务项目", "姓名", "公司电话", "传真电话", "地址", "网站", "电子信箱", "备注"};
inline constexpr std::array<const char*, kAddressListColumns> kAddressColumnOptionCaptions = {
    "分类", "公司名称", "服务项目", "姓名", "电话", "传真", "地址", "网址", "电子信箱", "备注"};

// The kind tabs: 0 to 2 one kind each, 3 every entry.
inline constexpr std::array<const char*, 4> kAddressTabCaptions = {kServiceKind, kCustomerKind,
                                                                   kSupplierKind, "全部"};
inline constexpr int kAllKindsTab = 3;

// The search boxes: by company, by contact, by phone or fax.
namespace addressSearch {
inline constexpr int company = 0;
inline constexpr int contact = 1;
inline constexpr int phoneOrFax = 2;
}  // namespace addressSearch

// One listed entry: its ten cells in column order (each on one line) and
// its position in the file.
struct AddressRow {
    std::array<std::string, kAddressListColumns> cells;
    int entry = 0;
};

// Which columns are shown, in column order.
using AddressColumnChoice = std::array<bool, kAddressListColumns>;

AddressRow addressRowOf(const AddressBookEntry& entry, int entryIndex);

// The rows of a tab: the entries of its kind, or all of them, in file order.
std::vector<AddressRow> addressRowsOfTab(const std::vector<AddressBookEntry>& entries, int tab);

// The rows of `base` whose cell of the box begins with `text` (for the phone
// box the phone or the fax number), compared exactly, in order.  An empty
// text keeps every row.
std::vector<AddressRow> searchAddressRows(const std::vector<AddressRow>& base, int box,
                                          std::string_view text);

// The list: the header line, then the rows last to first; each shown cell
// padded with blanks to its column's widest cell (header included) + 2
// code-page bytes.  With no column shown every line is empty.
std::vector<std::string> addressListLines(const std::vector<AddressRow>& rows,
                                          const AddressColumnChoice& shown);

// The spreadsheet export: the shown captions, then the rows last to first,
// every field followed by a tab and every line by CR LF, nothing padded.
std::string addressListExport(const std::vector<AddressRow>& rows, const AddressColumnChoice& shown);

// The view the window keeps in the settings: a tab digit followed by a digit
// per column, "1" shown and "0" hidden.
struct AddressBookView {
    int tab = kAllKindsTab;
    AddressColumnChoice shown{true, true, true, true, true, true, true, true, true, true};
};

// The stored view, when it is exactly 11 characters and begins with a tab
// digit (0 to 3); nothing otherwise.  A column counts as shown only for "1".
std::optional<AddressBookView> parseAddressBookView(std::string_view stored);
std::string addressBookViewText(const AddressBookView& view);

}  // namespace tallyro
