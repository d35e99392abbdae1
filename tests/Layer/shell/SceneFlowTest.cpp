/*
 * Takes the game from its first start through splash, title and loading into the town, and checks
 * what is kept, refused or released on the way. Some tests let the loading screen run in real
 * frames; others call its steps 0 to 7 directly, so that writes can be refused during a single
 * step. The title's tests put files into the writable folder and search it first, which hides the
 * packaged files from the data check. Platform calls are replaced through the bridge, and their
 * answers are set before the code under test asks for them.
 */
#include "Layer/character/CreateCharacter.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/shell/DataFileDigests.h"
#include "Layer/shell/LoadingLayer.h"
#include "Layer/shell/LoadingSteps.h"
#include "Layer/shell/MainScene.h"
#include "Layer/shell/MazeLayer.h"
#include "Layer/shell/TitleAhead.h"
#include "Layer/town/TownsRootLayer.h"
#include "data/GoodsData.h"
#include "engine/core/Random.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/skeleton/Skeleton.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/MD5.h"
#include "net/GamePlayer.h"
#include "platform/AndroidAccountManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/support/RefusedWrites.h"

#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

using FirstStart = GameTest;
using Loading = ScreenTest;

TEST_F(FirstStart, CreatesACharacterWhichTheNextStartKeeps) {
    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    ASSERT_TRUE(nameNewHero());
    ASSERT_TRUE(driver.until("LoadingLayer"));
    EXPECT_EQ(driver.find<LoadingLayer>()->getType(), LOADING_TYPE::TitleToTown);
    EXPECT_EQ(DataController::getKTPlayUserNickName(), "Mira");
    {
        const DBUtil::PreparingSave preparing;
        // Serves as a mark: the 3 is written after the character was created and must still be
        // there after the second start.
        EXPECT_TRUE(GameController::setBagPageCount(3));
    }

    LoadingLayer::start(LOADING_TYPE::StartUp);
    ASSERT_TRUE(driver.until("MainScene"));
    closeAnnouncementBoard();
    ASSERT_TRUE(driver.tap("ui_main_btn_startgame2.png"));
    // The start button now leads straight to loading, without asking for a name again.
    ASSERT_TRUE(driver.until("LoadingLayer", 1));
    EXPECT_EQ(GameController::getBagPageCount(), 3);
    EXPECT_EQ(GameController::getVersion(DataController::DB_NAME), CommonUtils::getMyVersion());
}

TEST_F(Loading, ARunsGoldComesHomeOnlyWhenItsResultsAreKept) {
    const auto load = [](LOADING_TYPE type) {
        // Runs the steps back to back in their order, without a loading screen or frames between
        // them.
        for (int step = 0; step <= 7; ++step) runLoadingStep(type, step);
    };
    load(LOADING_TYPE::StartUp);
    load(LOADING_TYPE::TitleToTown);
    // Giving up comes first and must add nothing; keeping the run then adds the 70. The gold is
    // read anew in each round, so the rounds do not lean on one another.
    for (const auto& [wayHome, gain] : {std::pair{LOADING_TYPE::GiveUpRun, 0}, {LOADING_TYPE::KeepRun, 70}}) {
        const int before = game().getGold(kNormal);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setCurrentFloor(1));
        }
        load(LOADING_TYPE::EnterDungeon);
        EXPECT_EQ(game().currentScene, GameScene::Dungeon);
        // Set by hand, so that the check at the end proves that both ways home clear it.
        DataController::setIsCrash(true);
        EXPECT_TRUE(game().addGold(kNormal, 70));
        load(wayHome);
        EXPECT_EQ(GameController::DB_getGold(kNormal, false), before + gain);
        EXPECT_EQ(game().isBackFromRun, wayHome == LOADING_TYPE::KeepRun);
        // Both ways home must also lead writing back from the run's temporary tables to the town's
        // own.
        EXPECT_TRUE(game().isWriteToDb && !game().isWriteToTemp);
        EXPECT_FALSE(DataController::getIsCrash());
    }
}

