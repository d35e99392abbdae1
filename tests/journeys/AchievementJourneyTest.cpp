/*
 * Follows achievements and the season pass from the feat to the reward. Counts live in two places:
 * the managers hold the running values, while table_Achievement gets a run's counts when the hero
 * comes home and not when he dies, except for the death itself, which is written at once. The
 * journeys therefore compare both sides before and after the run ends. AchievementJourney plays
 * its floors through Player and collects popup names along the way; FallenHero stages its fights
 * in one room.
 */
#include <set>

#include "Layer/achievements/AchievementLayer.h"
#include "data/GoodsData.h"
#include "engine/core/Clock.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/Inventory.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "tests/support/FightTest.h"
#include "tests/support/Player.h"
#include "tests/support/TownTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFirstKills = 206001, kFirstFloors = 205001, kFirstDeath = 217001;
constexpr int kPassVoucher = 90250;

AchievementManager& achievements() { return *AchievementManager::getInstance(); }
AdventureLicenseManager& pass() { return *AdventureLicenseManager::getInstance(); }

// Reads the table, not the manager. A missing row gives -1, which keeps it apart from an
// achievement whose count is still 0.
int stored(int id) {
    const auto row = sql::firstRow(sql::select("table_Achievement", sql::equals("_achieveId", id)));
    return row ? row->getInt("_achieveCurValue") : -1;
}

class AchievementJourney : public TownTest {
protected:
    /// Remembers the names on the unlock popups shown now.
    void notePopups() {
        // A popup does not stay on screen, so this is called frame by frame and gathers into a
        // set, where seeing the same name again changes nothing.
        for (Node* node : driver.shownNodes()) {
            if (!dynamic_cast<ShowAchieveView*>(node)) continue;
            auto* popup = static_cast<Skeleton*>(node->getChildByTag(AchievementManager::popupTag));
            for (const RefPtr<Node>& text : popup->getSlotNode("text_achievement")->getChildren())
                popups.insert(static_cast<Label*>(text.get())->getText());
        }
    }

    auto onFloor(int floor) {
        // The condition also notes the popups, as it is asked again and again while the player
        // plays; one that came and went on the way would otherwise be missed.
        return [this, floor] {
            notePopups();
            return game().currentScene == GameScene::Dungeon && game().getCurrentFloor() == floor;
        };
    }

    /// Scrolls the achievements by drags until the banner of that name is in view, and taps it.
    testing::AssertionResult choose(const std::string& name) {
        for (int drag = 0; drag < 30; ++drag) {
            const Node* banner = nullptr;
            for (Node* node : driver.shownNodes()) {
                const auto* label = dynamic_cast<Label*>(node);
                // The same name can also stand on an unlock popup, so the label's grandparent must
                // be an entry of the grid.
                if (label && label->getText() == name && dynamic_cast<AchieveView*>(node->getParent()->getParent()))
                    banner = node;
            }
            // The banner's centre and the points 40 above and below it must all lie in the table's
            // view, so one cut off by the edge is scrolled further instead of tapped.
            const auto* table = driver.find<TableView>();
            if (banner && table && table->getViewRect().contains(banner->getWorldBoundingBox().centre()) &&
                table->getViewRect().contains(banner->getWorldBoundingBox().centre() + Vec2{0, 40}) &&
                table->getViewRect().contains(banner->getWorldBoundingBox().centre() - Vec2{0, 40})) {
                // The grid may still be gliding after a drag, so the banner's place is read again
                // after the wait.
                driver.wait(1);
                driver.tap(banner->getWorldBoundingBox().centre());
                return testing::AssertionSuccess();
            }
            driver.drag({320, 500}, {320, 740});
            driver.wait(0.5f);
        }
        return testing::AssertionFailure() << name << " is nowhere in the grid";
    }

    /// Wings for the way home, which a new hero has not found yet.
    static void packWings() {
        GoodsData* wings = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, kWingsGoodsId);
        wings->setHaveNum(1);
        wings->gild();
        ASSERT_TRUE(Hero::addEquipmenOrItem(wings));
    }

    Player player{driver};
    std::set<std::string> popups;
};

TEST_F(AchievementJourney, FeatsOfARunAnnounceThemselvesAndPayOnceAtHome) {
    packWings();
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(player.playUntil(onFloor(3)));
    // The second popup may come after the floor is reached, so up to 300 more frames are watched;
    // if its name was noted on the way, the loop ends at once.
    for (int frame = 0; frame < 300 && !popups.contains("Deeper Still I"); ++frame) {
        driver.step();
        notePopups();
    }
    EXPECT_TRUE(popups.contains("Delver I")) << "the first descent";
    EXPECT_TRUE(popups.contains("Deeper Still I")) << "the second stairs";
    EXPECT_EQ(stored(kFirstFloors), 0) << "kept in the run until it comes home";
    const int floors = achievements().getAllAchieveEntity(false).at(kFirstFloors)->curValue;
    EXPECT_GE(floors, 2);

    ASSERT_TRUE(player.flyHome());
    EXPECT_EQ(stored(kFirstFloors), floors);
    // Read after the flight home, so gold found on the run does not count towards the 200 of the
    // reward.
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    loadSheets({"ui_noticeboard.plist"});  // as the notice board, whose tab this is
    present(AchievementLayer::createWithCallback({}));
    driver.wait(0.5f);
    ASSERT_TRUE(choose("Deeper Still I"));
    ASSERT_TRUE(player.press("ui_noticeboard_btn_getreward.png"));
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 200);
    EXPECT_FALSE(driver.sees("ui_noticeboard_btn_getreward.png"));
    EXPECT_TRUE(achievements().judgeAchieveComplete(kFirstFloors));
}

