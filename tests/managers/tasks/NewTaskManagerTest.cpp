/*
 * Checks the main, branch, daily and weekly task lists: how they are drawn and renewed, collected,
 * replaced, counted up and described. Each list exists twice in the manager, as task objects and
 * as a text of "id;progress;received" entries joined by commas, and the text is what the save
 * keeps. Tests either set a text and rebuild the objects with an updateOrCreate call, or change
 * the objects and read the text afterwards. The manager is a singleton and renewal depends on the
 * server time, so the fixture sets that time and clears the manager at the end.
 */
#include "foundation/SoleInstance.h"
#include "managers/tasks/NewTaskManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Random.h"
#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "managers/tasks/TaskRules.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/FullBagAnswers.h"

using namespace engine;

namespace {

// Monday 6 May 2024, noon UTC, and moments of that week.
constexpr long long kMonday = 1714996800, kMondayLate = 1715039940, kTuesdayEarly = 1715040030;
// kMondayLate is 23:59:00 and kTuesdayEarly comes 90 seconds later, at 00:00:30, so they lie on
// either side of a UTC midnight. These two are 23:59:58 and 23:59:59 on Saturday 11 May, on either
// side of the weekly boundary.
constexpr long long kSaturdayLastButOne = 1715471998, kSaturdayLast = 1715471999;

class Tasks : public InventoryTest {
protected:
    Tasks() {
        EXPECT_TRUE(tasks().initTable());
        // Needed before the first update, since the daily and weekly lists stay empty without a
        // plausible server time.
        DataController::setNetWorkTime(kMonday);
    }
    // The manager outlives the fixture, so its lists and counters are dropped here to keep them
    // out of the next test.
    ~Tasks() override { tasks().revertData(); }

    static NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

    /// Reads the stored row into a fresh manager, as a new process would.
    static NewTaskManager& reloaded() {
        // Memory is cleared before the read, so what the manager holds afterwards comes from the
        // row. It is the same object as before, so values to compare must be copied out first.
        tasks().revertData();
        tasks().readSqlData(kNormal);
        return tasks();
    }

    // Keeps the order of the list, which some of the comparisons depend on.
    static std::vector<std::string> ids(const NewTaskList& list) {
        std::vector<std::string> result;
        for (const auto& task : list) result.push_back(task->taskID);
        return result;
    }

    static int quality(const std::string& id) { return tasks().taskConfig[id]["quality"].asInt(); }

    /// Counts the posts of an event while it lives.
    struct Posts {
        // The listener captures this, so a Posts must stay where it was made, and must remove the
        // listener before it goes away.
        explicit Posts(const char* name) : listener(events::listen(name, [this] { ++count; })) {}
        ~Posts() { listener->remove(); }
        // Declared before the listener, so it is already 0 when the first event can arrive.
        int count = 0;
        RefPtr<Listener> listener;
    };
};

TEST_F(Tasks, ANewPlayerGetsTheFirstTasksOfEachListAndTheRowKeepsThem) {
    Posts renewed(kNewTaskLayerRefreshEvent);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    // The three parts are the id, the progress and the received flag.
    EXPECT_EQ(tasks().mainTasks, "1001;0;0") << "the eligible main task with the smallest id";
    EXPECT_EQ(ids(tasks().branchTaskDatas), (std::vector<std::string>{"1201", "1204"}))
        << "no predecessor, and inside their window";
    EXPECT_EQ(tasks().dailyTaskDatas.size(), 3u);
    EXPECT_EQ(tasks().weekTaskDatas.size(), 3u);
    EXPECT_EQ(renewed.count, 2) << "one for each list renewed";

    // Copies, because reloaded clears these very fields.
    const std::string daily = tasks().dailyTasks, weekly = tasks().weekTasks, branch = tasks().branchTasks;
    NewTaskManager& fresh = reloaded();
    EXPECT_EQ(fresh.mainTasks, "1001;0;0");
    EXPECT_EQ(fresh.branchTasks, branch);
    EXPECT_EQ(fresh.dailyTasks, daily);
    EXPECT_EQ(fresh.weekTasks, weekly);
    EXPECT_EQ(fresh.dailyTaskResetTime, std::to_string(kMonday));

    EXPECT_TRUE(fresh.updateNewTaskDatas());
    EXPECT_EQ(fresh.branchTasks, branch) << "a second update adds no duplicate";
    EXPECT_EQ(fresh.dailyTasks, daily) << "nor redraws a list of the same day";
}

TEST_F(Tasks, WithoutAServerTimeTheDailyAndWeeklyListsStayAsTheyWere) {
    // This moment lies in May 2014, ten years before the fixture's Monday; the manager takes so
    // early a time as no server time at all.
    DataController::setNetWorkTime(1400000000);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    EXPECT_TRUE(tasks().dailyTasks.empty());
    EXPECT_TRUE(tasks().weekTasks.empty());
    EXPECT_FALSE(tasks().mainTasks.empty()) << "the chains do not wait for the server";
}

TEST_F(Tasks, TheDailyListRenewsOnALaterUtcDayAndTheWeeklyOneFromSaturdaysLastSecond) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    tasks().dailyTaskDatas.front()->received = true;
    // Carries the flag set on the object into the daily text, so that the next comparison would
    // notice a list redrawn on the same day.
    tasks().refreshTaskCompletionProgress(NewTaskData::Daily, tasks().dailyTaskDatas);
    const std::string daily = tasks().dailyTasks, weekly = tasks().weekTasks;

