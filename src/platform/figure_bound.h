// The largest figure a box takes: what the field it feeds holds.  A record
// keeps a quantity as a 16-bit or a 32-bit whole number and an amount as the
// text of its value, which holds fifteen figures (amounts.h); a figure past
// that would be saved as another number, so the box refuses it as it is
// typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tallyro {

class FigureBound {
public:
    // A 16-bit whole number: up to 32767.
    static constexpr FigureBound whole16() { return FigureBound(false, 32767); }
    // A 32-bit whole number: up to 2147483647.
    static constexpr FigureBound whole32() { return FigureBound(false, 2147483647); }
    // An amount held exactly: at most fifteen figures, up to 922337203685477.
    static constexpr FigureBound amount() { return FigureBound(true, 922337203685477); }
    // A whole number up to a limit of its own (copies to print).
    static constexpr FigureBound upTo(int64_t largest) { return FigureBound(false, largest); }

    // Whether the text, as typed so far, is a figure the field holds: its
    // leading number (an empty text, a lone sign or point read as 0) within
    // the bound either way, and an amount held exactly.
    bool holds(std::string_view text) const;
    // The refusal of a figure past the bound, naming the box.
    std::string refusal(std::string_view box) const;

    int64_t largest() const { return largest_; }
    friend bool operator==(const FigureBound&, const FigureBound&) = default;

private:
    constexpr FigureBound(bool amount, int64_t largest) : amount_(amount), largest_(largest) {}
    bool amount_;
    int64_t largest_;
};

}  // namespace tallyro
