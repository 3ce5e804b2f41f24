// Raising events.  Every handler runs through raiseEvent(): an exception that
// escapes it is caught there and shown as a message, and the program goes on;
// the end of the program (ProgramEnded, thrown by endProgram()) unwinds every
// handler up to the outermost one, where the program quits (or a test, with
// an observed program end, sees it).  Once the end is requested no further
// handler runs.
#pragma once

#include <functional>

namespace tallyro::forms {

// Runs one event handler (nothing when it is empty).
void raiseEvent(const std::function<void()>& handler);

template <class F, class... Args>
void raise(const F& handler, Args&&... args) {
    if (!handler) return;
    raiseEvent([&] { handler(std::forward<Args>(args)...); });
}

// Handlers running right now (0 between events).
int runningHandlers();

// Marks one outside happening (a Qt event, a timer tick, a test's simulated
// gesture).  Forms unloaded during it are destroyed when the outermost one
// ends, so no handler still running loses its window.
class EventScope {
public:
    EventScope();
    ~EventScope();
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;
};

// Runs `action` when the outermost EventScope ends (at once when none is open).
void whenEventsSettle(std::function<void()> action);
// The same, once every action queued by whenEventsSettle has run (those they
// queue too): for what must see everything the events left in place.
void whenEventsSettleLast(std::function<void()> action);
// The count of outermost EventScopes begun so far: what one event (a press,
// a key) does, shows or hides bears one number.
unsigned eventsBegun();

// What the outermost handler does when the program ends: the program installs
// one that quits the application; tests leave the default, which does nothing.
void setProgramQuitAction(std::function<void()> action);

}  // namespace tallyro::forms
