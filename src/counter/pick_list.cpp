#include "counter/pick_list.h"

#include "stores/catalogue_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

bool matches(const PickSelection& s, const CatalogueRow& row) {
    if (s.tag == "1") return row.category == s.category;
    if (s.tag == "2") return row.category == s.category && row.productName == s.productName;
    if (s.tag == "3")
        return row.category == s.category && row.productName == s.productName && row.spec == s.spec;
    if (s.tag == "4") return row.barcode == s.barcode;
    return false;
}

}  // namespace

std::string multiBuyText(std::string_view count, std::string_view price) {
    if (count.empty() || price.empty()) return {};
    std::string text = "购买";
    text += count;
    text += "件";
    text += price;
    text += "元";
    return text;
}

std::vector<PickRow> pickListRows(const PickSelection& selection) {
    std::vector<PickRow> rows;
    for (int r = 0; r < catalogueCount; ++r) {
        const CatalogueRow& row = catalogueTable[static_cast<std::size_t>(r)];
        if (!matches(selection, row)) continue;
        rows.push_back({row.category, row.productName, row.spec, row.listPrice, row.memberPrice,
                        row.offerPrice, row.taxAmount, multiBuyText(row.multiBuyCount, row.multiBuyPrice),
                        std::to_string(r)});
    }
    return rows;
}

std::vector<std::string> pickListLines(const std::vector<PickRow>& rows, std::vector<std::size_t>* widths) {
    AlignedColumns table({"分类", "名称", "规格", "定价", "会员价", "优惠价", "税金", "多件价"});
    table.reserve(rows.size());
    for (const PickRow& row : rows) table.addRow({row.begin(), row.begin() + kPickRowCatalogueColumn});
    if (widths) *widths = table.widths();
    return table.lines(AlignedColumns::Order::NewestFirst);
}

int pickRowOfLine(int line, int lineCount) {
    if (line <= 0 || line >= lineCount) return -1;
    return lineCount - line - 1;
}

}  // namespace tallyro
