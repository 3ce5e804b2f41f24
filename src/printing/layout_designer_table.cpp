// The designer's table: the delivery note's sample rows or the statement's
// transactions by the ticked columns, drawn on the sheet one page at a time
// and printed page by page under the labels by the same ruled-table layout.
#include "printing/layout_designer.h"

#include <algorithm>
#include <optional>

#include "counter/delivery_note.h"
#include "frame/list_print.h"
#include "platform/amounts.h"
#include "platform/number.h"
#include "printing/sheet_print.h"
#include "printing/table_print.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr int kDeliveryNoteColumns = 8;
constexpr int kStatementColumns = 10;
const char* const kDeliveryNoteCaptions[kDeliveryNoteColumns] = {"序号", "条码编号", "品名", "规格",
                                                                 "数量", "单价", "总计", "累积金额"};
const char* const kStatementCaptions[kStatementColumns] = {"条码号",   "分类",     "名称",   "规格",
                                                           "交易价",   "数量",     "总计",   "交易日期",
                                                           "结帐状况", "累积金额"};
const char* const kStatementRemark = "     备     注       ";
// The statement's columns of words, which give up width on a paper too narrow.
constexpr int kStatementCategory = 1, kStatementName = 2, kStatementSpec = 3;

// The table's text starts this far right of and below the handle's corner.
constexpr double kTextAfterHandleX = 90;
constexpr double kTextAfterHandleY = 45;

// The delivery note's sample value of column `column` in row `row` (1 to 10).
std::string sampleCell(int column, int row) {
    switch (column) {
        case 0: return (row < 10 ? "0" : "") + std::to_string(row);
        case 1: {
            std::string digits = std::to_string(row);
            return "A" + std::string(3 - digits.size(), '0') + digits;
        }
        case 2: return "模拟品名" + std::to_string(row);
        case 3: return "模拟规格" + std::to_string(row);
        case 4: return std::to_string(row);
        case 5: return std::to_string(100 * row);
        case 6: return std::to_string(100 * row * row);
        default: return std::to_string(100 * row * (row + 1) * (2 * row + 1) / 6);
    }
}

double gapOf(const forms::TextBox& box) { return numberOf(box.Text()); }

}  // namespace

void LayoutDesigner::createMeasure() {
    长度记录.setAutoSize(true);
    长度记录.setFont(forms::Font{"宋体", 10});
    长度记录.setVisible(false);
    长度记录.setTag("0");
}

double LayoutDesigner::tableTextSize() const { return numberOf(文字大小.Text()); }

// ---- Filling the table ----

void LayoutDesigner::写入对帐资料() {
    printTable.clear();
    if (policy_.deliveryNote) {
        fillDeliveryNoteTable();
        return;
    }
    printRowCount = policy_.statementRowCount ? policy_.statementRowCount() : 0;
    printTable.assign(static_cast<std::size_t>(printRowCount) + 1, {});
    fillStatementRows(0);
    pageStartRows.assign(101, 0);
    pageStartRows[1] = 1;
    if (policy_.restartPaging) policy_.restartPaging();
}

void LayoutDesigner::fillDeliveryNoteTable() {
    printRowCount = 10;
    printTable.assign(11, {});
    wordColumns_.clear();
    for (int k = 0; k < kDeliveryNoteColumns; ++k) {
        if (!列印显项.exists(k) || 列印显项[k].Value() != 1) continue;
        if (isNoteWordColumn(k)) wordColumns_.push_back(static_cast<int>(printTable[0].size()));
        printTable[0].push_back(kDeliveryNoteCaptions[k]);
        for (int row = 1; row <= 10; ++row) printTable[static_cast<std::size_t>(row)].push_back(sampleCell(k, row));
    }
    printColCount = static_cast<int>(printTable[0].size()) - 1;
}

// Rows fromRow to printRowCount again from the transactions, by the columns
// ticked now; row 0 takes the captions.
void LayoutDesigner::fillStatementRows(int fromRow) {
    std::vector<int> shown;
    wordColumns_.clear();
    for (int k = 0; k < kStatementColumns; ++k) {
        if (!policy_.statementColumnShown || !policy_.statementColumnShown(k)) continue;
        if (k == kStatementCategory || k == kStatementName || k == kStatementSpec)
            wordColumns_.push_back(static_cast<int>(shown.size()));
        shown.push_back(k);
    }
    for (int row = std::max(fromRow, 0); row <= printRowCount; ++row) {
        std::vector<std::string>& cells = printTable[static_cast<std::size_t>(row)];
        cells.clear();
        for (int k : shown) cells.push_back(row == 0 ? kStatementCaptions[k] : policy_.statementField(row - 1, k));
    }
    printColCount = static_cast<int>(shown.size()) - 1;
}

