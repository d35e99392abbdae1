/*
 * Tests learning skills, choosing and upgrading runes, the tables behind both, and how progress
 * travels between memory, the save and the run's temporary tables. The fixture starts with a hero
 * who has points to spend and offers helpers to learn skills and to switch between town and run.
 * In a run, upgrades change memory first, commitDataToDB writes them to the temporary tables, and
 * transferData copies them home. Tests call updateData to replace what memory holds with what was
 * stored, so the order of commit, transfer and update decides what a check proves.
 */
#include <limits>
#include <string>

#include "data/SkillEffectData.h"
#include "foundation/DBUtil.h"
#include "tests/roles/ArenaTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Values.h"

namespace {

class Skills : public ArenaTest {
protected:
    static constexpr int kMight = 1001, kSpirit = 1006, kBloodSword = 2001, kMend = 2002;

    // Level 15 becomes 15 free points only through the refresh, and the tests below count on that
    // number.
    Skills() {
        record().nowLevel = 15;
        skills().refreshSkillAttrOrPoint();
    }

    static int level(int id) { return skills().getSkillData(id)->skill_level; }

    // True only if the whole climb succeeded: asked for 3 levels from 0, a skill that stops at 2
    // gives false, although the 2 levels stay learned.
    static bool learn(int id, int levels = 1, TOLM_MODE mode = kNormal) {
        const int before = level(id);
        // The levels reached are the answer; in a run each waits for the commit.
        for (int i = 0; i < levels; ++i) notActedOn(skills().upgradeSkill(mode, skills().getSkillData(id)), "judged");
        return level(id) == before + levels;
    }

    // The two switches are opposites, so writes go either to the temporary tables or to the save.
    // Entering also copies the save into the temporary tables. Leaving copies nothing back: a test
    // that wants the run's gains at home must call transferData(mode, true, false) itself.
    static void setInRun(bool inRun, TOLM_MODE mode) {
        skills().switchToWriteToTemp(inRun);
        skills().switchToWriteToDb(!inRun);
        if (inRun) EXPECT_TRUE(SkillManager::transferData(mode, false, true));
    }
};

TEST_F(Skills, ATierOpensWithPointsAndHoldsOneSkill) {
    EXPECT_TRUE(learn(kMight, 2));
    // Two points in attributes are not enough for this tier; the third, spent on 1002, opens it.
    EXPECT_FALSE(learn(kBloodSword));
    EXPECT_TRUE(learn(1002));
    EXPECT_TRUE(learn(kBloodSword));
    EXPECT_FALSE(learn(kMend));
    EXPECT_FALSE(learn(kBloodSword)) << "it has one level";
    // Opening the tier took 2 + 1 points out of 15, which leaves 12, so kBloodSword itself cost
    // none.
    EXPECT_EQ(skills().freeSkillPoint, 12);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(skills().resetLearnSkill(kNormal));
    }
    EXPECT_EQ(skills().freeSkillPoint, 15);
    // After the reset the tier's place is free again, so kMend can now be learned where
    // kBloodSword was.
    EXPECT_TRUE(learn(kMight, 3) && learn(kMend));
}

TEST_F(Skills, AttributesCostAPointALevel) {
    // 10 + 5 levels use up the 15 points, so the next level is turned down for want of points.
    EXPECT_TRUE(learn(kMight, 10) && learn(kSpirit, 5));
    EXPECT_FALSE(learn(kSpirit));
    EXPECT_FALSE(skills().judgeLearnSkillPoint());
}

TEST_F(Skills, AssistSkillsGoOntoTheItemBarExceptTheOneThatWorksByItself) {
    // 2021 is learned as well, so its absence from the bar comes from the kind of skill it is and
    // not from a failed upgrade.
    ASSERT_TRUE(learn(kSpirit, 10) && learn(2019) && learn(2021));
    std::vector<int> onBar;
    for (const auto& choice : bag().getItemChoices()) {
        if (choice->type == HERO_USE_TYPE::Skill) onBar.push_back(choice->goods_id);
    }
    EXPECT_THAT(onBar, testing::ElementsAre(2019));
}

