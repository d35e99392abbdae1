// The drop popup, the root screen with its card list, and the card book, by touches.

#include "Layer/cards/GetMonsterCardLayer.h"
#include "Layer/cards/MonsterCardBookRefineLayer.h"
#include "Layer/cards/MonsterCardLayer.h"
#include "Layer/cards/MonsterCardRootLayer.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "tests/Layer/cards/CardScreensTest.h"

using namespace engine;
using namespace sample;

namespace {

// Heights of the children that carry an attribute label, in child order; the banner must not be
// null.
std::vector<float> linesOf(const Node* banner) {
    std::vector<float> heights;
    for (const auto& child : banner->getChildren()) {
        if (child->getChildByName("attrLabel")) heights.push_back(child->getPositionY());
    }
    return heights;
}

TEST_F(CardScreens, TheDropPopupShowsTheCardsLinesAndClosesOnlyByItsButton) {
    EXPECT_TRUE(cards().addCardDataByCardId(kDemonCard));
    int closed = 0;
    auto* popup = GetMonsterCardLayer::create(kDemonCard, [&] { ++closed; });
    present(popup);
    driver.step(2);
    EXPECT_TRUE(driver.sees(localText(560021)));
    EXPECT_TRUE(driver.sees(localText(5620000 + kDemonCard)));
    const Node* banner = driver.find("ui_tips_banner.png");
    // Stops here if the popup has no banner, as linesOf() would follow the null pointer.
    ASSERT_TRUE(banner);
    const std::vector<float> lines = linesOf(banner);
    ASSERT_EQ(lines.size(), 3u);
    // The first line minus the second is plus 25, so the lines run from top to bottom at even
    // distance.
    EXPECT_FLOAT_EQ(lines[0] - lines[1], 25);
    EXPECT_FLOAT_EQ(lines[1] - lines[2], 25);

    // One tap beside the popup and one on its middle: neither may close it or reach the stage
    // behind.
    driver.tap(Vec2{20, 20});
    driver.tap(windowCentre());
    EXPECT_TRUE(driver.sees("GetMonsterCardLayer"));
    EXPECT_EQ(stageTaps, 0);
    ASSERT_TRUE(driver.tap("ui_tips_btn_ok.png"));
    driver.step(2);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(driver.sees("GetMonsterCardLayer"));
}

TEST_F(CardScreens, TheRootOpensOnTheCardListAndItsCloseClearsTheNewMarks) {
    // A card just added counts as new; closing the root screen must clear that mark.
    EXPECT_TRUE(cards().addCardDataByCardId(kMouseCard));
    present(MonsterCardRootLayer::create());
    driver.step(2);
    ASSERT_TRUE(driver.find<MonsterCardLayer>());
    EXPECT_TRUE(driver.sees("banner_itemlist_newitem.png"));
    EXPECT_TRUE(driver.sees(localText(512009)) && driver.sees(localText(513077)));

    ASSERT_TRUE(driver.tap("ui_card_label_deck_normal.png"));
    EXPECT_TRUE(driver.sees(localText(560004)) && driver.sees(localText(560005)) && driver.sees(localText(560006)));
    EXPECT_FALSE(driver.sees(localText(560003))) << "no deck is complete";

    // Changed while the screen is open, so the bar has to follow without being built again.
    setGold(1234);
    EXPECT_TRUE(driver.sees("1234")) << "the currency bar follows the gold";
    // Changes the page inside the root: the list goes and the mosaic takes its place, while the
    // root stays until its own close button is tapped.
    ASSERT_TRUE(driver.tap("ui_card_btn_mosaic.png"));
    EXPECT_FALSE(driver.find<MonsterCardLayer>());
    EXPECT_TRUE(driver.sees("MonsterCardMosaicLayer"));
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
    driver.step(2);
    EXPECT_FALSE(driver.sees("MonsterCardRootLayer"));
    EXPECT_FALSE(cards().getHaveCardDataById(kMouseCard)->isNew);
}

TEST_F(CardScreens, ARefineFillsTheBookUntilItsKindIsUsedUp) {
    present(MonsterCardBookRefineLayer::create());
    driver.step(2);
    EXPECT_TRUE(driver.sees("0/30"));
    EXPECT_TRUE(driver.sees(localText(560027, 2))) << "level 2 opens two mosaic slots";
    EXPECT_FALSE(driver.sees(localText(560026, 1))) << "and no casting slot";
    // Too little for one refine: the box must say so and the book must gain no experience.
    setGold(50);
    ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_02.png"));
    EXPECT_EQ(answerBox(), localText(kTooLittleGoldText));
    EXPECT_EQ(cards().cardBookExp, 0);

    setGold(100'000);
    // Gold for the whole loop is set once. Ten refines use up the gold kind, whose counter then
    // reads 0/10, while the diamond kind keeps its own 10/10.
    for (int refine = 1; refine <= 10; ++refine) {
        ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_02.png")) << refine;
        driver.step(2);
    }
    EXPECT_EQ(cards().ordinaryNumber, 10);
    EXPECT_TRUE(driver.sees("0/10")) << "no gold refine is left";
    EXPECT_TRUE(driver.sees("10/10")) << "every diamond refine is";
    EXPECT_GE(cards().cardBookLevel, 2);
    // The tap succeeds because the picture is still there, yet the counter must stay at 10.
    ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_02.png"));
    EXPECT_EQ(cards().ordinaryNumber, 10) << "the grey picture does nothing";

    setDiamonds(0);
    ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_01.png"));
    EXPECT_EQ(answerBox(false), localText(kTooFewDiamondsText));
    driver.tap(Vec2{320, 40});
    driver.step(2);
    EXPECT_FALSE(driver.sees("MonsterCardBookRefineLayer")) << "a tap outside closes it";
}

}  // namespace
