/*
 * Drives the achievement manager through its hooks and compares what it holds in memory with
 * table_Achievement and with the run copy, table_Achievement_temp. A row is read as "value mark",
 * so "5 1" is five counted and the reward collected. The first tests cover seeding and counting,
 * the next the line of popups and banners, then the rules of each hook, the fate of a run's
 * progress, and the collection of rewards. updateData(false) loads the entries again from the
 * save, so a test that changes rows by SQL calls it before it looks at progress.
 */
#include <climits>

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "tests/managers/achievements/AchievementTest.h"
#include "tests/support/LockedSave.h"

using namespace engine;

namespace {

// The goal of kFirstKills is 5, and its reward is 100 gold and 5 diamonds. kFirstGold is the first
// of five gold entries with consecutive ids, 212001 to 212005.
constexpr int kFirstKills = 206001, kFirstGold = 212001, kDeaths = 217001, kSharing = 225001;

// Looks only at the direct children of the running scene, so a banner placed on a node below it is
// not found. The pointers are borrowed and go stale once the scene or the view goes.
std::vector<ShowAchieveView*> shownPopups() {
    std::vector<ShowAchieveView*> shown;
    for (const RefPtr<Node>& child : runningScene()->getChildren()) {
        if (auto* view = dynamic_cast<ShowAchieveView*>(child.get())) shown.push_back(view);
    }
    return shown;
}

// Reads the first text in the popup's name slot, or gives an empty string when the slot has no
// children. The view must already hold its skeleton under popupTag, so ask only for views that are
// being shown.
std::string popupName(ShowAchieveView* view) {
    auto* popup = static_cast<Skeleton*>(view->getChildByTag(AchievementManager::popupTag));
    const auto& texts = popup->getSlotNode("text_achievement")->getChildren();
    return texts.empty() ? "" : static_cast<Label*>(texts.front().get())->getText();
}

TEST_F(AchievementTest, SeedingWritesEachRowOnceInBothTablesAndKeepsItsGoal) {
    EXPECT_EQ(stored(kFirstKills), "0 0");
    EXPECT_EQ(stored(kFirstKills, true), "0 0");
    {
        // One kill is stored first, so that a second seeding which reset the rows would show as "0
        // 0" instead of "1 0".
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveKillMonster();
    }
    EXPECT_TRUE(achievements.initTable());
    EXPECT_EQ(stored(kFirstKills), "1 0") << "a second seeding changes nothing";

    // The new configuration asks 99 of an entry already seeded with 5, and 1 of entry 210001. The
    // update must give 210001 its row in both tables without touching the older goal.
    Table::provide("achievementAttribute.plist", configuration({{kFirstKills, 99}, {210001, 1}}));
    EXPECT_TRUE(achievements.updateTable());
    EXPECT_EQ(stored(210001), "0 0");
    EXPECT_EQ(stored(210001, true), "0 0");
    // Loads from the save, so the goal checked next is the one in the row and not one left in
    // memory.
    achievements.updateData(false);
    EXPECT_EQ(achievements.getAllAchieveEntity(false).at(kFirstKills)->goal, 5) << "the goal stays as it was seeded";
    // A row written twice by the repeated seeding or the update would raise this count.
    EXPECT_EQ(sql::query(sql::select("table_Achievement")).size(), 26u);
}

// A value of -1 means one step more, while a positive value is a level reached. Four steps leave 4
// of 5 and no popup, the fifth crosses the goal, and the sixth makes 6 without a second popup.
TEST_F(AchievementTest, AStepThatCrossesTheGoalQueuesOnePopupAndValuesNeverFall) {
    for (int kill = 0; kill < 4; ++kill) achievements.doAchieveFunc(kFirstKills, -1);
    driver.show(Node::create());
    EXPECT_TRUE(shownPopups().empty());
    achievements.doAchieveFunc(kFirstKills, -1);
    achievements.doAchieveFunc(kFirstKills, -1);
    driver.step();
    EXPECT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(progress(kFirstKills), 6);

    AchieveEntity* level = achievements.doAchieveFunc(201001, 7);
    // Cleared by hand, so that a flag found set at the end could only come from the two refused
    // calls. A refused call returns null, as does an id without an entry such as 4711.
    level->changed = false;
    EXPECT_EQ(achievements.doAchieveFunc(201001, 3), nullptr) << "a level already passed moves nothing";
    EXPECT_EQ(achievements.doAchieveFunc(201001, 7), nullptr);
    EXPECT_EQ(level->curValue, 7);
    EXPECT_FALSE(level->changed) << "nor has anything to write";
    EXPECT_EQ(achievements.doAchieveFunc(4711, -1), nullptr);
}

TEST_F(AchievementTest, PopupsShowOneAtATimeAndAWaitingOneSurvivesASceneChange) {
    // Each entry is named after its id, so the text on a popup tells which entry it belongs to.
    for (const auto& [id, entry] : achievements.getAllAchieveEntity(false)) entry->setAchieveName(std::to_string(id));
    driver.show(Node::create());
    {
        const DBUtil::PreparingSave preparing;
        // The two calls leave three popups in line, 201001 to 201003, shown in the order of their
        // ids.
        achievements.doAchieveLevel(9);
        achievements.doAchieveLevel(31);
    }
    driver.step();
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201001");

    // The new scene takes the shown popup of 201001 with it, and that one is not shown again. The
    // line itself does not belong to a scene, so the next step shows 201002 on the new one.
    driver.show(Node::create());
    EXPECT_TRUE(shownPopups().empty()) << "the shown one went with its scene";
    driver.step();
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201002");
    // Three seconds are enough for a popup to leave and the next to take its place. After three
    // more the line is empty.
    driver.wait(3);
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201003");
    driver.wait(3);
    EXPECT_TRUE(shownPopups().empty());
}

TEST_F(AchievementTest, AnotherFeaturesBannerTakesItsTurnInTheLineAndAKeepingScreenHoldsTheLine) {
    for (const auto& [id, entry] : achievements.getAllAchieveEntity(false)) entry->setAchieveName(std::to_string(id));
    // A banner of one second, which marks itself finished at its end.
    std::vector<std::string> started;
    const auto bannerOn = [&](Node* stage, std::string name) {
        // The function runs when the banner's turn comes, not when it is made, so "started"
        // records the true order of starts. The name is captured by value because the banner
        // outlives this call. Until finished is set, the line does not move on.
        return ShowAchieveView::createOn(stage, 5, [&started, name](ShowAchieveView& banner) {
            started.push_back(name);
            banner.runAction(act::sequence({act::delay(1), act::call([&banner] { banner.finished = true; })}));
        });
    };
    driver.show(Node::create());
    Node* stage = runningScene()->getChildren().front();
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveLevel(10);
    }
    driver.step();
    achievements.queueBanner(bannerOn(stage, "first"));
    // This node is in no scene and is kept only by this reference, so setting it to null below
    // frees it while its banner still waits.
    RefPtr<Node> gone = Node::create();
    achievements.queueBanner(bannerOn(gone, "gone"));
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveLevel(20);
    }
    EXPECT_TRUE(started.empty()) << "the popup shown holds the line";

    // The line now holds the popup of 201001, then "first", "gone" and the popup of 201002. The
    // wait ends the popup and starts "first".
    driver.wait(3);
    ASSERT_EQ(started, std::vector<std::string>{"first"});
    EXPECT_TRUE(shownPopups().empty());
    EXPECT_EQ(stage->getChildren().size(), 1u) << "on its own node";
    gone = nullptr;
    // Just over the banner's one second: "first" ends, "gone" is passed over and 201002 shows, all
    // without another entry in "started".
    driver.wait(1.1f);
    ASSERT_EQ(shownPopups().size(), 1u) << "the banner whose node went is dropped";
    EXPECT_EQ(popupName(shownPopups()[0]), "201002");
    EXPECT_EQ(started.size(), 1u);

    Node* screen = Node::create();
    runningScene()->addChild(screen);
    // The popup of 201002 is still up here. Four seconds would see it off and start "kept", were
    // the line not held.
    achievements.keepBannersBackWhile(screen);
    achievements.queueBanner(bannerOn(stage, "kept"));
    driver.wait(4);
    EXPECT_EQ(started.size(), 1u) << "nothing starts while the screen shows";
    // Taking the screen out of its parent is enough to free the line, with no call to release it.
    // The pointer must not be used afterwards.
    screen->removeFromParent();
    driver.step();
    EXPECT_EQ(started.back(), "kept");
}

