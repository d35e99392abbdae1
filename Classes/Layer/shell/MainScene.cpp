/*
 * Runs the title scene: it sets up the view and music, follows touches with a light, logs in to
 * the channel and, in game server mode, to the server, and starts the game. Init builds what can
 * be seen; the logins wait until the transition has finished. The server login is a chain of
 * connecting, polling, verifying and logging in, with a loading icon and a touch blocker up until
 * it succeeds, fails or runs out of patience. Starting the game asks for consent and a readable
 * save, but for neither login.
 */
#include "Layer/shell/MainScene.h"

#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/TitleAhead.h"
#include "app/GlobalSchedule.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/home/RecordManager.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/ShareUtil.h"
#include "net/NetworkManager.h"
#include "net/web/AnnouncementManager.h"
#include "platform/AndroidAccountManager.h"
#include "platform/DravestLogmonitorUtil.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kConfirmSignOutText = 700110;
constexpr int kSignedOutText = 700111;

// Names the polling timer, so that checkNetConnnect can stop the one that connectToGameServer
// started.
constexpr const char* kPollKey = "checkNetConnnect";
// Counted from the moment the connection runs, not from the start of the attempt.
constexpr float kServerPatienceSeconds = 15;

void startCountingPlayTime() {
    GameController::getInstance()->playGameTime = DataController::getPlayGameTime();
    GlobalSchedule::start(0, 3);
    GlobalSchedule::m_pSchedule->uupdateAntiAddiction();
}

// Runs before connecting and again once the connection is up, so the account is set afresh ahead
// of verifying and logging in.
void useOwnAccountOnServer() {
    NetworkManager::getInstance()->setAccount(CloudStorageManager::getInstance()->getGameUserId());
}

}  // namespace

Scene* MainScene::createScene() { return Scene::with(named(create(), "MainScene")); }

bool MainScene::init() {
    if (!BaseLayer::init()) return false;
    GameController* game = GameController::getInstance();
    game->setSoundFlag(GameController::kNotLoaded);
    game->currentScene = GameScene::Title;
    DataController::setIsFirstPlayGame(false);

    createMainBg();
    // Touches are taken only after createMainBg, since the touch handlers use light_ without
    // checking that it is filled.
    listenToTouches(false);
    SoundController::StopBGM();
    // The music from before stops even with the music flag off; the town's track starts only with
    // it on.
    if (game->getMusicFlag()) RecordManager::getInstance()->playNewMusic(RECORD_TYPE::Town, true);
    if (GameController::getIsInspection()) createHealthNotice();
    DravestLogmonitorUtil::checkAndReportRegister();
    createVersionLabel();
    if (GameController::getCurrentLanguage() == LANGUAGE_CHINESE) createConsentRow();
    return true;
}

MainScene::~MainScene() { GameController::getInstance()->currentScene = GameScene::None; }

void MainScene::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    GameController* game = GameController::getInstance();
    game->judgeUpdateVersion(false);
    if (game->onlineMode == OnlineMode::GameServer) connectToGameServer();
    logInToChannel();
    game->showViolationTips();
    if (AnnouncementManager::getInstance()->hasAnnouncements()) doAnnouncement();
    checkPlistLegality();
    title_ahead::release();
}

void MainScene::onKeyReleased(Key key) {
    logKeyReleased("MainScene", key);
    if (key == Key::Back) CommonUtils::triggerExitGame();
}

bool MainScene::onTouchBegan(const Touch& touch) {
    light_->growAt(touch.location);
    return true;
}

// A cancelled touch comes here too, so the light shrinks however the touch ends.
void MainScene::onTouchEnded(const Touch&) { light_->selScaleToSmall(); }

// Starting needs no channel login, which is what keeps the game playable offline.
void MainScene::startGame() {
    playTapSound();
    // agreeTick stays null outside Chinese, where no consent row is made, and the check is then
    // passed over. With a row, a hidden tick means that consent is not given.
    if (agreeTick && !agreeTick->isVisible()) return floatingTip("请勾选同意下方用户及隐私协议即可开始游戏");

    // A save that could not be read just now is no new one: creation is never offered for it, and start waits.
    const std::optional<bool> created = GameController::knownIsCreatedCharacter();
    if (!created) {
        tellSaveHeld();
        return;
    }

    // Play time counts only from here, when consent and the save have both been checked; a refused
    // tap starts no counting.
    startCountingPlayTime();
    if (*created) {
        DravestLogmonitorUtil::loginReport();
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
    } else {
        addChild(dimmer(185), zorder::kScreen);
        screens().openScreen(ScreenKind::NewCharacter, zorder::kScreen, this);
    }
    // Both backgrounds carry a start button, so both are disabled to keep a second tap from
    // starting again. The early returns above leave them enabled, and the player can try once
    // more.
    for (Button* start : {startMenu, startMenu2}) start->setEnabled(false);
}

