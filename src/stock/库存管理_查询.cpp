// The stock list's query panel: a category, a product name, a supplier, a
// purchase-price range or a date range narrows the working rows.  Queries of
// different kinds narrow one another in the order they are used; a query of
// the kind already in force filters its base again.  The back buttons bring
// the full list back.
#include "stock/库存管理.h"

#include "members/address_book_file.h"
#include "platform/number.h"
#include "stores/stock_store.h"

namespace tallyro {

namespace {

constexpr forms::Color kPanel = forms::rgb(214, 224, 255);
constexpr double kInset = 120, kFieldWidth = 2535, kFieldHeight = 300;

// The address-book kind each supplier option offers, and its caption.
const char* const kSupplierKinds[3] = {kSupplierKind, kCustomerKind, kServiceKind};
// In step with kSupplierKinds: the index of an option button picks both its caption here and the
// kind 载入查询厂商 looks up, so the two arrays must be reordered together.
const char* const kSupplierCaptions[3] = {"厂商", "客户", "服务"};

// A new caption takes the index after the highest one in the array, so the order of the calls in
// createQueryPanel decides the numbering; a caption put in between shifts those after it.
void addCaption(forms::ControlArray<forms::Label>& captions, std::string text, double left,
                double top) {
    forms::Label& label = captions.add(captions.UBound() + 1);
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(std::move(text));
    label.Move(left, top);
}

// Appends only; a caller refilling a list clears it first.
void addItems(forms::ComboBox& list, const std::vector<std::string>& items) {
    for (const std::string& item : items) list.AddItem(item);
}

}  // namespace

// ---- The panel ----

void 库存管理::createQueryPanel() {
    // These two images stay hidden and serve as picture stores: 0 is shown on 返回 while the mouse
    // button is down, 1 when there is a query or sort to go back from.
    返回图.add(0).setPicture(forms::图库::picture("返回凹"));
    返回图.add(1).setPicture(forms::图库::picture("返回凸"));
    for (int i = 0; i < 2; ++i) 返回图[i].setVisible(false);
    返回.Move(kInset, 120, kFieldWidth, 375);
    返回.setStretch(true);
    返回.setToolTipText("重新排列库存清单");
    返回.setMousePointer(forms::pointer::Hand);
    返回.setEnabled(false);

    addCaption(查询说明, "全部种类 记录", kInset, 600);
    查询种类.Move(kInset, 840, kFieldWidth, kFieldHeight);
    查询种类.setText(kChooseCategoryPrompt);
    addCaption(查询说明, "全部名称 记录", kInset, 1200);
    查询名称.Move(kInset, 1440, kFieldWidth, kFieldHeight);
    查询名称.setText(kCategoryFirstPrompt);

    addCaption(查询说明, "进货 (厂商种类与厂商)", kInset, 1800);
    for (int i = 0; i < 3; ++i) {
        forms::OptionButton& kind = 选择厂商.add(i);
        kind.setCaption(kSupplierCaptions[i]);
        kind.Move(kInset + 840.0 * i, 2040, 810, 255);
        kind.setBackColor(kPanel);
    }
    // 载入查询厂商 takes its kind from the option that is on, so one is chosen from the start.
    选择厂商[0].setValue(true);
    查询厂商.Move(kInset, 2340, kFieldWidth, kFieldHeight);
    查询厂商.setText(kChooseSupplierPrompt);

    addCaption(查询说明, "库存商品 金额", kInset, 2760);
    const char* const boundCaptions[2] = {"元 以上", "元 以下"};
    // The rows stand 360 apart, at 3000 and 3360, and the index counts: 0 is the lower bound and 1
    // the upper, the order in which 上下金额_Change hands them to priceBounds.
    for (int i = 0; i < 2; ++i) {
        forms::TextBox& bound = 上下金额.add(i);
        bound.Move(kInset, 3000 + 360.0 * i, 1455, kFieldHeight);
        bound.setMaxLength(10);
        bound.setInputMethodEnabled(false);
        bound.setFigureBound(FigureBound::amount(), "库存商品 金额");
        bound.setText("0");
        addCaption(查询说明, boundCaptions[i], kInset + 1515, 3030 + 360.0 * i);
    }

    addCaption(查询说明, "进货日期 从某日到某日", kInset, 3780);
    createDateLists(查询期, 4020);
    addCaption(查询说明, "保质日期 从某日到某日", kInset, 4800);
    createDateLists(查保期, 5040);

    返回二.Move(8280, 390, 1215, 375);
    返回二.setVisible(false);
}

// Two rows of year, month and day lists, the start (10-12) above the end
// (20-22), each row marked at its right.
void 库存管理::createDateLists(forms::ControlArray<forms::ComboBox>& lists, double top) {
    const double lefts[3] = {kInset, 1050, 1740}, widths[3] = {900, 660, 660};
    const char* const prompts[3] = {kYearPrompt, kMonthPrompt, kDayPrompt};
    // The year items are built once, from the year in which the panel is created.
    const std::vector<std::string> items[3] = {queryYearItems(today().year), queryMonthItems(),
                                               queryDayItems()};
    for (int side = 0; side < 2; ++side) {
        const double rowTop = top + 360.0 * side;
        for (int part = 0; part < 3; ++part) {
            // The tens digit is the side and the units digit the part: the start's month is 11,
            // the end's day 22. dateQuery and 查询预设状态 reach the lists by these numbers, starting
            // from 10 and 20.
            forms::ComboBox& list = lists.add(10 * (side + 1) + part);
            list.Move(lefts[part], rowTop, widths[part], kFieldHeight);
            addItems(list, items[part]);
            list.setText(prompts[part]);
        }
        addCaption(查询说明, side == 0 ? "起" : "止", 2460, rowTop + 30);
    }
}

// Control arrays share one handler that receives the index. The Click of 上下金额 is not set here but
// in createStockKeypad, since it opens the keypad.
void 库存管理::wireQueryEvents() {
    查询种类.Click = [this] { 查询种类_Click(); };
    查询名称.Click = [this] { 查询名称_Click(); };
    选择厂商.Click = [this](int index) { 选择厂商_Click(index); };
    查询厂商.Click = [this] { 查询厂商_Click(); };
    上下金额.Change = [this](int index) { 上下金额_Change(index); };
    上下金额.GotFocus = [this](int index) { 上下金额_GotFocus(index); };
    上下金额.KeyPress = [this](int index, int& keyAscii) { 上下金额_KeyPress(index, keyAscii); };
    查询期.Click = [this](int index) { 查询期_Click(index); };
    查保期.Click = [this](int index) { 查保期_Click(index); };
    返回.MouseDown = [this](int b, int s, double x, double y) { 返回_MouseDown(b, s, x, y); };
    返回.MouseUp = [this](int b, int s, double x, double y) { 返回_MouseUp(b, s, x, y); };
    返回二.Click = [this] { 返回二_Click(); };

    快速查询.MouseMove = [this](int b, int s, double x, double y) { 快速查询_MouseMove(b, s, x, y); };
    快速查询.MouseUp = [this](int b, int s, double x, double y) { 快速查询_MouseUp(b, s, x, y); };
    详细查询.MouseMove = [this](int b, int s, double x, double y) { 详细查询_MouseMove(b, s, x, y); };
    详细查询.MouseUp = [this](int b, int s, double x, double y) { 详细查询_MouseUp(b, s, x, y); };
    排列方式.Click = [this](int index) { 排列方式_Click(index); };
    转至Excel.MouseDown = [this](int b, int s, double x, double y) { 转至Excel_MouseDown(b, s, x, y); };
    转至Excel.MouseMove = [this](int b, int s, double x, double y) { 转至Excel_MouseMove(b, s, x, y); };
    转至Excel.MouseUp = [this](int b, int s, double x, double y) { 转至Excel_MouseUp(b, s, x, y); };
}

// ---- The query base and the filter pass ----

// The running amounts go along but count for nothing: every query runs them
// again.
void 库存管理::查询定型() {
    // Same kind as before: the base stays, so the new choice replaces the old one instead of
    // narrowing it further.
    if (queryKind == queryBaseKind) return;
    // The rows now on show become the base. What lands in workingRows is the outgoing base, which
    // is of no more use; the filter pass in runQuery must follow to write over it.
    std::swap(queryBase, workingRows);
    // Kept as the last index, not as a count: with no rows it is -1, and runQuery's + 1 turns that
    // into 0 rows to filter.
    queryBaseLast = workingRowCount - 1;
    queryBaseKind = queryKind;
}

// With 100 rows, a category query leaving 30 keeps the 100 as its base, and another category
// filters the 100 again. A name query then makes the 30 its base; going back to a category after
// that narrows the name's result, not the 100. The match must not be kept beyond this call, as the
// queries pass lambdas that refer to their own locals.
void 库存管理::runQuery(const char* marker, const RowMatch& match) {
    // Set before 查询定型, which compares it with the kind of the base to decide whether the base
    // moves on.
    queryKind = marker;
    查询定型();
    const WorkingTotals totals =
        filterWorkingRows(queryBase, queryBaseLast + 1, match, workingRows, workingRowCount);
    花费共计.setTag(totals.amount);
    数量共计.setTag(totals.quantity);
    showQueryResult();
}

// After a query or a sort: the way back is open and the list shows the rows.
void 库存管理::showQueryResult() {
    返回.setEnabled(true);
    返回.setPicture(返回图[1].Picture());
    返回二.setVisible(true);
    自动排列();
}

// ---- The six queries ----

void 库存管理::查询种类_Click() {
    数字框.setVisible(false);
    const std::string category = 查询种类.Text();
    if (stockCount > 0) {
        // The names offered come from the whole stock, not from the working rows, so earlier
        // queries do not shorten this list.
        查询名称.Clear();
        addItems(查询名称, namesOfCategory(stockKeys, stockCount, category));
        查询名称.setText(kChooseNamePrompt);
    }
    // The prompt is no category; filtering by it would look for rows whose category is the prompt
    // text.
    if (category.empty() || category == kChooseCategoryPrompt) return;
    runQuery(queryMarker::category, [&category](const WorkingRow& row) {
        return row[workingColumn::category] == category;
    });
}

void 库存管理::查询名称_Click() {
    const std::string name = 查询名称.Text();
    if (name.empty()) return;
    runQuery(queryMarker::productName, [&name](const WorkingRow& row) {
        return row[workingColumn::productName] == name;
    });
}

void 库存管理::选择厂商_Click(int) { 载入查询厂商(); }

void 库存管理::载入查询厂商() {
    查询厂商.Clear();
    // Without an address book the list stays empty.
    if (!addressBookExists()) return;
    std::vector<std::string> names;
    for (int i = 0; i < 3; ++i) {
        if (!选择厂商[i].Value()) continue;
        names = companyNamesOfKind(readAddressBook(), kSupplierKinds[i]);
        break;
    }
    // A kind without companies still gets one item, so that the list says so when it drops down.
    if (names.empty()) names.emplace_back(kNoSupplierItem);
    addItems(查询厂商, names);
    查询厂商.setText(kChooseSupplierPrompt);
}

void 库存管理::查询厂商_Click() {
    数字框.setVisible(false);
    const std::string supplier = 查询厂商.Text();
    if (supplier.empty() || supplier == kChooseSupplierPrompt) return;
    runQuery(queryMarker::supplier, [&supplier](const WorkingRow& row) {
        return row[workingColumn::supplier] == supplier;
    });
}

// Runs on every change of either bound, typed or from the keypad; the
// keypad stays open, as it may be typing into the box.
void 库存管理::上下金额_Change(int) {
    // 查询预设状态 writes the bounds itself, and that must not count as a query.
    if (queryResetting) return;
    const PriceBounds bounds = priceBounds(上下金额[0].Text(), 上下金额[1].Text());
    if (!bounds.given()) return;
    // Typing 150 as the upper bound runs this for 1, 15 and 150. The marker stays the same, so
    // each pass filters the same base, and rows dropped at 1 can come back at 15.
    runQuery(queryMarker::purchasePrice, [&bounds](const WorkingRow& row) {
        return bounds.admits(numberOf(row[workingColumn::purchasePrice]));
    });
}

// With the text selected, the first digit typed replaces the "0" instead of joining it.
void 库存管理::上下金额_GotFocus(int index) { 上下金额[index].selectAll(); }

void 库存管理::上下金额_KeyPress(int, int& keyAscii) {
    // A key set to 0 is swallowed and never reaches the box.
    if (!boundKeyAccepted(keyAscii)) keyAscii = 0;
}

void 库存管理::查询期_Click(int) {
    // The two date queries have markers of their own, so one narrows the result of the other,
    // while a further choice within the same six lists filters the same base again.
    dateQuery(queryMarker::purchaseDate, 查询期, workingColumn::purchaseDate);
}

void 库存管理::查保期_Click(int) {
    dateQuery(queryMarker::productionDate, 查保期, workingColumn::productionDate);
}

void 库存管理::dateQuery(const char* marker, forms::ControlArray<forms::ComboBox>& lists,
                         int column) {
    数字框.setVisible(false);
    const auto side = [&lists](int first) {
        return sideDate({lists[first].Text(), lists[first + 1].Text(), lists[first + 2].Text()});
    };
    // Both sides are read anew whichever list was clicked, so the handlers need not pass on the
    // index.
    const DateRange range{side(10), side(20)};
    if (!range.given()) return;
    runQuery(marker, [&range, column](const WorkingRow& row) {
        return range.admits(row[static_cast<std::size_t>(column)]);
    });
}

// ---- Reset and the way back ----

void 库存管理::查询预设状态() {
    // Two markers of their own, so that the next query does not take the base of the queries now
    // ended for its own.
    queryKind = queryMarker::afterReset;
    queryBaseKind = queryMarker::baseAfterReset;
    // Without this flag, bounds of 50 and 200 would run a price query for 0 and 200 as soon as the
    // first is reset, and put the price marker in place of the one just set.
    queryResetting = true;
    上下金额[0].setText("0");
    上下金额[1].setText("0");
    queryResetting = false;
    // After a reset the purchase-date lists show this year, while the production-date lists go
    // back to the bare prompt.
    const std::string year = std::to_string(today().year) + kYearPrompt;
    for (auto* lists : {&查询期, &查保期}) {
        for (int side : {10, 20}) {
            (*lists)[side].setText(lists == &查询期 ? year : kYearPrompt);
            (*lists)[side + 1].setText(kMonthPrompt);
            (*lists)[side + 2].setText(kDayPrompt);
        }
    }
    查询种类.setText(kChooseCategoryPrompt);
    查询名称.Clear();
    查询名称.setText(kCategoryFirstPrompt);
    查询厂商.setText(kChooseSupplierPrompt);
}

void 库存管理::返回_MouseDown(int, int, double, double) { 返回.setPicture(返回图[0].Picture()); }
// The pressed picture needs no undoing here, since endQueries takes the picture away altogether.
void 库存管理::返回_MouseUp(int, int, double, double) { endQueries(); }
void 库存管理::返回二_Click() { endQueries(); }

void 库存管理::endQueries() {
    数字框.setVisible(false);
    // The markers and fields are reset before the rows are written again, and the list is drawn
    // last, from the new rows.
    查询预设状态();
    重新写入();
    返回.setEnabled(false);
    // An empty picture goes with the disabled button until showQueryResult puts the raised one
    // back.
    返回.setPicture(forms::Picture());
    返回二.setVisible(false);
    自动排列();
}

}  // namespace tallyro
