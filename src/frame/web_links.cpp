/*
 * Builds file addresses for sections of the local help page and opens addresses in the browser.
 * Encoding and decoding mirror each other, so the path checked on disk before opening is the one
 * the address was built from.
 */
#include "frame/web_links.h"

#include <cstdio>
#include <filesystem>

#include "platform/forms/desktop.h"
#include "platform/services.h"

namespace tallyro {

namespace {

constexpr std::string_view kFileScheme = "file://";

bool keptInAddress(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~' || c == '/' || c == ':';
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The local path a file:// address points at (without its #part).
std::string pathOfFileAddress(std::string_view address) {
    std::string_view rest = address.substr(kFileScheme.size());
    // The cut comes before decoding: a # belonging to the path is still written %23 here and
    // survives. With no #, find returns npos and everything is kept.
    rest = rest.substr(0, rest.find('#'));
    std::string path;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        // Both digits must exist and be hexadecimal; otherwise the percent sign is copied as it
        // stands. "%20" becomes one space.
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 2;
        } else {
            path += rest[i];
        }
    }
    // "/C:/..." is a drive path.
    if (path.size() > 2 && path[0] == '/' && path[2] == ':') path.erase(0, 1);
    return path;
}

std::string helpAddress(std::string_view section) {
    std::string address = fileAddress(helpPageFile());
    if (!section.empty()) address += "#" + std::string(section);
    return address;
}

}  // namespace

std::string helpPageFile() { return programFolder() + "/help/index.html"; }

std::string fileAddress(std::string_view path) {
    std::string address(kFileScheme);
    if (path.empty() || (path[0] != '/' && path[0] != '\\')) address += '/';
    for (char ch : path) {
        // The unsigned type keeps bytes above 127 positive, so each prints as exactly two hex
        // digits and fits the four-byte buffer with its percent sign and terminator.
        unsigned char c = static_cast<unsigned char>(ch == '\\' ? '/' : ch);
        if (keptInAddress(c)) {
            address += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            address += escaped;
        }
    }
    return address;
}

std::string makerWebAddress() { return helpAddress(""); }

std::string settingsWebAddress(int choice) {
    switch (choice) {
        case 0: return helpAddress("");
        case 1: return helpAddress("questions");
        default: return helpAddress("about");
    }
}

bool openWebPage(std::string_view address) {
    if (address.substr(0, kFileScheme.size()) == kFileScheme) {
        std::string path = pathOfFileAddress(address);
        std::error_code error;
        // With the error_code overload a failed lookup does not throw; it returns false and is
        // reported like a missing page.
        if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) {
            showExclamation("找不到说明网页 : " + path + "\r\n请重新安装本程式", "网页提示");
            return false;
        }
    }
    // The browser receives the full address, including the # section that the file check left out.
    if (forms::openWebAddress(address)) return true;
    showExclamation("无法开启网页浏览器 : " + std::string(address), "网页提示");
    return false;
}

}  // namespace tallyro
