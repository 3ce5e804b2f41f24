#include "members/address_book_file.h"

#include "platform/services.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

// Items 14 to 16, which a rewrite empties.
constexpr int kFirstEmptiedItem = 13, kLastEmptiedItem = 15;

// The ten items the entry panel fills, in file order.
constexpr int kFilledItems[] = {addressItem::entryKind, addressItem::contactName, addressItem::phone,
                                addressItem::fax,       addressItem::address,     addressItem::website,
                                addressItem::companyName, addressItem::services,  addressItem::email,
                                addressItem::remark};

std::vector<Item> appendedItems(const AddressBookEntry& entry) {
    std::vector<Item> items(kAddressBookFieldCount, T(""));
    for (int i : kFilledItems) items[static_cast<std::size_t>(i)] = T(entry.items[static_cast<std::size_t>(i)]);
    items[addressItem::formatMark] = I(2);
    return items;
}

std::vector<Item> copiedItems(const AddressBookEntry& entry) {
    std::vector<Item> items;
    items.reserve(kAddressBookFieldCount);
    for (int i = 0; i < kAddressBookFieldCount; ++i) {
        const bool emptied = i >= kFirstEmptiedItem && i <= kLastEmptiedItem;
        items.push_back(T(emptied ? std::string() : entry.items[static_cast<std::size_t>(i)]));
    }
    return items;
}

void refuseRewrite(std::string_view reason) {
    showCritical(std::string(reason) + "，资料没有删除或修改，通讯簿档案保持不变", "错误提示");
}

}  // namespace

bool addressBookExists() { return fileExists(kAddressBookFile); }

AddressBookStatus readAddressBook(std::vector<AddressBookEntry>& entries) {
    entries.clear();
    if (!addressBookExists()) return AddressBookStatus::Missing;
    RecordReader in;
    if (!in.openForInput(kAddressBookFile)) return AddressBookStatus::Unreadable;
    std::vector<std::string> items;
    try {
        while (!in.atEnd()) {
            in.readItems(kAddressBookFieldCount, items);
            AddressBookEntry& entry = entries.emplace_back();
            for (int i = 0; i < kAddressBookFieldCount; ++i) entry.items[i].swap(items[i]);
        }
    } catch (const RecordReadError&) {
        return AddressBookStatus::Damaged;  // what was read before the damage stands
    }
    return AddressBookStatus::Read;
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
    out.openForAppend(kAddressBookFile);
    out.writeRecord(appendedItems(entry));
    return out.closeFile();
}

bool rewriteAddressBook(std::size_t removed, const AddressBookEntry* appended) {
    std::vector<AddressBookEntry> entries;
    switch (readAddressBook(entries)) {
        case AddressBookStatus::Missing: refuseRewrite("找不到通讯簿档案"); return false;
        case AddressBookStatus::Unreadable: refuseRewrite("无法读取通讯簿档案"); return false;
        case AddressBookStatus::Damaged: refuseRewrite("通讯簿档案有损坏的资料"); return false;
        case AddressBookStatus::Read: break;
    }
    if (removed >= entries.size()) {
        refuseRewrite("通讯簿档案中已经没有这笔资料");
        return false;
    }
    RecordWriter out;
    out.openForOutput(kAddressBookFile);
    for (std::size_t e = 0; e < entries.size(); ++e)
        if (e != removed) out.writeRecord(copiedItems(entries[e]));
    if (appended) out.writeRecord(appendedItems(*appended));
    return out.closeFile();
}

}  // namespace tallyro
