#include "Layer/common/TipsLayer.h"
#include "Layer/store/IapShopLayer.h"
#include "Layer/town/WealthStatusLayer.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Notices.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/CouponSpending.h"
#include "managers/store/GiftPackageManager.h"
#include "managers/store/IapShopDataManage.h"
#include "managers/store/PackGrants.h"
#include "managers/store/StorePack.h"
#include "net/web/WebRequest.h"
#include "platform/PurchasePlatform.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/CouponAnswersLost.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/WebPeer.h"
#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

namespace {

constexpr int kHealingPotion = 90030;

int diamonds() { return GameController::DB_getDiamond(DataController::DB_NAME); }

/// The store, opened from the town's store button and played by real touches.
class StoreJourney : public TownTest {
protected:
    static void setServerCoupons(int balance) {
        files::write(files::getWritablePath() + "coupons.txt", std::to_string(balance));
    }

    IapShopLayer* openStore() {
        if (!driver.tap("ui_left_btn_iapshop.png")) return nullptr;
        driver.wait(1);
        return driver.find<IapShopLayer>();
    }
    /// Opens the gift tab with only these of the store's own packs on it.
    void openGiftsWith(const char* packIds) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setAllPackagesId(packIds));
        }
        sole::makeAnew<IapShopDataManage>();
        ASSERT_TRUE(openStore());
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
        ASSERT_TRUE(driver.until("Daily packs")) << driver.tree();
    }
    /// Taps a card by its title, buys the pack in the detail popup and says yes to whatever follows.
    void buyFromDetail(const char* title) {
        ASSERT_TRUE(driver.tap(title)) << driver.tree();
        ASSERT_TRUE(driver.until("ui_iapshop_btn_tips.png", 3)) << driver.tree();
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
        driver.wait(1.5f);
        for (int i = 0; i < 4 && driver.sees(TipsLayer::kOkPicture); ++i) answer(true);
        driver.wait(1);
    }
    void awaitCoupons(int balance) {
        ASSERT_TRUE(driver.until([=] { return game().couponNumber == balance; })) << game().couponNumber;
    }
    /// Opens the gift tab with the server's pack on it, the service holding `coupons`.
    void openServersPack(int coupons) {
        setServerCoupons(coupons);
        ASSERT_TRUE(openStore());
        awaitCoupons(coupons);
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
        ASSERT_TRUE(driver.until("Climber's Bundle")) << driver.tree();
    }
};

TEST_F(StoreJourney, CouponsAreExchangedForDiamondsOnlyWhenThereAreEnough) {
    setServerCoupons(120);
    IapShopLayer* store = openStore();
    ASSERT_TRUE(store);
    awaitCoupons(120);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
    driver.wait(0.5f);
    ASSERT_EQ(store->getCurrentTab(), 3);

    // The second card costs 100 coupons for 500 diamonds, doubled by the stand-in's running exchange bonus.
    ASSERT_TRUE(driver.sees("Bonus+500"));
    const int before = diamonds();
    ASSERT_TRUE(driver.tap("500 Diamonds"));
    ASSERT_TRUE(driver.until("TipsLayer"));
    answer(true);  // spend the coupons
    ASSERT_TRUE(driver.until([before] { return diamonds() == before + 1000; })) << diamonds() - before;
    awaitCoupons(20);
    answer(true);  // the diamonds received
    EXPECT_TRUE(driver.sees("20")) << "the counter follows the balance";

    // Too few for the next: the store offers its coupons instead, and nothing is spent.
    ASSERT_TRUE(driver.tap("250 Diamonds"));
    ASSERT_TRUE(driver.until("TipsLayer"));
    answer(true);
    driver.wait(1);
    EXPECT_EQ(store->getCurrentTab(), 1);
    EXPECT_EQ(diamonds(), before + 1000);
    EXPECT_EQ(game().couponNumber, 20);
}

