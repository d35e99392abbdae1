/*
 * Plays trades with the dungeon merchant through taps and drags, then compares purse, bag and
 * shelf with what each trade should have left. A test walks up to him, sets the purse and drags a
 * ware down from the row; a stack then asks for a quantity, while a single piece changes hands at
 * the drop. Where writes are refused, the save is locked or the process is killed, all tests but
 * the diamond one commit the run first, so that memory and save start out equal. Selling goes the
 * other way, by dragging from the bag or through the buttons for many pieces.
 */
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "Layer/common/TipsLayer.h"
#include "Layer/shops/TolmShopLayer.h"
#include "data/HeroData.h"
#include "foundation/CommonTexts.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/run/GameLogic.h"
#include "tests/Layer/shops/ShopTest.h"
#include "tests/support/Banners.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

// Joins the shop gestures of ShopTest to a dungeon floor. The helpers left and potions read the
// running game, while goldSpentOnThePass reads the save, so the two sides can be compared after a
// kill.
class Merchant : public ShopTest<DungeonTest> {
protected:
    // Prices that the merchant's stock must carry: three potions cost 90 gold, and 80 diamonds buy
    // exactly one golden sword. Tests set purses one below these to be refused.
    static constexpr int kPotionPrice = 30, kSwordDiamonds = 80;

    /// Walks up to the merchant of the first floor.
    void visit(TOLM_MODE mode = kNormal) {
        enterDungeon(kFirstMerchantFloor, mode);
        walkUp();
    }

    // Finds the merchant among the shown nodes by his npcId, walks to his coordinate and waits for
    // the shop. It is apart from visit so that a test can meet him again after killAndResume
    // without entering a new floor.
    void walkUp() {
        for (Node* node : driver.shownNodes()) {
            const auto* npc = dynamic_cast<NPCNode*>(node);
            if (!npc || npc->npcId != 6001) continue;
            ASSERT_TRUE(walkTo(npc->coordinate));
            // Leaving the function from inside the loop keeps the FAIL below for a floor on which
            // no shown node matched.
            return awaitShop();
        }
        FAIL() << "no merchant";
    }

    // A ware that has gone from the row counts as 0, the same as one that was never offered.
    int left(int goodsId) { return offered(goodsId) ? offered(goodsId)->getGoodsData()->have_num : 0; }

    /// What the pass's tasks of gold spent count, as the save holds them.
    static int goldSpentOnThePass() {
        const AdventureLicenseManager& pass = *AdventureLicenseManager::getInstance();
        // Asks the database and not the manager's memory, because after a kill it is the stored
        // count that has to agree with the stored gold.
        const sql::Rows rows = sql::query("select task from table_adventure_license where id = 1");
        int spent = 0;
        for (const std::string& record :
             GameController::split(rows.empty() ? "" : rows.front().getString("task"), ",")) {
            // Records are parted by commas and their fields by semicolons: the first field is the
            // key into the task configuration, the second the count. A record "7;90" adds 90 if
            // task 7 counts gold. The size check comes first, so an empty record is skipped before
            // its fields are read.
            const std::vector<std::string> parts = GameController::split(record, ";");
            const bool countsGold = parts.size() > 1 && pass.battlePassTaskConfig[parts[0]]["type"].asInt() ==
                                                            static_cast<int>(PassTaskType::SpendGold);
            if (countsGold) spent += std::stoi(parts[1]);
        }
        return spent;
    }
    int potions() { return bag().getUseItemNum(kPotion); }
};

