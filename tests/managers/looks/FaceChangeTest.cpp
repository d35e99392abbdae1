#include "managers/looks/FaceChange.h"

#include "tests/data/InventoryTest.h"

namespace {

class FaceChanges : public InventoryTest {
protected:
    static void setDiamonds(int diamonds) {
        GameController::addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME));
    }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int tokens() { return bag().getUseItemNum(face_change::kToken); }
};

TEST_F(FaceChanges, AChangeIsPaidWithATokenBeforeThreeHundredDiamondsAndNotAtAllWithLess) {
    const struct {
        int tokens, diamonds;
        face_change::Paid paid;
        int tokensAfter, diamondsAfter;
    } cases[] = {{2, 500, face_change::Paid::WithToken, 1, 500},
                 {1, 0, face_change::Paid::WithToken, 0, 0},
                 {0, 300, face_change::Paid::WithDiamonds, 0, 0},
                 {0, 1000, face_change::Paid::WithDiamonds, 0, 700},
                 {0, 299, face_change::Paid::TooFewDiamonds, 0, 299}};
    for (const auto& c : cases) {
        if (c.tokens > 0) gain(face_change::kToken, c.tokens);
        setDiamonds(c.diamonds);
        ASSERT_EQ(tokens(), c.tokens);
        EXPECT_EQ(face_change::tokenHeld(), c.tokens > 0);
        EXPECT_EQ(face_change::pay(), c.paid) << c.tokens << " tokens, " << c.diamonds << " diamonds";
        EXPECT_EQ(tokens(), c.tokensAfter) << c.tokens;
        EXPECT_EQ(diamonds(), c.diamondsAfter) << c.diamonds;
        while (tokens() > 0) face_change::pay();
    }
}

}  // namespace
