/*
 * Presses Back over the screens that can cover a dungeon run and checks which layers close and
 * which stay. Each case opens a screen, lists what must remain and what must be gone after the
 * press, and may add a step that clears away the rest. The cases of one test share a single run,
 * so each has to leave the hero free for the next. The quit question's text goes along with the
 * cases because a press meant for a covering screen must not reach the run below.
 */
#include <functional>
#include <string>
#include <vector>

#include "Layer/common/HelperLayer.h"
#include "Layer/common/TipsLayer.h"
#include "foundation/Screens.h"
#include "foundation/Text.h"
#include "tests/support/BackCases.h"
#include "tests/support/DungeonTest.h"
#include "tests/support/driver/Setups.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

/// "Leave the dungeon and return to the title?"
constexpr int kQuitToTitleText = 700009;
constexpr int kFirstCard = 1001;

class DungeonBack : public DungeonTest {
protected:
    DungeonBack() { enterRoom(); }

    // A fatal assertion ends just this method, not the case that called it. The wait gives the met
    // screen time to arrive before the case goes on.
    void meet(setups::Failure (*meeting)(Driver&)) {
        const setups::Failure failure = meeting(driver);
        ASSERT_FALSE(failure) << *failure;
        driver.wait(1.5f);
    }
};

}  // namespace

TEST_F(DungeonBack, OneBackDoesWhatTheFrontScreenSaysAndTheRunAsksToEndOnlyWithNothingOverIt) {
    const std::vector<BackCase> cases = {
        {"the merchant", [&] { meet(setups::meetMerchant); }, {}, {"TolmShopLayer"}},
        {"the merchant's junk sale",
         [&] {
             meet(setups::meetMerchant);
             ASSERT_TRUE(driver.tap("ui_btn_equipment_sellrubbishl.png"));
         },
         {"TolmShopLayer"},
         {"ShopDialogLayer"},
         [&] { driver.back(); }},
        {"the explorer", [&] { meet(setups::meetExplorer); }, {}, {"ExplorerLayer"}},
        {"a question over the relic",
         [&] {
             meet(setups::meetRelic);
             TipsLayer::ask("A question", [] {});
         },
         {"RelicLayer"},
         {"A question"},
         [&] {
             // The first Back took the question alone. This one closes the relic, and the wait
             // lets it go before the check.
             driver.back();
             driver.wait(1);
             EXPECT_FALSE(driver.sees("RelicLayer")) << "the next Back is the relic's";
         }},
        {"the bag", [&] { screens().openBag(&screen(), zorder::kScreen); }, {}, {"BagRootLayer"}},
        {"a note over the bag",
         [&] {
             screens().openBag(&screen(), zorder::kScreen);
             driver.wait(1);
             TipsLayer::tell("A note");
         },
         {"BagRootLayer", "A note"},
         {},
         [&] {
             // Back leaves the note standing, so its own button has to answer it before another
             // Back can close the bag.
             ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
             driver.back();
         }},
        {"a help over the bag",
         [&] {
             screens().openBag(&screen(), zorder::kScreen);
             driver.wait(1);
             HelperLayer::open(HELPER_LAYER_TYPE::Tasks);
         },
         {"BagRootLayer", "HelperLayer"},
         {},
         [&] {
             // The help also outlasts Back. The tap closes it, and the Back below is then the
             // bag's.
             driver.tap(Vec2{20, 20});
             driver.wait(0.5f);
             driver.back();
         }},
        {"a monster's box",
         [&] {
             putMonster({9, 7});
             driver.wait(0.5f);
             driver.hold(pointOf({9, 7}), 0.6f);
         },
         {},
         {"MonsterBoxLayer"}},
        {"a card found",
         [&] { screens().openMonsterCard(kFirstCard, {}); },
         {"GetMonsterCardLayer"},
         {},
         [&] { driver.find("GetMonsterCardLayer")->removeFromParent(); }},
    };
    // A closed screen frees the hero a moment later.
    pressBackOnEach(driver, cases, localText(kQuitToTitleText), [this] { driver.wait(2.5f); });
    // A fatal failure inside the helper returns from the helper only. Without this line the last
    // check would run over whatever screen was left open.
    if (HasFatalFailure()) return;
    driver.back();
    EXPECT_TRUE(driver.until(localText(kQuitToTitleText), 1)) << "with nothing over it the run asks";
}

TEST_F(DungeonBack, ASecondBackWhileAScreenSlidesOutGoesNoFurther) {
    const std::vector<BackCase> cases = {
        {"the merchant", [&] { meet(setups::meetMerchant); }, {}, {"TolmShopLayer"}},
        {"the explorer", [&] { meet(setups::meetExplorer); }, {}, {"ExplorerLayer"}},
        {"the enchanter", [&] { meet(setups::meetEnchanter); }, {}, {"EnchantmentLayer"}},
        {"the golden touch", [&] { meet(setups::meetGoldenToucher); }, {}, {"GoldenTouchLayer"}},
    };
    // The closing 2 asks for two presses per case, the second while the screen is still on its way
    // out.
    pressBackOnEach(
        driver, cases, localText(kQuitToTitleText), [this] { driver.wait(2.5f); }, 2);
}
