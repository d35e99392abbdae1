#include <gmock/gmock.h>

#include "engine/input/Events.h"
#include "managers/store/IapShopDataManage.h"
#include "tests/net/web/WebTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

constexpr long long kMonday = 1'714'996'800;  // 6 May 2024, 12:00 UTC

/// A new game with the sample store, recording the store's events and what the platform is told.
class StoreCrediting : public WebTest {
protected:
    StoreCrediting() {
        IapShopDataManage::destroyInstance();
        for (const char* name : {"IAP_SENT_REWARD", "IAP_WEB_PACKAGE_SENT_REWARD", "EXPLORER_SUPPLY_LAYER_REFRESH",
                                 "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"}) {
            runningScene()->listen(name, [this, name](const Event& event) {
                const bool carries = event.payload != nullptr;
                posted.push_back(std::string(name) + (carries ? " " + std::to_string(event.value<int>()) : ""));
            });
        }
    }
    ~StoreCrediting() override { IapShopDataManage::destroyInstance(); }

    static IapShopDataManage& store() { return *IapShopDataManage::getInstance(); }
    static int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

    void buy(int product, const std::string& order, long long time = kMonday) {
        store().playSuccess(product, time, order, [this](bool finished) { settled.push_back(finished); });
    }

    std::vector<std::string> posted;
    std::vector<bool> settled;
};

TEST_F(StoreCrediting, AMoneyPackIsCountedReportedAndAnnouncedOnce) {
    DataController::setAllPackagesId("102003_3001");
    DataController::setPurchasedNumber("0_0");
    int credited = 0;
    store().playSuccessCallBack([&] { ++credited; });

    buy(102003, "order-1");
    EXPECT_THAT(posted, ElementsAre("IAP_SENT_REWARD 102003", "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "1_0");
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);  // 4.99
    EXPECT_FALSE(GameController::getIsFirstPay());
    EXPECT_EQ(credited, 1);
    EXPECT_TRUE(IapShopDataManage::isOrderCredited("order-1"));

    // The platform delivers the same order again: it is finished without a second credit.
    posted.clear();
    buy(102003, "order-1");
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(DataController::getPurchasedNumber(), "1_0");
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);
    EXPECT_THAT(settled, ElementsAre(true, true));

    // The closure was for one purchase only.
    buy(102003, "order-2");
    EXPECT_EQ(credited, 1);
    EXPECT_EQ(DataController::getPurchasedNumber(), "2_0");
}

TEST_F(StoreCrediting, ADiamondTierIsDoubledOnItsFirstPurchaseOnly) {
    const int before = diamonds();
    buy(50001, "a");
    EXPECT_EQ(diamonds(), before + 120);
    buy(50001, "b");
    EXPECT_EQ(diamonds(), before + 180);
    buy(50006, "c");
    EXPECT_EQ(diamonds(), before + 180 + 3960);
    EXPECT_FALSE(DataController::getIsFirstPayOne());
    EXPECT_TRUE(DataController::getIsFirstPayTwo());
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayOne());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 1 + 1 + 50);  // 0.99, 0.99, 49.99
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE", "IAP_TIPS_LAYER_CLOSE", "IAP_TIPS_LAYER_CLOSE"));
}

TEST_F(StoreCrediting, CouponsCountOnlyOnceTheServiceHasTakenThem) {
    DataController::setWebUserID("7");
    peer.answerAll({R"({"status":0,"data":600})"});
    buy(50103, "coupon-order");
    settle();
    const std::vector<WebPeer::Request> requests = peer.takeRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_THAT(requests[0].body, testing::StartsWith(R"({"change":600,"payId":"coupon-order")"));
    EXPECT_THAT(settled, ElementsAre(true));
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayThree());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);
    EXPECT_TRUE(IapShopDataManage::isOrderCredited("coupon-order"));

    buy(50103, "coupon-order");
    settle();
    EXPECT_TRUE(peer.takeRequests().empty());
    EXPECT_THAT(settled, ElementsAre(true, true));
}

TEST_F(StoreCrediting, ARefusedCouponChangeLeavesTheOrderUnfinishedAndTheTierDoubled) {
    DataController::setWebUserID("7");
    peer.answerAll({"", 500});
    buy(50102, "late-order");
    settle();
    EXPECT_THAT(settled, ElementsAre(false));
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayTwo());
    EXPECT_FALSE(IapShopDataManage::isOrderCredited("late-order"));
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 0);
    EXPECT_TRUE(GameController::getIsFirstPay());
    EXPECT_THAT(posted, ElementsAre("IAP_TIPS_LAYER_CLOSE"));

    peer.takeRequests();
    peer.answerAll({R"({"status":0,"data":360})"});
    buy(50102, "late-order");
    settle();
    ASSERT_EQ(peer.takeRequests().size(), 1u);
    EXPECT_THAT(settled, ElementsAre(false, true));
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayTwo());
}

TEST_F(StoreCrediting, SuppliesPassesAndOneTimePacksKeepTheirOwnRecords) {
    DataController::setAllPackagesId("104050");
    DataController::setPurchasedNumber("0");
    buy(104050, "one");
    buy(104050, "two");
    EXPECT_EQ(DataController::getOneTimeGiftBagId(), "104050_104050");
    EXPECT_EQ(DataController::getPurchasedNumber(), "2");
    posted.clear();

    buy(200001, "supply");
    EXPECT_THAT(posted, ElementsAre("EXPLORER_SUPPLY_LAYER_REFRESH", "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"));
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 3 * 10);  // 9.99 three times
}

TEST_F(StoreCrediting, ThePayGiftDayMovesOnlyOnALaterDay) {
    GameController::setPrevPayGiftTime(kMonday - 3600);
    GameController::setCurrentPayGiftTime(kMonday - 3600);
    buy(50001, "same-day", kMonday);
    EXPECT_EQ(GameController::getCurrentPayGiftTime(), kMonday - 3600);
    EXPECT_FALSE(store().IsCanDraw());
    buy(50001, "next-day", kMonday + 86'400);
    EXPECT_EQ(GameController::getCurrentPayGiftTime(), kMonday + 86'400);
    EXPECT_TRUE(store().IsCanDraw());
    store().setDrawTime();
    EXPECT_FALSE(store().IsCanDraw());
}

}  // namespace
