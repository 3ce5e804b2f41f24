// The repair ticket without a window: the shop's header lines and terms kept
// in "\维修资料\标签.zip", and the order's lines the ticket shows.
//
// The file holds one record of nine quoted texts: the five header lines, the
// terms (their CR LF inside the quotes) and three empty texts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/dates.h"
#include "repairs/repair_store.h"

namespace tallyro {

inline constexpr const char* kTicketFile = "\\维修资料\\标签.zip";
inline constexpr int kTicketFieldCount = 9;

struct RepairSlipHeader {
    std::array<std::string, 5> headerLines;
    std::string termsText;
};

// The last whole record of the file; nothing when the file is missing or
// holds no whole record.
std::optional<RepairSlipHeader> readSlipHeader();

// Replaces the file with one record, creating "\维修资料" when missing.
// Double quotes are left out of every text (the format cannot hold them).
// False when the write failed (reported by the file layer).
bool saveSlipHeader(const RepairSlipHeader& header);

// The ticket labels filled from the order panel, as (label index, text):
// name, phone, goods value, goods, purchase date, repair date and fault.
// The repair date is the registration date, or `today` when that is empty.
std::vector<std::pair<int, std::string>> ticketOrderLines(const RepairRecord& panel, const Date& today);

}  // namespace tallyro
