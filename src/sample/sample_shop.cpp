/*
 * Invents a shop with a year of trade ending today and writes it out through the program's own
 * stores. Products, members and sales are built in memory first, because the sales add up the
 * quantities sold, the members' spending and the credit amounts that the files need later. The
 * writers then run one after another, and the first failure ends the run with the earlier files
 * already written. One random source passes through all the steps, so an added or removed draw
 * changes everything invented after it. The writers fill in the facts for the caller as they go.
 */
#include "sample/sample_shop.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <random>
#include <vector>

#include "frame/agreement.h"
#include "members/address_book_file.h"
#include "members/member_file.h"
#include "members/reward_file.h"
#include "monthend/credit_customer_file.h"
#include "monthend/credit_receipts_file.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "purchases/purchase_file.h"
#include "purchases/settlement_file.h"
#include "repairs/repair_store.h"
#include "sample/sample_pictures.h"
#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/record_file.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"

namespace tallyro::sample {

namespace {

// ---- What the shop sells ------------------------------------------------------

struct CategoryGoods {
    // The category is also the first part of each product's key and decides the colour of its
    // picture.
    const char* category;
    // Nine names in three specs would make 27 products; the cap of 25 leaves the ninth name with
    // its first spec alone.
    std::array<const char*, 9> names;
    std::array<const char*, 3> specs;
    double basePrice;  // list price of the first spec; the others cost more
    const char* shelfLife;  // "" for goods that keep
};

// Twelve categories give 300 products. The favourites in sellOne and the row counts of the
// catalogue and stock tables follow from this number.
constexpr int kProductsPerCategory = 25;

// Twelve categories of 25 products: each name in its specs, the last names in fewer.
const std::array<CategoryGoods, 12> kGoods = {{
    {"饮料", {"可乐", "雪碧", "橙汁", "绿茶", "乌龙茶", "矿泉水", "苏打水", "柠檬茶", "椰子汁"},
     {"330毫升", "500毫升", "1.25升"}, 3.0, "12个月"},
    {"零食", {"薯片", "饼干", "巧克力", "瓜子", "花生", "牛肉干", "海苔", "果冻", "蛋卷"},
     {"小包", "中包", "家庭装"}, 5.5, "10个月"},
    {"乳品", {"鲜牛奶", "酸奶", "豆奶", "奶酪", "炼乳", "乳酸菌饮品", "奶粉", "奶片", "黄油"},
     {"250毫升", "1升", "12入"}, 6.0, "30天"},
    {"方便食品", {"红烧牛肉面", "酸菜面", "米粉", "粉丝汤", "自热米饭", "八宝粥", "罐头鱼", "午餐肉", "速冻饺子"},
     {"单包", "五连包", "整箱"}, 4.5, "6个月"},
    {"调味品", {"酱油", "米醋", "料酒", "食盐", "白糖", "鸡精", "蚝油", "辣椒酱", "花椒粉"},
     {"500克", "1千克", "2千克"}, 7.8, "2年"},
    {"粮油", {"东北大米", "香米", "面粉", "挂面", "花生油", "菜籽油", "玉米油", "小米", "绿豆"},
     {"1千克", "5千克", "10千克"}, 12.0, "1年"},
    {"日用品", {"纸巾", "卷纸", "湿巾", "牙签", "保鲜膜", "垃圾袋", "雨伞", "拖鞋", "电池"},
     {"单件", "三件装", "十件装"}, 8.5, ""},
    {"清洁用品", {"洗衣粉", "洗衣液", "洗洁精", "消毒液", "玻璃清洁剂", "去污粉", "洁厕灵", "肥皂", "抹布"},
     {"500克", "1千克", "2千克"}, 9.9, "3年"},
    {"个人护理", {"洗发水", "沐浴露", "牙膏", "牙刷", "洗面奶", "护手霜", "剃须刀", "香皂", "润肤乳"},
     {"单件", "两件装", "家庭装"}, 15.0, "3年"},
    {"文具", {"圆珠笔", "铅笔", "笔记本", "橡皮", "胶带", "剪刀", "订书机", "文件夹", "荧光笔"},
     {"单个", "五个装", "盒装"}, 2.5, ""},
    {"冷冻食品", {"汤圆", "水饺", "包子", "馄饨", "鱼丸", "冰淇淋", "雪糕", "鸡翅", "肉丸"},
     {"300克", "500克", "1千克"}, 11.0, "180天"},
    {"酒水", {"啤酒", "米酒", "黄酒", "红酒", "白酒", "果酒", "梅酒", "清酒", "精酿啤酒"},
     {"330毫升", "500毫升", "750毫升"}, 6.5, "1年"},
}};

// Products refer to a supplier by its place in this list, so reordering it moves goods to other
// suppliers.
constexpr std::array<const char*, 30> kSuppliers = {
    "星河食品批发行", "丰源饮料贸易公司", "金穗粮油商行", "百佳日用品批发部", "华联乳业配送中心",
    "顺达副食品公司", "新绿冷链食品行", "好味调味品厂", "明光文具批发", "安康清洁用品公司",
    "晨曦个人护理用品行", "东方酒业经销部", "永盛零食批发行", "佳和方便食品公司", "四季鲜冻品商行",
    "恒通百货批发中心", "盛世茶饮贸易行", "福满家粮油公司", "青山矿泉水厂", "益民日化批发部",
    "宏图纸品商行", "万家乐副食批发", "瑞丰食品贸易公司", "金桥饮品配送站", "美佳洗护用品行",
    "天成文化用品公司", "康乐冷冻食品厂", "大丰收农产品行", "祥和酒水商行", "鑫源杂货批发部"};

// The first eight surnames also name the contacts of the first eight credit customers in the
// address book.
constexpr std::array<const char*, 20> kSurnames = {"王", "李", "张", "刘", "陈", "杨", "黄", "赵", "周", "吴",
                                                   "徐", "孙", "马", "朱", "胡", "郭", "何", "林", "高", "罗"};
constexpr std::array<const char*, 20> kGivenNames = {"伟", "芳", "娜", "敏", "静", "丽", "强", "磊", "军", "洋",
                                                     "勇", "艳", "杰", "娟", "涛", "明", "超", "秀英", "华", "平"};
// Every name here gets a credit customer record, while only the first eight get an address book
// entry.
constexpr std::array<const char*, 20> kCreditCustomers = {
    "小太阳幼儿园", "明德小学食堂", "红星机械厂", "绿洲茶餐厅", "平安物业管理处", "阳光养老院",
    "东街理发店", "长青社区服务站", "顺风快递网点", "晨光印刷厂", "海鲜大排档", "新华书店分店",
    "安居装修队", "友谊宾馆", "城南派出所食堂", "美味面馆", "康健诊所", "育才培训中心", "老街茶馆",
    "和平汽修厂"};

constexpr std::array<const char*, 8> kRepairGoods = {"电饭锅", "电风扇", "收音机", "电水壶",
                                                     "吹风机", "手电筒", "台灯", "微波炉"};
constexpr std::array<const char*, 6> kFaults = {"不通电", "有异响", "开关失灵", "加热慢",
                                                "指示灯不亮", "外壳破裂"};

// ---- Small helpers ----------------------------------------------------------------

class Dice {
public:
    // The same seed gives the same engine sequence, but the standard leaves the distributions to
    // each library, so another toolchain may build another shop.
    explicit Dice(unsigned seed) : engine_(seed) {}
    // Both ends are included; `low` must not be above `high`.
    int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(engine_) < p; }
    // Returns a copy of one element, each equally likely. The list must not be empty, since the
    // range would then run from 0 to -1.
    template <class List>
    auto pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(std::size(list)) - 1))];
    }

