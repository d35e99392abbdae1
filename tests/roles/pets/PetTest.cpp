/*
 * Checks pets from their grant through storage, following and fights to their growth. A pet's
 * values live in its PetData record, and the manager writes them to a home table or, during a run,
 * to a copy of that table. Storage tests therefore compare the live record with stored columns.
 * Tests that need a pet in the room start with bringPet, which relies on the first granted pet
 * going to war. Several tests set record fields directly to reach a limit and then call the method
 * that has to respect it.
 */
#include <limits>
#include <tuple>

#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "managers/pets/PetManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/ElementFields.h"
#include "roles/pets/Pet.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

constexpr int kPup = 101, kSprite = 102, kLion = 108;

/// The hero in his room with pets of his own, the first of them at war beside him.
class PetTest : public HeroTest {
protected:
    AsInARun inARun;

    // The table has to exist before the load, which fails without it. EXPECT is used because the
    // ASSERT macros return from the function and cannot stand in a constructor.
    PetTest() {
        EXPECT_TRUE(pets().initTable());
        pets().loadAllPetFromSql(false);
    }

    static PetManager& pets() { return *PetManager::getInstance(); }
    // This is the live record, so a change made through it is not stored until a commit. The pet
    // must be owned, as the result is dereferenced unchecked.
    static PetData& recordOf(int petId) { return *pets().getPetByPetID(petId)->getPetData(); }

    /// The pet at war, drawn and standing beside the hero.
    Pet* bringPet(int petId = kPup) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(pets().addPetAndView(petId, false));
        }
        // This is the requested pet only if no other was granted before it, since a later one
        // rests.
        Pet* pet = pets().getGotoWarPet();
        pet->initShow();
        pet->initData();
        room->addChild(pet);
        pet->setPosition(hero->getPositionX() - 20, hero->getPositionY());
        return pet;
    }

    // Returns -1 when the pet has no row, which keeps an absent pet apart from a stored 0. With
    // runCopy the run's table is read instead of the home table.
    static int storedColumn(int petId, bool runCopy, std::string_view column) {
        const auto row =
            sql::firstRow(sql::select(DataController::makeTableName("pet_attr", runCopy), sql::equals("id", petId)));
        return row ? row->getInt(column) : -1;
    }

    static PetSkillData* learn(Pet* pet, int skillId, int level = 1) {
        PetSkillData* skill = pet->getSkillDataById(skillId);
        skill->setLevel(level);
        return skill;
    }
};

}  // namespace

// The manager

TEST_F(PetTest, TheFirstPetGoesToWarAndUnlocksPetsAndALaterOneRests) {
    {
        const DBUtil::PreparingSave preparing;
        // Switched off first, so that finding it on afterwards proves that the grant did it.
        ASSERT_TRUE(DataController::setPetSwitch(false));
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
    }
    EXPECT_TRUE(DataController::getPetSwitch());
    EXPECT_TRUE(TownsNPCManager::getInstance()->unlockShowRunning) << "the pets' unlock is announced";
    ASSERT_NE(pets().getGotoWarPet(), nullptr);
    EXPECT_EQ(pets().getGotoWarPet()->getPetId(), kPup);
    EXPECT_EQ(pets().getUIShowPetId(), kPup);

    // The reference keeps the first object alive. Without it a replacement could be created at the
    // same address and the comparison below would pass by chance.
    const RefPtr<Pet> pup = pets().getPetByPetID(kPup);
    EXPECT_TRUE(pets().addPetAndView(kPup, false));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kSprite, false));
    }
    EXPECT_EQ(pets().getMyPetCount(), 2);
    EXPECT_EQ(pets().getPetByPetID(kPup), pup) << "a second grant of an owned pet changes nothing";
    EXPECT_EQ(recordOf(kSprite).now_act_status, PetState::kResting);
    // The first announcement is the one already running; a second would be waiting in this queue.
    EXPECT_TRUE(TownsNPCManager::getInstance()->unlockShowQueue.empty()) << "and only once";
    EXPECT_EQ(storedColumn(kSprite, false, "skill_one_level"), 1) << "a new pet knows its first skill";
    EXPECT_EQ(pets().getPetByPetID(kSprite)->getActiveSkill().size(), 1u);
}

