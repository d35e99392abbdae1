/*
 * Checks the hero's stored record: experience and levels, health, mana and gold, attributes summed
 * from gear and skills, his face and the explorer's reward. There is a permanent copy, used in
 * town, and one for a run; two switches choose where changes go, and transferData copies one over
 * the other. In town a change is saved as it is made and answers whether that worked, while in a
 * run it waits for commitDataToDB. So tests read values back from the save, or through a second
 * manager, besides looking at those in memory.
 */
#include <limits>
#include <utility>

#include "engine/io/Files.h"
#include "foundation/DBUtil.h"
#include "roles/hero/ExplorerReward.h"
#include "state/StoredManager.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TempFolder.h"

// The sample's levels end at 30, 100, 210, 360... experience, and each adds 18 HP.

TEST_F(HeroRecordTest, ExperienceMustPassTheThresholdOrBeReadAgain) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().addNowExp(30));
    }
    // Exactly 30 does not raise the level as it is gained, but the same 30 read from the save
    // counts as level 2.
    EXPECT_EQ(record().nowLevel, 1);
    record().updateData(kNormal, false);
    EXPECT_EQ(record().nowLevel, 2);

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().addNowHp(-50));
        ASSERT_TRUE(record().addNowExp(200));
    }
    EXPECT_EQ(record().nowLevel, 4);
    EXPECT_EQ(record().levelStartExp, 210);
    // 30 + 200 = 230 lies past 210, so he is at level 4. Its maximum is 100 + 3 * 18 = 154, and
    // the level-up fills him to it in spite of the 50 lost before.
    EXPECT_EQ(record().nowHp, 154);
    EXPECT_EQ(record().getHeroLevel(DataController::DB_NAME), 4);
}

TEST_F(HeroRecordTest, ALevelWhoseRecordBelowIsMissingKeepsWhereItStarted) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().addNowExp(250));
    }
    ASSERT_EQ(record().nowLevel, 4);
    ASSERT_EQ(record().levelStartExp, 210);

    const engine::Value levels = engine::files::readPropertyList("heroAttribute.plist");
    engine::Value withoutLevel3 = engine::Value::map();
    // Level 3 ends at 210, where level 4 starts, so without its entry that start can no longer be
    // looked up.
    for (const std::string& level : levels.keys())
        if (level != "3") withoutLevel3.set(level, *levels.find(level));
    TempFolder assets;
    ASSERT_TRUE(engine::files::writePropertyList(assets.path() + "heroAttribute.plist", withoutLevel3));
    const std::vector<std::string> paths = engine::files::getSearchPaths();
    std::vector<std::string> ahead = paths;
    // Folders are searched in order, so the shortened list is found before the real one.
    ahead.insert(ahead.begin(), assets.path());
    engine::files::setSearchPaths(ahead);

    record().refreshUpgrade(kNormal, true);
    // Put back before the checks, so that a failed one cannot leave the shortened list in use for
    // later tests.
    engine::files::setSearchPaths(paths);
    EXPECT_EQ(record().nowLevel, 4);
    EXPECT_EQ(record().levelStartExp, 210);
}

TEST_F(HeroRecordTest, RunningPastTheLastLevelStillGivesItsAttributesAndPoints) {
    {
        const DBUtil::PreparingSave preparing;
        for (int i = 0; i < 2; ++i) ASSERT_TRUE(record().addNowExp(std::numeric_limits<int>::max() - 5));
    }
    // Each gain fits the range by itself, but their sum would overflow. The total stops at the
    // largest int and does not turn negative.
    EXPECT_EQ(record().nowExp, std::numeric_limits<int>::max());
    EXPECT_EQ(record().nowLevel, 150);
    // The gain crosses all the levels in one go, and his health must be that of the last one
    // reached.
    EXPECT_EQ(record().nowHp, HeroManager::create(kNormal, 150)->hp);
    EXPECT_GT(skills().freeSkillPoint, 50);
}

TEST_F(HeroRecordTest, ExperienceBelowZeroInTheSaveGrowsWithinTheRange) {
    // -5 + 10 gives 5 as usual. -5 plus the smallest int would fall below the range, so the total
    // stays at that smallest value.
    const std::pair<int, int> gainsAndTotals[] = {{10, 5},
                                                  {std::numeric_limits<int>::min(), std::numeric_limits<int>::min()}};
    for (const auto [gain, total] : gainsAndTotals) {
        record().nowExp = -5;
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(record().addNowExp(gain));
        }
        EXPECT_EQ(record().nowExp, total) << gain;
    }
}

TEST_F(HeroTest, ALevelUpFillsToTheBuffedMaximum) {
    bless(BuffData::kMaxHpPercent, 50);
    {
        const DBUtil::PreparingSave preparing;
        // Health is first raised into the part that the buff adds, so a level-up that filled only
        // to the bare maximum would be noticed.
        hero->addHp(50, false);
        hero->addExp(31);
    }
    // Level 2 has 118 without the buff. This lower bound makes sure that the maximum compared
    // below does include it.
    EXPECT_GE(hero->getHp(), 118 + 50);
    EXPECT_EQ(hero->getHp(), hero->getMaxHp());
}