private:
    std::mt19937 engine_;
};

double roundTo(double value, double step) { return std::round(value / step) * step; }

// An EAN-13 barcode of the invented maker prefix 6930, with its check digit.
std::string barcodeFor(int product) {
    std::string digits = "69301234";
    // Adding 10000 and keeping the last four digits pads with zeros: product 7 becomes 0007.
    // Serials stay distinct below 10000 products.
    std::string serial = std::to_string(10000 + product);
    digits += serial.substr(serial.size() - 4);
    int sum = 0;
    // Weights 1 and 3 alternate from the left. For product 0 the digits 693012340000 give 13 + 3 ×
    // 15 = 58, so the check digit is 2.
    for (std::size_t i = 0; i < digits.size(); ++i) sum += (digits[i] - '0') * (i % 2 == 0 ? 1 : 3);
    // The outer remainder turns a 10 into 0 when the sum is already a multiple of ten.
    return digits + std::to_string((10 - sum % 10) % 10);
}

// The three parts are joined without a separator, for example 饮料可乐330毫升.
std::string stockLinkOf(const ItemKey& key) { return key.category + key.productName + key.spec; }

// January is A and December L; the month must be 1 to 12.
char monthLetter(int month) { return static_cast<char>('A' + month - 1); }

// ---- The shop, built in memory first ------------------------------------------------

