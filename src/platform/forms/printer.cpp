#include "platform/forms/printer.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>

#include "platform/forms/detail/qt_bridge.h"
#include "platform/forms/fonts.h"
#include "platform/services.h"

namespace tallyro::forms {

namespace {

struct PaperTwips {
    double width, height;
};

PaperTwips portraitPaper(int size) {
    switch (size) {
        case paper::Letter: return {12240, 15840};
        case paper::A3: return {16838, 23811};
        case paper::A5: return {8391, 11906};
        case paper::B5: return {10319, 14571};
        default: return {11906, 16838};
    }
}

PaperTwips paperOf(int size, int orientation) {
    const PaperTwips upright = portraitPaper(size);
    return orientation == kLandscape ? PaperTwips{upright.height, upright.width} : upright;
}

QPageSize::PageSizeId qtPaper(int size) {
    switch (size) {
        case paper::Letter: return QPageSize::Letter;
        case paper::A3: return QPageSize::A3;
        case paper::A5: return QPageSize::A5;
        case paper::B5: return QPageSize::JisB5;  // the "B5" of the paper choices, 182 x 257 mm
        default: return QPageSize::A4;
    }
}

Printer* installedPrinter = nullptr;

}  // namespace

// ---- Printer --------------------------------------------------------------------

Printer::Printer() = default;
Printer::~Printer() = default;

void Printer::setOrientation(int orientation) {
    orientation_ = orientation == kLandscape ? kLandscape : kPortrait;
}

void Printer::setPaperSize(int size) { paperSize_ = size; }

void Printer::setSheetPaper(double width, double height) {
    sheetWidth_ = width;
    sheetHeight_ = height;
}

double Printer::Width() const { return onSheet() ? sheetWidth_ : paperOf(paperSize_, orientation_).width; }

double Printer::Height() const { return onSheet() ? sheetHeight_ : paperOf(paperSize_, orientation_).height; }

double Printer::printableWidth(int paperSize, int orientation) {
    return paperOf(paperSize, orientation).width - 2 * kUnprintableMargin;
}

double Printer::printableHeight(int paperSize, int orientation) {
    return paperOf(paperSize, orientation).height - 2 * kUnprintableMargin;
}

void Printer::drawingChanged(const DrawOp* added) {
    if (added) started_ = true;
}

void Printer::NewPage() {
    started_ = true;
    pages_.push_back(PrintedPage{drawOps()});
    mutableOps().clear();
    setCurrentX(0);
    setCurrentY(0);
}

bool Printer::EndDoc() {
    lastError_.clear();
    if (!started_) {
        resetDocument();
        return true;
    }
    PrintedDocument document;
    document.pages = pages_;
    document.pages.push_back(PrintedPage{drawOps()});
    document.copies = copies_;
    document.orientation = orientation_;
    document.paperSize = paperSize_;
    document.sheetWidth = sheetWidth_;
    document.sheetHeight = sheetHeight_;
    resetDocument();
    std::string error;
    if (deliver(document, error)) return true;
    lastError_ = error.empty() ? std::string("列印失败") : error;
    return false;
}

void Printer::KillDoc() { resetDocument(); }

// The next document starts from the default paper, orientation and copies,
// whatever the last one was printed on: each print sets what it needs.
void Printer::resetDocument() {
    copies_ = 1;
    orientation_ = kPortrait;
    paperSize_ = paper::A4;
    sheetWidth_ = sheetHeight_ = 0;
    started_ = false;
    pages_.clear();
    mutableOps().clear();
    setCurrentX(0);
    setCurrentY(0);
}

std::vector<std::string> Printer::Fonts() const { return installedFontFamilies(); }

Printer& printer() {
    if (installedPrinter) return *installedPrinter;
    static QtPrinter qtPrinter;
    return qtPrinter;
}

void setPrinter(Printer* printer) { installedPrinter = printer; }

// ---- Recording printer ---------------------------------------------------------------

RecordingPrinter::RecordingPrinter() : previous_(installedPrinter) { installedPrinter = this; }
RecordingPrinter::~RecordingPrinter() { installedPrinter = previous_; }

bool RecordingPrinter::deliver(const PrintedDocument& document, std::string& error) {
    if (!failure_.empty()) {
        error = std::move(failure_);
        failure_.clear();
        return false;
    }
    documents_.push_back(document);
    return true;
}

// ---- Qt printer -------------------------------------------------------------------------

namespace {

std::string newPdfPath() {
    DateTime t = now();
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d_%02d%02d%02d", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    std::string base = programFolder() + "/列印文件_" + stamp;
    std::string path = base + ".pdf";
    for (int n = 2; QFileInfo::exists(detail::qs(path)); ++n) path = base + "_" + std::to_string(n) + ".pdf";
    return path;
}

// The page a document is printed on: its paper, or for a sheet's print a
// page of the sheet's own size, named as the paper it stands for.
QPageLayout pageLayoutOf(const PrintedDocument& document) {
    const bool landscape = document.orientation == kLandscape;
    const auto orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    if (!document.onSheet()) return QPageLayout(QPageSize(qtPaper(document.paperSize)), orientation, QMarginsF());
    // Twips are twentieths of a point; the page size is given upright.
    QSizeF upright(document.sheetWidth / 20, document.sheetHeight / 20);
    if (landscape) upright.transpose();
    const QString name = document.paperSize == paper::User ? QString() : QPageSize(qtPaper(document.paperSize)).name();
    const QPageSize page(upright, QPageSize::Point, name, QPageSize::ExactMatch);
    return QPageLayout(page, orientation, QMarginsF());
}

// The pages to paint: a PDF cannot ask for copies, so it holds each copy,
// set after set; a printer makes its copies itself.
std::vector<const PrintedPage*> pagesToPaint(const PrintedDocument& document, bool toPdf) {
    std::vector<const PrintedPage*> pages;
    const int sets = toPdf ? std::max(1, document.copies) : 1;
    for (int set = 0; set < sets; ++set)
        for (const PrintedPage& page : document.pages) pages.push_back(&page);
    return pages;
}

// The page's size as the document lies, in points.  Qt's PDF writer can
// round a page to whole points: A5's sheet of 8350 twips, 417.5 points,
// would be 418 wide.
QSizeF pagePoints(const PrintedDocument& document) {
    return {document.sheetWidth / 20, document.sheetHeight / 20};
}

// Writes each page's exact size over the rounded one the writer put in the
// file.  The exact figures take no more room than the rounded ones (the
// writer sets six decimals and rounding never drops a digit), and blanks
// fill what they leave, so no offset in the file's cross-reference table
// moves.
bool writeExactPageSize(const std::string& path, QSizeF points) {
    QFile file(detail::qs(path));
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    static const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[([^\\]]*)\\]"));
    const QByteArray exact = "0 0 " + QByteArray::number(points.width(), 'f', 6) + ' ' +
                             QByteArray::number(points.height(), 'f', 6);
    bool changed = false;
    for (QRegularExpressionMatchIterator it = mediaBox.globalMatch(QString::fromLatin1(bytes)); it.hasNext();) {
        const QRegularExpressionMatch box = it.next();
        const qsizetype room = box.capturedLength(1);
        if (exact.size() > room) return false;
        bytes.replace(box.capturedStart(1), room, exact + QByteArray(room - exact.size(), ' '));
        changed = true;
    }
    if (!changed) return true;
    return file.seek(0) && file.write(bytes) == bytes.size();
}

}  // namespace

