/*
 * Plays the three small games that floor events offer, a card game, a sliding of puzzle pieces and
 * a wheel, by touches alone. start() meets the event and picks the option that opens the game; the
 * test then plays, and expectEnding() waits for the dialogue to return, leaves it and checks that
 * the event is gone. Prizes are redefined as small sums of gold, so won() tells which ones were
 * paid. The wheel is also spun with kills and refused writes, to show that a prize is saved whole
 * or not at all.
 */
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "Layer/common/TipsLayer.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "tests/managers/events/EventTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/WriteKills.h"

using namespace engine;

namespace {

constexpr Vec2 kOffTheBoard{4, 20};

class EventGame : public FloorEventTest {
protected:
    /// Every prize of the game's table is then its number, counted from 1, in gold.
    void start(int event, const char* option, const char* table = nullptr) {
        // Entries are keyed from 0, so entry 3 pays 4 gold. The games without a table pass none
        // and keep their results as they are.
        if (table)
            for (const Table prize : Table::load(table)["award_pool"])
                defineResult(prize.asInt(), {36}, {prize.intKey() + 1});
        meet(event);
        choose(option);
        EXPECT_FALSE(driver.sees("EventLayer"));
        // Gold is noted after the option has been chosen, so won() measures the game alone.
        goldBefore_ = gold();
    }

    int won() const { return gold() - goldBefore_; }
    std::string triesLeft() const { return driver.find("triesLeft")->describe(); }
    Vec2 placeOf(const std::string& name) const { return driver.find(name)->getWorldBoundingBox().centre(); }

    void leaveEarly() {
        driver.tap(kOffTheBoard);
        ASSERT_TRUE(driver.sees(localText(700117)));
        // The question's callback is called directly, in place of a tap on its button.
        driver.find<TipsLayer>()->okCallback();
    }

    /// The dialogue is back with these words, and leaving it ends the event.
    void expectEnding(std::string_view words) {
        ASSERT_TRUE(driver.until(words)) << words;
        // The dialogue needs a moment before its option can be chosen.
        driver.wait(0.6f);
        choose("Leave");
        EXPECT_FALSE(run().getNPCForVec(cell));
    }

private:
    int goldBefore_ = 0;
};

class CardPairs : public EventGame {
protected:
    // The table has to be cut before start(), since the game is dealt from it there.
    explicit CardPairs(int prizes = 6) {
        if (prizes < 6) keepFirstPrizes(prizes);
        start(2000031, "Play", kTable);
        // The deal is random, so the cards are sorted by the picture on their face, which can be
        // read while they still lie face down. The loop ends at the first number without a card.
        std::map<std::string, std::vector<Vec2>> byPicture;
        for (int i = 0; const Node* card = driver.find("pokerNode" + std::to_string(i)); ++i) {
            const Node* face = card->getChildByName("pokerContentSprite" + std::to_string(i));
            byPicture[face->getChildren().front()->describe()].push_back(card->convertToWorldSpace({}));
        }
        // The order of the table's pictures is the order of the prizes, so pairs[i] holds the two
        // cards of prize i.
        for (const Table picture : Table::load(kTable)["icon_pool"]) pairs.push_back(byPicture[picture.asString()]);
    }
    // A provided table outlasts the fixture. The whole one is put back if it was cut.
    ~CardPairs() override {
        if (wholeTable_) Table::provide(kTable, *wholeTable_);
    }

    // One number given twice turns a pair, two different numbers a miss. Taking the first card of
    // one and the second of the other means that the two taps cannot fall on the same card. The
    // wait is long enough for missed cards to turn back and be released.
    void tryCards(int first, int second) {
        driver.tap(pairs.at(first).at(0));
        driver.tap(pairs.at(second).at(1));
        driver.wait(1.9f);
    }

    /// Where the two cards of each prize lie.
    std::vector<std::vector<Vec2>> pairs;

private:
    static constexpr const char* kTable = "flipPokerGame.plist";

