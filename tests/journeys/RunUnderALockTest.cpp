// A run while another program holds the save locked: what the player asks for is refused before anything changes and
// he is told so once, and what the run gains by itself goes on in memory, with nothing said that is not so, until a
// commit of the run keeps it.

#include <fmt/format.h>

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "tests/support/FightTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/driver/Stairs.h"
#include "tests/support/driver/Steering.h"

using namespace engine;
using enum HERO_STATUS;

namespace {

constexpr int kOnThisFloor = 5000003;
constexpr int kFirstDeaths = 217001;
constexpr const char* kStairsButton = "ui_btn_downstairs.png";
constexpr int kGoDownQuestion = 700016;

class RunUnderALock : public FightTest {
protected:
    int timesTold(int text) {
        const std::string tree = driver.tree(), said = localText(text);
        int count = 0;
        for (std::size_t at = tree.find(said); at != std::string::npos; at = tree.find(said, at + 1)) ++count;
        return count;
    }

    /// Every box in front, answered.
    void answerAll() {
        for (int box = 0; box < 4 && driver.sees("TipsLayer"); ++box) {
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
            driver.wait(0.5f);
        }
    }

    static void commitTheRun() { ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor)); }

    static std::string storedPass() {
        const auto row = sql::firstRow(sql::select("table_adventure_license", sql::equals("id", 1)));
        return row ? row->getString("task") : "none";
    }

    static std::string storedDeaths(bool runCopy) {
        const auto row = sql::firstRow(sql::select(runCopy ? "table_Achievement_temp" : "table_Achievement",
                                                   sql::equals("_achieveId", kFirstDeaths)));
        return row ? row->getString("_achieveCurValue") : "none";
    }

    static int deathsInMemory() {
        const auto& entries = AchievementManager::getInstance()->getAllAchieveEntity(false);
        const auto found = entries.find(kFirstDeaths);
        return found == entries.end() ? -1 : found->second->curValue;
    }

    /// What leaving a floor takes or counts, and where the hero stands.
    std::string heldOnTheFloor() {
        std::string held = fmt::format("floor {} at {},{} stairs seen {} buffs", game().getCurrentFloor(),
                                       hero().getVec().x, hero().getVec().y, map().canFastExit());
        for (const BuffPtr& buff : buffs().heroBuffs) held += fmt::format(" {}", buff->id);
        return held + " pass [" + AdventureLicenseManager::getInstance()->task + "]";
    }

    /// He lies on the floor with the death screen's choices before him.
    void fall(bool firstIsFree) {
        DataController::setFirstRebirth(firstIsFree);
        game().isFirstRebirthRevive = false;
        commitTheRun();
        killHero();
        ASSERT_TRUE(driver.until("GameReviveLayer"));
        driver.wait(0.5f);
    }
};

constexpr LockedSave::Kind kHolds[] = {LockedSave::Exclusive, LockedSave::Writing};

const char* nameOf(LockedSave::Kind kind) { return kind == LockedSave::Exclusive ? "held exclusively" : "written to"; }

// The stairs' button is refused while another program holds the save, whether it holds it as the button is tapped or
// from the moment the curtain falls, and whether it only writes or holds it whole: the hero stays with the floor as
// it was, its buffs and the stairs that he had seen among it, the button stays, and the same button takes him down
// once the lock has gone. A save held whole cannot tell whether to ask before going down, and is told at once.
TEST_F(RunUnderALock, StairsRefusedKeepTheirButtonAndTheFloorAsItWas) {
    for (const auto [kind, lockedAtTheTap] : {std::pair{LockedSave::Exclusive, true},
                                              {LockedSave::Exclusive, false},
                                              {LockedSave::Writing, true},
                                              {LockedSave::Writing, false}}) {
        SCOPED_TRACE(fmt::format("{}, {}", nameOf(kind),
                                 lockedAtTheTap ? "as the button is tapped" : "from behind the curtain"));
        enterRoom();
        putStairs(besideHero(Direction::Up));
        map().mapData->stairsRewardTaken = true;
        buffs().addBuff(kOnThisFloor);
        commitTheRun();
        ASSERT_TRUE(driver.sees(kStairsButton)) << driver.tree();
        const std::string before = heldOnTheFloor();

        std::optional<LockedSave> locked;
        if (lockedAtTheTap) locked.emplace(kind);
        ASSERT_TRUE(driver.tap(kStairsButton));
        driver.wait(0.5f);
        if (!lockedAtTheTap || kind == LockedSave::Writing) {
            // He says yes to going down; the lock, unless it is there already, comes as the curtain falls.
            ASSERT_TRUE(driver.sees(localText(kGoDownQuestion))) << driver.tree();
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
            ASSERT_TRUE(driver.until("fx_switch"));
            if (!locked) locked.emplace(kind);
        }
        ASSERT_TRUE(driver.until(localText(kUnreadableText))) << driver.tree();
        driver.wait(1);
        EXPECT_EQ(timesTold(kUnreadableText), 1) << driver.tree();
        answerAll();
        ASSERT_TRUE(driver.until(steering::isHeroFree));
        driver.wait(2);
        EXPECT_EQ(heldOnTheFloor(), before);
        EXPECT_TRUE(driver.sees(kStairsButton)) << driver.tree();

        locked.reset();
        ASSERT_TRUE(driver.tap(kStairsButton));
        driver.wait(0.5f);
        answerAll();
        ASSERT_TRUE(driver.until([] { return game().getCurrentFloor() != 1 && steering::isHeroFree(); }));
        EXPECT_EQ(GameController::DB_getCurrentFloor(true), game().getCurrentFloor());
    }
}

