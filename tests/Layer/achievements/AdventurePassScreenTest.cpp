/*
 * Drives the adventure pass screen and its reward preview as a player would, then checks what is
 * shown against what the pass manager and the save hold. The fixture prepares tables, server time
 * and saved progress before a test body runs; tests that swap a table load the pass again
 * themselves. Values set directly on the manager reach an open screen through a posted refresh
 * event. Rewards are measured as differences in gold, so the starting balance does not matter.
 */
#include "Layer/achievements/AdventureLicenseCells.h"
#include "Layer/achievements/AdventureLicenseLayer.h"
#include "Layer/achievements/AdventureRewardPreviewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "engine/core/Clock.h"
#include "engine/input/Events.h"
#include "engine/text/Label.h"
#include "engine/ui/ScrollView.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/managers/achievements/PassConfiguration.h"
#include "tests/support/Values.h"
#include "tests/support/WebPeer.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

// Text id of the word shown on paid rewards until the pass is bought.
constexpr int kLockedText = 513077;

/// The pass of `providePassConfiguration` in a season that the server's clock has started.
class PassScreen : public ScreenTest {
protected:
    // The server time is set before the pass loads its tables, reads the saved progress and checks
    // for a reset. GoogleTest's ASSERT macros cannot be used in a constructor, so a failed step is
    // recorded and the following ones still run.
    PassScreen() {
        providePassConfiguration();
        EXPECT_TRUE(EquipmentManager::getInstance()->initTable());
        EXPECT_TRUE(EquipmentManager::getInstance()->updateData(kNormal, false));
        DataController::setNetWorkTime(clock::nowSeconds());
        EXPECT_TRUE(pass().initTable());
        EXPECT_TRUE(pass().updateTable());
        pass().readSqlData(kNormal);
        pass().updateAdventureData();
        pass().checkResetAdventureData(false);
    }

    static AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }

    // The track appears after the server has answered, so this waits up to 5 seconds for a cell
    // and one more for the screen to settle. A function that returns a value cannot use ASSERT; on
    // a timeout the failure prints the node tree and the test goes on.
    AdventureLicenseLayer* open() {
        AdventureLicenseLayer* screen = present(AdventureLicenseLayer::create());
        EXPECT_TRUE(driver.until("AdventureLicenseEquipCell", 5)) << driver.tree();
        driver.wait(1);
        return screen;
    }

    /// The cells of the reward track, the free one of each row before the paid one.
    std::vector<Node*> levelCells() const {
        std::vector<Node*> cells;
        for (Node* node : driver.shownNodes()) {
            if (dynamic_cast<AdventureLicenseEquipCell*>(node)) cells.push_back(node);
        }
        // Sorts by falling y, then rising x, as y grows upwards: centres (400, 300), (300, 500),
        // (100, 500) come out as (100, 500), (300, 500), (400, 300). The cells of a row need the
        // same centre height for x to decide between them.
        std::ranges::sort(cells, [](const Node* a, const Node* b) {
            const Vec2 pa = a->getWorldBoundingBox().centre(), pb = b->getWorldBoundingBox().centre();
            return std::pair(-pa.y, pa.x) < std::pair(-pb.y, pb.x);
        });
        return cells;
    }

    // Looks the cells up at every tap, as a refresh may have replaced them. The point lies 60 to
    // the right of the cell's centre, and at() throws if fewer cells are shown.
    void tapCell(int index) { driver.tap(levelCells().at(index)->getWorldBoundingBox().centre() + Vec2{60, 0}); }
};

TEST_F(PassScreen, ASeasonThatRanOutIsOverBeforeTheScreenShowsIt) {
    pass().exp = 250;
    pass().setAdventureLicenseIsPay(1);
    // 31 days, or 2678400 seconds, carry the clock past the end of the fixture's season.
    clock::advance(31 * 86400.0);
    // open() would wait past the moment in which the screen is still locked, so the layer is
    // presented directly.
    present(AdventureLicenseLayer::create());
    EXPECT_TRUE(driver.sees("LockViewLayer"));
    EXPECT_FALSE(driver.sees("ui_license_banner.png")) << "nothing before the answer";
    ASSERT_TRUE(driver.until("ui_license_banner.png", 5));
    EXPECT_EQ(pass().exp, 0);
    EXPECT_EQ(pass().getAdventureLicenseIsPay(), 0);
    EXPECT_TRUE(driver.sees("ui_btn_license_unlock.png"));
    driver.back();
    driver.step();
    EXPECT_FALSE(driver.sees("AdventureLicenseLayer")) << "Back closes it";
}

TEST_F(PassScreen, WithoutTheServersTimeItSaysSoAndBuildsOnTheNextTap) {
    // Lives for the whole test so that its recorded requests can be counted at the end.
    WebPeer server;
    present(AdventureLicenseLayer::create());
    ASSERT_TRUE(driver.until(localText(kNoServerTimeText), 15));
    EXPECT_FALSE(driver.sees("LockViewLayer"));
    EXPECT_FALSE(driver.sees("ui_license_banner.png"));
    // The notice has to be closed first; the tap on the task tab then builds the screen without a
    // second request.
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png"));
    EXPECT_TRUE(driver.sees("AdventureLicenseTaskCell"));
    EXPECT_EQ(server.takeRequests().size(), 1u) << "the server is asked once";
}

