/*
 * Checks the store's cards for coupon tiers, diamond exchanges, local packs and server packs,
 * alone and inside the coupon tab. The fixture renews the store's manager around each test, and
 * showCard() puts a card at the point that the touch tests press. Most tests write purchase flags
 * or counts to the save and then draw a card, since a card shows what was read when it was made;
 * with LockedSave they check what is drawn when that read fails. The last tests follow a tap
 * through card and popup to the purchase platform, whose bridge method records what is bought.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Layer/store/IapShopLayer.h"
#include "Layer/store/IapShopPacksTipsLayer.h"
#include "Layer/store/PayStatusLayer.h"
#include "Layer/store/StoreCards.h"
#include "data/GoodsData.h"
#include "engine/io/Bridge.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/PriceTiers.h"
#include "foundation/SoleInstance.h"
#include "managers/store/IapShopDataManage.h"
#include "net/web/ActivityManager.h"
#include "platform/PurchasePlatform.h"
#include "tests/net/web/WebTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/Values.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

/// The cards of this kind under a node, in the order they were added.
template <class Card>
void collect(Node* node, std::vector<Card*>& cards) {
    // The node itself comes before its children, so the result follows the order of the tree.
    // Cards are appended, so the caller passes an empty list.
    if (auto* card = dynamic_cast<Card*>(node)) cards.push_back(card);
    for (const RefPtr<Node>& child : node->getChildren()) collect(child.get(), cards);
}

/// The texts of the labels under a node, whether they are scrolled into view or not.
void collectTexts(const Node* node, std::vector<std::string>& texts) {
    if (const auto* label = dynamic_cast<const Label*>(node)) texts.push_back(label->getText());
    for (const RefPtr<Node>& child : node->getChildren()) collectTexts(child.get(), texts);
}

/// Cards shown on their own, as the store lays them out.
class StoreCards : public WebTest {
protected:
    StoreCards() {
        sole::makeAnew<IapShopDataManage>();
        loadSheets({"camp_general_iapshop.plist", "general_ui_symbol.plist"});
    }
    ~StoreCards() override {
        // The activities belong to a shared instance and would outlast the test; an exchange bonus
        // left running would change the badges of a later one.
        ActivityManager::getInstance()->clearActivities();
        sole::makeAnew<IapShopDataManage>();
    }

    void showCard(Node* card) {
        Node* holder = Node::create();
        holder->addChild(card);
        // The touch tests use this same point as the centre of the card.
        card->setPosition({320, 568});
        driver.show(holder);
    }
    IapShopLayerCell* showTier(int tier) {
        IapShopLayerCell* card = IapShopLayerCell::create(tier, false, {});
        showCard(card);
        // The card is told its index and half of it, rounded down: tier 8 gives 7 and 3, tier 1
        // gives 0 and 0.
        card->numberSet(tier - 1, (tier - 1) / 2);
        return card;
    }
    static void runExchangeBonus(int percent) {
        auto* activity = new ActivityData;
        activity->type = ACTIVITY_DIAMOND_EXCHANGE;
        ActivityManager::getInstance()->addActivityData(activity);
        // The activity is fetched back from the manager, and the fields are set on what it hands
        // out, so the cards read these values whether or not the manager kept the object it was
        // given.
        ActivityData* held = ActivityManager::getInstance()->getActivityByType(ACTIVITY_DIAMOND_EXCHANGE);
        held->isOpen = true;
        held->num = percent;
    }
};

TEST_F(StoreCards, ATierShowsItsPriceInThePlayersCurrencyAndItsFirstPurchaseBonus) {
    const struct {
        LanguageType language;
        int tier;
        const char* price;
    } cases[] = {{LANGUAGE_CHINESE, 8, "￥648.00"}, {LANGUAGE_ENGLISH, 8, "$99.99"}, {LANGUAGE_ENGLISH, 1, "$0.99"}};
    for (const auto& c : cases) {
        // The language is set before the card is made, because the price text is chosen from it:
        // tier 8 is ￥648.00 in Chinese and $99.99 in English.
        bridge::setLanguage(c.language);
        showTier(c.tier);
        EXPECT_TRUE(driver.sees(c.price)) << c.price;
    }
    bridge::setLanguage(LANGUAGE_ENGLISH);
    showTier(1);
    EXPECT_TRUE(driver.sees("Bonus+60"));
    {
        const DBUtil::PreparingSave preparing;
        // False marks the first purchase of tier 1 as made, which takes its doubling away.
        EXPECT_TRUE(GameController::DB_setIsFirstCouponPayOne(false));
    }
    showTier(1);
    EXPECT_FALSE(driver.sees("Bonus"));
}

// While another program holds the save locked, a tier's badge stands on its first-purchase flag as the save last told
// it; a flag that the save has not told shows no badge, and the player is told why.
TEST_F(StoreCards, ATierDrawnWhileTheSaveCannotBeReadShowsItsBadgeAsTheSaveLastToldIt) {
    bridge::setLanguage(LANGUAGE_ENGLISH);
    {
        const LockedSave locked;
        showTier(1);
        EXPECT_FALSE(driver.sees("Bonus"));
        EXPECT_TRUE(driver.sees(localText(kUnreadableText)));
    }
    // This draw reads the flag from the save, which makes it the value last told.
    showTier(1);
    EXPECT_TRUE(driver.sees("Bonus+60"));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setIsFirstCouponPayOne(false));
    }
    // Nothing is checked on this card. It is drawn so that the changed flag has been read before
    // the save is locked again; the locked draw below then has a value to stand on.
    showTier(1);
    {
        const LockedSave locked;
        showTier(1);
        EXPECT_FALSE(driver.sees("Bonus")) << "bought once, as the save last told";
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
    }
}

TEST_F(StoreCards, TheCouponTabShowsTheStoresTiersAndTellsTheStoreTheSame) {
    bridge::setLanguage(LANGUAGE_ENGLISH);
    auto* screen = IapShopLayer::create(IapShopLayer::kCouponTab);
    driver.show(screen);
    settle();
    std::vector<IapShopLayerCell*> cards;
    collect(screen, cards);
    // Asserted rather than expected, because the loop below uses the card's index in both price
    // tables. Cards are collected in tier order, so card 0 is held against the first entry, that
    // of tier 1.
    ASSERT_EQ(cards.size(), priceTiers::kCount);
    for (std::size_t tier = 0; tier < cards.size(); ++tier) {
        const int amount = priceTiers::kAmounts[tier];
        std::vector<std::string> texts;
        collectTexts(cards[tier], texts);
        // A new game has bought no tier yet, so each shows its first purchase's doubling as a bonus of its amount.
        EXPECT_THAT(texts, testing::UnorderedElementsAre(fmt::format("{} Coupons", amount),
                                                         fmt::format("${}.99", priceTiers::kDollars[tier]),
                                                         fmt::format("Bonus+{}", amount)))
            << "tier " << tier + 1;
        EXPECT_FALSE(cards[tier]->locked) << "the price tiers have answered";
    }
    // What the screen tells the store is what the store credits.
    EXPECT_THAT(IapShopDataManage::getInstance()->getIapNum(), ElementsAreArray(priceTiers::kAmounts));
}

// What no flow of the game calls still does what it says: a badge only on a tier of a positive bonus, the pay overlay
// that closes input, the refill board made once, the first-purchase board that is never made, and golden goods from
// a table of ids and counts.
TEST_F(StoreCards, TheStoresUncalledOperationsDoWhatTheySay) {
    bridge::setLanguage(LANGUAGE_ENGLISH);
    auto* screen = IapShopLayer::create(IapShopLayer::kCouponTab);
    driver.show(screen);
    settle();
    std::vector<IapShopLayerCell*> cards;
    collect(screen, cards);
    ASSERT_EQ(cards.size(), priceTiers::kCount);

    // One text per tier, from the first on. "5" and "12.5" are positive and are shown as written;
    // "0", "-2" and "many" give no badge.
    screen->pullUpdata({"5", "0", "-2", "many", "12.5"});
    const std::pair<int, const char*> badges[] = {
        {0, "Bonus+5"}, {1, "Bonus+0"}, {2, "Bonus+-2"}, {3, "Bonus+many"}, {4, "Bonus+12.5"}};
    for (const auto& [tier, badge] : badges) {
        std::vector<std::string> texts;
        collectTexts(cards[tier], texts);
        // Whole texts are compared, so a first-purchase badge with another amount is not counted
        // by mistake.
        EXPECT_EQ(std::ranges::count(texts, std::string(badge)), tier == 0 || tier == 4 ? 1 : 0) << badge;
    }

    screen->startPay();
    EXPECT_TRUE(driver.sees("ui_icon_loadingcircle.png"));
    // The nodes themselves are compared, so a popup opened by the tap, or a node removed by it,
    // would show as a difference.
    const std::vector<Node*> before = driver.shownNodes();
    driver.tap(windowCentre());
    EXPECT_EQ(driver.shownNodes(), before) << "no touch goes through while paying";
    screen->endPay();
    EXPECT_FALSE(driver.sees("ui_icon_loadingcircle.png"));

    screen->updateFirstPlayBox();
    screen->updateFirstPlayBox();
    std::vector<Skeleton*> boards;
    collect(screen, boards);
    EXPECT_EQ(boards.size(), 1u) << "the refill board is made once";
    screen->firstChange();

    GoodsList goods;
    // The key of an entry becomes goods_id and its value have_num. The goods come out marked
    // golden and with a rarity of at least 3.
    IapShopLayer::createGoods(Table::of(mapOf({{"90030", 3}, {"1", 2}})), goods, 0);
    ASSERT_EQ(goods.size(), 1u) << "an id without a record is passed over";
    EXPECT_EQ(goods[0]->goods_id, 90030);
    EXPECT_EQ(goods[0]->have_num, 3);
    EXPECT_TRUE(goods[0]->gold_point);
    EXPECT_GE(goods[0]->rare, 3);
}

// Finding a label in the tree does not prove that its pixels reach the screen, so this test counts
// dark pixels in the rendered picture after scrolling the list to its end.
TEST_F(StoreCards, TheCardsAtTheFootOfTheCouponTabAreDrawn) {
    bridge::setLanguage(LANGUAGE_ENGLISH);
    auto* screen = IapShopLayer::create(IapShopLayer::kCouponTab);
    driver.show(screen);
    settle();
    std::vector<ScrollView*> lists;
    collect(screen, lists);
    ASSERT_EQ(lists.size(), 1u);
    ScrollView* list = lists.front();
    // The list must be able to scroll by more than half its window, or moving to the foot would
    // show much the same cards as the top. With a window 600 high the content has to be over 900.
    ASSERT_GT(list->getContentSize().height - list->getViewSize().height, list->getViewSize().height / 2);
    list->setContentOffset({0, 0});  // the foot of the list, the last two tiers on view
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees("6480 Coupons")) << driver.tree();

    // The list's parchment is light; the cards' words and badges are dark.
    const Image picture = driver.picture();
    const Rect area = list->getWorldBoundingBox();
    int dark = 0;
    for (int y = static_cast<int>(area.minY()); y < static_cast<int>(area.maxY()); ++y)
        for (int x = static_cast<int>(area.minX()); x < static_cast<int>(area.maxX()); ++x) {
            // World points count up from the bottom and picture rows down from the top: in a
            // picture 1136 high, y = 0 is read from row 1135. One point is taken as one pixel.
            const Color& pixel = picture.at(x, picture.getHeight() - 1 - y);  // its rows run down from the top
            // Dark means that the three channels average below 110: (100, 80, 60) adds up to 240
            // and counts, (220, 200, 160) adds up to 580 and does not.
            dark += pixel.r + pixel.g + pixel.b < 3 * 110;
        }
    EXPECT_GT(dark, 2000) << "the cards on view are drawn";
}

// The percentage is divided by 100 without a remainder, and each whole hundred beyond the first
// adds 2500 to exchange 4's own 250. So 199 still gives 250, 200 gives 250 + 2500 = 2750, and 300
// gives 250 + 5000 = 5250.
TEST_F(StoreCards, TheExchangeBonusCountsWholeHundredsAboveTheFirst) {
    const struct {
        int percent;
        const char* badge;  ///< of exchange 4, whose own bonus is 250
    } cases[] = {{100, "Bonus+250"}, {150, "Bonus+250"}, {199, "Bonus+250"}, {200, "Bonus+2750"}, {300, "Bonus+5250"}};
    for (const auto& c : cases) {
        runExchangeBonus(c.percent);
        showCard(IapCrystalCell::create(4));
        EXPECT_TRUE(driver.sees(c.badge)) << c.percent;
        // Cleared after each round, so that the next lookup by type cannot return this round's
        // activity. The last clearing also leaves none running for the card of exchange 1 below.
        ActivityManager::getInstance()->clearActivities();
    }
    showCard(IapCrystalCell::create(1));
    EXPECT_FALSE(driver.sees("Bonus")) << "no activity, no bonus of its own";
}

TEST_F(StoreCards, ALocalPackShowsWhatIsLeftOrThatItIsSoldOut) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("3001_3003_6001"));
        // The counts follow the order of the ids: 3001 was bought once of three and has 2 left,
        // 3003 once of one and is sold out, and 6001 not at all.
        ASSERT_TRUE(DataController::setPurchasedNumber("1_1_0"));
    }
    showCard(IapGiftPackageLayerCell::create(3001, {}));  // three allowed
    EXPECT_TRUE(driver.sees("2 left"));
    EXPECT_TRUE(driver.sees("Potion")) << driver.tree();
    showCard(IapGiftPackageLayerCell::create(3003, {}));  // one allowed
    EXPECT_TRUE(driver.sees("Sold out"));
    EXPECT_FALSE(driver.sees("left"));
    showCard(IapGiftPackageLayerCell::create(6001, {}));
    EXPECT_TRUE(driver.sees("Yours after your first purchase")) << "whatever its count";
    EXPECT_FALSE(driver.sees("fx-firstchargeget-hint2.png")) << "nothing bought yet";
    IapGiftPackageLayerCell* unknown = IapGiftPackageLayerCell::create(4242, {});
    // An id without a pack gives an empty card and not null, so a caller can still add and place
    // it.
    EXPECT_TRUE(unknown && unknown->getChildren().empty());
}

// While another program holds the save, a pack's card and popup show its purchases as the save last told them; where
// it has told none since the game started, they show neither what is left nor a price or a sold-out mark on a guess,
// and the player is told why.
TEST_F(StoreCards, APackDrawnWhileTheSaveCannotBeReadShowsItsPurchasesAsTheSaveLastToldThem) {
    const auto setBought = [](const char* counts) {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("3001_3003"));
        ASSERT_TRUE(DataController::setPurchasedNumber(counts));
    };
    // Made on the scene shown, as the store makes them, so that what they tell shows over them.
    const auto onScene = [this](auto make) {
        // make() runs after the empty node is shown. A notice raised while the card is being made
        // then lands on the new scene, and one left from the card before cannot be taken for it.
        driver.show(Node::create());
        auto* made = make();
        runningScene()->addChild(made);
        made->setPosition({320, 568});
        driver.step();
        return made;
    };
    const auto card = [onScene](int id) { return onScene([id] { return IapGiftPackageLayerCell::create(id, {}); }); };
    const auto popup = [this] {
        driver.show(Node::create());
        runningScene()->addChild(IapShopPacksTipsLayer::create("3001", {}));
        driver.step();
    };
    // The counts are written but no card is drawn before the lock, so within this test the save
    // has told nothing yet.
    setBought("0_0");
    {
        const LockedSave locked;
        // drawnUntold marks a card that was drawn without knowing its purchases; it is false again
        // below, where an earlier read can be used.
        EXPECT_TRUE(card(3001)->drawnUntold);
        EXPECT_TRUE(driver.sees(localText(kUnreadableText)));
        // What a guess would put on the card: a remaining count, a sold-out mark, or a price in
        // diamonds or in money.
        for (const char* guess : {"left", "Sold out", "symbol_gaming_diamond.png", "$"})
            EXPECT_FALSE(driver.sees(guess)) << guess << driver.tree();
        popup();
        EXPECT_TRUE(driver.sees(localText(kUnreadableText)));
        EXPECT_FALSE(driver.sees(localText(700123))) << driver.tree();
    }
    card(3001);
    EXPECT_TRUE(driver.sees("3 left")) << driver.tree();
    setBought("2_1");
    // Only the card of 3003 is drawn after the change, yet under the lock 3001 shows the new count
    // as well, 3 - 2 = 1 left. One read therefore tells the purchases of both packs.
    card(3003);
    {
        const LockedSave locked;
        EXPECT_FALSE(card(3001)->drawnUntold);
        EXPECT_TRUE(driver.sees("1 left")) << "as the save last told" << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
        popup();
        // The popup has to agree with the card: the same text that was missing while the count was
        // unknown now ends in 1.
        EXPECT_TRUE(driver.sees(localText(700123) + "1")) << driver.tree();
        card(3003);
        EXPECT_TRUE(driver.sees("Sold out"));
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
    }
}

// The coupon tab drawn while the save cannot be read shows no badge that the save has not told, and draws them once
// it can, without being opened again.
TEST_F(StoreCards, TheCouponTabDrawsTheBadgesThatTheSaveCouldNotTellOnceItCan) {
    bridge::setLanguage(LANGUAGE_ENGLISH);
    {
        const LockedSave locked;
        // The screen is added to a scene already shown, so that the notice it raises while being
        // made appears over it.
        driver.show(Node::create());
        runningScene()->addChild(IapShopLayer::create(IapShopLayer::kCouponTab));
        settle();
        EXPECT_TRUE(driver.sees(localText(kUnreadableText)));
        EXPECT_FALSE(driver.sees("Bonus")) << driver.tree();
        // Time for the tab to try again while the save is still locked; these attempts must not
        // end in a guessed badge.
        driver.wait(2);
        EXPECT_FALSE(driver.sees("Bonus"));
    }
    // The lock has ended with the block above and the screen was not opened again, so the badge
    // can come only from the tab drawing itself anew.
    EXPECT_TRUE(driver.until("Bonus+60", 3)) << driver.tree();
}

TEST_F(StoreCards, ALocalPackCardOpensItsPopupOnATapAndNotOnADrag) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("3001"));
        ASSERT_TRUE(DataController::setPurchasedNumber("0"));
    }
    auto* card = IapGiftPackageLayerCell::create(3001, {});
    showCard(card);
    const auto popups = [] {
        std::vector<IapShopPacksTipsLayer*> shown;
        collect(runningScene(), shown);
        return shown.size();
    };
    // The handlers are called directly with a start and a current location; the distance between
    // the two decides between tap and drag, here 12 points against 4.
    const Vec2 centre{320, 568};
    EXPECT_FALSE(card->onTouchBegan({.location = {5, 5}, .start = {5, 5}})) << "off the card";
    ASSERT_TRUE(card->onTouchBegan({.location = centre, .start = centre}));
    card->onTouchMoved({.location = centre + Vec2{0, 12}, .start = centre});
    card->onTouchEnded({.location = centre + Vec2{0, 12}, .start = centre});
    EXPECT_EQ(popups(), 0u) << "a drag scrolls the list";
    ASSERT_TRUE(card->onTouchBegan({.location = centre, .start = centre}));
    card->onTouchMoved({.location = centre + Vec2{0, 4}, .start = centre});
    card->onTouchEnded({.location = centre + Vec2{0, 4}, .start = centre});
    EXPECT_EQ(popups(), 1u);
}

// Every kind of card answers a touch by its own handlers, as the player meets them in the store's lists: only on the
// card inside the list's window, its picture grown while pressed, a tap acting and a drag of 10 points or more not.
TEST_F(StoreCards, EveryCardTakesATapOnItselfInsideTheListWindowAndLetsADragScrollTheList) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("3001"));
        ASSERT_TRUE(DataController::setPurchasedNumber("0"));
    }
    // Agreeing to the purchase lets the coupon tier open its overlay; a refusal would leave
    // nothing to see after the tap.
    bridge::define(purchases::kPlatformClass, "purchase", [](const bridge::Arguments&) { return Value(true); });
    const auto serverPack = [] {
        auto pack = std::make_shared<GiftPackageData>();
        pack->id = 7002;
        pack->soldtype = "coupon";
        pack->price = 10;
        pack->icon = "ui_iapshop_icon_reel02.png";
        return pack;
    };
    const struct {
        const char* kind;
        std::function<StoreCard*()> make;
        // The scale that the picture has while pressed, not a factor on its resting scale.
        float pressedScale;
        const char* opens;  ///< what a tap shows
    } cards[] = {
        {"local pack", [] { return IapGiftPackageLayerCell::create(3001, {}); }, 1.1f, "IapShopPacksTipsLayer"},
        {"server pack", [&] { return IapWebGiftPackageLayerCell::create(serverPack(), {}); }, 1.1f,
         "IapShopWebPacksTipsLayer"},
        {"coupon tier", [] { return IapShopLayerCell::create(1, false, {}); }, 1.1f, "PayStatusLayer"},
        {"exchange", [] { return IapCrystalCell::create(1); }, 0.8f, "TipsLayer"},
    };
    // The scales of the nodes under a card, to find the picture that a press grows.
    const auto scales = [](Node* card) {
        // The list holds plain pointers, so it may be used only while its card is alive, and has
        // to be taken again after fresh() has shown another one.
        std::vector<std::pair<Node*, float>> all;
        std::function<void(Node*)> walk = [&](Node* node) {
            all.emplace_back(node, node->getScale());
            for (const RefPtr<Node>& child : node->getChildren()) walk(child.get());
        };
        walk(card);
        return all;
    };
    const auto grown = [](const std::vector<std::pair<Node*, float>>& before) {
        std::vector<float> now;
        // Any changed scale is collected, not just a larger one. Comparing the result with a
        // single value therefore also shows that exactly one node under the card reacts to the
        // press.
        for (const auto& [node, scale] : before)
            if (node->getScale() != scale) now.push_back(node->getScale());
        return now;
    };
    const Vec2 centre{320, 568};
    const auto at = [](Vec2 point) { return Touch{.location = point, .previous = point, .start = point}; };
    for (const auto& c : cards) {
        SCOPED_TRACE(c.kind);
        // Gives a new card at rest for each part, so that what an earlier tap opened is not
        // mistaken for the result of the next. A coupon tier refuses touches until the price tiers
        // have answered; without the store around it nobody unlocks it, so the test does.
        const auto fresh = [&] {
            StoreCard* card = c.make();
            showCard(card);
            if (auto* tier = dynamic_cast<IapShopLayerCell*>(card)) {
                EXPECT_FALSE(card->onTouchBegan(at(centre))) << "the price tiers are not known yet";
                tier->locked = false;
            }
            return card;
        };
        StoreCard* card = fresh();
        EXPECT_FALSE(card->onTouchBegan(at({5, 5}))) << "off the card";
        // The two touches below lie 48 and 46 points under the card's centre. The lower edge of
        // the list's window runs between them, so the first is refused and the second taken.
        card->setPosition({320, 200});  // its foot under the store's frame, below the list's window
        EXPECT_FALSE(card->onTouchBegan(at({320, 152})));
        ASSERT_TRUE(card->onTouchBegan(at({320, 154})));
        card->onTouchEnded(at({320, 154}));
        driver.step();
        EXPECT_TRUE(driver.sees(c.opens)) << driver.tree();

        card = fresh();
        const auto rest = scales(card);
        ASSERT_TRUE(card->onTouchBegan(at(centre)));
        EXPECT_THAT(grown(rest), ElementsAreArray({c.pressedScale})) << "the picture grows while pressed";
        // Exactly 10 points already count as a drag, while the 9.9 used further down are still a
        // tap.
        card->onTouchMoved(at(centre + Vec2{0, 10}));
        card->onTouchEnded(at(centre + Vec2{0, 10}));
        EXPECT_THAT(grown(rest), testing::IsEmpty()) << "and goes back";
        driver.step();
        EXPECT_FALSE(driver.sees(c.opens)) << "a drag of 10 points scrolls the list";
        // The same card is pressed again without being renewed, so a finished drag must leave
        // nothing behind that blocks the next tap.
        ASSERT_TRUE(card->onTouchBegan(at(centre)));
        card->onTouchMoved(at(centre + Vec2{0, 9.9f}));
        card->onTouchEnded(at(centre + Vec2{0, 9.9f}));
        driver.step();
        EXPECT_TRUE(driver.sees(c.opens)) << "a tap";

        // The same through the window's touches.
        card = fresh();
        const auto shown = scales(card);
        // Until here the handlers were called directly. The driver's drag and tap also cover the
        // way from the window to the card, such as a touch being swallowed before it arrives.
        driver.drag(centre, centre + Vec2{0, 60});
        EXPECT_FALSE(driver.sees(c.opens));
        EXPECT_THAT(grown(shown), testing::IsEmpty());
        driver.tap(centre);
        driver.step();
        EXPECT_TRUE(driver.sees(c.opens));
    }
}

// Two steps of a buy are called on their own: sentReward() announces the goods, and switchIapKey()
// goes to the platform. Neither may change the diamonds or the purchase counts in the save.
TEST_F(StoreCards, ALocalPackCardTellsTheStoreItsGoodsAreDueAndBuysOnTheStoreOnlyAMoneyPack) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("3001_102001_3003"));
        ASSERT_TRUE(DataController::setPurchasedNumber("0_0_0"));
        // Adds the difference, so the total is 500 whatever a new game starts with: from 120 it
        // would add 380.
        ASSERT_TRUE(GameController::addDiamond(500 - GameController::getDiamond(DataController::DB_NAME)));
    }
    std::vector<int> bought;
    bridge::define(purchases::kPlatformClass, "purchase", [&bought](const bridge::Arguments& arguments) {
        bought.push_back(arguments.at(0).asInt());
        return Value(true);
    });
    Node* holder = Node::create();
    std::vector<IapGiftPackageLayerCell*> cards;
    // The cards may lie on top of one another, since their methods are called directly and no
    // touch has to find them.
    for (const int pack : {3001, 102001, 3003})
        cards.push_back(place(holder, IapGiftPackageLayerCell::create(pack, {}), {320, 568}));
    driver.show(holder);
    std::vector<std::string> posted;
    for (const char* name : {"IAP_SENT_REWARD", "IAP_REFRESH_LAYER", "IAP_TIPS_LAYER_CLOSE"})
        runningScene()->listen(name, [&posted, name](const Event& event) {
            posted.push_back(std::string(name) + (event.payload ? " " + std::to_string(event.value<int>()) : ""));
        });
    const auto overlays = [] {
        std::vector<PayStatusLayer*> shown;
        collect(runningScene(), shown);
        std::vector<int> zOrders;
        for (const PayStatusLayer* overlay : shown) zOrders.push_back(overlay->getZOrder());
        // Returning the z-orders lets one comparison check both that a single overlay is open and
        // that it lies at 1001.
        return zOrders;
    };

    for (IapGiftPackageLayerCell* card : cards) card->sentReward();
    EXPECT_THAT(posted, testing::ElementsAre("IAP_SENT_REWARD 3001", "IAP_SENT_REWARD 102001", "IAP_SENT_REWARD 3003"))
        << "the goods are announced, and nothing is bought";
    EXPECT_TRUE(overlays().empty());
    EXPECT_TRUE(bought.empty());
    // The test's listener merely records the announcements, so the balance would have moved only
    // if the card itself had charged or credited something.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 500);
    EXPECT_EQ(DataController::getPurchasedNumber(), "0_0_0");

    for (IapGiftPackageLayerCell* card : cards) card->switchIapKey();
    EXPECT_THAT(bought, testing::ElementsAre(102001)) << "only the money pack is bought on the platform";
    EXPECT_THAT(overlays(), testing::ElementsAre(1001));
    // Still the three announcements from before: going to the platform posts none of the listened
    // events.
    EXPECT_EQ(posted.size(), 3u);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 500);
    EXPECT_EQ(DataController::getPurchasedNumber(), "0_0_0");
}

TEST_F(StoreCards, ABuyEndsOnThePlatformOnlyForAPackSoldForMoney) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setAllPackagesId("102001_11001"));
        ASSERT_TRUE(DataController::setPurchasedNumber("0_0"));
    }
    std::vector<int> bought;
    bridge::define(purchases::kPlatformClass, "purchase", [&bought](const bridge::Arguments& arguments) {
        bought.push_back(arguments.at(0).asInt());
        return Value(true);
    });
    // Follows the player's way: a tap on the card opens the popup, and the popup's button buys.
    // With cardGone the card is destroyed between the two steps.
    const auto buyThroughThePopup = [this](int pack, bool cardGone = false) {
        auto* card = IapGiftPackageLayerCell::create(pack, {});
        showCard(card);
        const Vec2 centre{320, 568};
        ASSERT_TRUE(card->onTouchBegan({.location = centre, .start = centre}));
        card->onTouchEnded({.location = centre, .start = centre});
        driver.step();
        if (cardGone) {
            // A weak reference does not keep the card alive, so its being empty proves that the
            // card is really gone and that the purchase below is made without it. The plain
            // pointer must not be used after this.
            const WeakRef<IapGiftPackageLayerCell> weak(card);
            card->getParent()->removeFromParent();
            driver.step();
            ASSERT_FALSE(weak);
        }
        Node* buy = driver.find("ui_iapshop_btn_tips");
        ASSERT_TRUE(buy) << driver.tree();
        driver.tap(buy);
        driver.step();
    };
    buyThroughThePopup(11001);  // a pack of no price
    EXPECT_TRUE(bought.empty());
    EXPECT_FALSE(driver.sees("PayStatusLayer"));
    buyThroughThePopup(102001);
    EXPECT_THAT(bought, testing::ElementsAre(102001));
    EXPECT_TRUE(driver.sees("PayStatusLayer"));
    // The popup has to hold all it needs for the purchase, as it may outlive the card that opened
    // it.
    buyThroughThePopup(102001, true);
    EXPECT_THAT(bought, testing::ElementsAre(102001, 102001)) << "the store redrew its tab under the popup";

    // A server pack's card: its goods announced by its id; bought on the platform only when sold for money directly.
    bought.clear();
    Node* holder = Node::create();
    std::vector<IapWebGiftPackageLayerCell*> cards;
    int id = 7001;
    // The ids run on in this order: 7001 is sold for money directly, 7002 for coupons and 7003 is
    // a gift. All three are announced, but the platform is asked for 7001 alone.
    for (const char* soldType : {"direct", "coupon", "gift"}) {
        auto pack = std::make_shared<GiftPackageData>();
        pack->id = id++;
        pack->soldtype = soldType;
        pack->limitnum = 1;
        cards.push_back(place(holder, IapWebGiftPackageLayerCell::create(pack, {}), {320, 568}));
    }
    driver.show(holder);
    std::vector<int> announced;
    // Listens on the scene that runs once the holder is shown, before the first card announces its
    // goods.
    runningScene()->listen("IAP_WEB_PACKAGE_SENT_REWARD",
                           [&announced](const Event& event) { announced.push_back(event.value<int>()); });
    for (IapWebGiftPackageLayerCell* card : cards) {
        card->sentReward();
        card->switchIapKey();
    }
    EXPECT_THAT(announced, testing::ElementsAre(7001, 7002, 7003));
    EXPECT_THAT(bought, testing::ElementsAre(7001));
}

}  // namespace