/// The coupons that a banner shows: the number in the row of the town's wealth bar beside the coupons' symbol, or the
/// store's counter, the first number of its top bar.
std::string couponsShownBy(Node* root, std::string_view picture, bool besidePicture) {
    if (!root) return "none";
    for (const Sight& sight : lookAt(root)) {
        if (!sight.box.empty() || sight.node->describe() != picture) continue;
        for (const auto& child : (besidePicture ? sight.node->getParent() : sight.node)->getChildren())
            if (dynamic_cast<Label*>(child.get())) return child->describe();
    }
    return "none";
}

// The service takes the coupons of an exchange and its answer is lost: the player hears once that what they bought
// comes with the next town, every banner shows what the service now holds, and the next town pays once.
TEST_F(StoreJourney, AnExchangeWhoseAnswerIsLostIsToldOnceAndTheBannersAgree) {
    setServerCoupons(1000);
    ASSERT_TRUE(openStore());
    awaitCoupons(1000);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
    driver.wait(0.5f);
    const auto town = [this] {
        return couponsShownBy(driver.find<WealthStatusLayer>(), "symbol_gaming_reel.png", true);
    };
    const auto store = [this] { return couponsShownBy(driver.find<IapShopLayer>(), "ui_iapshop_banner_4.png", false); };
    ASSERT_EQ(town(), "1000");
    ASSERT_EQ(store(), "1000");

    const int before = diamonds();
    {
        const CouponAnswersLost lost;
        ASSERT_TRUE(driver.tap("500 Diamonds"));
        ASSERT_TRUE(driver.until(localText(kSpendCouponsQuestion, 100), 3)) << driver.tree();
        answer(true);
        ASSERT_TRUE(driver.until(localText(700196), 3)) << driver.tree();
    }
    answer(true);
    driver.wait(1);
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once\n" << driver.tree();
    EXPECT_EQ(diamonds(), before) << "nothing given before the service has answered";
    EXPECT_TRUE(driver.until([&] { return town() == "900" && store() == "900"; }, 3))
        << "the town shows " << town() << ", the store " << store();

    // The next town asks again under the same order: the diamonds, doubled by the running bonus, come once.
    couponSpending().settleOwed();
    ASSERT_TRUE(driver.until([before] { return diamonds() == before + 1000; })) << diamonds() - before;
    couponSpending().settleOwed();
    driver.wait(1);
    EXPECT_EQ(diamonds(), before + 1000);
    EXPECT_EQ(game().couponNumber, 900);
}

/// While it lives, the function service, which keeps the coupons, is a loopback peer that fails as told: it refuses
/// every connection (no answer), answers so, or breaks the protocol. The other services stay with the stand-ins, and
/// the stand-in comes back at its end.
class CouponServiceFailing {
public:
    struct Failure {
        const char* name;
        std::optional<WebPeer::Answer> answer;  ///< none refuses the connection
        std::optional<BadAnswerPeer::Breach> breach = {};
    };

    explicit CouponServiceFailing(const Failure& failure) {
        std::vector<std::pair<const char*, std::string>> standIns;
        for (const auto [setting] : web::kServices) standIns.emplace_back(setting, bridge::getSetting(setting));
        peer_.emplace();
        if (failure.breach)
            peer_->breakProtocol(*failure.breach, failure.answer->body);
        else if (failure.answer)
            peer_->answerAll(*failure.answer);
        else
            peer_->stop();
        for (const auto& [setting, address] : standIns) {
            if (setting == std::string_view(web::kFunctionService.setting))
                standIn_ = address;
            else
                bridge::setSetting(setting, address);
        }
    }
    ~CouponServiceFailing() { bridge::setSetting(web::kFunctionService.setting, standIn_); }
    CouponServiceFailing(const CouponServiceFailing&) = delete;
    CouponServiceFailing& operator=(const CouponServiceFailing&) = delete;

    /// What reached the peer while it kept to the protocol.
    std::vector<WebPeer::Request> requests() { return peer_->takeRequests(); }

private:
    std::optional<WebPeer> peer_;
    std::string standIn_;
};

