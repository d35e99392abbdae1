/*
 * Starts shares on WeChat and Facebook through the platform class, pays for a successful share,
 * and asks for a rating. A share goes from shareType through startShare to doShare, and its
 * outcome comes back through the two Java_ functions. Rewards, marks and times are written in one
 * transaction, so that a reward is not kept without the record that it was taken; the statistics
 * and the reward message follow the commit.
 */
#include "managers/profile/ShareUtil.h"

#include "engine/core/Random.h"
#include "engine/io/Bridge.h"
#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/PlatformClass.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

namespace {

constexpr int kFirstShareText = 521001;
constexpr int kShareTexts = 6;
constexpr int kShareReward = 30;
constexpr int kRatingReward = 100;

constexpr int kNoWeChatText = 700061;
constexpr int kSharedWithoutRewardText = 700022;
constexpr int kShareRewardText = 700059;
constexpr int kShareFailedText = 700023;
constexpr int kRatingQuestion = 700060;

/// The codes by which the platform part knows the targets.
constexpr int kWeChatCode = 1;
constexpr int kFacebookCode = 2;

constexpr PlatformClass kShareClass{MyShareLibs::kPlatformClass};

void startShare(SHARE_TYPE target, ShareLayerType origin) {
    GameController* game = GameController::getInstance();
    // Kept in the GameController before the dialog opens, because the platform part reports back
    // later; getShareType reads the target from there.
    game->shareType = static_cast<int>(target);
    game->shareLayerType = static_cast<int>(origin);
    MyShareLibs::doShare(target, origin, ShareUtil::getShareContent(target), ShareUtil::getShareLink(target));
}

}  // namespace

void ShareUtil::shareType(SHARE_TYPE target, ShareLayerType origin) {
    if (target == SHARE_TYPE::Facebook) return startShare(target, origin);
    if (target != SHARE_TYPE::WeChat) return;
    // WeChat needs its app on the device, so the player is told when it is missing. Facebook is
    // started without such a check, and other targets are ignored.
    if (!MyShareLibs::judgeWxInstall()) {
        notices().tell(localText(kNoWeChatText));
        return;
    }
    startShare(target, origin);
}

std::string ShareUtil::getShareContent(SHARE_TYPE) {
    // The texts have consecutive numbers, 521001 to 521006: a draw of 13 gives 13 % 6 = 1 and so
    // text 521002. A new text has to follow the last one and raise kShareTexts.
    return localText(static_cast<int>(engine::random::next() % kShareTexts) + kFirstShareText);
}

std::string ShareUtil::getShareLink(SHARE_TYPE) { return engine::bridge::getSetting("storeLink"); }

void ShareUtil::contentActive() { AchievementManager::getInstance()->doAchieveGiveComment(); }

void ShareUtil::contentPassive() {
    if (GameController::getIsGotGiveCommentReward()) return;
    const long long now = DataController::getNetworkTime();
    if (!DataController::isAfterOneDayCross12PM(GameController::getGiveCommentTime(), now)) return;
    const auto rate = [] {
        // The reward and its mark are kept together or not at all; the achievement counts the rating a moment later.
        const bool rewarded = GameController::getInstance()->isRateOpen && !GameController::getIsGotGiveCommentReward();
        sql::Transaction rating;
        // If the diamonds cannot be added, the mark is not attempted. With the reward switched
        // off, the mark alone is written, which still ends the asking.
        if ((rewarded && !GameController::addDiamond(kRatingReward)) ||
            !GameController::setIsGotGiveCommentReward(true))
            rating.abandon();
        AchievementManager::getInstance()->doAchieveGiveComment();
        if (const sql::Commit kept = saveCycle::committed(rating); !kept) {
            tellRefused(kept);
            return;
        }
        if (rewarded) UMengUtil::reward(REWARD::Rating, kRatingReward);
    };
    notices().askToGo(localText(kRatingQuestion), rate);
    // The time is stored for the asking itself, whatever the answer, so a player who declines is
    // not asked again until the next day's question is due.
    notActedOn(saveCycle::keptOrTold([now] { return GameController::setCommentTime(now); }), "told");
}

