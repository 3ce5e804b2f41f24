/*
 * Keeps the program's replaceable services in file-level variables behind free functions. Each
 * setter swaps one variable, and a null pointer or an empty function brings back the default
 * behaviour. The message helpers all end in msgBox(), and secondsSinceMidnight() reads now(), so a
 * replacement reaches them too. Installed services are held by plain pointer and not owned:
 * uninstall one before destroying it.
 */
#include "platform/services.h"

#include <chrono>
#include <ctime>
#include <iostream>
#include <random>

namespace tallyro {

namespace {

class ConsoleMessages : public MessageService {
public:
    MsgAnswer show(const MessageRequest& request) override {
        std::cerr << "[" << request.title << "] " << request.text << '\n';
        // With nobody to answer, a yes/no question counts as No, so askYesNo() gives false.
        return request.buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
};

ConsoleMessages consoleMessages;
// Never null: setMessageService() puts the console default in place of nullptr, so msgBox() calls
// through it unchecked.
MessageService* currentMessages = &consoleMessages;
ProgramEndService* currentProgramEnd = nullptr;
bool endRequested = false;
std::function<DateTime()> currentClock;
std::function<double()> currentRandom;
// The fixed seed makes rnd() repeat the same sequence in each run until randomize() is called.
std::mt19937_64 generator{12345};
std::string folder;

DateTime realNow() {
    using namespace std::chrono;
    auto t = system_clock::now();
    std::time_t secs = system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&secs, &local);
    int ms = static_cast<int>(duration_cast<milliseconds>(t.time_since_epoch()).count() % 1000);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
            local.tm_hour, local.tm_min, local.tm_sec, ms};
}

}  // namespace

void setMessageService(MessageService* service) {
    currentMessages = service ? service : &consoleMessages;
}

MessageService* messageService() { return currentMessages; }

MsgAnswer msgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title) {
    return currentMessages->show({std::string(text), std::string(title), buttons, icon});
}

void showCritical(std::string_view text, std::string_view title) {
    msgBox(text, MsgButtons::Ok, MsgIcon::Critical, title);
}

void showExclamation(std::string_view text, std::string_view title) {
    msgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, title);
}

void showInformation(std::string_view text, std::string_view title) {
    msgBox(text, MsgButtons::Ok, MsgIcon::Information, title);
}

bool askYesNo(std::string_view text, std::string_view title) {
    return msgBox(text, MsgButtons::YesNo, MsgIcon::Question, title) == MsgAnswer::Yes;
}

void setProgramEndService(ProgramEndService* service) { currentProgramEnd = service; }
bool programEndRequested() { return endRequested; }
void resetProgramEnd() { endRequested = false; }

void endProgram() {
    // Set first, so that programEnding() already sees programEndRequested() as true.
    endRequested = true;
    if (currentProgramEnd) currentProgramEnd->programEnding();
    throw ProgramEnded{};
}

DateTime now() { return currentClock ? currentClock() : realNow(); }

void setClock(std::function<DateTime()> clock) { currentClock = std::move(clock); }

double secondsSinceMidnight() {
    // One reading supplies all the fields, so they cannot straddle a change of second;
    // 13:00:01.250 gives 46801.25.
    DateTime t = now();
    return t.hour * 3600.0 + t.minute * 60.0 + t.second + t.millisecond / 1000.0;
}

double rnd() {
    // An installed source must itself keep to [0, 1); randomize() has no effect on it.
    if (currentRandom) return currentRandom();
    return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

void randomize() {
    generator.seed(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()) ^
        static_cast<std::uint64_t>(std::time(nullptr)));
}

void setRandomSource(std::function<double()> source) { currentRandom = std::move(source); }

const std::string& programFolder() { return folder; }

// Stops at one character so that the root "/" survives; "/opt/app//" becomes "/opt/app".
void setProgramFolder(std::string f) {
    while (f.size() > 1 && (f.back() == '/' || f.back() == '\\')) f.pop_back();
    folder = std::move(f);
}

}  // namespace tallyro
