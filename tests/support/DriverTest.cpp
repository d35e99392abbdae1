/*
 * Plays scripts of commands, and calls on the driver itself, against small hand-made screens and
 * against the whole game, and checks what they tap, print, refuse and leave in the save. The
 * `Driving` tests need no launch, as their fixture shows a bare screen whose buttons note each
 * tap. The `Veteran` and `DrivingTheGame` tests launch the game first and then turn its save into
 * a veteran's, by `startAsVeteran` or the `veteran` command, before they look at anything. Time is
 * the driver's own, so waits of minutes or hours pass without being sat through.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include "Layer/casino/SpinnerLayer.h"
#include "Layer/dungeon/GameLayer.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "data/EquipmentData.h"
#include "data/HeroData.h"
#include "data/PetData.h"
#include "engine/core/Clock.h"
#include "engine/core/Table.h"
#include "engine/core/Value.h"
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/text/Label.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/cards/MonsterCardManager.h"
#include "managers/fishing/FishManager.h"
#include "managers/home/HomeManager.h"
#include "managers/inventory/Inventory.h"
#include "managers/pets/PetExploreManager.h"
#include "managers/pets/PetManager.h"
#include "managers/shops/TolmShopManager.h"
#include "managers/tasks/NewTaskManager.h"
#include "map/model/MapManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/pets/Pet.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "tests/support/Banners.h"
#include "tests/support/GameTest.h"
#include "tests/support/Player.h"
#include "tests/support/driver/Moments.h"
#include "tests/support/driver/Script.h"
#include "tests/support/driver/Sights.h"
#include "tests/support/driver/Veteran.h"

using namespace engine;
using testing::HasSubstr;

namespace {

// Hands the script to the driver as a stream and puts all that it printed into `output`, on
// failure too, so that a test can look for the reason. The text replaces what `output` held
// before; nothing is added to an earlier script's output.
bool playScript(Driver& driver, const std::string& commands, std::string& output) {
    std::istringstream script(commands);
    std::ostringstream out;
    const bool succeeded = runScript(driver, script, out);
    output = out.str();
    return succeeded;
}

// A blue screen with nothing on it but what the test adds. Buttons report to `tapped`, so a test
// reads from it which of them were reached and in what order.
class Driving : public GameTest {
protected:
    // `screen` is made by its own initialiser, which runs before this body, so the driver is given
    // a finished node.
    Driving() { driver.show(screen); }

    // The button's action notes the y that it was placed at, so buttons that a test must tell
    // apart need different heights, while their texts may be the same. Inside a parent the
    // position is the parent's: a row at 400 in a scrolled list still notes 400, wherever it shows
    // in the window.
    Menu* addButton(const std::string& text, Vec2 position, Node* parent = nullptr) {
        Menu* menu = Menu::create(MenuItemLabel::create(text, [this, position] { tapped.push_back(position.y); }));
        menu->setPosition(position);
        (parent ? parent : screen)->addChild(menu);
        return menu;
    }

    bool play(const std::string& commands) { return playScript(driver, commands, output); }

    Node* screen = ColorLayer::create(colors::kBlue);
    // The heights of the buttons tapped, in the order of the taps.
    std::vector<float> tapped;
    // What the last script played printed; each `play` overwrites it.
    std::string output;
};

// Of the five buttons, the hidden one at 400 and the one at x 900, beyond the window's 640, must
// not count. "Buy" then fits two in whole, and the later one, at 200, lies in front; "Buy#2" is
// the next one back, at 100. "Buy all" is passed over while a whole match exists, but "all" finds
// it in part, at 300. The comment line and the empty line must do nothing.
TEST_F(Driving, NamesMatchWholeBeforeInPartAndFrontBeforeBack) {
    addButton("Buy", {300, 100});
    addButton("Buy", {300, 200});
    addButton("Buy all", {300, 300});
    addButton("Buy", {300, 400})->setVisible(false);
    addButton("Buy", {900, 500});
    EXPECT_TRUE(play("tap Buy\ntap Buy#2\n# a comment\n\ntap all\ntap 300 100")) << output;
    EXPECT_THAT(tapped, testing::ElementsAre(200, 100, 300, 100));
}

// The second building stands at x 2000, outside the window, and was added last, so it lies in
// front. The search must still come back with the box of the first, whose touch point is within
// the window's width of 640.
TEST_F(Driving, ABoxCountsWhereItCanBeSeen) {
    for (const float x : {320.f, 2000.f}) {
        Skeleton* building = Skeleton::create("camp_tolm");
        building->setPosition(x, 0);
        screen->addChild(building);
    }
    const std::optional<Sight> door = lookFor("bound_1");
    ASSERT_TRUE(door && door->touchPoint());
    EXPECT_LT(door->touchPoint()->x, 640);
}

// The tap itself succeeds, since the button is in view and a touch was sent to it. The dialog's
// listener takes that touch, so the button's action never runs: success tells of a touch made, not
// of a button pressed.
TEST_F(Driving, ATapIsARealTouchThatADialogInFrontTakes) {
    addButton("Buy", {300, 100});
    Layer* dialog = Layer::create();
    dialog->addTouchListener(true);
    screen->addChild(dialog);
    EXPECT_TRUE(driver.tap("Buy"));
    EXPECT_TRUE(tapped.empty());
}

// The list shows 200 of its 600 units of height, so a row at 400 starts above its view. Each drag
// pulls the content down by 190 - 40 = 150, and two bring the offset to -300, which puts the row
// at 400 - 300 = 100, the middle of the view.
TEST_F(Driving, ARowOutOfItsListIsSeenOnlyAfterADrag) {
    ScrollView* list = ScrollView::create({400, 200});
    list->setContentSize({400, 600});
    screen->addChild(list);
    addButton("Far row", {200, 400}, list);
    EXPECT_FALSE(driver.sees("Far row"));
    EXPECT_TRUE(play("drag 20 190 20 40\ndrag 20 190 20 40\ntap Far row")) << output;
    EXPECT_NEAR(list->getContentOffset().y, -300, 0.01);
    EXPECT_EQ(tapped.size(), 1u);
}

// The far row was added last and so lies in front, but at 400 it is outside the list's view of
// 200. The class name alone must therefore lead to the near row.
TEST_F(Driving, ATapByClassTakesTheFrontOneInView) {
    ScrollView* list = ScrollView::create({400, 200});
    list->setContentSize({400, 600});
    screen->addChild(list);
    addButton("Near row", {200, 100}, list);
    addButton("Far row", {200, 400}, list);
    EXPECT_TRUE(play("tap MenuItemLabel")) << output;
    EXPECT_EQ(tapped, std::vector<float>{100});
}

// The first `until` has to give up before the button appears at 30 seconds, and the second must
// find it within 11 more. The wait then ends near 30 + 3570.5 = 3600.5; the spare half second
// keeps the clock, which counts whole seconds, at 3600 even if a frame falls to either side.
TEST_F(Driving, TimeIsVirtual) {
    screen->scheduleOnce(30, [this] { addButton("Floor 2", {300, 100}); });
    EXPECT_FALSE(play("until \"Floor 2\""));
    EXPECT_TRUE(play("until \"Floor 2\" 11\nwait 3570.5")) << output;
    EXPECT_EQ(clock::nowSeconds(), Driver::kStartTime + 3600);
}

// The start is noon on 6 May, so 36 hours on is midnight at the start of 8 May. From 23:59:30,
// being away for 45 seconds crosses into the new year at 00:00:15. The frame count shows that the
// time was jumped over: at 60 frames a second, a day and a half played out would take millions.
TEST_F(Driving, MovesTheClockOnOrToAMomentWithoutPlayingTheTimeBetween) {
    int frames = 0;
    screen->schedule("count", 0, [&frames](float) { ++frames; });
    EXPECT_TRUE(play("clock +1d12h\nclock")) << output;
    EXPECT_EQ(clock::nowSeconds(), Driver::kStartTime + 36 * 3600);
    EXPECT_EQ(output, "Wed 2024-05-08 00:00:00 UTC\n");
    EXPECT_TRUE(play("clock 2024-12-31 23:59:30\naway 45s\nclock")) << output;
    EXPECT_EQ(output, "Wed 2025-01-01 00:00:15 UTC\n");
    EXPECT_LE(frames, 5);
}

// A virtual second is 60 frames, and the callback must come exactly once for each. Only the sum of
// the costs is checked, as a single frame may be too quick to measure.
TEST_F(Driving, DrawsEveryFrameOnceAskedAndTellsWhatEachCost) {
    int frames = 0;
    double milliseconds = 0;
    ASSERT_TRUE(driver.drawEveryFrame([&](const Driver::FrameCost& cost) {
        ++frames;
        milliseconds += cost.stepping + cost.drawing;
    }));
    EXPECT_TRUE(play("wait 1")) << output;
    EXPECT_EQ(frames, 60);
    EXPECT_GT(milliseconds, 0);
}

// Dates need their full digits, a time needs at least hours and minutes, and nothing may follow.
// 29 February is taken in 2024 and refused in 2023, the hour 24 is refused, and so is a day before
// 1970. A refusal is an empty optional, which can't be mistaken for the moment 0.
TEST(Moments, ReadAsScriptsWriteThem) {
    const std::pair<std::string_view, std::optional<std::int64_t>> moments[] = {
        {"2024-05-06", 1'714'953'600},
        {"2024-05-06 12:00", Driver::kStartTime},
        {"2024-05-06T12:00:30Z", Driver::kStartTime + 30},
        {"2024-02-29", 1'709'164'800},
        {"2023-02-29", std::nullopt},
        {"2024-5-6", std::nullopt},
        {"2024-05-06 24:00", std::nullopt},
        {"2024-05-06 12", std::nullopt},
        {"2024-05-06 12:00 tomorrow", std::nullopt},
        {"1969-12-31", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [text, seconds] : moments) EXPECT_EQ(moments::parseMoment(text), seconds) << text;

    // Parts add up, so "1d12h" is 86,400 + 43,200 = 129,600 seconds, and a bare number counts
    // seconds. Zero is a span of its own and not a failure. The last entry is well formed, but its
    // weeks make about 6 x 10^19 seconds, more than 64 bits hold, and must be refused instead of
    // wrapping round.
    const std::pair<std::string_view, std::optional<std::int64_t>> spans[] = {
        {"45", 45},
        {"90s", 90},
        {"15m", 900},
        {"2h", 7200},
        {"1d12h", 129'600},
        {"1w", 604'800},
        {"0s", 0},
        {"-1d", std::nullopt},
        {"1y", std::nullopt},
        {"d", std::nullopt},
        {"", std::nullopt},
        {"1 d", std::nullopt},
        {"99999999999999w", std::nullopt},
    };
    for (const auto& [text, seconds] : spans) EXPECT_EQ(moments::parseSpan(text), seconds) << text;
}

// The typed text must replace "old", not follow it. The box is placed by its middle, so one of 200
// by 40 at (300, 500) is printed from its lower left corner, 300 - 100 = 200 and 500 - 20 = 480.
// The pixel at (5, 5) lies clear of the box and must show the screen's own blue.
TEST_F(Driving, TypesPrintsTheTreeAndTakesPictures) {
    EditBox* box = EditBox::create({200, 40}, nullptr);
    box->setPosition(300, 500);
    box->setName("name");
    box->setText("old");
    screen->addChild(box);
    const std::string path = dataFolder.path() + "shot.png";

    EXPECT_TRUE(play("type Sir Ada\ntree\nshot " + path)) << output;
    EXPECT_THAT(output, HasSubstr("\n  EditBox <name> \"Sir Ada\" [200 480 200x40]\n"));
    const Image image = Image::decode(files::read(path).value()).value();
    EXPECT_EQ(image.getHeight(), 1136);
    EXPECT_EQ(image.at(5, 5), colors::kBlue);
}

TEST_F(Driving, AFailedCommandStopsTheScriptAndMissesAreListed) {
    addButton("Buy", {300, 100});
    // Arguments are judged before the state of the game: "stairs 0" is told what to write, while
    // "stairs" alone is understood and fails because there is no dungeon. In the same way "meet
    // dragon" is an unknown name, but "meet relic" gets as far as missing a hero. Numbers with a
    // fraction, or too large for a floor, count as wrong arguments and are not rounded or cut.
    const std::pair<std::string, std::string> failures[] = {
        {"tap Sell", "nothing in view has that name"},
        {"tap", "nothing in view has that name"},
        {"wait soon", "expected SECONDS"},
        {"wait -1", "expected SECONDS"},
        {"drag 1 2 3", "expected X1 Y1 X2 Y2 [SECONDS]"},
        {"drag 1 2 3 4 -1", "expected X1 Y1 X2 Y2 [SECONDS]"},
        {"type x", "no edit box takes text"},
        {"jump", "unknown command"},
        {"descend 1", "expected MODE FLOOR"},
        {"descend 4 1", "expected MODE FLOOR"},
        {"descend 1.5 2", "expected MODE FLOOR"},
        {"descend 1 2.5", "expected MODE FLOOR"},
        {"descend 1 0", "expected MODE FLOOR"},
        {"descend 1 1e10", "expected MODE FLOOR"},
        {"descend 1 99999999999", "expected MODE FLOOR"},
        {"stairs", "not in the dungeon"},
        {"stairs 0", "expected COUNT"},
        {"stairs two", "expected COUNT"},
        {"clock +", "expected +SPAN"},
        {"clock tomorrow", "expected +SPAN or DATE [HH:MM[:SS]]"},
        {"away", "expected SPAN"},
        {"open TotalLayer", "no dungeon screen"},
        {"open ToolPackageLayer", "expected a package's ID"},
        {"open ToolPackageSelectLayer 9x", "expected a package's ID"},
        {"set diamonds", "expected diamonds, coupons or catches, and COUNT"},
        {"set rubies 5", "expected diamonds, coupons or catches, and COUNT"},
        {"set diamonds 2.5", "expected diamonds, coupons or catches, and COUNT"},
        {"set diamonds -1", "expected a count of diamonds, 0 or more"},
        {"set coupons -1", "expected a count of coupons, 0 or more"},
        {"set catches 25", "expected a count of catches, 0 to the day's limit"},
        {"meet", "expected relic, merchant, explorer, enchanter, golden toucher, paid chest or EVENT"},
        {"meet dragon", "expected relic, merchant, explorer, enchanter, golden toucher, paid chest or EVENT"},
        {"meet 2000031", "no hero waits for orders in the dungeon"},
        {"meet relic", "no hero waits for orders in the dungeon"},
        {"meet merchant", "no hero waits for orders in the dungeon"},
        {"meet explorer", "no hero waits for orders in the dungeon"},
        {"fall", "no hero waits for orders in the dungeon"},
        {"fall hard", "expected nothing after fall"},
    };
    // Each failing command is followed by a tap that would work, so an empty `tapped` at the end
    // proves that no script went on past its failure. The message must carry the line's number,
    // the command as written and the reason.
    for (const auto& [command, reason] : failures) {
        EXPECT_FALSE(play(command + "\ntap Buy"));
        EXPECT_THAT(output, HasSubstr("line 1: " + command + ": " + reason));
    }
    EXPECT_TRUE(tapped.empty());

    // A picture asked for outside a script is still reported by the next one, even an empty one,
    // and a miss is listed without making that script fail.
    Sprite::createWithFrameName("nothing.png");
    EXPECT_TRUE(play(""));
    EXPECT_EQ(output, "missing frame nothing.png\n");
}

// The page is looked for by the name of its class and its pictures by the names of their frames,
// so the test doesn't depend on any text that the page shows.
TEST_F(Driving, OpensTheMoreGamesPageWithItsGames) {
    ASSERT_TRUE(play("open DiscoveryLayer")) << output;
    EXPECT_TRUE(driver.sees("DiscoveryLayer"));
    EXPECT_TRUE(driver.sees("ui_moregame_btn_download.png")) << "the featured game's status";
    EXPECT_TRUE(driver.sees("pic_moregame_tides.png")) << "a game of the row";
}

// The layer alone would be found even with no cards in it, so a card and a picture on it are
// looked for too.
TEST_F(Driving, OpensTheBlockMissionsCards) {
    ASSERT_TRUE(play("open NotesTaskLayer")) << output;
    EXPECT_TRUE(driver.sees("NotesTaskLayer"));
    EXPECT_TRUE(driver.sees("notestask0")) << "the first card";
    EXPECT_TRUE(driver.sees("ui_noticeboard_textbanner.png")) << "a card's banner";
}

// The listener renames the screen before it asks for the end, so the name proves that the monkey
// did press a key and that the request was turned down. The same key sent by the script's `back`
// is let through, and the `wait` after it fails because the game has ended.
TEST_F(Driving, TheMonkeyFindsButtonsAndCannotEndTheGame) {
    addButton("x", {300, 100});
    screen->addKeyListener([this](Key) {
        screen->setName("asked to end");
        Director::getInstance()->end(EXIT_SUCCESS);
    });
    driver.monkey(120);
    EXPECT_GT(tapped.size(), 50u);
    EXPECT_TRUE(driver.sees("asked to end"));
    EXPECT_FALSE(driver.getExitStatus());

    EXPECT_FALSE(play("back\nwait 1"));
    EXPECT_THAT(output, HasSubstr("ended with status 0"));
}

TEST_F(Driving, TheMonkeyTapsTheFirstOfARowAboutAsOftenAsTheLast) {
    constexpr int kButtons = 20, kScreens = 5;
    std::vector<int> taps(kButtons);
    // Each screen anew, since on one that never changes the monkey soon only looks for a way out.
    for (int shown = 0; shown < kScreens; ++shown) {
        // The root is replaced together with its buttons, while `taps` lives outside the loop and
        // adds up over all the screens.
        Node* row = ColorLayer::create(colors::kBlue);
        for (int index = 0; index < kButtons; ++index) {
            Menu* menu = Menu::create(MenuItemLabel::create("o", [&taps, index] { ++taps[index]; }));
            // Two rows of ten: button 13, for example, stands at x 60 + 55 * 3 = 225 and y 500 +
            // 150 = 650.
            menu->setPosition(
                {60 + 55.0f * static_cast<float>(index % 10), 500 + 150.0f * static_cast<float>(index / 10)});
            row->addChild(menu);
        }
        driver.show(row);
        driver.monkey(150);
    }
    const double mean = std::accumulate(taps.begin(), taps.end(), 0.0) / kButtons;
    // With too few taps, chance alone could break the two bounds below. At a mean of 40 they ask
    // for more than 30 taps on the first button and fewer than 60 on the last.
    ASSERT_GT(mean, 15);
    // Each button's menu is as large as the window, and nothing covers the first, the one made before all others.
    EXPECT_GT(taps.front(), mean * 0.75);
    EXPECT_LT(taps.back(), mean * 1.5);
}

// The gate lies in front of the button and listens for touches, but its `began` returns false and
// so lets each one through. A monkey that took any listener in front for a cover would leave the
// button alone.
TEST_F(Driving, TheMonkeyLooksThroughAnOpenGateThatShowsNothing) {
    addButton("o", {300, 200});
    Layer* gate = Layer::create();
    gate->addTouchListener(true)->began = [](const Touch&) { return false; };
    screen->addChild(gate, 1);
    driver.monkey(60);
    EXPECT_GT(tapped.size(), 100u);
}

TEST_F(Driving, TheMonkeyTriesAFigureThatTheScreenTestsForHitsAsOftenAsAButton) {
    for (const float x : {100.0f, 220.0f, 340.0f}) addButton("o", {x, 200});
    Skeleton* figure = Skeleton::create("ecord_player");
    figure->setAnimation(0, "idle", true);
    figure->setPosition({480, 700});
    screen->addChild(figure);
    int figureTaps = 0;
    // The figure is no menu item: only this listener knows that it was hit. It returns false so
    // that it counts the touch without keeping it from the buttons.
    screen->addTouchListener(false)->began = [figure, &figureTaps](const Touch& touch) {
        if (figure->getBoundingBox().contains(touch.location)) ++figureTaps;
        return false;
    };
    driver.monkey(300);
    ASSERT_GT(tapped.size(), 30u);
    // A third of the button taps is one button's share, and the figure must get more than half of
    // that. With 90 taps on the three buttons the share is 30, and the figure needs more than 15.
    EXPECT_GT(figureTaps, static_cast<int>(tapped.size()) / 3 / 2);
}

// The game ends itself 10 seconds in, so a monkey asked for 120 must stop at about that time and
// not play on against a game that is over. The status of the failure has to reach both the driver
// and the script's message.
TEST_F(Driving, TheMonkeyStopsWhereTheGameEndsOnAFault) {
    addButton("x", {300, 100});
    screen->scheduleOnce(10, [] { Director::getInstance()->end(EXIT_FAILURE); });
    const std::int64_t start = clock::nowSeconds();
    EXPECT_FALSE(play("monkey 120"));
    EXPECT_LT(clock::nowSeconds() - start, 15);
    EXPECT_EQ(driver.getExitStatus(), EXIT_FAILURE);
    EXPECT_THAT(output, HasSubstr("line 1: monkey 120: the game ended with status 1"));
}

// The monkey gives up on a game that stands still, and that patience must be measured in its own
// playing time. Between two runs the clock leaps ahead, goes back before the start, or passes in a
// plain wait; none of this may shorten the second run, which has to last its full 60 seconds.
TEST_F(Driving, TheMonkeyCountsAsStandingStillOnlyTheTimeThatItPlays) {
    // A button that opens its screen anew, so that the game answers whenever the monkey finds it.
    std::function<void()> openAnew = [&openAnew] {
        Node* fresh = ColorLayer::create(colors::kBlue);
        fresh->addChild(Menu::create(MenuItemLabel::create("anew", [&openAnew] { openAnew(); })));
        Director::getInstance()->replaceScene(Scene::with(fresh));
    };
    openAnew();
    for (const char* between : {"clock +1d", "away 3h", "clock +1d\ntap 320 568", "clock 2024-05-01", "wait 300"}) {
        ASSERT_TRUE(play(fmt::format("monkey 20\n{}", between))) << between << '\n' << output;
        const std::int64_t start = clock::nowSeconds();
        EXPECT_TRUE(play("monkey 60")) << between << '\n' << output;
        EXPECT_GE(clock::nowSeconds() - start, 60) << between;
    }
}

using Veteran = GameTest;

// The empty tables are put in place before the launch, so that the game finds them from its start.
// The veteran is then made without goods, and that must count as success with an empty bag, not as
// a failure.
TEST_F(Veteran, GoesWithoutWhatEmptyHeroAndGoodsTablesCannotGive) {
    constexpr char kEmptyTable[] = R"(<?xml version="1.0" encoding="UTF-8"?><plist version="1.0"><dict/></plist>)";
    files::createDirectory(files::getWritablePath() + "tolm");
    ASSERT_TRUE(files::write(files::getWritablePath() + "tolm/heroAttribute.plist", kEmptyTable));
    for (const char* table : {"equipmentAttribute.plist", "itemsAttribute.plist", "skill.plist"})
        Table::provide(table, Value::map());
    driver.launch();
    EXPECT_TRUE(startAsVeteran(driver));
    EXPECT_TRUE(inventory().getGoodsVec(GOODS_TYPE::Bag).empty());
}

TEST_F(Veteran, FindsTheTownsNpcsAtTheirServicesAndTheHouseBuilt) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    EXPECT_FALSE(DataController::getKTPlayUserNickName().empty()) << "a hero without a name";
    EXPECT_NE(HomeManager::getInstance()->isUnlock, 0);
    Player player(driver);
    player.readOn();
    // The card sage comes last, as his cards cover the town.
    const std::pair<TOWNS_BUILDING, const char*> npcs[] = {
        {TOWNS_BUILDING::Shop, "bound_1"}, {TOWNS_BUILDING::Crack, "bound_2"}, {TOWNS_BUILDING::Smithy, "bound_6"}};
    for (const auto& [building, box] : npcs) {
        // Names the box in the message of any check that fails in this round, as the checks
        // themselves read the same for each NPC.
        SCOPED_TRACE(box);
        ASSERT_TRUE(player.turnTo(building));
        ASSERT_TRUE(player.tapBox(box));
        driver.wait(1);
        EXPECT_FALSE(driver.sees("EventLayer")) << "a task in place of the service";
    }
    // Looked for after the loop, as it is the last tap, on the smithy's side of town, that brings
    // the cards up.
    EXPECT_TRUE(driver.sees("MonsterCardRootLayer"));
}

TEST_F(Veteran, IsShownNoNewPlayersGuideInTown) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    Player(driver).readOn();
    EXPECT_FALSE(driver.sees("fx_guide_slide")) << "the ring's swipe guide";
    EXPECT_FALSE(driver.sees("NoviceGuideLayer"));
}

// He has long since seen the opening comics and had each achievement's popup as he reached it: he arrives with the
// town in front, and a tap on the mission strip's magnifier opens the notice board.
TEST_F(Veteran, ArrivesWithNoStoryOrPopupsOfThePastInFront) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    // Long enough for a popup that is queued or delayed to have come up, so that finding none
    // means more than having looked too early.
    driver.wait(10);
    EXPECT_FALSE(driver.sees("BlackTextLayer"));
    EXPECT_FALSE(driver.sees("CartoonContentNode"));
    // The message is put together only if the check fails, so `front()` is never called on an
    // empty list. No frame passes between the two calls, so both see the same banners.
    EXPECT_TRUE(bannersShown().empty()) << bannersShown().front().says;
    ASSERT_TRUE(driver.tap("ui_task_btn_magnifier.png"));
    driver.wait(1);
    EXPECT_TRUE(driver.sees("NotesRootLayer"));
}

// With the day's catches used up, the bait button must answer with the tips layer. The waits give
// the pond and then the layer time to come in before they are looked for.
TEST_F(Veteran, HasCaughtTodaysFishSoTheTownsPondFirstOffersToRestock) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    Player(driver).readOn();
    ASSERT_TRUE(driver.tap("ui_fish_btn_arrow"));
    driver.wait(1.5f);
    ASSERT_TRUE(driver.tap("ui_fish_btn_bait.png"));
    driver.wait(0.5f);
    EXPECT_TRUE(driver.sees("FishTipsLayer"));
}

// A piece whose level follows the player's progress, made in town, takes the deepest difficulty open: his goods are of
// the level of Purgatory's 90th floor, the floors that his own level belongs to.
TEST_F(Veteran, CarriesGoodsOfTheFloorsThatHisLevelBelongsTo) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    int scaled = 0;
    for (const GOODS_TYPE store : {GOODS_TYPE::Bag, GOODS_TYPE::Warehouse}) {
        for (GoodsData* goods : inventory().getGoodsVec(store)) {
            const EquipmentData* piece = goods->asEquipment();
            // Goods that are no equipment, and pieces with a fixed level, say nothing about the
            // player's progress and are left out.
            if (!piece || !piece->isLevelScaled()) continue;
            ++scaled;
            EXPECT_EQ(piece->level, 39) << goods->getGoodsName() << " " << goods->goods_id;
        }
    }
    // Without this the test would also pass on a veteran who carries no such piece at all.
    EXPECT_GT(scaled, 0);
    EXPECT_EQ(game().getUnlockDifficulty(TOLM_MODE_NORMAL), TOLM_DIFFICULTY_PURGATORY);
}

// The camp shop's pieces take their level from the deepest difficulty open, as a player who has come that far finds
// them: their attack stands within a few times his own, not hundreds of times.
TEST_F(Veteran, FindsInTheCampShopWeaponsInProportionToHisOwnAttack) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    const int own = HeroManager::getInstance()->getAttrData()->atk_max;
    // The limit below is a multiple of this value, so an attack of zero would leave no room for
    // any weapon.
    ASSERT_GT(own, 0);
    TolmShopManager& shop = *TolmShopManager::getInstance();
    int weapons = 0;
    // What the shop offers changes with each refresh and need not include a weapon. The loop stops
    // at the first refresh that has one, and 20 rounds without any fail the test at its end
    // instead of passing unchecked.
    for (int refresh = 0; refresh < 20 && weapons == 0; ++refresh) {
        EXPECT_TRUE(shop.refreshCampShop());
        for (GoodsData* goods : shop.campShopGoods) {
            const EquipmentData* piece = goods->asEquipment();
            if (!piece || !piece->isLevelScaled() || piece->equipSlot != EquipSlot::Weapon) continue;
            ++weapons;
            // With an attack of 500 of his own, for example, a weapon must stay under 2000.
            EXPECT_LT(piece->atk_max, 4 * own) << goods->getGoodsName() << " against his attack of " << own;
        }
    }
    EXPECT_GT(weapons, 0);
}

// Each difficulty that he opened brought its achievement, as it does for a player who opens it.
TEST_F(Veteran, HoldsTheAchievementOfEachDifficultyHeOpened) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));
    ASSERT_EQ(GameController::getInstance()->getUnlockDifficulty(TOLM_MODE_NORMAL), TOLM_DIFFICULTY_PURGATORY);
    const auto& entries = AchievementManager::getInstance()->getAllAchieveEntity(false);
    for (const int opened : {207001, 207002, 207003}) {
        const auto entry = entries.find(opened);
        // Has to stop the test, as the next line reads through the iterator.
        ASSERT_NE(entry, entries.end()) << opened;
        EXPECT_TRUE(entry->second->isFinished()) << opened;
    }
}

/// The benchmarks measure the veteran's save, so it must hold something of every feature that a commit writes.
TEST_F(Veteran, KeepsPetsOnAnExpeditionCardsAFurnishedHouseTasksAndAchievementsInTheSave) {
    driver.launch();
    ASSERT_TRUE(startAsVeteran(driver));

    const PetManager& pets = *PetManager::getInstance();
    ASSERT_NE(pets.getGotoWarPet(), nullptr);
    // Records exist for expeditions without a team too, so the first one that has pets on it is
    // wanted.
    const auto expedition = std::ranges::find_if(PetExploreManager::getInstance()->records(),
                                                 [](const auto& record) { return !record->team_ids.empty(); });
    ASSERT_NE(expedition, PetExploreManager::getInstance()->records().end());
    for (const std::string& petId : teamOf(**expedition))
        EXPECT_EQ(pets.getPetByPetID(toInt(petId))->getPetData()->now_act_status, PetState::kExploring) << petId;
    // A pet that is away exploring can't show this: it has to be resting at home and have at least
    // one skin in its configuration.
    const auto skinnedAtHome = [&](const engine::RefPtr<Pet>& pet) {
        return pet->getPetData()->now_act_status == PetState::kResting &&
               pets.petListConfig[pet->getPetId()]["skin"].size() > 0;
    };
    EXPECT_TRUE(std::ranges::any_of(pets.getPetList(), skinnedAtHome)) << "one can try on its skins";

    const MonsterCardManager& cards = *MonsterCardManager::getInstance();
    EXPECT_GE(cards.getHaveCardDatas().size(), 2u);
    EXPECT_FALSE(cards.castingDatas.empty());

    const HomeManager& home = *HomeManager::getInstance();
    EXPECT_TRUE(home.isUnlock);
    EXPECT_GT(home.level, 1);
    EXPECT_EQ(home.getFurnitureOpenMaxLevel(FURNITURE_BED), home.level);

    const NewTaskManager& tasks = *NewTaskManager::getInstance();
    // Started is enough here; a task need not be finished to put something into the save.
    const auto underWay = [](const auto& task) { return task->progress > 0; };
    EXPECT_TRUE(std::ranges::any_of(tasks.listOf(NewTaskData::Daily), underWay));
    EXPECT_TRUE(std::ranges::any_of(AchievementManager::getInstance()->getAllAchieveEntity(false),
                                    [](const auto& entry) { return entry.second->isFinished(); }));
}

using DrivingTheGame = GameTest;

// The game's fixture prepares the save only in its set-up, as the rules' fixtures do: what the test's body calls runs
// under the stop at a write outside an operation, as what the driver plays does.
TEST_F(DrivingTheGame, ATestsBodyRunsUnderTheStopAtAWriteOutsideAnOperation) {
#ifndef TOLM_STOP_AT_OPEN_TRANSACTION
    GTEST_SKIP() << "only the check build stops at a write outside an operation";
#else
    driver.launch();
    ASSERT_TRUE(driver.until("MainScene"));
    // The call runs in a child process, which is expected to die, so the save of this process
    // stays unwritten and the test can go on. The pattern holds this test's own name and its path,
    // and both must follow if either is changed.
    EXPECT_DEATH((void)GameController::setIsCreatedCharacter(true),
                 "A write to the save outside any operation: table table_\\w+, by .*GameController::"
                 "setIsCreatedCharacter .* < DrivingTheGame_ATestsBodyRunsUnderTheStopAtAWriteOutsideAnOperation_Test::"
                 "TestBody \\(tests/support/DriverTest\\.cpp:[0-9]+\\)");
    // While this object lives, the same write counts as preparing the save and is let through. It
    // lasts to the end of the body, so it must come after the check above.
    const DBUtil::PreparingSave preparing;
    EXPECT_TRUE(GameController::setIsCreatedCharacter(true));
#endif
}

TEST_F(DrivingTheGame, SetsTheDiamondsAndTheDaysCatchesAndMeetsAnEventBesideTheHero) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran", output)) << output;
    // With no test preparing the save, as the drive program plays them: each change is an operation of its own.
    ASSERT_TRUE(playScript(driver, "set diamonds 7\nset catches 24", output)) << output;
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 7);
    EXPECT_EQ(FishManager::catchesToday(), 24);

    // The script fails at its last command only, so the descent before it has taken place, and the
    // next script meets its event on that same floor.
    EXPECT_FALSE(playScript(driver, "descend 1 3\nwait 2\nmeet 999", output));
    EXPECT_THAT(output, HasSubstr("no floor event has that ID"));
    ASSERT_TRUE(playScript(driver, "meet 2000031\nwait 1\ntap Play\nwait 1", output)) << output;
    EXPECT_TRUE(driver.sees("FlipPokerGameLayer"));
}

TEST_F(DrivingTheGame, ADescentToAFloorThatTheTablesLackIsRefusedAndLeavesTheSaveAsItWas) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran", output)) << output;
    // Reads both floors and the mode in one value, so that a single comparison before and after
    // covers all three.
    const auto floors = [] {
        return std::tuple(GameController::DB_getCurrentFloor(false), GameController::DB_getCurrentFloor(true),
                          GameController::DB_getChooseTolmMode());
    };
    const auto before = floors();
    EXPECT_FALSE(playScript(driver, "descend 1 101", output));
    EXPECT_THAT(output, HasSubstr("There is no floor 101"));
    EXPECT_EQ(floors(), before);
    EXPECT_FALSE(DataController::getIsCrash());
    EXPECT_TRUE(driver.sees("TownsRootLayer"));
}

TEST_F(DrivingTheGame, SetsTheCouponsThatTheServiceKeeps) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran\nset coupons 7", output)) << output;
    GameController& game = *GameController::getInstance();
    EXPECT_EQ(game.couponNumber, 7);
    // Wipes the game's own copy, so that the 7 that comes back after the request can only be the
    // service's. The step gives the answer a frame to arrive in.
    game.couponNumber = 0;
    game.getCoupon();
    driver.step();
    EXPECT_EQ(game.couponNumber, 7) << "as the service has it";
    // The second command leaves nothing to change, and must still succeed.
    ASSERT_TRUE(playScript(driver, "set coupons 1250\nset coupons 1250", output)) << output;
    EXPECT_EQ(game.couponNumber, 1250);
}

TEST_F(DrivingTheGame, MeetsTheRelicTheMerchantTheExplorerAndTheEnchanterBesideTheHeroAndFalls) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran", output)) << output;
    struct Meeting {
        int floor;
        const char* command;
        const char* screen;
    };
    const Meeting meetings[] = {{1001, "meet relic", "RelicCell"},
                                {4, "meet merchant", "TolmShopLayer"},
                                {3, "meet explorer", "ExplorerLayer"},
                                {5, "meet enchanter", "EnchantmentLayer"}};
    for (const auto& [floor, command, screen] : meetings) {
        // Each round starts with a descent of its own, so no meeting depends on the one before.
        // The screen has to come up, and `back` has to close it again, before the next round
        // begins.
        const std::string script =
            fmt::format("descend 1 {}\nwait 2\n{}\nuntil {}\nwait 1\nback\nwait 2", floor, command, screen);
        ASSERT_TRUE(playScript(driver, script, output)) << output;
        EXPECT_FALSE(driver.sees(screen)) << command;
    }
    // The descent is given while the hero lies fallen and the revive layer is up. It must start
    // floor 1 of mode 3 afresh, with a hero who can take orders again, which the second `fall`
    // goes on to prove.
    ASSERT_TRUE(playScript(driver, "fall\nuntil GameReviveLayer\ndescend 3 1\nwait 2", output)) << output;
    EXPECT_EQ(MapManager::getInstance()->getGameMode(), TOLM_MODE_ENDLESS)
        << "a floor of the new mode, not the last one's";
    EXPECT_EQ(GameController::getInstance()->getCurrentFloor(), 1);
    ASSERT_TRUE(playScript(driver, "fall\nuntil GameReviveLayer", output)) << output;
}

TEST_F(DrivingTheGame, TakesTheStairsFloorAfterFloorThroughBossAndMerchantFloors) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran\ndescend 1 19\nstairs 4", output)) << output;
    // Four flights of stairs from 19 lead to 21 and not to 23, as the boss and merchant floors on
    // the way take up two of them without adding to the number.
    EXPECT_EQ(GameController::getInstance()->getCurrentFloor(), 21);
    // The controls are open and the change of floors is no longer on show, so `stairs` came back
    // only once the hero could be ordered about again.
    EXPECT_TRUE(GameLayer::getInstance()->getUiLayer()->isOpen());
    EXPECT_FALSE(driver.sees("fx_switch"));
}

TEST_F(DrivingTheGame, StopsAtTheDailyBossWhoseHallHasOnlyThePortalBackToTown) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran\ndescend 3 1\nstairs 5", output)) << output;
    // The refusal below means something only in this hall, so the test stops here if the stairs
    // led elsewhere.
    ASSERT_EQ(GameController::getInstance()->getCurrentFloor(), 1001);
    EXPECT_FALSE(playScript(driver, "stairs", output));
    EXPECT_THAT(output, HasSubstr("floor 1001 has no stairs"));
    EXPECT_EQ(GameController::getInstance()->getCurrentFloor(), 1001);
    EXPECT_TRUE(GameLayer::getInstance()->getUiLayer()->isOpen()) << "the hero can still walk to the portal";
}

/// Degrees that a wheel turned between two readings of its rotation, the shorter way round.
float turnedBetween(float from, float to) {
    // Whole turns are dropped first, then the shorter way is taken: from 350 to 10 the difference
    // is 340, which gives 20, and from 0 to 450 it gives 90. The result lies between 0 and 180,
    // whichever way the wheel went.
    const float turn = std::fmod(std::abs(to - from), 360.0f);
    return std::min(turn, 360 - turn);
}

TEST_F(DrivingTheGame, ASlowDragTurnsTheDailyWheelWithTheFingerAndAQuickOneSetsItSpinning) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran", output)) << output;
    Player player(driver);
    player.readOn();
    ASSERT_TRUE(player.turnTo(TOWNS_BUILDING::Mission));
    ASSERT_TRUE(player.tapBox("bound_05"));
    driver.wait(1);
    const SpinnerLayer* wheel = driver.find<SpinnerLayer>();
    ASSERT_TRUE(wheel);
    // The rotation is read from the node that holds the wheel's blocks, as this is what turns
    // under the finger, not the layer.
    const Node* areas = driver.find("ui_spin_block.png")->getParent();
    const float before = areas->getRotation();

    // A quarter turn round the wheel's centre, at (320, 628), from its right to below it.
    ASSERT_TRUE(playScript(driver, "drag 470 628 320 478 2\nwait 1", output)) << output;
    EXPECT_FALSE(wheel->isRotating()) << "too slow to let the wheel go";
    EXPECT_NEAR(turnedBetween(before, areas->getRotation()), 90, 1) << "it stays where the finger left it";
    // Turning the wheel by hand must not cost the day's free spin.
    EXPECT_TRUE(SpinnerLayer::getCanRotate());

    // The same quarter turn in a twentieth of the time. No wait follows, so that the wheel is
    // looked at while it still spins; the free spin is gone from the start of the spin, not from
    // its end.
    ASSERT_TRUE(playScript(driver, "drag 470 628 320 478 0.1", output)) << output;
    EXPECT_TRUE(wheel->isRotating());
    EXPECT_FALSE(SpinnerLayer::getCanRotate()) << "the day's free spin is taken";
}

TEST_F(DrivingTheGame, AQuickFlickSpinsTheFloorEventsPrizeWheelAndASlowDragDoesNot) {
    driver.launch();
    std::string output;
    ASSERT_TRUE(playScript(driver, "veteran\ndescend 1 9\nwait 2\nmeet 2000033\nwait 2\ntap \"Give it a spin\"\nwait 2",
                           output))
        << output;
    const Node* wheel = driver.find("wheel");
    ASSERT_TRUE(wheel);

    // Round the middle of the window, from its right to below it.
    ASSERT_TRUE(playScript(driver, "drag 470 568 320 418 2", output)) << output;
    // Read right after the finger has left, then compared exactly a second later: a wheel that
    // still crept on by a fraction would fail.
    const float left = wheel->getRotation();
    driver.wait(1);
    EXPECT_EQ(wheel->getRotation(), left) << "a slow drag only turns the wheel by hand";
    // Measured from 0, the rotation that the wheel has before it is first touched.
    EXPECT_NEAR(turnedBetween(0, left), 90, 1);

    ASSERT_TRUE(playScript(driver, "drag 470 568 320 418 0.1", output)) << output;
    const float flicked = wheel->getRotation();
    driver.wait(1);
    EXPECT_GT(turnedBetween(flicked, wheel->getRotation()), 10) << "the flick let it go";
    // The wheel has to come to rest by itself and tell its result within 8 seconds. The quotes
    // keep the words together as one name, apart from the time limit after them.
    ASSERT_TRUE(playScript(driver, "until \"rolls off to the next fair\" 8", output)) << output;
}

}  // namespace
