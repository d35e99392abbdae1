/*
 * Tests how event state (chains, conditions and option triggers) is kept, and how the next event
 * is chosen. The state lives in the lists of the one manager behind plots() and is written to the
 * town's row or to the run's copy; the run tests follow it into a dungeon and out again. The
 * choice tests fill the creation table and fix the random draws, so that the id drawn names the
 * winning row.
 */
#include <limits>

#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "foundation/Weights.h"
#include "managers/events/EventRules.h"
#include "roles/hero/HeroManager.h"
#include "tests/managers/events/EventTest.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;

// The lists come by value because std::tie needs named objects. The switch chooses the commit's
// target and is set back at the end, so that later writes do not land in the run's copy.
void store(bool runCopy, Ints keys, Ints values, Ints conditions, Ints triggers) {
    std::tie(plots().eventChainKeys, plots().eventChainValues) = std::tie(keys, values);
    std::tie(plots().eventConditions, plots().eventOptionTriggers) = std::tie(conditions, triggers);
    plots().switchToWriteToTemp(runCopy);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(plots().commitDataToDB(kNormal));
    }
    plots().switchToWriteToTemp(false);
}

// Each column ends with a bar, so one row gives four bars, an empty table an empty text, and a
// second row would show as extra text.
std::string stored(const char* table = "table_Tolm_Event") {
    std::string text;
    for (const sql::Row& row : sql::query(sql::select(table)))
        for (const char* column : {"chain_map_key", "chain_map_value", "event_condition", "event_option_trigger"})
            text += row.getString(column) + "|";
    return text;
}

struct CreationRow {
    int id;
    int type;
    Ints floors = {1, 100};
    int level = 1;
    // A bit mask: 15 sets the four lowest bits, and 0b1110 keeps a row out of the draws below.
    int difficulties = 15;
    int condition = 0;
    int weight = 1;
};

/// Each row offers the event that has its id.
void offer(std::initializer_list<CreationRow> rows) {
    plots().eventCreateTable = {};
    for (const CreationRow& row : rows)
        setRow(plots().eventCreateTable, row.id,
               {{"floor", valueOf(row.floors)},
                {"needLevel", row.level},
                {"difficulty", row.difficulties},
                {"event_type", row.type},
                {"condition", row.condition},
                {"weight", row.weight},
                {"event_list", valueOf({row.id})}});
}

// Switches off the fixed first event, then draws with offsets 0, 1, 2 and so on. An offset wraps
// at the sum of the weights: with four rows of weight 1, the fifth draw picks the first row again.
// The pending id is zeroed each time, so a draw that finds nothing reads as 0.
Ints drawTownEvents(int count) {
    DataController::setIsFirstTownsEvent(false);
    Ints drawn;
    for (int draw = 0; draw < count; ++draw) {
        fixDraws(draw);
        DataController::setTownsEventObjectID(0);
        plots().createTownsEventObjectID();
        drawn.push_back(DataController::getTownsEventObjectID());
    }
    return drawn;
}

using EventState = TownEventTest;
using EventChoice = TownEventTest;

class EventRun : public EventTest<DungeonTest> {
protected:
    /// Chain 21 stands at its first row and trigger 7 is set; the run moves the one on and clears the other.
    void playRun(TOLM_MODE mode) {
        store(false, {21}, {21}, {}, {7});
        enterDungeon(1, mode);
        apply({51, 52, 54}, {22, 3, 7});
    }

    void returnToTown() {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        run().successBackToTowns();
        ASSERT_TRUE(driver.until("TownsRootLayer"));
    }

    static void expectTheRunsState() {
        EXPECT_EQ(plots().eventChainValues, Ints{22});
        EXPECT_EQ(plots().eventConditions, Ints{3});
        EXPECT_EQ(plots().eventOptionTriggers, Ints{});
    }
};

}  // namespace

TEST_F(EventState, IsStoredAsOneRowOfJoinedLists) {
    store(false, {1}, {1}, {1}, {});
    // This replaces the first row instead of adding one. Keys and values pair by position: chain 5
    // stands at 12, chain 9 at 0.
    store(false, {5, 9}, {12, 0}, {}, {1});
    EXPECT_EQ(stored(), "5,9|12,0||1|");

    store(true, {6}, {6}, {6}, {6});
    plots().readAllData(TOLM_MODE_DREAM, false);
    EXPECT_EQ(plots().eventChainKeys, Ints{6});
    plots().readAllData(kNormal, false);
    EXPECT_EQ(plots().eventChainValues, (Ints{12, 0}));
    EXPECT_EQ(plots().eventConditions, Ints{});
}

