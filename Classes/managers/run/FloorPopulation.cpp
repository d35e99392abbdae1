#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/SharedConstants.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/FloorView.h"
#include "managers/run/GameLogic.h"
#include "managers/run/TavernFurniture.h"
#include "managers/story/DramaManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPickupZ = 10, kPetZ = 499, kHeroZ = 500;
constexpr int kLastBackgroundStyle = 10;
constexpr int kSmallPetId = 101;
constexpr int kPondFishedOut = 5;
/// Figures stand a little below the middle of their cell.
constexpr Vec2 kFeet{0, -20};

Vec2 centreOf(Vec2 cell) { return MapManager::getInstance()->convertCoordToPosition(cell); }
int depthOf(const Node* node) { return depthOnMap(node->getPositionY()); }
int tagOf(const TileData& tile) { return (tile.x + 1) * (tile.y + 1); }

/// How far behind its neighbours of the same row an NPC is drawn.
int setbackOf(OccupyType npc) {
    if (npc == OccupyType::FishPond) return 200;
    return npc == OccupyType::TavernKeeper ? 50 : 0;
}

void bringPet(Pet* pet, MapLayer* map) {
    if (pet->getParent())
        pet->removeFromParent(false);
    else
        pet->initShow();
    pet->initData();
    pet->setScale(pet->getPetId() == kSmallPetId ? 0.5f : 0.65f);
    map->addChild(pet, kPetZ);
}

}  // namespace

/// What the placement of every object needs to know about the current floor.
struct GameLogic::FloorContext {
    FloorContext(MapLayer* mapLayer, bool fades, float fadeSeconds)
        : map(mapLayer), fade(fades), duration(fadeSeconds) {}

    void add(Node* object, int zOrder) const {
        map->addChild(object, zOrder);
        if (!fade) return;
        object->setOpacity(0);
        object->runAction(act::fadeIn(duration));
    }

    MonsterBase* createMonster(const TileData& tile) const {
        MonsterManager* monsters = MonsterManager::getInstance();
        if (tile.occupyType == OccupyType::EventMonster)
            return monsters->createEventMonster(tile.objectID, difficulty, number, tile.needBack, 0);
        if (mode == TOLM_MODE_ENDLESS)
            return monsters->createEventMonster(tile.objectID, difficulty, number, false, tile.rare);
        return monsters->createMonster(mode, tile.objectID, difficulty, tile.rare);
    }

    MapLayer* map;
    bool fade;
    float duration;
    int number = GameController::getInstance()->getCurrentFloor();
    TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    TOLM_DIFFICULTY difficulty = GameController::getInstance()->getChooseDifficulty(mode);
    int style = MapManager::getInstance()->getMapNumberForLevel(number, difficulty, mode);
    const MapData& data = *MapManager::getInstance()->mapData;
};

void GameLogic::setupMap(int floor) {
    MapManager* maps = MapManager::getInstance();
    FloorView& screen = floorView();
    MapData* data = maps->getMapData(floor);
    if (!data) return logError("There is no floor {}", floor);
    if (!screen.onScreen()) return;
    const GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();

    screen.showFloor(data);
    MapLayer* map = screen.mapLayer();
    Pet* pet = mode == TOLM_MODE_DREAM ? nullptr : getWarPet();
    if (pet) bringPet(pet, map);
    if (!hero_) {
        bindHero(Hero::createGame());
        if (game->isCrashResume && !MammoxBarManager::getInstance()->isInBar) hero_->recoverGameStatus();
    }
    if (!hero_->getParent()) {
        map->addChild(hero_, kHeroZ);
        hero_->refreshWornEquipShow();
    }
    if (pet) pet->refreshAttrData();
    setupHeroMonsterItem(data->tileDatas);

    for (MiniMap* miniMap : screen.miniMaps()) {
        miniMap->update(data, true);
        miniMap->setEnableBackRoomEntranceIndicator(false);
    }
    const Vec2 entrance = data->entrance();
    placeHeroAndPet(pet, entrance);
    map->setPosition(maps->convertCoordToMapPosition(entrance));

    maps->removeListener(this);
    maps->addMapDataUpdateListener(
        kTileOccupyUpdate,
        [this](MapEventUserData* event) { updateMonsterItem(*event->tileDatas, event->isAnimated, event->duration); },
        this);

    const int style = maps->getMapNumberForLevel(floor, game->getChooseDifficulty(mode), mode);
    screen.showBackground(style > kLastBackgroundStyle ? 1 : style);

    maps->setHeroCoord(entrance);
    maps->commitDataToDB(false);
    TolmBuffManager::getInstance()->updateBuffAttribute(false);
}

