/*
 * Tests the mission strip and the board it opens, in a run and on a stage of its own. Tasks go
 * from the manager's strings into its task data, from there onto the strip, and into the save only
 * by a commit; the tests compare these stages with each other. Town folk's tasks take another way,
 * through the save, which is why a locked save matters to them. The last tests cover folding,
 * where the strip has to tell a fold made for a fight from one made by hand.
 */
#include "Layer/achievements/AchievementLayer.h"
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/tasks/NewTaskLayer.h"
#include "Layer/tasks/NotesRootLayer.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "map/model/FloorCodes.h"
#include "state/CurrentGame.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

class MissionStrip : public JourneyTest {
protected:
    static NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

    /// Puts tasks on the lists, as a save would hold them.
    static void holdTasks(const std::string& main, const std::string& branch) {
        // Entries are parted by commas and their fields by semicolons, as in "1201;0,1202;0", with
        // the id first and the progress second. The strings must be set before the data is made
        // from them, and the data must exist before its progress is refreshed.
        tasks().mainTasks = main;
        tasks().branchTasks = branch;
        tasks().updateOrCreateMainTaskDatas();
        tasks().updateOrCreateBranchTaskDatas();
        tasks().refreshTaskCompletionProgress(NewTaskData::Main, tasks().mainTaskDatas);
        tasks().refreshTaskCompletionProgress(NewTaskData::Branch, tasks().branchTaskDatas);
    }

    /// Whether a label with exactly this text is shown, though something may lie in front of it.
    bool shows(const std::string& text) const {
        return std::ranges::any_of(driver.shownNodes(), [&text](Node* node) {
            auto* label = dynamic_cast<Label*>(node);
            return label && label->getText() == text;
        });
    }

    // A row carries its task id as its name. Null means that no such row is shown at the moment.
    NewTaskCell* rowOf(const std::string& taskID) const {
        for (Node* node : driver.shownNodes()) {
            auto* row = dynamic_cast<NewTaskCell*>(node);
            if (row && row->getName() == taskID) return row;
        }
        return nullptr;
    }

    static int progressOf(const std::string& id) {
        for (const auto& task : tasks().branchTaskDatas) {
            if (task->taskID == id) return task->progress;
        }
        // Keeps a task that is not on the list apart from one with no progress yet.
        return -1;
    }

    // Reads the table itself and not the manager, so it tells what has been committed. Without a
    // row the text is empty.
    static std::string storedMainTasks() {
        const auto row = sql::firstRow(sql::select("table_new_task"));
        return row ? row->getString("mainTasks") : "";
    }
};

TEST_F(MissionStrip, AKillAChestAndAFloorOfARunAdvanceTheirTasks) {
    makeHeroMighty();
    enterDungeon();
    holdTasks("1002;0", "1201;0,1202;0");
    {
        // Writes the starting state, so that the later reads of the table have something to be
        // compared with.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(tasks().commitDataToDB());
    }
    ASSERT_TRUE(dungeon::missionStrip());

    // The kill must count for 1202 alone and the chest further down for 1201 alone, so each is
    // checked by itself.
    ASSERT_TRUE(slay(putMonster(freeCellBesideHero())));
    EXPECT_EQ(progressOf("1202"), 1) << "an ordinary monster";
    EXPECT_EQ(progressOf("1201"), 0);
    const Vec2 chest = freeCellBesideHero();
    putChest(chest);
    ASSERT_TRUE(walkTo(chest));
    ASSERT_TRUE(settle());
    EXPECT_EQ(progressOf("1201"), 1);
    EXPECT_EQ(storedMainTasks(), "1002;0;0") << "in the dungeon only the run's commit saves";

    ASSERT_TRUE(goDown());
    // The new floor moves 1002 from 0 to 1, in memory and in the table alike.
    EXPECT_EQ(tasks().mainTasks, "1002;1;0");
    EXPECT_EQ(storedMainTasks(), "1002;1;0") << "the stairs commit the run";
    EXPECT_TRUE(shows("(1/3)")) << "the strip shows the count";
}

