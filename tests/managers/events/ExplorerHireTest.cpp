/*
 * Tests the hiring of an explorer for a run: its price, its single use, and what remains when the
 * save fails. The fixture sets hero level, difficulty and gold, and the tests compare the gold in
 * memory with the stored gold.
 */
#include "managers/events/ExplorerHire.h"

#include "data/HeroData.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/RefusedWrites.h"

namespace {

class ExplorerHire : public HeroRecordTest {
protected:
    ExplorerHire() {
        record().getBaseData()->hero_level = 10;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, 2));
        game().currentScene = GameScene::Dungeon;
        // Adding the difference makes the gold exactly 5000, whatever the run began with.
        EXPECT_TRUE(game().addGold(kNormal, 5000 - runGold()));
    }

    static int runGold() { return game().getGold(kNormal); }
    static int storedRunGold() { return GameController::DB_getGold(kNormal, true); }
};

TEST_F(ExplorerHire, EachLevelCostsItsShareOfTheHerosLevelTimesTheDifficulty) {
    // Needs kLevels + 2 entries, since the loop also asks for the level below the first and the
    // one above the last; both cost 0.
    const int prices[] = {0, 1050, 3150, 6300, 0};
    for (int level = 0; level <= explorer_hire::kLevels + 1; ++level)
        EXPECT_EQ(explorer_hire::cost(level), prices[level]) << level;
}

TEST_F(ExplorerHire, OneExplorerARunIsPaidAndWrittenToTheRunsTables) {
    // Level 3 costs 6300 against 5000 gold. The refusal must leave room for level 2 at 3150.
    EXPECT_EQ(explorer_hire::hire(3), explorer_hire::Outcome::TooLittleGold);
    EXPECT_FALSE(explorer_hire::isHired());
    EXPECT_EQ(explorer_hire::hire(2), explorer_hire::Outcome::Hired);
    EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::AlreadyHired);
    EXPECT_EQ(storedRunGold(), 5000 - 3150);

    // A second manager reads the tables, so the values cannot come from memory.
    HeroManager reread;
    reread.readTempExplorerData(kNormal, true);
    EXPECT_TRUE(reread.wasExplorer);
    EXPECT_EQ(reread.explorerLevel, 2);
}

TEST_F(ExplorerHire, AHireThatTheSaveCannotKeepLeavesTheExplorerUnhiredAndTheGoldAsItWas) {
    {
        const RefusedWrites full;
        EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::NotSaved);
    }
    // Checked after each kind of failure, because the next attempt relies on a full rollback.
    EXPECT_FALSE(explorer_hire::isHired());
    EXPECT_EQ(runGold(), 5000);
    {
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::Held) << "held by another program at its commit";
    }
    EXPECT_FALSE(explorer_hire::isHired());
    EXPECT_EQ(runGold(), 5000);
    EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::Hired);
}

TEST_F(ExplorerHire, AHireWhileAnotherProgramHoldsTheSaveIsRefusedBeforeAnythingChanges) {
    const int storedBefore = storedRunGold();
    {
        const LockedSave locked;
        EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::Unreadable);
    }
    EXPECT_FALSE(explorer_hire::isHired());
    EXPECT_EQ(runGold(), 5000);
    EXPECT_EQ(storedRunGold(), storedBefore);
    EXPECT_EQ(explorer_hire::hire(1), explorer_hire::Outcome::Hired);
}

}  // namespace
