/*
 * Checks the two stages that bring the data of older releases up to date. Stage one turns goods
 * records into stock lines, gives each an item code, keeps the last code as a counter in the
 * settings, and then removes the older files. Stage two replaces the item codes in the catalogue
 * links by the joined names of the stock items, saves the catalogue, and then saves the stock
 * without its codes. Stage two works on a catalogue that has been loaded before. The failure cases
 * check which files keep their bytes when a step does not succeed.
 */
#include "stores/legacy_upgrade.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

constexpr const char* kGoods = "\\出售商品.bat";
constexpr const char* kStock = "\\出售资料\\库存商品.bat";
constexpr const char* kSettings = "\\出售资料\\设定资料.bat";
constexpr const char* kCatalogue = "\\出售资料\\出售设定.bat";
// Nothing from these lists appears in the converted data; the tests look at whether they are
// removed with the goods file or kept with it.
const std::vector<std::string> kListFiles = {"\\清单资料\\商品分类.txt", "\\清单资料\\商品规格.txt",
                                             "\\清单资料\\商品项目.txt"};

// Two goods records of the oldest release, 23 items each.
const std::string kColaGoods =
    "\"690001\",\"饮料\",\"可乐\",\"罐装\",\"2009年3月8日\",\"24\",\"5\",\"旧八\",\"2.5\","
    "\"旧十\",\"旧十一\",\"旧十二\",\"2009年1月2日\",\"1年\",\"夏季热卖\","
    "\"16\",\"17\",\"18\",\"19\",\"20\",\"21\",\"22\",\"23\"\r\n";
const std::string kTeaGoods =
    "\"690002\",\"饮料\",\"绿茶\",\"瓶装\",\"2009年4月1日\",\"-3\",\"\",\"\",\"3\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// What they become (October 2024: year letter R, month letter J).
const std::string kColaStock =
    "\"690001\",\"饮料\",\"可乐\",\"罐装\",\"2009年3月8日\",\"2.5\",\"24\",\"5\","
    "\"2009年1月2日\",\"1年\",0,\"\",\"\",\"1RJ\",\"夏季热卖\",34\r\n";
// Goods items 1 to 5 keep their places, then come items 9, 6, 7, 13 and 14, a bare 0, two empty
// fields, the item code, item 15 and the mark 34. Items 8, 10 to 12 and 16 to 23 are dropped. The
// quantity -3 is carried over as it stands.
const std::string kTeaStock =
    "\"690002\",\"饮料\",\"绿茶\",\"瓶装\",\"2009年4月1日\",\"3\",\"-3\",\"\","
    "\"\",\"\",0,\"\",\"\",\"2RJ\",\"\",34\r\n";

class LegacyUpgradeTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Item codes depend on the date: year letters run from A for 2007, so 2024 is R, and the
        // tenth month is J. The expected lines need this clock.
        test::setFixedClock(2024, 10, 15);
        resetSettingsStore();
        resetStockStore();
        resetCatalogueStore();
        resetNamedOptions();
    }
    void TearDown() override {
        setWriteFaultForTests({});
        StoreTest::TearDown();
    }

    void writeLegacyFiles(const std::string& goods) {
        folder.writeBytes(kGoods, gbk(goods));
        for (const auto& file : kListFiles) folder.writeBytes(file, gbk("\"旧清单\"\r\n"));
    }
    bool legacyFilesKept() const {
        for (const auto& file : kListFiles)
            if (!folder.exists(file)) return false;
        return folder.exists(kGoods);
    }

    // The item code (field 14) of every line of the stock file.
    std::vector<std::string> stockItemCodes() {
        RecordReader in;
        EXPECT_TRUE(in.openForInput(kStock));
        std::vector<std::string> codes;
        while (!in.atEnd()) codes.push_back(in.readItems(kStockFieldCount)[13]);
        return codes;
    }
};

// ---- Stage one ----

TEST_F(LegacyUpgradeTest, GoodsBecomeStockLinesAndTheOlderFilesGo) {
    writeLegacyFiles(kColaGoods + kTeaGoods);
    // This settings element can still hold column flags from before. They are not taken for a
    // counter, so numbering starts at 1.
    settings[settingsElement::stockListColumns] = "11111111111";

    EXPECT_TRUE(convertLegacyGoods());

    EXPECT_EQ(folder.readBytes(kStock), gbk(kColaStock + kTeaStock));
    EXPECT_FALSE(folder.exists(kGoods));
    for (const auto& file : kListFiles) EXPECT_FALSE(folder.exists(file)) << file;
    EXPECT_EQ(settings[settingsElement::stockListColumns], "2RJ");
    // Dropping the loaded settings and reading them again proves that the counter reached the
    // file, not just the memory.
    resetSettingsStore();
    读取设定资料();
    EXPECT_EQ(settings[settingsElement::stockListColumns], "2RJ");
}

