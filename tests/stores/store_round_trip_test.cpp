// Random tables through a save and a load: every store writes the bytes a
// line-by-line model of the file writes, and reads back what it wrote.
#include <climits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/shared_state.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

using test::gbk;

// Texts of every kind a table holds: ASCII (quotes and commas among it),
// Chinese characters of two code-page bytes, characters of four bytes,
// empty texts and the largest numbers.
class RandomTexts {
public:
    // A fixed seed gives the same texts on each run, because the standard defines the sequence of
    // mt19937, so a failing row can be reproduced.
    explicit RandomTexts(unsigned seed) : random_(seed) {}

    // Joins none to three pieces. pick is called once, when the loop starts, and pieces may be
    // empty themselves, so the result can be empty.
    std::string text() {
        std::string s;
        for (int pieces = pick(4); pieces > 0; --pieces) s += piece();
        return s;
    }
    // Never empty: a key item or a link that keeps its row.
    std::string nonEmptyText() { return "键" + text(); }
    // Gives 0 to n - 1. n must be above zero, since the remainder by zero is undefined.
    int pick(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

private:
    std::string piece() {
        static const std::vector<std::string> kPieces = {
            "",        "0",      "A1",         "600ml",       " a b ",    "\"",       "12\"可乐\"", "x,y",
            "饮料类",  "冰　镇", "2027年1月1日", "矿泉水",     "备注",     "𠀀",       "😀",         "𪚥好",
            "€",       "ü",      "1.79769313486232E+308",     "-9223372036854775808", "4294967295", "0.5"};
        // About one piece in three is 0 to 11 printable ASCII characters: pick(95) gives 0 to 94,
        // so the codes run from 32, the blank, to 126, the tilde.
        if (pick(3) == 0) {
            std::string ascii;
            for (int n = pick(12); n > 0; --n) ascii += static_cast<char>(' ' + pick(95));
            return ascii;
        }
        return kPieces[static_cast<std::size_t>(pick(static_cast<int>(kPieces.size())))];
    }
    std::mt19937 random_;
};

// The stores leave quotes out of a text when they write it, so an expected value goes through here
// before it is compared with what was saved or read.
std::string withoutQuotes(std::string s) {
    std::erase(s, '"');
    return s;
}

// A line of text items as the file holds it, in UTF-8.
std::string quotedLine(const std::vector<std::string>& items, const std::string& tail = "") {
    // Items a"b and x,y give the line "ab","x,y": the quote inside goes, the comma stays because
    // the item is quoted. tail goes in as it stands, which is how the stock mark stays unquoted.
    std::string line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) line += ',';
        line += '"' + withoutQuotes(items[i]) + '"';
    }
    return line + tail + "\r\n";
}

// ---- Catalogue ---------------------------------------------------------------

constexpr int kRows = 400;

// The order is that of the items in a file line, and the tests rely on it: 0 to 3 are barcode,
// category, name and spec, and 15 is the first link. The pointers lead into the caller's row and
// links, so writing through them edits the tables.
std::vector<std::string*> catalogueFields(CatalogueRow& row, CatalogueLinks& links) {
    std::vector<std::string*> fields = {&row.barcode,       &row.category,      &row.productName,  &row.spec,
                                        &row.costPrice,     &row.listPrice,     &row.memberPrice,  &row.offerPrice,
                                        &row.taxAmount,     &row.multiBuyCount, &row.multiBuyPrice, &row.soldQuantity,
                                        &row.saleDeadline,  &row.remark,        &row.pictureFile};
    for (std::string& link : links) fields.push_back(&link);
    return fields;
}

// Copies the texts, so the list stays as it was when the table is reset or edited later.
std::vector<std::string> catalogueItemsOf(int r) {
    std::vector<std::string> items;
    for (const std::string* field : catalogueFields(catalogueTable[static_cast<std::size_t>(r)],
                                                    catalogueLinks[static_cast<std::size_t>(r)]))
        items.push_back(*field);
    return items;
}