QtPrinter::QtPrinter() = default;
QtPrinter::~QtPrinter() = default;

bool QtPrinter::deliver(const PrintedDocument& document, std::string& error) {
    QPrinter output(QPrinter::HighResolution);
    QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
    bool toPdf = !pdfFile_.empty() || defaultPrinter.isNull();
    lastPdf_.clear();
    if (toPdf) {
        lastPdf_ = pdfFile_.empty() ? newPdfPath() : pdfFile_;
        output.setOutputFormat(QPrinter::PdfFormat);
        output.setOutputFileName(detail::qs(lastPdf_));
    } else {
        output.setPrinterName(defaultPrinter.printerName());
        output.setCopyCount(document.copies);
        output.setCollateCopies(true);  // copies of a document of many pages come as whole sets
    }
    output.setFullPage(true);
    output.setPageLayout(pageLayoutOf(document));
    QPainter painter;
    if (!painter.begin(&output)) {
        error = toPdf ? "无法写入列印文件 : " + lastPdf_ : std::string("无法开启印表机");
        return false;
    }
    const double scale = output.resolution() / 1440.0;
    // A sheet's print counts from the paper's corner, any other from the printable area's.
    const double origin = document.onSheet() ? 0 : Printer::kUnprintableMargin * scale;
    const std::vector<const PrintedPage*> pages = pagesToPaint(document, toPdf);
    for (std::size_t page = 0; page < pages.size(); ++page) {
        if (page > 0 && !output.newPage()) {
            error = "列印换页失败";
            painter.end();
            return false;
        }
        painter.save();
        painter.translate(origin, origin);
        detail::paintOps(painter, pages[page]->ops, scale, QRect());
        painter.restore();
    }
    if (!painter.end()) {
        error = "列印失败";
        return false;
    }
    if (toPdf && document.onSheet() && !writeExactPageSize(lastPdf_, pagePoints(document))) {
        error = "无法写入列印文件 : " + lastPdf_;
        return false;
    }
    if (toPdf && pdfFile_.empty())
        showInformation("找不到印表机，列印文件已存成 PDF 档案 :\r\n" + lastPdf_, "列印提示");
    return true;
}

}  // namespace tallyro::forms
