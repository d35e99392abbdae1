/*
 * Builds items, suits, heroes, pets, skills and runes from property tables, and checks both the
 * values they take and the SQL statements they make. A test that needs its own numbers provides
 * the tables first and creates the records that use them afterwards. Saves and transfers run
 * through sql::run while a DBUtil::PreparingSave is alive, and the rows are then read back into
 * fresh records or compared as they are. Where a call takes a mode and a flag, the flag picks the
 * run's rows over the lasting ones; a transfer takes two such flags, the source first.
 */
#include <limits>
#include <tuple>

#include "data/HeroData.h"
#include "data/PetData.h"
#include "data/PetExploreData.h"
#include "foundation/DBUtil.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

using DataRecordsTest = InventoryTest;

/// Skill 1 costs 10 mana at level 1 and has one rune, 7, which changes that cost by `change` in ten thousand.
void provideSkill(int change) {
    Table::provide("skill.plist", mapOf({{"1", mapOf({{"type", 21}, {"maxlv", 3}})}}));
    // Only level 1 has an entry although maxlv is 3, so a skill set to level 2 shows what a level
    // without an entry gives.
    Table::provide("skilllvup.plist", mapOf({{"1", mapOf({{"1", mapOf({{"attribute1", 4}, {"mpcost", 10}})}})}}));
    // The two lists go in pairs: 9 belongs to type 1 and `change` to type 1053. The entry for
    // level 2 holds a price alone, so a rune at that level has to keep its types from this one.
    const Value first = mapOf({{"unlock_price", 5}, {"value_type", listOf({1, 1053})}, {"value", listOf({9, change})}});
    // Rune 8 has no skill_id, and RunesData::createAll leaves it out.
    Table::provide("rune.plist",
                   mapOf({{"7", mapOf({{"skill_id", 1}, {"1", first}, {"2", mapOf({{"unlock_price", 8}})}})},
                          {"8", mapOf({{"order", 1}})}}));
}

TEST_F(DataRecordsTest, ItemsDescribeWhatTheyHealOrGrant) {
    const ItemData* elixir = make(sample::kElixir)->asItem();
    EXPECT_EQ(elixir->getDes2(), "Restores 400 HP and 100 MP");
    EXPECT_EQ(make(sample::kManaPotion)->getDesAttr(), std::vector<AttributeLine>{{"Restores 25 MP"}});
    EXPECT_EQ(make(sample::kTooth)->getDesAttr(),
              (std::vector<AttributeLine>{{"Attack  Lv1  30%"}, {"Critical  Lv1  10%"}}));

    // The potion and the tooth were made after the elixir and took the two serial numbers after
    // its own, so this is the last one given out so far.
    const int serial = elixir->have_id + 2;
    // The second create runs only because the first returns null, so the serial number moves on by
    // one here and not by two.
    EXPECT_FALSE(ItemData::create(kNormal, 0) || ItemData::create(kNormal, 99998));
    EXPECT_EQ(game().getMaxHaveID(), serial + 1) << "an unknown id uses a serial number up, and id 0 does not";
}

TEST_F(DataRecordsTest, ASuitBonusReadsItsEffects) {
    Table::provide("skillEffect.plist", mapOf({{"5", mapOf({{"spine", "fx"}, {"repeat", 2}})}}));
    // Effect 5 is in the effect table and effect 6 is not, while "0" stands for no effect at all.
    Table::provide("suitSkill.plist",
                   mapOf({{"1", mapOf({{"type", 205}, {"Value2", 9}, {"heroeffect", "5"}, {"monsterseffect", "6"}})},
                          {"2", mapOf({{"heroeffect", "0"}})}}));
    const LogCapture log;
    const EquipmentSuitData* suit = bag().getSuit(1);
    EXPECT_EQ(std::tuple(suit->type, suit->Value2, suit->heroeffect->getSpineName(), suit->heroeffect->repeat),
              std::tuple(205, 9, "fx", 2));
    // An effect that the table lacks still gives an object with its id, and a line in the log;
    // only "0" leaves the pointer null, as suit 2 shows.
    EXPECT_EQ(suit->monsterseffect->effect_id, 6);
    EXPECT_FALSE(bag().getSuit(2)->heroeffect || bag().getSuit(3));
    EXPECT_EQ(log.count("no data effectId=6") + log.count("suitId=3"), 2);
}

