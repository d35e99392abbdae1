/*
 * Stops the per-frame update of a figure's skeleton while the figure is hidden, and works out the
 * position of things that cover several cells.
 */
#include "map/objects/FloorFigure.h"

#include "engine/skeleton/Skeleton.h"
#include "map/model/MapManager.h"

using namespace engine;

FloorFigure::FloorFigure() { setCascadeOpacity(true); }

void FloorFigure::setVisible(bool visible) {
    if (visible == isVisible()) return;
    Node::setVisible(visible);
    animateSkeletons(visible);
}

void FloorFigure::onEnter() {
    Node::onEnter();
    // A figure hidden before it entered is frozen again here, since setVisible ignores an
    // unchanged value.
    if (!isVisible()) animateSkeletons(false);
}

void FloorFigure::animateSkeletons(bool animating) { setAnimating(skeleton_, animating); }

void FloorFigure::react(const char* clip, bool loop) {
    if (!skeleton_) return;
    skeleton_->clearTrack(0);
    skeleton_->setAnimation(1, clip, loop);
}

void setAnimating(Node* skeleton, bool animating) {
    if (skeleton) animating ? skeleton->scheduleUpdate() : skeleton->unscheduleUpdate();
}

Vec2 positionOnCells(Vec2 coord, Size cells, Vec2 anchor) {
    // Whole coordinates mean cell centres, hence the half cell: 2 by 1 cells with anchor (0.5, 0)
    // shift by (0.5, -0.5).
    const Vec2 shift{cells.width * anchor.x - 0.5f, cells.height * anchor.y - 0.5f};
    return MapManager::getInstance()->convertCoordToPosition(coord + shift);
}
