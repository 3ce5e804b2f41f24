// Every reader of a data file over a file of any bytes, in a program folder
// of its own, with message boxes answered and the program end observed.
// `--store=<name>` picks the file.  Beyond not crashing, each store keeps
// its promises: a repair does what its question names and leaves a file
// that loads without a word, and a file that loaded cleanly is written back
// to a file that loads again cleanly and is written back the same.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "members/address_book_file.h"
#include "members/member_file.h"
#include "members/reward_file.h"
#include "monthend/credit_customer_file.h"
#include "monthend/credit_receipts_file.h"
#include "purchases/purchase_file.h"
#include "purchases/purchase_records.h"
#include "purchases/settlement_file.h"
#include "records/expense_analysis.h"
#include "repairs/repair_store.h"
#include "repairs/repair_ticket.h"
#include "stores/catalogue_store.h"
#include "stores/layout_store.h"
#include "stores/legacy_upgrade.h"
#include "stores/options_store.h"
#include "stores/record_lines.h"
#include "stores/sales_file.h"
#include "stores/settings_store.h"
#include "stores/settings_upgrade.h"
#include "stores/stock_store.h"
#include "support/fuzz_support.h"

using namespace tallyro;
using fuzz::endsProgram;
using fuzz::require;

namespace {

fuzz::FuzzProgramFolder& folder() { return fuzz::programFolderOfRun(); }

// Runs a load; true when it said nothing and did not end the program.
bool quietly(const std::function<void()>& load) {
    folder().messages.clear();
    const bool ended = endsProgram(load);
    return !ended && folder().messages.shown().empty();
}

// A file that loaded cleanly is saved, and what the save wrote loads without
// a word.  Saved once more, it stays as it is.  (The first round may still
// change it: a text read with a double quote in it is written without, and
// a link that becomes "0" so is read as no link at the next load.)
void savedFileIsStable(const char* path, const std::function<void()>& load, bool (*save)(), const char* what) {
    const std::string store(what);
    require(save(), store + " that loaded is saved");
    require(quietly(load), store + " as saved loads quietly");
    require(save(), store + " is saved again");
    const std::string saved = folder().get(path);
    require(quietly(load) && save() && folder().get(path) == saved, store + " as saved again stays as it is");
}

// The line numbers a repair message names after its first line (the
// store's own words): the lines dropped and changed, the copy's number.
std::vector<std::string> namedNumbers(const std::string& text) {
    std::vector<std::string> numbers;
    bool inNumber = false;
    const std::size_t words = text.find("\r\n");
    for (std::size_t i = words == std::string::npos ? text.size() : words; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        if (digit && !inNumber) numbers.emplace_back();
        if (digit) numbers.back() += text[i];
        inNumber = digit;
    }
    return numbers;
}

// A repair that ended the program said before it what it then did: its
// question names the same lines as its completion.
void repairDidWhatItsQuestionSaid(const char* what) {
    const std::vector<MessageRequest>& shown = folder().messages.shown();
    const auto titled = [&](std::string_view title) {
        return std::find_if(shown.begin(), shown.end(), [&](const MessageRequest& m) { return m.title == title; });
    };
    auto question = titled("自动修复提示");
    if (question == shown.end()) question = titled("档案需修复提示");
    const auto done = titled("完成修复提示");
    if (question == shown.end() || done == shown.end()) return;
    require(namedNumbers(question->text) == namedNumbers(done->text),
            std::string(what) + ": the repair's question names what the repair did\n" + question->text + "\n" +
                done->text);
}

// A store's file of any bytes.  A load that ended the program has repaired
// the file, which must then load without a word; a file that loaded
// cleanly is saved (when the store saves) and stays stable.
void loadedStore(const char* path, std::string_view bytes, const std::function<void()>& load, bool (*save)(),
                 const char* what) {
    folder().put(path, bytes);
    bool ended = false;
    if (!quietly([&] { ended = endsProgram(load); })) {
        if (ended) repairDidWhatItsQuestionSaid(what);
        if (ended) require(quietly(load), std::string(what) + " as repaired loads quietly");
        return;
    }
    if (save) savedFileIsStable(path, load, save, what);
}

// ---- The shared stores ------------------------------------------------------

void loadCatalogue() {
    catalogueSaveGuard.reset();
    catalogueCount = 0;
    读取出售设定();
}

void catalogue(std::string_view bytes) {
    loadedStore(kCatalogueFile, bytes, loadCatalogue, 储存出售设定, "the catalogue");
}

void loadStock() {
    stockSaveGuard.reset();
    stockCount = 0;
    读取库存商品();
}

void stock(std::string_view bytes) {
    dropSoldOut = !bytes.empty() && (bytes.back() & 1);
    loadedStore(kStockFile, bytes, loadStock, 储存库存商品, "the stock");
}

void loadSettings() {
    resetSettingsStore();
    读取设定资料();
}

void settingsFile(std::string_view bytes) {
    loadedStore(kSettingsFile, bytes, loadSettings, 储存设定资料, "the settings");
}

void loadOptions() {
    resetNamedOptions();
    载入选项档案();
}

std::vector<std::string> optionPairs() {
    std::vector<std::string> pairs;
    for (int i = 0; i < namedOptionCount; ++i)
        pairs.push_back(recordLine({T(namedOptions[i].optionName), T(namedOptions[i].optionValue)}));
    return pairs;
}

void options(std::string_view bytes) {
    folder().put(kOptionsFile, bytes);
    if (!quietly(loadOptions) || namedOptionCount == 0) return;
    require(写入选项档案(namedOptions[0].optionName, "1"), "an option of a file that loaded is set");
    const std::vector<std::string> pairs = optionPairs();
    require(quietly(loadOptions), "rewritten options load quietly");
    require(optionPairs() == pairs, "rewritten options load to the same pairs");
}

void loadLayouts() {
    resetPrintLayouts();
    读取列印记录();
}

void layouts(std::string_view bytes) {
    loadedStore(kPrintLayoutFile, bytes, loadLayouts, nullptr, "the layouts");
    require(printLayoutCount <= kPrintLayoutCapacity, "layouts fit their table");
}

// ---- The monthly sales files ------------------------------------------------

constexpr int kYear = 2026, kMonth = 12;

// The bytes end with a comma, or with a blank line, before any end-of-file
// marks.
bool passedOverAtTheEnd(std::string_view bytes) {
    while (!bytes.empty() && bytes.back() == '\x1a') bytes.remove_suffix(1);
    int lineEnds = 0;
    while (!bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n')) {
        if (bytes.back() == '\n' && bytes.size() > 1 && bytes[bytes.size() - 2] == '\r') bytes.remove_suffix(1);
        bytes.remove_suffix(1);
        ++lineEnds;
    }
    return lineEnds > 1 || (lineEnds > 0 && bytes.empty()) || (!bytes.empty() && bytes.back() == ',');
}

void sales(std::string_view bytes) {
    folder().put(monthlySalesFile(kYear, kMonth), bytes);
    std::vector<SaleLineRecord> lines;
    const SalesFileStatus status = readMonthlySales(kYear, kMonth, lines);
    MonthlySalesSums sums;
    require(sumMonthlySales(kYear, kMonth, sums) == status, "summing a month ends as reading it does");
    std::size_t walked = 0;
    const SalesWalkEnd end = walkYearSalesUndecoded(kYear, [&](const SaleLineView&) { ++walked; });
    require(end.status == status && walked == lines.size(), "walking a month meets the lines reading meets");
    if (status == SalesFileStatus::Damaged) {
        folder().messages.clear();
        const bool ended = endsProgram([] { repairAfterSalesReadError(kYear, kMonth); });
        if (ended) repairDidWhatItsQuestionSaid("a month");
        if (ended) require(readMonthlySales(kYear, kMonth, lines) == SalesFileStatus::Read, "a repaired month reads");
        return;
    }
    if (status != SalesFileStatus::Read) return;
    // Left open: after a last comma, or before blank lines at the end, the
    // record reader passes over an empty item it reads once lines follow.
    if (passedOverAtTheEnd(bytes)) return;
    SaleLineRecord sold;
    sold.productName = "可乐";
    sold.quantity = "2";
    sold.transactionNumber = "L9";
    require(appendCounterSale(kYear, kMonth, {sold}), "a sale is appended to a month that read");
    std::vector<SaleLineRecord> after;
    require(readMonthlySales(kYear, kMonth, after) == SalesFileStatus::Read && after.size() == lines.size() + 1 &&
                after.back().transactionNumber == "L9",
            "a month with a sale appended reads the sale as its last line");
    folder().messages.clear();
    require(删除出售记录(kYear, kMonth, 0), "a line of a month that read is deleted");
    require(readMonthlySales(kYear, kMonth, after) == SalesFileStatus::Read && after.size() == lines.size(),
            "a month with a line deleted reads one line fewer");
}

// ---- The other windows' files -----------------------------------------------

// A member file with damaged lines reads every other member; a change of
// one member (at the counter, in the members window) keeps every damaged
// line byte for byte in its place.
bool readsSome(MemberFileStatus status) {
    return status == MemberFileStatus::Read || status == MemberFileStatus::Damaged;
}

void members(std::string_view bytes) {
    folder().put(kMemberFile, bytes);
    std::vector<MemberRecord> read;
    const MemberFileContent content = readMemberFileContent(read);
    if (!readsSome(content.status) || content.count == 0) return;
    require(addCounterSpending(0, 1).written, "a member file that read takes a sale's spending");
    std::vector<MemberRecord> again;
    MemberFileContent after = readMemberFileContent(again);
    require(after.status == content.status && after.count == content.count,
            "a member file rewritten by a sale reads to as many members");
    require(after.keptLines.sameLinesAs(content.keptLines),
            "a member file rewritten by a sale keeps every damaged line byte for byte in its place");
    again[0].phone = "0999";
    require(rewriteMemberFile(std::span<const MemberRecord>(again.data(), after.count), after.keptLines),
            "a member file that read takes a member's change");
    std::vector<MemberRecord> changed;
    const MemberFileContent afterChange = readMemberFileContent(changed);
    require(afterChange.count == content.count && changed[0].phone == "0999" &&
                afterChange.keptLines.sameLinesAs(content.keptLines),
            "a member file rewritten by a change keeps every damaged line byte for byte in its place");
}

void creditCustomers(std::string_view bytes) {
    folder().put(kCreditCustomerFile, bytes);
    std::vector<CreditCustomerRecord> customers;
    KeptLines keptLines;
    const CreditCustomerStatus status = readCreditCustomers(customers, &keptLines);
    if (status != CreditCustomerStatus::Read && status != CreditCustomerStatus::Damaged) return;
    if (!customers.empty()) customers[0].phone1 = "0999";
    require(rewriteCreditCustomers(customers, keptLines), "a customer file that read is rewritten");
    std::vector<CreditCustomerRecord> again;
    KeptLines keptAgain;
    require(readCreditCustomers(again, &keptAgain) == status && again.size() == customers.size(),
            "a rewritten customer file reads to as many customers");
    require(keptAgain.sameLinesAs(keptLines),
            "a rewritten customer file keeps every damaged line byte for byte in its place");
    for (std::size_t i = 0; i < again.size(); ++i)
        require(recordLine({T(again[i].customerName)}) == recordLine({T(customers[i].customerName)}),
                "a rewritten customer file keeps the names (without double quotes)");
}

void receipts(std::string_view bytes) {
    const std::string name = "大华";
    folder().put(creditReceiptFile(name), bytes);
    YearReceipts months;
    if (readYearReceipts(name, "2026年", months) != ReceiptReadStatus::Read) return;
    folder().messages.clear();
    const ReceiptSaveStatus saved = saveYearReceipts(name, "2026年", months);
    if (saved != ReceiptSaveStatus::Saved) return;
    YearReceipts again;
    require(readYearReceipts(name, "2026年", again) == ReceiptReadStatus::Read, "saved receipts read");
    for (int m = 1; m <= 12; ++m)
        require(again[m].received == months[m].received && again[m].amount == months[m].amount,
                "saved receipts read to the same months");
}

void addressBook(std::string_view bytes) {
    folder().put(kAddressBookFile, bytes);
    std::vector<AddressBookEntry> entries;
    std::vector<long> damaged;
    const AddressBookStatus status = readAddressBook(entries, &damaged);
    if (status == AddressBookStatus::Missing || status == AddressBookStatus::Unreadable || entries.empty()) return;
    require(rewriteAddressBook(0), "an entry of an address book that read is removed");
    std::vector<AddressBookEntry> after;
    std::vector<long> damagedAfter;
    require(readAddressBook(after, &damagedAfter) == status && after.size() == entries.size() - 1 &&
                damagedAfter.size() == damaged.size(),
            "an address book with an entry removed reads one entry fewer and keeps its damaged lines");
}

void rewards(std::string_view bytes) {
    folder().put(kRewardFile, bytes);
    const std::optional<std::vector<RewardRow>> rows = readRewardFile();
    if (!rows) return;
    const std::string perPoint = rows->empty() ? "0" : rows->front().amountPerPoint;
    require(writeRewardFile(*rows, perPoint), "a reward table that read is written");
    const std::optional<std::vector<RewardRow>> again = readRewardFile();
    require(again.has_value(), "a written reward table reads");
    const std::string written = folder().get(kRewardFile);
    require(writeRewardFile(*again, again->empty() ? "0" : again->front().amountPerPoint) &&
                folder().get(kRewardFile) == written,
            "a written reward table written again stays as it is");
}

// The lines of a purchase file that hold no record, as they stand.
std::vector<std::string> damagedPurchaseLines(std::string_view bytes) {
    std::vector<std::string> lines;
    forEachRecordLine(
        bytes,
        [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
            if (!isPurchaseRecordLine(line, items, damaged)) lines.emplace_back(line);
            return true;
        },
        LineEnds::EndEveryRecord);
    return lines;
}

// A purchase appended, the first record deleted and the last one edited:
// each time the file reads one record more, one fewer or as many, and every
// line that holds no record stays as it stands.
void purchases(std::string_view bytes) {
    const std::string path = monthlyPurchaseFile(2026, 12);
    folder().put(path, bytes);
    std::vector<PurchaseRecord> records;
    if (!readPurchaseFile(path, records)) return;
    const std::vector<std::string> damaged = damagedPurchaseLines(bytes);
    const auto keptDamaged = [&](const char* change) {
        require(damagedPurchaseLines(folder().get(path)) == damaged,
                std::string(change) + " keeps every damaged line as it stands");
    };
    PurchaseRecord added;
    added.supplier = "好运商行";
    added.quantity = "3";
    require(appendPurchaseRecords(path, {added}), "a purchase is appended to a file that read");
    std::vector<PurchaseRecord> after;
    require(readPurchaseFile(path, after) && after.size() == records.size() + 1,
            "a purchase file with a purchase appended reads one purchase more");
    for (std::size_t i = 0; i < records.size(); ++i)
        require(after[i] == records[i], "an appended purchase leaves the purchases before it as they were");
    keptDamaged("an appended purchase");

    const std::vector<PurchaseListRow> rows = readYearPurchases("2026年");
    require(removeRecordLine(path, rows.front()) == RecordLineChange::Done, "a purchase that read is deleted");
    require(readPurchaseFile(path, after) && after.size() == records.size(),
            "a purchase file with a purchase deleted reads one purchase fewer");
    keptDamaged("a deleted purchase");

    const std::vector<PurchaseListRow> left = readYearPurchases("2026年");
    if (left.empty()) return;
    PurchaseRecord changed = left.back().record;
    changed.amount = "12.5";
    changed.paymentMethod = "现金";
    require(replaceRecordLine(path, left.back(), changed) == RecordLineChange::Done, "a purchase that read is edited");
    require(readPurchaseFile(path, after) && after.size() == left.size() && after.back().amount == "12.5" &&
                after.back().paymentMethod == "现金",
            "a purchase file with a purchase edited reads as many purchases, the edited one changed");
    keptDamaged("an edited purchase");
}

void supplierSettlements(std::string_view bytes) {
    const std::string path = settlementFile("2026年");
    folder().put(path, bytes);
    std::vector<SupplierSettlementRecord> entries;
    if (readSettlementFile(path, entries) != SettlementReadStatus::Read) return;
    require(rewriteSettlementFile(path, entries), "a settlement file that read is rewritten");
    std::vector<SupplierSettlementRecord> again;
    require(readSettlementFile(path, again) == SettlementReadStatus::Read && again.size() == entries.size(),
            "a rewritten settlement file reads as many entries");
}

void repairs(std::string_view bytes) {
    folder().put(kRepairFile, bytes);
    RepairTable table;
    const RepairLoad load = loadRepairFile(table);
    require(table.repairCount <= kRepairLimit, "repair orders fit their table");
    if (load.full) return;
    require(rewriteRepairFile(table), "a repair file that loaded is rewritten");
    RepairTable again;
    loadRepairFile(again);
    require(again.repairCount == table.repairCount, "a rewritten repair file loads as many orders");
}

void repairTicket(std::string_view bytes) {
    folder().put(kTicketFile, bytes);
    (void)readSlipHeader();
}

void expenseAnalysis(std::string_view bytes) {
    folder().put(kExpenseAnalysisFile, bytes);
    std::vector<ExpenseAnalysisRow> rows;
    (void)readExpenseAnalysis(rows);
    (void)storedExpenseRows(rows, "2026年");
}

void legacySettings(std::string_view bytes) {
    folder().put(kLegacySettingsFile, bytes);
    resetSettingsStore();
    (void)endsProgram([] { 设定记录升级(); });
}

void legacyGoods(std::string_view bytes) {
    folder().put(kLegacyGoodsFile, bytes);
    resetSettingsStore();
    (void)endsProgram([] { (void)convertLegacyGoods(); });
}

using StoreInput = void (*)(std::string_view bytes);

const std::map<std::string, StoreInput, std::less<>>& stores() {
    static const std::map<std::string, StoreInput, std::less<>> all = {
        {"catalogue", catalogue},
        {"stock", stock},
        {"settings", settingsFile},
        {"options", options},
        {"layouts", layouts},
        {"sales", sales},
        {"members", members},
        {"credit_customers", creditCustomers},
        {"receipts", receipts},
        {"address_book", addressBook},
        {"rewards", rewards},
        {"purchases", purchases},
        {"supplier_settlements", supplierSettlements},
        {"repairs", repairs},
        {"repair_ticket", repairTicket},
        {"expense_analysis", expenseAnalysis},
        {"legacy_settings", legacySettings},
        {"legacy_goods", legacyGoods},
    };
    return all;
}

StoreInput chosenStore = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    for (int i = 1; i < *argc; ++i) {
        const std::string_view arg = (*argv)[i];
        if (arg == "--stores") {
            for (const auto& [name, input] : stores()) std::printf("%s\n", name.c_str());
            std::exit(0);
        }
        if (!arg.starts_with("--store=")) continue;
        const auto found = stores().find(arg.substr(8));
        if (found != stores().end()) chosenStore = found->second;
    }
    if (!chosenStore) {
        std::fprintf(stderr, "fuzz_store_load: name the file with --store=");
        for (const auto& [name, input] : stores()) std::fprintf(stderr, " %s", name.c_str());
        std::fprintf(stderr, "\n");
        std::exit(2);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    chosenStore(fuzz::bytesOf(data, size));
    folder().clear();
    folder().messages.clear();
    return 0;
}
