// Returns and exchanges at the counter: the panel opened by the return and
// exchange buttons, the recent sales of the item over the chosen period,
// the pick, the price options and entry rules, the difference display, and
// both confirmations with what they write into the sales file, the
// catalogue and the stock (and what they leave byte for byte alone).
#include <filesystem>

#include "counter_fixture.h"
#include "stores/sales_file.h"

namespace tallyro {
namespace {

using forms::testing::click;
using forms::testing::clickItem;
using forms::testing::enterOnMessageBox;
using forms::testing::pressKey;
using forms::testing::typeInto;
using forms::testing::typeText;

const char* kDecember = "\\出售资料\\2026年12月出售记录.bat";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// A catalogue line: list 10, member 0, offer 8 for 可乐; 绿茶 at 50.
std::string catalogueLine(const std::string& barcode, const std::string& name, const std::string& cost,
                          const std::string& list, const std::string& member, const std::string& offer,
                          const std::string& sold, const std::string& picture = "") {
    // The fields the tests vary are parameters. Sixteen fields are written here and the loop adds
    // 14 empty ones, 30 in all. The sixteenth joins "c", the name and "s", the same c可乐s form in
    // which the stock messages name an item.
    std::string line = quoted(barcode) + ",\"c\"," + quoted(name) + ",\"s\"," + quoted(cost) + "," + quoted(list) +
                       "," + quoted(member) + "," + quoted(offer) + ",\"\",\"\",\"\"," + quoted(sold) +
                       ",\"\",\"\"," + quoted(picture) + "," + quoted("c" + name + "s");
    for (int k = 1; k < 15; ++k) line += ",\"\"";
    return line + "\r\n";
}

// The quantity is the seventh field and the one a return or exchange changes; everything but the
// name is otherwise fixed, so that a whole file can be compared byte for byte. The closing 42
// stands without quotes.
std::string stockLine(const std::string& name, const std::string& quantity) {
    return "\"S\",\"c\"," + quoted(name) + ",\"s\",\"2026年1月5日\",\"5\"," + quoted(quantity) +
           ",\"5\",\"\",\"\",\"\",\"好运商行\",\"\",\"\",\"\",42\r\n";
}

// The numbers are cost, amount and quantity as bare figures: "5,30,3" is a cost of 5 with 3 pieces
// sold for 30. The tail carries the customer, the payment state and the line's number, and ends in
// an unquoted figure.
std::string saleLine(const std::string& barcode, const std::string& name, const std::string& numbers,
                     const std::string& date, const std::string& tail = "\"\",\"\",\"\",\"L1\",43") {
    return quoted(barcode) + ",\"c\"," + quoted(name) + ",\"s\"," + numbers + ",\"\",\"\"," + quoted(date) + "," +
           tail + "\r\n";
}

// 可乐 stands between two other goods, and 饼干 takes no part in the returns, so a change written to
// the wrong row shows up.
const std::string kCatalogue = catalogueLine("9", "饼干", "3", "12", "", "", "1") +
                               catalogueLine("1", "可乐", "5", "10", "0", "8", "5") +
                               catalogueLine("2", "绿茶", "7", "50", "45", "", "2");
const std::string kStock = stockLine("饼干", "9") + stockLine("可乐", "50") + stockLine("绿茶", "50");
// Line 2 sold 3 可乐 for 30; line 3 sold 2 for 20.
const std::string kSales = saleLine("9", "饼干", "3,12,1", "2026年12月10日") +
                           saleLine("9", "饼干", "3,12,1", "2026年12月10日") +
                           saleLine("1", "可乐", "5,30,3", "2026年12月10日") +
                           saleLine("1", "可乐", "5,20,2", "2026年12月11日", "\"大华\",\"未结帐\",\"\",\"L2\",43");

class ReturnsTest : public test::CounterTest {
protected:
    void SetUp() override {
        CounterTest::SetUp();
        // Each file is encoded in GBK and written before the window opens; tests that need other
        // data overwrite it before they open the window.
        folder.writeBytes(kCatalogueFile, test::gbk(kCatalogue));
        folder.writeBytes(kStockFile, test::gbk(kStock));
        folder.writeBytes(kDecember, test::gbk(kSales));
    }
    // The panel opened for a return of 可乐, or an exchange of 可乐 for 绿茶.
    主视窗& openReturn() {
        主视窗& w = open({{2, "0"}});
        scan(w, "1");
        click(w.退换货钮[0]);
        return w;
    }
    // The order of the scans matters: the first line is what the customer gives back, the second
    // what replaces it.
    主视窗& openExchange() {
        主视窗& w = open({{2, "0"}});
        scan(w, "1");
        scan(w, "2");
        click(w.退换货钮[1]);
        return w;
    }
    // The return or exchange button pressed where it shows.
    主视窗& openByRealPress(int button) {
        主视窗& w = open({{2, "0"}});
        scan(w, "1");
        if (button == 1) scan(w, "2");
        look = forms::testing::clickPictureButton(w.退换货钮[button]);
        return w;
    }
    forms::testing::PressLook look;
    // Picks the line of the file line given (the list shows the newest first).
    void pick(主视窗& w, long fileLine) {
        for (int k = 1; k < w.历史清单.ListCount(); ++k)
            if (w.salesHistory.rows()[static_cast<std::size_t>(w.salesHistory.rowOfListLine(k))].fileLine == fileLine)
                return clickItem(w.历史清单, k);
        FAIL() << "no list line for file line " << fileLine;
    }
    // Empties the box without a key and then types, so each keystroke is checked against the
    // digits typed so far.
    static void retype(forms::TextBox& box, const std::string& text) {
        box.setText("");
        typeInto(box, text);
    }
    // The box clicked and its whole text typed over, as a person replaces it.
    static void typeOver(主视窗& w, forms::TextBox& box, const std::string& text) {
        click(box);
        ASSERT_TRUE(box.hasFocus());
        // With the whole text selected the first key replaces it, and the values from before the
        // typing are still there for a refusal to put back.
        box.selectAll();
        typeText(w, text);
    }
    std::string december() const { return folder.readBytes(kDecember); }
    std::string stock() const { return folder.readBytes(kStockFile); }
    std::string catalogue() const { return folder.readBytes(kCatalogueFile); }
    // The sales file with line `index` replaced by `lines`, every line in the edit form.
    static std::string edited(const std::vector<std::string>& original, std::size_t index,
                              const std::vector<std::string>& lines) {
        // An untouched line differs from its original in the last figure alone, 43 becoming 50.
        // Replacement lines are taken as they are, so they must carry the 50 already. An index
        // past the end, such as 99, replaces nothing.
        std::string out;
        for (std::size_t k = 0; k < original.size(); ++k) {
            if (k != index) {
                std::string line = original[k];
                // Searching from the end finds the closing field even if ",43" also stood earlier;
                // a line without it would make replace throw std::out_of_range.
                line.replace(line.rfind(",43"), 3, ",50");
                out += line;
            } else {
                for (const std::string& replacement : lines) out += replacement;
            }
        }
        return out;
    }
    // The same four lines as kSales, one string each, to be changed together with it. Counting
    // starts at 0, so indices 2 and 3 are the 可乐 sales.
    static std::vector<std::string> salesLines() {
        return {saleLine("9", "饼干", "3,12,1", "2026年12月10日"), saleLine("9", "饼干", "3,12,1", "2026年12月10日"),
                saleLine("1", "可乐", "5,30,3", "2026年12月10日"),
                saleLine("1", "可乐", "5,20,2", "2026年12月11日", "\"大华\",\"未结帐\",\"\",\"L2\",43")};
    }
};

// ---- Opening and the recent sales ----

// A short price stands on its option's one line beside the caption; one of
// ten figures, which no readable size holds there, goes whole onto the
// option's second line at the option's own size.  Never smaller than reads.
TEST_F(ReturnsTest, APriceOptionShowsItsPriceWholeAndReadable) {
    folder.writeBytes(kCatalogueFile, test::gbk(catalogueLine("1", "可乐", "5", "20.5", "1234567.89", "33.5", "5") +
                                                catalogueLine("2", "绿茶", "7", "20.5", "45.5", "33.5", "2")));
    主视窗& w = openExchange();
    ASSERT_TRUE(w.换货资料区.Visible());
    for (auto* options : {&w.退选价格, &w.换选价格}) {
        for (int i : options->indices()) {
            const forms::OptionButton& option = (*options)[i];
            SCOPED_TRACE(option.Caption());
            const forms::Font font = option.Font();
            // The text gets the width left beside the option's mark. The Tag is measured as the
            // price alone: up to five characters, such as 33.5, it must share one line with the
            // caption, while 1234567.89 has ten and may take a second.
            const double room = option.Width() - forms::CheckBox::captionIndent();
            const double line = forms::textHeight(font, option.Caption());
            EXPECT_TRUE(forms::readableOnScreen(font, option.Caption()));
            EXPECT_LE(forms::textWidth(font, option.Tag()), room);
            if (option.Tag().size() <= 5) {
                EXPECT_LE(forms::wrappedTextSize(font, option.Caption(), room).height, line);
            } else {
                EXPECT_EQ(option.FontSize(), 9);
                EXPECT_LE(forms::wrappedTextSize(font, option.Caption(), room).height, 2 * line);
                EXPECT_LE(2 * line, option.Height());
            }
        }
    }
    EXPECT_EQ(w.退选价格[2].Caption(), "优惠售价：33.5");
    EXPECT_EQ(w.退选价格[1].Caption(), "会员定价：1234567.89");
    EXPECT_EQ(w.换选价格[0].Caption(), "单件售价：20.5");
}

// Both buttons pressed where they show, as a person presses them: the
// pressed picture while held, and the release opens the panel.
TEST_F(ReturnsTest, RealPressesOpenTheReturnAndTheExchange) {
    for (int button : {0, 1}) {
        主视窗& w = openByRealPress(button);
        EXPECT_TRUE(look.changedWhileHeld) << button;
        EXPECT_TRUE(w.退换货窗.Visible()) << button;
        forms::testing::settle();
    }
}

TEST_F(ReturnsTest, OneLineOffersTheReturnTwoLinesTheExchange) {
    主视窗& w = open({{2, "0"}});
    scan(w, "1");
    EXPECT_TRUE(w.退换货钮[0].Visible());
    EXPECT_FALSE(w.退换货钮[1].Visible());
    scan(w, "2");
    EXPECT_FALSE(w.退换货钮[0].Visible());
    EXPECT_TRUE(w.退换货钮[1].Visible());
    // With a third line neither button fits: a return needs exactly one line and an exchange
    // exactly two.
    scan(w, "9");
    EXPECT_FALSE(w.退换货钮[0].Visible());
    EXPECT_FALSE(w.退换货钮[1].Visible());
}

TEST_F(ReturnsTest, OpeningListsTheItemsSalesNewestFirstWithThePriceOptions) {
    主视窗& w = openReturn();
    EXPECT_TRUE(w.退换货窗.Visible());
    ASSERT_EQ(w.历史清单.ListCount(), 3);
    EXPECT_EQ(w.历史清单.List(0).rfind("出售日期", 0), 0u);
    EXPECT_EQ(w.历史清单.List(1).rfind("2026年12月11日", 0), 0u);
    EXPECT_EQ(w.历史清单.List(2).rfind("2026年12月10日", 0), 0u);
    EXPECT_EQ(w.salesHistory.rows()[0].fileLine, 2) << "every line of the file counts";

    EXPECT_EQ(w.退选价格[0].Caption(), "单件售价：10");
    EXPECT_EQ(w.退选价格[1].Caption(), "会员定价：0");
    EXPECT_EQ(w.退选价格[2].Caption(), "优惠售价：8");
    EXPECT_TRUE(w.退选价格[2].Value()) << "the offer is chosen when there is one";
    EXPECT_TRUE(w.退选价格[0].Enabled());
    EXPECT_FALSE(w.退选价格[1].Enabled()) << "a price of 0 cannot be chosen";
    EXPECT_TRUE(w.退选价格[2].Enabled());

    EXPECT_TRUE(w.确定退货.Visible());
    EXPECT_FALSE(w.确定退货.Enabled()) << "nothing picked yet";
    EXPECT_FALSE(w.确定换货.Visible());
    EXPECT_TRUE(w.退货资料区.Visible());
    EXPECT_FALSE(w.换货资料区.Visible());
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：");
}

TEST_F(ReturnsTest, PickingALineFillsTheReturnAreaAndTheHeaderPicksNothing) {
    主视窗& w = openReturn();
    pick(w, 2);
    EXPECT_EQ(w.selectedFileLine, 2);
    EXPECT_EQ(w.退标签[0].Caption(), "条码：1");
    EXPECT_EQ(w.退标签[1].Caption(), "退换品：c 可乐 s");
    EXPECT_EQ(w.退标签[2].Caption(), "交易数量：3");
    EXPECT_EQ(w.退标签[3].Caption(), "收款金额：30");
    // Quantity and refund start at what was sold and paid, 3 and 30, not at the chosen offer
    // price, which would give 3 × 8 = 24.
    EXPECT_EQ(w.退货数量.Text(), "3");
    EXPECT_EQ(w.退款金额.Text(), "30");
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：0");
    EXPECT_TRUE(w.确定退货.Enabled());
    // With no new goods to set against it, the whole refund is to be given back, written with a
    // full-width minus sign.
    EXPECT_EQ(w.退还金额.Caption(), "－30");
    EXPECT_TRUE(w.归还图.Visible());

    // The header is no sale, so clicking it also takes back the pick made before.
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.selectedHistoryRow, -1);
    EXPECT_FALSE(w.确定退货.Enabled());
    EXPECT_EQ(w.退标签[0].Caption(), "条码：");
}

TEST_F(ReturnsTest, NothingFoundShowsTheNotFoundLineThatCannotBePicked) {
    // The month holds sales of other goods alone, so the list has no header and its one line is
    // the notice, at index 0.
    folder.writeBytes(kDecember, test::gbk(saleLine("9", "饼干", "3,12,1", "2026年12月10日")));
    主视窗& w = openReturn();
    ASSERT_EQ(w.历史清单.ListCount(), 1);
    EXPECT_EQ(w.历史清单.List(0), "查无近期 相同消费资料");
    clickItem(w.历史清单, 0);
    EXPECT_EQ(w.selectedHistoryRow, -1);
    EXPECT_FALSE(w.确定退货.Enabled());
    EXPECT_FALSE(w.确定退货.Visible());
}

TEST_F(ReturnsTest, APeriodChosenReopensThePanelOverItsMonths) {
    folder.writeBytes("\\出售资料\\2026年3月出售记录.bat", test::gbk(saleLine("1", "可乐", "5,10,1", "2026年3月1日")));
    folder.writeBytes("\\出售资料\\2025年4月出售记录.bat", test::gbk(saleLine("1", "可乐", "5,10,1", "2025年4月1日")));
    主视窗& w = openReturn();
    EXPECT_EQ(w.salesHistory.count(), 2);
    // The wider period finds March's one sale and December's two; rows are collected from the
    // earlier month on, so the first row is March.
    click(w.近期选项[3]);
    EXPECT_TRUE(w.近期选项[3].Value());
    EXPECT_EQ(w.salesHistory.count(), 3) << "今年: March and December";
    EXPECT_EQ(w.salesHistory.rows()[0].month, 3);
    click(w.近期选项[4]);
    EXPECT_EQ(w.salesHistory.count(), 1) << "去年";
    EXPECT_EQ(w.salesHistory.rows()[0].year, 2025);
}

TEST_F(ReturnsTest, PictureModeMatchesAsBarcodeModeDoes) {
    folder.writeBytes(kCatalogueFile, test::gbk(catalogueLine("1", "可乐", "5", "10", "0", "8", "5", "cola.png")));
    主视窗& w = open({{2, "2"}});
    click(w.图形框[1]);
    // The asserts make sure that the picture put 可乐 into the sale with its barcode before the
    // history is searched.
    ASSERT_EQ(w.saleLineCount, 1);
    ASSERT_EQ(w.saleLineBarcodes[0], "1");
    click(w.退换货钮[0]);
    EXPECT_EQ(w.salesHistory.count(), 2);
}

TEST_F(ReturnsTest, TheHistoryStopsAtThirtyOneThousandLines) {
    std::string many;
    // The loop includes the limit itself and so writes one line too many. The history stops at the
    // limit, and the list has its header on top of that.
    for (int i = 0; i <= kHistoryLimit; ++i) many += saleLine("1", "可乐", "5,10,1", "2026年12月10日");
    folder.writeBytes(kDecember, test::gbk(many));
    主视窗& w = open({{2, "0"}});
    scan(w, "1");
    messages.expect("非常抱歉! 本软体最多只能读取 31000 项交易资料，现在读取资料已满");
    click(w.退换货钮[0]);
    EXPECT_EQ(messages.shown()[0].title, "错误提示");
    EXPECT_EQ(w.salesHistory.count(), kHistoryLimit);
    EXPECT_EQ(w.历史清单.ListCount(), kHistoryLimit + 1);
}

TEST_F(ReturnsTest, ADamagedMonthAsksToRepairIt) {
    // The added line has two fields where a sale line has fifteen. The repair is announced,
    // reported as finished, and followed by the end of the program.
    folder.writeBytes(kDecember, test::gbk(kSales + "\"1\",\"c\"\r\n"));
    主视窗& w = open({{2, "0"}});
    scan(w, "1");
    messages.expect("读取交易资料，发现错误，程式将自动修复");
    messages.expect("完成 : 交易记录 档案修复");
    click(w.退换货钮[0]);
    EXPECT_EQ(programEnd.count(), 1);
}

// ---- Entry and the difference ----

TEST_F(ReturnsTest, ReturningTwoOfThreeAtTen) {
    主视窗& w = openReturn();
    pick(w, 2);
    click(w.退选价格[0]);
    // At 10 a piece, 2 returned give a refund of 20; 30 - 20 leaves 10 and 3 - 2 keeps 1, the
    // figures then expected in the sales line.
    retype(w.退货数量, "2");
    EXPECT_EQ(w.退款金额.Text(), "20");
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：10");
    EXPECT_EQ(w.退换标签[1].Caption(), "保留数量：1");
    EXPECT_EQ(w.退还金额.Caption(), "－20");

    // Answers are queued before the click, because the message boxes come up inside it. The second
    // question belongs to a return of part of a line; a full return goes without it.
    messages.expect("确定将【 2026年12月10日 可乐 】的交易资料进行退货 ?", MsgAnswer::Yes);
    messages.expect("发现 退货前后资料 不同 是否 只是要进行 交易修改动作 ?", MsgAnswer::Yes);
    messages.expect("完成 退货记录");
    click(w.确定退货);
    EXPECT_EQ(messages.shown()[0].title, "删除资料");
    EXPECT_EQ(messages.shown()[2].title, "完成提示");
    EXPECT_EQ(december(), test::gbk(edited(salesLines(), 2, {saleLine("1", "可乐", "5,10,1", "2026年12月10日",
                                                                       "\"\",\"\",\"\",\"L1\",50")})));
    // Two pieces go back: the stock becomes 50 + 2 = 52, and the sold count of 可乐 in the catalogue
    // 5 - 2 = 3.
    EXPECT_EQ(stock(), test::gbk(stockLine("饼干", "9") + stockLine("可乐", "52") + stockLine("绿茶", "50")));
    EXPECT_EQ(catalogue(), test::gbk(catalogueLine("9", "饼干", "3", "12", "", "", "1") +
                                     catalogueLine("1", "可乐", "5", "10", "0", "8", "3") +
                                     catalogueLine("2", "绿茶", "7", "50", "45", "", "2")));
    EXPECT_FALSE(w.退换货窗.Visible());
    EXPECT_EQ(w.saleLineCount, 0);
    EXPECT_TRUE(w.读取档案.Enabled()) << "the counter's data is reloaded";
}

TEST_F(ReturnsTest, AFullReturnDeletesTheLine) {
    主视窗& w = openReturn();
    pick(w, 3);
    messages.expect("进行退货", MsgAnswer::Yes);
    messages.expect("完成 退货记录");
    click(w.确定退货);
    std::vector<std::string> lines = salesLines();
    lines.pop_back();
    // 99 lies past the last line, so nothing is replaced and the three lines left just get their
    // new ending.
    EXPECT_EQ(december(), test::gbk(edited(lines, 99, {})));
    EXPECT_EQ(stock(), test::gbk(stockLine("饼干", "9") + stockLine("可乐", "52") + stockLine("绿茶", "50")));
}

TEST_F(ReturnsTest, ReturningMoreThanWasSoldIsRefused) {
    主视窗& w = openReturn();
    pick(w, 2);
    messages.expect("错误提示! 退货数量 大于 购买数量");
    retype(w.退货数量, "4");
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Information);
    EXPECT_EQ(w.退款金额.Text(), "30") << "the refund keeps its value";
    EXPECT_EQ(w.操纵说明1.Caption(), "错误提示! 退货数量 大于 购买数量");

