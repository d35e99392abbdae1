/*
 * Stages platform answers, settings and a save file, launches the game through the test driver,
 * and checks the scene, search paths, exit status and database that follow. The upgrade steps also
 * run on their own over pairs of stored and running versions, and the play-time schedule is driven
 * by moving the clock. Changes made through GameController sit in a DBUtil::PreparingSave scope,
 * which closes before the code under test runs.
 */
#include "Layer/shell/LogoVideoLayer.h"
#include "app/AppDelegate.h"
#include "app/GlobalSchedule.h"
#include "app/Upgrades.h"
#include "engine/core/Clock.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "tests/state/StateTest.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

void platformAnswers(const char* method, Value answer) {
    bridge::define(CommonUtils::kPlatformClass, method, [answer](const auto&) { return answer; });
}

using Launch = GameTest;
using Upgrades = StateTest;

TEST_F(Launch, DoesNothingWithoutTheExpansionData) {
    platformAnswers("checkLocalExpansionExists", false);
    driver.launch();
    EXPECT_EQ(runningScene(), nullptr);
    EXPECT_FALSE(files::exists(DataController::databasePath()));
}

TEST_F(Launch, FitsATallScreenAndSearchesDownloadsThenTheLanguage) {
    Director::getInstance()->setFrameSize({720, 1600});
    bridge::setLanguage(LANGUAGE_GERMAN);
    driver.launch();
    // 1600 / 720 x 640 = 1422.2: the height matches the frame's shape at a width of 640, and the
    // tolerance takes the fraction.
    EXPECT_NEAR(windowSize().height, 1422, 1);
    EXPECT_EQ(files::getSearchPaths().at(0), files::getWritablePath() + "tolm/");
    EXPECT_EQ(files::getSearchPaths().at(1), "assets/ResourcesDE/");
    EXPECT_NE(driver.find<LogoVideoLayer>(), nullptr);
}

TEST_F(Launch, RefusesABlankPageKeyAndWritesNoSave) {
    for (const char* key : {"", " \t "}) {
        bridge::setSetting("pageKey", key);
        const LogCapture log;
        driver.launch();
        EXPECT_EQ(driver.getExitStatus(), EXIT_FAILURE) << '"' << key << '"';
        EXPECT_EQ(log.count("there is no page key"), 1) << '"' << key << '"';
        EXPECT_FALSE(files::exists(DataController::databasePath())) << '"' << key << '"';
    }
}

TEST_F(Launch, ReadsThePlainSaveOfAnEarlierBuildOnlyOnceItIsEncrypted) {
    launchAsOldHand();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setVersion("2.6.5"));
        EXPECT_TRUE(GameController::setIsGivenIsFirstPay(true));
    }
    DataController::setIsFirstPlayGame(false);
    // The key is copied before the files are released; deleteDBKey then turns the save into plain
    // SQLite, which the header check confirms before the launch relies on it.
    const std::string key = DBUtil::pageKey();
    DBUtil::releaseFiles();
    DBUtil::deleteDBKey(DataController::databasePath(), key.data(), static_cast<int>(key.size()));
    ASSERT_TRUE(files::read(DataController::databasePath()).value_or("").starts_with("SQLite format 3"));

    const LogCapture log;
    driver.launch();
    // SQLite reports a wrongly keyed file as not a database, so a count of 0 shows that the plain
    // save was not opened with the key first.
    EXPECT_EQ(log.count("is not a database"), 0);
    EXPECT_TRUE(GameController::getIsGivenIsFirstPay()) << "an upgrade step ran for a version that the save is past";
    EXPECT_FALSE(files::read(DataController::databasePath()).value_or("").starts_with("SQLite format 3"));
}

TEST_F(Upgrades, TheFirstPurchaseGiftIsOfferedAgainOnlyWhenPassingItsVersion) {
    DataController::setIsFirstPlayGame(false);
    // The gift returns when stored < 2.6.3 <= running, a blank version counting as older. Parts
    // compare as numbers: as text, 2.6.11 and 10.0.0 would both sort before 2.6.3 and bring it
    // back.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.1.9", "2.6.5", true},    {"", "2.6.3", true},
                                                                {"2.6.3", "2.6.3", false},   {"2.6.11", "2.7.0", false},
                                                                {"10.0.0", "10.1.0", false}, {"2.5.0", "2.6.2", false}};
    for (const auto& [stored, running, offered] : cases) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::setVersion(stored));
            EXPECT_TRUE(GameController::setIsGivenIsFirstPay(true));
        }
        platformAnswers("getVersion", running);
        upgrades::runAtLaunch();
        EXPECT_EQ(GameController::getIsGivenIsFirstPay(), !offered) << stored << " to " << running;
    }
}

class PlayTime : public StateTest {
protected:
    PlayTime() { GlobalSchedule::start(0, 0); }
    ~PlayTime() override { GlobalSchedule::stop(); }
};

TEST_F(PlayTime, IsStoredEachMinuteAndRestartsOnANewDay) {
    game().isAntiAddiction = true;
    // 59 seconds store nothing; 61 store 60, the whole minute, not the 61 that have passed.
    driver.wait(59);
    EXPECT_EQ(DataController::getPlayGameTime(), 0);
    driver.wait(2);
    EXPECT_EQ(DataController::getPlayGameTime(), 60);

    // A full day's advance changes the date at whatever hour the test runs.
    clock::advance(24 * 3600);
    GlobalSchedule::m_pSchedule->uupdateAntiAddiction();
    EXPECT_EQ(DataController::getPlayGameTime(), 0);
    EXPECT_EQ(DataController::getAntiAddictionTime(), clock::nowSeconds());
}

TEST_F(PlayTime, IsNotCountedWhereNoLimitApplies) {
    driver.wait(61);
    EXPECT_EQ(DataController::getPlayGameTime(), 0);
}

}  // namespace
