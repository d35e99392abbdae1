/*
 * Checks that changing the hero's face and paying for it happen together or not at all. Each test
 * gives the player a known face, tokens and diamonds, calls face_change::change, and compares both
 * the values in memory and those read back from the save. The save is then made to refuse the
 * face, or is cut off at each write in turn, to show that no state remains in which only one half
 * was stored.
 */
#include "managers/looks/FaceChange.h"

#include "foundation/DBUtil.h"
#include "roles/hero/HeroManager.h"
#include "tests/data/InventoryTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

namespace {

constexpr FaceModel kOldFace{.eye = 1001, .mouth = 2001, .helm = 2983};
constexpr FaceModel kNewFace{.eye = 1002, .mouth = 2003, .helm = 2984};

class FaceChanges : public InventoryTest {
protected:
    // setModel takes eye, helm, mouth, while FaceModel lists eye, mouth, helm; all are ints, so a
    // swapped pair would still compile.
    FaceChanges() { EXPECT_TRUE(hero().setModel(kOldFace.eye, kOldFace.helm, kOldFace.mouth)); }

    static HeroManager& hero() { return *HeroManager::getInstance(); }
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        // Adds the difference to the present balance, which is negative when the player has too
        // many.
        EXPECT_TRUE(GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int tokens() { return bag().getUseItemNum(face_change::kToken); }
    /// The face as the hero holds it in memory.
    static FaceModel face() { return {.eye = hero().modelEye, .mouth = hero().modelMouth, .helm = hero().modelHelm}; }

    /// The price and the face as the save holds them.
    struct Saved {
        int tokens, diamonds;
        FaceModel face;
        bool operator==(const Saved&) const = default;
    };
    // Reads the stored rows instead of the managers' fields, so it shows what a restart would
    // find. Tokens are summed over all their stacks, and a missing hero row counts as an empty
    // one.
    static Saved saved() {
        int stored = 0;
        for (const GoodsData* goods : ItemData::selectAllItem(kNormal, false, SAVE_TYPE::Bag))
            if (goods->goods_id == face_change::kToken) stored += goods->have_num;
        const sql::Row row = sql::firstRow(sql::select("hero_model")).value_or(sql::Row{});
        return {stored,
                GameController::DB_getDiamond(DataController::DB_NAME),
                {.eye = row.getInt("model_eye"), .mouth = row.getInt("model_mouth"), .helm = row.getInt("model_helm")}};
    }
    /// The bag holds `heldTokens` tokens and the player 1000 diamonds; answers what the save then holds.
    static Saved holding(int heldTokens) {
        if (heldTokens > 0) gain(face_change::kToken, heldTokens);
        setDiamonds(1000);
        return saved();
    }
    static void dropTokens() {
        // Uses tokens up one by one until none is left, so that the next round of a loop starts
        // from a known count.
        const DBUtil::PreparingSave preparing;
        while (tokens() > 0) ASSERT_TRUE(bag().useItem(bag().getItem(kNormal, face_change::kToken, false), 1));
    }
};

TEST_F(FaceChanges, AChangeIsPaidWithATokenBeforeThreeHundredDiamondsAndNotAtAllWithLess) {
    using enum face_change::Outcome;
    const struct {
        int tokens, diamonds;
        face_change::Outcome outcome;
        int tokensAfter, diamondsAfter;
    } cases[] = {{2, 500, ChangedForToken, 1, 500},
                 {1, 0, ChangedForToken, 0, 0},
                 {0, 300, ChangedForDiamonds, 0, 0},
                 {0, 1000, ChangedForDiamonds, 0, 700},
                 {0, 299, TooFewDiamonds, 0, 299}};
    for (const auto& c : cases) {
        {
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(hero().setModel(kOldFace.eye, kOldFace.helm, kOldFace.mouth));
        }
        if (c.tokens > 0) gain(face_change::kToken, c.tokens);
        setDiamonds(c.diamonds);
        // Stops here if an earlier round left tokens behind, since the outcomes below would then
        // be wrong for another reason.
        ASSERT_EQ(tokens(), c.tokens);
        EXPECT_EQ(face_change::tokenHeld(), c.tokens > 0);
        EXPECT_EQ(face_change::change(kNewFace), c.outcome) << c.tokens << " tokens, " << c.diamonds << " diamonds";
        EXPECT_EQ(tokens(), c.tokensAfter) << c.tokens;
        EXPECT_EQ(diamonds(), c.diamondsAfter) << c.diamonds;
        const FaceModel expected = c.outcome == TooFewDiamonds ? kOldFace : kNewFace;
        EXPECT_EQ(face(), expected) << c.diamonds;
        EXPECT_EQ(saved(), (Saved{c.tokensAfter, c.diamondsAfter, expected})) << c.diamonds;
        dropTokens();
    }
}

TEST_F(FaceChanges, AFaceThatTheSaveRefusesLeavesThePriceAndTheFaceAsSaved) {
    // The round without a token comes first, because nothing takes away the token that the second
    // round gains.
    for (const int heldTokens : {0, 1}) {
        const Saved before = holding(heldTokens);
        {
            // The face is refused only while this object lives. The price must not stay paid, so
            // the save is compared as a whole with its state before the call.
            const RefusedTable faces("hero_model");
            EXPECT_EQ(face_change::change(kNewFace), face_change::Outcome::NotSaved) << heldTokens;
        }
        EXPECT_EQ(saved(), before) << heldTokens;
        EXPECT_EQ(face(), kOldFace) << "memory is read back, " << heldTokens;
        EXPECT_EQ(diamonds(), 1000) << heldTokens;
        EXPECT_EQ(tokens(), heldTokens);
    }
}

TEST_F(FaceChanges, AKillAtAnyWriteOfAChangeLeavesThePriceAndTheFaceTogether) {
    for (const int heldTokens : {0, 1}) {
        const Saved before = holding(heldTokens);
        // The only two states allowed after a kill: nothing done, or the new face with its price
        // paid, which is one token or 300 of the 1000 diamonds.
        const Saved after = heldTokens > 0 ? Saved{0, 1000, kNewFace} : Saved{0, 700, kNewFace};
        const int kills =
            killAtEveryWrite([] { EXPECT_NE(face_change::change(kNewFace), face_change::Outcome::NotSaved); },
                             [&] { return saved() == before || saved() == after; });
        // With no kill at all the check above would pass without having tested anything.
        EXPECT_GE(kills, 1) << heldTokens;
        EXPECT_EQ(saved(), before) << "the trial puts the save back";
        dropTokens();
    }
}

}  // namespace