    // The check made while typing is passed by, so the confirmation has to make it again before it
    // asks anything.
    w.退货数量.setText("4");  // put in by no key
    messages.expect("错误提示! 退货数量 大于 购买数量");
    click(w.确定退货);
    EXPECT_EQ(december(), test::gbk(kSales)) << "refused again at confirmation";
}

// A refused return quantity gives back the quantity and the refund from
// before the typing began, never the refund of its first digits.
TEST_F(ReturnsTest, ARefusedQuantityPutsBackTheQuantityAndTheRefundFromBefore) {
    主视窗& w = openReturn();
    pick(w, 2);
    click(w.退选价格[0]);  // at 10
    messages.expect("错误提示! 退货数量 大于 购买数量");
    typeOver(w, w.退货数量, "12");  // the "1" makes the refund 10, the "2" is refused
    enterOnMessageBox(w);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(w.退货数量.Text(), "3");
    EXPECT_EQ(w.退货数量.SelText(), "3") << "selected whole, the next key replaces it";
    EXPECT_EQ(w.退款金额.Text(), "30");
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：0");
    EXPECT_EQ(w.退换标签[1].Caption(), "保留数量：0");
    EXPECT_EQ(w.退还金额.Caption(), "－30");

    // A single question shows that the panel is back at a full return; leftovers of the typing
    // would have brought up the question about changed data.
    messages.expect("确定将【 2026年12月10日 可乐 】的交易资料进行退货 ?", MsgAnswer::Yes);
    messages.expect("完成 退货记录");
    click(w.确定退货);
    std::vector<std::string> lines = salesLines();
    lines.erase(lines.begin() + 2);
    EXPECT_EQ(december(), test::gbk(edited(lines, 99, {}))) << "the whole line returned, as the panel showed";
}

