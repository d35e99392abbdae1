#pragma once

#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/SoleInstance.h"
#include "state/GameController.h"
#include "state/StateColumns.h"
#include "state/StoredManager.h"

// The rules' own tests keep their save on the tables alone; the game's tests keep it under the desktop's host, which
// their screens need.
#ifdef TOLM_RULES_TESTS
#include "tests/support/TableTest.h"
using SaveFixture = SavingTableTest;
#else
#include "tests/support/GameTest.h"
using SaveFixture = GameTest;
#endif

/// A keyed save file without any table.
class EmptySaveTest : public SaveFixture {
protected:
    static constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL, kDream = TOLM_MODE_DREAM, kEndless = TOLM_MODE_ENDLESS;

    EmptySaveTest() { DBUtil::setUpDB(DataController::databasePath()); }
    ~EmptySaveTest() override { sole::makeAnew<GameController>(); }

    static GameController& game() { return *GameController::getInstance(); }

    /// For the fights that hurt, kill and reward, and what the hero uses on a floor: as in a run, where what he gains
    /// and loses waits for its commit. One may stand inside another, as a helper's inside a fixture's.
    class AsInARun {
    public:
        AsInARun() {
            if (held_++ == 0) saveCycle::writeThrough(false);
        }
        ~AsInARun() {
            if (--held_ == 0) saveCycle::writeThrough(true);
        }
        AsInARun(const AsInARun&) = delete;
        AsInARun& operator=(const AsInARun&) = delete;

    private:
        static inline int held_ = 0;
    };
};

/// The save of a new game, loaded as in town.
class StateTest : public EmptySaveTest {
protected:
    StateTest() {
        EXPECT_TRUE(GameController::initRootTable());
        EXPECT_TRUE(GameController::initTable());
        game().updateData(kNormal, false);
    }

    static void enterRun(TOLM_MODE mode) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(mode));
        }
        game().updateData(mode, false);
        switchToRun(true);
        EXPECT_TRUE(GameController::copyOfficialToTemp(mode));
    }

    static void returnAlive() {
        const TOLM_MODE mode = game().getChooseTolmMode();
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().commitDataToDB(mode));
        }
        switchToRun(false);
        EXPECT_TRUE(GameController::saveTempToOfficial(mode));
    }

    static void die() { switchToRun(false); }

    static void crashAndResume() {
        sole::makeAnew<GameController>();
        DBUtil::releaseFiles();
        game().updateData(game().getChooseTolmMode(), true);
        switchToRun(true);
    }

private:
    static void switchToRun(bool inRun) {
        game().switchToWriteToTemp(inRun);
        game().switchToWriteToDb(!inRun);
    }
};
