/*
 * Drives the event dialogue, the town's NPCs and the explorer through taps on the running screens,
 * then compares gold, tile data, stored ids and visible nodes with what is expected. The first
 * fixture writes its own option and result rows into the plot tables and remembers the gold at the
 * meeting, so a payout is measured as a difference. The town tests follow the id that
 * DataController holds for the crack: an event at first, a result once an option is chosen, and 0
 * after the result has been applied. Several tests refuse writes for the length of a scope to see
 * what is rolled back.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "Layer/common/NotesTaskTolm.h"
#include "Layer/common/TipsLayer.h"
#include "Layer/dungeon/DungeonParts.h"
#include "Layer/events/ExplorerLayer.h"
#include "data/SkillData.h"
#include "engine/input/Events.h"
#include "engine/io/Preferences.h"
#include "engine/text/Label.h"
#include "foundation/CommonTexts.h"
#include "foundation/DBUtil.h"
#include "managers/tasks/NewTaskManager.h"
#include "managers/town/TownsNPCManager.h"
#include "roles/hero/HeroManager.h"
#include "roles/skills/SkillManager.h"
#include "state/StoredManager.h"
#include "tests/managers/events/EventTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/driver/DiskTap.h"

using namespace engine;

namespace {

// A point beside the panels. A tap here closes the event dialogue, and the explorer's screen too.
constexpr Vec2 kBetweenPanels{20, 600};
/// The crack's first event, whose one option shows a result of gold that leaving the dialogue gives.
constexpr int kFirstTownEvent = 2990001;
// Option and leave button share this picture, so choose(kOption) means whichever of the two is on
// show.
constexpr char kOption[] = "event_option_01.png";

// Fixture for events on a floor with made-up options. A test defines the results, then the trends
// that list them, and calls meetWith last, because that opens the dialogue; meetGiver does all
// three for the plain case.
class EventDialogue : public FloorEventTest {
protected:
    static constexpr int kGain = 50;

    /// The fountain, with these options in place of its own.
    void meetWith(const Ints& trends) {
        setRow(plots().eventTable, kFountain, {{"description", 700115}, {"option_list", valueOf(trends)}});
        meet(kFountain);
        // Read after the meeting, so that gold changed by the meeting itself would not count as
        // gain.
        goldBefore_ = gold();
    }

    /// Its one option pays gold.
    void meetGiver(int refreshType, int resultId = kResult) {
        // The result comes first, then the trend that refers to it by id. The other numbers stay
        // fixed, so two givers differ only in refresh type and result id.
        defineResult(resultId, {36}, {kGain}, refreshType, 3);
        defineTrend(kTrend, {resultId});
        meetWith({kTrend});
    }

    // Counts from the last meetWith, not from the start of the test, so a loop that meets the
    // fountain anew begins again at 0.
    int gained() const { return gold() - goldBefore_; }
    bool isOpen() const { return driver.sees("EventLayer"); }

    // The wait lets the dialogue finish closing, so that isOpen() and gained() can be read
    // straight afterwards.
    void leave() {
        driver.tap(kBetweenPanels);
        driver.wait(0.6f);
    }

private:
    // Set by meetWith alone. A test that calls meet directly leaves it as it was, and gained()
    // tells nothing there.
    int goldBefore_ = 0;
};

using TownDialogue = TownEventTest;
using EventFloors = EventTest<DungeonTest>;
using Explorer = FloorEventTest;

}  // namespace

// Types 0 and 4 close the dialogue and pay at once. Types 1, 3 and 5 keep it open, note the
// result's id on the tile and pay on leaving. Type 9 keeps it open yet pays at once, and so does
// type 1 with result 3000000.
TEST_F(EventDialogue, TheRefreshTypeDecidesWhenTheResultIsApplied) {
    const struct {
        int type, resultId;
        bool staysOpen, appliedAtOnce, marked;
    } cases[] = {
        {0, kResult, false, true, false}, {4, kResult, false, true, false}, {1, kResult, true, false, true},
        {3, kResult, true, false, true},  {5, kResult, true, false, true},  {9, kResult, true, true, false},
        {1, 3000000, true, true, false},
    };
    for (const auto& [type, resultId, staysOpen, appliedAtOnce, marked] : cases) {
        SCOPED_TRACE(type);
        meetGiver(type, resultId);
        choose(kOption);
        EXPECT_EQ(isOpen(), staysOpen);
        EXPECT_EQ(gained(), appliedAtOnce ? kGain : 0);
        // The mark stands for a payment still owed: in the cases where currentResult holds the id
        // nothing has been gained yet, and where it is 0 the gold has already come.
        EXPECT_EQ(tile().currentResult, marked ? resultId : 0);
        // A marked case must show both texts; for the others it is enough that one of them is
        // missing.
        EXPECT_EQ(driver.sees(localText(kResultText)) && driver.sees(localText(700046)), marked);
        if (staysOpen) leave();
        EXPECT_FALSE(isOpen());
        // Whichever way the case went, the total is one kGain. A result paid at once and again on
        // leaving would give 100 here.
        EXPECT_EQ(gained(), kGain);
    }
}

TEST_F(EventDialogue, ASecondTapDuringTheSlideOutDrawsNothing) {
    meetGiver(0);
    // There is no wait between the two taps, so the second finds the option still on screen. A
    // second draw would bring the gain to 100 instead of 50.
    ASSERT_TRUE(driver.tap(kOption));
    ASSERT_TRUE(driver.tap(kOption));
    EXPECT_EQ(gained(), kGain);
}

// A type 1 result pays when the dialogue is left by its button or by a tap beside it. Back takes
// neither path, so the next bump opens on the result's text and not on the options.
TEST_F(EventDialogue, BackLeavesTheResultWaitingOnTheCell) {
    meetGiver(1);
    ASSERT_TRUE(driver.tap(kOption));
    choose(kOption);  // the leave button, still under the fade
    driver.back();
    driver.wait(0.6f);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(gained(), 0);

    bump();
    EXPECT_TRUE(driver.sees(localText(kResultText)));
    choose(kOption);
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(gained(), kGain);
}

// An option can put the following event's id into the tile: 2000004 becomes 2000005 while the
// player stays in the dialogue. The last option turns the tile itself into an exit.
TEST_F(EventDialogue, OneEventLeadsToTheNext) {
    meet(2000004);
    choose("Footsteps");
    choose("Continue");
    EXPECT_EQ(tile().objectID, 2000005);
    choose("A short cut down");
    EXPECT_FALSE(isOpen());
    EXPECT_EQ(tile().type, TileType::Exit);
}

TEST_F(EventDialogue, AFightStartsOnceTheDialogueHasClosed) {
    meet(2000011);
    // The draws are fixed only while the lid is opened, so that the outcome with the fight comes
    // up. The source is replaced before the fight starts.
    fixDraws(0);
    choose("Lift the lid");
    random::setSource({});
    ASSERT_TRUE(driver.tap("Fight!"));
    EXPECT_TRUE(untilStatus(HERO_STATUS::Fighting, 2));
}

// The dialogue's cover lies over the mission strip as over the rest of the floor, also over a strip rebuilt while it
// is open: none of the strip's words shows in its own colour.
TEST_F(EventDialogue, TheMissionStripLiesUnderTheCoverAlsoWhenRefreshedMeanwhile) {
    using Pixels = std::vector<std::pair<int, int>>;
    NewTaskManager& tasks = *NewTaskManager::getInstance();
    // Sets the main task, rebuilds the task data from the string, recounts the progress and only
    // then posts the event, since the strip has to redraw from finished data. The part after the
    // semicolon shows as the count: "1002;0" gives (0/3) and "1002;1" gives (1/3).
    const auto holdMainTask = [this, &tasks](const std::string& task) {
        tasks.mainTasks = task;
        tasks.updateOrCreateMainTaskDatas();
        tasks.refreshTaskCompletionProgress(NewTaskData::Main, tasks.mainTaskDatas);
        events::post(kRefreshNewTaskPanelEvent);
        driver.wait(0.1f);
    };
    // Allows a difference of 3 in each channel, so slight rounding does not hide a match.
    const auto inColour = [](const Color& pixel, const Color& colour) {
        return std::abs(pixel.r - colour.r) <= 3 && std::abs(pixel.g - colour.g) <= 3 &&
               std::abs(pixel.b - colour.b) <= 3;
    };
    // The pixels of the strip's label with this text that show in its colour.
    const auto wordsOf = [this, &inColour](const Image& picture, const std::string& text) {
        Pixels words;
        for (Node* node : driver.shownNodes()) {
            auto* label = dynamic_cast<Label*>(node);
            if (!label || label->getText() != text) continue;
            const Rect box = label->getWorldBoundingBox();
            for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y)
                for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
                    // World y grows upwards and picture rows grow downwards: in a picture 960
                    // high, y 0 is row 959.
                    const int row = picture.getHeight() - 1 - y;
                    // Only pixels in the label's own colour are kept, which leaves out the
                    // background between the strokes.
                    if (inColour(picture.at(x, row), label->getDisplayedColor())) words.emplace_back(x, row);
                }
        }
        return words;
    };
    // Counts the remembered positions that have the given colour; 0 means that the words do not
    // show there.
    const auto showing = [&inColour](const Image& picture, const Pixels& words, const Color& colour) {
        return std::ranges::count_if(words, [&](auto at) { return inColour(picture.at(at.first, at.second), colour); });
    };
    ASSERT_TRUE(dungeon::missionStrip());
    holdMainTask("1002;0");
    const Pixels before = wordsOf(driver.picture(), "(0/3)");
    // Guards the later checks for 0, which would pass without proving anything if no pixels had
    // been found.
    ASSERT_GT(before.size(), 8u) << driver.tree();
    // The colour as it was really drawn, which may differ from the label's by up to 3 in a
    // channel.
    const Color words = driver.picture().at(before.front().first, before.front().second);

    meet(kFountain);
    driver.wait(1);
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(showing(driver.picture(), before, words), 0);
    holdMainTask("1002;1");
    // The new label has to be among the shown nodes first; otherwise its absence from the picture
    // would say nothing about the cover.
    ASSERT_TRUE(std::ranges::any_of(driver.shownNodes(),
                                    [](Node* node) {
                                        auto* label = dynamic_cast<Label*>(node);
                                        return label && label->getText() == "(1/3)";
                                    }))
        << "the strip rebuilt its list\n"
        << driver.tree();
    // Kept for later: the pixels of (1/3) can only be located once the cover is gone, so this
    // picture is judged after leaving.
    const Image refreshed = driver.picture();

    leave();
    driver.wait(1);
    const Pixels after = wordsOf(driver.picture(), "(1/3)");
    ASSERT_GT(after.size(), 8u) << "the count shows again once the dialogue has gone\n" << driver.tree();
    EXPECT_EQ(showing(refreshed, after, words), 0) << "the rebuilt list stayed under the cover";
}

// Calls the check directly, without meeting an event. Required amounts include the exact value: an
// option that needs gold() is usable, and one that needs a single coin more is greyed. Hidden
// options give no tip, while the greyed ones name what is lacking, except for skill 4, where the
// tip is empty.
TEST_F(EventDialogue, OptionsSayWhatTheyLack) {
    using enum EventLayer::OptionState;
    // With flag 1 set and flag 2 not, triggers 9 and 10 are opposites: 9 needs the flag set, 10
    // needs it unset.
    plots().eventOptionTriggers = {1};
    // Skill 2019 counts as learned from level 1, while 2020 stays unlearned for the case whose tip
    // names it.
    SkillManager::getInstance()->getSkillData(2019)->skill_level = 1;
    const struct {
        int trigger, value;
        EventLayer::OptionState state;
        std::string tip = {};
    } cases[] = {
        {0, 9, Usable},
        {8, 9, Usable},
        {12, 0, Hidden},
        {1, 90043, Greyed, "You need: Elixir"},
        {2, 90043, Greyed, "You need: Elixir"},
        {3, gold(), Usable},
        {3, gold() + 1, Greyed, localText(kTooLittleGoldText)},
        {4, hero().getHp(), Usable},
        {4, hero().getHp() + 1, Greyed, localText(700042)},
        {5, hero().getMp(), Usable},
        {5, hero().getMp() + 1, Greyed, localText(700043)},
        {9, 1, Usable},
        {9, 2, Hidden},
        {10, 1, Hidden},
        {10, 2, Usable},
        {11, 2019, Usable},
        {11, 2020, Greyed, "You have not learned Dowsing."},
        {11, 4, Greyed},
    };
    for (const auto& [trigger, value, state, tip] : cases) {
        SCOPED_TRACE(testing::Message() << trigger << " " << value);
        EXPECT_EQ(EventLayer::clickTriggerAndTip(EventLayer::EventPlotTriggerType{trigger}, value, true), state);
        TipsLayer* box = driver.find<TipsLayer>();
        // No box and a box without words count alike here.
        EXPECT_EQ(box ? box->content : "", tip);
        // The box has to go before the next case, or find could return this one again.
        if (box) box->exitTips();
    }
}

TEST_F(EventDialogue, HiddenOptionsTakeNoPlaceAndGreyedOnesChooseNothing) {
    defineResult(kResult, {36}, {kGain});
    defineTrend(kTrend, {kResult});
    // Flag 5 is not set, so this option is hidden. The next one asks for a million gold and is
    // greyed, and id 404 in the list is not defined here.
    defineTrend(kTrend + 1, {kResult}, {1}, 9, 5);
    defineTrend(kTrend + 2, {kResult}, {1}, 3, 1'000'000);
    meetWith({kTrend, kTrend + 1, 404, kTrend + 2});
    const auto heightOf = [&](const char* name) { return driver.find(name)->getWorldBoundingBox().centre().y; };
    // Four ids are listed and two options are shown, 126 points apart, which is 160 - 17 * 2:
    // neither the hidden nor the undefined one counts.
    EXPECT_FLOAT_EQ(heightOf(kOption) - heightOf("event_option_01_disable.png"), 126);
    choose("event_option_01_disable.png");
    EXPECT_EQ(gained(), 0);
    driver.find<TipsLayer>()->exitTips();
    leave();

    plots().lastButtonType = 0;
    meetWith({kTrend + 1});
    EXPECT_FALSE(driver.sees(kOption));
}

TEST_F(EventDialogue, OnlyOptionsHiddenByTheEventsFlagsLeaveTheSpacingAsIfTheyWereAbsent) {
    constexpr int kNeverShown = 12, kFlagSet = 9;
    defineResult(kResult, {36}, {kGain});
    defineTrend(kTrend, {kResult});
    defineTrend(kTrend + 1, {kResult}, {1}, kNeverShown, 0);
    defineTrend(kTrend + 2, {kResult}, {1}, kFlagSet, 5);
    defineTrend(kTrend + 3, {kResult});
    meetWith({kTrend, kTrend + 1, kTrend + 2, kTrend + 3});
    const auto heightOf = [&](const char* name) { return driver.find(name)->getWorldBoundingBox().centre().y; };
    // "#3" asks for a third node with the same picture, so at most two options are drawn.
    EXPECT_FALSE(driver.sees("event_option_01.png#3"));
    // Trigger 12 hides its option but still counts it; trigger 9 with an unset flag does not.
    // Three of the four therefore count, and the two visible ones lie 160 - 17 * 3 = 109 points
    // apart. If only the visible two counted, it would be 126.
    EXPECT_FLOAT_EQ(std::abs(heightOf(kOption) - heightOf("event_option_01.png#2")), 160 - 17 * 3);
}

TEST_F(EventDialogue, TheRebirthPoolMendsTheHero) {
    put(cell, OccupyType::RebirthPool, NpcId::kRebirthPool);
    // One point of life leaves a gap up to the maximum, so a pool that did nothing would fail the
    // check.
    HeroManager::getInstance()->nowHp = 1;
    bump();
    choose("Bathe");
    EXPECT_EQ(hero().getHp(), hero().getMaxHp());
}

TEST_F(EventFloors, AnEventIsMetOnAGeneratedFloor) {
    enterDungeon();
    makeHeroMighty();
    // Takes the first planned event outside a back room; the next test covers those inside one.
    const auto planned = std::ranges::find(map().mapEventMakers, false, &MapEventMaker::inBackRoom);
    ASSERT_NE(planned, map().mapEventMakers.end());
    const int event = toInt(planned->eventIDs.front());
    screen().goToTestLevel(planned->floor);
    driver.wait(3);
    // The plan gives only a floor and an event id. The tile that holds the event is found on the
    // floor once the hero is there.
    const TileData* spot = map().findTileDataByObjectID(event);
    ASSERT_TRUE(spot);
    ASSERT_TRUE(walkTo(spot->coord()));
    EXPECT_TRUE(driver.until(localText(event), 1));
}

TEST_F(EventFloors, ASecretRoomKeepsItsEventsThroughACrash) {
    HeroManager::getInstance()->nowLevel = 3;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(HeroManager::getInstance()->commitDataToDB(TOLM_MODE_NORMAL));
    }
    enterDungeon();
    makeHeroMighty();
    int event = 0;
    // Walks over a copy, so that changing the floor inside the loop cannot disturb the iteration.
    // A plan is passed over if its floor has no event back room in the config or if the room's
    // rectangle is empty; event stays 0 when none fits.
    for (const MapEventMaker& plan : std::vector(map().mapEventMakers)) {
        if (!plan.inBackRoom) continue;
        screen().goToTestLevel(plan.floor);
        if (!map().getMapConfig().isEventBackRoom || map().mapData->backRoomRect == Rect{}) continue;
        event = toInt(plan.eventIDs.front());
        break;
    }
    ASSERT_NE(event, 0);
    driver.wait(3);
    // Only the entrance is visited before the kill; the walk to the event itself comes after the
    // resume.
    ASSERT_TRUE(walkTo(map().mapData->backRoomEntrance));
    ASSERT_TRUE(GameLogic::commitAllDataToDb(COMMIT_DATA_TYPE::WithFloor));
    killAndResume();

    // The tiles are fetched anew after the resume and searched by id within the room's rectangle,
    // so an event that came back outside the room would fail.
    const auto spots = map().getTileDatas(map().mapData->backRoomRect);
    const auto spot = std::ranges::find(spots, event, &TileData::objectID);
    ASSERT_NE(spot, spots.end());
    ASSERT_TRUE(walkTo((*spot)->coord()));
    EXPECT_TRUE(driver.until(localText(event), 1));
}

// Ids from 4000000 up are results here. Choosing the option replaces the event's id with that of
// its result; leaving pays 200 and sets the id to 0.
TEST_F(TownDialogue, TheCrackGivesItsEventAndForgetsIt) {
    turnTo(TOWNS_BUILDING::Crack);
    const int before = gold();
    tapBox("bound_3");
    choose("Hold them out");
    EXPECT_GE(DataController::getTownsEventObjectID(), 4000000);
    choose("Leave");
    EXPECT_EQ(gold(), before + 200);
    EXPECT_EQ(DataController::getTownsEventObjectID(), 0);
    EXPECT_FALSE(driver.sees("EventLayer"));
}

TEST_F(TownDialogue, AResultThatTheSaveRefusesIsToldOnceAndTheEventWaits) {
    turnTo(TOWNS_BUILDING::Crack);
    const int before = gold();
    tapBox("bound_3");
    const int offered = DataController::getTownsEventObjectID();
    choose("Hold them out");
    ASSERT_GE(DataController::getTownsEventObjectID(), 4000000);
    {
        // Covers only the moment when the result is applied. The refusal ends with the scope,
        // before the message is answered and the option chosen again.
        const RefusedWrites full;
        choose("Leave");
    }
    EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
    answer(true);
    EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
    // Gold and id go back together. If the result's id stayed without its gold being paid, the
    // next visit would open on the result and skip the option.
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(DataController::getTownsEventObjectID(), offered) << "the event waits, its option not yet chosen";

    tapBox("bound_3");
    choose("Hold them out");
    choose("Leave");
    EXPECT_EQ(gold(), before + 200);
    EXPECT_EQ(DataController::getTownsEventObjectID(), 0);
}

TEST_F(TownDialogue, AResultRefusedAsTheDialogueClosesLeavesTheCrackAsItStoodAndIsKeptWhenChosenAgain) {
    // Leaving by a tap beside the panels closes the dialogue before the result is applied. Told that nothing has
    // changed, the player finds the event and its option on the crack again, not the result that the save refused.
    const std::pair<const char*, std::function<std::shared_ptr<void>()>> refusals[] = {
        {"every write", [] { return std::make_shared<RefusedWrites>(); }},
        {"the commit", [] {
             auto disk = std::make_shared<DiskTap>();
             // The first call returns false and sets refused, and later ones return true: three
             // writes in a row would give false, true, true.
             disk->allowWriteToDatabase = [refused = false]() mutable { return std::exchange(refused, true); };
             return disk;
         }}};
    turnTo(TOWNS_BUILDING::Crack);
    for (const auto& [refused, refuse] : refusals) {
        SCOPED_TRACE(refused);
        {
            // Each pass starts from the same event, since the one before leaves the crack with
            // another draw or with none.
            const DBUtil::PreparingSave preparing;
            DataController::setTownsEventObjectID(kFirstTownEvent);
        }
        const int before = gold();
        const int buttonTypeBefore = plots().lastButtonType;
        tapBox("bound_3");
        {
            const std::shared_ptr<void> refusing = refuse();
            choose("Hold them out");
            ASSERT_GE(DataController::getTownsEventObjectID(), 4000000) << "shown in place of the event";
            // The refusal must outlast this tap and its wait, because the result is applied only
            // as the dialogue closes.
            driver.tap(kBetweenPanels);
            driver.wait(0.6f);
        }
        EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
        answer(true);
        EXPECT_FALSE(driver.sees("TipsLayer")) << "told once";
        EXPECT_FALSE(driver.sees("EventLayer"));
        EXPECT_EQ(gold(), before);
        EXPECT_EQ(DataController::getTownsEventObjectID(), kFirstTownEvent);
        EXPECT_EQ(plots().lastButtonType, buttonTypeBefore);
        // Reads the settings from the file again, so a rollback made only in memory would show up
        // here as the result's id.
        preferences::reload();
        EXPECT_EQ(DataController::getTownsEventObjectID(), kFirstTownEvent) << "in the settings file too";

        tapBox("bound_3");
        ASSERT_TRUE(driver.sees("EventLayer")) << "the crack offers the same step again";
        choose("Hold them out");
        driver.tap(kBetweenPanels);
        driver.wait(0.6f);
        EXPECT_FALSE(driver.sees(localText(kNotSavedText)));
        EXPECT_EQ(gold(), before + 200);
        EXPECT_EQ(DataController::getTownsEventObjectID(), 0);

        // Kept by the save, and once: the crack offers something else now, or nothing.
        saveCycle::readBack();
        EXPECT_EQ(gold(), before + 200);
        tapBox("bound_3");
        EXPECT_NE(DataController::getTownsEventObjectID(), kFirstTownEvent);
        // Either a new dialogue or a message may have come up. Both are closed so that the next
        // pass finds a free screen, and neither may pay.
        if (driver.sees("EventLayer")) {
            driver.tap(kBetweenPanels);
            driver.wait(0.6f);
        } else {
            answer(true);
        }
        EXPECT_EQ(gold(), before + 200);
    }
}

TEST_F(TownDialogue, AResultBackedOutOfStaysOnTheCrackThroughARefusal) {
    // The Back key leaves without applying, and the result is what the crack shows from then on: a later dialogue's
    // refusal leaves it there, since that dialogue changed nothing else.
    turnTo(TOWNS_BUILDING::Crack);
    {
        const DBUtil::PreparingSave preparing;
        DataController::setTownsEventObjectID(kFirstTownEvent);
    }
    const int before = gold();
    tapBox("bound_3");
    choose("Hold them out");
    // The result's id, kept to look up its text in plotResultTable and to compare with after the
    // refusal.
    const int shown = DataController::getTownsEventObjectID();
    driver.back();
    driver.wait(0.6f);
    ASSERT_FALSE(driver.sees("EventLayer"));
    tapBox("bound_3");
    const std::string resultText = localText(plots().plotResultTable[shown]["description"].asString());
    ASSERT_TRUE(driver.sees(resultText));
    {
        const RefusedWrites refusing;
        driver.tap(kBetweenPanels);
        driver.wait(0.6f);
    }
    answer(true);
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(DataController::getTownsEventObjectID(), shown);

    tapBox("bound_3");
    EXPECT_TRUE(driver.sees(resultText));
    driver.tap(kBetweenPanels);
    driver.wait(0.6f);
    EXPECT_EQ(gold(), before + 200);
    EXPECT_EQ(DataController::getTownsEventObjectID(), 0);
}

TEST_F(TownDialogue, ADrawThatTheSettingsCannotKeepIsToldOnceAndNeitherShownNorCountedAtAnyStart) {
    turnTo(TOWNS_BUILDING::Crack);
    // The town is entered anew between the two rounds. A refused draw has to leave the same state
    // each time: id 0, count 0, and the first event still to come.
    for (const int start : {1, 2}) {
        SCOPED_TRACE(start);
        {
            // Save and settings are refused by separate guards. The id and the count belong to the
            // settings, which is why preferences::reload() is what checks them below.
            const RefusedWrites save;
            const RefusedSettings settings;
            tapBox("bound_3");
            EXPECT_FALSE(driver.sees("EventLayer")) << "shown before its draw was kept";
            EXPECT_TRUE(driver.sees(localText(kNotSavedText)));
            answer(true);
            EXPECT_FALSE(driver.sees("TipsLayer")) << "told more than once:\n" << driver.tree();
            EXPECT_EQ(DataController::getTownsEventObjectID(), 0);
            EXPECT_EQ(DataController::getTownsEventNum(), 0);
        }
        preferences::reload();
        EXPECT_EQ(DataController::getTownsEventObjectID(), 0);
        EXPECT_EQ(DataController::getTownsEventNum(), 0);
        EXPECT_TRUE(DataController::getIsFirstTownsEvent());
        enterTown();
        turnTo(TOWNS_BUILDING::Crack);
    }

    // The same tap, with nothing refused, draws the first event and brings the count to 1, so the
    // two refused attempts were not counted.
    tapBox("bound_3");
    EXPECT_TRUE(driver.sees("EventLayer")) << "drawn once the file takes it";
    preferences::reload();
    EXPECT_EQ(DataController::getTownsEventObjectID(), kFirstTownEvent);
    EXPECT_EQ(DataController::getTownsEventNum(), 1);
}

TEST_F(TownDialogue, SartosOffersHisTaskAndTakesItBack) {
    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    // One visit to Sartos. The floor is reached before the town is entered, since the talk depends
    // on it: after floor 2 he offers the task, after floor 10 he takes it back.
    const auto talkAfterFloor = [&](int floor, const char* answer) {
        reachFloor(floor);
        enterTown();
        turnTo(TOWNS_BUILDING::Crack);
        tapBox("bound_1");
        choose(answer);
    };
    talkAfterFloor(2, "Not now");
    EXPECT_TRUE(npcs.getNPCTaskIds().empty());
    // Declining has no lasting effect: after the same floor the offer comes again.
    talkAfterFloor(2, "I will do it");
    EXPECT_EQ(npcs.getNPCTaskIds(), std::vector<std::string>{"1001"});
    EXPECT_EQ(npcs.getNPCLocalTaskId(TOWNS_NPC_TYPE::Sartos), 0);
    talkAfterFloor(10, "Thank you");
    EXPECT_TRUE(npcs.getNPCTaskIds().empty());
    EXPECT_TRUE(DataController::getDailyDuplicateSwitch());
}

TEST_F(TownDialogue, TheGuidepostStandsAsideWhileTheTownIsZoomedInOnAnNpc) {
    HeroManager::getInstance()->nowLevel = 8;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(HeroManager::getInstance()->commitDataToDB(TOLM_MODE_NORMAL));
    }
    reachFloor(20);
    enterTown();
    turnTo(TOWNS_BUILDING::Crack);
    // It stands at the middle of a side, where the names of the NPCs come to lie in the close-up.
    ASSERT_TRUE(driver.sees("ui_task_arrow.png"));
    tapBox("bound_2");
    ASSERT_TRUE(driver.sees("EventLayer"));
    EXPECT_FALSE(driver.sees("ui_task_arrow.png"));
    choose("Not now");
    // Gives the view time to move back before the arrow is looked for.
    driver.wait(1);
    EXPECT_TRUE(driver.sees("ui_task_arrow.png"));
}

TEST_F(TownDialogue, TheOtherThreeOfferTheirTasksAndTakeThemBack) {
    const struct {
        TOWNS_BUILDING building;
        const char *box, *task;
    } patrons[] = {{TOWNS_BUILDING::Shop, "bound_1", "1010"},
                   {TOWNS_BUILDING::Smithy, "bound_6", "1011"},
                   {TOWNS_BUILDING::Crack, "bound_2", "1003"}};
    TownsNPCManager& npcs = *TownsNPCManager::getInstance();
    HeroManager::getInstance()->nowLevel = 8;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(HeroManager::getInstance()->commitDataToDB(TOLM_MODE_NORMAL));
    }
    // Visits the patrons in turn and counts the task's id in the list: 1 after accepting, which
    // also rules out a double entry, and 0 after handing it in.
    const auto talkToAll = [&](const char* answer, int timesHeld) {
        for (const auto& patron : patrons) {
            enterTown();
            turnTo(patron.building);
            tapBox(patron.box);
            choose(answer);
            EXPECT_EQ(std::ranges::count(npcs.getNPCTaskIds(), patron.task), timesHeld) << patron.task;
        }
    };
    reachFloor(20);
    talkToAll("I will do it", 1);
    // Floor 40 and the boss id 5001 together are enough for all three to take their tasks back.
    reachFloor(40);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(npcs.addKillBossIds("5001"));
    }
    talkToAll("Thank you", 0);
}

TEST_F(Explorer, IsHiredOnceForHisPrice) {
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((Ints{ExplorerLayer::getCost(0), ExplorerLayer::getCost(1), ExplorerLayer::getCost(2),
                    ExplorerLayer::getCost(3)}),
              (Ints{0, 75, 225, 450}));
    // Brings the gold to exactly 225, the price of level 2: level 3 at 450 is too dear, and buying
    // level 2 leaves 0.
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 225 - gold()));
    put(cell, OccupyType::Explorer, NpcId::kExplorer);
    bump();
    // No hire button is shown until a level has been picked.
    EXPECT_FALSE(driver.sees("ui_explore_btn_achievement.png"));

    choose("ui_explore_money_3.png");
    choose("ui_explore_btn_achievement.png");
    ASSERT_TRUE(driver.sees(localText(kTooLittleGoldText)));
    driver.find<TipsLayer>()->exitTips();

    choose("ui_explore_money_2.png");
    choose("ui_explore_btn_achievement.png");
    EXPECT_TRUE(driver.sees("-225"));
    EXPECT_EQ(GameController::getGold(TOLM_MODE_NORMAL, true), 0);
    HeroManager& record = *HeroManager::getInstance();
    // Cleared in memory first, so that the flag can only come back from the stored data.
    record.wasExplorer = false;
    record.readTempExplorerData(TOLM_MODE_NORMAL, true);
    EXPECT_TRUE(record.wasExplorer);
    EXPECT_EQ(record.explorerLevel, 2);

    // 500 would pay even for level 3 at 450, so the greyed button refuses because he is already
    // hired and not for want of gold.
    EXPECT_TRUE(game().addGold(TOLM_MODE_NORMAL, 500));
    choose("ui_explore_btn_achievement -disable.png");
    EXPECT_EQ(gold(), 500);
    driver.tap(kBetweenPanels);
    driver.wait(0.6f);
    EXPECT_FALSE(driver.sees("ExplorerLayer"));

    // Met again, he only reports on the job and cannot be hired twice at any level.
    bump();
    EXPECT_TRUE(driver.sees(localText(521172)) || driver.sees(localText(521173)));
    EXPECT_FALSE(driver.sees(localText(521174)));
    for (const char* level : {"ui_explore_money_1.png", "ui_explore_money_3.png"}) {
        choose(level);
        choose("ui_explore_btn_achievement -disable.png");
        EXPECT_EQ(gold(), 500) << level;
    }
}
