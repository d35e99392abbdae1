/*
 * Checks the pets' expeditions on two map points: the bonuses pets add, the rolling of boxes, the
 * map's timed and manual refreshes, and the handing over of a point's two rewards, the party's and
 * the box's. Random draws are queued with willDraw and the clock is set by hand, so each expected
 * value follows from the tables. Many tests change a record, then load it again, to tell what was
 * written from what is just in memory. The tests on ChestsIntoTheBag add the full-bag question,
 * whose answers the test gives itself.
 */
#include <limits>

#include "engine/input/Events.h"
#include "foundation/DBUtil.h"
#include "foundation/RecordText.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "managers/inventory/MultifunctionControlManager.h"
#include "tests/managers/pets/PetExploreTest.h"
#include "tests/support/FullBagAnswers.h"
#include "tests/support/Values.h"

using namespace engine;
using namespace sample;

namespace {

// Times here are in seconds, so 12 * kHour is the 43200 between two refreshes of the map.
constexpr long long kHour = 3600;

// One call of getExploreBuffValue and the sum it must return. The loops unpack the fields by
// position, so their order must stay in step with the bindings.
struct BonusCase {
    const char* petIds;
    PET_EXPLORE_BUFF mode;
    int influence, position, quality;
    int expected;
};

/// The expedition with the player's answers to the bag-full question in the test's hands.
class ChestsIntoTheBag : public PetExploreTest {
protected:
    ChestsIntoTheBag() {
        willDraw({});
        // The end lies one second before the clock's noon, which makes both rewards of the point
        // ready. The pets are marked away separately, since a party's list and a pet's own state
        // are separate records.
        setPoint(kTrail, "102_103", std::to_string(kOakBox), kMondayNoon - kHour, kMondayNoon - 1);
        markAway({kIceSprite, kRabbit});
    }

    // Looks up just the ids it is given, so that the result can be compared with what was offered.
    // An id missing from the bag counts 0 and makes the comparison fail.
    static std::map<int, int> heldCounts(const std::map<int, int>& ofThese) {
        std::map<int, int> counts;
        for (const auto& [goodsId, count] : ofThese) counts[goodsId] = bag().getUseItemNum(goodsId);
        return counts;
    }

    /// Forgets all that the game holds in memory, a question left open included, and reads the save again.
    void reopen() {
        // What is in memory goes first, then the save's files are let go, and then the game, the
        // town, the pets and the expedition are read in turn. What a test checks after this is
        // therefore what was committed, not what the ended game still held.
        player.forget();
        sole::makeAnew<GameController>();
        DBUtil::releaseFiles();
        game().updateData(kNormal, false);
        reloadInTown();
        pets().loadAllPetFromSql(false);
        explore().loadAllPetFromSql();
    }

    FullBagAnswers player;
};

}  // namespace

