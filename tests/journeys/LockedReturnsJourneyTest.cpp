// The way home from a run, by the portal or the wings and the summary's button, while another program holds the save:
// a lock of its own that keeps every statement out, a write of its own under way, which lets reads go on, or a read of
// its own under way, which lets the game's operations open and keeps only their commits waiting.

#include <optional>
#include <utility>

#include "Layer/common/TipsLayer.h"
#include "data/ItemData.h"
#include "foundation/CommonTexts.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/run/RunHandover.h"
#include "tests/support/FightTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

/// The notice that ends a game whose save no longer takes its writes.
constexpr int kSaveLostText = 700170;
constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;

constexpr LockedSave::Kind kKinds[] = {LockedSave::Exclusive, LockedSave::Writing, LockedSave::Reading};

const char* kindOf(LockedSave::Kind kind) {
    switch (kind) {
        case LockedSave::Exclusive: return "a lock";
        case LockedSave::Writing: return "a write under way";
        case LockedSave::Reading: return "a read under way";
    }
    return "";
}

class LockedReturns : public FightTest {
protected:
    enum class Way { Portal, Wings };

    /// Leaves the floor for the town by `way`, and waits for the summary.
    void leaveFloor(Way way) {
        if (way == Way::Wings) {
            ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, bag().createEquipmentOrItem(kNormal, kWingsGoodsId), true));
            bag().getUseItem(kWingsGoodsId)->use([](bool) {}, true);
            ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        } else {
            put(besideHero(), OccupyType::ReturnPortal, 0);
            step(Direction::Right);
        }
        ASSERT_TRUE(driver.until("TotalLayer"));
        driver.wait(1);
    }

    /// One box says that the save is held just now, and nothing ends the game behind it.
    void expectToldOnceHeld() {
        ASSERT_TRUE(driver.until(localText(kUnreadableText), 4)) << driver.tree();
        driver.wait(1);
        EXPECT_FALSE(driver.sees(localText(kUnreadableText) + "#2")) << "told once";
        EXPECT_FALSE(driver.sees(localText(kSaveLostText)));
        EXPECT_FALSE(driver.getExitStatus());
    }

    void answerOk() {
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << driver.tree();
        driver.wait(0.5f);
        EXPECT_FALSE(driver.sees("TipsLayer")) << driver.tree();
    }

    /// The town reached, with the run's gold carried home and the run no longer offered.
    void expectHomeWith(int gold) {
        ASSERT_TRUE(driver.until("TownsRootLayer")) << driver.tree();
        EXPECT_FALSE(driver.getExitStatus());
        EXPECT_EQ(game().getGold(kNormal), gold);
        EXPECT_EQ(GameController::DB_getGold(kNormal, false), gold);
        EXPECT_TRUE(isRunCopySpent());
    }
};

TEST_F(LockedReturns, TheSummarysReturnUnderALockIsToldOnceKeepsTheSummaryAndGoesHomeOnceTheLockHasGone) {
    for (const Way way : {Way::Portal, Way::Wings}) {
        for (const LockedSave::Kind kind : kKinds) {
            SCOPED_TRACE(std::string(way == Way::Wings ? "by wings, " : "by the portal, ") + kindOf(kind));
            enterRoom();
            EXPECT_TRUE(game().addGold(kNormal, 100));
            const int gold = game().getGold(kNormal);
            const int wings = inBag(kWingsGoodsId);
            leaveFloor(way);
            const int heldWings = inBag(kWingsGoodsId);
            {
                const LockedSave locked(kind);
                ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
                expectToldOnceHeld();
                EXPECT_TRUE(driver.sees("TotalLayer"));
                EXPECT_FALSE(driver.sees("LoadingLayer"));
                EXPECT_EQ(game().getGold(kNormal), gold);
                EXPECT_EQ(inBag(kWingsGoodsId), heldWings) << "the wings are used only once the return goes";
                answerOk();
                EXPECT_TRUE(driver.sees("TotalLayer"));
            }
            ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
            expectHomeWith(gold);
            EXPECT_EQ(inBag(kWingsGoodsId), wings);
        }
    }
}

// The save taken by another program after the summary's button, as the loading begins: the loading waits with the
// player told once, and carries the run home once the lock has gone.
TEST_F(LockedReturns, ALockTakenAsTheReturnLoadsWaitsAndCarriesTheRunHomeOnceItHasGone) {
    for (const LockedSave::Kind kind : kKinds) {
        SCOPED_TRACE(kindOf(kind));
        enterRoom();
        EXPECT_TRUE(game().addGold(kNormal, 100));
        const int gold = game().getGold(kNormal);
        leaveFloor(Way::Portal);
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
        ASSERT_TRUE(driver.until("LoadingLayer"));
        {
            const LockedSave locked(kind);
            ASSERT_FALSE(game().isBackFromRun) << "the run was carried home before the lock";
            expectToldOnceHeld();
            driver.wait(2);
            EXPECT_FALSE(driver.sees("TownsRootLayer"));
            EXPECT_FALSE(driver.getExitStatus());
        }
        answerOk();
        expectHomeWith(gold);
    }
}

// A dream run comes home by its portal without a summary, straight into the loading, which waits as well.
TEST_F(LockedReturns, ADreamRunComingHomeUnderALockWaitsInTheLoadingAndComesHomeOnceItHasGone) {
    for (const LockedSave::Kind kind : kKinds) {
        SCOPED_TRACE(kindOf(kind));
        enterRoom(TOLM_MODE_DREAM);
        std::optional<LockedSave> locked;
        locked.emplace(kind);
        put(besideHero(), OccupyType::ReturnPortal, 0);
        step(Direction::Right);
        ASSERT_TRUE(driver.until("LoadingLayer"));
        expectToldOnceHeld();
        EXPECT_FALSE(driver.sees("TownsRootLayer"));
        locked.reset();
        answerOk();
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        EXPECT_FALSE(driver.getExitStatus());
        EXPECT_TRUE(isRunCopySpent());
    }
}

// A device that refuses the writes is no lock: the summary's button leads on, and the hand-over that the save did not
// keep ends the game as ever, keeping the run to be continued.
TEST_F(LockedReturns, AFullDiskAtTheSummarysReturnStillEndsTheGame) {
    enterRoom();
    EXPECT_TRUE(game().addGold(kNormal, 100));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const int townGold = GameController::DB_getGold(kNormal, false);
    leaveFloor(Way::Portal);
    {
        DiskTap disk;
        disk.allowWrite = [] { return false; };
        ASSERT_TRUE(driver.tap("ui_reward_btn_taptoreturn.png"));
        ASSERT_TRUE(driver.until(localText(kSaveLostText))) << driver.tree();
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        ASSERT_TRUE(driver.until([this] { return driver.getExitStatus() == EXIT_FAILURE; }));
    }
    EXPECT_TRUE(DataController::getIsCrash());
    EXPECT_FALSE(isRunCopySpent());
    EXPECT_EQ(GameController::DB_getGold(kNormal, false), townGold);
}

}  // namespace
