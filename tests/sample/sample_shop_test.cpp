// The sample shop loads everywhere as the program's own files do: every store
// reads it whole, and every window opens on it without a repair or a message.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "catalogue/出售设定.h"
#include "frame/主视窗.h"
#include "members/E_1.h"
#include "members/address_book_file.h"
#include "members/member_file.h"
#include "members/reward_file.h"
#include "members/会员视窗.h"
#include "monthend/credit_customer_file.h"
#include "monthend/credit_receipts_file.h"
#include "monthend/月结视窗.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "purchases/进货商窗.h"
#include "records/查询记录.h"
#include "repairs/repair_store.h"
#include "repairs/维修视窗.h"
#include "sample/sample_shop.h"
#include "stock/库存管理.h"
#include "stores/catalogue_store.h"
#include "stores/layout_store.h"
#include "stores/options_store.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "frame/main_window_fixture.h"
#include "support/forms/forms_testing.h"

namespace tallyro {
namespace {

using test::resetSharedTables;

// Each test starts from a shop freshly written with seed 7, whose expected counts stay in facts,
// and ends by checking that no message was raised. A test that only opens windows or loads stores
// therefore still fails if one of them complains.
class SampleShopTest : public forms::testing::FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        // The loaded tables are shared by the whole program, so they are reset on both sides of
        // the write: what a test finds in them comes from its own loading. If the write fails, the
        // assertion leaves before the second reset, and TearDown does it instead.
        resetSharedTables();
        ASSERT_TRUE(sample::writeSampleShop(7, facts));
        resetSharedTables();
    }
    void TearDown() override {
        // The text after << is evaluated only when the check fails, so front() is never asked of
        // an empty list.
        EXPECT_TRUE(messages.shown().empty()) << "the sample shop raised " << messages.shown().size()
                                              << " message(s), the first: " << messages.shown().front().text;
        EXPECT_EQ(programEnd.count(), 0);
        FormsTest::TearDown();
        resetSharedTables();
    }
    sample::SampleShopFacts facts;
};

TEST_F(SampleShopTest, HoldsAShopOfTheAdvertisedSize) {
    EXPECT_EQ(facts.products, 300);
    EXPECT_EQ(facts.categories, 12);
    // Strictly more stock rows than products, so at least 301 here.
    EXPECT_GT(facts.stockRows, facts.products);
    EXPECT_GT(facts.pictures, 10);
    EXPECT_EQ(facts.members, 200);
    EXPECT_EQ(facts.creditCustomers, 20);
    EXPECT_EQ(facts.suppliers, 30);
    EXPECT_GT(facts.saleLines, 20000);
    EXPECT_TRUE(folder.exists("\\同意使用条约"));
}