TEST_F(HeroRecordTest, WhatCannotBePaidIsRefused) {
    {
        const DBUtil::PreparingSave preparing;
        // The refused payment must take nothing, or the 40 asked for next could not be paid.
        EXPECT_FALSE(record().addNowMp(-41));
        EXPECT_TRUE(record().addNowMp(-40));
    }
    EXPECT_EQ(record().nowMp, 0);
    const int gold = game().getGold(kNormal);
    EXPECT_FALSE(record().addNowCoin(kNormal, -gold - 1));
    EXPECT_EQ(game().getGold(kNormal), gold);
    {
        const DBUtil::PreparingSave preparing;
        // Health differs from mana and gold: a loss larger than what he has is accepted and stops
        // at 0.
        EXPECT_TRUE(record().addNowHp(-1000));
    }
    EXPECT_EQ(record().nowHp, 0);
}

TEST_F(HeroRecordTest, InTownAChangeThatTheSaveRefusesAnswersSo) {
    RefusedWrites refused;
    const DBUtil::PreparingSave preparing;
    EXPECT_FALSE(record().addNowHp(-5));
    EXPECT_FALSE(record().addNowMp(-5));
    EXPECT_FALSE(record().addNowExp(5));
    EXPECT_FALSE(record().addAttr(HERO_ATTR_TYPE::Attack, 5));
    EXPECT_FALSE(record().addAttr(HERO_ATTR_TYPE::Coin, 5)) << "a type that adds nothing still saves the pluses";
}

TEST_F(HeroRecordTest, InARunAChangeWaitsForTheCommitAndAnswersThatItHeld) {
    // Changes now go to the run's side and no longer to the permanent save.
    record().switchToWriteToTemp(true);
    record().switchToWriteToDb(false);
    {
        RefusedWrites refused;
        // Writes are refused here, and still the changes answer true: in a run they are kept in
        // memory, and only the commit below meets the refusal.
        EXPECT_TRUE(record().addNowHp(-5));
        EXPECT_TRUE(record().addNowExp(5));
        EXPECT_TRUE(record().addAttr(HERO_ATTR_TYPE::Attack, 5));
        EXPECT_TRUE(record().updatePlusData(kNormal, true));
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(record().commitDataToDB(kNormal));
    }
    // The switches are set back, so that later changes go to the permanent record again.
    record().switchToWriteToTemp(false);
    record().switchToWriteToDb(true);
}

TEST_F(HeroRecordTest, AnUpgradeWhoseTablesCannotBeMadeSaysSo) {
    // An index of the run copy's name keeps the table from being made.
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run(sql::Statements{sql::dropTable("hero_explorer_temp"),
                                             "create index hero_explorer_temp on hero_model(model_eye)"}));
    }
    EXPECT_FALSE(record().updateTable());
}

TEST_F(HeroRecordTest, ARunKeepsItsGainsOnlyWhenCopiedBackAndADreamNever) {
    for (const auto& [mode, levelAfter] : {std::pair{kNormal, 2}, {kDream, 1}}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
        }
        record().updateData(mode, false);
        record().switchToWriteToTemp(true);
        record().switchToWriteToDb(false);
        // Copies the permanent record into the run's tables, which the commit and the read below
        // work on.
        EXPECT_TRUE(record().transferData(mode, false, true));
        EXPECT_TRUE(record().addNowExp(31));
        EXPECT_TRUE(record().addNowHp(-18));
        EXPECT_TRUE(record().addAttr(HERO_ATTR_TYPE::Attack, 5));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(record().commitDataToDB(mode));
        }

        record().updateData(mode, true);
        // 31 experience raises him to level 2 and fills him to 118; the loss of 18 then leaves
        // 100.
        EXPECT_EQ(record().nowHp, 100);
        EXPECT_EQ(attributes().atk_min, 15);
        record().readOldData(mode, false);
        // The permanent record still shows level 1, so the commit wrote to the run's copy alone.
        EXPECT_EQ(record().oldLevel, 1);

        record().switchToWriteToTemp(false);
        record().switchToWriteToDb(true);
        // The copy back succeeds in both modes, but a dream's gains are left out, so the level
        // there stays 1.
        EXPECT_TRUE(record().transferData(mode, true, false));
        record().updateData(mode, false);
        EXPECT_EQ(record().nowLevel, levelAfter);
        EXPECT_EQ(record().nowHp, attributes().hp);
    }
}

TEST_F(HeroRecordTest, AFailedCopyLeavesThePermanentRecord) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().addNowExp(31));
        // With one of the run's tables gone, the copy back cannot be completed.
        EXPECT_TRUE(sql::run(sql::dropTable("hero_attr_temp")));
    }
    EXPECT_FALSE(record().transferData(kNormal, true, false));
    // He had reached level 2 before. A copy that cleared the permanent tables before failing would
    // have lost that.
    EXPECT_EQ(record().getHeroLevel(DataController::DB_NAME), 2);
}

