#include "engine/scene/Director.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "tests/managers/achievements/AchievementTest.h"

using namespace engine;

namespace {

std::vector<ShowAchieveView*> shownPopups() {
    std::vector<ShowAchieveView*> shown;
    for (const RefPtr<Node>& child : runningScene()->getChildren()) {
        if (auto* view = dynamic_cast<ShowAchieveView*>(child.get())) shown.push_back(view);
    }
    return shown;
}

std::string popupName(ShowAchieveView* view) {
    auto* popup = static_cast<Skeleton*>(view->getChildByTag(AchievementManager::popupTag));
    const auto& texts = popup->getSlotNode("text_achievement")->getChildren();
    return texts.empty() ? "" : static_cast<Label*>(texts.front().get())->getText();
}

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
    level->changed = false;
    achievements.doAchieveFunc(201001, 3);
    EXPECT_EQ(level->curValue, 7);
    EXPECT_TRUE(level->changed);
    EXPECT_EQ(achievements.doAchieveFunc(4711, -1), nullptr);
}

TEST_F(AchievementTest, PopupsShowOneAtATimeAndAWaitingOneSurvivesASceneChange) {
    for (const auto& [id, entry] : achievements.getAllAchieveEntity(false)) entry->setAchieveName(std::to_string(id));
    driver.show(Node::create());
    achievements.doAchieveLevel(9);
    achievements.doAchieveLevel(31);
    driver.step();
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201001");

    driver.show(Node::create());
    EXPECT_TRUE(shownPopups().empty()) << "the shown one went with its scene";
    driver.step();
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201002");
    driver.wait(3);
    ASSERT_EQ(shownPopups().size(), 1u);
    EXPECT_EQ(popupName(shownPopups()[0]), "201003");
    driver.wait(3);
    EXPECT_TRUE(shownPopups().empty());
}

TEST_F(AchievementTest, TheRatingIsCountedTwoSecondsLaterWhateverTheScreenDid) {
    game().isRateOpen = true;
    achievements.updateData(false);
    driver.show(Node::create());
    achievements.doAchieveGiveComment();
    driver.wait(1.9f);
    EXPECT_EQ(stored(226001), "0 0");
    driver.show(Node::create());
    driver.wait(0.2f);
    EXPECT_EQ(stored(226001), "1 0");
    EXPECT_TRUE(GameController::getIsGotGiveCommentReward());
}

}  // namespace
