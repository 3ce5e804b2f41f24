#include "stores/catalogue_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

constexpr const char* kFile = "\\出售资料\\出售设定.bat";

// n empty text items, each preceded by a comma.
std::string emptyItems(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += ",\"\"";
    return s;
}

// A product line of 30 items with the given barcode and first two links.
std::string productLine(const std::string& barcode, const std::string& link1,
                        const std::string& link2 = "") {
    return "\"" + barcode + "\",\"类\",\"品\",\"规\",\"1\",\"2\",\"2\",\"2\",\"0\",\"0\",\"0\",\"0\",\"\",\"\",\"\",\"" +
           link1 + "\",\"" + link2 + "\"" + emptyItems(13) + "\r\n";
}

class CatalogueStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetCatalogueStore();
    }
    void TearDown() override {
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }
};

// Field 5 and 12 bare as the editor appends them, a sale deadline, a link "0".
const std::string kColaLine =
    "\"6901\",\"饮料\",\"可乐\",\"罐装\",1.5,\"3\",\"2.8\",\"2.5\",\"0.1\",\"3\",\"8\",12,"
    "\"2027年1月1日\",\"冰　镇\",\"cola.bmp\",\"饮料可乐罐装\",\"0\",\"饮料吸管\"" +
    emptyItems(12) + "\r\n";

TEST_F(CatalogueStoreTest, LoadsEveryKeptFieldAndTheLinks) {
    folder.writeBytes(kFile, gbk(kColaLine));
    读取出售设定();

    ASSERT_EQ(catalogueCount, 1);
    const CatalogueRow& row = catalogueTable[0];
    EXPECT_EQ(row.barcode, "6901");
    EXPECT_EQ(row.category, "饮料");
    EXPECT_EQ(row.productName, "可乐");
    EXPECT_EQ(row.spec, "罐装");
    EXPECT_EQ(row.costPrice, "1.5");
    EXPECT_EQ(row.listPrice, "3");
    EXPECT_EQ(row.memberPrice, "2.8");
    EXPECT_EQ(row.offerPrice, "2.5");
    EXPECT_EQ(row.taxAmount, "0.1");
    EXPECT_EQ(row.multiBuyCount, "3");
    EXPECT_EQ(row.multiBuyPrice, "8");
    EXPECT_EQ(row.soldQuantity, "12");
    EXPECT_EQ(row.saleDeadline, "2027年1月1日");
    EXPECT_EQ(row.remark, "冰　镇");
    EXPECT_EQ(row.pictureFile, "cola.bmp");
    EXPECT_EQ(catalogueLinks[0][0], "饮料可乐罐装");
    EXPECT_EQ(catalogueLinks[0][1], "");  // stored as "0"
    EXPECT_EQ(catalogueLinks[0][2], "饮料吸管");
    EXPECT_EQ(catalogueKeys[0].category, "饮料");
    EXPECT_EQ(catalogueKeys[0].productName, "可乐");
    EXPECT_EQ(catalogueKeys[0].spec, "罐装");
}

TEST_F(CatalogueStoreTest, AChangedRowIsWrittenWithEveryFieldAsTextKeepingTheDeadline) {
    folder.writeBytes(kFile, gbk(kColaLine));
    读取出售设定();
    catalogueTable[0].soldQuantity = "13";
    ASSERT_TRUE(储存出售设定());

    const std::string expected =
        "\"6901\",\"饮料\",\"可乐\",\"罐装\",\"1.5\",\"3\",\"2.8\",\"2.5\",\"0.1\",\"3\",\"8\",\"13\","
        "\"2027年1月1日\",\"冰　镇\",\"cola.bmp\",\"饮料可乐罐装\",\"\",\"饮料吸管\"" +
        emptyItems(12) + "\r\n";
    EXPECT_EQ(folder.readBytes(kFile), gbk(expected));
    EXPECT_EQ(recordLine(catalogueItems(catalogueTable[0], catalogueLinks[0])) + "\r\n", expected)
        << "lines appended by other windows have the same layout";
}

