/*
 * Reads, sums, edits and repairs the monthly files of sale lines. Lines can be pulled one at a
 * time through SalesFileReader or pushed to a visitor by the walks, which share walkFile; both
 * hand out views into the text the RecordReader holds. The walks and sums turn a line that does
 * not read into the status Damaged, while SalesFileReader lets the exception through to its
 * caller. Edits copy the whole month through rewriteMonth, so one changed line puts all the others
 * into the edit form as well. Damage met by an edit, or passed on by a caller, leads to
 * repairMonthAsked, which plans, asks, closes all files and then carries the plan out.
 */
#include "stores/sales_file.h"

#include "platform/number.h"
#include "platform/services.h"
#include "stores/record_lines.h"
#include "stores/self_repair.h"

namespace tallyro {

namespace {

constexpr const char* kReadErrorMessage =
    "读取交易资料，发现错误，程式将自动修复，交易记录档案，点击 [确定] 进行修复";
constexpr const char* kRepairOfferRead = "读取交易资料时发现错误，只显示错误之前的记录";
constexpr const char* kRepairOfferAsk =
    "是否自动修复 交易记录档案? (保留可读取的记录，原档案另存备份，修复后程式将自动关闭)";
constexpr const char* kRepairCompletion = "完成 : 交易记录 档案修复，程式将自动关闭，请重新执行";

// Field positions (0-based) the edits change.
enum SaleField : int {
    // Positions count up from 0, so fSaleDate is 9. Positions 10 to 13 have no name here because
    // the loops up to fFormatMark carry them along unchanged.
    fBarcode = 0, fCategory, fProductName, fSpec, fCostPrice, fLineAmount, fQuantity,
    fPictureFile, fReserved, fSaleDate, fFormatMark = 14
};

// Shared by the record, the view and the monthly sum, so the three cannot come to different
// incomes for one line.
Currency lineIncome(std::string_view lineAmount) { return Currency::fromText(lineAmount); }

// The product of the two numbers as they stand, brought to four places once:
// a unit cost of 0.33333 for 3 pieces costs 1.
Currency lineCost(std::string_view costPrice, std::string_view quantity) {
    return Currency::fromDouble(numberOf(costPrice) * numberOf(quantity));
}

// A line in the form the edits write: goods as text, the three numbers bare,
// picture and reserved field emptied, date to transaction number as text,
// mark 50.
std::vector<Item> editedLineItems(const std::vector<std::string>& fields) {
    std::vector<Item> items;
    items.reserve(kSaleLineFieldCount);
    for (int i = fBarcode; i <= fSpec; ++i) items.push_back(T(fields[i]));
    for (int i = fCostPrice; i <= fQuantity; ++i) items.push_back(N(numberOf(fields[i])));
    // These two empty texts hold positions 7 and 8; without them the sale date and all after it
    // would move forward. The line adds up to 4 + 3 + 2 + 5 + 1 = 15 items.
    items.push_back(T(""));
    items.push_back(T(""));
    for (int i = fSaleDate; i < fFormatMark; ++i) items.push_back(T(fields[i]));
    items.push_back(I(kSaleMarkEdited));
    return items;
}

// Copies the first 14 fields as text, the three numbers included, and replaces only the mark.
// Unlike an edit, a repair keeps the picture and reserved fields.
std::vector<Item> repairedLineItems(const std::vector<std::string>& fields) {
    std::vector<Item> items;
    items.reserve(kSaleLineFieldCount);
    for (int i = 0; i < fFormatMark; ++i) items.push_back(T(fields[i]));
    items.push_back(I(kSaleMarkRepaired));
    return items;
}

// Runs a line-by-line rewrite of a month's file.  A file that has gone
// missing is reported; one that no longer reads is handed to the repair.
bool rewriteMonth(int year, int month, const ScratchRule& rule) {
    const std::string path = monthlySalesFile(year, month);
    if (!fileExists(path)) {
        showCritical("找不到交易记录档案 " + path + "，无法修改交易资料");
        return false;
    }
    try {
        return RewriteScratchFile(path, kSaleLineFieldCount, rule);
    } catch (const RecordReadError&) {
        // The edit is not applied after a repair: if the repair returns at all, the caller gets
        // false.
        repairAfterSalesReadError(year, month);
        return false;
    }
}

}  // namespace

// ---- The record -------------------------------------------------------------

SaleLineRecord SaleLineRecord::fromItems(const std::vector<std::string>& items) {
    SaleLineRecord r;
    // The order of these pointers is the file's field order and has to agree with texts() and
    // SaleField. Missing items leave their members empty, and surplus items are ignored.
    std::string* fields[] = {&r.barcode, &r.category, &r.productName, &r.spec,
                             &r.costPrice, &r.lineAmount, &r.quantity, &r.pictureFile,
                             &r.reserved, &r.saleDate, &r.creditCustomer,
                             &r.settlementStatus, &r.memberKey, &r.transactionNumber,
                             &r.formatMark};
    for (std::size_t i = 0; i < items.size() && i < std::size(fields); ++i) *fields[i] = items[i];
    return r;
}

std::vector<std::string> SaleLineRecord::texts() const {
    return {barcode, category, productName, spec, costPrice, lineAmount, quantity,
            pictureFile, reserved, saleDate, creditCustomer, settlementStatus,
            memberKey, transactionNumber, formatMark};
}

Currency SaleLineRecord::income() const { return lineIncome(lineAmount); }

Currency SaleLineRecord::cost() const { return lineCost(costPrice, quantity); }

Currency SaleLineRecord::unitPrice() const {
    const double count = numberOf(quantity);
    // Keeps a quantity of 0 from becoming a divisor. Otherwise an amount of 30 for 4 pieces gives
    // 7.5.
    if (count == 0) return Currency{};
    return income() / count;
}

std::string monthlySalesFile(int year, int month) {
    return "\\出售资料\\" + std::to_string(year) + "年" + std::to_string(month) + "月出售记录.bat";
}

// ---- The counter's writer -----------------------------------------------------

std::vector<Item> saleLineItems(const std::vector<std::string>& fields, int formatMark) {
    // Unlike the edit form this keeps the picture and reserved texts. The loops stop before
    // position 14, so a mark already in `fields` is never read.
    std::vector<Item> items;
    items.reserve(kSaleLineFieldCount);
    for (int i = fBarcode; i <= fSpec; ++i) items.push_back(T(fields[i]));
    for (int i = fCostPrice; i <= fQuantity; ++i) items.push_back(N(numberOf(fields[i])));
    for (int i = fPictureFile; i < fFormatMark; ++i) items.push_back(T(fields[i]));
    items.push_back(I(formatMark));
    return items;
}

bool appendCounterSale(int year, int month, const std::vector<SaleLineRecord>& lines) {
    RecordWriter out;
    out.openForAppend(monthlySalesFile(year, month));
    for (const SaleLineRecord& line : lines) out.writeRecord(saleLineItems(line.texts(), kSaleMarkCounter));
    return out.closeFile();
}

// ---- Reading ----------------------------------------------------------------

bool SalesFileReader::open(int year, int month) {
    // Remembered for the views that next() fills. openPath does not set them, so after a direct
    // openPath they are still those of an earlier open, or 0.
    year_ = year;
    month_ = month;
    return openPath(monthlySalesFile(year, month));
}

bool SalesFileReader::openUndecoded(int year, int month) {
    year_ = year;
    month_ = month;
    // Reset here because this path does not pass through openPath, which would decode the file.
    lineIndex_ = -1;
    const std::string path = monthlySalesFile(year, month);
    return fileExists(path) && reader_.openBytesForInput(path);
}

bool SalesFileReader::openPath(std::string_view path) {
    lineIndex_ = -1;
    if (!fileExists(path)) return false;
    return reader_.openForInput(path);
}

bool SalesFileReader::next(SaleLineRecord& line) {
    if (!reader_.isOpen() || reader_.atEnd()) return false;
    reader_.readLineItemViews(kSaleLineFieldCount, views_);
    // Counted only after the line was read: when the read throws, lineIndex() still names the last
    // good line.
    ++lineIndex_;
    items_.assign(views_.begin(), views_.end());
    line = SaleLineRecord::fromItems(items_);
    return true;
}

// Copies no text: the items point into the reader's own text, and the caller's vector is filled
// anew for each line. Passing the same SaleLineView each time is therefore cheap, but views kept
// from it need the reader to stay open.
bool SalesFileReader::next(SaleLineView& line) {
    if (!reader_.isOpen() || reader_.atEnd()) return false;
    reader_.readLineItemViews(kSaleLineFieldCount, line.items);
    line.year = year_;
    line.month = month_;
    line.lineIndex = ++lineIndex_;
    return true;
}

SalesFileStatus readMonthlySales(int year, int month, std::vector<SaleLineRecord>& lines) {
    lines.clear();
    // The views end with the visit, so each line is turned into an owned record here.
    auto keep = [&](const SaleLineView& line) { lines.push_back(line.record()); };
    return walkMonthSales(year, month, keep).status;
}

// ---- Walks ------------------------------------------------------------------

SaleLineRecord SaleLineView::record() const {
    // Copies the items as they stand. In an undecoded walk the record therefore holds code-page
    // bytes, not decoded text.
    return SaleLineRecord::fromItems(std::vector<std::string>(items.begin(), items.end()));
}

Currency SaleLineView::income() const { return lineIncome(lineAmount()); }

Currency SaleLineView::cost() const { return lineCost(costPrice(), quantity()); }

// Tests only that the file exists; whether it opens and reads shows up in the walk.
std::vector<int> salesMonthsOfYear(int year) {
    std::vector<int> months;
    for (int month = 1; month <= 12; ++month)
        if (fileExists(monthlySalesFile(year, month))) months.push_back(month);
    return months;
}

namespace {

// Visits every line of an existing month file.  The file is decoded whole
// once (or taken as it stands); each line's items are views into that text,
// so nothing is copied.
SalesFileStatus walkFile(int year, int month, const SaleLineVisitor& visit, bool decoded = true) {
    RecordReader in;
    const std::string path = monthlySalesFile(year, month);
    const bool opened = decoded ? in.openForInput(path) : in.openBytesForInput(path);
    if (!opened) return SalesFileStatus::Unreadable;
    SaleLineView line;
    line.year = year;
    line.month = month;
    // The index moves on after the visit, so it equals the number of lines already visited: the
    // first line is 0.
    for (line.lineIndex = 0; !in.atEnd(); ++line.lineIndex) {
        // Only the read is guarded. A RecordReadError thrown by the visitor itself passes through
        // and is not mistaken for damage in this file.
        try {
            in.readLineItemViews(kSaleLineFieldCount, line.items);
        } catch (const RecordReadError&) {
            return SalesFileStatus::Damaged;
        }
        visit(line);
    }
    return SalesFileStatus::Read;
}

}  // namespace

SalesWalkEnd walkMonthSales(int year, int month, const SaleLineVisitor& visit) {
    // Asked first because walkFile answers Unreadable for any file it cannot open and so cannot
    // tell a missing one apart.
    if (!fileExists(monthlySalesFile(year, month))) return {SalesFileStatus::Missing, year, month};
    return {walkFile(year, month, visit), year, month};
}

namespace {

SalesWalkEnd walkYear(int year, const SaleLineVisitor& visit, bool decoded) {
    const std::vector<int> months = salesMonthsOfYear(year);
    // Month 0 stands for "no file to name", so it must not be used to build a path.
    if (months.empty()) return {SalesFileStatus::Missing, year, 0};
    for (int month : months) {
        SalesFileStatus status = walkFile(year, month, visit, decoded);
        // The first month that does not read to its end stops the year. If March is damaged, the
        // visitor has seen January, February and the start of March, but nothing from April on.
        if (status != SalesFileStatus::Read) return {status, year, month};
    }
    return {SalesFileStatus::Read, year, months.back()};
}

}  // namespace

SalesWalkEnd walkYearSales(int year, const SaleLineVisitor& visit) { return walkYear(year, visit, true); }

SalesWalkEnd walkYearSalesUndecoded(int year, const SaleLineVisitor& visit) {
    return walkYear(year, visit, false);
}

void reportUnreadableSalesFile(int year, int month) {
    showCritical("无法开启交易记录档案 : " + monthlySalesFile(year, month), "错误提示");
}

SalesFileStatus sumMonthlySales(int year, int month, MonthlySalesSums& sums) {
    // Cleared before any test, so a missing or unreadable month leaves zero sums instead of those
    // of an earlier call.
    sums = {};
    const std::string path = monthlySalesFile(year, month);
    if (!fileExists(path)) return SalesFileStatus::Missing;
    RecordReader reader;
    if (!reader.openBytesForInput(path)) return SalesFileStatus::Unreadable;
    std::vector<std::string_view> items;
    try {
        while (!reader.atEnd()) {
            reader.readLineItemViews(kSaleLineFieldCount, items);
            sums.income += lineIncome(items[fLineAmount]);
            // Each line's cost is brought to four places before it is added: three lines of 3
            // pieces at 0.33333 cost 1 each and sum to 3. Rounding only the total could give a
            // different figure from adding up cost() line by line.
            sums.cost += lineCost(items[fCostPrice], items[fQuantity]);
        }
    } catch (const RecordReadError&) {
        return SalesFileStatus::Damaged;
    }
    return SalesFileStatus::Read;
}

// Missing counts as not stopped, like Read: both return false and show nothing, so a caller that
// wants to mention an absent file checks the status itself.
bool answerStoppedSalesWalk(const SalesWalkEnd& end) {
    if (end.status == SalesFileStatus::Damaged) {
        repairAfterSalesReadError(end.year, end.month);
        return true;
    }
    if (end.status == SalesFileStatus::Unreadable) {
        reportUnreadableSalesFile(end.year, end.month);
        return true;
    }
    return false;
}

namespace {

// All repairs of a month use this one description, so the asked repairs and 修复交易记录 work to the
// same field count, line form and mark position.
RepairSpec monthRepairSpec(int year, int month) {
    RepairSpec spec;
    spec.path = monthlySalesFile(year, month);
    spec.fieldCount = kSaleLineFieldCount;
    spec.completion = kRepairCompletion;
    spec.toItems = repairedLineItems;
    spec.ownMarkItem = fFormatMark;
    return spec;
}

// Plans the month's repair and lets `ask` tell the user what it will do and
// answer whether it goes ahead; then carries it out, which ends the program
// when it rewrote the file.
void repairMonthAsked(int year, int month, const std::function<bool(const RepairPlan& plan)>& ask) {
    const RepairSpec spec = monthRepairSpec(year, month);
    const RepairPlan plan = planRepair(spec);
    if (!ask(plan)) return;
    // Comes after the answer, so declining leaves the program's open files as they were. The plan
    // was made before and is carried out exactly as the user was told.
    closeAllFiles();
    carryOutRepair(spec, plan);
}

}  // namespace

void repairAfterSalesReadError(int year, int month) {
    // Closes the files before the plan is even made, since the read that failed may have left the
    // month open.
    closeAllFiles();
    repairMonthAsked(year, month, [](const RepairPlan& plan) {
        showExclamation(std::string(kReadErrorMessage) + "\r\n" + plan.beforeText(), "档案需修复提示");
        // The message only informs; there is no choice to decline, unlike in offerSalesFileRepair.
        return true;
    });
}

namespace {

// The number (from 1) of the first line of the file that does not read as a
// sale line, where a reading line by line stops; 0 when there is none.
long firstDamagedSaleLine(std::string_view path) {
    std::string bytes;
    // An unreadable file also gives 0, so 0 does not prove that the month is sound.
    if (!readFileBytes(path, bytes)) return 0;
    long number = 0;
    forEachRecordLine(bytes, [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
        // Returning true asks for the next line, false ends the scan. A line counts as good only
        // if it is undamaged and has exactly 15 items.
        if (!damaged && items.size() == kSaleLineFieldCount) return true;
        // `line` is a view into `bytes`, so the distance between the two pointers is its offset in
        // the file, from which the line number is found.
        number = lineNumberAt(bytes, static_cast<std::size_t>(line.data() - bytes.data()));
        return false;
    });
    return number;
}

// What the list shows of a month that stopped at a damaged line.
std::string linesShown(int year, int month) {
    std::string text = std::string(kRepairOfferRead) + "\r\n";
    if (const long line = firstDamagedSaleLine(monthlySalesFile(year, month)))
        text += "第 " + std::to_string(line) + " 行无法读取，这一行和其后的记录都没有显示\r\n";
    return text;
}

}  // namespace

// With no line to keep there is nothing to offer: the list says so.
void offerSalesFileRepair(int year, int month) {
    repairMonthAsked(year, month, [&](const RepairPlan& plan) {
        const std::string shown = linesShown(year, month) + plan.beforeText();
        // Returning false here ends the repair before any file is closed, just as a "no" to the
        // question does.
        if (plan.keepsNothing()) {
            showExclamation(shown, "档案需修复提示");
            return false;
        }
        return askYesNo(shown + "\r\n" + kRepairOfferAsk, "档案需修复提示");
    });
}

// ---- Edits ------------------------------------------------------------------

bool 改写出售记录(std::string& flag, int year, int month, int lineIndex,
                  const std::string& barcode, const std::string& category,
                  const std::string& productName, const std::string& spec,
                  Currency amount, int quantity, Currency keptAmount, int keptQuantity,
                  std::optional<Currency> newGoodsCost) {
    // The rule works on a copy, so the caller's flag changes only once the file has really been
    // replaced. After a failure it still says "YES" and the edit can be tried again.
    std::string newFlag = flag;
    auto rule = [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        // An index beyond the last line matches nothing: the file is still rewritten in the edit
        // form and the result is true, with the flag unchanged.
        if (index != lineIndex) {
            out.writeRecord(editedLineItems(items));
            return;
        }
        std::vector<std::string> fields = items;
        // For 5 pieces at 50 of which 2 are exchanged, the kept line might carry 3 and 30, and the
        // new goods follow with 2 and 20. The file grows by one line, so indexes held for later
        // lines are then one too low.
        if (newFlag == "YES") {
            fields[fLineAmount] = keptAmount.text();
            fields[fQuantity] = numberText(keptQuantity);
            out.writeRecord(editedLineItems(fields));
            newFlag.clear();
        }
        // `fields` still holds the rest of the old line, so the new goods keep its sale date,
        // customer, settlement status, member key and transaction number.
        fields[fBarcode] = barcode;
        fields[fCategory] = category;
        fields[fProductName] = productName;
        fields[fSpec] = spec;
        if (newGoodsCost) fields[fCostPrice] = newGoodsCost->text();
        fields[fLineAmount] = amount.text();
        fields[fQuantity] = numberText(quantity);
        out.writeRecord(editedLineItems(fields));
    };
    if (!rewriteMonth(year, month, rule)) return false;
    flag = newFlag;
    return true;
}

bool 删除出售记录(int year, int month, int lineIndex) {
    auto rule = [&](long index, const std::vector<std::string>& items, RecordWriter& out) {
        if (index != lineIndex) out.writeRecord(editedLineItems(items));
    };
    return rewriteMonth(year, month, rule);
}

// ---- Repair -----------------------------------------------------------------

void 修复交易记录(int year, int month) {
    const RepairSpec spec = monthRepairSpec(year, month);
    // A month without a file returns silently, whereas rewriteMonth reports it.
    if (fileExists(spec.path)) SelfRepair(spec);
}

}  // namespace tallyro
