/*
 * Plays through the shops of the town: the camp's goods, the potion counter beside them and the
 * dream shop, with its own stock and crystals. Tests open a counter through the town's touch
 * boxes, then buy, sell, renew the stock or watch a video for a discount. Stock lives both in the
 * shop manager and in the save, so a test that asks what was kept empties or rereads the manager's
 * list first, or enters the town anew. Preparations that write to the save sit in short scopes of
 * their own, closed before play goes on.
 */
#include <algorithm>

#include "Layer/shell/LoadingLayer.h"
#include "Layer/shops/CampShopLayer.h"
#include "Layer/shops/DLShopLayer.h"
#include "data/HeroData.h"
#include "engine/core/Clock.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "tests/Layer/shops/ShopTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/VideoCounts.h"
#include "tests/support/WebPeer.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

// Ids of texts, to be looked up and not compared as numbers. The refresh question also takes the
// price, as in localText(kPaidRefreshQuestion, 150).
constexpr int kPaidRefreshQuestion = 700029, kTooFewCrystals = 700103;
constexpr int kEmptyStock = 521067, kFreeRefreshText = 521066;

// Joins the shop gestures of ShopTest to the town, and adds the ways to each counter and into a
// dungeon.
class TownShops : public ShopTest<TownTest> {
protected:
    static constexpr const char* kPotionCounter = "toucharea_left";
    static constexpr const char* kGoodsPage = "toucharea_middle";

    void open(const char* counter) {
        turnTo(TOWNS_BUILDING::Shop);
        // The building's menu may still be up from an earlier visit, so its box is tapped only
        // when the menu is missing.
        if (!driver.sees("PopUpMenu")) tapBox("bound_1");
        tapBox(counter);
        awaitShop();
    }

    void showDreamGate() {
        // Returning early lets a test call this ahead of openDreamShop, which then writes nothing
        // and leaves the town as it stands.
        if (driver.sees("TownsDreamTolmLayer")) return;
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setUnlockTolmMode(TOLM_MODE_DREAM));
        }
        // The town is entered again after the mode has been unlocked, so that it is built with the
        // gate open.
        enterTown();
        tapBox("bound_5");
        driver.wait(3);
    }
    void openDreamShop() {
        showDreamGate();
        tapBox("bound_3");
        awaitShop();
    }

    void enterDungeon() {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(2001));
        }
        // Goes through the loading layer, so the run starts with whatever the town has prepared
        // for it.
        LoadingLayer::start(LOADING_TYPE::EnterDungeon);
        ASSERT_TRUE(driver.until("GameLayer"));
        driver.wait(1);
    }

    /// Presses the refresh button and waits for the server.
    void refresh() {
        press("toucharea");
        // The black cover stands over the screen while the server is asked, so its going marks the
        // answer. The half second after it lets a question or message appear.
        ASSERT_TRUE(driver.until([this] { return !driver.sees("ui_tolmshop_banner_blackcover.png"); }));
        driver.wait(0.5f);
    }

    // Lists have_id and not goods_id, so two stocks are equal only if they hold the same pieces in
    // the same order.
    static std::vector<int> serials(const GoodsList& stock) {
        std::vector<int> found;
        for (const GoodsData* goods : stock) found.push_back(goods->have_id);
        return found;
    }
    static const GoodsList& camp() { return shops().campShopGoods; }

    // The potions stand 81 units apart, starting at x = 95: index 2 is tapped at x = 257.
    void selectPotion(int index) { driver.tap(Vec2{95 + 81 * index, 960}); }
    // Goes by the absence of the disabled picture, so it is true also where no potion counter is
    // open.
    bool canDrink() { return !driver.sees("ui_shop_btn_drink_disable.png"); }
};

