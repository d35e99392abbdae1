/*
 * Checks the tavern's screens by tapping them as a player would: the list of race cards, the
 * detail with its recruit button, and the welcome shown for a new race. Each test sets the stored
 * floor or the diamonds first, presents a screen over a plain stage and then reads both the screen
 * and the tavern manager. A recruit runs from a button to the manager, which then knows the race,
 * and on to the welcome. Timing matters throughout: the tavern ignores input while it slides in,
 * and the welcome locks the game until it has played.
 */
#include "Layer/common/TipsLayer.h"
#include "Layer/tavern/BarCell.h"
#include "Layer/tavern/BarLayer.h"
#include "Layer/tavern/RecruitHeroLayer.h"
#include "Layer/tavern/UnlockHeroesLayer.h"
#include "foundation/DBUtil.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "tests/managers/home/HomeTest.h"
#include "widgets/Builders.h"

using namespace engine;
using namespace sample;

namespace {

constexpr int kOwnLooks = 100, kRaccoon = 200, kGoblin = 300, kWerewolf = 400;
// The tests put the balance at 199 to be one diamond short and at 200 to pay exactly.
constexpr int kGoblinPrice = 200;

/// The tavern's screens over an empty stage, for a new player with a home table.
class TavernScreens : public HomeTest {
protected:
    TavernScreens() {
        loadGoodsSheets();
        // EXPECT is used because ASSERT returns from its function in a way that a constructor does
        // not allow.
        EXPECT_TRUE(tavern().initTable());
        driver.show(ColorLayer::create({40, 44, 60}));
    }

    static MammoxBarManager& tavern() { return *MammoxBarManager::getInstance(); }
    // Reaches the wanted balance by adding the difference, which may be negative: going from 200
    // to 199 adds -1.
    static void setDiamonds(int diamonds) {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().addDiamond(diamonds - GameController::getDiamond(DataController::DB_NAME)));
    }
    // The game may still hold the pointer after the layer has been taken down, so the lock counts
    // only while the layer has a parent.
    static bool locked() { return game().lockViewLayer && game().lockViewLayer->getParent(); }

    BarLayer* openTavern() {
        BarLayer* screen = present(BarLayer::create([this] { ++closings; }));
        // The half second covers the slide-in. Before it ends, taps outside and Back do nothing,
        // so tests of that phase present the layer themselves.
        driver.wait(0.5f);
        return screen;
    }

    std::vector<BarCell*> cards() const {
        std::vector<BarCell*> found;
        for (Node* node : driver.shownNodes())
            if (auto* card = dynamic_cast<BarCell*>(node)) found.push_back(card);
        // Puts the cards in reading order. Y grows upwards, so it is negated to bring the top row
        // first, and x decides within a row: (10, 340), (300, 340), (10, 14) stay in this order.
        std::ranges::sort(found, [](const BarCell* a, const BarCell* b) {
            const Vec2 pa = a->getPosition(), pb = b->getPosition();
            return std::pair(-pa.y, pa.x) < std::pair(-pb.y, pb.x);
        });
        return found;
    }

    // Returns null when no card on show has the race.
    BarCell* card(int raceId) const {
        for (BarCell* each : cards())
            if (each->getRaceId() == raceId) return each;
        return nullptr;
    }

    /// Lets the welcome of a new race play out and taps it away.
    void dismissWelcome() {
        // A tap during the lock does not close the welcome, so the lock has to end first; five
        // seconds is the limit for that.
        ASSERT_TRUE(driver.until([] { return !locked(); }, 5));
        driver.tap(windowCentre());
        driver.step(2);
    }

    int closings = 0;
};

TEST_F(TavernScreens, CardsOrderTheirRacesByWhatCanBeDoneWithThem) {
    {
        // The block ends this guard's life before setDiamonds creates one of its own.
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, TOLM_DIFFICULTY_NORMAL));
    }
    setDiamonds(kGoblinPrice - 1);
    openTavern();
    using S = BarCell::State;
    // Order and state are compared together, so a right state on a wrongly placed card fails too.
    const std::vector<std::pair<int, S>> fresh{
        {kOwnLooks, S::InUse}, {kRaccoon, S::Recruitable}, {kGoblin, S::Locked}, {kWerewolf, S::Locked}};
    std::vector<std::pair<int, S>> shown;
    for (const BarCell* each : cards()) shown.emplace_back(each->getRaceId(), each->getState());
    EXPECT_EQ(shown, fresh);
    EXPECT_TRUE(driver.sees("In use..."));
    EXPECT_TRUE(driver.sees("Recruit for 200 diamonds")) << "a locked card tells how to unlock it";

    // The race is handed over directly, without a recruit or a payment, and then put in use. The
    // open screen is told to show itself again so that its cards take up the new state.
    tavern().addRaceAndView(kGoblin);
    EXPECT_TRUE(tavern().setOffRace(kGoblin));
    driver.find<BarLayer>()->showView();
    shown.clear();
    for (const BarCell* each : cards()) shown.emplace_back(each->getRaceId(), each->getState());
    const std::vector<std::pair<int, S>> later{
        {kGoblin, S::InUse}, {kOwnLooks, S::Chosen}, {kRaccoon, S::Recruitable}, {kWerewolf, S::Locked}};
    EXPECT_EQ(shown, later) << "the race in use comes first, and the own looks can be chosen again";
}

