/*
 * Prints a document to a PDF file and recovers from it, through poppler's command-line tools, the
 * words, page sizes and dark pixels that ended up on the page. The PDF on disk is the only state
 * the functions share: the word functions write it, so one of them runs before the page sizes or
 * the ink are asked for by path. Words then pass through the line picker, which sorts them left to
 * right, and on to the cell matcher, which relies on that order. Tool output in points becomes
 * twips on the way in.
 */
#include "support/forms/paper_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

// Inside single quotes the shell takes everything literally except the quote itself, so each one
// closes the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string quotedForShell(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string readerOutput(const std::string& pdfPath) {
    // The error stream is folded into the output so that a failing run's own message lands in the
    // test failure below.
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

// The ampersand comes last: "&amp;lt;" stands for the literal text "&lt;", and decoding the
// ampersand first would turn it into "<".
std::string unescaped(std::string text) {
    static const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [entity, character] : entities)
        for (std::size_t at; (at = text.find(entity)) != std::string::npos;)
            text.replace(at, std::char_traits<char>::length(entity), character);
    return text;
}

// A point is 20 twips, so 72 points give 1440, one inch.
double twipsOf(const std::string& points) { return std::stod(points) * 20; }

std::string numberAfter(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(name + "=\"");
    // A missing attribute reads as zero, which keeps the number conversion in the callers from
    // throwing.
    if (at == std::string::npos) return "0";
    const std::size_t start = at + name.size() + 2;
    return line.substr(start, line.find('"', start) - start);
}

std::string withoutBlanks(const std::string& text) {
    std::string kept;
    for (char c : text)
        if (c != ' ') kept += c;
    return kept;
}

}  // namespace

std::vector<PaperWord> wordsFromPaperCorner(const PrintedDocument& document, const std::string& pdfPath) {
    PdfPrinter pdf(pdfPath);
    std::string error;
    if (!pdf.print(document, error)) {
        ADD_FAILURE() << "no PDF: " << error;
        return {};
    }
    static const std::regex word(
        R"re(<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">(.*)</word>)re");
    std::vector<PaperWord> words;
    // Each page tag moves the count on before that page's words arrive, so the first page's words
    // get 0.
    int page = -1;
    const std::string output = readerOutput(pdfPath);
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        // The last line may end without a line break.
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        start = end + 1;
        if (line.find("<page ") != std::string::npos) ++page;
        std::smatch found;
        if (!std::regex_search(line, found, word)) continue;
        words.push_back({std::max(page, 0), twipsOf(found[1]), twipsOf(found[2]), twipsOf(found[3]),
                         twipsOf(found[4]), unescaped(found[5])});
    }
    return words;
}

// Drawing operations count from the printable area's corner, or on a
// sheet's paper from the paper's.
std::vector<PaperWord> wordsOnPaper(const PrintedDocument& document, const std::string& pdfPath) {
    std::vector<PaperWord> words = wordsFromPaperCorner(document, pdfPath);
    const double origin = document.onSheet() ? 0 : Printer::kUnprintableMargin;
    for (PaperWord& w : words) {
        // All four edges move by the same amount, so a box keeps its size; a word inside the
        // unprintable margin gets negative coordinates.
        w.left -= origin;
        w.right -= origin;
        w.top -= origin;
        w.bottom -= origin;
    }
    return words;
}

// Goes by the page tags alone, so a page without words still counts. A page of 595 by 842 points
// comes out as 11900 by 16840 twips.
std::vector<PaperPage> pagesOfPdf(const std::string& pdfPath) {
    std::vector<PaperPage> pages;
    const std::string output = readerOutput(pdfPath);
    for (std::size_t at = output.find("<page "); at != std::string::npos; at = output.find("<page ", at + 1)) {
        const std::string line = output.substr(at, output.find('>', at) - at);
        pages.push_back({twipsOf(numberAfter(line, "width")), twipsOf(numberAfter(line, "height"))});
    }
    return pages;
}

int inkOnPaper(const std::string& pdfPath, const PaperWord& word) {
    constexpr int kDotsPerInch = 144;
    // Pages count from 0 here and from 1 in the tool.
    const std::string page = std::to_string(word.page + 1);
    const std::string picture = pdfPath + ".page" + page;
    // With -singlefile the tool adds only the extension to the given name, no page number, so the
    // picture can be opened by a known name.
    const std::string command = "pdftoppm -gray -r " + std::to_string(kDotsPerInch) + " -f " + page + " -l " + page +
                                " -singlefile " + quotedForShell(pdfPath) + " " + quotedForShell(picture);
    if (std::system(command.c_str()) != 0) {
        ADD_FAILURE() << "pdftoppm (poppler-utils) could not draw " << pdfPath;
        return 0;
    }
    FILE* file = std::fopen((picture + ".pgm").c_str(), "rb");
    if (!file) return 0;
    int width = 0, height = 0, top = 0;
    // A binary grey picture starts with its width, height and largest grey value; the pixels
    // follow row by row, one byte each.
    if (std::fscanf(file, "P5 %d %d %d", &width, &height, &top) != 3) {
        std::fclose(file);
        return 0;
    }
    std::fgetc(file);  // the one blank after the header
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const std::size_t read = std::fread(pixels.data(), 1, pixels.size(), file);
    std::fclose(file);
    if (read != pixels.size()) return 0;
    const double dotsPerTwip = kDotsPerInch / 1440.0;
    // At 0.1 dot per twip, a box from 1003 to 1207 covers columns 100 up to but not including 121.
    // Rounding outward keeps partly covered edge pixels, and clamping to the picture keeps the
    // indexes inside the buffer.
    const int x1 = std::max(0, static_cast<int>(word.left * dotsPerTwip));
    const int x2 = std::min(width, static_cast<int>(std::ceil(word.right * dotsPerTwip)));
    const int y1 = std::max(0, static_cast<int>(word.top * dotsPerTwip));
    const int y2 = std::min(height, static_cast<int>(std::ceil(word.bottom * dotsPerTwip)));
    int ink = 0;
    for (int y = y1; y < y2; ++y)
        for (int x = x1; x < x2; ++x) ink += pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] < 128;
    return ink;
}

// A word's box starts at the top of its face's glyphs: near the line's top,
// well within half the closest line pitch the printouts use.
std::vector<PaperWord> wordsOfLine(const std::vector<PaperWord>& words, int page, double top) {
    // In twips, 5 points either way: a line at 1000 takes words whose top lies between 900 and
    // 1100, both ends excluded. The words and the line's top must count from the same corner.
    constexpr double kNear = 100;
    std::vector<PaperWord> line;
    for (const PaperWord& w : words)
        if (w.page == page && std::abs(w.top - top) < kNear) line.push_back(w);
    std::sort(line.begin(), line.end(), [](const PaperWord& a, const PaperWord& b) { return a.left < b.left; });
    return line;
}

// Cells "Jan 2", "" and "5" against the words Jan, 2, 5: the first cell takes two words, its left
// edge from Jan and its right edge from 2, and the last takes 5. The empty cell gets no entry, so
// the result can be shorter than the list of cells.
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
            // What is gathered so far must begin the cell's text. A word reaching past the cell's
            // end fails here too, being longer than what is left to compare.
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
    // Runs of blanks, leading and trailing ones included, give no empty pieces. After a last piece
    // that reaches the text's end, the start becomes npos and the search ends the loop.
    while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
        const std::size_t end = text.find(' ', start);
        pieces.push_back(text.substr(start, end - start));
        start = end;
    }
    return pieces;
}

}  // namespace tallyro::forms::testing