TEST_F(DataRecordsTest, HeroPlusesSurviveARunExceptInADream) {
    // Endless goes first and leaves pluses in the lasting record, so the dream's turn also shows
    // that its transfer into a run does not pick them up.
    for (const TOLM_MODE mode : {kEndless, kDream}) {
        EXPECT_TRUE(sql::run(HeroData::makeInitSql(mode, false)));
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(sql::run(HeroData::makeTransferSql(mode, false, true)));
        }
        EXPECT_FALSE(HeroData::readPlusData(mode, true));

        HeroData* pluses = HeroData::create();
        // The assignment goes to the Attributes part alone and leaves the hero's own fields, such
        // as the level, as create made them.
        static_cast<Attributes&>(*pluses) = {.mp = 5, .defence = -2, .coin_extra = 3, .steal_hp = 9};
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(pluses->makeUpdateSql(mode, true)));
        }
        // The row gives back neither the negative defence, which reads as 0, nor steal_hp, which
        // the save does not carry.
        EXPECT_EQ(static_cast<Attributes&>(*HeroData::readPlusData(mode, true)),
                  (Attributes{.mp = 5, .coin_extra = 3}));
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(HeroData::makeTransferSql(mode, true, false)));
    }
    // Saved under endless and read under normal: the two modes share the lasting pluses.
    EXPECT_EQ(HeroData::readPlusData(kNormal, false)->mp, 5);
    EXPECT_FALSE(HeroData::readPlusData(kDream, false));
}

TEST_F(DataRecordsTest, HeroLevelsEndWithTheirTable) {
    // The speed is text and still read as a number, and "luck", which no field takes, is passed
    // over.
    const Table entry = Table::of(mapOf({{"hp", 90}, {"speed", "0.5"}, {"exp", 30}, {"luck", 4}}));
    const HeroData* third = HeroData::analysisHero(entry, 3);
    EXPECT_EQ(static_cast<const Attributes&>(*third), (Attributes{.hp = 90, .speed = 0.5f}));
    EXPECT_EQ(std::pair(third->hero_level, third->exp), std::pair(3, 30));

    // The count serves as the highest level, which holds only while the levels run from 1 without
    // a gap.
    const int highest = static_cast<int>(HeroData::analysisAllHero(kNormal).size());
    EXPECT_EQ(HeroData::analysisLevel(kEndless, highest)->exp, HeroData::analysisLevel(kNormal, highest)->exp);
    EXPECT_NE(HeroData::analysisLevel(kDream, 1)->exp, HeroData::analysisLevel(kNormal, 1)->exp);
    EXPECT_FALSE(HeroData::analysisLevel(kNormal, highest + 1));
}

TEST_F(DataRecordsTest, AHeroLevelThatLacksAValueReadsItAsZeroAndSaysWhich) {
    // Everything that a level is asked for except hp. A value that analysisHero newly asks for has
    // to be added here, or the second count below rises to 2.
    const Value values = mapOf(
        {{"atk_min", 8}, {"atk_max", 12}, {"mage", 10}, {"mp", 40}, {"speed", "0.8"}, {"exp", 30}, {"defence", 2}});
    const Table levels = Table::of(mapOf({{"1", values}}), "heroAttribute.plist");
    const LogCapture log;
    const HeroData* first = HeroData::analysisHero(levels[1], 1);
    EXPECT_EQ(std::tuple(first->hp, first->atk_max, first->exp), std::tuple(0, 12, 30));
    // The message joins the table's name with the path to the value, which is known because the
    // entry was taken from the whole table by levels[1].
    EXPECT_EQ(log.count("heroAttribute.plist: 1/hp is missing"), 1);
    EXPECT_EQ(log.count("is missing"), 1);
}

