/*
 * Sets up and clears away what a test of the whole game needs, and offers the first steps from the
 * title. Construction gives the driver its folders, SetUp ends the preparation of the save, and
 * the destructor reports missing assets and texts before it clears the tables.
 */
#include "tests/support/GameTest.h"

#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "state/GameController.h"
#include "tests/support/GuideSteps.h"

namespace {

desktop::Options optionsFor(const TempFolder& dataFolder, const TempFolder& cloudFolder) {
    desktop::Options options;
    options.dataFolder = dataFolder.path();
    options.cloudFolder = GameTest::sharedCloudFolder.empty() ? cloudFolder.path() : GameTest::sharedCloudFolder;
    return options;
}

}  // namespace

// The folders are declared before the driver, so their paths exist by now and outlast it.
GameTest::GameTest() : driver(optionsFor(dataFolder, cloudFolder)) {}

// A failed ASSERT leaves only prepare, so the preparation of the save still ends.
void GameTest::SetUp() {
    prepare();
    preparingSave.reset();
}

GameTest::~GameTest() {
    for (const std::string& missing : engine::takeMissing()) ADD_FAILURE() << "missing " << missing;
    // Tables a test provided in place of the sample's are not seen by the next, which starts with the texts of its
    // own language as a process of its own would.
    engine::Table::forgetAll();
    letGoOfTextTable();
}

// A board that does not come up is no failure.
void GameTest::closeAnnouncementBoard() {
    if (driver.until("AnnouncementLayer", 3)) driver.back();
}

testing::AssertionResult GameTest::nameNewHero(const std::string& name) {
    closeAnnouncementBoard();
    if (!driver.tap("ui_main_btn_startgame2.png")) return testing::AssertionFailure() << "no start button";
    if (!driver.until("CreateCharacter") || !driver.type(name)) return testing::AssertionFailure() << "no name to give";
    if (!driver.tap("ui_herocreat_btn_continue.png")) return testing::AssertionFailure() << "no continue button";
    return testing::AssertionSuccess();
}

// SetUp has already ended the fixture's own preparation, so these writes need another
// PreparingSave, which lasts to the end of the method.
void GameTest::launchAsOldHand() {
    driver.launch();
    const DBUtil::PreparingSave preparing;
    finishEveryGuideStep();
    EXPECT_TRUE(driver.until("MainScene"));
    EXPECT_TRUE(GameController::setIsCreatedCharacter(true));
    DataController::setNeedShowBlackText(false);
}
