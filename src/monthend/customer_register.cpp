/*
 * Lays the customers out in two passes: the first widens the columns by every customer's cells,
 * the second pads the lines. The header line also needs the final widths, so it is made between
 * the two.
 */
#include "monthend/customer_register.h"

#include <string_view>

#include "stores/text_routines.h"

namespace tallyro {

namespace {

std::array<std::string_view, 6> shownCells(const CreditCustomerRecord& c) {
    return {c.customerName, c.phone1, c.phone2, c.fax, c.address, c.remark};
}

}  // namespace

std::vector<std::string> customerListLines(const std::vector<CreditCustomerRecord>& customers) {
    AlignedColumns columns(std::vector<std::string>(kCustomerCaptions.begin(), kCustomerCaptions.end()));
    // Six widths a customer in one flat array: cell k of customer i is at 6 * i + k.
    std::vector<std::size_t> cellWidths(customers.size() * kCustomerCaptions.size());
    for (std::size_t i = 0; i < customers.size(); ++i)
        columns.widen(shownCells(customers[i]), &cellWidths[i * kCustomerCaptions.size()]);

    std::vector<std::string> lines;
    lines.reserve(customers.size() + 1);
    lines.push_back(columns.headerLine());
    // Testing before the decrement lets the unsigned index reach 0 without wrapping, and an empty
    // table gives the header alone.
    for (std::size_t i = customers.size(); i-- > 0;)
        lines.push_back(columns.lineOf(shownCells(customers[i]), &cellWidths[i * kCustomerCaptions.size()]));
    return lines;
}

}  // namespace tallyro
