/*
 * Brings the launched game into town before a test's body runs, with the global schedule started
 * before the town is entered and stopped at the end. Turning and tapping are handed to a passing
 * Player on the same driver. A failed ASSERT in these helpers ends only the helper, and the test's
 * body goes on.
 */
#include "tests/support/TownTest.h"
#include "Layer/common/TipsLayer.h"

#include "Layer/shell/LoadingLayer.h"
#include "app/GlobalSchedule.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/story/CartoonManager.h"
#include "tests/support/Player.h"

using namespace engine;

namespace {

constexpr int kFirstEpisode = 90101;
/// "Leave the town and return to the title?"
constexpr int kLeaveTownText = 700101;

}  // namespace

TownTest::TownTest() {
    launchAsOldHand();
    GlobalSchedule::start(0, 0);
    enterTown();
    CartoonManager::getInstance()->collectCartoonWithID(kFirstEpisode);
    EXPECT_TRUE(CartoonManager::getInstance()->commitDataToDB());
}

TownTest::~TownTest() { GlobalSchedule::stop(); }

void TownTest::enterTown() {
    LoadingLayer::start(LOADING_TYPE::TitleToTown);
    // Lets the change of scene begin; otherwise a town that already shows could satisfy the wait
    // below.
    driver.step(2);
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    driver.wait(0.6f);
}

void TownTest::waitForRest() {
    ASSERT_TRUE(driver.until([] { return town().isAtRest(); }));
}

void TownTest::turnTo(TOWNS_BUILDING building) { ASSERT_TRUE(Player(driver).turnTo(building)); }

void TownTest::tapBox(std::string_view box) { ASSERT_TRUE(Player(driver).tapBox(box)); }

void TownTest::answer(bool confirm) {
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(confirm ? TipsLayer::kOkPicture : TipsLayer::kCancelPicture)) << driver.tree();
    driver.wait(0.5f);
}

void TownTest::backClosesOnly(std::string_view screen) {
    driver.wait(1);
    // Asserted before Back is pressed, as a screen that never came up would pass the check for its
    // absence below.
    ASSERT_TRUE(driver.sees(screen)) << screen;
    driver.back();
    driver.wait(1);
    EXPECT_FALSE(driver.sees(screen)) << screen;
    EXPECT_FALSE(driver.sees(localText(kLeaveTownText))) << screen;
}

void TownTest::reachFloor(int floor, int difficulty) {
    const DBUtil::PreparingSave preparing;
    EXPECT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, difficulty));
    EXPECT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, floor, difficulty));
}