class StoreRoundTripTest : public test::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        resetCatalogueStore();
        resetStockStore();
        // With the option on, a save would leave out rows whose quantity is empty or not above
        // zero, which a random quantity can well be; the expected files hold every row.
        dropSoldOut = false;
        ASSERT_TRUE(createFolder("\\出售资料"));
    }
};

TEST_F(StoreRoundTripTest, RandomCatalogueIsWrittenLineByLineAndReadBack) {
    for (unsigned seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        resetCatalogueStore();
        RandomTexts random(seed);
        std::vector<std::vector<std::string>> tables;
        std::string expected;
        for (int r = 0; r < kRows; ++r) {
            std::vector<std::string*> fields = catalogueFields(catalogueTable[static_cast<std::size_t>(r)],
                                                               catalogueLinks[static_cast<std::size_t>(r)]);
            for (std::string* field : fields) *field = random.text();
            *fields[0] = random.nonEmptyText();   // a barcode: the row is not a removed one
            *fields[15] = random.nonEmptyText();  // a first link: the row is kept on load
            expected += quotedLine(catalogueItemsOf(r));
            tables.push_back(catalogueItemsOf(r));
        }
        catalogueCount = kRows;

        ASSERT_TRUE(储存出售设定());
        const std::string saved = folder.readBytes(kCatalogueFile);
        EXPECT_EQ(saved, gbk(expected));
        std::string rewrite;
        for (int r = 0; r < kRows; ++r)
            appendCatalogueLine(rewrite, catalogueTable[static_cast<std::size_t>(r)],
                                catalogueLinks[static_cast<std::size_t>(r)]);
        EXPECT_EQ(rewrite, saved) << "a rewrite writes the save's lines";

        resetCatalogueStore();
        读取出售设定();
        ASSERT_EQ(catalogueCount, kRows);
        for (int r = 0; r < kRows; ++r) {
            std::vector<std::string> read = catalogueItemsOf(r);
            for (std::size_t i = 0; i < read.size(); ++i) {
                // Quotes go first, because a link held as a quote and a 0 is written as 0 and so
                // reads back empty.
                std::string stored = withoutQuotes(tables[static_cast<std::size_t>(r)][i]);
                if (i >= 15 && stored == "0") stored.clear();  // a link "0" names nothing
                ASSERT_EQ(read[i], stored) << "row " << r << " item " << i;
            }
            const auto row = static_cast<std::size_t>(r);
            EXPECT_EQ(catalogueKeys[row].category, catalogueTable[row].category);
            EXPECT_EQ(catalogueKeys[row].productName, catalogueTable[row].productName);
            EXPECT_EQ(catalogueKeys[row].spec, catalogueTable[row].spec);
        }
        // A link written as 0 is empty in the table now, yet the file must still come out the
        // same, so the save has to take an unchanged row's line as it was read and not build it
        // from the fields.
        ASSERT_TRUE(储存出售设定());
        EXPECT_EQ(folder.readBytes(kCatalogueFile), saved) << "a loaded file is saved as it was read";
        // Touching the remark makes the save build every line anew; a link that was 0 is then
        // written empty, which is why the expected lines are made from the tables again.
        for (int r = 0; r < kRows; ++r) catalogueTable[static_cast<std::size_t>(r)].remark += "x";
        ASSERT_TRUE(储存出售设定());
        std::string changed;
        for (int r = 0; r < kRows; ++r) changed += quotedLine(catalogueItemsOf(r));
        EXPECT_EQ(folder.readBytes(kCatalogueFile), gbk(changed)) << "changed rows are written from their texts";
    }
}

// ---- Stock -------------------------------------------------------------------

std::vector<std::string*> stockFields(StockRow& row) {
    // The 13 kept fields in file order, with the remark last at index 12. The two empty items that
    // stand before it in the file are no part of the row.
    return {&row.barcode,   &row.category,      &row.productName,   &row.spec,     &row.purchaseDate,
            &row.purchasePrice, &row.quantity,  &row.lowStockLevel, &row.productionDate, &row.shelfLife,
            &row.expiryReminder, &row.supplier, &row.remark};
}

