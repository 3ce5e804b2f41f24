// The credit-customer register: the loader and its list, picking and
// looking up, adding, modifying and deleting with the bytes they write,
// the names it refuses, the keys of the fields, and opening and closing.
#include "monthend_window_fixture.h"

#include "platform/codepage.h"
#include "stores/record_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::mouseMove;
using forms::testing::pasteWithKeys;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;
using test::customerLine;

// Shared by the tests that add a customer and by the failed append, which checks that this text
// was never shown; the wording has to match in both directions.
constexpr const char* kAdded = "完成新增月结客户资料";

// Each test writes the customer file before it opens the window, because the list, the count and
// the table are all filled from that file at the load.
class RegisterTest : public test::MonthEndWindowTest {
protected:
    // Opened with the customers loaded and the register shown.
    月结视窗& openRegister() {
        月结视窗& w = openLoaded();
        click(w.客户功能);
        return w;
    }
    // The state of the store, modify and delete buttons.
    static std::string buttons(const 月结视窗& w) {
        // One letter per button in a fixed place, a dash where it is disabled: "S-D" means storing
        // and deleting are offered while modifying is not.
        return std::string(w.客户储存.Enabled() ? "S" : "-") + (w.客户修改.Enabled() ? "M" : "-") +
               (w.删除.Enabled() ? "D" : "-");
    }
    // The order is that of the six texts in a line of the customer file. A cleared register
    // therefore equals a vector of six empty strings, which is how the tests check it.
    static std::vector<std::string> fields(const 月结视窗& w) {
        return {w.客户名称.Text(), w.电话一.Text(), w.电话二.Text(), w.传真.Text(), w.地址.Text(), w.备注.Text()};
    }
};

// ---- Loading and listing ----

TEST_F(RegisterTest, AnEmptyFileListsTheCaptionLineAndACountOfNothing) {
    writeCustomers("");
    月结视窗& w = openLoaded();
    // The loader switches itself off after its run. A later change to the file enables it again,
    // so this state tells a finished load from a pending one.
    EXPECT_FALSE(w.读取客户资料.Enabled());
    EXPECT_EQ(lines(w.现有客户清单), (std::vector<std::string>{"客户名称  电话号码一  电话号码二  传真号码  地址  备注  "}));
    EXPECT_EQ(w.总项数.Caption(), "现有月结客户 0 个");
    // Without a customer there is nothing to settle, so the button to the settlement grid stays
    // hidden.
    EXPECT_FALSE(w.结帐设定.Visible());
    EXPECT_EQ(w.现有客户清单.horizontalExtent(), 0);
}

TEST_F(RegisterTest, TheListShowsTheNewestCustomerOnTopWithPaddedCells) {
    // The names are chosen for their widths in the code page: 大华公司 takes 8 bytes, AB 2 and 老王 with
    // its blank 5. The widest sets the column, so each name cell is 8 + 2 = 10 bytes.
    writeCustomers(customerLine("大华公司", "0912") + customerLine("AB") + customerLine("老王 ", "", "x"));
    月结视窗& w = openLoaded();
    EXPECT_EQ(w.creditCustomerCount, 3);
    EXPECT_EQ(w.总项数.Caption(), "现有月结客户 3 个");
    EXPECT_TRUE(w.结帐设定.Visible());
    const std::vector<std::string> shown = lines(w.现有客户清单);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_TRUE(shown[0].starts_with("客户名称  电话号码一  "));
    EXPECT_TRUE(shown[1].starts_with("老王      ")) << "the last of the file on top";
    EXPECT_TRUE(shown[2].starts_with("AB        "));
    EXPECT_TRUE(shown[3].starts_with("大华公司  0912        ")) << "four characters padded to 10 bytes";
    // Equal byte widths keep the columns aligned. Counting characters would not do, since a
    // Chinese character takes two bytes and a Latin letter one.
    for (const std::string& line : shown) EXPECT_EQ(byteWidth(line), byteWidth(shown[0]));
    // Padding belongs to the list lines alone. If the table took the padded text, a later rewrite
    // would put the extra blanks into the file.
    EXPECT_EQ(w.creditCustomers[2].customerName, "老王 ") << "the table keeps the texts as read";
    EXPECT_GT(numberOf(w.清单宽度.Tag()), 0);
    EXPECT_EQ(w.现有客户清单.horizontalExtent(), 0) << "the lines fit the list";
}

