/*
 * Checks how monsters are built from the attribute tables and how the ones already met are
 * recorded. Tests put a table in place with Table::provide and then ask the manager for a monster,
 * whose values show which row and column it used. An attribute table is kept once read, so its
 * replacement has to come before the manager's first use of it. The record of met monsters goes
 * through addNewMonster and commitDataToDB, and updateAllKnownMonsters reads it back from the
 * save. Direct changes to the game's state or to SQL tables stand in a PreparingSave scope that
 * closes before the manager is asked.
 */
#include <gmock/gmock.h>

#include <limits>
#include <optional>

#include "engine/core/Value.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "tests/state/StateTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr TOLM_DIFFICULTY kFirst = TOLM_DIFFICULTY_NORMAL, kSecond = TOLM_DIFFICULTY_NIGHTMARE,
                          kThird = TOLM_DIFFICULTY_HELL, kFourth = TOLM_DIFFICULTY_PURGATORY;

class Monsters : public StateTest {
protected:
    // The four flags in order of difficulty, so that one matcher covers a whole record: 0, 1, 0, 1
    // means met on the second and the fourth.
    static std::vector<int> metOn(const Struct_KnownMonster& known) {
        return {known.difficulty1, known.difficulty2, known.difficulty3, known.difficulty4};
    }

    static MonsterManager& manager() { return *MonsterManager::getInstance(); }

    /// Base values whose level is their key; all the others are `every` when it is given.
    static void provideBases(std::initializer_list<int> keys, std::optional<int> every = std::nullopt) {
        const std::pair<const char*, int> values[] = {{"hp", 1000},    {"atk_min", 13},    {"atk_max", 17},
                                                      {"defence", 15}, {"element_atk", 0}, {"element_def", 33},
                                                      {"exp", 1},      {"gold", 2}};
        Value table = Value::map();
        for (const int key : keys) {
            Value row = Value::map();
            row.set("level", key);
            for (const auto& [name, value] : values) row.set(name, every.value_or(value));
            table.set(std::to_string(key), row);
        }
        // Replaces the event table as a whole, so the rows of an earlier call are gone. The
        // manager uses the new rows even after it has built event monsters from the old ones,
        // which lets a test call this repeatedly.
        Table::provide("tolmEventMonsterAttribute.plist", table);
    }
};

TEST_F(Monsters, AreFilledFromTheColumnOfTheirEliteLevel) {
    // The elite level is the index into each attribute's list, so level 2 takes the third entry. A
    // level past the list, or a difficulty or mode that lacks the monster, gives null.
    const Table row = manager().getMonsterDictionary(kNormal, kSecond)[1004];
    const MonsterBase* elite = manager().createMonster(kNormal, 1004, kSecond, 2);
    EXPECT_EQ(elite->getMonsterName(), "Ghostfire");
    EXPECT_EQ(elite->currentHp, row["hp"][2].asInt());
    EXPECT_EQ(elite->currentAtkMax, row["atk_max"][2].asInt());
    EXPECT_EQ(elite->atkFire, row["atk_fire"][2].asInt());
    EXPECT_EQ(elite->coin, row["coin"][2].asInt());

    EXPECT_FALSE(manager().createMonster(kNormal, 1004, kSecond, 5));
    EXPECT_FALSE(manager().createMonster(kNormal, 1004, kThird, 0));
    EXPECT_FALSE(manager().createMonster(kDream, 1004, kThird, 0));
}

TEST_F(Monsters, WithoutALookTheyPassForAMouseExceptInTheHall) {
    Value table = Value::map();
    // The new id gets a copy of monster 1002's attributes and no look of its own, so its skeleton
    // file can only come from the fallback.
    table.set("1080", *Table::load("monstersAttribute_1.plist")[1002].value());
    Table::provide("monstersAttribute_1.plist", table);
    EXPECT_EQ(manager().createMonster(kNormal, 1080, kFirst, 0)->getSkeleJsonFileName(), "monster_mouse.json");
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(9999));
    }
    EXPECT_FALSE(manager().createMonster(kNormal, 1080, kFirst, 0));
}

TEST_F(Monsters, AnAttributeTableIsReadAtItsFirstUseAndKept) {
    // This lookup makes the manager read the first table. The second is still unread when both are
    // replaced by empty ones, so only the first difficulty still finds its monster.
    ASSERT_TRUE(manager().getMonsterDictionary(kNormal, kFirst).has(1002));
    Table::provide("monstersAttribute_1.plist", Value::map());
    Table::provide("monstersAttribute_2.plist", Value::map());
    EXPECT_TRUE(manager().createMonster(kNormal, 1002, kFirst, 0)) << "the first difficulty's table was kept";
    EXPECT_FALSE(manager().createMonster(kNormal, 1002, kSecond, 0)) << "the second's is read now";
    // Both lookups have to come back empty, since either one alone would make the condition true.
    EXPECT_FALSE(manager().getMonsterDictionary(kNormal, static_cast<TOLM_DIFFICULTY>(5)) ||
                 manager().getMonsterDictionary(kDream, kThird));
}

