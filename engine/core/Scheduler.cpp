/*
 * Runs timed callbacks once per frame on behalf of their owners. A timer is held twice: by its
 * Timers object, which finds it by key, and by the global schedule, which drives it. Cancelling
 * cuts the link to the owner at once, while the schedule lets go of the timer only after all
 * callbacks of the frame have run. Posted tasks come last in the frame.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <mutex>

#include "engine/core/Ref.h"

namespace engine {

// Created from its first four fields in this order; elapsed and calls start at zero.
struct Timers::Timer {
    /// Null once cancelled.
    Timers* timers;
    std::string key;
    Timing timing;
    Tick tick;
    double elapsed = 0;
    int calls = 0;

    void advance(float seconds);
    void fire(float seconds);
    void cancel();
};

namespace {

using TimerList = std::vector<std::shared_ptr<Timers::Timer>>;

/// Sixty frames must make a second although a frame's length is rounded.
constexpr double kTolerance = 1e-5;

struct Schedule {
    TimerList updates;
    TimerList timers;
    std::mutex postedMutex;
    std::vector<std::function<void()>> posted;
};

Schedule& schedule() {
    static auto* instance = new Schedule;
    return *instance;
}

/// Timers added on the way wait for the next frame.
void advanceFirst(TimerList& list, std::size_t count, float seconds) {
    // Goes by index because a callback may add timers and so reallocate the list, which would
    // break iterators.
    for (std::size_t i = 0; i < count; ++i) list[i]->advance(seconds);
}

void dropCancelled(TimerList& list) {
    TimerList dropped;  // Destroyed last: a callback's captures may own things that cancel or add timers.
    for (auto& timer : list) {
        if (!timer->timers) dropped.push_back(std::move(timer));
    }
    if (!dropped.empty()) std::erase(list, nullptr);
}

}  // namespace

void Timers::Timer::advance(float seconds) {
    if (!timers || timers->paused_) return;
    // A callback may drop the last other reference to the owner, and with it the Timers object
    // used below.
    const RefPtr<const Ref> keepOwner = timers->owner_;
    elapsed += seconds;
    // Tested again before each call, since the callback may have cancelled or paused this timer.
    // With an interval of 0.1, a frame of 0.25 seconds fires twice and carries 0.05 over.
    while (timers && !timers->paused_) {
        const float wait = calls == 0 && timing.delay > 0 ? timing.delay : timing.interval;
        // With nothing to wait for, the timer fires once a frame and gets all the time gathered so
        // far.
        if (wait <= 0) return fire(static_cast<float>(std::exchange(elapsed, 0)));
        if (elapsed + kTolerance < wait) return;
        elapsed -= wait;
        fire(wait);
        // After a delay, a per-frame timer stops here; another round would fire it a second time
        // in the same frame.
        if (timing.interval <= 0) return;
    }
}

// With a repeat of 2, calls is 0, 1 and then 2 on entry, so the third call is the last.
void Timers::Timer::fire(float seconds) {
    // The key is free before the last call, so that a callback can schedule itself again.
    if (timing.repeat != Timing::kForever && calls >= timing.repeat) cancel();
    ++calls;
    tick(seconds);
}

void Timers::Timer::cancel() {
    // Must run at most once per timer, as the link is null afterwards. The schedule still holds
    // the timer, so erasing it here does not destroy it while it runs.
    std::erase_if(std::exchange(timers, nullptr)->timers_, [this](const auto& timer) { return timer.get() == this; });
}

Timers::Timers(const Ref* owner, bool paused) : owner_(owner), paused_(paused) {}
Timers::~Timers() { cancelAll(); }

void Timers::add(std::string key, Timing timing, Tick tick) {
    for (const auto& timer : timers_) {
        if (key.empty() || timer->key != key) continue;
        // The delay, the repeat count and the new callback are dropped, and time already elapsed
        // still counts.
        timer->timing.interval = timing.interval;
        return;
    }
    timers_.push_back(std::make_shared<Timer>(this, std::move(key), timing, std::move(tick)));
    schedule().timers.push_back(timers_.back());
}

void Timers::addUpdate(std::string key, Tick tick) {
    if (has(key)) return;
    timers_.push_back(std::make_shared<Timer>(this, std::move(key), Timing{}, std::move(tick)));
    schedule().updates.push_back(timers_.back());
}

bool Timers::has(std::string_view key) const {
    return !key.empty() && std::ranges::any_of(timers_, [key](const auto& timer) { return timer->key == key; });
}

void Timers::cancel(std::string_view key) {
    const auto found = std::ranges::find_if(timers_, [key](const auto& timer) { return timer->key == key; });
    if (found != timers_.end()) (*found)->cancel();
}

void Timers::cancelAll() {
    for (const auto& timer : std::exchange(timers_, {})) timer->timers = nullptr;
}

void scheduler::advance(float seconds) {
    Schedule& all = schedule();
    // Counted before the updates run, so that a timer added by an update also waits for the next
    // frame.
    const std::size_t timerCount = all.timers.size();
    advanceFirst(all.updates, all.updates.size(), seconds);
    advanceFirst(all.timers, timerCount, seconds);
    dropCancelled(all.updates);
    dropCancelled(all.timers);

    std::unique_lock lock(all.postedMutex);
    const auto tasks = std::exchange(all.posted, {});
    // Tasks run without the lock, so one may call post without deadlock; what it posts waits for
    // the next frame.
    lock.unlock();
    for (const auto& task : tasks) task();
}

void scheduler::post(std::function<void()> task) {
    const std::lock_guard lock(schedule().postedMutex);
    schedule().posted.push_back(std::move(task));
}

Timers& scheduler::global() {
    static auto* timers = new Timers;
    return *timers;
}

}  // namespace engine
