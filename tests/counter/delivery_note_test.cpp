// The delivery note's rules: the table's columns and cells, the page total,
// the placeholder labels, the page height of each paper and the table
// setup a stored layout gives.
#include "counter/delivery_note.h"

#include <gtest/gtest.h>

namespace tallyro {
namespace {

// The last field is the amount of the whole line, not of one piece: 40 for 2 pieces makes a unit
// price of 20. The amounts run up as 40, 45, 55.
std::vector<DeliveryNoteLine> threeLines() {
    return {{"4710", "可乐", "600ml", 2, Currency::fromText("40")},
            {"4711", "绿茶", "", 0, Currency::fromText("5")},
            {"4712", "饼干", "大", 3, Currency::fromText("10")}};
}

TEST(DeliveryNoteTable, EveryColumnAndTheRemark) {
    // Eight flags, one per column in caption order; the remark column is not among them but comes
    // from the bool, which makes nine.
    const DeliveryNoteTable note("11111111", true, threeLines());
    EXPECT_EQ(note.lastRow(), 3);
    ASSERT_EQ(note.columnCount(), 9);
    const std::vector<std::string> captions = {"序号", "条码编号", "品名", "规格", "数量", "单价", "总计", "累积金额",
                                               "      备     注       "};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(note.cell(0, c), captions[static_cast<std::size_t>(c)]);
    const std::vector<std::string> first = {"1", "4710", "可乐", "600ml", "2", "20", "40", "40", ""};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(note.cell(1, c), first[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(note.cell(2, 5), "") << "no unit price for a quantity of 0";
    EXPECT_EQ(note.cell(3, 5), "3.3333") << "the unit price to four places";
    EXPECT_EQ(note.cell(3, 7), "55") << "the running sum";
    EXPECT_EQ(note.cell(4, 0), "") << "no row past the last line";
}

TEST(DeliveryNoteTable, OnlyTheColumnsFlaggedInTheirOrder) {
    // The second and seventh flags are set. Cells are addressed by the columns shown, not by flag
    // position, so 总计 is column 1 here.
    const DeliveryNoteTable note("01000010", false, threeLines());
    ASSERT_EQ(note.columnCount(), 2);
    EXPECT_EQ(note.cell(0, 0), "条码编号");
    EXPECT_EQ(note.cell(0, 1), "总计");
    EXPECT_EQ(note.cell(2, 1), "5");
    // The first argument is the page's top row, which is left out of the sum, and the second is
    // its last row, which counts: 0 to 3 gives 40 + 5 + 10, while 1 to 2 leaves only the 5 of row
    // 2.
    EXPECT_EQ(note.pageTotal(0, 3), Currency::fromText("55"));
    EXPECT_EQ(note.pageTotal(1, 2), Currency::fromText("5")) << "the page's first row shows the captions";
    EXPECT_EQ(DeliveryNoteTable("11111101", false, threeLines()).pageTotal(0, 3), Currency{})
        << "without the 总计 column the total is 0";
}

TEST(DeliveryNoteTable, ANinetyNineLineSaleHasAllItsRows) {
    std::vector<DeliveryNoteLine> lines(99, DeliveryNoteLine{"1", "n", "s", 1, Currency::fromText("2")});
    const DeliveryNoteTable note("11111111", false, lines);
    EXPECT_EQ(note.lastRow(), 99);
    EXPECT_EQ(note.cell(99, 0), "99");
    EXPECT_EQ(note.cell(99, 7), "198");
}

TEST(DeliveryNoteLabels, PlaceholdersAndPlainTexts) {
    // The leading false is onAccount; setting it further down brings in the name 大华 with nothing
    // else changed.
    NoteContext context{false, "大华", "2026年12月12日", "A1", "王五"};
    EXPECT_EQ(labelTextToPrint("客户标签", context), "") << "a cash sale has no customer";
    EXPECT_EQ(labelTextToPrint("日期标签", context), "2026年12月12日");
    EXPECT_EQ(labelTextToPrint("(会员卡号)", context), "A1");
    EXPECT_EQ(labelTextToPrint("(会员姓名)", context), "王五");
    EXPECT_EQ(labelTextToPrint("好运商行", context), "好运商行");
    context.onAccount = true;
    EXPECT_EQ(labelTextToPrint("客户标签", context), "大华");
    // The three characters switch bold, italic and underline, in that order.
    EXPECT_EQ(labelStyleOf("101").bold, true);
    EXPECT_EQ(labelStyleOf("101").italic, false);
    EXPECT_EQ(labelStyleOf("101").underline, true);
}

TEST(DeliveryNotePage, HeightsByPaperAndOrientation) {
    struct Case {
        const char *paper, *orientation;
        std::optional<double> height;
    };
    // "0" and "1" choose a height fixed for the paper; a figure such as 5500 is itself the height,
    // even for A4. 点针 has no fixed height, so "0" yields none, and neither does -1.
    const std::vector<Case> cases = {
        {"A4", "0", 16700}, {"A5", "0", 12000}, {"B5", "0", 14650},  {"A4", "1", 12000},
        {"A5", "1", 8350},  {"B5", "1", 10300}, {"点针", "5500", 5500}, {"A4", "5500", 5500},
        {"点针", "0", std::nullopt}, {"A4", "-1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(notePageHeight(c.paper, c.orientation), c.height) << c.paper << c.orientation;
}

TEST(DeliveryNotePage, ThePrintersPaperByPaperAndOrientation) {
    struct Case {
        const char *paper, *orientation;
        int paperSize, printerOrientation;
    };
    // Unlike the page height, the printer's paper has a fallback: an empty name with "-1" still
    // gives A4 portrait.
    const std::vector<Case> cases = {
        {"A4", "0", forms::paper::A4, forms::kPortrait},  {"A5", "1", forms::paper::A5, forms::kLandscape},
        {"B5", "0", forms::paper::B5, forms::kPortrait},  {"点针", "5500", forms::paper::User, forms::kPortrait},
        {"", "-1", forms::paper::A4, forms::kPortrait},
    };
    for (const Case& c : cases) {
        const NotePaper paper = notePaper(c.paper, c.orientation);
        EXPECT_EQ(paper.paperSize, c.paperSize) << c.paper << c.orientation;
        EXPECT_EQ(paper.orientation, c.printerOrientation) << c.paper << c.orientation;
    }
}

// A character is 100 wide, a Chinese one 200 (as the 宋体 face measures).
bool within(double width, const std::string& caption) {
    double used = 0;
    // This works on UTF-8 bytes: a lead byte from 0xC0 up counts 200 and its continuation bytes
    // count 0, so the three bytes of 备 add 200 once.
    for (unsigned char c : caption) used += c < 0x80 ? 100 : (c >= 0xC0 ? 200 : 0);
    return used <= width;
}

TEST(DeliveryNoteTable, TheRemarkColumnNarrowsToTheRoomLeftOrGoes) {
    struct Case {
        double room;
        std::string caption;  // "" the column is left out
    };
    // The full caption has 18 spaces and 2 Chinese characters, 1800 + 400 = 2200, and so just fits
    // 2200. At 2100 one trailing space goes; at 400 no space is left, and one unit less drops the
    // column.
    const std::vector<Case> cases = {
        {5000, "      备     注       "}, {2200, "      备     注       "}, {2100, "      备     注      "},
        {1200, "  备   注   "},           {500, "备注 "},                    {400, "备注"}, {399, ""},
    };
    for (const Case& c : cases) {
        // Two flagged columns plus the remark give three, so the remark is column 2 and its loss
        // leaves two.
        DeliveryNoteTable note("00100010", true, threeLines());
        note.narrowRemarkColumn(remarkCaptionWithin([&](const std::string& caption) { return within(c.room, caption); }));
        SCOPED_TRACE(c.room);
        if (c.caption.empty()) {
            EXPECT_FALSE(note.hasRemarkColumn());
            EXPECT_EQ(note.columnCount(), 2);
        } else {
            EXPECT_TRUE(note.hasRemarkColumn());
            EXPECT_EQ(note.cell(0, 2), c.caption);
            EXPECT_EQ(note.cell(1, 2), "");
        }
    }
    DeliveryNoteTable plain("00100010", false, threeLines());
    plain.narrowRemarkColumn(std::nullopt);
    EXPECT_EQ(plain.columnCount(), 2) << "no remark column, nothing to narrow";
}

TEST(DeliveryNotePage, TableSetupFromTheFirstRow) {
    PrintLayoutRecord row{};
    row[layout_field::tableTop] = "1500.5";
    row[layout_field::tableLeft] = "300";
    row[layout_field::titleGap] = "60.5";
    row[layout_field::rowGap] = "61.5";
    row[layout_field::columnGap] = "7";
    row[layout_field::tableFlags] = "101";
    row[layout_field::tableTextSize] = "12";
    const NoteTableSetup setup = noteTableSetup(row);
    // The top gains 45 and the left edge 90 over the stored figures. Halves go to the even
    // neighbour, so 60.5 ends at 60 but 61.5 at 62.
    EXPECT_EQ(setup.top, 1546) << "1545.5 to the even neighbour";
    EXPECT_EQ(setup.left, 390);
    EXPECT_EQ(setup.titleGap, 60);
    EXPECT_EQ(setup.rowGap, 62);
    EXPECT_EQ(setup.columnGap, 7);
    // The flags "101" are read in order as ruling, remark column and total line.
    EXPECT_TRUE(setup.ruled);
    EXPECT_FALSE(setup.remarkColumn);
    EXPECT_TRUE(setup.totalLine);
    EXPECT_EQ(setup.lineHeight, 325);
    EXPECT_EQ(pageTotalText(Currency::fromText("65.5")), "总计金额 : 65.5 元");
}

}  // namespace
}  // namespace tallyro
