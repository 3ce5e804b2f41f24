// A day's lines read from the month file and numbered into receipts, and
// the table of one receipt, without a window.
#include "receipt_fixture.h"
#include "records/receipt_day.h"

namespace tallyro {
namespace {

using test::SoldLine;

// Writes a month file for May 2009, reads one day of it through readReceiptDay and checks which
// lines are kept, how they are numbered into receipts and what receiptTable makes of them. The
// fixture holds a single ReceiptDay that read fills; receipts and lineIndices turn it into plain
// lists for comparison. A test therefore writes its month first, then calls read, and only then
// looks at the results.
class ReceiptDayTest : public test::ReceiptTest {
protected:
    ReceiptDay day;
    SalesFileStatus read(bool excludeOnAccount = false, Date on = {2009, 5, 3}) {
        return readReceiptDay(2009, 5, on, excludeOnAccount, day);
    }
    std::vector<int> receipts() const {
        std::vector<int> found;
        for (const ReceiptLine& l : day.lines) found.push_back(l.receipt);
        return found;
    }
    std::vector<long> lineIndices() const {
        std::vector<long> found;
        for (const ReceiptLine& l : day.lines) found.push_back(l.lineIndex);
        return found;
    }
};

// Entry i of `kept` and entry i of `receipts` describe the same line: its position in the month
// file, counted from 0 over the lines of all days, and its receipt number, counted from 1.
struct NumberingCase {
    std::string what;
    std::vector<SoldLine> lines;  // dates other than the 3rd are other days
    std::vector<long> kept;
    std::vector<int> receipts;
    int count;
};

TEST_F(ReceiptDayTest, ReceiptsAreRunsOfOneTransactionNumberOfTheDay) {
    const std::string other = "2009年5月4日";
    const std::vector<NumberingCase> cases = {
        {"other days' lines between do not break a run",
         {{.txn = "C1"}, {.txn = "C9", .date = other}, {.txn = "C1"}, {.txn = "C2"}}, {0, 2, 3}, {1, 1, 2}, 2},
        {"one number in two runs split by another of the day",
         {{.txn = "C1"}, {.txn = "C2"}, {.txn = "C1"}}, {0, 1, 2}, {1, 2, 3}, 3},
        {"an empty first number opens receipt 1",
         {{.txn = ""}, {.txn = ""}, {.txn = "C2"}}, {0, 1, 2}, {1, 1, 2}, 2},
        {"a sale date that is no date belongs to no day",
         {{.txn = "C1", .date = "2009年2月30日"}, {.txn = "C1"}, {.txn = "C1", .date = "昨天"}}, {1}, {1}, 1},
        {"no line of the day", {{.date = other}}, {}, {}, 0},
    };
    for (const NumberingCase& c : cases) {
        // Each case rewrites the same month and reads into the same `day`, so the expected lists
        // hold only if nothing of the case before remains.
        writeLines(2009, 5, c.lines);
        EXPECT_EQ(read(), SalesFileStatus::Read) << c.what;
        EXPECT_EQ(lineIndices(), c.kept) << c.what;
        EXPECT_EQ(receipts(), c.receipts) << c.what;
        EXPECT_EQ(day.receiptCount, c.count) << c.what;
    }
}

TEST_F(ReceiptDayTest, DatesAreComparedAsDates) {
    // A padded, a slashed and a plain spelling of the same day are all kept, which a comparison of
    // texts would not do.
    writeLines(2009, 5, {{.date = "2009年05月03日"}, {.date = "2009/5/3"}, {.date = "2009年5月3日"}});
    read();
    EXPECT_EQ(lineIndices(), (std::vector<long>{0, 1, 2}));
}

TEST_F(ReceiptDayTest, AnOnAccountLineShowsMonthEndOnlyWhileExcluded) {
    // Only the first line has the on-account status, so the second shows that excluding leaves
    // settled lines alone.
    writeLines(2009, 5, {{.amount = "20", .status = "未结帐"}, {.amount = "10"}});
    read(false);
    EXPECT_EQ(day.lines[0].amount, "20");
    read(true);
    EXPECT_EQ(day.lines[0].amount, "月结");
    EXPECT_EQ(day.lines[0].line.lineAmount, "20") << "the line itself stays as read";
    EXPECT_EQ(day.lines[1].amount, "10");
}

TEST_F(ReceiptDayTest, AMissingMonthAndADamagedRecord) {
    EXPECT_EQ(read(), SalesFileStatus::Missing);
    EXPECT_TRUE(day.lines.empty());
    // A complete line of the 3rd is followed by a record of just two items, which is what makes
    // the file damaged.
    writeMonth(2009, 5, test::soldLineText({}) + "\"6901\",\"饮料\"\r\n");
    EXPECT_EQ(read(), SalesFileStatus::Damaged);
    EXPECT_EQ(day.lines.size(), 1u) << "the lines before the damage";
}

TEST_F(ReceiptDayTest, AMonthOfMoreThanTenThousandLinesIsReadWhole) {
    std::string text;
    // Four lines share each number, so 12000 lines make 12000 / 4 = 3000 receipts.
    for (int i = 0; i < 12000; ++i) text += test::soldLineText({.txn = "C" + std::to_string(i / 4)});
    writeMonth(2009, 5, text);
    EXPECT_EQ(read(), SalesFileStatus::Read);
    ASSERT_EQ(day.lines.size(), 12000u);
    EXPECT_EQ(day.lines.back().lineIndex, 11999);
    EXPECT_EQ(day.receiptCount, 3000);
}

TEST_F(ReceiptDayTest, TheTableOfOneReceipt) {
    writeLines(2009, 5, {{.txn = "C1", .name = "茶"}, {.txn = "C2", .name = "水", .amount = "5", .quantity = "2"},
                         {.txn = "C2", .name = "糖", .barcode = "77"}});
    read();
    const ReceiptTable second = receiptTable(day, 2);
    ASSERT_EQ(second.rows.size(), 3u);
    EXPECT_EQ(second.rows[0], (ReceiptRow{"续号", "条码", "品名", "规格", "数量", "金额"}));
    // The first column counts within the receipt: the line at position 1 of the file is number 1
    // here.
    EXPECT_EQ(second.rows[1], (ReceiptRow{"1", "6901", "水", "瓶", "2", "5"}));
    EXPECT_EQ(second.rows[2], (ReceiptRow{"2", "77", "糖", "瓶", "1", "3"}));
    // The header has no entry in this list, so the line behind rows[r] is lineIndices[r - 1].
    EXPECT_EQ(second.lineIndices, (std::vector<long>{1, 2}));
    const ReceiptTable none = receiptTable(day, 7);
    EXPECT_EQ(none.rows.size(), 1u) << "a number no line carries: the header alone";
    EXPECT_TRUE(none.lineIndices.empty());
}

}  // namespace
}  // namespace tallyro
