/*
 * Puts the floor on the screen and keeps it in step with the hero: terrain, background, scrolling,
 * minimaps and the stairs button. The map manager supplies the floor data, converts between cells
 * and map positions, and reports changes to listeners that redraw the map and the minimaps. The
 * floor has to be shown before the background, which is centred on the map, and the minimap has to
 * exist before the exit node can get its button. Moves and exits are passed on to the current
 * hero, who may be absent.
 */
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/StairsOffer.h"
#include "engine/actions/Actions.h"
#include "foundation/DataController.h"
#include "foundation/SharedConstants.h"
#include "foundation/Text.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/view/MapBackgroundLayer.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "map/view/SceneSwitchNode.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kParallax = 0.7f;
constexpr int kHeroBusyText = 700049;

MapManager& maps() { return *MapManager::getInstance(); }

// Drawn from the manager's current floor and hero cell, so both must be up to date when this runs.
// The centre anchor is what setUpMiniMap counts on when it works out the corner position.
MiniMap* makeMiniMap(Size view, Size cell, MiniMapType type) {
    MapData* floor = maps().mapData.get();
    MiniMap* map = MiniMap::create(floor, view, cell, type);
    map->setIgnoreAnchor(false);
    map->setAnchorPoint(anchor::kCentre);
    map->update(floor, true);
    map->setHeroCoord(maps().heroCoord);
    return map;
}

// Scales and fades at the same time, so the whole takes the given seconds, not twice that.
Action easeTo(float seconds, float scale, int opacity) {
    return act::spawn(
        {act::easeSineOut(act::scaleTo(seconds, scale)), act::easeSineOut(act::fadeTo(seconds, opacity))});
}

}  // namespace

// Defined here because turning a MapLayer pointer into a Node pointer needs the full class, which
// GameLayer.h only declares.
Node* GameLayer::mapNode() const { return mapLayer_; }

void GameLayer::showFloor(MapData* floor) {
    // Holder and map are built once; later floors are drawn into the same map layer, so pointers
    // to it stay valid from floor to floor.
    if (mapLayer_) return mapLayer_->updateMap(floor, true);
    mapHolder_ = place(this, Layer::create(), {}, kMapZ);
    mapLayer_ = MapLayer::create(floor);
    mapHolder_->addChild(mapLayer_);
}

void GameLayer::showBackground(int style) {
    if (!backgroundLayer_) backgroundLayer_ = place(this, MapBackgroundLayer::create(style), {}, kBackgroundZ);
    backgroundLayer_->setIgnoreAnchor(false);
    backgroundLayer_->setAnchorPoint(anchor::kCentre);
    // The style passed to create counts only the first time, so a background that already exists
    // gets its new style here.
    backgroundLayer_->setMapNumber(style);
    backgroundLayer_->showAllBlocks();
    backgroundLayer_->setPosition(mapLayer_->getBoundingBox().centre());
}

MoveResult GameLayer::uiOperationMove(Direction direction, OperationType operation) {
    return currentHero() ? currentHero()->uiOperationMove(direction, operation) : MoveResult::Nothing;
}

void GameLayer::stopMoving() {
    if (currentHero()) currentHero()->stopMoving();
}

void GameLayer::moveMaps() {
    if (!currentHero()) return;
    // Must come before the position is read: a scroll cut short leaves the map between cells, and
    // the new one sets out from there.
    mapLayer_->stopAllActions();
    const Vec2 from = mapLayer_->getPosition();
    // The comparison is in cells, so a map already at the hero's cell starts no scroll.
    if (maps().convertMapPositionToCoord(from) == currentHero()->getVec()) return;
    const Vec2 to = maps().convertCoordToMapPosition(currentHero()->getVec());
    const float seconds = GameUiLayer::stepInterval();
    mapLayer_->runAction(act::moveTo(seconds, to));
    // The background covers 0.7 of the map's way in the same time, which makes it look farther
    // off: a map move of 100 shifts it by 70. Measuring from the real position keeps the two
    // together after an interrupted scroll.
    if (backgroundLayer_) backgroundLayer_->scrollBy(seconds, (to - from) * kParallax);
}

// Unlike moveMaps it leaves the background where it is and scrolls even if the cell is already
// reached. The offset is subtracted, so {0, 100} leaves the map 100 lower than {0, 0} would.
void GameLayer::moveMapsToVec(Vec2 cell, Vec2 offset) {
    if (!currentHero()) return;
    mapLayer_->stopAllActions();
    mapLayer_->runAction(act::moveTo(GameUiLayer::stepInterval(), maps().convertCoordToMapPosition(cell) - offset));
}

void GameLayer::setUpEventHandlers() {
    const auto redraw = [this](MapEventUserData* event) {
        mapLayer_->updateMap(*event->tileDatas, event->isAnimated, event->duration, false);
    };
    // Looks the minimaps up at each event, so they may be built after the listeners are
    // registered, or not at all.
    const auto repaintMiniMaps = [this](MapEventUserData* event) {
        for (MiniMap* map : {miniMap_, atlasMap_}) {
            if (map) map->update(*event->tileDatas);
        }
    };
    // Clears this screen's earlier listeners first, so that a second call does not make each
    // change redraw twice.
    maps().removeListener(this);
    maps().addMapDataUpdateListener(kMapUpdate, redraw, this);
    maps().addMapDataUpdateListener(kAtlasMapUpdate, repaintMiniMaps, this);
}

