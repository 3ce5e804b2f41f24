#include "frame/list_print.h"

#include <algorithm>
#include <cmath>

#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one decimal point and at least one digit; no sign.
std::optional<double> plainNumber(std::string_view text) {
    text = trimmed(text);
    bool point = false, digit = false;
    for (char c : text) {
        if (isDigit(c)) {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digit) return std::nullopt;
    return numberOf(text);
}

}  // namespace

const std::vector<ListPrintSubject>& listPrintSubjects() {
    static const std::vector<ListPrintSubject> subjects = {
        {1, "商品资料是空白_无法列印"},   {2, "资料是空白_无法列印"},
        {3, "资料是空白_无法列印"},       {4, "清单资料是空白_无法列印"},
        {6, "清单资料是空白_无法列印"},   {7, "清单资料是空白_无法列印"},
        {8, "库存资料是空白_无法列印"},   {9, "通讯簿资料是空白_无法列印"},
        {10, "进货清单空白_无法列印"},
    };
    return subjects;
}

std::optional<ListPrintSubject> listPrintSubject(int code) {
    for (const ListPrintSubject& subject : listPrintSubjects())
        if (subject.code == code) return subject;
    return std::nullopt;
}

int printSubjectCode(std::string_view tag) {
    tag = trimmed(tag);
    if (tag.empty() || tag.size() > 9) return 0;
    int code = 0;
    for (char c : tag) {
        if (!isDigit(c)) return 0;
        code = code * 10 + (c - '0');
    }
    return code;
}

const std::vector<std::string>& printFontSizes() {
    static const std::vector<std::string> sizes = {"8", "9", "10", "11", "12", "14", "16", "18", "20", "22"};
    return sizes;
}

bool copiesKeyAccepted(int keyAscii) {
    return (keyAscii >= '0' && keyAscii <= '9') || keyAscii == 8 || keyAscii == 9 || keyAscii == 13 ||
           keyAscii == 27;
}

// Never past the most copies printed: the box keeps that figure.
std::string oneCopyMore(std::string_view copies) {
    return numberText(std::min(std::floor(numberOf(copies)) + 1, static_cast<double>(kMostCopies)));
}

std::string oneCopyFewer(std::string_view copies) {
    const double count = std::floor(numberOf(copies));
    return count > 1 ? numberText(count - 1) : std::string(copies);
}

std::optional<int> copiesToPrint(std::string_view copies) {
    std::optional<double> number = plainNumber(copies);
    if (!number) return std::nullopt;
    const double whole = static_cast<double>(roundHalfEven(*number));
    if (whole < 1 || whole > kMostCopies) return std::nullopt;
    return static_cast<int>(whole);
}

void reportFailedPrint(std::string_view error) {
    showExclamation("列印失败 : " + std::string(error) + "\r\n请检查印表机后再按一次 [列印]",
                    kListPrintMessageTitle);
}

std::vector<double> lineSizesToTry(double chosen) {
    std::vector<double> sizes = {chosen};
    for (auto size = printFontSizes().rbegin(); size != printFontSizes().rend(); ++size)
        if (numberOf(*size) < sizes.back()) sizes.push_back(numberOf(*size));
    for (double whole = std::ceil(sizes.back()) - 1; whole >= kSmallestLineSize; --whole) sizes.push_back(whole);
    return sizes;
}

LineSizeFit fittingLineSize(double chosen, double room, const std::function<double(double size)>& widestAt) {
    const std::vector<double> sizes = lineSizesToTry(chosen);
    for (double size : sizes)
        if (widestAt(size) <= room) return {size, true};
    return {sizes.back(), false};
}

std::optional<double> fontSizeToPrint(std::string_view size) {
    std::optional<double> number = plainNumber(size);
    if (!number || *number < 1 || *number > kLargestFontSize) return std::nullopt;
    return number;
}

}  // namespace tallyro
