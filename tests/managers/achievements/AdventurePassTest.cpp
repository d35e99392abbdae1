/*
 * Follows the adventure pass from its season clock through the daily tasks to the rewards of its
 * free and paid tracks. The fixture provides the configuration, sets the clock and loads the pass;
 * tests then write its public fields directly, move the clock and call the manager. Results are
 * checked in three places: the records in memory, the stored row, and the gold and diamonds paid
 * out. Claims report through callbacks collected in one list, which shows what called back and in
 * which order.
 */
#include <limits>

#include "engine/core/Table.h"
#include "engine/scene/Node.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/managers/achievements/PassConfiguration.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Values.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr long long kDay = 86400;
constexpr long long kNoon = 1'714'996'800;  // 6 May 2024, 12:00 UTC
constexpr int kSeasonDays = 30;

/// The pass of `providePassConfiguration`, loaded as in town on a new game.
class AdventurePass : public StateTest {
protected:
    AdventurePass() {
        providePassConfiguration();
        EXPECT_TRUE(inventory.initTable());
        EXPECT_TRUE(inventory.updateData(kNormal, false));
        driver.show(Node::create());
        // The clock must be set before loading, because the season check in loadAsInTown stamps
        // both the season's end and the task reset from it.
        DataController::setNetWorkTime(kNoon);
        loadAsInTown();
    }

    void loadAsInTown() {
        AdventureLicenseManager& loaded = pass();
        EXPECT_TRUE(loaded.initTable());
        EXPECT_TRUE(loaded.updateTable());
        loaded.readSqlData(kNormal);
        loaded.updateAdventureData();
        // Comes last, so that the check judges the season that was read from the row and not a
        // blank one.
        loaded.checkResetAdventureData(false);
    }

    static AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }

    // Queries the database anew on each call, so a test sees what is stored now. Without a stored
    // row it gives an empty Row instead of reading an empty optional.
    static sql::Row row() { return sql::firstRow(sql::select("table_adventure_license")).value_or(sql::Row{}); }

    /// What the claims called back, in order.
    AdventureLicenseManager::OnDone noted(const char* what) {
        // The callback keeps the fixture's address and the bare pointer, and makes the string only
        // when called. Pass a literal, and do not let the callback outlive the test.
        return [this, what] { calls.push_back(what); };
    }

    EquipmentManager& inventory = *EquipmentManager::getInstance();
    std::vector<std::string> calls;
};

TEST_F(AdventurePass, AnUpdateWhoseTableTheSaveCannotMakeAnswersSo) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(sql::run("drop table table_adventure_license"));
    }
    {
        // The refusal ends with this block, so the same call can succeed below and show that a
        // failed attempt does not prevent a later one.
        const RefusedWrites refused;
        EXPECT_FALSE(pass().updateTable());
    }
    EXPECT_FALSE(DataController::tableIsExist("table_adventure_license"));
    EXPECT_TRUE(pass().updateTable());
    EXPECT_TRUE(DataController::tableIsExist("table_adventure_license"));
}

TEST_F(AdventurePass, ThePassIsOfferedAfterThirtyFloors) {
    // Thirty floors are not yet enough; 31 is the first count that offers the pass.
    const std::pair<int, bool> cases[] = {{0, false}, {30, false}, {31, true}, {300, true}};
    for (const auto [floors, offered] : cases)
        EXPECT_EQ(AdventureLicenseManager::isOfferedAfter(floors), offered) << floors;
}

TEST_F(AdventurePass, TheFirstCheckStartsASeasonWithEveryTaskAtNought) {
    // The end is thirty times 86400 seconds after the check, here 1714996800 + 2592000 =
    // 1717588800.
    EXPECT_EQ(row().getString("resetTime"), std::to_string(kNoon + kSeasonDays * kDay));
    EXPECT_EQ(row().getString("taskResetTime"), std::to_string(kNoon));
    // An entry begins with the task's id and its count: 250 gold spent later turns the first one
    // into 11;250;0.
    EXPECT_EQ(pass().task, "11;0;0,12;0;0,13;0;0");
    ASSERT_EQ(pass().licenseTaskDatas.size(), 3u);
    EXPECT_EQ(pass().licenseTaskDatas[1].num, 2);
    // A level that pays nothing on a track has no record there, so an index into these lists is
    // not simply the level minus one.
    EXPECT_EQ(pass().ordinaryLicenseDatas.size(), 3u) << "level 4 pays nothing for free";
    EXPECT_EQ(pass().advancedLicenseDatas.size(), 3u) << "level 2 pays nothing on the paid track";
    EXPECT_EQ(pass().ordinaryLicenseDatas[0].reward, "93001;10");
    EXPECT_EQ(pass().advancedLicenseDatas[0].reward, "93001;5,93002;2");
    EXPECT_TRUE(pass().makeDropTableSql(kDream, false).empty());
}