TEST_F(Monsters, EverySampleMonsterHasItsSkeletonsAndClips) {
    auto monsters = manager().getAllMonsters(kNormal, kFirst);
    for (const auto& monster : manager().getAllMonsters(kDream, kSecond)) monsters.push_back(monster);
    // The fixed count keeps the loops below from passing on a short or empty list.
    ASSERT_EQ(monsters.size(), 130u);
    for (const Table row : Table::load("tolmEventMonster.plist")) {
        monsters.emplace_back(manager().createEventMonster(row.intKey(), kFourth, 2011, false, 0));
    }
    for (const auto& monster : monsters) {
        // Ids in the five thousands count as bosses: 5002 / 1000 is 5, while 1004 / 1000 is 1. The
        // flag also decides below whether the skill clip or the attack clip is demanded.
        monster->isBoss = monster->monsterId / 1000 == 5;
        monster->initShow(false);
        monster->bossEffectFx1();
        for (const char* clip : {"idle1", "idle2", "idle3", "dead", monster->isBoss ? "skill1" : "attack"}) {
            EXPECT_TRUE(monster->skeleton->hasAnimation(clip)) << monster->monsterId << ' ' << clip;
        }
        EXPECT_EQ(monster->branchSkeleton != nullptr, MonsterManager::isBranchMonster(monster->monsterId));
    }
}

TEST_F(Monsters, EventValuesAreRoundedUpInSinglePrecision) {
    provideBases({101});
    const MonsterBase* bat = manager().createEventMonster(300002, kFirst, 1, false, 0);  // 83 percent attack.
    EXPECT_EQ(bat->currentHp, 1000);
    // 13 * 0.83 is 10.79 and becomes 11. 17 * 0.83 is 14.11 and becomes 15, where rounding to the
    // nearest would give 14.
    EXPECT_EQ(bat->atkMin, 11);
    EXPECT_EQ(bat->currentAtkMax, 15);
    EXPECT_EQ(bat->defence, 16);
    EXPECT_EQ(bat->coin, 2);
}

TEST_F(Monsters, EventValuesAtTheEndsOfTheRangeStopThere) {
    // The bat has its base hit points and a little more than its base defence.
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        // In single precision the largest int turns into 2147483648, one more than an int holds,
        // so even an unscaled value has to be limited on its way back. The defence's factor above
        // one pushes both ends further out.
        provideBases({101}, end);
        const MonsterBase* bat = manager().createEventMonster(300002, kFirst, 1, false, 0);
        EXPECT_EQ(bat->currentHp, end);
        EXPECT_EQ(bat->defence, end);
    }

    // A stage or a floor at the ends of the range finds no base values, and no monster.
    provideBases({105});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
    }
    for (const int stage : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(DataController::setEndlessDifficulty(stage));
        }
        EXPECT_FALSE(manager().createEventMonster(300001, kFirst, 1, false, 1)) << stage;
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
    }
    EXPECT_FALSE(manager().createEventMonster(300001, kFirst, std::numeric_limits<int>::min(), false, 0));
}

TEST_F(Monsters, EventMonstersGrowWithTheFloorOrTheEndlessStage) {
    provideBases({105, 109, 201, 204});
    // Each provided row has its key as its level, so the level tells which row was used. 0 stands
    // for no monster.
    const auto keyOf = [](TOLM_DIFFICULTY difficulty, int floor, int elite) {
        const MonsterBase* monster = manager().createEventMonster(300001, difficulty, floor, false, elite);
        return monster ? monster->level : 0;
    };
    // The keys agree with a hundred per difficulty plus the floor's block of ten: floor 37 lies in
    // block 4, giving 200 + 4, and floor 1003 in block 101, giving 100 + 101. Floor 10 would need
    // 101, which is not provided.
    EXPECT_EQ(keyOf(kSecond, 37, 0), 204);
    EXPECT_EQ(keyOf(kFirst, 1003, 0), 201);
    EXPECT_EQ(keyOf(kFirst, 10, 0), 0);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kEndless));
        ASSERT_TRUE(DataController::setEndlessDifficulty(9));
    }
    // In the endless mode the stage counts instead of the floor: stage 9 leads to 109 although the
    // floor is 1.
    EXPECT_EQ(keyOf(kFirst, 1, 0), 109);
    EXPECT_EQ(keyOf(kFirst, 1, 1), 201);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setEndlessDifficulty(5));
    }
    EXPECT_EQ(keyOf(kFirst, 1, 1), 105) << "an elite falls back on the ordinary values";
}

