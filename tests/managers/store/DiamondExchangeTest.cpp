/*
 * Checks the trade of coupons for diamonds: what a type costs and gives, what a running activity
 * adds, and how one exchange goes from the balance check to the credited diamonds. The fixture
 * serves a coupon service that answers inside the call and a player that keeps the notices told,
 * so an exchange has run to its end when it returns. The coupon count, the activity list and the
 * served objects are global: a test sets those it needs, and the destructor withdraws them.
 */
#include "managers/store/DiamondExchange.h"

#include <gmock/gmock.h>

#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Text.h"
#include "net/web/ActivityManager.h"
#include "state/WebServices.h"
#include "tests/state/StateTest.h"
#include "tests/support/AgreeingPlayer.h"

namespace {

/// A coupon service that takes every change, and the changes it was asked for.
struct TakingService final : WebServices {
    void changeCouponsOnce(int change, const std::string&, std::function<void(CouponAnswer)> onAnswer) override {
        changes.push_back(change);
        // Answering before returning lets a test read the outcome and the diamonds on the next
        // line, with no waiting.
        onAnswer(CouponAnswer::Changed);
    }
    std::vector<int> changes;
};

class DiamondExchanges : public StateTest {
protected:
    DiamondExchanges() {
        serveWebServices(&service);
        serveNotices(&player);
        DataController::setWebUserID("1");
    }
    ~DiamondExchanges() override {
        ActivityManager::getInstance()->clearActivities();
        // Both served objects are members of this fixture and die with it, so the global pointers
        // to them have to go first.
        serveWebServices(nullptr);
        serveNotices(nullptr);
    }

    static void runExchangeActivity(int percent) {
        // Starts from an empty list, so that the lookup by type below finds this activity and not
        // one of an earlier call.
        ActivityManager::getInstance()->clearActivities();
        auto* activity = new ActivityData;
        activity->type = ACTIVITY_DIAMOND_EXCHANGE;
        ActivityManager::getInstance()->addActivityData(activity);
        ActivityData* held = ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
        held->isOpen = true;
        held->num = percent;
    }
    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    /// As the service's answer tells it.
    static void holdCoupons(int coupons) {
        GameController::getInstance()->couponNumber = coupons;
        GameController::getInstance()->isCouponNumberKnown = true;
    }

    TakingService service;
    AgreeingPlayer player;
};

using Offer = std::tuple<int, int, int>;
Offer offer(const store::DiamondExchange& exchange) { return {exchange.coupons, exchange.diamonds, exchange.bonus}; }

TEST_F(DiamondExchanges, EachTypeCostsAndGivesItsOwnAndAnotherTypeIsTheSmallestWithoutBonus) {
    // Types 0 and 7 lie just outside the range 1 to 6 and fall back to the offer of type 1.
    const std::pair<int, Offer> cases[] = {{1, {50, 250, 0}},     {2, {100, 500, 0}},     {3, {300, 1500, 0}},
                                           {4, {500, 2500, 250}}, {5, {1000, 5000, 750}}, {6, {2000, 10000, 2000}},
                                           {0, {50, 250, 0}},     {7, {50, 250, 0}}};
    for (const auto& [type, expected] : cases) EXPECT_EQ(offer(store::DiamondExchange::ofType(type)), expected) << type;
    // 10000 base diamonds and 2000 bonus.
    EXPECT_EQ(store::DiamondExchange::ofType(6).given(), 12000);
}

TEST_F(DiamondExchanges, ARunningActivityAddsTheBaseDiamondsForEachWholeHundredPastTheFirst) {
    // Type 4 has 2500 base diamonds and a bonus of 250. At 450 percent there are four whole
    // hundreds, three past the first, so 3 * 2500 + 250 = 7750. Below 100 nothing is taken away: 0
    // and 99 leave the plain 250.
    const struct {
        int percent, bonusOfFour;
    } cases[] = {{0, 250}, {99, 250}, {100, 250}, {150, 250}, {199, 250}, {200, 2750}, {300, 5250}, {450, 7750}};
    for (const auto& c : cases) {
        runExchangeActivity(c.percent);
        EXPECT_EQ(store::DiamondExchange::ofType(4).bonus, c.bonusOfFour) << c.percent;
    }
    runExchangeActivity(300);
    EXPECT_EQ(store::DiamondExchange::ofType(4).given(), 7750);
    ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE)->isOpen = false;
    EXPECT_EQ(store::DiamondExchange::ofType(4).bonus, 250) << "a closed activity adds nothing";
}

TEST_F(DiamondExchanges, AnExchangeSpendsItsCouponsForItsDiamondsAndBonusOnlyWhenTheyAreHeld) {
    const int before = diamonds();
    // The figures of type 4 at 300 percent, written out so that no activity has to run here.
    const store::DiamondExchange offer{500, 2500, 5250};
    int heard = 0;
    // The service has told no balance: the 0 that the banners show is no count to decide on.
    EXPECT_EQ(offer.exchange([&](const CouponSpendOutcome&) { ++heard; }),
              store::DiamondExchange::Asked::BalanceUnknown);
    EXPECT_EQ(player.told, std::vector{localText(kNoAnswerText)});

    // One coupon short of the price; 500 further down is exactly enough.
    holdCoupons(499);
    EXPECT_EQ(offer.exchange([&](const CouponSpendOutcome&) { ++heard; }),
              store::DiamondExchange::Asked::TooFewCoupons);
    EXPECT_TRUE(service.changes.empty()) << "nothing is asked of the service";

    holdCoupons(500);
    std::optional<CouponSpendOutcome::Result> result;
    EXPECT_EQ(offer.exchange([&](const CouponSpendOutcome& outcome) { result = outcome.result; }),
              store::DiamondExchange::Asked::Asked);
    // Spending is a negative change, and the service is asked once.
    EXPECT_THAT(service.changes, testing::ElementsAre(-500));
    EXPECT_EQ(result, CouponSpendOutcome::Given);
    EXPECT_EQ(diamonds(), before + 7750);
    // The callbacks of the two refused exchanges are not run: a refusal is told by the return
    // value alone.
    EXPECT_EQ(heard, 0);
}

}  // namespace
