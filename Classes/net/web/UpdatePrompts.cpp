/*
 * Keeps the update prompt on screen in step with the game's update flags. promptForUpdate
 * withdraws whichever of the two boxes does not apply and puts up the other unless it is already
 * showing, so repeated calls do not stack boxes. The forced box offers no refusal; the optional
 * one notes either answer, which silences it for this process.
 */
#include "net/web/WebClient.h"

#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "foundation/CommonUtils.h"
#include "foundation/DataController.h"
#include "foundation/DateUtils.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "state/GameController.h"

using namespace engine;

// Both boxes read this as the player answers, not as the box is made, so an address set in between
// counts.
std::string MANDATORY_RUL;

namespace {

constexpr int kForcedUpdateText = 700100;
constexpr int kOptionalUpdateText = 700070;

bool isShown(const Notice& box) { return box.showing(); }

void withdraw(Notice& box) { box.withdraw(); }

Notice demandUpdate() {
    return notices().tell(localText(kForcedUpdateText), [] {
        // The box is forgotten before the address opens, so the next promptForUpdate can demand
        // the update again.
        GameController::getInstance()->forcedUpdateTips.reset();
        CommonUtils::openUrl(MANDATORY_RUL);
    });
}

/// Null when the player has answered already, today or in this process.
Notice offerUpdate() {
    const long long now = DateUtils::wholeSeconds();
    logInfo("CurrentTime MillSecond {}", now);
    if (GameController::getInstance()->isUpdateTipsAnswered) return {};
    if (!DataController::isAfterOneDayCross12PM(DataController::getLastShowUpdate(), now)) return {};

    // The time noted is that of the offer, not of the answer: a box made at second 1000 and
    // answered at 1600 stores 1000.
    const auto noteAnswer = [now] {
        DataController::setLastShowUpdate(now);
        GameController::getInstance()->isUpdateTipsAnswered = true;
        GameController::getInstance()->normalUpdateTips.reset();
    };
    const auto updateNow = [noteAnswer] {
        noteAnswer();
        // Without an address to open, agreeing to the update ends the game instead.
        MANDATORY_RUL.empty() ? Director::getInstance()->end() : CommonUtils::openUrl(MANDATORY_RUL);
    };
    return notices().ask(localText(kOptionalUpdateText), updateNow, noteAnswer);
}

}  // namespace

void WebClient::promptForUpdate(bool hideOptional) {
    if (!runningScene()) return;

    GameController& game = *GameController::getInstance();
    // A forced update comes first and ignores hideOptional and the dungeon check, which hold back
    // only the optional offer.
    if (game.isForcedUpdate) {
        withdraw(game.normalUpdateTips);
        if (!isShown(game.forcedUpdateTips)) game.forcedUpdateTips = demandUpdate();
        return;
    }
    withdraw(game.forcedUpdateTips);
    const bool due = game.isHaveNewVersion && !hideOptional && game.currentScene != GameScene::Dungeon;
    if (!due) return withdraw(game.normalUpdateTips);
    // The offer may come back null when it was answered already; the next call then simply tries
    // again.
    if (!isShown(game.normalUpdateTips)) game.normalUpdateTips = offerUpdate();
}
