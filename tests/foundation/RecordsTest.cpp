/*
 * Writes records through DataController and reads them back under three conditions: a save that
 * takes writes, a save that refuses them, and a transaction that is abandoned or committed. Each
 * setter answers whether its write was taken, and the getters then show what the save really
 * holds. The scopes matter, since the objects that open a save or refuse writes act until they are
 * destroyed.
 */
#include <functional>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

using StoredRecords = StateTest;

TEST_F(StoredRecords, StartAsSeededAndKeepAnyText) {
    EXPECT_TRUE(DataController::getIsFirstPayOne());
    EXPECT_EQ(DataController::getDailyDungeonStyleIndex(), -1);

    {
        const DBUtil::PreparingSave preparing;
        // An apostrophe ends a text in SQL and a semicolon ends a statement, so this value returns
        // whole only if it is never pasted raw into one.
        ASSERT_TRUE(DataController::setMerlinTaskID("it's; 7"));
        ASSERT_TRUE(DataController::setLimitedTime(2'000'000'000));
        ASSERT_TRUE(DataController::setPetExploreSwitch(true));
    }
    EXPECT_EQ(DataController::getMerlinTaskID(), "it's; 7");
    EXPECT_EQ(DataController::getLimitedTime(), 2'000'000'000);
    EXPECT_TRUE(DataController::getPetExploreSwitch());
    EXPECT_FALSE(DataController::getPetSwitch());
}

// A record of each kind: a flag, an integer, a time kept in 32 bits and a text, each set to a value that differs from
// what the save holds.
struct RecordCase {
    const char* name;
    std::function<bool()> set;
    // Must answer false before the first set, or the check after the refused write would fail for
    // the wrong reason.
    std::function<bool()> changed;
};

TEST_F(StoredRecords, AWriteThatTheSaveRefusesAnswersSoAndLeavesTheRecordAsItWas) {
    const RecordCase records[] = {
        {"a flag", [] { return DataController::setCardSwitch(true); }, [] { return DataController::getCardSwitch(); }},
        {"an integer", [] { return DataController::setEndlessDifficulty(9); },
         [] { return DataController::getEndlessDifficulty() == 9; }},
        {"a time", [] { return DataController::setDailyDuplicateTime(1'700'000'000); },
         [] { return DataController::getDailyDuplicateTime() == 1'700'000'000; }},
        {"a text", [] { return DataController::setAllPackagesId("3001_3003"); },
         [] { return DataController::getAllPackagesId() == "3001_3003"; }},
    };
    for (const RecordCase& record : records) {
        {
            // Declared first and so destroyed last: writes are still refused while the
            // PreparingSave below it ends.
            const RefusedWrites refused;
            const DBUtil::PreparingSave preparing;
            EXPECT_FALSE(record.set()) << record.name;
        }
        EXPECT_FALSE(record.changed()) << record.name;
        // Once the save takes writes again, the same value is written, not taken for one already there.
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(record.set()) << record.name;
        }
        EXPECT_TRUE(record.changed()) << record.name;
    }
}

TEST_F(StoredRecords, AWriteInsideAnOperationIsKeptOnlyWithItsCommit) {
    {
        sql::Transaction operation;
        EXPECT_TRUE(DataController::setSartosTaskID("2810001"));
        // The setter has already answered true, so its answer inside an operation does not mean
        // that the record is kept; only the commit decides that.
        operation.abandon();
        EXPECT_FALSE(operation.commit());
    }
    EXPECT_EQ(DataController::getSartosTaskID(), "");
    {
        sql::Transaction operation;
        EXPECT_TRUE(DataController::setSartosTaskID("2810001"));
        EXPECT_TRUE(operation.commit());
    }
    EXPECT_EQ(DataController::getSartosTaskID(), "2810001");
}

}  // namespace