// Every file of the program folder by its path below the folder.
std::map<std::string, std::string> filesBelow(const std::string& folder) {
    // Keyed by relative path, with the whole content as the value, so two states of the folder can
    // be compared file by file.
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        // Binary mode keeps line endings as they are on disk, so the comparison is of the exact
        // bytes.
        std::ifstream in(entry.path(), std::ios::binary);
        files[std::filesystem::relative(entry.path(), folder).string()] =
            std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

TEST_F(SampleShopTest, TheSameSeedOnTheSameDayWritesTheSameFiles) {
    const auto first = filesBelow(folder.path());
    // Empties the folder but keeps the folder itself. Without this, a file that only the first run
    // wrote would still be there and pass for one of the second run.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) std::filesystem::remove_all(entry);
    resetSharedTables();
    sample::SampleShopFacts again;
    ASSERT_TRUE(sample::writeSampleShop(7, again));
    const auto second = filesBelow(folder.path());
    EXPECT_EQ(first.size(), second.size());
    // With equal counts, finding each first path in the second map proves that both runs wrote the
    // same set of names. count comes before at, which would throw on a missing path.
    for (const auto& [path, bytes] : first) EXPECT_TRUE(second.count(path) && second.at(path) == bytes) << path;
}

TEST_F(SampleShopTest, EveryStoreReadsItWhole) {
    读取设定资料();
    载入选项档案();
    读取出售设定();
    读取库存商品();
    EXPECT_EQ(catalogueCount, facts.products);
    EXPECT_EQ(stockCount, facts.stockRows);
    EXPECT_FALSE(stockNeedsUpgrade);
    EXPECT_FALSE(printAfterSale);

    std::vector<MemberRecord> members;
    EXPECT_EQ(readMemberFile(members), MemberFileStatus::Read);
    EXPECT_EQ(members.size(), 200u);
    EXPECT_TRUE(readRewardFile().has_value());
    std::vector<AddressBookEntry> addresses;
    EXPECT_EQ(readAddressBook(addresses), AddressBookStatus::Read);
    // The address book is filtered by kind before counting, so entries of other kinds do not
    // disturb the 30 suppliers.
    EXPECT_EQ(companyNamesOfKind(addresses, kSupplierKind).size(), 30u);

    std::vector<CreditCustomerRecord> customers;
    ASSERT_EQ(readCreditCustomers(customers), CreditCustomerStatus::Read);
    int yearsWithReceipts = 0;
    for (const CreditCustomerRecord& customer : customers) {
        for (int year : {2025, 2026}) {
            YearReceipts months;
            const ReceiptReadStatus status = readYearReceipts(customer.customerName, std::to_string(year) + "年", months);
            // A year without receipts is allowed, so only the two failing statuses are ruled out
            // here; the total below makes sure that enough years were really read.
            EXPECT_NE(status, ReceiptReadStatus::Unreadable) << customer.customerName;
            EXPECT_NE(status, ReceiptReadStatus::Refused) << customer.customerName;
            // The comparison adds 1 for a year that was read and 0 otherwise; with 20 customers
            // and two years the total can reach 40.
            yearsWithReceipts += status == ReceiptReadStatus::Read;
        }
    }
    EXPECT_GT(yearsWithReceipts, 10);

    long saleLines = 0;
    // Both ends are included, so this walks 13 months, December 2025 to December 2026. The lines
    // found must add up exactly to facts.saleLines, so a line written to a month outside this span
    // would show as a difference.
    for (Date month{2025, 12, 1}; month <= Date{2026, 12, 1}; month = addMonths(month, 1)) {
        std::vector<SaleLineRecord> lines;
        ASSERT_EQ(readMonthlySales(month.year, month.month, lines), SalesFileStatus::Read) << month.month;
        saleLines += static_cast<long>(lines.size());
        std::vector<PurchaseRecord> purchases;
        EXPECT_TRUE(readPurchaseFile(monthlyPurchaseFile(month.year, month.month), purchases)) << month.month;
        EXPECT_FALSE(purchases.empty());
    }
    EXPECT_EQ(saleLines, facts.saleLines);
    std::vector<SupplierSettlementRecord> settled;
    EXPECT_EQ(readSettlementFile(settlementFile("2026年"), settled), SettlementReadStatus::Read);

    RepairTable repairs;
    const RepairLoad load = loadRepairFile(repairs);
    EXPECT_TRUE(load.damagedLines.empty());
    EXPECT_EQ(repairs.repairCount, facts.repairs);
}

TEST_F(SampleShopTest, TheCounterSellsItsFirstProductAtOnce) {
    主视窗& w = forms::the<主视窗>();
    // The main window is started by firing this and moving the test clock on by a second, before
    // anything is typed.
    w.调整视窗大小.fire();
    clock.advance(1000);
    // The "\r" is the Enter key that ends the barcode; one barcode must give one sale line with no
    // further step.
    forms::testing::typeInto(w.条码编号, facts.firstBarcode + "\r");
    EXPECT_EQ(w.saleLineCount, 1);
}

// Each function window with a count its loader fills from the sample shop.
struct LoadedWindow {
    const char* name;
    // Opening and counting are separate calls because the clock must advance between them for the
    // loader to run.
    std::function<void()> open;
    std::function<int()> loaded;
};

template <class W>
LoadedWindow window(const char* name, int (*loaded)(W&)) {
    // The window is looked up at each call, not kept, since all forms are unloaded between
    // entries. W must be named by the caller: it cannot be deduced from a lambda.
    return {name, [] { forms::the<W>().Show(); }, [loaded] { return loaded(forms::the<W>()); }};
}

TEST_F(SampleShopTest, EveryWindowLoadsItWithoutAMessage) {
    auto startMainWindow = [this] {
        forms::the<主视窗>().调整视窗大小.fire();
        clock.advance(1000);
    };
    startMainWindow();
    // For stock and catalogue the shared count is returned only once the window's own total is
    // filled in; otherwise 0 is returned and the check fails. A table loaded without reaching the
    // window thus does not pass.
    const LoadedWindow windows[] = {
        window<库存管理>("stock", [](库存管理& w) { return numberOf(w.总数量.Tag()) > 0 ? stockCount : 0; }),
        window<出售设定>("catalogue", [](出售设定& w) { return w.总项数.Caption().empty() ? 0 : catalogueCount; }),
        window<会员视窗>("members", [](会员视窗& w) { return w.现有客户清单.ListCount(); }),
        window<维修视窗>("repairs", [](维修视窗& w) { return w.repairTable.repairCount; }),
        window<月结视窗>("month-end", [](月结视窗& w) { return w.未结客户清单.ListCount(); }),
        window<E_1>("address book", [](E_1& w) { return w.话簿清单2.ListCount(); }),
    };
    for (const LoadedWindow& each : windows) {
        each.open();
        clock.advance(2000);
        EXPECT_GT(each.loaded(), 0) << each.name;
        // This unloads the main window too, so it is started again for the next entry.
        forms::unloadAllForms();
        forms::testing::settle();
        startMainWindow();
    }
    // These two have no count to check: they only have to open, and TearDown catches any message
    // they raise.
    forms::the<进货商窗>().Show();
    clock.advance(2000);
    forms::the<查询记录>().Show();
    clock.advance(3000);
}

}  // namespace
}  // namespace tallyro
