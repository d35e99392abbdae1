/*
 * Runs the fishing screen as a set of states held in FishManager::fishType. A tap that plays the
 * game ends in fishClick, which asks the manager for the next state; the handlers set up in
 * initFishListener answer the state events by moving the hero, the meter and the top panel. One
 * round goes swing, cast, wait, reel, then slip, break or victory, and returns to FISH_NONE. The
 * wait is a row of delayed actions on the layer itself, so stopAllActions on the layer drops
 * whatever is still to come. Closing passes through hide or onExit, and closeCallback runs once,
 * whichever comes first.
 */
#include "Layer/fishing/FishPondLayer.h"

#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/XqUtils.h"
#include "managers/run/CurrentHero.h"
#include "map/objects/NPCNode.h"
#include "net/web/ActivityManager.h"
#include "roles/FloorView.h"
#include "roles/TownView.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

// Constructor and destructor share this list, so a sheet added here is both loaded and unloaded.
// Loading happens in the constructor because init already builds sprites from these sheets.
constexpr std::initializer_list<const char*> kSheets{"ui_fish.plist", "ui_hero_fish.plist", "ui_explore.plist"};
constexpr int kButtonSound = 140, kLineSound = 148, kFloatSound = 193, kFirstSplashSound = 194, kLastSplashSound = 199;
constexpr int kFirstTipText = 720001, kLastTipText = 720012;
constexpr int kButtonGuide = 1000026, kReelGuide = 1000027, kPullGuide = 1000028;
constexpr Color kInk{42, 28, 11};
/// The strip at the bottom of the window where taps pull the line.
constexpr float kFishingBandTop = 388;
constexpr int kCloudZ = 998, kButtonZ = 999;
constexpr float kBusySeconds = 1;
constexpr float kSplashSoundDelay = 0.3f;

/// The pond in town and the ponds of the dungeon differ only in their pace.
float fadeSeconds() { return inDungeon() ? 0.3f : 0.5f; }
FishManager& fishing() { return *FishManager::getInstance(); }
void playRandomSplashSound() {
    SoundController::PlaySoundWithType(XqUtils::getRandomInt(kFirstSplashSound, kLastSplashSound));
}

}  // namespace

FishPondLayer* FishPondLayer::create(std::function<void()> onClose) {
    return makeWithInit<FishPondLayer>(std::move(onClose));
}

FishPondLayer::FishPondLayer() { loadSheets(kSheets); }

FishPondLayer::~FishPondLayer() { unloadSheets(kSheets); }

bool FishPondLayer::init(std::function<void()> onClose) {
    if (!SlideInUILayer::init()) return false;
    closeCallback = std::move(onClose);
    listenToTouches(true);
    createFishMenu();
    initFishListener();

    blackBg =
        place(this, sprite("ui_fish_bg_black.png"), {windowCentre().x, windowSize().height + 100}, anchor::kTop, -1);
    blackBg->setOpacity(0);
    blackBg->runAction(act::fadeIn(0.5f));

    fishing().initData();
    showMask();
    return true;
}

// The button starts transparent and disabled. It waits for fadeSeconds, fades in for as long again
// and then accepts taps: after 1.0 s in town and 0.6 s in the dungeon. These actions run on
// fishMenu, so stopping the layer's own actions leaves them going.
void FishPondLayer::createFishMenu() {
    const auto face = [](float scale) {
        Sprite* box = scaled(sprite("ui_fish_btn_box.png"), scale);
        placeCentred(box, sprite("ui_fish_btn_bait.png"));
        Node* holder = Node::create();
        // The holder keeps the unscaled box size for both faces, so the larger face at 1.1 grows
        // about the same centre instead of shifting.
        holder->setContentSize(pictureSize("ui_fish_btn_box.png"));
        placeCentred(holder, box);
        return holder;
    };
    fishMenu = nodeButton(
        face(1), face(1.1f), [this] { fishClick(); }, 1);
    fishButton = fishMenu->item();
    const Vec2 at{windowCentre().x, bottomInset() + heightOf(fishMenu) / 2 + 33};
    place(this, fishMenu, at, kButtonZ);
    // The opacity must pass down to the pictures inside, or the fades run on the menu would not
    // show on them.
    fishMenu->setCascadeOpacity(true);
    fishMenu->setOpacity(0);
    fishButton->setEnabled(false);
    const float seconds = fadeSeconds();
    fishMenu->runAction(act::sequence({act::delay(seconds), act::fadeIn(seconds), act::call([this, at] {
                                           fishButton->setEnabled(true);
                                           showGuide(kButtonGuide, at);
                                       })}));
}