TEST_F(AdventurePass, ASeasonRunsToItsLastSecondAndTakesEverythingWithIt) {
    // Sets up a season in use: experience past level 2, the free reward of level 1 taken and the
    // paid track bought. The rebuild that follows carries the taken level into the records.
    pass().exp = 250;
    pass().normalReward = "1";
    pass().setAdventureLicenseIsPay(1);
    pass().updateAdventureData();
    const long long end = toLong(pass().resetTime);

    // The last second still belongs to the season, so the reset first happens at end + 1.
    DataController::setNetWorkTime(end);
    pass().checkResetAdventureData(false);
    EXPECT_EQ(pass().exp, 250);
    EXPECT_TRUE(pass().ordinaryLicenseDatas[0].received);

    DataController::setNetWorkTime(end + 1);
    pass().checkResetAdventureData(false);
    EXPECT_EQ(pass().exp, 0);
    EXPECT_EQ(pass().getAdventureLicenseIsPay(), 0) << "the pass must be bought again";
    EXPECT_FALSE(pass().ordinaryLicenseDatas[0].received);
    // The new season is counted from the moment of the check and not from the old end, hence the
    // extra second in the sum.
    EXPECT_EQ(row().getString("resetTime"), std::to_string(end + 1 + kSeasonDays * kDay)) << "stored, not blank";
    EXPECT_EQ(row().getInt("unlock"), 0);

    pass().exp = 90;
    pass().checkResetAdventureData(true);
    EXPECT_EQ(pass().exp, 0) << "a forced check starts over in mid-season";
}

TEST_F(AdventurePass, AGameEndedAtAnyWriteOfASeasonsEndFindsTheOldSeasonOrTheNewOne) {
    pass().exp = 250;
    pass().setAdventureLicenseIsPay(1);
    const std::string oldEnd = pass().resetTime;
    // One second past the end, the earliest time at which the check starts a new season.
    const long long now = toLong(oldEnd) + 1;
    DataController::setNetWorkTime(now);
    const int kills = killAtEveryWrite(
        [] { pass().checkResetAdventureData(false); },
        [&oldEnd, now] {
            // A missing row fails as well, so deleting the old season and inserting the new one
            // may not be visible as two steps.
            const std::optional<sql::Row> kept = sql::firstRow(sql::select("table_adventure_license"));
            if (!kept) return false;
            const bool old =
                kept->getString("resetTime") == oldEnd && kept->getInt("exp") == 250 && kept->getInt("unlock") == 1;
            const bool fresh = kept->getString("resetTime") == std::to_string(now + kSeasonDays * kDay) &&
                               kept->getInt("exp") == 0 && kept->getInt("unlock") == 0;
            // Only a complete season passes. The new end together with the old 250 experience, for
            // example, matches neither side.
            return old || fresh;
        });
    // Without this the test would also pass if the check wrote nothing and no kill ever took
    // place.
    EXPECT_GT(kills, 0);
}

TEST_F(AdventurePass, TasksStartOverAtMidnightUtc) {
    // What counts is the change of date, not the time passed: one second over midnight starts the
    // tasks over, while almost 24 hours within one day do not. The last case crosses a year, where
    // the day of the year falls from 366 to 1 and must still count as later.
    const struct {
        const char* lastReset;
        const char* check;
        bool startsOver;
    } cases[] = {
        {"2024-05-06 23:59:59", "2024-05-07 00:00:00", true},
        {"2024-05-07 00:00:00", "2024-05-07 23:59:59", false},
        {"2024-12-31 18:00:00", "2025-01-01 01:00:00", true},
    };
    const auto stamp = [](const char* utc) {
        // strptime fills only the fields its format names, so the rest must start at zero. timegm
        // then reads them as UTC, which keeps the result independent of the machine's time zone.
        std::tm parts{};
        strptime(utc, "%Y-%m-%d %H:%M:%S", &parts);
        return static_cast<long long>(timegm(&parts));
    };
    for (const auto& each : cases) {
        pass().taskResetTime = std::to_string(stamp(each.lastReset));
        pass().exp = 40;
        pass().addTaskDegreeOfCompletion(PassTaskType::KillMonster, 5);
        DataController::setNetWorkTime(stamp(each.check));
        pass().updateTime(false);
        EXPECT_EQ(pass().findTask("12")->degreeOfCompletion, each.startsOver ? 0 : 5) << each.check;
        EXPECT_EQ(pass().exp, 40) << "experience stays";
        pass().task = "11;0;0,12;0;0,13;0;0";
    }
}

