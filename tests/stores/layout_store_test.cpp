/*
 * Checks the print layout store through its file: a fixture is written as GBK bytes, loaded into
 * the table that store and tests share, changed through the store, and the bytes on disk are
 * compared. A delete writes the file but leaves the loaded table alone, so a caller loads again to
 * see the result, while replacing a slot reloads by itself. A damaged or overfull file leads to a
 * repair that ends the program, which a test meets as an exception and a count.
 */
#include "stores/layout_store.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;
using namespace layout_field;

const char* kFile = "\\月结资料\\列印记录.zip";

// Rows as the designers store them: slot, font, byte size, style, paper,
// orientation, colour, caption, two positions, five table numbers, flags,
// byte text size.
std::string row(int slot, const std::string& caption, const std::string& textSize = "12") {
    // The text size goes in without quotes of its own, so a caller can pass 12 for a bare number,
    // or a quoted text to store that field as a string.
    return std::to_string(slot) + ",\"宋体\",10,\"100\",\"A4\",0,\"255\",\"" + caption +
           "\",300,500,1200,600,100,50,80,\"111\"," + textSize + "\r\n";
}

class LayoutStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetPrintLayouts();
    }
    void TearDown() override {
        resetPrintLayouts();
        // An empty function removes the write fault, so a test that stops halfway cannot make the
        // writes of the next one fail.
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
    void writeFile(const std::string& utf8) { folder.writeBytes(kFile, gbk(utf8)); }
    std::string file() const { return folder.readBytes(kFile); }
    // The values are deliberately not in their stored form: the append turns 300.0 into 300, 12.50
    // into 12.5 and the empty table number into 0.
    static PrintLayoutRecord label(std::string slot, std::string fontSizeText, std::string textSize) {
        return {slot, "宋体", fontSizeText, "010", "点针", "5000", "0", "客户标签", "300.0", "12.50",
                "1200", "", "100", "50", "80", "101", textSize};
    }
};

TEST_F(LayoutStoreTest, LoadsEveryRowAsText) {
    writeFile(row(7, "出货单") + row(1, "月结单"));
    读取列印记录();
    ASSERT_EQ(printLayoutCount, 2);
    const PrintLayoutRecord expected = {"7", "宋体", "10", "100", "A4", "0", "255", "出货单", "300", "500",
                                        "1200", "600", "100", "50", "80", "111", "12"};
    EXPECT_EQ(printLayouts[0], expected);
    EXPECT_EQ(printLayouts[1][labelText], "月结单");
}

