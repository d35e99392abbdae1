/*
 * Plays a town player at the task board through a test driver: it taps rows, tabs and buttons,
 * then compares what is on screen with the task manager's lists and the game's gold and coupons.
 * The tasks live in a shared manager, so a test can finish a task or set a counter there and watch
 * the board follow. Most tests prepare that state first, open the board, tap, let time pass and
 * only then check. The paid replacement tests add a web peer whose answers must be set before the
 * price is confirmed, since confirming sends the charge.
 */
#include <gmock/gmock.h>

#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/profile/ClientLeaderboardLayer.h"
#include "Layer/tasks/NewTaskLayer.h"
#include "Layer/tasks/NotesRootLayer.h"
#include "engine/render/ProgressNode.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/tasks/NewTaskManager.h"
#include "tests/support/TownTest.h"
#include "tests/support/WebPeer.h"
#include "widgets/Builders.h"

using namespace engine;
using testing::ElementsAre;

namespace {

// The closing 7 is the web user ID that PaidReplacement sets, so the two must change together.
constexpr char kCoupons[] = "/tolm/v1/client/coupon/pk/7";
constexpr char kJson[] = "application/json; charset=utf-8";
constexpr char kMissionsMark[] = "missionsMark";

class NoticeBoard : public TownTest {
protected:
    static NewTaskManager& tasks() { return *NewTaskManager::getInstance(); }

    /// Opens the board by the strip's title, as a player would.
    void openBoard() {
        // A failed ASSERT in a helper leaves only the helper, so the calling test runs on with the
        // board perhaps not open.
        ASSERT_TRUE(driver.tap("ui_task_btn_magnifier.png"));
        ASSERT_TRUE(driver.until("NewTaskCell"));
        driver.wait(0.5f);
    }

    /// The row that shows a task, or null.
    NewTaskCell* rowOf(const std::string& taskID) const {
        // A row carries its task's ID as its node name. Only shown nodes are searched, so null
        // means that no row for the task is on show, not that the task is missing from the
        // manager's lists.
        for (Node* node : driver.shownNodes()) {
            auto* row = dynamic_cast<NewTaskCell*>(node);
            if (row && row->getName() == taskID) return row;
        }
        return nullptr;
    }

    /// A red mark on the tasks tab, the leftmost of the three.
    bool missionsTabMarked() const {
        // Marks on different tabs share one name, so position tells them apart: only a mark more
        // than 70 units left of the window's centre counts.
        return std::ranges::any_of(driver.shownNodes(), [](Node* node) {
            return node->getName() == kMissionsMark && node->getParent() &&
                   worldPositionOf(node).x < windowCentre().x - 70;
        });
    }

    // Fills the progress up to the required quantity without playing, then has the manager refresh
    // the list of the task's own type. A new progress value alone would not go through the
    // manager's completion check.
    static void finish(const std::shared_ptr<NewTaskData>& task) {
        task->progress = task->quantity;
        tasks().refreshTaskCompletionProgress(static_cast<NewTaskData::NewTaskType>(task->type),
                                              tasks().listOf(task->type));
    }
};

TEST_F(NoticeBoard, AClaimedMainTaskPaysOnceAndBringsTheNext) {
    ASSERT_EQ(tasks().mainTaskDatas.size(), 1u);
    finish(tasks().mainTaskDatas.front());
    // Read before the claim, so that the reward is checked as a difference of 200 whatever the
    // player starts with.
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    openBoard();
    EXPECT_TRUE(missionsTabMarked());

    NewTaskCell* row = rowOf("1001");
    ASSERT_TRUE(row) << driver.tree();
    driver.tap(row);
    EXPECT_TRUE(driver.find<LockViewLayer>()) << "the screen waits for the reward animation";
    driver.wait(1);
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 200);
    EXPECT_EQ(tasks().completedMainTasks, "1001");
    ASSERT_TRUE(driver.until([this] { return rowOf("1002") != nullptr; })) << driver.tree();
    EXPECT_FALSE(missionsTabMarked());

