/*
 * Checks what stored values do on their way into and out of the save: range limits, announcements,
 * fallbacks, refused writes and locked reads. Many tests write inside a DBUtil::PreparingSave
 * scope, let it end, and then read back through GameController. Tests of a save that fails hold a
 * RefusedWrites or LockedSave object while the failure should show. Listeners capture local
 * vectors by reference, so each one is removed before its vector goes out of scope.
 */
#include <unistd.h>

#include <chrono>
#include <climits>
#include <functional>
#include <thread>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/io/Bridge.h"
#include "foundation/DBUtil.h"
#include "foundation/MyUtil.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "state/Column.h"
#include "tests/state/StateTest.h"
#include "tests/support/LockedSave.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RefusedWrites.h"

using namespace engine;

using StateValues = StateTest;

TEST_F(StateValues, BalancesStayInRangeAndAnnounceTheirNewValue) {
    struct Balance {
        const char* event;
        std::function<void(int)> add;
        std::function<int()> get;
    };
    // Gold is added under kEndless and read under kNormal, which shows that the two modes share
    // one balance.
    const Balance balances[] = {
        {"SET_GOLD_EVENT", [](int n) { EXPECT_TRUE(game().addGold(kEndless, n)); },
         [] { return game().getGold(kNormal); }},
        {"SET_ERMS_EVENT", [](int n) { EXPECT_TRUE(game().addErms(kNormal, n)); },
         [] { return game().getErms(kNormal); }},
        {"SET_DIAMOND_EVENT", GameController::addDiamond,
         [] { return GameController::getDiamond(DataController::DB_NAME); }},
        {"SET_DREAMSCORE_EVENT", GameController::addDreamScore, GameController::getDreamScore},
        {"SET_ENDLESSSCORE_EVENT", GameController::addEndlessScore, GameController::getEndlessScore},
    };
    for (const Balance& balance : balances) {
        std::vector<int> heard;
        Listener* listener = events::listen(balance.event, [&](const Event& event) {
            heard.push_back(event.value<int>());
            // The getter is asked from within the listener: the new total must already be readable
            // when the event goes out, so a listener may use either the event's value or the
            // getter.
            EXPECT_EQ(balance.get(), heard.back()) << balance.event;
        });
        {
            const DBUtil::PreparingSave preparing;
            // Each amount meets one rule in turn. -1000 stops at 0, 20 gives 20, 0 leaves 20 but
            // is still announced, INT_MAX stops at INT_MAX where a plain sum would overflow, and
            // -7 counts down from there. The order matters, as each total builds on the one
            // before.
            for (const int amount : {-1000, 20, 0, INT_MAX, -7}) balance.add(amount);
        }
        EXPECT_EQ(heard, (std::vector{0, 20, 20, INT_MAX, INT_MAX - 7})) << balance.event;
        listener->remove();
    }
}

TEST_F(StateValues, ABalanceThatTheSaveRefusedAnnouncesNoNewTotalAndAnswersSo) {
    struct Balance {
        const char* event;
        std::function<bool(int)> add;
        std::function<int()> get;
    };
    const Balance balances[] = {
        {"SET_GOLD_EVENT", [](int n) { return game().addGold(kNormal, n); }, [] { return game().getGold(kNormal); }},
        {"SET_DIAMOND_EVENT", GameController::addDiamond,
         [] { return GameController::getDiamond(DataController::DB_NAME); }},
        {"SET_DREAMSCORE_EVENT", GameController::addDreamScore, GameController::getDreamScore},
        {"SET_ENDLESSSCORE_EVENT", GameController::addEndlessScore, GameController::getEndlessScore},
    };
    for (const Balance& balance : balances) {
        {
            const DBUtil::PreparingSave preparing;
            // A first sum that does get stored makes the balance at least 30, so that a total lost
            // or reset by the refusal could not pass for the kept one.
            ASSERT_TRUE(balance.add(30)) << balance.event;
        }
        const int kept = balance.get();
        std::vector<int> heard;
        Listener* listener =
            events::listen(balance.event, [&](const Event& event) { heard.push_back(event.value<int>()); });
        {
            // The refusal is declared before the preparing scope and so is destroyed after it.
            // Whatever the scope does at its end still meets refused writes.
            const RefusedWrites refused;
            const DBUtil::PreparingSave preparing;
            EXPECT_FALSE(balance.add(20)) << balance.event;
        }
        listener->remove();
        EXPECT_EQ(heard, std::vector<int>{}) << balance.event << ": a total the save never held";
        EXPECT_EQ(balance.get(), kept) << balance.event;
    }
}

