// Each data file as the bytes on disk: a fixture in code-page bytes is
// loaded by its store and written back, and the bytes written are compared
// with the bytes expected.  Chinese text stands as its two-byte GBK codes
// ("饮料" is D2FB C1CF, U+3000 is A1A1), so these tests do not lean on the
// conversion they check.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/catalogue_store.h"
#include "stores/layout_store.h"
#include "stores/options_store.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

struct FileKindCase {
    const char* name;
    std::string path;
    std::string before;                  // the fixture on disk
    std::function<bool()> loadAndWrite;  // the store's load and one of its rewrites
    std::string after;                   // the bytes the rewrite leaves
};

// "6901","饮料","可乐","罐装",1.5,...,12,"2027年1月1日","冰　镇","cola.bmp","饮料可乐罐装","0",13 x ""
const std::string kCatalogueIn =
    "\"6901\",\"\xD2\xFB\xC1\xCF\",\"\xBF\xC9\xC0\xD6\",\"\xB9\xDE\xD7\xB0\",1.5,\"3\",\"2.8\",\"2.5\",\"0.1\",\"3\",\"8\",12,\"2027\xC4\xEA" "1\xD4\xC2" "1\xC8\xD5\",\"\xB1\xF9\xA1\xA1\xD5\xF2\",\"cola.bmp\",\"\xD2\xFB\xC1\xCF\xBF\xC9\xC0\xD6\xB9\xDE\xD7\xB0\",\"0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// Changed (the sold count 13): every field as text, field 13 kept, the
// link "0" written empty.  Unchanged, the line is written back as it was.
const std::string kCatalogueOut =
    "\"6901\",\"\xD2\xFB\xC1\xCF\",\"\xBF\xC9\xC0\xD6\",\"\xB9\xDE\xD7\xB0\",\"1.5\",\"3\",\"2.8\",\"2.5\",\"0.1\",\"3\",\"8\",\"13\",\"2027\xC4\xEA" "1\xD4\xC2" "1\xC8\xD5\",\"\xB1\xF9\xA1\xA1\xD5\xF2\",\"cola.bmp\",\"\xD2\xFB\xC1\xCF\xBF\xC9\xC0\xD6\xB9\xDE\xD7\xB0\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";

// "690123","零食","薯片","大包",...,"好运商行","","A0001","备　注",34
const std::string kStockIn =
    "\"690123\",\"\xC1\xE3\xCA\xB3\",\"\xCA\xED\xC6\xAC\",\"\xB4\xF3\xB0\xFC\",\"2024\xC4\xEA" "3\xD4\xC2" "5\xC8\xD5\",\"4.5\",\"10\",\"2\",\"2024\xC4\xEA" "1\xD4\xC2" "2\xC8\xD5\",\"1\xC4\xEA\",\"1\",\"\xBA\xC3\xD4\xCB\xC9\xCC\xD0\xD0\",\"\",\"A0001\",\"\xB1\xB8\xA1\xA1\xD7\xA2\",34\r\n";
// The legacy item code emptied and the mark 42.
const std::string kStockOut =
    "\"690123\",\"\xC1\xE3\xCA\xB3\",\"\xCA\xED\xC6\xAC\",\"\xB4\xF3\xB0\xFC\",\"2024\xC4\xEA" "3\xD4\xC2" "5\xC8\xD5\",\"4.5\",\"10\",\"2\",\"2024\xC4\xEA" "1\xD4\xC2" "2\xC8\xD5\",\"1\xC4\xEA\",\"1\",\"\xBA\xC3\xD4\xCB\xC9\xCC\xD0\xD0\",\"\",\"\",\"\xB1\xB8\xA1\xA1\xD7\xA2\",42\r\n";

// 19 elements, "", "" and "47".
const std::string kSettings =
    "\"43\",\"4B3132\",\"1\",\"2\",\"1\",\"\",\"C17\",\"11111111111\",\"\",\"\",\"0\",\"\",\"11111111\",\"00000000000\",\"1200 3000 4500 6000\",\"\",\"001111111111\",\"7 1 0 0 0 0\",\"00000000000\",\"\",\"\",\"47\"\r\n";

// "售完列印","1" / "出售勾选","110011001100"
const std::string kOptionsIn =
    "\"\xCA\xDB\xCD\xEA\xC1\xD0\xD3\xA1\",\"1\"\r\n\"\xB3\xF6\xCA\xDB\xB9\xB4\xD1\xA1\",\"110011001100\"\r\n";
const std::string kOptionsOut =
    "\"\xCA\xDB\xCD\xEA\xC1\xD0\xD3\xA1\",\"0\"\r\n\"\xB3\xF6\xCA\xDB\xB9\xB4\xD1\xA1\",\"110011001100\"\r\n";

