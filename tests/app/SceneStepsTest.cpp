/*
 * Runs the numbered loading steps against a save without game tables and checks which tables,
 * version and progress they leave. The fixture pins the running version that the steps compare
 * with and store, so it must be set before they run.
 */
#include "app/SceneSteps.h"

#include "engine/io/Bridge.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "tests/state/StateTest.h"

namespace {

class SceneSteps : public EmptySaveTest {
protected:
    SceneSteps() {
        engine::bridge::define(CommonUtils::kPlatformClass, "getVersion",
                               [](const auto&) { return engine::Value(std::string(kRunning)); });
        // As the launch makes it, before the first loading scene.
        EXPECT_TRUE(GameController::initRootTable());
    }
    static constexpr char kRunning[] = "2.6.12";
};

// Goes up to and including kLastStep, in ascending order.
void runAllSteps(LOADING_TYPE type) {
    for (int step = 0; step <= scene_steps::kLastStep; ++step) scene_steps::run(type, step);
}

TEST_F(SceneSteps, TheStartUpMakesTheTablesOfASaveWithoutAGameAndStoresTheRunningVersion) {
    // Stops the test if the table is already there, as finding it after the steps would then prove
    // nothing.
    ASSERT_FALSE(DataController::tableIsExist(DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, false)));
    EXPECT_TRUE(scene_steps::savedVersionIsOlder()) << "no version is older than every one";
    runAllSteps(LOADING_TYPE::StartUp);
    EXPECT_TRUE(DataController::tableIsExist(DataController::makeTableName(TABLE_GAMECONTROLLER_NAME, false)));
    EXPECT_EQ(GameController::getVersion(DataController::DB_NAME), kRunning);
    EXPECT_FALSE(scene_steps::savedVersionIsOlder());

    // Once a hero stands in it, a later start keeps what the game holds.
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setIsCreatedCharacter(true));
        // A page count of 3 serves as the mark: if the second start made the game anew, it would
        // not survive.
        EXPECT_TRUE(GameController::setBagPageCount(3));
        EXPECT_TRUE(GameController::setVersion("2.6.9"));
    }
    EXPECT_TRUE(scene_steps::savedVersionIsOlder()) << "9 comes before 12";
    runAllSteps(LOADING_TYPE::StartUp);
    EXPECT_EQ(GameController::getBagPageCount(), 3);
    EXPECT_EQ(GameController::getVersion(DataController::DB_NAME), kRunning);
}

}  // namespace