TEST_F(LayoutStoreTest, AMissingOrEmptyFileGivesAnEmptyTable) {
    writeFile(row(7, "a"));
    读取列印记录();
    ASSERT_TRUE(deleteFile(kFile));
    读取列印记录();
    EXPECT_EQ(printLayoutCount, 0);
    // The count alone would not show this: the row left from the earlier load is blanked as well.
    EXPECT_EQ(printLayouts[0][labelText], "");

    folder.writeBytes(kFile, "");
    读取列印记录();
    EXPECT_EQ(printLayoutCount, 0);
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(LayoutStoreTest, ARowOfTheOlderReleaseIsConverted) {
    // Four fields change on loading: style 1 becomes 101, paper 0 becomes A4, orientation 1
    // becomes 0, and the text size 40 falls outside 9 to 18 and becomes 10.
    writeFile("8,\"宋体\",10,\"1\",\"0\",\"1\",\"0\",\"标题\",300,500,1200,600,100,50,80,\"111\",40\r\n");
    读取列印记录();
    ASSERT_EQ(printLayoutCount, 1);
    EXPECT_EQ(printLayouts[0][fontStyle], "101");
    EXPECT_EQ(printLayouts[0][paperSize], "A4");
    EXPECT_EQ(printLayouts[0][paperOrientation], "0");
    EXPECT_EQ(printLayouts[0][tableTextSize], "10");
    EXPECT_EQ(printLayouts[0][labelText], "标题");
}

TEST_F(LayoutStoreTest, ATableTextSizeOutsideNineToEighteenLoadsAsTen) {
    struct Case { const char* stored; const char* loaded; };
    const std::vector<Case> cases = {
        {"0", "10"}, {"8", "10"}, {"19", "10"}, {"\"\"", "10"}, {"9", "9"}, {"18", "18"}, {"14", "14"},
    };
    for (const auto& c : cases) {
        writeFile(row(7, "x", c.stored));
        读取列印记录();
        ASSERT_EQ(printLayoutCount, 1);
        EXPECT_EQ(printLayouts[0][tableTextSize], c.loaded) << "stored " << c.stored;
    }
}

TEST_F(LayoutStoreTest, AppendingWritesTheStoredKinds) {
    struct Case { const char* fontSize; const char* bytes; };
    // A half goes to the even neighbour, so 10.5 is stored as 10 but 11.5 as 12; the label's text
    // size of 10.5 also ends as 10. Blanks around a number are ignored.
    const std::vector<Case> cases = {{"10.5", "10"}, {"11.5", "12"}, {"9", "9"}, {" 12 ", "12"}};
    for (const auto& c : cases) {
        folder.writeBytes(kFile, "");
        resetPrintLayouts();
        ASSERT_TRUE(新增列印记录(label("7", c.fontSize, "10.5")));
        EXPECT_EQ(file(), gbk(std::string("7,\"宋体\",") + c.bytes +
                              ",\"010\",\"点针\",5000,\"0\",\"客户标签\",300,12.5,1200,0,100,50,80,\"101\",10\r\n"))
            << "font size " << c.fontSize;
    }
}

TEST_F(LayoutStoreTest, AppendingRefusesASizeThatIsNoByte) {
    for (const char* size : {"abc", "", "256", "-1", "12pt"}) {
        messages.expect("0 到 255");
        EXPECT_FALSE(新增列印记录(label("7", size, "10"))) << size;
    }
    // The size is checked before anything is written, so a refused row does not even create the
    // file.
    EXPECT_FALSE(folder.exists(kFile));
}

TEST_F(LayoutStoreTest, DeletingASlotRewritesTheOtherRowsAndLeavesTheTable) {
    const std::string content = row(7, "a") + row(1, "b") + row(7, "c") + row(8, "d");
    writeFile(content);
    读取列印记录();
    ASSERT_TRUE(删除列印记录(7));
    EXPECT_EQ(file(), gbk(row(1, "b") + row(8, "d")));
    // Both rows of slot 7 have left the file, yet the table still counts the four rows loaded
    // before.
    EXPECT_EQ(printLayoutCount, 4);

    writeFile(content);
    读取列印记录();
    // A slot without rows is no error: the delete succeeds and the file keeps the same bytes.
    ASSERT_TRUE(删除列印记录(12));
    EXPECT_EQ(file(), gbk(content));
}

TEST_F(LayoutStoreTest, TheDesignersSaveSequence) {
    writeFile(row(7, "旧") + row(1, "月结"));
    读取列印记录();
    ASSERT_TRUE(删除列印记录(7));
    ASSERT_TRUE(新增列印记录(label("7", "10", "12")));
    读取列印记录();
    ASSERT_EQ(printLayoutCount, 2);
    EXPECT_EQ(printLayouts[0][labelText], "月结");
    EXPECT_EQ(printLayouts[1][labelText], "客户标签");
    EXPECT_EQ(printLayouts[1][textLeft], "12.5");
}

TEST_F(LayoutStoreTest, DeletingInAnUnreadFileReadsItFirst) {
    writeFile(row(7, "a") + row(1, "b"));
    // Nothing has been loaded here. A rewrite from the empty table would lose the row of slot 1,
    // so the delete has to read the file first.
    ASSERT_TRUE(删除列印记录(7));
    EXPECT_EQ(file(), gbk(row(1, "b")));
}

TEST_F(LayoutStoreTest, ExactlyTheCapacityLoadsAndAFurtherAppendIsRefused) {
    std::string content;
    for (int i = 0; i < kPrintLayoutCapacity; ++i) content += row(7, "r" + std::to_string(i));
    writeFile(content);
    读取列印记录();
    EXPECT_EQ(printLayoutCount, kPrintLayoutCapacity);
    EXPECT_EQ(programEnd.count(), 0);
    messages.expect("451");
    EXPECT_FALSE(新增列印记录(label("8", "10", "12")));
    EXPECT_EQ(file(), gbk(content));
}

TEST_F(LayoutStoreTest, ARowPastTheCapacityIsRepairedDownToTheCapacity) {
    std::string first451;
    for (int i = 0; i < kPrintLayoutCapacity; ++i) first451 += row(7, "r" + std::to_string(i));
    const std::string content = first451 + row(8, "r451");
    writeFile(content);
    messages.expect("读取 列印记录档案时 发现错误，程式将自动修复错误")
        .expect("完成 : 列印记录 档案修复，程式将自动关闭，请重新执行");
    EXPECT_THROW(读取列印记录(), ProgramEnded);
    EXPECT_EQ(programEnd.count(), 1);
    // The repaired file holds what the table can load; the copy holds all.
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), gbk(content));
    // The reset stands in for the restart that the message asks for; the repaired file then loads
    // without a second repair.
    resetPrintLayouts();
    读取列印记录();
    EXPECT_EQ(printLayoutCount, kPrintLayoutCapacity);
}

