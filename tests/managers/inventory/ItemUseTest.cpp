/*
 * Uses items one at a time and checks the answers that `use` has collected by its return, the
 * message box and the game's state. `use` empties `told` first, but an answer may still arrive
 * after it has returned, as it does with the wings. The direct writes that set up the save stand
 * in their own PreparingSave scopes, which end before the item is used.
 */
#include "tests/managers/inventory/ItemUseTest.h"

#include "Layer/common/TipsLayer.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"

using namespace engine;
using namespace sample;

namespace {

constexpr int kDreamKey = 90214, kDreamNightmareKey = 90215, kNightmareKey = 90216, kHellKey = 90217,
              kPurgatoryKey = 90218, kPackage = 90300;

class ItemUseTest : public ItemUseStage {
protected:
    // Waits half a second before it looks, so that a box that is opening or closing has had time
    // to do so. Null when no box is found.
    TipsLayer* messageBox() {
        driver.wait(0.5f);
        return driver.find<TipsLayer>();
    }
};

TEST_F(ItemUseTest, MaterialsAndPackagesTellNothingAndStay) {
    for (const int goodsId : {kTooth, 90320, kPackage}) {
        EXPECT_TRUE(use(gain(goodsId)).empty());
        EXPECT_EQ(bag().getUseItemNum(goodsId), 1);
    }
    EXPECT_TRUE(driver.sees("ToolPackageLayer"));
}

TEST_F(ItemUseTest, KeysOnlyEverRaiseWhatIsUnlocked) {
    // The order matters, as each step starts from what the last one left: the hell key lifts the
    // normal mode to 3, so the nightmare key after it changes nothing, and a dream key used at 2
    // does not go back to 1.
    const std::tuple<int, TOLM_MODE, int> steps[] = {{kHellKey, kNormal, 3},          {kNightmareKey, kNormal, 3},
                                                     {kPurgatoryKey, kNormal, 4},     {kDreamKey, kDream, 1},
                                                     {kDreamNightmareKey, kDream, 2}, {kDreamKey, kDream, 2}};
    for (const auto& [key, mode, difficulty] : steps) {
        use(gain(key));
        EXPECT_EQ(game().getUnlockDifficulty(mode), difficulty) << key;
    }
    EXPECT_EQ(game().getFinishDiffculty(kNormal), 3);
    EXPECT_EQ(GameController::getUnlockTolmMode(), 2);
    EXPECT_EQ(messageBox()->content, "It has worked!");

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::setUnlockTolmMode(3));
    }
    // The dream keys alone led to mode 2 above, so the 3 set since then must survive another one.
    use(gain(kDreamKey));
    EXPECT_EQ(GameController::getUnlockTolmMode(), 3);
}

TEST_F(ItemUseTest, BooksUsedInTownResetAndRefundTheNormalModeWhicheverIsChosen) {
    auto* skills = SkillManager::getInstance();
    RunesData* rune = skills->runesVec.front();
    const int runeId = rune->runes_id, skillId = rune->skill_id, paid = rune->unlock_price;
    {
        const DBUtil::PreparingSave preparing;
        skills->unlockRunes(kNormal, rune);
    }
    skills->getSkillData(skillId)->setLevel(1);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(skills->commitDataToDB(kNormal));
    }
    const int score = game().getRunesScore(kNormal);

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setChooseTolmMode(kDream));
    }
    use(gain(kSkillBook));
    use(gain(kRuneBook));
    EXPECT_TRUE(messageBox());
    // The dream is the chosen mode, yet the price comes back to the normal mode's score.
    EXPECT_EQ(game().getRunesScore(kNormal), score + paid);
    skills->updateData(kNormal, false);
    EXPECT_EQ(skills->getRunesData(runeId)->runes_level + skills->getSkillData(skillId)->skill_level, 0);
}

TEST_F(ItemUseTest, WingsAskFirstAndWarnWhenTheExplorersFindWouldNotFit) {
    GoodsData* wings = gain(kWingsGoodsId);
    EXPECT_EQ(use(wings), Told{false});

    Hero* hero = enterDungeon();
    EXPECT_TRUE(use(wings).empty());
    EXPECT_EQ(messageBox()->content, localText(kReturnQuestion));
    messageBox()->cancelCallback();
    EXPECT_FALSE(messageBox());
    EXPECT_EQ(told, Told{false});

    HeroManager::getInstance()->wasExplorer = true;
    while (!bag().judgeBagFull()) gain(kPlainHelm);
    use(wings);
    EXPECT_EQ(messageBox()->content, localText(1200006));
    messageBox()->okCallback();
    // The answer need not come with the press of the button, so the test waits for it.
    EXPECT_TRUE(driver.until([&] { return told == Told{true}; }));
    EXPECT_EQ(hero->getHeroStatus(), HERO_STATUS::Returning);
}

}  // namespace
