// Carries saves through the cloud and checks what arrives: a whole save on a second device, broken
// or foreign files, one with additions of its own, an older one, and one fetched while spends are
// unanswered. Two devices are two child processes that share a cloud folder and leave text ledgers
// for the parent to compare. The other tests stay in one process: the fixture uploads, the test
// changes the cloud's file or the local state, and tryDownload goes as far as the first question,
// since the outcomes part there. The define has to stand before the SQLCipher header, which
// declares its key functions only with it.
#define SQLITE_HAS_CODEC 1
#include <gtest/gtest.h>
#include <sqlcipher/sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "Layer/common/TipsLayer.h"
#include "engine/io/Files.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/DatabaseFile.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/casino/SpinnerRecord.h"
#include "managers/inventory/EquipmentManager.h"
#include "roles/BuffData.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "state/OwedGoodsRecord.h"
#include "tests/Layer/bag/BagTest.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kUploadQuestion = 700093, kUploaded = 700010, kDownloadQuestion = 700025, kReplaceQuestion = 700062;
constexpr int kRestartText = 700012;
constexpr int kExtraGold = 4321;
/// What the veteran of the older save holds.
constexpr int kOlderSaveGold = 2000000;

/// One device: a game of its own, whose cloud is the one that `GameTest::sharedCloudFolder` names.
class Device : public BagTest {
public:
    // The base class leaves this pure virtual. With an empty body a Device can be made as a plain
    // object inside a child process, without a test of its own.
    void TestBody() override {}

    /// What a save holds of the player's wealth and progress, one line each, goods sorted.
    static std::string ledger() {
        // The text is made to be compared as a whole. Each goods line starts with the number of
        // its list, so a piece that moved from the bag to the warehouse makes a difference as
        // well.
        std::string text = fmt::format("gold {}\n", game().getGold(kNormal));
        for (int difficulty = 1; difficulty <= 4; ++difficulty)
            text += fmt::format("floor {} {}\n", difficulty, game().getMaxFloor(kNormal, difficulty));
        std::vector<std::string> goods;
        for (const GOODS_TYPE list : {GOODS_TYPE::Bag, GOODS_TYPE::Worn, GOODS_TYPE::Warehouse}) {
            for (const GoodsData* held : bag().getGoodsVec(list))
                goods.push_back(fmt::format("goods {} {} {} {} {}", static_cast<int>(list), held->goods_id,
                                            held->have_num, held->strengthen_level, held->rare));
        }
        // The order in which the goods are held may change through a save and a load; sorting
        // keeps that out of the comparison.
        std::ranges::sort(goods);
        for (const std::string& line : goods) text += line + "\n";
        return text;
    }

    bool waitFor(int textId) {
        // A text that stays away is recorded as a failure, but does not stop the caller, who has
        // to return on false. In a child process that failure ends up in the exit code.
        if (driver.until(localText(textId), 15)) return true;
        ADD_FAILURE() << "'" << localText(textId) << "' did not show:\n" << driver.tree();
        return false;
    }

    /// A player with some gold, goods and floors of his own uploads his save.
    void upload(const std::string& ledgerFile) {
        enterTown();
        EXPECT_TRUE(game().addGold(kNormal, kExtraGold));
        EXPECT_TRUE(game().setMaxFloor(kNormal, 37, 1));
        // The gold and the floor are written to the database before the upload starts. Floor 37 of
        // difficulty 1 is the line "floor 1 37" that the parent looks for.
        EXPECT_TRUE(game().commitDataToDB(kNormal));
        gain(kRing);
        gain(kPotion, 3);
        openBag("option");
        press("uploadBtn");
        if (!waitFor(kUploadQuestion)) return;
        confirm();
        if (!waitFor(kUploaded)) return;
        // The ledger is written only once the upload is confirmed, so a run that stopped early
        // leaves no file. The unnamed stream closes at the end of the statement, before the
        // process leaves without cleaning up.
        std::ofstream(ledgerFile) << ledger();
    }

    /// A new player on another device fetches that save and plays on with it after the restart.
    void download(const std::string& ledgerFile) {
        enterTown();
        // Taken before the download, to prove later that this device did not already hold the same
        // things.
        std::ofstream(ledgerFile + ".before") << ledger();
        openBag("option");
        press("ui_option_btn_loadgame.png");
        if (!waitFor(kDownloadQuestion)) return;
        confirm();
        // Only the first 12 bytes of the question are looked for, so the rest of it plays no part
        // in the match.
        if (!driver.until(localText(kReplaceQuestion).substr(0, 12), 15)) {
            ADD_FAILURE() << "no question to replace the game:\n" << driver.tree();
            return;
        }
        confirm();
        if (!waitFor(kRestartText)) return;
        confirm();
        // The new save is in use only after the restart, so the second ledger waits for the main
        // scene and for the town entered from there.
        if (!driver.until("MainScene", 20)) return;
        enterTown();
        std::ofstream(ledgerFile) << ledger();
    }
};

