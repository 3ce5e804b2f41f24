// The credit-customer list of the register as the window shows it, without
// a window: the six captions and each customer's six texts, every cell
// padded with blanks to its column's widest cell + 2 code-page bytes, the
// newest customer on top.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "monthend/credit_customer_file.h"

namespace tallyro {

inline constexpr std::array<const char*, 6> kCustomerCaptions = {"客户名称", "电话号码一", "电话号码二",
                                                                 "传真号码", "地址",       "备注"};

// The caption line, then the customers from the last in the file to the
// first: list line k (from 1) shows customers[size - k].  The customers are
// measured and padded as copies; the table keeps its texts as read.
std::vector<std::string> customerListLines(const std::vector<CreditCustomerRecord>& customers);

}  // namespace tallyro