// The free first revival and the revival for a video are kept before he rises: while another program holds the save
// he lies as he fell, is told once, and keeps them, uncounted; once the lock has gone the same button raises him.
TEST_F(RunUnderALock, ARevivalRefusedLeavesHimLyingWithItStillHis) {
    struct Revival {
        const char* name;
        bool firstIsFree;
        const char* button;
    };
    for (const LockedSave::Kind kind : kHolds)
        for (const Revival& revival : {Revival{"the free first revival", true, "ui_btn_gaming_dead_revival.png"},
                                       Revival{"the revival for a video", false, "ui_btn_gaming_dead_free.png"}}) {
            SCOPED_TRACE(fmt::format("{}, {}", revival.name, nameOf(kind)));
            enterRoom();
            fall(revival.firstIsFree);
            const int revivals = GameController::getRevivalTimes(), videos = DataController::getADRebirtNum();
            {
                const LockedSave locked(kind);
                ASSERT_TRUE(driver.tap(revival.button)) << driver.tree();
                ASSERT_TRUE(driver.until(localText(kUnreadableText))) << driver.tree();
                driver.wait(1);
                EXPECT_EQ(timesTold(kUnreadableText), 1) << driver.tree();
            }
            answerAll();
            driver.wait(1);
            EXPECT_EQ(hero().getHeroStatus(), Dead);
            EXPECT_TRUE(driver.sees("GameReviveLayer"));
            EXPECT_EQ(DataController::getFirstRebirth(), revival.firstIsFree);
            EXPECT_EQ(GameController::getRevivalTimes(), revivals);
            EXPECT_EQ(DataController::getADRebirtNum(), videos);

            ASSERT_TRUE(driver.tap(revival.button)) << driver.tree();
            ASSERT_TRUE(untilStatus(Free));
            EXPECT_EQ(GameController::getRevivalTimes(), revivals + 1);
            EXPECT_FALSE(DataController::getFirstRebirth());
        }
}

// A fight won under the lock changes only what the run holds in memory, as every fight does: the pass's count of kills
// among it. Nothing is told, since nothing is lost: the run's next commit keeps it.
TEST_F(RunUnderALock, AFightWonGoesOnFromMemoryUntilTheRunsNextCommit) {
    for (const LockedSave::Kind kind : kHolds) {
        SCOPED_TRACE(nameOf(kind));
        enterRoom();
        makeHeroMighty();
        const RefPtr<MonsterBase> monster = putSparringPartner(10);
        commitTheRun();
        const int gold = game().getGold(TOLM_MODE_NORMAL);
        {
            const LockedSave locked(kind);
            startFight();
            ASSERT_TRUE(untilStatus(Free));
            driver.wait(1);
            EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
        }
        EXPECT_FALSE(monster->judgeAlive());
        const std::string counted = AdventureLicenseManager::getInstance()->task;
        commitTheRun();
        EXPECT_EQ(storedPass(), counted);
        EXPECT_GE(game().getGold(TOLM_MODE_NORMAL), gold);
    }
}

// A death's count that the save refused waits in memory, and the commit that raises him keeps it in both tables, so
// that a run lost later keeps it too.
TEST_F(RunUnderALock, ADeathCountedUnderTheLockIsKeptInBothTablesByTheNextCommit) {
    enterRoom();
    DataController::setFirstRebirth(true);
    commitTheRun();
    const int deaths = deathsInMemory();
    {
        const LockedSave locked;
        killHero();
        ASSERT_TRUE(driver.until("GameReviveLayer"));
        EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
    }
    EXPECT_EQ(deathsInMemory(), deaths + 1);
    EXPECT_EQ(storedDeaths(false), std::to_string(deaths));

    ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_revival.png"));
    ASSERT_TRUE(untilStatus(Free));
    EXPECT_EQ(storedDeaths(false), std::to_string(deaths + 1));
    EXPECT_EQ(storedDeaths(true), std::to_string(deaths + 1));
}

}  // namespace
