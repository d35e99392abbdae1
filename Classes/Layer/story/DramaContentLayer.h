#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"
#include "foundation/Screens.h"

namespace engine {
class Skeleton;
struct SkeletonEvent;
}  // namespace engine

/// The viewer of a story page, whose paper flies up from where it lay. A tap beside the open page closes it.
class DramaContentLayer : public BaseLayer {
public:
    static DramaContentLayer* create(const std::string& title, const std::string& content) {
        return engine::makeWithInit<DramaContentLayer>(title, content);
    }
    bool init(const std::string& title, const std::string& content);
    ~DramaContentLayer() override;

    /// Both are points of the window.
    void setFlight(engine::Vec2 start, engine::Vec2 target);
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void close();

    void onEnter() override;
    void onExit() override;
    void onKeyReleased(engine::Key key) override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void onPaperEvent(const engine::SkeletonEvent& event);
    bool isBesideOpenPage(engine::Vec2 point) const;

    std::string title_;
    std::string content_;
    std::function<void()> closeCallback_;
    engine::Vec2 target_;
    engine::Skeleton* paper_ = nullptr;
    engine::RefPtr<engine::Node> text_;
    bool hasEntered_ = false;
    bool ready_ = false;
    bool touchBeganOutside_ = false;
};