TEST_F(Merchant, SellsPartOfAStackAndThenTheRest) {
    visit();
    setGold(1000);
    const int before = potions();
    // A tap without a drag shows the ware's details and buys nothing.
    driver.tap(worldPositionOf(offered(kPotion)));
    EXPECT_TRUE(driver.sees("Small Healing Potion"));
    buy(kPotion);
    // Cancelling the quantity dialog must put the whole stack back in its place and leave the
    // purse at 1000.
    press(TipsLayer::kCancelPicture);
    EXPECT_TRUE(isOnShelf(kPotion));
    EXPECT_EQ(gold(), 1000);

    buy(kPotion);
    // A quarter of the slider picks 3 of the 10 potions: 90 gold is paid and 7 stay on the shelf.
    chooseQuantity(0.25f);
    EXPECT_EQ(potions(), before + 3);
    EXPECT_EQ(gold(), 1000 - 3 * kPotionPrice);
    EXPECT_EQ(left(kPotion), 7);
    EXPECT_TRUE(isOnShelf(kPotion));

    buy(kPotion);
    // A share above 1 drags past the end of the line, where the slider must stop at what is left.
    // That is 7, which makes 10 potions bought for 300 gold in all.
    chooseQuantity(1.2f);
    EXPECT_EQ(potions(), before + 10);
    EXPECT_EQ(gold(), 1000 - 10 * kPotionPrice);
    EXPECT_FALSE(offered(kPotion));

    driver.drag({500, 950}, {100, 950});
    EXPECT_LT(row().getPositionX(), -100);
    // Each ware has two children in the row, its cell and its price tag, so a sold-out ware must
    // have taken both away.
    EXPECT_EQ(row().getChildren().size(), 2 * shops().tolmShopGoods.size());
    closeShop();
}

TEST_F(Merchant, TheSliderBlockLeavesTheNumbersOfBothEndsReadable) {
    visit();
    setGold(1000);
    buy(kPotion);
    const Node* line = driver.find("ui_tips_slide_line.png");
    const Node* block = driver.find("ui_tips_slide_block.png");
    ASSERT_TRUE(line && block);
    std::vector<Rect> ends;
    for (const Node* node : driver.shownNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        // Other labels on the screen may also read 1 or 10, so a label counts as an end of the
        // slider when its centre lies within 10 units of the line's height.
        const bool onTheLine =
            label && std::abs(label->getWorldBoundingBox().centre().y - worldPositionOf(line).y) < 10;
        if (onTheLine && (label->getText() == "1" || label->getText() == "10"))
            ends.push_back(label->getWorldBoundingBox());
    }
    ASSERT_EQ(ends.size(), 2u);
    // 0 and 1.2 bring the block to its two extremes, the second by dragging beyond the line, since
    // that is where it comes closest to the numbers.
    for (const float share : {0.0f, 1.2f}) {
        driver.drag(worldPositionOf(line), line->convertToWorldSpace(pointOn(line, share, 0.5f)));
        for (const Rect& end : ends) EXPECT_FALSE(block->getWorldBoundingBox().intersects(end)) << share;
    }
    press(TipsLayer::kCancelPicture);
}

TEST_F(Merchant, ADiamondPurchaseIsPaidOnceAndSurvivesACrash) {
    visit();
    setDiamonds(kSwordDiamonds + 5);
    // No quantity dialog follows for the sword, so the drop alone pays 80 of the 85 diamonds.
    buy(kGoldenSword);
    EXPECT_EQ(diamonds(), 5);
    EXPECT_FALSE(offered(kGoldenSword));

    // The test commits nothing between the purchase and the kill, so the payment, the sword and
    // the emptied place can come back only if the purchase itself saved them.
    killAndResume();
    walkUp();
    EXPECT_EQ(diamonds(), 5);
    EXPECT_TRUE(held(kGoldenSword));
    EXPECT_FALSE(offered(kGoldenSword));
    EXPECT_EQ(left(kPotion), 10);
}

