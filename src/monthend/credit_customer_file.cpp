/*
 * Turns the lines of the customer file into records and back, and judges names before they serve
 * as keys or file names. Both readers share one line loop, which counts customers against the
 * limit while the lines that give no customer gather in a KeptLines. A full read also hands each
 * line to a cache shared by the whole file, under the customer's position in the table. A rewrite
 * asks for lines by that same position, so the table's order must still be that of the last full
 * read.
 */
#include "monthend/credit_customer_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>

#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The line each customer was read from: each text a rewrite writes as it was
// read takes the bytes it was read from, so a customer nobody changed keeps
// its bytes.
RecordLineCache customerLines;

// The order is the item order of a line, and callers fill the fields by index, so moving an entry
// would put texts into the wrong fields. The pointers lead into `c` itself and go stale when a
// growing vector moves its records, so the reader asks for them afresh for each customer.
template <typename Customer>
auto fieldsOf(Customer& c) {
    return std::array{&c.customerName, &c.phone1,    &c.phone2,    &c.fax,       &c.address, &c.remark,
                      &c.reserved1,    &c.reserved2, &c.reserved3, &c.reserved4, &c.formatMark};
}

// Reads the file a line at a time, handing each sound line's items and the
// line itself to `keep`, up to the limit.
using KeepCustomer = std::function<void(const std::vector<std::string_view>& items, std::string_view line)>;
// Both pointers may be null; without `keptLines` a local one does the line splitting and its
// findings are dropped on return. The outputs are reset before the first return, so a missing file
// leaves nothing from an earlier read.
CreditCustomerStatus readCustomerLines(const KeepCustomer& keep, KeptLines* keptLines, bool* linesLeftOver) {
    if (linesLeftOver) *linesLeftOver = false;
    KeptLines kept;
    KeptLines& lines = keptLines ? *keptLines : kept;
    lines.clear();
    if (!fileExists(kCreditCustomerFile)) return CreditCustomerStatus::Missing;
    std::string bytes;
    if (!readFileBytes(kCreditCustomerFile, bytes)) {
        if (linesLeftOver) *linesLeftOver = true;
        return CreditCustomerStatus::Unreadable;
    }
    int count = 0;
    lines.read(bytes, kCreditCustomerFieldCount,
               [&](std::string_view line, const std::vector<std::string_view>& items) {
                   keep(items, line);
                   // Customer 32500 is still handed to `keep`, and only then does the false result
                   // end the taking, so `count` never passes the limit.
                   return ++count < kCreditCustomerLimit;
               });
    if (linesLeftOver) *linesLeftOver = lines.keptPastTheTable();
    // Tested before damage, so a file with both reports Full, and its damaged lines show only in
    // `keptLines`. Whether lines really follow past the limit is told by `linesLeftOver`, not by
    // this status.
    if (count == kCreditCustomerLimit) return CreditCustomerStatus::Full;
    return lines.damagedLines().empty() ? CreditCustomerStatus::Read : CreditCustomerStatus::Damaged;
}

