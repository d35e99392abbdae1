// Monster cards from the kill that drops one to the mosaic whose bonuses the hero fights with, by real touches.

#include "Layer/cards/CardWidgets.h"
#include "Layer/cards/MonsterCardMosaicSelectLayer.h"
#include "Layer/shell/LoadingLayer.h"
#include "data/HeroData.h"
#include "foundation/DBUtil.h"
#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "map/model/FloorCodes.h"
#include "tests/support/JourneyTest.h"
#include "tests/support/Player.h"
#include "tests/support/driver/Sights.h"

using namespace engine;

namespace {

constexpr int kIdol = 5001, kIdolCard = 18;
constexpr int kMouseCard = 11, kBatCard = 12, kThiefCard = 13;

class MonsterCardJourney : public JourneyTest {
protected:
    MonsterCardJourney() { EXPECT_TRUE(DataController::setCardSwitch(true)); }

    static MonsterCardManager& cards() { return *MonsterCardManager::getInstance(); }

    /// A boss, as its hall would place it, on the hero's right; he kills it with one blow by stepping into it.
    void slayBoss(int id) {
        // The cell is noted before the boss is placed, because the kill is later recognised by
        // that cell being empty.
        const Vec2 cell = besideHero();
        MonsterBase* boss = putMonster(cell, id);
        ASSERT_TRUE(boss);
        boss->isBoss = true;
        makeHeroMighty();
        step(Direction::Right);
        // Either sign ends the wait: the boss's cell holds no monster, or the card's layer is
        // already up. If neither comes, the hero's status and cell and the node tree are printed.
        ASSERT_TRUE(driver.until([&] { return !run().getMonsterForVec(cell) || driver.sees("GetMonsterCardLayer"); }))
            << "hero " << static_cast<int>(hero().getHeroStatus()) << " at " << hero().getVec().x << ","
            << hero().getVec().y << "\n"
            << driver.tree();
        // Callers check right afterwards whether the card's layer is there or not. Without this
        // pause, a layer that comes a little after the kill would be missed, and a check for its
        // absence would pass too early.
        driver.wait(1);
    }

    void openCards() {
        LoadingLayer::start(LOADING_TYPE::TitleToTown);
        driver.step(2);
        ASSERT_TRUE(driver.until("TownsRootLayer"));
        driver.wait(0.6f);
        Player player(driver);
        ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Smithy));
        ASSERT_TRUE(player.tapBox("bound_6"));
        ASSERT_TRUE(driver.until("MonsterCardRootLayer"));
    }

    /// From the town's smithy to the casting tab, which waits for the server time.
    void openCasting() {
        openCards();
        ASSERT_TRUE(driver.tap("ui_card_btn_casting.png"));
        ASSERT_TRUE(driver.until("ui_card_btn_refine.png")) << "the server time has come";
    }

    void openBook() {
        openCasting();
        ASSERT_TRUE(driver.tap("ui_card_btn_refine.png"));
        ASSERT_TRUE(driver.until("MonsterCardBookRefineLayer"));
    }

    // Opens the list of cards from the slot and taps the row that holds the card. False means that
    // the slot could not be tapped, that the list did not open, or that no row has this id; in the
    // last case the list stays open. True says only that the row was found and tapped, so the
    // caller checks the effect itself.
    bool setIntoSlot(std::string_view slot, int card) {
        if (!driver.tap(slot) || !driver.until("MonsterCardMosaicSelectLayer")) return false;
        for (MonsterCardDetailsCell* row : driver.find<MonsterCardMosaicSelectLayer>()->getRows()) {
            if (row->getCard()->cardId != card) continue;
            driver.tap(row);
            driver.wait(0.3f);
            return true;
        }
        return false;
    }
};

TEST_F(MonsterCardJourney, ABossDropsItsCardOnceAndTheCardOutlivesAKill) {
    enterRoom();
    slayBoss(kIdol);
    ASSERT_TRUE(driver.sees("GetMonsterCardLayer"));
    EXPECT_TRUE(driver.sees(localText(560021)));
    // If the tap on the cell above went through the layer, the hero would walk there and his cell
    // would differ from this one.
    const Vec2 standing = hero().getVec();
    tapCell(besideHero(Direction::Up));
    driver.wait(1);
    EXPECT_EQ(hero().getVec(), standing) << "the dungeon takes no touch meanwhile";
    driver.tap(windowCentre());
    EXPECT_TRUE(driver.sees("GetMonsterCardLayer")) << "only its button closes it";
    ASSERT_TRUE(driver.tap("ui_tips_btn_ok.png"));
    ASSERT_TRUE(untilStatus(HERO_STATUS::Free));
    EXPECT_TRUE(cards().getHaveCardDataById(kIdolCard));

    // The same boss falls again with the card already owned. The count of one below also rules out
    // a second entry made without showing the layer.
    slayBoss(kIdol);
    EXPECT_FALSE(driver.sees("GetMonsterCardLayer")) << "a card drops once";
    EXPECT_EQ(cards().getHaveCardDatas().size(), 1u);

    killAndResume();
    EXPECT_TRUE(cards().getHaveCardDataById(kIdolCard)) << "it was written at once";
    killHero();
    driver.wait(3);
    // The cards are read again from the save before the last check, which what the manager still
    // holds in memory could otherwise satisfy.
    cards().revertData();
    cards().readSqlData(TOLM_MODE_NORMAL);
    EXPECT_TRUE(cards().getHaveCardDataById(kIdolCard)) << "a death keeps it";
}

