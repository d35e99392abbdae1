/*
 * Turns a tap on the floor into a path and walks it one cell at a time. Touching aims at a cell
 * and puts a marker there, lifting the finger searches the way and fills clickVec, and
 * handleClick() then takes one cell from it per step, paced by trigger(). clickArmed says whether
 * the current touch still counts as a tap, and pathOrigin is the cell from which the next step is
 * reckoned. Scripted walks and the novice's guide set the same fields as a finger would.
 */
#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "engine/actions/Actions.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "managers/run/CurrentHero.h"
#include "map/model/AStarFindPath.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFirstStepGuide = 1000007;
constexpr int kMarkerZ = 20, kMarkerTrack = 1;
constexpr float kTapLifeSeconds = 2;
constexpr float kTapReach = 15;

Vec2 centreOf(Vec2 cell) { return MapManager::getInstance()->convertCoordToPosition(cell); }

bool refusesTaps(Vec2 cell) {
    // A true answer from isCanReachable() counts as a refusal here. A cell without tile data is
    // not refused, which leaves it to the path search.
    const TileData* tile = MapManager::getInstance()->getTileDataAtCoord(cell);
    return tile && AStarFindPath::isCanReachable(tile);
}

Direction directionTowards(Vec2 from, Vec2 to) {
    // A difference in x decides before one in y, and a larger y is up: from (3,5) to (3,4) is
    // Down. Equal cells would also give Down, so handleClick() drops those first.
    if (from.x != to.x) return to.x > from.x ? Direction::Right : Direction::Left;
    return to.y > from.y ? Direction::Up : Direction::Down;
}

}  // namespace

// Takes a point in world space. The answer depends on where the map stands, so one point can name
// another cell after a scroll.
Vec2 GameUiLayer::coverPostionToMapCoord(Vec2 point) const {
    const MapLayer* map = dungeon::mapLayer();
    return map ? MapManager::getInstance()->convertPositionToCoord(map->convertToNodeSpace(point))
               : MapManager::kNoCoord;
}

Coords GameUiLayer::findPath(Vec2 from, Vec2 to) {
    Coords path;
    AStarFindPath::getPathArr(AStarFindPath::AStarFindTarget(from, to, true), path);
    return path;
}

void GameUiLayer::clearClickVec() {
    clickVec.clear();
    stopMoving();
}

Skeleton* GameUiLayer::placeMarker(bool loop, float headStart) {
    if (!currentHero() || !dungeon::mapLayer()) return nullptr;
    const Vec2 from = currentHero()->getVec();
    // The hero's own cell counts as reachable without a search.
    const bool reachable =
        clickTargetCell == from || (!refusesTaps(clickTargetCell) && !findPath(from, clickTargetCell).empty());
    Skeleton* marker =
        place(dungeon::mapLayer(), Skeleton::create("fx_map_point"), centreOf(clickTargetCell), kMarkerZ);
    marker->setAnimation(kMarkerTrack, reachable ? "point" : "pointdisable", loop);
    // Moves the animation on by headStart, then freezes it there; runClickBuff() sets the tap's
    // marker going.
    marker->update(headStart);
    marker->setTimeScale(0);
    return marker;
}

void GameUiLayer::clickStart() {
    if (!clickArmed || !inputEnabled) return;
    // The tap follows the finger: while it is armed, the last cell touched is the target.
    touchStartPos = touchNowPos;
    clickTargetCell = coverPostionToMapCoord(touchStartPos);
    discard(clickBuff);
    clickBuff = placeMarker(false, 0);
    if (!clickBuff) return;
    // Two seconds on one marker end the tap: a lift after that is ignored by triggerClick(), and
    // further moves do not arm it again.
    clickBuff->runAction(act::after(kTapLifeSeconds, whileAlive(this, [this] {
                                        clickArmed = false;
                                        discard(clickBuff);
                                    })));
}

void GameUiLayer::clickMove() {
    // Compared before clickStart(), which moves touchStartPos to the finger.
    if (coverPostionToMapCoord(touchStartPos) != coverPostionToMapCoord(touchNowPos)) discard(clickBuff);
    clickStart();
}

