// The rules of the list-print dialog that need no window: the print subject
// codes with their empty-list messages, the checks of the copy count and
// the font sizes the user types, and the message of a failed print.
#pragma once

#include <functional>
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
// below 1 going down), written back as plain digits.  One more past
// kMostCopies is the box's to refuse, as a digit typed past it is.
bool copiesKeyAccepted(int keyAscii);
std::string oneCopyMore(std::string_view copies);
std::string oneCopyFewer(std::string_view copies);

// The copy count to print: a number rounded to the nearest whole number,
// from 1 to kMostCopies; nothing for anything else.
inline constexpr int kMostCopies = 9999;
std::optional<int> copiesToPrint(std::string_view copies);

// Fitting the list to the paper's width: the list lines step down in size
// until the widest one fits, never below kSmallestLineSize; then its words
// give way (below); the user is asked before a list whose figures alone are
// too wide even so is printed cut.
inline constexpr double kSmallestLineSize = 6;
inline constexpr const char* kListTooWide =
    "清单宽度超过纸张，缩小至 6 号字仍有部分栏位无法列印，是否继续列印?";
inline constexpr const char* kListTooWideTitle = "列印提示";

// The sizes to try, largest first: the chosen one, the dialog's sizes below
// it, then the whole sizes below those down to kSmallestLineSize.
std::vector<double> lineSizesToTry(double chosen);

struct LineSizeFit {
    double size;  // the size to print the lines at
    bool fits;    // false: even the smallest size tried is too wide
};
// The largest of lineSizesToTry(chosen) at which the widest line
// (widestAt(size)) is no wider than `room`; else the smallest, not fitting.
LineSizeFit fittingLineSize(double chosen, double room, const std::function<double(double size)>& widestAt);

// ---- Words giving way to figures ----
// A list too wide for the paper even at kSmallestLineSize keeps every
// figure whole: its columns of words (names, categories, specs, suppliers)
// give up width, their longest cells cut with "…", as little as the paper
// needs; figures, codes and dates are never cut.

// A column of a list whose lines are aligned by blanks (as the windows pad
// their cells to code-page byte widths): where it starts, in code-page
// bytes from the line's start, and whether it holds words.
struct ListColumn {
    std::size_t start = 0;
    bool words = false;
};
// The columns of the lines: a column starts after two or more places that
// are blank in every line (or past its end).  A column holds words when a
// cell below the first line holds anything but a figure, a code or a date.
std::vector<ListColumn> listColumnsOf(const std::vector<std::string>& lines);

// The lines with every cell of a word column wider than `room` code-page
// bytes cut to it ("…" at its end, which takes two), the columns after it
// moved so that they stay aligned, each as far after its column's widest
// cell as before.
class ListWordCutter {
public:
    ListWordCutter(const std::vector<std::string>& lines, std::vector<ListColumn> columns);
    bool hasWords() const;
    // The widest a word column's cell is: a room this wide cuts nothing.
    std::size_t widestWords() const;
    std::string line(std::size_t index, std::size_t room) const;
    // The line that is widest whatever the room (its last cell the widest).
    std::size_t widestLine() const { return widestLine_; }

private:
    std::vector<std::vector<std::string>> cells_;
    std::vector<ListColumn> columns_;
    std::vector<std::size_t> widths_, after_;
    std::size_t widestLine_ = 0;
};

// The largest room (at least 2, the width of "…") at which `widthAt(room)`,
// the width of the widest line so cut, is at most `width`; nothing when
// not even the narrowest room fits.
std::optional<std::size_t> wordRoomFitting(std::size_t widest, double width,
                                           const std::function<double(std::size_t room)>& widthAt);

// Tells the user that a print failed, with the printer's error and the
// advice to check the printer and print again.
void reportFailedPrint(std::string_view error);

// A font size to print with: a number of points from 1 to kLargestFontSize.
inline constexpr double kLargestFontSize = 400;
std::optional<double> fontSizeToPrint(std::string_view size);

}  // namespace tallyro