TEST_F(Merchant, APurchaseThatTheSaveRefusesLeavesThePurseTheWareTheBagAndThePassAsTheyWere) {
    visit();
    setGold(1000);
    // With the run committed beforehand, the refusals below fall on the purchase's own writes, and
    // the save already holds the 1000 gold.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const int before = potions();
    // What the pass counts of the gold spent.
    const std::string passTasks = AdventureLicenseManager::getInstance()->task;
    // The database refusing every write; a disk with no room left for one; or one that fills as the commit writes
    // the database itself, after the purchase's statements held.
    for (const int refusal : {0, 1, 2}) {
        {
            // At most one of the two is filled in each round. Both end with the inner scope, so
            // writing works again before the message is answered and the state is checked.
            std::optional<RefusedWrites> refused;
            std::optional<DiskTap> disk;
            if (refusal == 0) {
                refused.emplace();
            } else {
                disk.emplace();
                (refusal == 1 ? disk->allowWrite : disk->allowWriteToDatabase) = [] { return false; };
            }
            buy(kPotion);
            chooseQuantity(0.25f);
        }
        EXPECT_TRUE(says(kNotSavedText)) << refusal;
        confirmBox();
        // Each round must hand the next one the same state. Had the first refusal cost 90 gold,
        // the second round would fail as well, and the streamed number tells which came first.
        EXPECT_EQ(gold(), 1000) << refusal;
        EXPECT_EQ(potions(), before) << refusal;
        EXPECT_EQ(left(kPotion), 10) << refusal;
        EXPECT_TRUE(isOnShelf(kPotion)) << refusal;
        EXPECT_EQ(AdventureLicenseManager::getInstance()->task, passTasks) << refusal;
    }

    // The next commit that holds keeps the run as memory held it.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // The resumed run shows that nothing of the three refused purchases lingered in memory to be
    // written by the commit above.
    killAndResume();
    walkUp();
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(potions(), before);
    EXPECT_EQ(left(kPotion), 10);
}

TEST_F(Merchant, APurchaseThatTheSaveRefusesAnnouncesNoAchievementThatItWouldHaveReached) {
    visit();
    setDiamonds(kSwordDiamonds);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // Held by reference so that curValue is read afresh after each purchase and not as it was at
    // the start.
    const AchieveEntity& firstGolden = *AchievementManager::getInstance()->getAllAchieveEntity(false).at(209001);
    // The achievement must still be open here, or silence after a refusal would prove nothing.
    ASSERT_LT(firstGolden.curValue, firstGolden.goal);
    const std::string name = firstGolden.getAchieveName();
    // What the floor announced on arrival has gone by.
    driver.wait(6);
    // Looks at the banners on each of 240 frames, since one may come and go between two later
    // looks. It runs to the end even after a match, which also lets the banner pass.
    const auto announced = [this, &name] {
        bool seen = false;
        for (int frame = 0; frame < 4 * 60; ++frame) {
            driver.step(1);
            for (const ShownBanner& banner : bannersShown()) seen = seen || banner.says == name;
        }
        return seen;
    };

    for (const bool diskFull : {false, true}) {
        {
            std::optional<RefusedWrites> refused;
            std::optional<DiskTap> disk;
            if (diskFull)
                disk.emplace().allowWrite = [] { return false; };
            else
                refused.emplace();
            buy(kGoldenSword);
        }
        EXPECT_TRUE(says(kNotSavedText)) << diskFull;
        confirmBox();
        EXPECT_FALSE(announced()) << diskFull;
        EXPECT_LT(firstGolden.curValue, firstGolden.goal) << diskFull;
    }

    // The purse held diamonds for exactly one sword, so this purchase also shows that the refused
    // ones took none. Its banner proves that the lambda can see what it missed before.
    buy(kGoldenSword);
    EXPECT_TRUE(announced());
}

TEST_F(Merchant, AKillAtAnyWriteOfAPurchaseForGoldKeepsWhatThePassCountsExactlyWithThePayment) {
    visit();
    setGold(1000);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // The pass must start at 0, because the check below compares its count directly with the gold
    // paid since the purse stood at 1000.
    ASSERT_EQ(goldSpentOnThePass(), 0);
    // Takes the purchase to be interrupted, the check on what each kill left behind, and the
    // preparation of the process, in that order.
    const int kills = killAtEveryWrite(
        [this] {
            buy(kPotion);
            chooseQuantity(0.25f);
            EXPECT_EQ(gold(), 1000 - 3 * kPotionPrice) << "the trial's last process lives to keep it";
        },
        [] {
            // Gold is read from the database too. The save may hold 0 paid and 0 counted, or 90
            // and 90; 90 paid with 0 counted means that a kill came between the two.
            const int paid = 1000 - GameController::DB_getGold(kNormal, true);
            return (paid == 0 || paid == 3 * kPotionPrice) && goldSpentOnThePass() == paid;
        },
        // As on any floor, the run has been saved in this process before the merchant is met.
        [] { return GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor).kept(); });
    // Without a single kill the check would never have met an interrupted purchase.
    EXPECT_GE(kills, 1);
}

