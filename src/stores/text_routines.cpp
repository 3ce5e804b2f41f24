#include "stores/text_routines.h"

#include <cmath>
#include <cstdio>

#include "platform/codepage.h"
#include "platform/number.h"
#include "platform/services.h"

namespace tallyro {

std::string 过滤特殊字元(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '"' || c == ',') continue;
        if (c == ' ') out += "\u3000";
        else out.push_back(c);
    }
    return out;
}

int 换算列印行高(double textSize) {
    struct Row { double size; int height; };
    static const Row rows[] = {{9, 225}, {10, 255}, {11, 285}, {12, 325},
                               {14, 345}, {16, 405}, {18, 425}};
    for (const Row& row : rows)
        if (textSize == row.size) return row.height;
    return 0;
}

namespace {

// The letter of a whole value in [first, first + count); "" otherwise.
std::string letterOf(double value, int first, int count) {
    if (value != std::floor(value) || value < first || value >= first + count) return "";
    return std::string(1, static_cast<char>('A' + static_cast<int>(value) - first));
}

std::string hexByte(int v) {
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02X", v & 0xFF);
    return buf;
}

}  // namespace

std::string 换算年份代码(double year) { return letterOf(year, 2007, 26); }

std::string 换算月份代码(double month) { return letterOf(month, 1, 12); }

std::string 加密密码(std::string_view password) {
    randomize();
    int key = static_cast<int>(std::floor(rnd() * 26 + 65));
    std::string out = hexByte(key);
    for (unsigned char b : toCodePage(password)) {
        int v = b + key;
        if (v > 255) v -= 256;
        out += hexByte(v);
    }
    return out;
}

std::string 解密密码(std::string_view stored) {
    double key = numberOf("&h" + std::string(stored.substr(0, 2)));
    std::string_view rest = stored.size() > 2 ? stored.substr(2) : std::string_view{};
    int64_t n = roundHalfEven(static_cast<double>(rest.size()) / 2);
    if (n <= 0) return "";
    std::string bytes;
    for (int64_t i = 0; i < n; ++i) {
        std::size_t at = static_cast<std::size_t>(2 * i);
        std::string pair(at < rest.size() ? rest.substr(at, 2) : std::string_view{});
        double v = numberOf("&h" + pair) - key;
        if (v < 0) v += 256;
        if (v < 0 || v > 255) return "";
        bytes.push_back(static_cast<char>(static_cast<int>(v)));
    }
    return fromCodePage(bytes);
}

}  // namespace tallyro
