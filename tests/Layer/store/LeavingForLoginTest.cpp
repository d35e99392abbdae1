/*
 * Drives a dungeon run into the expired-login path of a purchase and checks what becomes of the
 * hired explorer in the save. The fixture's constructor enters a room and commits the hire,
 * leave() walks through the two boxes that end the run, and explorerStored() reads the result
 * back. The second test takes the same walk while writes are refused, and counts what the player
 * is told.
 */
#include "Layer/common/TipsLayer.h"
#include "engine/io/Bridge.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/Screens.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "platform/PurchasePlatform.h"
#include "roles/hero/HeroManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kDiamondTier = 50001;
constexpr int kLoginExpired = 9;
constexpr int kOverTheRun = 1000;

/// A run with a hired explorer, whose purchase comes back with an expired login.
class LeavingForLogin : public DungeonTest {
protected:
    LeavingForLogin() {
        // The platform agrees to start the purchase, so the overlay stays open and waits; the
        // expired login arrives later, through purchaseOutcome.
        engine::bridge::define(purchases::kPlatformClass, "purchase",
                               [](const engine::bridge::Arguments&) { return engine::Value(true); });
        enterRoom();
        HeroManager& hero = *HeroManager::getInstance();
        hero.wasExplorer = true;
        hero.explorerLevel = 2;
        sql::Transaction hired;
        EXPECT_TRUE(hero.updateExplorerData(TOLM_MODE_NORMAL, true));
        EXPECT_TRUE(hired.commit());
    }

    /// The player says yes to the login screen, and yes to leaving the run for it.
    void leave() {
        screens().openPurchase(kDiamondTier, kOverTheRun);
        ASSERT_TRUE(driver.sees("PayStatusLayer")) << driver.tree();
        purchases::purchaseOutcome(kLoginExpired);
        driver.wait(0.2f);
        for (int box = 0; box < 2; ++box) {
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
            driver.wait(0.3f);
        }
    }

    static bool explorerStored() {
        // A second HeroManager is filled by the read itself, so the answer cannot come from the
        // fields set on the shared instance.
        HeroManager reread;
        reread.readTempExplorerData(TOLM_MODE_NORMAL, true);
        return reread.wasExplorer;
    }
};

/// Counts what the player is told, and says yes.
struct Counting final : Notices {
    Notice tell(std::string text, Answer onOk) override {
        // The text is recorded before onOk runs, so a notice raised from inside the answer is
        // listed after the one that led to it.
        told.push_back(std::move(text));
        if (onOk) onOk();
        return {};
    }
    std::vector<std::string> told;
};

}  // namespace

TEST_F(LeavingForLogin, TheRunIsLetGoWithItsExplorer) {
    ASSERT_TRUE(explorerStored());
    leave();
    EXPECT_FALSE(explorerStored());
    EXPECT_TRUE(driver.until("MainScene", 10));
}

TEST_F(LeavingForLogin, ALeaveThatTheSaveRefusesIsToldOnceAndKeepsTheExplorer) {
    // The notices served until now are kept and put back before the checks, because player is a
    // local and must not be served after the test returns. A failed assertion inside leave()
    // returns from leave() alone, so the restoring line is still reached.
    Notices& served = notices();
    Counting player;
    serveNotices(&player);
    {
        const RefusedWrites refused;
        leave();
    }
    serveNotices(&served);
    EXPECT_EQ(player.told, std::vector{localText(kNotSavedText)});
    EXPECT_TRUE(explorerStored());
}
