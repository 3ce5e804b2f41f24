/*
 * Turns the four splitter positions into settings text and back, and limits where a bar may be
 * dragged. Each function works on its arguments alone and keeps no state. The layout text and
 * barsInsideWindow share one order of positions: monthly top, records top, middle left, right
 * left.
 */
#include "purchases/panel_splitters.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/number.h"

namespace tallyro {

std::string singleText(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7g", static_cast<double>(value));
    return numberText(numberOf(buffer));
}

std::string splitterLayoutText(const std::array<float, 4>& positions) {
    std::string text;
    for (float position : positions) {
        if (!text.empty()) text += ' ';
        text += singleText(position);
    }
    return text;
}

std::optional<std::array<float, 4>> parseSplitterLayout(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        const std::size_t blank = text.find(' ', start);
        // At the last piece blank is npos, which substr takes as the rest of the text. Two blanks
        // in a row, or one at either end, make an empty piece, so "1 2 3 4 " has five pieces and
        // is refused.
        pieces.push_back(text.substr(start, blank == std::string_view::npos ? blank : blank - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    if (pieces.size() != 4) return std::nullopt;
    std::array<float, 4> positions{};
    for (std::size_t i = 0; i < 4; ++i) positions[i] = static_cast<float>(numberOf(pieces[i]));
    return positions;
}

bool widthMoveAllowed(float panelWidth, float narrowest, float panelRightPlusBar, float windowWidth,
                      float start, float x) {
    // A panel that is both narrowest and at the window's edge matches neither test, so it may move
    // either way.
    if (panelWidth <= narrowest && panelRightPlusBar < windowWidth) return x > start;
    if (panelWidth > narrowest && panelRightPlusBar >= windowWidth) return x < start;
    return true;
}

float clampMiddleBarLeft(float left, float barWidth, float recordsWidth, float windowWidth) {
    // With a bar of 45, a records panel of 5775 and a window of 12000, the limit is 12000 - 6075 =
    // 5925. The leftmost place is applied afterwards and so wins: a window of 11000 gives 4925,
    // raised to 5655.
    if (left + barWidth + recordsWidth + kRightBarRoom > windowWidth)
        left = windowWidth - (recordsWidth + barWidth + kRightBarRoom);
    if (left < kWidthBarALeftmost) left = kWidthBarALeftmost;
    return left;
}

float clampHeightBarTop(float top, float barHeight, float windowHeight) {
    if (top < kHeightBarDesignTop) top = kHeightBarDesignTop;
    // Here the window's bottom is applied last and wins over the design place: a window 8000 high
    // with a bar of 45 gives 7955.
    if (top + barHeight > windowHeight) top = windowHeight - barHeight;
    return top;
}

std::array<float, 4> barsInsideWindow(std::array<float, 4> positions, float barWidth, float barHeight,
                                      float windowWidth, float windowHeight) {
    // The names refer to the elements of the by-value copy, so the caller's array stays as it was.
    // Only upper limits apply here; a small window can push a position below its design place.
    auto& [monthlyTop, recordsTop, middleLeft, rightLeft] = positions;
    monthlyTop = std::min(monthlyTop, windowHeight - barHeight);
    recordsTop = std::min(recordsTop, windowHeight - barHeight);
    rightLeft = std::min(rightLeft, windowWidth - barWidth);
    middleLeft = std::min(middleLeft, windowWidth - (kRecordsPanelDesignWidth + barWidth + kRightBarRoom));
    return positions;
}

}  // namespace tallyro
