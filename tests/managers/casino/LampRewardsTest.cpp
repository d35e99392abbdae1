/*
 * Checks that collecting the reward of a fully lit ring of lamps is one indivisible step: the
 * waiting reward is granted, the lamps go out and the next reward is drawn, or nothing changes.
 * Cases light the ring through lightAllFor, call collectReward and compare the lamps, the stored
 * reward and the player's goods before and after. The failures covered are a kill at a write, a
 * disk that refuses, a full bag and an unlit ring. Two further cases cover the single row of the
 * lamp table, after a new game and after upgrading an older save.
 */
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/Sql.h"
#include "managers/casino/SignDataManage.h"
#include "state/StoredManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/WriteKills.h"

namespace {

using Collection = SignDataManage::Collection;
using LampReward = SignDataManage::LampReward;

/// A new game in town whose ring of lamps is lit whole, with `waiting` at its end; the next draw is the gold.
class LampRewards : public InventoryTest {
protected:
    LampRewards() {
        EXPECT_TRUE(lamps().initTable());
        // Fixes the roll for the reward drawn after a collection; roll 0 gives the 5000 gold of
        // drawnGold().
        willDraw({0});
    }

    static SignDataManage& lamps() { return *SignDataManage::getInstance(); }
    // Lamps are lit one at a time from the number already lit, so this works on a partly lit ring
    // too. A failed ASSERT leaves this helper alone, not the calling test, and the reward is then
    // not set.
    static void lightAllFor(const LampReward& waiting) {
        const DBUtil::PreparingSave preparing;
        while (lamps().getSignLampNumber() < SignDataManage::kLamps) ASSERT_TRUE(lamps().setSignLampNumber());
        EXPECT_TRUE(lamps().setRewardData(std::to_string(waiting.kind), std::to_string(waiting.id),
                                          std::to_string(waiting.count)));
    }
    static int goldSaved() { return GameController::DB_getGold(kNormal, false); }
    static int diamondsSaved() { return GameController::DB_getDiamond(DataController::DB_NAME); }
    // Reloads the bag from the save before counting, so the bag in memory is replaced as a side
    // effect.
    static int elixirsSaved() {
        EXPECT_TRUE(bag().updateData(kNormal, false));
        return bag().getUseItemNum(sample::kElixir);
    }
    static LampReward drawnGold() { return {SignDataManage::kGold, 0, 5000}; }
    static bool same(const LampReward& a, const LampReward& b) {
        return a.kind == b.kind && a.id == b.id && a.count == b.count;
    }
};

TEST_F(LampRewards, AKillAtAnyWriteOfACollectionLeavesTheLampsOutExactlyWhenTheItemIsInTheBagAndTheNextIsDrawn) {
    const LampReward elixirs{SignDataManage::kItem, sample::kElixir, 2};
    lightAllFor(elixirs);
    const int before = elixirsSaved();
    // The first function is the action, run again for each write at which it can be killed; the
    // second judges the state found afterwards.
    const int kills =
        killAtEveryWrite([] { notActedOn(lamps().collectReward(), "judged"); },
                         [elixirs, before] {
                             const int lit = lamps().getSignLampNumber();
                             const LampReward waiting = lamps().storedReward();
                             // Just two states pass: the ring still full with its elixirs waiting
                             // and the bag unchanged, or the ring out with gold drawn and two more
                             // elixirs. A mixture, such as lamps out without the elixirs, fails.
                             if (lit == SignDataManage::kLamps)
                                 return same(waiting, elixirs) && elixirsSaved() == before;
                             return lit == 0 && same(waiting, drawnGold()) && elixirsSaved() == before + 2;
                         });
    // Guards against a run that passes because it was hardly ever killed.
    EXPECT_GE(kills, 2);
}

TEST_F(LampRewards, ACollectionGrantsTheWaitingRewardOfItsKindPutsTheLampsOutAndDrawsTheNext) {
    const struct {
        LampReward waiting;
        int gold, diamonds, elixirs;
    } cases[] = {{{SignDataManage::kGold, 0, 700}, 700, 0, 0},
                 {{SignDataManage::kDiamonds, 0, 30}, 0, 30, 0},
                 {{SignDataManage::kItem, sample::kElixir, 3}, 0, 0, 3}};
    for (const auto& c : cases) {
        lightAllFor(c.waiting);
        // Each collection uses up a draw, so the roll is lined up again for every case.
        willDraw({0});
        const int gold = goldSaved(), diamonds = diamondsSaved(), elixirs = elixirsSaved();
        EXPECT_EQ(lamps().collectReward(), Collection::Collected) << c.waiting.kind;
        // In the gold case the rise is 700, the waiting reward, and not the 5000 that the same
        // collection draws for the next ring.
        EXPECT_EQ(goldSaved() - gold, c.gold) << c.waiting.kind;
        EXPECT_EQ(diamondsSaved() - diamonds, c.diamonds) << c.waiting.kind;
        EXPECT_EQ(elixirsSaved() - elixirs, c.elixirs) << c.waiting.kind;
        EXPECT_EQ(lamps().getSignLampNumber(), 0);
        EXPECT_TRUE(same(lamps().storedReward(), drawnGold()));
        EXPECT_EQ(lamps().collectReward(), Collection::NotLit) << "once a ring";
    }
}

TEST_F(LampRewards, NothingIsGrantedBeforeTheRingIsLitNorIntoAFullBag) {
    const LampReward elixirs{SignDataManage::kItem, sample::kElixir, 2};
    lightAllFor(elixirs);
    {
        const DBUtil::PreparingSave preparing;
        // Lighting a lamp on a full ring starts it over: the first call leaves none lit and the
        // second leaves one. The reward is still stored, so the refusal below comes from the lamps
        // alone.
        EXPECT_TRUE(lamps().setSignLampNumber());  // out again
        EXPECT_TRUE(lamps().setSignLampNumber());
    }
    EXPECT_EQ(lamps().collectReward(), Collection::NotLit);

    lightAllFor(elixirs);
    // Adds swords until one more no longer fits, which leaves the elixirs no free place.
    while (bag().judgeJoinBag(GoodsList{make(sample::kSword)}))
        ASSERT_TRUE(bag().addEquipmenOrItem(kNormal, make(sample::kSword), true));
    const int before = elixirsSaved();
    EXPECT_EQ(lamps().collectReward(), Collection::BagFull);
    EXPECT_EQ(elixirsSaved(), before);
    EXPECT_EQ(lamps().getSignLampNumber(), SignDataManage::kLamps);
    EXPECT_TRUE(same(lamps().storedReward(), elixirs));
}

TEST_F(LampRewards, ANewGameLeavesOneUnlitRowWhateverTheGameBeforeLeft) {
    lightAllFor({SignDataManage::kDiamonds, 0, 30});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(lamps().initTable());
    }
    EXPECT_EQ(sql::query("select * from lamp_Task").size(), 1u);
    EXPECT_EQ(lamps().getSignLampNumber(), 0);
    EXPECT_TRUE(same(lamps().storedReward(), {})) << "shown and granted as the ring judges it: none drawn yet";
    EXPECT_EQ(lamps().getSignType(), SignDataManage::kNoReward);
}