TEST_F(Loading, ARunGivenUpThatTheSaveRefusedStillWaitsInTown) {
    // Takes the first step as a parameter, so that a route can be taken up again after a step that
    // was run on its own.
    const auto load = [](LOADING_TYPE type, int from) {
        for (int step = from; step <= 7; ++step) runLoadingStep(type, step);
    };
    load(LOADING_TYPE::StartUp, 0);
    load(LOADING_TYPE::TitleToTown, 0);
    {
        const DBUtil::PreparingSave preparing;
        // Dream mode matters here, as giving up such a run could call for the board whose flag is
        // checked at the end.
        EXPECT_TRUE(game().setChooseTolmMode(TOLM_MODE_DREAM));
        EXPECT_TRUE(game().setCurrentFloor(1));
    }
    load(LOADING_TYPE::EnterDungeon, 0);
    DataController::setIsCrash(true);
    {
        const DBUtil::PreparingSave preparing;
        // Put down after the dungeon was entered, so that a raised flag at the end could have come
        // from the way home alone.
        EXPECT_TRUE(GameController::setNeedShowDreamModeGameOver(false));
    }
    runLoadingStep(LOADING_TYPE::GiveUpRun, 0);
    {
        // Refuses writes for the length of this block, hence during step 1 alone. The steps before
        // and after it can write as usual.
        RefusedWrites refused;
        runLoadingStep(LOADING_TYPE::GiveUpRun, 1);
    }
    load(LOADING_TYPE::GiveUpRun, 2);
    // The town reads its own tables and offers the run again, and no board sums up a run that goes on.
    EXPECT_TRUE(game().isWriteToDb && !game().isWriteToTemp);
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_FALSE(GameController::getNeedShowDreamModeGameOver());
}

TEST_F(Loading, ARunThatTheSaveDidNotCarryHomeKeepsTheNextStairsCards) {
    for (const LOADING_TYPE type : {LOADING_TYPE::StartUp, LOADING_TYPE::TitleToTown, LOADING_TYPE::EnterDungeon})
        for (int step = 0; step <= 7; ++step) runLoadingStep(type, step);
    DataController::setIsCrash(true);
    // The cards for the next stairs belong to the run. They must outlast a failed step 1, or the
    // run, which is still marked as open, would go on without them.
    DataController::setNextTolmRewardIDs("93001,5;93002,1");
    runLoadingStep(LOADING_TYPE::KeepRun, 0);
    {
        RefusedWrites refused;
        // The route stops here, since the cards have to be intact right after the step that
        // failed.
        runLoadingStep(LOADING_TYPE::KeepRun, 1);
    }
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "93001,5;93002,1");
}

TEST_F(Loading, LoggingOutTakesItsTimeAndReturningToLoginStays) {
    LoadingLayer::start(LOADING_TYPE::ChannelLogin);
    driver.wait(5);
    EXPECT_TRUE(driver.sees("LoadingLayer"));

    LoadingLayer::start(LOADING_TYPE::LogOut);
    // The title must appear between 3.5 and 3.75 seconds after the start, which pins down the
    // delay from both sides.
    driver.wait(3.5f);
    EXPECT_FALSE(driver.sees("MainScene"));
    driver.wait(0.25f);
    EXPECT_TRUE(driver.sees("MainScene"));
}

