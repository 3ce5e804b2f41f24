// The collected orders as the collected list and the spreadsheet export show
// them, without a window: thirteen cells an order, newest first under the
// captions.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "repairs/repair_store.h"

namespace tallyro {

inline constexpr std::array<const char*, 13> kCollectedCaptions = {
    "送修人", "联络电话", "购买日期", "送修商品", "商品金额", "故障现象", "记录日期",
    "修好日期", "维修费", "手续费", "修理位置", "备注", "共计费用"};

// An order's thirteen cells: its twelve texts and the fee sum.  A line break
// in a text (CR LF, CR or LF) becomes one blank, so an order stays one line.
std::vector<std::string> collectedCells(const RepairRecord& order);

struct CollectedList {
    // The caption line, then one line per collected order, newest first;
    // each cell padded with blanks to its column's widest cell + 2 bytes.
    std::vector<std::string> lines;
    // The record index of each collected order in file order: the line at
    // list position k (from 1) belongs to recordIndexes[lines.size() - 1 - k].
    std::vector<int> recordIndexes;
};

CollectedList collectedList(const RepairTable& table);

// The export: the captions, then the collected orders newest first, each
// cell followed by a tab and each line by CR LF.
std::string collectedExport(const RepairTable& table);

}  // namespace tallyro
