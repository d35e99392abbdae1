/*
 * Runs the shop building and the house that joins it once unlocked. An open keeper menu gets the
 * first claim on a touch, in onTouchBegan; onTapped sorts the taps among the chicken, the keeper
 * and the house. An upgrade starts with kHouseUpgradeEvent, locks the view and plays a clip, whose
 * "upgrade" event unlocks the view, redraws the house and shows what was gained. When that screen
 * closes, checkGuide offers the guide steps. Whether there is a house, and at which level, is
 * asked of HomeManager each time, not kept here.
 */
#include "Layer/town/TownsShopLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/home/HomeManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Both plans name the same building, skeleton and sheet and differ only in the numbers at the end,
// so houseUnlock can swap one for the other on the living skeleton.
constexpr TownsBaseLayer::Plan kShopPlan{TOWNS_BUILDING::Shop, "camp_shop", "shop_sheet.plist", 3, 0, 3, 0};
constexpr TownsBaseLayer::Plan kHousePlan{TOWNS_BUILDING::Shop, "camp_shop", "shop_sheet.plist", 3, 0, 0, 0, 3};

constexpr char kKeeperBox[] = "bound_1", kChickenBox[] = "bound_level1_chicken";
// houseUnlock clears tracks 0 to 110, which takes in the chicken's 101 and the door's 102. The
// upgrade's 999 lies outside, so the clip whose event calls for the redraw is not cleared by it.
constexpr int kChickenTrack = 101, kDoorTrack = 102, kLastHouseTrack = 110, kUpgradeTrack = 999;
constexpr int kChickenSound = 206, kUpgradeSound = 207;
constexpr int kHouseGuide = 1000045, kDoorGuide = 1000046;
constexpr int kHouseShowBase = 1000;

/// A part of the house, and where the outside screen opens for it.
struct HousePart {
    const char* box;
    HOUSE_OUT_SIDE_TYPE tab;
    ROMM_FURNITURE_TYPE furniture;
};

// The order matters: tapHouse takes the first box that is hit, so the fittings come before the
// house itself, which would otherwise win wherever the boxes overlap.
constexpr HousePart kHouseParts[] = {
    {"bound_level_lupai", OUT_SIDE_APPEARANCE, FURNITURE_HOUSE_NUMBER},
    {"bound_level_ludeng", OUT_SIDE_APPEARANCE, FURNITURE_STREET_LAMP},
    {"bound_level_zhalanl", OUT_SIDE_APPEARANCE, FURNITURE_FENCE},
    {"bound_level_zhalanr", OUT_SIDE_APPEARANCE, FURNITURE_FENCE},
    {"bound_level_house", OUT_SIDE_CONSTRUCTION, FURNITURE_HOUSE_NUMBER},
};

HomeManager& home() { return *HomeManager::getInstance(); }
bool hasHouse() { return home().isUnlock != 0; }
// Holds at level 1 alone: with the rise to level 2 the chicken's idle clips and its taps both end.
bool hasChicken() { return hasHouse() && home().level == 1; }
bool offersHouse() { return DataController::getHomeSwitch() && !hasHouse(); }

// A finished step is skipped together with its `next`. On closing, the ring's touch lock is
// released before the next step opens, and the town is looked up only then, since it may have gone
// in the meantime.
void showHouseGuide(int step, Vec2 position, std::function<void()> next = {}) {
    const auto onClose = [next = std::move(next)] {
        if (TownsRootLayer* town = TownsRootLayer::shareTownsRootLayer()) town->releaseTouchLock();
        if (next) next();
    };
    if (!DataController::getIsFinishGuide(step)) screens().showGuide(step, position, onClose);
}

}  // namespace

// The plan is chosen once, at construction; a house unlocked later gets its plan from houseUnlock.
TownsShopLayer::TownsShopLayer() : TownsBaseLayer(hasHouse() ? kHousePlan : kShopPlan) {}