void FishPondLayer::initFishListener() {
    // Holds back the next round for a second, since fishClick drops its tap while isBusy is set.
    // The release is an action on the layer, so code that calls stopAllActions must do so before
    // this state is entered, or the button would stay dead.
    listen(fishStateEvent(FishManager::FISH_NONE), [this] {
        isBusy = true;
        runAction(act::after(kBusySeconds, [this] { isBusy = false; }));
    });
    listen(fishStateEvent(FishManager::FISH_SWING_ROD), [this] {
        showSwingRodGroove();
        setHeroFishAnimation(FishManager::FISH_SWING_ROD);
    });
    listen(fishStateEvent(FishManager::FISH_BEGIN), [this] { onCast(); });
    listen(fishStateEvent(FishManager::FISH_WAIT), [this] { onWait(); });
    listen(fishStateEvent(FishManager::FISH_FISHING), [this] { setHeroFishAnimation(FishManager::FISH_FISHING); });
    listen(fishStateEvent(FishManager::FISH_SLIP), [this] { onSlipOrBreak(FishManager::FISH_SLIP); });
    listen(fishStateEvent(FishManager::FISH_BROKEN), [this] { onSlipOrBreak(FishManager::FISH_BROKEN); });
    listen(kFishVictoryEvent, [this] { onVictory(); });
    listen(fishStateEvent(FishManager::FISH_CANNOT), [this] {
        showFishTips();
        fishing().updateFishTypeAndChangeView(FishManager::FISH_NONE);
    });
    listen(kFishPondLookEvent, [this] { onPondLook(); });
    listen(kFishCloseEvent, [this] { closeAfterEvent(true); });
    listen(kFishCloseWithoutHandlerEvent, [this] { closeAfterEvent(false); });
}

// The layer runs the action while the cloud is what moves, so the layer's stopAllActions halts the
// clouds too.
Action FishPondLayer::inMaskAction(Skeleton* cloud, Vec2 to) const {
    const float seconds = fadeSeconds();
    return act::targeted(cloud, act::spawn({act::easeIn(act::moveTo(seconds, to), 1.2f), act::fadeIn(seconds)}));
}

Action FishPondLayer::outMaskAction(Skeleton* cloud, Vec2 to) const {
    const float seconds = fadeSeconds();
    return act::targeted(cloud, act::spawn({act::easeOut(act::moveTo(seconds, to), 1.2f), act::fadeOut(seconds)}));
}

void FishPondLayer::showMask() {
    const float width = windowSize().width;
    cloudLeft = place(this, loopingSkeleton("fish_cloud1", "idle"), {-100, -100}, anchor::kBottomLeft, kCloudZ);
    cloudRight =
        place(this, loopingSkeleton("fish_cloud2", "idle"), {width + 100, -100}, anchor::kBottomRight, kCloudZ);
    for (Skeleton* cloud : {cloudLeft, cloudRight}) cloud->setOpacity(0);
    runAction(inMaskAction(cloudLeft, {80, 150}));
    runAction(inMaskAction(cloudRight, {width - 80, 185}));
}

// The top edge alone has a panel; the other directions get null. The panel sits inside a holder so
// that swapTopPanel can change the content while the holder stays in place.
Node* FishPondLayer::createNodeAtDirection(UIDirection direction) {
    if (direction != UIDirection::Top) return nullptr;
    topPanel = createTopDesPanel();
    topHolder = edgePanel(topPanel->getContentSize(), {windowCentre().x, windowSize().height}, anchor::kTop);
    place(topHolder, topPanel, {}, anchor::kBottomLeft);
    return topHolder;
}

Vec2 FishPondLayer::restShift(UIDirection direction) const {
    return direction == UIDirection::Top ? Vec2{0, -topInset()} : Vec2{};
}

