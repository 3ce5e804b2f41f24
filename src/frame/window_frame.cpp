#include "frame/window_frame.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "frame/figure_row.h"
#include "frame/startup_rules.h"
#include "platform/forms/control_metrics.h"

namespace tallyro {

using forms::rgb;

namespace {

void drawOutlines(forms::Surface& surface, double width, double height, const forms::Color* colours,
                  int count) {
    for (int k = 0; k < count; ++k) {
        const double inset = 15.0 * k, far = 15.0 * (k + 1);
        surface.Line(inset, inset, width - far, height - far, colours[k], forms::LineKind::Box);
    }
}

}  // namespace

void drawWindowFrame(forms::Surface& surface, double width, double height) {
    static const forms::Color kOutlines[4] = {rgb(0, 19, 140), rgb(0, 29, 160), rgb(0, 61, 220),
                                              rgb(128, 128, 128)};
    drawOutlines(surface, width, height, kOutlines, 4);
}

void drawPanelFrame(forms::Surface& surface, double width, double height) {
    static const forms::Color kOutlines[2] = {rgb(0, 48, 166), rgb(128, 128, 255)};
    drawOutlines(surface, width, height, kOutlines, 2);
}

void fitCaptionSize(forms::Label& label, double designSize, double room) {
    forms::Font design = label.Font();
    design.size = designSize;
    label.setFontSize(forms::fittingFontSize(design, label.Caption(), room));
}

double fitFigureSize(forms::Label& figure, double designSize, double room) {
    const double right = figure.Left() + figure.Width();
    fitCaptionSize(figure, designSize, room);
    const double width = std::max(room, forms::textWidth(figure.Font(), figure.Caption()));
    figure.Move(right - width, figure.Top(), width, figure.Height());
    return figure.Left();
}

void cutTextBefore(forms::Label& label, std::string_view text, double right) {
    const double room = std::max(0.0, right - label.Left());
    label.setCaption(forms::shortenedText(label.Font(), text, room));
    if (label.Width() > room) label.setWidth(room);
}

void fitWords(forms::Label& label, std::string_view text, double designSize, double room, int lines) {
    forms::Font font = label.Font();
    font.size = designSize;
    const double tallest = lines * forms::textHeight(font, "");
    const auto heightOf = [&](const std::string& part) { return forms::wrappedTextSize(font, part, room).height; };
    const std::string shown = forms::shortenedText(text, tallest, heightOf);
    // Wrapped first, so that no step sizes the label to one line's width.
    label.setWordWrap(true);
    label.setWidth(room);
    label.setFontSize(designSize);
    label.setAutoSize(true);
    label.setCaption(shown);
    label.setToolTipText(shown == text ? "" : std::string(text));
}

namespace {

// The control's text size stepped down from `designSize` until the text fits
// the control less its edges (pixels in all, across and down).
void fitControlText(forms::Control& control, std::string_view text, double designSize, int edgesAcross,
                    int edgesDown) {
    forms::Font design = control.Font();
    design.size = designSize;
    const double px = forms::kTwipsPerPixel;
    control.setFontSize(forms::fittingFontSize(design, text, control.Width() - edgesAcross * px,
                                               control.Height() - edgesDown * px));
}

// A text box's border, in pixels on each side.
int borderOf(const forms::TextBox& box) {
    return box.BorderStyle() == forms::BorderStyle::None ? 0 : forms::metrics::kSunkenBorder;
}

}  // namespace

void cutBoxText(forms::TextBox& box, std::string_view text) {
    const double edges = 2 * (borderOf(box) + forms::metrics::kEditMargin) * forms::kTwipsPerPixel;
    box.setText(forms::shortenedText(box.Font(), text, box.Width() - edges));
}

void fitTextSize(forms::TextBox& box, double designSize) {
    using namespace forms::metrics;
    const int border = borderOf(box);
    fitControlText(box, box.Text(), designSize, 2 * (border + kEditMargin), 2 * border);
}

void keepFiguresWhole(std::initializer_list<forms::TextBox*> boxes) {
    for (forms::TextBox* box : boxes) {
        const double designSize = box->FontSize();
        box->Change = [box, designSize, then = box->Change] {
            fitTextSize(*box, designSize);
            if (then) then();
        };
    }
}

void fitButtonCaption(forms::CommandButton& button, double designSize) {
    using namespace forms::metrics;
    fitControlText(button, button.Caption(), designSize, 2 * kButtonEdge, 2 * kButtonEdge);
}

void fitComboText(forms::ComboBox& combo, double designSize) {
    using namespace forms::metrics;
    fitControlText(combo, combo.Text(), designSize, 2 * kComboBorder + kComboArrow, 2 * kComboBorder);
}

void fitOptionCaption(forms::OptionButton& option, double designSize) {
    using namespace forms::metrics;
    const int edgesAcross = kTickBox + kTickGap;
    fitControlText(option, option.Caption(), designSize, edgesAcross, 0);
    // No readable size holds it on one line: it wraps at the option's own size.
    if (forms::textWidth(option.Font(), option.Caption()) > option.Width() - edgesAcross * forms::kTwipsPerPixel)
        option.setFontSize(designSize);
}

void keepChosenLineInView(forms::ListBox& list) {
    using namespace forms::metrics;
    const int chosen = list.ListIndex();
    if (chosen < 0) return;
    // The rows between the sunken edges, above a sideways scroll bar.
    const bool scrollsSideways = list.horizontalExtent() * forms::kTwipsPerPixel > list.Width();
    const double inside =
        list.Height() - (2 * kSunkenBorder + (scrollsSideways ? kScrollBar : 0)) * forms::kTwipsPerPixel;
    const int rows = std::max(1, static_cast<int>(inside / list.lineHeight()));
    if (chosen < list.TopIndex()) list.setTopIndex(chosen);
    else if (chosen >= list.TopIndex() + rows) list.setTopIndex(chosen - rows + 1);
}

namespace {

double centreOf(const forms::Control& control) { return control.Left() + control.Width() / 2; }

double pixelFloor(double twips) { return std::floor(twips / forms::kTwipsPerPixel) * forms::kTwipsPerPixel; }
double pixelCeil(double twips) { return std::ceil(twips / forms::kTwipsPerPixel) * forms::kTwipsPerPixel; }

// The twelve months' figures of a chart row: laid in columns from a first
// left, or centred on their months, and moved as the rules of the row ask.
// What a figure is (a label, a text box) its kind of row says.
class MonthFigures {
public:
    struct Row {
        std::array<double, 12> centres;
        double step, gap, rowLeft, rowRight;
        std::optional<double> firstLeft;  // none: each figure centred on its month
        // Where the even months may end when the row staggers (none: at
        // rowRight), so that the odd months' line alone keeps clear of what
        // follows the row.
        std::optional<double> evenLineRight;
    };
    explicit MonthFigures(Row row) : row_(std::move(row)) {}
    virtual ~MonthFigures() = default;