// A row nobody changed is written back byte for byte as it was read: a
// byte the code page cannot decode, bare numbers, a link "0".  A row that
// changed is written anew from its texts, each text it writes as it was
// read in the bytes it was read from; a changed text is written from the
// replacement character it holds.
TEST_F(CatalogueStoreTest, AnUnchangedRowIsWrittenBackAsItWasReadAndAChangedOneAnewKeepingItsOtherTexts) {
    std::string odd = gbk(productLine("X1", "链"));
    odd[1] = '\xFF';  // the X
    const std::string plain = gbk(productLine("2", "链"));
    folder.writeBytes(kFile, odd + gbk(kColaLine) + plain);
    读取出售设定();
    ASSERT_EQ(catalogueCount, 3);
    ASSERT_EQ(catalogueTable[0].barcode, "\uFFFD1");
    ASSERT_TRUE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), odd + gbk(kColaLine) + plain);

    读取出售设定();  // as the counter reloads after every sale
    ASSERT_TRUE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), odd + gbk(kColaLine) + plain) << "read back after a save";

    const auto changedLine = [](const std::string& barcode) {
        return gbk("\"" + barcode + "\",\"类\",\"品\",\"规\",\"1\",\"2\",\"2\",\"2\",\"0\",\"0\",\"0\",\"0\","
                   "\"\",\"改\",\"\",\"链\",\"\"" + emptyItems(13) + "\r\n");
    };
    catalogueTable[0].remark = "改";
    ASSERT_TRUE(储存出售设定());
    std::string changed = changedLine("X1");
    changed[1] = '\xFF';
    EXPECT_EQ(folder.readBytes(kFile), changed + gbk(kColaLine) + plain);

    catalogueTable[0].barcode = "\uFFFD2";
    ASSERT_TRUE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), changedLine("\uFFFD2") + gbk(kColaLine) + plain);
    EXPECT_EQ(gbk("\uFFFD"), "\x84\x31\xA4\x37");
}

// A rewrite that keeps, drops or regroups rows builds each line itself.
TEST_F(CatalogueStoreTest, ALineForARewriteIsTheSavesLineInCodePageBytes) {
    folder.writeBytes(kFile, gbk(kColaLine));
    读取出售设定();
    catalogueTable[0].soldQuantity = "13";
    ASSERT_TRUE(储存出售设定());
    std::string bytes = "x";
    appendCatalogueLine(bytes, catalogueTable[0], catalogueLinks[0]);
    EXPECT_EQ(bytes, "x" + folder.readBytes(kFile));

    CatalogueRow quoted;
    quoted.productName = "12\"可乐\"";
    quoted.remark = "a\"b";
    bytes.clear();
    appendCatalogueLine(bytes, quoted, CatalogueLinks{});
    EXPECT_EQ(bytes, gbk("\"\",\"\",\"12可乐\"" + emptyItems(10) + ",\"ab\"" + emptyItems(16) + "\r\n"));
}

TEST_F(CatalogueStoreTest, RowsWithoutAnyLinkAreDroppedOnLoadAndSave) {
    struct Case {
        const char* name;
        std::string link1, link2;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"all empty", "", "", false},
        {"all zero", "0", "0", false},
        {"zero and empty", "0", "", false},
        {"one link", "", "类品规", true},
        {"zero then link", "0", "类品规", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetCatalogueStore();
        folder.writeBytes(kFile, gbk(productLine("A", "甲") + productLine("B", c.link1, c.link2) +
                                     productLine("C", "丙")));
        读取出售设定();
        ASSERT_EQ(catalogueCount, c.kept ? 3 : 2);
        EXPECT_EQ(catalogueTable[1].barcode, c.kept ? "B" : "C");
        ASSERT_TRUE(储存出售设定());
        const std::string saved = folder.readBytes(kFile);
        EXPECT_EQ(saved.find("\"B\"") != std::string::npos, c.kept);
    }
}

TEST_F(CatalogueStoreTest, RowsWithBarcodeCategoryNameAndSpecEmptiedAreNotSaved) {
    folder.writeBytes(kFile, gbk(productLine("A", "甲") + productLine("B", "乙")));
    读取出售设定();
    CatalogueRow& row = catalogueTable[0];
    row.barcode.clear();
    row.category.clear();
    row.productName.clear();
    row.spec.clear();
    ASSERT_TRUE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), gbk(productLine("B", "乙")));
}