TEST_F(PassScreen, ALevelIsClaimedOnceAndThePaidTrackOpensWithThePurchase) {
    // 100 points reach the first level, so its free reward is ready while the paid one beside it
    // stays locked.
    pass().exp = 100;
    pass().updateAdventureData();
    open();
    ASSERT_GE(levelCells().size(), 2u);
    EXPECT_TRUE(driver.sees(localText(kLockedText)));
    // Goes through the siblings of a lock word and compares its box with that of a goods view's
    // first child, not with the view's own box.
    for (Node* word : driver.shownNodes()) {
        if (!dynamic_cast<Label*>(word) || word->describe() != localText(kLockedText)) continue;
        for (Node* goods : word->getParent()->getChildren()) {
            if (dynamic_cast<GoodsView*>(goods))
                EXPECT_FALSE(
                    word->getWorldBoundingBox().intersects(goods->getChildren().front()->getWorldBoundingBox()))
                    << "the lock's word leaves the paid rewards readable";
        }
    }
    EXPECT_TRUE(driver.sees("ui_license_up_03.png"));

    // Later checks are relative to this: the free reward adds 10 and the paid one 5, which ends at
    // 15 above it.
    const int gold = game().getGold(kNormal);
    tapCell(0);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture)) << "the reward is shown";
    EXPECT_EQ(game().getGold(kNormal), gold + 10);
    driver.wait(1);
    // Neither tap may pay: the free reward is already taken and the paid one still locked. A
    // reward would show itself by a TipsLayer.
    tapCell(0);
    tapCell(1);
    EXPECT_FALSE(driver.sees("TipsLayer"));
    EXPECT_EQ(game().getGold(kNormal), gold + 10) << "taken once; the paid one is locked";
    EXPECT_FALSE(driver.sees("ui_license_up_03.png"));

    pass().setAdventureLicenseIsPay(1);
    pass().updateAdventureData();
    events::post(ADVENTURE_LICENSE_LAYER_REFRESH);
    driver.wait(1);
    EXPECT_FALSE(driver.sees(localText(kLockedText)));
    EXPECT_FALSE(driver.sees("ui_btn_license_unlock.png"));
    tapCell(1);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(game().getGold(kNormal), gold + 15);
}

TEST_F(PassScreen, ARefreshKeepsTheScrolledTrackAndATabSwitchShowsItsTop) {
    // Twelve levels make the track long enough to scroll; the last one needs 12 * 100 = 1200
    // points.
    Table::provide("battlePass.plist", [] {
        Value levels = Value::map();
        for (int level = 1; level <= 12; ++level) {
            levels.set(std::to_string(level), mapOf({{"battlePassExp", 100 * level},
                                                     {"ordinaryReward", listOf({"93001;10"})},
                                                     {"advancedRewards", listOf({"93002;1"})}}));
        }
        return levels;
    }());
    // Repeats the loading steps, since the constructor had already built the pass from the earlier
    // table.
    pass().initData();
    EXPECT_TRUE(pass().updateTable());
    pass().readSqlData(kNormal);
    pass().updateAdventureData();
    open();
    // Finds the scroll view at every call, so that a list rebuilt by a refresh or a tab switch is
    // the one measured.
    const auto offset = [this] { return driver.find<ScrollView>()->getContentOffset().y; };
    const float top = offset();
    // Dragging up by 200 raises the offset; the wait lets the movement end before it is read.
    driver.drag({320, 400}, {320, 600});
    driver.wait(1);
    const float scrolled = offset();
    ASSERT_GT(scrolled, top);
    events::post(ADVENTURE_LICENSE_LAYER_REFRESH);
    driver.wait(1);
    EXPECT_FLOAT_EQ(offset(), scrolled);
    ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png"));
    ASSERT_TRUE(driver.tap("ui_license_labe_reward_02.png"));
    driver.wait(1);
    EXPECT_FLOAT_EQ(offset(), top);
}

TEST_F(PassScreen, FinishedTasksStandFirstAndPayTheirExperienceFromTheirButton) {
    {
        const DBUtil::PreparingSave preparing;
        // Of these two bookings the 100 spent is what counts for the task, which later shows
        // 100/300.
        EXPECT_TRUE(game().addGold(kNormal, 1000));
        EXPECT_TRUE(game().addGold(kNormal, -100));
    }
    // Two kills complete task 12, shown as 2/2, and so move it ahead of the unfinished task 11.
    pass().addTaskDegreeOfCompletion(PassTaskType::KillMonster, 2);
    open();
    ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png"));
    EXPECT_EQ(pass().licenseTaskDatas[0].taskId, "12");
    EXPECT_EQ(pass().licenseTaskDatas[1].taskId, "11");
    EXPECT_TRUE(driver.sees("100/300"));
    ASSERT_TRUE(driver.tap("ui_btn_receive.png"));
    EXPECT_EQ(pass().exp, 100);
    EXPECT_TRUE(driver.sees("ui_license_complete.png"));
    EXPECT_TRUE(driver.sees("2/2"));
    EXPECT_FALSE(driver.sees("ui_btn_receive.png"));
    EXPECT_EQ(pass().licenseTaskDatas[0].taskId, "12") << "a task taken stands before the unfinished";
}