TEST_F(StateValues, AReadWaitsForALockThatIsReleasedWithinTheWait) {
    using namespace std::chrono_literals;
    // The two seconds are far longer than the 150 ms after which the other thread lets go, so a
    // slow machine does not run out of wait.
    LockedSave locked(2s);
    const auto start = std::chrono::steady_clock::now();
    std::thread other([&locked] {
        std::this_thread::sleep_for(150ms);
        locked.release();
    });
    const std::optional<int> gold = game().knownGold(kNormal);
    // The thread uses the lock by reference and must be joined before either leaves scope;
    // destroying a thread that is still joinable ends the process.
    other.join();
    // A read that gave up would answer an empty optional, which equals no number, so 100 can only
    // come from a read that got through.
    EXPECT_EQ(gold, 100) << "the lock was released within the wait";
    EXPECT_GE(std::chrono::steady_clock::now() - start, 150ms);
}

TEST_F(StateValues, ALockHeldPastTheWaitIsWaitedForOnceNotAtEachRead) {
    using namespace std::chrono_literals;
    const LockedSave locked(400ms);
    const auto timed = [] {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(game().knownGold(kNormal));
        return std::chrono::steady_clock::now() - start;
    };
    // Only the first read may spend the full 400 ms. The later ones must come back in under half
    // of that, or a screen that reads many values would stall once for each of them.
    EXPECT_GE(timed(), 400ms);
    for (int read = 0; read < 3; ++read) EXPECT_LT(timed(), 200ms) << "read " << read << " after the wait ran out";
}

TEST_F(StateValues, AReadThatTheLockedSaveRefusesIsKnownAsFailedLoggedOnceAndChangesNoBalance) {
    using FirstPurchase = GameController::FirstPurchase;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(GameController::addDiamond(20000));
        // The stored value is false because the fallback is true. With the two different, the
        // checks below can tell a real read from a fallback.
        ASSERT_TRUE(GameController::setFirstPurchase(FirstPurchase::CouponOne, false));
    }
    const struct Read {
        const char* column;
        std::function<bool()> known;
    } reads[] = {
        {"_gold", [] { return game().knownGold(kNormal).has_value(); }},
        {"_gems", [] { return GameController::knownDiamond().has_value(); }},
        {"COL_NAME_IS_FIRST_COUPON_PAY_ONE",
         [] { return GameController::knownFirstPurchase(FirstPurchase::CouponOne).has_value(); }},
    };
    {
        const LockedSave locked;
        for (const Read& read : reads) {
            // A fresh capture for each read keeps the counts apart, so each failed read must log
            // its column, the database's message and the path exactly once.
            const LogCapture log;
            EXPECT_FALSE(read.known()) << read.column;
            EXPECT_EQ(log.count(read.column), 1) << read.column << ": the failed read is logged once, by its column";
            EXPECT_EQ(log.count("database is locked"), 1) << read.column;
            EXPECT_EQ(log.count(DataController::databasePath()), 1) << read.column;
        }
        EXPECT_TRUE(GameController::isFirstPurchase(FirstPurchase::CouponOne)) << "the plain getter's fallback";
        const DBUtil::PreparingSave preparing;
        // An addition needs the old balance. When that cannot be read, the call has to answer
        // false, since a sum built on the fallback would overwrite the real balance of 100.
        EXPECT_FALSE(game().addGold(kNormal, 50)) << "added to a balance never read";
        EXPECT_FALSE(GameController::addDiamond(-100));
    }
    // The lock's scope has ended, so these reads reach the save again. They must find 100, 20000
    // and false as before, both in the save and in the cached gold.
    EXPECT_EQ(game().knownGold(kNormal), 100);
    EXPECT_EQ(game().getGold(kNormal), 100) << "the cache kept no total made up from a fallback";
    EXPECT_EQ(GameController::knownDiamond(), 20000);
    EXPECT_EQ(GameController::knownFirstPurchase(FirstPurchase::CouponOne), false);
}

