/*
 * Checks message boxes, floating tips and pop-up screens by what a player does to them: tapping
 * their buttons, touching beside them, dragging and pressing back. Two questions run through the
 * tests: what closes a box or screen, and whether the touch or key also reaches what lies beneath.
 * The count of taps on the stage answers the second for touches. Tests that go through several
 * boxes close each one before the next, so that a search finds the right one.
 */
#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsFlutterManager.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "engine/core/Value.h"
#include "tests/Layer/ScreenTest.h"

using namespace engine;

namespace {

using MessageBox = ScreenTest;
using FloatingTips = ScreenTest;
using Popups = ScreenTest;

TEST_F(MessageBox, BlocksTheScreenUntilAButtonHasRunItsHandler) {
    std::string answer;
    TipsLayer::ask(
        "Sure?", [&] { answer += "yes"; }, [&] { answer += "no"; });
    // The same point is tapped before and after the answer: the first tap is swallowed by the box,
    // and the second reaches the stage because the box has gone.
    driver.tap(Vec2{20, 20});
    EXPECT_EQ(stageTaps, 0);
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_EQ(answer, "yes");
    driver.tap(Vec2{20, 20});
    EXPECT_EQ(stageTaps, 1);
}

TEST_F(MessageBox, BackCancelsOnlyAPlainTwoButtonBox) {
    // Each case alters a plain two-button box and tells whether back still cancels it. Showing a
    // single button, swapping the button pictures or shielding the key is each enough to stop
    // that.
    const std::pair<std::function<void(TipsLayer*)>, bool> cases[] = {
        {[](TipsLayer*) {}, true},
        {[](TipsLayer* box) { box->setBtVisible(TipsLayer::kOkButton); }, false},
        {[](TipsLayer* box) { box->switchBtImage(TipsLayer::enumBtImage::GoRefuse); }, false},
        {[](TipsLayer* box) { box->setShieldBackStatus(true); }, false},
    };
    for (const auto& [adjust, closes] : cases) {
        bool cancelled = false;
        // The reference keeps the box alive after back has closed it, so that its parent can still
        // be read.
        const RefPtr<TipsLayer> box = TipsLayer::createNormal("Sure?", "", {}, [&] { cancelled = true; });
        adjust(box);
        box->show();
        driver.back();
        EXPECT_EQ(cancelled, closes);
        EXPECT_EQ(box->getParent() == nullptr, closes);
        box->exitTips();
    }
}

TEST_F(MessageBox, ShrinksAroundAShortMessage) {
    // The banner grows with the number of lines, from 0.55 for one to its full height for five. A
    // title takes room as well, so one line under a title needs 0.85 and two already need the full
    // height.
    const std::tuple<const char*, const char*, float> cases[] = {{"a", "", 0.55f},
                                                                 {"a\nb\nc", "", 0.75f},
                                                                 {"a\nb\nc\nd\ne", "", 1},
                                                                 {"a", "Title", 0.85f},
                                                                 {"a\nb", "Title", 1}};
    for (const auto& [text, title, scale] : cases) {
        TipsLayer* box = TipsLayer::createSingle(text, title, {});
        box->show();
        EXPECT_FLOAT_EQ(driver.find("ui_tips_banner.png")->getScaleY(), scale) << text << title;
        box->exitTips();
    }
}

TEST_F(MessageBox, WaitingTextCountsUpToThreeDots) {
    TipsLayer::createProgress("521189")->show();
    // The text changes every 0.2 s. Starting 0.1 s in puts each look in the middle of a step, at
    // 0.1, 0.3, 0.5 s and so on; the fifth look finds the dots back at none.
    driver.wait(0.1f);
    for (const char* dots : {"", ".", "..", "...", ""}) {
        EXPECT_EQ(driver.find("Please wait")->describe(), std::string("Please wait") + dots);
        driver.wait(0.2f);
    }
}

TEST_F(MessageBox, RewardListsKnownCurrenciesAndScrollsManyGoods) {
    using enum TIPS_CURRENCY_TYPE;
    // The type 11 is no known currency, so it is left out together with its amount of 9. Gold
    // stands left of the hammers although it is passed after them.
    TipsLayer::createNewProductShotNotFull(looseItems(20), {Hammer, TIPS_CURRENCY_TYPE{11}, Gold}, {3, 9, 50}, {})
        ->show();
    EXPECT_EQ(placeOf("symbol_gaming_money.png").x, 200);
    EXPECT_EQ(placeOf("symbol_hammer.png").x, 325);
    EXPECT_FALSE(driver.sees("x9"));
    EXPECT_TRUE(driver.sees("ui_tips_banner_01.png"));
    // The twenty goods take four rows of 77, which is 308 in a window 175 high. The offset of 175
    // - 308 = -133 shows the top row first.
    EXPECT_EQ(driver.find<ScrollView>()->getContentOffset().y, 175 - 4 * 77);
}

TEST_F(MessageBox, FullBagOffersDiscardingOnlyWithAHandlerAndIgnoresBack) {
    bool discarded = false;
    TipsLayer::createProductShotFull(looseItems(2), 0, 0, {}, [&] { discarded = true; })->show();
    driver.back();
    EXPECT_FALSE(discarded);
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    EXPECT_TRUE(discarded);

    // With no handler for discarding, the box has a plain confirm button in its place. The check
    // for the discard picture also shows that the first box has closed.
    TipsLayer::createProductShotFull(looseItems(2), 0, 0, {}, {})->show();
    EXPECT_TRUE(driver.sees(TipsLayer::kOkPicture));
    EXPECT_FALSE(driver.sees(TipsLayer::kDiscardPicture));
}

TEST_F(FloatingTips, ANewOneReplacesTheOldAndLeavesByItself) {
    floatingTip("first");
    driver.wait(1);
    // The second tip starts one second after the first and takes its place at once. It is still up
    // after 1 s of its own and gone, with its node, after 2.6 s.
    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Gold, 0, 77);
    EXPECT_FALSE(driver.sees("first"));
    driver.wait(1);
    EXPECT_TRUE(driver.sees("77"));
    driver.wait(1.6f);
    EXPECT_EQ(runningScene()->getChildByName(TipsFlutterManager::kNodeName), nullptr);
}

