#include "Layer/dungeon/GameReviveLayer.h"

#include "Layer/common/TipsLayer.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/Answers.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/DesignSize.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunHandover.h"
#include "map/model/MapManager.h"
#include "platform/UPManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFreeReviveText = 700030;
constexpr int kCountDownSound = 107;
constexpr int kGiveUpSound = 136;

struct BossEpitaph {
    int floor;
    int inHell;
    int otherwise;
};
constexpr BossEpitaph kBossEpitaphs[] = {
    {1001, 521103, 521036}, {1002, 521104, 521037}, {1003, 521109, 521038},
    {1004, 521110, 521039}, {1005, 521111, 521040},
};
constexpr int kSecondFormEpitaph = 521041;
constexpr int kCommonEpitaph = 521043;
constexpr int kBackToTownPrompt = 521022;
constexpr int kArchivePointPrompt = 521185;

int epitaph(bool killedBySecondForm) {
    const int floor = game().getCurrentFloor();
    const auto* boss = std::ranges::find(kBossEpitaphs, floor, &BossEpitaph::floor);
    if (boss == std::end(kBossEpitaphs)) return kCommonEpitaph;
    if (chosenMode() == TOLM_MODE_NORMAL && game().getChooseDifficulty(TOLM_MODE_NORMAL) == TOLM_DIFFICULTY_HELL)
        return boss->inHell;
    return floor == kLastBossFloor && killedBySecondForm ? kSecondFormEpitaph : boss->otherwise;
}

/// The archive point is a copy of the whole save, so no other mode may go back to it.
bool canReturnToArchivePoint() {
    return MapManager::getInstance()->getGameMode() == TOLM_MODE_NORMAL &&
           files::exists(DataController::databasePath(DataController::DB_ARCHIVE_POINT_NAME)) &&
           files::exists(DataController::databasePath());
}

void endRun() {
    UMengUtil::userOperation(USER_OPERATION_KEY::Die);
    if (canReturnToArchivePoint() && GameController::tolmReadFiles()) return;

    // The give-up on the way home lets the boosts and the hero's skills go, in its commit.
    GameLogic::getInstance()->returnToTown();
}

}  // namespace

GameReviveLayer* GameReviveLayer::create(MonsterBase* killer) { return makeWithInit<GameReviveLayer>(killer); }

bool GameReviveLayer::init(const MonsterBase* killer) {
    if (!BaseLayer::init()) return false;
    if (chosenMode() == TOLM_MODE_DREAM) {
        runAction(act::after(0.2f, endRun));
        return true;
    }
    killedBySecondForm_ = killer && killer->secondPhase;
    // The balance reads 0 until a screen has asked for it, and the revive button cannot wait for the answer.
    game().getCoupon();
    loadSheets({"game_ui_dead.plist", "general_ui_symbol.plist"});
    initTimeOut();
    buildButtons();
    listenToTouches(true);
    return true;
}

void GameReviveLayer::onKeyReleased(Key key) { logKeyReleased("GameReviveLayer", key); }

void GameReviveLayer::buildButtons() {
    choices_ = place(this, Node::create(), {}, 2);
    const Button* revive =
        place(choices_, pictureButton("ui_btn_gaming_dead_revival.png", [this] { menuReviveClick(); }),
              pointOn(this, 0.25f, 186 / kDesignHeight));
    place(choices_, pictureButton("ui_btn_gaming_dead_giveup.png", [this] { menuGiveUpClick(); }),
          pointOn(this, 0.75f, 186 / kDesignHeight));
    buildPrice(revive);

    // Above the two choices, clear of the item bar at the bottom.
    videoButton_ = place(this, pictureButton("ui_btn_gaming_dead_free.png", [this] { adReviveCallback(); }),
                         pointOn(this, 0.5f, 296 / kDesignHeight), zorder::kScreen);
    videoButton_->setVisible(UPManager::getInstance()->isReady(AdEventType::Revive));
}

void GameReviveLayer::buildPrice(const Node* reviveButton) {
    constexpr float kScale = 0.8f;
    const Vec2 button = reviveButton->getPosition();
    const bool free = DataController::getFirstRebirth();
    Label* price = free ? titleLabel("0", kScale, {}, {.kerning = 1})
                        : numberLabel(std::to_string(game().calculationReviveDiamond()), kScale);
    Sprite* coupon = scaled(sprite("symbol_gaming_reel.png"), kScale);
    place(choices_, coupon, button + Vec2(32 - widthOf(price) * kScale / 2, 0));
    place(choices_, price, button + Vec2(32 + widthOf(coupon) * kScale / 2, 0));
    if (free) {
        const LabelLayout layout{.align = HAlign::Center, .wrap = widthOf(reviveButton) / kScale};
        place(this, textLabel(localText(kFreeReviveText), kScale, {}, layout), button + Vec2(0, 30), anchor::kBottom,
              1);
    }
}

// The count-down

void GameReviveLayer::initTimeOut() {
    discard(countDown_);
    countDown_ = place(this, Skeleton::create("fx_dead_shadow"), windowCentre());
    countDown_->setScaleY(heightOf(this) / kDesignHeight);
    countDown_->setAnimation(1, "fx-dead-shadow", false);
    countDown_->setEventListener([](const SkeletonEvent& event) {
        if (event.name == "sound") SoundController::PlaySoundWithType(kCountDownSound);
    });
    countDown_->setCompleteListener([this](const ClipEvent&) { toExitGame(); });
}

