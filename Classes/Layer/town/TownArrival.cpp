#include "Layer/common/TipsLayer.h"
#include "Layer/town/TownsRootLayer.h"
#include "data/HeroData.h"
#include "engine/core/Clock.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/profile/ShareUtil.h"
#include "managers/run/RunGiveUp.h"
#include "managers/story/CartoonManager.h"
#include "managers/town/TownsNPCManager.h"
#include "net/web/ActivityManager.h"
#include "net/web/MailManager.h"
#include "platform/DravestSDKUtil.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPrologueText = 521263, kProloguePrompt = 521021;
constexpr int kCutOffRunText = 700008, kRunCannotBeLoadedText = 700186;

constexpr float kPromptDelay = 0.1f;
constexpr int kPhoneBindingLevel = 4, kSettingsGuideLevel = 6, kTopLevel = 60;
constexpr int kChannelWithNotice = 3;
constexpr int kSettingsGuide = 1000041;
constexpr int kFloorsForComics = 2;
constexpr int kFirstEpisode = 90101, kLastEpisode = 90103;

int heroLevel() { return HeroManager::getInstance()->getBaseData()->hero_level; }

bool isUnseen(int episodeId) {
    const SubCartoonData* episode = CartoonManager::getInstance()->getCartoonDataWithID(episodeId);
    return episode && !episode->collected;
}

bool areComicsDue() { return game().getCompleteMaxTolmLevel() >= kFloorsForComics && isUnseen(kFirstEpisode); }

/// Stacks them with the first on top.
void showOpeningEpisodes() {
    std::vector<int> episodes;
    for (int id = kLastEpisode; id >= kFirstEpisode; --id) episodes.push_back(id);
    const CartoonManager::EpisodesSeen seen = CartoonManager::getInstance()->collectEpisodes(episodes);
    if (!seen.kept) {
        tellRefused(seen.kept);
        return;
    }
    for (const int id : seen.ids) screens().openCartoon(id, zorder::kScreen + kLastEpisode - id);
}

}  // namespace

void TownsRootLayer::onEnterTransitionDidFinish() {
    BaseLayer::onEnterTransitionDidFinish();
    game().judgeUpdateVersion(false);
    // A hero who reached the top level before it was counted has it counted on arriving, in a commit of its own.
    if (HeroManager::getInstance()->nowLevel >= kTopLevel) {
        notActedOn(saveCycle::keptOrLogged(
                       [] {
                           AchievementManager::getInstance()->doAchieveLevel(kTopLevel);
                           return true;
                       },
                       "the top level's achievement"),
                   "retried");
    }

    if (!std::exchange(arrivalHandled_, true)) {
        if (std::exchange(game().isBackFromRun, false)) offerRating();
        if (isOverlay_) return;
        if (DataController::getIsCrash()) {
            runAction(act::after(kPromptDelay, [this] { askAboutCutOffRun(); }));
        } else {
            TolmBuffManager::getInstance()->getBuffLayer();
        }
        scheduleOnce(0, [this] { selEnterLayerComplete(); });
    }

    const bool asksForPhone = offerPhoneBinding();
    const bool hasChannelNotice =
        DravestSDKUtil::getConvertedChannelNoInt() == kChannelWithNotice && DataController::getNeedShowTencentText();
    if (hasChannelNotice && !std::exchange(channelNoticeQueued_, true)) {
        runAction(act::after(kPromptDelay, [] {
            DataController::setNeedShowTencentText(false);
            TipsLayer::tell(localText(1200003));
        }));
    }
    game().showViolationTips();
    // Its guide step would stop the scene from beneath the comics' interlude, and neither could be closed.
    if (!asksForPhone && !hasChannelNotice && !areComicsDue()) offerSettingsGuide();

    game().showFirstAATips();
    checkMailNeedToView();
    // A run that waits to be continued would carry its bag home over the mails' goods; they come after it.
    if (!DataController::getIsCrash()) MailManager::getInstance()->grantKeptRewards();
    GameController::transformDravestNoAccountToNewArchive();
    {
        const CatchingUp arriving;
        if (!ActivityManager::getInstance()->grantTownBuff()) tellNotSaved();
    }
    tellCatchUpNotSaved();
    showComics();
}

// Offers

void TownsRootLayer::offerRating() {
    // Asked once: the question is marked as asked before it shows.
    if (!game().isRateOpen || !ShareUtil::markRatingOffered(DataController::getNetworkTime())) return;
    TipsLayer* box = TipsLayer::createNormal(localText(700060), {}, ShareUtil::contentActive, {});
    box->switchBtImage(TipsLayer::enumBtImage::GoRefuse);
    box->show();
}

