// A member's purchases in the members window: the history shown when a
// member is chosen, choosing a sale line, the box that deletes it or takes
// the goods back, the list print, a damaged month, a history that changed
// since it was listed, and a write that fails at each step.
#include "frame/P_列印.h"
#include "member_window_fixture.h"
#include "purchase_fixture.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/shared_state.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseDown;
using forms::testing::mouseMove;
using forms::testing::mouseUp;
using test::gbk;
using test::Sale;

// The leading backslash makes this a path inside the test's folder. The repair test adds ".损坏1" to
// it to reach the copy of the damaged month.
constexpr const char* kMarch = "\\出售资料\\2014年3月出售记录.bat";
// A delete reports twice, first kDeleted and then kModified. A return reports once, with
// kReturned. Tests queue them in that order.
constexpr const char* kDeleted = "完成 : 交易资料删除";
constexpr const char* kModified = "完成会员客户资料修改";
constexpr const char* kReturned = "完成商品退货纪录";

// The member's two purchases in March 2014 after 40 lines of other
// customers: a cola (line 40) and a tea (line 41), then one more stranger.
std::vector<Sale> marchSales() {
    std::vector<Sale> sales = test::otherCustomers(40);
    sales.push_back({.amount = "10.05", .quantity = "2", .number = "C41"});
    sales.push_back({.name = "绿茶", .amount = "12.50", .number = "C42"});
    // The empty member makes this nobody's purchase, so it has to stay out of 甲's history although
    // it is the newest line.
    sales.push_back({.name = "雪碧", .member = "", .number = "C43"});
    return sales;
}

// Builds one catalogue line of 30 fields: `sold` is the 12th, the joined type, name and size the
// 16th, and the loop adds the last 14 empty ones. A return lowers `sold`, so tests compare whole
// lines with only that number changed.
std::string catalogueLine(const std::string& name, const std::string& sold) {
    std::string line = "\"6901\",\"饮料\",\"" + name + "\",\"500ml\",\"2\",\"3.5\",\"\",\"\",\"\",\"\",\"\",\"" + sold +
                       "\",\"\",\"\",\"\",\"饮料" + name + "500ml\"";
    for (int k = 1; k < 15; ++k) line += ",\"\"";
    return line + "\r\n";
}

// Builds one stock line of 16 fields with `quantity` as the 7th. A return raises this number,
// while a delete leaves it alone.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"饮料\",\"" + name + "\",\"500ml\",\"2014年1月5日\",\"2\",\"" + quantity +
           "\",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

// Gives each test two members, 甲's two purchases in March 2014, and a catalogue and stock holding
// both goods. The tests work through the window's controls and then compare the files byte for
// byte.
class PurchaseWindowTest : public test::MemberWindowTest {
protected:
    void SetUp() override {
        MemberWindowTest::SetUp();
        dropSoldOut = false;
        // 甲 is row 0 of the member table and 乙 row 1, the reverse of the order on screen. His 100
        // is the starting figure for every later sum: 89.95 without the cola, 87.5 without the
        // tea.
        writeMembers({{.card = "A1", .date = "2014年1月2日", .spent = "100", .name = "甲"},
                      {.card = "B2", .date = "2014年1月2日", .spent = "7", .name = "乙"}});
        test::writeSales(folder, 2014, 3, marchSales());
        folder.writeBytes(kCatalogueFile, gbk(catalogueLine("可乐", "9") + catalogueLine("绿茶", "4")));
        folder.writeBytes(kStockFile, gbk(stockLine("可乐", "10") + stockLine("绿茶", "6")));
        // The tables are loaded only after their files have been written; the other way round they
        // would not hold these goods.
        读取库存商品();
        读取出售设定();
    }
    void TearDown() override {
        // The faults are cleared here as well as in the tests, because a failed ASSERT leaves a
        // test early and a fault still set would reach the next one.
        setWriteFaultForTests({});
        setReadFaultForTests({});
        MemberWindowTest::TearDown();
    }
    // Opens the window and chooses 甲 (list line 2: the list shows 乙 first).
    会员视窗& openOnMember() {
        会员视窗& w = open();
        clickItem(w.现有客户清单, 2);
        return w;
    }
    // Chooses history line `line` (1 the latest purchase: the tea).
    static void chooseSale(会员视窗& w, int line) { clickItem(w.消费清单, line); }
    std::string march() const { return folder.readBytes(kMarch); }
    // Every file the delete and the return may touch.
    std::vector<std::string> allFiles() const {
        // The order matters to callers that pick by index: 0 is March, 1 the members, 2 the
        // catalogue and 3 the stock.
        return {march(), fileBytes(), folder.readBytes(kCatalogueFile), folder.readBytes(kStockFile)};
    }
    // March as it stands after a line was taken out: the kept lines marked 42.
    static std::string marchWithout(int removed) {
        // `removed` counts from 0, as in the file: 40 takes out the cola and 41 the tea. The
        // expected text is rebuilt from the same sales that SetUp wrote, so the two cannot drift
        // apart.
        std::vector<Sale> sales = marchSales();
        sales.erase(sales.begin() + removed);
        std::string text;
        for (Sale s : sales) {
            s.mark = "42";
            // The rewritten month holds the tea's amount without its last zero, 12.5 for 12.50, so
            // a plain copy of the old line would not match.
            if (s.amount == "12.50") s.amount = "12.5";
            text += test::saleLine(s);
        }
        return gbk(text);
    }
    std::vector<std::string> shownTexts() const {
        std::vector<std::string> texts;
        for (const MessageRequest& m : messages.shown()) texts.push_back(m.text);
        return texts;
    }
};