// ---- One page of the table ----

RuledTable LayoutDesigner::ruledTableAt(double size, const std::optional<std::string>& remarkCaption) {
    长度记录.setFontSize(size);
    长度记录.setTag("0");
    const double rowGap = gapOf(上下距离);
    const int remarkColumn = printColCount + 1;

    RuledTable table;
    table.lastRow = printRowCount;
    table.lastColumn = remarkCaption ? remarkColumn : printColCount;
    table.cell = [this, remarkColumn, remarkCaption](int row, int column) -> std::string {
        if (column == remarkColumn) return row == 0 ? remarkCaption.value_or("") : "";
        const std::vector<std::string>& cells = printTable[static_cast<std::size_t>(row)];
        return static_cast<std::size_t>(column) < cells.size() ? cells[static_cast<std::size_t>(column)] : "";
    };
    table.measure = [this](const std::string& text) {
        长度记录.setCaption(text);
        return 长度记录.Width();
    };
    // A size the table was made smaller to has the line height of its text.
    table.rowHeight = (size == tableTextSize() ? 换算列印行高(size) : tableLineHeight(size)) + rowGap;
    table.captionGap = gapOf(标题距离);
    table.textLeft = 列印位置.Left() + kTextAfterHandleX;
    table.textTop = 列印位置.Top() + kTextAfterHandleY;
    table.textDrop = rowGap / 2 + 45;
    table.firstTrail = 60 + gapOf(左右距离);
    table.trail = 120 + gapOf(左右距离);
    table.trailGap = gapOf(左右距离);
    table.ruled = 表格状态.Value() == 1;
    table.textColumns = wordColumns_;
    return table;
}

// The table fitted to what the printer prints of its sheet, which is the
// paper, as the counter prints the delivery note: its remark column
// narrowed first, then its text made smaller, then the gaps between its
// columns given up, then its words put on further lines in their cells.
TableFit LayoutDesigner::fittedTable() {
    const double chosen = tableTextSize();
    const double width = sheetPrintableRight(列印纸张.Width());
    const auto measureAt = [this](double size) {
        长度记录.setFontSize(size);
        return std::function<double(const std::string&)>([this](const std::string& text) {
            长度记录.setCaption(text);
            return 长度记录.Width();
        });
    };
    RemarkCaptionWithin remarkWithin;
    if (备注状态.Value() == 1) {
        const char* caption = policy_.deliveryNote ? kRemarkCaption : kStatementRemark;
        remarkWithin = [caption](const std::function<bool(const std::string&)>& fits) {
            return captionNarrowedWithin(caption, fits);
        };
    }
    return fitRuledTableWidth(ruledTableAt(chosen, std::nullopt), chosen, width, measureAt, remarkWithin);
}

template <class PageSurface>
LaidPage LayoutDesigner::layTable(PageSurface& page, const TableFit& fit) {
    const double size = fit.size;
    sizeUsed_ = size;
    RuledTable table = ruledTableAt(size, fit.remarkCaption);
    applyTableFit(table, fit);
    page.setFontSize(size);

    TablePage where;
    where.firstRow = std::clamp(pageFirstRow, 0, printRowCount);
    where.footerOnEveryPage = true;
    where.footerLine = 总计状态.Value() == 1;
    const bool pageEnds = !policy_.deliveryNote || 列印方向[0].Value();
    // Above the bottom line and the footer label, and the total line as well
    // on the sheet, which is the paper.
    const double totalHeight = forms::textHeight(forms::Font{"宋体", size, true}, "总计金额");
    const std::vector<SheetLabelBox> labels = labelBoxes();
    where.limit = pageEnds ? sheetPageLimit(table, where, 列印底线.Y1(), 列印纸张.Height(), totalHeight, labels)
                           : footerLabelLimit(table, where, labels, totalHeight);
    if (where.footerLine) {
        where.footerOf = [this](int firstRow, int lastRow) {
            double sum = 0;
            const std::vector<std::string>& captions = printTable[0];
            for (std::size_t column = 1; column < captions.size(); ++column) {
                if (captions[column] != kTotalCaption) continue;
                for (int row = firstRow + 1; row <= lastRow; ++row)
                    sum = heldSum(sum, numberOf(printTable[static_cast<std::size_t>(row)][column]));
            }
            总计状态.setTag(numberText(sum));
            return "总计金额 : " + numberText(sum) + " 元";
        };
    }
    const LaidPage laid = printRuledTablePage(page, table, where);
    pageFirstRow = where.firstRow;
    pageLastRow = laid.lastRow;
    return laid;
}