TEST_F(EventState, TheSavedChainsWinWhenBothSidesAreJoined) {
    store(false, {5}, {7}, {1}, {});
    // Chain 5 is at 7 in the first store and at 8 here, and 7 is kept; chain 6 is known only here
    // and joins with 9. Conditions are strung together without removing doubles, hence 1, 1, 2.
    store(true, {5, 6}, {8, 9}, {1, 2}, {4});
    plots().readOldData(kNormal, false);
    EXPECT_EQ(plots().eventChainKeys, (Ints{5, 6}));
    EXPECT_EQ(plots().eventChainValues, (Ints{7, 9}));
    EXPECT_EQ(plots().eventConditions, (Ints{1, 1, 2}));

    EXPECT_FALSE(plots().transferData(kNormal, true, true));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(plots().dropTable());
    }
    EXPECT_TRUE(plots().initTable());
    plots().readOldData(kNormal, false);
    EXPECT_EQ(plots().eventChainKeys, Ints{});
    EXPECT_EQ(plots().eventOptionTriggers, Ints{4});
}

TEST_F(EventState, TheTownStoresConditionsAndTriggersAtOnce) {
    // A repeated condition is kept once, trigger 7 is added and removed again, and removing the
    // unknown 99 changes nothing. No commit follows, so the results themselves must have written
    // the row.
    apply({52, 52, 53, 53, 54, 54}, {3, 3, 7, 8, 7, 99});
    EXPECT_EQ(stored(), "||3|8|");
    // Kind 57 begins chain 21, the first 51 moves it to 22, and 9999 leaves it there.
    apply({57, 51, 51}, {21, 22, 9999});
    EXPECT_EQ(stored(), "21|22|3|8|");
}

TEST_F(EventRun, ANormalRunCarriesItsStateHome) {
    playRun(kNormal);
    // During the run the town's row keeps its old state; the return brings the new one and empties
    // the run's table.
    EXPECT_EQ(stored(), "21|21||7|");
    returnToTown();
    expectTheRunsState();
    EXPECT_EQ(stored(), "21|22|3||");
    EXPECT_EQ(stored("table_Tolm_Event_temp"), "");
}

TEST_F(EventRun, AResumedRunKeepsItsOwnState) {
    playRun(kNormal);
    // The test commits nothing itself, so the resumed state must come from what the run saved on
    // its own.
    driver.enterBackground();
    driver.enterForeground();
    killAndResume();
    expectTheRunsState();
}

TEST_F(EventRun, ADreamKeepsItsStateOnlyUntilItEnds) {
    playRun(TOLM_MODE_DREAM);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();
    expectTheRunsState();
    returnToTown();
    EXPECT_EQ(plots().eventChainValues, Ints{21});
    EXPECT_EQ(stored(), "21|21||7|");
}

TEST_F(EventRun, ALostDreamLeavesNothingForTheTownToStore) {
    playRun(TOLM_MODE_DREAM);
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::NextFloor));
    run().returnToTown();
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    // This town result writes all four lists. Had the dream's lists stayed in the manager, 22 and
    // 3 would reach the row here.
    apply({53}, {8});
    EXPECT_EQ(stored(), "21|21||7,8|");
}

TEST_F(EventRun, APondDrawsForTheCurrentFloorAndOnlyInTheDungeon) {
    // Rows 1 and 2 differ in their floors, so the pond's answer shows which floor was used. Row 3
    // fits by floor, but its type is not one for ponds.
    offer({{1, 5, {1, 1}}, {2, 6, {2001, 2001}}, {3, 3, {1, 3000}}});
    EXPECT_EQ(plots().createTolmEventObjectIDOfFishPond(), 0);
    enterDungeon(kFirstMerchantFloor);
    EXPECT_EQ(plots().createTolmEventObjectIDOfFishPond(), 2);
    plots().createTownsEventObjectID();
    EXPECT_EQ(DataController::getTownsEventNum(), 0);
}