// ---- The history ----

TEST_F(PurchaseWindowTest, ChoosingAMemberListsHisPurchasesLatestFirst) {
    会员视窗& w = openOnMember();
    EXPECT_EQ(w.selectedMember, 0);
    EXPECT_TRUE(w.消费清单.Visible());
    EXPECT_TRUE(w.消费历史资料.Visible());
    EXPECT_EQ(w.消费清单.FontName(), "宋体");
    EXPECT_EQ(w.消费清单.FontSize(), 12);
    // The Tag carries the member's total, 10.05 + 12.50 = 22.55.
    EXPECT_EQ(w.消费历史资料.Tag(), "22.55");
    ASSERT_EQ(w.消费清单.ListCount(), 3);
    EXPECT_EQ(w.消费清单.List(0).rfind("出售日期", 0), 0u);
    // The last column is a running total counted from the oldest purchase. The cola, bought first,
    // shows 10.05, and the tea above it shows 10.05 + 12.5 = 22.55.
    EXPECT_EQ(w.消费清单.List(1), "2014年3月5日  绿茶 500ml  1         12.5      22.55     ");
    EXPECT_EQ(w.消费清单.List(2), "2014年3月5日  可乐 500ml  2         10.05     10.05     ");
    EXPECT_EQ(w.清单宽度.Tag(), numberText(w.清单宽度.Width()));

    clickItem(w.现有客户清单, 1);  // 乙 has no purchase: the header alone
    EXPECT_EQ(w.消费清单.ListCount(), 1);
    // A press on the history marks it as the list to print and tells the print form through its
    // Tag. With the header alone there is nothing to print: the Tag is "0" and the button stays
    // off. With purchases the Tag is "7".
    mouseDown(w.消费清单);
    EXPECT_FALSE(w.列印.Enabled());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "0");

    clickItem(w.现有客户清单, 2);
    mouseDown(w.消费清单);
    EXPECT_TRUE(w.列印.Enabled());
    EXPECT_EQ(forms::the<P_列印>().Tag(), "7");
    mouseMove(w.消费清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击清单中客户可进行 款项结清 或修改 取货金额");

    // The header of the member list stands for no member, so clicking it hides the history and its
    // total.
    clickItem(w.现有客户清单, 0);
    EXPECT_FALSE(w.消费清单.Visible());
    EXPECT_FALSE(w.消费历史资料.Visible());
}

TEST_F(PurchaseWindowTest, ClickingASaleLineChoosesItsFileAndLineAndTheHeaderNothing) {
    会员视窗& w = openOnMember();
    chooseSale(w, 2);
    EXPECT_EQ(w.selectedHistoryRow, 0);
    EXPECT_EQ(selectedRecordIndex, 40);
    EXPECT_EQ(w.selectedSaleFile, "2014年3月出售记录");
    EXPECT_TRUE(w.删除或退货.Visible());

    chooseSale(w, 1);
    EXPECT_EQ(w.selectedHistoryRow, 1);
    EXPECT_EQ(selectedRecordIndex, 41);

    // The header closes the box but leaves the earlier choice as it was, so row 1 and record 41
    // still stand.
    chooseSale(w, 0);
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_EQ(w.selectedHistoryRow, 1);
    EXPECT_EQ(selectedRecordIndex, 41);

    chooseSale(w, 2);
    mouseMove(w.关闭窗);
    EXPECT_FALSE(w.删除或退货.Visible());
}

