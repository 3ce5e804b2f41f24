// A name holding a byte the code page cannot decode (0xFF) shows it as a
// replacement character, an em wide.  The lists aligned by their bytes pad
// it as wide as it is drawn: every later cell of its line starts under its
// heading, on the screen and, printed through the list-print dialog, on
// paper.
#include <functional>

#include "../records/record_browser_fixture.h"
#include "frame/P_列印.h"
#include "frame/function_window.h"
#include "members/member_file.h"
#include "members/会员视窗.h"
#include "support/forms/paper_words.h"

namespace tallyro {
namespace {

using forms::DrawOp;
using forms::testing::PaperWord;

constexpr const char* kReplacement = "\uFFFD";

class UndecodableByteListTest : public test::RecordBrowserTest {
protected:
    void SetUp() override {
        RecordBrowserTest::SetUp();
        forms::setScreenPixels(1280, 1024);
    }
    void TearDown() override {
        forms::resetScreenPixels();
        RecordBrowserTest::TearDown();
    }

public:
    // Two members, the second named 张 0xFF 三.
    forms::ListBox& memberList() {
        const std::string plain = "\"A001\",\"2026年1月2日\",\"10\",\"李四\",\"0911111111\",\"1970年1月1日\",\"上海\","
                                  "\"\",0,0,\"新客\"\r\n";
        const std::string damaged = "\"A002\",\"2026年1月3日\",\"1234.5\",\"张\xFF三\",\"0912345678\","
                                    "\"1980年2月3日\",\"北京\",\"\",0,0,\"常客\"\r\n";
        folder.writeBytes(kMemberFile, test::gbk(plain) + test::gbk(damaged.substr(0, damaged.find('\xFF'))) + '\xFF' +
                                           test::gbk(damaged.substr(damaged.find('\xFF') + 1)));
        会员视窗& w = forms::the<会员视窗>();
        w.Show();
        w.读取会员资料.fire();
        w.自动排列.fire();
        return w.现有客户清单;
    }

    // Two sale lines of March 2009, the second of 可 0xFF 乐.
    forms::ListBox& recordList() {
        test::Sale plain;
        plain.amount = "10";
        test::Sale damaged;
        damaged.name = "可@乐";
        damaged.cost = "2.5";
        damaged.amount = "36";
        damaged.quantity = "12";
        std::string bytes = test::gbk(test::saleText(plain) + test::saleText(damaged));
        bytes[bytes.find('@')] = '\xFF';
        folder.writeBytes(monthlySalesFile(2009, 3), bytes);
        openBrowser();
        chooseMonth(2009, 3);
        return w->纪录清单;
    }
};

// The first list line holding `text`: its index.
int lineHolding(const forms::ListBox& list, const std::string& text) {
    for (int i = 0; i < list.ListCount(); ++i)
        if (list.List(i).find(text) != std::string::npos) return i;
    return -1;
}

// The printed text holding `text`: where it stands.
const DrawOp* printedHolding(const forms::PrintedDocument& document, const std::string& text, int& page) {
    for (std::size_t p = 0; p < document.pages.size(); ++p)
        for (const DrawOp& op : document.pages[p].ops)
            if (op.kind == DrawOp::Kind::Text && op.text.find(text) != std::string::npos) {
                page = static_cast<int>(p);
                return &op;
            }
    return nullptr;
}

const PaperWord* wordOf(const std::vector<PaperWord>& line, const std::string& text) {
    for (const PaperWord& word : line)
        if (word.text == text) return &word;
    return nullptr;
}

struct ListCase {
    const char* name;
    std::function<forms::ListBox&(UndecodableByteListTest&)> open;
    const char* printCode;
    const char* plainName;  // of the line without the damaged byte
    // The headings after the name's column and the damaged line's cells under them.
    std::vector<std::pair<std::string, std::string>> later;
};

[[maybe_unused]] void PrintTo(const ListCase& c, std::ostream* out) { *out << c.name; }

class EveryAlignedList : public UndecodableByteListTest, public ::testing::WithParamInterface<ListCase> {};

// Each column starts where it does on the line without the damaged byte,
// under its heading (whose first glyph sits a pixel or two off a digit's).
TEST_P(EveryAlignedList, KeepsTheCellsAfterTheNameUnderTheirHeadingsOnScreen) {
    forms::ListBox& list = GetParam().open(*this);
    const int damaged = lineHolding(list, kReplacement), plain = lineHolding(list, GetParam().plainName);
    ASSERT_GT(damaged, 0) << "the name shows a replacement character";
    ASSERT_GT(plain, 0);
    const std::vector<double> headings = forms::testing::shownColumnStarts(list, 0);
    const std::vector<double> expected = forms::testing::shownColumnStarts(list, plain);
    const std::vector<double> cells = forms::testing::shownColumnStarts(list, damaged);
    ASSERT_EQ(cells.size(), headings.size()) << list.List(damaged);
    ASSERT_EQ(cells.size(), expected.size()) << list.List(plain);
    for (std::size_t c = 1; c < cells.size(); ++c) {
        EXPECT_NEAR(cells[c], expected[c], forms::kTwipsPerPixel) << "column " << c << " of " << list.List(damaged);
        EXPECT_NEAR(cells[c], headings[c], 3 * forms::kTwipsPerPixel) << "column " << c << " of " << list.List(damaged);
    }
}

TEST_P(EveryAlignedList, KeepsTheCellsAfterTheNameUnderTheirHeadingsOnPaper) {
    GetParam().open(*this);
    showListPrintDialog();
    writeListPrintCode(GetParam().printCode);
    forms::testing::click(forms::the<P_列印>().确定列印);
    ASSERT_FALSE(printer.documents().empty());
    const forms::PrintedDocument& document = printer.documents().back();
    int headingPage = -1, damagedPage = -1;
    const DrawOp* headingLine = printedHolding(document, GetParam().later.front().first, headingPage);
    const DrawOp* damagedLine = printedHolding(document, kReplacement, damagedPage);
    ASSERT_TRUE(headingLine && damagedLine);
    const std::vector<PaperWord> words =
        forms::testing::wordsOnPaper(document, folder.abs(std::string(GetParam().name) + ".pdf"));
    const std::vector<PaperWord> headings = forms::testing::wordsOfLine(words, headingPage, headingLine->y1);
    const std::vector<PaperWord> cells = forms::testing::wordsOfLine(words, damagedPage, damagedLine->y1);
    for (const auto& [heading, cell] : GetParam().later) {
        const PaperWord* above = wordOf(headings, heading);
        const PaperWord* under = wordOf(cells, cell);
        ASSERT_TRUE(above && under) << heading << " / " << cell;
        EXPECT_NEAR(under->left, above->left, 20) << cell << " under " << heading;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, EveryAlignedList,
    ::testing::Values(
        ListCase{"MemberList", [](UndecodableByteListTest& t) -> forms::ListBox& { return t.memberList(); }, "6", "李四",
                 {{"消费金额", "1234.5"},
                  {"电话号码", "0912345678"},
                  {"生日", "1980年2月3日"},
                  {"地址", "北京"},
                  {"备注", "常客"}}},
        ListCase{"RecordBrowser", [](UndecodableByteListTest& t) -> forms::ListBox& { return t.recordList(); }, "4", "可乐",
                 {{"规格", "330ml"},
                  {"成本价", "2.5"},
                  {"交易价", "36"},
                  {"数量", "12"},
                  {"出售日期", "2009年3月5日"},
                  {"累积金额", "46"}}}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tallyro
