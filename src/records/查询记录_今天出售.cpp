// The shown receipt drawn on `统计表格`: a ruled table of its lines, every
// second row banded in the settings' colour scheme, each column as wide as
// its widest text, and a mark on each line that opens the delete/return box.
#include "platform/number.h"
#include "records/查询记录.h"
#include "stores/settings_store.h"
#include "stores/text_routines.h"

namespace tallyro {

using forms::rgb;

namespace {

constexpr double kWorkingWidth = 30000;
constexpr double kInset = 45;
constexpr double kFirstText = 90;
constexpr double kColumnMargin = 120;
constexpr double kEdge = 15;
constexpr double kMarkLeft = 380;
constexpr forms::Color kRule = rgb(0, 0, 0);

// The band colour of the stored scheme ("" counts 0); none for another value.
std::optional<forms::Color> bandColour() {
    static constexpr forms::Color kBands[5] = {rgb(218, 218, 218), rgb(255, 177, 177), rgb(255, 255, 142),
                                               rgb(226, 177, 255), rgb(177, 255, 177)};
    const double scheme = numberOf(settings[settingsElement::tableColourScheme]);
    for (int k = 0; k < 5; ++k)
        if (scheme == k) return kBands[k];
    return std::nullopt;
}

// The mark's size: the table's, or as much smaller as keeps the mark, from
// its place below the row's top, inside its row.
double markSize(double tableSize) {
    return forms::fittingFontSize({"宋体", tableSize, true}, "╳", kWorkingWidth, 换算列印行高(tableSize) - kInset);
}

}  // namespace

void 查询记录::今天出售记录() {
    const double size = numberOf(文字大小.Text());
    统计表格.setVisible(false);
    统计表格.setFontName("宋体");
    统计表格.setFontSize(size);
    统计表格.setFontBold(false);
    长度记录.setTag("0");
    长度记录.setFontSize(size);
    统计表格.Cls();
    for (int k : 移除商品.indices()) {
        移除商品[k].setVisible(false);
        移除商品[k].setFontSize(markSize(size));
    }
    drawReceiptTable(receiptTable(receiptDay, static_cast<int>(numberOf(显示笔数.Tag()))), 换算列印行高(size));
    显示笔数.setCaption("显示笔数 " + 显示笔数.Tag());
    统计表格.setVisible(true);
    卷轴分析();
}

// Grid row i (from 1) is the table's row i - 1; the row after the last line
// is drawn empty and cut off at the end.
void 查询记录::drawReceiptTable(const ReceiptTable& table, double h) {
    const int r = static_cast<int>(table.rows.size()) + 1;
    const double ruleBottom = kInset + r * h - 60;
    统计表格.setHeight(h * r + 360);
    统计表格.setWidth(kWorkingWidth);
    if (const std::optional<forms::Color> band = bandColour())
        for (int i = 1; i <= r; i += 2)
            统计表格.Line(0, (i - 1) * h, kWorkingWidth, i * h, *band, forms::LineKind::FilledBox);

    double x = kFirstText;
    统计表格.Line(0, 0, 0, ruleBottom, kRule);
    for (std::size_t column = 0; column < 6; ++column) {
        if (column > 0) x += kColumnMargin;
        长度记录.setTag("0");
        for (int i = 1; i <= r; ++i) {
            const std::string text = i < r ? table.rows[static_cast<std::size_t>(i - 1)][column] : std::string();
            统计表格.setCurrentX(x);
            统计表格.setCurrentY(kInset + (i - 1) * h);
            统计表格.Print(text, false);
            长度记录.setCaption(text);
            if (长度记录.Width() > numberOf(长度记录.Tag())) 长度记录.setTag(numberText(长度记录.Width()));
        }
        x += numberOf(长度记录.Tag()) + kColumnMargin;
        统计表格.Line(x, 0, x, ruleBottom, kRule);
    }
    for (int i = 0; i <= r; ++i) 统计表格.Line(0, i * h, x, i * h, kRule);

    for (std::size_t k = 0; k < table.lineIndices.size(); ++k) {
        forms::Label& mark = receiptMark(static_cast<int>(k));
        mark.setTag(std::to_string(table.lineIndices[k]));
        mark.Move(kMarkLeft, h + kInset + static_cast<double>(k) * h);
        mark.setVisible(true);
        mark.ZOrder(0);
    }
    统计表格.setWidth(x + kEdge);
    统计表格.setHeight((r - 1) * h + kEdge);
}

// A receipt longer than the marks made so far gets more, like the first.
forms::Label& 查询记录::receiptMark(int k) {
    if (!移除商品.exists(k)) {
        forms::Label& mark = 移除商品.Load(k);
        mark.setFontSize(markSize(统计表格.FontSize()));
    }
    return 移除商品[k];
}

}  // namespace tallyro