bool TownsShopLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    addNameBar(1, 299901, 299801);
    listen(kHouseUpgradeEvent, [this] { startUpgrade(); });
    listen(kHouseDecorationEvent, [this] { playFurniture(); });
    if (hasChicken()) chickenDancing();
    skeleton_->setEventListener([this](const SkeletonEvent& event) {
        if (event.name == "upgrade") finishUpgrade();
    });
    // The end of any clip on the shake track asks for the guide; checkGuide itself turns the call
    // away when another building is in front or there is no house.
    skeleton_->setCompleteListener([this](const ClipEvent& ended) {
        if (ended.track == kShakeTrack) checkGuide();
    });
    updateTask();
    listen(kNpcTaskUpdateEvent, [this] { updateTask(); });
    return true;
}

// The keeper

void TownsShopLayer::updateTask() {
    keeperTask_ = taskOf(TOWNS_NPC_TYPE::Laotaipo);
    // The old marks go first, so repeated task updates do not pile them up. Without a name place
    // no mark is put up.
    clearTaskMarks();
    if (const auto name = namePlace(1)) addTaskMark(markOf(keeperTask_), kFirstMarkTag, *name + Vec2{0, 210});
}

bool TownsShopLayer::dismissView() { return PopUpMenu::dismiss(menu_); }

// False means that the menu has used up the touch. A touch off the keeper closes the menu; one on
// him leaves it open, because the tap that follows replaces it in talkToKeeper.
bool TownsShopLayer::onTouchBegan(const Touch& touch) {
    TownsBaseLayer::onTouchBegan(touch);
    if (menu_ && chooseFromMenu(touch.location)) return false;
    if (!hits(kKeeperBox, touch.location)) dismissView();
    return true;
}

bool TownsShopLayer::chooseFromMenu(Vec2 point) {
    const auto chose = [&](const std::string& place) {
        // The clip's name depends on whether the menu also offers the house: "left" plays
        // "leftbtn_home_trigger" if it does and "leftbtn_trigger" if not. talkToKeeper picks the
        // opening clip by the same test, and the two must agree.
        return menu_->choose("toucharea_" + place, place + (offersHouse() ? "btn_home_trigger" : "btn_trigger"), point);
    };
    if (chose("left")) {
        openService(ServiceKind::Potions);
    } else if (chose("middle")) {
        openService(ServiceKind::CampGoods);
    } else if (chose("right")) {
        if (TolmBuffManager::getInstance()->werewolfFlag) {
            TipsLayer::tell(localText(700158));
        } else {
            screens().openScreen(ScreenKind::FaceChange, zorder::kScreen, &town());
        }
    } else if (!menu_->boxContains("toucharea_soleft", point)) {
        return false;
    } else if (!hasHouse()) {
        playTapSound();
        menu_->playChoice("soleftbtn_home_trigger");
        screens().openHomeRooms(OUT_SIDE_UNLOCK, FURNITURE_HOUSE_NUMBER, zorder::kScreen, &town());
    }
    return true;
}

// The first match wins. At level 2 the chicken's box is not even tested, so a tap there goes on to
// the keeper and then the house.
void TownsShopLayer::onTapped(Vec2 point) {
    if (hasChicken() && hits(kChickenBox, point)) {
        playOnce(kChickenTrack, "trigger_level1_chicken");
        triggerBoundBox(kChickenBox);
    } else if (hits(kKeeperBox, point)) {
        talkToKeeper();
    } else if (hasHouse()) {
        tapHouse(point);
    }
}

void TownsShopLayer::triggerBoundBox(const std::string& box) {
    if (box == kChickenBox) SoundController::PlaySoundWithType(kChickenSound);
}