// The coupon service does not answer: it is down, or answers a server error, a body that is no JSON, a balance that is
// no count or a cut answer. The game does not know the balance then, so "500 Diamonds" says that the service does not
// answer, rather than that the coupons are too few, and asks nothing of it; once it answers again, the exchange is
// offered as ever.
TEST_F(StoreJourney, AnExchangeOnABalanceThatTheCouponServiceDoesNotTellSaysThatItDoesNotAnswer) {
    setServerCoupons(1000);
    const CouponServiceFailing::Failure failures[] = {
        {"down", std::nullopt},
        {"a server error", {{R"({"error":"internal"})", 500}}},
        {"no JSON", {{R"({"status":0,"da)"}}},
        {"no count", {{R"({"status":0,"data":"plenty"})"}}},
        {"a cut answer", {{R"({"status":0,"data":1000})"}}, BadAnswerPeer::Breach::CutBody},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        CouponServiceFailing failing(failure);
        ASSERT_TRUE(openStore());
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
        driver.wait(1);
        ASSERT_TRUE(driver.tap("500 Diamonds"));
        ASSERT_TRUE(driver.until(localText(kNoAnswerText), 3)) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kTooFewCouponsText)));
        answer(true);
        driver.wait(1);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once\n" << driver.tree();
        for (const WebPeer::Request& request : failing.requests())
            EXPECT_EQ(request.method, "GET") << "no change asked of the service: " << request;
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
        driver.wait(1);
    }

    const int before = diamonds();
    ASSERT_TRUE(openStore());
    awaitCoupons(1000);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("500 Diamonds"));
    ASSERT_TRUE(driver.until(localText(kSpendCouponsQuestion, 100), 3)) << driver.tree();
    answer(true);
    ASSERT_TRUE(driver.until([before] { return diamonds() == before + 1000; })) << diamonds() - before;
    awaitCoupons(900);
}

// The same for the server's pack sold for coupons, whose list the store still holds from the service's last answer.
TEST_F(StoreJourney, TheServersPackOnABalanceThatTheCouponServiceDoesNotTellSaysThatItDoesNotAnswer) {
    openServersPack(200);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
    driver.wait(1);
    CouponServiceFailing failing({"a server error", {{R"({"error":"internal"})", 500}}});
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
    ASSERT_TRUE(driver.until("Climber's Bundle")) << driver.tree();
    ASSERT_TRUE(driver.tap("Climber's Bundle")) << driver.tree();
    ASSERT_TRUE(driver.until("ui_iapshop_btn_tips.png", 3)) << driver.tree();
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
    ASSERT_TRUE(driver.until(localText(kNoAnswerText), 3)) << driver.tree();
    EXPECT_FALSE(driver.sees(localText(kTooFewCouponsText)));
    answer(true);
    driver.wait(1);
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once\n" << driver.tree();
    for (const WebPeer::Request& request : failing.requests())
        EXPECT_EQ(request.method, "GET") << "no change asked of the service: " << request;
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 0);
}

TEST_F(StoreJourney, TheTabsWaitForTheirAnswersAndTheCloseButtonAlwaysWorks) {
    IapShopLayer* store = openStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->getCurrentTab(), 1);
    ASSERT_TRUE(driver.until("60 Coupons"));
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
    ASSERT_TRUE(driver.until("Limited offers")) << driver.tree();
    EXPECT_TRUE(driver.sees("Daily Gift"));
    EXPECT_EQ(store->getCurrentTab(), 2);

    driver.back();  // Back is allowed once the server time has come
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("IapShopLayer"));

    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("IapShopLayer"));
}