TEST_F(LayoutStoreTest, RepairKeepsSoundLinesConvertsOlderRowsAndWritesTheSizeAsText) {
    // Repair judges each line by itself. The blank in the first caption becomes a full-width
    // space, the older row is converted, the line of three fields is dropped, and the size 30
    // becomes 10. The text size is written in quotes here, where an append writes it bare.
    writeFile(row(7, "a b") +
              "8,\"宋体\",10,\"1\",\"0\",\"1\",\"0\",\"旧\",300,500,1200,600,100,50,80,\"111\",40\r\n"
              "9,\"宋体\",10\r\n" +  // short
              row(1, "c", "\"30\""));
    messages.expect("读取 列印记录档案时").expect("完成 : 列印记录 档案修复");
    EXPECT_THROW(读取列印记录(), ProgramEnded);
    EXPECT_EQ(file(),
              gbk("7,\"宋体\",10,\"100\",\"A4\",0,\"255\",\"a\u3000b\",300,500,1200,600,100,50,80,\"111\",\"12\"\r\n"
                  "8,\"宋体\",10,\"101\",\"A4\",0,\"0\",\"旧\",300,500,1200,600,100,50,80,\"111\",\"10\"\r\n"
                  "1,\"宋体\",10,\"100\",\"A4\",0,\"255\",\"c\",300,500,1200,600,100,50,80,\"111\",\"10\"\r\n"));
}

TEST_F(LayoutStoreTest, ARepairThatKeepsNothingLeavesTheFileAndRefusesWrites) {
    // One row spread over two lines reads, then the file runs out; no line
    // holds 17 tokens.
    const std::string content =
        "7,\"宋体\",10,\"100\",\"A4\",0,\"255\",\"a\",300\r\n500,1200,600,100,50,80,\"111\",12\r\n"
        "9,\"宋体\",10\r\n";
    // Loading counts fields and ignores line ends, so the first two lines give 9 + 8 = 17 fields
    // and make one row; the next row finds just 3. Repair works line by line, finds no full row
    // and so does not end the program.
    writeFile(content);
    messages.expect("读取 列印记录档案时");
    读取列印记录();
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_EQ(printLayoutCount, 1);  // the rows read before the error
    EXPECT_EQ(file(), gbk(content));
    // The table now holds one row of a file that could not be read to its end. Writing is refused,
    // since a rewrite from that table would lose the rest.
    messages.expect("无法储存").expect("无法储存");
    EXPECT_FALSE(删除列印记录(7));
    EXPECT_FALSE(新增列印记录(label("7", "10", "12")));
    EXPECT_EQ(file(), gbk(content));
}

