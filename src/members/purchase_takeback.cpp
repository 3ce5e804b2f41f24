/*
 * Takes a listed purchase back out of its month's sales file and works out what follows for stock
 * and spending. listedPurchaseOf() captures the line's place and texts, checkListedPurchase()
 * compares them with the file, and the record removeListedPurchase() drops is what
 * giveBackPurchase() works from. The check belongs before the removal, which goes by line number
 * alone.
 */
#include "members/purchase_takeback.h"

#include "platform/amounts.h"
#include "platform/currency.h"
#include "platform/number.h"
#include "stores/record_file.h"

namespace tallyro {

namespace {

// The members window marks the lines it rewrites 42, as the repair does.
constexpr int kMemberEditMark = 42;

bool sameLine(const SaleLineRecord& line, const ListedPurchase& listed) {
    return line.memberKey == listed.memberKey && line.productName == listed.productName &&
           line.spec == listed.spec && line.lineAmount == listed.lineAmount;
}

}  // namespace

// The line number is the caller's, not the row's own fileLine; `row` must be a valid index.
ListedPurchase listedPurchaseOf(const PurchaseHistory& history, int row, long fileLine) {
    const PurchaseRow& r = history.rows()[static_cast<std::size_t>(row)];
    return {r.year, r.month, fileLine, history.memberKey(), r.productName, r.spec, r.lineAmount};
}

ListedLineCheck checkListedPurchase(const ListedPurchase& listed) {
    // A missing file counts as a changed line, without a message; one that exists but will not
    // open is a failure.
    if (!fileExists(monthlySalesFile(listed.year, listed.month))) return ListedLineCheck::Changed;
    SalesFileReader reader;
    if (!reader.open(listed.year, listed.month)) {
        reportUnreadableSalesFile(listed.year, listed.month);
        return ListedLineCheck::Failed;
    }
    SaleLineRecord line;
    try {
        while (reader.next(line))
            if (reader.lineIndex() == listed.fileLine)
                return sameLine(line, listed) ? ListedLineCheck::Listed : ListedLineCheck::Changed;
    } catch (const RecordReadError&) {
        repairAfterSalesReadError(listed.year, listed.month);
        return ListedLineCheck::Failed;
    }
    return ListedLineCheck::Changed;
}

// Leaves out the record at fileLine and writes the others again. `removed` is filled while the
// rewrite is still running, so use it only when the result is true.
bool removeListedPurchase(const ListedPurchase& listed, SaleLineRecord& removed) {
    auto rule = [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        if (index == listed.fileLine)
            removed = SaleLineRecord::fromItems(items);
        else
            out.writeRecord(saleLineItems(items, kMemberEditMark));
    };
    try {
        return RewriteScratchFile(monthlySalesFile(listed.year, listed.month), kSaleLineFieldCount, rule);
    } catch (const RecordReadError&) {
        repairAfterSalesReadError(listed.year, listed.month);
        return false;
    }
}

GiveBack giveBackPurchase(const SaleLineRecord& removed) {
    const SoldItem item{removed.barcode, removed.category, removed.productName, removed.spec};
    // Rounds to a whole quantity, halves to the even side: 2.5 gives back 2 and 3.5 gives back 4.
    const double returned = static_cast<double>(roundHalfEven(numberOf(removed.quantity)));
    return giveBackReturnedQuantity(item, returned, {CatalogueLines::Every, StockReturn::LinksOfLastProduct});
}

std::string spendingAfterDelete(std::string_view amountSpent, std::string_view lineAmount) {
    return numberText(heldDifference(numberOf(amountSpent), numberOf(lineAmount)));
}

// Subtracts as Currency, where spendingAfterDelete goes through heldDifference, so the two are not
// interchangeable.
std::string spendingAfterReturn(std::string_view amountSpent, std::string_view lineAmount) {
    return (Currency::fromText(amountSpent) - Currency::fromText(lineAmount)).text();
}

}  // namespace tallyro