TEST_F(Monsters, MetOnesAreKeptByDifficultyInTheNormalModeOnly) {
    ASSERT_TRUE(MonsterManager::initTable());
    manager().addNewMonster(kNormal, 1005, kSecond);
    manager().addNewMonster(kDream, 1006, kFirst);
    EXPECT_TRUE(manager().commitDataToDB(kNormal));
    manager().addNewMonster(kNormal, 1005, kFourth);
    EXPECT_TRUE(manager().commitDataToDB(kNormal));
    // Only a commit for kDream follows, which succeeds without storing this. After the reread the
    // first flag is therefore still 0.
    manager().addNewMonster(kNormal, 1005, kFirst);
    EXPECT_TRUE(manager().commitDataToDB(kDream));

    manager().updateAllKnownMonsters();
    // One row proves two things: both difficulties of 1005 share a record, and 1006, met in
    // kDream, has none.
    ASSERT_EQ(manager().knownMonsters.size(), 1u);
    EXPECT_THAT(metOn(manager().knownMonsters[0]), ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(manager().getIsKnownMonster(kNormal, 1005, kSecond));
    EXPECT_FALSE(manager().getIsKnownMonster(kEndless, 1005, kSecond));
}

TEST_F(Monsters, ACommitWritesTheRecordAgainOnlyWhenItOrItsTableChanged) {
    ASSERT_TRUE(MonsterManager::initTable());
    manager().addNewMonster(kNormal, 1005, kSecond);
    EXPECT_TRUE(manager().commitDataToDB(kNormal));
    {
        const sql::Access access;
        // Writes are counted because a needless second write would leave the contents equal and go
        // unnoticed.
        const std::uint64_t before = DBUtil::writesTo(TABLE_MONSTERS);
        EXPECT_TRUE(manager().commitDataToDB(kNormal));
        EXPECT_EQ(DBUtil::writesTo(TABLE_MONSTERS), before);
    }
    {
        const DBUtil::PreparingSave preparing;
        // Empties the table behind the manager's back. Its own record has not changed, yet the
        // next commit has to store it again.
        ASSERT_TRUE(sql::run(sql::deleteFrom(TABLE_MONSTERS)));
    }
    EXPECT_TRUE(manager().commitDataToDB(kNormal));
    manager().updateAllKnownMonsters();
    EXPECT_TRUE(manager().getIsKnownMonster(kNormal, 1005, kSecond));
}

TEST_F(Monsters, TheBookListsEachBossAfterItsTwelve) {
    // The difficulty asked for selects a range of ids, not the place of the meeting: these are all
    // met on the second. Twelve ordinary ids belong before each boss, so 1012 is followed by 5001,
    // 1020 from the next twelve by 5002, and then comes 1025.
    for (const int id : {5002, 1012, 5101, 5001, 1002, 1020, 1113, 1025}) manager().addNewMonster(kNormal, id, kSecond);
    EXPECT_THAT(manager().getKnownMonstersID(kNormal, kFirst),
                ElementsAre("1002", "1012", "5001", "1020", "5002", "1025"));
    EXPECT_THAT(manager().getKnownMonstersID(kNormal, kFourth), ElementsAre("5101", "1113"));
    EXPECT_THAT(manager().getKnownMonstersID(kDream, kFirst), IsEmpty());
}

TEST_F(Monsters, AnOlderTableGainsTheFourthDifficulty) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::Statements{
            "create table table_Monsters(_monsterId integer, _monster_diffculty1 integer, _monster_diffculty2 integer,"
            " _monster_diffculty3 integer)",
            "insert into table_Monsters values (1001, 1, 0, 0)"}));
    }
    // The old row keeps its three flags while the table gains a column, and the later commit fills
    // that column in the same row.
    ASSERT_TRUE(MonsterManager::updateTable());
    manager().updateAllKnownMonsters();
    manager().addNewMonster(kNormal, 1001, kFourth);
    EXPECT_TRUE(manager().commitDataToDB(kNormal));
    manager().updateAllKnownMonsters();
    EXPECT_THAT(metOn(manager().knownMonsters.at(0)), ElementsAre(1, 0, 0, 1));
}

}  // namespace