// Enter on the refusal closes it for good: the Enter let go over the box was
// pressed on the message, so the box does not check again.  The box keeps
// the focus with the quantity from before the typing selected, and the next
// key replaces it.
TEST_F(ReturnsTest, EnterOnTheRefusalClosesItAndTheQuantityStaysSelected) {
    主视窗& w = openReturn();
    pick(w, 2);
    messages.expect("错误提示! 退货数量 大于 购买数量");  // on the "4"
    typeOver(w, w.退货数量, "4");
    enterOnMessageBox(w);
    // This Return goes to the box itself, which holds 3 again; that is within the 3 sold, so it
    // raises nothing.
    pressKey(w, forms::key::Return);  // the quantity is the picked line's again
    enterOnMessageBox(w);
    EXPECT_EQ(messages.shown().size(), 1u) << "no message raised by the Enter that closed one";
    EXPECT_EQ(w.ActiveControl(), &w.退货数量);
    EXPECT_EQ(w.退货数量.SelStart(), 0);
    EXPECT_EQ(w.退货数量.SelLength(), 1);
    typeText(w, "2");
    EXPECT_EQ(w.退货数量.Text(), "2");
    // 2 × 8 = 16: the offer is still the chosen price.
    EXPECT_EQ(w.退款金额.Text(), "16");
}

