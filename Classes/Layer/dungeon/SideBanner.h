#pragma once

#include <string>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

/// A banner, centred on its origin, that waits beyond the window's left edge below the status bars.
class SideBanner : public engine::Node {
public:
    static SideBanner* create(const std::string& picture);
    explicit SideBanner(const std::string& picture);

    engine::Rect bounds() const { return bounds_; }
    engine::Action slideIn() const;
    engine::Action slideOut() const;

private:
    engine::Rect bounds_;
};
