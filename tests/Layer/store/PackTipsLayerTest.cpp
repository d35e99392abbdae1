/*
 * Checks the detail popups of the store's packs, both those from the local sheet and those
 * described by a server. PackTips replaces the sheet with three packs, and local() and server()
 * show a popup whose buy callback does no more than count in buys. Tests write the purchase counts
 * or the time stamp to the save first and show the popup afterwards, since it draws from them. The
 * count-down tests fetch the server's time before they choose an end, and SlowServerTime delays
 * that time to see that a sale is not closed too early.
 */
#include <thread>

#include "Layer/goods/GoodsView.h"
#include "Layer/store/IapShopPacksTipsLayer.h"
#include "Layer/store/IapShopWebPacksTipsLayer.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/store/IapShopDataManage.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/Values.h"

using namespace engine;

namespace {

constexpr int kHealingPotion = 90030, kMiningPick = 90010;

// The goods and their counts are two parallel lists matched by position: {kHealingPotion,
// kMiningPick} becomes item [90030, 90010] and num [2, 2].
Value localPack(int kind, int priceType, int limit, std::vector<int> goods = {kHealingPotion}) {
    Value items = Value::list(), counts = Value::list();
    for (const int id : goods) {
        items.append(id);
        counts.append(2);
    }
    return mapOf({{"pack_type", kind},
                  {"price_type", priceType},
                  {"price", 3},
                  {"original_price", 0},
                  {"limit_num", limit},
                  {"icon", "box_quality_3"},
                  {"name", "521184"},
                  {"des", "521183"},
                  {"item", items},
                  {"num", counts},
                  {"petid", 0},
                  {"min", 1},
                  {"max", 400},
                  {"weight", 1}});
}

std::shared_ptr<GiftPackageData> serverPack(std::string soldType, int limit, std::string endTime = "") {
    auto pack = std::make_shared<GiftPackageData>();
    pack->id = 7001;
    pack->soldtype = std::move(soldType);
    pack->limitnum = limit;
    pack->grade = 2;
    pack->originalgrade = 99;  // no such price level
    pack->endTime = std::move(endTime);
    // Four entries that should give two cells: the pick is listed twice, with different counts,
    // and 424242 has no goods record.
    pack->content = {{kMiningPick, 2}, {kHealingPotion, 1}, {kMiningPick, 7}, {424242, 1}};
    pack->name = {{.text = "Server pack"}};
    return pack;
}

/// The detail popups over a new game, with the store's sheets loaded as the store would.
class PackTips : public ScreenTest {
protected:
    PackTips() {
        loadSheets({"camp_general_iapshop.plist"});
        Table::provide("giftPackList.plist", mapOf({{"102003", localPack(1, 2, 3)},
                                                    {"3101", localPack(3, 1, 0)},
                                                    {"6001", localPack(6, 0, 1, {kHealingPotion, kMiningPick})}}));
        // The manager is made anew after the sheet is replaced, so nothing it kept from an earlier
        // test stands beside these packs.
        sole::makeAnew<IapShopDataManage>();
        // The ids are joined by underscores, and setPurchasedNumber takes its counts in the same
        // order: "3_0" means three purchases of 102003 and none of 3101.
        EXPECT_TRUE(DataController::setAllPackagesId("102003_3101"));
    }

    template <class Popup>
    Popup* show(Popup* popup) {
        driver.show(popup);
        driver.step();
        return popup;
    }
    IapShopPacksTipsLayer* local(const char* id) {
        return show(IapShopPacksTipsLayer::create(id, [this] { ++buys; }));
    }
    IapShopWebPacksTipsLayer* server(std::shared_ptr<GiftPackageData> pack) {
        return show(IapShopWebPacksTipsLayer::create(std::move(pack), [this] { ++buys; }));
    }
    void pressBuy() {
        Node* button = driver.find("ui_iapshop_btn_tips");
        ASSERT_TRUE(button) << driver.tree();
        driver.tap(button);
        driver.step();
    }

    /// The stand-in server's time, once it has told it.
    long long serverNow() {
        bool told = false;
        // The request is awaited before the time is read, so that the ends and stamps built from
        // it agree with the clock the popups count by.
        MultifunctionControlManager::getInstance()->httpRequestTimeServer([&told] { told = true; });
        EXPECT_TRUE(driver.until([&told] { return told; }, 5));
        return DataController::getNetworkTime();
    }

    int buys = 0;
};

TEST_F(PackTips, ASoldOutPackCannotBeBought) {
    {
        const DBUtil::PreparingSave preparing;
        // Pack 102003 allows three purchases; three made leave 0, and the single one written
        // further down leaves 2.
        ASSERT_TRUE(DataController::setPurchasedNumber("3_0"));
    }
    local("102003");
    EXPECT_TRUE(driver.sees("Purchases left: 0"));
    EXPECT_TRUE(driver.sees("ui_iapshop_btn_tips_03.png"));
    pressBuy();
    EXPECT_EQ(buys, 0);

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setPurchasedNumber("1_0"));
    }
    driver.show(Node::create());
    local("102003");
    EXPECT_TRUE(driver.sees("Purchases left: 2"));
    EXPECT_TRUE(driver.sees("$4.99")) << "the price level of the pack";
    pressBuy();
    EXPECT_EQ(buys, 1);
    EXPECT_TRUE(driver.sees("IapShopPacksTipsLayer")) << "buying leaves it open";
}

