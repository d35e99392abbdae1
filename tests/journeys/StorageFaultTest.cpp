#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>

#include "Layer/common/TipsLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "app/AppDelegate.h"
#include "engine/io/Bridge.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/driver/DiskTap.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Steering.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr int kSaveLostText = 700170;

/// Takes the write permission from a file or folder while it lives, and from root the power to ignore that.
class ReadOnly {
public:
    explicit ReadOnly(fs::path path) : path_(std::move(path)) {
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::remove);
        ::syscall(SYS_capget, &header_, powers_.data());
        auto fewer = powers_;
        fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
        ::syscall(SYS_capset, &header_, fewer.data());
    }
    ~ReadOnly() {
        ::syscall(SYS_capset, &header_, powers_.data());
        fs::permissions(path_, fs::perms::owner_write, fs::perm_options::add);
    }

private:
    fs::path path_;
    __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> powers_{};
};

/// A save with a character and some gold, about to meet a fault.
class StorageFault : public DungeonTest {
protected:
    StorageFault() {
        EXPECT_TRUE(game().addGold(kNormal, 4321));
        gold = game().getGold(kNormal);
    }

    static std::string path() { return DataController::databasePath(); }
    static std::string bytes() { return files::read(path()).value_or(""); }

    /// Whether the launch fails with this in the log, and leaves the save as it is.
    testing::AssertionResult launchIsRefused(std::string_view reason) {
        const std::string before = bytes();
        const LogCapture log;
        DBUtil::releaseFiles();
        if (AppDelegate().applicationDidFinishLaunching()) return testing::AssertionFailure() << "the game starts";
        if (log.count(reason) == 0) return testing::AssertionFailure() << "the log does not say: " << reason;
        return bytes() == before ? testing::AssertionSuccess() : testing::AssertionFailure() << "the save has changed";
    }

    void startAgain() {
        driver.launch();
        ASSERT_TRUE(driver.until("LogoVideoLayer") && driver.until("MainScene"));
    }

    void expectSaveStillWorks() {
        startAgain();
        EXPECT_TRUE(GameController::getIsCreatedCharacter());
        EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold);
    }

    /// Whether the game tells the player that nothing more can be saved, and ends once that is read.
    testing::AssertionResult endsAfterTelling() {
        if (!driver.until(localText(kSaveLostText))) return testing::AssertionFailure() << "nothing is said";
        if (driver.getExitStatus()) return testing::AssertionFailure() << "the game ends before it is read";
        driver.wait(2);
        if (driver.sees("GameLayer") || driver.sees("TownsRootLayer"))
            return testing::AssertionFailure() << "the game goes on behind the notice";
        if (!driver.tap(TipsLayer::kOkPicture)) return testing::AssertionFailure() << "the notice cannot be read";
        if (!driver.until([this] { return driver.getExitStatus() == EXIT_FAILURE; }))
            return testing::AssertionFailure() << "the game does not end";
        return testing::AssertionSuccess();
    }

    /// The disk fills up after a few more writes.
    static void fillUp(DiskTap& disk, int writesLeft) {
        disk.allowWrite = [writesLeft]() mutable { return writesLeft-- > 0; };
    }

    int gold = 0;
};

TEST_F(StorageFault, AWrongKeyStopsTheLaunch) {
    const std::string key = DBUtil::pageKey();
    bridge::setSetting("pageKey", "another");
    EXPECT_TRUE(launchIsRefused("another page key"));
    bridge::setSetting("pageKey", key);
    expectSaveStillWorks();
}