TEST_F(RegisterTest, AListWiderThanItsBoxScrollsSidewaysAndAColumnMayPass255Bytes) {
    std::string remark;
    // 150 characters of two bytes each make a remark of 300 bytes, past what a length held in a
    // single byte could count.
    for (int i = 0; i < 150; ++i) remark += "备";
    writeCustomers(customerLine("大华", "", remark) + customerLine("小李"));
    月结视窗& w = openLoaded();
    EXPECT_GT(numberOf(w.清单宽度.Tag()), w.现有客户清单.Width());
    EXPECT_EQ(w.现有客户清单.horizontalExtent(), 1300);
    const std::vector<std::string> shown = lines(w.现有客户清单);
    // Name 8, phones 10 and 10, fax 8, address 4, remark 300 bytes, each + 2.
    for (const std::string& line : shown) EXPECT_EQ(byteWidth(line), 10u + 12 + 12 + 10 + 6 + 302);
    EXPECT_TRUE(shown[2].ends_with(remark + "  "));
}

TEST_F(RegisterTest, AFileBeyondTheLimitLoadsItsFirstCustomersAndRefusesModifyAndDelete) {
    std::string file;
    // The loop includes the limit itself, so the file holds one customer more than the table
    // takes.
    for (int i = 0; i <= kCreditCustomerLimit; ++i) file += customerLine("客户" + std::to_string(i));
    writeCustomers(file);
    messages.expect(kCreditCustomerLimitMessage);
    月结视窗& w = openRegister();
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Critical);
    EXPECT_EQ(w.creditCustomerCount, kCreditCustomerLimit);
    EXPECT_EQ(w.操纵说明1.Caption(), kCreditCustomerLimitMessage);
    clickItem(w.现有客户清单, 1);
    EXPECT_EQ(w.客户名称.Text(), "客户32499");
    typeInto(w.电话一, "9");
    messages.expect("修改或删除会使其遗失");
    click(w.客户修改);
    messages.expect("修改或删除会使其遗失");
    click(w.删除);
    // The table lacks the last customer of the file, so writing it back would lose that customer.
    // Both refusals must leave the bytes as they were.
    EXPECT_EQ(customerFile(), file) << "no rewrite from the truncated table";
}

TEST_F(RegisterTest, AFileThatCannotBeReadIsSaidAndItsRewritesRefused) {
    writeCustomers(customerLine("甲"));
    // The fault is limited to the customer file and set before the window opens, so that it meets
    // the load itself.
    setReadFaultForTests([](std::string_view path) { return path == kCreditCustomerFile; });
    messages.expect("无法读取 月结客户资料");
    月结视窗& w = openRegister();
    setReadFaultForTests(nullptr);
    EXPECT_EQ(w.creditCustomerCount, 0);
    // The guard stays refused although reading works again by now. The table is empty because of
    // the failure, and a rewrite from it would wipe out 甲.
    EXPECT_TRUE(w.customerFileGuard.refused());
    EXPECT_EQ(customerFile(), customerLine("甲"));
}

