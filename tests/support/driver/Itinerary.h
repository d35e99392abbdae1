#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

/// Where a game has been, from looks taken between moves.
class Itinerary {
public:
    /// Takes up the watch as play starts again. What passed since the last look, the span that the clock was moved
    /// on or back by, the time that the game was away or a script played otherwise, is no time at a standstill.
    void resume();
    void look();

    /// Game seconds played under watch since the scene, the town's ring, the hero's cell or the state of a fight last
    /// changed.
    float secondsAtStandstill() const;
    /// How often each thing happened: "fight", "stairs", "building 3", "screen BagRootLayer" and the like.
    const std::map<std::string, int>& getCounts() const { return counts_; }

private:
    struct Whereabouts {
        int building = -1;
        bool turning = false;
        int floor = 0;
        engine::Vec2 cell;
        bool fighting = false;
        int healthInFight = 0;

        bool operator==(const Whereabouts&) const = default;
    };

    static Whereabouts locate();
    void countMoves(const Whereabouts& now);
    void countScreens();

    engine::WeakRef<engine::Node> scene_;
    Whereabouts last_;
    std::int64_t lastLook_ = 0;
    /// Up to the last look.
    std::int64_t millisecondsAtStandstill_ = 0;
    std::set<std::string> screens_;
    std::map<std::string, int> counts_;
};