TEST_F(PassScreen, AVideoCountsForItsTaskEvenWhenTheListWasDrawnUpAgainMeanwhile) {
    // The goal is two videos, so a single one leaves the task open and its watch button in place.
    Table::provide("battlePassTask.plist",
                   mapOf({{"21", mapOf({{"type", 1}, {"num", 2}, {"battlePassExp", 30}, {"des", "5214001"}})}}));
    pass().initData();
    EXPECT_TRUE(pass().updateTable());
    pass().updateTime(true);
    open();
    ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png"));
    const Vec2 watch = placeOf("ui_btn_license_video.png");
    // The touch is sent by hand, not by driver.tap, so that the list can be drawn up again between
    // the lift and the frame in which the video answers. The task is looked up by id afterwards,
    // as a pointer taken earlier might not belong to the new list.
    input::touchBegan(watch);
    driver.wait(0.1f);
    input::touchEnded(watch);
    pass().updateTime(true);  // the video answers in the next frame, after this
    driver.step();
    EXPECT_EQ(pass().findTask("21")->degreeOfCompletion, 1);
    EXPECT_TRUE(driver.sees("ui_btn_license_video.png")) << "one of two";
}

TEST_F(PassScreen, AWatchedVideosClaimButtonTakesThePlaceOfItsWatchButton) {
    Table::provide("battlePassTask.plist",
                   mapOf({{"21", mapOf({{"type", 1}, {"num", 1}, {"battlePassExp", 30}, {"des", "5214001"}})}}));
    pass().initData();
    EXPECT_TRUE(pass().updateTable());
    pass().updateTime(true);
    open();
    ASSERT_TRUE(driver.tap("ui_license_labe_task_02.png"));
    // Copied before the tap, because the watch button gives way to the claim button, which must
    // cover exactly the same rectangle.
    const Rect watch = driver.find("ui_btn_license_video.png")->getWorldBoundingBox();
    ASSERT_TRUE(driver.tap("ui_btn_license_video.png"));
    ASSERT_TRUE(driver.until("ui_btn_receive.png", 2));
    EXPECT_EQ(driver.find("ui_btn_receive.png")->getWorldBoundingBox(), watch);
}

TEST_F(PassScreen, ATouchThatCameDownOutsideLeavesTheScreenReadyToClose) {
    open();
    const float middle = windowSize().height / 2;
    // Down at 25 is outside and up at 33 inside, so the screen stays. The second drag runs from 35
    // inside to 28 outside and must close it, which fails if the first touch leaves its mark
    // behind.
    driver.drag({25, middle}, {33, middle});
    EXPECT_TRUE(driver.sees("AdventureLicenseLayer")) << "lifted inside";
    driver.drag({35, middle}, {28, middle});
    EXPECT_FALSE(driver.sees("AdventureLicenseLayer")) << "the mark still stood";
}

TEST_F(PassScreen, OpeningThePassAndItsPreviewWritesNothingToTheSave) {
    // Declared before the disk tap, so it outlives the callback that refers to it. Commits made by
    // the fixture's constructor are not counted.
    int commits = 0;
    DiskTap disk;
    disk.afterCommit = [&commits] { ++commits; };
    open();
    EXPECT_EQ(commits, 0) << "the reward track only shows its goods";
    present(AdventureRewardPreviewLayer::create(pass().getUnlockRewardString()));
    driver.wait(1);
    EXPECT_EQ(commits, 0) << "nor does the preview";
}

TEST_F(PassScreen, ThePreviewListsFiveToARowAndOffersThePassAtItsPrice) {
    std::string tenGoods;
    // Builds "90030;2,90031;2,90030;2" and so on: ten entries, with a comma before all but the
    // first.
    for (int goods = 0; goods < 10; ++goods) tenGoods += (goods ? "," : "") + std::to_string(90030 + goods % 2) + ";2";
    present(AdventureRewardPreviewLayer::create(tenGoods));
    driver.wait(1);
    const auto* list = driver.find<ScrollView>();
    ASSERT_TRUE(list);
    // Ten goods at five to a row fill 10 / 5 = 2 rows; the height covers three.
    EXPECT_EQ(list->getContentSize().height, 252) << "a full last row still adds an empty one";
    EXPECT_TRUE(driver.sees("$9.99"));
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_tips.png"));
    // The purchase need not be credited in the frame of the tap, so the flag is polled for up to 3
    // seconds.
    EXPECT_TRUE(driver.until([] { return AdventureLicenseManager::getInstance()->getAdventureLicenseIsPay() == 1; }, 3))
        << "bought on the desktop's purchase platform";
    EXPECT_FALSE(driver.sees("AdventureRewardPreviewLayer")) << "closed once credited";
}

}  // namespace
