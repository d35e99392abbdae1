/*
 * Runs the crack, where two NPCs and an event box answer taps. Pending tasks are read into members
 * by `updateTask`, at the start and on each task event, and they decide whether an NPC opens a
 * dialogue or a pop-up menu. Menu entries are chosen when the finger goes down, while the NPCs and
 * the event box answer when it lifts. The menus are held by weak references, so each use has to
 * allow for one that is gone.
 */
#include "Layer/town/TownsInfiniteTolmLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/town/EndlessLoginInformLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsRootLayer.h"
#include "engine/core/Clock.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "managers/events/TolmEventManager.h"
#include "managers/town/TownsNPCManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Crack, "camp_crack", nullptr, 4, 3, 3, 0};

constexpr char kSartosBox[] = "bound_1", kAmandaBox[] = "bound_2", kEventBox[] = "bound_3";
constexpr int kDailyGuide = 1000034, kPetGuide = 1000038;
/// The one town event that is marked like a task to hand in.
constexpr int kMarkedTownEvent = 2990161;
/// Asks the dialogue for the pending town event.
constexpr int kPendingEvent = 0;

// Over the heads of the two NPCs.
Vec2 overSartos() { return {windowSize().width - 420, windowCentre().y + 300}; }
Vec2 overAmanda() { return {windowSize().width - 765, windowCentre().y + 300}; }
constexpr Vec2 kMarkLift{0, 20};

std::string waitForTomorrowText() {
    // Counts down between server answers: with 3600 seconds left at the last one and 100 gone
    // since, 3500 remain. The clamp here keeps a clock that was set back from lengthening the
    // wait, and the next one stops the result at zero.
    const long long sinceServerTime = std::max(0LL, clock::nowSeconds() - DataController::getNetworkLocalTime());
    const long long left = std::max(0LL, GameController::calculationAfterWebTime() - sinceServerTime);
    return localText(700038) + GameController::transformationTimeString(static_cast<int>(left));
}

void showWaitBox() {
    TipsLayer* box = TipsLayer::createSingle(waitForTomorrowText(), localText(700037), {});
    box->show();
    // The action runs on the box itself, which is why it can hold a plain pointer to it. The label
    // is looked up by name each second and skipped if it is missing.
    box->runAction(act::repeatForever(act::after(1, [box] {
        if (auto* content = box->getChildByName<Label>("Content")) content->setText(waitForTomorrowText());
    })));
}

}  // namespace

TownsInfiniteTolmLayer::TownsInfiniteTolmLayer() : TownsBaseLayer(kPlan) {}

bool TownsInfiniteTolmLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    updateTask();
    listen(kNpcTaskUpdateEvent, [this] { updateTask(); });
    addNameBar(1, 299904, 299804);
    addNameBar(2, 299905, 299805);
    return true;
}

void TownsInfiniteTolmLayer::updateTask() {
    sartosTask_ = taskOf(TOWNS_NPC_TYPE::Sartos);
    amandaTask_ = taskOf(TOWNS_NPC_TYPE::Amanda);
    // Has to come before the marks are added, or each task event would stack new ones on the old.
    clearTaskMarks();

    const bool hasDailyEvent =
        DataController::getSartosTaskID().find(std::to_string(TownsNPCManager::kDailyEvent)) != std::string::npos;
    // The daily event takes the place of Sartos's task mark; the two are not shown together.
    addTaskMark(hasDailyEvent ? kDailyTaskMark : markOf(sartosTask_), kFirstMarkTag, overSartos() + kMarkLift);
    addTaskMark(markOf(amandaTask_), kSecondMarkTag, overAmanda() + kMarkLift);

    // A stored crack event replaces the current one before the comparison below; an empty string
    // leaves the current one as it is.
    if (const std::string stored = DataController::getCrackEventID(); !stored.empty())
        DataController::setTownsEventObjectID(toInt(stored));
    if (DataController::getTownsEventObjectID() == kMarkedTownEvent)
        addTaskMark(kCompleteTaskMark, kEventMarkTag, {windowSize().width - 592.5f, windowCentre().y + 560});
}

bool TownsInfiniteTolmLayer::dismissView() { return PopUpMenu::dismiss(dailyButton_); }

bool TownsInfiniteTolmLayer::onTouchBegan(const Touch& touch) {
    // Comes first so that the cancel flag is reset even when a menu then takes the touch.
    TownsBaseLayer::onTouchBegan(touch);
    // Asked before the dismissal below, or pressing a menu's entry would count as a press beside
    // the menu and close it.
    if (chooseFromMenus(touch.location)) return false;
    // A press on the event box leaves open menus standing.
    if (!hits(kEventBox, touch.location)) {
        PopUpMenu::dismiss(dailyButton_);
        PopUpMenu::dismiss(petButton_);
    }
    return true;
}

