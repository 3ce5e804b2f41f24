/*
 * Reads box texts as numbers, does one step of arithmetic and hands back text or a verdict.
 * Nothing is kept between calls, so the caller passes the current texts in each time.
 */
#include "counter/settlement.h"

#include <array>
#include <optional>

#include "platform/amounts.h"
#include "platform/currency.h"
#include "platform/number.h"
#include "stores/text_routines.h"

namespace tallyro {

namespace {

constexpr std::array<double, 10> kTaiwanNotes = {2000, 1000, 500, 200, 100, 50, 20, 10, 5, 1};
constexpr std::array<double, 10> kRenminbiNotes = {100, 50, 20, 10, 5, 2, 1, 0.5, 0.2, 0.1};

}  // namespace

double banknoteValue(BanknoteSet set, int button) {
    // Keeps the index within the ten notes; the clear button and numbers out of range are worth 0.
    if (button < 0 || button >= kClearButton) return 0;
    const auto& notes = set == BanknoteSet::Taiwan ? kTaiwanNotes : kRenminbiNotes;
    return notes[static_cast<std::size_t>(button)];
}

std::string banknoteCaption(BanknoteSet set, int button) {
    return button == kClearButton ? std::string("清除") : numberText(banknoteValue(set, button));
}

std::string receivedAfterBanknote(std::string_view received, BanknoteSet set, int button) {
    if (button == kClearButton) return {};
    return numberText(heldSum(numberOf(received), banknoteValue(set, button)));
}

std::string sumText(std::string_view a, std::string_view b) { return numberText(heldSum(numberOf(a), numberOf(b))); }

std::string changeText(std::string_view received, std::string_view total) {
    const std::string change = numberText(heldDifference(numberOf(received), numberOf(total)));
    // Rounds the difference as written, not the raw double; without a currency value the unrounded
    // text is returned.
    const std::optional<Currency> rounded = currencyOf(numberOf(change));
    return rounded ? rounded->text() : change;
}

ReceivedCheck checkReceived(std::string_view received, std::string_view total) {
    const double amount = numberOf(received);
    // Comes before the comparison, so 0 received against a total of 0 is still Nothing.
    if (received.empty() || amount == 0) return ReceivedCheck::Nothing;
    return numberOf(total) > amount ? ReceivedCheck::Short : ReceivedCheck::Enough;
}

std::string nextTransactionNumber(std::string_view current, int month) {
    const std::string letter = 换算月份代码(month);
    // The first byte is the letter, the rest the count: "A12" becomes "A13" in January but "B1" in
    // February.
    const bool sameMonth = !current.empty() && current.substr(0, 1) == letter;
    const double count = sameMonth ? numberOf(current.substr(1)) + 1 : 1;
    return letter + numberText(count);
}

}  // namespace tallyro