Node* FishPondLayer::createTopDesPanel() {
    Sprite* panel = sprite("ui_explore_dialogue.png");
    placeCentred(panel,
                 textLabel(getEventDescription(), 1, kInk, {.align = HAlign::Center, .wrap = widthOf(panel) - 100}));
    return panel;
}

// Picks the line for the top panel. While a fishing activity has signs, their texts from
// fishTips.plist are gathered and one is drawn at random; with no activity, no signs or no text
// for them, one of the twelve general tips is drawn instead.
std::string FishPondLayer::getEventDescription() const {
    if (const ActivityData* event = fishingActivity();
        event && (!event->weightSign.empty() || !event->duplicateSign.empty() || !event->festivalSign.empty())) {
        const Table tips = Table::load("fishTips.plist");
        std::vector<int> texts;
        const auto collect = [&texts](const Table& section, int sign) {
            // A sign without an entry reads as 0 and is left out, so the draw below cannot land on
            // a missing text.
            if (const int text = section[sign].asInt(); text != 0) texts.push_back(text);
        };
        for (const auto& [sign, percent] : event->weightSign) collect(tips["weight_sign"], sign);
        for (const auto& [sign, percent] : event->duplicateSign) collect(tips["duplicate_sign"], sign);
        for (const int sign : event->festivalSign) collect(tips["festival_sign"], sign);
        // Both ends of the range can be drawn, hence the minus one: three texts give an index from
        // 0 to 2. The empty check keeps the upper end from becoming -1.
        if (!texts.empty()) return localText(texts[XqUtils::getRandomInt(0, static_cast<int>(texts.size()) - 1)]);
    }
    return localText(XqUtils::getRandomInt(kFirstTipText, kLastTipText));
}

// Showing and hiding

void FishPondLayer::show() { SlideInUILayer::show(); }

void FishPondLayer::hide() {
    const float seconds = fadeSeconds();
    // Disabled first, so that a tap on the button during the fade cannot begin another cast.
    fishButton->setEnabled(false);
    fishMenu->runAction(act::fadeOut(seconds));
    blackBg->runAction(act::fadeOut(0.5f));
    runAction(outMaskAction(cloudLeft, {-100, -100}));
    runAction(outMaskAction(cloudRight, {windowSize().width + widthOf(cloudRight) + 100, -100}));
    // A game left half way must not hold up the next visit.
    unschedule("reeling");
    // The manager is a singleton and outlives this layer, so the state has to be put back here by
    // hand.
    fishing().fishType = FishManager::FISH_NONE;
    if (inDungeon()) floorView().showItemBar();
    events::post(kExitFishingEvent);
    setRemoveAfterHide(true);
    SlideInUILayer::hide();
}

void FishPondLayer::nodeDidHide() { runCloseCallback(); }

void FishPondLayer::onExit() {
    // The dungeon's pond takes the screen away before it has slid out, and the hero must still be let go.
    runCloseCallback();
    SlideInUILayer::onExit();
}

void FishPondLayer::runCloseCallback() {
    // The member is emptied before the call, so the later of nodeDidHide and onExit finds nothing
    // to run, and neither does a close triggered from inside the callback.
    if (auto callback = std::exchange(closeCallback, nullptr)) callback();
}

// Null when the owner is not a fish pond NPC, so callers must test the result before using it.
NPCNode* FishPondLayer::pondNpc() const {
    auto* npc = dynamic_cast<NPCNode*>(getOwner());
    return npc && npc->kind == NPCNode::Kind::FishPond ? npc : nullptr;
}

// Touches

bool FishPondLayer::isFishingPointInUIs(Vec2 point) {
    return point.y >= 0 && point.y <= kFishingBandTop && point.x >= 0 && point.x <= windowSize().width;
}

bool FishPondLayer::onTouchBegan(const Touch& touch) {
    // Kept for onTouchEnded, which ignores a touch that began or ended on a panel. A finger
    // dragged off the panel therefore does not close the screen.
    touchBeganInPanel = isPointInUIs(touch.location);
    return true;
}

