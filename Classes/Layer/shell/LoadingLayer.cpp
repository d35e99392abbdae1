/*
 * Shows a spinner and a tip while the work of a scene change is done in small timed steps, then
 * replaces itself with the scene that the loading type asks for. Entering the scene starts the
 * step timer; dofunc() runs one step per tick, and after the last one selReplaceScene() follows
 * with a short delay. A step refused by the save goes through waitForSave() and is repeated, while
 * a lost save stops the steps and leaves a final notice.
 */
#include "Layer/shell/LoadingLayer.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingSteps.h"
#include "Layer/shell/MainScene.h"
#include "Layer/shell/TitleAhead.h"
#include "engine/core/Random.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/home/RecordManager.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/run/RunHandover.h"
#include "managers/tavern/MammoxBarManager.h"
#include "platform/DravestLogmonitorUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPrologueText = 521035, kProloguePrompt = 521012;
constexpr int kFirstTipText = 710001;
constexpr int kLastTipText = 710024;
constexpr float kLingerSeconds = 2;
constexpr int kSaveLostText = 700170;
constexpr const char* kSpinner = "fx_loading";
constexpr const char* kDots = "fx_loading_point";

// Names of the timers. Scheduling and stopping must use the same key, as other methods stop these
// timers by name.
constexpr const char* kFadeKey = "triggerMusicValue";
constexpr const char* kStepKey = "dofunc";
constexpr const char* kSwitchKey = "selReplaceScene";
constexpr const char* kWaitKey = "waitForSave";

struct Manner {
    /// Stretches the time between the steps.
    float tickFactor;
    // Lowers the music to silence and stops it while the steps run.
    bool fadesMusic;
    bool fillsTown;
};

// The default covers types such as EnterDungeon and LogOut: slow steps with the music faded out.
Manner mannerOf(LOADING_TYPE type) {
    switch (type) {
        case LOADING_TYPE::StartUp: return {0.5f, false, false};
        case LOADING_TYPE::KeepRun:
        case LOADING_TYPE::GiveUpRun: return {1, true, true};
        case LOADING_TYPE::TitleToTown: return {1, false, true};
        case LOADING_TYPE::Tavern:
        case LOADING_TYPE::EventDoor: return {1.4f, false, false};
        default: return {1.4f, true, false};
    }
}

void switchTo(Scene* scene) { Director::getInstance()->replaceScene(scene); }

// Modes other than normal and endless arrive at the gate. In those two, an endless result still to
// be shown leads to the crack, and otherwise the warehouse.
TOWNS_BUILDING buildingOfArrival() {
    const TOLM_MODE mode = GameController::getInstance()->getChooseTolmMode();
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return TOWNS_BUILDING::Gate;
    return GameController::getNeedShowEndlessModeGameOver() ? TOWNS_BUILDING::Crack : TOWNS_BUILDING::Warehouse;
}

void enterTownFromDungeon() { switchTo(screens().makeTownScene(buildingOfArrival())); }

}  // namespace

Scene* LoadingLayer::createSceneWithType(LOADING_TYPE type) { return Scene::with(createWithType(type)); }

void LoadingLayer::start(LOADING_TYPE type) { switchTo(createSceneWithType(type)); }

// Looks at the direct children of the running scene, not deeper, and answers false when no scene
// runs.
bool LoadingLayer::isShowing() {
    const Scene* scene = runningScene();
    return scene && std::ranges::any_of(scene->getChildren(), [](const Node* child) {
               return dynamic_cast<const LoadingLayer*>(child) != nullptr;
           });
}

LoadingLayer* LoadingLayer::createWithType(LOADING_TYPE type) {
    auto* layer = make<LoadingLayer>();
    return layer->myInit(type) ? layer : nullptr;
}

bool LoadingLayer::myInit(LOADING_TYPE loadingType) {
    type = loadingType;
    createView();
    if (mannerOf(type).fadesMusic) schedule(kFadeKey, 0.1f, [this](float seconds) { triggerMusicValue(seconds); });
    // The callback holds this layer, so the destructor has to withdraw it.
    setSaveLossEnding(this, [this] { endForLostSave(); });
    return true;
}

// A fade may be cut off halfway by the scene change, so the volume is put back for whatever plays
// next.
LoadingLayer::~LoadingLayer() {
    clearSaveLossEnding(this);
    SoundController::setBgVolume(1);
}

/// The managers no longer agree with the save, so nothing else may run: only the notice stays, and reading it ends
/// the game.
void LoadingLayer::endForLostSave() {
    // The loss can be reported from within a running step. Unscheduling does not stop the dofunc()
    // already under way, so it checks this flag before it schedules the switch.
    saveLost_ = true;
    for (const char* key : {kStepKey, kSwitchKey, kFadeKey}) unschedule(key);
    Scene* last = Scene::create();
    TipsLayer* notice = TipsLayer::createSingle(
        localText(kSaveLostText), "", [] { Director::getInstance()->end(EXIT_FAILURE); }, "CENTER");
    last->addChild(notice, zorder::kMessageBox);
    notice->show();
    Director::getInstance()->replaceScene(last);
}

/// A step that found the save held by another program, by a lock of its own or a write of its own under way, did
/// nothing. The player is told so once, and the step is tried again when no box stands any more: a town built again or
/// a run made or carried home under the lock would stand on the fallbacks of reads that failed, or on writes that the
/// save never took. The box may be one that told the same refusal already.
void LoadingLayer::waitForSave(std::function<void()> then) {
    for (const char* key : {kStepKey, kSwitchKey}) unschedule(key);
    const Notice told = tellSaveHeld();
    // Polls at interval 0 until the notice is gone, then runs the continuation once.
    schedule(kWaitKey, 0, [this, told, then = std::move(then)] {
        if (told.showing()) return;
        // Copied out first, because unscheduling may destroy this closure together with the `then`
        // it holds.
        const std::function<void()> next = then;
        unschedule(kWaitKey);
        next();
    });
}