TEST_F(PetExploreTest, BonusesAddUpByKindAndCountWhenAnyFilterMatches) {
    using enum PET_EXPLORE_BUFF;
    // Pet 102 is worth 10 of Duration. Listing it twice gives 20, while adding 103, which has no
    // bonus of that kind, leaves 10. An empty party and the kind None both give 0.
    const BonusCase sampleCases[] = {
        {"102", Duration, 0, 0, 0, 10},  {"102_103", Duration, 0, 0, 0, 10}, {"102_102", Duration, 0, 0, 0, 20},
        {"103", DailyLimit, 0, 0, 0, 1}, {"103", BoxChance, 0, 0, 0, 500},   {"101", Gold, 0, 0, 0, 500},
        {"", Duration, 0, 0, 0, 0},      {"102", None, 0, 0, 0, 0},          {"101", Duration, 0, 0, 0, 0},
    };
    for (const auto& [petIds, mode, influence, position, quality, expected] : sampleCases)
        EXPECT_EQ(explore().getExploreBuffValue(petIds, mode, influence, position, quality), expected) << petIds;

    // The rabbit's two bonuses, made into drop chances: one with three filters, one that takes any kind.
    explore().exploreBuffConfig = Table::of(mapOf({
        {"2", mapOf({{"mode", 7}, {"influence", 2}, {"position", 3}, {"quality", 4}, {"value", 100}})},
        {"3", mapOf({{"mode", 7}, {"influence", 0}, {"position", 5}, {"quality", 5}, {"value", 10}})},
    }));
    // A filter needs one match out of three: 2/0/0 matches by influence, 9/3/9 by position and
    // 9/9/4 by quality, each giving 100 + 10. With 9/9/9 just the bonus that takes any kind is
    // left, so 10.
    const BonusCase filterCases[] = {
        {"103", DropChance, 2, 0, 0, 110}, {"103", DropChance, 9, 3, 9, 110}, {"103", DropChance, 9, 9, 4, 110},
        {"103", DropChance, 9, 9, 9, 10},  {"103", BoxWeight, 0, 0, 0, 0},
    };
    for (const auto& [petIds, mode, influence, position, quality, expected] : filterCases)
        EXPECT_EQ(explore().getExploreBuffValue(petIds, mode, influence, position, quality), expected)
            << influence << "/" << position << "/" << quality;

    // The rabbit's list names row 2 before row 3. Row 2 is gone from the table, so reading stops
    // there and the 10 of row 3 is not reached.
    explore().exploreBuffConfig = Table::of(mapOf({{"3", mapOf({{"mode", 7}, {"value", 10}})}}));
    EXPECT_EQ(explore().getExploreBuffValue("103", DropChance, 0, 0, 0), 0) << "an unknown first id ends the list";
}

TEST_F(PetExploreTest, BonusesAtTheEndOfTheRangeAddUpToIt) {
    const auto bonus = [](int value) {
        return mapOf({{"mode", 7}, {"influence", 0}, {"position", 0}, {"quality", 0}, {"value", value}});
    };
    // Both of the rabbit's bonuses sit at the limit, so their plain int sum would overflow. The
    // total must stop at the limit, for the largest value and for the smallest.
    for (const int end : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
        explore().exploreBuffConfig = Table::of(mapOf({{"2", bonus(end)}, {"3", bonus(end)}}));
        EXPECT_EQ(explore().getExploreBuffValue("103", PET_EXPLORE_BUFF::DropChance, 0, 0, 0), end);
    }
}

TEST_F(PetExploreTest, BoxesAreRolledWithTheOwnedPetsBonusAndDrawnByWeight) {
    // 6000 ten-thousandths of the table and 500 of the rabbit's bonus.
    willDraw({6499, 6500});
    // The chance is 6000 + 500 = 6500, and a draw must lie below it: 6499 places a box and 6500
    // does not.
    EXPECT_TRUE(explore().refreshMapHaveBox());
    EXPECT_FALSE(explore().refreshMapHaveBox());
    // Oak 70, iron 30.
    willDraw({69, 70, 199});
    // Draws of 0 to 69 fall to oak and 70 to 99 to iron. 199 lies past the total weight of 100 and
    // still gives iron.
    EXPECT_EQ(explore().getRandomBox(), kOakBox);
    EXPECT_EQ(explore().getRandomBox(), kIronBox);
    EXPECT_EQ(explore().getRandomBox(), kIronBox);

    // The one box kind left has a weight of 0, so there is no total to draw from, and the answer
    // must be 0 instead of a box.
    explore().exploreConfig =
        Table::of(mapOf({{"1000", mapOf({{"type", 1}})}, {"2001", mapOf({{"type", 2}, {"boxProbability", 0}})}}));
    willDraw({0, 5});
    EXPECT_EQ(explore().getRandomBox(), 0) << "without a box kind of weight";
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().createMapBox());
    }
    explore().loadAllPetFromSql();
    // A point whose roll succeeded but found no box kind stores "0". Code that reads box_id must
    // take "0" for no box, as it does an empty text.
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, "0");
}

