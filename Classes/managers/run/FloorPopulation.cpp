/*
 * Builds a floor from its map data and puts the hero, the pet and the monsters on it. setupMap
 * drives the work: it shows the floor, makes sure that there is a hero, fills the tiles and then
 * moves hero, pet and map to the entrance. From then on a listener passes tile changes to
 * updateMonsterItem, which, unlike the first filling, does not call clearAll. placeMonster enters
 * a monster in both monsters_ and elements_, the two members that the lookups by cell read.
 */
#include "engine/core/Log.h"
#include "foundation/SharedConstants.h"
#include "managers/run/FloorObjects.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

// The pet stays one below the hero, a gap that placeHeroAndPet keeps when it replaces both values
// with depths taken from the cell.
constexpr int kPetZ = 499, kHeroZ = 500;
constexpr int kLastBackgroundStyle = 10;
constexpr int kSmallPetId = 101;
/// Figures stand a little below the middle of their cell.
constexpr Vec2 kFeet{0, -20};

Vec2 centreOf(Vec2 cell) { return MapManager::getInstance()->convertCoordToPosition(cell); }

void bringPet(Pet* pet) {
    // A pet still standing on an earlier layer is detached before it is added again below;
    // initShow runs only for one that has no parent.
    if (pet->getParent())
        pet->removeFromParent(false);
    else
        pet->initShow();
    pet->initData();
    pet->setScale(pet->getPetId() == kSmallPetId ? 0.5f : 0.65f);
    floorObjects().addToMap(pet, kPetZ);
}

}  // namespace

void GameLogic::setupMap(int floor) {
    MapManager* maps = MapManager::getInstance();
    FloorView& screen = floorView();
    MapData* data = maps->getMapData(floor);
    // Both early returns come before anything is changed, so the former floor, its hero and its
    // listener stay as they were.
    if (!data) return logError("There is no floor {}", floor);
    if (!screen.onScreen()) return;
    const GameController* game = GameController::getInstance();
    const TOLM_MODE mode = game->getChooseTolmMode();

    screen.showFloor(data);
    FloorObjects& objects = floorObjects();
    // In dream mode the pet is null, and each pet step below is skipped.
    Pet* pet = mode == TOLM_MODE_DREAM ? nullptr : getWarPet();
    if (pet) bringPet(pet);
    // A hero who is already bound keeps his state. Only a newly made one recovers a saved status,
    // and only when a run is resumed or read back outside the tavern.
    if (!hero_) {
        bindHero(Hero::createGame());
        if ((game->isCrashResume || readingRunBack_) && !MammoxBarManager::getInstance()->isInBar)
            hero_->recoverGameStatus();
    }
    if (!hero_->getParent()) {
        objects.addToMap(hero_, kHeroZ);
        hero_->refreshWornEquipShow();
    }
    if (pet) pet->refreshAttrData();
    // The hero has to be bound by now, because placeMonster reads his last run direction to turn
    // event monsters.
    setupHeroMonsterItem(data->tileDatas);

    objects.showOnMiniMaps(data);
    const Vec2 entrance = data->entrance();
    placeHeroAndPet(pet, entrance);
    objects.moveMapTo(maps->convertCoordToMapPosition(entrance));

    // Removed first, so that one tile change is not handled twice after several floors. The lambda
    // holds this, and the destructor drops it by the same key.
    maps->removeListener(this);
    maps->addMapDataUpdateListener(
        kTileOccupyUpdate,
        [this](MapEventUserData* event) { updateMonsterItem(*event->tileDatas, event->isAnimated, event->duration); },
        this);

    // Styles above the last background fall back to the first: 10 stays 10, while 11 shows 1.
    const int style = maps->getMapNumberForLevel(floor, game->getChooseDifficulty(mode), mode);
    screen.showBackground(style > kLastBackgroundStyle ? 1 : style);

    maps->setHeroCoord(entrance);
    // On the stairs the floor is saved in a step of its own; one read back is as the save holds it.
    if (!floorChange_ && !readingRunBack_ && !saveCycle::keptOrTold([maps] { return maps->commitDataToDB(false); }))
        logError("Floor {} as entered could not be saved", floor);
    TolmBuffManager::getInstance()->updateBuffAttribute(false);
}

// Needs a bound hero. Depth comes from the centre of the cell, not from the lowered feet: with the
// centre at y 300 both figures stand at y 280, the hero has the depth of 300 and the pet one less,
// 20 to his left.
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
    // Empties the lists and elements_, so that the floor is filled from nothing, without fading.
    clearAll();
    updateMonsterItem(tiles, false, 0);
}

void GameLogic::updateMonsterItem(const TileDatas& tiles, bool fade, float duration) {
    // A tile change can be reported while no floor is shown; it is then dropped.
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    floorObjects().placeObjects(tiles, fade, duration);
    if (MammoxBarManager* tavern = MammoxBarManager::getInstance(); tavern->isInBar) tavern->refreshDrinkHero();
}

void GameLogic::rebuildTraps(const TileDatas& tiles) {
    if (!floorView().mapLayer() || !MapManager::getInstance()->mapData) return;
    floorObjects().placeTraps(tiles);
}

void GameLogic::placeMonster(const TileData& tile, TOLM_MODE mode, TOLM_DIFFICULTY difficulty, int floorNumber) {
    MonsterManager* monsters = MonsterManager::getInstance();
    MonsterBase* monster = nullptr;
    // The tile's type is asked before the mode, so an event monster in endless mode still gets its
    // needBack and a last argument of 0 instead of the tile's rare.
    if (tile.occupyType == OccupyType::EventMonster)
        monster = monsters->createEventMonster(tile.objectID, difficulty, floorNumber, tile.needBack, 0);
    else if (mode == TOLM_MODE_ENDLESS)
        monster = monsters->createEventMonster(tile.objectID, difficulty, floorNumber, false, tile.rare);
    else
        monster = monsters->createMonster(mode, tile.objectID, difficulty, tile.rare);
    if (!monster) return;
    monster->isBoss = tile.occupyType == OccupyType::Boss;
    // A boss is moved 50 to the right and not lowered. With the centre at (100, 200) he stands at
    // (150, 200), any other monster at (100, 180).
    const Vec2 home = centreOf(tile.coord()) + (monster->isBoss ? Vec2{50, 0} : kFeet);
    monster->setPosition(home.x, home.y);
    monster->coordinate = tile.coord();
    monster->initShow(false);
    floorObjects().addToMap(monster, depthOnMap(monster->getPositionY()));
    monsters_.push_back(monster);
    elements_[tile.coord()] = monster;

    // Without a hero or a last direction the monster keeps the facing it has. Otherwise only a run
    // to the left passes false.
    const Direction approach = hero_ ? hero_->getLastRunDirection() : Direction::None;
    if (tile.occupyType == OccupyType::EventMonster && approach != Direction::None)
        monster->setMonsterDirection(approach != Direction::Left);
}