TEST_F(Merchant, TooLittleMoneyOrAFullBagChangesNothing) {
    visit();
    setGold(kPotionPrice - 1);
    setDiamonds(kSwordDiamonds - 1);
    const int before = potions();
    buy(kPotion);
    // Confirms the quantity dialog, which opens although the purse is short: one potion costs 30
    // and there are 29 gold.
    confirmBox();
    EXPECT_TRUE(says(kTooLittleGoldText));
    confirmBox();
    buy(kGoldenSword);
    EXPECT_TRUE(says(kTooFewDiamondsText));
    press(TipsLayer::kCancelPicture);
    driver.wait(0.5f);
    EXPECT_EQ(diamonds(), kSwordDiamonds - 1);

    // The sword can now be paid for, which leaves the full bag as the reason for the refusal.
    setDiamonds(kSwordDiamonds);
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    buy(kGoldenSword);
    EXPECT_TRUE(says(kBagFullText));
    EXPECT_EQ(diamonds(), kSwordDiamonds);
    EXPECT_EQ(gold(), kPotionPrice - 1);
    EXPECT_EQ(potions(), before);
    EXPECT_EQ(left(kPotion), 10);
    EXPECT_FALSE(held(kGoldenSword));
    EXPECT_TRUE(isOnShelf(kPotion) && isOnShelf(kGoldenSword));
}

// Under a lock that another program holds on the save, the room in the bag and the diamonds cannot be read: the ware
// is refused before anything is written, and the player is told once that the save cannot be read, not that his bag
// is full or his diamonds too few.
TEST_F(Merchant, APurchaseThatTheSaveCannotBeReadForIsRefusedAndToldOnce) {
    visit();
    setDiamonds(kSwordDiamonds);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(GameController::setBagPageCount(2));
    }
    // One page full and the second empty: room that only the stored count of pages tells.
    while (bag().judgeJoinBag(EquipmentManager::kSlotsPerBagPage)) gain(kPlainHelm);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const int before = potions();
    {
        // The lock covers the drag alone and is gone before the message is read and answered.
        const LockedSave locked;
        buy(kGoldenSword);
    }
    EXPECT_TRUE(says(kUnreadableText)) << driver.tree();
    confirmBox();
    // Gives a second message time to appear before its absence is checked.
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
    EXPECT_EQ(diamonds(), kSwordDiamonds);
    EXPECT_FALSE(held(kGoldenSword));
    EXPECT_TRUE(isOnShelf(kGoldenSword));
    EXPECT_EQ(potions(), before);

    // The same drag succeeds without the lock, so neither the room on the second page nor the
    // diamonds were lacking.
    buy(kGoldenSword);
    EXPECT_TRUE(held(kGoldenSword));
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(Merchant, AFullBagSaysWhyAPlainWareDoesNotJoinTheGoldenStackOfItsKind) {
    constexpr int kOtherMarkText = 700192;
    visit();
    setGold(1000);
    // The golden stack has to be in the bag before the helms fill it, or there would be no slot
    // for it.
    gain(kPotion, 27, true);
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    buy(kPotion);
    chooseQuantity(0.25f);
    EXPECT_TRUE(says(kBagFullText));
    EXPECT_TRUE(says(kOtherMarkText));
    EXPECT_EQ(gold(), 1000);
    EXPECT_EQ(stackSize(kPotion, true), 27);
    confirmBox();

    // Destroying one helm frees a slot, and the two plain potions take it. The bag is full again,
    // but now with a stack that can grow from 2 to 5.
    EXPECT_TRUE(bag().destoryEqupmentOrItem(held(kPlainHelm)));
    gain(kPotion, 2);
    ASSERT_TRUE(bag().judgeBagFull());
    buy(kPotion);
    chooseQuantity(0.25f);
    EXPECT_FALSE(says(kBagFullText)) << "a plain stack takes the plain wares without a slot";
    EXPECT_EQ(stackSize(kPotion), 5);
    EXPECT_EQ(gold(), 1000 - 3 * kPotionPrice);
}

