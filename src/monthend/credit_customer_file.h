// The credit-customer file "\月结资料\月结客户.bat": the customers who take
// goods on account and settle month by month, one a line in the order they
// were added, eleven items (name, two phones, fax, address, remark, four
// reserved numbers, format mark 40).  The customer's name is the key: sale
// lines booked on account carry it, and each customer's receipts file is
// named after it.  Readers take every item as text, so fields 7 to 11 may
// hold anything; writers always write them 0, 0, 0, 0 and 40.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

inline constexpr const char* kCreditCustomerFile = "\\月结资料\\月结客户.bat";
inline constexpr const char* kMonthEndFolder = "\\月结资料";
inline constexpr int kCreditCustomerFieldCount = 11;
inline constexpr int kCreditCustomerFormatMark = 40;
// The most customers any reader keeps; reaching it is said with the message.
inline constexpr int kCreditCustomerLimit = 32500;
inline constexpr const char* kCreditCustomerLimitMessage =
    "非常抱歉! 本软体最多只能读取 32500 项客户资料，现在读取资料已满";

// One line of the file, its eleven items as texts.
struct CreditCustomerRecord {
    std::string customerName;  // 1  the key
    std::string phone1;        // 2
    std::string phone2;        // 3
    std::string fax;           // 4
    std::string address;       // 5
    std::string remark;        // 6
    std::string reserved1;     // 7  0 as written
    std::string reserved2;     // 8
    std::string reserved3;     // 9
    std::string reserved4;     // 10
    std::string formatMark;    // 11 40 as written

    static CreditCustomerRecord fromItems(const std::vector<std::string>& items);
    // Fields 1 to 6, the ones the register shows and edits.
    static CreditCustomerRecord fromTexts(std::string customerName, std::string phone1,
                                          std::string phone2, std::string fax,
                                          std::string address, std::string remark);
};

// Missing: no file.  Read: every line a customer.  Full: reading stopped at
// the limit (also when the file ends there); the caller shows the limit
// message.  Damaged: some lines give no customer (see KeptLines); every
// other customer is read.  Unreadable: the file cannot be opened.
enum class CreditCustomerStatus { Missing, Read, Full, Damaged, Unreadable };

// The customers' names in file order, at most kCreditCustomerLimit.  The
// file is read strictly a line at a time, one customer a line: a damaged
// line gives no customer, and every other line gives its customer, after
// the damage as before it.
CreditCustomerStatus readCreditCustomerNames(std::vector<std::string>& names);

// The customers with all eleven texts, read as the names are.  `keptLines`
// gets the lines that gave no customer (the damaged lines, named, and the
// lines past the limit), for a rewrite to put back in their places.
// `linesLeftOver` tells whether a rewrite from the table would lose lines
// of the file: it could not be opened, or lines follow past the limit.
CreditCustomerStatus readCreditCustomers(std::vector<CreditCustomerRecord>& customers,
                                         KeptLines* keptLines = nullptr, bool* linesLeftOver = nullptr);

// Appends one customer as a new last line (the file is created when
// missing): its six texts, then 0, 0, 0, 0 and 40.  False when the write
// failed (reported with the file's name; the file is as it was).
bool appendCreditCustomer(const CreditCustomerRecord& customer);

// Rewrites the whole file from the table, every customer but the one at
// `leftOut` (-1: none), each line in the form of the append, and the kept
// lines of the read that gave the table, each in its place byte for byte.
// False when the write failed (reported; the file is as it was).
bool rewriteCreditCustomers(const std::vector<CreditCustomerRecord>& customers, const KeptLines& keptLines,
                            int leftOut = -1);

// ---- Names ----

// The name without blanks (spaces and tabs) at either end.
std::string trimmedCustomerName(std::string_view name);

// Why a name cannot name a customer's own file in "\月结资料\" ("" when it
// can): empty, holding \ / : * ? " < > | or a control character, "." or
// "..", a name the system reserves for a device, or the name of another
// file kept in that folder ("列印记录", "收支分析").
std::string customerFileNameProblem(std::string_view name);

// Why a typed name cannot be added as a new customer ("" when it can): the
// file-name rules, and "月结客户", which the settlement grid takes for "no
// customer chosen".
std::string newCustomerNameProblem(std::string_view name);

// The first customer of that exact name, in file order; -1 when none.
int findCreditCustomer(const std::vector<CreditCustomerRecord>& customers, std::string_view name);

}  // namespace tallyro