using NewHero = GameTest;

TEST_F(NewHero, IsNotWellDressedInTheKitHeStartsWith) {
    constexpr int kWellDressed = 211001, kSteps = 5;
    Player player(driver);
    ASSERT_TRUE(player.arriveInTown());
    ASSERT_TRUE(player.tapBox("bound_1"));
    ASSERT_TRUE(
        player.playUntil([] { return game().currentScene == GameScene::Dungeon && game().getCurrentFloor() == 1; }));
    const int worn = EquipmentManager::getInstance()->getEquipQualityNum();
    EXPECT_GT(worn, 0);
    // Adding the kit's score twice while he dresses would show here as more than the score worn.
    EXPECT_EQ(achievements().getMaxEquipLV(), worn) << "the score of what he wears, counted once";
    for (int id = kWellDressed; id < kWellDressed + kSteps; ++id) {
        const AchieveEntity* step = achievements().getAllAchieveEntity(false).at(id);
        EXPECT_LT(step->curValue, step->goal) << id << " is for better kit than the first";
    }
}

using FallenHero = FightTest;

TEST_F(FallenHero, ADeathDropsTheRunsCountsButKeepsTheDeath) {
    enterRoom();
    const int killsBefore = stored(kFirstKills);
    putSparringPartner(1);
    startFight();
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    // The kill shows in the manager but is not stored yet; after the death both sides must be back
    // at killsBefore.
    EXPECT_EQ(achievements().getAllAchieveEntity(false).at(kFirstKills)->curValue, killsBefore + 1);

    MonsterBase* killer = putSparringPartner(100'000);
    killer->atkMin = killer->atkMax = 5000;
    killer->restoreFightValues();
    startFight();
    ASSERT_TRUE(driver.until("GameReviveLayer"));
    EXPECT_EQ(stored(kFirstDeath), 1) << "written at once";
    ASSERT_TRUE(driver.tap("ui_btn_gaming_dead_giveup.png"));
    // The condition has a side effect: it taps away the black text that comes before the town,
    // without which the wait would run out.
    ASSERT_TRUE(driver.until(
        [this] {
            if (driver.sees("BlackTextLayer")) driver.tap(windowCentre());
            return driver.sees("TownsRootLayer");
        },
        40));
    EXPECT_EQ(stored(kFirstKills), killsBefore) << "the run's kills went with it";
    EXPECT_EQ(achievements().getAllAchieveEntity(false).at(kFirstKills)->curValue, killsBefore);
    EXPECT_EQ(achievements().getAllAchieveEntity(false).at(kFirstDeath)->curValue, 1);
}

TEST_F(AchievementJourney, ThePassPaysItsTasksAndBothTracksOnceUntilTheSeasonEnds) {
    packWings();
    ASSERT_TRUE(player.tapBox("bound_1"));
    // Both parts are needed, because the 150 experience checked later is made up of five monsters
    // and the two stairs down to floor 3.
    ASSERT_TRUE(player.playUntil(
        [] { return inDungeon() && game().getCurrentFloor() >= 3 && pass().findTask("3")->degreeOfCompletion >= 5; }));
    ASSERT_TRUE(player.flyHome());
    reachFloor(31);
    enterTown();

    ASSERT_TRUE(player.press("ui_left_btn_license.png"));
    ASSERT_TRUE(player.press("ui_license_labe_task_02.png"));
    ASSERT_TRUE(player.press("ui_btn_receive.png"));
    ASSERT_TRUE(player.press("ui_btn_receive.png"));
    EXPECT_FALSE(driver.sees("ui_btn_receive.png"));
    EXPECT_EQ(pass().exp, 150) << "five monsters and two stairs";

    ASSERT_TRUE(player.press("ui_license_labe_reward_02.png"));
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    ASSERT_TRUE(player.press("ui_btn_license_receive.png"));
    player.readOn();
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 100 + 200) << "the first three free levels";
    EXPECT_TRUE(inventory().getUseItem(kPassVoucher));
    // The button is still there when nothing is left to collect, and pressing it again must not
    // pay again.
    ASSERT_TRUE(player.press("ui_btn_license_receive.png"));
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 300) << "paid once";

    driver.tap(Vec2{320, 60});
    driver.wait(0.5f);
    ASSERT_FALSE(driver.sees("AdventureLicenseLayer"));
    // The voucher was among the free rewards just collected, and using it turns the pass into a
    // paid one without a purchase.
    ASSERT_TRUE(player.use(kPassVoucher));
    EXPECT_EQ(pass().getAdventureLicenseIsPay(), 1);
    ASSERT_TRUE(player.press("ui_left_btn_license.png"));
    EXPECT_FALSE(driver.sees("ui_btn_license_unlock.png"));
    ASSERT_TRUE(player.press("ui_btn_license_receive.png"));
    player.readOn();
    // The paid track also pays for levels reached before it was opened: 200 + 600 on top of the
    // 300 already received, 1100 in all.
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 300 + 200 + 600) << "the paid levels reached before";
    EXPECT_EQ(pass().payReward, "1;2;3");

    driver.tap(Vec2{320, 60});
    // A jump of 31 days lands beyond the season's end. The panel is opened again before the values
    // are read, and the unlock button is back on it.
    clock::advance(31 * 86400.0);
    ASSERT_TRUE(player.press("ui_left_btn_license.png"));
    ASSERT_TRUE(driver.until("ui_btn_license_unlock.png"));
    EXPECT_EQ(pass().exp, 0);
    EXPECT_EQ(pass().getAdventureLicenseIsPay(), 0) << "a new season must be bought again";
}

}  // namespace
