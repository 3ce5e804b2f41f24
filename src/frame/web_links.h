// The maker's web pages that the agreement window and the settings window
// open.  Every address lives here.  Until the shop software has a web site of
// its own, each page is a part of the help page that ships beside the program
// (help/index.html in the program folder).
#pragma once

#include <string>
#include <string_view>

namespace tallyro {

// The help page beside the program, as a local file path.
std::string helpPageFile();

// A local file path as a file:// address (UTF-8 and other bytes percent-encoded).
std::string fileAddress(std::string_view path);

// The page the agreement window's "官方网站" opens.
std::string makerWebAddress();

// The settings window's three links: 0 the simplified-Chinese page, 1 the
// question board, 2 the home page.  Any other choice gives the home page.
std::string settingsWebAddress(int choice);

// Opens the address in the system web browser.  A local page that is missing,
// or a browser that cannot be started, is reported; false then.
bool openWebPage(std::string_view address);

}  // namespace tallyro
