#include <map>

#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "managers/run/CouponSpending.h"
#include "state/StoredManager.h"
#include "state/WebServices.h"
#include "tests/support/JourneyTest.h"

using namespace engine;

namespace {

constexpr int kPotion = 90030, kPotions = 2, kPrice = 100;
constexpr int kStartingCoupons = 1000;
constexpr int kDeadlyMonster = 1049;

/// A coupon service that keeps each order once and answers a repeat as the first time; while `answersLost`, it takes
/// the change and its answer never comes.
class CouponLedger final : public WebServices {
public:
    void changeCouponsOnce(int change, const std::string& payId, std::function<void(CouponAnswer)> onAnswer) override {
        auto [order, first] = orders_.try_emplace(payId, false);
        if (first && balance + change >= 0) {
            balance += change;
            order->second = true;
        }
        onAnswer(answersLost     ? CouponAnswer::Unanswered
                 : order->second ? CouponAnswer::Changed
                                 : CouponAnswer::Refused);
    }

    int balance = kStartingCoupons;
    bool answersLost = false;

private:
    std::map<std::string, bool> orders_;
};

/// How the continued run ends.
enum class Ending { Portal, Death, NotContinued };

/// A relic bought for coupons in a run whose game ended before the goods came: the next start finds the run waiting,
/// and the goods must reach the bag once, whether the run is continued or not.
class RelicWaitJourney : public JourneyTest, public testing::WithParamInterface<Ending> {
protected:
    RelicWaitJourney() {
        serveWebServices(&ledger);
        DataController::setWebUserID("1");
    }
    ~RelicWaitJourney() override { serveWebServices(nullptr); }

    int potionsInBag() const { return EquipmentManager::getInstance()->getUseItemNum(kPotion); }