// Damaged lines 3, 6 and 9 (a stray quote, a line ending inside an opened
// text, a line cut inside a text) are named once an opening; every other
// customer is listed, and a modify and a delete of other customers keep the
// damaged lines byte for byte.
TEST_F(RegisterTest, DamagedLinesAreNamedOnceAndEveryChangeKeepsThem) {
    const std::string file = test::fixtureBytes("monthend", "damaged-lines-3-6-9.bat");
    folder.writeBytes(kCreditCustomerFile, file);
    const std::vector<std::string> before = test::fileLines(file);
    const auto damagedLinesStay = [&](std::size_t linesLeftOut) {
        const std::vector<std::string> now = test::fileLines(folder.readBytes(kCreditCustomerFile));
        for (std::size_t line : {3u, 6u, 9u}) {
            // Guards the index below against a file that became too short. A failure here leaves
            // the lambda but not the test around it.
            ASSERT_GT(now.size(), line - 1 - linesLeftOut);
            EXPECT_EQ(now[line - 1 - linesLeftOut], before[line - 1]) << "line " << line;
        }
    };
    messages.expect("月结客户资料档案第 3、6、9 行资料不完整，无法读取，已保留在档案中；其余客户资料照常读取");
    月结视窗& w = openRegister();
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Exclamation);
    EXPECT_EQ(w.creditCustomerCount, 9);
    EXPECT_EQ(w.总项数.Caption(), "现有月结客户 9 个");
    EXPECT_TRUE(lines(w.现有客户清单)[1].starts_with("和平餐厅"));

    clickItem(w.现有客户清单, 1);  // the last customer, after line 9
    EXPECT_EQ(w.客户名称.Text(), "和平餐厅");
    w.电话一.setText("0999");
    click(w.客户修改);
    // The reload proves that the modified file can still be read. No second message is expected
    // for it, since the damaged lines were already named at the opening.
    w.读取客户资料.fire();
    damagedLinesStay(0);
    EXPECT_EQ(w.creditCustomers[8].phone1, "0999");

    // The list runs against the file, so a customer's index is the count less its line: 9 - 9 = 0.
    clickItem(w.现有客户清单, 9);  // the first customer
    ASSERT_EQ(w.客户名称.Text(), "大华公司");
    messages.expect("确定删除", MsgAnswer::Yes);
    click(w.删除);
    w.读取客户资料.fire();
    // The deleted customer stood before all three damaged lines, so each of them has moved up by
    // one.
    damagedLinesStay(1);
    EXPECT_EQ(w.creditCustomerCount, 8);
}

// ---- Picking and looking up ----

TEST_F(RegisterTest, PickingACustomerFillsTheFieldsAndOffersModifyAndDelete) {
    writeCustomers(customerLine("大华", "0912", "月底") + customerLine("小李", "0933"));
    月结视窗& w = openRegister();
    EXPECT_EQ(buttons(w), "---");
    clickItem(w.现有客户清单, 2);
    EXPECT_EQ(w.selectedCustomer, 0) << "line 2 of 3 is the first of the file";
    EXPECT_EQ(fields(w), (std::vector<std::string>{"大华", "0912", "", "", "", "月底"}));
    EXPECT_EQ(buttons(w), "-MD");
    EXPECT_EQ(w.操纵说明1.Caption(), "请输入要修改的 客户资料");
    clickItem(w.现有客户清单, 0);
    EXPECT_EQ(buttons(w), "---");
    EXPECT_EQ(fields(w), std::vector<std::string>(6));
    EXPECT_EQ(w.操纵说明1.Caption(), "");
}

TEST_F(RegisterTest, TypingANameLooksItUpOnEveryChange) {
    writeCustomers(customerLine("大华", "1") + customerLine("小李", "2") + customerLine("大华", "3"));
    月结视窗& w = openRegister();
    struct Case { const char* typed; const char* buttons; const char* phone; int line; };
    const Case cases[] = {
        {"小李", "-MD", "2", 2},   // an existing name: its customer, modify offered
        {"小李x", "S-D", "2", 2},  // one more character: add offered, the pick stays
        {"", "--D", "2", 2},       // nothing typed: neither
        {"大华", "-MD", "1", 3},   // a duplicate: the first in the file
    };
    // The rows run on one window and build on each other: the phone "2" and the enabled delete in
    // the second and third rows are left from the pick made by the first.
    for (const Case& c : cases) {
        w.客户名称.setText(c.typed);
        EXPECT_EQ(buttons(w), c.buttons) << c.typed;
        EXPECT_EQ(w.电话一.Text(), c.phone) << c.typed;
        EXPECT_EQ(w.现有客户清单.ListIndex(), c.line) << c.typed;
    }
}

// ---- Adding ----

