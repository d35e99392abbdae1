/*
 * Lets the player choose a floor cell for breaking a wall, opening a chest or moving the hero. The
 * hint and the cancel button sit on this layer, but the grid sits on the map layer, where
 * startItemSkillUsage centres it on the hero. A touch goes through pick to the function that
 * skillOf selects. Success and cancelling both end in finish, which tells the handler and closes;
 * a refused cell blinks and leaves the choice open.
 */
#include "Layer/dungeon/ItemSkillUsageLayer.h"

#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/HighlightGridLayer.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonSounds.h"
#include "foundation/SoundController.h"
#include "managers/inventory/TreasureItemManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/objects/TreasureItem.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kHintText = 512001;
constexpr int kReach = 3;
// The hero's own cell and three on either side make 7 cells a side.
constexpr Size kSquare{2 * kReach + 1, 2 * kReach + 1};

MapManager& floorMap() { return *MapManager::getInstance(); }

// Each skill answers whether the cell was one that it can act on.

bool moveToCell(Vec2 cell) {
    const TileData* tile = floorMap().getTileDataAtCoord(cell);
    if (!tile || !tile->isReachableTile()) return false;
    if (tile->occupyType == OccupyType::Monster || tile->occupyType == OccupyType::EventMonster) return false;
    currentHero()->handleSkillEffect(cell, ItemSkillUsageType::MoveToCell);
    if (Pet* pet = GameLogic::getInstance()->getWarPet()) pet->handleSkillEffect(cell, ItemSkillUsageType::MoveToCell);
    return true;
}

bool openChest(Vec2 cell) {
    const TileData* tile = floorMap().getTileDataAtCoord(cell);
    TreasureItem* chest = GameLogic::getInstance()->getTreasureForVec(cell);
    if (!tile || !chest || tile->isTriggered) return false;
    chest->openIt([](bool) {});
    return true;
}

void dropWallLoot(Vec2 position) {
    const GameController& game = *GameController::getInstance();
    const TOLM_MODE mode = game.getChooseTolmMode();
    TreasureItem* loot = TreasureItemManager::getInstance()->createTreasureItem(
        mode, game.getChooseDifficulty(mode), game.getCurrentFloor(), 0, TreasureItem::kWallLoot, false);
    // The loot appears 40 below the wall's position but takes its depth from the wall's own y, and
    // it opens at once. When no item is created, only the sound plays.
    if (loot) place(dungeon::mapLayer(), loot, position - Vec2(0, 40), depthOnMap(position.y))->openIt([](bool) {});
    SoundController::PlaySoundWithType(kRewardSound);
}

bool breakWall(Vec2 cell) {
    // Must come first: on false the cell counts as refused, and no effect, loot or sound follows.
    if (!floorMap().destroyBlockedOfTile(cell)) return false;
    const Vec2 position = floorMap().convertCoordToPosition(cell);
    // Asked once and kept, so that the animation shown and the loot dropped agree.
    const bool loot = TreasureItemManager::wallHidesLoot(GameController::getInstance()->getCurrentFloor());
    place(dungeon::mapLayer(), passingEffect("fx_wallbreak", loot ? "fx_wallbreak_item" : "fx_wallbreak"), position,
          1001);
    if (loot) dropWallLoot(position);
    SoundController::PlaySoundWithType(kBreakSound);
    return true;
}

using CellSkill = bool (*)(Vec2 cell);

/// Null for a kind that takes no cell.
CellSkill skillOf(ItemSkillUsageType type) {
    switch (type) {
        case ItemSkillUsageType::BreakWall: return breakWall;
        case ItemSkillUsageType::OpenChest: return openChest;
        case ItemSkillUsageType::MoveToCell: return moveToCell;
        default: return nullptr;
    }
}

}  // namespace

ItemSkillUsageLayer* ItemSkillUsageLayer::create(ItemSkillUsageType) { return makeWithInit<ItemSkillUsageLayer>(); }

bool ItemSkillUsageLayer::init() {
    loadSheets({"game_ui_item.plist"});
    grid_ = place(dungeon::mapLayer(), HighlightGridLayer::create(kSquare, windowCentre()), {}, 100);

    const float x = windowCentre().x;
    place(this, textLabel(localText(kHintText), 1, {242, 229, 185}), {x, 225}, anchor::kBottom);
    place(this, pictureButton("ui_btn_gaming_itemcancel.png", withTapSound([this] { finish(false); })), {x, 135},
          anchor::kBottom);
    addTouchListener(true)->ended = [this](const Touch& touch) { pick(touch.location); };
    return true;
}

void ItemSkillUsageLayer::cleanup() {
    // The grid is a child of the map layer, so removing this layer would leave it on the floor.
    // The reference is weak because the map may drop the grid first.
    discard(grid_);
    Layer::cleanup();
}

void ItemSkillUsageLayer::startItemSkillUsage(ItemSkillUsageType type) {
    // The covers were laid out around the window's centre, so that offset is taken off again. With
    // the hero at (900, 700) and a centre of (320, 568) the grid goes to (580, 132), and its
    // middle cover lands on the hero.
    if (grid_) grid_->setPosition(floorMap().convertCoordToPosition(currentHero()->getVec()) - windowCentre());
    setItemSkillUsageType(type);
}

void ItemSkillUsageLayer::pick(Vec2 location) {
    const Vec2 cell = floorMap().convertPositionToCoord(dungeon::mapLayer()->convertToNodeSpace(location));
    // For a hero at (10, 10) the square runs from 7 to 13 both ways. A touch outside it is ignored
    // without a blink.
    const Rect square{currentHero()->getVec() - Vec2(kReach, kReach), kSquare};
    const CellSkill skill = skillOf(type_);
    if (!skill || !MapManager::isCoordInBound(cell, square, false, 0)) return;

    if (skill(cell))
        finish(true);
    else if (grid_)
        grid_->blinkDisableAt(location);
}

void ItemSkillUsageLayer::finish(bool used) {
    // Told before the removal, which may destroy this layer and the handler stored in it.
    if (handler_) handler_(used);
    stopItemUsage();
}
