/*
 * Tests that the diamonds for installing the featured game and the mark that the offer was taken
 * are saved together or not at all, and that the offer pays once. Both values are read back from
 * the save through GameController, not from the manager's return value alone.
 */
#include "engine/core/Value.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "net/web/DiscoveryDataManager.h"
#include "state/GameController.h"
#include "tests/state/StateTest.h"
#include "tests/support/InstalledGame.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

/// A list whose featured game, of version 3, gives 50 diamonds for its install, and is installed.
class InstallBonus : public StateTest {
protected:
    // The offer has to exist before the manager reads the list, or it would hold no featured game
    // to pay for.
    InstallBonus() {
        offerInstalledGameWithBonus();
        games().readMoreGameData();
    }

    static DiscoveryDataManager& games() { return *DiscoveryDataManager::shareDiscoveryDataManager(); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
};

TEST_F(InstallBonus, AKillAtAnyWriteOfTheBonusLeavesTheOfferTakenExactlyWhenItsDiamondsAreThere) {
    const int before = diamonds();
    const int kills = killAtEveryWrite(
        [] {
            int given = 0;
            EXPECT_EQ(games().collectInstallBonus(given), DiscoveryDataManager::Bonus::Given);
        },
        [before] {
            // The mark holds the version of the offer that was taken, so 3 or more means this one
            // is gone. With the mark the balance must be 50 higher, without it unchanged; one
            // without the other fails the check.
            const bool taken = GameController::getMoreGameReceiveVersion() >= 3;
            return diamonds() == before + (taken ? 50 : 0);
        });
    // Without a single kill the check above would have shown nothing.
    EXPECT_GE(kills, 1);
}

TEST_F(InstallBonus, TheBonusIsGivenOnceAndNotBeforeTheInstall) {
    const int before = diamonds();
    int given = 0;
    EXPECT_EQ(games().collectInstallBonus(given), DiscoveryDataManager::Bonus::Given);
    EXPECT_EQ(given, 50);
    EXPECT_EQ(diamonds(), before + 50);
    EXPECT_EQ(games().collectInstallBonus(given), DiscoveryDataManager::Bonus::NotOffered);
    EXPECT_EQ(diamonds(), before + 50);

    {
        // Setting the mark back to 0 opens the offer again, so the refusal that follows can come
        // only from the missing install. The guard lives for this one write and ends before the
        // bonus is asked for.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setMoreGameReceiveVersion(0));
    }
    bridge::define(CommonUtils::kPlatformClass, "judgeInstall", [](const bridge::Arguments&) { return Value(false); });
    EXPECT_EQ(games().collectInstallBonus(given), DiscoveryDataManager::Bonus::NotOffered);
    EXPECT_EQ(diamonds(), before + 50);
}

}  // namespace
