/*
 * Delivers purchases to the store as the platform does after a payment, and checks what an order
 * credits, counts, posts and reports. An order is known by its id: once credited, a repeat is only
 * finished, while one that failed is credited by its next delivery. Diamond tiers and packs go
 * straight to the save, but coupon tiers first ask the web service, so those tests prepare the
 * peer's answer and call settle() before they look. The fixture collects events in posted and each
 * order's result in settled, and both keep growing until a test clears them.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/input/Events.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/PriceTiers.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/profile/ChannelView.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/store/IapShopDataManage.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/LockedSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr long long kMonday = 1'714'996'800;  // 6 May 2024, 12:00 UTC

/// A new game with the sample store, recording the store's events and what the platform is told.
class StoreCrediting : public WebTest {
protected:
    StoreCrediting() {
        // What a pack brings is kept in the bag and the explorer's supplies.
        EXPECT_TRUE(EquipmentManager::getInstance()->initTable());
        EXPECT_TRUE(EquipmentManager::getInstance()->updateData(TOLM_MODE_NORMAL, false));
        EXPECT_TRUE(ExploreSupplyManager::getInstance()->initTable());
        // The adventure pass, product 200002, keeps its paid flag through this manager, so its
        // table has to exist before one is bought.
        EXPECT_TRUE(AdventureLicenseManager::getInstance()->initTable());
        sole::makeAnew<IapShopDataManage>();
        for (const char* name : {"IAP_SENT_REWARD", "IAP_WEB_PACKAGE_SENT_REWARD", "EXPLORER_SUPPLY_LAYER_REFRESH",
                                 "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"}) {
            // The name is captured as a pointer to a string literal, which outlives the listener.
            runningScene()->listen(name, [this, name](const Event& event) {
                // Some of these events come without a value, and asking them for one has to be
                // avoided; they are recorded by name alone.
                const bool carries = event.payload != nullptr;
                posted.push_back(std::string(name) + (carries ? " " + std::to_string(event.value<int>()) : ""));
            });
        }
    }
    ~StoreCrediting() override { sole::makeAnew<IapShopDataManage>(); }

    static IapShopDataManage& store() { return *IapShopDataManage::getInstance(); }
    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

    // Delivers one order. The result is true when the platform may finish it, also when it was
    // credited before, and false when it has to be delivered again.
    void buy(int product, const std::string& order, long long time = kMonday) {
        store().playSuccess(product, time, order, [this](bool finished) { settled.push_back(finished); });
    }

    std::vector<std::string> posted;
    std::vector<bool> settled;
};

TEST_F(StoreCrediting, AMoneyPackIsCountedReportedAndAnnouncedOnce) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("102003_3001"));
    }
    {
        const DBUtil::PreparingSave preparing;
        // The counts stand in the same order as the ids above, so a purchase of 102003 turns "0_0"
        // into "1_0".
        ASSERT_TRUE(DataController::setPurchasedNumber("0_0"));
    }
    int credited = 0;
    store().playSuccessCallBack([&] { ++credited; });

    buy(102003, "order-1");
    // The order matters to this check: the reward first, then the refresh of the store, and the
    // closing of the tips last.
    EXPECT_THAT(posted, ElementsAre("IAP_SENT_REWARD 102003", "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "1_0");
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);  // 4.99
    EXPECT_FALSE(GameController::getIsFirstPay());
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(IapShopDataManage::isOrderCredited("order-1"));

    // The platform delivers the same order again: it is finished without a second credit.
    posted.clear();
    buy(102003, "order-1");
    // No reward and no refresh, but the tips layer is still closed, as the player may be waiting
    // before it.
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "1_0");
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);
    // The repeat is settled with true as well, for otherwise the platform would go on delivering
    // it.
    EXPECT_THAT(settled, ElementsAre(true, true));

    // The closure was for one purchase only.
    buy(102003, "order-2");
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(DataController::getPurchasedNumber(), "2_0");
}

// A purchase that the save refuses stays unfinished, and its next delivery credits it once.
TEST_F(StoreCrediting, APurchaseThatTheSaveRefusesIsCreditedByItsNextDelivery) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("102003_3001"));
    }
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPurchasedNumber("0_0"));
    }
    {
        // Writes are refused only within this scope, so the delivery after it meets a working
        // save.
        const RefusedWrites full;
        buy(102003, "order-1");
    }
    // The order must not be marked as credited here, or the next delivery would be taken for a
    // repeat and the player would get nothing.
    EXPECT_FALSE(IapShopDataManage::isOrderCredited("order-1"));
    buy(102003, "order-1");
    EXPECT_THAT(settled, ElementsAre(false, true));
    EXPECT_TRUE(IapShopDataManage::isOrderCredited("order-1"));
}

/// The channel's log of payments, by order.
struct PaymentLog final : ChannelView {
    void reportPayment(int, int, const std::string& orderId) override { orders.push_back(orderId); }
    std::vector<std::string> orders;
};

// What a refused purchase changed is taken back, in a run as in town, and nothing of it is reported: the channel and
// the analytics hear of each order once, when the save holds it.
TEST_F(StoreCrediting, APurchaseThatTheSaveRefusesIsToldTakenBackAndReportedOnlyOnceCredited) {
    PaymentLog channel;
    serveChannelView(&channel);
    AgreeingPlayer player;
    serveNotices(&player);
    std::vector<std::string> analytics;
    // Stands in for the platform's "pay" call. One argument is enough to keep, as the test looks
    // only at how many calls there were.
    bridge::define(UMengUtil::kPlatformClass, "pay", [&analytics](const bridge::Arguments& arguments) {
        analytics.push_back(arguments.at(2).asString());
        return Value();
    });
    ExploreSupplyManager& supply = *ExploreSupplyManager::getInstance();
    AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
    for (const GameScene scene : {GameScene::Town, GameScene::Dungeon}) {
        game().currentScene = scene;
        // The scene is part of each order's id. With the same ids the second round would meet
        // orders that are already credited and would test nothing.
        const std::string diamondOrder = fmt::format("diamonds-{}", static_cast<int>(scene));
        const std::string supplyOrder = fmt::format("supply-{}", static_cast<int>(scene));
        const std::string passOrder = fmt::format("pass-{}", static_cast<int>(scene));
        const int before = diamonds();
        {
            const DBUtil::PreparingSave preparing;
            // The first round ends with the supply and the pass paid, so both flags are put back
            // to 0 for the second.
            ASSERT_TRUE(supply.setAdventurerIsPay(0));
        }
        pass.setAdventureLicenseIsPay(0);
        {
            const RefusedWrites full;
            buy(50001, diamondOrder);
            buy(200001, supplyOrder);
            buy(200002, passOrder);
        }
        // Each refused purchase tells the player once that the payment waits.
        EXPECT_EQ(player.told, std::vector<std::string>(3, localText(IapShopDataManage::kPaymentWaitsText)));
        EXPECT_THAT(channel.orders, testing::IsEmpty());
        EXPECT_THAT(analytics, testing::IsEmpty());
        // The flags are checked through the managers in memory: taking back the save alone would
        // let the game go on as if the supply were paid.
        EXPECT_EQ(supply.getAdventurerIsPay(), 0) << "in memory";
        EXPECT_EQ(pass.getAdventureLicenseIsPay(), 0) << "in memory";
        EXPECT_EQ(diamonds(), before);
        // A purchase refused by the save posts none of the recorded events, not even the one that
        // closes the tips layer.
        EXPECT_THAT(posted, testing::IsEmpty());

        buy(50001, diamondOrder);
        buy(200001, supplyOrder);
        buy(200002, passOrder);
        // The channel hears of the three orders now, in the order of their delivery, and of none
        // twice.
        EXPECT_THAT(channel.orders, ElementsAre(diamondOrder, supplyOrder, passOrder));
        EXPECT_EQ(analytics.size(), 1u) << "the tier alone goes to the analytics";
        EXPECT_EQ(supply.getAdventurerIsPay(), 1);
        // No exact sum, since the rounds differ: the tier is doubled in the first round and brings
        // its plain amount in the second.
        EXPECT_GT(diamonds(), before);
        EXPECT_EQ(pass.getAdventureLicenseIsPay(), 1);
        EXPECT_THAT(settled, ElementsAre(false, false, false, true, true, true));
        // The next round expects to start with empty records.
        player.told.clear();
        channel.orders.clear();
        analytics.clear();
        posted.clear();
        settled.clear();
    }
    game().currentScene = GameScene::Town;
    // The player and the channel are locals of this test, so they are withdrawn before they go out
    // of scope.
    serveNotices(nullptr);
    serveChannelView(nullptr);
}

TEST_F(StoreCrediting, ADiamondTierIsDoubledOnItsFirstPurchaseOnly) {
    const int before = diamonds();
    buy(50001, "a");
    // The tier's amount is 60: 120 on the first purchase, then 60 more, which makes the 180 below.
    EXPECT_EQ(diamonds(), before + 120);
    buy(50001, "b");
    EXPECT_EQ(diamonds(), before + 180);
    buy(50006, "c");
    // Each tier has a first purchase of its own: 50006 is doubled to 2 * 1980 although 50001 was
    // bought before it.
    EXPECT_EQ(diamonds(), before + 180 + 3960);
    EXPECT_FALSE(DataController::getIsFirstPayOne());
    // The second tier has not been bought, and the flags of the coupon tiers are apart from those
    // of the diamond tiers, so both still promise their bonus.
    EXPECT_TRUE(DataController::getIsFirstPayTwo());
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayOne());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 1 + 1 + 50);  // 0.99, 0.99, 49.99
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE", "IAP_TIPS_LAYER_CLOSE", "IAP_TIPS_LAYER_CLOSE"));
}

/// A tier as the store has always sold it: its product, what its first purchase brings and what that adds to the
/// recharge total (the price level's dollars, rounded).
struct SoldTier {
    int product;
    int firstCredit;
    int recharge;
};

TEST_F(StoreCrediting, EachTierBringsTheStoresAmountDoubledOnItsFirstPurchaseAndCountsItsPrice) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":0})"});
    // The product, the doubled amount and the rounded price of each coupon tier, from the first to
    // the eighth.
    const SoldTier couponTiers[] = {{50101, 120, 1},   {50102, 360, 3},   {50103, 600, 5},   {50104, 1360, 10},
                                    {50105, 2560, 20}, {50106, 3960, 30}, {50107, 6560, 50}, {50108, 12960, 100}};
    for (std::size_t tier = 0; tier < std::size(couponTiers); ++tier) {
        const SoldTier& sold = couponTiers[tier];
        // The shared table holds the plain amounts and counts from 0, so tier 1 is at index 0: 2 *
        // 60 = 120.
        EXPECT_EQ(sold.firstCredit, 2 * priceTiers::kAmounts[tier]) << "the store's table of tier " << tier + 1;
        // Taken anew for each tier, so the check is on what this purchase adds and not on the
        // running total.
        const int total = GameController::getRechargeCumulativeAmount();
        buy(sold.product, fmt::format("coupons-{}", sold.product));
        // The credit follows the service's answer, so the request and the answer have to be worked
        // off before anything is read.
        settle();
        const std::vector<WebPeer::Request> requests = peer.takeRequests();
        ASSERT_EQ(requests.size(), 1u) << sold.product;
        // The doubled braces are how fmt writes a single one, so the body is expected to start
        // with {"change":120, for the first tier. The comma closes the number: 1200 would not pass
        // for 120.
        EXPECT_THAT(requests[0].body, testing::StartsWith(fmt::format(R"({{"change":{},)", sold.firstCredit)));
        EXPECT_EQ(GameController::getRechargeCumulativeAmount() - total, sold.recharge) << sold.product;
    }

    // The sixth tier brings 3960 like the sixth coupon tier but counts 50 and not 30 towards the
    // recharge, so the price cannot be taken from the amount.
    const SoldTier diamondTiers[] = {{50001, 120, 1},   {50002, 360, 3},   {50003, 600, 5},
                                     {50004, 1360, 10}, {50005, 2560, 20}, {50006, 3960, 50}};
    for (std::size_t tier = 0; tier < std::size(diamondTiers); ++tier) {
        const SoldTier& sold = diamondTiers[tier];
        EXPECT_EQ(sold.firstCredit, 2 * priceTiers::kAmounts[tier]) << "the store's table of tier " << tier + 1;
        const int before = diamonds(), total = GameController::getRechargeCumulativeAmount();
        buy(sold.product, fmt::format("diamonds-{}", sold.product));
        EXPECT_EQ(diamonds() - before, sold.firstCredit) << sold.product;
        EXPECT_EQ(GameController::getRechargeCumulativeAmount() - total, sold.recharge) << sold.product;
    }
    const int before = diamonds();
    buy(50006, "diamonds-again");
    EXPECT_EQ(diamonds() - before, 1980) << "a tier bought again brings its amount once";
}

TEST_F(StoreCrediting, EachMoneyPackCountsItsPriceTowardsTheRechargeTotal) {
    const std::pair<int, int> packs[] = {{102001, 1}, {102002, 3}, {102003, 5},  {102004, 5},  {102005, 5},
                                         {104006, 1}, {104007, 5}, {104050, 10}, {200001, 10}, {200002, 10}};
    for (const auto [product, recharge] : packs) {
        const int total = GameController::getRechargeCumulativeAmount();
        // The id is made from the product, so that no pack is taken for a repeat of another's
        // order.
        buy(product, fmt::format("pack-{}", product));
        EXPECT_EQ(GameController::getRechargeCumulativeAmount() - total, recharge) << product;
    }
}

TEST_F(StoreCrediting, CouponsCountOnlyOnceTheServiceHasTakenThem) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":600})"});
    buy(50103, "coupon-order");
    settle();
    const std::vector<WebPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The tier's 300 doubled, with the order's id sent along.
    EXPECT_THAT(requests[0].body, testing::StartsWith(R"({"change":600,"payId":"coupon-order")"));
    EXPECT_THAT(settled, ElementsAre(true));
    // The first-purchase flag is used up only now that the service has made the change.
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayThree());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);
    EXPECT_TRUE(IapShopDataManage::isOrderCredited("coupon-order"));

    buy(50103, "coupon-order");
    settle();
    // A credited order is recognised before the service is asked, so the repeat cannot add the
    // coupons a second time.
    EXPECT_TRUE(peer.takeRequests().empty());
    EXPECT_THAT(settled, ElementsAre(true, true));
}

// The platform has taken the payment when the coupon service does not make the change: the player is told that it
// waits, as when the save cannot keep it, and the order stays for the restore with the tier still doubled.
TEST_F(StoreCrediting, ACouponChangeThatTheServiceDoesNotMakeIsToldAsAWaitingPaymentWithTheTierStillDoubled) {
    AgreeingPlayer player;
    serveNotices(&player);
    DataController::setWebUserID("7");
    // An empty body with the status 500, so the change counts as not made.
    peer.answerAll({"", 500});
    buy(50102, "late-order");
    settle();
    EXPECT_THAT(settled, ElementsAre(false));
    EXPECT_EQ(player.told, std::vector{localText(IapShopDataManage::kPaymentWaitsText)});
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayTwo());
    EXPECT_FALSE(IapShopDataManage::isOrderCredited("late-order"));
    // The recharge total and the first-payment flag wait for the answer too; nothing of the order
    // is counted ahead of it.
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 0);
    EXPECT_TRUE(GameController::getIsFirstPay());
    // Unlike a purchase that the save refuses, this one closes the tips layer, but it posts no
    // reward and no refresh.
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE"));

    // Throws away the request of the failed try, so that the one counted below belongs to the
    // second delivery.
    peer.takeRequests();
    peer.answerAll({R"({"status":0,"data":360})"});
    buy(50102, "late-order");
    settle();
    ASSERT_EQ(peer.takeRequests().size(), 1u);
    EXPECT_THAT(settled, ElementsAre(false, true));
    // The answer carried the doubled 360 for this order, and with it the flag is spent.
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayTwo());
    EXPECT_EQ(player.told.size(), 1u) << "nothing more once credited";
    serveNotices(nullptr);
}

// Another program holds the save, against its reads or with a write of its own under way: the tier bought before is not
// begun on the platform, and an order delivered meanwhile asks nothing of the coupon service, whose credit the save
// could not keep, nor takes the first-purchase flag for its fallback, "not bought yet", which would pay the bonus
// again: it waits for the restore, and the player is told so. Once the save is free the order is credited once, without
// it.
TEST_F(StoreCrediting, ATierIsNeitherBegunNorCreditedWhileAnotherProgramHoldsTheSave) {
    AgreeingPlayer player;
    serveNotices(&player);
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":1600})"});
    // Uses up the bonus of this tier. From here on a flag read as "not bought yet" would show
    // itself as a change of 600 in place of 300.
    buy(50103, "first-order");
    settle();
    ASSERT_EQ(peer.takeRequests().size(), 1u);
    ASSERT_FALSE(GameController::DB_getIsFirstCouponPayThree());
    for (const LockedSave::Kind kind : {LockedSave::Exclusive, LockedSave::Writing}) {
        player.told.clear();
        {
            const LockedSave locked(kind);
            // Asked before a payment starts. It gives false when the save cannot tell whether the
            // tier's bonus is still due, and tells the player so.
            EXPECT_FALSE(IapShopDataManage::readyToBuy(50103)) << "the purchase is not begun on the platform, " << kind;
            buy(50103, "second-order");
            // Gives a request the chance to arrive; without it the empty list below would prove
            // nothing.
            settle();
            const std::vector<WebPeer::Request> asked = peer.takeRequests();
            // The message is put together only when the check fails, so front() is not called on
            // an empty list.
            EXPECT_TRUE(asked.empty()) << "nothing asked of the coupon service: " << asked.front().body;
        }
        // The first text comes from readyToBuy(), the second from the delivered order, in that
        // sequence.
        EXPECT_EQ(player.told,
                  (std::vector{localText(kUnreadableText), localText(IapShopDataManage::kPaymentWaitsText)}))
            << kind;
    }
    // True for the first order, then one false for each kind of lock.
    EXPECT_THAT(settled, ElementsAre(true, false, false)) << "the order waits to be delivered again";
    EXPECT_TRUE(IapShopDataManage::readyToBuy(50103));
    EXPECT_TRUE(IapShopDataManage::readyToBuy(kGiftPack102001)) << "a pack without a first-purchase bonus";

    player.told.clear();
    peer.answerAll({R"({"status":0,"data":1900})"});
    buy(50103, "second-order");
    settle();
    const std::vector<WebPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    // The plain amount of the third tier, as its flag could be read this time.
    EXPECT_THAT(requests[0].body, testing::StartsWith(R"({"change":300,"payId":"second-order")")) << "no bonus again";
    EXPECT_THAT(settled, ElementsAre(true, false, false, true));
    EXPECT_EQ(player.told, std::vector<std::string>{});
    serveNotices(nullptr);
}

TEST_F(StoreCrediting, SuppliesPassesAndOneTimePacksKeepTheirOwnRecords) {
    {
        const DBUtil::PreparingSave preparing;
        // A single pack in the list, so the counts below consist of one number.
        ASSERT_TRUE(DataController::setAllPackagesId("104050"));
    }
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPurchasedNumber("0"));
    }
    buy(104050, "one");
    buy(104050, "two");
    // The id is added at each purchase, so a pack bought twice stands there twice, in step with
    // the count of 2.
    EXPECT_EQ(DataController::getOneTimeGiftBagId(), "104050_104050");
    EXPECT_EQ(DataController::getPurchasedNumber(), "2");
    posted.clear();

    buy(200001, "supply");
    // A supply refreshes its own layer in the place where a money pack announces its reward.
    EXPECT_THAT(posted, ElementsAre("EXPLORER_SUPPLY_LAYER_REFRESH", "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 3 * 10);  // 9.99 three times
}

TEST_F(StoreCrediting, ThePayGiftDayMovesOnlyOnALaterDay) {
    {
        const DBUtil::PreparingSave preparing;
        // An hour before kMonday is 11:00 UTC of the same day. Both times start equal, which
        // leaves no draw open.
        EXPECT_TRUE(GameController::setPrevPayGiftTime(kMonday - 3600));
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setCurrentPayGiftTime(kMonday - 3600));
    }
    buy(50001, "same-day", kMonday);
    // A purchase on the day already noted does not move the time, not even to the later hour.
    EXPECT_EQ(GameController::getCurrentPayGiftTime(), kMonday - 3600);
    EXPECT_FALSE(store().IsCanDraw());
    // 86400 seconds are one day, so this purchase falls on the next date and opens the draw.
    buy(50001, "next-day", kMonday + 86'400);
    EXPECT_EQ(GameController::getCurrentPayGiftTime(), kMonday + 86'400);
    EXPECT_TRUE(store().IsCanDraw());
    {
        const DBUtil::PreparingSave preparing;
        // Noting the draw closes it again, although the time of the last purchase has not changed.
        EXPECT_TRUE(store().setDrawTime());
    }
    EXPECT_FALSE(store().IsCanDraw());
}

}  // namespace
