// The key filters of the counter's boxes: Enter, Backspace, Tab and Esc
// always pass; a box takes its own characters besides.
#pragma once

namespace tallyro {

inline bool isEditingKey(int keyAscii) {
    return keyAscii == 13 || keyAscii == 8 || keyAscii == 9 || keyAscii == 27;
}

inline bool isDigitKey(int keyAscii) { return keyAscii >= '0' && keyAscii <= '9'; }

// Digits, the point when `point`, and the editing keys.
inline bool isNumberKey(int keyAscii, bool point) {
    return isEditingKey(keyAscii) || isDigitKey(keyAscii) || (point && keyAscii == '.');
}

}  // namespace tallyro
