// The delivery note of a saved sale: the labels of the stored layout and
// the table of the sale's lines, page by page, on the printer and on the
// hidden page surface 出货测试单 alike; the reprint panel with a button per
// page (at most six) that prints that page again, and its drag.
#include "frame/主视窗.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "counter/delivery_note.h"
#include "platform/codepage.h"
#include "platform/dates.h"
#include "platform/number.h"
#include "printing/paper_sheet.h"
#include "printing/sheet_print.h"
#include "printing/table_print.h"
#include "stores/layout_store.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr int kReprintButtons = 6;

forms::Font labelFont(const PrintLayoutRecord& row) {
    using namespace layout_field;
    const LabelStyle style = labelStyleOf(row[fontStyle]);
    return {row[fontName], numberOf(row[fontSize]), style.bold, style.italic, style.underline};
}

template <class PageSurface>
void printLabel(PageSurface& page, const PrintLayoutRecord& row, const std::string& text) {
    using namespace layout_field;
    const forms::Font font = labelFont(row);
    page.setFontName(font.name);
    page.setFontSize(font.size);
    page.setFontBold(font.bold);
    page.setFontItalic(font.italic);
    page.setFontUnderline(font.underline);
    page.setForeColor(static_cast<forms::Color>(std::max(0.0, numberOf(row[labelColour]))));
    page.setCurrentX(numberOf(row[textLeft]));
    page.setCurrentY(numberOf(row[textTop]));
    if (!text.empty()) page.Print(text);
}

// The table text: black, upright and without underline, whatever the last
// label left.
template <class PageSurface>
void useTableFont(PageSurface& page, double size) {
    page.setFontName("宋体");
    page.setFontSize(size);
    page.setFontBold(false);
    page.setFontItalic(false);
    page.setFontUnderline(false);
    page.setForeColor(forms::rgb(0, 0, 0));
}

// Each label of the note where it prints, its text as printed.
std::vector<SheetLabelBox> labelBoxes(const std::vector<int>& layoutRows, const NoteContext& context) {
    using namespace layout_field;
    std::vector<SheetLabelBox> boxes;
    for (int row : layoutRows) {
        const PrintLayoutRecord& label = printLayouts[static_cast<std::size_t>(row)];
        const std::string text = labelTextToPrint(label[labelText], context);
        if (text.empty()) continue;
        const forms::Font font = labelFont(label);
        boxes.push_back({numberOf(label[textLeft]), numberOf(label[textTop]), forms::textWidth(font, text),
                         forms::textHeight(font, text)});
    }
    return boxes;
}

std::function<double(const std::string&)> widthsAt(double size) {
    return [font = forms::Font{"宋体", size}](const std::string& text) { return forms::textWidth(font, text); };
}

// Fits the table into `width` from its left: the remark column (the last)
// is narrowed to what is left; at the smallest size the gaps between the
// columns give way, then the name, spec and remark columns give up width.
TableFit fitTableWidth(DeliveryNoteTable& note, RuledTable table, double size, double width) {
    const bool remark = note.hasRemarkColumn();
    table.lastColumn = note.columnCount() - (remark ? 2 : 1);
    table.textColumns = note.textColumns();
    const TableFit fit = fitRuledTableWidth(table, size, width, widthsAt,
                                            remark ? RemarkCaptionWithin(remarkCaptionWithin) : RemarkCaptionWithin());
    note.narrowRemarkColumn(fit.remarkCaption);
    return fit;
}

}  // namespace

void 主视窗::createDeliveryNoteControls() {
    重新列印窗.setBackColor(forms::rgb(214, 224, 255));
    长度记录.setAutoSize(true);
    长度记录.setFontName("宋体");
    长度记录.setVisible(false);
    长度记录.setTag("0");
}

void 主视窗::wireDeliveryNoteEvents() {
    重新列印.Click = [this](int i) { 重新列印_Click(i); };
    重新列印窗.MouseDown = [this](int b, int s, double x, double y) { 重新列印窗_MouseDown(b, s, x, y); };
    重新列印窗.MouseMove = [this](int b, int s, double x, double y) { 重新列印窗_MouseMove(b, s, x, y); };
}

void 主视窗::列印出货单() {
    const std::vector<int> layoutRows = layoutRowsOfSlot(printMemory[0]);
    if (layoutRows.empty()) {
        showExclamation("找不到 出货单列印格式，无法列印出货单", "列印提示");
        reprintPage = 0;
        重新列印窗.setVisible(false);
        恢复出售预设();
        return;
    }
    if (!printNotePages(layoutRows))
        showCritical("列印出货单失败 : " + forms::printer().lastError() +
                         "\r\n请检查印表机后，再点选 [重新列印] 中要列印的页",
                     "列印提示");
    重新列印窗.ZOrder(0);
    重新列印窗.setVisible(true);
}

