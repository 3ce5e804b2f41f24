/*
 * Keeps one digit per window in a single settings string, '2' for maximised and '0' otherwise; a
 * toggle changes the live window first, then its digit.
 */
#include "frame/window_states.h"

#include "platform/codepage.h"
#include "platform/number.h"
#include "stores/settings_store.h"

namespace tallyro {

namespace {

std::string characterAt(const std::string& text, int character) {
    // `character` counts from 1, charMid from 0.
    return charMid(text, static_cast<std::size_t>(character - 1), 1);
}

}  // namespace

bool opensMaximised(const std::string& windowStates, int character) {
    return numberOf(characterAt(windowStates, character)) == 2;
}

// A `character` outside 1 to kWindowStateCharacters marks no window; the string is still
// normalised.
std::string windowStatesWith(const std::string& windowStates, int character, bool maximised) {
    std::string out;
    out.reserve(kWindowStateCharacters);
    for (int k = 1; k <= kWindowStateCharacters; ++k) {
        if (k == character) {
            out += maximised ? '2' : '0';
            continue;
        }
        const std::string old = characterAt(windowStates, k);
        // Other windows' digits survive; a missing or non-digit character becomes '0', so "x2"
        // with character 1 maximised gives "22", then zeros.
        out += old.size() == 1 && old[0] >= '0' && old[0] <= '9' ? old[0] : '0';
    }
    return out;
}

void toggleMaximisedAndStore(forms::Form& window, int character) {
    // A minimised window is maximised too.
    const bool maximise = window.WindowState() != forms::WindowState::Maximized;
    window.setWindowState(maximise ? forms::WindowState::Maximized : forms::WindowState::Normal);
    storeWindowState(character, maximise);
}

void storeWindowState(int character, bool maximised) {
    std::string& states = settings[settingsElement::windowStates];
    states = windowStatesWith(states, character, maximised);
    储存设定资料();
}

}  // namespace tallyro