    /// The game is dealt from the table's first prizes only, until the test ends.
    void keepFirstPrizes(int count) {
        // The optional keeps its own copy of the table, and the reference stays valid while the
        // shorter one is built from it.
        const Value& whole = wholeTable_.emplace(*Table::load(kTable).value());
        Value shorter = Value::map();
        // Prizes, pictures and texts are cut to the same length, because an entry's place links
        // the three lists.
        for (const char* list : {"award_pool", "icon_pool", "text"}) {
            Value first = Value::list();
            for (int i = 0; i < count; ++i) first.append(whole.find(list)->items().at(i));
            shorter.set(list, first);
        }
        shorter.set("result", *whole.find("result"));
        Table::provide(kTable, shorter);
    }

    std::optional<Value> wholeTable_;
};

// The test framework creates fixtures without arguments, so the smaller deck needs a class of its
// own.
class FourPairs : public CardPairs {
protected:
    FourPairs() : CardPairs(4) {}
};

class Puzzle : public EventGame {
protected:
    Puzzle() { start(2000032, "Put it together"); }

    // Finds a piece by its picture, wherever it lies at the moment.
    Vec2 piece(int number) const { return placeOf("ui_spell_sunset_" + std::to_string(number) + ".png"); }
    // Places run row by row from the top left, 183 units apart: number 0 is at (112, 472), number
    // 4 at (295, 289) and number 8 at (478, 106).
    Vec2 home(int number) const {
        return driver.find("ui_minigame_deep.png")
            ->convertToWorldSpace({112 + 183 * (number % 3), 472 - 183 * (number / 3)});
    }

    void swapByTaps(Vec2 one, Vec2 other) {
        driver.tap(one);
        driver.tap(other);
    }
};

class Wheel : public EventGame {
protected:
    Wheel() { start(2000033, "Give it a spin", "turnTableGame.plist"); }

    /// Through these angles, clockwise from the right.
    static void sweep(std::initializer_list<float> degrees, float radius = 200) {
        const auto pointAt = [radius](float angle) {
            const float radians = angle * std::numbers::pi_v<float> / 180;
            // Y grows upwards, so the sine is negated to make growing angles run clockwise: 90
            // degrees lies straight below the centre.
            return windowCentre() + Vec2{std::cos(radians), -std::sin(radians)} * radius;
        };
        // The list must hold at least one angle. The first move repeats the starting point and so
        // turns nothing.
        input::touchBegan(pointAt(*degrees.begin()));
        for (const float angle : degrees) input::touchMoved(pointAt(angle));
        input::touchEnded(pointAt(*std::prev(degrees.end())));
    }

    float rotation() const { return driver.find("wheel")->getRotation(); }
};

}  // namespace

TEST_F(CardPairs, SixPairsWinEveryPrize) {
    for (int pair = 0; pair < 6; ++pair) tryCards(pair, pair);
    EXPECT_TRUE(driver.sees("boxIcon5"));
    expectEnding("All six!");
    // Six pairs pay 1 + 2 + 3 + 4 + 5 + 6 = 21.
    EXPECT_EQ(won(), 21);
}

TEST_F(FourPairs, ASmallerDeckEndsWhenItsLastPairIsFound) {
    ASSERT_EQ(pairs.size(), 4u);
    for (int pair = 0; pair < 4; ++pair) tryCards(pair, pair);
    expectEnding("Not bad");
    EXPECT_EQ(won(), 1 + 2 + 3 + 4);
}

// The game allows twelve turned cards. The second tap on the open card is free, so the first miss
// leaves 10. Two pairs and three more misses use up the rest, and only prizes 1 and 2 are paid.
TEST_F(CardPairs, MissesUseUpTheTurns) {
    driver.tap(pairs[0][0]);
    tryCards(0, 1);
    EXPECT_EQ(triesLeft(), "10");
    for (const auto [first, second] : {std::pair{0, 0}, {1, 1}, {2, 3}, {3, 2}, {4, 5}}) tryCards(first, second);
    expectEnding("Bad luck");
    EXPECT_EQ(won(), 1 + 2);
}

TEST_F(CardPairs, TheCardsOfAMissRestWhileOthersCanBeTurned) {
    driver.tap(pairs[0][0]);
    driver.tap(pairs[1][1]);
    driver.wait(1.2f);  // both show their backs again but are not yet released
    // This card is not released yet, so the tap costs nothing. The next one turns a third card,
    // and 12 - 3 leaves 9.
    driver.tap(pairs[0][0]);
    driver.tap(pairs[2][0]);
    EXPECT_EQ(triesLeft(), "9");
    driver.wait(1);
    driver.tap(pairs[2][1]);
    driver.wait(1.9f);
    EXPECT_TRUE(driver.sees("boxIcon0"));
    driver.tap(pairs[0][0]);
    // The found pair took the fourth turn and this card the fifth, which leaves 7. It also shows
    // that a missed card can be turned again later.
    EXPECT_EQ(triesLeft(), "7");
}