TEST_F(TownShops, EquipmentLeavesTheCampForGoodAndItemsUntilTheNextVisit) {
    open(kGoodsPage);
    // RefPtr keeps both goods alive after the rare one is bought and after the list is cleared
    // further down.
    const RefPtr<GoodsData> rare = camp().front(), item = camp()[2];
    ASSERT_TRUE(item->asItem());
    setGold(2 * item->price);
    setDiamonds(rare->diamondPrice);

    buy(rare->goods_id);
    const int before = bag().getUseItemNum(item->goods_id);
    buy(item->goods_id);
    // The purse holds gold for two, but the item is sold out after the first. One price is left
    // over and the bag has gained one, while the ware keeps its place on the shelf.
    buy(item->goods_id);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(gold(), item->price);
    EXPECT_EQ(bag().getUseItemNum(item->goods_id), before + 1);
    EXPECT_TRUE(isOnShelf(item->goods_id));

    const std::vector<int> stock = serials(camp());
    EXPECT_EQ(stock.size(), 6u);
    closeShop();
    // Empties memory so that the stock compared below has to come from the save.
    shops().campShopGoods.clear();
    enterTown();
    open(kGoodsPage);
    EXPECT_EQ(serials(camp()), stock);
    EXPECT_EQ(camp()[2]->have_num, 1);
    EXPECT_EQ(gold(), item->price);
    ASSERT_TRUE(held(rare->goods_id));

    const int worth = held(rare->goods_id)->sell_price;
    // The rare piece was paid for in diamonds, but selling it back pays its sell_price in gold.
    dragFromBag(rare->goods_id, kOnCounter);
    EXPECT_EQ(gold(), item->price + worth);
}

TEST_F(TownShops, TheCampsStockOutlastsARunWhicheverWayItEnds) {
    shops().initCampData();
    const std::vector<int> stock = serials(camp());
    // One run is kept and the other given up. Both are committed as ended before the town loads,
    // and the camp must show the same serials after each.
    for (const LOADING_TYPE end : {LOADING_TYPE::KeepRun, LOADING_TYPE::GiveUpRun}) {
        enterDungeon();
        ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::EndOfRun));
        LoadingLayer::start(end);
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        shops().initCampData();
        EXPECT_EQ(serials(camp()), stock);
    }
}

TEST_F(TownShops, AWareWithBothPricesIsShownAndSoldForGold) {
    open(kGoodsPage);
    const RefPtr<GoodsData> ware = camp().back();
    // Set on the live goods after the shop has opened. 987 is odd enough that finding it on the
    // screen would mean that the diamond price is shown.
    ware->diamondPrice = 987;
    setGold(ware->price);
    // Diamonds would suffice as well: a purchase with them would leave 13, so the untouched 1000
    // shows that gold was taken.
    setDiamonds(1000);
    driver.tap(worldPositionOf(offered(ware->goods_id)));
    EXPECT_TRUE(driver.sees(ware->getDes()));
    EXPECT_FALSE(driver.sees("987"));
    buy(ware->goods_id);
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(diamonds(), 1000);
}

TEST_F(TownShops, ARenewalIsFreeEveryFourHoursAndCostsDiamondsBetween) {
    open(kGoodsPage);
    // One diamond short of the 150 that a renewal costs between the free ones.
    setDiamonds(149);
    std::vector<int> stock = serials(camp());
    // Compares the last noted serials with the present ones and notes the present ones in the same
    // step, so a second call without a renewal between gives false.
    const auto renewed = [&] { return std::exchange(stock, serials(camp())) != serials(camp()); };
    refresh();
    EXPECT_TRUE(renewed());
    driver.wait(2);
    // The last digit is left out because the seconds shown depend on how long the renewal took.
    EXPECT_TRUE(driver.sees("03:59:5"));
    // Seven wares with a cell and a price tag each; more would mean that parts of the old row were
    // left behind.
    EXPECT_EQ(row().getChildren().size(), 14u);
    EXPECT_TRUE(isOnShelf(camp().back()->goods_id));

    refresh();
    EXPECT_TRUE(driver.sees(localText(kPaidRefreshQuestion, 150)));
    answer(true);
    EXPECT_TRUE(says(kTooFewDiamondsText));
    answer(false);
    EXPECT_FALSE(renewed());

    setDiamonds(150);
    refresh();
    answer(true);
    EXPECT_TRUE(renewed());
    EXPECT_EQ(diamonds(), 0);

    // The purse is at 0, so the next renewal can succeed only by being free again.
    clock::advance(TownShopLayer::kRefreshPeriod);
    refresh();
    EXPECT_TRUE(renewed());
}