TEST_F(Loading, TheTownOpensAtTheBuildingThatSumsUpTheRun) {
    // The flag outweighs the normal mode, which then opens at the Crack, and an endless run
    // without the flag opens at the Warehouse. Dream mode outweighs the flag and opens at the
    // Gate.
    const std::tuple<TOLM_MODE, bool, TOWNS_BUILDING> cases[] = {
        {TOLM_MODE_NORMAL, false, TOWNS_BUILDING::Warehouse}, {TOLM_MODE_NORMAL, true, TOWNS_BUILDING::Crack},
        {TOLM_MODE_ENDLESS, true, TOWNS_BUILDING::Crack},     {TOLM_MODE_ENDLESS, false, TOWNS_BUILDING::Warehouse},
        {TOLM_MODE_DREAM, true, TOWNS_BUILDING::Gate},
    };
    for (const auto& [mode, endlessBoardDue, building] : cases) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
            EXPECT_TRUE(GameController::setNeedShowEndlessModeGameOver(endlessBoardDue));
        }
        LoadingLayer::start(LOADING_TYPE::EventDoor);
        // From the second round on a town is already on screen. Waiting for the loading screen
        // first keeps the next line from finding that old town.
        ASSERT_TRUE(driver.until("LoadingLayer"));
        ASSERT_TRUE(driver.until([this] { return driver.find<TownsRootLayer>() != nullptr; }, 4));
        EXPECT_EQ(driver.find<TownsRootLayer>()->getCurrentBuilding(), building) << mode << endlessBoardDue;
    }
}

TEST_F(Loading, DrawsOneGildedTopPlayerFromEachStretchOfTheRoster) {
    // A source that yields 0 picks the first entry of each stretch. The second player drawn is the
    // sixth entry, so the first stretch holds five.
    random::setSource([] { return 0u; });
    const auto players = LoadingLayer::drawTopPlayers();
    // Given back before the first assertion, because a failed ASSERT leaves the test and later
    // ones would draw from the fixed source.
    random::setSource({});
    ASSERT_EQ(players.size(), 3u);
    // The sixth entry has reached floor 210.
    const GamePlayer* second = players[1];
    // Floor 210 is spread over four parts that hold up to 100 each: 100, 100, 10 and 0.
    EXPECT_EQ(std::tuple(second->getMaxGameFloor(), second->getMaxGameFloor2(), second->getMaxGameFloor3(),
                         second->getMaxGameFloor4()),
              std::tuple(100, 100, 10, 0));
    ASSERT_EQ(second->getEquipmentDatas().size(), 8u);
    for (const GoodsData* piece : second->getEquipmentDatas())
        EXPECT_TRUE(piece->gold_point && piece->rare >= kRarityGolden);
}

TEST(Splash, ShowsTheFirstPictureForChineseAndForEveryLanguageThatHasNoSecond) {
    // Codes 0, 2, 5 and 10 have the second picture. Code 1 and the remaining codes 4, 11 and 19
    // get the first.
    const std::pair<int, const char*> cases[] = {{1, "maze_img.png"},  {0, "maze_img2.png"}, {2, "maze_img2.png"},
                                                 {4, "maze_img.png"},  {5, "maze_img2.png"}, {10, "maze_img2.png"},
                                                 {11, "maze_img.png"}, {19, "maze_img.png"}};
    for (const auto& [language, picture] : cases)
        EXPECT_STREQ(MazeLayer::pictureFor(language), picture) << "language " << language;
}

TEST_F(Loading, TheSplashOpensOnlyWebLinks) {
    std::vector<std::string> opened;
    // Records the link in place of opening it, so the order and number of calls can be compared
    // afterwards.
    bridge::define(CommonUtils::kPlatformClass, "openUrl", [&](const bridge::Arguments& arguments) {
        opened.push_back(arguments.at(0).asString());
        return Value();
    });
    driver.show(MazeLayer::scene());
    for (const char* link : {"", "file:///etc/passwd", "https://example.org/maze"}) {
        // The link changes while the splash is already up, so it has to be read at the tap. Of the
        // three, the empty one and the file path must leave no call behind.
        game().mazeUrl = link;
        driver.tap(windowCentre());
    }
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/maze"});
    // The taps do not hold the splash up: it moves on to loading by itself.
    EXPECT_TRUE(driver.until("LoadingLayer", 3.2f));
}