TEST_F(CatalogueStoreTest, EmptyOrMissingFileGivesNoRowsAndNoMessage) {
    catalogueCount = 7;
    读取出售设定();  // missing
    EXPECT_EQ(catalogueCount, 0);
    folder.writeBytes(kFile, "");
    catalogueCount = 7;
    读取出售设定();
    EXPECT_EQ(catalogueCount, 0);
    EXPECT_TRUE(messages.shown().empty());
}

std::string productLines(int count) {
    std::string file;
    file.reserve(static_cast<std::size_t>(count) * 150);
    for (int i = 0; i < count; ++i) file += productLine(std::to_string(i), "L" + std::to_string(i));
    return file;
}

TEST_F(CatalogueStoreTest, LoadStoppedAtTheLimitRefusesEverySaveAfterwards) {
    for (int rows : {32500, 32502}) {
        SCOPED_TRACE(rows);
        resetCatalogueStore();
        const std::string bytes = gbk(productLines(rows));
        folder.writeBytes(kFile, bytes);
        messages.expect("最多只能读取 32500 项出售资料");
        读取出售设定();
        EXPECT_EQ(catalogueCount, 32500);
        EXPECT_EQ(catalogueTable[32499].barcode, "32499");

        messages.expect("无法储存");
        EXPECT_FALSE(储存出售设定());
        EXPECT_EQ(folder.readBytes(kFile), bytes);
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    }
}

// One line of 217 bytes the fuzzer found: stray double quotes, items
// outside quotes holding quotes, a link 0" that the first save makes "0",
// NUL bytes in a name, and no line end after a last text whose quote is
// never closed.
constexpr char kStrayQuotes[] =
    "\"6901,\"\"\xD2\xC1" "1\xFB\xCF\",\"\xBF\xC9\xC0\xD6\"\",\"\xD2\xFB\xC1"
    "1\xCF\",\"\xBF\x01\x00\x00\x00\xC9\xC0\xD6\",]\"\xB9" "1\"\xDE\xD7\xB0\",\"5\",\"\xC2"
    "4,]\"6901,\"\"\xD2\xC1" "1\xFB\xCF\",\"\xBF\xC9\xC0\xD6\"\",\"\xD2\xFB\xC1"
    "1\xCF\",\"\xBF\xC9\xC0\xD6\",]\"\xB9" "1\"\xDE\xD7\xB0\",\"6\",\"\xC2"
    "4,]\"6901\",\"\xD2\xFB\xC1\xCF\",\"\xBF\xC9\xC0\xD6\",\"\xB9\xDE\xD7\xB0\",\"5\",\"20\",\"18\","
    "\"\",\"\",\"\",\"\",\"\"\",0\",\"\xBA\xC3\"1\xCF\",\"\xBF\xC9\xC0\xD6\xB9"
    "1\"\xDE\xD7\xB0\"\xB9" "1\"\xDE\xD7\xB0\",\"5\",\"24710";

// Its quotes do not pair with its commas: it is damage, which the repair
// cannot mend (the line does not cut into 30 fields), so the file stays as
// it stands and no save overwrites it.
TEST_F(CatalogueStoreTest, AFileOfStrayQuotesIsDamageAndStaysAsItStands) {
    const std::string bytes(kStrayQuotes, sizeof kStrayQuotes - 1);
    folder.writeBytes(kFile, bytes);
    messages.expect("读取 出售记录档案时 发现错误");
    读取出售设定();
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_EQ(catalogueCount, 0);
    messages.expect("无法储存");
    EXPECT_FALSE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), bytes);
}

