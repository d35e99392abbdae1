#pragma once

#include <functional>

#include "engine/scene/Node.h"

/// Loot that lies on a floor or drops out of something.
class TreasureItem : public engine::Node {
public:
    /// The `eventResultKind` of the chest that an event monster leaves.
    static constexpr int kMonsterAward = 16;

    /// The callback learns whether the goods went into the bag.
    void openIt(std::function<void(bool)> callback);

    int eventResultKind = 0;
    engine::Vec2 coordinate;  ///< Its cell on the floor.
};