TEST_F(RegisterTest, AddingAppendsOneLineAndReloads) {
    月结视窗& w = open();
    typeInto(w.客户名称, "名");
    EXPECT_EQ(buttons(w), "S--");
    typeInto(w.电话一, "1");
    messages.expect(kAdded);
    click(w.客户储存);
    EXPECT_EQ(messages.shown().back().title, "完成提示");
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::None);
    // Compared as code page bytes, so the encoding, the quotes around the six texts, the bare
    // numbers after them and the line ending are all pinned at once.
    EXPECT_EQ(folder.readBytes(kCreditCustomerFile), test::gbk("\"名\",\"1\",\"\",\"\",\"\",\"\",0,0,0,0,40\r\n"));
    EXPECT_EQ(w.操纵说明1.Caption(), "新增( 名 )月结客户资料，在结帐时可以选择此客户进行月结");
    EXPECT_EQ(fields(w), std::vector<std::string>(6));
    EXPECT_EQ(buttons(w), "---");
    EXPECT_TRUE(w.客户名称.hasFocus());
    // Storing does not reload by itself, it only enables the loader. The test fires it by hand,
    // and the list then holds the caption line and the new customer.
    ASSERT_TRUE(w.读取客户资料.Enabled());
    w.读取客户资料.fire();
    EXPECT_EQ(w.现有客户清单.ListCount(), 2);
    EXPECT_EQ(w.总项数.Caption(), "现有月结客户 1 个");
}

TEST_F(RegisterTest, ACommaStaysInTheTextAndComesBack) {
    月结视窗& w = open();
    typeInto(w.客户名称, "王, 五");
    typeInto(w.地址, "台北市, 中山区");
    messages.expect(kAdded);
    click(w.客户储存);
    // The quotes keep a comma from ending its column. Without them this line would read back with
    // more texts than it has columns, and the address would move.
    EXPECT_EQ(customerFile(), "\"王, 五\",\"\",\"\",\"\",\"台北市, 中山区\",\"\",0,0,0,0,40\r\n");
    w.读取客户资料.fire();
    ASSERT_EQ(w.creditCustomerCount, 1);
    EXPECT_EQ(w.creditCustomers[0].customerName, "王, 五");
    EXPECT_EQ(w.creditCustomers[0].address, "台北市, 中山区");
}

TEST_F(RegisterTest, ANameThatCannotNameAFileIsRefusedAndATypedOneTrimmed) {
    writeCustomers(customerLine("大华"));
    月结视窗& w = openRegister();
    // A customer's name also names its receipts file. The first two would act as a path and the
    // other three are ordinary words that are refused as well.
    for (const char* refused : {"a/b", "..", "列印记录", "收支分析", "月结客户"}) {
        w.客户名称.setText(refused);
        messages.expect("");
        click(w.客户储存);
        EXPECT_EQ(messages.shown().back().title, "问题提示") << refused;
        EXPECT_EQ(customerFile(), customerLine("大华")) << refused;
        // The loader stays off because nothing was written; a refused name must not cause a
        // reload.
        EXPECT_FALSE(w.读取客户资料.Enabled()) << refused;
    }
    // The store trims the name before it searches for an existing one. Comparing the blanks too
    // would let a second 大华 into the file.
    w.客户名称.setText(" 大华 ");
    messages.expect("已有月结客户 ( 大华 )");
    click(w.客户储存);
    EXPECT_EQ(customerFile(), customerLine("大华")) << "the trimmed name exists";

    w.客户名称.setText(" x ");
    messages.expect(kAdded);
    click(w.客户储存);
    EXPECT_EQ(customerFile(), customerLine("大华") + customerLine("x"));
    EXPECT_EQ(w.操纵说明1.Caption(), "新增( x )月结客户资料，在结帐时可以选择此客户进行月结");
}

TEST_F(RegisterTest, AFailedAppendIsReportedWithoutTheCompletionAndKeepsTheFields) {
    writeCustomers(customerLine("大华"));
    月结视窗& w = openRegister();
    typeInto(w.客户名称, "小李");
    // The fault covers every path and is lifted right after the click, so it meets the append and
    // nothing later in the test.
    setWriteFaultForTests([](std::string_view) { return true; });
    messages.expect("月结客户.bat");
    click(w.客户储存);
    setWriteFaultForTests({});
    EXPECT_FALSE(messages.anyShownContaining(kAdded));
    EXPECT_EQ(customerFile(), customerLine("大华"));
    // The typed name remains in its field, so the add can be tried again without entering it anew.
    EXPECT_EQ(w.客户名称.Text(), "小李");
    EXPECT_FALSE(w.读取客户资料.Enabled());
}

