/*
 * Puts the objects that the map's tiles describe onto the map layer. Each tile passes through
 * placeOccupant, which picks a method by occupyType, and then through placeTraps. The place
 * methods share one pattern: make the object, set its cell and state, add it to the map, list it
 * in the registry and, except for traps, tell GameLogic that it stands there. FloorContext is
 * built once per call and carries the settings of the floor and of the fade.
 */
#include "engine/actions/Actions.h"
#include "managers/fishing/FishManager.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/GameLogic.h"
#include "managers/story/DramaManager.h"
#include "map/model/MapManager.h"
#include "map/objects/DecorationNode.h"
#include "map/objects/DramaObject.h"
#include "map/objects/EventObject.h"
#include "map/objects/FloorRegistry.h"
#include "map/objects/NPCNode.h"
#include "map/objects/TavernFurniture.h"
#include "map/objects/TreasureItem.h"
#include "map/objects/TriggerObjectNode.h"
#include "map/view/MapLayer.h"
#include "map/view/MiniMap.h"
#include "map/view/WeatherSystemManager.h"
#include "roles/FloorView.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// A fixed depth for flat loot, which does not sort with the figures by its height on the map.
constexpr int kPickupZ = 10;
/// Figures stand a little below the middle of their cell.
constexpr Vec2 kFeet{0, -20};

Vec2 centreOf(Vec2 cell) { return MapManager::getInstance()->convertCoordToPosition(cell); }
// Depth follows from the y position, so a node must have its position before this is called.
int depthOf(const Node* node) { return depthOnMap(node->getPositionY()); }
// The added ones keep row and column 0 from turning every tag there into 0: cell (0, 4) gives 1 *
// 5 = 5.
int tagOf(const TileData& tile) { return (tile.x + 1) * (tile.y + 1); }

/// How far behind its neighbours of the same row an NPC is drawn.
int setbackOf(OccupyType npc) {
    // The value is taken off the depth, so a fish pond of depth 900 is drawn at 700 and a tavern
    // keeper at 850.
    if (npc == OccupyType::FishPond) return 200;
    return npc == OccupyType::TavernKeeper ? 50 : 0;
}

Direction heroApproach() {
    const Hero* hero = GameLogic::getInstance()->getHero();
    // None when there is no hero yet, which placeNpc treats like every direction other than left.
    return hero ? hero->getLastRunDirection() : Direction::None;
}

}  // namespace

/// What the placement of every object needs to know about the current floor.
struct FloorRegistry::FloorContext {
    FloorContext(MapLayer* mapLayer, bool fades, float fadeSeconds)
        : map(mapLayer), fade(fades), duration(fadeSeconds) {}

    void add(Node* object, int zOrder) const {
        map->addChild(object, zOrder);
        if (!fade) return;
        // Opacity drops to 0 before the fade starts, so the object does not show at full strength
        // first.
        object->setOpacity(0);
        object->runAction(act::fadeIn(duration));
    }

    MapLayer* map;
    bool fade;
    float duration;
    // Members are initialised in the order they are declared, and these build on each other:
    // difficulty needs mode, and style needs number, difficulty and mode. Keep that order when
    // adding to them.
    int number = GameController::getInstance()->getCurrentFloor();
    TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    TOLM_DIFFICULTY difficulty = GameController::getInstance()->getChooseDifficulty(mode);
    int style = MapManager::getInstance()->getMapNumberForLevel(number, difficulty, mode);
    // Dereferences mapData, so whoever builds a context must have checked it for null first.
    const MapData& data = *MapManager::getInstance()->mapData;
};

Node* FloorRegistry::mapNode() const { return floorView().mapLayer(); }

void FloorRegistry::addToMap(Node* object, int zOrder) {
    // Without a map layer the object is not added to anything.
    if (MapLayer* map = floorView().mapLayer()) map->addChild(object, zOrder);
}

void FloorRegistry::moveMapTo(Vec2 position) {
    if (MapLayer* map = floorView().mapLayer()) map->setPosition(position);
}

void FloorRegistry::showOnMiniMaps(MapData* data) {
    for (MiniMap* miniMap : floorView().miniMaps()) {
        miniMap->update(data, true);
        miniMap->setEnableBackRoomEntranceIndicator(false);
    }
}