struct Product {
    // The row holds the prices as text for the file; the numbers below are kept for reckoning
    // sales, stock and purchases.
    CatalogueRow row;
    ItemKey key;
    double listPrice = 0, memberPrice = 0, cost = 0;
    // Added up by sellOne and put into the row just before the catalogue is saved.
    long sold = 0;
    int supplier = 0;
    // Must not be null: an empty text stands for goods without an expiry, and the stock writer
    // looks at its first character.
    const char* shelfLife = "";
};

struct Member {
    MemberRecord record;
    // Total of this member's sale lines, from which the amount spent and the points are worked
    // out.
    double spent = 0;
};

struct Shop {
    Date firstDay, lastDay;
    std::vector<Product> products;
    std::vector<Member> members;
    // Keyed by year as well, because 365 days can begin and end in the same calendar month of two
    // different years.
    std::map<std::pair<int, int>, std::vector<SaleLineRecord>> salesByMonth;  // (year, month)
    // credit amounts per customer, year and month; and which months stay open
    std::map<std::string, std::map<std::pair<int, int>, double>> creditByMonth;
    // Overwritten by each sale, so after buildSales it holds the last number given out, which goes
    // into the settings.
    std::string lastTransaction;
    int saleLines = 0;
};

bool isRecentMonth(const Shop& shop, int year, int month) {
    // Counting months from year zero makes the test work across New Year: with a last day in
    // January 2025 (24301), December 2024 (24300) is recent and November (24299) is not.
    const int index = year * 12 + month, last = shop.lastDay.year * 12 + shop.lastDay.month;
    return last - index < 2;
}

void buildCatalogue(Shop& shop, Dice& dice) {
    // Runs on across the categories and equals the product's position in shop.products, so
    // barcodes and the rules below depend on the order of kGoods.
    int number = 0;
    for (std::size_t c = 0; c < kGoods.size(); ++c) {
        const CategoryGoods& goods = kGoods[c];
        int inCategory = 0;
        for (std::size_t n = 0; n < goods.names.size(); ++n) {
            for (int s = 0; s < 3 && inCategory < kProductsPerCategory; ++s, ++inCategory) {
                Product p;
                p.key = {goods.category, goods.names[n], goods.specs[static_cast<std::size_t>(s)]};
                // Names step up by 15% in cycles of five, and the specs multiply by 1, 2.6 and
                // 4.2. A 3.0 base with the third name and second spec gives 3.0 × 1.3 × 2.6 =
                // 10.14, rounded to 10.
                p.listPrice = roundTo(goods.basePrice * (1 + 0.15 * static_cast<double>(n % 5)) * (1 + 1.6 * s), 0.5);
                p.memberPrice = roundTo(p.listPrice * 0.95, 0.1);
                // Cost lies between 62% and 78% of the list price, below the member price of about
                // 95%.
                p.cost = roundTo(p.listPrice * (0.62 + 0.02 * dice.between(0, 8)), 0.01);
                // The spec plays no part, so all sizes of one name come from the same supplier.
                p.supplier = static_cast<int>((c * 5 + n) % kSuppliers.size());
                p.shelfLife = goods.shelfLife;
                CatalogueRow& row = p.row;
                row.barcode = barcodeFor(number);
                row.category = p.key.category;
                row.productName = p.key.productName;
                row.spec = p.key.spec;
                row.costPrice = numberText(p.cost);
                row.listPrice = numberText(p.listPrice);
                row.memberPrice = numberText(p.memberPrice);
                // Remainders spread the special cases thinly: products 5, 28, 51 and so on have an
                // offer price, and 3, 20, 37 and so on three for the price of two and a half.
                if (number % 23 == 5) row.offerPrice = numberText(roundTo(p.listPrice * 0.85, 0.1));
                if (number % 17 == 3) {
                    row.multiBuyCount = "3";
                    row.multiBuyPrice = numberText(roundTo(p.listPrice * 2.5, 0.5));
                }
                if (number % 40 == 7) row.remark = "本月主推";
                // `row` refers into `p`, so nothing may use it after this move.
                shop.products.push_back(std::move(p));
                ++number;
            }
        }
    }
}

