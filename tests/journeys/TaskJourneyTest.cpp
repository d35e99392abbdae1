/*
 * Plays the first main task from the town down into a run and back, then claims it on the notice
 * board and checks the gold, the completed task's id and the next task's row. Progress is read
 * straight from the task manager, while rows are looked up among the nodes the driver shows, so
 * data and screen are checked apart. The steps build on one another, and an ASSERT stops the test
 * where a later step would have nothing to work on.
 */
#include "Layer/tasks/NewTaskLayer.h"
#include "data/GoodsData.h"
#include "managers/inventory/Inventory.h"
#include "managers/tasks/NewTaskManager.h"
#include "roles/hero/Hero.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

constexpr TOLM_MODE kNormal = TOLM_MODE_NORMAL;
constexpr char kFirstMainTask[] = "1001", kSecondMainTask[] = "1002";
constexpr int kFirstMainTaskGold = 200;

/// A new hero who follows the first main task down into the dungeon and back to the notice board.
class TaskJourney : public TownTest {
protected:
    static NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

    /// The row of the board that shows a task, or null.
    NewTaskCell* rowOf(std::string_view taskID) const {
        for (Node* node : driver.shownNodes()) {
            auto* row = dynamic_cast<NewTaskCell*>(node);
            if (row && row->getName() == taskID) return row;
        }
        return nullptr;
    }

    static bool firstTaskDone() {
        const auto& main = tasks().mainTaskDatas;
        // Looks at the front task alone, so this turns false again once another task stands there;
        // an empty list counts as not done. With a quantity of 1, a progress of 0 gives false and
        // 1 gives true.
        return !main.empty() && main.front()->taskID == kFirstMainTask &&
               main.front()->progress >= main.front()->quantity;
    }

    Player player{driver};
};

TEST_F(TaskJourney, AMainTaskFinishedInARunIsClaimedOnTheNoticeBoardAndBringsTheNext) {
    GoodsData* wings = inventory().createEquipmentOrItem(kNormal, kWingsGoodsId);
    wings->setHaveNum(1);
    wings->gild();
    ASSERT_TRUE(Hero::addEquipmenOrItem(wings));
    ASSERT_FALSE(firstTaskDone());

    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(player.playUntil(firstTaskDone));
    ASSERT_TRUE(player.flyHome());
    ASSERT_TRUE(firstTaskDone()) << "the run's progress came home with the hero";

    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Mission));
    ASSERT_TRUE(player.tapBox("bound_2"));
    ASSERT_TRUE(driver.until([this] { return rowOf(kFirstMainTask) != nullptr; })) << driver.tree();
    driver.wait(0.5f);
    // Read after the run and just before the claim, so gold the run changed is already in it. With
    // 500 here, the check below expects 700.
    const int gold = game().getGold(kNormal);
    driver.tap(rowOf(kFirstMainTask));
    driver.wait(1);
    ASSERT_TRUE(driver.sees("TipsLayer")) << "the reward is shown";
    player.readOn();
    EXPECT_EQ(game().getGold(kNormal), gold + kFirstMainTaskGold);
    EXPECT_EQ(tasks().completedMainTasks, kFirstMainTask);
    ASSERT_TRUE(driver.until([this] { return rowOf(kSecondMainTask) != nullptr; })) << driver.tree();
    EXPECT_FALSE(rowOf(kFirstMainTask));

    // The board goes away with a tap beside it, and the claim is kept.
    driver.tap(Vec2{320, 1120});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("NotesRootLayer"));
    EXPECT_EQ(game().getGold(kNormal), gold + kFirstMainTaskGold);
}

}  // namespace
