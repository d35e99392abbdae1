/*
 * Checks the views that GameController puts on screen: the lock, the notices, the paper note, the
 * slider row and the shrinking of labels. The fixture shows an empty scene first, then each test
 * triggers a view, lets the driver pass time or tap, and looks at which nodes, texts or pictures
 * are shown. Counting nodes by type is how the tests tell one box from two.
 */
#include "Layer/common/CommonControlSliderCell.h"
#include "Layer/common/LockViewLayer.h"
#include "Layer/common/TipsLayer.h"
#include "engine/ui/Slider.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "tests/state/StateTest.h"
#include "tests/support/RefusedWrites.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

class StateViews : public StateTest {
protected:
    StateViews() { driver.show(Node::create()); }

    template <class T>
    int countOf() const {
        // The cast also matches classes derived from T, so a specialised box counts as its base.
        return static_cast<int>(
            std::ranges::count_if(driver.shownNodes(), [](Node* node) { return dynamic_cast<T*>(node); }));
    }
};

}  // namespace

TEST_F(StateViews, ThereIsOneLockAndItOutlivesItsScene) {
    game().lockView(true, false);
    // A second lock must join the first instead of adding a layer, and a single unlock then clears
    // it.
    game().lockView(false, false);
    EXPECT_EQ(countOf<LockViewLayer>(), 1);
    game().unLockView();
    EXPECT_EQ(countOf<LockViewLayer>(), 0);

    game().lockView(true, false);
    // The scene changes while the lock is held. The later unlock must still work and leave no
    // pointer behind.
    driver.show(Node::create());
    driver.step(2);
    game().unLockView();
    EXPECT_FALSE(game().lockViewLayer);
}

TEST_F(StateViews, AnEmptyTableRaisesANoticeThatEndsTheGame) {
    EXPECT_FALSE(game().getPlistDictionary("generalConfig.plist").empty());
    EXPECT_EQ(countOf<TipsLayer>(), 0);

    EXPECT_TRUE(game().getPlistDictionary("absent.plist").empty());
    game().showViolationTips();
    ASSERT_EQ(countOf<TipsLayer>(), 1);
    driver.find<TipsLayer>()->okCallback();
    driver.wait(1);
    EXPECT_EQ(driver.getExitStatus(), 0);
}

TEST_F(StateViews, ThePaperNoteIsReplacedFadesOrIsClosed) {
    game().showAboutToExitNode(60);
    // The second note takes the place of the first, so its time starts afresh: it is still seen
    // after 5.5 seconds and gone by 6.
    game().showAboutToExitNode(30);
    EXPECT_FALSE(driver.sees("剩余60分钟"));
    driver.wait(5.5f);
    EXPECT_TRUE(driver.sees("剩余30分钟"));
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("ui_tips_paper.png"));

    game().showAboutToExitNode(5);
    ASSERT_TRUE(driver.tap(TipsLayer::kClosePicture));
    EXPECT_FALSE(driver.sees("ui_tips_paper.png"));
}

TEST_F(StateViews, TheLastPlayTimeBoxComesOnce) {
    game().showItsGameTime(true);
    game().showItsGameTime(false);
    ASSERT_EQ(countOf<TipsLayer>(), 1);
    EXPECT_TRUE(driver.sees("超过一个半小时"));
    driver.find<TipsLayer>()->okCallback();
    driver.wait(1);
    EXPECT_TRUE(driver.getExitStatus());
}

TEST_F(StateViews, ARunThatTheSaveRefusedBeforeTheLastPlayTimeBoxIsToldOverIt) {
    game().currentScene = GameScene::Dungeon;
    const RefusedRunCommits refused;
    // The refused commit puts the not-saved notice over the last box. The first OK must close only
    // that notice, and the second one ends the game, so the player learns of the loss before
    // leaving.
    game().showItsGameTime(true);
    EXPECT_EQ(refused.asked, 1);
    ASSERT_EQ(countOf<TipsLayer>(), 2);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(1);
    EXPECT_FALSE(driver.sees(localText(kNotSavedText)));
    EXPECT_TRUE(driver.sees("超过一个半小时"));
    EXPECT_FALSE(driver.getExitStatus());
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    driver.wait(1);
    EXPECT_TRUE(driver.getExitStatus());
    game().currentScene = GameScene::Town;
}

TEST_F(StateViews, TheSliderButtonsStayBetweenOneAndTheMaximum) {
    std::vector<int> heard;
    Node* row =
        place(runningScene(), GameController::createControlSlider(0, 2, [&](int value) { heard.push_back(value); }),
              windowCentre());
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.tap("ui_btn_donate_plus.png"));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(driver.tap("ui_btn_donate_reduce.png"));
    // Six taps give four calls, and none goes below 1 or above the maximum of 2, even though the
    // row is made with 0.
    EXPECT_EQ(heard, (std::vector{1, 2, 2, 1}));

    heard.clear();
    Slider* slider = row->getChildByName<CommonControlSliderCell>("ccsCell")->getSlider();
    // Set directly, the slider can reach the 0 that its buttons do not: 0.49 is heard as 0 and 0.5
    // as 1.
    for (const float value : {0.49f, 0.5f}) slider->setValue(value);
    EXPECT_EQ(heard, (std::vector{0, 1}));
}

TEST_F(StateViews, OnlyALabelTooLargeForItsAreaIsShrunk) {
    Label* label = textLabel("The quick brown fox jumps over the lazy dog and far beyond the hills");
    const Size natural = label->getContentSize();
    EXPECT_FALSE(GameController::adapterLabelView(label, {natural.width + 1, natural.height}));
    EXPECT_EQ(label->getScale(), 1);

    // The area is 200 * width * height / 800, a quarter of the text's own. The scale follows the
    // square root of that ratio, 0.5, and a further 0.9 leaves a margin, so 0.45 is expected.
    EXPECT_TRUE(GameController::adapterLabelView(label, {200, natural.width * natural.height / 800}));
    EXPECT_EQ(label->getMaxLineWidth(), 228);
    EXPECT_NEAR(label->getScale(), 0.5f * 0.9f, 0.001f);
}