TEST_F(ReturnsTest, ARefusedRefundStaysSelectedForTheNextKey) {
    主视窗& w = openReturn();
    pick(w, 2);
    messages.expect("错误提示! 退款金额 大于 收款金额");
    typeOver(w, w.退款金额, "31");  // the "3" is taken, the "1" refused
    enterOnMessageBox(w);
    EXPECT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(w.退款金额.Text(), "30") << "the refund from before the typing";
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：0");
    EXPECT_EQ(w.退还金额.Caption(), "－30");
    EXPECT_EQ(w.退款金额.SelLength(), 2);
    // The selection covers both digits of 30, so the typing replaces them: 2 and then 25 are
    // within the 30 paid, and 30 - 25 leaves 5.
    typeText(w, "25");
    EXPECT_EQ(w.退款金额.Text(), "25");
    EXPECT_EQ(w.退换标签[0].Caption(), "剩余金额：5");
}

TEST_F(ReturnsTest, ARefundAboveThePaidAmountIsRefused) {
    主视窗& w = openReturn();
    pick(w, 2);
    messages.expect("错误提示! 退款金额 大于 收款金额");
    // Typed, the 31 is refused at its second digit; set by the program it passes without a
    // message, so the second expectation is registered after it and met by the click.
    retype(w.退款金额, "31");
    w.退款金额.setText("31");  // put in by no key
    messages.expect("错误提示! 退款金额 大于 收款金额");
    click(w.确定退货);
    EXPECT_EQ(december(), test::gbk(kSales));
    EXPECT_EQ(stock(), test::gbk(kStock));
}