class Title : public ScreenTest {
protected:
    /// Hides an asset behind a file of the test's own.
    void replaceAsset(const std::string& name, std::string_view bytes) {
        files::write(files::getWritablePath() + name, bytes);
        // The writable folder comes first and hides files of the same name; the empty second path
        // keeps the packaged ones within reach.
        files::setSearchPaths({files::getWritablePath(), ""});
    }

    static std::string scrambledList(const std::string& file, const std::string& digest) {
        // The length 4 is given because a string built from the bare literal would stop before its
        // zero byte. Behind these four bytes the list follows as readable text, with one file name
        // and its digest.
        return std::string("TLM\0", 4) +
               fmt::format("<plist><dict><key>{}</key><string>{}</string></dict></plist>", file, digest);
    }

    // The check reports through a message box, so finding one means failure. The box is closed
    // again, or the next call would find it and count it as its own.
    bool failsDataCheck() {
        MainScene::checkPlistLegality();
        TipsLayer* box = driver.find<TipsLayer>();
        if (box) box->exitTips();
        return box != nullptr;
    }
};

TEST_F(Title, AChangedDataFileEndsTheGame) {
    // Establishes that the untouched files pass, so the added byte below is what brings up the
    // message.
    EXPECT_FALSE(failsDataCheck());
    replaceAsset("npcdate.plist", files::read("npcdate.plist").value() + "x");
    driver.show(MainScene::createScene());
    EXPECT_TRUE(driver.sees(localText(700113)));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(driver.getExitStatus(), 0);
}

// The launch reads and digests the data files while the save opens; the title takes what it found of a file only while
// the file is as it was then.
TEST_F(Title, TheDataCheckRefusesWhatChangedBeforeOrAfterTheLaunchReadIt) {
    const std::string original = files::read("npcdate.plist").value();
    const std::string path = files::getWritablePath() + "npcdate.plist";
    // A file written just now is read again at the title in any case, so these were written long ago.
    const auto putTheTimeBack = [](const std::string& name, const std::string& bytes) {
        const std::string written = files::getWritablePath() + name;
        files::write(written, bytes);
        // An hour is taken off the time that the write has just set, which makes the file look
        // settled.
        std::filesystem::last_write_time(written, std::filesystem::last_write_time(written) - std::chrono::hours(1));
    };
    putTheTimeBack("npcdate.plist", original);
    putTheTimeBack("petAdd.plist", files::read("petAdd.plist").value() + "x");
    files::setSearchPaths({files::getWritablePath(), ""});
    data_file_digests::start(files::getSearchPaths());
    // Makes sure that the launch's finding for this file is really in use. Otherwise the last
    // check below would not test whether an outdated finding is dropped.
    ASSERT_TRUE(data_file_digests::unchanged(path).has_value());
    // The other file is still as the launch read it, so petAdd.plist is the one that is refused.
    EXPECT_TRUE(failsDataCheck()) << "a file changed before the launch";

    // With the changed copy gone, the packaged file of that name is found again and passes.
    std::filesystem::remove(files::getWritablePath() + "petAdd.plist");
    EXPECT_FALSE(failsDataCheck());
    {
        // One byte changed in place, and the time of the change put back.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites the last byte but one, so the file keeps its length. Choosing between a and b
        // makes sure that the new byte differs from the old.
        file.seekp(static_cast<std::streamoff>(original.size()) - 2);
        file.put(original[original.size() - 2] == 'a' ? 'b' : 'a');
    }
    // The stream was closed with its block, so no late write can renew the time. Length and age
    // now look harmless, and the change must be noticed all the same.
    std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) - std::chrono::hours(1));
    EXPECT_FALSE(data_file_digests::unchanged(path).has_value());
    EXPECT_TRUE(failsDataCheck()) << "a file changed after the launch read it";
}