TEST_F(StoreJourney, TheCouponTiersAtTheFootOfTheListAreDrawn) {
    IapShopLayer* store = openStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(driver.until("60 Coupons"));
    ScrollView* list = nullptr;
    for (Node* node : driver.shownNodes())
        if (auto* view = dynamic_cast<ScrollView*>(node); view && view->getViewSize().height > 500) list = view;
    ASSERT_TRUE(list) << driver.tree();
    ASSERT_GT(list->getContentSize().height, list->getViewSize().height) << driver.tree();
    list->setContentOffset({0, 0});  // the foot of the list
    driver.wait(0.5f);

    // The store's parchment is light; the cards' frames, ribbons and prices are dark.
    const Image picture = driver.picture();
    int dark = 0;
    for (int y = 250; y < 850; ++y)
        for (int x = 70; x < 570; ++x) {
            const Color& pixel = picture.at(x, y);
            dark += pixel.r + pixel.g + pixel.b < 3 * 110;
        }
    EXPECT_GT(dark, 2000) << "the cards on view are drawn";
}

TEST_F(StoreJourney, TheServerPacksShowFromTheirProgressUntilTheirEnd) {
    reachFloor(10);
    const long long now = clock::nowSeconds();
    auto listed = [](int id, int progress, std::string end, const char* title) {
        auto pack = std::make_shared<GiftPackageData>();
        pack->id = id;
        pack->soldtype = "diamond";
        pack->price = 10;
        pack->limittolm = progress;
        pack->endTime = std::move(end);
        pack->name = {{title, "#203040", 22, "left", false}};
        return pack;
    };
    GiftPackageManager::getInstance()->packages = {listed(7101, 10, "", "Reached"), listed(7102, 11, "", "Too deep"),
                                                   listed(7103, 1, std::to_string(now), "Ended"),
                                                   listed(7104, 1, std::to_string(now + 3725), "Ending")};
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
    ASSERT_TRUE(driver.until("Reached"));
    EXPECT_TRUE(driver.sees("Ending"));
    EXPECT_FALSE(driver.sees("Too deep"));
    EXPECT_FALSE(driver.sees("Ended"));
    EXPECT_TRUE(driver.sees("Ends in 01:02:0")) << driver.tree();

    // Packs that all fail the filter leave no header behind.
    GiftPackageManager::getInstance()->packages = {listed(7102, 11, "", "Too deep")};
    events::post("IAP_REFRESH_LAYER");
    ASSERT_TRUE(driver.until("Limited offers"));
    EXPECT_FALSE(driver.sees("Specials#2")) << "only the store's own specials";
}

TEST_F(StoreJourney, ACouponTierIsCreditedOnceAndDoubledOnItsFirstPurchase) {
    setServerCoupons(0);
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("Bonus+60")) << "the first purchase of a tier is doubled";
    ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel01.png"));
    awaitCoupons(120);
    driver.wait(1);
    EXPECT_FALSE(driver.sees("PayStatusLayer"));
    EXPECT_FALSE(driver.sees("Bonus+60")) << "the tier is rebuilt without its badge";
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayOne());
    EXPECT_EQ(purchases::unfinishedCount(), 0);

    ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel01.png"));
    awaitCoupons(180);
    driver.wait(1);
    EXPECT_EQ(game().couponNumber, 180) << "once for each purchase";
}

// The service takes the coupons of an order that the save cannot keep: the player is told that the payment waits, the
// tier is not sold again while it does, and the restore finishes it with its first-purchase bonus paid once.
TEST_F(StoreJourney, ACouponTierThatTheSaveCannotKeepWaitsAndPaysItsBonusOnce) {
    setServerCoupons(1000);
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("Bonus+300")) << driver.tree();
    awaitCoupons(1000);
    {
        const RefusedWrites full;
        ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
        awaitCoupons(1600);
        ASSERT_TRUE(driver.until(localText(IapShopDataManage::kPaymentWaitsText))) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kNotSavedText)));
        answer(true);
        driver.wait(0.5f);

        ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
        ASSERT_TRUE(driver.until(localText(700086))) << driver.tree();
        answer(true);
        driver.wait(1);
        EXPECT_EQ(game().couponNumber, 1600) << "paid once";
        EXPECT_EQ(purchases::unfinishedCount(), 1);
    }
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayThree());
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
    driver.wait(1);

    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until(localText(700083))) << "the store offers to restore it";
    answer(true);
    ASSERT_TRUE(driver.until([] { return purchases::unfinishedCount() == 0; }));
    driver.wait(1);
    EXPECT_EQ(game().couponNumber, 1600);
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayThree());
    EXPECT_EQ(GameController::getRechargeCumulativeAmount(), 5);

    ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
    awaitCoupons(1900);
    driver.wait(1);
    EXPECT_EQ(game().couponNumber, 1900) << "the bonus once";
}