TEST_F(PackTips, ItClosesOnATapOutsideItsPaperOrWhenAPurchaseGoesThrough) {
    local("6001");
    EXPECT_TRUE(driver.sees("Claim")) << "the first-purchase pack is claimed";
    // The drag starts at the very point that is tapped next and also ends outside the paper, so it
    // is the movement, not the place, that keeps the popup open.
    driver.drag({20, 20}, {20, 80});
    EXPECT_TRUE(driver.sees("IapShopPacksTipsLayer")) << "a drag does not close it";
    driver.tap(Vec2{20, 20});
    driver.step();
    EXPECT_FALSE(driver.sees("IapShopPacksTipsLayer"));

    local("102003");
    // No purchase is made here: the posted event alone has to close the popup.
    events::post("IAP_TIPS_LAYER_CLOSE");
    driver.step();
    EXPECT_FALSE(driver.sees("IapShopPacksTipsLayer"));
}

TEST_F(PackTips, ATimeLimitedPackCountsDownFromItsStamp) {
    const long long now = serverNow();
    // The pack runs for 21 hours, or 75600 seconds, from its stamp. At 20 hours 3600 seconds are
    // left, shown as 01:00:00; at 22 hours the difference would be -3600, and the display stops at
    // zero.
    for (const auto [age, shown] : {std::pair{20 * 3600, "01:00:00"}, {22 * 3600, "00:00:00"}}) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setLimitedTime(now - age));
        }
        IapShopPacksTipsLayer* popup = local("3101");
        // Waits until the popup has worked out its time. The expired stamp keeps
        // remainingSeconds() at 0, so for that round the shown zeros have to end the wait instead.
        ASSERT_TRUE(
            driver.until([this, popup] { return popup->remainingSeconds() != 0 || driver.sees("00:00:00"); }, 3));
        EXPECT_TRUE(driver.sees(shown)) << "a stamp over 21 hours old shows no time left";
        // The popup is taken away before the next round, so the time looked for there cannot be
        // found on this one.
        popup->removeFromParent();
        driver.step();
    }
}

TEST_F(PackTips, AServerPackShowsEachGoodsOnceByIdAndNoPriceOfAnUnknownLevel) {
    IapShopWebPacksTipsLayer* popup = server(serverPack("direct", 2));
    EXPECT_TRUE(driver.sees("Server pack"));
    EXPECT_TRUE(driver.sees("$2.99"));
    int cells = 0;
    for (Node* node : driver.shownNodes())
        if (dynamic_cast<GoodsView*>(node)) ++cells;
    EXPECT_EQ(cells, 2) << "the repeated goods once, the unknown id not at all";
    pressBuy();
    EXPECT_EQ(buys, 1);
    EXPECT_FALSE(driver.sees("00:00:00")) << "no count-down without an end";
    // Gives a count-down that should not exist the time to close the popup.
    driver.wait(3);
    EXPECT_TRUE(popup->getParent());
}

/// A server pack over a time service that answers slowly.
class SlowServerTime : public WebTest {
protected:
    SlowServerTime() {
        loadGoodsSheets();
        loadSheets({"camp_general_iapshop.plist"});
        // The server's time is 1700000000 and the sale in the test ends at 1700000005, so five
        // seconds are left once the answer is in.
        peer.answer("/MyTimeJSON_new/", {R"({"time":{"nlong":"1700000000"}})", 200, 1200});
    }
};

TEST_F(SlowServerTime, ASaleIsNotClosedBeforeTheTimeHasCome) {
    // The reference keeps the popup alive after it has removed itself, so its parent can still be
    // asked for.
    const RefPtr<IapShopWebPacksTipsLayer> popup =
        IapShopWebPacksTipsLayer::create(serverPack("coupon", 0, "1700000005"), {});
    driver.show(popup);
    driver.wait(3);
    EXPECT_TRUE(popup->getParent()) << "still waiting for the time";
    // The thread itself sleeps, so that real time passes for the delayed answer, whatever the
    // driver's own clock does.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    ASSERT_TRUE(driver.until([popup] { return popup->remainingSeconds() > 0; }, 1));
    EXPECT_LE(popup->remainingSeconds(), 5);
    driver.wait(6);
    EXPECT_FALSE(popup->getParent()) << "closed when the sale ended";
}

TEST_F(PackTips, AServerPackClosesWhenItsSaleEnds) {
    const long long now = serverNow();
    const RefPtr<IapShopWebPacksTipsLayer> popup = server(serverPack("coupon", 0, std::to_string(now + 90)));
    driver.wait(1.5f);
    ASSERT_TRUE(driver.sees("IapShopWebPacksTipsLayer"));
    // Waiting for a positive value shows that the end has been worked out; without it a remainder
    // still at 0 would also pass the upper bound below.
    ASSERT_TRUE(driver.until([popup] { return popup->remainingSeconds() > 0; }, 5));
    EXPECT_LE(popup->remainingSeconds(), 90);
    // Five seconds more than the sale had left when its end was chosen.
    driver.wait(95);
    EXPECT_FALSE(popup->getParent());
}

}  // namespace
