/*
 * Drives the upgrade window through forms clicks and checks the files it leaves on disk, the
 * messages shown and whether the program ends. Stage one turns the older goods file into a stock
 * file; stage two takes stock already loaded in the older format and rewrites the links of the
 * catalogue. Which stage the window offers depends on the shared flag stockNeedsUpgrade, so a
 * stage-two test must load the stock before it opens the window. Each stage is run once to success
 * and once with a write fault on the file it saves. Expected messages are registered before the
 * step that raises them.
 */
#include "frame/版本升级.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using forms::testing::click;
using test::gbk;

// The write-fault predicates compare these strings with the path being written, so they must match
// the stores' spelling exactly, leading backslash included.
constexpr const char* kGoods = "\\出售商品.bat";
constexpr const char* kStock = "\\出售资料\\库存商品.bat";
constexpr const char* kCatalogue = "\\出售资料\\出售设定.bat";
constexpr const char* kBackupNotice = "注意! 确保您的记录资料安全，请先将全部档案备份后，再进行升级";
constexpr const char* kCompletedNotice =
    "已经升级完毕，注意! 升级后的出售与库存格式不同，请勿将旧版资料档案，复制回此版中使用";

// 23 quoted fields. The values that must survive conversion sit at 1 to 7, 9 and 13 to 15; the
// rest are empty.
const std::string kGoodsLine =
    "\"690001\",\"饮料\",\"可乐\",\"罐装\",\"2009年3月8日\",\"24\",\"5\",\"\",\"2.5\","
    "\"\",\"\",\"\",\"2009年1月2日\",\"1年\",\"夏季热卖\","
    "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
// What stage one must make of kGoodsLine, now 16 fields: "2.5" moves from ninth to sixth place,
// ahead of "24" and "5", and the remark moves from fifteenth place to just before the closing
// number. The 0 and the 34 stand without quotes, which the byte comparison also checks.
const std::string kConvertedLine =
    "\"690001\",\"饮料\",\"可乐\",\"罐装\",\"2009年3月8日\",\"2.5\",\"24\",\"5\","
    "\"2009年1月2日\",\"1年\",0,\"\",\"\",\"1RJ\",\"夏季热卖\",34\r\n";
// The same 16-field layout with a closing 33 instead of 34. Its fourteenth field, "1RJ", is the
// key that the catalogue line links to.
const std::string kOlderStockLine =
    "\"690001\",\"饮料\",\"可乐\",\"罐装\",\"2009年3月8日\",\"2.5\",\"24\",\"5\","
    "\"\",\"\",\"0\",\"\",\"\",\"1RJ\",\"\",33\r\n";

// The link is the sixteenth field and the first of kCatalogueLinkCount link fields, which is why
// the loop starts at 1 and adds empty ones for the rest.
std::string catalogueLine(const std::string& link) {
    std::string line = "\"A1\",\"饮料\",\"可乐\",\"\",\"1\",\"3\",\"3\",\"\",\"\",\"\",\"\",\"0\",\"\",\"\",\"\",\"" +
                       link + "\"";
    for (int i = 1; i < kCatalogueLinkCount; ++i) line += ",\"\"";
    return line + "\r\n";
}

class 版本升级Test : public forms::testing::FormsTest {
protected:
    // The stores keep their state outside the fixture, so each is reset here; otherwise stock
    // loaded by one test could decide which stage the next one is offered.
    void SetUp() override {
        FormsTest::SetUp();
        test::setFixedClock(2024, 10, 15);
        resetSettingsStore();
        resetStockStore();
        resetCatalogueStore();
        resetNamedOptions();
    }
    // The write fault is also shared state: it is cleared first so that it can't reach into the
    // next test.
    void TearDown() override {
        setWriteFaultForTests({});
        forms::unloadAllForms();
        FormsTest::TearDown();
    }

