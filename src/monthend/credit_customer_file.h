// The credit-customer file "\月结资料\月结客户.bat": the customers who take
// goods on account and settle month by month, one a line in the order they
// were added, eleven items (name, two phones, fax, address, remark, four
// reserved numbers, format mark 40).  The customer's name is the key: sale
// lines booked on account carry it, and each customer's receipts file is
// named after it.  Readers take every item as text, so fields 7 to 11 may
// hold anything.
#pragma once

#include <string>
#include <vector>

namespace tallyro {

inline constexpr const char* kCreditCustomerFile = "\\月结资料\\月结客户.bat";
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
};

// Missing: no file.  Read: read to its end.  Full: reading stopped at the
// limit (also when the file ends there); the caller shows the limit
// message.  Damaged: a record that does not complete, or a file that
// cannot be opened; the names before it are kept.
enum class CreditCustomerStatus { Missing, Read, Full, Damaged };

// The customers' names in file order, at most kCreditCustomerLimit.
CreditCustomerStatus readCreditCustomerNames(std::vector<std::string>& names);

}  // namespace tallyro