// A column's fallback stands for a value that the save does not hold, and outside an operation for one it could not
// read; inside an operation a read that failed is never taken for it: the check build stops there, naming the caller.
TEST_F(StateValues, AFallbackTakenInsideAnOperationForAReadThatFailedStopsTheCheckBuild) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops there";
#else
    // The fallback of 7 differs from the 100 that the save holds and from the 0 that
    // GameController falls back to, so a 7 can only come from this column object.
    constexpr state::Column<int> kGold{"_gold", 7};
    const LockedSave locked;
    // EXPECT_EXIT runs the statement in a child process. _exit(0) gives that child a known status
    // if it gets past the read, and skips the destructors and exit handlers it shares with the
    // parent; a stop during the read would end it with another status.
    EXPECT_EXIT((kGold.get(), _exit(0)), testing::ExitedWithCode(0), "") << "outside an operation";
    // Runs a read between the opening of a transaction and its end. The operation is abandoned
    // before commit is called, so commit must answer false.
    const auto inside = [](const std::function<void()>& read) {
        sql::Transaction operation;
        read();
        operation.abandon();
        EXPECT_FALSE(operation.commit());
    };
    // read() hands the failure to its caller as an empty optional, so no fallback is taken and the
    // operation may go on.
    EXPECT_EXIT((inside([&] { EXPECT_FALSE(kGold.read()); }), _exit(0)), testing::ExitedWithCode(0), "")
        << "a read that answers nothing";
    for (const auto& read : std::vector<std::function<void()>>{
             [&] { EXPECT_EQ(kGold.get(), 7); },
             [] {
                 EXPECT_EQ(state::readText("_gold", state::Place::StateRow, "none", DataController::DB_NAME), "none");
             },
         }) {
        // The pattern demands this file's name in the message: the stop must point at the caller
        // that took the fallback, not at the column code beneath it.
        EXPECT_DEATH(inside(read),
                     "A read of the save that failed inside an operation was taken for its fallback, by "
                     ".*tests/state/ValuesTest\\.cpp");
    }
#endif
}

TEST_F(StateValues, AValueThatTheSaveDoesNotHoldIsKnownAsItsFallback) {
    {
        const DBUtil::PreparingSave preparing;
        // With its rows gone, the table can still be read but holds no value. The known getters
        // must then answer the fallback, true or 0, and not the empty optional that stands for a
        // failed read.
        ASSERT_TRUE(sql::run("delete from table_GameController"));
    }
    EXPECT_EQ(GameController::knownFirstPurchase(GameController::FirstPurchase::CouponOne), true);
    EXPECT_EQ(game().knownGold(kNormal), 0);
}

TEST_F(StateValues, EveryCommitAnnouncesTheMode) {
    std::vector<int> heard;
    Listener* listener =
        events::listen("CHANGE_MODE_EVENT", [&](const Event& event) { heard.push_back(event.value<int>()); });
    // Listening has begun before the run is entered, so what entering announces is counted
    // together with the explicit commit: two announcements in all.
    enterRun(kDream);
    EXPECT_TRUE(game().commitDataToDB(kDream));
    listener->remove();
    EXPECT_EQ(heard, (std::vector{2, 2}));
}