TEST_F(PetTest, GoingToWarTogglesAndCallsTheOtherPetBack) {
    // Chosen in town, where each change is written at once.
    saveCycle::writeThrough(true);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
        EXPECT_TRUE(pets().addPetAndView(kSprite, false));
    }
    Pet* pup = pets().getPetByPetID(kPup);
    Pet* sprite = pets().getPetByPetID(kSprite);

    {
        const DBUtil::PreparingSave preparing;
        // The pup went to war with its grant, so this one call has to change both pets, and both
        // rows are checked.
        EXPECT_TRUE(pets().setGotoWarPet(sprite, true));
    }
    EXPECT_EQ(pets().getGotoWarPet(), sprite);
    EXPECT_EQ(storedColumn(kPup, false, "now_act_status"), PetState::kResting);
    EXPECT_EQ(storedColumn(kSprite, false, "now_act_status"), PetState::kAtWar);

    {
        const DBUtil::PreparingSave preparing;
        // The same call for the pet already at war works as a toggle and brings it back.
        EXPECT_TRUE(pets().setGotoWarPet(sprite, true));
    }
    EXPECT_EQ(pets().getGotoWarPet(), nullptr) << "the pet at war comes back and none is left";
    EXPECT_EQ(pets().getUIShowPetId(), -1);

    // For a pet that is away the call only ends its absence: it comes to rest and does not go to
    // war.
    pup->getPetData()->now_act_status = PetState::kExploring;
    EXPECT_TRUE(pets().setGotoWarPet(pup, false));
    EXPECT_EQ(pup->getPetData()->now_act_status, PetState::kResting) << "a pet away comes back to rest";
}

TEST_F(PetTest, APetGrantedInARunKeepsTheOthersAndReachesHomeOnlyWithTheRun) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
    }
    Pet* pup = pets().getPetByPetID(kPup);
    // From here on pets are written to the run's copy and not to the home table. The transfer then
    // fills the copy from home; for the way back at the end, its two flags are swapped.
    pets().switchToWriteToTemp(true);
    pets().switchToWriteToDb(false);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().transferData(kNormal, false, true));
    }
    // These values are set in memory only. If the grant below read the pets again from the run's
    // table, they would be lost.
    pup->getPetData()->now_exp = 7;
    pup->getPetData()->now_skillbean = 3;

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kSprite, true));
    }
    EXPECT_EQ(pets().getPetByPetID(kPup), pup) << "the pet on the floor is the same object";
    EXPECT_EQ(pup->getPetData()->now_exp, 7) << "what it gained since the last commit is kept";
    EXPECT_EQ(storedColumn(kSprite, true, "id"), kSprite);
    EXPECT_EQ(storedColumn(kSprite, false, "id"), -1);

    // The targets are switched back before the transfer. No commit is called by hand, so the
    // experience of 7 has to reach home through the grant or the transfer itself.
    pets().switchToWriteToTemp(false);
    pets().switchToWriteToDb(true);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().transferData(kNormal, true, false));
    }
    EXPECT_EQ(storedColumn(kSprite, false, "id"), kSprite);
    EXPECT_EQ(storedColumn(kPup, false, "now_exp"), 7);
    EXPECT_EQ(storedColumn(kPup, false, "now_skillbean"), 0) << "skill beans stay within a run";
    EXPECT_EQ(pup->getPetData()->now_skillbean, 0);
}

TEST_F(PetTest, AReadThatFailsKeepsThePetsAndAResetForgetsThem) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
        // Without the table the load must report failure and leave the pets in memory as they are,
        // instead of taking the missing rows for an empty set.
        EXPECT_TRUE(sql::run(sql::dropTable("pet_attr")));
    }
    EXPECT_FALSE(pets().loadAllPetFromSql(false));
    EXPECT_EQ(pets().getMyPetCount(), 1);

    {
        const DBUtil::PreparingSave preparing;
        pets().dropTable();
    }
    EXPECT_EQ(pets().getMyPetCount(), 0);
    EXPECT_EQ(pets().getGotoWarPet(), nullptr);
    // The table was dropped along with the pets, so it has to be created again before a load can
    // succeed, now with no rows.
    EXPECT_TRUE(pets().initTable());
    EXPECT_TRUE(pets().loadAllPetFromSql(false));
    EXPECT_EQ(pets().getMyPetCount(), 0);
}