TEST_F(Skills, ARuneActsWhenChosenOrSwitchedOnByABuff) {
    const RunesList runes = skills().getRunesDataOfSkillId(kBloodSword);
    const auto acting = [] { return skills().getTriggerRunesDataBySkillId(kBloodSword); };
    for (const auto& rune : runes) {
        {
            const DBUtil::PreparingSave preparing;
            skills().unlockRunes(kNormal, rune);
        }
        // runes[0] is chosen before runes[1] and no longer acts afterwards: a later choice for the
        // same skill takes the place of the earlier one.
        skills().useRunes(kNormal, rune, kBloodSword);
    }
    EXPECT_TRUE(acting().empty()) << "the skill is not learned";
    ASSERT_TRUE(learn(kMight, 3) && learn(kBloodSword));
    EXPECT_EQ(acting(), RunesList{runes[1]});

    // The buff makes the skill's runes act together but leaves the player's choice alone, so the
    // selected rune is still runes[1].
    give({.code = BuffData::kAllRunesOfSkill, .value = kBloodSword});
    EXPECT_EQ(acting(), runes);
    EXPECT_EQ(skills().getSelectRunesDataBySkillId(kBloodSword), runes[1].get());
}

TEST_F(Skills, RunesStopAtTwelveAndAreRefundedInFull) {
    const RunesList runes = skills().getRunesDataOfSkillId(kBloodSword);
    {
        const DBUtil::PreparingSave preparing;
        // The 13th upgrade has no effect and must not be refunded; nor must the second unlock of
        // runes[1], which is already open.
        for (int i = 0; i < 13; ++i) skills().upgradeRunes(kNormal, runes[0]);
        for (int i = 0; i < 2; ++i) skills().unlockRunes(kNormal, runes[1]);
    }
    skills().updateData(kNormal, false);
    {
        const DBUtil::PreparingSave preparing;
        // The levels of runes[0] cost 5, 10 and so on up to 60, that is 5 * 78 = 390, and the one
        // unlock of runes[1] adds 5, which makes 395.
        EXPECT_EQ(skills().resetLearnRunes(kNormal), 5 * (12 * 13 / 2) + 5);
    }
    skills().updateData(kNormal, false);
    const DBUtil::PreparingSave preparing;
    // The runes were reread after the first reset, so a refund of 0 shows that the levels were
    // taken back in the save too and cannot be paid out twice.
    EXPECT_EQ(skills().resetLearnRunes(kNormal), 0);
}

TEST_F(Skills, ARefundOfPricesAtTheEndOfTheRangeStopsThere) {
    const RunesList runes = skills().getRunesDataOfSkillId(kBloodSword);
    // The table is changed on copies, from the inside out: a row goes back into its rune's levels,
    // these into the whole table, and provide then puts that in place before the upgrades are
    // made.
    engine::Value priced = *skills().getRunesDict().value();
    engine::Value levels = *skills().getRunesDict()[runes[0]->runes_id].value();
    for (const int level : {1, 2}) {
        engine::Value row = *skills().getRunesDict()[runes[0]->runes_id][level].value();
        row.set("unlock_price", std::numeric_limits<int>::max());
        levels.set(std::to_string(level), row);
    }
    priced.set(std::to_string(runes[0]->runes_id), levels);
    engine::Table::provide("rune.plist", priced);
    const DBUtil::PreparingSave preparing;
    for (int i = 0; i < 2; ++i) skills().upgradeRunes(kNormal, runes[0]);
    // Two levels at the highest int price add up to twice what an int can hold; the refund stays
    // at the maximum instead of wrapping to a negative number.
    EXPECT_EQ(skills().resetLearnRunes(kNormal), std::numeric_limits<int>::max());
}