void buildMembers(Shop& shop, Dice& dice) {
    // sellOne draws members by index 0 to 199, so this count and that range must change together.
    for (int i = 0; i < 200; ++i) {
        Member m;
        MemberRecord& r = m.record;
        r.cardNumber = "VIP" + std::to_string(10001 + i);
        // At least 30 days before the first sale, so no member buys before registering.
        r.registrationDate = dateText(addDays(shop.firstDay, -dice.between(30, 900)));
        // The second hundred get a further given name, which makes repeated names rarer.
        r.memberName = std::string(dice.pick(kSurnames)) + dice.pick(kGivenNames) +
                       (i >= 100 ? dice.pick(kGivenNames) : "");
        // The added part stays below 1.6 million, so the number keeps eleven digits and differs
        // for every member.
        r.phone = "13" + std::to_string(800000000 + i * 7919);
        // Days stop at 28 so that each month drawn has the day.
        if (dice.chance(0.6)) r.birthday = dateText(Date{dice.between(1950, 2005), dice.between(1, 12), dice.between(1, 28)});
        if (dice.chance(0.4)) r.address = "幸福路" + std::to_string(dice.between(1, 300)) + "号";
        r.pointsRedeemed = "0";
        r.reserved1 = "";
        r.reserved2 = "";
        shop.members.push_back(std::move(m));
    }
}

// One sale: its lines, priced as the counter prices them at list or member price.
void sellOne(Shop& shop, Dice& dice, const Date& day, int& running, int& runningMonth) {
    // Numbering restarts each month: the fifth sale in March is C5. The caller keeps both counters
    // between calls.
    if (runningMonth != day.month) {
        running = 0;
        runningMonth = day.month;
    }
    ++running;
    const std::string transaction = monthLetter(day.month) + std::to_string(running);
    shop.lastTransaction = transaction;

    // Points into shop.members, which must not grow while the sale is being built.
    Member* member = dice.chance(0.3) ? &shop.members[static_cast<std::size_t>(dice.between(0, 199))] : nullptr;
    // Only sales without a member can be on credit, about 0.7 × 0.06, or 4% of all. An empty name
    // means paid at once.
    const std::string customer = !member && dice.chance(0.06) ? dice.pick(kCreditCustomers) : "";
    // Credit from the last two calendar months is still owed; older credit is treated as paid, and
    // writeCreditCustomers applies the same test.
    const bool open = !customer.empty() && isRecentMonth(shop, day.year, day.month);

    // The first sale of a month creates its list here.
    std::vector<SaleLineRecord>& lines = shop.salesByMonth[{day.year, day.month}];
    // One sale in five may have up to eight lines, the others up to three.
    const int count = dice.between(1, dice.chance(0.2) ? 8 : 3);
    for (int i = 0; i < count; ++i) {
        // a few favourites sell far more often than the rest
        const int last = static_cast<int>(shop.products.size()) - 1;
        // Four draws in ten land on a multiple of ten from 0 to 290, so 30 of the 300 products are
        // the favourites. The remainder keeps the index in range if the catalogue shrinks.
        const int index = dice.chance(0.4) ? dice.between(0, 29) * 10 % (last + 1) : dice.between(0, last);
        Product& p = shop.products[static_cast<std::size_t>(index)];
        const int quantity = dice.chance(0.8) ? 1 : dice.between(2, 6);
        // The amount is for the whole line, not for one piece.
        const double amount = roundTo((member ? p.memberPrice : p.listPrice) * quantity, 0.01);
        SaleLineRecord line;
        line.barcode = p.row.barcode;
        line.category = p.key.category;
        line.productName = p.key.productName;
        line.spec = p.key.spec;
        line.costPrice = numberText(p.cost);
        line.lineAmount = numberText(amount);
        line.quantity = std::to_string(quantity);
        line.saleDate = dateText(day);
        line.creditCustomer = customer;
        line.settlementStatus = open ? "未结帐" : "";
        // Built from the registration date and name, so neither may change between the sales and
        // the writing of the member file.
        if (member) line.memberKey = memberKeyOf(member->record.registrationDate, member->record.memberName);
        line.transactionNumber = transaction;
        lines.push_back(std::move(line));
        // These totals must match the lines just stored, because the catalogue, member and receipt
        // files are written from them without reading the sales again.
        p.sold += quantity;
        if (member) member->spent += amount;
        if (!customer.empty()) shop.creditByMonth[customer][{day.year, day.month}] += amount;
        ++shop.saleLines;
    }
}

