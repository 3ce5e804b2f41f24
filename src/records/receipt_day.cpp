#include "records/receipt_day.h"

namespace tallyro {

namespace {

constexpr std::string_view kOnAccount = "未结帐";
constexpr const char* kOnAccountAmount = "月结";

// Whether a sale date names `day`; the lines of one day stand together, so
// the last text met is remembered with its answer.
class DayMatch {
public:
    explicit DayMatch(const Date& day) : day_(day) {}
    bool operator()(std::string_view saleDate) {
        if (saleDate != lastText_) {
            lastText_.assign(saleDate);
            const std::optional<Date> date = parseDate(saleDate);
            lastAnswer_ = date && *date == day_;
        }
        return lastAnswer_;
    }

private:
    Date day_;
    std::string lastText_ = "\x01";
    bool lastAnswer_ = false;
};

}  // namespace

int ReceiptNumbering::next(std::string_view transactionNumber) {
    if (count_ == 0 || transactionNumber != last_) {
        last_.assign(transactionNumber);
        ++count_;
    }
    return count_;
}

SalesFileStatus readReceiptDay(int year, int month, const Date& day, bool excludeOnAccount, ReceiptDay& out) {
    out.clear();
    DayMatch onDay(day);
    ReceiptNumbering numbering;
    const SalesWalkEnd end = walkMonthSales(year, month, [&](const SaleLineView& view) {
        if (!onDay(view.saleDate())) return;
        ReceiptLine& kept = out.lines.emplace_back();
        kept.lineIndex = view.lineIndex;
        kept.line = view.record();
        kept.amount = excludeOnAccount && view.settlementStatus() == kOnAccount ? kOnAccountAmount
                                                                                : kept.line.lineAmount;
        kept.receipt = numbering.next(view.transactionNumber());
    });
    out.receiptCount = numbering.count();
    return end.status;
}

ReceiptTable receiptTable(const ReceiptDay& day, int receipt) {
    ReceiptTable table;
    table.rows.push_back({"续号", "条码", "品名", "规格", "数量", "金额"});
    for (const ReceiptLine& l : day.lines) {
        if (l.receipt != receipt) continue;
        table.rows.push_back({std::to_string(table.rows.size()), l.line.barcode, l.line.productName, l.line.spec,
                              l.line.quantity, l.amount});
        table.lineIndices.push_back(l.lineIndex);
    }
    return table;
}

}  // namespace tallyro
