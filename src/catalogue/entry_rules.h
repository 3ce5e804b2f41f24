// The rules of the catalogue window's entry form that need no window: which
// characters each kind of field takes, how a typed number is tidied, when
// a sale deadline is complete, and the year and day lists of the deadline
// box.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

// The character classes of the entry fields.
enum class EntryKeys {
    Text,     // everything but the double quote and Ctrl+V
    Remark,   // everything but the double quote
    Digits,   // 0-9, Enter, Backspace, Tab and Esc
    Decimal,  // as Digits, and the point
    None,     // nothing at all (the deadline is picked, never typed)
};

// Sets keyAscii to 0 when the class does not take the character.
void filterEntryKey(EntryKeys keys, int& keyAscii);

// The number a field holds, written back plainly: "012" is 12, "1.50" 1.5,
// "5." 5, "." 0, "3.2.1" 3.2.
std::string tidiedNumber(std::string_view text);

// Neither empty nor a single blank.
bool isFilledIn(std::string_view text);

// A deadline as the date box writes it: more than 8 characters that read as
// a real date.
bool isCompleteDeadline(std::string_view text);

// The deadline box's years: "2006年" up to six years after `currentYear`.
std::vector<std::string> deadlineYears(int currentYear);

// "1日" to the last day of the month named by the box texts ("2012年",
// "2月"); nothing when they name no month.
std::vector<std::string> dayItems(std::string_view yearText, std::string_view monthText);

}  // namespace tallyro