    // A month's figure as shown: its width, its height, its text's size,
    // its top, and the right edge what follows it on its line keeps clear of.
    virtual double width(int month) const = 0;
    virtual double height(int month) const = 0;
    virtual double size(int month) const = 0;
    virtual double top(int month) const = 0;
    virtual double right(int month) const = 0;
    // Whether its text reads on the screen at `size`.
    virtual bool readableAt(int month, double size) const = 0;
    // Steps its size down from `designSize` only as far as it must to be
    // at most `room` wide and, when `lineHeight` is given, that high.
    virtual void fit(int month, double designSize, double room, double lineHeight) const = 0;
    // Sets its left edge and top; on a line `lineHeight` high where the
    // row staggers (0: on the row's own line).
    virtual void place(int month, double left, double top, double lineHeight) const = 0;
    // Lays it in its own column, as the row is laid out.
    virtual void layInColumn(int month, double designSize, double top) const {
        fit(month, designSize, columnRoom(month), 0);
        place(month, laidLeft(month), top, 0);
    }
    // The room of a month's own column, `gap` short of the next figure.
    virtual double columnRoom(int month) const {
        if (row_.firstLeft)
            return (month == 12 ? row_.rowRight + row_.gap : laidLeft(month + 1)) - laidLeft(month) - row_.gap;
        // Towards a neighbour, up to `gap` short of where its own half begins;
        // at the row's ends, up to the end.
        const double before =
            month == 1 ? 2 * (centre(1) - row_.rowLeft) : centre(month) - centre(month - 1) - row_.gap;
        const double after =
            month == 12 ? 2 * (row_.rowRight - centre(12)) : centre(month + 1) - centre(month) - row_.gap;
        return std::min(before, after);
    }

    // The months end by `right`, the row's total standing after them;
    // staggered, the even months' line still ends where the row does.
    void endAt(double right) {
        if (!row_.evenLineRight) row_.evenLineRight = row_.rowRight;
        row_.rowRight = right;
    }

