/*
 * Shows the achievement screen over a small table with known progress and checks its grid, its
 * reward panel and its slider. The fixture feeds the table to the manager first, then adds
 * progress and commits it, and only then creates the screen, which reads the manager's state.
 * Tests select a banner by tapping its place in the grid and read the panel beside it through the
 * texts and pictures on show. Collecting goes through the screen back into the manager, the save
 * and the callback counted in collections. Later tests replace the screen, so that a new one shows
 * changed data.
 */
#include "Layer/achievements/AchievementLayer.h"
#include "engine/core/Log.h"
#include "engine/core/Table.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "tests/Layer/ScreenTest.h"
#include "tests/support/Values.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// Seven achievements: two finished (one of them collected), the rest under way.
class AchievementScreen : public ScreenTest {
protected:
    AchievementScreen() {
        Value table = Value::map();
        // The columns are id, goal, points, gems and coins. 100000 pays both gems and coins, and
        // 99999 has an id one digit shorter, to tell order by number from order by text.
        const struct {
            int id, goal, points, gems, coins;
        } entries[] = {{100000, 3, 10, 5, 100}, {99999, 1, 0, 7, 0},  {100001, 5, 20, 0, 0}, {100002, 5, 0, 0, 0},
                       {100003, 5, 0, 0, 0},    {100004, 5, 0, 0, 0}, {100005, 5, 30, 0, 0}};
        for (const auto& each : entries) {
            table.set(std::to_string(each.id), mapOf({{"name", std::to_string(each.id)},
                                                      {"des", "512008"},
                                                      {"goal", std::to_string(each.goal)},
                                                      {"rewardGems", std::to_string(each.gems)},
                                                      {"rewardCoins", std::to_string(each.coins)},
                                                      {"rewardPoints", std::to_string(each.points)},
                                                      {"type", "1"}}));
        }
        Table::provide("achievementAttribute.plist", table);
        // EXPECT is used because ASSERT returns from the function it stands in, which a
        // constructor does not allow.
        EXPECT_TRUE(store.initTable());
        store.updateData(false);
        // 4 of 3 and 1 of 1: these two are finished and wait to be collected. 100005 reaches 5 of
        // 5 and is marked as collected below, and the other four stay at 0 of 5.
        store.doAchieveFunc(100000, 4);
        store.doAchieveFunc(99999, 1);
        store.doAchieveFunc(100005, 5);
        EXPECT_TRUE(store.commitDataToDB());
        EXPECT_TRUE(store.setIsGotRewards(100005, true));
        loadSheets({"ui_noticeboard.plist"});  // as the notice board, whose tab this is
        screen = present(AchievementLayer::createWithCallback([this] { ++collections; }));
        driver.step();
        engine::takeMissing();  // the names are ids without a text
    }

    /// The banner that shows an achievement in the grid, where its name is its id.
    Vec2 banner(int id) const {
        for (Node* node : driver.shownNodes()) {
            const auto* name = dynamic_cast<Label*>(node);
            if (name && name->getText() == std::to_string(id) &&
                dynamic_cast<AchieveView*>(node->getParent()->getParent()))
                return node->getWorldBoundingBox().centre();
        }
        return {-1, -1};
    }

    AchievementManager& store = *AchievementManager::getInstance();
    AchievementLayer* screen = nullptr;
    int collections = 0;
};

TEST_F(AchievementScreen, TheGridListsByNumberAndMarksWhatWaits) {
    // As text "100000" would come before "99999"; by number 99999 is the first of the row and
    // 100000 the second.
    EXPECT_LT(banner(99999).x, banner(100000).x) << "99999 comes first, though it sorts after as text";
    // Sorted by number, 100001 is the third and 100002 the fourth, which starts the next row. y
    // grows upwards, so the upper row has the larger value.
    EXPECT_GT(banner(100001).y, banner(100002).y) << "three to a row";
    EXPECT_TRUE(driver.sees("ui_noticeboard_achievement_getreward.png"));
    EXPECT_TRUE(driver.sees("ui_noticeboard_achievement_icon_finish.png"));
    EXPECT_TRUE(driver.sees(localText(512007)));
    // Only 100005 has been collected, so the sum is its 30 points alone.
    EXPECT_TRUE(driver.sees("30")) << "the points of the collected one";

    // The last row holds one banner; the place beside it shows an empty panel.
    driver.tap(banner(100005) + Vec2{189, 0});
    EXPECT_FALSE(driver.sees("ui_noticeboard_textbanner_nail.png"));
    driver.tap(banner(100001));
    EXPECT_TRUE(driver.sees(localText(512008) + "0/5"));
    EXPECT_TRUE(driver.sees("fx_achievementselect"));
}