TEST_F(TownShops, ARenewalThatTheSaveCouldNotTimeIsNotAskedForUntilItCan) {
    open(kGoodsPage);
    // Uses up the free renewal, so that the next one would have to be paid for and the question
    // about the price would be due.
    refresh();
    // The shop opens anew while another program holds the save: it never read when its stock was last renewed.
    closeShop();
    {
        const LockedSave locked;
        open(kGoodsPage);
        const std::vector<int> stock = serials(camp());
        // With the time of the last renewal unread, the price can be neither asked nor waived: the
        // player gets the message about the save, and the stock stays.
        refresh();
        EXPECT_FALSE(driver.sees(localText(kPaidRefreshQuestion, 150))) << driver.tree();
        EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
        answer(true);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
        EXPECT_EQ(serials(camp()), stock);
    }
    setDiamonds(150);
    // The shop has not been opened again since the lock went, so this press itself has to learn
    // the time from the save before it asks for 150.
    refresh();
    EXPECT_TRUE(driver.sees(localText(kPaidRefreshQuestion, 150))) << driver.tree();
}

TEST_F(TownShops, TheCampOpenedWhileTheSaveCannotBeReadDrawsNoStockOfItsOwn) {
    open(kGoodsPage);
    const std::vector<int> saved = serials(camp());
    ASSERT_FALSE(saved.empty());
    closeShop();
    // Once with the stock that memory last read, once with none read yet.
    for (const bool forgotten : {false, true}) {
        if (forgotten) shops().campShopGoods.clear();
        // Taken after the clearing, so in the second round it is empty and the locked shop must
        // stay empty too instead of drawing new goods.
        const std::vector<int> held = serials(camp());
        {
            const LockedSave locked;
            open(kGoodsPage);
            EXPECT_EQ(serials(camp()), held) << forgotten;
            EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
            answer(true);
            EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
            closeShop();
        }
        open(kGoodsPage);
        // Had the shop drawn and stored goods under the lock, the serials would no longer be those
        // noted at the start.
        EXPECT_EQ(serials(camp()), saved) << forgotten;
        EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
        closeShop();
    }
}

// A counter opened while another program holds the save, on a game that has not read it yet, shows no price of a
// renewal, no count-down and no bare shelves on a guess, and tells the player once; once the lock has gone it shows,
// without being opened again, the free renewal and the stock that the save holds. The dream's purse stays the dream's.
TEST_F(TownShops, ACounterThatTheSaveHasNotToldShowsNothingOnAGuessAndIsDrawnOnceItCan) {
    for (const bool dream : {false, true}) {
        // Unlocking the dream writes to the save, so it has to happen before the lock. Inside it,
        // openDreamShop finds the gate already shown.
        if (dream) showDreamGate();
        {
            const LockedSave locked;
            dream ? openDreamShop() : open(kGoodsPage);
            EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << dream << driver.tree();
            answer(true);
            EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
            // Leaves time for the counter to try the save again, which must not bring up a second
            // message.
            driver.wait(2);
            EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
            // What a counter would show if it took unread values for real ones: a price, a free
            // renewal, a fresh count-down or an empty stock.
            for (const std::string& guess : {std::string("150"), localText(kFreeRefreshText), std::string("04:00:00"),
                                             std::string("03:59:5"), localText(kEmptyStock)})
                EXPECT_FALSE(driver.sees(guess)) << dream << ' ' << guess;
            EXPECT_TRUE(row().getCells().empty()) << dream;
            if (dream) EXPECT_TRUE(driver.sees("ui_banner_itemlist_dreamcrystal.png")) << driver.tree();
        }
        // Nothing is tapped here: the open counter has to notice by itself that the save can be
        // read.
        driver.wait(1.5f);
        EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
        EXPECT_TRUE(driver.sees(localText(kFreeRefreshText))) << dream << driver.tree();
        EXPECT_FALSE(driver.sees("150")) << dream;
        if (dream) {
            EXPECT_TRUE(says(kEmptyStock)) << "the save's dream stock is empty until the floors open it";
        } else {
            ASSERT_FALSE(camp().empty());
            EXPECT_TRUE(isOnShelf(camp().front()->goods_id));
            EXPECT_FALSE(says(kEmptyStock));
        }
        closeShop();
    }
}