TEST_F(CardPairs, LeavingEarlyForfeitsThePairs) {
    for (int pair = 0; pair < 3; ++pair) tryCards(pair, pair);
    leaveEarly();
    expectEnding("Not bad at all");
    // The closing words still fit three found pairs, but their prizes are paid only when the game
    // is played to its end.
    EXPECT_EQ(won(), 0);
}

TEST_F(CardPairs, TheLeaveQuestionGoesWithTheGame) {
    for (int pair = 0; pair < 6; ++pair) tryCards(pair, pair);
    // The tap falls between the last pair and the game's closing, so the question opens over a
    // game that is already won and must vanish with it.
    driver.tap(kOffTheBoard);
    ASSERT_TRUE(driver.sees("TipsLayer"));
    driver.wait(1);
    EXPECT_FALSE(driver.sees("TipsLayer"));
}

TEST_F(CardPairs, BackLeavesTheGameForTheDialogueAndWinsNothing) {
    tryCards(0, 0);
    driver.back();
    driver.wait(0.6f);
    EXPECT_FALSE(driver.sees("FlipPokerGameLayer"));
    ASSERT_TRUE(driver.sees("Play")) << "one press closes only the game";
    driver.back();
    driver.wait(0.6f);
    EXPECT_FALSE(driver.sees("EventLayer"));
    EXPECT_EQ(won(), 0);
}

TEST_F(Puzzle, IsRestoredByDragging) {
    EXPECT_NE(piece(0), home(0));
    // Each drag exchanges a piece with the one that lies in its home, so a piece once placed is
    // not moved again. When eight are home the ninth is too, and at most eight of the ten
    // exchanges are used.
    for (int number = 0; number < 8; ++number)
        if (piece(number).distance(home(number)) > 1) driver.drag(piece(number), home(number));
    driver.tap(kOffTheBoard);  // neither the finished game nor the hidden dialogue answers
    expectEnding("My masterpiece!");
}

TEST_F(Puzzle, OnlyRealExchangesCountAndTheTenthEndsIt) {
    const Vec2 start = piece(0);
    // None of these three is an exchange: the same piece tapped twice, a piece dropped off the
    // board, and a drag of 30 units, which stays within its own place.
    swapByTaps(start, start);
    driver.drag(start, kOffTheBoard);
    driver.drag(start, start + Vec2{30, 0});
    EXPECT_EQ(piece(0), start);
    EXPECT_EQ(triesLeft(), "10");

    // The tap picks piece 0, but the drag that follows exchanges pieces 1 and 2 and leaves it
    // alone. That counts once.
    driver.tap(start);
    driver.drag(piece(1), piece(2));
    EXPECT_EQ(piece(0), start);
    EXPECT_EQ(triesLeft(), "9");
    // The places are looked up anew each time, because the two pieces have just changed them.
    // Piece 0 stays away from home, so the puzzle cannot be solved by chance on the way.
    for (int exchange = 0; exchange < 9; ++exchange) swapByTaps(piece(1), piece(2));
    expectEnding("call it modern");
}

TEST_F(Puzzle, NamesItsCountInItsOwnWordsWhereTheCardsUseTheTextTable) {
    EXPECT_TRUE(driver.sees("剩余次数"));
    EXPECT_FALSE(driver.sees(localText(700116)));
}

TEST_F(CardPairs, NameTheirCountFromTheTextTable) { EXPECT_TRUE(driver.sees(localText(700116))); }

TEST_F(Puzzle, LeavingFailsIt) {
    leaveEarly();
    expectEnding("call it modern");
}

TEST_F(Wheel, StopsOnTheDrawnSectorAndIgnoresBackMeanwhile) {
    fixDraws(40);  // the first draw of sector 3
    sweep({10, 30, 60});
    // The sector is drawn when the wheel is let go, so the fixed source is no longer needed once
    // sweep() returns.
    random::setSource({});
    driver.back();
    driver.wait(5.9f);
    // Ten sectors of 36 degrees each. Sector 3 is under the mark at a rotation of -108 degrees,
    // and 17 is just under half a sector, so the wheel may not stop on a border.
    EXPECT_LE(std::abs(std::remainder(rotation() + 3 * 36, 360.0f)), 17);
    expectEnding("rolls off");
    EXPECT_EQ(won(), 4);
}