// The meaning of a tap depends on the state and on the fishing band. Before a cast, a tap outside
// the band leaves the screen; with the rod swung back, it gives up the cast; while reeling, a tap
// inside the band pulls the line. In the other states, such as the wait, taps do nothing.
void FishPondLayer::onTouchEnded(const Touch& touch) {
    if (!isShown || touchBeganInPanel || isPointInUIs(touch.location)) return;
    const bool inBand = isFishingPointInUIs(touch.location);
    switch (fishing().fishType) {
        case FishManager::FISH_FISHING:
            if (inBand) fishClick();
            return;
        case FishManager::FISH_NONE:
            if (!inBand) cancel();
            return;
        case FishManager::FISH_SWING_ROD:
            if (inBand) return;
            // Written to the field directly instead of going through updateFishTypeAndChangeView,
            // so the meter and the hero's pose are put back by hand below.
            fishing().fishType = FishManager::FISH_NONE;
            if (Node* meter = getChildByName("hero_fish_box")) meter->removeFromParent();
            if (Hero* hero = currentHero()) inDungeon() ? hero->tolmHeroFishIdle() : hero->townHeroFishIdle();
            return;
        default: return;
    }
}

void FishPondLayer::fishClick() {
    SoundController::PlaySoundWithType(kButtonSound);
    // The limits are checked before isBusy, so a spent pond is reported even during the busy
    // second.
    if (!showFishTips() || isBusy) return;
    switch (fishing().fishType) {
        case FishManager::FISH_NONE: return fishing().updateFishTypeAndChangeView(FishManager::FISH_SWING_ROD);
        case FishManager::FISH_SWING_ROD: return fishing().updateFishTypeAndChangeView(FishManager::FISH_BEGIN);
        case FishManager::FISH_FISHING:
            fishing().updateFishTypeAndChangeView(FishManager::FISH_FISHING);
            return perTimePullFishHookMove();
        default: return;
    }
}

// The cast and the wait

void FishPondLayer::onCast() {
    // The meter is removed near the end because the line effect takes its position from it. It may
    // be null, in which case the effect is skipped and the cast still goes on.
    Node* meter = getChildByName("hero_fish_box");
    // Step 4 is the very top of the arc, held for roughly 0.02 s in each two-second swing up and
    // down.
    if (castStep == 4 && meter) {
        Skeleton* line = passingEffect("effect_ui_hero_fish_line", "trigger");
        line->setRotation(-60);
        place(this, line, meter->getPosition(), kButtonZ);
        SoundController::PlaySoundWithType(kLineSound);
    }
    // castStep is whatever the sweep set last, so the moment of the second tap decides what is
    // passed on here.
    fishing().createFishData(castStep);
    if (const NPCNode* npc = pondNpc()) fishing().setVec(npc->getVec());
    setHeroFishAnimation(FishManager::FISH_BEGIN);
    if (meter) meter->removeFromParent();
    fishing().updateFishTypeAndChangeView(FishManager::FISH_WAIT);
}

void FishPondLayer::onWait() {
    stopAllActions();
    // waitTime is in milliseconds and the steps count back from the bite. With 5000 the panel swap
    // starts at 3.9 s, the hero's bite animation at 4.2 s and the reeling at 5.0 s. The swap needs
    // half a second before it builds the bar, so the hook exists about 0.6 s before startReeling
    // uses it.
    const float bite = fishing().waitTime / 1000;
    const auto at = [this](float seconds, std::function<void()> step) {
        // A short wait makes the early steps negative: 500 ms would put the swap at -0.6 s. They
        // then run at once.
        runAction(act::after(std::max(seconds, 0.f), std::move(step)));
    };
    if (!inDungeon()) at(0.05f, [this] { createSplash("splash_float_into_water"); });
    at(0.3f, [] { SoundController::PlaySoundWithType(kFloatSound); });
    at(bite - 1.1f, [this] { swapTopPanel([this] { return createTopFishPanel(); }); });
    at(bite - 0.8f, [this] {
        Hero* hero = currentHero();
        if (!hero) return;
        if (inDungeon()) return hero->tolmHeroFishTook();
        hero->townHeroFishTook();
        runAction(act::after(0.05f, [this] { createSplash("splash_fishing_took"); }));
    });
    at(bite, [this] { startReeling(); });
}