// Another program holds the save locked: the tier bought before is not begun on the platform, since its bonus cannot be
// read, and the player is told once; once the lock is gone it is bought without the bonus.
TEST_F(StoreJourney, ATierWhoseFirstPurchaseCannotBeReadIsNotBegunAndIsToldOnce) {
    setServerCoupons(1000);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(GameController::DB_setIsFirstCouponPayThree(false));
    }
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("60 Coupons")) << driver.tree();
    awaitCoupons(1000);
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 3)) << driver.tree();
        EXPECT_FALSE(driver.sees("PayStatusLayer"));
        answer(true);
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
    }
    EXPECT_EQ(purchases::unfinishedCount(), 0) << "nothing was asked of the platform";
    EXPECT_EQ(game().couponNumber, 1000);
    ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
    awaitCoupons(1300);
}

// Another program's write to the save is under way (its reads go on, the game's writes wait): the coupon tier is
// refused as it is tapped, before the platform takes a payment or the coupon service is asked, as under an exclusive
// lock, and the player is told once; once the write is over the tier is bought, its first purchase doubled once.
TEST_F(StoreJourney, ACouponTierIsRefusedBeforeItIsPaidWhileAnotherProgramWritesTheSave) {
    setServerCoupons(1000);
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("Bonus+300")) << driver.tree();
    awaitCoupons(1000);
    {
        const LockedSave writing(LockedSave::Writing);
        ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 3)) << driver.tree();
        EXPECT_FALSE(driver.sees("PayStatusLayer"));
        answer(true);
        driver.wait(1);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once\n" << driver.tree();
        EXPECT_EQ(game().couponNumber, 1000) << "nothing was paid";
    }
    EXPECT_EQ(purchases::unfinishedCount(), 0) << "nothing was asked of the platform";
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayThree());
    ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel03.png"));
    awaitCoupons(1600);
    driver.wait(1);
    EXPECT_EQ(game().couponNumber, 1600);
    EXPECT_FALSE(GameController::DB_getIsFirstCouponPayThree());
}

// The same for coupons spent on diamonds: the exchange is refused before the spend is asked for or written, and the
// next tap, with the save free, spends them once.
TEST_F(StoreJourney, AnExchangeIsRefusedBeforeItIsAskedWhileAnotherProgramWritesTheSave) {
    setServerCoupons(1000);
    ASSERT_TRUE(openStore());
    awaitCoupons(1000);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
    driver.wait(0.5f);
    const int before = diamonds();
    {
        const LockedSave writing(LockedSave::Writing);
        ASSERT_TRUE(driver.tap("500 Diamonds"));
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 3)) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kSpendCouponsQuestion, 100)));
        answer(true);
        driver.wait(1);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once\n" << driver.tree();
    }
    EXPECT_EQ(game().couponNumber, 1000);
    EXPECT_EQ(diamonds(), before);
    ASSERT_TRUE(driver.tap("500 Diamonds"));
    ASSERT_TRUE(driver.until(localText(kSpendCouponsQuestion, 100), 3)) << driver.tree();
    answer(true);
    ASSERT_TRUE(driver.until([before] { return diamonds() == before + 1000; })) << diamonds() - before;
    awaitCoupons(900);
}

