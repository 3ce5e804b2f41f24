// Every character the code page stores in two bytes takes a full em, as 宋体
// draws it, also where the face standing for it draws it narrower (the Ming
// face draws × ÷ ° ± · § and the pinyin vowels half an em wide, the Noto
// faces Greek and Cyrillic letters): measured so, and drawn so on every
// route, so that lines aligned by their byte counts line up.
#include "platform/codepage.h"
#include "platform/forms/fonts.h"
#include "support/forms/forms_testing.h"
#include "support/forms/paper_words.h"

namespace tallyro::forms {
namespace {

using testing::CellOnPaper;
using testing::PaperWord;
using testing::ShownFormTest;
using testing::shownColumnStarts;

const char* const kNarrowInTheirFaces[] = {"×", "÷", "°", "±", "·", "§", "ā", "ǚ", "α", "Ω", "Ж", "я", "\uFFFD"};

// Cells padded to their column's widest byte count plus two, joined.
std::string alignedLine(const std::vector<std::string>& cells, const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t c = 0; c < cells.size(); ++c) line += padToWidth(cells[c], widths[c] + 2);
    return line;
}

using TwoByteWidthTest = ShownFormTest;

TEST_F(TwoByteWidthTest, ATwoByteCharacterMeasuresAnEmInEveryFace) {
    for (const char* face : {"宋体", "黑体"}) {
        const Font font{face, 10.5};
        const double withChinese = textWidth(font, "250ml中6");
        for (const char* narrow : kNarrowInTheirFaces)
            EXPECT_EQ(textWidth(font, std::string("250ml") + narrow + "6"), withChinese) << face << " " << narrow;
    }
}

TEST_F(TwoByteWidthTest, ALineHoldingOneStartsItsColumnsWhereTheOtherLinesDo) {
    ListBox list(&form);
    list.Move(120, 120, 8000, 3000);
    list.setFont({"宋体", 10.5});
    const std::vector<std::size_t> widths = {byteWidth("250ml×6"), byteWidth("1单价"), byteWidth("1单位")};
    list.AddItem(alignedLine({"规格", "1单价", "1单位"}, widths));
    for (const char* narrow : kNarrowInTheirFaces)
        list.AddItem(alignedLine({std::string("250ml") + narrow + "6", "12.5", "1箱"}, widths));
    list.AddItem(alignedLine({"500g", "13", "1包"}, widths));
    const std::vector<double> header = shownColumnStarts(list, 0);
    ASSERT_EQ(header.size(), 3u);
    for (int line = 1; line < list.ListCount(); ++line) {
        const std::vector<double> starts = shownColumnStarts(list, line);
        ASSERT_EQ(starts.size(), 3u) << list.List(line);
        for (std::size_t c = 1; c < 3; ++c)
            EXPECT_NEAR(starts[c], header[c], kTwipsPerPixel) << list.List(line) << " column " << c;
    }
}

// Labels, and texts printed on a window or picture box, on the same routes
// as the lists.
TEST_F(TwoByteWidthTest, DrawnCaptionsAndPrintedTextsLineUpAlike) {
    Label plain(&form, "250ml中6  12.5"), times(&form, "250ml×6  12.5");
    for (Label* label : {&plain, &times}) {
        label->setFont({"宋体", 10.5});
        label->setAutoSize(true);
    }
    plain.Move(120, 120);
    times.Move(120, 600);
    EXPECT_EQ(times.Width(), plain.Width());
    EXPECT_EQ(shownColumnStarts(times), shownColumnStarts(plain));

    PictureBox a(&form), b(&form);
    for (PictureBox* box : {&a, &b}) {
        box->setFont({"宋体", 10.5});
        box->Move(120, box == &a ? 1200 : 1800, 4000, 450);
        box->setBackColor(rgb(255, 255, 255));
    }
    a.Print("250ml中6  12.5", false);
    b.Print("250ml·6  12.5", false);
    EXPECT_EQ(b.CurrentX(), a.CurrentX());
    EXPECT_EQ(shownColumnStarts(b), shownColumnStarts(a));
}


// On paper, in the printed font at the printer's resolution: a line that
// holds one keeps its columns where the same line with a Chinese character
// in its place has them, and each cell stays clear of the next.
TEST_F(TwoByteWidthTest, OnPaperEachTakesAnEmOfThePrintedFont) {
    std::vector<std::string> specs = {"××××××××××××", "αβγδεζηθικλμ"};
    for (const char* narrow : kNarrowInTheirFaces) specs.push_back(std::string("250ml") + narrow + "6");
    const std::vector<std::size_t> widths = {byteWidth(specs[0]), byteWidth("12.5"), byteWidth("1箱")};
    struct Printed {
        std::vector<std::string> cells;
        int page = 0;
        double top = 0;
    };
    std::vector<std::pair<Printed, Printed>> lines;  // each, and the same in Chinese
    Printer& out = forms::printer();
    const auto print = [&out, &widths](const std::vector<std::string>& cells) {
        const Printed printed{cells, out.Page() - 1, out.CurrentY()};
        out.setCurrentX(300);
        out.Print(alignedLine(cells, widths));
        return printed;
    };
    for (const char* face : {"宋体", "黑体"}) {
        for (double size : {9.0, 10.5}) {
            if (!lines.empty()) out.NewPage();
            out.setFontName(face);
            out.setFontSize(size);
            for (const std::string& spec : specs) {
                std::string chinese;
                for (std::size_t i = 0; i < charCount(spec); ++i) {
                    const std::string character = charMid(spec, i, 1);
                    chinese += byteWidth(character) == 2 ? std::string("中") : character;
                }
                lines.emplace_back(print({spec, "12.5", "1箱"}), print({chinese, "12.5", "1箱"}));
            }
        }
    }
    ASSERT_TRUE(out.EndDoc());
    const std::vector<PaperWord> words = testing::wordsOnPaper(printer.documents().back(), folder.abs("两字节.pdf"));
    const auto onPaper = [&words](const Printed& line) {
        return testing::cellsOnPaper(testing::wordsOfLine(words, line.page, line.top), line.cells);
    };

    for (const auto& [narrow, chinese] : lines) {
        SCOPED_TRACE(narrow.cells[0]);
        const std::optional<std::vector<CellOnPaper>> expected = onPaper(chinese), cells = onPaper(narrow);
        ASSERT_TRUE(expected) << "the line in Chinese as printed";
        ASSERT_TRUE(cells) << "a piece of one cell is printed in another";
        for (std::size_t c = 1; c < cells->size(); ++c) {
            EXPECT_NEAR((*cells)[c].left, (*expected)[c].left, 20) << "column " << c;
            EXPECT_LT((*cells)[c - 1].right, (*cells)[c].left) << "column " << c;
        }
    }
}

}  // namespace
}  // namespace tallyro::forms