// The labels in use, each where it lies on the sheet.
std::vector<SheetLabelBox> LayoutDesigner::labelBoxes() const {
    std::vector<SheetLabelBox> boxes;
    for (int i = 0; i < labelCount && i < kLabelSlots; ++i) {
        const forms::Label& label = 标签文字[i];
        if (label.Visible()) boxes.push_back({label.Left(), label.Top(), label.Width(), label.Height()});
    }
    return boxes;
}

void LayoutDesigner::列印预览() {
    if (policy_.deliveryNote || !(policy_.nextPageOffered && policy_.nextPageOffered())) {
        写入对帐资料();
        pageFirstRow = 0;
    }
    列印纸张.setFont(forms::Font{"宋体", tableTextSize()});
    列印纸张.Cls();
    总计状态.setTag("0");
    if (printColCount < 0) {
        pageLastRow = printRowCount;
        if (policy_.offerNextPage) policy_.offerNextPage(false);
        showSizeUsed();
        return;
    }
    const LaidPage laid = layTable(列印纸张, fittedTable());
    if (policy_.offerNextPage) policy_.offerNextPage(laid.reachedLimit);
    showSizeUsed();
}

// The sheet shows the table at the size the paper gets; while that is
// smaller than 文字大小 (which keeps the shop's choice), the text-size tool
// says which size it is, on the tool's face, lit or not.
void LayoutDesigner::showSizeUsed() {
    constexpr forms::Color kToolFace = forms::rgb(255, 255, 255), kLitToolFace = forms::rgb(255, 232, 172);
    const bool smaller = printColCount >= 0 && sizeUsed_ < tableTextSize();
    const bool lit = 列印功能区.exists(9) && !列印功能区[9].Picture().isEmpty();
    if (smaller) 实印大小.setCaption("文字大小\r\n实印 " + numberText(sizeUsed_));
    实印大小.setBackColor(lit ? kLitToolFace : kToolFace);
    实印大小.setVisible(smaller);
}

// ---- The statement's pages ----

void LayoutDesigner::写入页面资料(int pageNumber) {
    if (pageNumber == 1) --pageLastRow;
    pageFirstRow = std::clamp(pageLastRow, 0, printRowCount);
    fillStatementRows(std::max(pageFirstRow, 1));
}

void LayoutDesigner::rememberPageStart(int pageNumber) {
    if (pageNumber < 0) return;
    if (static_cast<std::size_t>(pageNumber) >= pageStartRows.size())
        pageStartRows.resize(static_cast<std::size_t>(pageNumber) + 1, 0);
    pageStartRows[static_cast<std::size_t>(pageNumber)] = pageLastRow;
}

int LayoutDesigner::pageStart(int pageNumber) const {
    if (pageNumber < 0 || static_cast<std::size_t>(pageNumber) >= pageStartRows.size()) return 0;
    return pageStartRows[static_cast<std::size_t>(pageNumber)];
}

// ---- Printing ----

void LayoutDesigner::printLabels(forms::Printer& out) {
    for (int i = 0; i < labelCount && i < kLabelSlots; ++i) {
        const forms::Label& label = 标签文字[i];
        if (!label.Visible()) continue;
        out.setFont(label.Font());
        out.setForeColor(label.ForeColor());
        out.setCurrentX(label.Left());
        out.setCurrentY(label.Top());
        out.Print(label.Caption(), false);
    }
}

void LayoutDesigner::printStatement(bool shownPageOnly) {
    const bool nextOffered = policy_.nextPageOffered && policy_.nextPageOffered();
    if (!nextOffered && !shownPageOnly) {
        写入对帐资料();
        pageFirstRow = 0;
    }
    // Every page of the statement at one size, fitted to its widest rows.
    const TableFit fit = printColCount >= 0 ? fittedTable() : TableFit{};
    if (printColCount >= 0 && !mayPrintFittedTable(fit)) return;
    forms::Printer& out = forms::printer();
    for (;;) {
        setUpSheetPrint(out, {printerPaper(), printerOrientation(), PaperTwips{列印纸张.Width(), 列印纸张.Height()},
                              sheetCopies(列印份数.Text())});
        printLabels(out);
        // The table stands upright, plain and black, whatever the last label was.
        out.setFont(forms::Font{"宋体", tableTextSize()});
        out.setForeColor(forms::rgb(0, 0, 0));
        总计状态.setTag("0");
        if (printColCount < 0) break;
        layTable(out, fit);
        if (shownPageOnly || pageLastRow >= printRowCount) break;
        pageFirstRow = pageLastRow;
        out.NewPage();
    }
    if (!out.EndDoc()) reportFailedPrint(out.lastError());
}

}  // namespace tallyro
