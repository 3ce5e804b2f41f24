// Saving a sale: the member, the transaction number, the sale lines, the
// sold counts and the stock deduction, then the print question or the
// completion.  The save stops at the first write that fails: when nothing
// was written yet the sale stays for another try, otherwise the cashier is
// told and the counter cleared, so no sale is ever saved twice.
#include "frame/主视窗.h"

#include "counter/sale_saving.h"
#include "members/member_file.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "stores/catalogue_store.h"
#include "stores/options_store.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/stock_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

// A damaged line takes nothing from a sale: it stays as it stands, and
// every other member is sold to as usual.
bool memberFileUsable() {
    if (!fileExists(kMemberFile)) return true;
    std::vector<MemberRecord> members;
    if (readMemberFile(members) != MemberFileStatus::Unreadable) return true;
    showCritical("会员客户资料档案 " + std::string(kMemberFile) + " 读取错误，本次交易资料未储存，请检查后再处理",
                 "错误提示");
    return false;
}

}  // namespace

void 主视窗::储存交易资料() {
    if (saleLineCount <= 0 || saleClosed) return;
    const Date day = today();
    const bool member = memberMode != 0;
    const std::string memberName = 过滤特殊字元(会员姓名.Text());
    std::string registrationDate;
    bool written = false;
    if (member) {
        if (memberName.empty()) {
            msgBox("会员姓名一定要输入", MsgButtons::Ok, MsgIcon::Critical, "错误提示");
            return;
        }
        if (!memberFileUsable()) return;
        if (!saveMemberOfSale(memberName, registrationDate)) return finishFailedSave(false);
        written = true;
    }

    std::string& number = settings[settingsElement::transactionNumber];
    const std::string previousNumber = number;
    number = nextTransactionNumber(previousNumber, day.month);
    if (!储存设定资料()) {
        number = previousNumber;
        return finishFailedSave(written);
    }

    const std::string memberKey = member ? memberKeyOf(registrationDate, memberName) : std::string();
    const std::string status = 收费方式[1].Value() && creditUnsettled ? "未结帐" : "";
    std::vector<SaleLineRecord> lines;
    for (int j = 0; j < saleLineCount; ++j) {
        const SaleLine sold = saleLine(j);
        SaleLineRecord line;
        line.barcode = sold.barcode;
        line.category = sold.category;
        line.productName = sold.name;
        line.spec = sold.spec;
        line.costPrice = sold.cost.text();
        line.lineAmount = sold.amount.text();
        line.quantity = numberText(numberOf(购买量[j].Text()));
        line.pictureFile = sold.picture;
        line.saleDate = sold.date;
        line.creditCustomer = 月结客户.Text();
        line.settlementStatus = status;
        line.memberKey = memberKey;
        line.transactionNumber = number;
        lines.push_back(std::move(line));
    }
    if (!appendCounterSale(day.year, day.month, lines)) return finishFailedSave(true);
    deductSoldLines();
    if (!储存库存商品() || !储存出售设定()) return finishFailedSave(true);
    ReloadCounterData();

    if (!printAfterSale) {
        msgBox("完成交易资料记录", MsgButtons::Ok, MsgIcon::None, "完成提示");
        恢复出售预设();
    } else if (msgBox("完成交易资料记录，是否列印出货单?", MsgButtons::YesNo, MsgIcon::Question, "列印提示") ==
               MsgAnswer::Yes) {
        closeSavedSale();
        列印出货单();
    } else {
        恢复出售预设();
    }
    if (商品输入方式[0].Value()) {
        操纵说明1.setCaption("请使用 条码枪 输入要出售的商品条码，增加出售商品");
        条码编号.SetFocus();
    } else if (商品输入方式[1].Value()) {
        操纵说明1.setCaption("请选择清单中要出售的 商品分类");
    } else if (商品输入方式[2].Value()) {
        操纵说明1.setCaption("请选择 图形中要出售的 商品");
    }
    库存不足提示.setEnabled(true);
}

// A new member is appended when no list entry was chosen, even under a name
// the file already holds; a chosen member's spending grows by the total.
bool 主视窗::saveMemberOfSale(const std::string& memberName, std::string& registrationDate) {
    const double amount = numberOf(累积金额.Text());
    if (!memberChosen()) {
        registrationDate = dateText(today());
        return appendCounterMember(过滤特殊字元(会员卡号.Text()), registrationDate, amount, memberName,
                                   过滤特殊字元(会员电话.Text()));
    }
    const SpendingUpdate update = addCounterSpending(static_cast<long>(numberOf(会员卡号.Tag())), amount);
    registrationDate = update.registrationDate.value_or("");
    return update.written;
}

// Every line's product found again, its sold count raised and its stock
// taken; products sold out leave the catalogue after the last line, so a
// later line of the same product still finds it.
void 主视窗::deductSoldLines() {
    std::vector<int> rows;
    for (int j = 0; j < saleLineCount; ++j) {
        const auto i = static_cast<std::size_t>(j);
        rows.push_back(soldProductRow(saleLineCatalogueIndex[i], saleLineBarcodes[i], saleLineCategories[i],
                                      saleLineNames[i], saleLineSpecs[i]));
    }
    StockLinkIndex index;
    index.build(rows);
    std::vector<int> soldOut;
    for (int j = 0; j < saleLineCount; ++j) {
        const int row = rows[static_cast<std::size_t>(j)];
        if (row < 0) {
            const DeductionNotice notice = vanishedProductNotice(saleLineNames[static_cast<std::size_t>(j)]);
            showExclamation(notice.text, notice.title);
            continue;
        }
        const double quantity = numberOf(购买量[j].Text());
        addSoldQuantity(row, quantity);
        const LineDeduction deduction = deductStock(row, quantity, dropSoldOut, index);
        for (const DeductionNotice& notice : deduction.notices) showExclamation(notice.text, notice.title);
        if (deduction.removeProduct) soldOut.push_back(row);
    }
    for (int row : soldOut) removeProduct(row);
}

// The reload brings the stores back to what the files hold.
void 主视窗::finishFailedSave(bool somethingWritten) {
    ReloadCounterData();
    if (!somethingWritten) return;
    showCritical("本次交易资料未完整储存，请检查后再处理", "错误提示");
    恢复出售预设();
}

}  // namespace tallyro
