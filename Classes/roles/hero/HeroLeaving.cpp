// Leaving a floor, by the stairs or for the town, and arriving on the next.

#include "data/ItemData.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "map/model/FloorCodes.h"
#include "map/model/MapManager.h"
#include "roles/FloorView.h"
#include "roles/RoleRun.h"
#include "roles/RoleViews.h"
#include "roles/hero/ExplorerReward.h"
#include "roles/hero/HeroSupport.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace hero_support;
using enum HERO_STATUS;

namespace {

constexpr int kRelicLeftText = 521252;

// Holds only in dream mode, on a boss floor or on any merchant floor except kMerchantFloorBase +
// 1. switchScenceEnd heals the hero on such floors.
bool isDreamRestFloor() {
    const int floor = game().getCurrentFloor();
    const bool laterMerchant = isMerchantFloor(floor) && floor != kMerchantFloorBase + 1;
    return chosenMode() == TOLM_MODE_DREAM && (laterMerchant || isBossFloor(floor));
}

}  // namespace

// The stairs

void Hero::reachStairs(Vec2 cell, Direction direction, float stepTime) {
    changeDirection(direction);
    runIdle();
    // The departure is packed into a callback, because a screen or the notice decides when it
    // runs, if at all. The captures are copies, since the parameters are gone by the time the
    // answer comes.
    const auto leave = whileAlive(this, [=, this] { handleExit(cell, direction, stepTime); });
    if (MapManager::getInstance()->relicTreasureBought()) return screens().offerStairs(this, leave);
    // He is held while the question is open; stayOnRefusedFloor is what sets him Free again.
    setHeroStatus(Held);
    notices().ask(localText(kRelicLeftText), leave, whileAlive(this, [this] { screens().stayOnFloor(this); }));
}

void Hero::handleExit(Vec2 cell, Direction direction, float stepTime) {
    // With Direction::None he takes no step, but the exit below still waits for stepTime.
    if (direction != Direction::None) {
        moveTo(direction, cell, stepTime);
        runMove(1.0f);
    }
    runAction(act::after(stepTime, [this] { exitSpecificOperation(); }));

    // From here on everything happens at once, while the step is still under way;
    // exitSpecificOperation follows stepTime later.
    reset();
    setHeroStatus(Held);
    floorView().closeControls();
    refreshItemBar();
    washOffBlood();
}

void Hero::exitSpecificOperation() {
    runIdle();
    stopMoving();
    floorView().widenView();
    // Whatever still runs on the hero is stopped before the scene switch, so an action meant to
    // outlive this point has to start after it.
    stopAllActions();
    exit();
}

void Hero::exit() {
    setHeroStatus(Held);
    floorView().runSceneSwitch();
}

void Hero::leaveFloor() {
    // The run is told twice: here, before anything is cleared, and at the end, when the essence,
    // the floor's buffs, the fishing prize and the exit data have been dealt with. Keep new
    // clean-up between the two calls.
    roleRun().heroTakesStairs();
    removeDreamEssence();
    buffs().clearLocalFloorTypeBuffData();
    DataController::setTolmFishingPrizeClear(true);
    DataController::setTolmFishingPrizePoolID(0);
    MapManager::getInstance()->resetExitData();
    roleRun().heroLeftFloor();
}

void Hero::stayOnRefusedFloor() {
    // Takes back what handleExit and reachStairs did: the hero is Free again and the controls
    // open.
    runIdle();
    setHeroStatus(Free);
    floorView().openControls();
    refreshItemPlus();
    // The stairs that he had seen are still his way down.
    floorView().refreshExit();
}

void Hero::switchScenceEnd(bool entered) {
    runIdle();
    // Checked before the rest floor's healing, so a hero who arrives with no HP dies and is not
    // revived by it.
    if (inDungeon() && judgeAlive() && getHp() < 1) return toDie();
    if (entered && isDreamRestFloor()) {
        addHp(static_cast<float>(getMaxHp() / 2), false);
        addMp(getMaxMp() / 2, false);
    }
    // He stands on this cell without having stepped onto it, so its trigger and collision are
    // handled here, before the player gets the controls.
    handleTriggerObject(cell_, true);
    handleCollisionTrigger(MapManager::getInstance()->getTileDataAtCoord(cell_));

    floorView().openControls();
    refreshItemPlus();
    refreshBackRoom();
    MapManager::getInstance()->sensitiveSmellBuff();
}

// The town

bool Hero::backTown(ItemData* item, bool noExplorer) {
    // False means that nothing was changed. True means only that the return has begun;
    // leaveForTown runs when the portal's animation is over.
    if (!judgeBackTown()) return false;
    setHeroStatus(Returning);
    floorView().closeControls();

    Skeleton* portal = place(this, Skeleton::create("effect_imove_2023"), {}, 100);
    portal->setEventListener([this](const SkeletonEvent&) { runAction(act::fadeOut(0.15f)); });
    const float length = portal->setAnimation(0, "trigger", false);
    if (RolePet* pet = warPet()) pet->backTown();
    // The RefPtr keeps the item alive until the delayed action uses it, even if the caller lets go
    // of it earlier.
    runAction(act::after(length, [this, portal, noExplorer, used = RefPtr(item)] {
        if (!noExplorer) settleExplorerReward();
        portal->removeFromParent();
        leaveForTown(used);
    }));
    return true;
}

void Hero::leaveForTown(ItemData* item) {
    setHeroStatus(Free);
    UMengUtil::TDonFailedLayer(std::to_string(game().getCurrentFloor()), chosenDifficulty(), "使用回城");
    floorView().standStill();
    // Every mode but the dream shows the run summary first and hands it the item; a dream goes
    // straight to heroReturned.
    if (chosenMode() != TOLM_MODE_DREAM) {
        screens().openRunSummary(item);
        return;
    }
    roleRun().heroReturned(item);
}
