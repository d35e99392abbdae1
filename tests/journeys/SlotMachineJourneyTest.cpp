/*
 * Tests the town's slot machine, partly through its manager and partly by touches on its screens:
 * draws, payment, the running light, the weekly boxes and the coin shop. Most tests open the
 * machine, give themselves coins, aim the random source at a chosen entry and tap a play button.
 * They then compare three views of the result: the record in memory, the row in the save and what
 * the screen shows. Prizes are granted and saved when the play starts, so the light and the prize
 * box that follow must change neither. The last tests fill the bag first and check what becomes of
 * goods that do not fit.
 */
#include <fmt/format.h>
#include <algorithm>
#include <random>
#include "Layer/casino/OneArmBanditCell.h"
#include "Layer/casino/OneArmBanditLayer.h"
#include "Layer/casino/OneArmBanditRewardPreviewLayer.h"
#include "Layer/casino/OneArmBanditShopLayer.h"
#include "Layer/common/TipsLayer.h"

#include "data/ItemData.h"
#include "engine/core/Random.h"
#include "engine/render/GlContext.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/text/Label.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/casino/OneArmBanditManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/owed/OwedGoods.h"
#include "tests/support/SlotMachinePrizes.h"
#include "tests/support/TownTest.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

// Goods with which a test fills the bag until it takes no more.
constexpr int kSwordId = 10000;

OneArmBanditManager& bandit() { return *OneArmBanditManager::getInstance(); }
// Fetched at each call, so a test reads the record that is current after a play or a week's turn.
OneArmBanditData& record() { return *bandit().getCurrentOData(); }

/// The slot machine, by real touches, on a game that has gone deep enough to show its button.
class SlotMachine : public TownTest {
protected:
    void prepare() override {
        reachFloor(31);
        enterTown();
    }
    // Takes away a source that a test has aimed, so that its leftover draws do not reach the next
    // test.
    void TearDown() override { random::setSource({}); }

    // Answers null when the town shows no button or the layer did not open, so callers assert the
    // result before using it.
    OneArmBanditLayer* openMachine() {
        if (!driver.tap("ui_left_btn_Turntable.png")) return nullptr;
        driver.wait(1);
        return driver.find<OneArmBanditLayer>();
    }

    /// The die of the next `plays` draws lands on `roll`, 1 to the sum of the rates; other draws stay at random.
    static void aimDraw(int roll, int plays = 1) {
        // The source counts from 0 and the roll from 1: roll 1 is handed out as 0 and lands on the
        // first entry. Any call to the source uses up an aimed value, not just the die's, so aim
        // right before the play. The later numbers come from a fixed seed and are the same in each
        // run.
        random::setSource([roll, plays, calls = 0, rest = std::mt19937(7)]() mutable {
            return calls++ < plays ? static_cast<std::uint32_t>(roll - 1) : static_cast<std::uint32_t>(rest());
        });
    }
    // The sum is also the highest roll, which lands on the last entry, 13.
    static int totalRate() {
        int total = 0;
        for (const Table entry : bandit().treasureList) total += entry["rate"].asInt();
        return total;
    }

    // Reads the save and not the memory, unlike record(). The row must exist, since the result is
    // dereferenced unchecked.
    static sql::Row savedRow() { return *sql::firstRow("select * from one_arm_bandit where id = 1"); }

    /// Whether the light shows over a cell.
    static bool lit(const OneArmBanditCell& cell) {
        return std::ranges::any_of(cell.getChildren(), [](const RefPtr<Node>& child) {
            return child->isVisible() && child->describe().find("ui_turntable_selected") != std::string::npos;
        });
    }
};

}  // namespace

TEST_F(SlotMachine, TheLuckyCounterForcesTheJackpotAndCoinPlaysGiveItsShareAway) {
    // Two plays raise the counter from 228 to 230, the third is forced to entry 1 and puts it back
    // to 0, and the last two bring it to 2. Only four draws are aimed because the forced one asks
    // for none.
    record().lucky = 228;
    aimDraw(totalRate(), 4);  // the last entry; the forced jackpot takes no die
    const std::vector<std::string> drawn = bandit().playPaid(5).drawn;
    EXPECT_EQ(drawn, (std::vector<std::string>{"13", "13", "1", "13", "13"}));
    EXPECT_EQ(record().lucky, 2);
    EXPECT_EQ(record().weekOrder, 5);
    EXPECT_EQ(savedRow().getInt("lucky"), 2) << "saved at once";

    // Roll 1 belongs to the jackpot. A paid play gets it and the counter falls to 0; the same roll
    // in a play with coins gives entry 2 instead, and the counter goes on to 1.
    aimDraw(1);
    EXPECT_EQ(bandit().playPaid(1).drawn, std::vector<std::string>{"1"});
    EXPECT_EQ(record().lucky, 0);
    aimDraw(1);
    {
        // The guard lives for this block alone, so it covers the gift of a coin and not the play
        // under test.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 1));
    }
    EXPECT_EQ(bandit().playWithCoins(1).drawn, std::vector<std::string>{"2"}) << "the money of the machine";
    EXPECT_EQ(record().lucky, 1);
}

