/*
 * Puts the dungeon screen together and governs when it runs. initData makes the screen the current
 * instance, enters the dungeon and then adds the layers over the map; a failure on the way gives
 * no scene. Bag, pets and the quit question halt the screen through suspend, and carryOn sets it
 * going again. The back key closes the open item panel first and asks about leaving only when no
 * other screen lies on top.
 */
#include "Layer/dungeon/GameLayer.h"

#include <algorithm>

#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/dungeon/BuffTipsLayer.h"
#include "Layer/dungeon/CameraLayer.h"
#include "Layer/dungeon/GameItemLayer.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DesignSize.h"
#include "foundation/Screens.h"
#include "foundation/SharedApi.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CurrentHero.h"
#include "managers/run/GameLogic.h"
#include "managers/tavern/MammoxBarManager.h"
#include "map/model/MapManager.h"
#include "map/view/MiniMap.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kQuitToTitleText = 700009;

bool inTavern() { return MammoxBarManager::getInstance()->isInBar; }

void quitToTitle() {
    // The title screen is reached only if the run's effects could be discarded; otherwise the
    // player stays where they are.
    if (GameLogic::discardRunEffects("返回按钮退出游戏")) GameLogic::getInstance()->returnToMainScene();
}

void quitToTown() {
    // The give-up on the way home lets the boosts and the hero's skills go, in its commit.
    GameLogic::getInstance()->returnToTown();
}

}  // namespace

Scene* GameLayer::createScene() {
    auto* screen = make<GameLayer>();
    return screen->initData() ? Scene::with(screen) : nullptr;
}

GameLayer::GameLayer() { loadSheets({"ui_downstairs.plist"}); }

GameLayer::~GameLayer() {
    MapManager::getInstance()->removeListener(this);
    // Another screen may already have become the current instance. The shared state then belongs
    // to that one and must not be reset here.
    if (instance_ != this) return;
    instance_ = nullptr;
    showFloorView(nullptr);
    game().currentScene = GameScene::None;
    TolmBuffManager::getInstance()->initDataAndBuffLayer();
    unloadSheets({"ui_downstairs.plist"});
}

bool GameLayer::initData() {
    if (!BaseLayer::init()) return false;
    // The instance and the floor view are set before enterTolm, so that code run by it can already
    // reach this screen. mapLayer_ is tested only afterwards, and without a map nothing more is
    // built.
    instance_ = this;
    showFloorView(this);
    GameLogic::getInstance()->enterTolm();
    if (!mapLayer_) return false;

    showHazeLayer();
    initUILayer();
    initBuffLayer();
    setUpMiniMap();
    setUpEventHandlers();
    initItemLayer();
    if (!inTavern()) initStatusLayer();
    initCameraLayer();
    initTaskUILayer();
    setUpExitNode();
    if (chosenMode() == TOLM_MODE_DREAM) addDreamShadow();
    currentHero()->switchScenceEnd(false);
    // Comes after the other parts are built, because it hides several of them and lays the tavern
    // on top.
    if (inTavern()) dressAsTavern();
    scheduleUpdate();
    return true;
}

void GameLayer::initUILayer() { uiLayer_ = place(this, GameUiLayer::create(this), {}, kControlsZ); }

void GameLayer::initBuffLayer() {
    if (BuffRow* row = TolmBuffManager::getInstance()->getBuffLayer()) row->initEventBuff();
}

void GameLayer::initItemLayer() { itemLayer_ = place(this, GameItemLayer::create(), {}, kBarZ); }

void GameLayer::initStatusLayer() {
    GameStatusLayer* bars = GameStatusLayer::getInstance();
    // The status bars are one shared instance, so they are taken from their present parent before
    // being added here. Passing false skips the cleanup that removal would otherwise do.
    // takeBackFromBag calls this again to bring them back after the bag.
    bars->removeFromParent(false);
    bars->setType(STATUS_TYPE::Dungeon);
    addChild(bars, kBarZ);
}

void GameLayer::initCameraLayer() { addChild(CameraLayer::create(), kCameraZ); }

void GameLayer::initTaskUILayer() {
    const TOLM_MODE mode = chosenMode();
    // In the other modes taskLayer_ stays null, which dressAsTavern allows for.
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return;
    taskLayer_ =
        place(this, NotesTaskTolm::create(), {-2, GameStatusLayer::getInstance()->getBottomVec().y}, kMissionsZ);
}

void GameLayer::addDreamShadow() {
    Node* shadow = place(this, loopingSkeleton("fx_dreamtolm_shadow", "idle"), windowCentre(), kCameraZ);
    if (SharedApi::IsIPad())
        shadow->setScale(1.2f, 1024 / kDesignHeight);
    else
        shadow->setScaleY(windowSize().height / kDesignHeight);
}

