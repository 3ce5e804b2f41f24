// The rules of the list-print dialog that need no window: the print subject
// codes with their empty-list messages, the checks of the copy count and
// the font sizes the user types, and the message of a failed print.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kNoPrintSubject = "查无列印主题_无法列印";
inline constexpr const char* kListPrintMessageTitle = "问题提示";

struct ListPrintSubject {
    int code;
    const char* emptyListMessage;
};

// The subjects the dialog prints, by code (there is no code 5).
const std::vector<ListPrintSubject>& listPrintSubjects();
// The subject of a code; nothing for 0 and for a code outside the table.
std::optional<ListPrintSubject> listPrintSubject(int code);

// The dialog's tag read as a code: a whole number, blanks around it allowed;
// empty or any other text is 0.
int printSubjectCode(std::string_view tag);

// The font sizes offered for the title and for the list lines.
const std::vector<std::string>& printFontSizes();
inline constexpr const char* kDefaultTitleSize = "12";
inline constexpr const char* kDefaultLineSize = "10";

// The copy count box: the keys it takes, and one copy more or fewer (never
// below 1 going down), written back as plain digits.
bool copiesKeyAccepted(int keyAscii);
std::string oneCopyMore(std::string_view copies);
std::string oneCopyFewer(std::string_view copies);

// The copy count to print: a number rounded to the nearest whole number,
// from 1 to kMostCopies; nothing for anything else.
inline constexpr int kMostCopies = 9999;
std::optional<int> copiesToPrint(std::string_view copies);

// Tells the user that a print failed, with the printer's error and the
// advice to check the printer and print again.
void reportFailedPrint(std::string_view error);

// A font size to print with: a number of points from 1 to kLargestFontSize.
inline constexpr double kLargestFontSize = 400;
std::optional<double> fontSizeToPrint(std::string_view size);

}  // namespace tallyro