// ---- Modifying and deleting ----

TEST_F(RegisterTest, ModifyingRewritesTheFileAndKeepsTrailingBlanksOfNames) {
    // The second line is written by hand because its numbers differ from those of a new customer.
    // A rewrite gives every customer the standard ones, so 乙 comes back as customerLine would
    // write it though only 甲 was modified.
    writeCustomers(customerLine("甲 ", "1") + "\"乙\",\"2\",\"\",\"\",\"\",\"\",5,5,5,5,39\r\n");
    月结视窗& w = openRegister();
    clickItem(w.现有客户清单, 2);
    EXPECT_EQ(w.客户名称.Text(), "甲 ");
    w.电话一.setText("0912");
    w.备注.setText("月底");
    click(w.客户修改);
    EXPECT_TRUE(messages.shown().empty()) << "no message";
    // Unlike adding, modifying does not trim. The name keeps its trailing blank and still matches
    // whatever was recorded under it.
    EXPECT_EQ(customerFile(), customerLine("甲 ", "0912", "月底") + customerLine("乙", "2"));
    EXPECT_EQ(fields(w), std::vector<std::string>(6));
    EXPECT_FALSE(w.客户修改.Enabled());
    EXPECT_TRUE(w.读取客户资料.Enabled());
}

TEST_F(RegisterTest, DeletingAsksFirstAndRewritesWithoutTheCustomer) {
    writeCustomers(customerLine("甲 ", "1") + customerLine("乙", "2") + customerLine("丙"));
    月结视窗& w = openRegister();
    clickItem(w.现有客户清单, 2);
    messages.expect("确定删除 乙 的资料吗?", MsgAnswer::No);
    click(w.删除);
    EXPECT_EQ(messages.shown().back().title, "删除资料");
    EXPECT_EQ(messages.shown().back().buttons, MsgButtons::YesNo);
    EXPECT_EQ(messages.shown().back().icon, MsgIcon::Question);
    EXPECT_EQ(customerFile(), customerLine("甲 ", "1") + customerLine("乙", "2") + customerLine("丙"));
    // After the No the customer is still picked, so the second click needs no new pick and asks
    // the same question.
    messages.expect("确定删除 乙 的资料吗?", MsgAnswer::Yes);
    click(w.删除);
    EXPECT_EQ(customerFile(), customerLine("甲 ", "1") + customerLine("丙"));
    EXPECT_EQ(fields(w), std::vector<std::string>(6));
    EXPECT_FALSE(w.删除.Enabled());
    // The count is checked after the reload, which rebuilds the table from the rewritten file.
    w.读取客户资料.fire();
    EXPECT_EQ(w.creditCustomerCount, 2);
}

TEST_F(RegisterTest, ClearingEmptiesTheFieldsAndUnselectsWithoutAPick) {
    writeCustomers(customerLine("甲", "1") + customerLine("乙", "2"));
    月结视窗& w = openRegister();
    clickItem(w.现有客户清单, 1);
    click(w.预设清除);
    EXPECT_EQ(w.现有客户清单.ListIndex(), -1);
    EXPECT_EQ(fields(w), std::vector<std::string>(6));
    EXPECT_EQ(w.selectedCustomer, 1);
    EXPECT_TRUE(w.客户名称.hasFocus());
    EXPECT_FALSE(w.客户储存.Enabled());
    EXPECT_FALSE(w.客户修改.Enabled());
}

// ---- Keys and hints ----

TEST_F(RegisterTest, QuotesAndPastingNeverGetIn) {
    月结视窗& w = open();
    // The quote is the character that encloses the texts in the file, so one inside a field would
    // end its text early. Pasting is blocked as well because it would bring in text past the key
    // filter.
    for (forms::TextBox* field : {&w.客户名称, &w.电话一, &w.电话二, &w.传真, &w.地址, &w.备注}) {
        typeInto(*field, "a\"b");
        pasteWithKeys(w, "pasted");
        EXPECT_EQ(field->Text(), "ab");
    }
    EXPECT_EQ(w.客户名称.MaxLength(), 50);
    EXPECT_EQ(w.电话一.MaxLength(), 25);
    EXPECT_EQ(w.电话二.MaxLength(), 25);
    EXPECT_EQ(w.传真.MaxLength(), 25);
    EXPECT_EQ(w.地址.MaxLength(), 50);
    EXPECT_EQ(w.备注.MaxLength(), 200);
}