TEST_F(SlotMachine, APlayIsPaidByItsTableSavedBeforeTheLightRunsAndShownAfterIt) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    ASSERT_EQ(machine->getCells().size(), 13u);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 1));
    }
    driver.wait(0.2f);
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    // The first roll past entry 1's share. If that rate were 10, rolls 1 to 10 would draw entry 1
    // and roll 11 entry 2.
    aimDraw(bandit().treasureList["1"]["rate"].asInt() + 1);  // entry 2: 500 gold
    ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png"));
    // The draw was made within the tap, so the aimed source can go before the light runs.
    random::setSource({});
    EXPECT_EQ(game().getSlotMachine(TOLM_MODE_NORMAL), 0);
    // The spin state is 1 while the light runs, 0 at rest, and 2 in the pause between the plays of
    // a series.
    ASSERT_EQ(machine->getSpinState(), 1) << "the light runs";
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 500) << "granted before the light stops";
    EXPECT_EQ(savedRow().getInt("weekOrder"), 1);
    EXPECT_EQ(savedRow().getInt("lucky"), 1);

    // The coin is spent by now; a tap during the run must start nothing, and the week's count
    // would show it if it did.
    ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png"));
    EXPECT_EQ(record().weekOrder, 1) << "no second play while the light runs";
    ASSERT_TRUE(driver.until([machine] { return machine->getSpinState() == 0; }, 10));
    EXPECT_TRUE(driver.sees("TipsLayer")) << "the prize is shown";
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 500) << "and not granted twice";
}

TEST_F(SlotMachine, ThePicturesOfAPlaysPrizesAreDecodedWhileTheLightRunsBeforeTheyShow) {
    // Without a drawing context no texture can be uploaded, so there would be nothing to check.
    if (!gl::ensureContext()) GTEST_SKIP() << "no drawing context";
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    // The first piece of equipment among the prizes, whose pictures nothing has drawn: the test draws no frames.
    const MachinesFirstPiece piece = machinesFirstPiece();
    ASSERT_FALSE(piece.entry.empty());
    const int goodsId = bandit().treasureList[piece.entry]["itemID"].asInt();
    // The piece is created just to learn its icon's name and is not put in the bag.
    const std::string icon =
        EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId)->getIconName();
    const RefPtr<Texture> picture(SpriteFrameCache::find(icon)->getTexture());
    // Starts from a picture that is not uploaded, where it can be unloaded, so that finding it
    // uploaded later is the work of the play.
    if (picture->canUnload()) picture->unload();

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 1));
    }
    // The first roll of the piece's entry: one more than the rates of the entries before it.
    aimDraw(piece.ratesBefore + 1);
    ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png"));
    random::setSource({});
    driver.wait(0.5f);
    // Checked first, so that the upload is known to have come before the prize was shown.
    ASSERT_EQ(machine->getSpinState(), 1) << "the light runs";
    EXPECT_TRUE(picture->isUploaded());
}

TEST_F(SlotMachine, APlayStartsOnlyOncePaidForWithCoinsOrCoupons) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    // The second argument chooses coins or coupons. Called directly, it must refuse by itself when
    // there are no coins.
    machine->startView(1, true);
    EXPECT_EQ(machine->getSpinState(), 0) << "no coins, no play";
    EXPECT_EQ(record().weekOrder, 0);

    machine->startView(1, false);
    driver.wait(0.2f);
    EXPECT_EQ(machine->getSpinState(), 0) << "the coupons are asked for first";
    // Saying no to the coupons must leave the machine at rest, with the week's count and the gold
    // untouched.
    answer(false);
    driver.wait(0.2f);
    EXPECT_EQ(machine->getSpinState(), 0);
    EXPECT_EQ(record().weekOrder, 0);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
}