    版本升级& openWindow() {
        messages.expect(kBackupNotice);
        版本升级& window = forms::the<版本升级>();
        window.Show();
        return window;
    }
    void writeOlderRelease() {
        folder.writeBytes(kGoods, gbk(kGoodsLine));
        folder.writeBytes("\\清单资料\\商品分类.txt", gbk("\"饮料\"\r\n"));
    }
    // Must run before openWindow, because the flag set while reading the stock selects the stage.
    // A failed ASSERT_TRUE returns from this helper only; the calling test would carry on.
    void loadOlderFormatStock() {
        folder.writeBytes(kStock, gbk(kOlderStockLine));
        folder.writeBytes(kCatalogue, gbk(catalogueLine("1RJ")));
        读取库存商品();
        读取出售设定();
        ASSERT_TRUE(stockNeedsUpgrade);
    }
};

TEST_F(版本升级Test, LoadsWithItsFrameAndOffersStageOne) {
    版本升级& window = openWindow();

    EXPECT_EQ(window.Width(), 5580);
    EXPECT_EQ(window.Height(), 3180);
    EXPECT_EQ(window.背景图.Width(), 5460);
    EXPECT_EQ(window.背景图.Height(), 3060);
    // The frame is four boxes, one inside the other, each 15 further in. For k = 3 the box runs
    // from 45 to 5580 - 60 = 5520 across and to 3180 - 60 = 3120 down.
    const std::vector<forms::Color> colours = {forms::rgb(0, 19, 140), forms::rgb(0, 29, 160),
                                               forms::rgb(0, 61, 220), forms::rgb(128, 128, 128)};
    // Stops the test on a wrong count, since the loop indexes four entries.
    ASSERT_EQ(window.drawOps().size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const forms::DrawOp& box = window.drawOps()[static_cast<std::size_t>(k)];
        EXPECT_EQ(box.kind, forms::DrawOp::Kind::Box);
        EXPECT_EQ(box.color, colours[static_cast<std::size_t>(k)]);
        EXPECT_EQ(box.x1, 15.0 * k);
        EXPECT_EQ(box.y1, 15.0 * k);
        EXPECT_EQ(box.x2, 5580 - 15.0 * (k + 1));
        EXPECT_EQ(box.y2, 3180 - 15.0 * (k + 1));
    }
    const MessageRequest& notice = messages.shown().at(0);
    EXPECT_EQ(notice.title, "备份提示");
    EXPECT_EQ(notice.icon, MsgIcon::Exclamation);

    EXPECT_EQ(window.提示一.Caption(),
              "感谢您升级使用 新版 Tallyro软体! \r\n此版与旧版的出售方式不同，若使用此版需将\r\n"
              "旧版 出售资料 进行自动升级才能使用");
    EXPECT_EQ(window.提示二.Caption(),
              "注意事项!\r\n升级后 (商品资料) 将会升级成 (库存资料)\r\n出售方式 需要重新输入出售金额");
    // Both stage buttons lie at the same place, so the one with the higher z-index is the one a
    // person can click.
    EXPECT_GT(window.确定升级.zIndex(), window.二段升级.zIndex());
    EXPECT_TRUE(window.确定升级.isShowing());
    EXPECT_FALSE(window.完成更新[0].Visible());
    EXPECT_TRUE(window.完成更新[1].isShowing());
    EXPECT_EQ(window.完成更新[1].Caption(), "离  开");
    EXPECT_EQ(window.完成更新[0].Caption(), "升级成功，请重新启动程式");
}

TEST_F(版本升级Test, OlderFormatStockOffersStageTwo) {
    loadOlderFormatStock();
    版本升级& window = openWindow();

    EXPECT_EQ(window.提示二.Caption(),
              "注意事项!\r\n升级后，完成后请先执行【出售功能】\r\n若无出现错误提示，表示顺利升级成功");
    EXPECT_GT(window.二段升级.zIndex(), window.确定升级.zIndex());
    EXPECT_TRUE(window.二段升级.isShowing());
    EXPECT_EQ(window.二段升级.Caption(), "确定升级");
    EXPECT_EQ(window.二段升级.Left(), window.确定升级.Left());
    EXPECT_EQ(window.二段升级.Top(), window.确定升级.Top());
}

