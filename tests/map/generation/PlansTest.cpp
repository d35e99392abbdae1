/*
 * Checks what is planned for a floor and how the plan shows up once the floor is built: elements,
 * events, story pages and secret rooms. A test sets up its tables, mode or daily style first,
 * because configOf() enters a floor, which builds it from them, and hands out its settings. After
 * that cellsWith(), at() and inRoom() look at the floor entered last.
 */
#include "foundation/DBUtil.h"
#include "managers/events/TolmEventManager.h"
#include "roles/hero/HeroManager.h"
#include "tests/map/FloorTest.h"
#include "tests/support/Values.h"

using namespace engine;
using namespace testing;

namespace {

// The defaults describe an event that a starting hero can get, so a test row names just the fields
// that are meant to change this.
struct EventRow {
    int event;
    int type = 1;
    int needLevel = 1;
    int difficulty = 15;
    int condition = 0;
    int weight = 10;
    int room = 0;
};

class Plans : public FloorTest {
protected:
    // The current floor matters to the planning: from 2001 events are planned, from 20 none.
    Plans() { EXPECT_TRUE(game().setCurrentFloor(2001)); }

    /// Each row is filed under the id of its event.
    static void provideEvents(std::initializer_list<EventRow> rows) {
        engine::Value table = engine::Value::map();
        for (const EventRow& row : rows)
            table.set(std::to_string(row.event), mapOf({{"floor", listOf({1, 50})},
                                                        {"needLevel", row.needLevel},
                                                        {"difficulty", row.difficulty},
                                                        {"event_type", row.type},
                                                        {"condition", row.condition},
                                                        {"weight", row.weight},
                                                        {"event_list", listOf({row.event})},
                                                        {"room_num", row.room}}));
        Table::provide("tolmEventCreate.plist", table);
    }

    // Makes the plans anew and gathers their event ids as numbers in a set, so the result is
    // sorted and an event planned more than once appears once.
    static std::set<int> plannedEvents() {
        map().createMapEventMakers();
        std::set<int> events;
        for (const MapEventMaker& plan : map().mapEventMakers) {
            EXPECT_LE(plan.floor, 50);
            for (const std::string& id : plan.eventIDs) events.insert(std::stoi(id));
        }
        return events;
    }

    // Returns a copy, which stays valid when the next floor is entered, while floor() and
    // cellsWith() move on to the new one.
    static MapConfig configOf(int number) {
        enter(number);
        return map().getMapConfig();
    }

    /// Reveals the secret room of the first floor that has one and passes the test.
    static void revealRoom(const std::function<bool(const MapConfig&)>& suits) {
        for (int number = 1; number <= kLastOrdinaryFloor; ++number)
            if (suits(configOf(number)) && floor().backRoomRect != Rect()) return void(map().showBackRoom());
        // FAIL() returns from this helper only; the calling test goes on.
        FAIL() << "no such floor";
    }

