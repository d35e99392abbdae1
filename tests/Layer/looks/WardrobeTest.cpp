/*
 * Opens the wardrobe for a player who owns one festival coat and checks its filter, trying on and
 * wearing, the part tabs, the guide and touches at the panel's edge. The guide steps are finished
 * in the constructor, so the guide stays out of the way until one test reopens two of them.
 * Closing the layer is part of several checks: the filter settings are read after it, and a
 * costume that was changed but not worn is dropped by it.
 */
#include "Layer/guide/NoviceGuideLayer.h"
#include "Layer/looks/FashionLayer.h"
#include "foundation/DataController.h"
#include "managers/looks/FashionManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/GuideSteps.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFestivalVoucher = 90280;

/// The wardrobe over an empty stage, for a player who owns the festival coat.
class Wardrobe : public InventoryTest {
protected:
    Wardrobe() {
        loadGoodsSheets();
        finishEveryGuideStep();
        wardrobe().updateTable();
        // The voucher's number goes in as text. The coat it unlocks is the costume 3102 that the
        // tests below try on.
        EXPECT_TRUE(wardrobe().unlockBuyFahion(std::to_string(kFestivalVoucher)));
        driver.show(ColorLayer::create({40, 44, 60}));
    }

    static FashionManager& wardrobe() { return *FashionManager::getInstance(); }

    FashionLayer* open() {
        FashionLayer* screen = present(FashionLayer::create());
        driver.wait(0.5f);
        return screen;
    }

    void close() {
        // This point near the bottom of the window lies outside the panel, so the wardrobe closes
        // as it does for a player who taps beside it.
        driver.tap(Vec2{320, 15});
        driver.wait(0.5f);
        ASSERT_FALSE(driver.sees("FashionLayer"));
    }

    /// Which of the five marks show, in the order golden, orange, costume, owned, for sale.
    std::string marks() const {
        std::string shown;
        for (const char* hook : {"goldenHookSp", "orangeHookSp", "fashionHookSp", "ownedHookSp", "notOwnedHookSp"})
            shown += driver.sees(hook) ? '1' : '0';
        return shown;
    }
};

TEST_F(Wardrobe, TheFilterKeepsAChoiceOfEachKindAndTheOwnedWhileOnlyTheyCanShow) {
    FashionLayer* screen = open();
    ASSERT_TRUE(driver.tap("ui_transmogrify_quality_bg1.png"));
    ASSERT_TRUE(driver.tap("ui_transmogrify_have_bg1.png"));
    ASSERT_EQ(marks(), "11111");

    // Each pair holds a click and the five marks expected after it. The second and fifth clicks
    // would remove the last mark of their kind and are refused. Turning gold on again also brings
    // the owned mark back: 00101 becomes 10111.
    const std::pair<const char*, const char*> steps[] = {
        {"ClickOwned", "11101"},   {"ClickNotOwned", "11101"}, {"ClickGold", "01101"},   {"ClickOrange", "00101"},
        {"ClickFashion", "00101"}, {"ClickGold", "10111"},     {"ClickFashion", "10011"}};
    for (const auto& [command, after] : steps) {
        // Removes the message left by an earlier refusal, so the check below can see only one that
        // this click caused.
        driver.find("TipsFlutterNode") ? driver.find("TipsFlutterNode")->removeFromParent() : void();
        driver.step();
        const std::string before = marks();
        screen->clickFilter(command);
        driver.step();
        EXPECT_EQ(marks(), after) << command;
        // A click that leaves the marks unchanged has to be a refused one, so whether a message is
        // due follows from comparing the marks before and after.
        EXPECT_EQ(driver.sees(localText(521206)), before == after) << command << ": a refusal is told";
    }
    ASSERT_TRUE(driver.tap("ownedHookSp"));
    EXPECT_EQ(marks(), "10011") << "the owned option is greyed while only owned costumes can show";
    EXPECT_TRUE(driver.sees("goldenSp") && !driver.sees("orangeSp") && !driver.sees("fashionSp"));
    EXPECT_FALSE(driver.sees("icon_fashion_1199.png")) << "a costume for sale is of rarity 99";

    close();
    // The stored settings mirror the marks 10011: 1;0;0 for golden, orange and costume, then 1;1
    // for owned and for sale.
    EXPECT_EQ(DataController::getFashionFilterRare(), "1;0;0");
    EXPECT_EQ(DataController::getFashionFilterPossessCondition(), "1;1");
}