TEST_F(MissionStrip, OpenedInTheDungeonTheBoardOnlyShowsTasksAndClaimsNothing) {
    enterDungeon();
    holdTasks("1001;3", "");
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    ASSERT_TRUE(driver.tap("ui_task_btn_magnifier.png"));
    ASSERT_TRUE(driver.until("NewTaskCell"));
    driver.wait(0.5f);
    // The flag lives on the shared manager and not on the board, so closing the board has to clear
    // it again; otherwise it would outlast the visit.
    EXPECT_TRUE(tasks().inDungeon);
    EXPECT_FALSE(driver.sees("ui_task_btn_renovate.png")) << "nothing can be replaced from here";

    ASSERT_TRUE(driver.tap("ui_noticeboard_tab_achievement_1.png"));
    driver.wait(0.5f);
    // The tab is there to be tapped, but the task page must stay in place.
    EXPECT_FALSE(driver.find<AchievementLayer>());
    EXPECT_TRUE(driver.find<NewTaskLayer>());

    ASSERT_TRUE(rowOf("1001"));
    // The tap brings up a message instead of a reward: gold and the task's string, including its
    // last field, are the same afterwards.
    driver.tap(rowOf("1001"));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees(localText(521237)));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
    EXPECT_EQ(tasks().mainTasks, "1001;3;0");

    driver.tap(Vec2{320, 1120});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("NotesRootLayer"));
    EXPECT_FALSE(tasks().inDungeon);
}

TEST_F(MissionStrip, TheDreamHasNoStrip) {
    enterDungeon(kFirstMerchantFloor, TOLM_MODE_DREAM);
    EXPECT_FALSE(driver.find<NotesTaskTolm>());
}

TEST_F(MissionStrip, TheDailyDungeonHasOne) {
    enterDungeon(kLastEndlessFloor, TOLM_MODE_ENDLESS);
    EXPECT_TRUE(driver.find<NotesTaskTolm>());
}

/// The strip by itself.
class StripFolding : public GameTest {
protected:
    StripFolding() {
        driver.show(Node::create());
        strip = NotesTaskTolm::create();
        runningScene()->addChild(strip);
        strip->setPosition({10, 900});
        driver.wait(0.3f);
    }

    void tapFold() {
        // The button's picture depends on whether the strip is open. The second tap is tried only
        // if the first finds nothing, so the strip is turned over just once.
        ASSERT_TRUE(driver.tap("ui_missioninfo_btn_fold.png") || driver.tap("ui_missioninfo_btn_unfold.png"));
        driver.wait(0.3f);
    }

    NotesTaskTolm* strip = nullptr;
};

TEST_F(StripFolding, RowsStartAtTheListsEdgeAndATasksProgressKeepsItsSize) {
    NewTaskManager& tasks = *NewTaskManager::getInstance();
    tasks.mainTasks = "1001;0";
    tasks.updateOrCreateMainTaskDatas();
    const auto& main = tasks.mainTaskDatas;
    ASSERT_FALSE(main.empty());
    // Set on the task data directly, as the string still says 0; the redraw below has to take its
    // numbers from the data.
    main.front()->progress = 1234567;
    main.front()->quantity = 9999999;
    strip->refreshNewTask();
    const auto* progress = dynamic_cast<const Label*>(driver.find("(1234567/9999999)"));
    ASSERT_NE(progress, nullptr) << driver.tree();
    // With 17 characters this is a long text, so a limit on its width would show as a smaller
    // scale.
    EXPECT_FLOAT_EQ(progress->getScale(), 0.55f) << "only a town folk's status is held to 85 points";

    int descriptions = 0;
    for (Node* node : driver.shownNodes()) {
        const auto* label = dynamic_cast<const Label*>(node);
        // Descriptions have no name to go by: they are the labels anchored at their top left
        // corner that don't hang directly on the strip.
        if (!label || label->getParent() == strip || label->getAnchorPoint() != Vec2{0, 1}) continue;
        ++descriptions;
        EXPECT_EQ(label->getPosition().x, 0) << label->getText();
    }
    // Keeps the loop from passing without having met a description.
    EXPECT_GT(descriptions, 0);
}

/// The label under the node, shown or scrolled away, whose text this is.
Label* labelWithText(Node* node, const std::string& text) {
    // Tries the node itself, then its children in depth, and returns the first match or null. It
    // asks nothing about visibility, unlike the searches through shownNodes.
    if (auto* label = dynamic_cast<Label*>(node); label && label->getText() == text) return label;
    for (const RefPtr<Node>& child : node->getChildren())
        if (Label* found = labelWithText(child.get(), text)) return found;
    return nullptr;
}