void GameUiLayer::runClickBuff() {
    if (!clickBuff) return;
    clickBuff->setPosition(centreOf(clickTargetCell));
    clickBuff->setTimeScale(1);
}

void GameUiLayer::triggerClick(Vec2 point) {
    if (!clickArmed) return;
    if (!currentHero()) return cancelLongTouchMonster();
    // The floor may have scrolled under a finger that kept still.
    if (coverPostionToMapCoord(point) != clickTargetCell && point.distance(touchStartPos) >= kTapReach)
        return discard(clickBuff);
    runClickBuff();

    const Vec2 from = currentHero()->getVec();
    // A tap on the hero's own cell calls off the walk, while a refused cell leaves the earlier
    // path as it is.
    if (from == clickTargetCell) return clearClickVec();
    if (refusesTaps(clickTargetCell)) return;
    const Coords path = findPath(from, clickTargetCell);
    if (path.empty() || path.back() != clickTargetCell) return cancelLongTouchMonster();

    // Asked before clickVec is filled. A hero already on his way only gets the new path, and
    // trigger() takes its next step in time.
    const bool stepNow = clickVec.empty() && currentHero()->getHeroStatus() != HERO_STATUS::Moving;
    pathOrigin = from;
    pathTarget = clickTargetCell;
    clickVec.assign(path.begin(), path.end());
    if (!stepNow) return;
    // An idle hero steps at once, so the wait for the second step starts from zero.
    timeSinceStep = stepAccumulator = 0;
    handleClick();
}

bool GameUiLayer::handleClick() {
    while (!clickVec.empty() && clickVec.front() == pathOrigin) clickVec.pop_front();
    if (clickVec.empty() || !uiInterface) return false;

    const Vec2 next = clickVec.front();
    // For the path (2,3), (3,3), (3,4) from (2,3), the first cell has been dropped; this step goes
    // Right, and the next, from (3,3), goes Up. A result of Nothing keeps the path for another
    // try.
    const MoveResult result = uiInterface->uiOperationMove(directionTowards(pathOrigin, next), operationType);
    if (result == MoveResult::Fighting) {
        clickVec.clear();
    } else if (result == MoveResult::Acted) {
        pathOrigin = next;
        // What the hero met may have cleared the path already.
        if (!clickVec.empty()) clickVec.pop_front();
    }
    if (clickVec.empty()) stopMoving();
    return result != MoveResult::Nothing;
}

void GameUiLayer::gotoPosition(Vec2 cell, float delay) {
    if (!currentHero()) return;
    currentHero()->runAction(act::after(delay, whileAlive(this, [this, cell] {
                                            // Kept because the next line overwrites it; the last
                                            // call puts it back.
                                            const OperationType configured = configuredOperationType;
                                            configuredOperationType = operationType = OperationType::Click;
                                            // Called directly, since setOperationType() would give
                                            // a confused hero the confused controls instead.
                                            initHandleUi();
                                            clickArmed = inputEnabled = true;
                                            // The cell becomes a world point because endHandle()
                                            // expects one, as from a finger.
                                            touchStartPos = dungeon::mapLayer()->convertToWorldSpace(centreOf(cell));
                                            clickTargetCell = coverPostionToMapCoord(touchStartPos);
                                            endHandle(touchStartPos);
                                            setOperationType(configured);
                                        })));
}

void GameUiLayer::translateEnd() {
    const MapData* floor = MapManager::getInstance()->mapData.get();
    if (!floor || DataController::getIsFinishGuide(kFirstStepGuide)) return;
    // The guide points one tile to the right of the window's centre.
    const Vec2 point = touchStartPos = windowCentre() + Vec2{floor->tileWidth, 0};
    clickArmed = true;
    createGuide();
    runAction(act::after(0.1f, [this, point] {
        const auto removeMarker = whileAlive(this, [this] { discard(guideMarker); });
        screens().showGuide(kFirstStepGuide, guideMarker ? point : Vec2{}, removeMarker);
    }));
}

void GameUiLayer::createGuide() {
    clickTargetCell = coverPostionToMapCoord(touchStartPos);
    guideMarker = placeMarker(true, 0.1f);
}