TEST_F(SlotMachine, EachPlayButtonShowsItsPriceCentred45PointsRightOfItsCurrency) {
    // The picture lies two levels below the button's node, whose children include the price, told
    // by being a label, and the currency, told by a name that begins with icon_. If either is
    // absent, both come back null and the caller skips the button.
    const auto priceOn = [this](const char* picture) {
        const Node* button = driver.find(picture)->getParent()->getParent();
        const Node *icon = nullptr, *price = nullptr;
        for (const RefPtr<Node>& child : button->getChildren()) {
            if (dynamic_cast<const Label*>(child.get())) price = child.get();
            if (child->describe().starts_with("icon_")) icon = child.get();
        }
        EXPECT_TRUE(icon && price) << picture;
        return icon && price ? std::pair{icon, price} : std::pair<const Node*, const Node*>{};
    };
    // Without coins the two buttons ask 10 and 45 coupons; with 5 coins they ask 1 and 5 coins.
    const struct {
        int coins;
        const char* icon;
        std::pair<const char*, const char*> prices;
    } cases[] = {{0, "icon_9037_reel.png", {"10", "45"}}, {5, "icon_9041_goldMedal.png", {"1", "5"}}};
    for (const auto& c : cases) {
        {
            const DBUtil::PreparingSave preparing;
            // The call adds to what is there, so it is given the difference that brings the coins
            // to the case's number.
            ASSERT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, c.coins - game().getSlotMachine(TOLM_MODE_NORMAL)));
        }
        OneArmBanditLayer* machine = openMachine();
        ASSERT_TRUE(machine);
        for (const auto& [picture, shown] : {std::pair{"ui_turntable_buy_01.png", c.prices.first},
                                             std::pair{"ui_turntable_buy_02.png", c.prices.second}}) {
            const auto [icon, price] = priceOn(picture);
            if (!icon) continue;
            EXPECT_EQ(icon->describe(), c.icon);
            EXPECT_EQ(price->describe(), shown) << picture;
            // Centres are compared in world coordinates, so neither the anchors nor the scale of
            // the nodes matter.
            const Vec2 iconAt = icon->getWorldBoundingBox().centre(), priceAt = price->getWorldBoundingBox().centre();
            EXPECT_NEAR(priceAt.x, iconAt.x + 45, 0.5) << picture << " with " << c.coins << " coins";
            EXPECT_NEAR(priceAt.y, iconAt.y, 0.5) << picture;
        }
        // Closed so that the next case opens a new machine with its own number of coins.
        machine->removeFromParent();
    }
}

TEST_F(SlotMachine, TheRingStaysFromPlayToPlayWithItsLightsPutOutAndLightsEachPrizeWon) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    // Holds references to the cells, so the comparison after a series shows that they are the same
    // objects and not equal copies built anew.
    const std::vector<RefPtr<OneArmBanditCell>> ring = machine->getCells();
    {
        const DBUtil::PreparingSave preparing;
        // Ten coins pay for the two series of five below.
        EXPECT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 10));
    }
    driver.wait(0.2f);
    const int firstRate = bandit().treasureList["1"]["rate"].asInt();
    // Entry 2 is money and entry 13 the last of the ring, so both a prize in gold and the end of
    // the ring are tried.
    const std::pair<int, std::string> plays[] = {{firstRate + 1, "2"}, {totalRate(), "13"}};
    for (const auto& [roll, entry] : plays) {
        const int gold = game().getGold(TOLM_MODE_NORMAL);
        aimDraw(roll, 5);
        ASSERT_TRUE(driver.tap("ui_turntable_buy_02.png"));
        random::setSource({});
        // State 2 and then 1 again means that the first of the five plays has stopped and the
        // second is running. The cell just won must stay lit meanwhile, and no other.
        ASSERT_TRUE(driver.until([machine] { return machine->getSpinState() == 2; }, 10)) << entry;
        ASSERT_TRUE(driver.until([machine] { return machine->getSpinState() == 1; }, 2)) << entry;
        for (const RefPtr<OneArmBanditCell>& cell : machine->getCells())
            EXPECT_EQ(lit(*cell), cell->getEntryId() == entry)
                << "after the first of five " << entry << ", cell " << cell->getEntryId();
        ASSERT_TRUE(driver.until([machine] { return machine->getSpinState() == 0; }, 20)) << entry;
        EXPECT_TRUE(driver.sees("TipsLayer")) << "the prizes are shown";
        const Table won = bandit().treasureList[entry];
        // The reward text repeats the item's number and amount once for each of the five plays,
        // joined by semicolons.
        EXPECT_EQ(bandit().lastRewardText,
                  fmt::format("{0},{1};{0},{1};{0},{1};{0},{1};{0},{1}", won["itemID"].asInt(), won["amount"].asInt()));
        if (entry == "2") EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 5 * won["amount"].asInt());
        EXPECT_EQ(machine->getCells(), ring) << "the same cells in the same order";
        for (const RefPtr<OneArmBanditCell>& cell : machine->getCells())
            EXPECT_FALSE(lit(*cell)) << "put out after " << entry << ", cell " << cell->getEntryId();
        // The prize box is closed so that the next series can tap the play button.
        ASSERT_TRUE(driver.tap("ui_tips_btn"));
        driver.wait(0.5f);
    }
}

