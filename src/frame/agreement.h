// The terms of use and the agreement flag file "\同意使用条约": one record of
// three texts, written once when the user accepts the terms.
#pragma once

#include <string>

namespace tallyro {

inline constexpr const char* kAgreementFile = "\\同意使用条约";
inline constexpr const char* kOlderAgreementFile = "\\已经同意使用条约";

// The terms as the agreement window shows them (CR LF between lines).
const std::string& termsOfUse();
const std::string& agreementThanks();

// The date as the system writes a short date: "2026/12/12".
std::string shortDateText();

// Creates each missing data folder in order.  A folder that cannot be made
// is reported by name and the program ends (nothing further is done).
void createDataFolders();

// Writes the flag file: "同意使用条约", "同意时间" + today's short date, and
// the terms.  A failure is reported by name and the program ends.
void writeAgreementRecord(const std::string& terms);

}  // namespace tallyro