bool ShareUtil::markRatingOffered(long long now) {
    sql::Transaction offered;
    // Whether it is due stands on the save: while the save cannot be read it is neither offered nor marked.
    if (!saveCycle::openedOrTold(offered)) return false;
    if (GameController::getIsGotGiveCommentReward() ||
        !DataController::isAfterOneDayCross12PM(GameController::getGiveCommentTime(), now)) {
        offered.abandon();
        return false;
    }
    // Sets the same mark that contentPassive checks, so once it is kept that question is not asked
    // either.
    if (!GameController::setIsGotGiveCommentReward(true) || !GameController::setCommentTime(now)) offered.abandon();
    const sql::Commit kept = offered.commit();
    if (kept) return true;
    // Inside an outer transaction the reading back and the message are left out here.
    if (!offered.nested()) saveCycle::readBackAndTell(kept);
    return false;
}

void MyShareLibs::doShare(SHARE_TYPE target, ShareLayerType, const std::string& content, const std::string& link) {
    // The enum's values are not the platform's codes: WeChat is 0 here and 1 there, Facebook 1
    // here and 2 there.
    const int code = target == SHARE_TYPE::Facebook ? kFacebookCode : kWeChatCode;
    kShareClass.call("doShare", {engine::Value(code), engine::Value(content), engine::Value(link)});
}

bool MyShareLibs::judgeWxInstall() { return kShareClass.call("judgeWxInstall", {}, engine::Value(0)).asInt() == 1; }

SHARE_TYPE MyShareLibs::getShareType() { return static_cast<SHARE_TYPE>(GameController::getInstance()->shareType); }

void MyShareLibs::sharedSuccess(SHARE_TYPE target) {
    // Whether the day's reward is due stands on the save's time of the last share: while another program holds the
    // save nothing is given or counted. The day's reward is kept with the time of the share that takes it, and the
    // achievement's count with them.
    sql::Transaction share;
    if (!saveCycle::openedOrTold(share)) return;
    const long long now = DataController::getNetworkTime();
    // Has to be worked out before setShareTime overwrites the time of the last share.
    const bool newDay = DataController::isAfterOneDayCross12PM(GameController::getShareTime(), now);
    const bool rewarded = GameController::getInstance()->isShareOpen && newDay;
    // The time is written for an unrewarded share too. If either write fails the transaction is
    // abandoned, so the diamonds and the time stand or fall together.
    if ((rewarded && !GameController::addDiamond(kShareReward)) || !GameController::setShareTime(now)) share.abandon();
    AchievementManager::getInstance()->doAchieveShare();
    if (const sql::Commit kept = saveCycle::committed(share); !kept) {
        tellRefused(kept);
        return;
    }
    // The share is kept at this point; the player just learns that it brought no reward.
    if (!rewarded) {
        notices().tell(localText(kSharedWithoutRewardText));
        return;
    }
    UMengUtil::reward(target == SHARE_TYPE::Facebook ? REWARD::FacebookShare : REWARD::WeChatShare, kShareReward);
    notices().tell(localText(kShareRewardText, kShareReward, kShareReward));
}

void MyShareLibs::sharedFailed() { notices().tell(localText(kShareFailedText)); }

void Java_com_orvane_game_util_ShareUtil_sharedSuccess(int code) {
    // A code other than these two does nothing.
    if (code == kWeChatCode) MyShareLibs::sharedSuccess(SHARE_TYPE::WeChat);
    if (code == kFacebookCode) MyShareLibs::sharedSuccess(SHARE_TYPE::Facebook);
}

void Java_com_orvane_game_util_ShareUtil_sharedFailed() { MyShareLibs::sharedFailed(); }
