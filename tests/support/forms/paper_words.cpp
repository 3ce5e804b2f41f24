#include "support/forms/paper_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>

namespace tallyro::forms::testing {

namespace {

// The Qt printer with its document handed over directly: a recorded
// document goes to paper as the program's would.
class PdfPrinter : public QtPrinter {
public:
    explicit PdfPrinter(const std::string& path) { setPdfFile(path); }
    bool print(const PrintedDocument& document, std::string& error) { return deliver(document, error); }
};

std::string quotedForShell(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string readerOutput(const std::string& pdfPath) {
    const std::string command = "pdftotext -bbox " + quotedForShell(pdfPath) + " - 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {};
    std::string output;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
    const int status = pclose(pipe);
    if (status != 0) {
        ADD_FAILURE() << "pdftotext (poppler-utils) could not read " << pdfPath << ": " << output;
        return {};
    }
    return output;
}

std::string unescaped(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::char_traits<char>::length(entity), character);
    return text;
}

// Points from the paper's corner to twips from the printable area's.
double twipsOnPage(const std::string& points) { return std::stod(points) * 20 - Printer::kUnprintableMargin; }

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ') kept += c;
    return kept;
}

}  // namespace

std::vector<PaperWord> wordsOnPaper(const PrintedDocument& document, const std::string& pdfPath) {
    PdfPrinter pdf(pdfPath);
    std::string error;
    if (!pdf.print(document, error)) {
        ADD_FAILURE() << "no PDF: " << error;
        return {};
    }
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*)</word>)re");
    std::vector<PaperWord> words;
    int page = -1;
    const std::string output = readerOutput(pdfPath);
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch found;
        if (!std::regex_search(line, found, word)) continue;
        words.push_back({std::max(page, 0), twipsOnPage(found[1]), twipsOnPage(found[2]), twipsOnPage(found[3]),
                         twipsOnPage(found[4]), unescaped(found[5])});
    }
    return words;
}

// A word's box starts at the top of its face's glyphs: near the line's top,
// well within half the closest line pitch the printouts use.
std::vector<PaperWord> wordsOfLine(const std::vector<PaperWord>& words, int page, double top) {
    constexpr double kNear = 100;
    std::vector<PaperWord> line;
    for (const PaperWord& w : words)
        if (w.page == page && std::abs(w.top - top) < kNear) line.push_back(w);
    std::sort(line.begin(), line.end(), [](const PaperWord& a, const PaperWord& b) { return a.left < b.left; });
    return line;
}

std::optional<std::vector<CellOnPaper>> cellsOnPaper(const std::vector<PaperWord>& line,
                                                     const std::vector<std::string>& cells) {
    std::vector<CellOnPaper> placed;
    std::size_t next = 0;
    for (const std::string& cell : cells) {
        const std::string wanted = withoutBlanks(cell);
        if (wanted.empty()) continue;
        CellOnPaper on{cell, 0, 0};
        std::string made;
        while (made.size() < wanted.size()) {
            if (next == line.size()) return std::nullopt;
            const PaperWord& w = line[next++];
            if (made.empty()) on.left = w.left;
            made += withoutBlanks(w.text);
            on.right = w.right;
            if (wanted.compare(0, made.size(), made) != 0) return std::nullopt;
        }
        placed.push_back(on);
    }
    if (next != line.size()) return std::nullopt;  // a word no cell holds
    return placed;
}

std::vector<std::string> blankSeparated(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t end = text.find(' ', start);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace tallyro::forms::testing