void FishPondLayer::startReeling() {
    // The state must change before fishingBegin, because perTimeFishHookMove returns at once
    // outside FISH_FISHING and the hook's drift would not start.
    fishing().updateFishTypeAndChangeView(FishManager::FISH_FISHING);
    fishingBegin();
    const Vec2 buttonAt = fishMenu->getPosition();
    runAction(act::after(0.05f, [this, buttonAt] { showGuide(kPullGuide, buttonAt); }));
    if (DataController::getIsFinishGuide(kReelGuide) || !topPanel) return;
    Node* window = topPanel->getChildByName("fishClippingNode");
    // The clip window stays hidden until the guide calls back. The callback looks the panel up
    // again, since it may have been swapped by then, and whileAlive ties it to the life of this
    // layer.
    if (window) window->setVisible(false);
    const Vec2 barAt = worldPositionOf(topPanel) - Vec2{0, 100};
    screens().showGuide(
        kReelGuide, barAt,
        whileAlive(this,
                   [this] {
                       if (Node* shown = topPanel ? topPanel->getChildByName("fishClippingNode") : nullptr)
                           shown->setVisible(true);
                   }),
        true);
}

// Slides the current panel out, replaces it half a second later and slides the new one in. make
// runs at that later moment, so whatever it sets, such as hook and barWidth, is not there before.
// Calling stopAllActions in between cancels the swap.
void FishPondLayer::swapTopPanel(std::function<Node*()> make) {
    if (const auto out = createUIActionAtDirection(UIDirection::Top, false)) runAction(*out);
    runAction(act::after(0.5f, [this, make = std::move(make)] {
        if (topPanel) topPanel->removeFromParent();
        topPanel = make();
        // The holder takes on the new panel's size before the slide in is created, as the two
        // kinds of panel differ in height.
        topHolder->setContentSize(topPanel->getContentSize());
        place(topHolder, topPanel, {}, anchor::kBottomLeft);
        if (const auto in = createUIActionAtDirection(UIDirection::Top, true)) runAction(*in);
    }));
}

// The hero

void FishPondLayer::setHeroFishAnimation(FishManager::FishType type) {
    Hero* hero = currentHero();
    if (!hero) return;
    const bool dungeon = inDungeon();
    // The dungeon gets the sound alone; in town createSplash adds both the picture and the sound.
    const auto laterSplashSound = [this] { runAction(act::after(kSplashSoundDelay, playRandomSplashSound)); };
    switch (type) {
        case FishManager::FISH_SWING_ROD: return dungeon ? hero->tolmHeroCastBack() : hero->townHeroCastBack();
        case FishManager::FISH_BEGIN: return dungeon ? hero->tolmHeroForwardCast() : hero->townHeroForwardCast();
        case FishManager::FISH_FISHING: {
            if (dungeon) {
                hero->tolmHeroFishing();
                return laterSplashSound();
            }
            // The hero chooses the clip and returns its name, and the splash has to match it. An
            // empty name means no splash.
            const std::string clip = hero->townHeroFishing();
            if (clip == "fish_took_1")
                createSplash("splash_fishing_took_1");
            else if (!clip.empty())
                createSplash("splash_fishing_took_2");
            return;
        }
        case FishManager::FISH_SLIP:
        case FishManager::FISH_BROKEN:
            if (dungeon) {
                hero->tolmHeroLoseFish();
                return laterSplashSound();
            }
            createSplash("splash_fish_lost");
            return hero->townHeroLoseFish();
        case FishManager::FISH_VICTORY:
            if (dungeon) {
                hero->tolmHeroFishCatch();
                return laterSplashSound();
            }
            createSplash("splash_fishing_catch");
            return hero->townHeroFishCatch();
        default: return;
    }
}

void FishPondLayer::createSplash(const std::string& animationName) {
    Hero* hero = currentHero();
    if (!hero) return;
    place(this, passingEffect("splash", animationName), hero->getHeroSideBoneNameByPosForWorld("splash"), kCloudZ);
    runAction(act::after(kSplashSoundDelay, playRandomSplashSound));
}
