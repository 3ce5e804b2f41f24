#include "members/address_book_file.h"

#include "stores/record_file.h"

namespace tallyro {

bool addressBookExists() { return fileExists(kAddressBookFile); }

std::vector<AddressBookEntry> readAddressBook() {
    std::vector<AddressBookEntry> entries;
    RecordReader in;
    if (!addressBookExists() || !in.openForInput(kAddressBookFile)) return entries;
    std::vector<std::string> items;
    try {
        while (!in.atEnd()) {
            in.readItems(kAddressBookFieldCount, items);
            AddressBookEntry& entry = entries.emplace_back();
            for (int i = 0; i < kAddressBookFieldCount; ++i) entry.items[i].swap(items[i]);
        }
    } catch (const RecordReadError&) {
        // Cut short: what was read before the damage stands.
    }
    in.closeFile();
    return entries;
}

std::vector<std::string> companyNamesOfKind(const std::vector<AddressBookEntry>& entries,
                                            std::string_view kind) {
    std::vector<std::string> names;
    for (const AddressBookEntry& entry : entries)
        if (entry.entryKind() == kind) names.push_back(entry.companyName());
    return names;
}

}  // namespace tallyro