TEST_F(StorageFault, ADamagedSaveStopsTheLaunch) {
    const std::string whole = bytes();
    const auto flipped = [&](std::size_t at) {
        std::string damaged = whole;
        damaged[at] ^= 1;
        return damaged;
    };
    const std::pair<const char*, std::string> cases[] = {
        {"first page", flipped(100)},         {"middle", flipped(whole.size() / 2)},
        {"end", flipped(whole.size() - 100)}, {"cut in half", whole.substr(0, whole.size() / 2)},
        {"something else", "Dear diary"},
    };
    for (const auto& [damage, content] : cases) {
        DBUtil::releaseFiles();
        files::write(path(), content, files::Durability::Kill);
        EXPECT_TRUE(launchIsRefused("damaged")) << damage;
    }
}

TEST_F(StorageFault, AReadOnlySaveOrFolderStopsTheLaunch) {
    for (const std::string& target : {path(), dataFolder.path()}) {
        const ReadOnly readOnly(target);
        EXPECT_TRUE(launchIsRefused("cannot be written to")) << target;
    }
    expectSaveStillWorks();
}

TEST_F(StorageFault, AFullDiskStopsTheLaunch) {
    {
        DiskTap disk;
        fillUp(disk, 0);
        EXPECT_TRUE(launchIsRefused("disk is full"));
    }
    expectSaveStillWorks();
}

TEST_F(StorageFault, DamagedSettingsDoNotCostTheSave) {
    files::write(dataFolder.path() + "preferences.json", "{\"KEY_IS_FI", files::Durability::Kill);
    preferences::reload();
    const LogCapture log;
    expectSaveStillWorks();
    EXPECT_EQ(log.count("preferences.json is damaged"), 1);
}

TEST_F(StorageFault, ACommitThatRunsOutOfRoomAtAnyWriteIsLoggedAndChangesNothing) {
    enterDungeon();
    EXPECT_TRUE(game().addGold(kNormal, 50));
    int writesLeft = 0;
    bool kept = false;
    for (;; writesLeft += 3) {
        const LogCapture log;
        {
            DiskTap disk;
            fillUp(disk, writesLeft);
            kept = GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor).kept();
        }
        if (GameController::DB_getGold(kNormal, true) == gold + 50) break;
        ASSERT_FALSE(kept) << writesLeft;
        ASSERT_GT(log.count("disk is full"), 0) << writesLeft;
        ASSERT_EQ(GameController::DB_getGold(kNormal, true), gold);
        ASSERT_EQ(sql::query("pragma integrity_check").at(0).getString("integrity_check"), "ok");
    }
    EXPECT_TRUE(kept);
    EXPECT_GT(writesLeft, 10);
}

TEST_F(StorageFault, AFullDiskOnTheWayHomeEndsTheGameAndKeepsTheRun) {
    enterDungeon();
    EXPECT_TRUE(game().addGold(kNormal, 50));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    {
        DiskTap disk;
        fillUp(disk, 20);
        run().successBackToTowns();
        ASSERT_TRUE(endsAfterTelling());
    }
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold);
    EXPECT_EQ(GameController::DB_getGold(kNormal, true), gold + 50);
}

TEST_F(StorageFault, AFullDiskOnTheWayDownEndsTheGameWithoutARunToContinue) {
    DiskTap disk;
    fillUp(disk, 5);
    LoadingLayer::start(LOADING_TYPE::EnterDungeon);
    ASSERT_TRUE(endsAfterTelling());
    EXPECT_FALSE(DataController::getIsCrash());
}

/// What a run holds in memory of the hero's place and belongings, or the save holds of them in its run copies.
std::string heldInTheRun() {
    const GameController& game = *GameController::getInstance();
    const MapData* cells = MapManager::getInstance()->mapData.get();
    std::string held = fmt::format("floor {} of {} cells gold {}", game.getCurrentFloor(),
                                   cells ? cells->usedTileDatas.size() : 0, game.getGold(kNormal));
    if (const Hero* hero = GameLogic::getInstance()->getHero())
        held += fmt::format(" at {},{} hp {}", hero->getVec().x, hero->getVec().y, hero->getHp());
    for (const GoodsData* goods : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::Bag))
        held += fmt::format(" {}x{}", goods->goods_id, goods->have_num);
    return held;
}

