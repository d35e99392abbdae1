/*
 * Plays the choice of reward cards at the stairs and checks what is paid, what is kept and whether
 * the hero goes down. The cards are a stored string of id and count pairs, which the panel offers
 * once the hero steps onto the stairs. From there a test taps one of two buttons, answers the
 * dialogs that follow and compares gold, bag, buffs and the stored string with their earlier
 * values. The later tests cut the grant short, by a full bag, a kill or a refused write, and
 * expect it to happen whole or not at all.
 */
#include "Layer/common/TipsLayer.h"
#include "engine/io/Preferences.h"
#include "foundation/CommonTexts.h"
#include "foundation/Text.h"
#include "managers/run/StairsReward.h"
#include "tests/support/FightTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr const char* kGoDown = "ui_btn_godownstairs.png";
constexpr const char* kVideo = "ui_btn_godownstairs1.png";
constexpr const char* kPanel = "DownstairsChoiceLayer";

class StairsReward : public FightTest {
protected:
    // The stairs lie on the hero's right, which is why reachStairs() steps that way.
    StairsReward() {
        enterRoom();
        putStairs(besideHero());
    }

    // The string has to be stored before the step, because the step opens the panel that shows it.
    void reachStairs(const std::string& cards) {
        DataController::setNextTolmRewardIDs(cards);
        step(Direction::Right);
        ASSERT_TRUE(driver.sees(kPanel));
    }

    // The driver's count of the matching pictures runs against the order of the cards: card 0 is
    // picture #2 and card 1 is picture #1.
    void toggleCard(int index) { ASSERT_TRUE(driver.tap(fmt::format("ui_downstairs_card_01.png#{}", 2 - index))); }

    // The first card is chosen from the start, so toggling the second makes it two. That takes the
    // plain button away and leaves the one with the video.
    void takeBoth() {
        toggleCard(1);
        EXPECT_FALSE(driver.sees(kGoDown));
        ASSERT_TRUE(driver.tap(kVideo));
        ASSERT_TRUE(driver.until("TipsLayer"));
    }

    bool goesDown() {
        return driver.until([] { return game().getCurrentFloor() == 2; }) && !driver.sees(kPanel);
    }
};

// The first card pays 250 gold. The second, two potions, is left unchosen, so the count of potions
// must not move.
TEST_F(StairsReward, TheFirstCardIsChosenAndOnlyItIsPaid) {
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    const int potions = inBag(kHealingPotion);
    reachStairs("93001,250;90030,2;93002,9");
    ASSERT_TRUE(driver.tap(kGoDown));
    EXPECT_TRUE(driver.sees("TipsLayer"));
    ASSERT_TRUE(goesDown());
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold + 250);
    EXPECT_EQ(inBag(kHealingPotion), potions);
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "");
}

// Both cards name the same sword, in counts of 2 and 1, so three separate pieces must arrive in
// the bag.
TEST_F(StairsReward, AVideoPaysBothCardsAndEquipmentComesPieceByPiece) {
    const int swords = inBag(kSword);
    reachStairs("10000,2;10000,1");
    takeBoth();
    ASSERT_TRUE(goesDown());
    EXPECT_EQ(inBag(kSword), swords + 3);
}

TEST_F(StairsReward, ABuffAloneNeedsNoDialog) {
    // The second entry cannot be read as a card, and it must not keep the first from being offered
    // and paid.
    reachStairs("5000001,1;broken");
    ASSERT_TRUE(driver.tap(kGoDown));
    EXPECT_FALSE(driver.sees("TipsLayer"));
    EXPECT_TRUE(goesDown());
    EXPECT_TRUE(buffs().getBuffDataByBuffId(kMightBuff));
}

TEST_F(StairsReward, GoingDownEmptyHandedAsksFirstAndBackAnswersOnlyTheQuestion) {
    reachStairs("93001,250;90030,2");
    // This takes back the choice made from the start, so nothing is chosen when he goes down.
    toggleCard(0);
    ASSERT_TRUE(driver.tap(kGoDown));
    driver.back();
    ASSERT_TRUE(driver.sees(kPanel));
    EXPECT_FALSE(driver.sees("TipsLayer"));

    const int gold = game().getGold(TOLM_MODE_NORMAL);
    ASSERT_TRUE(driver.tap(kGoDown));
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));
    EXPECT_TRUE(goesDown());
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
}