TEST_F(FloatingTips, ABuffWritesEachLineInItsFormatAndAnUnknownOneShowsNothing) {
    const auto list = [](std::initializer_list<int> numbers) {
        Value values = Value::list();
        for (const int number : numbers) values.append(number);
        return values;
    };
    Value buff = Value::map();
    buff.set("icon", "symbol_ore.png");
    // The three lists run side by side: the first entries make the first line, and so on. Type 1
    // writes a minus sign, type 2 a plus and a percent sign, and type 3 the bare number.
    buff.set("target_des", list({700020, 700020, 700020}));
    buff.set("target_value", list({0, 7, 9}));
    buff.set("des_type", list({1, 2, 3}));
    Value buffs = Value::map();
    buffs.set("5", buff);
    game().tolmEventBuffConfig = Table::of(buffs);

    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, 5, 0);
    driver.wait(0.6f);
    EXPECT_TRUE(driver.sees(localText(700020, "  -0  ")));
    EXPECT_TRUE(driver.sees(localText(700020, "  +7%  ")));
    EXPECT_TRUE(driver.sees(localText(700020, 9)));

    // Buff 6 is not in the table. The request still takes down the tip of buff 5, which was on
    // show a moment ago, and puts nothing in its place.
    TipsFlutterManager::getInstance()->addNormal(TipsFlutterType::Buff, 6, 0);
    EXPECT_EQ(runningScene()->getChildByName(TipsFlutterManager::kNodeName), nullptr);
}

TEST_F(Popups, HelpClosesOnlyOnATapOutside) {
    HelperLayer::open(HELPER_LAYER_TYPE::Tasks);
    driver.wait(0.3f);
    // A tap inside, a drag outside and the back key are tried in turn, and none of them may close
    // the help.
    driver.tap(windowCentre());
    driver.drag({20, 20}, {20, 60});
    driver.back();
    driver.wait(0.3f);
    EXPECT_NE(driver.find<HelperLayer>(), nullptr);

    driver.tap(Vec2{20, 20});
    driver.wait(0.3f);
    EXPECT_EQ(driver.find<HelperLayer>(), nullptr);
    // The tap that closed the help is used up by it and does not count as one on the stage.
    EXPECT_EQ(stageTaps, 0);
}

TEST_F(Popups, HelpStaysReadyToCloseAfterATouchThatCameDownOutside) {
    HelperLayer::open(HELPER_LAYER_TYPE::Tasks);
    driver.wait(0.3f);
    // The edge that decides lies 30 points inside the left side of the background picture.
    const float left = windowCentre().x - driver.find("ui_tips_help_bg.png")->getContentSize().width / 2 + 30;
    const float middle = windowCentre().y;
    driver.drag({left - 5, middle}, {left + 3, middle});
    driver.wait(0.3f);
    ASSERT_NE(driver.find<HelperLayer>(), nullptr) << "lifted inside";
    // Lifted outside after coming down inside, this touch closes the help by the mark that the
    // touch before it left, so the order of the two drags matters.
    driver.drag({left + 5, middle}, {left - 2, middle});
    driver.wait(0.3f);
    EXPECT_EQ(driver.find<HelperLayer>(), nullptr) << "the mark still stood";
}

TEST_F(Popups, OneBackClosesTheFrontScreenAlone) {
    // The references keep both screens alive once they are closed, so that their parents can be
    // read.
    const RefPtr<BaseLayer> below = makeWithInit<BaseLayer>();
    const RefPtr<BaseLayer> above = makeWithInit<BaseLayer>();
    present(below.get());
    present(above.get());
    driver.back();
    EXPECT_FALSE(above->getParent());
    EXPECT_TRUE(below->getParent()) << "a screen that closes on the key keeps it too";
    driver.back();
    EXPECT_FALSE(below->getParent());
}

TEST_F(Popups, AScreenThatStaysOnBackKeepsItFromTheScreensBeneath) {
    const RefPtr<BaseLayer> below = makeWithInit<BaseLayer>();
    present(below.get());
    const RefPtr<TipsLayer> box = TipsLayer::createSingle("A note", "", {});
    box->show();
    driver.back();
    EXPECT_TRUE(box->getParent()) << "a box with one button stays";
    EXPECT_TRUE(below->getParent()) << "and so does what lies beneath it";

    // The hidden box still has its parent; being invisible is enough for the key to pass it and
    // close the screen beneath.
    box->setVisible(false);
    driver.back();
    EXPECT_FALSE(below->getParent()) << "a hidden screen stands over nothing";
}

TEST_F(Popups, BackIsTheWayOutOfALock) {
    game().lockView(true, true);
    driver.tap(Vec2{20, 20});
    EXPECT_EQ(stageTaps, 0);
    // Back lifts the lock itself: the same tap that was swallowed before now reaches the stage.
    driver.back();
    driver.tap(Vec2{20, 20});
    EXPECT_EQ(stageTaps, 1);
    game().unLockView();
}

}  // namespace