TEST_F(StateValues, TheEndlessModeBorrowsFromTheOtherTwo) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, 4));
        EXPECT_TRUE(game().setUnlockDifficulty(kDream, 2));
        EXPECT_TRUE(game().setChooseDifficulty(kNormal, 3));
        EXPECT_TRUE(game().setMaxFloor(kNormal, 40, 1));
        EXPECT_TRUE(game().setMaxFloor(kEndless, 9, 1));
    }
    // These two are written outside the preparing scope. The 77 shows up in neither pass below,
    // and the check point 5 only in the pass with write-through off.
    EXPECT_TRUE(game().setMaxFloor(kDream, 77, 3));
    EXPECT_TRUE(game().setCheckPoint(kDream, 1, 5));

    // The same questions are asked with write-through on and off. The endless mode's unlocked
    // difficulty is the normal mode's 4 in the first case and the dream mode's 2 in the second,
    // while its chosen difficulty stays 1 although the normal mode chose 3.
    for (const bool writeThrough : {true, false}) {
        game().switchToWriteToDb(writeThrough);
        EXPECT_EQ(game().getChooseDifficulty(kEndless), 1);
        EXPECT_EQ(game().getUnlockDifficulty(kEndless), writeThrough ? 4 : 2);
        // In both passes the dream mode's floor for 1 is the 9 stored under endless, and for 3 the
        // 40 stored under normal.
        EXPECT_EQ(game().getMaxFloor(kDream, 1), 9);
        EXPECT_EQ(game().getMaxFloor(kDream, 3), 40);
        EXPECT_EQ(game().getCheckPoint(kDream, 1), writeThrough ? 0 : 5);
        EXPECT_EQ(game().getCheckPoint(kEndless, 1), 0);
    }
}

TEST_F(StateValues, ProgressCountsThroughTheDifficultiesAndNeverFallsBack) {
    EXPECT_EQ(game().getCompleteMaxTolmLevel(), 1);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setUnlockDifficulty(kNormal, 3));
        EXPECT_TRUE(game().setMaxFloor(kNormal, 45, 3));
    }
    // Each difficulty before the current one counts as 100 floors: floor 45 of difficulty 3 gives
    // 2 * 100 + 45 = 245.
    EXPECT_EQ(game().getCompleteMaxTolmLevel(), 245);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setFinishDiffculty(kNormal, 2));
    }
    // Setting a lower finished difficulty answers true but changes nothing: 2 stays after a 1.
    EXPECT_TRUE(game().setFinishDiffculty(kNormal, 1));
    EXPECT_EQ(game().getFinishDiffculty(kNormal), 2);
}

TEST_F(StateValues, TimesKeepTheWidthOfTheirColumn) {
    // The limited time comes back as an unsigned 32-bit number, so -1 wraps to 4294967295 and
    // 4294967296, which is 2 to the power of 32, wraps to 0.
    const std::pair<std::int64_t, std::int64_t> stamps[] = {
        {1400000000, 1400000000}, {-1, 4294967295}, {4294967296, 0}};
    for (const auto& [written, read] : stamps) {
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(GameController::DB_setLimitedTime(written));
        }
        EXPECT_EQ(GameController::DB_getLimitedTime(), read);
    }
    {
        const DBUtil::PreparingSave preparing;
        // Five thousand million does not fit in 32 bits, so this column must keep the wider value
        // whole.
        EXPECT_TRUE(GameController::setShareTime(5'000'000'000));
    }
    EXPECT_EQ(GameController::getShareTime(), 5'000'000'000);
}

TEST_F(StateValues, TheMarkIdIsMadeOnce) {
    {
        const DBUtil::PreparingSave preparing;
        GameController::createPlayerMarkID();
    }
    const std::string mark = GameController::DB_getPlayerMarkID();
    EXPECT_EQ(mark.size(), 32u);
    EXPECT_EQ(mark.find_first_not_of("0123456789abcdef"), std::string::npos);

    // Neither a second creation nor an explicit set replaces an id that exists, though the set
    // still answers true.
    GameController::createPlayerMarkID();
    EXPECT_TRUE(GameController::DB_setPlayerMarkID("'other'"));
    EXPECT_EQ(GameController::DB_getPlayerMarkID(), mark);
}

TEST_F(StateValues, ADownloadedSaveIsReadByItsName) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setVersion("2.6.3"));
        EXPECT_TRUE(GameController::DB_setDiamond(12));
    }
    // The copy is taken between the two rounds of writes. From here the two files hold different
    // versions and diamonds, so a getter that ignored the name it was given would be caught.
    ASSERT_TRUE(MyUtil::copyFile(DataController::DB_NAME, DataController::DB_TEMP_NAME));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setVersion("3.0.0"));
        EXPECT_TRUE(GameController::DB_setDiamond(0));
    }

    EXPECT_TRUE(GameController::verifyDBFileCorrectness(DataController::DB_TEMP_NAME));
    EXPECT_EQ(GameController::getVersion(DataController::DB_TEMP_NAME), "2.6.3");
    EXPECT_EQ(GameController::getDiamond(DataController::DB_TEMP_NAME), 12);
    EXPECT_EQ(GameController::getVersion(DataController::DB_NAME), "3.0.0");
}

