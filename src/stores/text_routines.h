// Small text routines many windows share: the field cleaner, the printed row
// height of a table text size, the year and month code letters, and the
// scrambling of the stored passwords.
#pragma once

#include <string>
#include <string_view>

namespace tallyro {

// Removes double quotes and commas and turns each ASCII space into U+3000,
// so typed text can be stored as a text item.  Any length.
std::string 过滤特殊字元(std::string_view text);

// The printed row height in twips of a table text size (9, 10, 11, 12, 14,
// 16, 18); 0 for any other size.
int 换算列印行高(double textSize);

// 2007 "A" ... 2032 "Z"; other years "".
std::string 换算年份代码(double year);
// 1 "A" ... 12 "L"; other values "".
std::string 换算月份代码(double month);

// Scrambles a password with a random key (65..90) drawn from rnd():
// two hex digits of the key, then each code-page byte plus the key, in hex.
std::string 加密密码(std::string_view password);
// The reverse; a damaged or empty text gives "".
std::string 解密密码(std::string_view stored);

}  // namespace tallyro
