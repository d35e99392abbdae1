/*
 * The main screen shown before play: it builds the background with its side buttons and takes the
 * player into the game. Login buttons are added through addLoginButton, and once an account is
 * known beginGame opens its save, sets up cloud storage and switches to loading. The order of
 * those steps matters, since the later ones work on the save that the first one opens.
 */
#include "Layer/account/AndroidMainScene.h"

#include <fmt/format.h>

#include "Layer/account/AddictedLayer.h"
#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "foundation/CommonUtils.h"
#include "foundation/DesignSize.h"
#include "foundation/MyUtil.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "managers/profile/CloudStorageManager.h"
#include "managers/profile/iCloudManager.h"
#include "managers/run/GameReset.h"
#include "net/web/AnnouncementManager.h"
#include "platform/AndroidAccountManager.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kMusic = 1001;
constexpr float kMargin = 20;
constexpr int kAccountKind = 1;

// Created at the origin; the caller positions it afterwards, because the place depends on the
// button's own size.
Button* sideButton(Node* background, const char* frame, std::function<void()> action) {
    return place(background, pictureButton(frame, std::move(action)), {}, AndroidMainScene::kFrontZ);
}

/// Puts `above` right on top of `below`.
void stack(Button* above, const Button* below) {
    // Half of each height separates the centres, so the edges just touch: heights of 60 and 80 put
    // `above` 70 higher, in the same column.
    above->setPosition(below->getPosition() + Vec2{0, (heightOf(below) + heightOf(above)) / 2});
}

}  // namespace

Scene* AndroidMainScene::createScene() {
    Scene* scene = Scene::create();
    // If the layer cannot be built, the scene is still returned, but empty.
    if (AndroidMainScene* layer = create()) scene->addChild(named(layer, "AndroidMainScene"));
    return scene;
}

AndroidMainScene* AndroidMainScene::create() { return makeWithInit<AndroidMainScene>(); }

bool AndroidMainScene::init() {
    if (!BaseLayer::init()) return false;
    SoundController::PlayMazeMusicWithType(kMusic);
    createMainBg();
    return true;
}

void AndroidMainScene::onEnterTransitionDidFinish() { BaseLayer::onEnterTransitionDidFinish(); }

void AndroidMainScene::onKeyReleased(Key key) {
    logKeyReleased("AndroidMainScene", key);
    if (key == Key::Back) CommonUtils::triggerExitGame();
}

const char* AndroidMainScene::backgroundSkin(int language) {
    switch (language) {
        case LANGUAGE_CHINESE: return "2";
        case LANGUAGE_CHINESE_TRADITIONAL: return "3";
        default: return "1";
    }
}

void AndroidMainScene::createMainBg() {
    loadSheets({"ui_mainScene_sheet.plist"});
    background = loopingSkeleton("main_bg_2", "idle");
    // Stretches the height only, so the picture fills the window from top to bottom. Buttons hung
    // on the background are stretched along with it.
    background->setScaleY(windowSize().height / kDesignHeight);
    background->setSkin(backgroundSkin(GameController::getCurrentLanguage()));
    place(this, background, windowCentre(), 1);

    // Hidden and disabled, yet still needed: its position sets the column in which the visible
    // buttons stand.
    Button* support = hidden(sideButton(background, "ui_main_btn_kefu2.png", [this] { doKefu(); }));
    support->setEnabled(false);
    const Size window = windowSize();
    // Worked out in window coordinates, then converted because the button is a child of the scaled
    // background. In a window 1280 wide, a button 80 wide gets x = 1280 - 40 - 20 = 1220 before
    // the conversion.
    support->setPosition(background->convertToNodeSpace(
        {window.width - widthOf(support) / 2 - kMargin, heightOf(support) / 2 + kMargin}));
    const float column = support->getPositionX();
    Button* rules = sideButton(background, "ui_main_btn_addicted2.png", [this] { doAddicted(); });
    rules->setPosition(column, heightOf(rules) / 2 + kMargin);
    Button* announcements = sideButton(background, "ui_main_btn_announcement2.png", [this] { doAnnouncement(); });
    // Stacked from the bottom up, rules, announcements, privacy, so each button must have its
    // position before the next is put on it.
    stack(announcements, rules);
    stack(sideButton(background, "ui_main_btn_privacy2.png", [this] { doPrivacy(); }), announcements);

    // Runs last, so the announcements open over a finished screen.
    if (AnnouncementManager::getInstance()->hasAnnouncements()) doAnnouncement();
}

void AndroidMainScene::doAddicted() { addChild(AddictedLayer::create(), zorder::kOverScreen); }
void AndroidMainScene::doAnnouncement() { screens().openAnnouncements(zorder::kOverScreen, this); }

// `placeAt` receives the finished button, so a caller can work out the position from its real
// size.
Button* AndroidMainScene::addLoginButton(const std::string& file, std::function<void()> action,
                                         const std::function<Vec2(const Button&)>& placeAt) {
    Button* button = pictureButton(file, std::move(action));
    button->setPosition(placeAt(*button));
    addChild(button, kFrontZ);
    return button;
}

// Joins kind, sub-channel and player into one key: sub-channel 3 and player "abc" give "1_3_abc".
// Changing the format would lead existing players to a different save.
std::string AndroidMainScene::accountKey(int subChannel, const std::string& playerId) {
    return fmt::format("{}_{}_{}", kAccountKind, subChannel, playerId);
}

void AndroidMainScene::setupAccountId() {
    AndroidAccountManager* account = AndroidAccountManager::getInstance();
    const std::string key = accountKey(static_cast<int>(account->m_subChannel), account->getPlayerID());
    const std::string accountId = key + "_" + CommonUtils::getIdentifier();
    logInfo("AndroidMainScene playerId:   {}", key);

    // The save name is the key with its slashes replaced, while the account id keeps the key as it
    // is and adds the device identifier. This must come before the clean-up below, which concerns
    // the save of this account.
    GameController::openAccountSave(MyUtil::string_replace2(key, "/", "_"), accountId);
    // The account's own download, which a kill may have left, and its reset.
    iCloudManager::discardDownload();
    game_reset::finishAtStart();
    UPManager::finishVideosAtStart();
}

// The account's save is opened first, so cloud storage and the loading screen both start with the
// right one in place.
void AndroidMainScene::beginGame() {
    setupAccountId();
    CloudStorageManager::getInstance()->setUp();
    screens().replaceWithLoading(LOADING_TYPE::StartUp);
}