TEST_F(StateValues, AChannelAccountPlaysInASaveOfItsOwnThatKeepsItsId) {
    // The first argument goes into the file names, the second is the account's id. The id may hold
    // a slash, which a file name cannot, so it is stored in the save exactly as given.
    GameController::openAccountSave("1_3_a_b", "1_3_a/b_device");
    EXPECT_EQ(DataController::DB_NAME, "TolmMaster_1_3_a_b.db");
    EXPECT_EQ(DataController::DB_TEMP_NAME, "TolmMaster_temp_1_3_a_b.db");
    EXPECT_EQ(DataController::DB_ARCHIVE_POINT_NAME, "Archive_Point_TolmMaster_temp_1_3_a_b.db");
    EXPECT_EQ(GameController::getAccountID(DataController::DB_NAME), "1_3_a/b_device");
    EXPECT_EQ(GameController::getAccountID("TolmMaster.db"), "") << "the first save is left as it was";
}

TEST_F(StateValues, SoundAndMusicAreStoredAndMirroredToTheMaze) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setSoundFlag(false));
        EXPECT_TRUE(game().setMusicFlag(false));
    }
    EXPECT_FALSE(DataController::getPromotedMazeSoundFlag());
    EXPECT_FALSE(DataController::getPromotedMazeMusicSoundFlag());

    // Set outside the preparing scope, the 5 reads as true at once but does not last: a controller
    // made anew finds the stored false again.
    game().setSoundFlag(5);
    EXPECT_TRUE(game().getSoundFlag());
    sole::makeAnew<GameController>();
    EXPECT_FALSE(game().getSoundFlag());
    EXPECT_FALSE(game().getMusicFlag());
}

TEST_F(StateValues, TheDeviceLanguageDecidesWhatIsSwitchedOn) {
    DataController::setPromotedMaze(true);
    // Each pair is the device's language and the one the game then uses. Languages 3, 7 and 19
    // fall back to 0; the others listed are kept.
    const std::pair<int, int> languages[] = {{0, 0}, {1, 1}, {2, 2}, {3, 0}, {5, 5}, {7, 0}, {10, 10}, {19, 0}};
    for (const auto& [device, shipped] : languages) {
        bridge::setLanguage(device);
        // The controller is made anew after each change, so its flags are judged as they stand
        // after a start in that language. Both are on for language 1 alone, even with the promoted
        // maze set.
        sole::makeAnew<GameController>();
        EXPECT_EQ(GameController::getCurrentLanguage(), shipped);
        EXPECT_EQ(game().isAntiAddiction, device == 1);
        EXPECT_EQ(game().isMazeOpen, device == 1);
    }
}

TEST_F(StateValues, RunTimeCountsWholeSecondsFromTheLastServerAnswer) {
    game().startNetworkTime = clock::nowSeconds();
    // The fraction is cut and not rounded, so 10.9 seconds count as 10.
    clock::advance(10.9);
    EXPECT_EQ(game().getLocalRunTime(), 10);
}

TEST_F(StateValues, AFigureBeyondAnIntInTheSaveIsReadAsTheLargestOrSmallest) {
    // The save's integers are 64 bits wide. Merely cutting 4294967295 to 32 bits would give -1, a
    // rich player's gold turned into a debt, so the read has to stop at the limits of int. The
    // figures are text because they go straight into the statement.
    const std::pair<const char*, int> cases[] = {
        {"9223372036854775807", INT_MAX}, {"4294967295", INT_MAX}, {"-9223372036854775808", INT_MIN}, {"77", 77}};
    for (const auto& [stored, read] : cases) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(sql::run(fmt::format("update {} set {} = {}", TABLE_GAMECONTROLLER_NAME, "_gold", stored)));
        }
        EXPECT_EQ(GameController::getGold(kNormal, false), read) << stored;
    }
}