// A first visit opened while the save cannot be read explains trading once the box that says so has been answered: the
// guide would stop the box under it, which could then be answered no more.
TEST_F(TownShops, TheFirstVisitsGuideWaitsForTheBoxOfTheLockedSave) {
    for (const int step : {1000002, 1000003}) DataController::setIsFinishGuide(step, false);
    // Held until the test ends, so the guide must come because the box was answered and not
    // because the lock went.
    const LockedSave locked;
    open(kGoodsPage);
    // Long enough for the guide to have appeared if it did not wait.
    driver.wait(1.5f);
    EXPECT_TRUE(driver.sees(localText(kUnreadableText))) << driver.tree();
    EXPECT_FALSE(driver.sees("NoviceGuideLayer"));
    answer(true);
    driver.wait(1);
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
    EXPECT_TRUE(driver.sees("NoviceGuideLayer"));
}

TEST_F(TownShops, NothingIsRenewedWithoutTheServersTime) {
    open(kGoodsPage);
    const std::vector<int> stock = serials(camp());
    // No reply is set up on it, so the request for the time brings none. The button is pressed
    // directly, because refresh would wait for the cover and not for this message.
    WebPeer server;
    press("toucharea");
    EXPECT_TRUE(driver.until(localText(kNoServerTimeText)));
    EXPECT_EQ(serials(camp()), stock);
    // The time of renewal stays at 0, so the attempt has not used up the free one.
    EXPECT_EQ(GameController::getRefreshShopTime(), 0);
}

TEST_F(TownShops, AVideoDiscountsTheStockButNotOnceTheShopIsGone) {
    open(kGoodsPage);
    const int full = camp().back()->price, seen = DataController::getADShopNum();
    press("ui_shop_btn_free.png");
    // Takes the shop away while the video is still running, so that its end finds no shop to
    // discount.
    shop()->removeFromParent();
    driver.wait(3);
    EXPECT_EQ(camp().back()->price, full);
    EXPECT_EQ(DataController::getADShopNum(), seen) << "counted without its discount";

    enterTown();
    open(kGoodsPage);
    // Fixes the random draw on the first choice, the one that halves the price.
    alwaysDraw(0);
    press("ui_shop_btn_free.png");
    ASSERT_TRUE(driver.until("50%"));
    EXPECT_EQ(camp().back()->price, full / 2);
    EXPECT_EQ(DataController::getADShopNum(), seen + 1);
}

// A video watched once the lock under which the camp opened has gone gives its discount with its count, also where
// the save holds no stock yet: the stock is drawn for it.
TEST_F(TownShops, AVideoWatchedAfterTheLockGivesTheDiscountThatItCounts) {
    {
        const LockedSave locked;
        open(kGoodsPage);
        answer(true);
    }
    alwaysDraw(0);
    const int seen = DataController::getADShopNum();
    for (const bool withoutStock : {false, true}) {
        if (withoutStock) {
            {
                // The saved stock and the list in memory are both emptied, so the discount has no
                // goods to go on until new ones are drawn.
                const DBUtil::PreparingSave preparing;
                ASSERT_TRUE(shops().clearCampSaveData());
            }
            shops().campShopGoods.clear();
            shop()->updateShop(false);
            // The tag from the first round must be gone, or the wait below would be met before the
            // second video had done anything.
            ASSERT_FALSE(driver.sees("50%"));
        }
        press("ui_shop_btn_free.png");
        ASSERT_TRUE(driver.until("50%")) << withoutStock << driver.tree();
        // The bool adds the second video: seen + 1 in the first round, seen + 2 in the second.
        EXPECT_EQ(DataController::getADShopNum(), seen + 1 + withoutStock);
        // Rereads the stock, so the discounts checked are those in the save. A discount of 5 is
        // what the shop shows as 50%.
        shops().readCampSaveData();
        ASSERT_FALSE(camp().empty()) << withoutStock;
        for (const GoodsData* goods : camp()) EXPECT_EQ(goods->discount, 5) << withoutStock;
    }
}

TEST_F(TownShops, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsTheVideoExactlyWhenItsDiscountIsKept) {
    open(kGoodsPage);
    alwaysDraw(0);
    const int seen = DataController::getADShopNum();
    // Interrupts the video's reward at one file change after another. After each kill the count
    // must have risen exactly when the discount is there.
    const int kills = killAtEveryFileChange(
        [this] {
            press("ui_shop_btn_free.png");
            driver.wait(1);
        },
        [seen] {
            return countedExactlyWhenGiven(seen, DataController::getADShopNum, [] {
                // The stock is read from the save before it is judged, since memory would not tell
                // what outlived the kill.
                shops().readCampSaveData();
                return camp().front()->discount != GoodsData::kFullPrice;
            });
        });
    // Fewer kills would mean that some of the changes that make up the reward were never
    // interrupted.
    EXPECT_GE(kills, 3);
}