    double step() const { return row_.step; }
    double gap() const { return row_.gap; }
    double rowLeft() const { return row_.rowLeft; }
    double rowRight() const { return row_.rowRight; }
    double evenLineRight() const { return row_.evenLineRight.value_or(row_.rowRight); }
    double centre(int month) const { return row_.centres[static_cast<std::size_t>(month - 1)]; }
    double centredLeft(int month) const { return centre(month) - width(month) / 2; }
    double laidLeft(int month) const {
        return row_.firstLeft ? *row_.firstLeft + row_.step * (month - 1) : centredLeft(month);
    }
    bool fitsColumn(int month) const { return width(month) <= columnRoom(month) + 1e-6; }
    // Whether the figure, its left edge at `left`, lies within its own column.
    bool withinColumn(int month, double left) const {
        const double room = columnRoom(month);
        const double start = row_.firstLeft ? laidLeft(month) : centre(month) - room / 2;
        return left >= start - 1e-6 && left + width(month) <= start + room + 1e-6;
    }

    // The months' lefts along one line, each as near its wish as the others
    // and the row's ends allow.
    std::vector<double> spread(const std::vector<int>& months, const std::function<double(int)>& wished,
                               std::optional<double> right = std::nullopt) const {
        std::vector<FigureSpan> spans;
        for (int m : months) spans.push_back({wished(m), width(m)});
        return spreadFigures(spans, row_.gap, row_.rowLeft, right.value_or(row_.rowRight));
    }
    // Whether each figure's middle lies within `reach` of its month's.
    bool onTheirMonths(const std::vector<int>& months, const std::vector<double>& lefts, double reach) const {
        for (std::size_t k = 0; k < months.size(); ++k) {
            const double middle = lefts[k] + width(months[k]) / 2;
            if (std::abs(middle - centre(months[k])) > reach + 1e-6) return false;
        }
        return true;
    }
    void place(const std::vector<int>& months, const std::vector<double>& lefts, double top,
               double lineHeight) const {
        for (std::size_t k = 0; k < months.size(); ++k) place(months[k], lefts[k], top, lineHeight);
    }

private:
    Row row_;
};

// Figures that are labels sized to their captions.
class LabelFigures final : public MonthFigures {
public:
    LabelFigures(forms::ControlArray<forms::Label>& figures, Row row) : MonthFigures(std::move(row)), figures_(figures) {}

    double width(int month) const override { return figures_[month].Width(); }
    double height(int month) const override { return figures_[month].Height(); }
    double size(int month) const override { return figures_[month].FontSize(); }
    double top(int month) const override { return figures_[month].Top(); }
    double right(int month) const override { return figures_[month].Left() + figures_[month].Width(); }
    bool readableAt(int month, double size) const override {
        forms::Font font = figures_[month].Font();
        font.size = size;
        return forms::readableOnScreen(font, figures_[month].Caption());
    }
    void fit(int month, double designSize, double room, double lineHeight) const override {
        forms::Label& figure = figures_[month];
        forms::Font design = figure.Font();
        design.size = designSize;
        figure.setFontSize(forms::fittingFontSize(design, figure.Caption(), room, lineHeight));
    }
    void place(int month, double left, double top, double) const override { figures_[month].Move(left, top); }

private:
    forms::ControlArray<forms::Label>& figures_;
};

// Figures that are the texts of borderless boxes laid out in a row: a
// figure that fits its box keeps the box as laid out; a figure moved out
// of its column is as wide as its text with the box's margins, and its box
// as wide again as its neighbours' figures leave room, up to its own width
// as laid out, so it stays easy to click.
class BoxFigures final : public MonthFigures {
public:
    BoxFigures(const MonthBoxRow& boxes, Row row) : MonthFigures(std::move(row)), boxes_(boxes) {}