bool FloorRegistry::isNight() const { return WeatherSystemManager::getInstance()->isNight(); }

void FloorRegistry::placeObjects(const TileDatas& tiles, bool fade, float duration) {
    // Both are needed by FloorContext, so with either missing the whole call does nothing and no
    // tile is placed.
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    const FloorContext floor(floorView().mapLayer(), fade, duration);
    for (TileData* tile : tiles) {
        placeOccupant(*tile, floor);
        // Stairs that appear during play reach the floor view only this way.
        if (tile->type == TileType::Exit) floor.map->updateDecorationObject(tile, fade, duration);
        // Runs for every tile, whatever stands on it, since a cell can hold an occupant and traps
        // at once.
        placeTraps(*tile, floor);
    }
}

void FloorRegistry::placeTraps(const TileDatas& tiles) {
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    // No fade here, so the duration of 0 is not used.
    const FloorContext floor(floorView().mapLayer(), false, 0);
    for (const TileData* tile : tiles) placeTraps(*tile, floor);
}

void FloorRegistry::placeOccupant(const TileData& tile, const FloorContext& floor) {
    using enum OccupyType;
    switch (tile.occupyType) {
        case Monster:
        case Boss:
        case EventMonster:
            // Monsters are handed on to GameLogic and do not enter the lists of this registry.
            GameLogic::getInstance()->placeMonster(tile, floor.mode, floor.difficulty, floor.number);
            return;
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
        // Parts and triggers become EventObjects, most of them without a picture of their own.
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
            // What is left may be tavern furniture; a type that yields none places nothing.
            // Furniture is added with its own depth, does not fade in and is not listed here.
            if (Node* furniture = makeTavernFurniture(tile.occupyType, tile.coord(), floor.data.tileSize()))
                floor.map->addChild(furniture, furniture->getZOrder(), tagOf(tile));
    }
}

void FloorRegistry::placeEvent(const TileData& tile) {
    auto* event = make<EventObject>();
    // The index is the length of the list at this moment, so the first event gets 0. It is not
    // renumbered when earlier events are removed.
    event->eventIndex = static_cast<int>(events_.size());
    event->type = tile.occupyType;
    // A copy of the tile's links. From here on the two lists have to be kept in step by whoever
    // removes links.
    event->relatedCoordinates = tile.relatedCoordinates;
    event->coordinate = tile.coord();
    // Must follow the lines above, because the picture is chosen by type and placed by coordinate.
    event->initShow();
    events_.push_back(event);
    GameLogic::getInstance()->standOn(tile.coord(), event);
}

void FloorRegistry::placeChest(const TileData& tile, const FloorContext& floor) {
    // A tile can be placed more than once, and the chest already listed for the cell is then kept.
    if (treasureOn(tile.coord())) return;
    TreasureItem* chest = TreasureItemManager::getInstance()->createTreasureItem(
        floor.mode, floor.difficulty, floor.number, tile.objectID, tile.occupyType, tile.isTriggered);
    if (!chest) return;
    // Set before the chest is added, since depthOf reads the position.
    chest->setPosition(centreOf(tile.coord()) + kFeet);
    chest->coordinate = tile.coord();
    // Gold and crystals lie on the floor and take the fixed depth, while chests and dream essence
    // sort by their position.
    const bool liesFlat = tile.occupyType == OccupyType::Gold || tile.occupyType == OccupyType::Crystal;
    floor.add(chest, liesFlat ? kPickupZ : depthOf(chest));
    treasures_.push_back(chest);
    GameLogic::getInstance()->standOn(tile.coord(), chest);
}