// The last text's closing quote is missing, the line end after it is not:
// the text would take in that line end and a save would write the record
// over two lines.  It is the damage a line in the middle of the file whose
// quote is never closed is, and is repaired alike: the line is kept, its
// text closed where its line ends.
TEST_F(CatalogueStoreTest, ALastTextWithoutItsClosingQuoteIsRepairedAsTheSameLineInTheMiddleIs) {
    const std::string sound = productLine("A", "甲");
    std::string cut = productLine("B", "乙");
    cut.erase(cut.size() - 3, 1);  // the closing quote of the last link
    for (const bool last : {true, false}) {
        SCOPED_TRACE(last ? "last line" : "middle line");
        const std::string damaged = gbk(last ? sound + cut : cut + sound);
        folder.writeBytes(kFile, damaged);
        messages.expect("读取 出售记录档案时 发现错误").expect("完成 : 出售记录 档案修复");

        EXPECT_THROW(读取出售设定(), ProgramEnded);

        const std::string repaired = folder.readBytes(kFile);
        EXPECT_EQ(repaired, gbk(last ? sound + productLine("B", "乙") : productLine("B", "乙") + sound));
        resetCatalogueStore();
        读取出售设定();
        EXPECT_EQ(catalogueCount, 2);
        ASSERT_TRUE(储存出售设定());
        EXPECT_EQ(folder.readBytes(kFile), repaired) << "no record over two lines";
        deleteFile(std::string(kFile) + ".损坏1");
    }
}

// A quote inside a name ("嘉禾"轻便"耳机") is no closing quote: the line is
// damage, repaired as a line cut short is (its quotes left out, the name
// whole), never read as 嘉禾 and saved so.  The repaired line then goes back
// as it stands when another product changes.
TEST_F(CatalogueStoreTest, AStrayQuoteInsideATextIsRepairedWithTheWholeText) {
    std::string stray = productLine("B", "乙");
    stray.replace(stray.find("\"品\""), 5, "\"嘉禾\"轻便\"耳机\"");
    const std::string damaged = gbk(productLine("A", "甲") + stray + productLine("C", "丙"));
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 出售记录档案时 发现错误").expect("完成 : 出售记录 档案修复");

    EXPECT_THROW(读取出售设定(), ProgramEnded);

    std::string whole = productLine("B", "乙");
    whole.replace(whole.find("\"品\""), 5, "\"嘉禾轻便耳机\"");
    const std::string repaired = gbk(productLine("A", "甲") + whole + productLine("C", "丙"));
    EXPECT_EQ(folder.readBytes(kFile), repaired);
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);

    resetCatalogueStore();
    读取出售设定();
    ASSERT_EQ(catalogueCount, 3);
    EXPECT_EQ(catalogueTable[1].productName, "嘉禾轻便耳机");
    catalogueTable[2].remark = "改";
    ASSERT_TRUE(储存出售设定());
    EXPECT_TRUE(folder.readBytes(kFile).starts_with(gbk(productLine("A", "甲") + whole)));
}

TEST_F(CatalogueStoreTest, DamagedFileKeepsItsSoundLinesAndEndsTheProgram) {
    // The second line lacks its last link.
    std::string shortLine = productLine("B", "乙");
    shortLine.erase(shortLine.size() - 5, 3);  // drop the last ,""
    const std::string damaged = gbk(productLine("A", "甲 乙") + shortLine + productLine("C", "丙"));
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 出售记录档案时 发现错误").expect("完成 : 出售记录 档案修复");

    EXPECT_THROW(读取出售设定(), ProgramEnded);

    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(folder.readBytes(kFile),
              gbk("\"A\",\"类\",\"品\",\"规\",\"1\",\"2\",\"2\",\"2\",\"0\",\"0\",\"0\",\"0\",\"\",\"\",\"\","
                  "\"甲　乙\",\"\"" + emptyItems(13) + "\r\n" + productLine("C", "丙")));
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
}

// The repair's two messages keep their words and name the lines dropped and
// the copy kept, a copy of an earlier repair left as it was.
TEST_F(CatalogueStoreTest, TheRepairMessagesNameTheDroppedLinesAndTheCopy) {
    std::string shortLine = productLine("B", "乙");
    shortLine.erase(shortLine.size() - 5, 3);  // drop the last ,""
    folder.writeBytes(std::string(kFile) + ".损坏1", "earlier");
    folder.writeBytes(kFile, gbk(productLine("A", "甲") + shortLine + productLine("C", "丙") + "\"D\",\"类\"\r\n"));
    messages.expect("").expect("");

    EXPECT_THROW(读取出售设定(), ProgramEnded);

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "读取 出售记录档案时 发现错误，程式将自动修复错误\r\n"
                                        "修复时将删除无法读取的第 2、4 行\r\n原档案将另存为 出售设定.bat.损坏2");
    EXPECT_EQ(messages.shown()[1].text, "完成 : 出售记录 档案修复，程式将自动关闭，请重新执行\r\n"
                                        "已删除无法读取的第 2、4 行\r\n原档案已另存为 出售设定.bat.损坏2");
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), "earlier");
    EXPECT_EQ(folder.readBytes(kFile), gbk(productLine("A", "甲") + productLine("C", "丙")));
}