void buildSales(Shop& shop, Dice& dice) {
    // No month is 0, so the very first sale starts the numbering.
    int running = 0, runningMonth = 0;
    // The last day is included, so today has sales as well.
    for (Date day = shop.firstDay; day <= shop.lastDay; day = addDays(day, 1)) {
        const bool weekend = weekday(day) == 0 || weekday(day) == 6;
        // Weekends, days 0 and 6, get 22 to 40 sales and other days 12 to 28.
        const int sales = dice.between(weekend ? 22 : 12, weekend ? 40 : 28);
        for (int s = 0; s < sales; ++s) sellOne(shop, dice, day, running, runningMonth);
    }
}

// ---- Writing the files ------------------------------------------------------------

bool writeCatalogueAndStock(Shop& shop, Dice& dice, SampleShopFacts& facts) {
    // The stores' shared tables are filled directly below, so whatever they held is cleared first.
    resetCatalogueStore();
    resetStockStore();
    int stockRow = 0;
    // Fills the next stock row and moves stockRow on. The index is not checked here: 300 products
    // and 34 older batches take 334 rows.
    auto addStock = [&](const Product& p, const Date& bought, long quantity) {
        StockRow& s = stockTable[static_cast<std::size_t>(stockRow)];
        s.barcode = p.row.barcode;
        s.category = p.key.category;
        s.productName = p.key.productName;
        s.spec = p.key.spec;
        s.purchaseDate = dateText(bought);
        s.purchasePrice = numberText(p.cost);
        s.quantity = std::to_string(quantity);
        s.lowStockLevel = "10";
        // Goods that keep get no production date or shelf life, and their expiry reminder is off.
        if (*p.shelfLife) {
            s.productionDate = dateText(addDays(bought, -dice.between(3, 20)));
            s.shelfLife = p.shelfLife;
            s.expiryReminder = "1";
        } else {
            s.expiryReminder = "0";
        }
        s.supplier = kSuppliers[static_cast<std::size_t>(p.supplier)];
        // The key table runs parallel to the stock table: the same row number must describe the
        // same goods.
        stockKeys[static_cast<std::size_t>(stockRow)] = p.key;
        ++stockRow;
    };
    for (std::size_t i = 0; i < shop.products.size(); ++i) {
        Product& p = shop.products[i];
        // Needs buildSales to have run, otherwise every product would show nothing sold.
        p.row.soldQuantity = std::to_string(p.sold);
        catalogueTable[i] = p.row;
        catalogueKeys[i] = p.key;
        catalogueLinks[i] = CatalogueLinks{};
        // The first link is the joined key of the product's stock, the same three parts that
        // addStock writes.
        catalogueLinks[i][0] = stockLinkOf(p.key);
        // Products 4, 24, 44 up to 284 get a picture, 15 in all. One that cannot be written is not
        // counted but does not stop the run.
        if (i % 20 == 4) {
            facts.pictures += writeProductPicture(static_cast<int>(i), p.key.category, p.row.pictureFile) ? 1 : 0;
            // The row was copied into the table above, before the picture had a name, so the name
            // is copied again.
            catalogueTable[i].pictureFile = p.row.pictureFile;
        }
        // most goods well stocked; every 25th runs low; every 9th has an older batch left
        const long onHand = i % 25 == 12 ? dice.between(2, 8) : dice.between(24, 160);
        const Date lastDelivery = addDays(shop.lastDay, -dice.between(2, 40));
        // The older batch goes in first and arrived 60 to 120 days before the latest delivery, so
        // these products take two stock rows.
        if (i % 9 == 2) addStock(p, addDays(lastDelivery, -dice.between(60, 120)), dice.between(3, 12));
        addStock(p, lastDelivery, onHand);
    }
    // Both counts are set before the tables are saved.
    catalogueCount = static_cast<int>(shop.products.size());
    stockCount = stockRow;
    facts.products = catalogueCount;
    facts.stockRows = stockCount;
    facts.categories = static_cast<int>(kGoods.size());
    facts.firstBarcode = shop.products.front().row.barcode;
    // If the first save fails, the second is not tried.
    return 储存库存商品() && 储存出售设定();
}

