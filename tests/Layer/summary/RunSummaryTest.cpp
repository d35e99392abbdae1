/*
 * Tests the summary shown for a run, both as the screen opened by using the wings and as the layer
 * built from the hero manager's record. The tests give the hero gold, goods and attributes, open
 * the summary and compare its cells and numbers with what was given. The return home is also cut
 * off at its writes, to show that the run can still be continued with its wings.
 */
#include "Layer/common/RewardLayer.h"
#include "Layer/summary/TotalLayer.h"
#include "data/ItemData.h"
#include "foundation/DBUtil.h"
#include "managers/run/GameLogic.h"
#include "managers/run/RunHandover.h"
#include "tests/Layer/bag/BagTest.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

class RunSummary : public BagTest {
protected:
    static HeroManager& record() { return *HeroManager::getInstance(); }

    void showRecord() {
        // The previous summary has to go first, or its cells would be counted along with those of
        // the new one.
        discard(shown_);
        shown_ = present(RewardLayer::create(REWARD_TYPE::Summary));
    }
    // Reads the count from the last child of the picture's node. The picture must be on screen, as
    // the result of find is used unchecked.
    std::string runesOf(std::string_view skin) const { return driver.find(skin)->getChildren().back()->describe(); }

private:
    Node* shown_ = nullptr;
};

TEST_F(RunSummary, TheWingsShowWhatTheRunBroughtAndOnlyItsButtonLeadsHome) {
    enterRoom();
    const int wings = gain(kWings)->have_num;
    const GoodsData* helm = gain(kHelm);
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 4321));
    // 14 points of Hp show as two runes and 3 of Mp as one, while an attribute not raised here
    // still has its x0.
    hero().addAttr(HERO_ATTR_TYPE::Hp, 14);
    hero().addAttr(HERO_ATTR_TYPE::Mp, 3);
    openBag();
    doubleTap(held(kWings));
    confirm();
    ASSERT_TRUE(driver.until("TotalLayer"));

    EXPECT_TRUE(driver.sees("4321"));
    EXPECT_EQ(runesOf("rune-life"), "x2");
    EXPECT_EQ(runesOf("rune-mp"), "x1");
    EXPECT_EQ(runesOf("rune-atk"), "x0");
    EXPECT_TRUE(cellOf(helm));

    // Back must do nothing: the wings are spent by the button, not by opening the summary.
    driver.back();
    EXPECT_EQ(held(kWings)->have_num, wings);
    press("ui_reward_btn_taptoreturn.png");
    EXPECT_EQ(bag().getUseItemNum(kWings), wings - 1);
    ASSERT_TRUE(driver.until("TownsRootLayer"));
    EXPECT_TRUE(held(kHelm));
}

TEST_F(RunSummary, AKillAtAnyWriteOfTheReturnByWingsLeavesTheRunToBeContinuedWithAllItsWings) {
    enterRoom();
    gain(kWings, 3);
    const int wings = bag().getUseItemNum(kWings);
    // Stores the wings before the kills, so that the check has a saved count to compare with.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    // The first function performs the return, the second judges the save that a kill leaves
    // behind.
    const int kills = killAtEveryWrite(
        [this] {
            present(TotalLayer::create(static_cast<ItemData*>(held(kWings))));
            press("ui_reward_btn_taptoreturn.png");
            ASSERT_TRUE(driver.until([] { return isRunCopySpent(); }));
        },
        [wings] {
            // Once the run is home its copy counts for nothing; until then it is what a continued run plays on.
            if (isRunCopySpent()) return true;
            int stored = 0;
            for (const GoodsData* stack : ItemData::selectAllItem(TOLM_MODE_NORMAL, true, SAVE_TYPE::Bag)) {
                // Wings may lie in several stacks, so the counts are summed.
                if (stack->goods_id == kWings) stored += stack->have_num;
            }
            EXPECT_EQ(stored, wings) << "the wings of the run to be continued";
            return stored == wings;
        });
    // Without a single kill the check would have proved nothing.
    EXPECT_GE(kills, 1);
}

TEST_F(RunSummary, AnExplorerBringsGoodsOrDiamondsByHisLevel) {
    enterDungeon();
    gain(kHelm);
    record().wasExplorer = true;
    record().explorerGoodsId = kHelm;
    // Level 2 has one cell more than levels 1 and 3, and the text belongs to level 3 alone.
    for (const auto [level, cells] : {std::pair{1, 1u}, {2, 2u}, {3, 1u}}) {
        record().explorerLevel = level;
        showRecord();
        EXPECT_EQ(all<GoodsView>().size(), cells) << level;
        EXPECT_EQ(says(1200007), level == 3) << level;
    }
}

TEST_F(RunSummary, TheListScrollsFromItsFourthRowOn) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setBagPageCount(2));
    }
    enterDungeon();
    // Eighteen pieces fill three rows of six; the nineteenth begins the fourth.
    for (int piece = 0; piece < 18; ++piece) gain(kHelm);
    showRecord();
    EXPECT_FALSE(driver.sees("moreBelow"));

    gain(kHelm);
    showRecord();
    EXPECT_TRUE(driver.sees("moreBelow"));
    EXPECT_FALSE(driver.sees("moreAbove"));
}

}  // namespace