bool TownsRootLayer::offerPhoneBinding() {
    const long long now = clock::nowSeconds();
    const bool isDue = heroLevel() >= kPhoneBindingLevel && GameController::getCurrentLanguage() == LANGUAGE_CHINESE &&
                       game().isCellPhoneBinding && !DataController::getIsCrash() &&
                       !DravestSDKUtil::getIsPhoneBinding() && !DravestSDKUtil::getIsAnonymous() &&
                       DataController::isAfterSevenDayCross12PM(DataController::getLastPhoneBinding(), now);
    if (!isDue) return false;
    if (phonePromptQueued_ || phonePrompt_) return true;

    const auto bind = [] {
        screens().openScreen(ScreenKind::PhoneBinding, 0);
        game().popPhoneBind(1);
    };
    phonePromptQueued_ = true;
    runAction(act::after(kPromptDelay, [this, bind, now] {
        phonePromptQueued_ = false;
        phonePrompt_ = TipsLayer::ask(localText(1200010), bind, [now] { DataController::setLastPhoneBinding(now); });
    }));
    return true;
}

void TownsRootLayer::offerSettingsGuide() {
    if (settingsOffer_ || DataController::getIsFinishGuide(kSettingsGuide) || heroLevel() < kSettingsGuideLevel) return;
    const auto accept = whileAlive(this, [this] {
        game().isOpenBagSetting = true;
        openBag();
    });
    settingsOffer_ = TipsLayer::ask(localText(700140), accept, [] {
        game().isOpenBagSetting = false;
        DataController::setIsFinishGuide(kSettingsGuide, true);
    });
}

void TownsRootLayer::showComics() {
    if (interlude_ || !areComicsDue()) return;
    interlude_ = present(screens().makeInterlude(
                             kPrologueText, kProloguePrompt, 1.5f, [] { showOpeningEpisodes(); }, true),
                         zorder::kOverScreen);
}

// The end of the last run

void TownsRootLayer::showPendingSettlement() {
    const TOLM_MODE mode = chosenMode();
    if (mode == TOLM_MODE_ENDLESS && GameController::getNeedShowEndlessModeGameOver()) showEndlessSettlement();
    if (mode == TOLM_MODE_DREAM && GameController::getNeedShowDreamModeGameOver())
        screens().openScreen(ScreenKind::DreamSettlement, zorder::kScreen, this);
}

void TownsRootLayer::showEndlessSettlement() {
    // A town that is still being built hears no events.
    if (run_give_up::recordDailyDifficulty()) scheduleOnce(0, [] { events::post(kNpcTaskUpdateEvent); });
    screens().openScreen(ScreenKind::EndlessSettlement, zorder::kScreen, this);
}

void TownsRootLayer::askAboutCutOffRun() {
    const std::optional<bool> loadable = run_give_up::canContinueCutOffRun();
    if (!loadable) return askAgainAboutCutOffRun();
    // A run on a floor that the tables no longer have would keep the loading screen up for good.
    if (!*loadable) {
        if (abandonCutOffRun()) {
            TipsLayer::tell(localText(kRunCannotBeLoadedText));
        } else {
            askAgainAboutCutOffRun();
        }
        return;
    }
    const auto resume = [] {
        screens().startLoading(LOADING_TYPE::EnterDungeon);
        UMengUtil::userOperation(USER_OPERATION_KEY::ResumeRun);
    };
    TipsLayer::ask(localText(kCutOffRunText), resume,
                   whileAlive(this,
                              [this] {
                                  if (!abandonCutOffRun()) askAgainAboutCutOffRun();
                              }))
        ->setShieldBackStatus(true);
}

void TownsRootLayer::askAgainAboutCutOffRun() {
    // The run still waits, and the town's gates open none while it does: the question comes again once the player has
    // answered the box that told him why the save could not be asked or did not let the run go, so that the same
    // answer goes through once it can. That box stands, and the question follows its OK.
    tellSaveHeld(whileAlive(this, [this] { askAboutCutOffRun(); }));
}

bool TownsRootLayer::abandonCutOffRun() {
    const TOLM_MODE mode = chosenMode();
    // Not kept, the run still waits to be continued, and the player has been told.
    if (run_give_up::giveUp(run_give_up::From::Town) != run_give_up::GiveUp::Given) return false;
    TolmBuffManager::getInstance()->getBuffLayer();
    UMengUtil::userOperation(USER_OPERATION_KEY::AbandonRun);
    settleWhatIsOwed();
    MailManager::getInstance()->grantKeptRewards();
    if (mode == TOLM_MODE_ENDLESS) {
        screens().openScreen(ScreenKind::EndlessSettlement, zorder::kScreen, this);
    } else if (mode == TOLM_MODE_DREAM) {
        showPendingSettlement();
    }
    return true;
}