TEST_F(AchievementTest, EachHookCountsOnlyInTheModesAndScenesOfItsRule) {
    // Each case names a mode, a scene, a hook, the entry watched and its expected count. A plain
    // kill counts in the dream mode in town but not in its dungeon, counts in the endless dungeon,
    // and does not count without a mode.
    const struct {
        TOLM_MODE mode;
        GameScene scene;
        void (AchievementManager::*hook)();
        int id;
        int expected;
    } cases[] = {
        {kDream, GameScene::Dungeon, &AchievementManager::doAchieveKillMonster, kFirstKills, 0},
        {kDream, GameScene::Town, &AchievementManager::doAchieveKillMonster, kFirstKills, 1},
        {kEndless, GameScene::Dungeon, &AchievementManager::doAchieveKillMonster, kFirstKills, 1},
        {kEndless, GameScene::Dungeon, &AchievementManager::doAchieveUnlockDiffculty2, 207001, 0},
        {kDream, GameScene::Town, &AchievementManager::doAchieveUnlockDiffculty2, 207001, 1},
        {kEndless, GameScene::Dungeon, &AchievementManager::doAchieveFinishAllLevel, 207004, 1},
        {kDream, GameScene::Town, &AchievementManager::doAchieveFinishAllLevel, 207004, 0},
        {TOLM_MODE_NONE, GameScene::Town, &AchievementManager::doAchieveKillMonster, kFirstKills, 0},
    };
    for (const auto& each : cases) {
        achievements.updateData(false);
        {
            const DBUtil::PreparingSave preparing;
            // Without a condition this sets every row's value to 0, and the load after it brings
            // the zeros into memory. Otherwise the kill of the second case would still be there
            // and the third would find 2 instead of 1.
            EXPECT_TRUE(sql::run(sql::update("table_Achievement", {{"_achieveCurValue", 0}})));
        }
        achievements.updateData(false);
        {
            const DBUtil::PreparingSave preparing;
            EXPECT_TRUE(game().setChooseTolmMode(each.mode));
        }
        game().currentScene = each.scene;
        {
            const DBUtil::PreparingSave preparing;
            (achievements.*each.hook)();
        }
        EXPECT_EQ(progress(each.id), each.expected) << "mode " << each.mode << ", id " << each.id;
    }

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
    }
    // The same mode and scene in which the first case counted no plain kill.
    game().currentScene = GameScene::Dungeon;
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveKillSpecifyMonster(1001);
    }
    achievements.doAchieveKillSpecifyMonster(1002);
    EXPECT_EQ(progress(200101), 1) << "named monsters count always";
    EXPECT_EQ(progress(200103), 1);
}