void GameLogic::placeHeroAndPet(Pet* pet, Vec2 cell) {
    const Vec2 centre = centreOf(cell);
    hero_->setPosition(centre.x, centre.y + kFeet.y);
    hero_->setVec(cell);
    hero_->setZOrder(depthOnMap(centre.y));
    if (!pet) return;
    pet->setPosition(hero_->getPositionX() - 20, hero_->getPositionY());
    pet->setZOrder(depthOnMap(centre.y) - 1);
}

void GameLogic::setupHeroMonsterItem(const TileDatas& tiles) {
    clearAll();
    updateMonsterItem(tiles, false, 0);
}

void GameLogic::updateMonsterItem(const TileDatas& tiles, bool fade, float duration) {
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    const FloorContext floor(floorView().mapLayer(), fade, duration);
    for (TileData* tile : tiles) {
        placeOccupant(*tile, floor);
        // Stairs that appear during play reach the floor view only this way.
        if (tile->type == TileType::Exit) floor.map->updateDecorationObject(tile, fade, duration);
        placeTraps(*tile, floor);
    }
    if (MammoxBarManager* tavern = MammoxBarManager::getInstance(); tavern->isInBar) tavern->refreshDrinkHero();
}

void GameLogic::rebuildTraps(const TileDatas& tiles) {
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    const FloorContext floor(floorView().mapLayer(), false, 0);
    for (const TileData* tile : tiles) placeTraps(*tile, floor);
}

void GameLogic::placeOccupant(const TileData& tile, const FloorContext& floor) {
    using enum OccupyType;
    switch (tile.occupyType) {
        case Monster:
        case Boss:
        case EventMonster: return placeMonster(tile, floor);
        case MonsterPart:
        case NpcPart:
        case BossPart:
        case TavernDoor:
        case TavernDoorPart:
        case BossIntro:
        case StoryTrigger:
        case DecorationTrigger:
        case MonsterArea:
        case BossMusic:
        case ReturnPortal:
        case TrapArea:
        case RebirthPoolPart:
        case RelicPart: return placeEvent(tile);
        case Chest:
        case Gold:
        case Crystal:
        case DreamEssence: return placeChest(tile, floor);
        case Npc:
        case GoldenTouch:
        case Enchantment:
        case Explorer:
        case TavernKeeper:
        case RebirthPool:
        case Relic:
        case FishPond:
        case EventDialogue: return placeNpc(tile, floor);
        case Decoration: return placeDecoration(tile, floor);
        case StoryPage: return placeStoryPage(tile, floor);
        default:
            if (Node* furniture = makeTavernFurniture(tile.occupyType, tile.coord(), floor.data.tileSize()))
                floor.map->addChild(furniture, furniture->getZOrder(), tagOf(tile));
    }
}

void GameLogic::placeMonster(const TileData& tile, const FloorContext& floor) {
    MonsterBase* monster = floor.createMonster(tile);
    if (!monster) return;
    monster->isBoss = tile.occupyType == OccupyType::Boss;
    const Vec2 home = centreOf(tile.coord()) + (monster->isBoss ? Vec2{50, 0} : kFeet);
    monster->setPosition(home.x, home.y);
    monster->coordinate = tile.coord();
    monster->initShow(false);
    floor.map->addChild(monster, depthOf(monster));
    monsters_.push_back(monster);
    elements_[tile.coord()] = monster;

    const Direction approach = hero_ ? hero_->getLastRunDirection() : Direction::None;
    if (tile.occupyType == OccupyType::EventMonster && approach != Direction::None)
        monster->setMonsterDirection(approach != Direction::Left);
}