TEST_F(TavernScreens, AButtonTakesTapsNearItButNotDragsNorTapsBeyondTheList) {
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setMaxFloor(kNormal, 10, TOLM_DIFFICULTY_NORMAL));
    }
    openTavern();
    const Rect button = card(kRaccoon)->stateButton()->getWorldBoundingBox();
    // The drag starts right on the button. If it counted as a tap, the raccoon would be recruited.
    driver.drag(button.centre(), button.centre() + Vec2{0, -40});
    driver.step(2);
    EXPECT_FALSE(tavern().getRaceDataById(kRaccoon)) << "a drag scrolls";

    // Scrolled to the bottom, the top cards hang under the header, where a touch belongs to the header.
    ScrollView* list = driver.find<ScrollView>();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->getContentSize().height, 3 * 326 + 14);
    list->setContentOffset({0, 0});
    driver.step();
    const Rect hidden = card(kRaccoon)->getWorldBoundingBox();
    // A point 30 units above the list's visible area but still within the card's box, as the
    // assert confirms. Without a check against the visible area, the tap would reach the card and
    // open its detail.
    const Vec2 above{hidden.centre().x, list->getViewRect().maxY() + 30};
    ASSERT_TRUE(hidden.contains(above));
    driver.tap(above);
    driver.step(2);
    EXPECT_FALSE(driver.sees("RecruitHeroLayer"));

    // Offset 0 shows the bottom of the list, the minimum offset its top, where the raccoon's
    // button can be reached again.
    list->setContentOffset({0, list->getMinOffset().y});
    driver.step();
    // The point lies 15 units left of the button's lower left corner and 20 below it, so outside
    // its box. The tap still recruits at once and does not open the detail.
    driver.tap(card(kRaccoon)->stateButton()->getWorldBoundingBox().origin + Vec2{-15, -20});
    driver.step(2);
    EXPECT_TRUE(tavern().getRaceDataById(kRaccoon)) << "just beside the button still counts";
    EXPECT_TRUE(driver.sees("UnlockHeroesLayer"));
}

TEST_F(TavernScreens, TheScreenClosesOnATapOutsideOnceItHasComeDown) {
    present(BarLayer::create([this] { ++closings; }));
    driver.step();
    driver.tap(Vec2{320, 20});
    EXPECT_TRUE(driver.sees("BarLayer")) << "still sliding in";
    driver.wait(0.5f);
    // This point is on the tavern itself and must not close it. The next tap repeats the very
    // point that was ignored during the slide-in, so only the elapsed time makes the difference.
    driver.tap(Vec2{320, 600});
    EXPECT_EQ(closings, 0);
    driver.tap(Vec2{320, 20});
    driver.step();
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(driver.sees("BarLayer"));
}

TEST_F(TavernScreens, BackClosesTheDetailAndThenTheTavernAsTapsBesideThemDo) {
    present(BarLayer::create([this] { ++closings; }));
    driver.step();
    driver.back();
    driver.step();
    EXPECT_TRUE(driver.sees("BarLayer")) << "still sliding in";
    driver.wait(0.5f);

    // The card's centre misses its button, so this tap opens the detail instead of recruiting.
    driver.tap(card(kRaccoon)->getWorldBoundingBox().centre());
    driver.step();
    ASSERT_TRUE(driver.sees("RecruitHeroLayer"));
    driver.back();
    driver.step();
    EXPECT_FALSE(driver.sees("RecruitHeroLayer"));
    EXPECT_TRUE(driver.sees("BarLayer")) << "one press closes one screen";
    // The callback belongs to the tavern, so closing the detail must not set it off.
    EXPECT_EQ(closings, 0);

    driver.back();
    driver.step();
    EXPECT_FALSE(driver.sees("BarLayer"));
    EXPECT_EQ(closings, 1);
}