TEST_F(PetExploreTest, ARefreshRollsEveryIdlePointAndCountsTheBoxesPlaced) {
    // Each idle point draws whether it has a box and, if so, which one. The trail takes 0 and 70,
    // an iron box; the cave takes 0 and 0, an oak box. An extra or missing draw would shift the
    // cave's result.
    willDraw({0, 70, 0, 0});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().createMapBox());
    }
    EXPECT_TRUE(explore().records().empty()) << "the caller reloads";
    explore().loadAllPetFromSql();
    ASSERT_EQ(explore().records().size(), 2u);
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, std::to_string(kIronBox));
    EXPECT_EQ(explore().recordOf(kCave)->box_id, std::to_string(kOakBox));
    EXPECT_EQ(explore().box_number, "2002,1;2001,1");

    setPoint(kCave, "102", std::to_string(kOakBox), kMondayNoon, kMondayNoon + kHour);
    // The cave has a party out and draws nothing, so the trail takes 0 and 99 for another iron
    // box. The tally counts boxes placed, not boxes lying on the map: iron goes from 1 to 2 though
    // the trail still shows one.
    willDraw({0, 99, 9999});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().createMapBox());
    }
    explore().loadAllPetFromSql();
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, std::to_string(kIronBox));
    EXPECT_EQ(explore().recordOf(kCave)->team_ids, "102") << "a point with a party out keeps its record";
    EXPECT_EQ(explore().recordOf(kCave)->box_id, std::to_string(kOakBox));
    EXPECT_EQ(explore().box_number, "2002,2;2001,1");

    // 9999 misses the chance, so no second draw for the kind of box follows.
    willDraw({9999});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().createMapBox());
    }
    explore().loadAllPetFromSql();
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, "") << "an idle point's old box goes";
    // Cleared in memory first, so that the text compared below can come from the save alone.
    PetExploreManager::getInstance()->box_number.clear();
    explore().readSqlData(kNormal);
    EXPECT_EQ(explore().box_number, "2002,2;2001,1") << "the tally is stored";
}

TEST_F(PetExploreTest, TheCountdownPointsAtTheNextHalfDayAndTheRefreshIsDueAfterTwelveHours) {
    const long long midnight = kMondayNoon - 12 * kHour;
    // Exactly 43200 seconds after the last refresh it is not yet due, and a full half day is
    // shown; one second more makes it due, which gives 0. Otherwise the time runs to the next noon
    // or midnight: 1 second before noon gives 1, and 11 hours after noon gives 3600. A last time
    // of 0 is due at once.
    const std::tuple<long long, long long, int> cases[] = {
        {midnight, midnight + 43200, 43200},           {midnight, midnight + 43201, 0},
        {kMondayNoon - 100, kMondayNoon - 1, 1},       {kMondayNoon - 100, kMondayNoon, 43200},
        {kMondayNoon, kMondayNoon + 11 * kHour, 3600}, {0, kMondayNoon, 0},
    };
    for (const auto [last, now, expected] : cases)
        EXPECT_EQ(PetExploreManager::getNextRefreshTime(last, now), expected) << last << " " << now;
}

TEST_F(PetExploreTest, AServerTimeResetsTheDayOnceAndRefreshesTheMapWhenDue) {
    // One draw for each of the two points, both too high for a box, so the refresh leaves two
    // records without boxes.
    willDraw({9999, 9999});
    EXPECT_EQ(explore().takeServerTime(), 43200) << "the first time refreshes the map at once";
    EXPECT_EQ(explore().automatic_refresh, 1);
    EXPECT_EQ(explore().pet_explore_refesh_time, std::to_string(kMondayNoon + 1));
    EXPECT_EQ(explore().records().size(), 2u);
    EXPECT_EQ(explore().pet_explore_refresh_daily_time, std::to_string(kMondayNoon));

    explore().explore_free_refresh_number = 1;
    explore().explore_pay_refresh_number = 2;
    {
        const DBUtil::PreparingSave preparing;
        // The counters are written as well as set, so the next server time meets a day with
        // refreshes used both in memory and in the save.
        EXPECT_TRUE(PetExploreManager::updateExploreData());
    }
    petRecord(kIceSprite).pet_explore_number = 2;
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(pets().savePetToSql(pets().getPetByPetID(kIceSprite)));
    }

    DataController::setNetWorkTime(kMondayNoon + 11 * kHour);
    EXPECT_EQ(explore().takeServerTime(), kHour);
    EXPECT_EQ(explore().explore_pay_refresh_number, 2) << "the same day";
    EXPECT_EQ(explore().automatic_refresh, 1);

    // The stamp is the time of the refresh plus 1.
    DataController::setNetWorkTime(kMondayNoon + 12 * kHour + 2);
    // The stamp is noon + 1 and the clock now noon + 43202, a difference of 43201, just past the
    // 43200 allowed. A clock one second earlier would leave the refresh not due. The day has
    // changed too, so the counts of the day go back to 0 along with it.
    willDraw({9999, 9999});
    explore().takeServerTime();
    EXPECT_EQ(explore().explore_free_refresh_number, 0);
    EXPECT_EQ(explore().explore_pay_refresh_number, 0);
    EXPECT_EQ(petRecord(kIceSprite).pet_explore_number, 0);
    EXPECT_EQ(explore().automatic_refresh, 2) << "12 hours and a second after the last";
    explore().readSqlData(kNormal);
    EXPECT_EQ(explore().pet_explore_refresh_daily_time, std::to_string(kMondayNoon + 12 * kHour + 2));
}