// A delivery-note row of slot 7 ("出货单") and an older-release row of
// slot 8 ("旧", text size 40).
const std::string kLayoutsIn =
    "7,\"\xCB\xCE\xCC\xE5\",10,\"100\",\"A4\",0,\"255\",\"\xB3\xF6\xBB\xF5\xB5\xA5\",300,500,1200,600,100,50,80,\"111\",12\r\n8,\"\xCB\xCE\xCC\xE5\",10,\"1\",\"0\",\"1\",\"0\",\"\xBE\xC9\",300,500,1200,600,100,50,80,\"111\",40\r\n";
// Slot 7 deleted; the older row written converted, sizes as bare bytes.
const std::string kLayoutsOut =
    "8,\"\xCB\xCE\xCC\xE5\",10,\"101\",\"A4\",0,\"0\",\"\xBE\xC9\",300,500,1200,600,100,50,80,\"111\",10\r\n";

// Two counter lines of March 2009 (可乐 on account to 王五 "未结帐"; 绿茶
// for the member "2008年1月2日张三").
const std::string kSalesIn =
    "\"6901\",\"\xD2\xFB\xC1\xCF\",\"\xBF\xC9\xC0\xD6\",\"330ml\",2.5,12.50,5,\"cola.bmp\",\"\",\"2009\xC4\xEA" "3\xD4\xC2" "8\xC8\xD5\",\"\xCD\xF5\xCE\xE5\",\"\xCE\xB4\xBD\xE1\xD5\xCA\",\"\",\"C17\",43\r\n\"6902\",\"\xD2\xFB\xC1\xCF\",\"\xC2\xCC\xB2\xE8\",\"500ml\",1.2,7,2,\"\",\"\",\"2009\xC4\xEA" "3\xD4\xC2" "8\xC8\xD5\",\"\",\"\",\"2008\xC4\xEA" "1\xD4\xC2" "2\xC8\xD5\xD5\xC5\xC8\xFD\",\"C18\",43\r\n";
// Line 0 deleted; the other line in the edit form, mark 50.
const std::string kSalesOut =
    "\"6902\",\"\xD2\xFB\xC1\xCF\",\"\xC2\xCC\xB2\xE8\",\"500ml\",1.2,7,2,\"\",\"\",\"2009\xC4\xEA" "3\xD4\xC2" "8\xC8\xD5\",\"\",\"\",\"2008\xC4\xEA" "1\xD4\xC2" "2\xC8\xD5\xD5\xC5\xC8\xFD\",\"C18\",50\r\n";

class FileBytesTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetCatalogueStore();
        resetStockStore();
        resetSettingsStore();
        resetNamedOptions();
        resetPrintLayouts();
    }
    void TearDown() override {
        resetNamedOptions();
        resetPrintLayouts();
        StoreTest::TearDown();
    }
};

TEST_F(FileBytesTest, EachFileKindReadsAndWritesItsCodePageBytes) {
    const std::vector<FileKindCase> cases = {
        {"catalogue, unchanged", kCatalogueFile, kCatalogueIn,
         [] { 读取出售设定(); return 储存出售设定(); }, kCatalogueIn},
        {"catalogue, changed", kCatalogueFile, kCatalogueIn,
         [] {
             读取出售设定();
             catalogueTable[0].soldQuantity = "13";
             return 储存出售设定();
         },
         kCatalogueOut},
        {"stock", kStockFile, kStockIn,
         [] { 读取库存商品(); return 储存库存商品(); }, kStockOut},
        {"settings", kSettingsFile, kSettings,
         [] { 读取设定资料(); return 储存设定资料(); }, kSettings},
        {"named options", kOptionsFile, kOptionsIn,
         [] { 载入选项档案(); return 写入选项档案(kOptionPrintAfterSale, "0"); }, kOptionsOut},
        {"print layouts", kPrintLayoutFile, kLayoutsIn,
         [] { 读取列印记录(); return 删除列印记录(7); }, kLayoutsOut},
        {"monthly sales", monthlySalesFile(2009, 3), kSalesIn,
         [] { return 删除出售记录(2009, 3, 0); }, kSalesOut},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(c.path, c.before);
        ASSERT_TRUE(c.loadAndWrite());
        EXPECT_EQ(folder.readBytes(c.path), c.after);
    }
    EXPECT_TRUE(messages.shown().empty());
}

TEST_F(FileBytesTest, LoadedTextIsUnicode) {
    folder.writeBytes(kCatalogueFile, kCatalogueIn);
    folder.writeBytes(kStockFile, kStockIn);
    读取出售设定();
    读取库存商品();
    ASSERT_EQ(catalogueCount, 1);
    EXPECT_EQ(catalogueTable[0].category, "饮料");
    EXPECT_EQ(catalogueTable[0].remark, "冰\u3000镇");
    EXPECT_EQ(catalogueTable[0].saleDeadline, "2027年1月1日");
    EXPECT_EQ(catalogueLinks[0][0], "饮料可乐罐装");
    ASSERT_EQ(stockCount, 1);
    EXPECT_EQ(stockTable[0].supplier, "好运商行");
    EXPECT_EQ(stockTable[0].purchaseDate, "2024年3月5日");
}

}  // namespace
}  // namespace tallyro