TEST_F(PetTest, ACommitStoresWhatChangedAfterARefusedOneOrAnotherWriteAndOtherwiseSendsNothing) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kPup, false));
        EXPECT_TRUE(pets().addPetAndView(kSprite, false));
        // Settles both grants, so that the count taken below starts from a state with nothing left
        // to write.
        EXPECT_TRUE(pets().commitDataToDB(kNormal));
    }
    const auto writes = [] {
        const sql::Access access;
        return DBUtil::writesTo("pet_attr");
    };
    // This text and the one from asThePetIs list the same four fields in the same order, so they
    // compare directly. A missing row gives "none", which no record can produce because its text
    // contains spaces.
    const auto stored = [](int petId) {
        const auto row = sql::firstRow(sql::select("pet_attr", sql::equals("id", petId)));
        return row ? fmt::format("{} {} {} {}", row->getString("now_exp"), row->getString("now_hp"),
                                 row->getString("pet_using_skin_id"), row->getString("pet_skin_ids"))
                   : "none";
    };
    const auto asThePetIs = [](int petId) {
        const PetData& pet = recordOf(petId);
        return fmt::format("{} {} {} {}", pet.now_exp, pet.now_hp, pet.pet_using_skin_id, pet.pet_skin_ids);
    };
    const std::uint64_t unchanged = writes();
    EXPECT_TRUE(pets().commitDataToDB(kNormal));
    EXPECT_EQ(writes(), unchanged) << "nothing changed";

    // Each change alone, a commit that the file refuses first.
    const std::function<void()> changes[] = {
        [] { recordOf(kPup).now_exp = 11; },
        [] { recordOf(kPup).now_hp = 40; },
        [] { recordOf(kSprite).pet_using_skin_id = "silver"; },
        [] { recordOf(kSprite).pet_skin_ids = "silver"; },
        [] { ASSERT_TRUE(sql::run("update pet_attr set now_exp = 0, pet_skin_ids = ''")); },
    };
    // The changes add up from round to round. When the last one clears two columns, the pup's
    // experience is 11 and the sprite's skins are "silver", so the table really differs from the
    // records and the commit has to restore it.
    for (std::size_t change = 0; change < std::size(changes); ++change) {
        SCOPED_TRACE(change);
        {
            const DBUtil::PreparingSave preparing;
            changes[change]();
        }
        {
            // Destruction runs in reverse order, so writes are still refused while the
            // PreparingSave scope closes. The failed commit must not count the change as stored,
            // or the next commit would send nothing.
            const RefusedWrites refused;
            const DBUtil::PreparingSave preparing;
            EXPECT_FALSE(pets().commitDataToDB(kNormal));
        }
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(pets().commitDataToDB(kNormal));
        }
        // Both pets are compared each time, so a commit for one that damages the other's row is
        // noticed too.
        for (const int petId : {kPup, kSprite}) EXPECT_EQ(stored(petId), asThePetIs(petId)) << petId;
    }
}

TEST_F(PetTest, ARecomputationHealsOutsideTheDungeonAndOnlyCapsInside) {
    Pet* pet = bringPet();
    const float full = static_cast<float>(pet->getPetData()->hp);
    // Full health must lie above 10, or staying at 10 in the dungeon and healing in town would
    // look the same.
    ASSERT_GT(full, 10);
    for (const auto [scene, expected] : {std::pair{GameScene::Dungeon, 10.0f}, {GameScene::Town, full}}) {
        game().currentScene = scene;
        pet->getPetData()->now_hp = 10;
        pet->refreshAttrData();
        EXPECT_EQ(pet->getPetData()->now_hp, expected);
    }
}

// Looks and following