TEST_F(ReturnsTest, TheDifferenceToCollectOrToGiveBack) {
    主视窗& w = openExchange();
    pick(w, 2);
    // Setting the text is enough to bring the display up to date; no key is needed. The difference
    // is new goods minus refund: 50 - 30 is 20 to collect.
    w.退款金额.setText("30");
    w.换款金额.setText("50");
    EXPECT_EQ(w.收补金额.Caption(), "＋20");
    EXPECT_TRUE(w.收补金额.Visible());
    EXPECT_TRUE(w.补收图.Visible());
    EXPECT_FALSE(w.退还金额.Visible());
    EXPECT_FALSE(w.归还图.Visible());
    w.退款金额.setText("50");
    w.换款金额.setText("30");
    EXPECT_EQ(w.退还金额.Caption(), "－20");
    EXPECT_TRUE(w.归还图.Visible());
    EXPECT_FALSE(w.补收图.Visible());
    w.换款金额.setText("50");
    EXPECT_FALSE(w.退还金额.Visible() || w.收补金额.Visible() || w.归还图.Visible() || w.补收图.Visible())
        << "equal amounts show no difference";
}

TEST_F(ReturnsTest, NoAtAnyQuestionChangesNoFile) {
    // Round 0 refuses the first question, round 1 the second, and round 2 the exchange.
    for (int answered = 0; answered < 3; ++answered) {
        主视窗& w = answered < 2 ? openReturn() : openExchange();
        pick(w, 2);
        // One of three makes it a part return, without which the second question would not come up
        // in round 1.
        retype(w.退货数量, "1");
        if (answered == 0) {
            messages.expect("进行退货", MsgAnswer::No);
            click(w.确定退货);
        } else if (answered == 1) {
            messages.expect("进行退货", MsgAnswer::Yes);
            messages.expect("只是要进行 交易修改动作", MsgAnswer::No);
            click(w.确定退货);
        } else {
            messages.expect("换成【 绿茶 】", MsgAnswer::No);
            click(w.确定换货);
        }
        EXPECT_EQ(december(), test::gbk(kSales)) << answered;
        EXPECT_EQ(stock(), test::gbk(kStock)) << answered;
        EXPECT_EQ(catalogue(), test::gbk(kCatalogue)) << answered;
        EXPECT_TRUE(w.退换货窗.Visible());
        // The sale is cleared and the panel put away, so that the next round's scans start an
        // empty sale.
        w.清除表格_Click();
        w.退换货窗.setVisible(false);
    }
}

