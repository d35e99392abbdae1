/*
 * Turns a plan of counts into a working building: one skeleton whose numbered clips loop on their
 * own tracks and whose numbered boxes answer taps. A touch runs through three virtual handlers
 * that share `tapCancelled_`; if the flag is still clear at the end, the boxes that were hit play
 * their clips and `onTapped` decides what opens. Subclasses run this `init` first, because name
 * bars and signs need the skeleton it makes. The remaining helpers keep task marks in step with
 * the guidepost's entries and move the town's view in and out around dialogues, screens and doors.
 */
#include "Layer/town/TownsBaseLayer.h"

#include <cmath>

#include "Layer/common/SlideInUILayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/home/HomeManager.h"
#include "managers/town/TownsNPCManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Part n of a kind plays on that kind's track + n.
constexpr int kDefaultTracks = 10, kBeginTracks = 30, kTriggerTracks = 50, kOnceTracks = 70;

// Measured on each axis apart: a drift of (5, 5) is still a tap, one of (6, 0) is not.
constexpr float kTapReach = 5;
constexpr int kDoorSound = 205;

int homeLevel() { return HomeManager::getInstance()->level; }

// A picture that is neither the complete nor the daily mark counts as a task to receive.
const char* stateOfMark(const std::string& picture) {
    if (picture == kCompleteTaskMark) return kCompleteState;
    return picture == kDailyTaskMark ? kDailyState : kReceiveState;
}

}  // namespace

bool TownsBaseLayer::init() {
    if (plan_.sheet) loadSheets({plan_.sheet});
    createView();
    // Virtual, and reached from `init` rather than the constructor, so a subclass's override is
    // the one that runs.
    animDefault();
    // Lets no time pass, but applies the clips just set before a subclass asks the skeleton for
    // its name bones.
    skeleton_->update(0);

    TouchListener* listener = addTouchListener(false);
    listener->began = [this](const Touch& touch) { return onTouchBegan(touch); };
    listener->moved = [this](const Touch& touch) { onTouchMoved(touch); };
    listener->ended = [this](const Touch& touch) { onTouchEnded(touch); };
    return true;
}

void TownsBaseLayer::createView() {
    skeleton_ = place(this, Skeleton::create(plan_.skeleton), {});
    skeleton_->setTag(static_cast<int>(plan_.building));
    if (plan_.homeParts > 0) {
        playHomeIdle();
    } else {
        skeleton_->setAnimation(0, "idle", true);
    }
}

// Dereferences the running town, so it may be called only while there is one.
TownsRootLayer& TownsBaseLayer::town() { return *TownsRootLayer::shareTownsRootLayer(); }

// Clips

void TownsBaseLayer::playOnce(int track, std::string_view clip) { skeleton_->setAnimation(track, clip, false); }

void TownsBaseLayer::animDefault() {
    const auto loop = [this](int part, const std::string& clip) {
        skeleton_->setAnimation(kDefaultTracks + part, clip, true);
    };
    // With 3 default parts the loops take tracks 11 to 13 and the fish track 15.
    if (plan_.homeParts == 0) {
        for (int part = 1; part <= plan_.defaultParts; ++part) loop(part, fmt::format("default_{}", part));
        return loop(plan_.defaultParts + 2, "default_fish");
    }
    // With 4 home parts the house takes tracks 11 to 14, the furniture 16 to 18 and the last three
    // loops 19 to 21. More parts push all of these up, and they must stay below the begin clips,
    // which start at 31.
    for (int part = 1; part <= plan_.homeParts; ++part)
        loop(part, fmt::format("default_level{}_{}", homeLevel(), part));
    playFurniture();
    loop(plan_.homeParts + 5, "default_1");
    loop(plan_.homeParts + 6, "default_3");
    loop(plan_.homeParts + 7, "default_fish");
}

void TownsBaseLayer::playHomeIdle() {
    // At other levels no idle clip is started, since `createView` gives a home no "idle" on track
    // 0 either.
    if (homeLevel() == 1) skeleton_->setAnimation(kHomeIdleTrack, "idle_level1_chicken_1", true);
}

void TownsBaseLayer::playFurniture() {
    // The order of this table fixes the tracks. A street lamp of level 2 and index 3 plays
    // "default_level2_ludeng3".
    constexpr std::pair<ROMM_FURNITURE_TYPE, const char*> kFurniture[] = {
        {FURNITURE_STREET_LAMP, "ludeng"}, {FURNITURE_HOUSE_NUMBER, "menpai"}, {FURNITURE_FENCE, "zhalan"}};
    const HomeManager& home = *HomeManager::getInstance();
    int track = kDefaultTracks + plan_.homeParts + 2;
    for (const auto& [kind, word] : kFurniture) {
        const auto clip =
            fmt::format("default_level{}_{}{}", home.getFurnitureLevel(kind), word, home.getFurnitureIndex(kind));
        skeleton_->setAnimation(track++, clip, true);
    }
}

void TownsBaseLayer::animBeginDuring() {
    firedOnce_.clear();
    for (int part = 1; part <= plan_.beginParts; ++part) {
        playOnce(kBeginTracks + part, fmt::format("begin_{}", part));
        // Queued behind the begin clip on the same track, so part 1 plays "begin_1" once on track
        // 31 and then loops "during_1".
        skeleton_->addAnimation(kBeginTracks + part, fmt::format("during_{}", part), true);
    }
}