// A line picked after another opens the box without the other's hint.
TEST_F(PurchaseWindowTest, TheBoxOpensWithoutAnEarlierLinesHint) {
    会员视窗& w = openOnMember();
    chooseSale(w, 2);
    mouseMove(w.确定退货);
    // Makes sure the cola's hint really was shown; without it the check for its absence below
    // would prove nothing.
    ASSERT_NE(w.按钮说明.Caption().find("可乐"), std::string::npos);
    chooseSale(w, 1);
    ASSERT_TRUE(forms::testing::widgetShown(w.删除或退货));
    EXPECT_EQ(w.按钮说明.Caption().find("可乐"), std::string::npos) << w.按钮说明.Caption();
}

TEST_F(PurchaseWindowTest, TheButtonsExplainThemselvesAndShowNoPictureWhilePressed) {
    会员视窗& w = openOnMember();
    chooseSale(w, 2);
    mouseMove(w.确定删除);
    EXPECT_EQ(w.按钮说明.Caption(), "删除记录\r\n\r\n会将 可乐 500ml  ");
    mouseMove(w.确定退货);
    EXPECT_EQ(w.按钮说明.Caption(), "进行退货\r\n\r\n会将 可乐 500ml  \r\n购买数量 2          将退回库存数量中");

    const std::vector<std::string> before = allFiles();
    // The index also picks the button's picture in 删退货图: 0 for delete, 1 for return. The sale is
    // chosen again in each pass because answering No closes the box.
    for (int i : {0, 1}) {
        forms::Image& button = i == 0 ? w.确定删除 : w.确定退货;
        chooseSale(w, 2);
        mouseDown(button);
        EXPECT_TRUE(button.Picture().isEmpty()) << i;
        // The question has to be queued before the release, since the release raises the click
        // that asks it.
        messages.expect("确定要将", MsgAnswer::No);
        mouseUp(button);  // the release is the click
        EXPECT_TRUE(button.Picture().sameAs(forms::图库::picture("删退货图", i))) << i;
        EXPECT_FALSE(w.删除或退货.Visible());
    }
    EXPECT_EQ(allFiles(), before);
}

TEST_F(PurchaseWindowTest, ADamagedMonthIsRepairedAndTheProgramEnds) {
    // The added line has only two fields, too few for a sale, and that is enough to make the whole
    // month count as damaged.
    folder.writeBytes(kMarch, march() + gbk("\"6901\",\"饮料\"\r\n"));
    会员视窗& w = open();
    messages.expect("读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复")
        .expect("完成 : 交易记录 档案修复");
    clickItem(w.现有客户清单, 2);
    EXPECT_EQ(messages.shown().front().title, "档案需修复提示");
    // The end of the program is counted instead of carried out, so the test can go on to look at
    // the window.
    EXPECT_EQ(programEnd.count(), 1);
    EXPECT_EQ(w.消费清单.ListCount(), 0) << "the list is not built";
}