void GameLayer::dressAsTavern() {
    for (Node* part : std::initializer_list<Node*>{miniMap_, atlasMap_, exitNode_, itemLayer_, taskLayer_}) {
        if (part) part->setVisible(false);
    }
    // Kept in a member so that isCovered can tell the tavern from a screen that covers the
    // dungeon.
    tavernOverlay_ = screens().makeTavernTown();
    if (tavernOverlay_) addChild(tavernOverlay_, kScreenZ);
}

void GameLayer::onEnter() {
    BaseLayer::onEnter();
    // Runs on every entry, those through carryOn included, so a hidden atlas map does not start up
    // again with the rest.
    if (atlasMap_ && !atlasMap_->isVisible()) atlasMap_->pause();
}

void GameLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    // carryOn brings control here after each pause. The flag limits the achievement and the
    // opening transition to the first time, while the version check below runs each time.
    if (!std::exchange(hasEntered_, true)) {
        if (!game().isCrashResume && !inTavern()) AchievementManager::getInstance()->doAchieveEnterTolm();
        uiLayer_->translateEnd();
    }
    game().judgeUpdateVersion(false);
}

// Calls the exit callbacks by hand, so the screen stops without leaving the tree. The isRunning
// checks here and in carryOn keep exits and entries paired: a second suspend in a row does
// nothing.
void GameLayer::suspend() {
    if (!isRunning()) return;
    onExitTransitionDidStart();
    onExit();
}

void GameLayer::carryOn() {
    if (isRunning()) return;
    onEnter();
    onEnterTransitionDidFinish();
}

void GameLayer::openBagLayer(BagRootLayerListener* listener) {
    suspend();
    bagListener_ = listener;
    screens().openBag(this, zorder::kScreen);
}

void GameLayer::openPetBagLayer(BagRootLayerListener* listener) {
    suspend();
    bagListener_ = listener;
    screens().openPets(this, zorder::kScreen);
}

void GameLayer::closePetRootCallback() { closeBagCallback(); }

void GameLayer::closeBagCallback() {
    if (!inTavern()) takeBackFromBag();
    // The listener is taken out before it is called, so it can open the bag again with a new
    // listener that is not wiped afterwards. This screen is skipped as a listener, since calling
    // itself would run the return twice.
    if (auto* listener = std::exchange(bagListener_, nullptr); listener && listener != this)
        listener->closeBagCallback();
}

void GameLayer::takeBackFromBag() {
    carryOn();
    // In a run the worn set waits for the run's commit.
    notActedOn(EquipmentManager::getInstance()->commitEquipData(chosenMode()), "retried");
    initStatusLayer();
    if (itemLayer_) {
        // The bag may have changed the choices and the skill points, so the slots are built anew
        // from their records. The guide follows only if the hero has an assist skill.
        itemLayer_->refreshChoiceShow();
        itemLayer_->refreshBagBtShow();
        if (currentHero() && !currentHero()->getAssistSkill().empty())
            itemLayer_->triggerGuide(GAME_ITEM_GUIDE_TYPE::AssistSkill);
    }
    if (Hero* player = currentHero()) {
        // Follows the commit of the worn set above, so the hero's values and looks are worked out
        // from the new equipment.
        player->refreshAttrData();
        player->refreshWornEquipShow();
        player->refreshStoredModel();
        player->refreshItemPlus();
        player->refreshBackRoom();
    }
}

bool GameLayer::isCovered() const {
    // The buff tips are a passing note that any touch closes, not a screen.
    const auto isScreen = [this](const Node* node) {
        // Counts visible nodes from kCoverZ upwards that are the atlas map or a BaseLayer, leaving
        // out the tavern and the buff tips. Both this screen's children and its parent's are
        // searched, as screens may be added to either.
        return node->getZOrder() >= kCoverZ && node->isVisible() && node != tavernOverlay_ &&
               (node == atlasMap_ || dynamic_cast<const BaseLayer*>(node)) && !dynamic_cast<const BuffTipsLayer*>(node);
    };
    const auto holdsScreen = [&](const Node* parent) {
        return parent && std::any_of(parent->getChildren().begin(), parent->getChildren().end(), isScreen);
    };
    return holdsScreen(this) || holdsScreen(getParent());
}

void GameLayer::update(float) { wasCovered_ = isCovered(); }

void GameLayer::onKeyReleased(Key key) {
    logKeyReleased("GameLayer", key);
    // wasCovered_ holds the state of the last update. If a dialog closes on this same key press,
    // isCovered() is already false, but the remembered value keeps the quit question from
    // appearing right behind it.
    if (key != Key::Back || wasCovered_ || isCovered()) return;
    if (!itemLayer_ || !itemLayer_->dismissBackView()) askToQuit();
}

void GameLayer::askToQuit() {
    suspend();
    const bool normalMode = chosenMode() == TOLM_MODE_NORMAL;
    // The normal mode leads to the title screen, all others to the town, each with its own
    // question. Declining runs carryOn, which ends the suspension begun above.
    TipsLayer::ask(localText(normalMode ? kQuitToTitleText : kReturnQuestion), normalMode ? quitToTitle : quitToTown,
                   whileAlive(this, [this] { carryOn(); }));
}