void MainScene::doLogout() {
    if (!AndroidAccountManager::getInstance()->isAccountLogin()) return;
    TipsLayer::ask(localText(kConfirmSignOutText), [] {
        AndroidAccountManager::getInstance()->signOut();
        TipsLayer::tell(localText(kSignedOutText));
    });
}

void MainScene::doShareFB() {
    ShareUtil::shareType(SHARE_TYPE::Facebook, ShareLayerType::Title);
    playTapSound();
}

void MainScene::doShareWX() {
    ShareUtil::shareType(SHARE_TYPE::WeChat, ShareLayerType::Title);
    playTapSound();
}

void MainScene::doAnnouncement() { screens().openAnnouncements(zorder::kOverScreen, this); }

void MainScene::logInToChannel() {
    AndroidAccountManager* account = AndroidAccountManager::getInstance();
    if (account->isAccountLogin()) return;
    const auto onAnswer = [](bool succeeded) {
        if (!succeeded) TipsLayer::tell(localText(kLoginFailedText));
    };
    // The answer may come after the title is gone; whileAlive ties it to this scene.
    account->login(whileAlive(this, onAnswer), account->m_subChannel);
}

void MainScene::connectToGameServer() {
    NetworkManager* network = NetworkManager::getInstance();
    // A connection that is up or on its way is left as it is, with no second poll and no loading
    // icon.
    if (network->client.isRunning() || network->client.isConnecting()) return;
    schedule(kPollKey, 0, [this] { checkNetConnnect(); });
    useOwnAccountOnServer();
    network->connectInBackground();
    showLoading();
}

// Polled by the timer from connectToGameServer. Any state but failed or running means that the
// attempt is still under way, and the next poll looks again.
void MainScene::checkNetConnnect() {
    NetworkManager* network = NetworkManager::getInstance();
    const SocketClient::EState state = network->client.getState();
    if (state != SocketClient::EState::ConnectFailed && state != SocketClient::EState::Running) return;
    // Stops the poll before acting on the result, or the next tick would start verifying and
    // logging in a second time.
    unschedule(kPollKey);
    if (state == SocketClient::EState::ConnectFailed) return hideLoading();

    // Gives the screen back after 15 seconds without an answer. It only takes the icon and the
    // blocker away; a login under way goes on.
    scheduleOnce("NewworkTimeoutCheck", kServerPatienceSeconds, [this] { hideLoading(); });
    useOwnAccountOnServer();
    // With a key in hand and verification done, the login follows at once. Otherwise verify runs
    // first, and its answer drops this connection so that logInToGameServer opens a new one.
    if (network->gotVerificationKey() && network->isVerified()) return logInToGameServer();
    network->verify(whileAlive(this, [this, network] {
        network->disconnect();
        logInToGameServer();
    }));
}

void MainScene::logInToGameServer() {
    NetworkManager* network = NetworkManager::getInstance();
    // Each way out lifts the blocker: a failed connection at once, a login with its answer,
    // whether it succeeded or not.
    if (network->connect())
        network->logIn(whileAlive(this, [this](bool) { hideLoading(); }));
    else
        hideLoading();
}

void MainScene::showLoading() {
    // Clears an earlier icon and blocker first, as the two pointers can hold only one pair and an
    // overwritten one could no longer be removed.
    hideLoading();
    loadingIcon = place(this, sprite("ui_icon_loadingcircle.png"), windowCentre(), zorder::kScreen);
    loadingIcon->runAction(act::repeatForever(act::rotateBy(1, 360)));
    // The empty layer swallows touches, so the buttons below cannot be tapped while the icon
    // turns.
    touchBlocker = place(this, Layer::create(), {}, zorder::kScreen);
    swallowTouches(touchBlocker);
}

// Can be called with nothing shown: showLoading does so the first time, and the patience timer may
// fire after the login has already hidden both.
void MainScene::hideLoading() {
    discard(loadingIcon);
    discard(touchBlocker);
}
