/*
 * Passes the map's requests on to the parts of the screen that show them. It keeps no state: the
 * map layer, backdrop and minimaps are fetched anew for each call, and where one is missing its
 * share is skipped. Item effects play over the hero and act when their clip sends a named event.
 * Work that must wait checks first that the floor is still the same.
 */
#include "map/view/MapPictures.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonSounds.h"
#include "foundation/SoundController.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/objects/FloorFigure.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapBackgroundLayer.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "map/view/WarShadowLayer.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"

using namespace engine;

namespace {

constexpr int kCastSound = 100;
constexpr float kDisarmSeconds = 1.3f;
constexpr int kDebrisZOrder = 1001;

MapManager& maps() { return *MapManager::getInstance(); }

// The weak pointer does not keep a floor alive after the hero has left it. An expired one locks to
// null, which cannot match because the current floor is tested first.
bool isCurrent(const std::weak_ptr<MapData>& floor) {
    const std::shared_ptr<MapData>& current = maps().mapData;
    return current && floor.lock() == current;
}

// Cells without a tile are left out, so the result can be shorter than the list and does not match
// it by index.
TileDatas tilesAt(const Coords& cells) {
    TileDatas tiles;
    for (const Vec2 cell : cells)
        if (TileData* tile = maps().getTileDataAtCoord(cell)) tiles.push_back(tile);
    return tiles;
}

// The length returned by setAnimation sets the delay. The action runs on the timer node but
// removes the effect, so that node has to keep running until the clip ends.
void playOnce(Skeleton* effect, const char* clip, Node* timer) {
    const float seconds = effect->setAnimation(0, clip, false);
    timer->runAction(act::sequence({act::delay(seconds), act::targeted(effect, act::removeSelf())}));
}

/// Plays an item's effect over the hero's head, and calls `atMoment` with that mount when its clip sends `moment`.
void castOverHero(const std::string& stem, const std::string& moment, std::function<void(Node*)> atMoment) {
    Hero* hero = GameLogic::getInstance()->getHero();
    Node* mount = hero ? hero->getNodeForSlot(kMountIcon) : nullptr;
    // Without a hero or a mount `atMoment` is never called, so nothing that the game's rules
    // depend on may rely on it alone.
    if (!mount) return;

    SoundController::PlaySoundWithType(kCastSound);
    Skeleton* effect = Skeleton::create(stem);
    mount->addChild(effect);
    // The listener fires after this function has returned, hence the captures by value.
    effect->setEventListener([=](const SkeletonEvent& event) {
        if (event.track == 0 && event.name == moment) atMoment(mount);
    });
    playOnce(effect, "trigger", mount);
}

void showOnLargeMiniMap(Vec2 treasure) {
    MiniMap* atlas = floorView().atlasMap();
    if (!atlas) return;
    // The map is opened and scaled before the cell is looked up. If the cell has no icon, the map
    // stays open without a marker.
    floorView().openAtlasMap();
    atlas->setMiniMapScaleLevel(MiniMapScaleLevel::Overview);

    const Node* icon = atlas->getTileAtCoord(treasure);
    if (!icon) return;
    SoundController::PlaySoundWithType(MapManager::kRevealSound);
    Skeleton* marker = Skeleton::create("effect_boxshow_2020_map");
    marker->setPosition(icon->getPosition());
    marker->setAnimation(0, "trigger", true);
    floorView().markTreasure(marker);
}

void showTrapDebris(const Coords& coords, Node* timer) {
    MapLayer* view = floorView().mapLayer();
    // Tested before the sound, so that an item that disarms nothing makes no noise of breaking.
    // Several traps share a single sound.
    if (coords.empty() || !view) return;
    SoundController::PlaySoundWithType(kBreakSound);
    for (const Vec2 coord : coords) {
        Skeleton* debris = Skeleton::create("fx_wallbreak");
        debris->setPosition(maps().convertCoordToPosition(coord));
        view->addChild(debris, kDebrisZOrder);
        playOnce(debris, "fx_wallbreak", timer);
    }
}

}  // namespace