    // The second tap lands on a task whose progress was never filled: the completed list must stay
    // at "1001" and the gold at one reward.
    driver.tap(rowOf("1002"));
    driver.wait(1);
    EXPECT_EQ(tasks().completedMainTasks, "1001") << "an unfinished task cannot be claimed";
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 200);
}

TEST_F(NoticeBoard, TheRowsAtTheFootOfALongListAreDrawn) {
    // Enough daily tasks make the list run a few views long.
    for (int extra = 0; extra < 8; ++extra)
        tasks().dailyTaskDatas.push_back(std::make_shared<NewTaskData>(*tasks().dailyTaskDatas.front()));
    openBoard();
    driver.wait(3);  // the rows come in one after another
    auto* board = driver.find<NewTaskLayer>();
    // Only a scroll view that is a direct child of the board is taken; one nested deeper, or
    // belonging to another layer, is passed over.
    ScrollView* view = nullptr;
    for (Node* node : driver.shownNodes())
        if (auto* list = dynamic_cast<ScrollView*>(node); list && board && list->getParent() == board) view = list;
    ASSERT_TRUE(view) << driver.tree();
    // With content over 2.5 views high, the last view starts more than 1.5 views below the top.
    // The rows checked at the foot were therefore outside the first view when the board opened.
    ASSERT_GT(view->getContentSize().height, 2.5f * view->getViewSize().height) << driver.tree();
    view->setContentOffset({0, 0});  // the foot of the list
    driver.wait(0.5f);

    // The board's parchment is light; the rows' frames and words are dark.
    const Image picture = driver.picture();
    // A pixel is dark when its channels add up to less than 330: (100, 110, 119) gives 329 and
    // counts, (110, 110, 110) does not. The area holds 660 x 510 = 336600 pixels, so the 2000
    // asked for are about 0.6 percent of it.
    int dark = 0;
    for (int y = 240; y < 900; ++y)
        for (int x = 60; x < 570; ++x) {
            const Color& pixel = picture.at(x, y);
            dark += pixel.r + pixel.g + pixel.b < 3 * 110;
        }
    EXPECT_GT(dark, 2000) << "the rows on view are drawn";
}

TEST_F(NoticeBoard, ABranchTaskEntersWhenItsPredecessorIsCollected) {
    const auto chests = tasks().branchTaskDatas.front();
    ASSERT_EQ(chests->taskID, "1201");
    finish(chests);
    openBoard();
    // The successor must be absent beforehand, or its row at the end would prove nothing about the
    // collecting.
    ASSERT_FALSE(rowOf("1202"));
    driver.tap(rowOf("1201"));
    driver.wait(1.5f);
    EXPECT_TRUE(rowOf("1202")) << driver.tree();
    EXPECT_FALSE(rowOf("1201"));
}

TEST_F(NoticeBoard, ATapBesideTheBoardClosesItAndBackAlsoForgetsTheDungeon) {
    openBoard();
    driver.tap(Vec2{320, 1120});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("NotesRootLayer"));

    // Opened as from the dungeon, then closed by Back: the town's board must offer all its tabs again.
    tasks().inDungeon = true;
    present(NotesRootLayer::create());
    driver.wait(0.5f);
    driver.back();
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("NotesRootLayer"));
    EXPECT_FALSE(tasks().inDungeon);
}

TEST_F(NoticeBoard, ATabThatClosedItselfIsNotTouchedAgainWhenAnotherTabOpens) {
    openBoard();
    auto* board = driver.find<NotesRootLayer>();
    ASSERT_NE(board, nullptr);
    // The tab callbacks are called directly, which keeps the test independent of where the tab
    // buttons lie.
    board->rankCallback();
    driver.wait(0.5f);
    // A tab's content that goes away by itself is gone by the next frame.
    auto* ranks = driver.find<ClientLeaderboardLayer>();
    ASSERT_NE(ranks, nullptr);
    ranks->removeFromParent();
    driver.wait(0.5f);

    // The board switches tabs while its former content is already destroyed. A pointer kept to
    // that content and used here would dangle; the task rows showing up prove that the switch went
    // through.
    board->taskCallback();
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("NewTaskCell"));
}