TEST_F(AchievementTest, NamedBossesAdvanceTheEntryOfTheirDifficulty) {
    const struct {
        int boss;
        TOLM_DIFFICULTY difficulty;
        int id;
    } cases[] = {{5003, TOLM_DIFFICULTY_NIGHTMARE, 202006},
                 {5103, TOLM_DIFFICULTY_HELL, 202013},
                 {5105, TOLM_DIFFICULTY_PURGATORY, 202020}};
    for (const auto& each : cases) {
        {
            const DBUtil::PreparingSave preparing;
            achievements.doAchieveKillSpecifyBoss(each.boss, each.difficulty);
        }
        EXPECT_EQ(stored(each.id), "1 0") << each.boss;
    }
    // Boss 5103 has its entry at hell, not at nightmare, and 5006 at normal has none here. Neither
    // call may raise a further row, so the three of the loop remain.
    achievements.doAchieveKillSpecifyBoss(5103, TOLM_DIFFICULTY_NIGHTMARE);
    achievements.doAchieveKillSpecifyBoss(5006, TOLM_DIFFICULTY_NORMAL);
    EXPECT_EQ(sql::query(sql::select("table_Achievement", "_achieveCurValue > 0")).size(), 3u);
}

TEST_F(AchievementTest, GoldIsAddedToEveryStepAndStopsAtTheLargestCount) {
    // A gain of zero or below is ignored, so spending cannot lower the count.
    achievements.doAchieveCollectCoins(0);
    achievements.doAchieveCollectCoins(-40);
    EXPECT_EQ(stored(kFirstGold), "0 0");
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveCollectCoins(250);
    }
    for (int id = kFirstGold; id < kFirstGold + 5; ++id) EXPECT_EQ(stored(id), "250 0") << id;

    {
        const DBUtil::PreparingSave preparing;
        // 250 and INT_MAX - 100 together pass the largest int by 150, so the count must stop
        // there. The next call adds to a count that is already full.
        achievements.doAchieveCollectCoins(INT_MAX - 100);
        achievements.doAchieveCollectCoins(INT_MAX);
    }
    EXPECT_EQ(achievements.getMaxCoins(), INT_MAX) << "a lifetime's gold does not wrap round";
}

