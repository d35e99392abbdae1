/*
 * Drives the settings tab of the bag through its switches, the ways out of a run or the town, the
 * cloud upload and download, and the reset, then checks the message, the scene and the save that
 * result. A test first enters a town or a dungeon, as the tab offers different buttons in each,
 * and then opens the bag. Most download tests lay a changed copy of the live save at the download
 * path, put the live save back, and call the tab's callback directly instead of fetching anything.
 */
#include <algorithm>
#include <filesystem>

#include "Layer/bag/BagSettingLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/store/NewFirstPayLayer.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/CommonUtils.h"
#include "foundation/DBUtil.h"
#include "foundation/MyUtil.h"
#include "platform/AndroidAccountManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "tests/Layer/bag/BagTest.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

namespace {

class SettingsTab : public BagTest {
protected:
    BagSettingLayer& tab() const { return *driver.find<BagSettingLayer>(); }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static std::string downloadPath() { return DataController::databasePath(DataController::DB_TEMP_NAME); }

    /// Leaves a copy of the present save where a download lands.
    static void prepareDownload(const std::string& version) {
        {
            const DBUtil::PreparingSave preparing;
            // Goes into the live save, so the copy made below carries it and the live save keeps
            // it as well.
            EXPECT_TRUE(GameController::setVersion(version));
        }
        ASSERT_TRUE(MyUtil::copyFile(DataController::DB_NAME, DataController::DB_TEMP_NAME));
    }
    // Turns to the settings with the bag still open, so the helm is worn on screen but, as the
    // upload test counts, not yet among the stored worn items.
    void putOnHelmAndTurnToSettings() {
        const GoodsData* helm = gain(kHelm);
        openBag();
        driver.drag(placeOf(helm), kOnHero);
        press("ui_packagetab_option_0.png");
    }
    bool untilSaid(const std::string& text) { return driver.until(text, 15); }
};

TEST_F(SettingsTab, SwitchesAndTheControlModeTakeEffectAtOnce) {
    enterDungeon();
    openBag("option");
    // Height of each switch's row and the getter of the flag it must flip; the four share the x of
    // 452.
    const std::pair<float, std::function<bool()>> rows[] = {
        {954, [] { return GameController::DB_getMusicFlag(); }},
        {872, [] { return GameController::DB_getSoundFlag(); }},
        {790, [] { return GameController::getExitFlag(); }},
        {708, [] { return HeroManager::getInstance()->equipSwitch; }}};
    for (const auto& [y, isOn] : rows) {
        const bool was = isOn();
        // Other rows may be ticked too, so the count is compared with its former value: one less
        // if this switch was on, one more if it was off.
        const int ticks = count("ui_option_btn_tick_1.png");
        driver.tap(Vec2{452, y});
        EXPECT_NE(isOn(), was) << y;
        EXPECT_EQ(count("ui_option_btn_tick_1.png"), ticks + (was ? -1 : 1)) << y;
    }

    press("ui_option_tab_control_joystick_0.png");
    EXPECT_EQ(GameController::getOperationType(), OperationType::Rocker);
    EXPECT_EQ(dungeon::controls()->getOperationType(), OperationType::Rocker);
    EXPECT_TRUE(driver.sees("ui_option_tab_control_joystick_2.png"));
}

TEST_F(SettingsTab, ANormalRunIsLeftForTheTitleAndOffersNoCloudOrReset) {
    enterDungeon();
    openBag("option");
    for (const char* dead : {"savegame", "loadgame", "resetgame"}) {
        press(fmt::format("ui_option_btn_{}_unable.png", dead));
        EXPECT_FALSE(driver.sees("TipsLayer")) << dead;
    }
    press("ui_option_btn_totitle.png");
    ASSERT_TRUE(says(700009));
    confirm();
    EXPECT_TRUE(driver.until("MainScene"));
}

// The same way out is tried twice: first with writes refused, when run, boosts, buffs and the
// style index must survive, then with writes allowed, when they must be gone.
TEST_F(SettingsTab, ANormalRunLeftForTheTitleEndsItsBoostsAndBuffsInOneCommitOrKeepsThemWhenTheSaveRefuses) {
    enterDungeon();
    EquipmentManager& bag = *EquipmentManager::getInstance();
    bag.drinkItem(bag.createEquipmentOrItem(TOLM_MODE_NORMAL, sample::kGoldBoost));
    bool drunk = false;
    gain(sample::kExpBoost)->use([&drunk](bool used) { drunk = used; }, true);
    ASSERT_TRUE(drunk);
    const auto boosted = [](const BuffList& buffs) {
        return std::ranges::any_of(buffs, [](const BuffPtr& buff) { return buff->id == 5090001; });
    };
    {
        const DBUtil::PreparingSave preparing;
        // A recognisable value: 3 must outlast the refused attempt, and -1 replaces it once the
        // run is left.
        ASSERT_TRUE(DataController::setDailyDungeonStyleIndex(3));
    }
    openBag("option");
    {
        // Lives to the end of the block, so the commit further down can write again.
        const RefusedWrites full;
        press("ui_option_btn_totitle.png");
        confirm();
        EXPECT_TRUE(says(kNotSavedText));
    }
    driver.wait(1);
    EXPECT_TRUE(driver.sees("GameLayer")) << "the run goes on";
    EXPECT_FALSE(driver.sees("LoadingLayer"));
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_EQ(DataController::getDailyDungeonStyleIndex(), 3);
    EXPECT_FALSE(game().isAbandonRun) << "it is still saved as it goes";
    EXPECT_EQ(bag.getGoodsVec(GOODS_TYPE::ItemPlus).size(), 1u);
    EXPECT_TRUE(boosted(TolmBuffManager::getInstance()->heroBuffs));
    // Writes what is in memory to the save, so the two checks after it prove that the refused
    // attempt dropped neither boost nor buff.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    EXPECT_FALSE(sql::query("select * from item_plus_temp where one > 0").empty());
    EXPECT_TRUE(boosted(BuffData::readSaved()));

    // Closes the box about the refused save, which is still open; the next confirm answers the
    // question about leaving.
    confirm();
    press("ui_option_btn_totitle.png");
    confirm();
    EXPECT_TRUE(driver.until("MainScene"));
    EXPECT_FALSE(DataController::getIsCrash());
    EXPECT_EQ(DataController::getDailyDungeonStyleIndex(), -1);
    EXPECT_TRUE(sql::query("select * from item_plus_temp where one > 0").empty());
    EXPECT_FALSE(boosted(BuffData::readSaved()));
}

TEST_F(SettingsTab, ADreamIsLeftForTheTown) {
    enterDungeon(kFirstMerchantFloor, TOLM_MODE_DREAM);
    openBag("option");
    press("ui_option_btn_town.png");
    confirm();
    EXPECT_TRUE(driver.until("TownsRootLayer"));
}

TEST_F(SettingsTab, LeavingTheTownKeepsWhatWasJustPutOn) {
    enterTown();
    putOnHelmAndTurnToSettings();
    // No step closes the bag first, so leaving has to store the helm by itself.
    press("ui_option_btn_totitle.png");
    ASSERT_TRUE(driver.until("MainScene"));
    enterTown();
    EXPECT_TRUE(held(kHelm, GOODS_TYPE::Worn));
}

TEST_F(SettingsTab, TheTownsHintOpensTheBagAtTheUploadButton) {
    enterTown();
    DataController::setIsFinishGuide(1000041, false);
    // A request for one opening: the bag turns to the settings tab and clears the flag.
    game().isOpenBagSetting = true;
    present(BagRootLayer::createWithListener(nullptr));
    EXPECT_TRUE(driver.sees("BagSettingLayer"));
    EXPECT_TRUE(driver.until("NoviceGuideLayer", 1));
    EXPECT_FALSE(game().isOpenBagSetting);
}

TEST_F(SettingsTab, AnUploadSendsWhatIsWornNowAndASuccessStartsThePause) {
    enterTown();
    putOnHelmAndTurnToSettings();
    // Counted before the upload and again after its confirm: the rise by one is the helm, which
    // the confirm must bring into the save.
    const std::size_t storedBefore = EquipmentData::selectAllWearEquip(TOLM_MODE_NORMAL, false).size();
    press("uploadBtn");
    ASSERT_TRUE(untilSaid(localText(700093)));
    confirm();
    EXPECT_EQ(EquipmentData::selectAllWearEquip(TOLM_MODE_NORMAL, false).size(), storedBefore + 1);
    ASSERT_TRUE(driver.until(TipsLayer::kOkPicture));
    confirm();

    tab().saveToiCloudCallback(nullptr);
    confirm();
    // Four minutes later the download button still answers with a 1 in its text, which fits a
    // pause of five minutes; an upload thus holds back downloads too.
    clock::advance(4 * 60);
    press("ui_option_btn_loadgame.png");
    EXPECT_TRUE(driver.sees(localText(1200015, 1)));
}

TEST_F(SettingsTab, AFailedUploadSaysWhyAndStartsNoPause) {
    enterTown();
    openBag("option");
    const std::string cloud = cloudFolder.path(), accounts = cloud + "accounts.json";
    const std::string ownAccounts = files::read(accounts).value_or("");
    ASSERT_FALSE(ownAccounts.empty());
    // Each case pairs a way to break the cloud folder with the reason the box must give. The
    // folder's path ends in a slash, which the first message leaves out.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { files::write(cloud + "files", "a file where the saves go"); },
         "The cloud cannot keep the save in " + cloud.substr(0, cloud.size() - 1) + ": Not a directory."},
        {[&] { files::write(accounts, "{}"); }, "The file " + accounts + " is not the stand-in cloud's accounts."},
    };
    const long long lastSave = DataController::getLastSaveTime();
    for (const auto& [spoil, why] : cases) {
        spoil();
        press("uploadBtn");
        ASSERT_TRUE(untilSaid(localText(700093)));
        confirm();
        EXPECT_TRUE(untilSaid(localText(700091) + "\n" + why)) << why << "\n" << driver.tree();
        confirm();
        EXPECT_EQ(DataController::getLastSaveTime(), lastSave);
        // Both repairs run after either case, so the next one meets its own damage alone and the
        // last upload finds the folder whole.
        files::remove(cloud + "files");
        files::write(accounts, ownAccounts);
    }
    // Straight after two failures an upload must go through, which a pause would prevent.
    press("uploadBtn");
    ASSERT_TRUE(untilSaid(localText(700093)));
    confirm();
    EXPECT_TRUE(untilSaid(localText(700010)));
}