TEST_F(PetExploreTest, ARewardIsReadyOnceItsEndHasPassed) {
    const long long now = kMondayNoon;
    // The end must lie strictly before now: now - 1 is ready and now is not. There must also be
    // something to fetch, so a point with neither party nor box is not ready though its time has
    // passed. A box with no times set is not ready either.
    const std::tuple<const char*, const char*, long long, long long, bool> cases[] = {
        {"102", "", now - kHour, now - 1, true},
        {"102", "", now - kHour, now, false},
        {"", "2001", 0, 0, false},
        {"", "2001", now - kHour, now - 1, true},
        {"", "", now - kHour, now - 1, false},
        {"102", "2001", now, now + kHour, false},
    };
    for (const auto [team, box, start, end, expected] : cases)
        EXPECT_EQ(PetExploreManager::canReward(setPoint(kTrail, team, box, start, end)), expected)
            << team << "/" << box << "/" << end - now;
}

TEST_F(PetExploreTest, ARecallBringsEveryPartyHomeAndKeepsTheBoxes) {
    setPoint(kTrail, "102_103", std::to_string(kOakBox), kMondayNoon, kMondayNoon + kHour);
    setPoint(kCave, "", "");
    markAway({kIceSprite, kRabbit});
    EXPECT_TRUE(PetExploreManager::recallPetExploreData());
    // Party and times are cleared together, and the box stays on the point. Only the travelling
    // pets are put to rest: the pup at war keeps its state.
    const PetExploreData& trail = *explore().recordOf(kTrail);
    EXPECT_EQ(trail.team_ids, "");
    EXPECT_EQ(trail.start_time, "");
    EXPECT_EQ(trail.end_time, "");
    EXPECT_EQ(trail.box_id, std::to_string(kOakBox));
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kResting);
    EXPECT_EQ(petRecord(kPup).now_act_status, PetState::kAtWar);
    explore().loadAllPetFromSql();
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "") << "written";
}

TEST_F(PetExploreTest, TheRepairSendsHomeOnlyPetsThatNoPartyLists) {
    // The party lists the rabbit alone, while the ice sprite is marked away as well. No party
    // would ever bring the sprite home, so the repair puts it to rest and leaves the rabbit
    // travelling.
    setPoint(kTrail, "103", "", kMondayNoon, kMondayNoon + kHour);
    markAway({kIceSprite, kRabbit});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().faultToleranceExploreData());
    }
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kResting);
    EXPECT_EQ(petRecord(kRabbit).now_act_status, PetState::kExploring);
    EXPECT_EQ(petRecord(kPup).now_act_status, PetState::kAtWar);
}