    DataController::setNetWorkTime(kMondayLate);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    EXPECT_EQ(tasks().dailyTasks, daily);

    DataController::setNetWorkTime(kTuesdayEarly);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    // The stored reset time is the moment of the renewal itself, not the midnight before it.
    EXPECT_EQ(tasks().dailyTaskResetTime, std::to_string(kTuesdayEarly));
    EXPECT_TRUE(std::ranges::none_of(tasks().dailyTaskDatas, [](const auto& task) { return task->received; }));

    // Days have passed for the daily list too; only the weekly one is looked at here.
    DataController::setNetWorkTime(kSaturdayLastButOne);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    EXPECT_EQ(tasks().weekTasks, weekly);
    // One second before the boundary the weekly list still carries Monday's reset time.
    EXPECT_EQ(tasks().weekTaskResetTime, std::to_string(kMonday));
    DataController::setNetWorkTime(kSaturdayLast);
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    EXPECT_EQ(tasks().weekTaskResetTime, std::to_string(kSaturdayLast));
}

TEST_F(Tasks, CollectingPaysOnceAndMovesTheChainsOn) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    const int gold = game().getGold(kNormal);

    // Progress is 0, so the call must change nothing. An empty callback is accepted.
    tasks().receiveNewTaskRewards(tasks().mainTaskDatas.front(), tasks().mainTaskDatas, {});
    EXPECT_EQ(tasks().mainTasks, "1001;0;0") << "an unfinished task is not collected";
    EXPECT_EQ(game().getGold(kNormal), gold);

    // A copy of the shared pointer, so the task stays alive after the collection takes it out of
    // the list.
    const auto main = tasks().mainTaskDatas.front();
    main->progress = main->quantity;
    bool done = false;
    tasks().receiveNewTaskRewards(main, tasks().mainTaskDatas, [&done] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_EQ(game().getGold(kNormal), gold + 200);
    EXPECT_EQ(tasks().completedMainTasks, "1001");
    // The collected task leaves the main list and the next of the chain takes its place.
    EXPECT_EQ(ids(tasks().mainTaskDatas), std::vector<std::string>{"1002"});

    const auto branch = tasks().branchTaskDatas.front();
    ASSERT_EQ(branch->taskID, "1201");
    // Two is enough to make this task claimable.
    branch->progress = 2;
    tasks().receiveNewTaskRewards(branch, tasks().branchTaskDatas, {});
    EXPECT_EQ(tasks().completedBranchTasks, "1201");
    // The task that remains keeps its place and the successor is added behind it.
    EXPECT_EQ(ids(tasks().branchTaskDatas), (std::vector<std::string>{"1204", "1202"})) << "its successor enters";

    const auto daily = tasks().dailyTaskDatas.front();
    daily->progress = daily->quantity;
    tasks().receiveNewTaskRewards(daily, tasks().dailyTaskDatas, {});
    const int afterFirst = game().getGold(kNormal);
    // Found by its id, not by its position, since a collected task may be sorted elsewhere in the
    // list.
    const auto kept = std::ranges::find(tasks().dailyTaskDatas, daily->taskID, &NewTaskData::taskID);
    ASSERT_NE(kept, tasks().dailyTaskDatas.end());
    EXPECT_TRUE((*kept)->received) << "a daily task stays, collected";
    // Reset, so that a callback from the second attempt would show.
    done = false;
    tasks().receiveNewTaskRewards(*kept, tasks().dailyTaskDatas, [&done] { done = true; });
    EXPECT_FALSE(done) << "nor is it paid twice";
    EXPECT_EQ(game().getGold(kNormal), afterFirst);
    EXPECT_FALSE(tasks().displayableNewTaskMark());
}

