/*
 * Reads, extends and rewrites the settlement file of a year, and answers questions about the
 * entries read from it. The entries stay in the caller's vector: readSettlementFile fills it, the
 * lookups only read it, and rewriteSettlementFile writes it back whole. Text is converted from the
 * code page on reading and back to it on writing. Months and flags stay text in an entry and are
 * compared by value through numberOf.
 */
#include "purchases/settlement_file.h"

#include "platform/codepage.h"
#include "platform/number.h"
#include "purchases/purchase_file.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

constexpr int kSettlementFormatMark = 35;

bool sameMonth(std::string_view monthText, int month) { return numberOf(monthText) == month; }

}  // namespace

std::string settlementFile(std::string_view yearText) {
    return std::string(kPurchaseFolder) + "\\" + std::string(yearText) + "结款状况.bat";
}

SettlementReadStatus readSettlementFile(std::string_view path,
                                        std::vector<SupplierSettlementRecord>& entries) {
    // Cleared before anything can fail, so entries of an earlier read never remain beside Missing
    // or Unreadable.
    entries.clear();
    if (!fileExists(path)) return SettlementReadStatus::Missing;
    std::string bytes;
    if (!readFileBytes(path, bytes)) return SettlementReadStatus::Unreadable;
    forEachRecordLine(bytes, [&](std::string_view, const std::vector<std::string_view>& items, bool) {
        SupplierSettlementRecord& entry = entries.emplace_back();
        // The pointers lead into the entry just added and are used up before the next line's
        // emplace_back can move the entries.
        std::string* fields[3] = {&entry.month, &entry.supplier, &entry.settledFlag};
        // Stops at the shorter of three and the line's length: a line of two items leaves
        // settledFlag empty, which is not settled.
        for (std::size_t i = 0; i < 3 && i < items.size(); ++i) *fields[i] = fromCodePage(items[i]);
        return true;
    });
    return SettlementReadStatus::Read;
}

bool appendSettlement(std::string_view path, int month, std::string_view supplier, bool settled) {
    const std::string line = recordLine({I(month), T(supplier), I(settled ? 1 : 0), T(""), T(""),
                                         I(kSettlementFormatMark)});
    // The folder comes first, so that the append has a place to create the year's file in.
    createFolder(kPurchaseFolder);
    return appendFileContent(path, toCodePage(line + "\r\n"));
}

bool rewriteSettlementFile(std::string_view path,
                           const std::vector<SupplierSettlementRecord>& entries) {
    // The whole text is built before the single replacement, so the entries given must be all of
    // the year's: what is not among them is gone from the file.
    std::string text;
    for (const SupplierSettlementRecord& entry : entries)
        text += recordLine({T(entry.month), T(entry.supplier), T(entry.settledFlag), T(""), T(""),
                            I(kSettlementFormatMark)}) +
                "\r\n";
    return replaceFileContent(path, toCodePage(text));
}

// Takes the first match whatever its flag, whereas isSettled looks through all matches. With
// 3,"A",0 before 3,"A",1 this returns the first, yet isSettled is true.
int findSettlement(const std::vector<SupplierSettlementRecord>& entries, int month,
                   std::string_view supplier) {
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (sameMonth(entries[i].month, month) && entries[i].supplier == supplier)
            return static_cast<int>(i);
    return -1;
}

bool isSettled(const std::vector<SupplierSettlementRecord>& entries, int month,
               std::string_view supplier) {
    for (const SupplierSettlementRecord& entry : entries)
        if (sameMonth(entry.month, month) && entry.supplier == supplier &&
            numberOf(entry.settledFlag) == 1)
            return true;
    return false;
}

std::vector<std::unordered_set<std::string>> settledSuppliersByMonth(
    const std::vector<SupplierSettlementRecord>& entries, std::size_t perMonth, bool& full) {
    // Thirteen sets let month 12 be its own index.
    std::vector<std::unordered_set<std::string>> settled(13);
    full = false;
    for (const SupplierSettlementRecord& entry : entries) {
        const double month = numberOf(entry.month);
        // The month becomes an index below, so 0, 13 and 3.5 are skipped here. The range is tested
        // before the cast, which keeps values too large for an int away from it.
        if (numberOf(entry.settledFlag) != 1 || month < 1 || month > 12 ||
            month != static_cast<int>(month))
            continue;
        std::unordered_set<std::string>& names = settled[static_cast<std::size_t>(month)];
        std::string name = toCodePage(entry.supplier);
        // Repeats are passed over before the limit is tested, so a name already held does not set
        // `full` in a month that is just full.
        if (names.count(name)) continue;
        if (names.size() >= perMonth) {
            full = true;
            // Goes on, because other months may still have room; settlementSuppliers has one limit
            // for all and can stop.
            continue;
        }
        names.insert(std::move(name));
    }
    return settled;
}

std::vector<std::string> settlementSuppliers(const std::vector<SupplierSettlementRecord>& entries,
                                             std::size_t limit, bool& full) {
    std::vector<std::string> names;
    std::unordered_set<std::string> seen;
    full = false;
    for (const SupplierSettlementRecord& entry : entries) {
        // With a limit of 2, the suppliers A, B, A leave `full` false; A, B, C set it.
        if (entry.supplier.empty() || seen.count(entry.supplier)) continue;
        if (names.size() >= limit) {
            full = true;
            break;
        }
        seen.insert(entry.supplier);
        names.push_back(entry.supplier);
    }
    return names;
}

}  // namespace tallyro