    void buyRelicWithoutAnswer() {
        ledger.answersLost = true;
        std::optional<CouponSpendOutcome> heard;
        couponSpending().spend(
            {CouponPurchase::Relic, kPrice, std::to_string(kPotion) + "," + std::to_string(kPotions)},
            [&heard](const CouponSpendOutcome& outcome) { heard = outcome; });
        ASSERT_TRUE(driver.until(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until([&heard] { return heard.has_value(); }));
        ASSERT_EQ(heard->result, CouponSpendOutcome::Unanswered);
        ledger.answersLost = false;
    }

    /// The relic's goods are paid for and handed over into the run's bag, as its screen does.
    void buyRelicIntoTheRunsBag() {
        std::optional<CouponSpendOutcome> heard;
        couponSpending().spend(
            {CouponPurchase::Relic, kPrice, std::to_string(kPotion) + "," + std::to_string(kPotions)},
            [&heard](const CouponSpendOutcome& outcome) { heard = outcome; });
        ASSERT_TRUE(driver.until(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until([&heard] { return heard.has_value(); }));
        ASSERT_EQ(heard->result, CouponSpendOutcome::Given);
        bool handedOver = false;
        OwedGoods::getInstance()->offerWith(std::atoll(heard->given.c_str()), [&handedOver] { handedOver = true; });
        ASSERT_TRUE(driver.until([&handedOver] { return handedOver; }));
        ASSERT_EQ(OwedGoods::owedCount(), 0);
    }

    /// The process dies in the run; the next start opens the town, which offers to continue it.
    void killAndStartInTown() {
        run().clearAll();
        run().destroyHero();
        driver.show(Node::create());
        map().cleanUpAllMapCaches();
        OwedGoods::getInstance()->forget();
        saveCycle::useRunTables(false);
        saveCycle::writeThrough(true);
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        driver.step(2);
        ASSERT_TRUE(driver.until("TownsRootLayer"));
    }

    /// Answers what the town shows until the question about the waiting run comes, and answers it.
    void answerTheWaitingRun(bool resume) {
        ASSERT_TRUE(DataController::getIsCrash());
        const std::string question = localText(700008);
        ASSERT_TRUE(driver.until(question)) << driver.tree();
        // A player reads the question; meanwhile the town asks again about the spends that it owes.
        driver.wait(2);
        // A box of goods handed over in the meantime stands in front of it: the player closes it first.
        for (int boxes = 0; boxes < 5 && !questionInFront(question); ++boxes) {
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
            driver.wait(0.5f);
        }
        ASSERT_TRUE(questionInFront(question)) << driver.tree();
        ASSERT_TRUE(driver.tap(resume ? TipsLayer::kOkPicture : TipsLayer::kCancelPicture)) << driver.tree();
        if (resume) ASSERT_TRUE(driver.until("GameLayer"));
    }

    bool questionInFront(const std::string& question) const {
        const Node* front = driver.find<TipsLayer>();
        for (const Node* node = driver.find(question); node; node = node->getParent())
            if (node == front) return true;
        return false;
    }

    void dieWithoutArchivePoint() {
        GameController::removeTolmArchivePoint();
        makeHeroMighty(false);
        const Vec2 cell = freeCellBesideHero();
        putMonster(cell, kDeadlyMonster);
        tapCell(cell);
        ASSERT_TRUE(driver.until("ui_btn_gaming_dead_giveup.png", 60));
        driver.wait(1);
        ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_giveup.png"));
        for (int taps = 0; taps < 60 && !driver.sees("TownsRootLayer"); ++taps) {
            driver.tap(windowCentre());
            driver.wait(0.5f);
        }
    }

    /// Lets the town hand over whatever it offers.
    void takeWhatTheTownOffers() {
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        for (int round = 0; round < 20; ++round) {
            driver.wait(0.5f);
            if (driver.sees(TipsLayer::kOkPicture)) (void)driver.tap(TipsLayer::kOkPicture);
        }
    }

    CouponLedger ledger;
};

TEST_P(RelicWaitJourney, TheRelicsGoodsComeOnceAndItsCouponsAreTakenOnce) {
    makeHeroMighty();
    const int before = potionsInBag();
    enterDungeon();
    buyRelicWithoutAnswer();
    killAndStartInTown();
    answerTheWaitingRun(GetParam() != Ending::NotContinued);

    if (GetParam() == Ending::Portal) {
        run().successBackToTowns();
    } else if (GetParam() == Ending::Death) {
        dieWithoutArchivePoint();
    }
    takeWhatTheTownOffers();
    EXPECT_FALSE(DataController::getIsCrash());
    EXPECT_EQ(potionsInBag(), before + kPotions) << "the relic's goods, once, in the town's bag";
    EXPECT_EQ(OwedGoods::owedCount(), 0);
    EXPECT_EQ(ledger.balance, kStartingCoupons - kPrice) << "its coupons, taken once";
}

// The goods reached the run's bag and the game ended before the run was saved again: the continued run has them.
TEST_F(RelicWaitJourney, TheRelicsGoodsHandedOverInTheRunStayInItsBagAcrossAKill) {
    makeHeroMighty();
    const int before = potionsInBag();
    enterDungeon();
    buyRelicIntoTheRunsBag();
    ASSERT_EQ(potionsInBag(), before + kPotions);
    killAndStartInTown();
    answerTheWaitingRun(true);
    EXPECT_EQ(potionsInBag(), before + kPotions) << "the relic's goods, in the continued run's bag";
    run().successBackToTowns();
    takeWhatTheTownOffers();
    EXPECT_EQ(potionsInBag(), before + kPotions) << "the relic's goods, once, in the town's bag";
    EXPECT_EQ(ledger.balance, kStartingCoupons - kPrice) << "its coupons, taken once";
}

std::string endingName(const testing::TestParamInfo<Ending>& info) {
    constexpr const char* kNames[] = {"Portal", "Death", "NotContinued"};
    return kNames[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, RelicWaitJourney, testing::Values(Ending::Portal, Ending::Death, Ending::NotContinued),
                         endingName);

}  // namespace
