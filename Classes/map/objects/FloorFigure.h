#pragma once

#include "engine/scene/Node.h"

namespace engine {
class Skeleton;
}

/// The base of what stands on a floor as a skeleton. Most of a floor is out of sight, so it is frozen while hidden.
class FloorFigure : public engine::Node {
public:
    FloorFigure();

    void setVisible(bool visible) override;
    void onEnter() override;

    /// Null for a figure that has none.
    engine::Skeleton* getSkeleton() const { return skeleton_; }

protected:
    virtual void animateSkeletons(bool animating);
    /// Stops the idle on track 0 and plays a clip on track 1.
    void react(const char* clip, bool loop = false);

    engine::Skeleton* skeleton_ = nullptr;
};

/// Starts or stops the per-frame update of a skeleton, if there is one.
void setAnimating(engine::Node* skeleton, bool animating);

/// The point at `anchor` of an area of `cells` whose bottom left cell is `coord`, in the floor view.
engine::Vec2 positionOnCells(engine::Vec2 coord, engine::Size cells, engine::Vec2 anchor);