TEST_F(TownShops, ABoostIsDrunkOnceAndLastsIntoTheDungeon) {
    const auto boosted = [] {
        return std::ranges::any_of(TolmBuffManager::getInstance()->heroBuffs,
                                   [](const auto& buff) { return buff->id == 5090001; });
    };
    bag().drinkItem(gain(110020));
    open(kPotionCounter);
    EXPECT_FALSE(canDrink());
    // One short of the 100 that this potion costs.
    setDiamonds(99);
    selectPotion(2);
    press("ui_shop_btn_drink.png");
    EXPECT_TRUE(says(kTooFewDiamondsText));
    answer(false);
    EXPECT_FALSE(boosted());

    setDiamonds(200);
    // The refusal leaves the potion selected, so it is enough to press again; 200 less 100 leaves
    // 100.
    press("ui_shop_btn_drink.png");
    EXPECT_EQ(diamonds(), 100);
    EXPECT_FALSE(canDrink());
    selectPotion(3);
    EXPECT_FALSE(canDrink());
    EXPECT_TRUE(driver.sees("ui_shop_icon_consumed.png"));
    // x = 419 is index 4 by the pitch of selectPotion. Dragging the potion to the bag selects it
    // but must not put it there, since potions at this counter are drunk on the spot.
    driver.drag({419, 960}, {419, 150});
    EXPECT_TRUE(canDrink());
    EXPECT_FALSE(held(110030));

    closeShop();
    enterDungeon();
    EXPECT_TRUE(boosted());
}

TEST_F(TownShops, TheRuneBookAsksFirstAndRefundsTheRunes) {
    SkillManager& skills = *SkillManager::getInstance();
    {
        const DBUtil::PreparingSave preparing;
        skills.unlockRunes(kNormal, skills.getRunesData(3001));
    }
    // Noted after the rune is unlocked, so a higher score later can come only from the refund.
    const int score = game().getRunesScore(kNormal);
    open(kPotionCounter);
    {
        const DBUtil::PreparingSave preparing;
        // The dream is chosen with the counter already open, yet the runes must be refunded to the
        // normal mode, where they were spent.
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
    }
    setDiamonds(300);
    selectPotion(1);
    press("ui_shop_btn_drink.png");
    // Answering no must cost nothing; the same press answered with yes then takes all 300
    // diamonds.
    answer(false);
    EXPECT_EQ(diamonds(), 300);
    press("ui_shop_btn_drink.png");
    answer(true);
    EXPECT_EQ(diamonds(), 0);
    EXPECT_GT(game().getRunesScore(kNormal), score);
}

TEST_F(TownShops, TheDreamShopOpensWithProgressAndTakesCrystals) {
    openDreamShop();
    EXPECT_TRUE(says(kEmptyStock));
    // The dream stock follows the floors reached, so it takes both this and a renewal to fill the
    // shelves.
    reachFloor(100);
    refresh();
    driver.wait(2);
    EXPECT_FALSE(says(kEmptyStock));
    EXPECT_GT(GameController::getDreamShopTime(), 0);
    // The dream shop keeps a renewal time of its own; the camp's stays at 0 and its free renewal
    // is still due.
    EXPECT_EQ(GameController::getRefreshShopTime(), 0);

    const RefPtr<GoodsData> ware = shops().dlPointShopGoods[1];
    ASSERT_TRUE(ware->wasEquipment());
    {
        const DBUtil::PreparingSave preparing;
        // One crystal short of the price. The single one added later makes it exact, so the score
        // ends at 0.
        EXPECT_TRUE(GameController::addDreamScore(ware->pointPrice - 1));
    }
    buy(ware->goods_id);
    EXPECT_TRUE(says(kTooFewCrystals));
    answer(true);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDreamScore(1));
    }
    buy(ware->goods_id);
    EXPECT_EQ(GameController::getDreamScore(), 0);
    EXPECT_FALSE(offered(ware->goods_id));

    const int expected = gold() + held(ware->goods_id)->sell_price;
    dragFromBag(ware->goods_id, kOnCounter);
    EXPECT_EQ(gold(), expected);
    closeShop();
}

