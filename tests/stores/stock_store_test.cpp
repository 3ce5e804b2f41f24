#include "stores/stock_store.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/options_store.h"
#include "stores/shared_state.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

constexpr const char* kFile = "\\出售资料\\库存商品.bat";

// One stock line as the file holds it.
std::string stockLine(const std::string& barcode, const std::string& quantity,
                      const std::string& mark = "42", const std::string& legacyCode = "") {
    return "\"" + barcode +
           "\",\"零食\",\"薯片\",\"大包\",\"2024年3月5日\",\"4.5\",\"" + quantity +
           "\",\"2\",\"2024年1月2日\",\"1年\",\"1\",\"好运商行\",\"\",\"" + legacyCode +
           "\",\"备　注\"," + mark + "\r\n";
}

class StockStoreTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetStockStore();
        dropSoldOut = false;
        selectedRecordIndex = 0;
    }
    void TearDown() override {
        dropSoldOut = false;
        StoreTest::TearDown();
    }
    std::string saved() const { return folder.readBytes(kFile); }
};

TEST_F(StockStoreTest, LoadsTheKeptFields) {
    folder.writeBytes(kFile, gbk(stockLine("690123", "10", "34", "A0001")));
    读取库存商品();

    ASSERT_EQ(stockCount, 1);
    const StockRow& row = stockTable[0];
    EXPECT_EQ(row.barcode, "690123");
    EXPECT_EQ(row.category, "零食");
    EXPECT_EQ(row.productName, "薯片");
    EXPECT_EQ(row.spec, "大包");
    EXPECT_EQ(row.purchaseDate, "2024年3月5日");
    EXPECT_EQ(row.purchasePrice, "4.5");
    EXPECT_EQ(row.quantity, "10");
    EXPECT_EQ(row.lowStockLevel, "2");
    EXPECT_EQ(row.productionDate, "2024年1月2日");
    EXPECT_EQ(row.shelfLife, "1年");
    EXPECT_EQ(row.expiryReminder, "1");
    EXPECT_EQ(row.supplier, "好运商行");
    EXPECT_EQ(row.remark, "备　注");
    EXPECT_EQ(stockKeys[0].category, "零食");
    EXPECT_EQ(stockKeys[0].productName, "薯片");
    EXPECT_EQ(stockKeys[0].spec, "大包");
    EXPECT_FALSE(stockNeedsUpgrade);
}

TEST_F(StockStoreTest, SaveWritesMark42AndEmptiesTheReservedAndLegacyFields) {
    folder.writeBytes(kFile, gbk(stockLine("1", "10", "34", "A0001") + stockLine("2", "3")));
    读取库存商品();
    ASSERT_TRUE(储存库存商品());
    EXPECT_EQ(saved(), gbk(stockLine("1", "10") + stockLine("2", "3")));
}

// A row nobody changed is written back byte for byte as it was read, a
// byte the code page cannot decode included.  A changed row, and a row whose
// line is not in the form a save writes (another mark, a legacy code), are
// written anew, each text written as it was read in the bytes it was read
// from.
TEST_F(StockStoreTest, AnUnchangedRowIsWrittenBackAsItWasReadAndAChangedOneAnewKeepingItsOtherTexts) {
    const auto withByteFF = [](std::string line) {
        line[1] = '\xFF';  // the X
        return line;
    };
    const std::string odd = withByteFF(gbk(stockLine("X1", "10")));
    folder.writeBytes(kFile, odd + gbk(stockLine("2", "3")) + withByteFF(gbk(stockLine("X3", "4", "34", "A0001"))));
    读取库存商品();
    ASSERT_EQ(stockCount, 3);
    ASSERT_EQ(stockTable[0].barcode, "\uFFFD1");
    ASSERT_TRUE(储存库存商品());
    EXPECT_EQ(saved(), odd + gbk(stockLine("2", "3")) + withByteFF(gbk(stockLine("X3", "4"))));

    stockTable[0].quantity = "9";
    ASSERT_TRUE(储存库存商品());
    EXPECT_EQ(saved(), withByteFF(gbk(stockLine("X1", "9"))) + gbk(stockLine("2", "3")) +
                           withByteFF(gbk(stockLine("X3", "4"))));
}

TEST_F(StockStoreTest, MarksBelow34AskForTheUpgrade) {
    struct Case {
        const char* mark;
        bool upgrade;
    };
    for (const Case& c : std::vector<Case>{{"42", false}, {"34", false}, {"33", true}, {"0", true}}) {
        SCOPED_TRACE(c.mark);
        folder.writeBytes(kFile, gbk(stockLine("1", "5") + stockLine("2", "5", c.mark) + stockLine("3", "5")));
        读取库存商品();
        EXPECT_EQ(stockCount, 3);
        EXPECT_EQ(stockNeedsUpgrade, c.upgrade);
    }
}

