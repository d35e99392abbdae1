/*
 * Checks that what the hero carries survives use, saving, a killed game, archive points and the
 * way home. Goods are made and put straight into the running game's bag; the test then saves,
 * restores or finishes the run and counts them again by id. Skills, the play time box and queued
 * rewards are tried in the same staged room, where the hero's status or a full bag decides what
 * may happen.
 */
#include "Layer/dungeon/GameItemLayer.h"
#include "data/Struct_OrvaneReward.h"
#include "foundation/DBUtil.h"
#include "managers/owed/OwedGoods.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/ItemGame.h"
#include "tests/support/FightTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kPick = 90020, kKingsRing = 80007, kGoldenHelm = 20003, kBlink = 2023;

/// What the hero carries, as the running game uses, stores and restores it.
class Belongings : public FightTest {
protected:
    static GoodsData* make(int goodsId, int count = 1) {
        GoodsData* goods = bag().createEquipmentOrItem(kNormal, goodsId);
        goods->setHaveNum(count);
        return goods;
    }

    static void gain(int goodsId, int count = 1) {
        ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, make(goodsId, count), true));
    }

    // Null when no quick slot holds that item.
    static ItemGame* quickSlotOf(int id) {
        for (ItemGame* slot : screen().getItemLayer()->getQuickSlots()) {
            if (slot->getId() == id) return slot;
        }
        return nullptr;
    }

    static void save() { ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor)); }

    void restoreArchivePoint() {
        // Fails at once where there is no archive point to read. LoadingLayer is awaited first
        // because the old GameLayer may still be on screen, and waiting for GameLayer alone could
        // end too early.
        ASSERT_TRUE(GameController::tolmReadFiles());
        ASSERT_TRUE(driver.until("LoadingLayer"));
        ASSERT_TRUE(driver.until("GameLayer"));
        driver.wait(2);
    }
};

TEST_F(Belongings, APickTakesAQuickSlotAndIsSpentOnlyOnAWall) {
    enterRoom();
    const Vec2 wall = kRoomCentre + Vec2(0, 1);
    map().updateTile(wall, TileType::Wall, true);
    gain(kPick, 2);
    ItemGame* slot = quickSlotOf(kPick);
    ASSERT_NE(slot, nullptr);

    driver.tap(slot);
    ASSERT_TRUE(driver.tap("ui_btn_gaming_itemcancel.png"));
    EXPECT_EQ(inBag(kPick), 2);

    driver.wait(1.5f);
    driver.tap(slot);
    tapCell(wall);
    EXPECT_EQ(map().getTileTypeAtCoord(wall), TileType::Floor);
    EXPECT_EQ(inBag(kPick), 1);
    EXPECT_EQ(quickSlotOf(kPick)->numLabel->getText(), "1");

    gain(kPick, 3);
    EXPECT_EQ(quickSlotOf(kPick)->numLabel->getText(), "4");
    // Selling all four, 1 + 3, leaves the item in its slot with a tinted icon instead of clearing
    // the slot.
    ASSERT_TRUE(bag().sellEquipmentOrItem(bag().getUseItem(kPick), 4));
    EXPECT_NE(quickSlotOf(kPick)->iconSprite->getColor(), colors::kWhite);
}

TEST_F(Belongings, ASkillNeedsItsLevelManaAFreeHeroAndNoBoss) {
    using enum HERO_STATUS;
    enterRoom();
    SkillData* skill = SkillManager::getInstance()->getSkillData(kBlink);
    // A reference into the manager, so the decrement at the end takes a point from the hero
    // himself. Until then his mana equals the cost exactly, which makes that one point decisive.
    int& mana = HeroManager::getInstance()->nowMp;
    mana = skill->skill_attr.now_mpcost;
    EXPECT_FALSE(skill->judgeUse()) << "not learned";

    learn(kBlink);
    // Free stands last, so the hero ends the loop in a status that allows the skill, and the
    // refusals below come from the floor and the mana alone.
    for (const HERO_STATUS status : {Waiting, Moving, Fighting, Fleeing, Held, Dead, Returning, Fishing, Free}) {
        hero().setHeroStatus(status);
        EXPECT_EQ(skill->judgeUse(), status == Free || status == Moving || status == Fishing)
            << "status " << static_cast<int>(status);
    }
    EXPECT_TRUE(game().setCurrentFloor(1001));
    EXPECT_FALSE(skill->judgeUse()) << "on a boss floor";
    EXPECT_TRUE(game().setCurrentFloor(1));
    --mana;
    EXPECT_FALSE(skill->judgeUse()) << "one point short";
}