TEST_F(NoticeBoard, TheListsRenewOnlyOnceALaterServerTimeIsStored) {
    // These are copies, so they keep the old reset times while the manager's own strings change.
    const std::string daily = tasks().dailyTaskResetTime, weekly = tasks().weekTaskResetTime;
    ASSERT_FALSE(daily.empty()) << "the town has heard the server time";
    // The clock moves on by a day but no server time is requested, so entering the town again must
    // leave the daily list alone.
    driver.passTime(24 * 60 * 60);
    enterTown();
    EXPECT_EQ(tasks().dailyTaskResetTime, daily) << "a later day that the server has not told";

    const long long told = DataController::getNetworkTime();
    game().httpRequestTimeServer(nullptr);
    // The answer arrives later, so the test waits until the stored time has grown before it enters
    // the town.
    ASSERT_TRUE(driver.until([told] { return DataController::getNetworkTime() > told; }));
    enterTown();
    EXPECT_EQ(tasks().dailyTaskResetTime, std::to_string(DataController::getNetworkTime()));
    EXPECT_EQ(tasks().weekTaskResetTime, weekly) << "the week goes on";

    driver.setTime(1715471999);  // the last second of the week, Saturday 23:59:59 UTC
    game().httpRequestTimeServer(nullptr);
    // Waits for equality, not for a later value as above, because the clock was set to a fixed
    // moment.
    ASSERT_TRUE(driver.until([] { return DataController::getNetworkTime() == 1715471999; }));
    enterTown();
    EXPECT_EQ(tasks().weekTaskResetTime, "1715471999");
}

/// The board with its coupon service played by a test peer.
class PaidReplacement : public NoticeBoard {
protected:
    PaidReplacement() {
        DataController::setWebUserID("7");
        // A fatal failure in here, while the fixture is being constructed, makes the test
        // framework skip the test body.
        openBoard();
        // Down to the daily tasks, below the main and branch ones.
        driver.drag({320, 300}, {320, 900});
        driver.wait(1);
    }

    /// The first daily row and its task.
    std::pair<NewTaskCell*, std::string> firstDaily() const {
        // Takes the first daily task in list order that has a row on show. The ID is returned as a
        // copy and stays usable after the task has been replaced, which is why the tests look for
        // the old ID and not for the old row.
        const auto& daily = tasks().dailyTaskDatas;
        for (const auto& task : daily) {
            if (NewTaskCell* row = rowOf(task->taskID)) return {row, task->taskID};
        }
        return {nullptr, ""};
    }

    Node* replaceButtonOf(const NewTaskCell* row) const {
        for (Node* node : driver.shownNodes()) {
            if (node->getName() != "replace") continue;
            // The buttons of all rows share one name, so the owner is found by climbing the
            // parents until the wanted row turns up, however deep the button is nested.
            for (Node* above = node->getParent(); above; above = above->getParent()) {
                if (above == row) return node;
            }
        }
        return nullptr;
    }

    /// Taps the row's replace button and confirms the price.
    void replace(NewTaskCell* row) {
        Node* button = replaceButtonOf(row);
        ASSERT_TRUE(button) << driver.tree();
        driver.tap(button);
        driver.wait(0.5f);
        // The 10 put into the question is the price, and it must agree with the "change":-10 that
        // the request carries.
        ASSERT_TRUE(driver.sees(localText(700149, 10))) << driver.tree();
        ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
        driver.step(3);
        driver.wait(0.5f);
    }

    // Members are constructed before the constructor's body runs, so the peer already exists when
    // the board opens.
    WebPeer peer;
};