    static TileData& inRoom(int x, int y) { return at(floor().backRoomRect.origin + Vec2{x, y}); }
};

TEST_F(Plans, ElementsAreSortedByTheirIDs) {
    const auto count = [](int min, int max) { return mapOf({{"min", min}, {"max", max}}); };
    const MapConfig config(Table::of(mapOf({{"element", mapOf({{"350000", count(1, 2)},
                                                               {"2005", count(0, 0)},
                                                               {"2006", count(0, 1)},
                                                               {"7001", count(1, 1)},
                                                               {"4099", count(1, 1)},
                                                               {"4100", count(1, 1)},
                                                               {"1999", count(3, 3)}})},
                                            {"map", *Table::load("level_1.plist")["1"]["map"].value()}})));
    EXPECT_EQ(config.monsterElements, (MapConfig::Elements{{350000, 1, 2}, {1999, 3, 3}}));
    // A greatest count of 0 drops an element, here 2005, while 0 to 1 is kept.
    EXPECT_EQ(config.treasureElements, (MapConfig::Elements{{2006, 0, 1}}));
    // The ids 4099 and 4100 lie on either side of the border between crystals and dream essences.
    EXPECT_THAT(config.crystalElements, SizeIs(1));
    EXPECT_THAT(config.dreamEssenceElements, SizeIs(1));
    EXPECT_EQ(config.categoryLevel, 1);
}

TEST_F(Plans, RareMonsterCountsAreNumbersOrRanges) {
    const auto entry = [](const char* floors, const char* perFloor) {
        return listOf(
            {mapOf({{"startLevel", 1}, {"endLevel", 4}, {"makeLevelCount", floors}, {"countPerLevel", perFloor}})});
    };
    Table::provide("rareMonster_1.plist",
                   mapOf({{"1", entry("9", "5")}, {"2", entry("3-3", "0-3")}, {"3", entry("3", "7-8")}}));
    // The end level 4 is exclusive, which leaves floors 1 to 3. Rarity 1 asks for 9 floors and
    // gets these three with 5 monsters each, rarity 3 gets them with 7 or 8, and the range 0-3 of
    // rarity 2 leaves no entry.
    for (const int number : {1, 2, 3})
        EXPECT_THAT(configOf(number).rareMonsters, ElementsAre(Pair(1, 5), Pair(3, AnyOf(7, 8))));
    EXPECT_THAT(configOf(4).rareMonsters, IsEmpty()) << "the last level is left out";
}

TEST_F(Plans, EventsRespectLevelDifficultyConditionsAndChains) {
    provideEvents({{1},
                   {.event = 2, .needLevel = 5},
                   {.event = 3, .difficulty = 2},
                   {.event = 4, .condition = 7},
                   {.event = 5, .type = 2},
                   {.event = 6, .weight = 0},
                   {.event = 7, .type = 8},
                   {.event = 8, .type = 8},
                   {.event = 9, .type = 3, .needLevel = 99}});
    // Event 2 fails on the hero's level, 3 on the difficulty, 4 on its unmet condition, 5 on its
    // type and 6 on its weight of 0; 9 has to wait for a chain.
    EXPECT_THAT(plannedEvents(), ElementsAre(1, 7, 8));

    TolmEventManager& events = *TolmEventManager::getInstance();
    events.eventConditions = {7};
    events.eventChainKeys = {7, 8};
    // Keys and values belong together by position: event 7 leads to 0, which ends its chain, and 8
    // leads to 9.
    events.eventChainValues = {0, 9};
    HeroManager& hero = *HeroManager::getInstance();
    ASSERT_TRUE(hero.initTable());
    hero.readAllData(kNormal, false);
    // Set after the data is read, so that the reading does not replace it, and before the
    // attributes are updated.
    hero.nowLevel = 5;
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(hero.updateAttrData(kNormal, false));
    }
    // Level 5 admits event 2 and condition 7 admits 4. Event 7 is finished, and 8 gives way to 9,
    // which the chain admits although it needs level 99.
    EXPECT_THAT(plannedEvents(), ElementsAre(1, 2, 4, 9));

    {
        const DBUtil::PreparingSave preparing;
        EXPECT_TRUE(game().setCurrentFloor(20));
    }
    EXPECT_THAT(plannedEvents(), IsEmpty()) << "a boss floor comes next";
}

TEST_F(Plans, EveryTenFloorsGetTheirShareOfTheElements) {
    for (int first = 1; first < kLastOrdinaryFloor; first += 10) {
        std::vector<int> mainPages, sidePages;
        int rooms = 0, ponds = 0;
        for (int number = first; number < first + 10; ++number) {
            const MapConfig config = configOf(number);
            mainPages.insert(mainPages.end(), config.mainDramaID.begin(), config.mainDramaID.end());
            sidePages.insert(sidePages.end(), config.subDramaID.begin(), config.subDramaID.end());
            // Rooms made for events do not count towards the share.
            rooms += config.hasBackRoom && !config.isEventBackRoom;
            ponds += static_cast<int>(cellsWith(OccupyType::FishPond).size());
            EXPECT_EQ(cellsWith(OccupyType::Enchantment).size(), number % 5 == 0 ? 1u : 0u);
        }
        // Integer division numbers the groups: floors 11 to 20 give 11 / 10 = 1 and so page
        // 110002.
        EXPECT_THAT(mainPages, ElementsAre(110001 + first / 10));
        EXPECT_THAT(sidePages, SizeIs(2));
        EXPECT_THAT(rooms, AnyOf(1, 2));
        EXPECT_EQ(ponds, 1);
    }
}

