#include "members/address_book_file.h"

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// Items 14 to 16, which a rewrite empties.
constexpr int kFirstEmptiedItem = 13, kLastEmptiedItem = 15;

// The ten items the entry panel fills, in file order.
constexpr int kFilledItems[] = {addressItem::entryKind, addressItem::contactName, addressItem::phone,
                                addressItem::fax,       addressItem::address,     addressItem::website,
                                addressItem::companyName, addressItem::services,  addressItem::email,
                                addressItem::remark};

// An entry is one line: a line break typed into a text (the remark is a box
// of several lines) is written as the cleaner writes a blank.
std::vector<Item> appendedItems(const AddressBookEntry& entry) {
    std::vector<Item> items(kAddressBookFieldCount, T(""));
    for (int i : kFilledItems)
        items[static_cast<std::size_t>(i)] = oneLineText(entry.items[static_cast<std::size_t>(i)]);
    items[addressItem::formatMark] = I(2);
    return items;
}

std::vector<Item> textItems(const AddressBookEntry& entry) {
    std::vector<Item> items;
    items.reserve(kAddressBookFieldCount);
    for (const std::string& item : entry.items) items.push_back(T(item));
    return items;
}

// The file's entries, each with the line it was read from, and its damaged
// lines kept as they stand.
struct AddressBookLines {
    AddressBookStatus status = AddressBookStatus::Missing;
    std::vector<AddressBookEntry> entries;
    std::vector<std::string> entryLines;
    KeptLines kept;
};

AddressBookLines readLines() {
    AddressBookLines read;
    if (!addressBookExists()) return read;
    std::string file;
    if (!readFileBytes(kAddressBookFile, file)) {
        read.status = AddressBookStatus::Unreadable;
        return read;
    }
    read.kept.read(file, kAddressBookFieldCount, [&](std::string_view line, const std::vector<std::string_view>& items) {
        AddressBookEntry& entry = read.entries.emplace_back();
        for (int i = 0; i < kAddressBookFieldCount; ++i) entry.items[i] = fromCodePage(items[i]);
        read.entryLines.emplace_back(line);
        return true;
    });
    read.status = read.kept.damagedLines().empty() ? AddressBookStatus::Read : AddressBookStatus::Damaged;
    return read;
}

std::array<const std::string*, kAddressBookFieldCount> textsOf(const AddressBookEntry& entry) {
    std::array<const std::string*, kAddressBookFieldCount> texts;
    for (int i = 0; i < kAddressBookFieldCount; ++i) texts[i] = &entry.items[i];
    return texts;
}

// The entry as a rewrite writes it: items 14 to 16 emptied.
AddressBookEntry copiedEntry(const AddressBookEntry& entry) {
    AddressBookEntry copy = entry;
    for (int i = kFirstEmptiedItem; i <= kLastEmptiedItem; ++i) copy.items[i].clear();
    return copy;
}

void refuseRewrite(std::string_view reason) {
    showCritical(std::string(reason) + "，资料没有删除或修改，通讯簿档案保持不变", "错误提示");
}

}  // namespace

bool addressBookExists() { return fileExists(kAddressBookFile); }

AddressBookStatus readAddressBook(std::vector<AddressBookEntry>& entries, std::vector<long>* damagedLines) {
    AddressBookLines read = readLines();
    entries = std::move(read.entries);
    if (damagedLines) *damagedLines = read.kept.damagedLines();
    return read.status;
}

std::vector<AddressBookEntry> readAddressBook() {
    std::vector<AddressBookEntry> entries;
    readAddressBook(entries);
    return entries;
}

std::vector<std::string> companyNamesOfKind(const std::vector<AddressBookEntry>& entries,
                                            std::string_view kind) {
    std::vector<std::string> names;
    for (const AddressBookEntry& entry : entries)
        if (entry.entryKind() == kind) names.push_back(entry.companyName());
    return names;
}

bool appendAddressBookEntry(const AddressBookEntry& entry) {
    RecordWriter out;
    out.openForAppend(kAddressBookFile, LineEnds::EndEveryRecord);
    out.writeRecord(appendedItems(entry));
    return out.closeFile();
}

// A damaged line goes back as it was read, in its place among the entries:
// the rewrite removes or changes no line it cannot read.
bool rewriteAddressBook(std::size_t removed, const AddressBookEntry* appended) {
    const AddressBookLines read = readLines();
    switch (read.status) {
        case AddressBookStatus::Missing: refuseRewrite("找不到通讯簿档案"); return false;
        case AddressBookStatus::Unreadable: refuseRewrite("无法读取通讯簿档案"); return false;
        case AddressBookStatus::Damaged:
        case AddressBookStatus::Read: break;
    }
    if (removed >= read.entries.size()) {
        refuseRewrite("通讯簿档案中已经没有这笔资料");
        return false;
    }
    RecordLineCache entryLines;
    RecordWriter out;
    out.openForOutput(kAddressBookFile);
    read.kept.write(out.bytes(), read.entries.size(), [&](std::size_t e, std::string& bytes) {
        if (e == removed) return;
        const AddressBookEntry& entry = read.entries[e];
        entryLines.keepLoadedLine(0, textsOf(entry), read.entryLines[e]);
        const AddressBookEntry copy = copiedEntry(entry);
        entryLines.appendLine(bytes, 0, [&](std::string& out) { appendToCodePage(recordLine(textItems(copy)), out); });
        bytes += "\r\n";
    }, out.linesAsTheyStand());
    if (appended) out.writeRecord(appendedItems(*appended));
    return out.closeFile();
}

}  // namespace tallyro
