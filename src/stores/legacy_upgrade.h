// The one-time conversion of an older release's goods data, in two stages.
//
// Stage one turns the goods file of the oldest release, "\出售商品.bat", into
// stock lines, giving each goods record an item code from the counter kept in
// settings element 7, and then removes the older release's files.  Stage two
// serves stock lines of an older format whose catalogue links still name
// stock items by item code: it re-keys those links to the items' names and
// saves catalogue and stock in the current format.
//
// Both stages are all or nothing: the first failure stops the stage, tells
// the user what failed and leaves the older data in place for another try.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dates.h"
#include "stores/record_file.h"

namespace tallyro {

inline constexpr const char* kLegacyGoodsFile = "\\出售商品.bat";
inline constexpr int kLegacyGoodsItemCount = 23;
// Items 1 to 15 of a goods record are kept; 8, 10, 11 and 12 are not used.
inline constexpr int kLegacyGoodsKeptItems = 15;
inline constexpr std::array<const char*, 3> kLegacyListFiles = {
    "\\清单资料\\商品分类.txt", "\\清单资料\\商品规格.txt", "\\清单资料\\商品项目.txt"};
// The mark of a stock line written by stage one.
inline constexpr int kUpgradedStockFormat = 34;

// Items 1 to 15 of one goods record, item n at index n - 1.
using LegacyGoodsRecord = std::array<std::string, kLegacyGoodsKeptItems>;

// The year letter and the month letter of a date ("RJ" for October 2024);
// a year outside 2007 to 2032 has no letter, so the code is the month letter.
std::string itemCodeMonthCode(const Date& date);

// Advances the item-code counter (settings element 7 as text) and returns
// the new code: the counter's number plus 1 when it already counts in this
// month code, otherwise 1, followed by the month code.
std::string nextItemCode(std::string& counter, std::string_view monthCode);

// The 16 items of the stock line a goods record becomes.
std::vector<Item> upgradedStockItems(const LegacyGoodsRecord& goods, const std::string& itemCode);

// Stage one.  Converts every record of "\出售商品.bat" and appends the stock
// lines to the stock file in one atomic rewrite, with the advanced counter
// saved first; only then are the goods file and the list files deleted.
// True when the stage completed; every failure has been reported with a
// critical message naming what failed, and the older files are kept.
bool convertLegacyGoods();

// Re-keys each non-empty link of catalogue rows 0 to catalogueCount - 1:
// a link equal to the item code of a stock row becomes the category, name
// and spec of the first such row, joined; other links stay.  `itemCodes`
// holds the item code of each stock row in table order.
void rekeyCatalogueLinks(const std::vector<std::string>& itemCodes);

// Stage two.  Reads the stock file again with its item codes into the stock
// tables (no row dropped), re-keys the catalogue links and saves the
// catalogue and then the stock.  True when both were saved; a failure has
// been reported, and nothing is saved after it.
bool rekeyLegacyStockLinks();

}  // namespace tallyro
