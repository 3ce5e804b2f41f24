// The pick list: what the stock already holds offered for the category,
// the name and the spec, each once and sorted, under the field being
// filled; a pick fills the field and opens the list of the next one.
#include "stock/库存管理.h"

#include <algorithm>

#include "catalogue/entry_rules.h"
#include "frame/window_frame.h"
#include "platform/number.h"
#include "stock/stock_entry.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

// Just below the first row of fields.
constexpr double kPickListTop = 1080;

// Raises a flag for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : flag_(flag) { flag_ = true; }
    ~RaisedFlag() { flag_ = false; }
    RaisedFlag(const RaisedFlag&) = delete;
    RaisedFlag& operator=(const RaisedFlag&) = delete;

private:
    bool& flag_;
};

// The values in the order the sorted list shows them (equal keys in the
// order found), so that each is added at the list's end.
void putInListOrder(std::vector<std::string_view>& values) {
    std::vector<std::pair<std::string, std::string_view>> keyed;
    keyed.reserve(values.size());
    for (std::string_view value : values) keyed.emplace_back(forms::ListControl::sortKeyOf(value), value);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i) values[i] = keyed[i].second;
}

}  // namespace

void 库存管理::openPickList(forms::TextBox& under, const char* mode) {
    forms::dropFrom(历史清单框, under);
    历史清单框.Move(under.Left(), kPickListTop);
    历史清单.setTag(mode);
    写入历史清单();
}

// An empty stock leaves the list as it is; a list that stays empty stays
// hidden.  The clicks the fill causes are not picks.
void 库存管理::写入历史清单() {
    if (stockCount == 0) return;
    历史清单框.setVisible(false);
    历史清单.Clear();
    历史宽度.setTag("0");
    历史宽度.setCaption("0");
    RaisedFlag refilling(listRefilling);
    const int mode = static_cast<int>(numberOf(历史清单.Tag()));
    std::vector<std::string_view> values =
        pickListValues(mode, 物品类别.Text(), 商品名称.Text(), stockTable, stockCount);
    putInListOrder(values);
    for (std::string_view value : values) 历史清单.AddItem(std::string(value));
    const double widest = widestText(values, [this](std::string_view text) {
        历史宽度.setCaption(std::string(text));
        return 历史宽度.Width();
    });
    历史宽度.setTag(numberText(widest));
    if (values.empty()) return;
    操纵说明1.setCaption(std::string(pickListHint(mode)));
    历史清单.setListIndex(0);  // scrolled to the top, with nothing chosen
    历史清单.setListIndex(-1);
    历史清单.setWidth(widest + 360);
    历史清单框.setWidth(历史清单.Width() + 240);
    历史清单框.setAutoRedraw(true);
    历史清单框.Cls();
    drawPanelFrame(历史清单框, 历史清单框.Width(), 历史清单框.Height());
    历史清单框.setAutoRedraw(false);
    历史清单框.ZOrder(0);
    历史清单框.setVisible(true);
}

// A category picked anew empties the name and spec, a name picked anew
// the spec; then the list of the first of them still missing opens.
void 库存管理::历史清单_Click() {
    if (listRefilling || 历史清单.ListIndex() < 0) return;
    const std::string picked = 历史清单.Text();
    const std::string mode = 历史清单.Tag();
    if (mode == "1") {
        物品类别.setText(picked);
        if (物品类别.Text() != 物品类别.Tag()) {
            商品名称.setText("");
            规格名称.setText("");
        }
    } else if (mode == "2") {
        商品名称.setText(picked);
        if (商品名称.Text() != 商品名称.Tag()) 规格名称.setText("");
    } else if (mode == "3") {
        规格名称.setText(picked);
    }
    if (!isFilledIn(商品名称.Text())) {
        openPickList(商品名称, "2");
        商品名称.SetFocus();
    } else if (!isFilledIn(规格名称.Text())) {
        openPickList(规格名称, "3");
    }
}

// ---- The category field ----

void 库存管理::物品类别_Click() {
    物品类别.setTag(物品类别.Text());
    closeEntryPopups();
    openPickList(物品类别, "1");
}

// The category is part of the item's key, so a new category asks anew
// whether the item is new: a stale answer would offer the direct sale, and
// a second catalogue product, for an item the stock already holds.
void 库存管理::物品类别_Change() {
    历史清单框.setVisible(false);
    if (物品类别.Text().empty()) {
        商品名称.setText("");
        规格名称.setText("");
    }
    新旧商品查询();
    建档流程();
}

void 库存管理::物品类别_KeyPress(int& keyAscii) {
    filterEntryKey(EntryKeys::Text, keyAscii);
    if (keyAscii == 13 && !物品类别.Text().empty()) 商品名称.SetFocus();
}

}  // namespace tallyro
