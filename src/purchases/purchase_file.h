// The monthly purchase files: one purchased item a line in
// "\进货资料\<year>年<month>月进货记录.bat", eleven quoted texts and the
// mark 35.  The save appends to them; the records list, its edit and
// delete, the monthly supplier table and the yearly analysis read them back
// as texts through PurchaseFileReader.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyro {

inline constexpr const char* kPurchaseFolder = "\\进货资料";
inline constexpr int kPurchaseFieldCount = 12;
inline constexpr int kPurchaseFormatMark = 35;

// One line of a purchase file, every field as text.
struct PurchaseRecord {
    std::string supplier;       // 1
    std::string purchaseDate;   // 2  "2024年2月28日"
    std::string category;       // 3
    std::string productName;    // 4
    std::string spec;           // 5
    std::string purchasePrice;  // 6
    std::string quantity;       // 7
    std::string amount;         // 8
    std::string paymentMethod;  // 9  "月结" or "现金"
    std::string reserved1;      // 10
    std::string reserved2;      // 11
    std::string formatMark;     // 12 (read back only)

    // From the items of one line, in file order; missing items are empty.
    static PurchaseRecord fromItems(const std::vector<std::string>& items);
    // The line as the save writes it, with its CR LF, in the code page:
    // eleven quoted texts (10 and 11 empty) and the bare mark 35.
    std::string lineBytes() const;

    friend bool operator==(const PurchaseRecord&, const PurchaseRecord&) = default;
};

// "\进货资料\2024年3月进货记录.bat".
std::string monthlyPurchaseFile(int year, int month);
// The same for a year as the year lists show it ("2024年").
std::string monthlyPurchaseFile(std::string_view yearText, int month);

// Appends the records to the file (created when missing) in one write, on
// lines of their own after its last line as it stands (a last line cut
// short stays so).  False when the write failed (reported with the file's
// name).
bool appendPurchaseRecords(std::string_view path, const std::vector<PurchaseRecord>& records);

// A damaged line of a month file, which gives no record.
struct DamagedPurchaseLine {
    int fileMonth = 0;  // 1 to 12
    long line = 0;      // from 1

    friend bool operator==(const DamagedPurchaseLine&, const DamagedPurchaseLine&) = default;
};

// Whether a line of a purchase file (cut as PurchaseFileReader cuts it)
// holds a record: its quotes pair with its commas, no text is cut short
// inside its quotes, and it has the twelve items of a record.
bool isPurchaseRecordLine(std::string_view line, const std::vector<std::string_view>& items, bool damaged);

// Reads a purchase file line by line: each line's twelve texts and its
// position in the file, counted from 0 (empty lines are skipped and not
// counted).  No text runs on past its line's end: a line reads the same
// whatever lines stand around it.  A damaged line (a quote inside a text, a
// text cut short inside its quotes, or not a record's twelve items) gives no
// record: it is passed over, counted, and its number kept.  Every view of a
// year (the records list, the yearly table, the month's supplier table)
// reads through it, so a damaged line counts in none of them.
class PurchaseFileReader {
public:
    // False when the file is missing or cannot be read.
    bool open(std::string_view path);
    // The next record, or false at the end of the file.
    bool next(PurchaseRecord& record);
    // The items of each line from here to the end that `next` would give
    // a record for, as the file's own code-page bytes (views valid during
    // the call): for a reader that sums numbers and compares texts in
    // their code-page form, with nothing decoded.
    using ItemsVisit = std::function<void(const std::vector<std::string_view>& items)>;
    void readRest(const ItemsVisit& visit);
    // Position of the line `next` returned last (-1 before the first).
    long lineIndex() const { return lineIndex_; }
    // The numbers (from 1) of the damaged lines passed over so far.
    const std::vector<long>& damagedLines() const { return damagedLines_; }
    // The same added to `damaged` (when given) as lines of month `month`.
    void addDamagedLines(int month, std::vector<DamagedPurchaseLine>* damaged) const;

private:
    // Moves past `line`; false when it is damaged (and so noted).
    bool pass(std::string_view line, bool damaged);

    std::string bytes_;
    std::size_t pos_ = 0;
    long lineIndex_ = -1;
    std::vector<long> damagedLines_;
};

// Every record of a purchase file in file order; false when it is missing
// or cannot be read (nothing shown).
bool readPurchaseFile(std::string_view path, std::vector<PurchaseRecord>& records);

}  // namespace tallyro
