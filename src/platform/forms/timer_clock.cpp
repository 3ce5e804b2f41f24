/*
 * Gives timers their ticks, either from Qt timers or from a ManualTimerClock, whose time moves
 * only when advance is called. One pointer names the clock in force, and the Qt clock serves while
 * it is null. A ManualTimerClock puts itself there when made and puts the previous one back at its
 * end, so nested clocks must end in reverse order.
 */
#include "platform/forms/timer_clock.h"

#include <QTimer>

#include <unordered_map>

#include "platform/forms/controls.h"
#include "platform/forms/events.h"

namespace tallyro::forms {

namespace {

// Real ticks from Qt timers.
class QtTimerClock : public TimerClock {
public:
    void start(Timer& timer) override {
        QTimer*& qtTimer = timers_[&timer];
        if (!qtTimer) {
            qtTimer = new QTimer();
            QObject::connect(qtTimer, &QTimer::timeout, qtTimer, [&timer] {
                EventScope scope;
                tick(timer);
            });
        }
        qtTimer->start(intervalOf(timer));
    }

    void stop(Timer& timer) override {
        auto found = timers_.find(&timer);
        if (found == timers_.end()) return;
        found->second->stop();
        QObject::disconnect(found->second, nullptr, nullptr, nullptr);
        // A tick handler may stop its own timer while the QTimer is still emitting, so it must not
        // be deleted on the spot.
        found->second->deleteLater();
        timers_.erase(found);
    }

private:
    std::unordered_map<Timer*, QTimer*> timers_;
};

TimerClock* currentClock = nullptr;

TimerClock& realClock() {
    static QtTimerClock clock;
    return clock;
}

}  // namespace

void TimerClock::tick(Timer& timer) { raise(timer.Tick); }
int TimerClock::intervalOf(const Timer& timer) { return timer.Interval(); }
void TimerClock::forget(Timer& timer) { timer.clock_ = nullptr; }

TimerClock& timerClock() { return currentClock ? *currentClock : realClock(); }
void setTimerClock(TimerClock* clock) { currentClock = clock; }

ManualTimerClock::ManualTimerClock() : previous_(currentClock) { currentClock = this; }

ManualTimerClock::~ManualTimerClock() {
    // Timers may outlive this clock; those still due must not keep a pointer to it.
    for (auto& entry : due_) forget(const_cast<Timer&>(*entry.first));
    currentClock = previous_;
}

void ManualTimerClock::start(Timer& timer) { due_[&timer] = Due{now_ + intervalOf(timer), sequence_++}; }

void ManualTimerClock::stop(Timer& timer) { due_.erase(&timer); }

void ManualTimerClock::advance(int milliseconds) {
    long long until = now_ + milliseconds;
    EventScope scope;
    while (true) {
        const Timer* next = nullptr;
        Due nextDue{0, 0};
        for (const auto& [timer, due] : due_) {
            if (due.at > until) continue;
            if (!next || due.at < nextDue.at || (due.at == nextDue.at && due.order < nextDue.order)) {
                next = timer;
                nextDue = due;
            }
        }
        if (!next) break;
        now_ = nextDue.at;
        // Booked before the tick is raised, so a handler that stops or restarts its timer has the
        // last word. The search then starts afresh, as handlers may change due_. Timers of 100 and
        // 250 advanced from 0 by 300 tick at 100, 200, 250 and 300.
        due_[next] = Due{now_ + intervalOf(*next), sequence_++};
        tick(const_cast<Timer&>(*next));
    }
    now_ = until;
}

}  // namespace tallyro::forms
