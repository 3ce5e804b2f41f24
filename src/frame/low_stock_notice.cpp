/*
 * Turns stock rows into text lines and steps two independent counters over them. A scan must come
 * first, since it fills the lines that rotation walks and sets the blink step that colouring
 * reads.
 */
#include "frame/low_stock_notice.h"

#include "platform/number.h"

namespace tallyro {

namespace {

constexpr unsigned rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Blink step n uses entry n - 1: steps 1 to 4 darken from full red, step 5 jumps to pale pink, and
// 6 to 10 deepen back towards red.
const unsigned kBlinkColours[10] = {
    rgb(255, 0, 0),     rgb(220, 0, 0),     rgb(185, 0, 0),     rgb(150, 0, 0),
    rgb(255, 212, 212), rgb(255, 177, 177), rgb(255, 142, 142), rgb(255, 107, 107),
    rgb(255, 72, 72),   rgb(255, 37, 37),
};

}  // namespace

bool LowStockNotice::scan(const std::vector<LowStockRow>& rows) {
    lines_.clear();
    // A new scan starts the rotation afresh, so no line of an earlier scan
    // (an item that may no longer be low) is announced.
    rotation_ = 0;
    blink_ = 0;
    for (const LowStockRow& row : rows) {
        if (row.quantity.empty() || row.lowStockLevel.empty()) continue;
        // Equality counts as low: level 5 with quantity 5 is listed.
        if (numberOf(row.lowStockLevel) >= numberOf(row.quantity))
            lines_.push_back(row.name + " " + row.spec + " 库存量不足");
        if (static_cast<int>(lines_.size()) >= kMaxLines) break;
    }
    if (!lines_.empty()) blink_ = 1;
    return !lines_.empty();
}

std::string LowStockNotice::rotate() {
    if (lines_.empty()) return {};
    if (rotation_ >= static_cast<int>(lines_.size())) rotation_ = 0;
    std::string line = lines_[static_cast<std::size_t>(rotation_)];
    blink_ = 1;
    ++rotation_;
    // Wrapping here keeps the index valid between calls: three lines give 0, 1, 2, 0.
    if (rotation_ > static_cast<int>(lines_.size()) - 1) rotation_ = 0;
    return line;
}

bool LowStockNotice::blink(unsigned& colour) {
    if (blink_ < 1 || blink_ > 10) return false;
    colour = kBlinkColours[blink_ - 1];
    blink_ = blink_ == 10 ? 1 : blink_ + 1;
    return true;
}

}  // namespace tallyro