TEST_F(TownShops, TheSkillBookGivesThePointsBackForGood) {
    constexpr int kMight = 1001;
    SkillManager& skills = *SkillManager::getInstance();
    {
        const DBUtil::PreparingSave preparing;
        // Gives the hero experience from which skill points follow; there has to be one to spend
        // below.
        ASSERT_TRUE(HeroManager::getInstance()->addNowExp(HeroManager::create(kNormal, 3)->exp + 1));
    }
    skills.updateData(kNormal, false);
    // Noted before the upgrade, so it is the number to which the book must return.
    const int points = skills.freeSkillPoint;
    EXPECT_TRUE(skills.upgradeSkill(kNormal, skills.getSkillData(kMight)));
    ASSERT_EQ(skills.getSkillData(kMight)->skill_level, 1);

    open(kPotionCounter);
    setDiamonds(300);
    selectPotion(0);
    press("ui_shop_btn_drink.png");
    answer(true);
    EXPECT_EQ(skills.freeSkillPoint, points);
    // The town's bag button, made again for the points, stays under the counter.
    const Node* town = shop()->getParent();
    // Climbs from a node to its ancestor directly under the town and gives that one's index among
    // the town's children. The node must lie somewhere below the town, or the climb would run out
    // of parents.
    const auto placeInTown = [town](const Node* node) {
        while (node->getParent() != town) node = node->getParent();
        return std::ranges::find(town->getChildren(), node, &RefPtr<Node>::get) - town->getChildren().begin();
    };
    EXPECT_LT(placeInTown(driver.find("ui_icon_package.png")), placeInTown(shop()));
    closeShop();
    // Entering the town again shows that the level stays at 0 and is not brought back from the
    // save.
    enterTown();
    EXPECT_EQ(skills.getSkillData(kMight)->skill_level, 0);
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(TownShops, ALongDreamRowIsRenewedWithoutWaitingForWhatIsOutOfSight) {
    reachFloor(100, 3);
    openDreamShop();
    const GoodsList& stock = shops().dlPointShopGoods;
    // The row has to be longer than the screen, so that the drag below can push its first cells
    // out of sight.
    ASSERT_GT(stock.size(), 20u);
    driver.drag({520, 945}, {120, 945});
    ASSERT_LT(row().getPositionX(), -300);

    refresh();
    driver.wait(2);
    // The renewed row must be back at its start. stock is a reference, so the checks that follow
    // see the new goods.
    EXPECT_EQ(row().getPositionX(), 0);
    EXPECT_TRUE(isOnShelf(stock.front()->goods_id));
    EXPECT_EQ(row().getChildren().size(), 2 * stock.size());
}

TEST_F(TownShops, TheRowLaysOutItsCellsOnAPitchAndSnapsToTheNearestWholeCell) {
    open(kGoodsPage);
    const GoodsList& stock = camp();
    ASSERT_EQ(stock.size(), 7u);
    // The width is 37 + 560 - 40 = 557: the margin and seven pitches, less half a pitch after the
    // last cell.
    EXPECT_EQ(row().stripSize, Size(37 + 80 * 7 - 40, 321));
    for (int i = 0; i < std::ssize(stock); ++i) {
        const GoodsView* cell = row().getCells()[i];
        EXPECT_EQ(cell->getPosition(), Vec2(37 + 80 * i, 128)) << i;
        // The price tag carries the ware's have_id as its tag and hangs 50 units below the cell.
        const Node* tag = row().getChildByTag(cell->getGoodsData()->have_id);
        ASSERT_TRUE(tag) << i;
        EXPECT_EQ(tag->getPosition(), Vec2(37 + 80 * i, 78)) << i;
    }

    // Half a pitch exactly goes back towards the start.
    const std::pair<float, float> snaps[] = {{-40, 0}, {-41, -80}, {-120, -80}, {-121, -160}, {0, 0}, {25, 25}};
    for (const auto& [from, to] : snaps) {
        // Sets the row directly and has it settle, without a drag. From -41 the nearest whole cell
        // is -80, while -40 goes back to 0; 25, before the start, is left as it is.
        row().setPositionX(from);
        row().handlePosition();
        driver.wait(0.3f);
        EXPECT_EQ(row().getPositionX(), to) << from;
    }
}

}  // namespace
