/*
 * Opens packages from the bag, some with fixed contents and some that let the player choose, and
 * counts what leaves and enters the bag. The use helper puts the packages in the bag and brings up
 * the amount dialog; kOpen confirms the amount, and a choice package then shows a second screen
 * that ends with kTake. Tests that stop before the last step check that no package was used.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "tests/Layer/workshops/WorkshopTest.h"
#include "tests/support/driver/Script.h"

using namespace engine;

namespace {

class Packages : public WorkshopTest<TownTest> {
protected:
    static constexpr int kChoosersBox = 90290, kTravellersPack = 90300;
    static constexpr int kHealing = 90031, kMana = 90041, kPick = 90020;
    static constexpr const char* kOpen = "ui_toolpackage_btn_determine_02.png";
    static constexpr const char* kTake = "ui_toolpackage_btn_determine.png";

    // Starts the dialog through the goods itself, without the bag screen. The dialog begins at
    // one, so choosing 3 takes two presses of the plus.
    void use(int packageId, int held, int chosen) {
        gain(packageId, held, true)->use({}, false);
        for (int i = 1; i < chosen; ++i) press("ui_btn_donate_plus.png");
    }

    /// Rows count from the top; the last of the three is in front.
    static std::string plus(int row) { return fmt::format("ui_toolpackage_plus.png#{}", 3 - row); }
    static std::string minus(int row) { return fmt::format("ui_toolpackage_less.png#{}", 3 - row); }
};

// Opening three of five leaves two. The contents come once for each package: 3 potions and 200
// gold, so 9 potions and 600 gold in all.
TEST_F(Packages, AFixedPackageGivesItsContentsForEachOneOpened) {
    const int gold = game().getGold(kNormal);
    const int potions = stackSize(kPotion, true);
    use(kTravellersPack, 5, 3);
    press(kOpen);
    EXPECT_FALSE(driver.sees("ToolPackageLayer"));
    EXPECT_EQ(stackSize(kTravellersPack, true), 2);
    EXPECT_EQ(stackSize(kPotion, true), potions + 9);
    EXPECT_EQ(game().getGold(kNormal), gold + 600);
}

TEST_F(Packages, AFullBagOrATapOutsideUsesNone) {
    // The package goes in before the bag is filled, as it needs room itself. The full bag is
    // therefore met when kOpen is pressed, which has to leave the dialog open.
    use(kTravellersPack, 1, 2);
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    press(kOpen);
    EXPECT_TRUE(driver.sees("ToolPackageLayer"));
    driver.tap(kOnBag);
    EXPECT_FALSE(driver.sees("ToolPackageLayer"));
    EXPECT_EQ(stackSize(kTravellersPack, true), 1);
}

TEST_F(Packages, AChoicePackageWantsExactlyOnePickForEachOneOpened) {
    // Three of the four boxes are to be opened, so three picks are needed and one box stays in the
    // bag.
    use(kChoosersBox, 4, 3);
    press(kOpen);
    // The minus comes while its row is still at zero and must change nothing; the two pluses then
    // make two picks of the first row.
    for (const std::string& sign : {minus(1), plus(0), plus(0)}) press(sign);
    // A touch that moves 12 on the plus is a drag and must not count as a pick. With two picks for
    // three boxes the take button stays hidden.
    driver.drag(placeOf(plus(1)), placeOf(plus(1)) + Vec2{0, 12});
    driver.wait(1);
    EXPECT_FALSE(driver.sees(kTake));
    // The plus on the last row makes the third pick. The one after it has no pick left to spend,
    // so the middle row stays at zero: the result is 4 healing from two picks, no mana and one
    // pick tool.
    for (const std::string& sign : {plus(2), plus(1)}) press(sign);

    press(kTake);
    EXPECT_EQ((std::array{stackSize(kHealing, true), stackSize(kMana, true), stackSize(kPick, true)}),
              (std::array{4, 0, 1}));
    EXPECT_EQ(stackSize(kChoosersBox, true), 1);
    EXPECT_FALSE(driver.sees("ToolPackageSelectLayer"));
}

TEST_F(Packages, PuttingTheChoiceOffUsesNone) {
    use(kChoosersBox, 1, 1);
    press(kOpen);
    press(plus(0));
    press("ui_toolpackage_btn_next.png");
    EXPECT_FALSE(driver.sees("ToolPackageSelectLayer"));
    EXPECT_EQ(stackSize(kChoosersBox, true), 1);
    EXPECT_FALSE(held(kHealing));
}

TEST_F(Packages, ADoubleTapInTheBagOpensOneAndTheGridFollows) {
    gain(kTravellersPack, 1, true);
    press("ui_icon_package.png");
    driver.wait(1);
    // The place is empty when the grid does not show the pack, so it is asserted before it is
    // used. Both taps go to the same place with no wait between them.
    const std::optional<Vec2> cell = inGrid(kTravellersPack);
    ASSERT_TRUE(cell);
    driver.tap(*cell);
    driver.tap(*cell);
    ASSERT_TRUE(driver.until(kOpen));
    press(kOpen);
    driver.wait(0.5f);
    EXPECT_EQ(stackSize(kTravellersPack, true), 0);
    EXPECT_FALSE(inGrid(kTravellersPack));
}

// The first drag comes down inside and leaves the screen open. The second comes down outside and
// sets the mark, and the third repeats the first but now closes the screen. Closing in this way
// uses no box.
TEST_F(Packages, TheChoiceStaysReadyToCloseAfterATouchThatCameDownOutsideIt) {
    use(kChoosersBox, 1, 1);
    press(kOpen);
    ASSERT_TRUE(driver.sees("ToolPackageSelectLayer"));
    // The edge is measured from the panel's picture in world space, so the drags follow the panel
    // wherever it stands.
    const Rect panel = driver.find("ui_toolpackage_bg.png")->getWorldBoundingBox();
    const float left = panel.minX(), middle = panel.centre().y;
    driver.drag({left + 5, middle}, {left - 2, middle});
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees("ToolPackageSelectLayer")) << "came down inside";
    driver.drag({left - 5, middle}, {left + 3, middle});
    driver.wait(0.5f);
    ASSERT_TRUE(driver.sees("ToolPackageSelectLayer")) << "lifted inside";
    driver.drag({left + 5, middle}, {left - 2, middle});
    driver.wait(0.5f);
    EXPECT_FALSE(driver.sees("ToolPackageSelectLayer")) << "the mark still stood";
    EXPECT_EQ(stackSize(kChoosersBox, true), 1) << "nothing was used";
}

}  // namespace

TEST_F(Packages, TheDriverPutsPackagesInTheBagAndOpensThemOnToTheChoice) {
    // Runs one line of the driver's script. An empty answer means success; otherwise the text that
    // the script printed comes back, so a failing check shows the reason.
    const auto play = [this](const std::string& line) {
        std::istringstream script(line);
        std::ostringstream out;
        return runScript(driver, script, out) ? std::string() : out.str();
    };
    EXPECT_THAT(play("open ToolPackageLayer 90031"), testing::HasSubstr("those goods are no package"));
    EXPECT_THAT(play("open ToolPackageSelectLayer 90300"), testing::HasSubstr("that package holds no choice"));
    // The refused line must fail before it puts anything in the bag, although it names a real
    // package.
    EXPECT_FALSE(held(kTravellersPack));

    EXPECT_EQ(play("open ToolPackageSelectLayer 90290"), "");
    EXPECT_TRUE(driver.sees("ToolPackageSelectLayer"));
    // The script puts three packages in the bag. Opening one of the travellers' packs further down
    // therefore leaves two.
    EXPECT_EQ(stackSize(kChoosersBox, true), 3);
    driver.tap(kOnBag);
    EXPECT_EQ(play("open ToolPackageLayer 90300"), "");
    EXPECT_TRUE(driver.sees("ToolPackageLayer"));
    press(kOpen);
    EXPECT_EQ(stackSize(kTravellersPack, true), 2) << "opened as from the bag";
}
