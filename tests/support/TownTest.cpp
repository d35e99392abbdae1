#include "tests/support/TownTest.h"

#include "Layer/shell/LoadingLayer.h"
#include "Layer/town/PopUpMenu.h"
#include "app/GlobalSchedule.h"
#include "foundation/DataController.h"
#include "managers/story/CartoonManager.h"
#include "tests/support/GuideSteps.h"

using namespace engine;

namespace {

constexpr int kFirstEpisode = 90101;

}  // namespace

TownTest::TownTest() {
    driver.launch();
    finishEveryGuideStep();
    EXPECT_TRUE(driver.until("MainScene"));
    GameController::setIsCreatedCharacter(true);
    DataController::setNeedShowBlackText(false);
    GlobalSchedule::start(0, 0);
    enterTown();
    CartoonManager::getInstance()->collectCartoonWithID(kFirstEpisode);
    CartoonManager::getInstance()->commitDataToDB();
}

TownTest::~TownTest() { GlobalSchedule::stop(); }

void TownTest::enterTown() {
    LoadingLayer::start(LOADING_TYPE::TitleToTown);
    driver.step(2);
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    driver.wait(0.6f);
}

void TownTest::waitForRest() {
    ASSERT_TRUE(driver.until([] { return town().isAtRest(); }));
}

void TownTest::turnTo(TOWNS_BUILDING building) {
    for (int turn = 0; turn < TownsRootLayer::kBuildingCount && town().getCurrentBuilding() != building; ++turn) {
        waitForRest();
        driver.drag({500, 1100}, {20, 1100});
    }
    waitForRest();
    ASSERT_EQ(town().getCurrentBuilding(), building);
}

void TownTest::tapBox(std::string_view box) {
    const Skeleton* menu = driver.find<PopUpMenu>();
    const Skeleton* owner = menu && !menu->getBox(box).isEmpty() ? menu : front().getSkeleton();
    ASSERT_FALSE(owner->getBox(box).isEmpty()) << box;
    driver.tap(owner->convertToWorldSpace(owner->getBox(box).centre()));
    driver.wait(0.5f);
}

void TownTest::answer(bool confirm) {
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(confirm ? "ui_tips_btn_ok.png" : "ui_tips_btn_cancel.png")) << driver.tree();
    driver.wait(0.5f);
}

void TownTest::reachFloor(int floor, int difficulty) {
    game().setUnlockDifficulty(TOLM_MODE_NORMAL, difficulty);
    game().setMaxFloor(TOLM_MODE_NORMAL, floor, difficulty);
}