// ---- Exchanges ----

TEST_F(ReturnsTest, ExchangingAllOfALineTurnsItIntoTheNewGoods) {
    主视窗& w = openExchange();
    EXPECT_EQ(w.换标签[0].Caption(), "条码：2");
    EXPECT_EQ(w.换标签[1].Caption(), "交换品：c 绿茶 s");
    EXPECT_EQ(w.换货数量.Text(), "1");
    EXPECT_TRUE(w.换选价格[0].Value()) << "no offer: the list price";
    EXPECT_EQ(w.换款金额.Text(), "50");
    EXPECT_TRUE(w.换货资料区.Visible());
    pick(w, 3);
    EXPECT_TRUE(w.确定换货.Enabled());
    messages.expect("确定将【 可乐 】换成【 绿茶 】的交易资料吗 ?", MsgAnswer::Yes);
    messages.expect("完成 换货记录");
    click(w.确定换货);
    EXPECT_EQ(messages.shown()[0].title, "修改资料");
    EXPECT_EQ(december(), test::gbk(edited(salesLines(), 3,
                                           {saleLine("2", "绿茶", "7,50,1", "2026年12月11日",
                                                     "\"大华\",\"未结帐\",\"\",\"L2\",50")})))
        << "the new goods' cost, the old line's date, customer and number";
    // Two 可乐 come back and one 绿茶 goes out: 50 + 2 = 52 and 50 - 1 = 49. The sold counts run the
    // other way, 5 - 2 = 3 and 2 + 1 = 3.
    EXPECT_EQ(stock(), test::gbk(stockLine("饼干", "9") + stockLine("可乐", "52") + stockLine("绿茶", "49")));
    EXPECT_EQ(catalogue(), test::gbk(catalogueLine("9", "饼干", "3", "12", "", "", "1") +
                                     catalogueLine("1", "可乐", "5", "10", "0", "8", "3") +
                                     catalogueLine("2", "绿茶", "7", "50", "45", "", "3")));
}