TEST_F(PetExploreTest, GoldAtTheEndOfTheRangeStaysThereWhateverMultipliesIt) {
    explore().exploreConfig = Table::of(mapOf({{"2001", mapOf({{"type", 2},
                                                               {"probability", ""},
                                                               {"boxDrop", ""},
                                                               {"dropNum", ""},
                                                               {"gold", std::numeric_limits<int>::max()},
                                                               {"petSkillBook", 0}})}}));
    // The first party has just the multiplier of 2, and the second has the pup's gold bonus on
    // top. Both products pass the largest int and must stay at 2147483647. The row's empty drop
    // lists leave the gold as the whole reward.
    for (const char* party : {"102_103", "101"}) {
        PetExploreData* trail = setPoint(kTrail, party, "2001", kMondayNoon - kHour, kMondayNoon - 1);
        EXPECT_EQ(explore().rewardExploreObjectData(trail, true, 2), "93001,2147483647") << party;
    }
}

TEST_F(PetExploreTest, RewardsGrowWithTheMultiplierAndTheGoldAndBookBonusesButNotOtherCurrencies) {
    explore().exploreConfig = Table::of(mapOf({
        {"1000", mapOf({{"type", 1},
                        {"probability", "5000"},
                        {"boxDrop", "302"},
                        {"dropNum", "1"},
                        {"gold", 50},
                        {"petSkillBook", 3}})},
        {"2001",
         mapOf(
             {{"type", 2}, {"probability", ""}, {"boxDrop", ""}, {"dropNum", ""}, {"gold", 50}, {"petSkillBook", 0}})},
    }));
    PetExploreData* trail = setPoint(kTrail, "102_103", "2001", kMondayNoon - kHour, kMondayNoon - 1);
    EXPECT_EQ(explore().rewardExploreObjectData(trail, true, 2), "93001,100");

    trail = setPoint(kTrail, "101", "2001", kMondayNoon - kHour, kMondayNoon - 1);
    // The bonus of 500 ten-thousandths is added to the multiplier and not multiplied with it: 50 x
    // 2.05 = 102.5, cut to 102, where 50 x 2 x 1.05 would give 105.
    EXPECT_EQ(explore().rewardExploreObjectData(trail, true, 2), "93001,102") << "50 x (0.05 + 2)";
    explore().exploreBuffConfig = Table::of(
        mapOf({{"4", mapOf({{"mode", 5}, {"influence", 0}, {"position", 0}, {"quality", 0}, {"value", -100}})}}));
    // The multiplier falls away together with the bonus: the result is the table's 50, neither 100
    // nor 99.
    EXPECT_EQ(explore().rewardExploreObjectData(trail, true, 2), "93001,50") << "a negative bonus keeps the count";

    // The cave's drop list: diamonds and picks, each drawn by its chance.
    willDraw({0, 0, 0, 0, 0, 0, 0, 0});
    const std::string reward = explore().rewardExploreObjectData(trail, false, 2);
    EXPECT_NE(reward.find("93002,"), std::string::npos) << reward;
    // Each record is an id and a count. The lines below check an id only if it was drawn, so the
    // search for diamonds above makes sure that their limit is really tested.
    for (const records::Fields& goods : records::read(reward)) {
        if (goods[0] == "93002") EXPECT_LE(toInt(goods[1]), 3) << "diamonds are never multiplied";
        if (goods[0] == "90020") EXPECT_EQ(toInt(goods[1]) % 2, 0) << "goods are";
        if (goods[0] == "93007") EXPECT_EQ(goods[1], "6");
    }
    // The chance is 5000 and a draw must lie below it, so 5000 just misses. The gold and the 3
    // books do not hang on that draw and are still given.
    willDraw({5000});
    EXPECT_EQ(explore().rewardExploreObjectData(trail, false, 1), "93001,50;93007,3") << "the drop missed its chance";

    setPoint(kTrail, "", "0");
    EXPECT_EQ(explore().rewardExploreObjectData(explore().recordOf(kTrail), true, 1), "");
}