TEST_F(Tasks, ATaskStaysToCollectUntilItsRewardIsInTheBagOrThePlayerLetsItGo) {
    // Holds the player's two possible answers to the bag-full question, so that the test decides
    // when, and whether, each one is given.
    FullBagAnswers player;
    // The text must be the field that belongs to the list. Progress set on the objects alone would
    // be lost at the next load, so it is written into the text before the row is committed.
    const auto finish = [](NewTaskList& list, std::string& text) {
        for (const auto& task : list) task->progress = task->quantity;
        text = task_rules::listText(list);
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(tasks().commitDataToDB());
    };
    // Forgets all that the game holds in memory, a question left open included, and loads the save as the game does.
    const auto reopen = [&player] {
        // After a reopen the lists hold new task objects, so each later step takes its task from
        // the manager again.
        player.forget();
        sole::makeAnew<GameController>();
        DBUtil::releaseFiles();
        game().updateData(kNormal, false);
        reloadInTown();
        EXPECT_TRUE(reloaded().updateNewTaskDatas());
    };
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    finish(tasks().mainTaskDatas, tasks().mainTasks);
    finish(tasks().branchTaskDatas, tasks().branchTasks);
    const int gold = game().getGold(kNormal);
    fillBag(sample::kSword);

    // The first main task's gold and potions, into the full bag; the game ends while the player thinks.
    tasks().receiveNewTaskRewards(tasks().mainTaskDatas.front(), tasks().mainTaskDatas, {});
    // A stored answer shows that the collection stopped at the question; nothing has been paid or
    // marked yet.
    ASSERT_TRUE(player.makeRoom) << "the bag-full question was not asked";
    reopen();
    EXPECT_EQ(tasks().completedMainTasks, "");
    ASSERT_EQ(ids(tasks().mainTaskDatas), std::vector<std::string>{"1001"});
    // The game ended before an answer, so the save must still hold the task finished and
    // uncollected.
    EXPECT_TRUE(tasks().mainTaskDatas.front()->claimable()) << "still to collect";
    EXPECT_EQ(game().getGold(kNormal), gold);

    // He collects it again and lets the reward go: the task is collected, and nothing paid.
    bool done = false;
    tasks().receiveNewTaskRewards(tasks().mainTaskDatas.front(), tasks().mainTaskDatas, [&done] { done = true; });
    ASSERT_TRUE(player.letGo);
    // The callback waits for the answer, not for the return of the call.
    EXPECT_FALSE(done);
    player.letGo();
    EXPECT_TRUE(done);
    reopen();
    EXPECT_EQ(tasks().completedMainTasks, "1001");
    // Letting go gives up the whole reward: the gold is not paid even though gold needs no room.
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_EQ(bag().getUseItemNum(sample::kPotion), 0);

    // The branch task's picks: he makes room, and they come in as the bag closes, with the task collected.
    const auto picks = std::ranges::find(tasks().branchTaskDatas, "1204", &NewTaskData::taskID);
    ASSERT_NE(picks, tasks().branchTaskDatas.end());
    tasks().receiveNewTaskRewards(*picks, tasks().branchTaskDatas, {});
    ASSERT_TRUE(player.makeRoom);
    makeRoom(sample::kSword, 1);
    // The order matters: a cell is freed, then the player's answer is given, and the reward comes
    // in only when the bag's close callback runs.
    player.makeRoom();
    MultifunctionControlManager::getInstance()->closeBagCallback();
    reopen();
    EXPECT_EQ(tasks().completedBranchTasks, "1204");
    // Two picks are one reward; a second payment would show as more.
    EXPECT_EQ(bag().getUseItemNum(sample::kPick), 2) << "in the bag once";
}

// Two questions about one task's reward into a full bag: the first answer collects it, the second finds it collected
// and leaves the save as it is.
TEST_F(Tasks, ATaskWhoseRewardWasLetGoTwiceIsCollectedOnce) {
    FullBagAnswers player;
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    const auto main = tasks().mainTaskDatas.front();
    main->progress = main->quantity;
    fillBag(sample::kSword);
    // A counter and not a flag, as both questions are to report back.
    int done = 0;
    tasks().receiveNewTaskRewards(main, tasks().mainTaskDatas, [&done] { ++done; });
    // Taking the answer out empties the slot, so the second answer can only be there if the
    // question was asked again.
    const Notices::Answer first = std::exchange(player.letGo, {});
    tasks().receiveNewTaskRewards(main, tasks().mainTaskDatas, [&done] { ++done; });
    const Notices::Answer second = std::exchange(player.letGo, {});
    ASSERT_TRUE(first) << "the bag-full question was not asked";
    ASSERT_TRUE(second) << "the bag-full question was not asked again";
    first();
    second();
    // Both callers are told that the matter is settled, though only the first answer changed the
    // save.
    EXPECT_EQ(done, 2);
    EXPECT_EQ(tasks().completedMainTasks, "1001") << "collected once";
}