TEST_F(Belongings, NormalModeRewardsWonInADreamAreSavedWithTheDreamBag) {
    enterDungeon(1, TOLM_MODE_DREAM);
    bag().addDelayEquipmentOrItemVec(kNormal, {make(kPick, 2), make(kKingsRing)}, true);
    driver.wait(0.5f);
    // Saved twice with a dream item added in between, so the second save has to keep the normal
    // mode goods as well.
    save();
    ASSERT_TRUE(bag().addEquipmenOrItem(TOLM_MODE_DREAM, make(kGoldenHelm), true));
    save();

    killAndResume();
    EXPECT_EQ(inBag(kPick), 2);
    EXPECT_EQ(inBag(kKingsRing), 1);
    EXPECT_EQ(inBag(kGoldenHelm), 1);
}

TEST_F(Belongings, TheLatestArchivePointRestoresEverythingAgainAndAgainAndIsWhatComesHome) {
    constexpr int kSecondMerchantFloor = 2002;
    enterDungeon(kSecondMerchantFloor);
    game().saveTolmArchivePoint();
    gain(kKingsRing);
    EXPECT_TRUE(game().addErmn(kNormal, 7));
    game().saveTolmArchivePoint();

    // The ring and the 7 belong to the second archive point, while the helm, the 100 and the
    // diamonds come after it and are gone after each restore. The second pass shows that restoring
    // does not use the point up.
    for (int death = 0; death < 2; ++death) {
        gain(kGoldenHelm);
        EXPECT_TRUE(game().addErmn(kNormal, 100));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::addDiamond(50));
        }
        run().enterNextLevel();
        driver.wait(3);
        ASSERT_NE(game().getCurrentFloor(), kSecondMerchantFloor);

        restoreArchivePoint();
        EXPECT_EQ(game().getCurrentFloor(), kSecondMerchantFloor);
        EXPECT_EQ(inBag(kKingsRing), 1);
        EXPECT_EQ(inBag(kGoldenHelm), 0);
        EXPECT_EQ(game().getErmn(kNormal), 7);
        EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);
    }

    // Gained after the archive point, yet it comes home too: a successful return keeps the run as
    // it stands, and no archive point is left to read.
    gain(kGoldenHelm);
    run().successBackToTowns();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_EQ(inBag(kKingsRing), 1);
    EXPECT_EQ(inBag(kGoldenHelm), 1);
    EXPECT_EQ(game().getErmn(kNormal), 7);
    EXPECT_FALSE(GameController::tolmReadFiles());
    for (const GoodsData* goods : bag().getGoodsVec(GOODS_TYPE::Bag))
        EXPECT_LE(goods->have_id, GameController::DB_getMaxHaveID());
}

TEST_F(Belongings, TheLastPlayTimeBoxWaitsForTheFightAndSavesTheRun) {
    enterRoom();
    EXPECT_TRUE(game().addGold(kNormal, 250));
    // During a fight the call shows nothing. Once he is free the same call opens the box and
    // writes the run, so the stored gold includes the 250 just added.
    hero().setHeroStatus(HERO_STATUS::Fighting);
    game().showItsGameTime(true);
    EXPECT_FALSE(driver.sees("TipsLayer"));

    hero().setHeroStatus(HERO_STATUS::Free);
    game().showItsGameTime(true);
    EXPECT_TRUE(driver.sees("TipsLayer"));
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), game().getGold(kNormal));
}

TEST_F(Belongings, AQueuedRewardWaitsUntilTheBagHasBeenTidied) {
    enterRoom();
    fillBag();
    Struct_OrvaneReward* reward = Struct_OrvaneReward::create();
    reward->goods = {make(kKingsRing)};
    EXPECT_TRUE(OwedGoods::getInstance()->addOrvaneRewards(reward));
    driver.wait(1);
    EXPECT_EQ(inBag(kKingsRing), 0);
    // The ring was held back, not lost, while the bag was full; tidying lets it in without the
    // reward being added again.
    tidyUp(1);
    EXPECT_EQ(inBag(kKingsRing), 1);
}

}  // namespace
