#include "stores/catalogue_store.h"

#include <algorithm>

#include "platform/codepage.h"
#include "platform/services.h"
#include "stores/self_repair.h"

namespace tallyro {

std::vector<CatalogueRow> catalogueTable(kCatalogueRows);
std::vector<CatalogueLinks> catalogueLinks(kCatalogueRows);
std::vector<ItemKey> catalogueKeys(kCatalogueRows);
int catalogueCount = 0;
SaveGuard catalogueSaveGuard;

namespace {

constexpr const char* kLimitMessage =
    "非常抱歉! 本软体最多只能读取 32500 项出售资料，现在读取资料已满";
constexpr const char* kLimitReason =
    "读取出售资料时已达 32500 项上限，档案中其后的资料没有读入，储存会使其遗失";
constexpr const char* kUnreadableMessage =
    "无法读取 出售记录档案 \\出售资料\\出售设定.bat，请检查档案后重新执行";
constexpr const char* kUnreadableReason =
    "出售资料档案无法读取，储存会以空白资料覆盖档案";

// Fields 1-15 of a row in file order.
template <typename Row>
auto rowFields(Row& row) {
    return std::array{&row.barcode,      &row.category,      &row.productName,
                      &row.spec,         &row.costPrice,     &row.listPrice,
                      &row.memberPrice,  &row.offerPrice,    &row.taxAmount,
                      &row.multiBuyCount, &row.multiBuyPrice, &row.soldQuantity,
                      &row.saleDeadline, &row.remark,        &row.pictureFile};
}

// Reads a record's items decoded straight into the row's strings, which
// keep their buffers from the last load.
void readRow(RecordReader& in, CatalogueRow& row, CatalogueLinks& links) {
    std::array<std::string*, kCatalogueFieldCount> texts;
    const auto fields = rowFields(row);
    std::copy(fields.begin(), fields.end(), texts.begin());
    for (int i = 0; i < kCatalogueLinkCount; ++i) texts[fields.size() + i] = &links[i];
    in.readDecodedItems(texts);
}

bool hasLink(CatalogueLinks& links) {
    bool any = false;
    for (auto& link : links) {
        if (link == "0") link.clear();
        if (!link.empty()) any = true;
    }
    return any;
}

bool isRemoved(const CatalogueRow& row) {
    return row.barcode.empty() && row.category.empty() && row.productName.empty() &&
           row.spec.empty();
}

RepairSpec catalogueRepairSpec() {
    RepairSpec spec;
    spec.path = kCatalogueFile;
    spec.fieldCount = kCatalogueFieldCount;
    spec.guard = &catalogueSaveGuard;
    spec.warning = "读取 出售记录档案时 发现错误，程式将自动修复错误";
    spec.completion = "完成 : 出售记录 档案修复，程式将自动关闭，请重新执行";
    spec.toItems = [](const std::vector<std::string>& fields) {
        std::vector<Item> items;
        items.reserve(fields.size());
        for (const auto& field : fields) items.push_back(T(field));
        return items;
    };
    return spec;
}

// The line of each row as read or last written, for the rows that have not
// changed since, and the bytes of the last save.
RecordLineCache rowLines;
std::string savedFile;
constexpr std::string_view kLineEnd = "\r\n";

// The 30 texts of a line in file order.
std::array<const std::string*, kCatalogueFieldCount> lineTexts(const CatalogueRow& row, const CatalogueLinks& links) {
    std::array<const std::string*, kCatalogueFieldCount> texts;
    std::ranges::copy(rowFields(row), texts.begin());
    for (int i = 0; i < kCatalogueLinkCount; ++i) texts[static_cast<std::size_t>(15 + i)] = &links[i];
    return texts;
}

// Reads records until the end or the limit; a read error propagates.  Each
// kept row keeps the line it was read from, which a save writes back as
// long as the row stays as it was loaded.
void loadRecords(RecordReader& in) {
    while (!in.atEnd()) {
        CatalogueRow& row = catalogueTable[catalogueCount];
        CatalogueLinks& links = catalogueLinks[catalogueCount];
        readRow(in, row, links);
        copyKey(row, catalogueKeys[catalogueCount]);
        if (hasLink(links)) {
            if (const std::optional<std::string_view> line = in.lastRecordLine())
                rowLines.keepLoadedLine(static_cast<std::size_t>(catalogueCount), lineTexts(row, links), *line,
                                        kLineEnd);
            ++catalogueCount;
        }
        if (catalogueCount >= kCatalogueLimit) {
            showCritical(kLimitMessage, "错误提示");
            catalogueSaveGuard.refuse(kLimitReason);
            return;
        }
    }
}

std::size_t lineSize(const CatalogueRow& row, const CatalogueLinks& links) {
    std::size_t size = kCatalogueFieldCount * 3 + 1;  // quotes, commas, CR LF
    for (const auto* field : rowFields(row)) size += field->size();
    for (const auto& link : links) size += link.size();
    return size;
}

}  // namespace

std::vector<Item> catalogueItems(const CatalogueRow& row, const CatalogueLinks& links) {
    const auto fields = rowFields(row);
    std::vector<Item> items;
    items.reserve(kCatalogueFieldCount);
    for (const auto* field : fields) items.push_back(T(*field));
    for (const auto& link : links) items.push_back(T(link));
    return items;
}

// Built item by item straight into the bytes: a rewrite writes tens of
// thousands of lines.
void appendCatalogueLine(std::string& bytes, const CatalogueRow& row, const CatalogueLinks& links) {
    appendQuotedLine(bytes, lineTexts(row, links), "\r\n");
}

void appendCatalogueRow(std::string& bytes, int row) {
    const auto r = static_cast<std::size_t>(row);
    rowLines.appendLine(bytes, r, lineTexts(catalogueTable[r], catalogueLinks[r]), kLineEnd);
}

void 读取出售设定() {
    catalogueCount = 0;
    loadStoreFile({kCatalogueFile, &catalogueSaveGuard, kUnreadableMessage, kUnreadableReason, true},
                  loadRecords, catalogueRepairSpec);
}

bool 储存出售设定() {
    if (!catalogueSaveGuard.allowSave("出售资料")) return false;
    // Record lines of 30 text items, put together in code-page bytes in one
    // buffer and written through the atomic replace: the catalogue runs to
    // tens of thousands of rows.  The buffer is kept for the next save, so
    // its room is ready; the first gets room for about their size (the UTF-8
    // size, which Chinese text shrinks).
    if (savedFile.empty()) {
        std::size_t size = 0;
        for (int i = 0; i < catalogueCount; ++i) size += lineSize(catalogueTable[i], catalogueLinks[i]);
        savedFile.reserve(size);
    }
    savedFile.clear();
    for (int i = 0; i < catalogueCount; ++i)
        if (!isRemoved(catalogueTable[i])) appendCatalogueRow(savedFile, i);
    return replaceFileContent(kCatalogueFile, savedFile);
}

void resetCatalogueStore() {
    std::fill(catalogueTable.begin(), catalogueTable.end(), CatalogueRow{});
    std::fill(catalogueLinks.begin(), catalogueLinks.end(), CatalogueLinks{});
    std::fill(catalogueKeys.begin(), catalogueKeys.end(), ItemKey{});
    catalogueCount = 0;
    catalogueSaveGuard.reset();
    rowLines.clear();
    std::string().swap(savedFile);
}

}  // namespace tallyro