void FloorRegistry::placeNpc(const TileData& tile, const FloorContext& floor) {
    // Marking a service as used announces its cell again.
    if (npcOn(tile.coord())) return;
    NPCNode* npc = NPCNode::create(tile.objectID, tile.coord());
    if (!npc) return;
    // Carries over the state saved on the tile, so a service used earlier is placed as used.
    npc->setTriggered(tile.isTriggered);
    npc->setTag(tagOf(tile));
    floor.add(npc, depthOf(npc) - setbackOf(tile.occupyType));
    npcs_.push_back(npc);
    GameLogic::getInstance()->standOn(tile.coord(), npc);

    // A pond that is spent is placed with its animation stopped, all others start theirs.
    if (tile.occupyType == OccupyType::FishPond)
        FishManager::pondSpent(tile) ? npc->stopFishPondAnim() : npc->beginFishPondAnim();
    // False only if the hero last ran left; without a hero the value is true.
    if (tile.occupyType == OccupyType::EventDialogue) npc->setDalogueNPCDirection(heroApproach() != Direction::Left);
}

void FloorRegistry::placeDecoration(const TileData& tile, const FloorContext& floor) {
    // Keeps the decoration that already stands there, along with its index and state.
    if (decorationOn(tile.coord())) return;
    DecorationNode* decoration = DecorationNode::create(floor.style, tile.objectID, floor.data.backRoomCategory, 0);
    if (!decoration) return;
    // Taken before push_back, so it equals the decoration's place in the list at that time.
    decoration->index = static_cast<int>(decorations_.size());
    decoration->setVec(tile.coord());
    decoration->setTriggered(tile.isTriggered);
    floor.add(decoration, depthOf(decoration));
    decorations_.push_back(decoration);
    GameLogic::getInstance()->standOn(tile.coord(), decoration);

    // The story comes from the last related cell, whose objectID serves as the drama id. A
    // decoration without links gets 0, and one whose linked cell does not exist keeps the id it
    // was created with.
    if (tile.relatedCoordinates.empty())
        decoration->setDramaID(0);
    else if (const TileData* story = MapManager::getInstance()->getTileDataAtCoord(tile.relatedCoordinates.back()))
        decoration->setDramaID(story->objectID);
}

void FloorRegistry::placeStoryPage(const TileData& tile, const FloorContext& floor) {
    DramaObject* page = DramaManager::getInstance()->getDramaObjectWithID(tile.objectID);
    if (!page) return;
    page->coordinate = tile.coord();
    // Set 10 below the centre of the cell, where chests sit 20 below, and again before the depth
    // is worked out.
    page->setPosition(centreOf(tile.coord()) + Vec2{0, -10});
    floor.add(page, depthOf(page));
    dramaObjects_.push_back(page);
    GameLogic::getInstance()->standOn(tile.coord(), page);
}

void FloorRegistry::placeTraps(const TileData& tile, const FloorContext& floor) {
    const Vec2 cell = tile.coord();
    // Traps are replaced, not kept like chests or NPCs. The old list leaves the map first, so the
    // loop does not walk an entry that is still in use, and a tile without records ends up with no
    // entry at all.
    if (const auto old = traps_.extract(cell)) {
        for (TriggerObjectNode* trap : old.mapped()) trap->removeFromParent();
    }
    for (TriggerObjectData* record : tile.triggerObjectDatas) {
        TriggerObjectNode* trap = TriggerObjectNode::create(record);
        if (!trap) continue;
        trap->setVec(cell);
        // removeTrap relies on these owners: the trap goes when the last of them has given up its
        // claim.
        trap->ownerCoords = MapManager::getInstance()->getTriggerObjectOwnerCoords(cell);
        floor.add(trap, trap->getZOrder());
        // The entry for the cell comes into being with its first trap, so records that yield no
        // node leave no empty list behind.
        traps_[cell].push_back(trap);
    }
}

void FloorRegistry::dropEventChest(int eventAwardId, int resultKind, Vec2 cell, Vec2 position, int zOrder) {
    TreasureItem* chest = TreasureItemManager::getInstance()->createEventTreasureItem(eventAwardId);
    if (!chest) return;
    // The result kind and the cell are set before openIt, which runs in the same call as the
    // placing.
    chest->eventResultKind = resultKind;
    chest->coordinate = cell;
    // Without a map layer the chest is neither shown nor opened.
    if (MapLayer* map = floorView().mapLayer()) place(map, chest, position, zOrder)->openIt([](bool) {});
}

void FloorRegistry::triggerNpc(Vec2 cell, std::function<void()> done) {
    if (NPCNode* npc = npcOn(cell)) npc->actEventTrigger(std::move(done));
}