TEST_F(版本升级Test, StageOneConvertsThenTheCompletionButtonEndsTheProgram) {
    writeOlderRelease();
    版本升级& window = openWindow();
    messages.expect(kCompletedNotice);

    click(window.确定升级);

    // Compares raw bytes, so the GBK encoding, the quoting and the closing line break count as
    // much as the values.
    EXPECT_EQ(folder.readBytes(kStock), gbk(kConvertedLine));
    EXPECT_FALSE(folder.exists(kGoods));
    EXPECT_FALSE(folder.exists("\\清单资料\\商品分类.txt"));
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_TRUE(window.完成更新[0].isShowing());
    EXPECT_GT(window.完成更新[0].zIndex(), window.完成更新[1].zIndex());
    // Conversion alone must not end the program; that is left to the click on the completion
    // button.
    EXPECT_EQ(programEnd.count(), 0);

    click(window.完成更新[0]);

    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(版本升级Test, AFailedStageOneKeepsTheOlderFilesAndShowsNoCompletion) {
    writeOlderRelease();
    版本升级& window = openWindow();
    // Fails the stock file alone. The older files must still be there afterwards, so they may be
    // deleted only once the new stock file has been written.
    setWriteFaultForTests([](std::string_view path) { return path == kStock; });
    // Two messages follow one failed write: first the general one naming the path, then the
    // upgrade's own, which says that the older files are unchanged.
    messages.expect("无法写入档案 \\出售资料\\库存商品.bat");
    messages.expect("版本升级未完成：无法写入 库存资料档案 \\出售资料\\库存商品.bat，旧版资料档案保持不变");

    click(window.确定升级);

    EXPECT_TRUE(folder.exists(kGoods));
    EXPECT_TRUE(folder.exists("\\清单资料\\商品分类.txt"));
    EXPECT_FALSE(folder.exists(kStock));
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_FALSE(messages.anyShownContaining(kCompletedNotice));
    EXPECT_FALSE(window.完成更新[0].Visible());

    // The leave button still ends the program after a failed upgrade.
    click(window.完成更新[1]);

    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(版本升级Test, StageTwoRekeysLinksAndCompletes) {
    loadOlderFormatStock();
    版本升级& window = openWindow();
    messages.expect(kCompletedNotice);

    click(window.二段升级);

    // The link "1RJ" becomes the stock line's category, name and specification joined without a
    // separator: 饮料 + 可乐 + 罐装.
    EXPECT_EQ(folder.readBytes(kCatalogue), gbk(catalogueLine("饮料可乐罐装")));
    // Reading the saved file again sets the flag afresh, which proves that the file itself was
    // upgraded and not just the state in memory.
    读取库存商品();
    EXPECT_FALSE(stockNeedsUpgrade);
    EXPECT_TRUE(window.完成更新[0].isShowing());

    click(window.完成更新[0]);

    EXPECT_EQ(programEnd.count(), 1);
}

TEST_F(版本升级Test, AFailedStageTwoSaveShowsNoCompletion) {
    loadOlderFormatStock();
    版本升级& window = openWindow();
    setWriteFaultForTests([](std::string_view path) { return path == kCatalogue; });
    messages.expect("无法写入档案 \\出售资料\\出售设定.bat");
    messages.expect("版本升级未完成：出售资料未能储存");

    click(window.二段升级);

    // With the catalogue unsaved, the stock file must keep its older format. Loading it again then
    // raises the flag as before, so the stage can be repeated; upgraded stock beside old links
    // would lose that chance.
    EXPECT_EQ(folder.readBytes(kStock), gbk(kOlderStockLine));
    EXPECT_FALSE(messages.anyShownContaining(kCompletedNotice));
    EXPECT_FALSE(window.完成更新[0].Visible());
}

}  // namespace
}  // namespace tallyro