TEST_F(HeroRecordTest, SourcesAddUpInOrder) {
    EquipmentData* sword = wear(suit(SuitKind::Attack, 10), EquipSlot::Weapon);
    sword->atk_min = 83;
    sword->defence = 98;
    sword->atk_fire = 7;
    sword->def_fire = 10;
    learn(1001, 15);
    learn(kSkillThorns, 0);
    for (int i = 0; i < 2; ++i) engrave(kSkillThorns, {{RuneEffect::kDefenceOrBuffValue, 1000}});
    learn(kSkillElements, 20);
    engrave(kSkillElements, {{RuneEffect::kElementDefence, 2500}, {RuneEffect::kElementAttackFromDefence, 5000}});
    // The sword's numbers were changed after it was put on, so the sums have to be made anew.
    record().refreshAttrData(false);

    EXPECT_EQ(attributes().atk_min, 101 + 16);
    EXPECT_EQ(attributes().defence, 121);
    EXPECT_EQ(attributes().def_fire, 13);
    // The order shows here: the 6 is half of the finished fire defence of 13, cut to a whole
    // number. Half of the sword's bare 10 would add just 5.
    EXPECT_EQ(attributes().atk_fire, 8 + 6);
}

TEST_F(HeroTest, ATrialPieceReplacesTheOneOfItsSlot) {
    wear(nullptr, EquipSlot::Helm)->hp = 20;
    // The helmet on trial takes the place of the worn one, 100 + 7. The ring's slot is empty, so
    // the worn helmet still counts: 100 + 20 + 7.
    for (const auto& [slot, hp] : {std::pair{EquipSlot::Helm, 107}, {EquipSlot::Ring, 127}}) {
        EquipmentData* trial = blankPiece(slot);
        trial->hp = 7;
        EXPECT_EQ(hero->tryGoodsData(trial)->hp, hp);
    }
}

TEST_F(HeroRecordTest, HealthFollowsItsMaximumOnlyInTown) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().addNowHp(-90));
    }
    EquipmentData* helm = wear(nullptr, EquipSlot::Helm);
    for (const auto& [scene, bonus, hp] :
         {std::tuple{GameScene::Dungeon, 50, 10}, {GameScene::Town, 70, 30}, {GameScene::Town, 0, 1}}) {
        game().currentScene = scene;
        helm->hp = bonus;
        record().refreshAttrData(true);
        EXPECT_EQ(record().nowHp, hp);
    }
}

TEST_F(HeroRecordTest, FaceAndExplorerAreStored) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().setModel(1002, 2984, 2003));
        ASSERT_TRUE(record().setModelEquipSwitch(false));
    }
    record().wasExplorer = true;
    record().explorerLevel = 2;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().updateExplorerData(kNormal, true));
    }

    // A fresh manager shares nothing in memory with the first, so what it shows must come from the
    // save.
    HeroManager reread;
    reread.readTempExplorerData(kNormal, true);
    EXPECT_EQ(std::tie(reread.modelEye, reread.modelHelm, reread.modelMouth, reread.equipSwitch),
              std::tuple(1002, 2984, 2003, false));
    EXPECT_EQ(reread.explorerLevel, 2);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().revertTempExplorerData(kNormal));
    }
    reread.readTempExplorerData(kNormal, true);
    EXPECT_FALSE(reread.wasExplorer);
}

TEST_F(HeroRecordTest, CrystalBoxesCostByTenFloors) {
    // The price changes after each tenth floor, not on it: floor 10 still costs 5 and floor 11
    // already 6. Floor 1001 costs nothing.
    for (const auto& [floor, price] : {std::pair{10, 5}, {11, 6}, {1001, 0}}) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(floor));
        }
        EXPECT_EQ(record().getOpenBoxDiamond(), price);
    }
}

TEST_F(HeroRecordTest, TheExplorersRewardGoesByDepthAndDifficulty) {
    EXPECT_EQ(explorerPrizePool(1, 45, TOLM_DIFFICULTY_HELL), 97003);
    // This pool is drawn between two neighbours, so a roll of 0 gives 93009 and a roll of 1 gives
    // 93010.
    for (const int roll : {0, 1}) {
        alwaysRoll(roll);
        EXPECT_EQ(explorerPrizePool(2, 45, TOLM_DIFFICULTY_HELL), 93009 + roll);
    }
    // The two depths stand on either side of a step: floor 70 still pays the lower sum, and 71 the
    // higher.
    EXPECT_EQ(explorerDiamonds(70, TOLM_DIFFICULTY_PURGATORY), 230);
    EXPECT_EQ(explorerDiamonds(71, TOLM_DIFFICULTY_PURGATORY), 400);

    record().wasExplorer = true;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(3));
    }
    // The find is kept with the run's commit, which writes every manager's tables.
    saveCycle::createTables();
    settleExplorerReward();
    const int find = record().explorerGoodsId;
    EXPECT_NE(find, 0);
    // Read back from the tables over the value in memory, so the same find shows that settling the
    // reward also stored it.
    record().readTempExplorerData(kNormal, true);
    EXPECT_EQ(record().explorerGoodsId, find);
}
