// The casting tab by touches, with the server time answered by a loopback peer.

#include <limits>

#include "Layer/cards/MonsterCastingCardLayer.h"
#include "engine/core/Clock.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "tests/Layer/cards/CardScreensTest.h"

using namespace engine;
using namespace sample;

namespace {

// The base constructor has already read the card table, so this body works on loaded data: one
// owned card at level 1, a card book at level 2 and 10,000 gold. That leaves slot 1 as the one
// open slot, and lets the card rise exactly one level before the book stops it.
class CastingScreen : public CardScreens {
protected:
    CastingScreen() {
        EXPECT_TRUE(cards().addCardDataByCardId(kMouseCard));
        cards().cardBookLevel = 2;
        EXPECT_TRUE(cards().commitDataToDB());
        cards().updateCardDatas();
        setGold(10'000);
    }

    // Gives null both when no node carries the slot's name and when the node is no casting cell,
    // so a test can assert on the result to learn whether the screen has built its rows.
    MonsterCastingCardCell* row(int slot) const {
        return dynamic_cast<MonsterCastingCardCell*>(driver.find(fmt::format("slot{}", slot)));
    }
    // Climbs the parents from the node itself, so a node counts as within itself and a null node
    // is within nothing.
    static bool isWithin(const Node* node, const Node* ancestor) {
        for (; node; node = node->getParent()) {
            if (node == ancestor) return true;
        }
        return false;
    }
    /// Taps a picture of the row of a slot, and lets the answer come unless told not to.
    bool tapIn(int slot, std::string_view picture, bool settle = true) {
        MonsterCastingCardCell* cell = row(slot);
        if (!cell) return false;
        // A picture name alone does not say which row it belongs to, so the shown node must also
        // hang under this slot's cell. The method returns straight after the tap, since the tap
        // may rebuild the rows and the nodes gathered here would then be out of date.
        for (Node* node : driver.shownNodes()) {
            if (node->describe() == picture && isWithin(node, cell)) {
                driver.tap(node);
                if (settle) driver.step(3);
                return true;
            }
        }
        return false;
    }
    // Needs an open casting screen. The mouse card is the sole card owned, so the first cell of
    // the picker is the right one. A failed ASSERT leaves just this helper, and the calling test
    // runs on.
    void putMouseIntoSlotOne() {
        ASSERT_TRUE(tapIn(1, "ui_card_cardslot_01.png"));
        ASSERT_TRUE(driver.until("MonsterCardMosaicSelectLayer"));
        ASSERT_TRUE(driver.tap("MonsterCardDetailsCell"));
        driver.step(3);
    }
    static int mouseLevel() { return cards().getHaveCardDataById(kMouseCard)->level; }
};

TEST_F(CastingScreen, TheScreenWaitsForTheServerTimeAndAFailureLeavesItEmptyAndFree) {
    // The peer must be set to fail before the screen opens, because open() steps the frames in
    // which the request is answered.
    failTime();
    auto* screen = open(MonsterCastingCardLayer::create(1));
    EXPECT_FALSE(isLocked());
    EXPECT_TRUE(screen->getChildren().empty()) << "nothing is built without a time";

    answerTime(kMonday + 60);
    // The empty first screen is still on the stage. It has no rows, so row() finds those of the
    // second one.
    screen = open(MonsterCastingCardLayer::create(1));
    EXPECT_EQ(DataController::getNetworkTime(), kMonday + 60);
    ASSERT_TRUE(row(1) && row(2) && row(5));
    EXPECT_FALSE(row(1)->isLocked());
    EXPECT_TRUE(row(2)->isLocked()) << "level 2 opens one slot";
    EXPECT_TRUE(driver.sees(localText(560012, 3)));
}

TEST_F(CastingScreen, AnUpgradeEndsOnTheServerClockAndIsFinishedOnce) {
    open(MonsterCastingCardLayer::create(1));
    putMouseIntoSlotOne();
    EXPECT_EQ(cards().getCastingData(1)->cardId, kMouseCard);
    ASSERT_TRUE(driver.sees("x200"));

    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_casting.png"));
    EXPECT_EQ(game().getGold(kNormal), 10'000 - 200);
    // The end is the answered server time, still kMonday, plus the 300 s that the row shows as
    // 00:05:00.
    EXPECT_EQ(cards().getCastingData(1)->endTime, kMonday + 300);
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kUpgrading);
    EXPECT_TRUE(driver.sees("00:05:00"));

    // The countdown runs out by the device clock while the server still says an earlier time.
    answerTime(kMonday + 100);
    // One second more than the 300 s of the upgrade, so the row turns finished by the device clock
    // alone. The tap then asks the server, whose kMonday + 100 leaves 200 s to run, and a message
    // comes instead of the new level.
    driver.wait(301);
    ASSERT_EQ(row(1)->getState(), MonsterCastingCardCell::kFinished);
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_upgrade.png"));
    EXPECT_EQ(answerBox(), localText(560019));
    EXPECT_EQ(mouseLevel(), 1);

    // A server time equal to the end is enough; it need not be past it.
    answerTime(kMonday + 300);
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_upgrade.png"));
    EXPECT_EQ(mouseLevel(), 2);
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kIdle);
    EXPECT_TRUE(driver.sees(localText(560016))) << "the card has reached the book's level";
    EXPECT_FALSE(isLocked());
}

TEST_F(CastingScreen, ASpeedUpShowsItsPriceAndChargesItOnce) {
    open(MonsterCastingCardLayer::create(1));
    putMouseIntoSlotOne();
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_casting.png"));
    setDiamonds(5);
    answerTime(kMonday + 200);
    // Server and device clock are both moved to 200 s after the start, so they agree that 100 s
    // are left.
    clock::advance(200);
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_complete.png"));
    EXPECT_EQ(answerBox(), localText(560018, 2 * kMinutePrice)) << "100 s left: one minute and one more";
    // 100 s hold one whole minute, and one is added, so two minutes are charged. Five diamonds
    // falling to one makes that 4 diamonds, or 2 a minute.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 1);
    // The purchase moves the end to the server time at which it was made, and the later tap on the
    // upgrade button costs nothing more.
    EXPECT_EQ(cards().getCastingData(1)->endTime, kMonday + 200);
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kFinished) << "the device clock has passed its end";
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_upgrade.png"));
    EXPECT_EQ(mouseLevel(), 2);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 1);

    cards().cardBookLevel = 3;
    cards().updateCardDatas();
    driver.step(1);
    // The book level was changed without a touch on the screen, so the event has the open screen
    // take it up before the next tap looks for the casting button.
    events::post(MONSTER_CASTING_CARD_LAYER);
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_casting.png"));
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_complete.png"));
    EXPECT_EQ(answerBox(), localText(560018, 11 * kMinutePrice)) << "ten minutes at level 2, and one more";
    // Eleven minutes cost 22 diamonds and one is left, so confirming the price brings a second
    // box. Cancelling that one leaves both the diamond and the running upgrade as they were.
    EXPECT_EQ(answerBox(false), localText(kTooFewDiamondsText));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 1);
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kUpgrading);
}

