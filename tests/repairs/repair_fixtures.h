// Repair-file lines for the repairs tests, as the window writes them.
#pragma once

#include <string>
#include <vector>

#include "support/test_support.h"

namespace tallyro::test {

struct Order {
    std::string status = "0";
    std::string customer = "王小明";
    std::string phone = "13800000000";
    std::string goods = "手机";
    std::string fault = "不开机";
    std::string registered = "2026年11月5日";
    std::string repaired;
    std::string repairFee;
    std::string handlingFee;
    std::string place;
    std::string purchased = "2025年1月2日";
    std::string value = "1999";
    std::string remark;
};

// An order's line as a rewrite writes it (UTF-8, without its line end).
inline std::string rewrittenLine(const Order& o) {
    std::string line;
    for (const std::string* text : {&o.status, &o.customer, &o.phone, &o.purchased, &o.goods, &o.value, &o.fault,
                                    &o.remark, &o.registered, &o.repaired, &o.repairFee, &o.handlingFee, &o.place})
        line += "\"" + *text + "\",";
    return line + "\"\",30";
}

// Code-page bytes of the lines, each ended by CR LF.
inline std::string fileOf(const std::vector<std::string>& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += gbk(line) + "\r\n";
    return bytes;
}

// `count` orders of one status, goods named "<prefix>1", "<prefix>2", ...
inline std::vector<std::string> ordersOf(int count, const std::string& status, const std::string& prefix) {
    std::vector<std::string> lines;
    for (int i = 1; i <= count; ++i) {
        Order o;
        o.status = status;
        o.goods = prefix + std::to_string(i);
        lines.push_back(rewrittenLine(o));
    }
    return lines;
}

}  // namespace tallyro::test