TEST_F(PetTest, ThePetWalksTwelvePositionChangesBehindTheHero) {
    Pet* pet = bringPet();
    hero->setLeadsPet(true);
    pets().setFollow(true);
    const Vec2 first{hero->getPositionX() + 5, hero->getPositionY()};
    // Each change lands one step further, from first.x to first.x + 11, so the positions differ
    // and the pet can be matched to exactly one of them.
    for (int change = 1; change <= 12; ++change) hero->setPosition(first.x + static_cast<float>(change - 1), first.y);
    EXPECT_NE(pet->getPosition(), first);
    EXPECT_EQ(pet->trailLength(), Pet::kTrailLength);
    // The thirteenth change pushes the oldest position out of the full trail, and the pet moves
    // there. The trail's length stays the same.
    hero->setPosition(first.x + 12, first.y);
    EXPECT_EQ(pet->getPosition(), first);
    EXPECT_EQ(pet->trailLength(), Pet::kTrailLength);
}

TEST_F(PetTest, TheSilverSkinHasSkeletonsOfItsOwn) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().addPetAndView(kLion, false));
    }
    Pet* lion = pets().getPetByPetID(kLion);
    for (const auto& [skin, figure] : {std::pair{"10801", "pet_silver_seasa_side"}, {"normal", "pet_108_side"}}) {
        // The skin is set before initShow, which builds the views from it. The skin 10801 leads to
        // another skeleton, not to a skin inside the usual one, which is why the skeleton's own
        // skin is "normal" in both cases.
        lion->setPetSkin(skin);
        lion->initShow();
        ASSERT_NE(lion->getSideView(), nullptr);
        EXPECT_NE(lion->getSideView()->describe().find(figure), std::string::npos) << skin;
        EXPECT_EQ(lion->getSideView()->getSkin(), "normal");
    }
}

TEST_F(PetTest, TurningAndIdlingAreNotRepeated) {
    Pet* pet = bringPet();
    pet->changeDirection(Direction::Up);
    Skeleton* back = pet->getCurrentView();
    pet->changeDirection(Direction::Up);
    EXPECT_EQ(pet->getCurrentView(), back);
    // Dying shows the side view although the last direction was up. A check against that direction
    // alone would then ignore the next turn up and leave the pet in the side view.
    pet->toDie();
    EXPECT_EQ(pet->getCurrentView(), pet->getSideView()) << "a forced side view";
    pet->changeDirection(Direction::Up);
    EXPECT_EQ(pet->getCurrentView(), back) << "after a forced side view the same direction applies again";

    pet->runIdle();
    driver.wait(1);
    pet->runIdle();
    EXPECT_EQ(pet->getCurrentView()->getCurrentAnimation(2), "idle1");
    // Six seconds have passed since the first runIdle but five since the second. A restart by the
    // second call would put off the change to idle2 by a second.
    driver.wait(5);
    EXPECT_EQ(pet->getCurrentView()->getCurrentAnimation(2), "idle2") << "the idle cycle was not started over";
}

// Fighting

TEST_F(PetTest, ThePetStrikesBesideTheHeroAndRestsWhenTheFightIsWon) {
    Pet* pet = bringPet();
    MonsterBase* monster = fight(100000);
    EXPECT_EQ(pet->getPetStatus(), PET_STATUS::Fighting);
    const int before = monster->currentHp;
    ASSERT_TRUE(driver.until([&] { return monster->currentHp < before - 50; }, 10));

    // One hit point is left, so the next blow that does damage ends the fight.
    monster->currentHp = 1;
    ASSERT_TRUE(driver.until([&] { return !hero->getAttackMonster(); }, 10));
    EXPECT_EQ(pet->getPetStatus(), PET_STATUS::Free) << "a won fight leaves the pet free";
    EXPECT_EQ(pet->getPetData()->now_skillbean, 1) << "a kill gives one skill bean";
}

TEST_F(PetTest, SkillBeansStayWithinTheirBounds) {
    Pet* pet = bringPet();
    const int most = pet->getPetData()->skillenergy;
    // The gains act on one running total: 0 - 3 stops at 0, 0 + 2 gives 2, and 2 + most + 5 stops
    // at most. The order of the pairs therefore matters.
    for (const auto [gain, expected] : {std::pair{-3, 0}, {2, 2}, {most + 5, most}}) {
        pet->addSkillBean(gain);
        EXPECT_EQ(pet->getPetData()->now_skillbean, expected) << gain;
    }
}