TEST_F(PetExploreTest, APointWithBothRewardsIsResetOnceAfterTheSecondWhicheverComesFirst) {
    int refreshes = 0;
    // Counts the resets of a whole point. Taking the first of two rewards must not raise the
    // event, so the count stays at 0 until the second has been taken.
    const RefPtr<Listener> listener = events::listen(PET_EXPLORE_LAYER_REFRESH, [&](const Event& event) {
        ++refreshes;
        EXPECT_TRUE(event.value<bool>(false));
    });
    const std::string oak = std::to_string(kOakBox);

    // The box first: the party stays listed, then its reward resets the point.
    setPoint(kTrail, "102_103", oak, kMondayNoon - kHour, kMondayNoon - 1);
    markAway({kIceSprite, kRabbit});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().rewardBoxResetData(kTrail));
    }
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, "");
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "102_103");
    EXPECT_EQ(refreshes, 0);
    // With both rewards gone the point is rolled anew, which takes a draw; 9999 leaves it without
    // a box.
    willDraw({9999});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().rewardMapResetData(kTrail));
    }
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "");
    EXPECT_EQ(explore().recordOf(kTrail)->start_time, "");
    EXPECT_EQ(petRecord(kRabbit).now_act_status, PetState::kResting);

    // The point's reward first: the party goes home and the box can still be opened.
    setPoint(kTrail, "101_102", oak, kMondayNoon - kHour, kMondayNoon - 1);
    markAway({kIceSprite});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().rewardMapResetData(kTrail));
    }
    EXPECT_EQ(petRecord(kIceSprite).now_act_status, PetState::kResting);
    EXPECT_EQ(petRecord(kPup).now_act_status, PetState::kAtWar) << "the pet at war stays at war";
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "");
    // The party's list is empty, but the passed end time was kept for the box. Clearing the times
    // here would leave the box impossible to open.
    EXPECT_TRUE(PetExploreManager::canReward(explore().recordOf(kTrail)));
    EXPECT_EQ(refreshes, 1);
    willDraw({0, 0});
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().rewardBoxResetData(kTrail));
    }
    EXPECT_EQ(refreshes, 2);
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, oak) << "rolled anew";
    // The new box came without times, so it cannot be opened until a party has been out.
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kTrail)));
    // The listener refers to the local counter, so it must be gone before the test returns.
    listener->remove();
}

TEST_F(PetExploreTest, ADayOffersOneFreeRefreshOneByVideoAndThenThePricesInOrder) {
    explore().takeServerTime();
    ASSERT_EQ(PetExploreManager::refreshPrices(), (std::vector<int>{20, 40, 80}));
    EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::Free);
    EXPECT_EQ(explore().refreshByHand(false, 0), MapRefresh::Done);
    EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::Video);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(explore().giveBackFreeRefresh());
    }
    // The free refresh is given back and the video counted as used. After this refresh the offer
    // therefore goes on to the paid ones and not to a second video.
    DataController::setADPetExploreNum(1);
    EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::Free) << "the video gives the free refresh back";
    EXPECT_EQ(explore().refreshByHand(false, 0), MapRefresh::Done);
    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(GameController::DB_setDiamond(150));
    }
    // The three prices add up to 140, which leaves 10 of the 150 diamonds. After the third there
    // is no price left, though the day goes on.
    for (const int price : {20, 40, 80}) {
        EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::Paid);
        EXPECT_EQ(explore().nextRefreshPrice(), price);
        EXPECT_EQ(explore().refreshByHand(true, price), MapRefresh::Done);
    }
    EXPECT_EQ(GameController::getDiamond(DataController::DB_NAME), 10);
    EXPECT_EQ(explore().refreshOffer(), MapRefreshOffer::None);
    EXPECT_EQ(explore().nextRefreshPrice(), std::nullopt);
    explore().readSqlData(kNormal);
    // Two free refreshes and three paid ones. The one that the video gave back still counts as
    // made by hand.
    EXPECT_EQ(explore().manual_refresh, 5);
    EXPECT_EQ(explore().explore_pay_refresh_number, 3);
}

TEST_F(PetExploreTest, AResetGameDropsTheTablesAndStartsAfresh) {
    explore().takeServerTime();
    {
        const DBUtil::PreparingSave preparing;
        explore().dropTable();
    }
    // The records and counters in memory must go with the tables, before initTable is called. Left
    // behind, they could be carried into the new game.
    EXPECT_TRUE(explore().records().empty());
    EXPECT_EQ(explore().automatic_refresh, 0);
    EXPECT_TRUE(explore().initTable());
    explore().loadAllPetFromSql();
    EXPECT_TRUE(explore().records().empty());
}