TEST_F(StockStoreTest, SoldOutRowsFollowTheOption) {
    struct Case {
        const char* quantity;
        bool drop;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"0", true, false},  {"-1", true, false}, {"", true, false},   {"0.5", true, true},
        {"0", false, true},  {"-1", false, true}, {"", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("quantity \"") + c.quantity + "\" drop " + (c.drop ? "on" : "off"));
        resetStockStore();
        dropSoldOut = c.drop;
        const std::string file = stockLine("1", "5") + stockLine("2", c.quantity) + stockLine("3", "7");
        folder.writeBytes(kFile, gbk(file));
        读取库存商品();
        EXPECT_EQ(stockCount, c.kept ? 3 : 2);
        EXPECT_EQ(stockTable[1].barcode, c.kept ? "2" : "3");

        // The save filters the table the same way, whatever was loaded.
        stockTable[1] = StockRow{};
        stockTable[1].barcode = "2";
        stockTable[1].category = "零食";
        stockTable[1].productName = "薯片";
        stockTable[1].spec = "大包";
        stockTable[1].quantity = c.quantity;
        stockCount = 2;
        ASSERT_TRUE(储存库存商品());
        const std::string secondLine =
            "\"2\",\"零食\",\"薯片\",\"大包\",\"\",\"\",\"" + std::string(c.quantity) +
            "\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",42\r\n";
        EXPECT_EQ(saved(), gbk(stockLine("1", "5") + (c.kept ? secondLine : "")));
    }
}

TEST_F(StockStoreTest, DeleteLeavesOutTheChosenRowWhateverItsQuantity) {
    struct Case {
        int index;
        std::string expected;
    };
    const std::string a = stockLine("A", "5"), b = stockLine("B", "0"), c = stockLine("C", "7");
    const std::vector<Case> cases = {
        {0, b + c}, {1, a + c}, {2, a + b}, {-1, a + b + c}, {3, a + b + c},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.index);
        resetStockStore();
        folder.writeBytes(kFile, gbk(a + b + c));
        读取库存商品();
        dropSoldOut = true;  // not applied by the delete
        selectedRecordIndex = tc.index;
        ASSERT_TRUE(删除库存商品());
        EXPECT_EQ(saved(), gbk(tc.expected));
        EXPECT_EQ(stockCount, 3) << "the tables are left to the caller's reload";
        dropSoldOut = false;
    }
}

TEST_F(StockStoreTest, EmptyFileGivesNoRows) {
    folder.writeBytes(kFile, "");
    stockCount = 4;
    stockNeedsUpgrade = true;
    读取库存商品();
    EXPECT_EQ(stockCount, 0);
    EXPECT_FALSE(stockNeedsUpgrade);
}

TEST_F(StockStoreTest, RepairKeepsANumericMarkAndStamps42OnlyWhereThereIsNone) {
    // Line 2 has an empty mark (a read error), line 3 a mark that is text,
    // line 4 is short by one item, line 5 is of the older release.
    const std::string damaged = gbk(stockLine("1", "5", "42", "A01") + stockLine("2", "5", "") +
                                    stockLine("3", "5", "\"x\"") + "\"4\",\"零食\"\r\n" +
                                    stockLine("5", "5", "33"));
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 库存记录档案时 发现错误").expect("完成 : 库存记录 档案修复");

    EXPECT_THROW(读取库存商品(), ProgramEnded);

    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(saved(), gbk(stockLine("1", "5", "42", "A01") + stockLine("2", "5", "42") +
                           stockLine("3", "5", "42") + stockLine("5", "5", "33")));
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
}

// The repair's two messages keep their words and name the lines dropped and
// the copy kept.
TEST_F(StockStoreTest, TheRepairMessagesNameTheDroppedLinesAndTheCopy) {
    folder.writeBytes(kFile, gbk("\"0\",\"零食\"\r\n" + stockLine("1", "5") + "\r\n" + stockLine("2", "5") +
                                 "\"3\",\"零食\",\"薯片\"\r\n"));
    messages.expect("").expect("");

    EXPECT_THROW(读取库存商品(), ProgramEnded);

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "读取 库存记录档案时 发现错误，程式将自动修复错误\r\n"
                                        "修复时将删除无法读取的第 1、5 行\r\n原档案将另存为 库存商品.bat.损坏1");
    EXPECT_EQ(messages.shown()[1].text, "完成 : 库存记录 档案修复，程式将自动关闭，请重新执行\r\n"
                                        "已删除无法读取的第 1、5 行\r\n原档案已另存为 库存商品.bat.损坏1");
    EXPECT_EQ(saved(), gbk(stockLine("1", "5") + stockLine("2", "5")));
}

