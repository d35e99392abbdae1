/*
 * Puts guide steps over a stage and checks both what they stop and what they leave alone. The
 * Guide tests show a step, act on it through the driver, then look at whether the stage runs,
 * which steps count as finished and how bright single points of the picture are. The GuideLayout
 * tests need no screen and compare computed positions with fixed numbers.
 */
#include "Layer/guide/GuideLayout.h"
#include "Layer/guide/NoviceGuideLayer.h"
#include "engine/core/Log.h"
#include "managers/story/NoviceGuideManage.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

constexpr const char* kButton = "ui_guide_btn_iknow.png";
constexpr int kWalkStep = 1000007, kSkillStep = 1000016;
constexpr Vec2 kTarget{400, 600};

class Guide : public ScreenTest {
protected:
    // The guide always points at kTarget. It stops the stage by default; with keepRunning the
    // stage runs on beneath it.
    static NoviceGuideLayer* show(int step, std::function<void()> onClose = {}, bool keepRunning = false) {
        NoviceGuideLayer* guide = NoviceGuideLayer::create(step, kTarget, std::move(onClose), keepRunning);
        guide->show();
        return guide;
    }

    // The wait lets the guide close and its onClose run before the caller checks anything.
    void acknowledge() {
        ASSERT_TRUE(driver.tap(kButton));
        driver.wait(0.4f);
    }

    // Points count y from the bottom and picture rows from the top, so y is flipped: in a window
    // 1136 high, y 600 reads row 536.
    int redAt(Vec2 point) const { return driver.picture().at(int(point.x), int(windowSize().height - point.y)).r; }
};

TEST_F(Guide, AStepStopsTheSceneUntilItsButtonOrBackClosesIt) {
    int closed = 0;
    show(kWalkStep, [&] { ++closed; });
    EXPECT_TRUE(DataController::getIsFinishGuide(kWalkStep));
    EXPECT_GT(redAt(kTarget), redAt({20, 20}) + 10) << "the hole";
    // A tap in the hole neither closes the guide nor starts the stage again.
    driver.tap(kTarget);
    driver.wait(1);
    EXPECT_FALSE(stage->isRunning());
    acknowledge();
    EXPECT_EQ(closed, 1);

    show(
        kSkillStep, [&] { ++closed; }, true);
    EXPECT_TRUE(stage->isRunning());
    driver.tap(kTarget);
    driver.back();
    // The second Back finds the guide closing already and must not run onClose again, so closed
    // stops at 2.
    driver.back();
    driver.wait(1);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(stageTaps, 0);
    driver.tap(kTarget);
    EXPECT_EQ(stageTaps, 1);

    NoviceGuideManage::setFistGuideData();
    EXPECT_FALSE(DataController::getIsFinishGuide(kWalkStep));
}

TEST_F(Guide, AStepReadStaysFinishedAndOneStillUpAtTheEndIsDueAtTheNextStart) {
    show(kWalkStep);
    acknowledge();
    show(kSkillStep);
    EXPECT_TRUE(DataController::getIsFinishGuide(kSkillStep)) << "from its showing on";
    NoviceGuideManage::dueAgainIfUnread();
    EXPECT_TRUE(DataController::getIsFinishGuide(kWalkStep));
    EXPECT_FALSE(DataController::getIsFinishGuide(kSkillStep));
}

TEST_F(Guide, ChainedAndStackedStepsRestartOnlyWhatTheyStopped) {
    Node* underTheBag = present(Node::create(), 0);
    // Stopped before any guide is up, so no guide stopped it and none may start it again.
    underTheBag->onExit();
    // The walk step's onClose opens 1000008, so the order of closing is the skill step on top, the
    // walk step, then the chained one.
    show(kWalkStep, [] { show(1000008); });
    show(kSkillStep);
    for (const int step : {kSkillStep, kWalkStep, 1000008}) {
        ASSERT_EQ(driver.find<NoviceGuideLayer>()->getStep(), step);
        EXPECT_FALSE(stage->isRunning());
        acknowledge();
    }
    EXPECT_FALSE(driver.sees("NoviceGuideLayer"));
    EXPECT_TRUE(stage->isRunning());
    EXPECT_FALSE(underTheBag->isRunning());
}

TEST_F(Guide, EveryStepKeepsItsButtonOnTheScreenWhereverItPoints) {
    for (const NoviceGuideEntity& step : NoviceGuideManage::getInstance()->getGuideArray()) {
        for (float y = 40; y < windowSize().height; y += 60) {
            NoviceGuideLayer* guide = NoviceGuideLayer::create(step.stepId, {320, y}, {}, true);
            guide->show();
            EXPECT_TRUE(Rect({}, windowSize()).contains(placeOf(kButton))) << step.stepId << " at " << y;
            // Taken away without its button, so that guides do not pile up over the loop.
            guide->removeFromParent();
        }
    }
}

TEST_F(Guide, AnUnlistedStepCanStillBeClosed) {
    show(42);
    EXPECT_TRUE(driver.sees("0"));
    takeMissing();
    acknowledge();
    EXPECT_TRUE(stage->isRunning());
}

TEST_F(Guide, TheSnapshotIsBlurred) {
    place(stage, ColorLayer::create(colors::kWhite, {100, 300}), {});
    NoviceGuideLayer* guide = show(kWalkStep);
    // The white strip is 100 wide, so light at x 103 has to come from blurring.
    const int dark = redAt({103, 100});
    placeCentred(guide, guide->clippingView(), 9);
    EXPECT_GT(redAt({103, 100}), dark + 5);
}

TEST(GuideLayout, TheTextGoesBelowTheOutlineUnlessItWouldNotFit) {
    // An outline of 100 around y 300 reaches down to 200, and step 1 starts its text at 190. Three
    // lines of 36 leave 82 below them; four would leave 46 and go above instead, with their foot
    // at 460 and their top at 604.
    const struct {
        int step;
        float y;
        int lines;
        float top;
    } cases[] = {
        {1, 300, 3, 190}, {1, 300, 4, 460 + 4 * 36}, {1000003, 300, 3, 230}, {1, 600, 12, 490}, {1, 800, 3, 680}};
    for (const auto& c : cases)
        EXPECT_EQ(guide::placeText(c.step, {{0, c.y}, 100}, c.lines, 36, {640, 1136}).top, c.top)
            << c.y << ' ' << c.lines;
}

TEST(GuideLayout, ShortTextsAreCentredByTheirLongestLine) {
    // The ten letters of the second line count, not the three of the first. The result fits 6 for
    // each letter short of 45, as do the 24 for 41 letters; at 42 the shift drops to 0.
    EXPECT_EQ(guide::centringShift(1, "abc\n0123456789", LANGUAGE_ENGLISH), 210);
    EXPECT_EQ(guide::centringShift(1, std::string(41, 'a'), LANGUAGE_GERMAN), 24);
    EXPECT_EQ(guide::centringShift(1, std::string(42, 'a'), LANGUAGE_ENGLISH), 0);
    EXPECT_FLOAT_EQ(guide::centringShift(1, "点击地面", LANGUAGE_CHINESE), 13 * 14.8f);
    EXPECT_EQ(guide::centringShift(1, "点击地面", LANGUAGE_JAPANESE), 300);
    EXPECT_EQ(guide::centringShift(1000029, "даа", LANGUAGE_RUSSIAN), 43 * 6 - 60);
}

}  // namespace