TEST_F(DataRecordsTest, APetIsRestedUnlessItIsReadFromARun) {
    {
        const DBUtil::PreparingSave preparing;
        // Id 1000 is no pet of the tables. Its row is skipped when the pets are read, which is why
        // two pets come back and not more.
        EXPECT_TRUE(sql::run(sql::Statements{PetData::makeInitSql(kNormal, false), PetData::makeInitSql(kNormal, true),
                                             "insert into pet_attr (id) values (1000)"}));
    }
    PetData* pet = PetData::analysisPetID(kNormal, 102);
    pet->updateDataByLevel(3);
    pet->now_hp = 12.7f;
    pet->now_skillbean = 4;
    pet->skill_two_level = 99;
    for (const char* skin : {"a'b", "", "c"}) pet->addSkinID(skin);
    {
        const DBUtil::PreparingSave preparing;
        // Saving twice must leave one row for the pet.
        for (int save = 0; save < 2; ++save) ASSERT_TRUE(sql::run(pet->makeUpdateSql(kNormal, false)));
        // The run gets its 12 hp and 4 beans by way of the lasting row, so that row holds them
        // too; it is the reading that rests a pet.
        EXPECT_TRUE(sql::run(PetData::makeTransferSql(kNormal, false, true)));
    }

    PetDataList read;
    // The list is added to, not replaced: read[0] is the lasting pet and read[1] the one in the
    // run. Both were saved under normal and are read under dream, so these modes share their pets.
    for (const bool run : {false, true}) PetData::readSqlAllData(kDream, run, read);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(std::tuple(read[0]->now_hp, read[0]->now_skillbean, read[0]->atk_water), std::tuple(110.f, 0, 9));
    // The 12.7 hp lose their fraction on the way through the row.
    EXPECT_EQ(std::pair(read[1]->now_hp, read[1]->now_skillbean), std::pair(12.f, 4));
    // The quote in "a'b" has to survive the SQL text, and the empty skin is dropped.
    EXPECT_EQ(read[0]->getSkinIDVector(), (std::vector<std::string>{"a'b", "c"}));
    // The level of 99 saved for the second skill is cut to 10.
    EXPECT_EQ(std::pair(read[0]->skills[1]->skill_id, read[0]->skills[1]->skill_level), std::pair(1012, 10));
    EXPECT_EQ(PetData::getMaxExpByLevel(31), 1410065408);
}

TEST_F(DataRecordsTest, APetsCurrentValuesSumWithinTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    PetData* sum = PetData::create();
    // The attack starts at the largest int and the mana at the lowest, so adding 1 and -1 would
    // overflow if the sum did not stop at the ends of the range. The experience adds up plainly:
    // 40 + 2 = 42.
    std::tie(sum->now_atk, sum->now_mp, sum->now_exp) = std::tuple(kLargest, kLowest, 40);
    PetData* other = PetData::create();
    std::tie(other->now_atk, other->now_mp, other->now_exp) = std::tuple(1, -1, 2);
    sum->addOnePetNowData(other);
    EXPECT_EQ(std::tuple(sum->now_atk, sum->now_mp, sum->now_exp), std::tuple(kLargest, kLowest, 42));
}

TEST_F(DataRecordsTest, PetSkillsGrowFromTheirSecondLevelAndOneLendsLightAttack) {
    PetData* moth = PetData::analysisPetID(kNormal, 105);
    moth->updateDataByLevel(24);
    PetSkillData* instinct = moth->createAll(105).back();
    moth->updatePetSkillResult();
    EXPECT_EQ(moth->atk_light, 72);

    // Level 0 counts as level 1. From there each level adds 2, up to level 10: level 15 gives 10 +
    // 9 * 2 = 28.
    for (const auto [level, value] : {std::pair{0, 10}, {1, 10}, {2, 12}, {15, 28}}) {
        instinct->setLevel(level);
        EXPECT_EQ(instinct->skill_attr.value1, value);
    }
    // Between the two updates only the level of `instinct` changes, so the pet's result follows
    // the very object that createAll returned.
    moth->updatePetSkillResult();
    EXPECT_EQ(moth->atk_light, 72 + 14);
    EXPECT_FALSE(instinct->judgeUse()) << "no pet is at war";
}

