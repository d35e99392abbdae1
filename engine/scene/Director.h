#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Layer.h"

namespace engine {

/// What the host calls at the turning points of the process's life.
class Application {
public:
    virtual ~Application() = default;
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

enum class ScalingPolicy {
    /// The design size fills the screen.
    Stretch,
    /// The design width fills the screen and the height follows its shape.
    FixedWidth,
};

/// Owns the running scene and steps the game.
class Director {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    static Director* getInstance();

    /// Takes effect in the next frame, in which the old scene is destroyed. Also starts the first scene.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    /// The scene that takes over in the next frame, if one does.
    Scene* getNextScene() const { return next_; }

    /// One frame without its drawing: posted tasks, actions, schedules, the scene switch and the pool.
    void step(float seconds = kFrameSeconds);
    /// How many frames have been stepped.
    long long frames() const { return frames_; }
    void draw(Renderer& renderer);
    /// While stopped, `step` does nothing.
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }

    /// A screen has closed: the next drawing lets go the pictures that the last one drew and it does not, and a large
    /// release is handed back to the system.
    void releasePicturesOfClosedScreens();

    /// Asks the host to end the application.
    void end(int exitStatus = 0) { exitStatus_ = exitStatus; }
    /// The status of a pending `end`; forgets the request.
    std::optional<int> takeExitRequest() { return std::exchange(exitStatus_, std::nullopt); }
    /// Destroys the scenes.
    void shutDown();

    /// The screen in pixels; the host sets it before the launch.
    void setFrameSize(Size pixels) { frameSize_ = pixels; }
    Size getFrameSize() const { return frameSize_; }
    void setDesignSize(Size design, ScalingPolicy policy);
    /// The window in design units.
    Size getWinSize() const { return winSize_; }
    void setSafeArea(std::optional<Rect> area) { safeArea_ = area; }
    Rect getSafeArea() const { return safeArea_.value_or(Rect({}, winSize_)); }

private:
    void switchScene();
    void retireScene();

    RefPtr<Scene> running_;
    RefPtr<Scene> next_;
    Size frameSize_{640, 1136};
    Size winSize_{640, 1136};
    std::optional<Rect> safeArea_;
    std::optional<int> exitStatus_;
    bool animating_ = true;
    long long frames_ = 0;
    /// The drawing before the first screen that closed since the last drawing.
    std::optional<std::uint64_t> releaseSince_;
};

inline Size windowSize() { return Director::getInstance()->getWinSize(); }
inline Vec2 windowCentre() { return windowSize().centre(); }
inline Rect safeArea() { return Director::getInstance()->getSafeArea(); }
inline Scene* runningScene() { return Director::getInstance()->getRunningScene(); }

}  // namespace engine