TEST_F(SlotMachine, ItsScreensWriteToTheSaveOnlyForWhatAPlayTakesAndGives) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);  // the first opening of a week starts it in the save
    driver.back();
    driver.wait(0.5f);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addSlotMachine(TOLM_MODE_NORMAL, 1));
    }

    // Counting begins after the week's start and the coin have been written, so neither is taken
    // for a write by the screens. The counter is declared before the tap that refers to it and so
    // outlives it.
    int commits = 0;
    DiskTap disk;
    disk.afterCommit = [&commits] { ++commits; };
    machine = openMachine();
    ASSERT_TRUE(machine);
    EXPECT_EQ(commits, 0) << "the prize cells only show their goods";
    ASSERT_TRUE(driver.tap("ui_turntable_bg_03.png"));
    driver.wait(1);
    OneArmBanditShopLayer* shop = driver.find<OneArmBanditShopLayer>();
    ASSERT_TRUE(shop);
    EXPECT_EQ(commits, 0) << "nor do the coin shop's";
    shop->removeFromParent();
    // No play has been made this week, so the box is not ready and a tap shows its preview instead
    // of opening it.
    ASSERT_TRUE(driver.tap("effect_gold_baoxiang#4"));
    driver.wait(1);
    Node* preview = driver.find("OneArmBanditRewardPreviewLayer");
    ASSERT_TRUE(preview);
    EXPECT_EQ(commits, 0) << "nor the box's preview";
    preview->removeFromParent();

    ASSERT_TRUE(driver.tap("ui_turntable_buy_01.png"));
    // Coin, prize and count go into a single commit, so a game that ends here cannot keep one
    // without the others.
    EXPECT_EQ(commits, 1) << "the coin, the prize and the week's count";
    ASSERT_TRUE(driver.until([machine] { return machine->getSpinState() == 0; }, 10));
    driver.wait(1);
    EXPECT_EQ(commits, 1) << "the prize shown and the ring built again";
}

TEST_F(SlotMachine, WeeklyBoxesOpenAtTheirCountAndCloseAgainAtTheWeeksTurn) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    // 9 and 10 plays are the two sides of the first box's limit.
    record().weekOrder = 9;
    EXPECT_FALSE(bandit().canRewardWeekBoxOfId("1"));
    record().weekOrder = 10;
    EXPECT_TRUE(bandit().canRewardWeekBoxOfId("1"));
    // The count was set behind the layer's back, so the layer must be told to show the box as
    // ready.
    machine->refreshView();

    const int gold = game().getGold(TOLM_MODE_NORMAL);
    // The first box is the last of the four from the front.
    ASSERT_TRUE(driver.tap("effect_gold_baoxiang#4"));
    driver.wait(1.5f);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 3000);
    EXPECT_EQ(record().rewardBoxId, "1");
    EXPECT_FALSE(bandit().canRewardWeekBoxOfId("1")) << "once a week";
    // Ids must be compared whole: having opened box 1 does not make box 11 opened.
    EXPECT_FALSE(bandit().isRewardWeekBox("11"));
    if (driver.sees("ui_tips_btn")) ASSERT_TRUE(driver.tap("ui_tips_btn"));

    // Sunday comes; the machine learns it when it asks for the time.
    driver.passTime(7 * 24 * 3600);
    // Going away and coming back follows the jump in time; the answer about the server's time is
    // then handed to the layer directly.
    driver.enterBackground();
    driver.enterForeground();
    driver.wait(1);
    machine->httpRequestTimeServerCallback(true);
    EXPECT_EQ(record().weekOrder, 0);
    EXPECT_EQ(record().rewardBoxId, "");
    // Memory already holds the new week while the row still names box 1, since looking at the
    // machine writes nothing.
    EXPECT_EQ(savedRow().getString("rewardBoxId"), "1") << "the new week is kept with its first play, not its look";
}