// A line the repair keeps with a stray quote left out ("绿"源清爽酱油"
// becomes "绿源清爽酱油") is named as changed with the dropped ones, in
// both messages; the other lines go back as they stood.
TEST_F(CatalogueStoreTest, TheRepairMessagesNameALineItChanges) {
    std::string shortLine = productLine("B", "乙");
    shortLine.erase(shortLine.size() - 5, 3);  // drop the last ,""
    std::string stray = productLine("C", "丙");
    stray.replace(stray.find("\"品\""), 5, "\"绿\"源清爽酱油\"");
    std::string mended = productLine("C", "丙");
    mended.replace(mended.find("\"品\""), 5, "\"绿源清爽酱油\"");
    const std::string damaged = gbk(productLine("A", "甲") + shortLine + stray + productLine("D", "丁"));
    folder.writeBytes(kFile, damaged);
    messages.expect("").expect("");

    EXPECT_THROW(读取出售设定(), ProgramEnded);

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "读取 出售记录档案时 发现错误，程式将自动修复错误\r\n"
                                        "修复时将删除无法读取的第 2 行，修改 第 3 行\r\n原档案将另存为 出售设定.bat.损坏1");
    EXPECT_EQ(messages.shown()[1].text, "完成 : 出售记录 档案修复，程式将自动关闭，请重新执行\r\n"
                                        "已删除无法读取的第 2 行，修改 第 3 行\r\n原档案已另存为 出售设定.bat.损坏1");
    EXPECT_EQ(folder.readBytes(kFile), gbk(productLine("A", "甲") + mended + productLine("D", "丁")));
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
}

// A sound line goes back as it stood, bytes the code page cannot decode
// included; a line the repair changes (a bare number quoted) keeps the bytes
// of its texts.
TEST_F(CatalogueStoreTest, ARepairKeepsTheBytesOfEverySoundLine) {
    std::string odd = gbk(productLine("A", "甲"));
    odd.insert(odd.find(gbk("\"品\"")) + 3, "\xFF");  // the name 品 and an undecodable byte
    std::string bare = odd;
    bare.replace(bare.find("\"1\""), 3, "1.5");  // field 5 bare, as the editor appends it
    bare[1] = 'C';
    std::string shortLine = gbk(productLine("B", "乙"));
    shortLine.erase(shortLine.size() - 5, 3);
    folder.writeBytes(kFile, odd + shortLine + bare);
    messages.expect("读取 出售记录档案时 发现错误").expect("完成 : 出售记录 档案修复");

    EXPECT_THROW(读取出售设定(), ProgramEnded);

    std::string quoted = bare;
    quoted.replace(quoted.find("1.5"), 3, "\"1.5\"");
    EXPECT_EQ(folder.readBytes(kFile), odd + quoted);
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), odd + shortLine + bare);
}

TEST_F(CatalogueStoreTest, DamagedFileWithNothingSoundStaysAndRefusesSaves) {
    const std::string damaged = gbk("\"A\",\"类\",\"品\"\r\n\"B\",\"类\"\r\n");
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 出售记录档案时 发现错误");

    读取出售设定();

    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_EQ(catalogueCount, 0);
    messages.expect("无法储存");
    EXPECT_FALSE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), damaged);
}

TEST_F(CatalogueStoreTest, FailedWriteIsReportedAndLeavesTheFile) {
    const std::string bytes = gbk(productLine("A", "甲"));
    folder.writeBytes(kFile, bytes);
    读取出售设定();
    catalogueTable[0].remark = "改";
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("无法写入档案");

    EXPECT_FALSE(储存出售设定());
    EXPECT_EQ(folder.readBytes(kFile), bytes);
}

}  // namespace
}  // namespace tallyro