TEST_F(MissionStrip, ATownPersonsFloorGoalIsJudgedByTheChosenDifficulty) {
    driver.show(Node::create());
    NotesTaskTolm* strip = NotesTaskTolm::create();
    runningScene()->addChild(strip);
    // Amanda's pup waits on floor 15; the best floor at the second difficulty, the highest open, is 5.
    constexpr int kPupTask = 1003, kPupGoalText = 2800103;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(TownsNPCManager::getInstance()->addNPCTask(std::to_string(kPupTask)));
        ASSERT_TRUE(game().setUnlockDifficulty(TOLM_MODE_NORMAL, 2));
        ASSERT_TRUE(game().setMaxFloor(TOLM_MODE_NORMAL, 5, 2));
    }
    for (const auto [chosen, done] : {std::pair{1, false}, {2, true}}) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(game().setChooseDifficulty(TOLM_MODE_NORMAL, chosen));
        }
        // The same strip serves both rounds, so a redraw alone must pick up the changed
        // difficulty.
        strip->refreshNewTask();
        const Label* goal = labelWithText(strip, localText(kPupGoalText));
        ASSERT_TRUE(goal) << chosen;
        // The state shows twice, in the colour of the goal and in the status text below it, and
        // the two have to agree.
        EXPECT_EQ(goal->getColor(), done ? Color(113, 92, 44) : Color(151, 126, 63)) << "difficulty " << chosen;
        EXPECT_TRUE(labelWithText(strip, localText(done ? 521068 : 521052))) << "difficulty " << chosen;
    }
}

// While another program holds the save, a strip drawn again (as after a fight) keeps the town folk's tasks as the save
// last told them; one made meanwhile leaves them out and tells why, and draws them by itself once the save is free.
TEST_F(MissionStrip, TheTownFolksTasksStandAsTheSaveLastToldThemAndComeOnceItIsFree) {
    constexpr int kPupTask = 1003, kPupGoalText = 2800103;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(TownsNPCManager::getInstance()->addNPCTask(std::to_string(kPupTask)));
    }
    driver.show(Node::create());
    // The scene holds each strip as its child, so the returned pointers stay good while the test
    // goes on.
    const auto made = [] {
        NotesTaskTolm* strip = NotesTaskTolm::create();
        runningScene()->addChild(strip);
        strip->setPosition({10, 900});
        return strip;
    };
    // Made while the save can be read, so it has tasks to fall back on once the lock is taken.
    NotesTaskTolm* drawnBefore = made();
    ASSERT_TRUE(labelWithText(drawnBefore, localText(kPupGoalText)));
    NotesTaskTolm* madeUnderTheLock = nullptr;
    {
        // The lock lasts to the end of this block; everything after it runs with the save free
        // again.
        const LockedSave locked;
        drawnBefore->refreshNewTask();
        EXPECT_TRUE(labelWithText(drawnBefore, localText(kPupGoalText))) << "as the save last told";
        EXPECT_TRUE(labelWithText(drawnBefore, localText(521052))) << "with its goal's state";
        EXPECT_FALSE(driver.sees(localText(kUnreadableText)));
        madeUnderTheLock = made();
        // One step is given for the message to come up before it is looked for.
        driver.step();
        EXPECT_FALSE(labelWithText(madeUnderTheLock, localText(kPupGoalText))) << "not drawn on a guess";
        EXPECT_TRUE(driver.sees(localText(kUnreadableText)));
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        // Time for the strip to try again while the lock still holds; it must go on leaving the
        // task out.
        driver.wait(1.5f);
        EXPECT_FALSE(labelWithText(madeUnderTheLock, localText(kPupGoalText)));
    }
    // Nothing here asks for a redraw, so the strip has to notice by itself, within 3 seconds, that
    // the save can be read.
    EXPECT_TRUE(driver.until([&] { return labelWithText(madeUnderTheLock, localText(kPupGoalText)) != nullptr; }, 3));
    EXPECT_FALSE(driver.sees(localText(kUnreadableText))) << "told once";
}

TEST_F(StripFolding, AFightFoldsAnOpenStripAndItsEndOpensItAgain) {
    // The strip is open when the fixture hands it over. Folding it for a fight sets a mark, and
    // the end of the fight opens the strip and clears the mark.
    strip->startFight();
    EXPECT_FALSE(strip->isOpen());
    EXPECT_TRUE(strip->isFoldedForFight());
    strip->endFight();
    EXPECT_TRUE(strip->isOpen());
    EXPECT_FALSE(strip->isFoldedForFight());
}

TEST_F(StripFolding, AStripFoldedByHandStaysFoldedThroughAFight) {
    // Closed before the fight begins, so the fight has nothing to fold and its end nothing to
    // open.
    tapFold();
    EXPECT_FALSE(strip->isOpen());
    strip->startFight();
    strip->endFight();
    EXPECT_FALSE(strip->isOpen());
}

TEST_F(StripFolding, OpenedByHandDuringAFightItIsLeftAloneAtItsEnd) {
    strip->startFight();
    // The player's tap overrides the fold made for the fight, and no mark of that fold may be left
    // to act on a later fight.
    tapFold();
    EXPECT_TRUE(strip->isOpen());
    strip->endFight();
    EXPECT_TRUE(strip->isOpen());
    EXPECT_FALSE(strip->isFoldedForFight());
}

}  // namespace