TEST_F(SettingsTab, ALoginLeadsOnToTheUploadUnlessTheTabIsGoneByThen) {
    enterTown();
    AndroidAccountManager* account = AndroidAccountManager::getInstance();
    account->signOut();
    openBag("option");
    EXPECT_TRUE(says(700112));

    press("uploadBtn");
    ASSERT_TRUE(untilSaid(localText(700093)));
    EXPECT_FALSE(says(700112));
    press(TipsLayer::kCancelPicture);

    // Leaves the settings tab, so the login that reports next finds no tab to lead on from and
    // must open no box.
    press("ui_packagetab_skill_0.png");
    account->loginCallback(true);
    EXPECT_FALSE(says(700093));
}

TEST_F(SettingsTab, DownloadsAreAnHourApart) {
    enterTown();
    openBag("option");
    {
        const DBUtil::PreparingSave preparing;
        // Puts the last download 1770 seconds back. Of the hour 1830 seconds remain, which is 30
        // whole minutes, and the spare 30 seconds keep the number from falling to 29 while the
        // test runs.
        EXPECT_TRUE(GameController::setIcloudDownloadTime(clock::nowSeconds() - 30 * 60 + 30));
    }
    press("ui_option_btn_loadgame.png");
    ASSERT_TRUE(untilSaid(localText(700025)));
    confirm();
    EXPECT_TRUE(untilSaid(localText(700014, 30)));
}