// A file put since the launch in an earlier search folder hides the one that the launch read, and is checked instead.
TEST_F(Title, TheDataCheckChecksTheFileThatHidesSinceTheLaunchTheOneThatItRead) {
    files::setSearchPaths({files::getWritablePath(), ""});
    data_file_digests::start(files::getSearchPaths());
    // Findings are looked up by absolute path, which keeps files of the same name in different
    // folders apart.
    ASSERT_TRUE(data_file_digests::unchanged(std::filesystem::absolute(files::fullPath("npcdate.plist"))));
    EXPECT_FALSE(failsDataCheck());
    replaceAsset("npcdate.plist", files::read("npcdate.plist").value() + "x");
    // The launch's finding belongs to the packaged file and must not vouch for the copy that now
    // hides it.
    EXPECT_TRUE(failsDataCheck());
    std::filesystem::remove(files::getWritablePath() + "npcdate.plist");
    EXPECT_FALSE(failsDataCheck()) << "the one read by the launch, once nothing hides it";
}

// The title goes by the list of data files as the launch read it only while the list is as it was then.
TEST_F(Title, TheDataCheckReadsItsListAgainOnlyWhenItChangedAfterTheLaunch) {
    const std::string npc = files::read("npcdate.plist").value();
    const std::string list = files::getWritablePath() + "cabcAtrribute.plist";
    // Lists are dated back as well, so that a fresh time alone does not cause the new reading.
    const auto writeLongAgo = [&list](const std::string& bytes) {
        files::write(list, bytes);
        std::filesystem::last_write_time(list, std::filesystem::last_write_time(list) - std::chrono::hours(1));
    };
    writeLongAgo(scrambledList("npcdate.plist", TOLM::MD5(npc).toString()));
    files::setSearchPaths({files::getWritablePath(), ""});
    data_file_digests::start(files::getSearchPaths());
    // The next checks mean something only if the list was remembered in the first place.
    ASSERT_TRUE(data_file_digests::listUnchanged(list).has_value());
    EXPECT_FALSE(data_file_digests::listUnchanged(list + "x").has_value()) << "another file's";
    EXPECT_FALSE(failsDataCheck());

    // The data file itself is untouched; the list now names the digest of a longer text, so the
    // two no longer match.
    writeLongAgo(scrambledList("npcdate.plist", TOLM::MD5(npc + "x").toString()));
    EXPECT_FALSE(data_file_digests::listUnchanged(list).has_value());
    EXPECT_TRUE(failsDataCheck()) << "a list that names another digest since the launch read it";
    writeLongAgo("<plist><dict/></plist>");
    EXPECT_TRUE(failsDataCheck()) << "a list that is no longer scrambled";
}

TEST_F(Title, TheDataCheckInsistsOnScramblingAndSkipsWhatIsAbsent) {
    const std::string plain = "<plist><dict/></plist>";
    replaceAsset("plain.plist", plain);
    // The first two lists lack the scrambled head, the second being shorter than the head itself.
    // The third is in order, but the file it names is not scrambled. The last names a file that
    // does not exist, so its digest of 0 is never compared.
    const std::pair<std::string, bool> cases[] = {{plain, true},
                                                  {"T", true},
                                                  {scrambledList("plain.plist", TOLM::MD5(plain).toString()), true},
                                                  {scrambledList("absent.plist", "0"), false}};
    for (const auto& [list, fails] : cases) {
        replaceAsset("cabcAtrribute.plist", list);
        EXPECT_EQ(failsDataCheck(), fails) << list;
    }
}

