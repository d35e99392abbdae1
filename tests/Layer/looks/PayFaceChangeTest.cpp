/*
 * Changes the hero's face at the barber's and checks when the change button works, what it costs
 * and what shows when the race does not offer the stored hair. The fixture stores a known face, so
 * each difference on the screen is measured against it. Outcomes are read from the hero record,
 * the bag and the diamonds as well as from the screen.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/looks/PayFaceChange.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "tests/roles/HeroTest.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kFaceToken = 90321, kRaccoon = 200;

/// The barber's over an empty stage, for a player whose face is the first of every list.
class Barber : public HeroRecordTest {
protected:
    Barber() {
        loadGoodsSheets();
        EXPECT_TRUE(game().setChooseTolmMode(kNormal));
        EXPECT_TRUE(record().setModel(1001, 2983, 2001));
        driver.show(ColorLayer::create({40, 44, 60}));
    }

    // Adds the difference to what the save holds, so it can also lower the amount: going from 500
    // to 300 adds -200.
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }
    static int diamonds() { return GameController::getDiamond(DataController::DB_NAME); }
    static int tokens() {
        // A bag without the token gives a null pointer here, which counts as zero tokens.
        const ItemData* token = bag().getItem(kNormal, kFaceToken, false);
        return token ? token->have_num : 0;
    }

    PayFaceChange* open() {
        PayFaceChange* screen = present(PayFaceChange::create());
        driver.step();
        return screen;
    }

    /// The right arrow of the hair row.
    void nextHair() {
        // Finds the row as the parent of whichever hair label is on show. Either Hair 1 or Hair 2
        // has to be visible when this is called.
        const Node* row =
            driver.find("Hair 1") ? driver.find("Hair 1")->getParent() : driver.find("Hair 2")->getParent();
        driver.tap(row->getWorldBoundingBox().centre() + Vec2{60, 0});
        driver.step();
    }

    // Judged by the absence of the greyed picture, so the answer means something only while the
    // barber's screen is open.
    bool changeEnabled() const { return !driver.sees("ui_facechange_btn_change_disable.png"); }
};

// Goes one hair forward and one back. The button compares the face on show with the stored one,
// not whether an arrow was touched, so it has to grey out again.
TEST_F(Barber, TheChangeWorksOnlyWhileTheFaceDiffersFromTheStoredOne) {
    open();
    EXPECT_FALSE(changeEnabled());
    nextHair();
    EXPECT_TRUE(driver.sees("Hair 2"));
    EXPECT_TRUE(changeEnabled());
    const Node* row = driver.find("Hair 2")->getParent();
    driver.tap(row->getWorldBoundingBox().centre() + Vec2{-90, 0});
    driver.step();
    EXPECT_FALSE(changeEnabled()) << "back at the stored face";
}

TEST_F(Barber, PaysWithATokenBeforeDiamondsAndNotAtAllWithoutEnough) {
    struct Case {
        int tokens, diamonds;
        bool changes;
        int tokensAfter, diamondsAfter;
    };
    // With a token and 500 diamonds the token goes and the diamonds stay. Without one, exactly 300
    // diamonds are enough and fall to 0, while 299 are one short and nothing is taken.
    const Case cases[] = {{1, 500, true, 0, 500}, {0, 300, true, 0, 0}, {0, 299, false, 0, 299}};
    for (const Case& each : cases) {
        {
            // An earlier pass may have changed the face, so it is stored afresh each time; the
            // comparison with 2983 further down depends on it.
            const DBUtil::PreparingSave preparing;
            ASSERT_TRUE(record().setModel(1001, 2983, 2001));
        }
        if (each.tokens > 0)
            EXPECT_TRUE(bag().addEquipmentOrItemVec(kNormal, {bag().createEquipmentOrItem(kNormal, kFaceToken)}, true));
        setDiamonds(each.diamonds);
        ASSERT_EQ(tokens(), each.tokens);
        PayFaceChange* screen = open();
        EXPECT_EQ(driver.sees("icon_9031_shape"), each.tokens > 0) << "the price shown";
        nextHair();
        ASSERT_TRUE(driver.tap("ui_facechange_btn_change.png"));
        driver.step(2);
        EXPECT_EQ(record().modelHelm != 2983, each.changes) << each.diamonds;
        EXPECT_EQ(tokens(), each.tokensAfter);
        EXPECT_EQ(diamonds(), each.diamondsAfter);
        EXPECT_EQ(driver.sees("PayFaceChange"), !each.changes);
        EXPECT_EQ(driver.sees(localText(kTooFewDiamondsText)), !each.changes) << "the way to the store";
        // A refused change leaves the screen open behind its message, so both are put away here; a
        // paid change closes the screen itself.
        if (!each.changes) {
            ASSERT_TRUE(driver.tap(TipsLayer::kCancelPicture));
            screen->removeFromParent();
            driver.step(2);
        }
    }
}

TEST_F(Barber, AFaceThatTheRaceDoesNotOfferShowsItsFirstChoice) {
    MammoxBarManager& tavern = *MammoxBarManager::getInstance();
    tavern.addRaceAndView(kRaccoon);
    EXPECT_TRUE(tavern.setOffRace(kRaccoon));
    driver.find("UnlockHeroesLayer")->removeFromParent();
    driver.step(2);
    // Written into the race's shared record before the screen opens. It leaves 2985 as the one
    // hair on offer, while the stored face has 2983, so the screen has to fall back to its first
    // choice.
    tavern.getSetOffRace()->hair = "2985";
    {
        // The face is stored after the race has been set off, so that 2983 is certainly what the
        // screen compares with.
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(record().setModel(1001, 2983, 2001));
    }
    open();
    EXPECT_TRUE(driver.sees("Hair 1"));
    EXPECT_TRUE(changeEnabled()) << "the choice shown is not the stored one";
    EXPECT_TRUE(driver.sees("ui_facechange_btn_arrow_gray.png")) << "one hair on offer";

    const Node* row = driver.find("Hair 1")->getParent();
    // The greyed arrow still takes the touch: it answers with a message and leaves the hair as it
    // is.
    driver.tap(row->getWorldBoundingBox().centre() + Vec2{60, 0});
    driver.step();
    EXPECT_TRUE(driver.sees(localText(521262))) << driver.tree();
    EXPECT_TRUE(driver.sees("Hair 1"));
}

}  // namespace