TEST_F(AchievementTest, ARunsProgressFollowsItsFateExceptWhatIsWrittenToBothTables) {
    // The order matters: the lost run comes first. Its kill is dropped, so the second run starts
    // from 0 and brings home 1, while its death stays and makes the second run's death the 2nd.
    for (const bool alive : {false, true}) {
        enterAchievementRun();
        achievements.doAchieveKillMonster();
        achievements.doAchieveDeadTimes();
        EXPECT_EQ(stored(kFirstKills, true), "0 0") << "kills wait for the commit";
        EXPECT_EQ(stored(kDeaths), alive ? "2 0" : "1 0") << "deaths are kept at once";
        EXPECT_EQ(achievements.getMaxKillMonsters(), 1) << "the total reads the run's memory";
        leaveAchievementRun(alive);
        EXPECT_EQ(stored(kFirstKills), alive ? "1 0" : "0 0");
        EXPECT_EQ(progress(kDeaths), alive ? 2 : 1);
    }
}

TEST_F(AchievementTest, ARewardCollectedInARunStaysCollectedWhenTheRunComesHome) {
    {
        const DBUtil::PreparingSave preparing;
        for (int kill = 0; kill < 5; ++kill) achievements.doAchieveKillMonster();
    }
    enterAchievementRun();
    {
        const DBUtil::PreparingSave preparing;
        // The mark has to reach both tables. Kept in table_Achievement alone, it would be lost
        // when the run's rows come home, and the reward would wait again.
        EXPECT_TRUE(achievements.setIsGotRewards(kFirstKills, true));
    }
    leaveAchievementRun(true);
    EXPECT_EQ(stored(kFirstKills), "5 1");
    EXPECT_FALSE(achievements.haveUnGotAchieve()) << "nothing to collect a second time";
}

TEST_F(AchievementTest, SharingInARunKeepsTheRunsProgressAndCountsOnlyWhileOffered) {
    achievements.doAchieveShare();
    EXPECT_EQ(stored(kSharing), "0 0") << "withheld while sharing is not offered";
    // The row is in the save all the same. Only the entry is held back, so the hook finds nothing
    // to count.
    EXPECT_FALSE(achievements.getAllAchieveEntity(false).contains(kSharing));

    game().isShareOpen = true;
    enterAchievementRun();
    achievements.doAchieveKillMonster();
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveShare();
    }
    EXPECT_EQ(stored(kSharing), "1 0");
    EXPECT_EQ(stored(kSharing, true), "1 0");
    // The share is written to both tables at once, while the kill still waits in memory. Loading
    // the entries from the save at that moment would set the kill back to 0.
    EXPECT_EQ(progress(kFirstKills), 1) << "sharing from the run summary loses nothing";
}

TEST_F(AchievementTest, TheRatingIsCountedTwoSecondsLaterWhateverTheScreenDid) {
    // Set before updateData, so that the load already sees the rating offered.
    game().isRateOpen = true;
    achievements.updateData(false);
    driver.show(Node::create());
    achievements.doAchieveGiveComment();
    driver.wait(1.9f);
    EXPECT_EQ(stored(226001), "0 0");
    // The scene changes while the count is pending, so a timer tied to the old scene would be
    // lost. 1.9 and 0.2 seconds make 2.1, just past the two.
    driver.show(Node::create());
    driver.wait(0.2f);
    EXPECT_EQ(stored(226001), "1 0");
    EXPECT_TRUE(GameController::getIsGotGiveCommentReward());
}

TEST_F(AchievementTest, CollectedAndWaitingEntriesMakeTheTotals) {
    {
        const DBUtil::PreparingSave preparing;
        achievements.doAchieveKillMonster();
    }
    EXPECT_FALSE(achievements.haveUnGotAchieve());
    {
        const DBUtil::PreparingSave preparing;
        // One kill and six more make 7, past the goal of 5, so waiting must not depend on the
        // value being equal to the goal.
        for (int kill = 0; kill < 6; ++kill) achievements.doAchieveKillMonster();
    }
    EXPECT_TRUE(achievements.haveUnGotAchieve()) << "a value above the goal waits too";
    EXPECT_FALSE(achievements.judgeAchieveComplete(kFirstKills)) << "finished is not collected";
    EXPECT_TRUE(achievements.isAchieveFinished(kFirstKills));
    // Points come from collected entries alone: 0 while the reward waits, 1 once it is marked.
    EXPECT_EQ(achievements.getMaxAchievePoints(), 0);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(achievements.setIsGotRewards(kFirstKills, true));
    }
    EXPECT_EQ(stored(kFirstKills), "7 1");
    EXPECT_TRUE(achievements.judgeAchieveComplete(kFirstKills));
    EXPECT_FALSE(achievements.haveUnGotAchieve());
    EXPECT_EQ(achievements.getMaxAchievePoints(), 1);
    EXPECT_EQ(achievements.getMaxKillMonsters(), 7);
    EXPECT_FALSE(achievements.judgeAchieveComplete(4711));
}

}  // namespace

