#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Ref;

/// A tick: a callable that takes the elapsed seconds, or nothing.
struct Tick : std::function<void(float)> {
    Tick() = default;
    template <class Callback>
    requires std::is_invocable_v<Callback&, float> Tick(Callback callback)
        : std::function<void(float)>(std::move(callback)) {}
    template <class Callback>
    requires(std::is_invocable_v<Callback&> && !std::is_invocable_v<Callback&, float>) Tick(Callback callback)
        : std::function<void(float)>([callback](float) mutable { callback(); }) {}
};

struct Timing {
    static constexpr int kForever = -1;

    /// 0 is every frame.
    float interval = 0;
    /// How many more calls follow the first.
    int repeat = kForever;
    /// Before the first call; 0 waits one interval.
    float delay = 0;
};

/// The timed callbacks of one owner, by key. They end with this object. Nodes have one built in.
class Timers {
public:
    /// `owner`, if any, is kept alive while one of its callbacks runs.
    explicit Timers(const Ref* owner = nullptr, bool paused = false);
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;
    ~Timers();

    /// A pending key only takes the new interval. The empty key is never pending.
    void add(std::string key, Timing timing, Tick tick);
    void addOnce(std::string key, float delay, Tick tick) { add(std::move(key), {0, 0, delay}, std::move(tick)); }
    bool has(std::string_view key) const;
    void cancel(std::string_view key);
    void cancelAll();
    void setPaused(bool paused) { paused_ = paused; }

    /// Per-frame updates run before all other timers, and already in the frame that follows.
    void addUpdate(std::string key, Tick tick);

    struct Timer;

private:
    const Ref* owner_;
    bool paused_;
    std::vector<std::shared_ptr<Timer>> timers_;
};

namespace scheduler {
void advance(float seconds);
/// Runs `task` on the engine thread in the next frame. May be called from any thread.
void post(std::function<void()> task);
/// Timers that belong to no one and outlive every scene.
Timers& global();
}  // namespace scheduler

}  // namespace engine