// The second round steps onto the same stairs again, so it also shows that the first closing left
// him able to return to them.
TEST_F(StairsReward, CloseAndBackBothFreeTheHeroAndKeepTheCards) {
    for (const bool byKey : {false, true}) {
        reachStairs("93001,250;90030,2");
        byKey ? driver.back() : driver.tap(driver.find("ui_btn_downstairs_close.png"));
        EXPECT_FALSE(driver.sees(kPanel));
        EXPECT_FALSE(driver.sees("TipsLayer"));
        EXPECT_EQ(hero().getHeroStatus(), HERO_STATUS::Free);
        EXPECT_EQ(DataController::getNextTolmRewardIDs(), "93001,250;90030,2");
    }
}

TEST_F(StairsReward, AFullBagIsAskedAgainUntilThereIsRoomButTheBuffComesOnce) {
    constexpr int kRing = 80001;
    fillBag();
    reachStairs("5000001,1;80001,1");
    takeBoth();
    tidyUp(0);
    ASSERT_TRUE(driver.sees(kPanel));
    tidyUp(2);
    ASSERT_TRUE(goesDown());
    EXPECT_EQ(inBag(kRing), 1);
    // The grant is tried more than once before there is room. A single stack shows that the buff
    // was not added anew with each try.
    EXPECT_EQ(buffs().getBuffDataByBuffId(kMightBuff)->stacks(), 1);
}

TEST_F(StairsReward, DiscardingForfeitsTheCurrencyToo) {
    fillBag();
    const int gold = game().getGold(TOLM_MODE_NORMAL);
    reachStairs("93001,250;80001,1");
    takeBoth();
    // Discarding concerns the ring that does not fit, yet the 250 gold of the other card is given
    // up with it.
    ASSERT_TRUE(driver.tap(TipsLayer::kDiscardPicture));
    EXPECT_TRUE(goesDown());
    EXPECT_EQ(game().getGold(TOLM_MODE_NORMAL), gold);
}

/// What a game finds of the two cards of gold and potions at the stairs.
struct Found {
    int gold, potions;
    bool offered;

    bool operator==(const Found&) const = default;
};

TEST_F(StairsReward, AKillAtAnyWriteLeavesTheCardsOfferedAndNothingGivenOrAllGivenAndNoCards) {
    constexpr const char* kCards = "93001,250;90030,2";
    // The floor is saved first, so that a resumed run has this state to return to.
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    const Found before{game().getGold(TOLM_MODE_NORMAL), inBag(kHealingPotion), true};
    const Found after{before.gold + 250, before.potions + 2, false};
    reachStairs(kCards);

    const int kills = killAtEveryWrite(
        [this] {
            // The cards are stored again at the start of the action, because an earlier grant may
            // have used them up.
            DataController::setNextTolmRewardIDs(kCards);
            takeBoth();
        },
        [this, before, after] {
            // The preferences are reloaded before the run resumes, so the cards are judged by what
            // was stored and not by what was still in memory.
            engine::preferences::reload();
            killAndResume();
            const Found found{game().getGold(TOLM_MODE_NORMAL), inBag(kHealingPotion),
                              !stairs_reward::taken() && DataController::getNextTolmRewardIDs() == kCards};
            // Gold without potions, or a full payment with the cards still offered, matches
            // neither state and fails.
            const bool whole = found == before || found == after;
            EXPECT_TRUE(whole) << "gold " << found.gold << ", potions " << found.potions << ", offered "
                               << found.offered;
            return whole;
        });
    // Without a single kill the check above would not have tested anything.
    EXPECT_GE(kills, 1);
}

TEST_F(StairsReward, AGrantThatTheSaveRefusesIsToldAndLeavesTheBuffTheBagAndTheCardsAsTheyWere) {
    const int potions = inBag(kHealingPotion);
    reachStairs("5000001,1;90030,2");
    {
        // Writes are refused for as long as this object lives. The block ends before the second
        // attempt, which can then be saved.
        const RefusedWrites full;
        takeBoth();
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    closeScreen();
    ASSERT_TRUE(driver.sees(kPanel));
    EXPECT_FALSE(buffs().getBuffDataByBuffId(kMightBuff));
    EXPECT_EQ(inBag(kHealingPotion), potions);
    EXPECT_EQ(DataController::getNextTolmRewardIDs(), "5000001,1;90030,2");

    // Both cards are still chosen after the failure, so the button works without another toggle.
    // The totals below would show anything left over from the first attempt.
    ASSERT_TRUE(driver.tap(kVideo));
    ASSERT_TRUE(goesDown());
    EXPECT_EQ(buffs().getBuffDataByBuffId(kMightBuff)->stacks(), 1);
    EXPECT_EQ(inBag(kHealingPotion), potions + 2);
}

}  // namespace