/// Runs a device in a process of its own, as the game's singletons last as long as one; true when nothing failed.
bool onDevice(const std::string& cloud, const std::function<void(Device&)>& use) {
    // Text still in the output buffers would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        // Set before the device is built, so that it starts with the shared cloud already named.
        GameTest::sharedCloudFolder = cloud;
        {
            // The inner block ends the device's life before the process ends, as std::_Exit runs
            // no destructors.
            Device device;
            use(device);
        }
        std::fflush(nullptr);
        // Results recorded in the child never reach the parent's copy of the test, so the exit
        // code carries them. A failure from before the fork is copied along and counts too.
        // Leaving this way also skips the parent's exit handlers and the rest of its test run.
        std::_Exit(testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
    }
    // Starts as a failure, so it stays one when the fork or the wait fails. A child that was
    // killed by a signal gives a value other than 0 as well.
    int status = -1;
    ::waitpid(child, &status, 0);
    return status == 0;
}

// Two unreadable files would compare equal; the search for "floor 1 37" in the test then fails on
// this text.
std::string readText(const std::string& path) { return engine::files::read(path).value_or("(missing)"); }

}  // namespace

TEST(CloudSaveJourney, ASaveUploadedOnOneDeviceComesBackWholeOnAnother) {
    const TempFolder cloud, notes;
    ASSERT_TRUE(onDevice(cloud.path(), [&](Device& device) { device.upload(notes.path() + "uploaded"); }));
    ASSERT_TRUE(onDevice(cloud.path(), [&](Device& device) { device.download(notes.path() + "downloaded"); }));

    const std::string uploaded = readText(notes.path() + "uploaded");
    EXPECT_NE(uploaded, readText(notes.path() + "downloaded.before")) << "the second device must start elsewhere";
    EXPECT_NE(uploaded.find("floor 1 37"), std::string::npos) << uploaded;
    EXPECT_EQ(readText(notes.path() + "downloaded"), uploaded);
}

namespace {

/// A veteran in town whose save is in the cloud, and whose gold has changed since.
class DamagedDownload : public BagTest {
protected:
    // The gold is raised after the upload, so the cloud's save and the local one differ by
    // kExtraGold, and a test can tell from the amount which of them is in use. A constructor
    // cannot hold fatal assertions, hence the EXPECT lines.
    DamagedDownload() {
        enterTown();
        openBag("option");
        press("uploadBtn");
        EXPECT_TRUE(says(kUploadQuestion, 15));
        confirm();
        EXPECT_TRUE(says(kUploaded, 15));
        confirm();
        closeBag();
        EXPECT_TRUE(game().addGold(kNormal, kExtraGold));
        EXPECT_TRUE(game().commitDataToDB(kNormal));
        gold = game().getGold(kNormal);
    }

    bool says(int textId, float seconds) { return driver.until(localText(textId), seconds); }

    /// The one save file that the cloud keeps.
    std::string cloudSave() const {
        // The first entry is taken and the rest are not looked at. An empty folder gives an empty
        // path, which the tests check before they use it.
        for (const auto& entry : std::filesystem::directory_iterator(cloudFolder.path() + "files"))
            return entry.path().string();
        return {};
    }

    void tryDownload() {
        // Past the pause after the upload, and the hour between downloads.
        driver.passTime(2 * 3600);
        openBag("option");
        press("ui_option_btn_loadgame.png");
        ASSERT_TRUE(says(kDownloadQuestion, 15));
        confirm();
    }

    // The amount on this device after the upload; the cloud's save holds kExtraGold less.
    int gold = 0;
};

void writeSaveWithAnotherKey(const std::string& path) {
    // The old file has to go first: it is encrypted with the game's key and could not be written
    // to with this one. The result is a sound database with a table and a row, and only the key is
    // wrong.
    std::filesystem::remove(path);
    database_file::Handle handle;
    ASSERT_EQ(database_file::open(path, "not the page key", handle), 0);
    ASSERT_EQ(sqlite3_exec(handle.get(),
                           "create table table_root_table(id integer); insert into table_root_table values (1);",
                           nullptr, nullptr, nullptr),
              0);
}

}  // namespace