TEST_F(Tasks, TheNinthPaidReplacementInARowDrawsOnlyAmongRareTasks) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    const std::vector<std::string> before = ids(tasks().dailyTaskDatas);
    // Eight replacements have been counted, so the next is the ninth. The weekly counter gets a
    // different value to show that a daily replacement leaves it alone.
    tasks().dailyTaskLucky = 8;
    tasks().weekTaskLucky = 3;
    // The middle one of three is replaced, so the first and the last must both be found
    // afterwards.
    const auto replacement = tasks().refreshDailyOrWeekTaskData(before[1], NewTaskData::Daily);
    ASSERT_TRUE(replacement);
    EXPECT_EQ(quality(replacement->taskID), 3);
    EXPECT_EQ(std::ranges::count(before, replacement->taskID), 0) << "a task of the list does not come back";
    // The lucky draw starts the count again from 0.
    EXPECT_EQ(tasks().dailyTaskLucky, 0);
    EXPECT_EQ(tasks().weekTaskLucky, 3);
    const std::vector<std::string> after = ids(tasks().dailyTaskDatas);
    EXPECT_EQ(std::ranges::count(after, before[0]) + std::ranges::count(after, before[2]), 2) << "the others stay";
    EXPECT_EQ(reloaded().dailyTaskLucky, 0) << "the counter is saved with the row";
}

TEST_F(Tasks, TheLuckCounterTellsWhenTheNextReplacementIsTheLuckyOne) {
    // The lucky draw begins at 8 and also holds above it, so a counter that has gone past the
    // limit is still lucky.
    const std::pair<int, bool> cases[] = {{0, false}, {1, false}, {7, false}, {8, true}, {9, true}};
    for (const auto [counter, lucky] : cases)
        EXPECT_EQ(NewTaskManager::nextReplacementIsLucky(counter), lucky) << counter;

    EXPECT_TRUE(tasks().updateNewTaskDatas());
    tasks().dailyTaskLucky = 7;
    ASSERT_TRUE(tasks().refreshDailyOrWeekTaskData(ids(tasks().dailyTaskDatas)[1], NewTaskData::Daily));
    // An ordinary replacement adds one, 7 to 8, which makes the one after it lucky.
    EXPECT_EQ(tasks().dailyTaskLucky, 8) << "the eighth is not lucky and is counted";
}

TEST_F(Tasks, AReplacementThatFindsNothingTakesTheTaskAway) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    // These three are set as the whole daily list, and the counter of 8 below limits the draw to
    // rare tasks. With each of those already listed there is no candidate, so the result is null,
    // 3005 is removed and the counter still returns to 0.
    tasks().dailyTasks = "3005;0;0,3006;0;0,3007;0;0";
    tasks().updateOrCreateDailyTaskDatas();
    tasks().dailyTaskLucky = 8;
    EXPECT_FALSE(tasks().refreshDailyOrWeekTaskData("3005", NewTaskData::Daily)) << "every rare daily task is listed";
    EXPECT_EQ(tasks().dailyTasks, "3006;0;0,3007;0;0");
    EXPECT_EQ(tasks().dailyTaskLucky, 0);
}

TEST_F(Tasks, FloorsCountOutsideTheDreamAndTheRowIsSavedEitherWay) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    // Entries of two parts are read as not received, and are written back with all three.
    tasks().mainTasks = "1003;0";
    tasks().branchTasks = "1202;4";
    tasks().updateOrCreateMainTaskDatas();
    tasks().updateOrCreateBranchTaskDatas();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(game().setCurrentFloor(37));
    }
    // Starts after the preparation, so that only the reports below are counted.
    Posts changed(kChangeTownsTaskEvent);
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(NewTaskManager::NewTaskDegreeOfCompletionType::EnterFloor));
    // The progress is the floor itself, 37, not a number of visits.
    EXPECT_EQ(tasks().mainTasks, "1003;37;0") << "the deepest floor of the chosen difficulty";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(1002));
    }
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(NewTaskManager::NewTaskDegreeOfCompletionType::EnterFloor));
    EXPECT_EQ(tasks().mainTasks, "1003;37;0") << "a boss floor is no floor of the scale";
    // The boss floor changed no progress but was still announced.
    EXPECT_EQ(changed.count, 2);
    EXPECT_EQ(reloaded().mainTasks, "1003;37;0") << "outside the dungeon every count is saved";

    // Builds the main task from the text that the reload brought back, so that the dream floor
    // below has a task it must leave unchanged.
    tasks().updateOrCreateMainTaskDatas();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
        EXPECT_TRUE(game().setCurrentFloor(50));
    }
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(NewTaskManager::NewTaskDegreeOfCompletionType::EnterFloor));
    EXPECT_EQ(tasks().mainTasks, "1003;37;0");
    // The dream floor, too, succeeds and is announced without being counted.
    EXPECT_EQ(changed.count, 3);
}

