#include <algorithm>
#include <cmath>

#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonSounds.h"
#include "foundation/SoundController.h"
#include "managers/events/TolmEventManager.h"
#include "managers/run/FloorView.h"
#include "managers/run/GameLogic.h"
#include "map/generation/RandomOrder.h"
#include "map/model/CellMath.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "map/view/WarShadowLayer.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"

using namespace engine;

namespace {

constexpr int kCastSound = 100;
constexpr int kTreasureSightRadius = 2;
constexpr int kDisarmRadius = 3;
constexpr float kDisarmSeconds = 1.3f;
constexpr int kDebrisZOrder = 1001;
constexpr int kEliteTransformation = 1;

void playOnce(Skeleton* effect, const char* clip, Node* timer) {
    const float seconds = effect->setAnimation(0, clip, false);
    timer->runAction(act::sequence({act::delay(seconds), act::targeted(effect, act::removeSelf())}));
}

/// Plays an item's effect over the hero's head, and calls `atMoment` with that mount when its clip sends `moment`.
void castOverHero(const std::string& stem, const std::string& moment, std::function<void(Node*)> atMoment) {
    Hero* hero = GameLogic::getInstance()->getHero();
    Node* mount = hero ? hero->getNodeForSlot(kMountIcon) : nullptr;
    if (!mount) return;

    SoundController::PlaySoundWithType(kCastSound);
    Skeleton* effect = Skeleton::create(stem);
    mount->addChild(effect);
    effect->setEventListener([=](const SkeletonEvent& event) {
        if (event.track == 0 && event.name == moment) atMoment(mount);
    });
    playOnce(effect, "trigger", mount);
}

void showOnLargeMiniMap(Vec2 treasure) {
    MiniMap* atlas = floorView().atlasMap();
    if (!atlas) return;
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
    if (coords.empty() || !view) return;
    SoundController::PlaySoundWithType(kBreakSound);
    for (const Vec2 coord : coords) {
        Skeleton* debris = Skeleton::create("fx_wallbreak");
        debris->setPosition(MapManager::getInstance()->convertCoordToPosition(coord));
        view->addChild(debris, kDebrisZOrder);
        playOnce(debris, "fx_wallbreak", timer);
    }
}

/// Whether the cell lost a trap.
bool removeRemovableTraps(TileData& tile) {
    for (const auto& trap : tile.triggerObjectDatas)
        if (trap->removable) eraseFirst(tile.triggerObjectID, trap->id);
    return std::erase_if(tile.triggerObjectDatas, [](const auto& trap) { return trap->removable; }) > 0;
}

}  // namespace

/// The most valuable chest that is still closed and has not been pointed out yet.
TileData* MapManager::chooseHiddenTreasure() const {
    const auto isHidden = [this](const TileData& chest) {
        return !chest.isTriggered && std::ranges::none_of(mapData->openedShadows, [&](const auto& circles) {
            return holds(circles.second, chest.coord());
        });
    };
    for (auto kind = mapData->treasureCoords.rbegin(); kind != mapData->treasureCoords.rend(); ++kind)
        if (TileData* chest = RandomOrder(tilesAt(kind->second)).find(isHidden)) return chest;
    return nullptr;
}

bool MapManager::locateTreasure() {
    const TileData* chest = chooseHiddenTreasure();
    const Vec2 target = chest ? chest->coord() : kNoCoord;
    if (chest) openShadowAtCoord(target, kTreasureSightRadius);
    castOverHero("effect_boxshow_2020", "boxshow", [target](Node*) { showOnLargeMiniMap(target); });
    if (chest) saveShadow(target, kTreasureSightRadius);
    return true;
}