std::string heldInTheSave() {
    return fmt::format("floor {} gold {}", GameController::DB_getCurrentFloor(true),
                       GameController::DB_getGold(kNormal, true));
}

int timesShown(const std::string& tree, const std::string& text) {
    int count = 0;
    for (std::size_t at = tree.find(text); at != std::string::npos; at = tree.find(text, at + 1)) ++count;
    return count;
}

// The stairs are one step: a floor that the save does not take is not stood on. The hero is read back onto the floor
// and the cell that the save holds, with what it holds of his belongings, and a game started again finds him there.
TEST_F(StorageFault, StairsThatTheSaveRefusesLeaveTheHeroWhereTheSaveHoldsHim) {
    enterRoom();
    putStairs(besideHero(Direction::Up));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const std::string saved = heldInTheRun();
    const std::string savedFloor = heldInTheSave();
    // Found since the last commit: memory holds it until the stairs commit the run.
    EXPECT_TRUE(game().addGold(kNormal, 70));
    step(Direction::Right);
    for (int flight = 0; flight < 2; ++flight) {
        // The floor change's commit runs out of room as it writes the database, and the journal undoes it.
        DiskTap disk;
        disk.allowWriteToDatabase = [refused = false]() mutable {
            return game().getCurrentFloor() == 1 || std::exchange(refused, true);
        };
        const std::optional<std::string> refused = takeStairs(driver);
        ASSERT_TRUE(refused);
        EXPECT_THAT(*refused, testing::HasSubstr("the save did not take the stairs"));
        EXPECT_EQ(timesShown(driver.tree(), localText(kNotSavedText)), 1) << driver.tree();
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until([] { return steering::isHeroFree(); }));
        EXPECT_EQ(heldInTheRun(), saved) << "flight " << flight;
        EXPECT_EQ(heldInTheSave(), savedFloor);
        EXPECT_TRUE(driver.sees("Fl. 1"));
        EXPECT_FALSE(driver.sees(localText(kNotSavedText)));
    }

    killAndResume();
    EXPECT_EQ(heldInTheRun(), saved);
    const std::optional<std::string> failure = takeStairs(driver);
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(GameController::DB_getCurrentFloor(true), 2);
}

// Another program's lock held as the stairs are taken: nothing of the next floor is read or built, the curtain rises on
// the floor that the hero stands on, and he is told once that the save cannot be read just now.
TEST_F(StorageFault, StairsTakenUnderALockLeaveTheHeroWhereHeStands) {
    enterRoom();
    putStairs(besideHero(Direction::Up));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    GameLayer::getInstance()->clickExit();
    ASSERT_TRUE(driver.until([this] {
        if (driver.sees(TipsLayer::kOkPicture)) EXPECT_TRUE(driver.tap(TipsLayer::kOkPicture));
        return driver.sees("fx_switch");
    }));
    ASSERT_EQ(game().getCurrentFloor(), 1) << "the curtain falls before the floor changes";
    const std::string before = heldInTheRun();
    std::optional<LockedSave> locked;
    locked.emplace();
    ASSERT_TRUE(driver.until(localText(kUnreadableText))) << driver.tree();
    driver.wait(1);
    EXPECT_EQ(timesShown(driver.tree(), localText(kUnreadableText)), 1);
    EXPECT_EQ(heldInTheRun(), before);

    locked.reset();
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.until([] { return steering::isHeroFree(); }));
    EXPECT_EQ(heldInTheRun(), before);
    EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
    const std::optional<std::string> failure = takeStairs(driver);
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(GameController::DB_getCurrentFloor(true), 2);
}

TEST_F(StorageFault, ARunThatCameHomeIsNotOfferedAgainThoughItsFlagSurvived) {
    enterDungeon();
    run().successBackToTowns();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    DataController::setIsCrash(true);
    startAgain();
    EXPECT_FALSE(DataController::getIsCrash());
}

}  // namespace