TEST_F(PetExploreTest, TheCountersAreReadAsTheSaveHoldsThemEvenWhereItLeavesThemEmpty) {
    willDraw({9999, 9999});
    explore().takeServerTime();
    // Another save in its place, as a cloud download leaves one, from before its map was first refreshed.
    {
        const DBUtil::PreparingSave preparing;
        // Written past the manager, which still holds a count of 1 and its time stamps. A load
        // that skipped empty columns would keep those stamps and find no refresh due.
        ASSERT_TRUE(
            sql::run("update table_pet_explore_record set automatic_refresh = 0, pet_explore_refesh_time = '', "
                     "pet_explore_refresh_daily_time = ''"));
    }
    explore().loadAllPetFromSql();
    EXPECT_EQ(explore().automatic_refresh, 0);
    EXPECT_EQ(explore().pet_explore_refesh_time, "");
    EXPECT_EQ(explore().pet_explore_refresh_daily_time, "");
    EXPECT_EQ(explore().takeServerTime(), 43200) << "its map is refreshed on its first opening";
    EXPECT_EQ(explore().automatic_refresh, 1);
}

TEST_F(ChestsIntoTheBag, AChestStaysToFetchUntilItsGoodsAreInTheBagOnceOrTheirLossIsChosen) {
    const std::string oak = std::to_string(kOakBox);
    const int gold = game().getGold(kNormal);
    fillBag(kSword);

    // The box is opened into the full bag, and the game ends while the player thinks.
    EXPECT_EQ(explore().collectReward(kTrail, true, 1, {}), PetExploreManager::Opening::Opened);
    ASSERT_TRUE(player.makeRoom) << "the bag-full question was not asked";
    // There must be potions in the offer, or the later checks that the bag holds 0 would prove
    // nothing.
    ASSERT_GT(player.offeredCounts()[kPotion], 0);
    reopen();
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, oak) << "the box is still there to open";
    // Up to the answer nothing of the chest is handed over: the gold waits with the goods, and the
    // box stays on its point.
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_EQ(bag().getUseItemNum(kPotion), 0);

    // He opens it again and lets the goods go, as the question warns.
    EXPECT_EQ(explore().collectReward(kTrail, true, 1, {}), PetExploreManager::Opening::Opened);
    ASSERT_TRUE(player.letGo);
    player.letGo();
    reopen();
    // Letting go empties the box's side of the point alone, as the party's reward is collected
    // separately.
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, "");
    EXPECT_EQ(explore().recordOf(kTrail)->team_ids, "102_103") << "the party's own reward is still there";
    EXPECT_EQ(game().getGold(kNormal), gold);
    EXPECT_EQ(bag().getUseItemNum(kPotion), 0);

    // The party's reward: he makes room, and it comes in as the bag closes, together with the point's reset.
    bool granted = false;
    EXPECT_EQ(explore().collectReward(kTrail, false, 2, [&granted](bool went) { granted = went; }),
              PetExploreManager::Opening::Opened);
    ASSERT_TRUE(player.makeRoom);
    makeRoom(kSword, 4);
    // This answer just opens the bag. The goods, the gold and the point's reset come with the
    // closing below, and so does the callback that sets granted.
    player.makeRoom();
    MultifunctionControlManager::getInstance()->closeBagCallback();
    EXPECT_TRUE(granted);
    // Taken before reopen(), which makes the player forget what he was offered.
    const std::map<int, int> fetched = player.offeredCounts();
    reopen();
    EXPECT_EQ(heldCounts(fetched), fetched) << "in the bag once";
    EXPECT_EQ(game().getGold(kNormal), gold + 100) << "the trail's 50 gold twice";
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kTrail)));
    EXPECT_EQ(petRecord(kRabbit).now_act_status, PetState::kResting);

    // A box opened into a bag with room is in it at once.
    setPoint(kTrail, "", oak);
    // The party's reward may have left potions in the bag already, so the box's are counted on top
    // of them.
    const int potions = bag().getUseItemNum(kPotion);
    EXPECT_EQ(explore().collectReward(kTrail, true, 1, {}), PetExploreManager::Opening::Opened);
    const int boxed = player.offeredCounts()[kPotion];
    reopen();
    EXPECT_GT(boxed, 0);
    EXPECT_EQ(bag().getUseItemNum(kPotion), potions + boxed);
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kTrail)));
}