void TownsBaseLayer::shakeToLeftOrRight(bool right) {
    const char* side = right ? "right" : "left";
    // A home puts its level in the name, as in "right_level2_end". The shake has a track of its
    // own, so the loops on the other tracks are not replaced.
    playOnce(kShakeTrack,
             plan_.homeParts > 0 ? fmt::format("{}_level{}_end", side, homeLevel()) : fmt::format("{}_end", side));
}

// Touches

bool TownsBaseLayer::hits(std::string_view box, Vec2 point) const { return skeleton_->boxContains(box, point); }

bool TownsBaseLayer::onTouchBegan(const Touch&) {
    // An override must still call this, or a drag would leave the next tap cancelled.
    tapCancelled_ = false;
    return true;
}

void TownsBaseLayer::onTouchMoved(const Touch& touch) {
    const Vec2 travel = touch.location - touch.start;
    // Nothing here clears the flag again, so a finger that wanders off and comes back does not
    // tap.
    if (std::abs(travel.x) > kTapReach || std::abs(travel.y) > kTapReach) cancelTap();
}

void TownsBaseLayer::onTouchEnded(const Touch& touch) {
    if (tapCancelled_) return;
    // The loop does not stop at the first hit: where boxes overlap, each one plays its clip and is
    // reported.
    for (int number = 1; number <= plan_.boxes; ++number) {
        const std::string box = fmt::format("bound_{}", number);
        if (!hits(box, touch.location)) continue;
        playOnce(kTriggerTracks + number, fmt::format("trigger_{}", number));
        triggerBoundBox(box);
    }
    for (int number = 1; number <= plan_.onceBoxes; ++number) {
        // The extra zero keeps the two kinds apart: "bound_01" is a once box, "bound_1" an
        // ordinary one.
        const std::string box = fmt::format("bound_0{}", number);
        if (!hits(box, touch.location) || checkIsTrigger(box)) continue;
        firedOnce_.insert(box);
        playOnce(kOnceTracks + number, fmt::format("trigger_once_0{}", number));
        triggerBoundBox(box);
    }
    // Runs even when no box was hit or a once box had already fired, so subclasses test the boxes
    // themselves.
    onTapped(touch.location);
}

// NPCs

std::optional<Vec2> TownsBaseLayer::namePlace(int npc) const {
    return skeleton_->findBonePosition(fmt::format("npc_name_node_{}", npc));
}

Node* TownsBaseLayer::addNameBar(int npc, int nameText, int titleText) {
    const std::optional<Vec2> position = namePlace(npc);
    if (!position) return nullptr;
    return place(this, GameController::createTownsNameBar(std::to_string(nameText), std::to_string(titleText)),
                 *position, 1);
}

int TownsBaseLayer::taskOf(TOWNS_NPC_TYPE npc) { return TownsNPCManager::getInstance()->getNPCLocalTaskId(npc); }

std::string TownsBaseLayer::markOf(int task) {
    return TownsNPCManager::getInstance()->getNPCTopSymbols(std::to_string(task));
}

void TownsBaseLayer::clearTaskMarks() {
    TownsNPCManager::getInstance()->removeNPCTaskSceneID(std::to_string(static_cast<int>(plan_.building)));
    for (const int tag : {kFirstMarkTag, kSecondMarkTag, kEventMarkTag}) removeChildByTag(tag);
}

void TownsBaseLayer::addTaskMark(const std::string& picture, int tag, Vec2 position) {
    if (picture.empty()) return;
    place(this, sprite(picture), position, kFrontZ)->setTag(tag);
    // The entry joins building and state as "number|state"; `clearTaskMarks` removes entries by
    // the number alone, so a refresh has to clear before it adds.
    TownsNPCManager::getInstance()->addNPCTaskSceneID(
        fmt::format("{}|{}", static_cast<int>(plan_.building), stateOfMark(picture)));
}

// Screens

void TownsBaseLayer::openDialogue(int event) {
    auto* dialogue = dynamic_cast<SlideInUILayer*>(screens().makeService(ServiceKind::Event, {}, event));
    // The caller has already moved in, so a dialogue that cannot be shown must move the view out
    // at once.
    if (!present(dialogue)) return town().exitEventView(kCloseUpSeconds);
    dialogue->setRemoveAfterHide(true);
    dialogue->setCancelHandler(whileAlive(&town(), [] { town().exitEventView(kCloseUpSeconds); }));
}

void TownsBaseLayer::openService(ServiceKind service) {
    openService(dynamic_cast<SlideInUILayer*>(screens().makeService(service)));
}

void TownsBaseLayer::openService(SlideInUILayer* screen) {
    // Checked before the view moves: without a screen there would be no cancel handler to move it
    // out again.
    if (!screen) return;
    town().enterNPCView(kCloseUpSeconds);
    town().showFeatureColumn(false);
    town().addChild(screen, zorder::kScreen);
    screen->setRemoveAfterHide(true);
    // Captures nothing and looks the town up when the screen closes.
    screen->setCancelHandler([] {
        town().exitNPCView(kCloseUpSeconds);
        town().showFeatureColumn(true);
    });
}

void TownsBaseLayer::walkThroughDoor(std::function<void()> then) {
    SoundController::PlaySoundWithType(kDoorSound);
    town().enterEventView(kCloseUpSeconds, 0, -550, 1.7f);
    GameController::getInstance()->lockView(false, true);
    // The 0.12 seconds are shorter than the 0.3 given to the move, so `then` starts while the view
    // is still closing in.
    runAction(act::after(0.12f, std::move(then)));
}