TEST_F(LampRewards, AnOlderSaveWithARowForEachNewGameKeepsTheLampsItShowed) {
    // Its first game lit five and drew diamonds; a second new game added a row that two spins lit since.
    {
        const DBUtil::PreparingSave preparing;
        // The first value is the number of lit lamps, followed by the reward's kind, id and count.
        ASSERT_TRUE(
            sql::run("delete from lamp_Task; insert into lamp_Task values (5, 102, 0, 30, 0, 0);"
                     "insert into lamp_Task values (2, 101, 0, 700, 0, 0);"));
    }
    // The upgrade leaves one row and keeps the one inserted last, with two lamps and 700 gold,
    // although the earlier row has more lamps lit.
    saveCycle::upgradeTables();
    EXPECT_EQ(sql::query("select * from lamp_Task").size(), 1u);
    EXPECT_EQ(lamps().getSignLampNumber(), 2);
    EXPECT_TRUE(same(lamps().storedReward(), {SignDataManage::kGold, 0, 700}));
    {
        const DBUtil::PreparingSave preparing;
        // Five more spins complete the ring from its two lamps. Lighting them must not replace the
        // reward kept by the upgrade.
        for (int spin = 0; spin < 5; ++spin) ASSERT_TRUE(lamps().lightForSpin());
    }
    const int gold = goldSaved();
    EXPECT_EQ(lamps().collectReward(), Collection::Collected);
    EXPECT_EQ(goldSaved() - gold, 700) << "the reward that was shown";
}

TEST_F(LampRewards, ACollectionThatTheDiskRefusesLeavesTheRingLitWithItsReward) {
    const LampReward diamonds{SignDataManage::kDiamonds, 0, 30};
    lightAllFor(diamonds);
    const int before = diamondsSaved();
    {
        DiskTap fullDisk;
        // Every write fails until the tap goes out of scope, after which the same collection can
        // succeed.
        fullDisk.allowWrite = [] { return false; };
        EXPECT_EQ(lamps().collectReward(), Collection::NotSaved);
    }
    EXPECT_EQ(diamondsSaved(), before);
    EXPECT_EQ(lamps().getSignLampNumber(), SignDataManage::kLamps);
    EXPECT_TRUE(same(lamps().storedReward(), diamonds));
    EXPECT_EQ(lamps().collectReward(), Collection::Collected) << "to be collected again";
}

}  // namespace
