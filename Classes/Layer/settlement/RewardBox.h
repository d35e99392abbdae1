#pragma once

#include <functional>
#include <string>

#include "engine/skeleton/Skeleton.h"

/// A box of a settlement. It appears, and fidgets until it is opened.
class RewardBox : public engine::Skeleton {
public:
    static RewardBox* create(const std::string& stem);
    explicit RewardBox(const std::string& stem);

    bool isOpened() const { return opened_; }
    /// Whether a touch at this point of the window opens the box.
    bool opensAt(engine::Vec2 world) const;
    /// `onGone` runs when the box has disappeared.
    void open(std::function<void()> onGone = {});

private:
    void onClipComplete(int track);

    bool opened_ = false;
    std::function<void()> onGone_;
};
