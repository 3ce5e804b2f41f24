#include "monthend/credit_customer_file.h"

#include "stores/record_file.h"

namespace tallyro {

CreditCustomerRecord CreditCustomerRecord::fromItems(const std::vector<std::string>& items) {
    CreditCustomerRecord r;
    std::string* fields[] = {&r.customerName, &r.phone1,    &r.phone2,    &r.fax,
                             &r.address,      &r.remark,    &r.reserved1, &r.reserved2,
                             &r.reserved3,    &r.reserved4, &r.formatMark};
    for (std::size_t i = 0; i < items.size() && i < std::size(fields); ++i) *fields[i] = items[i];
    return r;
}

CreditCustomerStatus readCreditCustomerNames(std::vector<std::string>& names) {
    names.clear();
    if (!fileExists(kCreditCustomerFile)) return CreditCustomerStatus::Missing;
    RecordReader in;
    if (!in.openForInput(kCreditCustomerFile)) return CreditCustomerStatus::Damaged;
    std::vector<std::string> items;
    try {
        while (!in.atEnd()) {
            in.readItems(kCreditCustomerFieldCount, items);
            names.push_back(std::move(items[0]));
            if (names.size() == static_cast<std::size_t>(kCreditCustomerLimit)) return CreditCustomerStatus::Full;
        }
    } catch (const RecordReadError&) {
        return CreditCustomerStatus::Damaged;
    }
    return CreditCustomerStatus::Read;
}

}  // namespace tallyro