// The question before the month's repair names the lines the repair drops
// and changes (a stray quote left out of 绿"源清爽酱油) and the copy, as the
// completion does after it.
TEST_F(PurchaseWindowTest, TheMonthRepairQuestionNamesTheLinesAndTheCopy) {
    const std::string sound = march();
    const std::string stray = gbk("\"6901\",\"饮料\",\"绿\"源清爽酱油\",\"500ml\",2,3,1,\"\",\"\",\"2014年3月9日\","
                                  "\"\",\"\",\"\",\"C44\",43\r\n");
    const std::string damaged = sound + stray + gbk("\"6901\",\"饮料\"\r\n");
    folder.writeBytes(kMarch, damaged);
    会员视窗& w = open();
    messages.expect("读取交易资料").expect("完成 : 交易记录 档案修复");
    clickItem(w.现有客户清单, 2);
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[0].text,
              "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复\r\n"
              "修复时将删除无法读取的第 45 行，修改 第 44 行\r\n原档案将另存为 2014年3月出售记录.bat.损坏1");
    EXPECT_EQ(messages.shown()[0].title, "档案需修复提示");
    EXPECT_EQ(messages.shown()[1].text,
              "完成 : 交易记录 档案修复，程式将自动关闭，请重新执行\r\n"
              "已删除无法读取的第 45 行，修改 第 44 行\r\n原档案已另存为 2014年3月出售记录.bat.损坏1");
    EXPECT_EQ(programEnd.count(), 1);
    // The copy must hold the bytes from before the repair, including the line that the repair
    // drops.
    EXPECT_EQ(folder.readBytes(std::string(kMarch) + ".损坏1"), damaged);
    const std::string repaired = march();
    // Besides losing the stray quote, the repaired line has its bare numbers quoted and its last
    // field changed from 43 to 42, as in other rewritten lines.
    EXPECT_TRUE(repaired.ends_with(gbk("\"6901\",\"饮料\",\"绿源清爽酱油\",\"500ml\",\"2\",\"3\",\"1\",\"\",\"\","
                                       "\"2014年3月9日\",\"\",\"\",\"\",\"C44\",42\r\n")))
        << repaired.substr(repaired.size() - 120);
    // 43 sound lines and the repaired one make 44; the short line is gone.
    EXPECT_EQ(std::count(repaired.begin(), repaired.end(), '\n'), 44);
}

TEST_F(PurchaseWindowTest, AMonthThatCannotBeOpenedIsNamedAndTheListIsNotBuilt) {
    // The fault answers true for the path that is to fail, so this month cannot be read while
    // other files still open.
    setReadFaultForTests([](std::string_view path) { return path.ends_with("2014年3月出售记录.bat"); });
    会员视窗& w = open();
    messages.expect("无法开启交易记录档案 : \\出售资料\\2014年3月出售记录.bat");
    clickItem(w.现有客户清单, 2);
    setReadFaultForTests({});
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    // Unlike a damaged month, one that cannot be opened does not end the program.
    EXPECT_EQ(programEnd.count(), 0);
    EXPECT_EQ(w.消费清单.ListCount(), 0);
}

// ---- Delete ----

TEST_F(PurchaseWindowTest, DeletingRemovesTheLineAndLowersTheMembersOwnSpending) {
    会员视窗& w = openOnMember();
    chooseSale(w, 2);  // the cola, line 40
    const std::vector<std::string> before = allFiles();
    messages.expect("确定要将 可乐 500ml   的交易资料进行删除动作吗 ?\r\n删除后，此交易记录将会取消，库存量不会增加回数量",
                    MsgAnswer::No);
    click(w.确定删除);
    EXPECT_EQ(allFiles(), before);
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_EQ(messages.shown().back().title, "删除资料");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);

    // Answering No closed the box, so the sale has to be chosen again before the second try.
    chooseSale(w, 2);
    w.会员姓名.setText("");  // whatever the entry form holds is not stored
    w.消费金额.setText("5");
    messages.expect("确定要将", MsgAnswer::Yes).expect(kDeleted).expect(kModified);
    click(w.确定删除);
    EXPECT_EQ(march(), marchWithout(40));
    // 100 - 10.05 = 89.95, taken from the stored spending and not from the 5 typed into the form.
    EXPECT_EQ(w.memberTable.rows[0].amountSpent, "89.95");
    EXPECT_EQ(fileBytes(), gbk("\"A1\",\"2014年1月2日\",\"89.95\",\"甲\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"
                               "\"B2\",\"2014年1月2日\",\"7\",\"乙\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"));
    // A delete only cancels the record. The goods do not come back, so catalogue and stock keep
    // their bytes.
    EXPECT_EQ(folder.readBytes(kCatalogueFile), before[2]);
    EXPECT_EQ(folder.readBytes(kStockFile), before[3]);
    const std::vector<MessageRequest>& shown = messages.shown();
    // The refused question is message 0 and the accepted one message 1, so the two completions are
    // 2 and 3.
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].icon, MsgIcon::None);
    EXPECT_EQ(shown[2].title, "完成提示");
    EXPECT_EQ(shown[3].icon, MsgIcon::Information);
    EXPECT_FALSE(w.删除或退货.Visible());
    EXPECT_TRUE(w.会员姓名.Text().empty());
    EXPECT_TRUE(w.读取会员资料.Enabled());
    // The history is hidden and the member list shows the new spending once the window's timers
    // have run.
    runTimers(w);
    EXPECT_FALSE(w.消费清单.Visible());
    EXPECT_NE(w.现有客户清单.List(2).find("89.95"), std::string::npos);
}

