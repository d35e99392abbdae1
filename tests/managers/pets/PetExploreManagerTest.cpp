/*
 * Kills the expedition code at its writes and checks that the save left behind is wholly old or
 * wholly new. Each test prepares the save, then hands killAtEveryWrite two lambdas: one performs
 * the action, the other reads the save again and returns whether its parts agree. The checks
 * reload the managers first, so they judge what was stored and not what memory still held. The
 * returned count of kills is then held to a minimum, so that a run with too few of them fails.
 */
#include "foundation/DBUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "tests/managers/pets/PetExploreTest.h"
#include "tests/support/WriteKills.h"

using namespace engine;
using namespace sample;

namespace {

constexpr long long kHour = 3600;
/// The achievement that counts the rabbit's expeditions.
constexpr int kRabbitScouting = 222001;

/// How often the save has counted the rabbit going out, or -1 when it has no such achievement.
int rabbitScoutingSaved() {
    // A missing achievement gives -1 and not 0, so the caller's comparisons with 0 and 1 also fail
    // when the entry itself is lost.
    const auto& entries = AchievementManager::getInstance()->getAllAchieveEntityFromDB(false);
    const auto found = entries.find(kRabbitScouting);
    return found == entries.end() ? -1 : found->second->curValue;
}

}  // namespace

TEST_F(PetExploreTest, AKillAtAnyWriteOfTheServerTimesRefreshLeavesTheDayAndTheMapAsTheyWereOrWhollyNew) {
    // Yesterday's map: its free refresh used and the ice sprite out twice.
    explore().explore_free_refresh_number = 1;
    {
        // The check reloads from the save, so the counter set in memory above has to be written
        // first; the block ends before the kills start.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(PetExploreManager::updateExploreData());
    }
    petRecord(kIceSprite).pet_explore_number = 2;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().savePetToSql(pets().getPetByPetID(kIceSprite)));
    }

    const int kills = killAtEveryWrite(
        [] {
            willDraw({0, 70, 0, 0});
            explore().takeServerTime();
        },
        [] {
            explore().loadAllPetFromSql();
            pets().loadAllPetFromSql(false);
            // The two stamps differ by one second, 1714996800 for the day and 1714996801 for the
            // map, which lets the check tell which of the two steps reached the save.
            const bool newDay = explore().pet_explore_refresh_daily_time == std::to_string(kMondayNoon);
            const bool refreshed = explore().pet_explore_refesh_time == std::to_string(kMondayNoon + 1);
            // On the old day the counters must still be 1 and 2 as prepared; on the new day both
            // must be 0. A mix such as 0 and 2 fails.
            const bool dayWhole = explore().explore_free_refresh_number == (newDay ? 0 : 1) &&
                                  petRecord(kIceSprite).pet_explore_number == (newDay ? 0 : 2);
            // No map was drawn during the preparation, so the old state has no records and no box
            // numbers, while the new one has two points with one box each.
            const bool mapWhole = refreshed ? explore().records().size() == 2 && explore().box_number == "2002,1;2001,1"
                                            : explore().records().empty() && explore().box_number.empty();
            // Day and map must move together: both old or both new passes, a new day with the old
            // map does not.
            return newDay == refreshed && dayWhole && mapWhole;
        });
    EXPECT_GE(kills, 2);
}

TEST_F(PetExploreTest, AKillAtAnyWriteOfARefreshByHandCountsItWithThePointsItRolls) {
    // Taking the server time here gets the daily refresh out of the way, so the kills below fall
    // on the refresh by hand. These draws must not put the iron box on the trail, because the
    // check takes that box as the sign of the second roll.
    willDraw({9999, 9999});
    explore().takeServerTime();
    const int kills = killAtEveryWrite(
        [] {
            willDraw({0, 70, 0, 0});
            (void)explore().refreshByHand(false, 0);
        },
        [] {
            explore().loadAllPetFromSql();
            const bool counted = explore().explore_free_refresh_number == 1;
            const bool rolled = explore().box_number == "2002,1;2001,1";
            // Every sign must agree with the counter: the box numbers, manual_refresh and the
            // trail's box are all new when it is 1 and all old otherwise.
            return counted == rolled && counted == (explore().manual_refresh == 1) &&
                   counted == (explore().recordOf(kTrail)->box_id == std::to_string(kIronBox));
        });
    EXPECT_GE(kills, 2);
}

TEST_F(PetExploreTest, AKillAtAnyWriteOfASendingOrACollectionLeavesItWholeOrNotBegun) {
    const auto goldInSave = [] { return GameController::DB_getGold(kNormal, false); };
    const int gold = goldInSave();
    AchievementManager& achievements = *AchievementManager::getInstance();
    // The achievement has to be in the save with a count of 0 before the party leaves, or the
    // check would read -1 where it expects 0.
    ASSERT_TRUE(achievements.initTable());
    achievements.updateData(false);
    ASSERT_EQ(rabbitScoutingSaved(), 0);
    // Sending the ice sprite and the rabbit down the trail: their outings, their state, the rabbit's achievement and
    // the party's record.
    int kills = killAtEveryWrite(
        [] {
            PetExploreData* trail = setPoint(kTrail, "", std::to_string(kOakBox));
            (void)explore().sendParty(*trail, {kIceSprite, kRabbit}, kMondayNoon);
        },
        [] {
            explore().loadAllPetFromSql();
            pets().loadAllPetFromSql(false);
            // The party is stored as its pet ids joined by an underscore, in the order sent. A
            // missing point or another team counts as not sent, hence the null test.
            const bool sent = explore().recordOf(kTrail) && explore().recordOf(kTrail)->team_ids == "102_103";
            for (const int pet : {kIceSprite, kRabbit}) {
                // One pet marked as exploring without the stored party, or the reverse, is a
                // half-done sending.
                if ((petRecord(pet).now_act_status == PetState::kExploring) != sent) return false;
                if (petRecord(pet).pet_explore_number != (sent ? 1 : 0)) return false;
            }
            return rabbitScoutingSaved() == (sent ? 1 : 0);
        });
    EXPECT_GE(kills, 2);

    // The oak box of a party come home: its gold, the box cleared.
    setPoint(kTrail, "102_103", std::to_string(kOakBox), kMondayNoon - kHour, kMondayNoon - 1);
    // setPoint stores only the point, so the pets' own state is saved separately to match a party
    // that is out. The trip ended at 1714996799, one second before the fixture's clock.
    markAway({kIceSprite, kRabbit});
    kills = killAtEveryWrite([] { (void)explore().collectReward(kTrail, true, 1, {}); },
                             [gold, goldInSave] {
                                 explore().loadAllPetFromSql();
                                 const bool opened = explore().recordOf(kTrail)->box_id.empty();
                                 // An emptied box_id marks the box as opened, and the stored gold
                                 // must exceed the starting amount exactly then.
                                 return (goldInSave() > gold) == opened;
                             });
    EXPECT_GE(kills, 1);
}