bool TownsInfiniteTolmLayer::chooseFromMenus(Vec2 point) {
    if (dailyButton_ && dailyButton_->choose("toucharea_left", "topbtn01_trigger", point)) {
        present(EndlessLoginInformLayer::create());
        return true;
    }
    if (!petButton_) return false;
    // The left button plays a different clip in each of the two layouts, so this must go by what
    // was drawn.
    if (petButton_->choose("toucharea_left02", petExploreShown_ ? "leftbtn_trigger" : "btn_trigger", point)) {
        screens().openScreen(ScreenKind::PetWarehouse, zorder::kScreen);
        return true;
    }
    if (!petButton_->choose("toucharea_left01", "rightbtn_trigger", point)) return false;
    screens().openScreen(ScreenKind::PetExpeditions, zorder::kScreen);
    return true;
}

void TownsInfiniteTolmLayer::onTouchEnded(const Touch& touch) {
    // The event box bypasses the base handler: neither its trigger clip nor `onTapped` runs for
    // it, and the cancel flag has to be tested here.
    if (!hits(kEventBox, touch.location)) {
        TownsBaseLayer::onTouchEnded(touch);
    } else if (!tapCancelled_) {
        openTownEvent();
    }
}

void TownsInfiniteTolmLayer::onTapped(Vec2 point) {
    // Amanda is asked first, so she wins where the two boxes overlap.
    if (hits(kAmandaBox, point)) {
        talkToAmanda();
    } else if (hits(kSartosBox, point)) {
        talkToSartos();
    }
}

void TownsInfiniteTolmLayer::talkToSartos() {
    // A pending task goes before the menu. The view moves in first because `openDialogue` counts
    // on that and moves it out again.
    if (sartosTask_ != 0) {
        town().enterEventView(kCloseUpSeconds, -100, 50, 1.2f);
        openDialogue(sartosTask_);
        return;
    }
    // The menu stands on the feature's switch: one that the save cannot give just now draws nothing, and is told.
    const std::optional<bool> daily = DataController::knownDailyDuplicateSwitch();
    // An empty answer means the switch could not be read, which the player is told; a plain false
    // opens nothing and says nothing.
    if (!daily) {
        tellSaveHeld();
        return;
    }
    if (*daily) {
        PopUpMenu::dismiss(dailyButton_);
        dailyButton_ = place(this, make<PopUpMenu>("fx_btn_town_sartos", "daily", "show"), overSartos(), kFrontZ);
        dailyButton_->guideTo("toucharea_left", kDailyGuide);
    }
}

void TownsInfiniteTolmLayer::talkToAmanda() {
    if (amandaTask_ != 0) {
        town().enterEventView(kCloseUpSeconds, 100, 50, 1.2f);
        openDialogue(amandaTask_);
        return;
    }
    const std::optional<bool> pets = DataController::knownPetSwitch();
    if (!pets) {
        tellSaveHeld();
        return;
    }
    if (!*pets) return;
    // Read before the old menu is dismissed, so a failed read changes nothing on the screen.
    const std::optional<bool> explore = DataController::knownPetExploreSwitch();
    if (!explore) {
        tellSaveHeld();
        return;
    }
    PopUpMenu::dismiss(petButton_);
    // Kept for `chooseFromMenus`, as the switch may have changed by the time a button is pressed.
    petExploreShown_ = *explore;
    const char* clip = petExploreShown_ ? "show2" : "show1";
    petButton_ = place(this, make<PopUpMenu>("fx_btn_town_amanda", "shop", clip), overAmanda(), kFrontZ);
    petButton_->guideTo("toucharea_left02", kPetGuide);
}

void TownsInfiniteTolmLayer::openTownEvent() {
    // The offer comes first because it settles which event is pending. If it could not be saved,
    // the function stops before it looks at the event.
    if (TolmEventManager::getInstance()->offerTownsEvent() == TolmEventManager::Outcome::NotSaved) {
        tellNotSaved();
        return;
    }
    // Zero means that no event is pending, so the player gets the countdown instead of a dialogue.
    if (DataController::getTownsEventObjectID() == 0) return showWaitBox();
    town().enterEventView(kCloseUpSeconds, 0, 0, 1.2f);
    openDialogue(kPendingEvent);
}