void TownsShopLayer::talkToKeeper() {
    // Zero stands for no task. A waiting task comes before the menu, which then stays out of reach
    // until the task number changes.
    if (keeperTask_ != 0) {
        town().enterNPCView(kCloseUpSeconds);
        return openDialogue(keeperTask_);
    }
    // The open menu must go while menu_ still refers to it; after the assignment below,
    // dismissView could no longer reach it.
    dismissView();
    menu_ = make<PopUpMenu>("fx_btn_town_shop", "", offersHouse() ? "show_home" : "show");
    place(this, menu_.get(), namePlace(1).value_or(Vec2{}) + Vec2{0, 120}, kFrontZ);
}

// The house

void TownsShopLayer::tapHouse(Vec2 point) {
    // The door is tried before the parts, so a tap on both the door and the house box goes inside.
    if (hits("bound_level_door", point)) return enterHouse();
    for (const HousePart& part : kHouseParts) {
        if (!hits(part.box, point)) continue;
        playTapSound();
        return screens().openHomeRooms(part.tab, part.furniture, zorder::kScreen, &town());
    }
}

void TownsShopLayer::enterHouse() {
    // The clip follows the level, "trigger_level2_door" at level 2, so a new level needs a door
    // clip of its own.
    playOnce(kDoorTrack, fmt::format("trigger_level{}_door", home().level));
    walkThroughDoor([] {
        GameController::getInstance()->unLockView();
        home().updateRackDatas(ROOM_TAB_WEAPON_RACK);
        home().updateRackDatas(ROOM_TAB_SUIT_RACK);
        // The callback is tied to the town's life, and undoes the close-up once the player leaves
        // the house.
        screens().openHome(whileAlive(&town(), [] { town().exitEventView(0.1f); }));
    });
}

// The lock taken here is released in finishUpgrade, which hangs on the clip's "upgrade" event: a
// clip without that event would leave the view locked.
void TownsShopLayer::startUpgrade() {
    GameController::getInstance()->lockView(false, true);
    playOnce(kUpgradeTrack, "upgrade_level");
    SoundController::PlaySoundWithType(kUpgradeSound);
}

void TownsShopLayer::finishUpgrade() {
    GameController::getInstance()->unLockView();
    houseUnlock();
    // The number shown is 1000 plus the level, so 1002 for a house that has reached level 2.
    screens().showPetObtained(0, kHouseShowBase + home().level, whileAlive(this, [this] { checkGuide(); }));
}

void TownsShopLayer::houseUnlock() {
    // This drops the chicken's pending wait. Without it the chickenDancing call below would start
    // a second chain beside the first.
    skeleton_->stopAllActions();
    if (!hasHouse()) return;
    plan_ = kHousePlan;
    for (int track = 0; track <= kLastHouseTrack; ++track) skeleton_->clearTrack(track);
    playHomeIdle();
    if (hasChicken()) chickenDancing();
    animDefault();
}

// Each round books the next after a fresh wait of 10 to 15 seconds. The chain hangs on the
// skeleton's actions and does not check the level again, so stopping those actions is what ends
// it.
void TownsShopLayer::chickenDancing() {
    skeleton_->runAction(act::after(static_cast<float>(XqUtils::getRandomInt(10, 15)), [this] {
        playOnce(kChickenTrack, "idle_level1_chicken_2");
        chickenDancing();
    }));
}

void TownsShopLayer::checkGuide() {
    if (town().getCurrentBuilding() != TOWNS_BUILDING::Shop || !hasHouse()) return;
    const auto keeper = [this] { return convertToWorldSpace(namePlace(1).value_or(Vec2{})); };
    if (DataController::getIsFinishGuide(kHouseGuide)) return showHouseGuide(kDoorGuide, keeper() + Vec2{133, 180});
    // The keeper's place is read after the wait, not before it, and both steps are then laid out
    // from that one point.
    runAction(act::after(0.1f, [keeper] {
        const Vec2 origin = keeper();
        showHouseGuide(kHouseGuide, origin + Vec2{116, 359}, [origin] {
            showHouseGuide(kDoorGuide, origin + Vec2{126, 178});
        });
    }));
}