void GameReviveLayer::pauseCountDown() { countDown_->setTimeScale(0); }

// Reviving

void GameReviveLayer::menuReviveClick() {
    playTapSound();
    pauseCountDown();
    if (game().isVideoRevive) return handleRivive();
    if (DataController::getFirstRebirth()) game().isFirstRebirthRevive = true;

    const int price = game().calculationReviveDiamond();
    // The free first revival costs nothing and stands on no balance.
    if (price == 0) return handleRivive();
    // A balance that the coupon service has not told sends nobody to buy coupons: the count-down waits for the notice.
    const CouponsHeld held = couponsHeldFor(price, whileAlive(this, [this] { initTimeOut(); }));
    if (held == CouponsHeld::Enough) return handleRivive();
    if (held == CouponsHeld::Unknown) return;
    TipsLayer::ask(localText(kTooFewCouponsText), whileAlive(this, [this, price] { offerStore(price); }),
                   whileAlive(this, [this] { initTimeOut(); }));
}

void GameReviveLayer::offerStore(int price) {
    initTimeOut();
    pauseCountDown();
    screens().openStore(kStoreCouponTab, zorder::kScreen, whileAlive(this, [this, price] {
                            if (game().getCoupon() < price)
                                countDown_->setTimeScale(1);
                            else
                                handleRivive();
                        }));
}

void GameReviveLayer::adReviveCallback() {
    if (decided_) return;
    pauseCountDown();
    // No video is shown for a revival that the save could not keep just now: the player is told, and it stays his.
    if (!Hero::revivalCanBeKept(whileAlive(this, [this] { initTimeOut(); }))) return;
    const auto reviveForFree = [this] {
        if (decided_) return;
        Hero& hero = *GameLogic::getInstance()->getHero();
        // The video counts with the revival that it gives, which the save keeps before he rises.
        const UPManager::VideoReward given =
            UPManager::giveCounted(AdEventType::Revive, [&hero] { return hero.keepRevivalForVideo().kept(); });
        if (given == UPManager::VideoReward::NotSaved || given == UPManager::VideoReward::Held) {
            hero.forgoRevivalForVideo();
            // The count-down waits for the notice, as for any other box.
            const auto resume = whileAlive(this, [this] { initTimeOut(); });
            given == UPManager::VideoReward::Held ? tellSaveHeld(resume) : tellNotSaved(resume);
            return;
        }
        game().isVideoRevive = true;
        menuReviveClick();
    };
    const auto later = whileAlive(this, [=, this] { runAction(act::after(0.1f, reviveForFree)); });
    UPManager::getInstance()->checkADReady(AdEventType::Revive, "ad_video_die", [later] {
        // Counted only with the revival, which a screen gone meanwhile never gives.
        UPManager::getInstance()->forgoView();
        later();
    });
}

void GameReviveLayer::handleRivive() {
    const int price = game().calculationReviveDiamond();
    if (price == 0 && game().isFirstRebirthRevive) return reviveFirstForFree();
    if (price == 0) return reviveHero();
    if (game().getCoupon() < price) return;
    const auto onCharged = [this](const CouponSpendOutcome& outcome) {
        if (outcome.result == CouponSpendOutcome::Given) reviveHero();
    };
    couponSpending().spend({CouponPurchase::Revival, price, ""}, whileAlive(this, onCharged),
                           whileAlive(this, [this] { initTimeOut(); }));
}

/// Kept before he rises: one that the save refused leaves him lying, with the first still free.
void GameReviveLayer::reviveFirstForFree() {
    if (!Hero::revivalCanBeKept(whileAlive(this, [this] { initTimeOut(); }))) return;
    const auto kept = GameLogic::getInstance()->getHero()->keepFirstRevival();
    if (kept) return reviveHero();
    tellRefused(kept, whileAlive(this, [this] { initTimeOut(); }));
}

void GameReviveLayer::reviveHero() {
    if (std::exchange(decided_, true)) return;
    GameLogic::getInstance()->getHero()->revive(false, false);
    discard(choices_);
    countDown_->runAction(act::sequence({act::fadeOut(0.5f), act::call([this] { removeFromParent(); })}));
}

// Giving up

void GameReviveLayer::menuGiveUpClick() {
    playTapSound();
    toExitGame();
}

void GameReviveLayer::toExitGame() {
    if (decided_) return;
    // Asked before the run is let go, as at the summary's return: while another program holds the save he is told
    // once and lies here as before, with the count-down begun again, so that he can choose again.
    if (!handOverCanOpen()) return initTimeOut();
    decided_ = true;
    SoundController::PlaySoundWithType(kGiveUpSound);
    const int prompt = canReturnToArchivePoint() ? kArchivePointPrompt : kBackToTownPrompt;
    addChild(screens().makeInterlude(
                 epitaph(killedBySecondForm_), prompt, 1.5f, [] { endRun(); }, true),
             zorder::kOverScreen);
    pauseCountDown();
    videoButton_->setVisible(false);
}