TEST_F(CastingScreen, AServerTimePastTheRangeCountsFromItsEnd) {
    // The end that the casting text can hold, and a server time beyond it: nothing is left.
    cards().castingText = "1;11;" + std::to_string(std::numeric_limits<int>::max());
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(cards().commitDataToDB());
    }
    cards().updateCardDatas();
    answerTime(99'999'999'999);
    open(MonsterCastingCardLayer::create(1));
    ASSERT_TRUE(row(1));
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kUpgrading) << "by the device clock";
    // The time left stops at zero and does not turn negative or wrap round.
    EXPECT_TRUE(driver.sees("00:00:00"));
}

TEST_F(CastingScreen, ACountdownAtZeroAsksOnceAtATimeAndAfterAFailureWaitsForThePlayer) {
    open(MonsterCastingCardLayer::create(1));
    putMouseIntoSlotOne();
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_casting.png"));
    // Taking the requests empties the peer's list, so the next count starts from here.
    timeRequests();
    failTime();
    // The upgrade lasts 300 s; the other 10 s leave room for repeated requests, which would raise
    // the count above one.
    driver.wait(310);
    EXPECT_EQ(timeRequests(), 1) << "one failed request, then none";
    EXPECT_FALSE(isLocked());
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kUpgrading);

    // This touch is the player's act that lets the countdown ask again; the 310 s before it
    // brought no second request.
    ASSERT_TRUE(tapIn(1, "ui_card_cardslot_01.png"));
    EXPECT_EQ(answerBox(), localText(560013)) << "a busy slot keeps its card";
    answerTime(kMonday + 320);
    driver.wait(1.1f);
    EXPECT_EQ(timeRequests(), 1);
    EXPECT_EQ(row(1)->getState(), MonsterCastingCardCell::kFinished) << "rebuilt after the answer";
}

TEST_F(CastingScreen, ASpeedUpConfirmedAfterItsScreenHasGoneChangesNothing) {
    auto* screen = open(MonsterCastingCardLayer::create(1));
    putMouseIntoSlotOne();
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_casting.png"));
    setDiamonds(100);
    ASSERT_TRUE(tapIn(1, "ui_card_btn_1_complete.png"));
    ASSERT_TRUE(driver.find<TipsLayer>());
    // The box does not hang under the screen, so it outlives it and can still be confirmed.
    screen->removeFromParent();
    driver.step(2);
    EXPECT_EQ(answerBox(), localText(560018, 6 * kMinutePrice));
    // The price of six minutes, 12 diamonds, is well within the 100 held, so an unchanged purse
    // means the handler did nothing, not that the money was short.
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 100);
    EXPECT_EQ(cards().getCastingData(1)->endTime, kMonday + 300);
}

}  // namespace