TEST_F(AchievementTest, CollectingPaysTheCoinsAndDiamondsWithTheMarkOnceAndOnlyWhenFinished) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    const int gold = game().getGold(kNormal), gems = diamonds();
    using enum AchievementManager::Collection;
    // NotWaiting is the answer for an entry not finished, for one already collected and for an id
    // without an entry, and none of them pays.
    EXPECT_EQ(achievements.collectReward(kFirstKills), NotWaiting) << "not finished yet";
    {
        const DBUtil::PreparingSave preparing;
        for (int kill = 0; kill < 5; ++kill) achievements.doAchieveKillMonster();
    }

    EXPECT_EQ(achievements.collectReward(kFirstKills), Collected);
    EXPECT_EQ(stored(kFirstKills), "5 1");
    EXPECT_EQ(stored(kFirstKills, true), "0 1") << "the mark is kept in the run copy too";
    EXPECT_EQ(game().getGold(kNormal), gold + 100);
    EXPECT_EQ(diamonds(), gems + 5);
    EXPECT_EQ(achievements.collectReward(kFirstKills), NotWaiting) << "collected once";
    EXPECT_EQ(game().getGold(kNormal), gold + 100);
    EXPECT_EQ(achievements.collectReward(4711), NotWaiting);
}

TEST_F(AchievementTest, AMarkThatCannotBeWrittenPaysNothingAndTheRewardStillWaits) {
    const auto diamonds = [] { return GameController::getDiamond(DataController::DB_NAME); };
    {
        const DBUtil::PreparingSave preparing;
        for (int kill = 0; kill < 5; ++kill) achievements.doAchieveKillMonster();
    }
    // Read after the kills and before both attempts, so these balances hold for the refused one
    // and the failed one alike.
    const int gold = game().getGold(kNormal), gems = diamonds();
    {
        const LockedSave reading(LockedSave::Reading);
        EXPECT_EQ(achievements.collectReward(kFirstKills), AchievementManager::Collection::Held)
            << "another program's read held its commit off";
    }
    {
        const DBUtil::PreparingSave preparing;
        // Without the run copy, half of the mark cannot be written. The half in table_Achievement
        // and the payment must then be undone with it, which leaves "5 0". The answer NotSaved
        // also shows that the held attempt before it left the reward waiting.
        ASSERT_TRUE(sql::run(sql::dropTable("table_Achievement_temp")));
    }

    EXPECT_EQ(achievements.collectReward(kFirstKills), AchievementManager::Collection::NotSaved);
    EXPECT_EQ(stored(kFirstKills), "5 0");
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_EQ(diamonds(), gems);
    EXPECT_TRUE(achievements.haveUnGotAchieve());
}

TEST_F(AchievementTest, ACommitFindsARowByItsIdInBothTablesOfANewSaveAnOlderOneAndAReset) {
    // Each asked with an id of its own: queries are kept compiled by their text, and a kept plan does not follow a
    // dropped index.
    int asked = 0;
    const auto searchedById = [&asked](const char* table) {
        std::string plan;
        {
            const DBUtil::PreparingSave preparing;
            // The plan is only asked for and the update does not run. The details of all its steps
            // are joined, so the index name is found in whichever step uses it.
            for (const sql::Row& step : sql::query(fmt::format(
                     "explain query plan update {} set _achieveCurValue = 1 where _achieveId = {}", table, ++asked)))
                plan += step.getString("detail") + "; ";
        }
        return plan;
    };
    const auto expectSearchedById = [&](const char* save) {
        for (const char* table : {"table_Achievement", "table_Achievement_temp"})
            EXPECT_THAT(searchedById(table), testing::HasSubstr(fmt::format("INDEX {}_by_id", table)))
                << save << ", " << table;
    };
    expectSearchedById("a new save");

    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(
            sql::run(sql::Statements{"drop index table_Achievement_by_id", "drop index table_Achievement_temp_by_id"}));
    }
    // Checks the premise first: with the index gone the plan names none, so what is found after
    // updateTable was made by it.
    ASSERT_THAT(searchedById("table_Achievement"), testing::Not(testing::HasSubstr("INDEX")));
    EXPECT_TRUE(achievements.updateTable());
    expectSearchedById("an older save");

    {
        const DBUtil::PreparingSave preparing;
        // Dropping a table takes its indexes along, so initTable has to make them again with the
        // tables.
        ASSERT_TRUE(achievements.dropTable());
    }
    EXPECT_TRUE(achievements.initTable());
    expectSearchedById("a reset");
}
