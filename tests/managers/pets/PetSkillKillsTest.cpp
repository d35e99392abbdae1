/*
 * Kills the raising of a pet's skill at its writes and checks that the stored books and the stored
 * level agree. Both are read straight from the save, so the pets need no reloading between kills.
 */
#include "data/PetSkillData.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/pets/PetExploreTest.h"
#include "tests/support/WriteKills.h"

using namespace sample;

TEST_F(PetExploreTest, AKillAtAnyWriteOfASkillRaisedLeavesTheBooksSpentExactlyWhenTheLevelIsThere) {
    {
        const DBUtil::PreparingSave preparing;
        // Adding the difference brings the count to exactly 20, whatever the new game began with.
        EXPECT_TRUE(game().addPetBook(kNormal, 20 - game().getPetBook(kNormal)));
    }
    const int level = petRecord(kPup).skill_one_level;
    const int kills = killAtEveryWrite(
        [] {
            Pet* pup = pets().getPetByPetID(kPup);
            notActedOn(pets().raiseSkill(pup, pup->getPetData()->skills.front().get(), 8, kNormal), "judged");
        },
        [level] {
            const int books = GameController::DB_getPetBook(kNormal, false);
            const auto row = sql::firstRow(sql::select("pet_attr", sql::equals("id", kPup)));
            const int stored = row ? row->getInt("skill_one_level") : -1;
            // The raise costs 8, so the save holds either 20 books with the old level or 20 - 8 =
            // 12 with the next one. A missing row reads as -1 and matches neither.
            return (books == 20 && stored == level) || (books == 12 && stored == level + 1);
        });
    EXPECT_GE(kills, 1);
}