TEST_F(AdventurePass, ALevelPaysOnceWhenReachedAndThePaidTrackOnlyOncePaidFor) {
    pass().receiveRewardByID(true, 1, noted("early"));
    // Level 1 needs exactly 100, so the free reward is now due. The paid one is still refused
    // because the track has not been bought.
    pass().exp = 100;
    pass().receiveRewardByID(false, 1, noted("unpaid"));
    EXPECT_TRUE(calls.empty());

    const int gold = game().getGold(kNormal);
    pass().receiveRewardByID(true, 1, noted("free"));
    pass().receiveRewardByID(true, 1, noted("again"));
    EXPECT_EQ(calls, std::vector<std::string>{"free"});
    EXPECT_EQ(game().getGold(kNormal), gold + 10);
    EXPECT_EQ(row().getString("normalReward"), "1");
    EXPECT_TRUE(pass().ordinaryLicenseDatas[0].received);
}

TEST_F(AdventurePass, ClaimingAllSumsWhatIsDueAndLeavesThePaidTrackUntilItIsBought) {
    pass().receiveAllRewards(noted("nothing due"));
    EXPECT_TRUE(calls.empty());

    // Reaches levels 1 to 3 at once. The free track then pays 10 + 20 gold and 1 + 3 diamonds.
    pass().exp = 300;
    const int gold = game().getGold(kNormal), diamonds = GameController::getDiamond(DataController::DB_NAME);
    pass().receiveAllRewards(noted("free"));
    EXPECT_EQ(game().getGold(kNormal), gold + 30);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 4);
    EXPECT_EQ(row().getString("normalReward"), "1;2;3");
    // Sums the whole paid track, including level 4, which needs 400: 5 + 7 of 93001 and 2 + 9 of
    // 93002.
    EXPECT_EQ(pass().getUnlockRewardString(), "93001;12,93002;11") << "reached or not, summed by goods";
    EXPECT_FALSE(pass().displayableAdventureLicenseMark());

    pass().setAdventureLicenseIsPay(1);
    pass().updateAdventureData();
    EXPECT_TRUE(pass().displayableAdventureLicenseMark());
    pass().receiveAllRewards(noted("paid"));
    // Levels 1 and 3 pay 5 + 7 gold. Level 2 has nothing on this track and level 4 is not reached,
    // so its 9 of 93002 are all that the summed text still lists.
    EXPECT_EQ(game().getGold(kNormal), gold + 30 + 12);
    EXPECT_EQ(row().getString("payReward"), "1;3");
    EXPECT_EQ(pass().getUnlockRewardString(), "93002;9");
    EXPECT_EQ(calls, (std::vector<std::string>{"free", "paid"}));
}

TEST_F(AdventurePass, TheSummedTextListsGoodsInTheOrderOfTheirIdsAsText) {
    const auto level = [](int exp, const char* free, Value paid) {
        return mapOf({{"battlePassExp", exp}, {"ordinaryReward", listOf({free})}, {"advancedRewards", paid}});
    };
    Table::provide("battlePass.plist", mapOf({{"1", level(100, "9001;1", listOf({"9001;2", "10001;1"}))},
                                              {"2", level(200, "9001;1", listOf({"10001;4"}))}}));
    // The fixture has already loaded the other configuration, so the pass has to start again to
    // take up this one.
    pass().initData();
    EXPECT_TRUE(pass().updateTable());
    // As text 10001 comes before 9001, though it is the larger number. Its amounts add up to 1 + 4
    // = 5, and the free rewards are left out.
    EXPECT_EQ(pass().getUnlockRewardString(), "10001;5,9001;2");
}