TEST_F(ChestsIntoTheBag, AChestLetGoWhileAnotherWaitsForRoomLeavesTheOthersReset) {
    setPoint(kCave, "", std::to_string(kIronBox));
    fillBag(kSword);

    // The oak box waits in an open bag while the iron box's goods are let go, which resets its point.
    EXPECT_EQ(explore().collectReward(kTrail, true, 1, {}), PetExploreManager::Opening::Opened);
    ASSERT_TRUE(player.makeRoom);
    // Kept now, since the question for the iron box puts its own offer in place of this one.
    const std::map<int, int> oak = player.offeredCounts();
    player.makeRoom();
    EXPECT_EQ(explore().collectReward(kCave, true, 1, {}), PetExploreManager::Opening::Opened);
    ASSERT_TRUE(player.letGo);
    player.letGo();
    // Letting the iron box go must settle the cave alone, while the oak box goes on waiting for
    // the bag to close.
    EXPECT_FALSE(PetExploreManager::canReward(explore().recordOf(kCave)));

    makeRoom(kSword, 4);
    MultifunctionControlManager::getInstance()->closeBagCallback();
    reopen();
    EXPECT_EQ(heldCounts(oak), oak) << "in the bag once";
    EXPECT_EQ(explore().recordOf(kTrail)->box_id, "") << "and taken from its point with them";
}

TEST_F(PetExploreTest, AChestWaitsWhenItMayGiveSomethingAndAskingDrawsNothing) {
    // The trail's chest may give goods at a chance of 5000, and the cave's has a chance of 0. Box
    // 2001 surely gives 50 gold, while 2002 names a list that does not exist and so can give
    // nothing whatever its chance.
    explore().exploreConfig = Table::of(mapOf({
        {"1000", mapOf({{"probability", "5000"}, {"boxDrop", "302"}, {"dropNum", "1"}, {"gold", 0}})},
        {"1001", mapOf({{"probability", "0"}, {"boxDrop", "302"}, {"dropNum", "1"}, {"gold", 0}})},
        {"2001", mapOf({{"probability", ""}, {"boxDrop", ""}, {"dropNum", ""}, {"gold", 50}})},
        {"2002", mapOf({{"probability", "5000"}, {"boxDrop", "no such list"}, {"dropNum", "1"}, {"gold", 0}})},
    }));
    int draws = 0;
    // Counts every number drawn. Asking whether a chest waits must not use one up, or the asking
    // itself would change what later rolls give.
    random::setSource([&draws] { return static_cast<std::uint32_t>(++draws); });
    const struct {
        int point;
        std::string team, box;
        bool boxWaits, pointWaits;
    } cases[] = {
        {kTrail, "102_103", "2001", true, true}, {kTrail, "", "2001", true, false},
        {kCave, "102", "2002", false, false},    {kCave, "102", "", false, false},
        {kTrail, "101", "0", false, true},
    };
    for (const auto& [point, team, box, boxWaits, pointWaits] : cases) {
        const PetExploreData* record = setPoint(point, team, box, kMondayNoon - kHour, kMondayNoon - 1);
        EXPECT_EQ(explore().chestWaits(*record, true), boxWaits) << point << " " << team << " " << box;
        EXPECT_EQ(explore().chestWaits(*record, false), pointWaits) << point << " " << team << " " << box;
    }
    EXPECT_EQ(draws, 0);
    // The source refers to the local counter, so it is replaced before the test ends.
    random::setSource({});

    // No pet or one gives 1, two give 2, and a third adds nothing more.
    const std::pair<std::string, int> parties[] = {{"", 1}, {"101", 1}, {"102_103", 2}, {"101_102_103", 2}};
    for (const auto& [team, multiplier] : parties)
        EXPECT_EQ(PetExploreManager::partyMultiplier(*setPoint(kTrail, team, "")), multiplier) << team;
}
