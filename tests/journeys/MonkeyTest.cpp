/*
 * Lets the test driver's seeded monkey play on real screens and checks both of its answers: true
 * where it finds a way on, false where nothing it tries gets anywhere. Each test builds one
 * situation in the town or the dungeon and then judges the returned value, so a monkey that
 * reported success everywhere would fail the hopeless cases.
 */
#include "tests/support/driver/Monkey.h"

#include <gmock/gmock.h>

#include "Layer/common/TipsLayer.h"
#include "Layer/pets/PetExploreLayer.h"
#include "engine/core/Clock.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::Contains;

namespace {

using MonkeyInTown = TownTest;
using MonkeyInDungeon = DungeonTest;

TEST_F(MonkeyInTown, GetsPastADialogButNotPastALeftoverTouchBlocker) {
    TipsLayer::tell("In the way");
    EXPECT_TRUE(driver.monkey(1));

    enterTown();
    swallowTouches(present(Layer::create()));
    EXPECT_FALSE(driver.monkey(1));
}

TEST_F(MonkeyInTown, LeavesAScreenThatClosesOnlyOnATapBesideItsPanel) {
    enterTown();
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        present(PetExploreLayer::create());
        driver.step();
        const std::int64_t start = clock::nowSeconds();
        EXPECT_TRUE(Monkey(driver, seed).play(1)) << seed;
        driver.wait(1);
        // The span is measured on the game's clock, from the opened screen to the end of the extra
        // wait.
        EXPECT_LT(clock::nowSeconds() - start, 60) << "seconds to find the way out, seed " << seed;
        if (auto* screen = driver.find<PetExploreLayer>()) {
            ADD_FAILURE() << "still open, seed " << seed;
            // Removed by hand, so that the next seed does not start with the last one's screen
            // still open.
            screen->removeFromParent();
        }
    }
}

TEST_F(MonkeyInDungeon, NoticesAHeroWhomNothingLetsGo) {
    enterRoom();
    hero().setHeroStatus(HERO_STATUS::Dead);
    EXPECT_FALSE(driver.monkey(1));
}

TEST_F(MonkeyInDungeon, FightsAndTakesTheStairs) {
    makeHeroMighty();
    enterDungeon(1);
    EXPECT_TRUE(driver.monkey(240));
    for (const char* deed : {"fight", "stairs"})
        EXPECT_THAT(driver.getMonkey().getItinerary().getCounts(), Contains(testing::Key(deed)));
}

}  // namespace