TEST_F(SettingsTab, ADownloadThatIsNoSaveOrTooNewIsRefused) {
    enterTown();
    openBag("option");
    files::write(downloadPath(), "not a database");
    tab().loadFromiCloudCallback(nullptr);
    EXPECT_TRUE(says(700108));
    EXPECT_FALSE(std::filesystem::exists(downloadPath()));
    confirm();

    prepareDownload("99.0.0");
    tab().loadFromiCloudCallback(nullptr);
    EXPECT_TRUE(says(700057));
}

TEST_F(SettingsTab, AnAppliedDownloadRestartsTheGameAndBackOffersNoOtherWayOut) {
    enterTown();
    {
        const DBUtil::PreparingSave preparing;
        // 77 goes into the copy and 5 into the live save afterwards, so the amount shows which of
        // the two is in use.
        EXPECT_TRUE(GameController::DB_setDiamond(77));
    }
    prepareDownload(CommonUtils::getMyVersion());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(5));
    }
    openBag("option");

    tab().loadFromiCloudCallback(nullptr);
    ASSERT_TRUE(driver.sees(localText(700062, 1, 77)));
    confirm();
    // With the download applied, Back must neither close the bag nor ask about leaving; the
    // restart box stays the one way on.
    driver.back();
    EXPECT_TRUE(driver.sees("BagRootLayer"));
    EXPECT_FALSE(says(700101));
    EXPECT_FALSE(std::filesystem::exists(downloadPath()));

    ASSERT_TRUE(says(700012));
    confirm();
    EXPECT_TRUE(driver.until("MainScene"));
    EXPECT_EQ(diamonds(), 77);
    EXPECT_NE(DataController::getLastOnHourSaveTime(), 0);

    enterTown();
    driver.back();
    EXPECT_TRUE(says(700101));
}

