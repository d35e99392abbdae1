#include <cmath>

#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "state/GameController.h"
#include "state/GameServices.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kBrokenFilesText = 1200004;

constexpr int kDailyPlaySeconds = 5400;
constexpr int kPaperNoteZOrder = 2997;
constexpr Color kPaperNoteInk{135, 116, 66};

// The play-time rules exist for one market only, and so do their texts.
// clang-format off
constexpr const char* kMinutesLeftText =
    "【健康系统】因健康系统相关规定，未成年账号每日在线不得超过1.5小时，您当前在线时间剩余%d分钟，请合理安排游戏时间";
constexpr const char* kLimitReachedText =
    "【健康系统】您今日累计游戏时间已经超过一个半小时，根据健康系统规则，您今日将无法登录游戏。请合理安排游戏时间，劳逸结合。";
constexpr const char* kComeBackTomorrowText =
    "【健康系统】您今日的游戏时间已经很长了，根据健康系统规则，您在一段时间内无法登陆游戏。您下次可登录的时间为次日00：00后，请劳逸结合，合理安排游戏时间。";
// clang-format on

void endApplication() { Director::getInstance()->end(); }

}  // namespace

void GameController::lockView(bool dim, bool showIndicator) {
    discard(lockViewLayer);
    lockViewLayer = present(screens().makeViewLock(dim, showIndicator), zorder::kLock);
    if (lockViewLayer) screens().setViewLocked(lockViewLayer, true);
}

void GameController::unLockView() {
    if (lockViewLayer) screens().setViewLocked(lockViewLayer, false);
    discard(lockViewLayer);
}

void GameController::showViolationTips() {
    if (!isViolation) return;
    if (violationTips) violationTips.box()->removeFromParent();
    violationTips = notices().tell(localText(kBrokenFilesText), endApplication);
}

void GameController::showAboutToExitNode(int minutesLeft) {
    loadSheets({"ui_tips.plist"});
    discard(aboutToExitNode);
    const auto dismiss = [this] { discard(aboutToExitNode); };

    Sprite* paper = sprite("ui_tips_paper.png");
    paper->setPosition(windowCentre().x, bottomInset() + 40 + heightOf(paper) / 2);
    paper->setCascadeOpacity(true);
    placeCentred(paper, textLabel(formatText(kMinutesLeftText, minutesLeft), 0.6f, kPaperNoteInk,
                                  {.dimensions = {widthOf(paper) * 0.7f, 0}}));
    place(paper, pictureButton("ui_tips_btn_close.png", dismiss), {widthOf(paper) - 23, heightOf(paper) - 24});
    paper->runAction(act::sequence({act::delay(5), act::fadeOut(0.75f), act::call(dismiss)}));
    aboutToExitNode = present(paper, kPaperNoteZOrder);
}

void GameController::showItsGameTime(bool limitReachedInPlay, float) {
    const bool inDungeon = currentScene == GameScene::Dungeon;
    // The schedule asks again at its next update.
    if (inDungeon && gameServices().isHeroBusy()) return;
    if (gameTimeTips) return;

    // The run is saved first, as the application ends with the box. When the save refused it, the player reads so
    // over the box before he ends the game, and the next start continues from the run's last commit that held.
    const sql::Commit runKept = !inDungeon || isAbandonRun ? sql::Commit::Kept : gameServices().commitAllDataToDb();
    gameTimeTips = notices().tell(limitReachedInPlay ? kLimitReachedText : kComeBackTomorrowText, endApplication);
    isGameTimeTipsShown = true;
    tellRefused(runKept);
}

void GameController::showFirstAATips() {
    if (isFirstAATipsShown || !gameServices().playTimeRulesApply()) return;
    isFirstAATipsShown = true;
    showAboutToExitNode(static_cast<int>(std::ceil((kDailyPlaySeconds - playGameTime) / 60.0)));
}

void GameController::playAdView(AdEventType type, const std::string& place, std::function<void()> onReward) {
    gameServices().offerVideo(type, place, std::move(onReward));
}

bool GameController::isRedMarket() { return gameServices().hasFreePack(); }
