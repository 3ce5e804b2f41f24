// The address book "\会员资料\通讯簿.bat": the shop's suppliers, customers
// and service trades, one entry a line of 21 comma-separated items in the
// Chinese code page.  No entry ever runs over two lines: a text holds no
// line end.  Every item is read back as text, in order; the reserved
// items are kept as read, so a rewrite can copy an entry unchanged.
//
// An entry's identity is its position in the file: the count of entries
// before it.  Other windows use only the kind and the company name, as the
// names to choose a supplier, customer or service trade from.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kAddressBookFile = "\\会员资料\\通讯簿.bat";
inline constexpr int kAddressBookFieldCount = 21;

// The three kinds of entry (item 1).
inline constexpr const char* kSupplierKind = "厂商";
inline constexpr const char* kCustomerKind = "客户";
inline constexpr const char* kServiceKind = "服务业";

// Item positions, counted from 0 (the file's item 1 is position 0).  The
// positions not named here are reserved: never filled by the program, kept
// as read.
namespace addressItem {
inline constexpr int entryKind = 0;
inline constexpr int contactName = 2;
inline constexpr int phone = 4;
inline constexpr int fax = 5;
inline constexpr int address = 7;
inline constexpr int website = 8;
inline constexpr int companyName = 9;
inline constexpr int services = 11;
inline constexpr int email = 12;
inline constexpr int formatMark = 16;  // "2", never interpreted
inline constexpr int remark = 19;
}  // namespace addressItem

struct AddressBookEntry {
    std::array<std::string, kAddressBookFieldCount> items;

    const std::string& entryKind() const { return items[addressItem::entryKind]; }
    const std::string& contactName() const { return items[addressItem::contactName]; }
    const std::string& phone() const { return items[addressItem::phone]; }
    const std::string& fax() const { return items[addressItem::fax]; }
    const std::string& address() const { return items[addressItem::address]; }
    const std::string& website() const { return items[addressItem::website]; }
    const std::string& companyName() const { return items[addressItem::companyName]; }
    const std::string& services() const { return items[addressItem::services]; }
    const std::string& email() const { return items[addressItem::email]; }
    const std::string& remark() const { return items[addressItem::remark]; }
};

bool addressBookExists();

// Missing: no file.  Read: every line an entry.  Damaged: lines that do
// not give an entry's 21 items; every other line is read as its entry.
// Unreadable: the file exists but cannot be opened.
enum class AddressBookStatus { Missing, Read, Damaged, Unreadable };

// Every entry in file order, nothing said.  The file is read a line at a
// time, each text ending with its line at the latest, so a damaged line
// never shifts the items of the entries after it and reads alike whatever
// lines stand around it; a line whose last text is never closed (cut short)
// is damaged too.  The damaged lines' numbers (from 1) go to `damagedLines`
// when given.
AddressBookStatus readAddressBook(std::vector<AddressBookEntry>& entries, std::vector<long>* damagedLines = nullptr);

// The entries in file order.  A missing or unreadable file gives none; a
// damaged line is left out, without a message.
std::vector<AddressBookEntry> readAddressBook();

// Appends one entry as the entry panel writes a new one: the kind, contact,
// phone, fax, address, web address, company, services, e-mail and remark
// as texts in their places (each line break a U+3000), every reserved item
// empty, the format mark the bare number 2, on a line of its own after the
// file's last line as it stands.  The file is created when missing.  False when the write
// failed (reported with the file's name).
bool appendAddressBookEntry(const AddressBookEntry& entry);

// Rewrites the address book whole, through the atomic replace: every entry
// but the one at position `removed` (counted from 0), each item as text
// with items 14 to 16 emptied; then `appended`, when given, as an append
// writes it, so it ends up the last entry.  An entry the rewrite leaves as
// it was read, and every damaged line, is written back byte for byte in its
// place.  A missing or unreadable file, or one without an entry at
// `removed`, is refused with a message; a failed write is reported.  The
// file is then left as it was and the result is false.
bool rewriteAddressBook(std::size_t removed, const AddressBookEntry* appended = nullptr);

// The company names of the entries of one kind, in file order, repeats kept.
std::vector<std::string> companyNamesOfKind(const std::vector<AddressBookEntry>& entries,
                                            std::string_view kind);

}  // namespace tallyro