TEST_F(ReturnsTest, ExchangingOneOfTwoKeepsTheOldLineBeforeTheNewOne) {
    主视窗& w = openExchange();
    pick(w, 3);
    retype(w.退货数量, "1");
    EXPECT_EQ(w.退款金额.Text(), "8") << "at the offer price";
    // 50 for the 绿茶 less the refund of 8 leaves 42 to collect.
    EXPECT_EQ(w.收补金额.Caption(), "＋42");
    messages.expect("换成", MsgAnswer::Yes);
    messages.expect("完成 换货记录");
    click(w.确定换货);
    const std::string tail = "\"大华\",\"未结帐\",\"\",\"L2\",50";
    // The old line keeps what was not refunded, 20 - 8 = 12 for 1 piece, and the new line follows
    // it with the same date, customer and number.
    EXPECT_EQ(december(), test::gbk(edited(salesLines(), 3,
                                           {saleLine("1", "可乐", "5,12,1", "2026年12月11日", tail),
                                            saleLine("2", "绿茶", "7,50,1", "2026年12月11日", tail)})));
    EXPECT_EQ(stock(), test::gbk(stockLine("饼干", "9") + stockLine("可乐", "51") + stockLine("绿茶", "49")));
}

TEST_F(ReturnsTest, AnExchangeTakesItsQuantityBatchByBatchAndSaysWhenStockRunsOut) {
    // 绿茶 lies in two batches that hold 3 pieces together.
    folder.writeBytes(kStockFile, test::gbk(stockLine("可乐", "50") + stockLine("绿茶", "1") + stockLine("绿茶", "2")));
    主视窗& w = openExchange();
    pick(w, 3);
    retype(w.换货数量, "5");
    EXPECT_EQ(w.换款金额.Text(), "250");
    messages.expect("换成", MsgAnswer::Yes);
    messages.expect("(c绿茶s) 已无库存数量，无法进行数量扣除，请至库存功能中进行补货");
    messages.expect("完成 换货记录");
    click(w.确定换货);
    // Of the 5 wanted, the first batch gives 1 and the second 2; both stop at 0 instead of going
    // negative, and the exchange is completed although 2 are missing.
    EXPECT_EQ(stock(), test::gbk(stockLine("可乐", "52") + stockLine("绿茶", "0") + stockLine("绿茶", "0")));
}

