// Taking back a member's purchase chosen in the purchase history: the sale
// line removed from its month file (a delete), and for a return also the
// goods given back to the catalogue's sold count and to the stock; the
// member's spending lowered by the line's amount.
//
// The line is found again by the file and the line number the history read
// it from, and only removed while it still is the line the history listed:
// a file changed since then is left as it is.
#pragma once

#include <string>
#include <string_view>

#include "members/purchase_history.h"
#include "stores/sale_returns.h"
#include "stores/sales_file.h"

namespace tallyro {

// The line to take back: where it stands and what the history listed.
struct ListedPurchase {
    int year = 0, month = 0;
    long fileLine = 0;
    std::string memberKey, productName, spec, lineAmount;
};

ListedPurchase listedPurchaseOf(const PurchaseHistory& history, int row, long fileLine);

// Listed: the line stands where it was listed.  Changed: the file, or the
// line at that place, is not the one listed (the file may be gone).
// Failed: the file could not be read (reported; a damaged file is handed to
// the sales-file repair, which ends the program).
enum class ListedLineCheck { Listed, Changed, Failed };

ListedLineCheck checkListedPurchase(const ListedPurchase& listed);

// Removes the listed line from its month file through the scratch rewrite;
// every line kept is written in the counter's layout with the mark 42.  The
// removed line goes to `removed`.  False when the file could not be read or
// written (reported); the file is then as it was.  The caller has checked
// the line with checkListedPurchase.
bool removeListedPurchase(const ListedPurchase& listed, SaleLineRecord& removed);

// The goods of a removed line given back: the sold count lowered on every
// catalogue line of the goods, and the quantity, rounded to a whole number,
// added to the first stock row of each stock link of the last of them.
GiveBack giveBackPurchase(const SaleLineRecord& removed);

// The spending after a delete: both values as numbers (double precision).
std::string spendingAfterDelete(std::string_view amountSpent, std::string_view lineAmount);
// The spending after a return: both values as currency (four places).
std::string spendingAfterReturn(std::string_view amountSpent, std::string_view lineAmount);

}  // namespace tallyro
