// The supplier settlement files: for one year, "\进货资料\<year>年结款状况.bat"
// holds one line per supplier and month whose settlement was ever recorded:
// month, supplier, flag (1 settled, 0 not), two empty texts and the mark 35.
// A first record of a pair is appended with the month and flag bare; a
// change rewrites the file with them quoted.  Both read back alike, as text.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace tallyro {

inline constexpr int kSettlementFieldCount = 6;
inline constexpr const char* kSettledFlag = "1";
inline constexpr const char* kUnsettledFlag = "0";

struct SupplierSettlementRecord {
    std::string month;        // "3"
    std::string supplier;
    std::string settledFlag;  // "1" or "0"

    friend bool operator==(const SupplierSettlementRecord&, const SupplierSettlementRecord&) = default;
};

// "\进货资料\2024年结款状况.bat" for the year text "2024年".
std::string settlementFile(std::string_view yearText);

enum class SettlementReadStatus {
    Missing,     // no file: no entries
    Read,        // every line read
    Unreadable,  // the file exists but cannot be opened: no entries
};

// Reads every line of the file in order, the first three texts of each (a
// short line leaves the missing ones empty): a busy year's last months are
// appended last.
SettlementReadStatus readSettlementFile(std::string_view path,
                                        std::vector<SupplierSettlementRecord>& entries);

// Appends a first record of a pair: 3,"A",1,"","",35.  False when the write
// failed (reported).
bool appendSettlement(std::string_view path, int month, std::string_view supplier, bool settled);

// Rewrites the file from the entries: "3","A","0","","",35 a line.  False
// when the write failed (reported; the file is as it was).
bool rewriteSettlementFile(std::string_view path,
                           const std::vector<SupplierSettlementRecord>& entries);

// The first entry of the month (compared by numeric value) and supplier
// (exact text); -1 when there is none.
int findSettlement(const std::vector<SupplierSettlementRecord>& entries, int month,
                   std::string_view supplier);

// Whether an entry of the month says the supplier is settled.
bool isSettled(const std::vector<SupplierSettlementRecord>& entries, int month,
               std::string_view supplier);

// The suppliers settled in each month 1 to 12 (index 0 unused), at most
// `perMonth` a month, as code-page bytes so that undecoded lines can be
// looked up.  `full` is set when a month had more.
std::vector<std::unordered_set<std::string>> settledSuppliersByMonth(
    const std::vector<SupplierSettlementRecord>& entries, std::size_t perMonth, bool& full);

// The distinct non-empty suppliers of the entries in order of first
// appearance, at most `limit`; `full` is set when there were more.
std::vector<std::string> settlementSuppliers(const std::vector<SupplierSettlementRecord>& entries,
                                             std::size_t limit, bool& full);

}  // namespace tallyro