TEST_F(ReturnsTest, AnExchangeOfMoreThan32767IsRefused) {
    主视窗& w = openExchange();
    pick(w, 3);
    // 32767 is the largest signed 16-bit number. The refusal is the one message expected, so it
    // comes before the question.
    w.换货数量.setText("40000");
    messages.expect("购买数量不能大于 32767");
    click(w.确定换货);
    EXPECT_EQ(december(), test::gbk(kSales));
}

TEST_F(ReturnsTest, AnItemWithoutAStockRowLeavesTheStockAlone) {
    folder.writeBytes(kStockFile, test::gbk(stockLine("饼干", "9")));
    主视窗& w = openReturn();
    pick(w, 3);
    // The return takes three messages in this order: the missing stock row is a notice between the
    // question and the completion, not a reason to stop.
    messages.expect("进行退货", MsgAnswer::Yes);
    messages.expect("库存中找不到 (c可乐s) 商品，库存数量没有变更");
    messages.expect("完成 退货记录");
    click(w.确定退货);
    EXPECT_EQ(messages.shown()[1].title, "提示");
    EXPECT_EQ(messages.shown()[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(stock(), test::gbk(stockLine("饼干", "9")));
    EXPECT_NE(december(), test::gbk(kSales)) << "the sale line is returned all the same";
}

TEST_F(ReturnsTest, AMissingFileIsNamedAndNothingChanges) {
    主视窗& w = openReturn();
    pick(w, 2);
    // Removed after the panel has opened, so the confirmation is what finds it missing. No
    // question is expected: the file is missed before anything is asked or written.
    std::filesystem::remove(folder.abs(kStockFile));
    messages.expect("库存商品.bat");
    click(w.确定退货);
    EXPECT_EQ(messages.shown()[0].icon, MsgIcon::Critical);
    EXPECT_EQ(december(), test::gbk(kSales));
    EXPECT_EQ(catalogue(), test::gbk(kCatalogue));
}

}  // namespace
}  // namespace tallyro