bool MapPictures::onScreen() const { return floorView().onScreen(); }

void MapPictures::followHero(Vec2 cell) {
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->setHeroCoord(cell);
    floorView().refreshExit();
}

void MapPictures::triggerAt(Vec2 cell) {
    if (MapLayer* view = floorView().mapLayer()) view->triggerAtCoordinate(cell);
}

// Applies the hero's current sight to the elements, lights, backdrop and traps. It has to run
// again whenever the sight changes, as nothing here watches for that.
void MapPictures::showWhatIsInSight() {
    const MapManager& floor = maps();
    const GameLogic* run = GameLogic::getInstance();
    for (const auto& [coord, element] : run->getElements())
        if (auto* node = dynamic_cast<Node*>(element.get()))
            node->setVisible(node->getParent() && floor.isInVisionCoords(coord));

    if (const MapLayer* view = floorView().mapLayer()) {
        for (const auto& [coord, node] : view->getAnimatedObjects()) {
            const bool seen = floor.isInVisionCoords(coord);
            node->setVisible(seen);
            setAnimating(node, seen);
        }
    }
    if (MapBackgroundLayer* background = floorView().backgroundLayer()) background->updateMapBlocksVisibleStatus();

    for (const auto& [coord, traps] : run->getTraps())
        for (TriggerObjectNode* trap : traps) trap->setVisible(floor.isInVisionCoords(coord));
}

void MapPictures::openFog(const Coords& cells) {
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->openShadowWithCoords(cells);
}

void MapPictures::openFogCircle(Vec2 centre, int radius) {
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->openShadowAtCoord(centre, radius);
}

void MapPictures::redrawCell(TileData* tile) {
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->update(tile);
}

void MapPictures::placeMiniMapWindow(Vec2 centre) {
    // Fetching the shadow layer first paints a floor that the minimap had put off, so the window
    // is set on the new fog.
    if (MiniMap* miniMap = floorView().miniMap()) miniMap->getShadowLayer()->setCenteralCoordinate(centre);
}

void MapPictures::showBackRoomEntrance() {
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->setEnableBackRoomEntranceIndicator(true);
}

void MapPictures::pointOutTreasure(Vec2 cell) {
    // The large map opens only when the clip reaches its event, not when the item is used.
    castOverHero("effect_boxshow_2020", "boxshow", [cell](Node*) { showOnLargeMiniMap(cell); });
}

// The debris follows the clip's event, while the traps themselves are rebuilt by a timer on the
// screen. The rebuild therefore happens after 1.3 seconds even if the hero has no mount to play
// the effect on. Both do nothing if the floor has changed by then.
void MapPictures::showTrapsDisarmed(const Coords& cells) {
    const std::weak_ptr floor = maps().mapData;
    castOverHero("effect_remove_2022", "remove_trap", [floor, cells](Node* mount) {
        if (isCurrent(floor)) showTrapDebris(cells, mount);
    });
    if (Node* screen = floorView().screenNode(); screen && !cells.empty()) {
        // No key: a second use while this one is pending must not be dropped.
        screen->scheduleOnce(kDisarmSeconds, [floor, cells](float) {
            // The tiles are looked up when the timer fires, so no tile pointer is held across the
            // wait.
            if (isCurrent(floor)) GameLogic::getInstance()->rebuildTraps(tilesAt(cells));
        });
    }
}

void MapPictures::shakeCamera(int cycles, float amplitude) { floorView().shakeCamera(cycles, amplitude); }

bool MapPictures::hasControls() const { return floorView().hasControls(); }

// An empty path is how the search reports that there is no way.
bool MapPictures::findsPath(Vec2 from, Vec2 to) const { return !floorView().findPath(from, to).empty(); }