// Another program holds the save locked as the packs tab opens: the packs that the town drew stand as the save last
// told them, none is drawn anew, and the player is told once why the tab may be behind.
TEST_F(StoreJourney, ThePacksTabOpenedWhileTheSaveCannotBeReadShowsThePacksAsItLastToldThem) {
    const std::string drawn = DataController::getAllPackagesId();
    ASSERT_FALSE(drawn.empty()) << "the town draws the packs on its way in";
    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("60 Coupons")) << driver.tree();
    {
        const LockedSave locked;
        ASSERT_TRUE(driver.tap("ui_iapshop_btn_gift.png"));
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 3)) << driver.tree();
        EXPECT_TRUE(driver.sees("Limited offers"));
        EXPECT_TRUE(driver.sees("Daily Gift"));
        EXPECT_FALSE(driver.sees(localText(kNotSavedText)));
        answer(true);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
    }
    EXPECT_EQ(DataController::getAllPackagesId(), drawn);
}

TEST_F(StoreJourney, ACancelledOrRefusedPurchaseCreditsNothingAndFreesTheStore) {
    setServerCoupons(0);
    IapShopLayer* store = openStore();
    ASSERT_TRUE(store);
    ASSERT_TRUE(driver.until("Bonus+60"));
    for (const char* outcome : {"cancel", "refuse"}) {
        bridge::setSetting("purchaseOutcome", outcome);
        ASSERT_TRUE(driver.tap("ui_iapshop_icon_reel02.png")) << outcome;
        driver.wait(1);
        while (driver.sees("TipsLayer")) {
            answer(true);
            driver.wait(0.5f);
        }
        EXPECT_FALSE(driver.sees("PayStatusLayer")) << outcome;
    }
    EXPECT_EQ(game().couponNumber, 0);
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayTwo());
    EXPECT_TRUE(GameController::getIsFirstPay());
    // The screen answers touches again: the exchange tab opens.
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_diamond.png"));
    driver.wait(0.5f);
    EXPECT_EQ(store->getCurrentTab(), 3);
}

TEST_F(StoreJourney, AnOrderDeliveredAgainByTheRestoreIsCreditedOnce) {
    setServerCoupons(0);
    // An order paid and credited, whose completion did not reach the platform, and one not yet credited.
    const std::string folder = files::getWritablePath() + "purchases/";
    files::createDirectory(folder);
    files::write(folder + "desk-1-1", "50101 1714996800");
    files::write(folder + "desk-1-2", "50102 1714996800");
    EXPECT_TRUE(PackGrants::ensureTable());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(
            sql::insert(PackGrants::kTable, {{"orderId", "desk-1-1"}, {"productType", 50101}, {"packGranted", true}})));
    }

    ASSERT_TRUE(openStore());
    ASSERT_TRUE(driver.until("TipsLayer")) << "the store offers to restore them";
    answer(true);
    awaitCoupons(360);  // the second order only, doubled
    driver.wait(1);
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    EXPECT_EQ(game().couponNumber, 360);
    EXPECT_TRUE(GameController::DB_getIsFirstCouponPayOne()) << "the credited order was only finished";
}

TEST_F(StoreJourney, AGiftPackBoughtForDiamondsOrMoneyPaysItsGoodsOnce) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(200));
    }
    openGiftsWith("3001_102002");
    const int before = diamonds();
    const int potions = EquipmentManager::getInstance()->getUseItemNum(kHealingPotion);
    buyFromDetail("Potion Bundle");  // 50 diamonds for five healing and five mana potions
    EXPECT_EQ(diamonds(), before - 50);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions + 5);
    buyFromDetail("Delver's Crate");  // bought with money, 60 diamonds among its goods
    EXPECT_EQ(diamonds(), before - 50 + 60);
    EXPECT_EQ(PackGrants::owedCount(), 0);
    EXPECT_EQ(purchases::unfinishedCount(), 0);
    driver.wait(2);
    EXPECT_EQ(diamonds(), before - 50 + 60) << "each pack paid once";
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions + 5);
}

TEST_F(StoreJourney, TheServersPackIsBoughtAndCounted) {
    openServersPack(200);
    const int potions = EquipmentManager::getInstance()->getUseItemNum(kHealingPotion);
    buyFromDetail("Climber's Bundle");
    awaitCoupons(80);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions + 5);
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 1);
    EXPECT_EQ(PackGrants::owedCount(), 0);
}