// A line the repair keeps with a stray quote left out ("绿"源清爽酱油"
// becomes "绿源清爽酱油") or a mark put in is named as changed with the
// dropped ones, in both messages; a line of an older release keeps its mark
// and is not changed.
TEST_F(StockStoreTest, TheRepairMessagesNameTheLinesItChanges) {
    std::string stray = stockLine("3", "5");
    stray.replace(stray.find("\"薯片\""), 8, "\"绿\"源清爽酱油\"");
    std::string mended = stockLine("3", "5");
    mended.replace(mended.find("\"薯片\""), 8, "\"绿源清爽酱油\"");
    const std::string damaged = gbk(stockLine("1", "5") + "\"2\",\"零食\"\r\n" + stray + stockLine("4", "5", "") +
                                    stockLine("5", "5", "33"));
    folder.writeBytes(kFile, damaged);
    messages.expect("").expect("");

    EXPECT_THROW(读取库存商品(), ProgramEnded);

    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text, "读取 库存记录档案时 发现错误，程式将自动修复错误\r\n"
                                        "修复时将删除无法读取的第 2 行，修改 第 3、4 行\r\n原档案将另存为 库存商品.bat.损坏1");
    EXPECT_EQ(messages.shown()[1].text, "完成 : 库存记录 档案修复，程式将自动关闭，请重新执行\r\n"
                                        "已删除无法读取的第 2 行，修改 第 3、4 行\r\n原档案已另存为 库存商品.bat.损坏1");
    EXPECT_EQ(saved(), gbk(stockLine("1", "5") + mended + stockLine("4", "5", "42") + stockLine("5", "5", "33")));
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
}

// A quote inside a name ("薯"片") is no closing quote: the line is damage,
// repaired as a line cut short is (the name whole, its quotes left out),
// never read as 薯; the repaired line then goes back as it stands when
// another row changes.
TEST_F(StockStoreTest, AStrayQuoteInsideATextIsRepairedWithTheWholeText) {
    std::string stray = stockLine("2", "5");
    stray.replace(stray.find("\"薯片\""), 8, "\"薯\"片\"");
    const std::string damaged = gbk(stockLine("1", "5") + stray + stockLine("3", "5"));
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 库存记录档案时 发现错误").expect("完成 : 库存记录 档案修复");

    EXPECT_THROW(读取库存商品(), ProgramEnded);

    const std::string repaired = gbk(stockLine("1", "5") + stockLine("2", "5") + stockLine("3", "5"));
    EXPECT_EQ(saved(), repaired);
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);

    resetStockStore();
    读取库存商品();
    ASSERT_EQ(stockCount, 3);
    EXPECT_EQ(stockTable[1].productName, "薯片");
    stockTable[2].quantity = "4";
    ASSERT_TRUE(储存库存商品());
    EXPECT_EQ(saved(), gbk(stockLine("1", "5") + stockLine("2", "5") + stockLine("3", "4")));
}

// A sound line goes back as it stood, bytes the code page cannot decode
// included; a line whose mark the repair puts in keeps the bytes of its texts.
TEST_F(StockStoreTest, ARepairKeepsTheBytesOfEverySoundLine) {
    const auto withUndecodableName = [](std::string line) {
        line.insert(line.find(gbk("\"薯片\"")) + 5, "\xFF");
        return line;
    };
    const std::string odd = withUndecodableName(gbk(stockLine("1", "5")));
    const std::string noMark = withUndecodableName(gbk(stockLine("2", "5", "")));
    const std::string damaged = odd + gbk("\"4\",\"零食\"\r\n") + noMark;
    folder.writeBytes(kFile, damaged);
    messages.expect("读取 库存记录档案时 发现错误").expect("完成 : 库存记录 档案修复");

    EXPECT_THROW(读取库存商品(), ProgramEnded);

    EXPECT_EQ(saved(), odd + withUndecodableName(gbk(stockLine("2", "5", "42"))));
    EXPECT_EQ(folder.readBytes(std::string(kFile) + ".损坏1"), damaged);
}

TEST_F(StockStoreTest, LoadStoppedAtTheLimitRefusesSaveAndDelete) {
    std::string file;
    file.reserve(32500u * 120);
    for (int i = 0; i < 32500; ++i) file += stockLine(std::to_string(i), "1");
    const std::string bytes = gbk(file);
    folder.writeBytes(kFile, bytes);
    messages.expect("最多只能读取 32500 项库存资料");
    读取库存商品();
    EXPECT_EQ(stockCount, 32500);

    messages.expect("无法储存").expect("无法储存");
    EXPECT_FALSE(储存库存商品());
    EXPECT_FALSE(删除库存商品());
    EXPECT_EQ(saved(), bytes);
}

}  // namespace
}  // namespace tallyro
