// Giving stock batches without a supplier one from the assignment panel.
#include "purchase_records_fixture.h"

#include "stores/stock_store.h"
#include "support/forms/fit_check.h"
#include "support/forms/reach_check.h"

namespace tallyro::test {
namespace {

using forms::testing::click;
using forms::testing::clickItem;

class AssignmentTest : public PurchaseRecordsWindowTest {
protected:
    void SetUp() override {
        PurchaseRecordsWindowTest::SetUp();
        writeAddressBook({{"厂商", "乙厂"}});
    }
    void TearDown() override {
        forms::resetScreenPixels();
        PurchaseRecordsWindowTest::TearDown();
    }
    // Two batches of 可乐 and one of 雪碧 without a supplier, a 可乐 batch of 甲厂.
    void writeStock() {
        setStock({{.category = "饮料", .name = "可乐", .spec = "小"},
                  {.category = "饮料", .name = "雪碧"},
                  {.category = "饮料", .name = "可乐", .spec = "小", .supplier = "甲厂"},
                  {.category = "饮料", .name = "可乐", .spec = "小"}});
    }
    static void pickSupplierFor(进货商窗& w, const std::string& name) {
        click(w.进货厂商);
        ASSERT_TRUE(w.厂商框.Visible());
        for (int i = 0; i < w.厂商清单.ListCount(); ++i)
            if (w.厂商清单.List(i) == name) clickItem(w.厂商清单, i);
    }
};

TEST_F(AssignmentTest, EachBatchWithoutASupplierHasItsLine) {
    writeStock();
    auto& w = open();
    click(w.查询库存);
    ASSERT_TRUE(w.修改排列窗.Visible());
    EXPECT_FALSE(w.年进货表上.Visible());
    EXPECT_EQ(items(w.未确认库存), (std::vector<std::string>{"饮料可乐小", "饮料雪碧", "饮料可乐小"}));
    EXPECT_EQ(w.确认库存.ListCount(), 0);
    EXPECT_TRUE(w.储存灰.Visible());
    EXPECT_EQ(w.未确认库存.Width(), 3000);
    EXPECT_EQ(w.确认库存.Left(), 240 + 3000 + 240);
    EXPECT_EQ(w.厂商选框.Left(), w.确认库存.Left());
}

TEST_F(AssignmentTest, SavingGivesTheItemsEmptyBatchesTheSupplierAndLeavesOthersTheirOwn) {
    writeStock();
    auto& w = open();
    click(w.查询库存);
    clickItem(w.未确认库存, 0);
    EXPECT_EQ(items(w.确认库存), (std::vector<std::string>{"饮料可乐小"}));
    EXPECT_TRUE(w.储存灰.Visible());  // no supplier yet
    pickSupplierFor(w, "乙厂");
    EXPECT_EQ(w.进货厂商.Text(), "乙厂");
    EXPECT_FALSE(w.储存灰.Visible());
    messages.expect("完成清单中，库存商品记录");
    forms::testing::mouseDown(w.储存库存厂商);
    forms::testing::mouseUp(w.储存库存厂商);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(stockTable[0].supplier, "乙厂");
    EXPECT_EQ(stockTable[1].supplier, "");
    EXPECT_EQ(stockTable[2].supplier, "甲厂");
    EXPECT_EQ(stockTable[3].supplier, "乙厂");
    const std::string file = fromCodePage(folder.readBytes(kStockFile));
    EXPECT_NE(file.find("\"甲厂\""), std::string::npos);
    EXPECT_TRUE(w.储存灰.Visible());
    EXPECT_EQ(w.进货厂商.Text(), "");
    EXPECT_EQ(w.确认库存.ListCount(), 0);
    EXPECT_EQ(w.未确认库存.ListCount(), 2);  // until the refresh
    press(w.重新排列);
    EXPECT_EQ(items(w.未确认库存), (std::vector<std::string>{"饮料雪碧"}));
}

// A supplier whose name holds a byte the code page cannot decode, given
// to an item whose name holds one too: the stock file holds both as they
// were read, not the replacement character's bytes.
TEST_F(AssignmentTest, ASupplierAndAnItemReadFromUndecodableBytesKeepThem) {
    folder.writeBytes(kAddressBookFile, gbkWithByteFF(addressBookLines({{"厂商", "大\uFFFD公司"}})));
    const Stock odd{.category = "饮料", .name = "春\uFFFD香", .date = "2026年1月1日", .quantity = "5"};
    folder.writeBytes(kStockFile, gbkWithByteFF(stockLine(odd)));
    读取库存商品();
    auto& w = open();
    click(w.查询库存);
    clickItem(w.未确认库存, 0);
    pickSupplierFor(w, "大\uFFFD公司");
    messages.expect("完成清单中，库存商品记录");
    forms::testing::mouseDown(w.储存库存厂商);
    forms::testing::mouseUp(w.储存库存厂商);
    Stock supplied = odd;
    supplied.supplier = "大\uFFFD公司";
    const std::string bytes = folder.readBytes(kStockFile);
    EXPECT_EQ(bytes, gbkWithByteFF(stockLine(supplied))) << fromCodePage(bytes);
}

TEST_F(AssignmentTest, MovingTheLastLineBackCoversTheSaveAgain) {
    writeStock();
    auto& w = open();
    click(w.查询库存);
    pickSupplierFor(w, "乙厂");
    clickItem(w.未确认库存, 1);
    EXPECT_FALSE(w.储存灰.Visible());
    clickItem(w.确认库存, 0);
    EXPECT_TRUE(w.储存灰.Visible());
    EXPECT_EQ(items(w.未确认库存), (std::vector<std::string>{"饮料可乐小", "饮料可乐小", "饮料雪碧"}));
}

TEST_F(AssignmentTest, WithEveryBatchSuppliedThereIsNothingToShow) {
    setStock({{.category = "饮料", .name = "可乐", .supplier = "甲厂"}});
    auto& w = open();
    messages.expect("库存商品资料 都已经 设定好厂商，尚未发现，无设定的库存资料");
    click(w.查询库存);
    EXPECT_EQ(messages.shown().back().title, "无需设定 提示");
    EXPECT_FALSE(w.修改排列窗.Visible());
    EXPECT_TRUE(w.年进货表上.Visible());
}

// The entry panel gives way to the assignment panel; with nothing to assign,
// the year table's strip (year and supplier choice) and the splitters come
// back as when the entry panel is closed.
TEST_F(AssignmentTest, WithEveryBatchSuppliedTheClosedEntryPanelLeavesTheYearStripShown) {
    setStock({{.category = "饮料", .name = "可乐", .supplier = "甲厂"}});
    auto& w = open();
    click(w.新增进货钮);
    ASSERT_TRUE(w.新进货窗.Visible());
    ASSERT_FALSE(w.年进货表上.Visible());
    messages.expect("库存商品资料 都已经 设定好厂商，尚未发现，无设定的库存资料");
    click(w.查询库存);
    EXPECT_FALSE(w.新进货窗.Visible());
    EXPECT_FALSE(w.修改排列窗.Visible());
    EXPECT_TRUE(w.年进货表上.Visible());
    EXPECT_TRUE(w.查询年份.Visible());
    EXPECT_TRUE(w.圆角右.Visible());
    for (forms::Image* bar : {&w.宽调整A, &w.宽调整B, &w.高调整A, &w.高调整B}) EXPECT_TRUE(bar->Visible());
}

TEST_F(AssignmentTest, AFailedStockWriteKeepsTheTableAsTheFileHasIt) {
    writeStock();
    auto& w = open();
    click(w.查询库存);
    clickItem(w.未确认库存, 0);
    pickSupplierFor(w, "乙厂");
    setWriteFaultForTests([](std::string_view path) { return path.find("库存商品") != std::string_view::npos; });
    messages.expect("");  // the failure, reported by the file routines
    forms::testing::mouseDown(w.储存库存厂商);
    forms::testing::mouseUp(w.储存库存厂商);
    setWriteFaultForTests({});
    EXPECT_EQ(stockTable[0].supplier, "");
    EXPECT_EQ(w.确认库存.ListCount(), 1);
}

// Enough lines for a scroll bar, the widest a twelve-character name with a
// spec of two-byte signs: it reads whole in either list.
TEST_F(AssignmentTest, TheWidestLineReadsWholeBesideTheScrollBarInEitherList) {
    std::vector<Stock> records;
    for (int i = 0; i < 60; ++i) records.push_back({.category = "饮料", .name = "可乐" + std::to_string(i)});
    records.push_back({.category = "进口休闲零食", .name = "特级原味综合坚果礼盒装A", .spec = "250ml×6"});
    setStock(records);
    auto& w = open();
    click(w.查询库存);
    ASSERT_EQ(w.未确认库存.ListCount(), 61);
    const int widest = 60;
    ASSERT_EQ(w.未确认库存.List(widest), "进口休闲零食特级原味综合坚果礼盒装A250ml×6");
    auto findings = forms::testing::fitFindingsOf(w, {&w.未确认库存});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
    for (int i = 0; i < 40; ++i) clickItem(w.未确认库存, w.未确认库存.ListCount() - 1);
    ASSERT_EQ(w.确认库存.List(0), "进口休闲零食特级原味综合坚果礼盒装A250ml×6");
    findings = forms::testing::fitFindingsOf(w, {&w.确认库存});
    EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
}

// A twelve-character supplier picked with the mouse reads whole in its box,
// and the pick list opens below the box, clear of the box and its buttons,
// on either screen.
TEST_F(AssignmentTest, ATwelveCharacterSupplierReadsWholeAndItsListOpensBelowTheBox) {
    const std::string longest = "昆明宝岛酒业贸易有限公司";
    for (const auto& [width, height] : {std::pair{800, 600}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(std::to_string(width));
        forms::setScreenPixels(width, height);
        writeAddressBook({{"厂商", "乙厂"}, {"厂商", longest}});
        writeStock();
        auto& w = open();
        if (w.最大化设定.Enabled()) w.最大化设定.fire();
        forms::testing::clickWhereShown(w.查询库存);
        ASSERT_TRUE(w.修改排列窗.Visible());
        forms::testing::clickWhereShown(w.进货厂商);
        ASSERT_TRUE(w.厂商框.Visible());
        const auto box = forms::testing::rectOnWindow(w.厂商选框);
        const auto list = forms::testing::rectOnWindow(w.厂商框);
        EXPECT_GE(list.top, box.top + box.height);
        EXPECT_TRUE(forms::testing::shownWhole(w.厂商框)) << forms::testing::placeOf(w.厂商框);
        for (const forms::Control* control :
             std::initializer_list<const forms::Control*>{&w.进货厂商, &w.重新排列, &w.储存灰})
            EXPECT_TRUE(forms::testing::frontmostAtCentre(*control));

        int index = -1;
        for (int i = 0; i < w.厂商清单.ListCount(); ++i)
            if (w.厂商清单.List(i) == longest) index = i;
        ASSERT_GE(index, 0);
        forms::testing::clickItemWhereShown(w, w.厂商清单, index);
        EXPECT_EQ(w.进货厂商.Text(), longest);
        EXPECT_FALSE(w.厂商框.Visible());
        const auto findings = forms::testing::fitFindingsOf(w, {&w.进货厂商, &w.重新排列, &w.储存库存厂商});
        EXPECT_TRUE(findings.empty()) << forms::testing::describe(findings);
        EXPECT_TRUE(forms::testing::shownWhole(w.厂商选框)) << forms::testing::placeOf(w.厂商选框);
        reopen();
    }
}

}  // namespace
}  // namespace tallyro::test