TEST_F(Wheel, ASpinsPrizeIsKeptWholeOrNotAtAllWhereverTheGameIsKilled) {
    // The prize of sector 3 pays for a survey: the diamonds, and the survey marked as answered.
    defineResult(Table::load("turnTableGame.plist")["award_pool"][3].asInt(), {112}, {0});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDravestInvestigation(1));
    }
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    const int kills = killAtEveryWrite(
        [this] {
            fixDraws(40);
            sweep({10, 30, 60});
            driver.wait(6.5f);
        },
        [diamonds] {
            const bool paid = GameController::getDiamond(DataController::DB_NAME) == diamonds + 100;
            const bool answered = GameController::DB_getDravestInvestigation() == 0;
            // Diamonds and survey must agree, and the sum must be the old one or exactly 100 more,
            // so a prize paid twice fails too.
            return paid == answered && (paid || GameController::getDiamond(DataController::DB_NAME) == diamonds);
        });
    EXPECT_GE(kills, 1);
}

// Runs the wheel's fixture twice, with the parameter telling whether the save refuses its writes.
class CrackPrize : public Wheel, public testing::WithParamInterface<bool> {};

// The prize of sector 3 pays diamonds and puts the crack's event in the town, which waits for the prize's commit.
TEST_P(CrackPrize, MovesTheTownsEventOnlyWithTheDiamondsThatTheSaveKept) {
    const bool refused = GetParam();
    constexpr int kCrackEvent = 2990001;
    defineResult(Table::load("turnTableGame.plist")["award_pool"][3].asInt(), {112, 130}, {0, kCrackEvent});
    // Both places that name the town's event are cleared, so whatever is found there afterwards
    // came from this prize.
    DataController::setTownsEventObjectID(0);
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setCrackEventID({}));
    }
    const int diamonds = GameController::getDiamond(DataController::DB_NAME);
    fixDraws(40);
    sweep({10, 30, 60});
    {
        // Created only in the refused case, and alive until the block ends, so it covers the spin
        // and the payment at its end.
        std::optional<RefusedWrites> full;
        if (refused) full.emplace();
        driver.wait(6.5f);
    }
    EXPECT_EQ(driver.sees(localText(kNotSavedText)), refused);
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), diamonds + (refused ? 0 : 100));
    // When the diamonds could not be saved, the event must not have moved either, although nothing
    // about the event itself failed.
    EXPECT_EQ(DataController::getTownsEventObjectID(), refused ? 0 : kCrackEvent);
    EXPECT_EQ(DataController::getCrackEventID(), refused ? "" : std::to_string(kCrackEvent));
}

// The last argument names the two runs in the test report by words instead of by index.
INSTANTIATE_TEST_SUITE_P(Wheel, CrackPrize, testing::Values(false, true),
                         [](const auto& refused) { return refused.param ? "Refused" : "Kept"; });

TEST_F(Wheel, OnlyAFlingSpinsItAndLeavingWinsNothing) {
    // The last move is just 5 degrees, too slow for a fling, so the wheel simply follows the
    // finger from 10 to 45 and stays turned by 35.
    sweep({10, 40, 45});
    EXPECT_NEAR(rotation(), 35, 0.1f);
    // A wide sweep outside the wheel and a touch from its very centre turn nothing. The sweep
    // between them crosses zero and adds 11 degrees, so 35 + 11 = 46.
    sweep({10, 40, 70}, 290);
    sweep({350, 359, 1});
    input::touchBegan(windowCentre());
    input::touchMoved(windowCentre() + Vec2{50, 50});
    input::touchEnded(windowCentre() + Vec2{50, 50});
    // Long enough for a spin to have ended, so an unwanted one would show in the angle.
    driver.wait(7);
    EXPECT_NEAR(std::remainder(rotation(), 360.0f), 46, 0.1f);

    leaveEarly();
    expectEnding("rolls off");
    EXPECT_EQ(won(), 0);
}