TEST_F(PetTest, ASkillIsCastOnlyInAFightWhenLearntAndPaidFor) {
    Pet* pet = bringPet();
    PetSkillData* pounce = pet->getSkillDataById(1001);
    const int cost = pounce->skill_attr.skillcost;
    // The pet gets exactly the price of one cast. The refused attempts must cost nothing, or the
    // paid cast below would fail.
    pet->addSkillBean(cost);
    EXPECT_FALSE(pet->useSkill(1001, false)) << "not in a fight";

    fight(100000);
    EXPECT_FALSE(pet->useSkill(1002, false)) << "not learnt";
    EXPECT_FALSE(pet->useSkill(4242, false)) << "not the pet's";
    EXPECT_TRUE(pet->useSkill(1001, false));
    EXPECT_EQ(pet->getPetData()->now_skillbean, 0);
    EXPECT_EQ(pet->getSideView()->getCurrentAnimation(6), "attack1");
    EXPECT_FALSE(pet->useSkill(1001, false)) << "no beans left";
    EXPECT_TRUE(pet->useSkill(1001, true)) << "a free cast costs nothing";
}

TEST_F(PetTest, APetWithoutElementsDealsNoMagicAndOneWithResistedElementsDealsNone) {
    Pet* pet = bringPet();
    MonsterBase* monster = fight(1000);
    pet->getPetData()->atk_water = 0;
    // No attack in any element gives kNoDamage, while an element that is resisted completely gives
    // a plain 0. Callers can thus tell "no magic" from "magic without effect".
    EXPECT_EQ(pet->calculationMagicAtk(50), kNoDamage);
    pet->getPetData()->atk_water = 10;
    monster->defWater = 1000;
    EXPECT_EQ(pet->calculationMagicAtk(50), 0);
}

TEST_F(PetTest, ElementsAndValuesAtTheEndOfTheRangeStopThere) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    Pet* pet = bringPet();
    MonsterBase* monster = fight(1000);
    PetData& record = *pet->getPetData();
    // With each element at the largest int, adding any two would already overflow, and the
    // negative resistance raises the water share further. The result has to stop at the largest
    // int instead of wrapping round.
    for (const MAGIC_ATTR_TYPE element : kElements) record.*attackField(element) = kLargest;
    monster->defWater = -5;
    EXPECT_EQ(pet->calculationMagicAtk(50), kLargest);
    EXPECT_EQ(pet->calculationBeAttackMagicAtk(kLargest, kLargest, 0, 0, 0), kLargest);

    // Both values start one below a maximum that is itself the largest int. Adding 10 before
    // comparing with the maximum would overflow, so the limit has to apply to the sum itself.
    std::tie(record.mp, record.now_mp, record.skillenergy, record.now_skillbean) =
        std::tuple(kLargest, kLargest - 1, kLargest, kLargest - 1);
    pet->addMp(10, false);
    pet->addSkillBean(10);
    EXPECT_EQ(std::tuple(record.now_mp, record.now_skillbean), std::tuple(kLargest, kLargest));

    // The largest armour against the lowest penetration leaves next to nothing of a blow; at level 1, 31 halves it.
    monster->defence = kLargest;
    // Subtracting the lowest int from the largest armour would overflow; the armour that counts
    // stays at the largest int. The expected share is 1 / (2147483647 / 31 + 1), about
    // 0.000000014, whereas armour of 31 gives 1 / (1 + 1).
    record.penetrate = std::numeric_limits<int>::min();
    record.now_level = 1;
    EXPECT_FLOAT_EQ(pet->calculationPhysicalReduce(), static_cast<float>(1 / (kLargest / 31.0 + 1)));
}

// Growth

TEST_F(PetTest, APetCatchesUpWithTheHeroButNeverPassesHisLevelByLittleGains) {
    Pet* pet = bringPet();
    record().getBaseData()->hero_level = 5;
    pet->getPetData()->now_level = 5;
    EXPECT_FALSE(pet->addExp(100)) << "at the hero's level";

    pet->getPetData()->now_level = 4;
    pet->getPetData()->now_exp = 0;
    // The hero's level is compared before the gain and not during it: from level 4 the whole
    // amount is applied and may pass level 5. Once there, even a gain of 1 is refused.
    EXPECT_TRUE(pet->addExp(100000));
    EXPECT_GT(pet->getPetData()->now_level, 5) << "one large gain may carry it past the hero";
    EXPECT_FALSE(pet->addExp(1));
}