void GameLogic::placeEvent(const TileData& tile) {
    auto* event = make<EventObject>();
    event->eventIndex = static_cast<int>(events_.size());
    event->type = tile.occupyType;
    event->relatedCoordinates = tile.relatedCoordinates;
    event->coordinate = tile.coord();
    event->initShow();
    events_.push_back(event);
    elements_[tile.coord()] = event;
}

void GameLogic::placeChest(const TileData& tile, const FloorContext& floor) {
    if (getTreasureForVec(tile.coord())) return;
    TreasureItem* chest = TreasureItemManager::getInstance()->createTreasureItem(
        floor.mode, floor.difficulty, floor.number, tile.objectID, tile.occupyType, tile.isTriggered);
    if (!chest) return;
    chest->setPosition(centreOf(tile.coord()) + kFeet);
    chest->coordinate = tile.coord();
    const bool liesFlat = tile.occupyType == OccupyType::Gold || tile.occupyType == OccupyType::Crystal;
    floor.add(chest, liesFlat ? kPickupZ : depthOf(chest));
    treasures_.push_back(chest);
    elements_[tile.coord()] = chest;
}

void GameLogic::placeNpc(const TileData& tile, const FloorContext& floor) {
    // Marking a service as used announces its cell again.
    if (getNPCForVec(tile.coord())) return;
    NPCNode* npc = NPCNode::create(tile.objectID, tile.coord());
    if (!npc) return;
    npc->setTriggered(tile.isTriggered);
    npc->setTag(tagOf(tile));
    floor.add(npc, depthOf(npc) - setbackOf(tile.occupyType));
    npcs_.push_back(npc);
    elements_[tile.coord()] = npc;

    if (tile.occupyType == OccupyType::FishPond)
        tile.fishingNumber >= kPondFishedOut ? npc->stopFishPondAnim() : npc->beginFishPondAnim();
    if (tile.occupyType == OccupyType::EventDialogue)
        npc->setDalogueNPCDirection(!hero_ || hero_->getLastRunDirection() != Direction::Left);
}

void GameLogic::placeDecoration(const TileData& tile, const FloorContext& floor) {
    if (getDecorationForVec(tile.coord())) return;
    DecorationNode* decoration = DecorationNode::create(floor.style, tile.objectID, floor.data.backRoomCategory, 0);
    if (!decoration) return;
    decoration->index = static_cast<int>(decorations_.size());
    decoration->setVec(tile.coord());
    decoration->setTriggered(tile.isTriggered);
    floor.add(decoration, depthOf(decoration));
    decorations_.push_back(decoration);
    elements_[tile.coord()] = decoration;

    if (tile.relatedCoordinates.empty())
        decoration->setDramaID(0);
    else if (const TileData* story = MapManager::getInstance()->getTileDataAtCoord(tile.relatedCoordinates.back()))
        decoration->setDramaID(story->objectID);
}

void GameLogic::placeStoryPage(const TileData& tile, const FloorContext& floor) {
    DramaObject* page = DramaManager::getInstance()->getDramaObjectWithID(tile.objectID);
    if (!page) return;
    page->coordinate = tile.coord();
    page->setPosition(centreOf(tile.coord()) + Vec2{0, -10});
    floor.add(page, depthOf(page));
    dramaObjects_.push_back(page);
    elements_[tile.coord()] = page;
}

void GameLogic::placeTraps(const TileData& tile, const FloorContext& floor) {
    const Vec2 cell = tile.coord();
    if (const auto old = traps_.extract(cell)) {
        for (TriggerObjectNode* trap : old.mapped()) trap->removeFromParent();
    }
    for (TriggerObjectData* record : tile.triggerObjectDatas) {
        TriggerObjectNode* trap = TriggerObjectNode::create(record);
        if (!trap) continue;
        trap->setVec(cell);
        trap->ownerCoords = MapManager::getInstance()->getTriggerObjectOwnerCoords(cell);
        floor.add(trap, trap->getZOrder());
        traps_[cell].push_back(trap);
    }
}