TEST_F(SlotMachine, TheCoinShopSellsForItsCoins) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(driver.tap("ui_turntable_bg_03.png"));
    driver.wait(0.5f);
    OneArmBanditShopLayer* shop = driver.find<OneArmBanditShopLayer>();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->getCells().size(), 3u);
    // Key 10 comes last because keys are ordered as numbers; as text, 10 would come before 2.
    EXPECT_EQ(shop->getCells()[2]->getKey(), "10") << "in the order of their numbers";

    {
        const DBUtil::PreparingSave preparing;
        // Two coins are the elixir's exact price, so one purchase leaves none for the second
        // attempt below.
        EXPECT_TRUE(game().addHugeGoldCoin(TOLM_MODE_NORMAL, 2));
    }
    const GoodsData* elixir = shop->getCells()[1]->getGoods();
    ASSERT_TRUE(driver.tap("ui_iapshop_ware_elixir.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
    answer(true);
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("OneArmBanditShopProductDetailsLayer")) << "bought, the details close";
    ASSERT_TRUE(driver.tap("ui_tips_btn"));  // the goods received
    EXPECT_EQ(game().getHugeGoldCoin(TOLM_MODE_NORMAL), 0);
    const ItemData* bought = EquipmentManager::getInstance()->getItem(TOLM_MODE_NORMAL, elixir->goods_id, false);
    ASSERT_TRUE(bought);
    // At least three, since the bag may have held some before the purchase.
    EXPECT_GE(bought->have_num, 3);

    // With no coins left, the same button must answer with the refusal and not with the question.
    ASSERT_TRUE(driver.tap("ui_iapshop_ware_elixir.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
    EXPECT_TRUE(driver.sees("You do not have enough gold coins."));
}

TEST_F(SlotMachine, CoinsForGoodsThatTheFullBagCannotTakeGoOnlyAsThePlayerGivesThemUp) {
    OneArmBanditLayer* machine = openMachine();
    ASSERT_TRUE(machine);
    ASSERT_TRUE(driver.tap("ui_turntable_bg_03.png"));
    driver.wait(0.5f);
    EquipmentManager& bag = *EquipmentManager::getInstance();
    // Adds swords until the bag refuses one; the loop needs no body.
    while (bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, kSwordId), false)) {
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addHugeGoldCoin(TOLM_MODE_NORMAL, 2));
    }
    ASSERT_TRUE(driver.tap("ui_iapshop_ware_elixir.png"));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
    answer(true);
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees(TipsLayer::kDiscardPicture)) << "the bag-full question";
    // The purchase was agreed to, but the save is charged only once he discards the goods, so a
    // game that ends at the question costs him nothing.
    EXPECT_EQ(GameController::DB_getHugeGoldCoin(TOLM_MODE_NORMAL, false), 2)
        << "the save keeps the coins while he decides";
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    driver.wait(0.5f);
    EXPECT_EQ(GameController::DB_getHugeGoldCoin(TOLM_MODE_NORMAL, false), 0) << "given up, as the question warns";
    EXPECT_FALSE(driver.sees("OneArmBanditShopProductDetailsLayer"));
}

TEST_F(SlotMachine, APaidPlaysPrizesThatDoNotFitStayOwedUntilTheyAreInTheBag) {
    EquipmentManager& bag = *EquipmentManager::getInstance();
    while (bag.addEquipmenOrItem(TOLM_MODE_NORMAL, bag.createEquipmentOrItem(TOLM_MODE_NORMAL, 10000), false)) {
    }
    const int owedBefore = OwedGoods::owedCount();
    // The draws are not aimed: paid plays are repeated, 40 at most, until one draws goods that the
    // full bag cannot take and the owed count rises by one.
    for (int tries = 0; tries < 40 && OwedGoods::owedCount() == owedBefore; ++tries) {
        // The play's own result is set aside, as the owed count tells whether goods were drawn.
        notActedOn(bandit().playPaid(1), "judged");
    }
    ASSERT_EQ(OwedGoods::owedCount(), owedBefore + 1) << "no play drew goods";
    driver.wait(0.1f);  // offered once the commit that settles the coupons has kept them
    ASSERT_TRUE(driver.sees(TipsLayer::kDiscardPicture)) << "the bag-full question";
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    // Discarding settles the debt too: the goods are given up and no longer owed.
    EXPECT_EQ(OwedGoods::owedCount(), owedBefore);
}
