// Every character the code page stores in two bytes takes a full em, as 宋体
// draws it, also where the face standing for it draws it narrower (the Ming
// face draws × ÷ ° ± · § and the pinyin vowels half an em wide, the Noto
// faces Greek and Cyrillic letters): measured so, and drawn so on every
// route, so that lines aligned by their byte counts line up.
#include "platform/codepage.h"
#include "platform/forms/fonts.h"
#include "support/forms/forms_testing.h"

namespace tallyro::forms {
namespace {

using testing::ShownFormTest;
using testing::shownColumnStarts;

const char* const kNarrowInTheirFaces[] = {"×", "÷", "°", "±", "·", "§", "ā", "ǚ", "α", "Ω", "Ж", "я"};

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

}  // namespace
}  // namespace tallyro::forms