TEST_F(DamagedDownload, ADownloadCutShortDamagedOrOfAnotherKeyLeavesTheSaveAsItWas) {
    const std::string saved = cloudSave();
    ASSERT_FALSE(saved.empty());
    // Read once before any damage, so that each case starts from the whole save and not from the
    // one spoilt before it.
    const std::string whole = engine::files::read(saved).value_or("");
    // The size also keeps the overwriting below inside the text: with 4097 bytes it covers 2048 to
    // 2647.
    ASSERT_GT(whole.size(), 4096u);

    const std::pair<const char*, std::function<void()>> damages[] = {
        {"cut short", [&] { ASSERT_TRUE(engine::files::write(saved, whole.substr(0, whole.size() / 2))); }},
        {"damaged",
         [&] {
             std::string spoilt = whole;
             std::fill_n(spoilt.begin() + static_cast<std::ptrdiff_t>(spoilt.size() / 2), 600, 'x');
             ASSERT_TRUE(engine::files::write(saved, spoilt));
         }},
        {"of another key", [&] { writeSaveWithAnotherKey(saved); }},
    };
    for (const auto& [what, damage] : damages) {
        damage();
        tryDownload();
        EXPECT_TRUE(says(kDownloadFailedText, 15)) << what << "\n" << driver.tree();
        confirm();
        closeBag();
        // A failed download must leave no temporary database behind, and the game's own must still
        // open.
        EXPECT_FALSE(std::filesystem::exists(DataController::databasePath(DataController::DB_TEMP_NAME))) << what;
        EXPECT_TRUE(DBUtil::isUsable(DataController::databasePath())) << what;
        // Both ways of reading the gold must give the amount from after the upload; the cloud's
        // save would show 4321 less.
        EXPECT_EQ(GameController::getGold(kNormal, false), gold) << what;
        EXPECT_EQ(game().getGold(kNormal), gold) << what;
    }
}

// The downloaded save holds, beside what was planted in it, the daily wheel's record in the shape of an older game,
// without the columns added since.
TEST_F(DamagedDownload, WhatADownloadedSaveHoldsBeyondTheGamesSchemaIsDroppedBeforeItIsUsed) {
    const std::string saved = cloudSave();
    ASSERT_FALSE(saved.empty());
    {
        database_file::Handle handle;
        // Opened with the game's own page key, so that the changed file can still be read after
        // the download and only its contents are in question.
        ASSERT_EQ(database_file::open(saved, DBUtil::pageKey(), handle), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle.get(),
                               "create trigger raise after update on table_GameController begin "
                               "update table_GameController set _gold = _gold + 6000000; end;"
                               "create view planted_view as select 1;"
                               "create table planted(x integer);"
                               "create index planted_index on table_GameController(_gold);"
                               "drop table if exists table_spinner;"
                               "create table table_spinner(_spinner_category integer, _spinner_times integer);"
                               "insert into table_spinner values (1, 3);",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    // What the downloaded save should hold, as the fixture added kExtraGold only after the upload.
    const int uploadedGold = gold - kExtraGold;
    tryDownload();
    ASSERT_TRUE(driver.until(localText(kReplaceQuestion).substr(0, 12), 15)) << driver.tree();
    confirm();
    ASSERT_TRUE(says(kRestartText, 15));
    confirm();
    ASSERT_TRUE(driver.until("MainScene", 20));
    enterTown();

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addGold(kNormal, 1));
        EXPECT_TRUE(game().commitDataToDB(kNormal));
    }
    // This is where a trigger that survived would show: the update that stores one more gold would
    // bring 6000000 with it.
    EXPECT_EQ(GameController::getGold(kNormal, false), uploadedGold + 1);
    ASSERT_EQ(DBUtil::initDB(DataController::databasePath()), SQLITE_OK);
    // The count takes in triggers and views of whatever name, but tables and indexes only by the
    // two planted names, since the game has its own.
    EXPECT_EQ(DBUtil::getDataCount("select count(*) from sqlite_master where type in ('trigger', 'view') or name in "
                                   "('planted', 'planted_index')"),
              0);
    EXPECT_TRUE(DBUtil::tableIsExist("table_GameController"));
    // Kept, and given at the start the columns that it lacked.
    EXPECT_TRUE(DBUtil::checkColumnExist(TABLE_SPINNER, COL_NAME_CAN_ROTATE));
    DBUtil::closeDB();
    // The 3 comes from the row planted in the old shape, so the record was extended and not made
    // anew.
    EXPECT_EQ(SpinnerRecord::spins(), 3);
}

