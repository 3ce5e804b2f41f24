// The program-wide services below every window and store: message boxes, the
// end of the program, the clock, the random source and the program folder.
// Each has a default for the running program and a form that tests install.
// No Qt here: the forms layer installs the Qt message box at start-up.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tallyro {

// ---- Message boxes --------------------------------------------------------

enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    std::string text;   // UTF-8; CR LF kept as given
    std::string title;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::None;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgAnswer show(const MessageRequest& request) = 0;
};

// Installs the service every message goes through; nullptr restores the
// default, which writes the message to stderr and answers OK / No.
void setMessageService(MessageService* service);
MessageService* messageService();

MsgAnswer msgBox(std::string_view text, MsgButtons buttons = MsgButtons::Ok,
                 MsgIcon icon = MsgIcon::None, std::string_view title = {});

// Shorthands for the usual kinds of message.
void showCritical(std::string_view text, std::string_view title = "错误提示");
void showExclamation(std::string_view text, std::string_view title);
void showInformation(std::string_view text, std::string_view title);
bool askYesNo(std::string_view text, std::string_view title);

// ---- Program end ----------------------------------------------------------

// Thrown by endProgram(): it unwinds the running handler up to the place the
// event was raised, where the forms layer quits the program (or a test sees it).
struct ProgramEnded {};

class ProgramEndService {
public:
    virtual ~ProgramEndService() = default;
    // Called once when the program is asked to end, before unwinding.
    virtual void programEnding() = 0;
};

void setProgramEndService(ProgramEndService* service);
// True once endProgram() has been called in this run (tests reset it).
bool programEndRequested();
void resetProgramEnd();
[[noreturn]] void endProgram();

// ---- Clock and random source ----------------------------------------------

struct DateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    int millisecond = 0;
};

// The wall clock; tests set a fixed or advancing one.
DateTime now();
void setClock(std::function<DateTime()> clock);  // empty function: the real clock
// Milliseconds since midnight, as the classic Timer function counts them.
double secondsSinceMidnight();

// A pseudo-random source in [0, 1).  randomize() seeds it from the clock;
// tests replace the whole source.
double rnd();
void randomize();
void setRandomSource(std::function<double()> source);  // empty: the real one

// ---- Program folder -------------------------------------------------------

// The folder the program runs from, without a trailing separator.
const std::string& programFolder();
void setProgramFolder(std::string folder);

}  // namespace tallyro