TEST_F(Plans, TheDreamHasSmithiesAndEssencesButNoEvents) {
    provideEvents({{2000001}});
    choose(kDream);
    for (int number = 1; number <= 10; ++number) {
        EXPECT_THAT(configOf(number).eventDialogueIDs, IsEmpty());
        EXPECT_EQ(map().findTileDataByObjectID(NpcId::kSmithy) != nullptr, number == 4 || number == 7);
        EXPECT_THAT(cellsWith(OccupyType::Crystal), IsEmpty());
        // The remainder is 1 for floors 1, 4, 7 and 10.
        if (number % 3 == 1) EXPECT_THAT(cellsWith(OccupyType::DreamEssence), SizeIs(1));
    }
    // Ten floors have been entered by now, so an entry added at each setup would show up here.
    EXPECT_THAT(map().getMapConfig().dreamMapObjectsByTileType.at(TileType::Floor), SizeIs(1))
        << "however often it is set up";
}

TEST_F(Plans, TheEndlessModeTakesMonstersAndBossFromTheDailyStyle) {
    {
        const DBUtil::PreparingSave preparing;
        ASSERT_TRUE(DataController::setDailyDungeonStyleIndex(3));
    }
    choose(kEndless);
    int monsters = 0;
    // The limits below apply to the total of the greatest counts, not to a single kind.
    for (const OccupyConfig& kind : configOf(2).monsterElements) monsters += kind.max;
    EXPECT_THAT(monsters, AllOf(Ge(5), Le(8)));
    // Has to be read while floor 2 is current; the next line enters the boss floor.
    EXPECT_EQ(floor().gridRect(), Rect(0, 0, 30, 30));
    EXPECT_EQ(configOf(1001).bossElements, (MapConfig::Elements{{5003, 1, 1}}));
}

TEST_F(Plans, ASecretRoomOpensOnceAndEveryCellOfItIsListedOnce) {
    // Without a main page the story spot at (5, 2) stays empty, as is checked below.
    revealRoom([](const MapConfig& config) { return config.mainDramaID.empty() && !config.isEventBackRoom; });
    EXPECT_FALSE(map().showBackRoom());
    for (const TileData* tile : map().getTileDatas(floor().backRoomRect)) {
        // Opening the room must not list a cell again that the floor already used.
        EXPECT_EQ(std::ranges::count(floor().usedTileDatas, tile), 1) << PrintToString(tile->coord());
        EXPECT_EQ(tile->backRoomType, BackRoomType::Room);
    }
    EXPECT_EQ(std::ranges::count(floor().usedTileDatas, &at(floor().backRoomEntrance)), 1);
    EXPECT_TRUE(inRoom(5, 2).isFreeFloor()) << "the story spot of a room without a page";
    EXPECT_EQ(inRoom(6, 3).objectID, 2006);
    EXPECT_THAT(inRoom(2, 4).relatedCoordinates, ElementsAre(inRoom(2, 5).coord()));
    // Once the room is open, the floor's exit coordinates point to a cell inside it.
    EXPECT_EQ(at({floor().exitX, floor().exitY}).coord(), inRoom(4, 3).coord());
    EXPECT_TRUE(withinReach().contains(&inRoom(4, 3)));
}

TEST_F(Plans, AnEventRoomHoldsItsDialogue) {
    provideEvents({{.event = 2000001, .room = 1}});
    revealRoom([](const MapConfig& config) { return config.isEventBackRoom; });
    EXPECT_EQ(floor().backRoomRect.size, Size(5, 5));
    // In a room of 5 by 5 the cell (2, 2) is the middle; the dialogue there carries the id of its
    // event.
    EXPECT_EQ(inRoom(2, 2).occupyType, OccupyType::EventDialogue);
    EXPECT_EQ(inRoom(2, 2).objectID, 2000001);
    EXPECT_EQ(inRoom(3, 3).objectID, 400001);
}

}  // namespace