bool writeSales(const Shop& shop, SampleShopFacts& facts) {
    // The map is ordered by year and month, so the oldest month is written first.
    for (const auto& [month, lines] : shop.salesByMonth)
        if (!appendCounterSale(month.first, month.second, lines)) return false;
    facts.saleLines = shop.saleLines;
    return true;
}

bool writeMembersAndRewards(Shop& shop, Dice& dice, SampleShopFacts& facts) {
    std::vector<MemberRecord> records;
    for (Member& m : shop.members) {
        m.record.amountSpent = numberText(roundTo(m.spent, 0.01));
        // One point for each full 10 spent: 3456.7 gives 345.
        const long points = static_cast<long>(m.spent / 10);
        // Whole division redeems 100 for each full 300: 950 points give 3 × 100 = 300. The
        // redeemed points therefore never exceed a third of those earned.
        if (points > 300 && dice.chance(0.5)) m.record.pointsRedeemed = std::to_string(points / 300 * 100);
        records.push_back(m.record);
    }
    facts.members = static_cast<int>(records.size());
    std::vector<RewardRow> rows = {
        {"100", kDiscountReward, "9.5", "", "满100点享九五折", "10"},
        {"300", kDiscountReward, "9", "", "满300点享九折", "10"},
        {"600", kDiscountReward, "8.8", "", "", "10"},
        {"50", kGoodsReward, "环保购物袋", "40", "", "10"},
        {"120", kGoodsReward, "保温杯", "15", "", "10"},
        {"200", kGoodsReward, "食用油5千克", "8", "兑完即止", "10"},
    };
    return rewriteMemberFile(records, {}) && writeRewardFile(rows, "10");
}

AddressBookEntry addressEntry(const char* kind, const std::string& company, const std::string& contact,
                              const std::string& phone, const std::string& services) {
    AddressBookEntry e;
    e.items[addressItem::entryKind] = kind;
    e.items[addressItem::contactName] = contact;
    e.items[addressItem::phone] = phone;
    e.items[addressItem::companyName] = company;
    e.items[addressItem::services] = services;
    // The house number depends on the length of the phone number alone: 13 characters give 91 % 90
    // + 1 = 2, and 11 give 78.
    e.items[addressItem::address] = "工业园" + std::to_string(phone.size() * 7 % 90 + 1) + "号";
    e.items[addressItem::formatMark] = "2";
    return e;
}

