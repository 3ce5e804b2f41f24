/*
 * Runs event handlers and holds back queued work until the outermost event is over. raiseEvent
 * opens an EventScope round each handler, and the end of the outermost scope drains both queues.
 * Depths and queues are plain file-wide state without locks, so all of this belongs on one thread.
 */
#include "platform/forms/events.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/services.h"

namespace tallyro::forms {

namespace {

int handlerDepth = 0;
int scopeDepth = 0;
unsigned outermostScopes = 0;
std::vector<std::function<void()>> settleActions;
std::vector<std::function<void()>> lastActions;
std::function<void()> quitAction;

// The queue is emptied before the loop because an action may queue more; those wait for the next
// round.
void runActions(std::vector<std::function<void()>>& queue) {
    auto actions = std::move(queue);
    queue.clear();
    for (auto& action : actions) action();
}

// The choice is made per batch: if the first of two last actions queues a settle action, the
// second still runs before it.
void runSettleActions() {
    while (!settleActions.empty() || !lastActions.empty())
        runActions(settleActions.empty() ? lastActions : settleActions);
}

void reportHandlerError(const std::string& what) {
    showCritical("程式执行发生错误 : " + what, "错误提示");
}

struct DepthGuard {
    DepthGuard() { ++handlerDepth; }
    ~DepthGuard() { --handlerDepth; }
};

}  // namespace

void raiseEvent(const std::function<void()>& handler) {
    if (!handler || programEndRequested()) return;
    EventScope scope;
    bool outermost = handlerDepth == 0;
    try {
        // Inside the try, so the depth is already back down when a catch block shows its message
        // or quits.
        DepthGuard depth;
        handler();
    } catch (const ProgramEnded&) {
        if (!outermost) throw;
        if (quitAction) quitAction();
    } catch (const std::exception& error) {
        reportHandlerError(error.what());
    } catch (...) {
        reportHandlerError("未知错误");
    }
}

int runningHandlers() { return handlerDepth; }

EventScope::EventScope() {
    if (scopeDepth++ == 0) ++outermostScopes;
}

unsigned eventsBegun() { return outermostScopes; }

EventScope::~EventScope() {
    // With the depth held at 1, an event raised by an action goes to 2 and back: it neither drains
    // the queues again nor counts as a new outermost scope.
    if (--scopeDepth == 0) {
        ++scopeDepth;  // actions run inside a scope of their own
        runSettleActions();
        --scopeDepth;
    }
}

void whenEventsSettle(std::function<void()> action) {
    if (scopeDepth == 0) {
        action();
        return;
    }
    settleActions.push_back(std::move(action));
}

void whenEventsSettleLast(std::function<void()> action) {
    if (scopeDepth == 0) {
        action();
        return;
    }
    lastActions.push_back(std::move(action));
}

void setProgramQuitAction(std::function<void()> action) { quitAction = std::move(action); }

}  // namespace tallyro::forms