// 甲's name holds a byte the code page cannot decode, in the member file and
// in the key of his sale lines: his purchases are listed, and a delete
// keeps the byte in his lines left and in his own line, whose spending
// changes.
TEST_F(PurchaseWindowTest, AMembersNameWithAByteTheCodePageCannotDecodeListsAndDeletesHisPurchases) {
    // A sale names its member by registration date and name joined together. This puts the odd
    // byte before the closing quote of each such key. The loop ends because a changed key no
    // longer matches the one searched for.
    const auto withOddName = [](std::string bytes) {
        const std::string key = gbk("\"2014年1月2日甲\"");
        for (std::size_t at; (at = bytes.find(key)) != std::string::npos;)
            bytes.replace(at, key.size(), gbk("\"2014年1月2日甲") + "\xFF\"");
        return bytes;
    };
    const std::string oddName = gbk("甲") + "\xFF";
    // The file is put together from bytes because the odd byte has to be added after the text has
    // been converted to the code page.
    folder.writeBytes(kMemberFile, gbk("\"A1\",\"2014年1月2日\",\"100\",\"") + oddName +
                                       gbk("\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n\"B2\",\"2014年1月2日\",\"7\",\"乙\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"));
    folder.writeBytes(kMarch, withOddName(march()));
    会员视窗& w = openOnMember();
    ASSERT_EQ(w.消费清单.ListCount(), 3);
    EXPECT_EQ(w.消费清单.List(2), "2014年3月5日  可乐 500ml  2         10.05     10.05     ");

    chooseSale(w, 2);
    messages.expect("确定要将", MsgAnswer::Yes).expect(kDeleted).expect(kModified);
    click(w.确定删除);
    // The tea is 甲's remaining sale, and its key must come back with the odd byte in place, not
    // lost or replaced by the rewrite.
    EXPECT_EQ(march(), withOddName(marchWithout(40)));
    EXPECT_EQ(fileBytes(), gbk("\"A1\",\"2014年1月2日\",\"89.95\",\"") + oddName +
                               gbk("\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n\"B2\",\"2014年1月2日\",\"7\",\"乙\",\"\",\"\",\"\",\"\",0,0,\"\"\r\n"));
}

// A press in the history framed it in red as the list to print; once a
// delete or a return has taken the history away, no frame stays behind.
TEST_F(PurchaseWindowTest, NoFrameStaysWhereTheHistoryWasAfterADeleteOrAReturn) {
    for (bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "return" : "delete");
        会员视窗& w = openOnMember();
        chooseSale(w, 1);
        ASSERT_TRUE(w.选择范围.Visible()) << "the history is the list to print";
        // The place is noted while the history is still visible, because it is gone by the time
        // the pixels are looked at.
        const forms::testing::WindowRect history = forms::testing::rectOnWindow(w.消费清单);
        messages.expect("确定要将", MsgAnswer::Yes).expect(returning ? kReturned : kDeleted);
        if (!returning) messages.expect(kModified);
        click(returning ? w.确定退货 : w.确定删除);
        runTimers(w);
        ASSERT_FALSE(w.消费清单.Visible());
        const forms::Picture shown = forms::testing::shownPicture(w);
        int red = 0;
        // Walks the row just above the history's top edge, where the frame's upper side ran,
        // starting and ending 15 units beyond the list so that the corners are covered too.
        for (double x = history.left - 15; x < history.left + history.width + 15; x += 15)
            if (shown.pixel(x, history.top - 15) == forms::rgb(255, 0, 0)) ++red;
        EXPECT_EQ(red, 0) << "red frame pixels along the history's upper edge";
        closeWindow();
        // The first pass removed a sale and lowered 甲's spending, so both files are put back
        // before the second one.
        test::writeSales(folder, 2014, 3, marchSales());
        writeMembers({{.card = "A1", .date = "2014年1月2日", .spent = "100", .name = "甲"},
                      {.card = "B2", .date = "2014年1月2日", .spent = "7", .name = "乙"}});
    }
}

