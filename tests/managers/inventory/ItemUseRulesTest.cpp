/*
 * Checks when an item may be used, what using it changes, and that the piece and its effect reach
 * the save together or not at all. Simple rules are tried first by scene, hero and stack.
 * KeptItemUse then reads the save before and after a use that is killed at each of its writes, or
 * refused outright, and compares it with the two states allowed: untouched or wholly done. Since a
 * refused use reads the bag back, the tests fetch the goods again instead of keeping a pointer
 * across it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/input/Events.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/looks/FashionManager.h"
#include "managers/pets/PetManager.h"
#include "managers/store/ExploreSupplyManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/MapManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/managers/inventory/ItemUseTest.h"
#include "tests/support/AgreeingPlayer.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

constexpr int kHellKey = 90217, kSupplyVoucher = 90240, kEgg = 90501;
constexpr int kDailyKey = 90212, kFeverKey = 90215, kPassVoucher = 90250, kCoat = 90280;
/// The egg of the pet 104.
constexpr int kLynxEgg = 90504, kLynx = 104;
/// The daily points that the daily dungeon's unlock pays, the first time only.
constexpr int kDailyUnlockReward = 3;

using ItemUseTest = ItemUseStage;

// Works on the hero's live buffs as well as on those read from the save, so one test can show that
// both agree.
bool goldBuffed(const BuffList& buffs) {
    return std::ranges::any_of(buffs, [](const BuffPtr& buff) { return buff->id == 5090002; });
}

// The conditions add up. The status checks at the end still stand on floor 1001, so fighting
// narrows its four types to type 4, and being held leaves none. A dungeon scene without a hero
// allows nothing either.
TEST_F(ItemUseTest, WhatCanBeUsedDependsOnTheSceneTheFloorAndTheHero) {
    EXPECT_EQ(usableTypes(), (std::vector{7, 9, 10, 11, 12, 18, 24, 28, 30, 101, 110}));
    game().currentScene = GameScene::Dungeon;
    EXPECT_TRUE(usableTypes().empty());

    Hero* hero = enterDungeon();
    EXPECT_EQ(usableTypes(), (std::vector{1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 21, 107}));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(1001));
    }
    EXPECT_EQ(usableTypes(), (std::vector{2, 4, 7, 9}));
    hero->setHeroStatus(HERO_STATUS::Fighting);
    EXPECT_EQ(usableTypes(), std::vector{4});
    hero->setHeroStatus(HERO_STATUS::Held);
    EXPECT_TRUE(usableTypes().empty());
}

// The empty stack is only made and never put in the bag. Of the two pieces gained next, one is
// used, and the count is read after a reload, so the save must have lost the piece too.
TEST_F(ItemUseTest, EachOfTheseTakesOnePieceAndRefusesAnEmptyStack) {
    for (const int goodsId :
         {kPotion, kExpBoost, kSkillBook, kRuneBook, 90212, 90213, kHellKey, kSupplyVoucher, 90250, 90280, kEgg}) {
        EXPECT_EQ(use(make(goodsId, 0)), Told{false}) << goodsId;
        EXPECT_EQ(use(gain(goodsId, 2)), Told{true}) << goodsId;
        reloadInTown();
        EXPECT_EQ(bag().getUseItemNum(goodsId), 1) << goodsId;
    }
}

TEST_F(ItemUseTest, TheSupplyVoucherTellsItsScreen) {
    int refreshes = 0;
    stage->listen(EXPLORER_SUPPLY_LAYER_REFRESH, [&](const auto&) { ++refreshes; });
    gain(kSupplyVoucher)->use({}, false);
    EXPECT_EQ(refreshes, 1);
}

// The experience boost's buff does not stand in the way of the gold boost, but a second gold boost
// is refused. Of 3, one is drunk and the refused one stays, which leaves 2.
TEST_F(ItemUseTest, ABoostIsRefusedOnlyWhileItsOwnBuffLasts) {
    GoodsData* gold = gain(kGoldBoost, 3);
    EXPECT_EQ(use(gain(kExpBoost)), Told{true});
    EXPECT_EQ(use(gold), Told{true});
    EXPECT_EQ(use(gold), Told{false});
    EXPECT_EQ(gold->have_num, 2);
    EXPECT_EQ(TolmBuffManager::getInstance()->heroBuffs.back()->id, 5090002);
}

TEST_F(ItemUseTest, ABoostThatTheSaveRefusesInTownStaysInTheBagWithoutItsBuff) {
    gain(kGoldBoost, 2);
    {
        const RefusedWrites full;
        EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{false});
    }
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 2);
    EXPECT_FALSE(goldBuffed(TolmBuffManager::getInstance()->heroBuffs));
    // Memory and save are checked apart: a buff left in either would make the second try below
    // fail as already active, or give the effect without the piece.
    EXPECT_FALSE(goldBuffed(BuffData::readSaved()));
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 2) << "as the save holds it";

    EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{true}) << "a second try is not refused";
    reloadInTown();
    EXPECT_EQ(bag().getUseItemNum(kGoldBoost), 1);
    EXPECT_TRUE(goldBuffed(BuffData::readSaved()));
}

// After a kill the save may show 2 boosts and no buff, or 1 boost and the buff. Two boosts with
// the buff would be a free drink, and one without it a lost piece.
TEST_F(ItemUseTest, AKillAtAnyWriteOfABoostDrunkInTownLeavesTheBoostInTheBagOrItsBuff) {
    gain(kGoldBoost, 2);
    const int kills =
        killAtEveryWrite([this] { EXPECT_EQ(use(bag().getItem(kNormal, kGoldBoost, false)), Told{true}); },
                         [] {
                             reloadInTown();
                             const int left = bag().getUseItemNum(kGoldBoost);
                             const bool buff = goldBuffed(BuffData::readSaved());
                             return (left == 2 && !buff) || (left == 1 && buff);
                         });
    // Without a single kill the check above would never have run, and the test would pass without
    // showing anything.
    EXPECT_GE(kills, 1);
}

TEST_F(ItemUseTest, APotionIsDrunkOnlyWhenItHeals) {
    Hero* hero = enterDungeon();
    GoodsData* potions = gain(kPotion, 2);
    {
        const DBUtil::PreparingSave preparing;
        // Fills the hero up, so the potion has nothing to heal and must be refused without leaving
        // the stack.
        hero->addHp(9999, false);
    }
    EXPECT_EQ(use(potions), Told{false});

    HeroManager::getInstance()->nowHp = 1;
    {
        const AsInARun inARun;
        EXPECT_EQ(use(potions), Told{true});
    }
    // One potion lifts the hero from 1 to 61, a gain of 60. One of two pieces is left, so the
    // earlier refusal took none.
    EXPECT_EQ(std::pair(hero->getHp(), potions->have_num), std::pair(61, 1));
}

TEST_F(ItemUseTest, AMapLiftsTheFogButNeedsAHero) {
    GoodsData* maps = gain(kMap, 2);
    EXPECT_EQ(use(maps), Told{false});

    enterDungeon();
    auto* floors = MapManager::getInstance();
    floors->setUpConfigs();
    const MapData* floor = floors->getMapData(1);
    // A copy and not a reference, since the map changes the floor's own record and a reference
    // would always equal it.
    const auto openedBefore = floor->openedShadows;
    EXPECT_EQ(use(maps), Told{true});
    EXPECT_NE(floor->openedShadows, openedBefore);
    EXPECT_EQ(maps->have_num, 1);
}

/// Using an item from the bag in town, as the save holds it afterwards.
class KeptItemUse : public ItemUseTest {
protected:
    /// The pieces of the item in the save's bag, and what the items of these tests give, as the save holds them.
    struct Saved {
        int pieces = 0;
        bool lynx = false, petsOn = false;
        int dreamDifficulty = 0;
        bool dailyOn = false;
        int dailyPoints = 0;
        // Compares every field, so an effect that a test does not expect is noticed too. An item
        // with a new kind of effect needs a field here, a value in saved() and a case in
        // wholeAfter().
        bool operator==(const Saved&) const = default;
    };
    static Saved saved(int goodsId) {
        int pieces = 0;
        // Adds up all stacks of the goods, as the bag can hold more than one. It reads the tables
        // and not the bag in memory.
        for (const GoodsData* goods : ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag))
            if (goods->goods_id == goodsId) pieces += goods->have_num;
        const bool lynx = !sql::query(fmt::format("select id from pet_attr where id = {}", kLynx)).empty();
        // The values are matched to the fields of Saved by position, so both lists must keep the
        // same order. The daily points are what getEndlessScore answers.
        return {pieces,
                lynx,
                DataController::getPetSwitch(),
                GameController::DB_getUnlockDifficulty(kDream, false),
                DataController::getDailyDuplicateSwitch(),
                GameController::getEndlessScore()};
    }

    /// Uses one piece of two more of the item, first killed at each of its writes, then whole: answers what the save
    /// held before and after, and fails where a kill left anything else.
    std::pair<Saved, Saved> killedAtEveryWrite(int goodsId) {
        gain(goodsId, 2);
        // Read after the gain, so pieces left from an earlier call are included: a second round
        // with the daily key starts at 3, not 2.
        const Saved before = saved(goodsId);
        const int kills =
            killAtEveryWrite([&] { EXPECT_EQ(use(bag().getItem(kNormal, goodsId, false)), Told{true}) << goodsId; },
                             [&] { return saved(goodsId) == before || saved(goodsId) == wholeAfter(goodsId, before); });
        EXPECT_GE(kills, 1) << goodsId;
        EXPECT_EQ(saved(goodsId), before) << "the trial puts the save back";
        EXPECT_EQ(use(bag().getItem(kNormal, goodsId, false)), Told{true}) << goodsId;
        const Saved after = saved(goodsId);
        EXPECT_EQ(after, wholeAfter(goodsId, before)) << goodsId;
        return {before, after};
    }

    /// What the save holds once one piece was used whole.
    static Saved wholeAfter(int goodsId, Saved held) {
        --held.pieces;
        switch (goodsId) {
            case kLynxEgg: held.lynx = held.petsOn = true; break;
            case kFeverKey: held.dreamDifficulty = std::max(held.dreamDifficulty, 2); break;
            case kDailyKey:
                if (!held.dailyOn) held.dailyPoints += kDailyUnlockReward;
                held.dailyOn = true;
                break;
            default: break;
        }
        return held;
    }

    /// Uses one of two more pieces while the save refuses every write: answers what the player was told, and fails
    /// where the use was told as done or left the bag or the save otherwise than before.
    std::vector<std::string> refused(int goodsId) {
        // The size of the whole stack after the gain, so pieces from before count as well.
        const int pieces = gain(goodsId, 2)->have_num;
        const Saved before = saved(goodsId);
        AgreeingPlayer player;
        serveNotices(&player);
        {
            const RefusedWrites full;
            EXPECT_EQ(use(bag().getItem(kNormal, goodsId, false)), Told{false}) << goodsId;
        }
        // The player is a local object, so it must be taken out of service before the function
        // returns.
        serveNotices(nullptr);
        EXPECT_EQ(bag().getUseItemNum(goodsId), pieces) << "the bag is read back, " << goodsId;
        EXPECT_EQ(saved(goodsId), before) << goodsId;
        return player.told;
    }
};

TEST_F(KeptItemUse, AnEggLeavesTheBagOnlyWithItsPet) {
    const auto [before, after] = killedAtEveryWrite(kLynxEgg);
    EXPECT_FALSE(before.lynx);
    EXPECT_TRUE(after.lynx);
    EXPECT_NE(PetManager::getInstance()->getPetByPetID(kLynx), nullptr);
}

TEST_F(KeptItemUse, AKeyLeavesTheBagOnlyWithTheDifficultyThatItOpens) {
    const auto [before, after] = killedAtEveryWrite(kFeverKey);
    EXPECT_LT(before.dreamDifficulty, 2);
    EXPECT_EQ(after.dreamDifficulty, 2);
    EXPECT_EQ(game().getUnlockDifficulty(kDream), 2);
}

TEST_F(KeptItemUse, TheDailyKeySwitchesTheDailyDungeonOnWithItsPointsTheFirstTimeOnly) {
    // The second round relies on the first having switched the dungeon on, so the order false,
    // true matters. The points grow by 3 and then by 0.
    for (const bool switchedOn : {false, true}) {
        const auto [before, after] = killedAtEveryWrite(kDailyKey);
        EXPECT_EQ(before.dailyOn, switchedOn);
        EXPECT_TRUE(after.dailyOn);
        EXPECT_EQ(after.dailyPoints - before.dailyPoints, switchedOn ? 0 : kDailyUnlockReward) << switchedOn;
    }
}

TEST_F(KeptItemUse, AnEggAKeyOrTheDailyKeyThatTheSaveRefusesIsToldOnceAndChangesNothing) {
    for (const int goodsId : {kLynxEgg, kFeverKey, kDailyKey})
        EXPECT_THAT(refused(goodsId), testing::ElementsAre(localText(kNotSavedText))) << goodsId;
    EXPECT_EQ(PetManager::getInstance()->getPetByPetID(kLynx), nullptr) << "the pets are read back";
    EXPECT_LT(game().getUnlockDifficulty(kDream), 2);
    EXPECT_FALSE(DataController::getDailyDuplicateSwitch());

    // Once the daily dungeon is open, its key only goes; refused, it stays.
    ASSERT_TRUE(TownsNPCManager::getInstance()->unlockFeatures(UNLOCK_FEATURES::DailyDungeon));
    EXPECT_THAT(refused(kDailyKey), testing::ElementsAre(localText(kNotSavedText)));
    EXPECT_TRUE(DataController::getDailyDuplicateSwitch());
}

TEST_F(KeptItemUse, AVoucherACostumeOrABookThatTheSaveRefusesIsToldOnceAndChangesNothing) {
    // A skill and a rune learnt, for the books to reset.
    SkillManager& skills = *SkillManager::getInstance();
    RunesData* rune = skills.runesVec.front();
    // The ids are kept because the refused uses below read the town back. The helper learnt looks
    // both records up again by id each time, and the skill is the one that the rune belongs to.
    const int runeId = rune->runes_id, skillId = rune->skill_id;
    {
        const DBUtil::PreparingSave preparing;
        skills.unlockRunes(kNormal, rune);
    }
    skills.getSkillData(skillId)->setLevel(1);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(skills.commitDataToDB(kNormal));
    }
    const auto learnt = [&] {
        return std::pair(skills.getSkillData(skillId)->skill_level, skills.getRunesData(runeId)->runes_level);
    };
    // Both levels must be above zero first, or a book that did reset them would go unnoticed.
    ASSERT_EQ(learnt(), std::pair(1, 1));

    const struct {
        int goodsId;
        /// What the use would change, read once the town is read back from the save.
        std::function<std::string()> effect;
    } cases[] = {
        {kSupplyVoucher, [] { return std::to_string(ExploreSupplyManager::getInstance()->getAdventurerIsPay()); }},
        {kPassVoucher, [] { return std::to_string(AdventureLicenseManager::getInstance()->unlock); }},
        {kCoat, [] { return FashionManager::getInstance()->fashionIds; }},
        {kSkillBook, [&] { return fmt::format("{} {}", learnt().first, skills.freeSkillPoint); }},
        {kRuneBook, [&] { return fmt::format("{} {}", learnt().second, game().getRunesScore(kNormal)); }},
    };
    for (const auto& [goodsId, effect] : cases) {
        // Read before and after the refusal and compared as text, so values of different types fit
        // one table. For the skill book it joins the level and the free points, as a reset that
        // went through would show there.
        const std::string before = effect();
        EXPECT_THAT(refused(goodsId), testing::ElementsAre(localText(kNotSavedText))) << goodsId;
        EXPECT_EQ(effect(), before) << goodsId;
    }
}

}  // namespace