    double width(int month) const override {
        const forms::TextBox& box = boxes_.boxes[month];
        return forms::textWidth(box.Font(), box.Text()) + kMarginsAcross;
    }
    double height(int month) const override {
        const forms::TextBox& box = boxes_.boxes[month];
        return forms::textHeight(box.Font(), box.Text());
    }
    double size(int month) const override { return boxes_.boxes[month].FontSize(); }
    double top(int month) const override { return boxes_.boxes[month].Top(); }
    // The box's edge: it takes the clicks on it.
    double right(int month) const override { return boxes_.boxes[month].Left() + boxes_.boxes[month].Width(); }
    bool readableAt(int month, double size) const override {
        const forms::TextBox& box = boxes_.boxes[month];
        forms::Font font = box.Font();
        font.size = size;
        return forms::readableOnScreen(font, box.Text());
    }
    void fit(int month, double designSize, double room, double lineHeight) const override {
        forms::TextBox& box = boxes_.boxes[month];
        forms::Font design = box.Font();
        design.size = designSize;
        box.setFontSize(forms::fittingFontSize(design, box.Text(), room - kMarginsAcross, lineHeight));
    }
    void place(int month, double left, double top, double lineHeight) const override {
        boxes_.boxes[month].Move(left, top, width(month), lineHeight > 0 ? lineHeight : boxes_.height);
    }
    void layInColumn(int month, double designSize, double) const override {
        forms::TextBox& box = boxes_.boxes[month];
        box.Move(designLeft(month), boxes_.top, boxes_.width, boxes_.height);
        fitTextSize(box, designSize);
    }
    double columnRoom(int) const override { return boxes_.width; }

    // Once the figures have left their columns: each box widens, evenly
    // about its figure, into the room left to the figures beside it on its
    // line, and to the row's total where it stands there.
    void widenMovedBoxes(const forms::Label* total) const {
        struct Shown {
            int month;
            double left, right, top, bottom;
        };
        std::vector<Shown> shown;
        for (int m = 1; m <= 12; ++m) {
            const forms::TextBox& box = boxes_.boxes[m];
            shown.push_back({m, box.Left(), box.Left() + box.Width(), box.Top(), box.Top() + box.Height()});
        }
        for (const Shown& figure : shown) {
            double before = rowLeft(), after = rowRight();
            for (const Shown& other : shown) {
                if (other.month == figure.month || other.top != figure.top) continue;
                if (other.right <= figure.left) before = std::max(before, other.right + gap());
                if (other.left >= figure.right) after = std::min(after, other.left - gap());
            }
            const bool totalBeside = total && total->Left() >= figure.right && total->Top() < figure.bottom &&
                                     figure.top < total->Top() + total->Height();
            if (totalBeside) after = std::min(after, total->Left() - gap());
            const double middle = (figure.left + figure.right) / 2;
            const double half = std::min({boxes_.width / 2, middle - before, after - middle});
            const double width = std::max(figure.right - figure.left, pixelFloor(2 * half));
            forms::TextBox& box = boxes_.boxes[figure.month];
            box.Move(middle - width / 2, box.Top(), width, box.Height());
        }
    }

private:
    static constexpr double kMarginsAcross = 2 * forms::metrics::kEditMargin * forms::kTwipsPerPixel;
    double designLeft(int month) const { return boxes_.lefts[static_cast<std::size_t>(month - 1)]; }

