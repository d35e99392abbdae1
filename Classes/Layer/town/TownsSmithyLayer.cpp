/*
 * Runs the smithy, where the smith's menu leads to four services and Merlin offers either a task
 * or the monster cards. While the menu is open, a touch is first matched against its services;
 * onTapped then sorts taps between the smith and Merlin. updateTask keeps Merlin's current task,
 * which decides what a tap on him does.
 */
#include "Layer/town/TownsSmithyLayer.h"

#include "Layer/town/PopUpMenu.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SharedApi.h"
#include "foundation/SoundController.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/town/TownsNPCManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TownsBaseLayer::Plan kPlan{TOWNS_BUILDING::Smithy, "camp_smithy", "smithy_sheet.plist", 4, 4, 6, 2};

constexpr int kHammerSound = 135;
// A box that is missing here makes no sound.
constexpr std::pair<const char*, int> kBoxSounds[] = {
    {"bound_01", 130}, {"bound_02", 130}, {"bound_3", 132}, {"bound_5", 155}};

struct Service {
    const char* box;
    const char* clip;
    ServiceKind service;
};

// Each row ties a touch area of the menu to the clip that answers it and the service it opens. A
// new button needs only a row, as onTouchBegan walks the whole table.
constexpr Service kServices[] = {
    {"toucharea_left02", "leftbtn02_trigger", ServiceKind::Remodel},
    {"toucharea_left01", "leftbtn01_trigger", ServiceKind::Strengthen},
    {"toucharea_right01", "rightbtn01_trigger", ServiceKind::Smelting},
    {"toucharea_right02", "rightbtn02_trigger", ServiceKind::Analysis},
};

}  // namespace

TownsSmithyLayer::TownsSmithyLayer() : TownsBaseLayer(kPlan) {}

bool TownsSmithyLayer::init() {
    if (!TownsBaseLayer::init()) return false;
    skeleton_->setEventListener([](const SkeletonEvent& event) {
        if (event.name == "sound_2") SoundController::PlaySoundWithType(kHammerSound);
    });
    addNameBar(1, 299902, 299802);
    addNameBar(2, 299911, 299811);
    updateTask();
    listen(kNpcTaskUpdateEvent, [this] { updateTask(); });
    return true;
}

void TownsSmithyLayer::updateTask() {
    merlinTask_ = taskOf(TOWNS_NPC_TYPE::Merlin);
    clearTaskMarks();
    if (const auto name = namePlace(2)) addTaskMark(markOf(merlinTask_), kFirstMarkTag, *name + Vec2{0, 210});
}

bool TownsSmithyLayer::dismissView() { return PopUpMenu::dismiss(menu_); }

bool TownsSmithyLayer::onTouchBegan(const Touch& touch) {
    TownsBaseLayer::onTouchBegan(touch);
    for (const Service& service : kServices) {
        // With no menu open each row is passed over, and the touch goes on as an ordinary one.
        if (!menu_ || !menu_->choose(service.box, service.clip, touch.location)) continue;
        openService(service.service);
        return false;
    }
    // A touch on the smith leaves the menu alone, since the tap that follows has showMenu replace
    // it.
    if (!hits("bound_1", touch.location)) dismissView();
    return true;
}

void TownsSmithyLayer::onTapped(Vec2 point) {
    // Merlin stands in front of the building: a tap on both opens the menu and talks to him.
    if (hits("bound_1", point)) showMenu();
    if (hits("bound_6", point)) talkToMerlin();
}

void TownsSmithyLayer::triggerBoundBox(const std::string& box) {
    for (const auto& [name, sound] : kBoxSounds) {
        if (box == name) SoundController::PlaySoundWithType(sound);
    }
}

void TownsSmithyLayer::showMenu() {
    dismissView();
    const bool dreaming = GameController::getInstance()->getChooseTolmMode() == TOLM_MODE_DREAM;
    // With the window's centre at y 400 the menu stands at 700, or at 760 on an iPad.
    const Vec2 position{-105, windowCentre().y + 300 + (SharedApi::IsIPad() ? 60 : 0)};
    menu_ = place(this, make<PopUpMenu>(dreaming ? "fx_btm_dream_smith" : "fx_btn_town", "shop", "show"), position,
                  kFrontZ);
}

void TownsSmithyLayer::talkToMerlin() {
    // A task comes before the cards: while one waits, the cards cannot be opened from here.
    if (merlinTask_ != 0) {
        town().enterEventView(kCloseUpSeconds, -100, 50, 1.2f);
        openDialogue(merlinTask_);
        return;
    }
    // There are three answers. Empty means that it is not known, and the player is told so; a
    // known false does nothing; true opens the cards. Testing `cards` without the star would take
    // a known false for a yes.
    const std::optional<bool> cards = MonsterCardManager::getInstance()->knownCardModuleIsActivated();
    if (!cards) {
        tellSaveHeld();
        return;
    }
    if (*cards) screens().openScreen(ScreenKind::MonsterCards, zorder::kScreen);
}