TEST_F(EventChoice, AWeightedDrawFollowsTheRunningSum) {
    // The running sums are 0, 10, 40 and 100, and the ticket, one above the offset, takes the
    // first sum that reaches it: 10 still gives position 1, 11 gives position 2. A weight of 0 is
    // never reached.
    for (const auto [ticket, position] : {std::pair{1, 1u}, {10, 1u}, {11, 2u}, {40, 2u}, {41, 3u}, {100, 3u}}) {
        fixDraws(ticket - 1);
        EXPECT_EQ(drawByWeight(Ints{0, 10, 30, 60}), position) << ticket;
    }
    EXPECT_FALSE(drawByWeight(Ints{0, 0}));
    EXPECT_FALSE(drawByWeight(Ints{1}, Ints{1, 1}));

    // Weights at the ends of the range sum within it, and the running sum passes a weight below nothing.
    constexpr int kLargest = std::numeric_limits<int>::max(), kLowest = std::numeric_limits<int>::min();
    fixDraws(kLargest - 1);
    EXPECT_EQ(drawByWeight(Ints{kLargest, kLargest}), 0u);
    // The ticket is 2. Skipping the negative weight, the sums are 1 and then 1 + kLargest, which
    // gives position 2; adding it would bring the sum to 0 there and choose position 3.
    fixDraws(1);
    EXPECT_EQ(drawByWeight(Ints{1, kLowest, kLargest, kLargest}), 2u);
}

TEST_F(EventChoice, TheTownHasThreeDrawsADayAndBeginsWithItsFixedEvent) {
    // With no rows on offer, the first event cannot come from the table. The two empty draws still
    // count, which uses up the day's three.
    offer({});
    ASSERT_TRUE(plots().verificationTownsEvent());
    plots().createTownsEventObjectID();
    EXPECT_EQ(DataController::getTownsEventObjectID(), 2990001);
    EXPECT_EQ(drawTownEvents(2), (Ints{0, 0}));
    EXPECT_FALSE(plots().verificationTownsEvent());

    DataController::setTownsEventTime(DataController::getNetworkTime() - 24 * 3600);
    EXPECT_TRUE(plots().verificationTownsEvent());
    EXPECT_EQ(DataController::getTownsEventNum(), 0);
}

TEST_F(EventChoice, OnlyFittingRowsAreDrawn) {
    // At first only row 1 fits, so both offsets give it. Floor 11, condition 8 and the hero's new
    // level then admit rows 2, 5 and 3; row 4 stays out by difficulty, row 6 by type and row 7 by
    // weight.
    offer({{1, 3},
           {2, 3, {11, 20}},
           {.id = 3, .type = 3, .level = 2},
           {.id = 4, .type = 3, .difficulties = 0b1110},
           {.id = 5, .type = 3, .condition = 8},
           {6, 5},
           {.id = 7, .type = 3, .weight = 0}});
    EXPECT_EQ(drawTownEvents(2), (Ints{1, 1}));

    reachFloor(11);
    plots().eventConditions = {8};
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(HeroManager::getInstance()->addNowExp(40));
        HeroManager::getInstance()->refreshUpgrade(kNormal, true);
        EXPECT_TRUE(HeroManager::getInstance()->commitDataToDB(kNormal));
    }
    EXPECT_EQ(drawTownEvents(5), (Ints{1, 2, 3, 5, 1}));
}

TEST_F(EventChoice, AChainOffersTheRowItStandsAtOnceAndUntested) {
    offer({{1, 4}, {2, 4}, {3, 4}, {4, 4}, {9, 0, {50, 60}, 40}});
    // Chains 1 and 2 both stand at row 9, which is offered once despite its floors and level.
    // Chain 3 at 0 offers nothing, and chain 4, not begun, offers its own row. Two candidates
    // remain, so the third draw wraps to 9.
    plots().eventChainKeys = {1, 2, 3};
    plots().eventChainValues = {9, 9, 0};
    EXPECT_EQ(drawTownEvents(3), (Ints{9, 4, 9}));
}

TEST_F(EventChoice, EverySampleOptionLeadsSomewhere) {
    // Follows the ids from table to table; a result may name another event, so its id decides
    // which table must hold it.
    for (const Table row : plots().eventCreateTable)
        for (const int event : row["event_list"].asInts()) EXPECT_TRUE(plots().eventTable.has(event)) << event;
    for (const Table event : plots().eventTable)
        for (const int trend : event["option_list"].asInts()) EXPECT_TRUE(plots().plotTrendTable.has(trend)) << trend;
    for (const Table trend : plots().plotTrendTable)
        for (const int result : trend["result_list"].asInts())
            EXPECT_TRUE((isEventId(result) ? plots().eventTable : plots().plotResultTable).has(result)) << result;
}
