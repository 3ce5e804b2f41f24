/*
 * Judges typed text against a box's limit and words the refusal; amounts go by whether they parse
 * and are held exactly, without consulting largest_.
 */
#include "platform/figure_bound.h"

#include <cmath>
#include <optional>

#include "platform/amounts.h"
#include "platform/number.h"

namespace tallyro {

bool FigureBound::holds(std::string_view text) const {
    if (amount_) {
        const std::optional<Currency> value = amountOf(text);
        return value && amountHeldExactly(*value);
    }
    const double value = numberOf(text);
    // The sign is dropped, so with a bound of 32767 the text -32767 passes and -32768 is refused.
    return std::fabs(value) <= static_cast<double>(largest_);
}

std::string FigureBound::refusal(std::string_view box) const {
    if (amount_) return amountBeyondFiguresMessage(box);
    return std::string(box) + "超出范围：最大 " + std::to_string(largest_);
}

}  // namespace tallyro
