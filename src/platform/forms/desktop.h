// The program's place on the desktop: the application object, the Qt message
// box, the clipboard, the screen, the beep, web addresses, the Esc key watch
// and the single-instance lock.  Each has a form that tests set.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace tallyro::forms {

// The running program: creates the Qt application, sets the program folder
// to the executable's folder, installs the Qt message box, the Esc key watch
// and the program end (which quits).  run() enters the event loop unless the
// program already ended while starting.
class Application {
public:
    Application(int& argc, char** argv);
    ~Application();
    int run();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Message boxes on Qt, with the buttons "确定", "是" and "否".
class QtMessageService : public MessageService {
public:
    MsgAnswer show(const MessageRequest& request) override;
};

// Ends the program by quitting the event loop.
class QtProgramEnd : public ProgramEndService {
public:
    void programEnding() override;
};

// ---- Clipboard ----
struct Clipboard {
    static void Clear();
    static void SetText(std::string_view text);
    static std::string GetText();
};

// ---- Screen metrics ----
// Width and height in twips, and the twips per pixel (15).  Tests set the
// pixel size; otherwise it is the primary screen's.
struct Screen {
    static double Width();
    static double Height();
    static double TwipsPerPixelX();
    static double TwipsPerPixelY();
};
void setScreenPixels(int width, int height);
void resetScreenPixels();

// ---- Beep, web addresses ----
void beep();
void setBeepHandler(std::function<void()> handler);  // empty: the system beep
// Opens the address in the system web browser; false when it could not.
bool openWebAddress(std::string_view address);
void setWebAddressHandler(std::function<bool(std::string_view)> handler);  // empty: the browser

// ---- The Esc key ----
// Watches the keys of every window of the program (installed by Application
// and the test fixture).
void installKeyWatch();
// True when Esc is down or was pressed since the previous call.
bool escapeKeyState();

// ---- One running instance ----
// A lock file in the program folder held while the program runs.
class SingleInstanceLock {
public:
    SingleInstanceLock();
    ~SingleInstanceLock();
    // False when another running instance holds the lock.
    bool tryClaim();
    void release();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Claims the program-wide lock once; false when another instance runs.
bool claimSingleInstance();

}  // namespace tallyro::forms