bool MapManager::disarmTrap() {
    Coords disarmed;
    for (TileData* tile : tilesAt(calculateVisionCoords(heroCoord, kDisarmRadius)))
        if (removeRemovableTraps(*tile)) disarmed.push_back(tile->coord());

    const std::weak_ptr floor = mapData;
    castOverHero("effect_remove_2022", "remove_trap", [this, floor, disarmed](Node* mount) {
        if (isCurrent(floor)) showTrapDebris(disarmed, mount);
    });
    if (Node* screen = floorView().screenNode(); screen && !disarmed.empty()) {
        // No key: a second use while this one is pending must not be dropped.
        screen->scheduleOnce(kDisarmSeconds, [this, floor, disarmed](float) {
            if (isCurrent(floor)) GameLogic::getInstance()->rebuildTraps(tilesAt(disarmed));
        });
    }
    return true;
}

bool MapManager::isNearOpenedCircle(Vec2 coord) const {
    const auto circles = mapData->openedShadows.find(kVisionRadius);
    return circles != mapData->openedShadows.end() && std::ranges::any_of(circles->second, [coord](Vec2 centre) {
               return std::abs(centre.x - coord.x) <= kVisionRadius && std::abs(centre.y - coord.y) <= kVisionRadius;
           });
}

/// The small minimap only repaints its fog when its window is placed.
void MapManager::finishReveal() {
    if (MiniMap* miniMap = floorView().miniMap()) miniMap->getShadowLayer()->setCenteralCoordinate(heroCoord);
    SoundController::PlaySoundWithType(kRevealSound);
}

void MapManager::openEntranceShadow() {
    if (const TileData* stairs = findStairs()) openShadowAtCoord(stairs->coord(), kVisionRadius);
    finishReveal();
}

void MapManager::openAnyOneTreasure(int count, int objectID) {
    for (const TileData* tile : mapData->usedTileDatas) {
        if (tile->objectID != objectID || isNearOpenedCircle(tile->coord())) continue;
        openShadowAtCoord(tile->coord(), kVisionRadius);
        if (--count <= 0) break;
    }
    finishReveal();
}

void MapManager::sensitiveSmellBuff() {
    if (!TolmBuffManager::getInstance()->smellFlag) return;
    for (const TileData* tile : mapData->usedTileDatas) {
        const bool smells = tile->objectID == NpcId::kGoldenTouch || tile->objectID == NpcId::kEnchantment ||
                            tile->backRoomType == BackRoomType::Entrance;
        if (smells && !isNearOpenedCircle(tile->coord())) openShadowAtCoord(tile->coord(), kVisionRadius);
    }
    for (MiniMap* miniMap : floorView().miniMaps()) miniMap->setEnableBackRoomEntranceIndicator(true);
    finishReveal();
}

void MapManager::ISeeDeadPeople() {
    if (!mapData) return;
    for (const TileData* tile : mapData->usedTileDatas)
        if (!tile->isReachableTile()) openShadowAtCoord(tile->coord(), kVisionRadius);
    finishReveal();
}

void MapManager::tileMonsterTransformation(int kind) {
    if (kind != kEliteTransformation) return;
    TileDatas monsterTiles = mapData->usedTileDatas;
    std::erase_if(monsterTiles, [](const TileData* tile) { return tile->occupyType != OccupyType::Monster; });

    GameLogic* run = GameLogic::getInstance();
    for (const TileData* tile : monsterTiles) {
        const int monsterID = tile->objectID;  // removing the monster empties its cell
        TolmEventManager::getInstance()->showCommonCoverLoopOne(tile->coord());
        if (const RefPtr<MonsterBase> monster = run->getMonsterForVec(tile->coord())) {
            run->removeMonster(monster);
            monster->removeItSelf(0);
        }
        makeEliteMonster(tile->coord(), monsterID);
        updateMinimapAtCoord(tile->coord());
    }
    if (!monsterTiles.empty()) run->updateMonsterItem(monsterTiles, false, 0);
}

void MapManager::makeEliteMonster(Vec2 coord, int objectID) {
    TileData* tile = getTileDataAtCoord(coord);
    if (!tile) return;
    tile->occupy(OccupyType::Monster, objectID);
    tile->rare = chosenDifficulty();
    tile->isElite = true;
    makeMonsterEvents(tile, objectID);
}
