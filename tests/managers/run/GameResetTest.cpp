/*
 * Plays a wipe of the save over a game with known values and compares what is left with the old
 * game and with a new one. The fixture first brings the save to 700 diamonds and clears the
 * first-play flag, so that the two outcomes can be told apart. The wipe is then run freely,
 * against a save that refuses or holds up its commit, and with a kill at each file change followed
 * by the steps of a next start.
 */
#include "managers/run/GameReset.h"

#include "engine/io/Preferences.h"
#include "foundation/SchemaMark.h"
#include "foundation/TimeUnits.h"
#include "managers/story/NoviceGuideManage.h"

#include "tests/data/InventoryTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

/// A save of a new game, with its bag or without.
template <class Save>
class SaveToReset : public Save {
protected:
    SaveToReset() {
        // The difference is added, so the save ends at 700 whatever a new one begins with.
        EXPECT_TRUE(GameController::addDiamond(700 - diamonds()));
        DataController::setIsFirstPlayGame(false);
    }

    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int tables() {
        return sql::query("select count(*) as n from sqlite_master where type = 'table'").at(0).getInt("n");
    }
    // Asks the schema rather than the table, since a query of the table itself would fail once the
    // wipe has dropped it.
    static bool hasStateTable() {
        return !sql::query(std::string("select name from sqlite_master where name = '") + TABLE_GAMECONTROLLER_NAME +
                           "'")
                    .empty();
    }
};

using GameReset = SaveToReset<InventoryTest>;
/// Fewer tables, so fewer writes to kill at.
using SmallGameReset = SaveToReset<StateTest>;

TEST_F(GameReset, TheSaveKeepsOnlyItsRootAndTheNextStartMakesANewHero) {
    ASSERT_TRUE(hasStateTable());
    ASSERT_TRUE(schema_mark::store());
    // An hour past the start time, so that a reset time taken from the start time instead of the
    // argument would show.
    const std::int64_t now = kStartTime + 3600;
    EXPECT_TRUE(game_reset::wipeSave(now));
    EXPECT_FALSE(hasStateTable());
    EXPECT_EQ(schema_mark::stored(), 0) << "the tables made anew are upgraded again";
    EXPECT_EQ(diamonds(), 0);
    EXPECT_EQ(GameController::getResetTime(), now);
    EXPECT_TRUE(DataController::getIsFirstPlayGame());
    EXPECT_TRUE(DataController::getNeedShowBlackText());
}

TEST_F(GameReset, AResetThatTheSaveCannotKeepChangesNothing) {
    const int before = tables();
    {
        const RefusedWrites full;
        EXPECT_EQ(game_reset::wipeSave(kStartTime), sql::Commit::NotSaved);
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(diamonds(), 700);
    EXPECT_FALSE(DataController::getIsFirstPlayGame());
    {
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(game_reset::wipeSave(kStartTime), sql::Commit::Held) << "another program read the save";
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(diamonds(), 700);
    EXPECT_FALSE(DataController::getIsFirstPlayGame());
}

/// What a start finds of a game and of its settings outside the save.
struct Found {
    bool stateTable;
    int diamonds;
    bool firstPlay, guideDone, slideGuideDone;
    int townEvents;
    std::string webUser;

    // Compares all seven fields, so a mixture of old and new equals neither game.
    bool operator==(const Found&) const = default;
};

TEST_F(SmallGameReset, AKillAtAnyChangeOfAResetLeavesTheNextStartTheOldGameOrTheNewOne) {
    const int guideStep = NoviceGuideManage::getAllTaskEntityFromPlist().at(0).stepId;
    // Each value set here differs from the one in newGame below, so that a setting left behind by
    // a half-done reset shows.
    DataController::setIsFinishGuide(guideStep, true);
    DataController::setIsDoneTheSlideGuide(true);
    DataController::setTownsEventNum(2);
    DataController::setWebUserID("4711");
    const auto found = [guideStep] {
        return Found{hasStateTable(),
                     diamonds(),
                     DataController::getIsFirstPlayGame(),
                     DataController::getIsFinishGuide(guideStep),
                     DataController::getIsDoneTheSlideGuide(),
                     DataController::getTownsEventNum(),
                     DataController::getWebUserID()};
    };
    const Found oldGame = found(), newGame{false, 0, true, false, false, 0, ""};
    ASSERT_EQ(oldGame, (Found{true, 700, false, true, true, 2, "4711"}));
    // A constant, so the lambda below can use it without a capture.
    constexpr std::int64_t now = kStartTime + kDay;
    const int kills = killAtEveryFileChange([] { EXPECT_TRUE(game_reset::wipeSave(now)); },
                                            [&] {
                                                // Files and settings are dropped from memory before
                                                // finishAtStart, so that it and found() work from
                                                // what the kill left on disk.
                                                DBUtil::releaseFiles();
                                                engine::preferences::reload();
                                                game_reset::finishAtStart();
                                                const Found next = found();
                                                return next == oldGame || next == newGame;
                                            });
    EXPECT_GE(kills, 3);
    engine::preferences::reload();
    EXPECT_EQ(found(), oldGame) << "the trial puts the files back";
}

}  // namespace