TEST_F(LegacyUpgradeTest, ItemCodesCountOnWithinTheMonthOfTheCounter) {
    struct Case {
        const char* name;
        int year, month;
        std::string counter;
        std::vector<std::string> codes;
        std::string counterAfter;
    };
    // The number goes on only when the letters match the current month: 7RJ leads to 8RJ in
    // October 2024, but 7RI starts again at 1RJ. In 12DA the D is the letter of 2010 and must stay
    // out of the number. Years outside 2007 to 2032 have no letter, and there each item gets 1J.
    const std::vector<Case> cases = {
        {"stock-list column flags", 2024, 10, "11111111111", {"1RJ", "2RJ", "3RJ"}, "3RJ"},
        {"second run in the same month", 2024, 10, "7RJ", {"8RJ", "9RJ", "10RJ"}, "10RJ"},
        {"counter of an earlier month", 2024, 10, "7RI", {"1RJ", "2RJ", "3RJ"}, "3RJ"},
        {"empty counter", 2007, 1, "", {"1AA", "2AA", "3AA"}, "3AA"},
        {"year letter D read as text", 2010, 1, "12DA", {"13DA", "14DA", "15DA"}, "15DA"},
        {"year before 2007", 2006, 10, "11111111111", {"1J", "1J", "1J"}, "1J"},
        {"year after 2032", 2033, 10, "5J", {"1J", "1J", "1J"}, "1J"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(kStock, "");
        // A successful conversion deletes these files, so each round has to write them again.
        writeLegacyFiles(kColaGoods + kTeaGoods + kColaGoods);
        test::setFixedClock(c.year, c.month, 1);
        settings[settingsElement::stockListColumns] = c.counter;

        ASSERT_TRUE(convertLegacyGoods());

        EXPECT_EQ(stockItemCodes(), c.codes);
        resetSettingsStore();
        读取设定资料();
        EXPECT_EQ(settings[settingsElement::stockListColumns], c.counterAfter);
    }
}

TEST_F(LegacyUpgradeTest, LinesFollowTheExistingStockWhateverItsEnd) {
    const std::string line =
        "\"1\",\"旧\",\"货\",\"\",\"\",\"1\",\"2\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42";
    struct Case {
        const char* name;
        std::string existing, kept;
    };
    // New lines must start on a line of their own: a missing line end is added, and an end-of-file
    // mark is removed so that it does not stand between old and new lines.
    const std::vector<Case> cases = {
        {"whole lines", gbk(line + "\r\n"), gbk(line + "\r\n")},
        {"no last line end", gbk(line), gbk(line + "\r\n")},
        {"end-of-file mark", gbk(line + "\r\n") + "\x1A", gbk(line + "\r\n")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(kStock, c.existing);
        writeLegacyFiles(kColaGoods);
        settings[settingsElement::stockListColumns] = "";

        ASSERT_TRUE(convertLegacyGoods());

        EXPECT_EQ(folder.readBytes(kStock), c.kept + gbk(kColaStock));
    }
}

TEST_F(LegacyUpgradeTest, AnEmptyGoodsFileOnlyRemovesTheOlderFiles) {
    writeLegacyFiles("");
    settings[settingsElement::stockListColumns] = "11111111111";

    EXPECT_TRUE(convertLegacyGoods());

    // With no goods there is nothing to append, so no stock file is created and the counter stays
    // as it was.
    EXPECT_FALSE(folder.exists(kStock));
    EXPECT_FALSE(folder.exists(kGoods));
    EXPECT_EQ(settings[settingsElement::stockListColumns], "11111111111");
}

TEST_F(LegacyUpgradeTest, AFailureStopsTheStageAndKeepsEverything) {
    const std::string existingStock =
        gbk("\"1\",\"旧\",\"货\",\"\",\"\",\"1\",\"2\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\",42\r\n");
    const std::string existingSettings = gbk(
        "\"43\",\"\",\"0\",\"0\",\"1\",\"\",\"A3\",\"11111111111\",\"\",\"\",\"0\",\"\",\"\",\"\","
        "\"\",\"\",\"001111111111\",\"0 0 0 0 0 0\",\"\",\"\",\"\",\"47\"\r\n");
    struct Case {
        const char* name;
        std::string goods;
        const char* failingWrite;  // nullptr: every write succeeds
        std::vector<std::string> messageParts;
    };
    // A failed write shows two messages, first the one for the file, then the one for the stage.
    // When the settings fail, the stock file must also end with its former bytes, so no new lines
    // remain whose counter was not saved. A short second record stops the stage although the first
    // is complete.
    const std::vector<Case> cases = {
        {"stock write fails", kColaGoods + kTeaGoods, kStock,
         {"无法写入档案 \\出售资料\\库存商品.bat", "版本升级未完成：无法写入 库存资料档案"}},
        {"settings write fails", kColaGoods, kSettings,
         {"无法写入档案 \\出售资料\\设定资料.bat", "版本升级未完成：无法储存 设定资料档案"}},
        {"short last record", kColaGoods + "\"690002\",\"饮料\"\r\n", nullptr,
         {"版本升级未完成：旧版商品档案 \\出售商品.bat 第 2 项资料不完整，旧版资料档案保持不变"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeBytes(kStock, existingStock);
        folder.writeBytes(kSettings, existingSettings);
        writeLegacyFiles(c.goods);
        resetSettingsStore();
        读取设定资料();
        const char* failing = c.failingWrite;
        // The null test comes first because a string view cannot be compared with a null pointer;
        // null means that no write fails.
        setWriteFaultForTests([failing](std::string_view path) { return failing && path == failing; });
        for (const auto& part : c.messageParts) messages.expect(part);

        EXPECT_FALSE(convertLegacyGoods());

        setWriteFaultForTests({});
        EXPECT_TRUE(legacyFilesKept());
        EXPECT_EQ(folder.readBytes(kStock), existingStock);
        EXPECT_EQ(folder.readBytes(kSettings), existingSettings);
        EXPECT_EQ(settings[settingsElement::stockListColumns], "11111111111");
        EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    }
}

TEST_F(LegacyUpgradeTest, ASalesFolderThatCannotBeMadeIsNamed) {
    writeLegacyFiles(kColaGoods);
    // A plain file under the folder's name makes it impossible to create the folder.
    folder.writeBytes("\\出售资料", "not a folder");
    messages.expect("版本升级未完成：无法建立资料夹 \\出售资料");

    EXPECT_FALSE(convertLegacyGoods());

    EXPECT_TRUE(legacyFilesKept());
}

// ---- Stage two ----

// A stock line of the older format with its item code.
std::string oldStockLine(const std::string& names, const std::string& quantity, const std::string& code) {
    return "\"6901\"," + names + ",\"2009年3月8日\",\"2\",\"" + quantity +
           "\",\"\",\"\",\"\",\"0\",\"甲商\",\"\",\"" + code + "\",\"备注\",33\r\n";
}
std::string newStockLine(const std::string& names, const std::string& quantity) {
    return "\"6901\"," + names + ",\"2009年3月8日\",\"2\",\"" + quantity +
           "\",\"\",\"\",\"\",\"0\",\"甲商\",\"\",\"\",\"备注\",42\r\n";
}
// A catalogue line whose first three links are given, the rest empty.
std::string catalogueLine(const std::string& name, const std::string& link1, const std::string& link2,
                          const std::string& link3) {
    // The links begin at field 16. Fields are quoted throughout, numbers too, because a changed
    // catalogue line is saved as text; so the same helper builds the lines before and after the
    // upgrade.
    std::string line = "\"A1\",\"饮料\",\"" + name +
                       "\",\"\",\"1\",\"3\",\"3\",\"\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\",\"" + link1 +
                       "\",\"" + link2 + "\",\"" + link3 + "\"";
    for (int i = 3; i < kCatalogueLinkCount; ++i) line += ",\"\"";
    return line + "\r\n";
}

class StageTwoTest : public LegacyUpgradeTest {
protected:
    const std::string cola = R"("饮料","可乐","罐装")";
    const std::string tea = R"("饮料","绿茶","瓶装")";
    const std::string juice = R"("饮料","果汁","")";

    void writeOlderData() {
        // Cola and juice share the code 1RJ to show that the first stock item with a code wins.
        // The catalogue also has the code 99ZZ, which no stock item carries and which stays as it
        // is.
        folder.writeBytes(kStock, gbk(oldStockLine(cola, "24", "1RJ") + oldStockLine(tea, "0", "2RJ") +
                                      oldStockLine(juice, "6", "1RJ")));
        folder.writeBytes(kCatalogue, gbk(catalogueLine("可乐", "1RJ", "", "99ZZ") +
                                          catalogueLine("绿茶", "2RJ", "1RJ", "")));
    }
    // As the counter's data load leaves them.
    void loadAsTheCounterDoes() {
        读取库存商品();
        读取出售设定();
        ASSERT_TRUE(stockNeedsUpgrade);
    }
};

TEST_F(StageTwoTest, LinksTakeTheNamesOfTheFirstStockItemWithTheirCode) {
    writeOlderData();
    loadAsTheCounterDoes();

    EXPECT_TRUE(rekeyLegacyStockLinks());

    EXPECT_EQ(folder.readBytes(kCatalogue),
              gbk(catalogueLine("可乐", "饮料可乐罐装", "", "99ZZ") +
                  catalogueLine("绿茶", "饮料绿茶瓶装", "饮料可乐罐装", "")));
    EXPECT_EQ(folder.readBytes(kStock),
              gbk(newStockLine(cola, "24") + newStockLine(tea, "0") + newStockLine(juice, "6")));
    读取库存商品();
    EXPECT_FALSE(stockNeedsUpgrade);
}

TEST_F(StageTwoTest, TheSoldOutOptionDropsSoldOutRowsOnSave) {
    writeOlderData();
    folder.writeBytes("\\出售资料\\toop.zip", gbk("\"售完设定\",\"1\"\r\n"));
    载入选项档案();
    // The flag is worked out from the loaded options, so this follows the load and comes before
    // the stage that saves the stock.
    deriveOptionFlags();
    ASSERT_TRUE(dropSoldOut);
    loadAsTheCounterDoes();

    EXPECT_TRUE(rekeyLegacyStockLinks());

    // The sold-out tea still gives its name to the links before it goes.
    EXPECT_EQ(folder.readBytes(kCatalogue),
              gbk(catalogueLine("可乐", "饮料可乐罐装", "", "99ZZ") +
                  catalogueLine("绿茶", "饮料绿茶瓶装", "饮料可乐罐装", "")));
    EXPECT_EQ(folder.readBytes(kStock), gbk(newStockLine(cola, "24") + newStockLine(juice, "6")));
}

TEST_F(StageTwoTest, AFailedSaveReportsAndSavesNothingAfterIt) {
    struct Case {
        const char* name;
        const char* failingWrite;
        bool catalogueSaved;
        std::string messagePart;
    };
    // The catalogue is saved first. If that fails, the stock is not written and both files still
    // match. If the stock fails, the catalogue already has the names while the stock file keeps
    // its codes.
    const std::vector<Case> cases = {
        {"catalogue", kCatalogue, false, "版本升级未完成：出售资料未能储存"},
        {"stock", kStock, true, "版本升级未完成：出售资料已经更新，但库存资料未能储存"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOlderData();
        const std::string olderStock = folder.readBytes(kStock);
        const std::string olderCatalogue = folder.readBytes(kCatalogue);
        loadAsTheCounterDoes();
        const char* failing = c.failingWrite;
        setWriteFaultForTests([failing](std::string_view path) { return path == failing; });
        messages.expect("无法写入档案");
        messages.expect(c.messagePart);

        EXPECT_FALSE(rekeyLegacyStockLinks());

        setWriteFaultForTests({});
        EXPECT_EQ(folder.readBytes(kStock), olderStock);
        EXPECT_EQ(folder.readBytes(kCatalogue) != olderCatalogue, c.catalogueSaved);
    }
}

TEST_F(StageTwoTest, AnUnreadableStockFileChangesNothing) {
    folder.writeBytes(kCatalogue, gbk(catalogueLine("可乐", "1RJ", "", "")));
    读取出售设定();
    // The second record ends after two fields. The stage reads the stock file itself and stops
    // there, before it changes a link in the file or in the loaded table.
    folder.writeBytes(kStock, gbk(oldStockLine(cola, "24", "1RJ") + "\"6901\",\"饮料\"\r\n"));
    messages.expect("版本升级未完成：库存资料档案 \\出售资料\\库存商品.bat 第 2 项资料不完整");

    EXPECT_FALSE(rekeyLegacyStockLinks());

    EXPECT_EQ(folder.readBytes(kCatalogue), gbk(catalogueLine("可乐", "1RJ", "", "")));
    EXPECT_EQ(catalogueLinks[0][0], "1RJ");
}

}  // namespace
}  // namespace tallyro
