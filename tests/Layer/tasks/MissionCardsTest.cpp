/*
 * Shows the block missions as cards on a board and as rows on the strip, and checks paying,
 * replacing and removing them. The fixture sets up the mission table first and then an empty
 * stage, to which each test adds its own screen. Missions come from the shared manager, while
 * progress is written straight into the table before the board is made.
 */
#include "Layer/common/NotesTaskTolm.h"
#include "Layer/tasks/NotesTaskLayer.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/tasks/NotesTaskManager.h"
#include "tests/support/TownTest.h"

using namespace engine;

namespace {

/// The block missions' own screens, which nothing in the game opens.
class MissionCards : public TownTest {
protected:
    MissionCards() {
        missions().initTable();
        driver.show(Node::create());
    }

    static NotesTaskManager& missions() { return *NotesTaskManager::getInstance(); }

    // Looks through the shown nodes afresh at each call, so the pointers should not be kept across
    // a payment or removal that replaces cards.
    std::vector<NotesTaskCellLayer*> cards() const {
        std::vector<NotesTaskCellLayer*> found;
        for (Node* node : driver.shownNodes()) {
            if (auto* card = dynamic_cast<NotesTaskCellLayer*>(node)) found.push_back(card);
        }
        return found;
    }
};

TEST_F(MissionCards, AFinishedMissionPaysAndMakesRoomForAnother) {
    // Picks the mission with the lowest id; the starting value has to lie above the id sought. The
    // goal is at least 1, even for a mission whose maxNum is 0.
    int finished = 100000, coins = 0, goal = 0;
    for (const auto& mission : missions().missions()) {
        if (mission->id >= finished) continue;
        finished = mission->id;
        coins = mission->rewardCoins;
        goal = std::max(1, mission->maxNum);
    }
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run("update table_Task set _taskStatus = " + std::to_string(goal) +
                             " where _taskId = " + std::to_string(finished)));
    }
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    auto* list = NotesTaskLayer::NotesTaskLayerCreate([] {});
    runningScene()->addChild(list);
    driver.wait(0.5f);
    ASSERT_EQ(cards().size(), 3u) << driver.tree();
    // The finished mission stands first, so the reward button tapped below is the one whose coins
    // were noted.
    EXPECT_EQ(missions().shownMissionIds[0], finished);

    ASSERT_TRUE(driver.tap("ui_noticeboard_btn_getreward.png")) << driver.tree();
    driver.wait(2);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + coins);
    EXPECT_EQ(cards().size(), 3u) << "a card for the drawn replacement";
}

TEST_F(MissionCards, TheRemoveButtonWaitsForTheNextDay) {
    auto* list = NotesTaskLayer::NotesTaskLayerCreate([] {});
    runningScene()->addChild(list);
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("ui_noticeboard_btn_renovate.png")) << "never removed before";
    ASSERT_TRUE(driver.tap("ui_noticeboard_btn_renovate.png"));
    driver.wait(1);
    // One card was removed, but the button is gone from all of them: the limit holds for the
    // board, not for a card.
    EXPECT_FALSE(driver.sees("ui_noticeboard_btn_renovate.png")) << "one removal a day";
    driver.passTime(24 * 60 * 60);
    // The cards are told to look at the clock again after the jump in time.
    for (NotesTaskCellLayer* card : cards()) card->refreshVisible();
    EXPECT_TRUE(driver.sees("ui_noticeboard_btn_renovate.png"));
}

TEST_F(MissionCards, TheStripCanShowTheMissionsAsRows) {
    auto* strip = NotesTaskTolm::create();
    runningScene()->addChild(strip);
    strip->setPosition({10, 900});
    strip->addTaskItem();
    driver.wait(0.5f);
    int rows = 0;
    // The comparison adds 1 for a node that is a row and 0 for any other.
    for (Node* node : driver.shownNodes()) rows += dynamic_cast<NotesTaskTolmCell*>(node) != nullptr;
    EXPECT_EQ(rows, 3);
    EXPECT_TRUE(strip->isOpen());
}

}  // namespace