// The box's background is a plain face of the box's own size: no caption
// of the picture's name drawn on it, whichever other window drew a face of
// that name before.
TEST_F(PurchaseWindowTest, TheDeleteBoxLiesOnAPlainFaceOfItsOwnSize) {
    会员视窗& w = openOnMember();
    chooseSale(w, 1);
    ASSERT_TRUE(w.删除或退货.Visible());
    const forms::Picture face = w.删除或退货.Picture();
    // The sizes must agree first; otherwise the pixel comparison would set different faces against
    // each other.
    ASSERT_EQ(face.width(), w.删除或退货.Width());
    ASSERT_EQ(face.height(), w.删除或退货.Height());
    const forms::Picture plain = forms::图库::drawButton("", forms::ButtonFace::Normal, face.width(), face.height());
    int differing = 0;
    for (double y = 0; y < face.height(); y += 15)
        for (double x = 0; x < face.width(); x += 15)
            if (face.pixel(x, y) != plain.pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(PurchaseWindowTest, ANameBoxHoldingAnotherNameChangesNeitherTheKeyNorTheName) {
    会员视窗& w = openOnMember();
    chooseSale(w, 1);  // the tea
    // Name and date together form the key of a member's sales. A delete that read the boxes would
    // look for 2020年1月1日乙 and store the wrong name, so it has to use the chosen table row.
    w.会员姓名.setText("乙");
    w.登记日期.setText("2020年1月1日");
    messages.expect("确定要将", MsgAnswer::Yes).expect(kDeleted).expect(kModified);
    click(w.确定删除);
    EXPECT_EQ(march(), marchWithout(41));
    EXPECT_EQ(w.memberTable.rows[0].memberName, "甲");
    EXPECT_EQ(w.memberTable.rows[0].registrationDate, "2014年1月2日");
    // 100 - 12.5 = 87.5.
    EXPECT_EQ(w.memberTable.rows[0].amountSpent, "87.5");
}

// ---- Return ----

TEST_F(PurchaseWindowTest, ReturningTheGoodsFromTheWindow) {
    会员视窗& w = openOnMember();
    chooseSale(w, 2);  // two colas for 10.05
    messages.expect("确定要将 可乐 500ml   的交易资料进行退货动作吗 ?\r\n退货后，此交易记录将会删除，库存量将会增加回数量",
                    MsgAnswer::Yes)
        .expect(kReturned);
    click(w.确定退货);
    EXPECT_EQ(messages.shown()[0].title, "删除资料");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::None);
    EXPECT_EQ(messages.shown()[1].title, "完成提示");
    EXPECT_EQ(march(), marchWithout(40));
    // Two colas come back: the number sold falls from 9 to 7 and the stock below rises from 10 to
    // 12. The tea's lines stay as they were.
    EXPECT_EQ(folder.readBytes(kCatalogueFile), gbk(catalogueLine("可乐", "7") + catalogueLine("绿茶", "4")));
    EXPECT_EQ(folder.readBytes(kStockFile), gbk(stockLine("可乐", "12") + stockLine("绿茶", "6")));
    EXPECT_EQ(stockTable[0].quantity, "12") << "the stock table is read again";
    EXPECT_EQ(w.memberTable.rows[0].amountSpent, "89.95");
    EXPECT_FALSE(w.删除或退货.Visible());

    ASSERT_EQ(w.消费清单.ListCount(), 2) << "the history is read again";
    EXPECT_EQ(w.消费清单.List(1).find("可乐"), std::string::npos);
    EXPECT_NE(w.消费清单.List(1).find("绿茶"), std::string::npos);
    EXPECT_EQ(w.purchaseHistory.rows()[0].fileLine, 40) << "the tea moved up";

    runTimers(w);
    EXPECT_FALSE(w.消费清单.Visible());
    EXPECT_NE(w.现有客户清单.List(2).find("89.95"), std::string::npos);
}

TEST_F(PurchaseWindowTest, GoodsNoLongerInTheCatalogueAreStillTakenOffTheMembersAccount) {
    // The cola leaves the catalogue but stays in the stock file. The return then leaves both files
    // alone, yet still removes the sale and lowers the spending.
    folder.writeBytes(kCatalogueFile, gbk(catalogueLine("绿茶", "4")));
    const std::string stock = folder.readBytes(kStockFile);
    会员视窗& w = openOnMember();
    chooseSale(w, 2);
    messages.expect("确定要将", MsgAnswer::Yes).expect(kReturned);
    click(w.确定退货);
    EXPECT_EQ(march(), marchWithout(40));
    EXPECT_EQ(folder.readBytes(kCatalogueFile), gbk(catalogueLine("绿茶", "4")));
    EXPECT_EQ(folder.readBytes(kStockFile), stock);
    EXPECT_EQ(w.memberTable.rows[0].amountSpent, "89.95");
}

TEST_F(PurchaseWindowTest, AHistoryThatChangedSinceItWasListedIsReadAgainAndNothingChanges) {
    for (const char* button : {"确定退货", "确定删除"}) {
        test::writeSales(folder, 2014, 3, marchSales());
        会员视窗& w = openOnMember();
        chooseSale(w, 1);  // the tea, line 41
        // Another sale lands at the file's top: the tea is now on line 42.
        std::vector<Sale> sales = marchSales();
        sales.insert(sales.begin(), Sale{.name = "饼干", .member = ""});
        test::writeSales(folder, 2014, 3, sales);
        // Taken after the new sale was added, so the comparison shows that the button itself wrote
        // nothing.
        const std::vector<std::string> before = allFiles();
        messages.expect("确定要将", MsgAnswer::Yes).expect("交易记录已经变更，消费清单将重新读取");
        click(std::string(button) == "确定删除" ? w.确定删除 : w.确定退货);
        EXPECT_EQ(allFiles(), before) << button;
        EXPECT_EQ(w.purchaseHistory.rows()[1].fileLine, 42) << button << ": read again";
        EXPECT_TRUE(w.消费清单.Visible()) << button;
        EXPECT_FALSE(w.删除或退货.Visible()) << button;
        closeWindow();
    }
}

// ---- Writes that fail ----

TEST_F(PurchaseWindowTest, AWriteThatFailsNamesItsFileAndEndsWithoutCompletion) {
    // Covers the two files a delete writes and the four a return writes, failing one at a time.
    const struct {
        const char* file;
        const char* button;
    } cases[] = {
        {"2014年3月出售记录.bat", "确定删除"}, {"会员客户.bat", "确定删除"},   {"2014年3月出售记录.bat", "确定退货"},
        {"出售设定.bat", "确定退货"},          {"库存商品.bat", "确定退货"}, {"会员客户.bat", "确定退货"},
    };
    // Read once for all passes, since no case may change the member file, whichever write fails.
    const std::string members = fileBytes();
    for (const auto& c : cases) {
        const std::string where = std::string(c.button) + " " + c.file;
        // Only March is put back for each pass. Catalogue and stock may carry changes over from an
        // earlier return, and they are not compared here.
        test::writeSales(folder, 2014, 3, marchSales());
        会员视窗& w = openOnMember();
        chooseSale(w, 2);
        // Messages add up over the passes, so the count is taken from here: the question and the
        // error, two in all.
        const std::size_t first = messages.shown().size();
        const std::string file = c.file;
        setWriteFaultForTests([file](std::string_view path) { return path.ends_with(file); });
        messages.expect("确定要将", MsgAnswer::Yes).expect("无法写入档案");
        click(std::string(c.button) == "确定删除" ? w.确定删除 : w.确定退货);
        setWriteFaultForTests({});
        ASSERT_EQ(messages.shown().size(), first + 2) << where << ": no completion";
        const MessageRequest& error = messages.shown().back();
        EXPECT_NE(error.text.find(c.file), std::string::npos) << where;
        EXPECT_EQ(error.icon, MsgIcon::Critical) << where;
        EXPECT_EQ(fileBytes(), members) << where << ": the member's spending is not lowered";
        // The month is written before the other files. If that write fails the sale stays; if a
        // later one fails the sale is already gone, and the history read again shows the header
        // and the tea, 2 lines instead of 3.
        const bool lineGone = file != "2014年3月出售记录.bat";
        EXPECT_EQ(march() == marchWithout(40), lineGone) << where;
        EXPECT_TRUE(w.消费清单.Visible()) << where << ": the history is read again";
        EXPECT_EQ(w.消费清单.ListCount(), lineGone ? 2 : 3) << where;
        closeWindow();
    }
}

}  // namespace
}  // namespace tallyro