    const MonthBoxRow& boxes_;
};

constexpr double kSizeStep = forms::kTwipsPerPixel / 20;  // one screen pixel, in points
constexpr double kNoLimit = 1e9;

double smallestSize(const MonthFigures& figures) {
    double smallest = kNoLimit;
    for (int m = 1; m <= 12; ++m) smallest = std::min(smallest, figures.size(m));
    return smallest;
}

// The ways a row's months can be laid, simplest first.
enum class Arrangement { Columns, NeighboursRoom, Staggered };

struct RowPlan {
    Arrangement arrangement;
    // The size of the row's smallest figure; taking the neighbours' room,
    // the size of the figures that leave their columns.
    double size;
};

// Each figure in its own column at the largest size that fits there; the
// smallest figure's size, none when one does not fit even at the smallest.
std::optional<double> layInColumns(const MonthFigures& figures, double designSize, double top) {
    bool everyOneFits = true;
    for (int m = 1; m <= 12; ++m) {
        figures.layInColumn(m, designSize, top);
        everyOneFits = everyOneFits && figures.fitsColumn(m) && figures.right(m) <= figures.rowRight() + 1e-6;
    }
    if (!everyOneFits) return std::nullopt;
    return smallestSize(figures);
}

bool withinRow(const MonthFigures& figures, const std::vector<int>& months, const std::vector<double>& lefts,
               std::optional<double> right = std::nullopt) {
    return lefts.front() >= figures.rowLeft() - 1e-6 &&
           lefts.back() + figures.width(months.back()) <= right.value_or(figures.rowRight()) + 1e-6;
}

// Each figure that fits its column at `size` or larger stays there, within
// its column; the others, drawn at `size`, which they must read at, are
// centred on their months and take the room their neighbours leave in
// their columns, each within a third of a column of its bar.
bool layInNeighboursRoom(const MonthFigures& figures, double designSize, double size, double top) {
    std::vector<bool> centred(13, false);
    for (int m = 1; m <= 12; ++m) {
        figures.layInColumn(m, designSize, top);
        if (!figures.fitsColumn(m) || figures.size(m) < size - 1e-9) {
            if (!figures.readableAt(m, size)) return false;
            figures.fit(m, size, kNoLimit, 0);
            centred[static_cast<std::size_t>(m)] = true;
        }
    }
    const std::vector<int> months = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const std::vector<double> lefts = figures.spread(months, [&](int m) {
        return centred[static_cast<std::size_t>(m)] ? figures.centredLeft(m) : figures.laidLeft(m);
    });
    if (!figures.onTheirMonths(months, lefts, figures.step() / 3) || !withinRow(figures, months, lefts)) return false;
    for (int m = 1; m <= 12; ++m)
        if (!centred[static_cast<std::size_t>(m)] && !figures.withinColumn(m, lefts[static_cast<std::size_t>(m - 1)]))
            return false;
    figures.place(months, lefts, top, 0);
    return true;
}

const std::vector<int> kStaggerLines[2] = {{1, 3, 5, 7, 9, 11}, {2, 4, 6, 8, 10, 12}};

// Odd months above, even months below, each line two columns to a figure
// and half the row's height, each figure at the largest size that fits
// there, nearer its own bar than any other; the smallest figure's size,
// none when one does not fit so even at the smallest.
std::optional<double> staggerMonthFigures(const MonthFigures& figures, double designSize, double roomTop,
                                          double roomBottom) {
    const double lineHeight = (roomBottom - roomTop) / 2;
    const double room = 2 * figures.step() - figures.gap();
    double tallest = 0;
    bool everyOneFits = true;
    for (int m = 1; m <= 12; ++m) {
        figures.fit(m, designSize, room, lineHeight);
        tallest = std::max(tallest, figures.height(m));
        everyOneFits = everyOneFits && figures.width(m) <= room + 1e-6 && figures.height(m) <= lineHeight + 1e-6;
    }
    const double upperTop = std::max(pixelCeil(roomTop), pixelFloor(roomTop + lineHeight - tallest));
    const auto centred = [&](int m) { return figures.centredLeft(m); };
    for (int line = 0; line < 2; ++line) {
        const double right = line == 0 ? figures.rowRight() : figures.evenLineRight();
        const std::vector<double> lefts = figures.spread(kStaggerLines[line], centred, right);
        everyOneFits = everyOneFits && withinRow(figures, kStaggerLines[line], lefts, right) &&
                       figures.onTheirMonths(kStaggerLines[line], lefts, figures.step() / 2);
        figures.place(kStaggerLines[line], lefts, upperTop + line * pixelCeil(tallest), pixelCeil(tallest));
    }
    if (!everyOneFits) return std::nullopt;
    return smallestSize(figures);
}

// The arrangement that shows the row's figures largest, by the size of
// its smallest figure, the simpler where two show it alike: a row keeps
// its columns unless its figures would show smaller there than moved.
RowPlan chooseArrangement(const MonthFigures& figures, double designSize, double top, double roomTop,
                          double roomBottom) {
    RowPlan best{Arrangement::Staggered, 0};
    const auto consider = [&](Arrangement arrangement, std::optional<double> size) {
        if (size && *size > best.size + 1e-9) best = {arrangement, *size};
    };
    consider(Arrangement::Columns, layInColumns(figures, designSize, top));
    // One line is worth trying only at sizes staggering does not beat.
    const std::optional<double> staggered = staggerMonthFigures(figures, designSize, roomTop, roomBottom);
    const double least = std::max(forms::kSmallestFittingSize, staggered.value_or(0));
    for (double size = designSize; size > best.size + 1e-9 && size >= least - 1e-9; size -= kSizeStep) {
        if (layInNeighboursRoom(figures, designSize, size, top)) {
            consider(Arrangement::NeighboursRoom, size);
            break;
        }
    }
    consider(Arrangement::Staggered, staggered);
    return best;
}

// Lays the row's months the way that shows them largest; where none fits
// even at the smallest size, they stagger.  The arrangement laid.
RowPlan fitMonthLine(const MonthFigures& figures, double designSize, double top, double roomTop, double roomBottom) {
    const RowPlan plan = chooseArrangement(figures, designSize, top, roomTop, roomBottom);
    switch (plan.arrangement) {
    case Arrangement::Columns: layInColumns(figures, designSize, top); break;
    case Arrangement::NeighboursRoom: layInNeighboursRoom(figures, designSize, plan.size, top); break;
    case Arrangement::Staggered: staggerMonthFigures(figures, designSize, roomTop, roomBottom); break;
    }
    return plan;
}

// A line of the row as its months were laid: its top, the height a figure
// may take on it (0: the row's own line, as high as the total is) and where
// its figures end.
struct FigureLine {
    double top, height, figuresRight;
};

const std::vector<int> kAllMonths = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

std::vector<FigureLine> linesOf(const MonthFigures& figures, Arrangement arrangement, double top, double roomBottom) {
    const auto rightOf = [&](const std::vector<int>& months) {
        double right = 0;
        for (int m : months) right = std::max(right, figures.right(m));
        return right;
    };
    if (arrangement != Arrangement::Staggered) return {{top, 0, rightOf(kAllMonths)}};
    const double upper = figures.top(1), lower = figures.top(2);
    return {{upper, lower - upper, rightOf(kStaggerLines[0])}, {lower, roomBottom - lower, rightOf(kStaggerLines[1])}};
}

bool meet(double left, double top, double width, double height, const forms::Control& other) {
    return left < other.Left() + other.Width() && other.Left() < left + width && top < other.Top() + other.Height() &&
           other.Top() < top + height;
}

// A row's total at the sizes it may show at.
class TotalFigure {
public:
    TotalFigure(const RowTotal& total, double designSize)
        : total_(total), font_(total.label.Font()), designSize_(designSize),
          leastReadable_(forms::fittingFontSize(at(designSize), caption(), 0)) {}