TEST_F(Tasks, KillsCountByClassAndById) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    tasks().mainTasks = "1001;0";
    tasks().branchTasks = "1202;0,1203;0";
    tasks().updateOrCreateMainTaskDatas();
    tasks().updateOrCreateBranchTaskDatas();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
    }
    const RefPtr<MonsterBase> rat = MonsterBase::create();
    // Each monster differs from the other in id and class: the rat is ordinary with id 1001, the
    // elite has id 1002 and elite level 1.
    rat->monsterId = 1001;
    const RefPtr<MonsterBase> elite = MonsterBase::create();
    elite->monsterId = 1002;
    elite->eliteLevel = 1;
    using Action = NewTaskManager::NewTaskDegreeOfCompletionType;
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(Action::KillMonster, rat.get()));
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(Action::KillMonster, elite.get()));
    // A kill without a monster is accepted and succeeds, but adds to no task.
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(Action::KillMonster));
    EXPECT_EQ(tasks().mainTasks, "1001;2;0") << "any monster; a report without one counts nothing";
    // Tasks 1201 and 1204 were not in the text set above; the rebuild added the eligible branch
    // tasks behind those already listed.
    EXPECT_EQ(tasks().branchTasks, "1202;1;0,1203;1;0,1201;0;0,1204;0;0")
        << "only the ordinary one, and only monster 1001";
}

TEST_F(Tasks, AKillsClassTakesTheTriggerFlagFromTheCellItStoodOnAndNotFromItsId) {
    EXPECT_TRUE(tasks().updateNewTaskDatas());
    tasks().branchTasks = "1202;0";
    tasks().updateOrCreateBranchTaskDatas();
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
    }
    // The two monsters are opposites: this one has an ordinary id and the flag set, the mimic a
    // treasure monster's id and the flag left unset. Only a rule that looks at the flag gives both
    // results.
    const RefPtr<MonsterBase> boss = MonsterBase::create();
    boss->monsterId = 1001;
    boss->isBoss = true;
    const RefPtr<MonsterBase> mimic = MonsterBase::create();
    mimic->monsterId = MonsterManager::treasureMonsterIDs.front();
    using Action = NewTaskManager::NewTaskDegreeOfCompletionType;
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(Action::KillMonster, boss.get()));
    // Only the beginning is compared, because other eligible branch tasks follow in the text.
    EXPECT_TRUE(tasks().branchTasks.starts_with("1202;0;")) << "a monster on a trigger cell is not ordinary";
    EXPECT_TRUE(tasks().updateTaskDegreeOfCompletion(Action::KillMonster, mimic.get()));
    EXPECT_TRUE(tasks().branchTasks.starts_with("1202;1;")) << "a mimic on an ordinary cell is";
}

TEST_F(Tasks, DescriptionsFillTheirPlaceholdersInTheirKindsOrder) {
    NewTaskData deepest;
    deepest.quality = 2;
    deepest.taskTarget = 5;
    deepest.quantity = 10;
    deepest.taskMode = 1;
    deepest.des = "521305";
    // Quality 2 gives the label in brackets; the template then takes the mode's name first and the
    // quantity of 10 second.
    EXPECT_EQ(tasks().getNewTaskDes(deepest),
              "(" + localText(521244) + ")In " + localText(521220) + ", reach floor 10");

    NewTaskData strange = deepest;
    strange.quality = 5;
    strange.taskTarget = 1;
    strange.targetID = "7";
    strange.des = "521301";
    // Quality 5 has no label, and the template for this target comes back with its placeholders
    // unfilled.
    EXPECT_EQ(tasks().getNewTaskDes(strange), localText(521301)) << "no label, and left unformatted";

    NewTaskData chests = strange;
    chests.taskTarget = 12;
    chests.taskMode = 0;
    chests.quantity = 2;
    chests.targetID = "9";
    chests.des = "521312";
    // A chest description takes the mode, the number and then the chest's name. Target 9 has no
    // name, so the text ends after the colon; quality 5, copied from the task above, again gives
    // no label.
    EXPECT_EQ(tasks().getNewTaskDes(chests), "In " + localText(521219) + ", open 2 chests: ");
}

}  // namespace