TEST_F(AdventurePass, TasksCountFromTheGameAndPayTheirExperienceOnce) {
    {
        const DBUtil::PreparingSave preparing;
        // Only spending counts towards task 11: after gaining 1000 and losing 250 its count is
        // 250.
        EXPECT_TRUE(game().addGold(kNormal, 1000));
        EXPECT_TRUE(game().addGold(kNormal, -250));
    }
    EXPECT_EQ(pass().findTask("11")->degreeOfCompletion, 250);
    EXPECT_EQ(row().getString("task"), "11;250;0,12;0;0,13;0;0") << "written at once";

    pass().taskCompletionReward(pass().findTask("11"), noted("too early"));
    EXPECT_EQ(pass().exp, 0);
    {
        const DBUtil::PreparingSave preparing;
        // Brings the count to 350, past the target of 300, so the claim below pays its 150
        // experience.
        EXPECT_TRUE(game().addGold(kNormal, -100));
    }
    pass().taskCompletionReward(pass().findTask("11"), noted("paid"));
    pass().taskCompletionReward(pass().findTask("11"), noted("again"));
    EXPECT_EQ(pass().exp, 150);
    // Unlike the level rewards, a task claim calls back even when it pays nothing, so a callback
    // is no sign of payment here.
    EXPECT_EQ(calls, (std::vector<std::string>{"too early", "paid", "again"}));
    pass().addTaskDegreeOfCompletion(pass().findTask("11"), 50);
    EXPECT_EQ(pass().findTask("11")->degreeOfCompletion, 350) << "a received task no longer counts";

    pass().addTaskDegreeOfCompletion(PassTaskType::KillMonster, 3);
    EXPECT_EQ(pass().findTask("12")->degreeOfCompletion, 3) << "counting goes past the target";
    // With 150 experience level 1 would be due and could raise the mark by itself; at 0 only the
    // finished task 12 can.
    pass().exp = 0;
    EXPECT_TRUE(pass().displayableAdventureLicenseMark()) << "a finished task waits, though no level is due";
    pass().addTaskDegreeOfCompletion(pass().findTask("13"), 1);
    EXPECT_TRUE(pass().findTask("13")->isClaimable()) << "a kind that nothing counts can still be finished";
}

TEST_F(AdventurePass, CountsAndExperienceStopAtTheEndOfTheRange) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The first addition may already reach the largest int, and the second would overflow in a
    // plain sum.
    for (int twice = 0; twice < 2; ++twice) pass().addTaskDegreeOfCompletion(pass().findTask("12"), kLargest);
    EXPECT_EQ(pass().findTask("12")->degreeOfCompletion, kLargest);
    pass().exp = kLargest - 1;
    pass().addTaskDegreeOfCompletion(pass().findTask("13"), 1);
    // Adds 50 to a value one below the limit. The empty callback shows that a claim need not be
    // given one.
    pass().taskCompletionReward(pass().findTask("13"), {});
    EXPECT_EQ(pass().exp, kLargest);
}

TEST_F(AdventurePass, TheRewardsOfSeveralLevelsAddUpToTheEndOfTheRangeAtMost) {
    const std::pair<const char*, const char*> cases[] = {{"93001;2147483000", "93001;2147483647"},
                                                         {"93001;-2147483000", "93001;-2147483648"}};
    for (const auto [each, summed] : cases) {
        // Three paid records get the same amount, so the true sum is 6442449000, or its negative
        // counterpart, and must stop at the nearer end of int.
        for (AdventureLicenseData& record : pass().advancedLicenseDatas) record.reward = each;
        EXPECT_EQ(pass().getUnlockRewardString(), summed) << each;
    }
}

TEST_F(AdventurePass, ReadBackForTheTownItStillHoldsTheLevelsTakenAndCountsItsTasks) {
    pass().exp = 100;
    pass().receiveRewardByID(true, 1, noted("taken"));
    pass().addTaskDegreeOfCompletion(pass().findTask("12"), 2);
    const int gold = game().getGold(kNormal);

    // As the town is read back from the save after a commit that it did not keep.
    pass().loadForTown(kNormal);
    // Level 1 is still reached, so only the stored mark of the earlier claim can refuse this one.
    pass().receiveRewardByID(true, 1, noted("again"));
    EXPECT_EQ(calls, std::vector<std::string>{"taken"});
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_TRUE(pass().ordinaryLicenseDatas[0].received);
    ASSERT_TRUE(pass().findTask("12"));
    pass().addTaskDegreeOfCompletion(PassTaskType::KillMonster, 1);
    // The 2 counted before the reload and the 1 after it make 3, so counting goes on from the
    // stored value.
    EXPECT_EQ(pass().findTask("12")->degreeOfCompletion, 3);
    EXPECT_EQ(row().getString("task"), "11;0;0,12;3;0,13;0;0");
}

TEST_F(AdventurePass, ADiscardedPassReadsItsRowBeforeItWritesIt) {
    pass().exp = 120;
    pass().updateAdventureData();
    // Empties the pass in memory but leaves the row, which still holds the 120 experience written
    // just before.
    pass().revertData();
    EXPECT_EQ(pass().exp, 0);
    EXPECT_TRUE(pass().licenseTaskDatas.empty());
    EXPECT_FALSE(pass().battlePassConfig.empty()) << "as new, with its configuration";

    // The pass now holds 0 experience, so it must read the row before writing it. Writing memory
    // alone would store the purchase and lose the 120.
    pass().setAdventureLicenseIsPay(1);
    EXPECT_EQ(row().getInt("exp"), 120) << "the voucher does not wipe the season";
    EXPECT_EQ(row().getInt("unlock"), 1);
}

}  // namespace
