#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "desktop/Host.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"

class Monkey;

/// Plays the game without a window, on a virtual clock and seeded randomness. It draws only when asked for a picture.
///
/// A NAME matches a shown node by its class, its node name, its picture or its label's text, or else by a piece of a
/// picture's name or of a text. A skeleton's boxes match by their names too. Of several matches the front one counts;
/// "NAME#2" is the second from the front.
class Driver {
public:
    /// Monday, 6 May 2024, 12:00 UTC.
    static constexpr std::int64_t kStartTime = 1'714'996'800;
    static constexpr float kPatience = 20;
    static constexpr float kDragSeconds = 0.3f;

    explicit Driver(const desktop::Options& options, std::uint32_t seed = 1, std::int64_t startTime = kStartTime);
    ~Driver();

    /// Thrown by a frame, before it plays, once a signal has asked the game to close (see `desktop::closeOnSignals`).
    struct Closing {};

    /// Starts the whole game, as the desktop does.
    void launch();
    /// Runs a scene, or a new scene that holds just this node, in place of the current one.
    void show(engine::Node* screen);
    /// Sends a launched game to the background, which saves a run, and brings it back.
    void enterBackground();
    void enterForeground();
    /// Closes the game as closing its window does: a finger still down is taken off as cancelled, and the game goes to
    /// the background, which saves a run.
    void close();

    // Time

    /// What a frame cost, in milliseconds as the clock on the wall and this thread's processor time count them.
    struct FrameCost {
        double stepping = 0;
        double drawing = 0;
        double processor = 0;
    };
    using FrameWatch = std::function<void(const FrameCost&)>;
    /// From now on every frame is drawn, as in a window, though onto a single pixel so that filling the screen is not
    /// counted, and `watch` is told what each cost up to handing it to the driver, whose drawing it then waits for, as
    /// a window does that keeps up with the screen. False when there is no drawing context.
    [[nodiscard]] bool drawEveryFrame(FrameWatch watch = {});

    void step(int frames = 1);
    void wait(float seconds);
    /// Puts the clock at a moment, in seconds since 1970, or on by a span, without playing the time between; the
    /// stand-in services' time follows it. Then a frame is played.
    void setTime(std::int64_t seconds);
    void passTime(std::int64_t seconds);
    /// Waits until the name or the condition shows; false when `seconds` pass first.
    [[nodiscard]] bool until(std::string_view name, float seconds = kPatience);
    [[nodiscard]] bool until(const std::function<bool()>& condition, float seconds = kPatience);

    // Input: real touches and keys, through the dispatcher

    /// Touches the middle of what matches among what is in view; false when nothing does.
    [[nodiscard]] bool tap(std::string_view name);
    void tap(engine::Node* node);
    void tap(engine::Vec2 point);
    void hold(engine::Vec2 point, float seconds);
    /// Puts a finger down and keeps it there until `lift`.
    void press(engine::Vec2 point);
    void lift();
    /// Moves the finger from `from` to `to` in a straight line, a move each frame for `seconds`, and rests on `to` for
    /// a moment before lifting, so that a list does not run on.
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = kDragSeconds);
    void back();
    /// Replaces the text of the edit box being edited, or else of the front one, and presses return.
    [[nodiscard]] bool type(std::string_view text);
    /// Plays at random and declines the player's way out of the application, but stops where the game ends on a fault,
    /// whose status it keeps. False when input stays locked; see `Monkey`.
    bool monkey(float seconds);
    const Monkey& getMonkey() const { return *monkey_; }

    // Looking

    /// Null when nothing matches.
    engine::Node* find(std::string_view name) const;
    bool sees(std::string_view name) const { return find(name) != nullptr; }
    /// The front node of a class that is shown.
    template <class T>
    T* find() const {
        for (engine::Node* node : shownNodes()) {
            if (auto* found = dynamic_cast<T*>(node)) return found;
        }
        return nullptr;
    }
    /// Front to back.
    std::vector<engine::Node*> shownNodes() const;
    /// One line for each shown node: class, name, picture or text, and rectangle.
    std::string tree() const;
    engine::Image picture() const;
    /// Saves the picture as a PNG file.
    bool shot(const std::string& path) const;

    /// The status with which the game has asked to end, if it has.
    std::optional<int> getExitStatus() const { return exitStatus_; }
    /// What stands in for the platform and the services around the game.
    desktop::Host& host() { return host_; }

private:
    /// How long, in real time, a frame waits for the leaderboard server's answers.
    static constexpr std::chrono::seconds kServerPatience{2};

    void awaitGameServer();

    desktop::Host host_;
    std::unique_ptr<engine::Application> application_;
    std::unique_ptr<Monkey> monkey_;
    std::optional<int> exitStatus_;
    bool drawing_ = false;
    FrameWatch frameWatch_;
    std::optional<engine::Vec2> pressed_;
    std::uint64_t serverPatienceSpentOn_ = 0;
};