TEST_F(Skills, TheRecordsReadTheTablesThatTheManagerKeeps) {
    using engine::Table;
    constexpr int kOwn = 990001;
    // Each case names the manager's member for a table, the getter that fills it, a small table of
    // its own and a reader that goes through a record class. The value 77 marks what was read from
    // that small table.
    const struct {
        const char* file;
        Table SkillManager::*kept;
        const Table& (SkillManager::*get)();
        engine::Value own;
        int (*read)();
    } cases[] = {
        {"skill.plist", &SkillManager::skillDict, &SkillManager::getSkillDict,
         mapOf({{std::to_string(kMight), mapOf({{"maxlv", 77}})}}), [] { return SkillData::create(kMight)->maxlv; }},
        {"skilllvup.plist", &SkillManager::skillUpDict, &SkillManager::getSkillUpDict,
         mapOf({{std::to_string(kMight), mapOf({{"1", mapOf({{"attribute1", 77}})}})}}),
         [] { return SkillData::create(kMight)->skill_attr.attribute1; }},
        {"skillEffect.plist", &SkillManager::skillEffectDict, &SkillManager::getSkillEffectDict,
         mapOf({{std::to_string(kOwn), mapOf({{"repeat", 77}})}}),
         [] { return SkillEffectData::analysisOne(kOwn)->repeat; }},
        {"rune.plist", &SkillManager::runesDict, &SkillManager::getRunesDict,
         mapOf({{std::to_string(kOwn), mapOf({{"skill_id", kBloodSword}, {"order", 77}})}}),
         [] {
             const RunesData* rune = RunesData::create(kOwn);
             // The game's own table may have no such rune and create then gives null; 0 is as good
             // as any value other than 77 for the check made before the swap.
             return rune ? rune->order : 0;
         }},
    };
    for (const auto& [file, kept, get, own, read] : cases) {
        // A reference to the manager's own member, as the address check below confirms. Once the
        // member is assigned to, first shows the new table, so it has to be compared before that.
        const Table& first = (skills().*get)();
        ASSERT_TRUE(first) << file;
        EXPECT_EQ((skills().*get)().value(), first.value()) << file << " is read once";
        EXPECT_EQ(&(skills().*kept), &first) << file;
        // Without this check, a 77 already in the game's table would make the check after the swap
        // pass for nothing.
        EXPECT_NE(read(), 77) << file;

        skills().*kept = Table::of(own, file);
        EXPECT_EQ(read(), 77) << file << " is read from the manager";

        // An empty table stands for one not yet read, so the getter loads the file anew.
        skills().*kept = Table();
        EXPECT_EQ((skills().*get)().value(), Table::load(file).value()) << file << " is read again once let go";
    }
}

TEST_F(Skills, ATableProvidedOrForgottenAfterTheManagerKeptItIsReadAgain) {
    using engine::Table;
    ASSERT_TRUE(skills().getSkillDict());
    const int maxlv = SkillData::create(kMight)->maxlv;
    // Provided after the manager has already kept the file's table, so the getter has to notice
    // that its copy is out of date. The 5 added makes the new value differ from the file's.
    Table::provide("skill.plist", mapOf({{std::to_string(kMight), mapOf({{"maxlv", maxlv + 5}})}}));
    EXPECT_EQ(skills().getSkillDict()[kMight]["maxlv"].asInt(), maxlv + 5);
    EXPECT_EQ(SkillData::create(kMight)->maxlv, maxlv + 5);

    Table::forgetAll();
    EXPECT_EQ(skills().getSkillDict().value(), Table::load("skill.plist").value());
    EXPECT_EQ(SkillData::create(kMight)->maxlv, maxlv);
}

TEST_F(Skills, WhatARunTeachesIsKeptOnlyByAReturnAliveFromTheNormalDungeon) {
    const struct {
        TOLM_MODE mode;
        bool alive;
        // The case that keeps its level must come last: the level then stays in the save, and a
        // later case would start from 1 and no longer find 1 after its upgrade.
        int kept;
    } cases[] = {{kDream, true, 0}, {kNormal, false, 0}, {kNormal, true, 1}};
    for (const auto& [mode, alive, kept] : cases) {
        // Drops what the case before left in memory by reading the save again.
        skills().updateData(mode, false);
        setInRun(true, mode);
        EXPECT_FALSE(skills().upgradeSkill(mode, skills().getSkillData(kMight))) << "it waits for the commit";
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(skills().commitDataToDB(mode));
        }
        // Reads the temporary tables, as a resumed run does, so the level seen here comes from the
        // commit and not from memory.
        skills().updateData(mode, true);
        EXPECT_EQ(level(kMight), 1) << "after a crash";

        setInRun(false, mode);
        if (alive) EXPECT_TRUE(SkillManager::transferData(mode, true, false));
        skills().updateData(mode, false);
        EXPECT_EQ(level(kMight), kept);
    }
}