TEST_F(DataRecordsTest, AnExpeditionSpotHasOneRow) {
    EXPECT_TRUE(sql::run(PetExploreData::makeInitSql(kNormal)));
    PetExploreData* spot = PetExploreData::create();
    spot->id = 7;
    spot->box_id = "3";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(spot->makeUpdateSql(kNormal)));
    }
    // The second save has to write the empty box over the "3" of the first, not pass over it as a
    // value that is not there.
    spot->box_id.clear();
    spot->team_ids = "101_103";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(spot->makeUpdateSql(kDream)));
    }

    PetExploreList read;
    // One save was made under normal and one under dream, yet one row comes back: the modes share
    // the spots, and the id decides which row is replaced.
    PetExploreData::readSqlAllData(kNormal, read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(std::tuple(read[0]->id, read[0]->team_ids, read[0]->box_id), std::tuple(7, "101_103", ""));
}

TEST_F(DataRecordsTest, ARuneShowsItsLevelAndThePriceOfTheNext) {
    provideSkill(0);
    ASSERT_EQ(RunesData::createAll().size(), 1u);
    RunesData* rune = RunesData::create(7);
    // Level 0 shows the first level's price, 5, and level 1 the second's, 8. Level 2 has no next
    // level and keeps the 8.
    for (const auto [level, price] : {std::pair{0, 5}, {1, 8}, {2, 8}}) {
        rune->setLevel(level);
        EXPECT_EQ(rune->unlock_price, price);
        EXPECT_EQ(rune->value_type, (std::vector{1, 1053}));
    }
    EXPECT_FALSE(RunesData::create(9));
}

TEST_F(DataRecordsTest, ASkillsCostFollowsTheHerosLevelAndItsRune) {
    auto* skills = SkillManager::getInstance();
    // At hero level 8 the cost is 13 before the rune. A change of 2500 adds a quarter and gives
    // 16, one of -5000 halves it to 6, fractions dropped; a full ten thousand either way leaves
    // the 13.
    for (const auto& [heroLevel, change, cost] :
         {std::tuple{2, 0, 10}, {3, 0, 11}, {8, 2500, 16}, {8, -5000, 6}, {8, 10000, 13}, {8, -10000, 13}}) {
        provideSkill(change);
        HeroManager::getInstance()->nowLevel = heroLevel;
        // refreshMpCost takes no arguments: the hero's level and the rune come from the managers,
        // so both have to be in place, and made from the tables just provided, before it is
        // called.
        skills->skillVec = SkillData::createAll();
        skills->runesVec = RunesData::createAll();
        skills->runesVec[0]->setLevel(1);
        skills->runesVec[0]->runes_judge_use = true;
        skills->skillVec[0]->refreshMpCost();
        EXPECT_EQ(skills->skillVec[0]->skill_attr.now_mpcost, cost) << heroLevel << " " << change;
    }
    SkillData* skill = skills->skillVec[0];
    skill->setLevel(2);
    EXPECT_EQ(skill->skill_attr.now_mpcost, 0) << "a level without an entry is free";
    // Level 0 shows the values of level 1.
    skill->setLevel(0);
    EXPECT_EQ(skill->skill_attr.attribute1, 4);
    EXPECT_FALSE(skills->runesVec[0]->judgeUse(true));
}

TEST_F(DataRecordsTest, SkillsAndRunesOfADreamAreWrittenOnlyToItsRun) {
    provideSkill(0);
    EXPECT_TRUE(SkillManager::initTable());
    RunesData* rune = RunesData::create(7);
    rune->setLevel(2);
    rune->runes_judge_use = true;
    for (const TOLM_MODE mode : {kNormal, kDream}) {
        // The run is saved twice, so that one row in the end proves that a save replaces the row
        // of its id.
        for (const bool run : {false, true, true}) {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(sql::run(SkillData::create(1)->makeSaveSql(mode, run)));
            EXPECT_TRUE(sql::run(rune->makeSaveSql(mode, run)));
        }
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(sql::run(SkillData::makeTransferSql(mode, true, false)));
            EXPECT_TRUE(sql::run(RunesData::makeTransferSql(mode, true, false)));
        }
        EXPECT_EQ(RunesData::selectAll(mode, true),
                  (sql::Rows{{{"runes_id", "7"}, {"runes_level", "2"}, {"runes_judge_use", "1"}}}));
        // In normal mode one skill and one rune make 2. For a dream neither the lasting save nor
        // the transfer from its run leaves a row.
        EXPECT_EQ(SkillData::selectAll(mode, false).size() + RunesData::selectAll(mode, false).size(),
                  mode == kDream ? 0u : 2u);
    }
}

}  // namespace