void GameLayer::setUpMiniMap() {
    if (!miniMap_) {
        miniMap_ = makeMiniMap({150, 150}, {10, 10}, MiniMapType::Small);
        // Half the minimap's size in from the top right of the usable area: at 150 by 150 its
        // centre lies 75 from both edges.
        const Vec2 corner{windowSize().width, safeArea().maxY()};
        place(this, miniMap_, corner - miniMap_->getContentSize().centre(), kPanelZ);
    }
    if (!atlasMap_)
        atlasMap_ = placeCentred(this, hidden(makeMiniMap({640, 640}, {20, 20}, MiniMapType::Large)), kCoverZ);
}

void GameLayer::openAtlasMap() {
    atlasMap_->show();
    miniMap_->hide();
    dismissMonsterBoxLayer();
    playTapSound();
}

void GameLayer::hideAtlasMap() {
    if (!atlasMap_) return;
    // The marker belongs to one opening of the large map, so it goes before the map is hidden.
    discard(treasureMarker_);
    atlasMap_->hide();
    miniMap_->show();
}

void GameLayer::markTreasure(Node* marker) {
    discard(treasureMarker_);
    treasureMarker_ = marker;
    atlasMap_->addMarker(marker);
}

void GameLayer::setBackroomEntranceVisible(bool visible) {
    for (MiniMap* map : {miniMap_, atlasMap_}) {
        // While the monster-invincible setting is on, the indicator stays lit even when the caller
        // passes false.
        if (map) map->setEnableBackRoomEntranceIndicator(visible || DataController::getMonsterInvincible());
    }
}

void GameLayer::setUpExitNode() {
    discard(exitNode_);
    // Button and highlight are children of the discarded node, so their pointers must not outlive
    // it.
    exitHighlight_ = exitButton_ = nullptr;
    exitNode_ = place(this, hidden(Node::create()), {}, kPanelZ);
    if (!miniMap_) return;
    // Sits 60 below the minimap's lower edge: with a height of 150 that is 135 below its centre.
    exitNode_->setPosition(miniMap_->getPosition() - Vec2{0, heightOf(miniMap_) / 2 + 60});
    maps().resetExitData();

    const ButtonLook look{.disabled = "ui_btn_downstairs1.png", .pressedScale = 1};
    exitButton_ = place(exitNode_,
                        pictureButton(
                            "ui_btn_downstairs.png", [this] { clickExit(); }, look),
                        {35, 20}, 2);
    exitHighlight_ = place(exitNode_, named(sprite("ui_btn_downstairs_01.png"), "exitShadowSp"), {35, 20});
    updateExiteNode();
}

void GameLayer::updateExiteNode() {
    if (!exitNode_) return;
    maps().detectExitVisible();
    maps().detectWasExit();
    // Has to be worked out before setVisible, which would wipe out the difference between
    // appearing and having been there. The highlight therefore pulses once when the way out opens,
    // not at every refresh.
    const bool appears = maps().canFastExit() && !exitNode_->isVisible();
    exitNode_->setVisible(maps().canFastExit());
    if (!appears || !exitHighlight_) return;
    exitHighlight_->setScale(0.9f);
    exitHighlight_->setOpacity(178);
    exitHighlight_->runAction(act::sequence({easeTo(0.3f, 1, 255), easeTo(0.1f, 0.9f, 178)}));
}

void GameLayer::setExitButtonShown(bool shown) {
    if (!exitButton_) return;
    // Acts on the children only; the node's own visibility still follows updateExiteNode, so true
    // does not reveal a button whose exit is not available.
    exitButton_->setVisible(shown);
    exitButton_->setEnabled(shown);
    exitHighlight_->setVisible(shown);
}

void GameLayer::clickExit() {
    if (!currentHero() || currentHero()->getHeroStatus() != HERO_STATUS::Free)
        return floatingTip(localText(kHeroBusyText));
    // The hero is looked up again inside the callback, since it need not be the one, or be there
    // at all, when the offer is taken up.
    offerStairs(currentHero(), whileAlive(this, [this] {
                    if (currentHero()) currentHero()->handleExit({}, Direction::None, 0.01f);
                    exitNode_->setVisible(false);
                }));
}

void GameLayer::runSceneSwitch() {
    // What is left of a tapped path belongs to the floor that ends here.
    uiLayer_->clearClickVec();
    discard(sceneSwitch_);
    SceneSwitchNode* cover = place(this, SceneSwitchNode::create(), windowCentre(), kCoverZ);
    sceneSwitch_ = cover;
    cover->start();
}

void GameLayer::regenrateCurrentLevelMap() {
    // Caches are emptied before the level is set again, so that the floor is made afresh under the
    // same number.
    maps().cleanUpAllMapCaches();
    if (currentHero()) currentHero()->reset();
    GameLogic::getInstance()->updateMapToLevel(GameController::getInstance()->getCurrentFloor());
}

void GameLayer::goToTestLevel(int floor) {
    GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();
    const int difficulty = game->getChooseDifficulty(mode);
    const int ordinal = GameLogic::get1To100Floor(floor);
    // The steps stop at the first failure. The furthest floor is only ever raised: with a record
    // of 40, going to ordinal 25 leaves it at 40. Records take the ordinal, while the current
    // floor takes the number as given.
    const auto reach = [&] {
        return (game->getMaxFloor(mode, difficulty) >= ordinal || game->setMaxFloor(mode, ordinal, difficulty)) &&
               game->setCurrentFloor(floor) &&
               (mode != TOLM_MODE_DREAM || GameController::setReachDreamLandFloor(ordinal));
    };
    // The run is entered only once the new progress has been accepted.
    if (!saveCycle::keptOrTold(reach)) return;
    GameLogic::getInstance()->enterTolm();
}
