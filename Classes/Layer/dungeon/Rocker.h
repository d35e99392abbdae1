#pragma once

#include <array>

#include "engine/scene/Node.h"
#include "map/model/MapTypes.h"

namespace engine {
class Skeleton;
}

/// The virtual joystick: four arrows around the node's position.
class Rocker : public engine::Node {
public:
    /// How far from the centre a finger still steers.
    static constexpr float kReach = 180;

    /// For a confused hero the arrows trade places, so that each shows where he will really go.
    static Rocker* create(bool confused) { return engine::make<Rocker>(confused); }
    explicit Rocker(bool confused);

    /// The quarter that an offset from the centre points into; none on the diagonal down and to the right.
    static Direction directionOf(engine::Vec2 offset);
    bool reaches(engine::Vec2 world) const { return convertToNodeSpace(world).length() <= kReach; }

    /// Makes an arrow the active one; `animated` lights it and puts out the one before.
    void activate(Direction direction, bool animated);
    void releaseArrow();
    void resetArrowScales();
    /// The arrows fly out from the centre.
    void spread();
    /// Fades the arrows in and, with `thenVanish`, hides the joystick once it has been left alone for a while.
    void refreshFade(bool thenVanish);

private:
    engine::Skeleton* arrow(Direction direction) const { return rockerArrows[static_cast<int>(direction)]; }

    std::array<engine::Skeleton*, kDirections.size()> rockerArrows{};
    Direction activeArrow = Direction::None;
};