// These are the figures that createView() places, so the two must be kept in step.
void LoadingLayer::loadAhead(LoadedAhead& ahead) {
    for (const char* figure : {kSpinner, kDots}) ahead.figure(figure);
}

void LoadingLayer::createView() {
    place(this, loopingSkeleton(kSpinner, "animation"), windowCentre());
    const Vec2 dots = place(this, loopingSkeleton(kDots, "animation"), {windowCentre().x, 220})->getPosition();
    const std::string tip = localText(random::between(kFirstTipText, kLastTipText));
    place(this, textLabel(tip, 1, {}, {.align = HAlign::Center, .wrap = 0.76f * windowSize().width}),
          dots - Vec2{0, 30}, anchor::kTop);
}

void LoadingLayer::triggerMusicValue(float seconds) {
    // Subtracts elapsed time, so a fade from full volume takes about one second however the ticks
    // fall.
    musicVolume_ -= seconds;
    // At a volume of 0.05, a tick of 0.1 gives -0.05 and ends the fade. The music is stopped
    // before the volume returns to 1, or its tail would be heard at full strength.
    if (musicVolume_ < 0) {
        musicVolume_ = 1;
        SoundController::StopBGM();
        unschedule(kFadeKey);
    }
    SoundController::setBgVolume(musicVolume_);
}

void LoadingLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    const Manner manner = mannerOf(type);
    if (manner.fillsTown) doCloudStorageRelated();

    // Entering again starts the sequence over: old timers go, and -1 makes the first tick run step
    // 0.
    unschedule(kStepKey);
    unschedule(kSwitchKey);
    step = -1;
    scheduleSteps();
}

void LoadingLayer::scheduleSteps() {
    // StartUp, with a factor of 0.5, passes 0.0625 and 0.125 here, where a factor of 1 passes
    // 0.125 and 0.25. dofunc() ends the timer at the last step.
    const float factor = mannerOf(type).tickFactor;
    schedule(kStepKey, Timing{0.125f * factor, 100, 0.25f * factor}, [this] { dofunc(); });
}

void LoadingLayer::dofunc() {
    // What the screens and floors left behind goes before the next ones are built: the figures first, whose sheets
    // hold pictures too.
    if (++step == 0) {
        Skeleton::forgetUnused();
        TextureCache::removeUnused();
    }
    if (!runLoadingStep(type, step)) {
        return waitForSave([this] {
            // Undoes the increment so that the refused step runs again: refused at 3, it goes back
            // to 2, and the next tick makes it 3.
            --step;
            scheduleSteps();
        });
    }
    // A step that lost the save has already put up the final scene, and scheduling the switch now
    // would replace it.
    if (saveLost_ || step < kLastLoadingStep) return;
    unschedule(kStepKey);
    scheduleOnce(kSwitchKey, kLingerSeconds, [this] { selReplaceScene(); });
}

void LoadingLayer::selReplaceScene() {
    KTPlayManager::getInstance()->resetLeaderboardsCallback();
    CloudStorageManager::getInstance()->cancelGettingTopPlayers();
    // Written for every type, so leaving for anywhere but the tavern clears it.
    MammoxBarManager::getInstance()->isInBar = type == LOADING_TYPE::Tavern;

    switch (type) {
        case LOADING_TYPE::LogOut: DravestLogmonitorUtil::logoutReport(); [[fallthrough]];
        case LOADING_TYPE::StartUp: return switchTo(MainScene::createScene());
        // The tavern is entered as a dungeon scene, but with its own music started first.
        case LOADING_TYPE::Tavern:
            SoundController::StopBGM();
            RecordManager::getInstance()->playNewMusic(RECORD_TYPE::Tavern, false);
            [[fallthrough]];
        case LOADING_TYPE::EnterDungeon: return enterDungeon();
        case LOADING_TYPE::KeepRun:
        case LOADING_TYPE::GiveUpRun:
        case LOADING_TYPE::EventDoor: return enterTownFromDungeon();
        case LOADING_TYPE::TitleToTown: return enterTownFromTitle();
        // Replaces no scene, so the loading screen stays up.
        case LOADING_TYPE::ChannelLogin: return;
    }
}

void LoadingLayer::enterDungeon() {
    GameController::getInstance()->isBackFromRun = false;
    // Its first floor is drawn of what the save holds.
    Scene* dungeon = nullptr;
    // A scene built on a failed read is not shown; the whole method runs again once the save can
    // be read.
    if (!readWhole([&dungeon] { dungeon = screens().makeDungeonScene(); }))
        return waitForSave([this] { enterDungeon(); });
    switchTo(dungeon);
}

void LoadingLayer::enterTownFromTitle() {
    if (!DataController::getNeedShowBlackText()) return switchTo(screens().makeTownScene());
    const auto afterPrologue = [this] {
        // An opaque cover hides the loading screen while the town is built.
        addChild(dimmer(255), zorder::kScreen);
        switchTo(screens().makeTownScene());
    };
    addChild(screens().makeInterlude(kPrologueText, kProloguePrompt, 1.5f, afterPrologue, true), zorder::kOverScreen);
    // Cleared as soon as the prologue is put up, not when it ends, so a later arrival goes
    // straight to the town.
    DataController::setNeedShowBlackText(false);
}

bool LoadingLayer::judgeToUpdate() { return scene_steps::savedVersionIsOlder(); }
