/*
 * Moves the dungeon view by running actions on the map holder node, and draws the black bars on
 * this layer. Longer scenes are chains of pans in which the arrival callback of one starts the
 * next. The boss scene goes from bars to pan, shake, pan back and release of the hero, and the
 * event scene pans there and back before the release. Shakes and pans share the holder's position,
 * so their timing must not overlap.
 */
#include "Layer/dungeon/CameraLayer.h"

#include "Layer/common/NotesTaskTolm.h"
#include "Layer/dungeon/DungeonParts.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "engine/core/Random.h"
#include "foundation/DataController.h"
#include "managers/home/RecordManager.h"
#include "managers/run/GameLogic.h"
#include "map/model/MapManager.h"
#include "map/view/MapLayer.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kShakeMoveSeconds = 0.04f;
constexpr int kCyclesOfEndlessRound = 4;
constexpr float kBarFadeSeconds = 0.8f;

Node* mapHolder() { return dungeon::part(&GameLayer::getMapHolder); }

/// On a boss floor he is the only monster.
MonsterBase* anyMonster() {
    const auto& monsters = GameLogic::getInstance()->getMonsters();
    // The empty case is answered before the modulo, which would otherwise divide by zero.
    return monsters.empty() ? nullptr : monsters[random::next() % monsters.size()].get();
}

Vec2 heroView() {
    const MapManager* maps = MapManager::getInstance();
    const Hero* hero = GameLogic::getInstance()->getHero();
    // Without a hero the view falls back on the coordinate that the map manager keeps.
    return maps->convertCoordToMapPosition(hero ? hero->getVec() : maps->heroCoord);
}

void releaseHero() {
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->exitWaiting();
}

void showPetMenu(bool shown) {
    if (GameItemLayer* bar = dungeon::itemBar()) bar->setPetMenuVisible(shown);
}

}  // namespace

CameraLayer* CameraLayer::create() { return make<CameraLayer>(); }

CameraLayer::CameraLayer() {
    instance_ = this;
    addTouchListener(true)->began = [this](const Touch& touch) {
        // Claims only touches that land on a bar, and the null test covers the time when no bars
        // are up.
        const auto hits = [&](const Node* bar) { return bar && bar->containsWorldPoint(touch.location); };
        return hits(topBar_) || hits(bottomBar_);
    };
}

CameraLayer::~CameraLayer() {
    // A newer layer may have registered itself before this one is destroyed, and its pointer must
    // stay.
    if (instance_ == this) instance_ = nullptr;
}

void CameraLayer::shakeCameraEffect(int cycles, float amplitude, const Action& followUp) {
    Node* holder = mapHolder();
    if (!holder) return;
    // The position at the time of the call is what the shake swings around and returns to, so a
    // shake should start while the holder is still. Moving to absolute points keeps rounds from
    // drifting.
    const Vec2 rest = holder->getPosition();
    std::vector<Action> moves;
    for (int cycle = 0; cycle < (cycles == kEndless ? kCyclesOfEndlessRound : cycles); ++cycle) {
        for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, Vec2{-1, 0}, Vec2{0, -1}})
            moves.push_back(act::moveTo(kShakeMoveSeconds, rest + side * amplitude));
    }
    moves.push_back(act::moveTo(kShakeMoveSeconds, rest));
    // Part of the sequence, so in an endless shake it takes its turn after each round. Five cycles
    // take (5 * 4 + 1) * 0.04 = 0.84 seconds.
    moves.push_back(followUp);
    const Action shake = act::sequence(std::move(moves));
    holder->runAction(cycles == kEndless ? act::repeatForever(shake) : shake);
}

void CameraLayer::stopCameraEffect() {
    Node* holder = mapHolder();
    if (!holder) return;
    holder->setPosition(Vec2{});
    // Stops pans as well as shakes, and an arrival callback still waiting in a stopped pan will
    // not run.
    holder->stopAllActions();
}

// Without a map holder it returns and onArrival is not called, so callers must not count on the
// callback.
void CameraLayer::moveCamera(Vec2 target, float duration, float delay, std::function<void()> onArrival) {
    Node* holder = mapHolder();
    if (!holder) return;
    holder->runAction(
        act::sequence({act::delay(delay), act::moveTo(duration, target - dungeon::mapLayer()->getPosition()),
                       act::call(whileAlive(this, std::move(onArrival)))}));
}

void CameraLayer::moveCameraToBoss(Vec2 target, float duration, float delay) {
    // Checked before the bars go up, since without a pan nothing would take them down again.
    if (!mapHolder()) return;
    showUpBottomBlackBar();
    if (MonsterBase* boss = anyMonster()) boss->beginBossBattle2();
    // The monster is looked up again on arrival and not captured, as it may be gone by then. The
    // shake of 0.84 seconds ends well within the 4.5 seconds before the way back starts.
    moveCamera(target, duration, delay, [this] {
        shakeCameraEffect(5, 5);
        if (MonsterBase* boss = anyMonster()) boss->beginBossBattle3();
        moveCameraToHero(heroView(), 1, 4.5f);
    });
}

void CameraLayer::moveCameraToHero(Vec2 target, float duration, float delay) {
    moveCamera(target, duration, delay, [this] {
        GameLayer::getInstance()->showHazeLayer();
        dismissUpBottomBlackBar();
        RecordManager::getInstance()->playNewMusic(RECORD_TYPE::BossFight);
        DataController::setIsPlayingBossBGM(true);
        releaseHero();
        if (NotesTaskTolm* missions = dungeon::missionStrip()) missions->endFight();
    });
}

void CameraLayer::moveCameraToEventTarget(Vec2 target, float duration, float delay) {
    // The hero's position is read on arrival, not when the scene starts. The way back takes as
    // long as the way there, after one second's look.
    moveCamera(target, duration, delay, [this, duration] { moveCameraToEventHero(heroView(), duration, 1); });
}

void CameraLayer::moveCameraToEventHero(Vec2 target, float duration, float delay) {
    moveCamera(target, duration, delay, releaseHero);
}

Node* CameraLayer::addBar(float bottom, float height) {
    Node* bar = place(this, ColorLayer::create(colors::kBlack.withAlpha(0), {windowSize().width, height}), {0, bottom});
    bar->runAction(act::fadeIn(kBarFadeSeconds));
    return bar;
}

void CameraLayer::showUpBottomBlackBar() {
    // Bars left from an earlier call are dropped first, so that repeated calls don't stack them.
    discard(topBar_);
    discard(bottomBar_);
    const float topHeight = topInset() + 200;
    topBar_ = addBar(windowSize().height - topHeight, topHeight);
    bottomBar_ = addBar(0, bottomInset() + 170);
    showPetMenu(false);
}

void CameraLayer::dismissUpBottomBlackBar() {
    const auto fadeAway = [](Node* bar, std::function<void()> then) {
        if (bar) bar->runAction(act::sequence({act::fadeOut(kBarFadeSeconds), act::call(std::move(then))}));
    };
    // The pointer stays set until the fade ends, so a fading bar still claims touches. The pet
    // menu returns with the bottom bar alone, and without that bar this call does not bring it
    // back.
    fadeAway(topBar_, [this] { discard(topBar_); });
    fadeAway(bottomBar_, [this] {
        discard(bottomBar_);
        showPetMenu(true);
    });
}