TEST_F(AchievementScreen, CollectingPaysOnceAndShowsTheStampWhenTheEffectEnds) {
    // Taken before the tap, because collecting writes to both balances at once.
    const int gold = game().getGold(kNormal), diamonds = GameController::getDiamond(DataController::DB_NAME);
    driver.tap(banner(100000));
    EXPECT_TRUE(driver.sees("symbol_gaming_money.png"));
    EXPECT_FALSE(driver.sees("symbol_gaming_diamond.png")) << "the coins are shown, not both";
    ASSERT_TRUE(driver.tap("ui_noticeboard_btn_getreward.png"));

    EXPECT_EQ(game().getGold(kNormal), gold + 100);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + 5) << "both are paid";
    EXPECT_EQ(collections, 1);
    EXPECT_TRUE(store.judgeAchieveComplete(100000));
    // 30 from the fixture and the 10 of this achievement.
    EXPECT_TRUE(driver.sees("40")) << "the sum rose by its points";
    // Once collected, the progress stands alone, as 4, without the goal of 3 behind it.
    EXPECT_TRUE(driver.sees(localText(512008) + "4"));
    EXPECT_FALSE(driver.sees("ui_noticeboard_btn_getreward.png"));
    EXPECT_FALSE(driver.sees("ui_noticeboard_achievement_achievement_finish.png")) << "hidden under the effect";
    // The stamp appears only when the effect is over, so it is looked for again after 1.5 seconds.
    driver.wait(1.5f);
    EXPECT_TRUE(driver.sees("ui_noticeboard_achievement_achievement_finish.png"));
}

TEST_F(AchievementScreen, OpenedInARunItShowsTheProgressNotYetCommitted) {
    // The screen of the fixture was built from the old progress and goes first; its pointer is not
    // used after this.
    screen->removeFromParent();
    // From here on progress is written to the temporary table instead of the official one, as
    // during a run. The copy below gives that table its rows, which must exist before 100001 can
    // move on.
    store.switchToWriteToTemp(true);
    store.switchToWriteToDb(false);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(store.copyOfficialToTemp());
    }
    // This progress is held by the manager alone: no commit has taken place when the new screen
    // opens.
    store.doAchieveFunc(100001, 4);
    present(AchievementLayer::createWithCallback({}));
    driver.step();
    engine::takeMissing();
    driver.tap(banner(100001));
    EXPECT_TRUE(driver.sees(localText(512008) + "4/5"));
    // Committing after the screen was shown proves that opening it did not reload the old rows
    // over the 4.
    EXPECT_TRUE(store.commitDataToDB());
    EXPECT_EQ(sql::firstRow(sql::select("table_Achievement_temp", sql::equals("_achieveId", 100001)))
                  ->getInt("_achieveCurValue"),
              4)
        << "nothing was thrown away";
}

TEST_F(AchievementScreen, TheSliderFollowsTheListFromTopToBottom) {
    // The table is emptied so that these rows come from the save alone. Thirty of them fill ten
    // rows of three, more than the view can show.
    Table::provide("achievementAttribute.plist", Value::map());
    for (int id = 300000; id < 300030; ++id) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(sql::run(sql::insert("table_Achievement", {{"_achieveId", id},
                                                               {"_achieveName", 512008},
                                                               {"_achieveGoal", 1},
                                                               {"_achieveCurValue", 0},
                                                               {"_achieveGot", 0}})));
    }
    // Brings the new rows into the manager; the screen created next lists what it finds there.
    store.updateData(false);
    screen->removeFromParent();
    present(AchievementLayer::createWithCallback({}));
    driver.step();
    engine::takeMissing();
    const Node* bar = driver.find("ui_noticeboard_scroll_achievement.png");
    const Node* slider = driver.find("ui_noticeboard_scroll_slide.png");
    ASSERT_TRUE(bar && slider);
    // At the start the list stands at its top and so does the slider, with both upper edges equal.
    EXPECT_FLOAT_EQ(slider->getWorldBoundingBox().maxY(), bar->getWorldBoundingBox().maxY());
    // Each drag moves up by 400, so the eight together ask for 3200, meant to reach the end of the
    // list.
    for (int drag = 0; drag < 8; ++drag) driver.drag({320, 500}, {320, 900});
    // Gives the list time to come to rest before the lower edges are compared, with one unit of
    // tolerance.
    driver.wait(2);
    EXPECT_NEAR(slider->getWorldBoundingBox().minY(), bar->getWorldBoundingBox().minY(), 1);
}

}  // namespace