TEST_F(SettingsTab, DecliningTheSaveOfAnotherAccountDeletesTheDownload) {
    enterTown();
    const std::string own = GameController::getAccountID(DataController::DB_NAME);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setAccountID("stranger"));
    }
    prepareDownload(CommonUtils::getMyVersion());
    {
        const DBUtil::PreparingSave preparing;
        // The live save gets its own id back, so only the copy belongs to the stranger.
        EXPECT_TRUE(GameController::setAccountID(own));
    }
    openBag("option");
    tab().loadFromiCloudCallback(nullptr);
    ASSERT_TRUE(says(700055));
    press(TipsLayer::kCancelPicture);
    EXPECT_FALSE(std::filesystem::exists(downloadPath()));
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), own);
}

TEST_F(SettingsTab, ADownloadThatCannotBeCopiedLeavesTheGameAsItIs) {
    enterTown();
    prepareDownload(CommonUtils::getMyVersion());
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(5));
    }
    openBag("option");
    tab().loadFromiCloudCallback(nullptr);
    // Taken away between the question and its answer, so the copying fails after the confirm.
    std::filesystem::remove(downloadPath());

    confirm();
    EXPECT_TRUE(says(kDownloadFailedText));
    EXPECT_EQ(diamonds(), 5);
    EXPECT_EQ(DataController::getLastSaveTime(), 0);
}

TEST_F(SettingsTab, AWaitingBoxKeepsBackFromTheBagAndGoesWithItWithItsAnswerDropped) {
    enterTown();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setResetTime(clock::nowSeconds()));
    }
    openBag("option");
    const Vec2 reset = worldPositionOf(driver.find("ui_option_btn_resetgame.png")) + Vec2{10, 10};
    // Sent as raw input and checked without a wait, while the box still waits for its answer.
    input::touchBegan(reset);
    input::touchEnded(reset);
    ASSERT_TRUE(driver.sees("ui_icon_loadingcircle.png"));

    input::keyTapped(Key::Back);
    EXPECT_TRUE(driver.sees("ui_icon_loadingcircle.png")) << "the box has no way out but its answer";
    ASSERT_TRUE(driver.sees("BagRootLayer")) << "nor does the bag behind it close";

    driver.find("BagRootLayer")->removeFromParent();  // as leaving the scene takes it
    pool::drain();
    // Long enough for the pending answer to arrive; with its box gone it must show nothing.
    driver.wait(2);
    EXPECT_FALSE(driver.sees("ui_icon_loadingcircle.png"));
    EXPECT_FALSE(driver.sees("You can start over again"));
}

TEST_F(SettingsTab, AResetAsksTwiceWipesTheGameAndIsRefusedForTheRestOfTheDay) {
    enterTown();
    gain(kHelm);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(40));
    }
    openBag("option");

    press("ui_option_btn_resetgame.png");
    ASSERT_TRUE(untilSaid(localText(700027)));
    confirm();
    press(TipsLayer::kCancelPicture);
    EXPECT_EQ(diamonds(), 40);

    press("ui_option_btn_resetgame.png");
    confirm();
    confirm();
    ASSERT_TRUE(driver.until("MainScene"));
    EXPECT_FALSE(GameController::getIsCreatedCharacter());
    EXPECT_FALSE(DataController::getIsFinishGuide(1000018));

    skipIntroductions();
    enterTown();
    EXPECT_EQ(diamonds(), 0);
    EXPECT_FALSE(held(kHelm));
    EXPECT_TRUE(held(kSword, GOODS_TYPE::Worn));

    // Of the 24 hours 14.5 remain, shown as 14; the half hour leaves room for the time the test
    // itself takes.
    clock::advance(9.5 * 3600);
    openBag("option");
    press("ui_option_btn_resetgame.png");
    EXPECT_TRUE(untilSaid(localText(700071, "14 " + localText(700072))));
}

// A panel of the store still in the town's scene closes with the town when the reset leads to the title, and nothing
// of the town writes to the save whose tables the reset has just dropped.
TEST_F(SettingsTab, AResetWithTheFirstPurchaseGiftOpenWritesNothingBeforeTheNewGamesTablesExist) {
    enterTown();
    openBag("option");
    // Below the bag, as a panel that the bag was opened over.
    runningScene()->addChild(NewFirstPayLayer::create(), -1);
    driver.wait(0.5f);
    // Captures from here on, so messages logged while the panel opened do not count.
    const LogCapture log;
    press("ui_option_btn_resetgame.png");
    confirm();
    confirm();
    ASSERT_TRUE(driver.until("MainScene"));
    EXPECT_EQ(log.count("no such table"), 0);
    EXPECT_EQ(log.count("could not be saved"), 0);
}

}  // namespace