TEST_F(LayoutStoreTest, AFailedRewriteIsReportedAndLeavesTheFile) {
    const std::string content = row(7, "a") + row(1, "b");
    writeFile(content);
    读取列印记录();
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    EXPECT_FALSE(删除列印记录(7));
    EXPECT_EQ(file(), gbk(content));
}

TEST_F(LayoutStoreTest, ReplacingASlotKeepsTheOthersThenWritesTheNewRowsAndReloads) {
    writeFile(row(7, "a") + row(8, "b") + row(7, "c") + row(1, "d"));
    读取列印记录();
    // This is a copy that keeps slot 7, so the new rows belong to the slot being replaced. They
    // are written after the kept rows, which is why they load at index 2 and 3.
    PrintLayoutRecord fresh = printLayouts[0];
    fresh[labelText] = "新";
    EXPECT_TRUE(replaceLayoutSlot(7, {fresh, fresh}));
    EXPECT_EQ(file(), gbk(row(8, "b") + row(1, "d") + row(7, "新") + row(7, "新")));
    ASSERT_EQ(printLayoutCount, 4);
    EXPECT_EQ(printLayouts[2][labelText], "新");
}

TEST_F(LayoutStoreTest, AReplaceThatFailsLeavesFileAndTable) {
    const std::string content = row(7, "a") + row(1, "b");
    writeFile(content);
    读取列印记录();
    PrintLayoutRecord fresh = printLayouts[0];
    fresh[labelText] = "新";

    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");
    EXPECT_FALSE(replaceLayoutSlot(7, {fresh}));
    EXPECT_EQ(file(), gbk(content));
    EXPECT_EQ(printLayouts[0][labelText], "a");
    setWriteFaultForTests({});

    std::string full;
    // With the two rows of the earlier content the table is exactly full. Two new rows for the one
    // old row of slot 7 would make one too many and are refused; one for one still fits.
    for (int i = 0; i < kPrintLayoutCapacity - 2; ++i) full += row(8, "r" + std::to_string(i));
    writeFile(full + content);
    读取列印记录();
    messages.expect("451");
    EXPECT_FALSE(replaceLayoutSlot(7, {fresh, fresh}));
    EXPECT_EQ(file(), gbk(full + content));
    EXPECT_EQ(printLayoutCount, kPrintLayoutCapacity);
    EXPECT_TRUE(replaceLayoutSlot(7, {fresh})) << "the slot's own row makes room";
}

TEST_F(LayoutStoreTest, PrintMemoryTravelsThroughSettingsElement17) {
    struct Case { const char* text; std::array<std::string, 6> memory; };
    // The text is cut at each single blank and needs six parts, of which the first two are kept
    // and the others become 0. Two parts are too few and give zeros; a double blank makes an empty
    // second part. An empty text changes nothing, which the 5s filled in beforehand make visible.
    const std::vector<Case> cases = {
        {"8 3 0 0 0 0", {"8", "3", "0", "0", "0", "0"}},
        {"9 2 7 7 7 7", {"9", "2", "0", "0", "0", "0"}},
        {"8 3", {"0", "0", "0", "0", "0", "0"}},
        {"8  3 0 0 0", {"8", "", "0", "0", "0", "0"}},
        {"", {"5", "5", "5", "5", "5", "5"}},
    };
    for (const auto& c : cases) {
        printMemory.fill("5");
        applyPrintMemoryText(c.text);
        EXPECT_EQ(printMemory, c.memory) << "\"" << c.text << "\"";
    }
    printMemory = {"10", "4", "0", "0", "0", "0"};
    EXPECT_EQ(printMemoryText(), "10 4 0 0 0 0");
}

}  // namespace
}  // namespace tallyro