TEST_F(Merchant, BuysWhatIsDroppedOnHimOrBetweenThePanelsUnlessItIsLocked) {
    visit();
    setGold(0);
    // sell_price is the price of one piece, so the five teeth are counted by the piece below.
    const int helm = gain(kCaptainsHelm)->sell_price, tooth = gain(kTooth, 5)->sell_price;
    gain(kKingsRing)->setLock(true);
    // The goods were gained with the shop already open, so its bag has to be drawn again before
    // they can be dragged.
    shop()->updateBag();

    // Neither drop may sell: the helm lands on the details panel, and the ring is locked although
    // it lands on the counter.
    dragFromBag(kCaptainsHelm, kOnDetails);
    dragFromBag(kKingsRing, kOnCounter);
    EXPECT_EQ(gold(), 0);
    EXPECT_TRUE(inGrid(kCaptainsHelm) && inGrid(kKingsRing));

    dragFromBag(kCaptainsHelm, kBesidePanels);
    EXPECT_FALSE(held(kCaptainsHelm));
    dragFromBag(kTooth, kOnCounter);
    // Half the slider picks 3 of the 5 teeth, so 2 stay.
    chooseQuantity(0.5f);
    EXPECT_EQ(stackSize(kTooth), 2);
    EXPECT_EQ(gold(), helm + 3 * tooth);
    // A tap at kBesidePanels closes the shop, as closeShop does, but a drop at the same place must
    // sell and leave it open.
    EXPECT_TRUE(shop()->isShown);
}

TEST_F(Merchant, ALongTapLiftsAWareAndACancelledTouchDropsIt) {
    visit();
    setDiamonds(kSwordDiamonds);
    // The touch is 8 units off the ware's middle, so the check below shows the lifted ware
    // centring itself over the finger, 15 units above it.
    const Vec2 start = worldPositionOf(offered(kGoldenSword)) + Vec2{8, 0};
    input::touchBegan(start);
    driver.wait(0.3f);
    EXPECT_EQ(worldPositionOf(offered(kGoldenSword)), (start + Vec2{0, 15}));
    input::touchEnded(start);
    EXPECT_TRUE(isOnShelf(kGoldenSword));

    input::touchBegan(start);
    driver.wait(0.3f);
    input::touchMoved(kOnBag);
    // A cancelled touch counts as a release at the last point it moved to. That is the bag here,
    // so the sword is bought.
    input::touchCancelled();
    driver.step(2);
    EXPECT_TRUE(held(kGoldenSword));
    EXPECT_EQ(diamonds(), 0);
}

TEST_F(Merchant, ATouchedCellStandsOverTheOthersFromTheTouchOnAndGoesBackWhenLetGo) {
    visit();
    GoodsView* ware = offered(kGoldenSword);
    const int home = ware->getZOrder();
    const Vec2 start = worldPositionOf(ware);
    input::touchBegan(start);
    // Checked with no frame stepped since the touch began, so the new order cannot come from a
    // later update.
    EXPECT_EQ(ware->getZOrder(), 999) << "before any move or long tap";
    input::touchEnded(start);
    EXPECT_EQ(ware->getZOrder(), home);
    EXPECT_TRUE(isOnShelf(kGoldenSword));
}

