#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/DBUtil.h"
#include "tests/support/TempFolder.h"
#include "tests/support/driver/Driver.h"

/// A fresh data folder, the sample assets, a virtual clock, seeded randomness and the desktop's platform answers.
/// The game itself is not started: call `driver.launch()`, or set up just what the test needs and `driver.show()` it.
/// An asset or text id that was needed and missing fails the test; one that expects a miss takes it with
/// `engine::takeMissing()`.
class GameTest : public testing::Test {
public:
    /// When set, the cloud of the games made from now on, so that several can share one.
    static inline std::string sharedCloudFolder;

protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game up to the title for a player who has made a character and seen every guide step.
    void launchAsOldHand();
    /// The title opens the board of announcements over itself while the services hold any, as the stand-ins do;
    /// the Back key closes it.
    void closeAnnouncementBoard();
    /// From the title of a new save: starts the game and names the new hero, whose way into the town then begins.
    [[nodiscard]] testing::AssertionResult nameNewHero(const std::string& name = "Mira");

    /// The fixture's preparation ends here: what the test's body then calls writes to the save as the game does, inside
    /// its own operation, unless the test names a `DBUtil::PreparingSave` around the lines that prepare the save.
    void SetUp() final;
    /// A fixture's own preparation that needs the test's checks (`ASSERT_*`): runs after the constructors, still as
    /// part of the set-up.
    virtual void prepare() {}

    /// What the fixture writes to the save as it prepares it is its own; what the game writes while the driver plays
    /// it is not (see `DBUtil::PreparingSave`).
    std::optional<DBUtil::PreparingSave> preparingSave{std::in_place};
    TempFolder dataFolder;
    /// The stand-in cloud's accounts, which outlive a data folder.
    TempFolder cloudFolder;

    Driver driver;
};
