/*
 * Checks that the town's buff follows its activity, both in the running game and in the save.
 * announce() replaces the activities with a single one that is running or over, grantTownBuff()
 * brings the buff into line with it, and held() and saved() look at the two places separately.
 */
#include "net/web/ActivityManager.h"
#include "roles/BuffData.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kTownBuff = 5000085;

class TownBuff : public StateTest {
protected:
    // The activity manager is a shared instance, so the activity a test announced is cleared when
    // the fixture goes.
    ~TownBuff() override { activities.clearActivities(); }

    void announce(bool running) {
        activities.clearActivities();
        // With the server time at 1,700,000,000, the running span from 1,690,000,000 to
        // 1,710,000,000 contains it, while the other span ended at 1,610,000,000.
        activities.serverTime = 1'700'000'000;
        auto* activity = new ActivityData;
        activity->type = ACTIVITY_TOWN_BUFF;
        activity->stime = running ? 1'690'000'000 : 1'600'000'000;
        activity->etime = running ? 1'710'000'000 : 1'610'000'000;
        activities.addActivityData(activity);
    }
    static bool held() { return TolmBuffManager::getInstance()->getBuffDataByBuffId(kTownBuff) != nullptr; }
    static bool saved() {
        for (const BuffPtr& buff : BuffData::readSaved()) {
            if (buff->id == kTownBuff) return true;
        }
        return false;
    }

    ActivityManager& activities = *ActivityManager::getInstance();
};

TEST_F(TownBuff, TheHeroHasTheTownsBuffWhileItsActivityRunsAndTheSaveKeepsWhatHeHolds) {
    announce(true);
    {
        // Writes are refused only inside this block, so the grant below can succeed.
        const RefusedWrites full;
        EXPECT_FALSE(activities.grantTownBuff());
    }
    EXPECT_FALSE(held()) << "the buffs are read again from the save";
    EXPECT_FALSE(saved());

    EXPECT_TRUE(activities.grantTownBuff());
    EXPECT_TRUE(held());
    EXPECT_TRUE(saved());
    EXPECT_TRUE(activities.grantTownBuff());
    EXPECT_EQ(TolmBuffManager::getInstance()->getBuffDataByBuffId(kTownBuff)->haveStackingTime,
              BuffData::create(kTownBuff)->haveStackingTime)
        << "an arrival in town while it runs gives it once";

    announce(false);
    // The result tells that the state was brought into line, not that a buff was given: taking it
    // away also returns true.
    EXPECT_TRUE(activities.grantTownBuff());
    EXPECT_EQ(std::pair(held(), saved()), std::pair(false, false)) << "an activity that has ended takes it away";
    announce(true);
    EXPECT_TRUE(activities.grantTownBuff());
    activities.clearActivities();
    EXPECT_TRUE(activities.grantTownBuff());
    EXPECT_EQ(std::pair(held(), saved()), std::pair(false, false)) << "as does none at all";
}

}  // namespace
