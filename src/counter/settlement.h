// The settlement's arithmetic on the texts of its boxes (a text that is no
// number counts as 0): the banknote buttons, the change, the check of the
// amount received, and the transaction number a saved sale takes.
#pragma once

#include <string>
#include <string_view>

namespace tallyro {

// The settlement panel in twips: its width, and its height without and with
// the member area in its lower part.
inline constexpr double kSettlementPanelWidth = 9525;
inline constexpr double kSettlementPanelHeight = 5505;
inline constexpr double kSettlementPanelHeightWithMembers = 6465;

// The two sets of banknote buttons: 台币 (settings element 4 "1") and
// 人民币 ("2").
enum class BanknoteSet { Taiwan, Renminbi };

// Buttons 0 to 9 add a note's value to the amount received; button 10
// empties it.
inline constexpr int kBanknoteButtons = 11;
inline constexpr int kClearButton = 10;
double banknoteValue(BanknoteSet set, int button);
// The caption of a button: the value, or "清除" for button 10.
std::string banknoteCaption(BanknoteSet set, int button);

// The amount received after a button: the text of received + the note's
// value, or "" for the clear button.
std::string receivedAfterBanknote(std::string_view received, BanknoteSet set, int button);

// The text of a + b, as the running sums of the settlement write them.
std::string sumText(std::string_view a, std::string_view b);

// The change: the text of received - total, rounded to currency (four
// decimals, halves to even); negative while the amount is short.
std::string changeText(std::string_view received, std::string_view total);

// Enter in the amount received: nothing for an empty box or an amount of 0,
// a hint while it is short of the total, else the sale is saved.
enum class ReceivedCheck { Nothing, Short, Enough };
ReceivedCheck checkReceived(std::string_view received, std::string_view total);

// The number of the next sale saved in month `month` (1 to 12): its month
// letter ("A" January to "L" December) and the running count, which starts
// again at 1 when the letter of `current` differs.
std::string nextTransactionNumber(std::string_view current, int month);

}  // namespace tallyro