TEST_F(Skills, ACommitStoresAChangeOfTheSkillsAloneAndSendsNothingWhileNoneChanged) {
    // Counts of writes to the two temporary tables, taken together while database access is held.
    // Comparing them shows whether a commit wrote anything, which the stored values alone could
    // not tell.
    const auto writes = [] {
        const sql::Access access;
        return std::pair(DBUtil::writesTo("skill_temp"), DBUtil::writesTo("runes_temp"));
    };
    const RunesList runes = skills().getRunesDataOfSkillId(kBloodSword);
    setInRun(true, kNormal);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(skills().commitDataToDB(kNormal));
    }
    const auto afterFirst = writes();
    ASSERT_TRUE(skills().commitDataToDB(kNormal));
    EXPECT_EQ(writes(), afterFirst) << "nothing changed";

    EXPECT_FALSE(skills().upgradeSkill(kNormal, skills().getSkillData(kMight))) << "it waits for the commit";
    skills().unlockRunes(kNormal, runes[0]);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(skills().commitDataToDB(kNormal));
    }
    EXPECT_NE(writes().first, afterFirst.first);
    EXPECT_NE(writes().second, afterFirst.second);
    skills().updateData(kNormal, true);
    EXPECT_EQ(level(kMight), 1);
    EXPECT_EQ(runes[0]->runes_level, 1);

    {
        const DBUtil::PreparingSave preparing;
        // Empties the table without the manager's doing. Its skills have not changed since the
        // last commit, yet the next one must write them again, or the level would be lost.
        ASSERT_TRUE(sql::run(sql::deleteFrom("skill_temp")));
        ASSERT_TRUE(skills().commitDataToDB(kNormal));
    }
    skills().updateData(kNormal, true);
    EXPECT_EQ(level(kMight), 1) << "a table written by another is written again";

    skills().getSkillData(kMight)->setLevel(2);
    {
        const RefusedWrites refused;
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(skills().commitDataToDB(kNormal));
    }
    {
        // The commit inside succeeds, but abandoning the transaction takes its rows back. The
        // manager must not go on regarding level 3 as stored: no change follows, and the next
        // commit still has to write it.
        sql::Transaction undone;
        skills().getSkillData(kMight)->setLevel(3);
        ASSERT_TRUE(skills().commitDataToDB(kNormal));
        undone.abandon();
    }
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(skills().commitDataToDB(kNormal));
    }
    skills().updateData(kNormal, true);
    EXPECT_EQ(level(kMight), 3) << "what a refused and an undone commit held, the next one wrote";
}

TEST_F(Skills, AFailedSaveSaysSoAndAFailedCopyLosesNothing) {
    ASSERT_TRUE(learn(kMight));
    {
        const DBUtil::PreparingSave preparing;
        // With one of the two temporary tables gone, the copy home cannot be completed. It has to
        // report that and leave the level learned in town as it was.
        EXPECT_TRUE(sql::run(sql::dropTable("runes_temp")));
    }
    EXPECT_FALSE(SkillManager::transferData(kNormal, true, false));
    skills().updateData(kNormal, false);
    EXPECT_EQ(level(kMight), 1);

    // Points the commit at the temporary tables, where the missing one makes it fail.
    skills().switchToWriteToTemp(true);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_FALSE(skills().commitDataToDB(kNormal));
    }
    EXPECT_FALSE(skills().updateAllSaveRunes(kNormal, true));
}

TEST_F(Skills, TestersEntriesThatNameNothingAreSkipped) {
    // 9 is no skill, 2001 comes without a level and the third entry is empty; the last one still
    // takes effect, so a bad entry does not stop those after it.
    skills().addTestSkills("9:1;2001;;1001:4");
    EXPECT_EQ(level(kMight), 4);
    EXPECT_EQ(level(kBloodSword), 0);
}

}  // namespace