// The line of a stock row: fields 1-12, two empty fields, the remark, the mark.
std::string stockLineOf(StockRow& row) {
    std::vector<std::string> items;
    for (const std::string* field : stockFields(row)) items.push_back(*field);
    // Position 12 is just after the supplier, so the remark moves from index 12 to 14 and the mark
    // follows as the sixteenth item.
    items.insert(items.begin() + 12, {"", ""});
    return quotedLine(items, ",42");
}

TEST_F(StoreRoundTripTest, RandomStockIsWrittenLineByLineAndReadBack) {
    RandomTexts random(7);
    std::vector<StockRow> written(kRows);
    std::vector<std::string> lines;
    for (int r = 0; r < kRows; ++r) {
        StockRow& row = stockTable[static_cast<std::size_t>(r)];
        for (std::string* field : stockFields(row)) *field = random.text();
        lines.push_back(stockLineOf(row));
        written[static_cast<std::size_t>(r)] = row;
    }
    stockCount = kRows;
    std::string expected;
    for (const std::string& line : lines) expected += line;

    ASSERT_TRUE(储存库存商品());
    const std::string saved = folder.readBytes(kStockFile);
    EXPECT_EQ(saved, gbk(expected));

    resetStockStore();
    读取库存商品();
    ASSERT_EQ(stockCount, kRows);
    EXPECT_FALSE(stockNeedsUpgrade);
    for (int r = 0; r < kRows; ++r) {
        std::vector<std::string*> read = stockFields(stockTable[static_cast<std::size_t>(r)]);
        std::vector<std::string*> wrote = stockFields(written[static_cast<std::size_t>(r)]);
        for (std::size_t i = 0; i < read.size(); ++i)
            ASSERT_EQ(*read[i], withoutQuotes(*wrote[i])) << "row " << r << " field " << i;
        EXPECT_EQ(stockKeys[static_cast<std::size_t>(r)].productName, stockTable[static_cast<std::size_t>(r)].productName);
    }
    ASSERT_TRUE(储存库存商品());
    EXPECT_EQ(folder.readBytes(kStockFile), saved) << "a loaded file is saved as it was";

    selectedRecordIndex = kRows / 3;
    ASSERT_TRUE(删除库存商品());
    lines.erase(lines.begin() + kRows / 3);
    expected.clear();
    for (const std::string& line : lines) expected += line;
    EXPECT_EQ(folder.readBytes(kStockFile), gbk(expected));
}

// ---- Saves after edits ---------------------------------------------------------

