/*
 * Writes purchase records as lines of the month files and reads them back. Saving joins the lines
 * of all records and appends them at once. Reading loads the whole file into bytes_ and walks it
 * with pos_; `next` and `readRest` share that position, the line count and the damaged list
 * through `pass`, so `readRest` goes on where `next` stopped. A reader has to be opened before it
 * gives anything.
 */
#include "purchases/purchase_file.h"

#include <array>

#include "platform/codepage.h"
#include "stores/record_file.h"
#include "stores/record_lines.h"

namespace tallyro {

namespace {

// The order here is the order of the items in a line, and both fromItems and `next` fill fields by
// it. The pointers lead into `r` and hold only while it lives in place.
std::array<std::string*, kPurchaseFieldCount> fieldsOf(PurchaseRecord& r) {
    return {&r.supplier, &r.purchaseDate, &r.category,      &r.productName, &r.spec,      &r.purchasePrice,
            &r.quantity, &r.amount,       &r.paymentMethod, &r.reserved1,   &r.reserved2, &r.formatMark};
}

}  // namespace

PurchaseRecord PurchaseRecord::fromItems(const std::vector<std::string>& items) {
    PurchaseRecord r;
    const auto fields = fieldsOf(r);
    // Stops at the shorter of the two, so items beyond the twelfth are ignored.
    for (std::size_t i = 0; i < items.size() && i < kPurchaseFieldCount; ++i) *fields[i] = items[i];
    return r;
}

// What the record holds in reserved1, reserved2 and formatMark is not written; two empty texts and
// the constant mark take their place.
std::string PurchaseRecord::lineBytes() const {
    const std::vector<Item> items = {
        T(supplier), T(purchaseDate), T(category), T(productName), T(spec), T(purchasePrice),
        T(quantity), T(amount), T(paymentMethod), T(""), T(""), I(kPurchaseFormatMark)};
    return toCodePage(recordLine(items) + "\r\n");
}

std::string monthlyPurchaseFile(std::string_view yearText, int month) {
    return std::string(kPurchaseFolder) + "\\" + std::string(yearText) + std::to_string(month) +
           "月进货记录.bat";
}

std::string monthlyPurchaseFile(int year, int month) {
    return monthlyPurchaseFile(std::to_string(year) + "年", month);
}

bool appendPurchaseRecords(std::string_view path, const std::vector<PurchaseRecord>& records) {
    std::string bytes;
    for (const PurchaseRecord& record : records) bytes += record.lineBytes();
    // The folder is created before the append, so that the first save has a place for its file.
    createFolder(kPurchaseFolder);
    return appendFileContent(path, bytes, LineEnds::EndEveryRecord);
}

bool isPurchaseRecordLine(std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
    return isWholeRecordLine(line, items, damaged, kPurchaseFieldCount);
}

bool PurchaseFileReader::open(std::string_view path) {
    // Everything is reset before the file is looked at, so a reader can be used again and a failed
    // open leaves it empty.
    bytes_.clear();
    pos_ = 0;
    lineIndex_ = -1;
    damagedLines_.clear();
    return fileExists(path) && readFileBytes(path, bytes_);
}

bool PurchaseFileReader::pass(std::string_view line, bool damaged) {
    // `line` must be a view into bytes_, as its offset is the distance between the two pointers.
    const auto lineStart = static_cast<std::size_t>(line.data() - bytes_.data());
    pos_ = lineStart + line.size();
    ++lineIndex_;
    if (damaged) damagedLines_.push_back(lineNumberAt(bytes_, lineStart));
    return !damaged;
}

bool PurchaseFileReader::next(PurchaseRecord& record) {
    bool found = false;
    const std::string_view rest = std::string_view(bytes_).substr(pos_);
    forEachRecordLine(rest, [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
        if (!pass(line, !isPurchaseRecordLine(line, items, damaged))) return true;
        // Each item decoded straight into its field: a busy year has
        // hundreds of thousands of them.
        record = PurchaseRecord{};
        const auto fields = fieldsOf(record);
        // Reading twelve items without a check relies on `pass` having turned away lines that
        // isPurchaseRecordLine refuses.
        for (std::size_t i = 0; i < kPurchaseFieldCount; ++i) *fields[i] = fromCodePage(items[i]);
        found = true;
        return false;
    }, LineEnds::EndEveryRecord);
    // Trailing damaged lines are then not scanned, and noted, a second time by a later call.
    if (!found) pos_ = bytes_.size();
    return found;
}

void PurchaseFileReader::readRest(const ItemsVisit& visit) {
    const std::string_view rest = std::string_view(bytes_).substr(pos_);
    forEachRecordLine(rest, [&](std::string_view line, const std::vector<std::string_view>& items, bool damaged) {
        if (pass(line, !isPurchaseRecordLine(line, items, damaged))) visit(items);
        return true;
    }, LineEnds::EndEveryRecord);
    pos_ = bytes_.size();
}

// Adds to the list without clearing it, so a caller can gather twelve months in one vector.
void PurchaseFileReader::addDamagedLines(int month, std::vector<DamagedPurchaseLine>* damaged) const {
    if (!damaged) return;
    for (long line : damagedLines_) damaged->push_back({month, line});
}

bool readPurchaseFile(std::string_view path, std::vector<PurchaseRecord>& records) {
    records.clear();
    PurchaseFileReader reader;
    if (!reader.open(path)) return false;
    // Moving the record out is fine because `next` assigns a fresh one before it fills the fields.
    for (PurchaseRecord record; reader.next(record);) records.push_back(std::move(record));
    return true;
}

}  // namespace tallyro