TEST_F(PaidReplacement, APaidReplacementSpendsItsCouponsAndFillsTheBar) {
    ASSERT_FALSE(tasks().dailyTaskDatas.empty()) << "the town has heard the server time";
    peer.answerAll({R"({"status":0,"data":90})"});
    const auto [row, taskID] = firstDaily();
    ASSERT_TRUE(row) << driver.tree();
    replace(row);
    // ElementsAre with a single matcher also fails on a second request, so a double charge would
    // show. The body is compared only up to "spend-", leaving the rest of the ID open.
    EXPECT_THAT(
        peer.takeRequests(),
        ElementsAre(testing::AllOf(
            testing::Field(&WebPeer::Request::target, kCoupons), testing::Field(&WebPeer::Request::contentType, kJson),
            testing::Field(&WebPeer::Request::body, testing::StartsWith(R"({"change":-10,"payId":"spend-)")))))
        << "one spend, under an id of its own";
    EXPECT_EQ(tasks().dailyTaskLucky, 1);
    // The 90 is the figure from the answer's data.
    EXPECT_EQ(game().couponNumber, 90);
    EXPECT_FALSE(rowOf(taskID)) << "the row shows its replacement";
    EXPECT_FALSE(driver.find<LockViewLayer>());
}

TEST_F(PaidReplacement, TheNinthReplacementInARowBringsARareTask) {
    peer.answerAll({R"({"status":0,"data":90})"});
    // Eight replacements already count, so this one is the ninth: the counter must fall back to 0
    // instead of reaching 9, and a task of quality 3 must be on show.
    tasks().dailyTaskLucky = 8;
    const auto [row, taskID] = firstDaily();
    ASSERT_TRUE(row);
    replace(row);
    EXPECT_EQ(tasks().dailyTaskLucky, 0);
    const auto& daily = tasks().dailyTaskDatas;
    const bool rareCame = std::ranges::any_of(
        daily, [&](const auto& task) { return task->taskID != taskID && task->quality == 3 && rowOf(task->taskID); });
    EXPECT_TRUE(rareCame);
}

TEST_F(PaidReplacement, ARefusedOrFailedChargeLeavesEverythingAsItWas) {
    // One answer refuses by its own status, the other fails with a 500. The refusal also carries
    // data 5, which must not end up as the coupon count.
    for (const WebPeer::Answer& answer : {WebPeer::Answer{R"({"status":1,"data":5})"}, WebPeer::Answer{"", 500}}) {
        peer.answerAll(answer);
        const std::string before = tasks().dailyTasks;
        const int coupons = game().couponNumber;
        const auto [row, taskID] = firstDaily();
        ASSERT_TRUE(row);
        replace(row);
        EXPECT_EQ(tasks().dailyTasks, before) << answer.body;
        EXPECT_EQ(tasks().dailyTaskLucky, 0);
        EXPECT_EQ(game().couponNumber, coupons);
        EXPECT_TRUE(rowOf(taskID));
        EXPECT_FALSE(driver.find<LockViewLayer>()) << "the screen is free again";
        // Closes up to three boxes, by Cancel where there is one and otherwise by OK, so that none
        // covers the row in the next round.
        for (int box = 0; box < 3 && driver.find<TipsLayer>(); ++box) {
            if (!driver.tap(TipsLayer::kCancelPicture)) ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
            driver.wait(0.5f);
        }
    }
}

TEST_F(PaidReplacement, AnAnswerThatFindsTheBoardClosedStillReplacesTheTask) {
    peer.answerAll({R"({"status":0,"data":90})", 200, 300});
    const auto [row, taskID] = firstDaily();
    ASSERT_TRUE(row);
    // The steps of replace() are repeated here because that helper lets time pass after OK, while
    // Back has to come before the answer.
    driver.tap(replaceButtonOf(row));
    driver.wait(0.5f);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.back();  // the board goes while the charge is on its way
    EXPECT_FALSE(driver.sees("NewTaskCell"));
    // No row is left to look at, so the manager's counter tells when the answer has been handled.
    ASSERT_TRUE(driver.until([] { return tasks().dailyTaskLucky == 1; }));
    const auto& daily = tasks().dailyTaskDatas;
    EXPECT_TRUE(std::ranges::none_of(daily, [&](const auto& task) { return task->taskID == taskID; }));
}

}  // namespace
