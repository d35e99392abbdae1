#include "platform/AndroidAccountManager.h"

#include "engine/core/Log.h"
#include "foundation/DataController.h"
#include "foundation/PlatformClass.h"
#include "foundation/SoleInstance.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/KTPlayManager.h"
#include "managers/run/GameLogic.h"
#include "platform/SceneBound.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr PlatformClass kPlatform{AndroidAccountManager::kPlatformClass};
constexpr int kSuccess = 1;

/// Takes a copy, because a callback may replace itself by asking again.
template <class Callback, class... Arguments>
void answer(Callback callback, Arguments... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

AndroidAccountManager* AndroidAccountManager::getInstance() {
    return soleInstance<AndroidAccountManager>([](void* at) { new (at) AndroidAccountManager; });
}

void AndroidAccountManager::login(std::function<void(bool)> onAnswer, SUB_CHANNEL subChannel) {
    m_loginCallback = whileSceneRuns(std::move(onAnswer));
    m_subChannel = subChannel;
    logInfo("AndroidAccountManager  login");
    kPlatform.call("JNI_doConnect", {static_cast<int>(subChannel)});
}

void AndroidAccountManager::isAuthorized(std::function<void(bool, int)> onAnswer) {
    m_authorizedCallback = whileSceneRuns(std::move(onAnswer));
    logInfo("AndroidAccountManager isAuthorized _SUB_CHANNEL_INDEX {}", static_cast<int>(m_subChannel));
    kPlatform.call("JNI_isAuthorized");
}

void AndroidAccountManager::switchAccount(std::function<void(bool)> onAnswer) {
    m_switchAccountCallback = whileSceneRuns(std::move(onAnswer));
    logInfo("AndroidAccountManager switchAccount");
    kPlatform.call("JNI_doSwitchAccount");
}

void AndroidAccountManager::signOut() const {
    logInfo("AndroidAccountManager  signOut");
    kPlatform.call("JNI_doSignOut");
}

bool AndroidAccountManager::isAccountLogin() const {
    logInfo("AndroidAccountManager  isAccountLogin");
    return kPlatform.call("JNI_checkAccountLogin").asString() == "1";
}

std::string AndroidAccountManager::getPlayerID() const { return kPlatform.call("JNI_getPlayerID").asString(); }
std::string AndroidAccountManager::getDisplayName() const { return kPlatform.call("JNI_getDisplayName").asString(); }

void AndroidAccountManager::loginCallback(bool succeeded) const { answer(m_loginCallback, succeeded); }
void AndroidAccountManager::switchAccountCallback(bool succeeded) const { answer(m_switchAccountCallback, succeeded); }

void AndroidAccountManager::authCallback(bool authorized, SUB_CHANNEL subChannel) {
    m_subChannel = subChannel;
    answer(m_authorizedCallback, authorized, static_cast<int>(subChannel));
}

void AndroidAccountManager::switchToChannelScene(const std::function<Node*()>& createLoginScreen) {
    // Otherwise the next account would start with the crash flag set and the managers on their run copies.
    if (game().currentScene == GameScene::Dungeon) GameLogic::getInstance()->doFunctionBeforeExitTolm();
    KTPlayManager::getInstance()->logOut();
    CloudStorageManager::getInstance()->logOutLeanCloud();
    // The switch takes effect in the next frame; a login that the screen starts as it is built belongs to its scene.
    Scene* scene = Scene::create();
    Director::getInstance()->replaceScene(scene);
    scene->addChild(createLoginScreen());
}

void Java_com_orvane_game_account_AndroidAccount_loginCallback(int result) {
    AndroidAccountManager::getInstance()->loginCallback(result == kSuccess);
}

void Java_com_orvane_game_account_AndroidAccount_authCallback(int result, int subChannel) {
    AndroidAccountManager::getInstance()->authCallback(result == kSuccess, static_cast<SUB_CHANNEL>(subChannel));
    logInfo("AndroidAccountManager authCallback isSuccessed{}  _SUB_CHANNEL_INDEX {}", result, subChannel);
}

void Java_com_orvane_game_account_AndroidAccount_switchAccountCallback(int result) {
    AndroidAccountManager::getInstance()->switchAccountCallback(result == kSuccess);
    logInfo("AndroidAccountManager switchAccountCallback isSuccessed{} ", result);
}

int Java_com_orvane_game_account_AndroidAccount_getCurrentTencentChannel() {
    return static_cast<int>(AndroidAccountManager::getInstance()->m_subChannel);
}

int Java_com_orvane_game_account_AndroidAccount_getCurrentHeroLevel() {
    // The second file of the data folder only ever holds a save downloaded from the cloud, whose hero is not the one
    // in play: the level asked for is the save's own.
    return HeroManager::getInstance()->getHeroLevel(DataController::DB_NAME);
}

void Java_com_orvane_game_account_AndroidAccount_returnToMainscene() {
    GameLogic::getInstance()->returnToLoginMainScene();
}
void Java_com_orvane_game_account_AndroidAccount_returnToGamescene() { GameLogic::getInstance()->returnToMainScene(); }
void Java_com_orvane_game_account_AndroidAccount_returnUcControllerISNotNull() {}
