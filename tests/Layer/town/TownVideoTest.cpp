/*
 * Checks that the diamonds of a town video and the day's video count are kept together or not at
 * all. The fixture enters a town that offers videos, and watch() takes one from the tap to its
 * reward. The tests compare balance and count before and after, once with the save refusing writes
 * and once with a kill at each file change.
 */
#include "engine/io/Preferences.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "platform/UPManager.h"
#include "state/GameController.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/TownTest.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

class TownVideo : public TownTest {
protected:
    // The flag is set before the town is entered, so that the button which watch() taps is there.
    TownVideo() {
        game().isVideoOpen = true;
        enterTown();
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int watched() { return DataController::getADTownNum(); }

    /// Taps the free diamonds, agrees to the video, which the stand-in kit ends at once, and waits for its reward.
    void watch() {
        const Node* gem = driver.find("fx-freegem");
        ASSERT_TRUE(gem) << driver.tree();
        driver.tap(gem->getPosition());
        answer(true);
        driver.wait(0.5f);
    }
};

TEST_F(TownVideo, AVideoWhoseDiamondsTheSaveRefusesIsToldOnceAndNeitherPaysNorCounts) {
    const int before = diamonds(), seen = watched();
    {
        // Refuses writes only while the video is watched; the checks and the second video run with
        // a working save.
        const RefusedWrites full;
        watch();
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText))) << driver.tree();
    EXPECT_FALSE(driver.sees(localText(700066, 15))) << "announced as received";
    answer(true);
    // The answer above closed the one message, so a box still open here would be a second one.
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told more than once:\n" << driver.tree();
    EXPECT_EQ(diamonds(), before);
    EXPECT_EQ(watched(), seen) << "the day's video is still his";

    // The same video again, now kept: it pays 15 and counts 1, so the refused one has used up
    // nothing.
    watch();
    EXPECT_TRUE(driver.sees(localText(700066, 15))) << driver.tree();
    EXPECT_EQ(diamonds(), before + 15);
    EXPECT_EQ(watched(), seen + 1);
}

TEST_F(TownVideo, AKillAtAnyChangeOfTheSaveOrTheSettingsCountsTheVideoExactlyWhenItsDiamondsAreKept) {
    const int before = diamonds(), seen = watched();
    // The first function is the action to be cut short, the second judges what is left after each
    // kill.
    const int kills = killAtEveryFileChange([this] { watch(); },
                                            [before, seen] {
                                                // As the next start finds them.
                                                DBUtil::releaseFiles();
                                                // Memory still holds values from before the kill, so
                                                // files, settings and pending videos are brought to
                                                // the state of a fresh start before the numbers are
                                                // read.
                                                preferences::reload();
                                                UPManager::finishVideosAtStart();
                                                const int paid = diamonds() - before, counted = watched() - seen;
                                                // Paid but not counted would let the same video pay
                                                // again; counted but not paid would cost the player
                                                // one.
                                                EXPECT_TRUE((paid == 0 && counted == 0) || (paid == 15 && counted == 1))
                                                    << paid << " diamonds paid, " << counted << " videos counted";
                                                return (paid == 0 && counted == 0) || (paid == 15 && counted == 1);
                                            });
    // Without a lower bound the test would also pass if no kill had ever happened.
    EXPECT_GE(kills, 3);
}

}  // namespace