TEST_F(TavernScreens, ThePaidRecruitShowsItsPriceAndWaitsUntilItIsAtHand) {
    HomeManager::getInstance()->unlockHouse();
    setDiamonds(kGoblinPrice - 1);
    int recruited = 0;
    present(RecruitHeroLayer::create(RaceData::analysisRaceID(kGoblin), [&] { ++recruited; }));
    driver.step();
    const Node* price = driver.find(std::to_string(kGoblinPrice));
    ASSERT_TRUE(price);
    // Red marks a price that the player cannot pay yet.
    EXPECT_EQ(price->getColor(), (Color{251, 11, 11}));
    ASSERT_TRUE(driver.tap("ui_arrow_btn_recruit.png"));
    EXPECT_TRUE(driver.sees(localText(540007)));
    EXPECT_TRUE(driver.sees("RecruitHeroLayer"));
    // The box has to go before the recruit button underneath can be tapped again.
    ASSERT_TRUE(driver.tap(TipsLayer::kOkPicture));

    // The detail stays open while the balance changes, so the second tap succeeds only if the
    // button reads the diamonds when tapped and not when the screen was built.
    setDiamonds(kGoblinPrice);
    ASSERT_TRUE(driver.tap("ui_arrow_btn_recruit.png"));
    driver.step(2);
    // Just one call, although the button was tapped twice: the refused attempt does not report a
    // recruit.
    EXPECT_EQ(recruited, 1);
    EXPECT_TRUE(tavern().getRaceDataById(kGoblin));
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 0);
    EXPECT_FALSE(driver.sees("RecruitHeroLayer"));
    EXPECT_TRUE(driver.sees("UnlockHeroesLayer"));
}

TEST_F(TavernScreens, TheDetailListsTalentsByTheirNumberAndTurnsItsFigure) {
    // Three layouts are covered: a scrolling list, a single talent given by name, and "None". The
    // story button is missing for the own looks alone.
    const std::pair<int, const char*> cases[] = {{kRaccoon, "ScrollView"}, {kGoblin, "Spare Kit"}, {kOwnLooks, "None"}};
    for (const auto& [race, shows] : cases) {
        RecruitHeroLayer* detail = present(RecruitHeroLayer::create(RaceData::analysisRaceID(race), {}));
        driver.step();
        EXPECT_TRUE(driver.sees(shows)) << race;
        EXPECT_EQ(driver.sees("ui_arrow_btn_story.png"), race != kOwnLooks);
        // Each detail is taken down before the next one comes, or its texts could satisfy the next
        // check.
        detail->removeFromParent();
        driver.step();
    }
    present(RecruitHeroLayer::create(RaceData::analysisRaceID(kWerewolf), {}));
    driver.step();
    Hero* figure = driver.find<Hero>();
    std::vector<Direction> faced;
    for (int turn = 0; turn < 4; ++turn) {
        ASSERT_TRUE(driver.tap("ui_arrow_left.png"));
        // The direction is read straight after each tap, so the figure has to turn at once; four
        // taps bring four different directions.
        faced.push_back(figure->getLastRunDirection());
    }
    EXPECT_EQ(faced, (std::vector{Direction::Down, Direction::Left, Direction::Up, Direction::Right}));

    {
        const DBUtil::PreparingSave preparing;
        // Floor 19 is not enough for the werewolf: the tap brings a message and the manager must
        // not know the race afterwards.
        EXPECT_TRUE(game().setMaxFloor(kNormal, 19, TOLM_DIFFICULTY_NORMAL));
    }
    ASSERT_TRUE(driver.tap("ui_arrow_btn_recruit_02.png"));
    EXPECT_TRUE(driver.sees(localText(540013)));
    EXPECT_FALSE(tavern().getRaceDataById(kWerewolf));
}

TEST_F(TavernScreens, TheWelcomeHoldsTheGameUntilItHasPlayedAndNeverLongerThanItStays) {
    present(UnlockHeroesLayer::create(RaceData::analysisRaceID(kRaccoon)));
    EXPECT_TRUE(locked());
    driver.wait(0.5f);
    // At half a second the tap has no effect and the name is still hidden. About 0.7 seconds later
    // the name is out but the lock holds, so the reveal and the release are separate moments.
    driver.tap(windowCentre());
    EXPECT_TRUE(driver.sees("UnlockHeroesLayer"));
    EXPECT_FALSE(driver.sees("[Forager]Raccoon")) << "revealed after the burst";
    driver.wait(0.7f);
    EXPECT_TRUE(driver.sees("[Forager]Raccoon"));
    EXPECT_TRUE(locked());
    dismissWelcome();
    EXPECT_FALSE(driver.sees("UnlockHeroesLayer"));

    UnlockHeroesLayer* early = present(UnlockHeroesLayer::create(RaceData::analysisRaceID(kRaccoon)));
    driver.step();
    // The layer goes after a single frame, long before its animation could release the lock.
    // Taking it down must therefore release the lock too, or the game would stay blocked.
    early->removeFromParent();
    driver.step(2);
    EXPECT_FALSE(locked()) << "taken down halfway, it lets go of the game";
}

}  // namespace
