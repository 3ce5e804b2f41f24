// The counter's rules of the second half that need no window: line
// pricing, the points discount, the settlement's arithmetic, the
// transaction number and the stock deduction.
#include <gtest/gtest.h>

#include "counter/line_pricing.h"
#include "counter/points_discount.h"
#include "counter/sale_line.h"
#include "counter/sale_saving.h"
#include "counter/settlement.h"
#include "stores/catalogue_store.h"
#include "stores/stock_store.h"
#include "support/test_support.h"

namespace tallyro {
namespace {

// Prices left out become the Currency of an empty text, which the pricing cases below expect to
// act like 0. The multi-buy count travels as a Currency too, in the same array as the prices.
LinePrices pricesOf(std::string list, std::string member = "", std::string offer = "", std::string count = "",
                    std::string group = "", std::string tax = "") {
    LinePrices prices{};
    prices[salePrice::list] = Currency::fromText(list);
    prices[salePrice::member] = Currency::fromText(member);
    prices[salePrice::offer] = Currency::fromText(offer);
    prices[salePrice::multiBuyCount] = Currency::fromText(count);
    prices[salePrice::multiBuyPrice] = Currency::fromText(group);
    prices[salePrice::tax] = Currency::fromText(tax);
    return prices;
}

// ---- Pricing ----

TEST(LinePricing, TheRulesCases) {
    struct Case {
        const char* name;
        LinePrices prices;
        double quantity;
        PriceMode mode;
        bool taxOn;
        const char* amount;
    };
    // The cases fix an order of precedence: a nonzero member price in Member mode, then multi-buy
    // from its count up, then a nonzero offer, then the list price. Tax is added per piece, 3 x 40
    // + 3 x 2 = 126, but not to a member price. For 7 pieces at 3 for 100, two groups cost 200 and
    // the odd piece is charged singly: 40 makes 240, the offer of 35 makes 235.
    const Case cases[] = {
        {"list x Q, tax off", pricesOf("40", "", "", "", "", "2"), 3, PriceMode::Fixed, false, "120"},
        {"list x Q plus tax", pricesOf("40", "", "", "", "", "2"), 3, PriceMode::Fixed, true, "126"},
        {"offer x Q", pricesOf("40", "", "35"), 3, PriceMode::Fixed, false, "105"},
        {"offer 0 falls back to the list", pricesOf("40", "", "0"), 3, PriceMode::Fixed, false, "120"},
        {"member price, no tax", pricesOf("40", "30", "", "", "", "2"), 3, PriceMode::Member, true, "90"},
        {"member price 0: fixed rules with tax", pricesOf("40", "0", "", "", "", "2"), 3, PriceMode::Member, true,
         "126"},
        {"member price beats multi-buy", pricesOf("40", "30", "", "3", "100"), 3, PriceMode::Member, false, "90"},
        {"multi-buy Q 3", pricesOf("40", "", "", "3", "100"), 3, PriceMode::Fixed, true, "100"},
        {"multi-buy Q 6", pricesOf("40", "", "", "3", "100"), 6, PriceMode::Fixed, false, "200"},
        {"multi-buy Q 7", pricesOf("40", "", "", "3", "100"), 7, PriceMode::Fixed, true, "240"},
        {"multi-buy Q 7 with offer", pricesOf("40", "", "35", "3", "100"), 7, PriceMode::Fixed, false, "235"},
        {"multi-buy Q 2: below the count", pricesOf("40", "", "", "3", "100"), 2, PriceMode::Fixed, false, "80"},
        {"multi-buy Q 2 with tax", pricesOf("40", "", "", "3", "100", "2"), 2, PriceMode::Fixed, true, "84"},
        {"multi-buy member price 0", pricesOf("40", "", "", "3", "100"), 7, PriceMode::Member, false, "240"},
        {"quantity 0", pricesOf("40"), 0, PriceMode::Fixed, false, "0"},
        {"four decimals, halves to even", pricesOf("0.33335"), 1, PriceMode::Fixed, false, "0.3334"},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> amount = ruleAmount(c.prices, c.quantity, c.mode, c.taxOn);
        // The assertion must come before the amount is read, since reading an empty optional is
        // undefined.
        ASSERT_TRUE(amount.has_value()) << c.name;
        EXPECT_EQ(amount->text(), c.amount) << c.name;
    }
}

TEST(LinePricing, AQuantityBeyondALineOrAnAmountBeyondCurrencyIsNotPriced) {
    // 32767, the largest signed 16-bit number, is the last quantity priced.
    EXPECT_FALSE(ruleAmount(pricesOf("40", "", "", "3", "100"), 32768, PriceMode::Fixed, false));
    EXPECT_TRUE(ruleAmount(pricesOf("40", "", "", "3", "100"), 32767, PriceMode::Fixed, false));
    EXPECT_FALSE(ruleAmount(pricesOf("900000000000000"), 30000, PriceMode::Fixed, false));
    // The overflow check has to cover the group path as well: 30000 pieces make 15000 groups, and
    // it is their total that no longer fits.
    EXPECT_FALSE(ruleAmount(pricesOf("1", "", "", "2", "900000000000000"), 30000, PriceMode::Fixed, false));
}

TEST(LinePricing, TheMultiPieceAmountAppliesOnlyFromItsCount) {
    EXPECT_FALSE(multiBuyAmount(pricesOf("40", "", "", "3", "100"), 2));
    EXPECT_FALSE(multiBuyAmount(pricesOf("40", "", "", "1", "30"), 5)) << "a count of 1 is no offer";
    // 32767 is 10922 groups of 3 and one piece over: 1092200 + 40.
    EXPECT_EQ(multiBuyAmount(pricesOf("40", "", "", "3", "100"), 32767)->text(), "1092240");
}

// An offer without a group price, or without a count, is no offer: the line
// is priced as if there were none, never at nothing.
TEST(LinePricing, AMultiPieceOfferWithoutCountOrPriceIsNoOffer) {
    struct Case {
        const char* name;
        LinePrices prices;
        PriceMode mode;
        bool taxOn;
        const char* amount;  // of 5 pieces
    };
    // Five pieces tell the paths apart by amount: 200 at the list price, 175 at the offer, 210
    // with the tax of 2 each, and 180 for one group of 3 plus two single pieces at 40.
    const Case cases[] = {
        {"count 3, no group price", pricesOf("40", "", "", "3", ""), PriceMode::Fixed, false, "200"},
        {"count 3, group price 0", pricesOf("40", "", "", "3", "0"), PriceMode::Fixed, false, "200"},
        {"count 3, group price below 0", pricesOf("40", "", "", "3", "-100"), PriceMode::Fixed, false, "200"},
        {"count 0, group price 100", pricesOf("40", "", "", "0", "100"), PriceMode::Fixed, false, "200"},
        {"no count, group price 100", pricesOf("40", "", "", "", "100"), PriceMode::Fixed, false, "200"},
        {"count 3, no group price, offer 35", pricesOf("40", "", "35", "3", ""), PriceMode::Fixed, false, "175"},
        {"count 3, no group price, the tax on", pricesOf("40", "", "", "3", "", "2"), PriceMode::Fixed, true, "210"},
        {"count 3, no group price, member price 0", pricesOf("40", "0", "", "3", "0"), PriceMode::Member, false,
         "200"},
        {"count 3, group price 100: the offer", pricesOf("40", "", "", "3", "100"), PriceMode::Fixed, false, "180"},
    };
    for (const Case& c : cases) {
        const std::optional<Currency> amount = ruleAmount(c.prices, 5, c.mode, c.taxOn);
        ASSERT_TRUE(amount.has_value()) << c.name;
        EXPECT_EQ(amount->text(), c.amount) << c.name;
        // Only the case that ends at 180 has a valid multi-buy, so the amount doubles as the
        // marker. A new case with a valid offer and another total would need this condition
        // changed. The string_view makes the comparison one of characters, not of pointers.
        EXPECT_EQ(multiBuyAmount(c.prices, 5).has_value(), std::string_view(c.amount) == "180") << c.name;
    }
}

// ---- Points discount ----

TEST(PointsDiscount, PointsAreTheSpendingOverTheMoneyPerPointTruncated) {
    EXPECT_EQ(pointsEarned(1000, 100), 10);
    EXPECT_EQ(pointsEarned(999, 100), 9);
    EXPECT_EQ(pointsEarned(100, 100), 1);
    EXPECT_EQ(pointsEarned(99, 100), 0);
    // With 0 money per point there is nothing to divide by, and the result is no points.
    EXPECT_EQ(pointsEarned(1000, 0), 0);
}

TEST(PointsDiscount, TheHighestThresholdThePointsReachWins) {
    // Each tier is a threshold and a discount figure, both as text. Ten points reach 5 and 10, and
    // the higher threshold wins although its figure is smaller; nine points reach only 5. The
    // threshold "x" is no number and must not win either.
    const std::vector<DiscountTier> tiers = {{"5", "95"}, {"10", "9"}, {"10", "8"}, {"0", "5"}, {"x", "7"}};
    EXPECT_EQ(winningTier(tiers, 10).figure, "9") << "the first of equal thresholds";
    EXPECT_EQ(winningTier(tiers, 9).figure, "95");
    EXPECT_EQ(winningTier(tiers, 4).figure, "0") << "a threshold of 0 never wins";
    const std::vector<DiscountTier> high = {{"40000", "9"}};
    // The out-of-range mark depends on the points reaching the oversized threshold: 50000 reach
    // 40000, 39999 do not, so the tier is then simply not met.
    EXPECT_TRUE(winningTier(high, 50000).outOfRange);
    EXPECT_FALSE(winningTier(high, 39999).outOfRange);
}

TEST(PointsDiscount, AFigureBelowTenIsTenths) {
    EXPECT_DOUBLE_EQ(discountFactor(9), 0.9);
    EXPECT_DOUBLE_EQ(discountFactor(95), 0.95);
    EXPECT_DOUBLE_EQ(discountFactor(5), 0.5);
    // Tenths may have a fraction, so 8.5 and 85 name the same discount.
    EXPECT_DOUBLE_EQ(discountFactor(8.5), 0.85);
    EXPECT_DOUBLE_EQ(discountFactor(85), 0.85);
}

TEST(PointsDiscount, ChoicesWorkFromTheBaseAndNeverCompound) {
    SaleDiscount discount;
    const std::vector<Currency> priced = {Currency::fromText("120"), Currency::fromText("80"),
                                          Currency::fromText("33.33")};
    // The base is kept inside the discount, and each apply multiplies it afresh without touching
    // what an earlier call returned. Compounding would turn 108 into 97.2 on the second choice,
    // and a factor of 1 could not bring back the 80.
    discount.setBase(priced);
    std::vector<Currency> lines = discount.apply(0.9);
    EXPECT_EQ(lines[0].text(), "108");
    EXPECT_EQ(lines[2].text(), "29.997");
    lines = discount.apply(0.9);
    EXPECT_EQ(lines[0].text(), "108") << "a second choice does not multiply again";
    lines = discount.apply(1);
    EXPECT_EQ(lines[1].text(), "80");

    lines = discount.apply(0.5);
    EXPECT_EQ(discount.undiscounted(0, lines[0]).text(), "120");
    EXPECT_EQ(discount.undiscounted(1, Currency::fromText("70")).text(), "70") << "changed by hand since";
    discount.clear();
    EXPECT_EQ(discount.undiscounted(0, lines[0]).text(), "60");
}

// ---- Settlement arithmetic ----

TEST(Settlement, BanknotesAddToTheAmountReceived) {
    // The number is the button's place in the set, not a value: places 9, 8 and 2 of Renminbi add
    // 0.1, 0.2 and 20. Text that is empty or no number counts as 0 before the note is added.
    EXPECT_EQ(receivedAfterBanknote("", BanknoteSet::Renminbi, 9), "0.1");
    EXPECT_EQ(receivedAfterBanknote("0.1", BanknoteSet::Renminbi, 8), "0.3");
    EXPECT_EQ(receivedAfterBanknote("100", BanknoteSet::Renminbi, 2), "120");
    EXPECT_EQ(receivedAfterBanknote("abc", BanknoteSet::Taiwan, 0), "2000");
    EXPECT_EQ(receivedAfterBanknote("500", BanknoteSet::Taiwan, kClearButton), "");
    EXPECT_EQ(banknoteCaption(BanknoteSet::Taiwan, 9), "1");
    EXPECT_EQ(banknoteCaption(BanknoteSet::Renminbi, 7), "0.5");
    EXPECT_EQ(banknoteCaption(BanknoteSet::Renminbi, kClearButton), "清除");
}

TEST(Settlement, TheChangeAndTheEnterCheck) {
    EXPECT_EQ(changeText("120", "120"), "0");
    EXPECT_EQ(changeText("", "120"), "-120");
    // The difference 66.66667 is rounded to four places. An empty amount received counts as 0,
    // hence the negative change above.
    EXPECT_EQ(changeText("100", "33.33333"), "66.6667");
    EXPECT_EQ(checkReceived("", "10"), ReceivedCheck::Nothing);
    EXPECT_EQ(checkReceived("0", "10"), ReceivedCheck::Nothing);
    EXPECT_EQ(checkReceived("9.9", "10"), ReceivedCheck::Short);
    EXPECT_EQ(checkReceived("10", "10"), ReceivedCheck::Enough);
    // The sum must be exact in decimals; adding 0.1 and 0.2 as doubles gives slightly more than
    // 0.3.
    EXPECT_EQ(sumText("0.1", "0.2"), "0.3");
    EXPECT_EQ(sumText("3", "abc"), "3");
}

TEST(Settlement, TransactionNumbersRunByMonth) {
    // The letter is the month, A for 1 to L for 12. While it matches the given month the number
    // goes up by one; a different letter, as D57 in month 5, starts again at 1. The digits are
    // read as a whole number, so L9 leads to L10.
    EXPECT_EQ(nextTransactionNumber("", 1), "A1");
    EXPECT_EQ(nextTransactionNumber("A1", 1), "A2");
    EXPECT_EQ(nextTransactionNumber("D57", 5), "E1");
    EXPECT_EQ(nextTransactionNumber("E1", 5), "E2");
    EXPECT_EQ(nextTransactionNumber("L9", 12), "L10");
    EXPECT_EQ(nextTransactionNumber("E41", 5), "E42");
}

// ---- Stock deduction ----

class StockDeductionTest : public test::StoreTest {
protected:
    // The catalogue and stock tables are shared by all tests of the fixture, so they are reset on
    // both sides of each one. That is also why the first product or batch a test adds lands in row
    // 0.
    void SetUp() override {
        StoreTest::SetUp();
        resetCatalogueStore();
        resetStockStore();
    }
    void TearDown() override {
        resetCatalogueStore();
        resetStockStore();
        StoreTest::TearDown();
    }
    // A product whose links name the given stock items.
    int product(std::vector<std::string> links, std::string barcode = "P") {
        // Takes the next free row and returns its index, which the tests pass on as the sold
        // product. The name is 品 plus the barcode, which the lookup test relies on.
        const int row = catalogueCount++;
        CatalogueRow& r = catalogueTable[static_cast<std::size_t>(row)];
        r.barcode = barcode;
        r.category = "类";
        r.productName = "品" + barcode;
        r.spec = "规";
        for (std::size_t k = 0; k < links.size(); ++k) catalogueLinks[static_cast<std::size_t>(row)][k] = links[k];
        return row;
    }
    // A stock batch of item "类" + name + "规".
    void batch(const std::string& name, const std::string& quantity) {
        // Batches fill the table in call order, so a test's first batch is row 0, its second row
        // 1.
        StockRow& s = stockTable[static_cast<std::size_t>(stockCount++)];
        s.category = "类";
        s.productName = name;
        s.spec = "规";
        s.quantity = quantity;
    }
    static std::string quantity(int row) { return stockTable[static_cast<std::size_t>(row)].quantity; }
    LineDeduction deduct(int row, double q, bool dropSoldOut) {
        // The index is built anew for each call, so batches added since the last one are seen. The
        // deduction writes to stockTable itself, which is why tests put quantities back between
        // calls.
        StockLinkIndex index;
        const int rows[] = {row};
        index.build(rows);
        return deductStock(row, q, dropSoldOut, index);
    }
};

TEST_F(StockDeductionTest, BatchesAreUsedInTableOrder) {
    batch("甲", "2");
    batch("乙", "9");
    batch("甲", "5");
    const int p = product({"类甲规"});
    for (bool drop : {false, true}) {
        // The first pass has used up stock, so both batches are refilled. Taking 3 empties row 0
        // of its 2 and takes the last 1 from row 2, leaving 4; row 1 is another item.
        stockTable[0].quantity = "2";
        stockTable[2].quantity = "5";
        const LineDeduction d = deduct(p, 3, drop);
        EXPECT_EQ(quantity(0), "0");
        EXPECT_EQ(quantity(2), "4");
        EXPECT_EQ(quantity(1), "9");
        EXPECT_TRUE(d.notices.empty());
        EXPECT_FALSE(d.removeProduct) << "another batch still holds stock";
    }
}

TEST_F(StockDeductionTest, NotEnoughStockSaysSoAndWithDropSoldOutRemovesTheProduct) {
    batch("甲", "6");
    const int p = product({"类甲规"});
    // Only 6 of the 10 are there: the stock is still taken down to 0, not left alone, and the
    // shortfall is reported once.
    LineDeduction d = deduct(p, 10, false);
    EXPECT_EQ(quantity(0), "0");
    ASSERT_EQ(d.notices.size(), 1u);
    EXPECT_EQ(d.notices[0].text, "(类甲规) 已无库存数量，无法进行数量扣除，请至库存功能中进行补货");
    EXPECT_EQ(d.notices[0].title, "无法扣除 库存数量提示");
    EXPECT_FALSE(d.removeProduct);

    stockTable[0].quantity = "6";
    d = deduct(p, 10, true);
    ASSERT_EQ(d.notices.size(), 1u);
    EXPECT_EQ(d.notices[0].text, "(类甲规) 库存数量，已经销售完毕，程式将自动删除此 [出售商品] 资料");
    EXPECT_EQ(d.notices[0].title, "自动删除 提示");
    EXPECT_TRUE(d.removeProduct);
}

TEST_F(StockDeductionTest, EveryLinkLosesTheWholeQuantity) {
    batch("甲", "10");
    batch("乙", "4");
    // The links are not alternatives: 3 come off both items, leaving 7 and 1. The empty link in
    // the middle is passed over without a notice.
    const int p = product({"类甲规", "", "类乙规"});
    const LineDeduction d = deduct(p, 3, false);
    EXPECT_EQ(quantity(0), "7");
    EXPECT_EQ(quantity(1), "1");
    EXPECT_TRUE(d.notices.empty());
}

TEST_F(StockDeductionTest, ALinkWithoutARowIsReportedUnlessAnotherLinkWasDeducted) {
    const int lonely = product({"类无规"});
    LineDeduction d = deduct(lonely, 1, false);
    ASSERT_EQ(d.notices.size(), 1u);
    EXPECT_EQ(d.notices[0].text, "库存中找不到 (类无规) 商品，无法进行数量扣除\r\n请至出售功能中 [出售设定] 进行检测");
    EXPECT_FALSE(d.removeProduct);
    // A product with no stock row at all counts as sold out once the flag is set.
    EXPECT_TRUE(deduct(lonely, 1, true).removeProduct);

    batch("甲", "5");
    // The found link hides the missing one, and even with the flag set the product stays, as 甲
    // still has 4.
    const int paired = product({"类甲规", "类无规"}, "Q");
    d = deduct(paired, 1, true);
    EXPECT_TRUE(d.notices.empty()) << "the line was deducted in full through its first link";
    EXPECT_FALSE(d.removeProduct);
}

TEST_F(StockDeductionTest, EmptyingTheLastBatchRemovesTheProductOnlyWithDropSoldOut) {
    batch("甲", "3");
    batch("甲", "0");
    const int p = product({"类甲规"});
    // Row 0 goes from 3 to 0 here and row 1 was at 0 already, so nothing is left, yet without the
    // flag the product is kept.
    EXPECT_FALSE(deduct(p, 3, false).removeProduct);
    stockTable[0].quantity = "3";
    const LineDeduction d = deduct(p, 3, true);
    EXPECT_TRUE(d.notices.empty());
    EXPECT_TRUE(d.removeProduct);

    // Now row 1 holds 5 after row 0 is emptied, so the item is not sold out.
    stockTable[0].quantity = "3";
    stockTable[1].quantity = "5";
    EXPECT_FALSE(deduct(p, 3, true).removeProduct) << "a batch at 0 beside stock";
}

TEST_F(StockDeductionTest, ARowBelongsToALinkByItsJoinedTextAlone) {
    batch("甲", "4");
    StockRow& split = stockTable[static_cast<std::size_t>(stockCount++)];
    split.category = "类甲";  // "类甲" + "" + "规" joins to the same text
    split.spec = "规";
    split.quantity = "7";
    batch("甲乙", "9");
    const int p = product({"类甲规"});
    StockLinkIndex index;
    // The -1 is no catalogue row; it is what soldProductRow gives for a product not found, and
    // build has to pass over it.
    const int rows[] = {p, -1};
    index.build(rows);
    // The two calls must look at the same stored rows. If each returned its own copy, the begin
    // and end iterators would not belong together.
    EXPECT_EQ(std::vector<int>(index.rowsOf("类甲规").begin(), index.rowsOf("类甲规").end()),
              (std::vector<int>{0, 1}));
    // The row 类甲乙规 exists in stock, but build indexes only links of the rows it was given.
    EXPECT_TRUE(index.rowsOf("类甲乙规").empty()) << "a link of no product in the sale";
}

TEST_F(StockDeductionTest, TheSoldProductIsFoundAgainAfterAReload) {
    const int a = product({}, "A");
    const int b = product({}, "B");
    // The remembered row is checked against barcode, category, name and spec, and only a mismatch
    // leads to a search of the table. Row 99 lies past the two products, so it must be ruled out
    // before it is read; no match gives -1.
    EXPECT_EQ(soldProductRow(a, "A", "类", "品A", "规"), a);
    EXPECT_EQ(soldProductRow(a, "B", "类", "品B", "规"), b) << "the row now holds another product";
    EXPECT_EQ(soldProductRow(99, "B", "类", "品B", "规"), b);
    EXPECT_EQ(soldProductRow(a, "C", "类", "品C", "规"), -1);
    // The sold quantity is stored as text and added to, so 3 and then 2.5 make "5.5".
    addSoldQuantity(b, 3);
    addSoldQuantity(b, 2.5);
    EXPECT_EQ(catalogueTable[static_cast<std::size_t>(b)].soldQuantity, "5.5");
    removeProduct(b);
    EXPECT_EQ(soldProductRow(b, "B", "类", "品B", "规"), -1);
    EXPECT_EQ(vanishedProductNotice("品B").text, "(品B) 已不在出售资料中，无法扣除库存数量");
}

}  // namespace
}  // namespace tallyro
