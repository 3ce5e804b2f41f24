// Where timer ticks come from: real Qt timers in the program, a clock that
// the test advances in tests (no sleeping).
#pragma once

#include <map>

namespace tallyro::forms {

class Timer;

class TimerClock {
public:
    virtual ~TimerClock() = default;
    // The timer was enabled (or its interval changed while enabled).
    virtual void start(Timer& timer) = 0;
    // The timer was disabled or is going away.
    virtual void stop(Timer& timer) = 0;

protected:
    // Raises the timer's tick handler.
    static void tick(Timer& timer);
    static int intervalOf(const Timer& timer);
    // The timer no longer runs on this clock.
    static void forget(Timer& timer);
};

// The clock newly enabled timers use (the real one unless a test set one).
TimerClock& timerClock();
void setTimerClock(TimerClock* clock);  // nullptr: the real clock

// A clock that runs only when the test advances it.  It installs itself for
// its lifetime.
class ManualTimerClock : public TimerClock {
public:
    ManualTimerClock();
    ~ManualTimerClock() override;

    void start(Timer& timer) override;
    void stop(Timer& timer) override;

    // Moves time on by `milliseconds`, ticking every timer that falls due, in
    // time order, as often as it falls due.
    void advance(int milliseconds);
    long long now() const { return now_; }
    bool isRunning(const Timer& timer) const { return due_.count(&timer) != 0; }
    int runningCount() const { return static_cast<int>(due_.size()); }

private:
    TimerClock* previous_;
    long long now_ = 0;
    long long sequence_ = 0;
    struct Due {
        long long at;
        long long order;  // started earlier ticks first on a tie
    };
    std::map<const Timer*, Due> due_;
};

}  // namespace tallyro::forms
