/*
 * Checks that buying a rune changes its level and the score together or leaves both alone, and
 * names the reason for a refusal.
 */
#include "roles/skills/RunePurchases.h"

#include "foundation/DBUtil.h"
#include "tests/roles/HeroTest.h"
#include "tests/support/RefusedWrites.h"

namespace {

constexpr int kBloodSword = 2001;

class RunePurchases : public HeroRecordTest {
protected:
    RunePurchases() {
        game().currentScene = GameScene::Town;
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        rune = skills().getRunesDataOfSkillId(kBloodSword).at(0);
        setScore(rune->unlock_price);
    }

    // The score can only be added to, so the difference is sent: going from 50 to 30 adds -20.
    static void setScore(int score) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addRunesScore(kNormal, score - rune_purchases::score()));
    }
    // Reads the stored data again first, so the level returned is the saved one and not a value
    // left in memory.
    static int storedLevel(int runeId) {
        SkillManager::getInstance()->updateData(kNormal, false);
        return SkillManager::getInstance()->getRunesData(runeId)->runes_level;
    }

    engine::RefPtr<RunesData> rune;
};

TEST_F(RunePurchases, AScoreEqualToThePriceUnlocksTheRuneAndBothAreStored) {
    ASSERT_GT(rune->unlock_price, 0);
    EXPECT_EQ(rune_purchases::buy(rune), rune_purchases::Outcome::Done);
    EXPECT_EQ(rune_purchases::score(), 0);
    EXPECT_EQ(storedLevel(rune->runes_id), 1);
}

TEST_F(RunePurchases, NothingIsBoughtWithTooLittleScoreAtTheTopOrWhileOnlyOneSideWritesAtOnce) {
    setScore(rune->unlock_price - 1);
    EXPECT_EQ(rune_purchases::buy(rune), rune_purchases::Outcome::TooLittleScore);
    setScore(rune->unlock_price);
    // Now only the score would be written at once. The purchase is refused before either side
    // changes.
    skills().switchToWriteToDb(false);
    EXPECT_EQ(rune_purchases::buy(rune), rune_purchases::Outcome::NotStored);
    skills().switchToWriteToDb(true);
    EXPECT_EQ(rune->runes_level, 0);
    EXPECT_EQ(rune_purchases::score(), rune->unlock_price);

    rune->setLevel(rune_purchases::kTopLevel);
    // The score covers the price, so the top level alone explains the refusal.
    setScore(rune->unlock_price);
    EXPECT_EQ(rune_purchases::buy(rune), rune_purchases::Outcome::TopLevel);
    EXPECT_EQ(rune_purchases::score(), rune->unlock_price);
}

TEST_F(RunePurchases, APurchaseThatTheSaveCannotKeepLeavesTheRuneAndTheScore) {
    {
        // The refusal ends with this scope, before the stored level is read back.
        const RefusedWrites full;
        EXPECT_EQ(rune_purchases::buy(rune), rune_purchases::Outcome::NotSaved);
    }
    EXPECT_EQ(rune->runes_level, 0);
    EXPECT_EQ(rune_purchases::score(), rune->unlock_price);
    EXPECT_EQ(storedLevel(rune->runes_id), 0);
}

}  // namespace