// A record's own reserved fields and format mark are ignored here, so one from fromTexts, which
// leaves them empty, is written just like one read from the file.
std::vector<Item> customerItems(const CreditCustomerRecord& c) {
    return {oneLineText(c.customerName), oneLineText(c.phone1), oneLineText(c.phone2), oneLineText(c.fax), oneLineText(c.address),
            oneLineText(c.remark),
            I(0), I(0), I(0), I(0), I(kCreditCustomerFormatMark)};
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string upperAscii(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because std::toupper is undefined for negative values,
    // which bytes from 0x80 up give where char is signed.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 name devices, whatever follows a dot.
bool isDeviceName(std::string_view name) {
    // Cuts at the first dot and then drops blanks before it: "nul .txt" becomes "NUL", and
    // "com1.a.b" becomes "COM1". Without a dot, find gives npos and substr takes the whole name.
    std::string base = upperAscii(name.substr(0, name.find('.')));
    while (!base.empty() && isBlank(base.back())) base.pop_back();
    static const std::array<const char*, 4> kDevices = {"CON", "PRN", "AUX", "NUL"};
    for (const char* device : kDevices)
        if (base == device) return true;
    // The length test comes first and so guards base[3]; it also lets "COM10" pass as an ordinary
    // name, as the digit range does "COM0".
    return base.size() == 4 && (base.starts_with("COM") || base.starts_with("LPT")) && base[3] >= '1' &&
           base[3] <= '9';
}

}  // namespace

CreditCustomerRecord CreditCustomerRecord::fromItems(const std::vector<std::string>& items) {
    CreditCustomerRecord r;
    const auto fields = fieldsOf(r);
    // Stops at the shorter of the two: surplus items are ignored, and fields without an item stay
    // empty.
    for (std::size_t i = 0; i < items.size() && i < std::size(fields); ++i) *fields[i] = items[i];
    return r;
}

CreditCustomerRecord CreditCustomerRecord::fromTexts(std::string customerName, std::string phone1,
                                                     std::string phone2, std::string fax,
                                                     std::string address, std::string remark) {
    CreditCustomerRecord r;
    r.customerName = std::move(customerName);
    r.phone1 = std::move(phone1);
    r.phone2 = std::move(phone2);
    r.fax = std::move(fax);
    r.address = std::move(address);
    r.remark = std::move(remark);
    return r;
}

// Leaves the line cache alone, so names can be read between a full read and its rewrite without
// disturbing the cached lines.
CreditCustomerStatus readCreditCustomerNames(std::vector<std::string>& names) {
    names.clear();
    return readCustomerLines(
        [&names](const std::vector<std::string_view>& items, std::string_view) {
            names.push_back(fromCodePage(items[0]));
        },
        nullptr, nullptr);
}

CreditCustomerStatus readCreditCustomers(std::vector<CreditCustomerRecord>& customers, KeptLines* keptLines,
                                         bool* linesLeftOver) {
    customers.clear();
    return readCustomerLines(
        [&customers](const std::vector<std::string_view>& items, std::string_view line) {
            CreditCustomerRecord& customer = customers.emplace_back();
            const auto fields = fieldsOf(customer);
            // Indexes all eleven items without a length check, relying on the line loop to pass on
            // only lines split into kCreditCustomerFieldCount items.
            for (std::size_t i = 0; i < std::size(fields); ++i) *fields[i] = fromCodePage(items[i]);
            // Comes after the fields are filled, because the cache is given the finished texts
            // together with the line they came from. The new customer is already in the table,
            // hence size() - 1: the first one gets index 0.
            customerLines.keepLoadedLine(customers.size() - 1, fieldsOf(customer), line);
        },
        keptLines, linesLeftOver);
}

bool appendCreditCustomer(const CreditCustomerRecord& customer) {
    createFolder(kMonthEndFolder);
    RecordWriter out;
    out.openForAppend(kCreditCustomerFile, LineEnds::EndEveryRecord);
    out.writeRecord(customerItems(customer));
    // The result of closeFile stands for the whole append; the steps before it are not checked one
    // by one.
    return out.closeFile();
}

bool rewriteCreditCustomers(const std::vector<CreditCustomerRecord>& customers, const KeptLines& keptLines,
                            int leftOut) {
    createFolder(kMonthEndFolder);
    RecordWriter out;
    out.openForOutput(kCreditCustomerFile);
    keptLines.write(out.bytes(), customers.size(), [&](std::size_t i, std::string& bytes) {
        // Returning without adding bytes drops this customer while `i` keeps counting. With
        // `leftOut` 1, customer 2 is still looked up in the cache as 2; erasing it from the table
        // beforehand would shift every later customer by one.
        if (static_cast<int>(i) == leftOut) return;
        customerLines.appendLine(bytes, i, [&](std::string& line) {
            appendToCodePage(recordLine(customerItems(customers[i])), line);
        });
        bytes += "\r\n";
    }, out.linesAsTheyStand());
    return out.closeFile();
}

// ---- Names ----

std::string trimmedCustomerName(std::string_view name) {
    while (!name.empty() && isBlank(name.front())) name.remove_prefix(1);
    while (!name.empty() && isBlank(name.back())) name.remove_suffix(1);
    return std::string(name);
}

// The first rule broken gives the message, so a name of tabs alone is reported as blank and not as
// holding control characters. The name is judged as given, not trimmed: blanks around other text
// pass.
std::string customerFileNameProblem(std::string_view name) {
    if (trimmedCustomerName(name).empty()) return "客户名称不可空白";
    // `c` is unsigned so that bytes from 0x80 up are not negative, which would make them pass for
    // control characters in the test below 0x20.
    for (unsigned char c : name) {
        if (c < 0x20 || c == 0x7F) return "客户名称不可含有控制字元";
        if (std::string_view("\\/:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos)
            return "客户名称不可含有 \\ / : * ? \" < > | 等符号";
    }
    if (name == "." || name == "..") return "客户名称不可为 . 或 ..";
    // Device names match in either case and with any ending, while the two file names are compared
    // exactly.
    if (isDeviceName(name) || name == "列印记录" || name == "收支分析")
        return "( " + std::string(name) + " ) 是系统保留的名称，请改用其他客户名称";
    return {};
}

// The extra name is refused only here, so a customer already stored under it can still have a
// receipts file, which is checked by customerFileNameProblem alone.
std::string newCustomerNameProblem(std::string_view name) {
    std::string problem = customerFileNameProblem(name);
    if (problem.empty() && name == "月结客户")
        problem = "( 月结客户 ) 是系统保留的名称，请改用其他客户名称";
    return problem;
}

// Blanks and case count in the comparison. The -1 for no match is also the value with which
// rewriteCreditCustomers leaves nobody out.
int findCreditCustomer(const std::vector<CreditCustomerRecord>& customers, std::string_view name) {
    const auto found = std::find_if(customers.begin(), customers.end(),
                                    [name](const CreditCustomerRecord& c) { return c.customerName == name; });
    return found == customers.end() ? -1 : static_cast<int>(found - customers.begin());
}

}  // namespace tallyro