TEST_F(MonsterCardJourney, NoCardDropsInTheDailyDungeon) {
    makeHeroMighty();
    enterDungeon(kLastEndlessFloor, TOLM_MODE_ENDLESS);
    ASSERT_TRUE(goDown());
    // The floor has to hold exactly one monster, since front() on the next line takes it for the
    // boss.
    ASSERT_EQ(run().getMonsters().size(), 1u);
    MonsterBase* boss = run().getMonsters().front();
    // Asked while the boss still stands; his pointer is not used again after the blow.
    const int card = cards().getCardIdByMonsterId(boss->monsterId);
    // For a monster without a card the two checks at the end would pass without proving anything.
    ASSERT_NE(card, 0) << "its kind has a card";
    ASSERT_TRUE(slay(boss));
    EXPECT_FALSE(driver.sees("GetMonsterCardLayer"));
    EXPECT_FALSE(cards().getHaveCardDataById(card));
}

TEST_F(MonsterCardJourney, TheBookGainsByRefinesThatComeBackOnALaterServerDay) {
    openBook();
    ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_02.png"));
    driver.wait(0.5f);
    // The first pair is the book's experience after one refine, the second the refines left for
    // the day: one of ten is spent.
    EXPECT_TRUE(driver.sees("10/30"));
    EXPECT_TRUE(driver.sees("9/10"));
    driver.tap(Vec2{320, 30});
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));

    // The next day's time arrives with the casting tab; the next load of the cards counts it.
    driver.passTime(24 * 3600);
    openCasting();
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));
    openBook();
    EXPECT_TRUE(driver.sees("10/30")) << "the experience stays";
    EXPECT_TRUE(driver.sees("10/10")) << "the town's new day gave the refines back";
}

TEST_F(MonsterCardJourney, TheBooksDividerLeavesItsHeadingReadable) {
    openBook();
    const std::optional<Sight> divider = lookFor("ui_card_line_03.png");
    const std::optional<Sight> heading = lookFor(localText(560024));
    ASSERT_TRUE(divider && heading) << driver.tree();
    const Image picture = driver.picture();
    // Sights measure y upwards from the bottom, while the picture counts its rows from the top. So
    // y 0 is read from row getHeight() - 1, and y 10 from the row ten above it.
    const auto colourAt = [&picture](float x, float y) {
        return picture.at(static_cast<int>(x), picture.getHeight() - 1 - static_cast<int>(y));
    };
    // The line is the row of the divider that keeps one colour from its left end onwards, as the paper does not.
    int crossings = 0, lineRows = 0;
    // Seven rows are tried, from three below the divider's centre to three above it, because the
    // drawn line may be thinner than the divider's picture or lie off its middle.
    for (float y = divider->bounds.centre().y - 3; y <= divider->bounds.centre().y + 3; ++y) {
        // The colour 4 units in from the left end is the reference. A row counts as line only if
        // the points 60 and 120 units in have exactly the same colour.
        const Color line = colourAt(divider->bounds.minX() + 4, y);
        if (line != colourAt(divider->bounds.minX() + 60, y) || line != colourAt(divider->bounds.minX() + 120, y))
            continue;
        ++lineRows;
        // Counts the points across the heading's width that have the line's colour in this row. A
        // line that stops short of the heading on both sides adds nothing.
        for (float x = heading->bounds.minX(); x <= heading->bounds.maxX(); ++x) crossings += colourAt(x, y) == line;
    }
    // Had no row been recognised as the line, crossings would be zero whatever the picture shows.
    ASSERT_GT(lineRows, 0) << "the divider shows a line at its ends";
    EXPECT_EQ(crossings, 0) << "the line runs through \"" << localText(560024) << "\"";
}

TEST_F(MonsterCardJourney, TheMosaicAndACompleteDeckStrengthenTheHeroInARun) {
    // These cards are owned from the start, so that the selection lists have rows for setIntoSlot
    // to find.
    for (const int card : {kMouseCard, kBatCard, kThiefCard}) ASSERT_TRUE(cards().addCardDataByCardId(card));
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::addDiamond(100));
    }
    openBook();
    ASSERT_TRUE(driver.tap("ui_card_btn_1_refine_01.png"));
    driver.wait(0.5f);
    // The third of the slots filled below depends on this level, so the test stops here if the
    // refine did not raise it.
    ASSERT_EQ(cards().cardBookLevel, 2) << "the third slot opens";
    driver.tap(Vec2{320, 30});
    driver.wait(0.3f);
    ASSERT_TRUE(driver.tap("ui_card_btn_mosaic.png"));
    ASSERT_TRUE(driver.until("MonsterCardMosaicLayer"));
    ASSERT_TRUE(setIntoSlot("slot1", kMouseCard));
    ASSERT_TRUE(setIntoSlot("slot2", kBatCard));
    ASSERT_TRUE(setIntoSlot("slot3", kThiefCard));
    // With all three cards in their slots exactly one deck is active, the one numbered 1.
    EXPECT_EQ(cards().getAllCardDeckActivation(), std::vector<std::string>{"1"});
    EXPECT_TRUE(driver.sees(localText(5630002)));
    ASSERT_TRUE(driver.tap("ui_iapshop_btn_close1.png"));

    enterDungeon(1);
    const int plainAttack = hero().getHeroData()->atk_max;
    // The product is taken before the division, as 7 / 100 alone would be 0 in whole numbers. The
    // tolerance of 1 allows for rounding each share by itself: for an attack of 90, 630 / 100
    // gives 6, while 2% and 5% rounded down separately give 1 + 4 = 5.
    EXPECT_NEAR(buffs().atkMaxAddition, plainAttack * 7 / 100, 1) << "the mouse's 2% and the deck's 5%";
    killAndResume();
    // The bonus has to be there once after the run is resumed: neither lost nor added a second
    // time on top of the first.
    EXPECT_NEAR(buffs().atkMaxAddition, plainAttack * 7 / 100, 1);
}

}  // namespace
