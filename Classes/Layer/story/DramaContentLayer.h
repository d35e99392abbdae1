#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"

/// The viewer of a story page, whose paper flies up from where it lay.
class DramaContentLayer : public BaseLayer {
public:
    static DramaContentLayer* create(const std::string& title, const std::string& content);

    /// Both are points of the window.
    void setFlight(engine::Vec2 start, engine::Vec2 target);
    void setCloseCallback(std::function<void()> callback) { closeCallback_ = std::move(callback); }

private:
    std::function<void()> closeCallback_;
};
