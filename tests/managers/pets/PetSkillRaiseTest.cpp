// Raising the skill of a pet for pet books.

#include "data/PetSkillData.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/pets/PetExploreTest.h"

using namespace sample;
using Raise = PetManager::SkillRaise;

namespace {

// Adds short ways to reach the pup's skill, its books and its level as stored. The level lives in
// the skill object, in the pet's record and in the pet_attr row, and the tests compare all three.
class PetSkillRaise : public PetExploreTest {
protected:
    static Pet* pup() { return pets().getPetByPetID(kPup); }
    /// The first skill of the pup's list, whose level is the record's first.
    static PetSkillData* firstSkill() { return pup()->getPetData()->skills.front().get(); }
    static int books() { return game().getPetBook(kNormal); }
    // Queries the table and not the loaded pet, so a raise that changed only memory would show; -1
    // means the row is missing.
    static int storedLevel() {
        const auto row = sql::firstRow(sql::select("pet_attr", sql::equals("id", kPup)));
        return row ? row->getInt("skill_one_level") : -1;
    }
};

}  // namespace

TEST_F(PetSkillRaise, TheBooksTheLevelAndTheRecordChangeTogetherOrNotAtAll) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addPetBook(kNormal, 10 - books()));
    }
    const int level = firstSkill()->skill_level;
    ASSERT_EQ(storedLevel(), level);

    // One book more than the 10 held: the raise is refused before anything changes.
    EXPECT_EQ(pets().raiseSkill(pup(), firstSkill(), 11, kNormal), Raise::TooFewBooks);
    EXPECT_EQ(books(), 10);
    EXPECT_EQ(firstSkill()->skill_level, level);

    // 10 - 8 leaves 2 books, and the level rises by one in the skill, the record and the row
    // alike.
    EXPECT_EQ(pets().raiseSkill(pup(), firstSkill(), 8, kNormal), Raise::Raised);
    EXPECT_EQ(books(), 2);
    EXPECT_EQ(firstSkill()->skill_level, level + 1);
    EXPECT_EQ(pup()->getPetData()->skill_one_level, level + 1);
    EXPECT_EQ(storedLevel(), level + 1);

    EXPECT_EQ(pets().raiseSkill(pup(), nullptr, 0, kNormal), Raise::NoSkill);
    // The new object carries the same skill_id as the pup's own, so a match by id alone would
    // accept it. The price of 0 rules out a refusal for lack of books.
    EXPECT_EQ(pets().raiseSkill(pup(), PetSkillData::create(firstSkill()->skill_id), 0, kNormal), Raise::NoSkill)
        << "a skill that is not the pet's own";
}

TEST_F(PetSkillRaise, ARecordThatCannotBeWrittenSpendsNothingAndRaisesNothing) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addPetBook(kNormal, 10 - books()));
    }
    const int level = firstSkill()->skill_level;
    {
        const DBUtil::PreparingSave preparing;
        // Without its table the pet's record cannot be written, which forces the failure after the
        // books were found sufficient.
        ASSERT_TRUE(sql::run(sql::dropTable("pet_attr")));
    }

    EXPECT_EQ(pets().raiseSkill(pup(), firstSkill(), 8, kNormal), Raise::NotSaved);
    EXPECT_EQ(books(), 10);
    // The books are checked in the save as well as in memory, since a spending already stored
    // would otherwise go unnoticed.
    EXPECT_EQ(GameController::DB_getPetBook(kNormal, false), 10);
    EXPECT_EQ(firstSkill()->skill_level, level);
    EXPECT_EQ(pup()->getPetData()->skill_one_level, level);
}