// The cloud holds a save that an earlier version of the game wrote, which kept no buffs for the cards that it holds:
// the next start reads it into the town, storing the cards' buffs as part of its load, and plays on.
TEST_F(DamagedDownload, AnOlderSaveComeDownFromTheCloudOpensInTheTownAtTheNextStartAndPlaysOn) {
    const std::string saved = cloudSave();
    ASSERT_FALSE(saved.empty());
    const std::optional<std::string> older = engine::files::read(TOLM_OLDER_SAVE);
    ASSERT_TRUE(older) << TOLM_OLDER_SAVE;
    // The older save is a text of SQL statements, and they need an empty database to build their
    // tables in.
    std::filesystem::remove(saved);
    {
        database_file::Handle handle;
        ASSERT_EQ(database_file::open(saved, DBUtil::pageKey(), handle), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(handle.get(), older->c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        // With no stored buffs in the file, those found after the start must have been written by
        // the load itself.
        ASSERT_EQ(sqlite3_exec(handle.get(), "delete from table_Tolm_Buff", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    tryDownload();
    ASSERT_TRUE(driver.until(localText(kReplaceQuestion).substr(0, 12), 15)) << driver.tree();
    confirm();
    ASSERT_TRUE(says(kRestartText, 15));
    confirm();
    ASSERT_TRUE(driver.until("MainScene", 20));
    enterTown();

    EXPECT_EQ(game().getGold(kNormal), kOlderSaveGold);
    std::set<int> stored;
    for (const BuffPtr& buff : BuffData::readSaved()) stored.insert(buff->id);
    int cardBuffs = 0;
    for (const BuffPtr& buff : TolmBuffManager::getInstance()->heroBuffs) {
        if (buff->source != BuffData::kCard) continue;
        ++cardBuffs;
        EXPECT_TRUE(stored.contains(buff->id)) << buff->id;
    }
    // Without a card buff the loop above would check nothing and still pass.
    EXPECT_GT(cardBuffs, 0);
}

TEST_F(DamagedDownload, SpendsAtTheServicesStillUnansweredHereStayOwedInTheDownloadedSaveAndAreCreditedOnce) {
    // Made after the upload, and their answers lost: the coupon service took 100 coupons for 500 diamonds, and the
    // gift code service marked its code used for 100 diamonds, 500 gold and two potions.
    {
        const DBUtil::PreparingSave preparing;
        // The id is the same as in the coupon file written below; it ties the local spend to the
        // one that the service has on record.
        EXPECT_TRUE(sql::run("insert into coupon_spends values ('spend-1715000000000-1', 100, 1, '500', 0, '')"));
    }
    ASSERT_TRUE(engine::files::write(engine::files::getWritablePath() + "coupons.txt", "900\nspend-1715000000000-1 0"));
    const std::string code = owed::ask(owed::Source::GiftCode, "WELCOME");
    ASSERT_FALSE(code.empty());
    ASSERT_TRUE(engine::files::write(engine::files::getWritablePath() + "standin_giftcodes.txt", "WELCOME " + code));
    // Nothing here has changed the diamonds since the upload, so the local amount is also that of
    // the cloud's save. The two answers should add 500 + 100 = 600 to it.
    const int uploadedDiamonds = GameController::DB_getDiamond(DataController::DB_NAME);
    tryDownload();
    ASSERT_TRUE(driver.until(localText(kReplaceQuestion).substr(0, 12), 15)) << driver.tree();
    confirm();
    ASSERT_TRUE(says(kRestartText, 15));
    confirm();
    ASSERT_TRUE(driver.until("MainScene", 20));
    enterTown();

    const auto diamonds = [] { return GameController::DB_getDiamond(DataController::DB_NAME); };
    EXPECT_TRUE(driver.until([&] { return diamonds() == uploadedDiamonds + 600; }, 10))
        << diamonds() - uploadedDiamonds;
    // Boxes that report the credits may cover the town, so up to four of them are closed.
    for (int answers = 0; answers < 4 && driver.sees(TipsLayer::kOkPicture); ++answers) confirm();
    // A second visit gives the services another chance to answer; the amount must not move again.
    // A second charge of 100 coupons would turn the 900 in the file into 800.
    enterTown();
    driver.wait(2);
    EXPECT_EQ(diamonds(), uploadedDiamonds + 600) << "once";
    EXPECT_TRUE(owed::asked(owed::Source::GiftCode).empty());
    EXPECT_TRUE(engine::files::read(engine::files::getWritablePath() + "coupons.txt").value_or("").starts_with("900\n"))
        << "the coupons are taken once";
}