bool writeAddressBook(Dice& dice, SampleShopFacts& facts) {
    for (std::size_t i = 0; i < kSuppliers.size(); ++i) {
        const std::string contact = std::string(dice.pick(kSurnames)) + "经理";
        if (!appendAddressBookEntry(addressEntry(kSupplierKind, kSuppliers[i], contact,
                                                 "0571-8" + std::to_string(6500000 + i * 131), "批发供货")))
            return false;
    }
    // Eight is within both kCreditCustomers and kSurnames, which share the index.
    for (std::size_t i = 0; i < 8; ++i) {
        if (!appendAddressBookEntry(addressEntry(kCustomerKind, kCreditCustomers[i], std::string(kSurnames[i]) + "老师",
                                                 "139" + std::to_string(10000000 + i * 4271), "团购")))
            return false;
    }
    for (const char* service : {"水电维修", "冷柜保养", "货车运输", "广告印刷"}) {
        if (!appendAddressBookEntry(addressEntry(kServiceKind, std::string("顺心") + service + "服务部",
                                                 std::string(dice.pick(kSurnames)) + "师傅", "0571-88776655", service)))
            return false;
    }
    facts.suppliers = static_cast<int>(kSuppliers.size());
    return true;
}

bool writeCreditCustomers(const Shop& shop, SampleShopFacts& facts) {
    // All customers are recorded first, also those who happened to buy nothing on credit.
    for (std::size_t i = 0; i < kCreditCustomers.size(); ++i) {
        const auto record = CreditCustomerRecord::fromTexts(kCreditCustomers[i], "0571-8" + std::to_string(7100000 + i * 97),
                                                            "", "", "城东路" + std::to_string(i + 10) + "号", "");
        if (!appendCreditCustomer(record)) return false;
    }
    for (const auto& [customer, months] : shop.creditByMonth) {
        // Receipts are saved a year at a time, so the months are sorted into years first; the
        // period normally crosses a New Year.
        std::map<int, YearReceipts> years;
        for (const auto& [month, amount] : months) {
            // Months still owed get no receipt, in step with the lines sellOne marked 未结帐.
            // Skipping before the year is touched means a year with only such months is not saved.
            if (isRecentMonth(shop, month.first, month.second)) continue;
            // The month number is the index as it stands, so the array must reach 12.
            MonthReceipt& receipt = years[month.first][static_cast<std::size_t>(month.second)];
            receipt.stored = true;
            receipt.received = true;
            receipt.amount = numberText(roundTo(amount, 0.01));
        }
        for (const auto& [year, receipts] : years)
            if (saveYearReceipts(customer, std::to_string(year) + "年", receipts) != ReceiptSaveStatus::Saved)
                return false;
    }
    facts.creditCustomers = static_cast<int>(kCreditCustomers.size());
    return true;
}

bool writePurchases(const Shop& shop, Dice& dice) {
    // Gathered over all the months and written after the loop, because each settlement file covers
    // a whole year.
    std::map<int, std::vector<SupplierSettlementRecord>> settlements;  // by year
    // Starts on the first of the month so that stepping by months cannot skip the last one,
    // however early in it today falls.
    for (Date month{shop.firstDay.year, shop.firstDay.month, 1}; month <= shop.lastDay; month = addMonths(month, 1)) {
        std::vector<PurchaseRecord> records;
        // Serves as a set: several deliveries from one supplier in a month make one settlement
        // entry.
        std::map<std::string, bool> monthly;  // suppliers paid at month end
        const int deliveries = dice.between(8, 16);
        for (int d = 0; d < deliveries; ++d) {
            const Product& p = shop.products[static_cast<std::size_t>(dice.between(0, static_cast<int>(shop.products.size()) - 1))];
            // In the current month the day is held to today's, so no purchase lies in the future;
            // elsewhere 28 suits February too.
            const int day = std::min(dice.between(1, 28), month.year == shop.lastDay.year && month.month == shop.lastDay.month
                                                              ? shop.lastDay.day : 28);
            // Whole dozens, from 24 to 120 pieces.
            const int quantity = dice.between(2, 10) * 12;
            PurchaseRecord r;
            r.supplier = kSuppliers[static_cast<std::size_t>(p.supplier)];
            r.purchaseDate = dateText(Date{month.year, month.month, day});
            r.category = p.key.category;
            r.productName = p.key.productName;
            r.spec = p.key.spec;
            r.purchasePrice = numberText(p.cost);
            r.quantity = std::to_string(quantity);
            r.amount = numberText(roundTo(p.cost * quantity, 0.01));
            r.paymentMethod = dice.chance(0.7) ? "月结" : "现金";
            // Cash purchases are paid already and need no settlement entry.
            if (r.paymentMethod == "月结") monthly[r.supplier] = true;
            records.push_back(std::move(r));
        }
        if (!appendPurchaseRecords(monthlyPurchaseFile(month.year, month.month), records)) return false;
        for (const auto& [supplier, unused] : monthly)
            settlements[month.year].push_back({std::to_string(month.month), supplier,
                                               isRecentMonth(shop, month.year, month.month) ? kUnsettledFlag : kSettledFlag});
    }
    for (const auto& [year, entries] : settlements)
        if (!rewriteSettlementFile(settlementFile(std::to_string(year) + "年"), entries)) return false;
    return true;
}