// A window edits the tables in place between two saves: a field for another
// of its size, a text moved from one field to the next, a row emptied.  Each
// save writes the tables as they are then, line by line.
TEST_F(StoreRoundTripTest, EveryEditBetweenSavesIsWritten) {
    RandomTexts random(5);
    for (int r = 0; r < kRows; ++r) {
        const auto row = static_cast<std::size_t>(r);
        for (std::string* field : catalogueFields(catalogueTable[row], catalogueLinks[row])) *field = random.text();
        catalogueTable[row].barcode = random.nonEmptyText();
        catalogueLinks[row][0] = random.nonEmptyText();
        for (std::string* field : stockFields(stockTable[row])) *field = random.text();
    }
    catalogueCount = stockCount = kRows;
    // Edits add up over the six saves, and each round of 40 makes ten of each kind below, so a
    // save that reused the line of an edited row would differ from the tables.
    for (int save = 0; save < 6; ++save) {
        SCOPED_TRACE(save);
        for (int edit = 0; edit < 40; ++edit) {
            const auto row = static_cast<std::size_t>(random.pick(kRows));
            std::vector<std::string*> fields = catalogueFields(catalogueTable[row], catalogueLinks[row]);
            std::vector<std::string*> stock = stockFields(stockTable[row]);
            // The 30 fields are the 15 of the row and the first 15 links. next is drawn from 1 to
            // 29, so it need not be the neighbour and can be the same field.
            std::string& field = *fields[static_cast<std::size_t>(random.pick(30))];
            std::string& next = *fields[static_cast<std::size_t>(random.pick(29) + 1)];
            switch (edit % 4) {
            case 0:  // the same size, other bytes
                // Turns az into zy: every byte changes while the length stays, so the edit cannot
                // be noticed by size alone.
                for (char& c : field) c = c == 'z' ? 'y' : 'z';
                break;
            case 1:  // the last byte moved into the next field
                // A byte from 0x80 up belongs to a longer UTF-8 character and must not be split
                // off. The move turns ab and c into a and bc, which leaves the total length as it
                // was and, for neighbours, the joined text too.
                if (&next != &field && !field.empty() && static_cast<unsigned char>(field.back()) < 0x80) {
                    next.insert(next.begin(), field.back());
                    field.pop_back();
                }
                break;
            case 2: field = random.text(); break;
            default: *stock[static_cast<std::size_t>(random.pick(13))] = random.text();
            }
        }
        std::string expectedCatalogue, expectedStock;
        for (int r = 0; r < kRows; ++r) {
            const auto row = static_cast<std::size_t>(r);
            // A row with these four fields empty counts as removed and gets no line. Edits can
            // bring that about, though the rows start with a barcode.
            if (!catalogueTable[row].barcode.empty() || !catalogueTable[row].category.empty() ||
                !catalogueTable[row].productName.empty() || !catalogueTable[row].spec.empty())
                expectedCatalogue += quotedLine(catalogueItemsOf(r));
            expectedStock += stockLineOf(stockTable[row]);
        }
        ASSERT_TRUE(储存出售设定());
        ASSERT_TRUE(储存库存商品());
        EXPECT_EQ(folder.readBytes(kCatalogueFile), gbk(expectedCatalogue));
        EXPECT_EQ(folder.readBytes(kStockFile), gbk(expectedStock));
    }
}

// ---- Records of every item kind ------------------------------------------------

TEST_F(StoreRoundTripTest, RandomRecordsOfEveryItemKindAreWrittenAsTheirLinesAndReadBack) {
    RandomTexts random(11);
    // The picks below use the sizes 7 and 5 of these two lists, so a value added here needs the
    // pick raised with it.
    const std::vector<double> numbers = {0, 0.5, -0.25, 1e15, -1e15, 123456789.125, 1.7976931348623157e308};
    const std::vector<int> integers = {0, 42, -1, INT_MAX, INT_MIN};
    std::vector<std::vector<Item>> records;
    std::string expected;
    for (int r = 0; r < kRows; ++r) {
        std::vector<Item> items;
        for (int i = 0; i < 16; ++i) {
            switch (random.pick(4)) {
            case 0: items.push_back(N(numbers[static_cast<std::size_t>(random.pick(7))])); break;
            case 1: items.push_back(I(integers[static_cast<std::size_t>(random.pick(5))])); break;
            case 2: items.push_back(B(random.pick(256))); break;
            default: items.push_back(T(random.text()));
            }
        }
        // recordLine serves as the model here, so the check is that the writer puts out the same
        // text as that function. It has to run before items is moved from.
        expected += recordLine(items) + "\r\n";
        records.push_back(std::move(items));
    }
    RecordWriter out;
    out.openForOutput("\\random.bat");
    for (const auto& items : records) out.writeRecord(items);
    ASSERT_TRUE(out.closeFile());
    EXPECT_EQ(folder.readBytes("\\random.bat"), gbk(expected));

    RecordReader in;
    ASSERT_TRUE(in.openForInput("\\random.bat"));
    std::vector<std::string> read;
    for (const auto& items : records) {
        in.readItems(16, read);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Item& item = items[i];
            // Items come back as plain text. A text has lost its quotes, while a number or other
            // kind must read as the very characters recordLine gives for it alone.
            const std::string wrote = item.kind == ItemKind::Text ? withoutQuotes(item.text) : recordLine({item});
            ASSERT_EQ(read[i], wrote);
        }
    }
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace tallyro