    const RowTotal& total() const { return total_; }
    double leastReadable() const { return leastReadable_; }
    // From its design size down to the smallest it reads at.
    std::vector<double> sizes() const {
        std::vector<double> sizes;
        for (double size = designSize_; size >= leastReadable_ - 1e-9; size -= kSizeStep) sizes.push_back(size);
        return sizes;
    }
    double width(double size) const { return forms::textWidth(at(size), caption()); }
    double height(double size) const { return forms::textHeight(at(size), caption()); }
    // Where it starts at `size` in its own place: ending at its right edge
    // when it is right-aligned, else from its left where it fits there.
    double ownLeft(double size) const {
        const double end = total_.right - width(size);
        return total_.label.Alignment() == forms::Alignment::Right ? end : std::min(total_.left, end);
    }
    // Where the months end to leave it room at `size`.
    double monthsEnd(double size, double gap) const {
        return std::min(total_.left, total_.right - width(size)) - gap;
    }
    // The largest size it fits at after the figures of `line`.
    double largestOn(const FigureLine& line, double gap) const {
        return forms::fittingFontSize(at(designSize_), caption(), total_.right - line.figuresRight - gap, line.height);
    }

private:
    const std::string& caption() const { return total_.label.Caption(); }
    forms::Font at(double size) const {
        forms::Font font = font_;
        font.size = size;
        return font;
    }