TEST_F(Wardrobe, ACostumeIsTriedOnAndOffAndOnlyWearingStoresIt) {
    open();
    ASSERT_TRUE(driver.tap("ui_transmogrify_btn_armor01.png"));
    EXPECT_TRUE(driver.sees("ui_btn_wear_02.png")) << "nothing to wear yet";
    ASSERT_TRUE(driver.tap("icon_fashion_3102.png"));
    EXPECT_TRUE(driver.sees("ui_btn_wear_01.png"));
    EXPECT_TRUE(driver.sees("Festival Coat"));
    ASSERT_TRUE(driver.tap("icon_fashion_3102.png"));
    EXPECT_TRUE(driver.sees("ui_btn_wear_02.png")) << "off again, as stored";

    ASSERT_TRUE(driver.tap("icon_fashion_3102.png"));
    ASSERT_TRUE(driver.tap("ui_btn_wear_01.png"));
    EXPECT_TRUE(driver.sees(localText(521209)));
    EXPECT_TRUE(driver.sees("ui_btn_wear_02.png"));
    // Reads the table again, so the check below is about what was saved and not about what memory
    // still held.
    wardrobe().readSqlData(TOLM_MODE_NORMAL);
    EXPECT_EQ(wardrobe().fashionWears, "3102");

    // Taking the costume off empties the field in memory while the save still holds 3102, which is
    // the value that closing brings back.
    ASSERT_TRUE(driver.tap("ui_transmogrify_btn_delete01.png"));
    EXPECT_EQ(wardrobe().fashionWears, "") << "taken off on the figure";
    close();
    EXPECT_EQ(wardrobe().fashionWears, "3102") << "closing without wearing drops the change";
}

// The quality button both opens and closes its list. The armour tab is tapped with that list open,
// where it must do nothing, and then with the ownership list open, where it must work.
TEST_F(Wardrobe, ThePartTabsWaitWhileTheRarityChoiceIsOpen) {
    open();
    ASSERT_TRUE(driver.tap("ui_transmogrify_quality_bg1.png"));
    ASSERT_TRUE(driver.tap("ui_transmogrify_btn_armor01.png"));
    EXPECT_FALSE(driver.sees("icon_fashion_3102.png"));
    ASSERT_TRUE(driver.tap("ui_transmogrify_quality_bg1.png"));
    ASSERT_TRUE(driver.tap("ui_transmogrify_have_bg1.png"));
    ASSERT_TRUE(driver.tap("ui_transmogrify_btn_armor01.png"));
    EXPECT_TRUE(driver.sees("icon_fashion_3102.png")) << "the ownership choice does not stop them";
}

TEST_F(Wardrobe, TheGuideStartsAtTheFirstStepNotYetSeen) {
    // Reopens two neighbouring steps, so the guide has a choice and must begin at the lower one.
    for (const int step : {1000043, 1000044}) DataController::setIsFinishGuide(step, false);
    open();
    const auto* guide = driver.find<NoviceGuideLayer>();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->getStep(), 1000043);
}

// A touch that begins outside leaves a mark which outlasts its own lift. The first drag ends
// inside and closes nothing, but the next one, from inside to outside, closes the screen because
// of that mark. The same drag on a newly opened screen finds no mark and leaves it open.
TEST_F(Wardrobe, ATouchThatCameDownOutsideThePanelLeavesItReadyToClose) {
    open();
    // The edge is taken at 290 left of the window's centre, and the drags cross it by no more than
    // 5 on either side.
    const float left = windowCentre().x - 320 + 30, middle = windowCentre().y;
    driver.drag({left - 5, middle}, {left + 3, middle});
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees("FashionLayer")) << "lifted inside";
    driver.drag({left + 5, middle}, {left - 2, middle});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("FashionLayer")) << "the mark still stood";

    open();
    driver.drag({left + 5, middle}, {left - 2, middle});
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("FashionLayer")) << "a new screen starts without the mark";
}

}  // namespace