TEST_F(Merchant, TheJunkSaleSparesWhatIsWornLockedOrRare) {
    visit(TOLM_MODE_DREAM);
    setGold(0, TOLM_MODE_DREAM);
    // These two pieces are what the sale may take. The locked one and the captain's helm gained
    // next have to stay, hence two pieces fewer at the end.
    const int worth = gain(kPlainHelm)->sell_price + gain(50001)->sell_price;
    gain(40000)->setLock(true);
    gain(kCaptainsHelm);
    const size_t pieces = bag().getGoodsVec(GOODS_TYPE::Equipment).size();

    press("ui_btn_equipment_sellrubbishl.png");
    EXPECT_TRUE(driver.sees(fmt::format("+{}", worth)));
    confirmBox();
    EXPECT_EQ(gold(TOLM_MODE_DREAM), worth);
    EXPECT_EQ(bag().getGoodsVec(GOODS_TYPE::Equipment).size(), pieces - 2);
}

TEST_F(Merchant, AJunkSaleAtTheEndOfTheRangeShowsAndPaysThatEnd) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    visit(TOLM_MODE_DREAM);
    setGold(0, TOLM_MODE_DREAM);
    // Two pieces at the largest int would overflow a plain sum, so both the announced and the paid
    // amount must stop at that value. The purse starts at 0 to leave room for all of it.
    for (const int goodsId : {kPlainHelm, 50001}) gain(goodsId)->sell_price = kLargest;
    press("ui_btn_equipment_sellrubbishl.png");
    EXPECT_TRUE(driver.sees(fmt::format("+{}", kLargest)));
    confirmBox();
    EXPECT_EQ(gold(TOLM_MODE_DREAM), kLargest);
}

TEST_F(Merchant, MultiSelectSellsWholeStacksAcrossPagesAndDisarmsTheHero) {
    visit();
    setGold(0);
    // Counts the four teeth and the worn sword, but neither the helm nor the ring, which must not
    // be sold.
    const int worth = 4 * gain(kTooth, 4)->sell_price + held(kWornSword)->sell_price;
    gain(kPlainHelm);
    gain(kKingsRing)->setLock(true);
    shop()->updateBag();
    const int armed = hero().getHeroData()->atk_max;

    press("ui_btn_equipment_multisell.png");
    // The first step back ends the selection and not the shop, so the button has to be pressed
    // again.
    driver.back();
    EXPECT_TRUE(shop()->isShown);
    press("ui_btn_equipment_multisell.png");
    // The second tap on the helm takes it out of the selection, and the locked ring does not enter
    // it.
    for (const int goodsId : {kTooth, kPlainHelm, kKingsRing, kPlainHelm}) driver.tap(*inGrid(goodsId));
    // Turning to the page of worn equipment must keep the teeth selected on the page before.
    press("ui_btn_equipment_pageequipped_0.png");
    driver.tap(*inGrid(kWornSword));
    press("ui_btn_equipment_destroyconfirm.png");

    EXPECT_EQ(gold(), worth);
    EXPECT_TRUE(held(kPlainHelm) && held(kKingsRing));
    EXPECT_FALSE(held(kTooth) || held(kWornSword));
    EXPECT_LT(hero().getHeroData()->atk_max, armed);
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(shop());
}

TEST_F(Merchant, TheFirstVisitExplainsTradingOverTheWaresItSpeaksOf) {
    enterDungeon();
    // The guide's steps are marked as not done before the merchant is met, which is why this test
    // does not use visit.
    for (const int step : {1000002, 1000003}) DataController::setIsFinishGuide(step, false);
    walkUp();
    for (int step = 0; step < 2; ++step) {
        driver.wait(1.5f);
        EXPECT_TRUE(driver.sees("NoviceGuideLayer")) << step;
        EXPECT_TRUE(driver.sees("ShopScrollLayer")) << step;
        press("ui_guide_btn_iknow.png");
    }
    driver.wait(1);
    EXPECT_FALSE(driver.sees("NoviceGuideLayer"));
    EXPECT_TRUE(driver.sees("ShopScrollLayer"));
}

}  // namespace