bool writeRepairs(const Shop& shop, Dice& dice, SampleShopFacts& facts) {
    // A table of its own, so the one a repair window has loaded is not touched.
    RepairTable table;
    const std::array<const char*, 3> states = {"0", "1", "2"};
    for (int i = 0; i < 12; ++i) {
        RepairRecord& r = table.repairRecords[static_cast<std::size_t>(i)];
        const Date in = addDays(shop.lastDay, -dice.between(1, 60));
        // Four orders in each state: in repair, repaired and waiting, and collected.
        r.repairStatus = states[static_cast<std::size_t>(i % 3)];
        r.customerName = std::string(dice.pick(kSurnames)) + dice.pick(kGivenNames);
        r.phone = "137" + std::to_string(20000000 + i * 3301);
        r.purchaseDate = dateText(addDays(in, -dice.between(100, 700)));
        r.goods = dice.pick(kRepairGoods);
        r.goodsValue = std::to_string(dice.between(6, 40) * 10);
        r.fault = dice.pick(kFaults);
        r.registrationDate = dateText(in);
        // An order still in repair has no repaired date, fees or place.
        if (i % 3 != 0) {
            r.repairedDate = dateText(addDays(in, dice.between(1, 7)));
            r.repairFee = std::to_string(dice.between(2, 12) * 5);
            r.handlingFee = "5";
            r.repairPlace = i % 2 ? "本店" : "厂家";
        }
        // Slot and index are the same here, since the orders are stored in the order they were
        // made.
        table.repairIndex[static_cast<std::size_t>(i)] = i;
    }
    table.repairCount = 12;
    facts.repairs = table.repairCount;
    return rewriteRepairFile(table);
}

bool writeSettingsAndOptions(const Shop& shop) {
    // Reset comes first, or it would wipe the transaction number set next.
    resetSettingsStore();
    settings[settingsElement::transactionNumber] = shop.lastTransaction;
    resetNamedOptions();
    return 储存设定资料() && 写入选项档案(kOptionPrintAfterSale, "0");
}

// The start-up's data folders, and those the purchase and repair windows make
// on their first save.
bool createFolders() {
    createDataFolders();
    return createFolder(kPurchaseFolder) && createFolder(kRepairFolder);
}

}  // namespace

bool writeSampleShop(unsigned seed, SampleShopFacts& facts) {
    // Cleared first, so after a failure the facts hold nothing from an earlier run.
    facts = {};
    Dice dice(seed);
    Shop shop;
    shop.lastDay = today();
    // 364 days back, with both ends counted, makes 365 days.
    shop.firstDay = addDays(shop.lastDay, -364);
    // Sales draw from the products and members, so both must be complete before buildSales.
    buildCatalogue(shop, dice);
    buildMembers(shop, dice);
    buildSales(shop, dice);
    // The folders must exist before the writers below put files into them.
    if (!createFolders()) return false;
    writeAgreementRecord(termsOfUse());
    // && runs the writers strictly from left to right, which also fixes the order in which they
    // draw from `dice`.
    return writeCatalogueAndStock(shop, dice, facts) && writeSales(shop, facts) &&
           writeMembersAndRewards(shop, dice, facts) && writeAddressBook(dice, facts) &&
           writeCreditCustomers(shop, facts) && writePurchases(shop, dice) && writeRepairs(shop, dice, facts) &&
           writeSettingsAndOptions(shop);
}

}  // namespace tallyro::sample