// The launch loads the pictures of the way to the title and those of the sheets named under the search paths that the
// title will have, and holds them through the loading screen's clear-out until the title stands.
TEST_F(Title, WhatTheLaunchLoadsAheadIsFoundAsTheTitleWillLookAndHeldUntilItStands) {
    // Skeletons go first, so that a texture which only an unused one still held can be released in
    // the same pass.
    const auto clearOut = [] {
        Skeleton::forgetUnused();
        TextureCache::removeUnused();
    };
    // The size of this picture will tell later which logo was loaded, and the clear-out after it
    // keeps the measuring from leaving a texture in the cache.
    const Size other = TextureCache::load("backroom_bed_1.atlas.png")->getSize();
    clearOut();
    files::write(files::getWritablePath() + "Default-logo.png", files::read("backroom_bed_1.atlas.png").value());
    const std::vector<std::string> before = files::getSearchPaths();
    title_ahead::load({files::getWritablePath(), ""}, {"comic.plist"});
    // The paths given apply to the loading ahead alone; the game's own must be as before.
    EXPECT_EQ(files::getSearchPaths(), before);
    clearOut();
    const Texture* logo = TextureCache::find("Default-logo.png");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->getSize(), other) << "the logo of the search paths given";
    const Texture* comic = TextureCache::find("comic.pvr.ccz");
    ASSERT_NE(comic, nullptr) << "the picture of a sheet named";
    SpriteFrameCache::addSheet("comic.plist");
    // Comparing pointers shows that the sheet takes the texture already in the cache and does not
    // load a second one.
    EXPECT_EQ(SpriteFrameCache::find(readSpriteSheet("comic.plist").begin()->first)->getTexture(), comic);
    // The sheet has to go, or it would hold its picture through the last clear-out.
    SpriteFrameCache::removeSheet("comic.plist");

    driver.show(MainScene::createScene());
    // The title has stood by now and given up the hold. An empty scene takes its place, since the
    // title itself may still use the pictures.
    driver.show(Scene::create());
    clearOut();
    EXPECT_EQ(TextureCache::find("Default-logo.png"), nullptr);
    EXPECT_EQ(TextureCache::find("comic.pvr.ccz"), nullptr);
}

TEST_F(Title, InChineseTheGameStartsOnlyWithConsent) {
    bridge::setLanguage(LANGUAGE_CHINESE);
    {
        const DBUtil::PreparingSave preparing;
        // With a character in the save the start button can lead to loading instead of to the
        // choice of a name.
        EXPECT_TRUE(GameController::setIsCreatedCharacter(true));
    }
    driver.show(MainScene::createScene());
    // Both rounds tap the same checkbox. After the first tap the start is refused, after the
    // second it is accepted, so the two taps switch the consent off and on.
    for (const bool agreed : {false, true}) {
        ASSERT_TRUE(driver.tap("ui_checkbox_1.png"));
        ASSERT_TRUE(driver.tap("ui_main_btn_startgame2.png"));
        EXPECT_EQ(driver.until("LoadingLayer", 0.2f), agreed);
    }
}

TEST_F(Title, AFailedLoginIsToldOnlyWhileTheTitleIsUp) {
    // Answers the account check and the connection here, so that the result comes from
    // loginCallback alone.
    bridge::define(AndroidAccountManager::kPlatformClass, "JNI_checkAccountLogin",
                   [](const auto&) { return Value("0"); });
    bridge::define(AndroidAccountManager::kPlatformClass, "JNI_doConnect", [](const auto&) { return Value(); });
    driver.show(MainScene::createScene());
    AndroidAccountManager::getInstance()->loginCallback(false);
    EXPECT_TRUE(driver.sees(localText(kLoginFailedText)));

    // The first message goes with the title, so a box found after the second callback would be a
    // new one.
    driver.show(Node::create());
    AndroidAccountManager::getInstance()->loginCallback(false);
    EXPECT_EQ(driver.find<TipsLayer>(), nullptr);
}

TEST_F(Title, TheLightGrowsUnderAFingerAndFadesAfter) {
    driver.show(MainScene::createScene());
    // The colour before any touch is the measure for both checks: red must rise above it under the
    // finger and return to exactly this value afterwards.
    const Color night = driver.picture().at(100, 300);
    input::touchBegan({300, 700});
    driver.wait(3);
    EXPECT_GT(driver.picture().at(100, 300).r, night.r);
    input::touchEnded({300, 700});
    driver.wait(5);
    EXPECT_EQ(driver.picture().at(100, 300).r, night.r);
}

}  // namespace