// Lays the note out page by page.  Reprinting, the pages before the one
// whose button was pressed are composed and thrown away.  False when the
// printer failed to take the document.
bool 主视窗::printNotePages(const std::vector<int>& layoutRows) {
    using namespace layout_field;
    const PrintLayoutRecord& first = printLayouts[static_cast<std::size_t>(layoutRows.front())];
    const NoteTableSetup setup = noteTableSetup(first);
    std::vector<DeliveryNoteLine> lines;
    for (int j = 0; j < saleLineCount; ++j) {
        const auto k = static_cast<std::size_t>(j);
        lines.push_back({saleLineBarcodes[k], saleLineNames[k], saleLineSpecs[k], saleLineQuantities[k],
                         saleLineAmounts[k]});
    }
    DeliveryNoteTable note(charMid(settings[settingsElement::deliveryNoteItems], 2, 8), setup.remarkColumn,
                           std::move(lines));
    const NoteContext context{收费方式[1].Value(), noteCustomer(), dateText(today()), 会员卡号.Text(),
                              会员姓名.Text()};

    出货测试单.Move(45, 45, Width(), Height());
    // The paper is the sheet the layout was designed on, each position where the sheet shows it.
    const std::optional<PaperTwips> sheet = storedLayoutSheet(first[paperSize], first[paperOrientation]);
    const std::optional<double> sheetHeight =
        sheet ? std::optional<double>(sheet->height) : notePageHeight(first[paperSize], first[paperOrientation]);
    出货测试单.setHeight(sheetHeight.value_or(Height()));
    // The bottom line the designer showed on the sheet of this paper.
    const double bottomLine = sheetHeight ? bottomLineY(*sheetHeight, first[paperSize] == kDotMatrixPaperName)
                                          : std::numeric_limits<double>::infinity();
    const NotePaper paper = notePaper(first[paperSize], first[paperOrientation]);
    const double pageBottom =
        sheet ? sheet->height
              : std::min(出货测试单.Height(), forms::Printer::printableHeight(paper.paperSize, paper.orientation));
    const double pageWidth =
        sheet ? sheetPrintableRight(sheet->width) : forms::Printer::printableWidth(paper.paperSize, paper.orientation);

    RuledTable table;
    table.lastRow = note.lastRow();
    table.cell = [&note](int row, int column) { return note.cell(row, column); };
    table.textLeft = setup.left;
    table.textTop = setup.top;
    table.textDrop = setup.rowGap / 2 + 45;
    table.firstTrail = 60 + setup.columnGap;
    table.trail = 120 + setup.columnGap;
    table.trailGap = setup.columnGap;
    table.captionGap = setup.titleGap;
    table.ruled = setup.ruled;
    const TableFit fit = fitTableWidth(note, table, setup.textSize, pageWidth);
    if (!mayPrintFittedTable(fit)) return true;  // nothing printed, nothing failed
    const double textSize = fit.size;
    applyTableFit(table, fit);
    const double lineHeight = textSize == setup.textSize ? setup.lineHeight : tableLineHeight(textSize);
    长度记录.setFontSize(textSize);
    table.lastColumn = note.columnCount() - 1;
    table.measure = [this](const std::string& text) {
        const double width = forms::textWidth(长度记录.Font(), text);
        if (width > numberOf(长度记录.Tag())) 长度记录.setTag(numberText(width));
        return width;
    };
    table.rowHeight = lineHeight + setup.rowGap;

    TablePage where;
    where.footerOnEveryPage = true;
    where.footerLine = setup.totalLine;
    if (setup.totalLine)
        where.footerOf = [&note](int firstRow, int lastRow) { return pageTotalText(note.pageTotal(firstRow, lastRow)); };
    where.limit = sheetPageLimit(table, where, bottomLine, pageBottom,
                                 forms::textHeight(forms::Font{"宋体", textSize, true}, "总计金额"),
                                 labelBoxes(layoutRows, context));

    forms::Printer& out = forms::printer();
    const SheetPrintSetup printSetup{paper.paperSize, paper.orientation, sheet, sheetCopies(keptDeliveryNoteCopies())};
    for (int page = 1;; ++page) {
        setUpSheetPrint(out, printSetup);
        出货测试单.Cls();
        for (int row : layoutRows) {
            const PrintLayoutRecord& label = printLayouts[static_cast<std::size_t>(row)];
            const std::string text = labelTextToPrint(label[labelText], context);
            printLabel(出货测试单, label, text);
            printLabel(out, label, text);
        }
        useTableFont(出货测试单, textSize);
        useTableFont(out, textSize);
        长度记录.setTag("0");
        const LaidPage laid = printRuledTablePage(出货测试单, table, where);
        printRuledTablePage(out, table, where);

        const bool reprinted = reprintPage != 0 && 重新列印[reprintPage].Tag() == std::to_string(where.firstRow + 1);
        if (laid.endsTable || reprinted) break;
        where.firstRow = laid.lastRow;
        if (page + 1 <= kReprintButtons) {
            重新列印[page + 1].setVisible(true);
            重新列印[page + 1].setTag(std::to_string(where.firstRow + 1));
        }
        if (reprintPage != 0) out.KillDoc();
        else out.NewPage();
    }
    return out.EndDoc();
}

// The panel never prints a note without its sale.
void 主视窗::重新列印_Click(int index) {
    if (saleLineCount == 0) return closeReprintPanel();
    reprintPage = index;
    列印出货单();
}

void 主视窗::重新列印窗_MouseDown(int, int, double x, double y) {
    dragStartX = x;
    dragStartY = y;
}

void 主视窗::重新列印窗_MouseMove(int button, int, double x, double y) {
    if ((button & forms::kLeftButton) == 0) return;
    重新列印窗.Move(重新列印窗.Left() + x - dragStartX, 重新列印窗.Top() + y - dragStartY);
}

}  // namespace tallyro