// While another program holds the save, the server's pack bought for coupons is refused before anything is asked or
// spent, and the player is told once that the save cannot be read; once the save is free it is bought from the same
// popup.
TEST_F(StoreJourney, TheServersPackBoughtWhileTheSaveIsLockedIsToldOnceAndBoughtOnceItIsFree) {
    openServersPack(200);
    const int potions = EquipmentManager::getInstance()->getUseItemNum(kHealingPotion);
    Notices& served = notices();
    AgreeingPlayer player;
    serveNotices(&player);
    {
        const LockedSave locked;
        buyFromDetail("Climber's Bundle");
        driver.wait(1);
    }
    EXPECT_EQ(player.told, std::vector{localText(kUnreadableText)});
    EXPECT_EQ(game().couponNumber, 200);
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 0);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions);
    serveNotices(&served);

    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png")) << "the popup stays, as nothing changed";
    ASSERT_TRUE(driver.until(TipsLayer::kOkPicture, 3)) << "the spend is asked for";
    answer(true);
    awaitCoupons(80);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions + 5);
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 1);
}

// The disk fills up after each spend is written and before its goods are: each spend waiting for its goods is a
// purchase of the pack, which its card and its popup count, and none is asked for beyond its limit.
TEST_F(StoreJourney, TheServersPackWhoseGoodsTheDiskRefusedIsNotSoldPastItsLimit) {
    openServersPack(1000);
    EXPECT_TRUE(driver.sees("3 left"));
    const int potions = EquipmentManager::getInstance()->getUseItemNum(kHealingPotion);
    for (int left = 2; left >= 0; --left) {
        {
            // The disk fills up once the confirmed spend is written.
            DiskTap disk;
            bool confirmed = false, owedWritten = false;
            disk.afterCommit = [&] { owedWritten = confirmed; };
            disk.allowWrite = [&] { return !owedWritten; };
            ASSERT_TRUE(driver.tap("Climber's Bundle")) << driver.tree();
            ASSERT_TRUE(driver.until(localText(700123) + std::to_string(left + 1), 3)) << driver.tree();
            ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
            ASSERT_TRUE(driver.until(TipsLayer::kOkPicture, 3)) << "the spend is asked for";
            confirmed = true;
            answer(true);
            ASSERT_TRUE(driver.until(localText(700191))) << driver.tree();
        }
        answer(true);
        driver.wait(1);
        EXPECT_FALSE(driver.sees("IapShopWebPacksTipsLayer")) << "the popup closes as after a purchase";
        EXPECT_TRUE(driver.sees(std::to_string(left) + " left")) << driver.tree();
    }
    awaitCoupons(640);
    EXPECT_TRUE(driver.sees(localText(260008))) << "the card is sold out";

    ASSERT_TRUE(driver.tap("Climber's Bundle"));
    ASSERT_TRUE(driver.until(localText(700123) + "0", 3)) << driver.tree();
    EXPECT_FALSE(driver.sees("ui_iapshop_btn_tips.png"));
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips_03.png"));
    driver.wait(1);
    EXPECT_FALSE(driver.sees(TipsLayer::kOkPicture)) << "nothing is asked for past the limit";
    EXPECT_EQ(game().couponNumber, 640);
    driver.back();
    driver.wait(0.5f);

    // The next town asks the service again with room on the disk: three packs, counted once.
    couponSpending().settleOwed();
    driver.wait(1);
    while (driver.sees(TipsLayer::kOkPicture)) {
        answer(true);
        driver.wait(0.5f);
    }
    EXPECT_EQ(GiftPackageManager::getInstance()->getPackagePurchasedNumberById(7001), 3);
    EXPECT_EQ(EquipmentManager::getInstance()->getUseItemNum(kHealingPotion), potions + 15);
    EXPECT_EQ(game().couponNumber, 640);
    EXPECT_EQ(store::StorePack::fromServer(GiftPackageManager::getInstance()->getPackageDataById(7001)).left(), 0);
}

}  // namespace