TEST_F(RegisterTest, EnterMovesOnAndFromTheAddressToTheButtonThatStores) {
    writeCustomers(customerLine("甲"));
    月结视窗& w = openRegister();
    w.客户名称.SetFocus();
    // 乙 is not in the file, so storing is offered and Enter on the address ends at the store
    // button. The remark is left out of this path.
    typeText(w, "乙");
    for (forms::Control* next : std::initializer_list<forms::Control*>{&w.电话一, &w.电话二, &w.传真, &w.地址,
                                                                       &w.客户储存}) {
        pressKey(w, forms::key::Return);
        EXPECT_TRUE(next->hasFocus()) << next->Name();
    }
    w.客户名称.setText("甲");
    w.地址.SetFocus();
    pressKey(w, forms::key::Return);
    EXPECT_TRUE(w.客户修改.hasFocus()) << "storing is not offered for an existing name";
    w.备注.SetFocus();
    pressKey(w, forms::key::Return);
    // Enter on the remark has no next field and leaves the focus where it is.
    EXPECT_TRUE(w.备注.hasFocus());
}

TEST_F(RegisterTest, FieldsAndTheListSayWhatToDo) {
    writeCustomers(customerLine("甲"));
    月结视窗& w = openRegister();
    const std::pair<forms::TextBox*, const char*> hints[] = {
        {&w.客户名称, "请输入客户名称"},     {&w.电话一, "请输入 客户联系电话"}, {&w.电话二, "请输入 客户联系电话"},
        {&w.传真, "请输入 客户传真电话"}, {&w.地址, "请输入 客户所在地址"},   {&w.备注, "请输入 备注资料"}};
    for (const auto& [field, hint] : hints) {
        click(*field);
        EXPECT_EQ(w.操纵说明1.Caption(), hint);
    }
    mouseMove(w.现有客户清单);
    EXPECT_EQ(w.操纵说明1.Caption(), "点击清单中客户可进行 修改 或 删除");
    click(w.新增客户窗, 13000, 1500);
    EXPECT_EQ(w.操纵说明1.Caption(), "");
    // The lit pictures are set first, so that moving over the panel has something to put back.
    w.列印钮[0].setPicture(forms::图库::picture("列印_亮"));
    w.转至Excel[0].setPicture(forms::图库::picture("Excel_亮"));
    mouseMove(w.新增客户窗, 0, 0, 13000, 1500);
    EXPECT_TRUE(shows(w.列印钮[0], "列印_凸"));
    EXPECT_TRUE(shows(w.转至Excel[0], "Excel_凸"));
}

TEST_F(RegisterTest, TheTabOpensTheRegisterOverEveryPanelAndItsCloseReturnsToTheAnalysis) {
    writeCustomers(customerLine("甲"));
    月结视窗& w = openLoaded();
    click(w.结帐设定);
    // These two panels are shown by hand; a panel that was hidden from the start would pass the
    // check below without being closed.
    w.列印范围.setVisible(true);
    w.取或资料窗.setVisible(true);
    click(w.客户功能);
    for (forms::Control* hidden : std::initializer_list<forms::Control*>{
             &w.未结帐窗, &w.列印范围, &w.列印功能窗, &w.纸张设定窗, &w.卷轴上下, &w.卷轴左右, &w.色彩选项,
             &w.结帐窗A, &w.结帐窗B, &w.取或资料窗})
        EXPECT_FALSE(hidden->Visible());
    EXPECT_TRUE(w.新增客户窗.Visible());
    click(w.关闭新增);
    EXPECT_FALSE(w.新增客户窗.Visible());
    // Closing leads back to the analysis, although the settlement panels were open before the
    // register.
    EXPECT_TRUE(w.未结帐窗.Visible());
}

}  // namespace
}  // namespace tallyro