    const RowTotal& total_;
    forms::Font font_;
    double designSize_, leastReadable_;
};

// The total on the line that lets it show largest, after that line's last
// figure and clear of its heading: from its own place where it fits there,
// else further left, by what it lacks; the upper line where both show it
// alike.  The size it is shown at.
double placeRowTotal(const MonthFigures& figures, Arrangement arrangement, const TotalFigure& total, double top,
                     double roomBottom) {
    const double gap = figures.gap();
    const RowTotal& row = total.total();
    const auto leftOn = [&](const FigureLine& line, double size) {
        return std::max(line.figuresRight + gap, total.ownLeft(size));
    };
    const std::vector<FigureLine> lines = linesOf(figures, arrangement, top, roomBottom);
    const FigureLine* chosen = nullptr;
    double chosenSize = 0;
    for (const FigureLine& line : lines) {
        const double size = total.largestOn(line, gap);
        const double left = leftOn(line, size);
        if (left + total.width(size) > row.right + 1e-6) continue;
        if (row.heading && meet(left, line.top, total.width(size), total.height(size), *row.heading)) continue;
        if (size > chosenSize + 1e-9) {
            chosen = &line;
            chosenSize = size;
        }
    }
    if (!chosen) {
        // Where no line shows it clear of its heading: the last line that
        // leaves it room, the odd months' line at the least.
        chosen = &lines.back();
        for (const FigureLine& line : lines)
            if (line.figuresRight + gap + total.width(total.leastReadable()) <= row.right + 1e-6) chosen = &line;
        chosenSize = total.largestOn(*chosen, gap);
    }
    row.label.setFontSize(chosenSize);
    row.label.Move(leftOn(*chosen, chosenSize), chosen->top);
    return chosenSize;
}

// Lays the row's months and its total after them.  The months make the
// total room before they step down as far as it would: the total steps
// down from its design size, the months ending later for each step, until
// they show as large as it; of the rooms so tried, the one that shows the
// row's smallest figure largest, then its months, then the total.  The
// size of the row's smallest figure, the total's included.
RowPlan fitMonthsAndTotal(MonthFigures& figures, const RowTotal& row, double designSize, double top, double roomTop,
                          double roomBottom) {
    const TotalFigure total(row, designSize);
    struct Laid {
        Arrangement arrangement;
        double months, total, end;
        double smallest() const { return std::min(months, total); }
        bool beats(const Laid& other) const {
            const auto rank = [](const Laid& laid) { return std::array{laid.smallest(), laid.months, laid.total}; };
            const std::array mine = rank(*this), theirs = rank(other);
            for (std::size_t k = 0; k < mine.size(); ++k)
                if (std::abs(mine[k] - theirs[k]) > 1e-9) return mine[k] > theirs[k];
            return false;
        }
    };
    const double rowRight = figures.rowRight();
    const auto layEndingAt = [&](double end) {
        figures.endAt(end);
        const RowPlan months = fitMonthLine(figures, designSize, top, roomTop, roomBottom);
        return Laid{months.arrangement, months.size, placeRowTotal(figures, months.arrangement, total, top, roomBottom),
                    end};
    };
    std::optional<Laid> best, last;
    for (double size : total.sizes()) {
        const double end = std::min(rowRight, total.monthsEnd(size, figures.gap()));
        if (last && std::abs(end - last->end) < 1e-6) continue;  // the same room: the same row
        last = layEndingAt(end);
        if (!best || last->beats(*best)) best = last;
        // Months that show as large as the total here gain nothing from
        // more room at its cost.
        if (last->months >= size - 1e-9) break;
    }
    if (std::abs(last->end - best->end) > 1e-6) layEndingAt(best->end);
    return {best->arrangement, best->smallest()};
}

}  // namespace

void fitMonthFigures(const MonthFigureRow& row, double designSize, double gap) {
    // Staggered, only the odd months' line need leave the total room: the
    // even months may run on to the row's end.
    LabelFigures figures(row.figures, {barCentres(row.bars), row.step, gap, row.title.Left() + row.title.Width() + gap,
                                       row.totalRight, row.firstLeft, row.totalRight});
    fitMonthsAndTotal(figures, {row.figures[0], &row.totalHeading, row.totalLeft, row.totalRight}, designSize, row.top,
                      row.roomTop, row.roomBottom);
}

double fitCentredFigures(const CentredFigureRow& row, double designSize, double gap) {
    LabelFigures figures(row.figures, {row.centres, row.step, gap, row.rowLeft, row.rowRight, std::nullopt, std::nullopt});
    if (row.total) return fitMonthsAndTotal(figures, *row.total, designSize, row.top, row.roomTop, row.roomBottom).size;
    return fitMonthLine(figures, designSize, row.top, row.roomTop, row.roomBottom).size;
}

double fitMonthBoxes(const MonthBoxRow& row, double designSize, double gap) {
    std::array<double, 12> centres{};
    for (std::size_t i = 0; i < centres.size(); ++i) centres[i] = row.lefts[i] + row.width / 2;
    const double step = (row.lefts[11] - row.lefts[0]) / 11;
    BoxFigures figures(row, {centres, step, gap, row.rowLeft, row.rowRight, std::nullopt, std::nullopt});
    const RowPlan laid = row.total ? fitMonthsAndTotal(figures, *row.total, designSize, row.top, row.roomTop, row.roomBottom)
                                   : fitMonthLine(figures, designSize, row.top, row.roomTop, row.roomBottom);
    if (laid.arrangement != Arrangement::Columns) figures.widenMovedBoxes(row.total ? &row.total->label : nullptr);
    return laid.size;
}

std::array<double, 12> barCentres(const forms::ControlArray<forms::Image>& bars) {
    std::array<double, 12> centres{};
    for (int m = 1; m <= 12; ++m) centres[static_cast<std::size_t>(m - 1)] = centreOf(bars[m]);
    return centres;
}

double widenChartPanel(const ChartPanel& chart, double right) {
    // The panel keeps a window frame's width of room to its container's edge.
    constexpr double kContainerMargin = 120;
    const double containerRight = chart.panel.Parent()->Width() - kContainerMargin;
    const double growthRoom = std::max(0.0, containerRight - chart.panel.Left() - chart.panelWidth);
    const double growth = std::clamp(right - chart.areaWidth, 0.0, growthRoom);
    const double panelWidth = chart.panelWidth + growth;
    if (panelWidth != chart.panel.Width()) {
        chart.close.setLeft(chart.close.Left() + panelWidth - chart.panel.Width());
        chart.panel.setWidth(panelWidth);
        chart.panel.Cls();
        drawWindowFrame(chart.panel, panelWidth, chart.panel.Height());
    }
    chart.area.setWidth(chart.areaWidth + growth);
    return chart.area.Width();
}

void setUpHintStrip(forms::PictureBox& strip, forms::Image& background, forms::Label& shadow,
                    forms::Label& hint, double top, double width) {
    strip.Move(40, top, width, 345);
    strip.setBackColor(rgb(192, 192, 255));
    background.Move(1440, 0, width - 1440, 345);
    background.setStretch(true);
    background.setPicture(forms::Picture::filled(forms::PixelSize::fromTwips(width - 1440, 345), rgb(214, 214, 255)));
    for (forms::Label* label : {&shadow, &hint}) {
        label->setBackStyle(0);
        label->setAutoSize(true);
        label->setFontName("宋体");
        label->setFontSize(9);  // fits the 345-twip strip
    }
    shadow.Move(1575, 90, 9000, 255);
    shadow.setForeColor(rgb(192, 192, 192));
    hint.Move(1560, 75, 9000, 255);
    hint.setForeColor(rgb(192, 0, 0));
}

void createShadowPieces(forms::ControlArray<forms::Image>& pieces) {
    for (int k = 0; k <= 6; ++k) {
        forms::Image& piece = pieces.add(k);
        piece.Move(0, 0, 60, 60);  // the edges take the panel's length when placed
        piece.setStretch(true);
        piece.setPicture(forms::Picture::filled(forms::PixelSize(4, 4), rgb(90, 110, 190)));
        piece.setVisible(false);
    }
}

void placeShadowPieces(forms::ControlArray<forms::Image>& pieces, const forms::Control& framed) {
    const double top = framed.Top(), left = framed.Left(), width = framed.Width(),
                 height = framed.Height();
    forms::Image* p = &pieces[0];
    p->Move(left - 15, top - p->Height(), width + 15, p->Height());
    p = &pieces[1];
    p->Move(left, top + height, width, p->Height());
    p = &pieces[2];
    p->Move(left - p->Width(), top - 15, p->Width(), height + 15);
    p = &pieces[3];
    p->Move(left + width, top, p->Width(), height);
    pieces[4].Move(left - 45, top + height);
    pieces[5].Move(left + width - 60, top + height);
    pieces[6].Move(left + width, top - pieces[6].Height());
    for (int k = 0; k <= 6; ++k) pieces[k].setVisible(true);
}

forms::Label& placeCaption(forms::Label& label, std::string caption, double left, double top) {
    label.setBackStyle(0);
    label.setAutoSize(true);
    label.setCaption(std::move(caption));
    label.Move(left, top);
    return label;
}

void showPlainFace(forms::PictureBox& box) {
    box.setPicture(forms::图库::drawButton("", forms::ButtonFace::Normal, box.Width(), box.Height()));
}

void showFace(forms::Image& button, std::string_view picture) {
    button.setPicture(forms::图库::picture(picture));
}

void restTitleButtons(forms::Image& close, forms::Image& maximise, forms::Image& minimise) {
    showFace(close, "关闭暗");
    showFace(maximise, "放大_凸");
    showFace(minimise, "缩小_凸");
}

void titleButtonsTakeMouseOnly(forms::Image& close, forms::Image& maximise, forms::Image& minimise) {
    for (forms::Image* button : {&close, &maximise, &minimise}) button->setTabStop(false);
}

int screenHeightPixels() {
    return screenWidthPixels(forms::Screen::Height(), forms::Screen::TwipsPerPixelY());
}

}  // namespace tallyro
