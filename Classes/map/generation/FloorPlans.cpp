/*
 * Draws from the config tables which floors are to get rare monsters, events and story elements,
 * and returns the result as lists of plans without touching a map. planRareMonsters stands alone.
 * planEvents walks the floors in ascending order with a single EventPlanner, whose memory of used
 * events carries over from floor to floor. Its result goes into planElements, which adds secret
 * rooms for the events that need one, so events have to be planned first.
 */
#include "map/generation/FloorPlans.h"

#include <algorithm>
#include <set>

#include "engine/core/Table.h"
#include "foundation/Weights.h"
#include "foundation/XqUtils.h"
#include "map/model/CellMath.h"
#include "map/model/FloorCodes.h"
#include "map/model/FloorRun.h"

using namespace engine;

namespace {

constexpr int kMostEventsPerFloor = 2;

enum class EventType { Single = 1, Wandering = 2, Chain = 8 };

/// A count written as "3" or as "2-4".
struct CountText {
    // For "2-4" the low end is what toInt reads from the start of the text, and the high end is
    // what follows the dash. For "3" both are 3.
    explicit CountText(const std::string& text) : low(toInt(text)) {
        const std::size_t dash = text.rfind('-');
        high = dash == std::string::npos ? low : toInt(text.substr(dash + 1));
    }

    bool hasZeroBound() const { return low == 0 || high == 0; }
    int draw() const { return XqUtils::getRandomInt(low, high); }

    int low;
    int high;
};

/// Chooses the events of one floor after another from "tolmEventCreate.plist", without repeats while the table lasts.
class EventPlanner {
public:
    EventPlanner(const Table& table, int difficulty, const FloorRun& run, bool& canRetry) : canRetry_(canRetry) {
        const int heroLevel = run.savedHeroLevel();
        for (const Table row : table) {
            // Rows are filtered once, when the planner is built; only the floor range and the used
            // keys are checked again for each floor.
            if (!run.admitsEvent(row, difficulty, heroLevel)) continue;

            const EventType type{row["event_type"].asInt()};
            // The cast accepts any number from the table, so rows of other types have to be
            // dropped here.
            if (type != EventType::Single && type != EventType::Wandering && type != EventType::Chain) continue;
            const Table offered = type == EventType::Single ? row : run.currentEventLink(table, row);
            // A row that has no current link is not offered at all.
            if (offered)
                offers_.push_back({row.key(), {row["floor"][0].asInt(), row["floor"][1].asInt()}, type, offered});
        }
    }

    /// The chosen rows in the order of their draw.
    std::vector<Table> choose(int floor) {
        Pools pools = poolsFor(floor);
        const bool hasCandidates = !pools.drawn.empty() || pools.hasWandering;
        // Zero is a possible draw, so a floor may go without events even when there are
        // candidates.
        const int wanted = hasCandidates ? XqUtils::getRandomInt(0, kMostEventsPerFloor) : 0;
        const auto drawable = std::ranges::count_if(pools.drawn, [](const Table& row) { return weightOf(row) > 0; });
        // When the unused events cannot cover the wanted number, all used keys are forgotten and
        // the floor is planned again with a fresh draw. exchange comes last in the condition, so
        // the one retry is spent only when it is needed, and the nested call finds the flag
        // cleared and cannot recurse further.
        if ((!hasCandidates || drawable < wanted) && std::exchange(canRetry_, false)) {
            usedEventKeys.clear();
            return choose(floor);
        }
        // The retry is given back only by a floor that had candidates. Floors without any would
        // otherwise clear the used keys again and again. The flag belongs to the caller, so its
        // state outlasts the planner.
        if (hasCandidates) canRetry_ = true;
        return draw(std::move(pools.drawn), wanted);
    }

private:
    struct Offer {
        std::string key;
        FloorRange floors;
        EventType type;
        Table row;  ///< for a chain, the link at which it stands
    };

    /// Wandering events are never drawn, but a floor that has one does not count as out of events.
    struct Pools {
        std::vector<Table> drawn;
        bool hasWandering = false;
    };

    static int weightOf(const Table& row) { return row["weight"].asInt(); }

    Pools poolsFor(int floor) const {
        Pools pools;
        for (const Offer& offer : offers_) {
            if (!offer.floors.contains(floor) || usedEventKeys.contains(offer.key)) continue;
            // Several offers can lead to the same row; it enters the pool once, so its weight does
            // not count double.
            if (offer.type == EventType::Wandering)
                pools.hasWandering = true;
            else if (std::ranges::find(pools.drawn, offer.row.key(), &Table::key) == pools.drawn.end())
                pools.drawn.push_back(offer.row);
        }
        return pools;
    }

    std::vector<Table> draw(std::vector<Table> pool, int count) {
        std::vector<Table> chosen;
        for (; count > 0; --count) {
            // The weights are rebuilt in each round, because the winner is an index into a pool
            // that has just shrunk.
            std::vector<int> weights;
            std::ranges::transform(pool, std::back_inserter(weights), weightOf);
            const std::optional<std::size_t> winner = drawByWeight(weights);
            // Without a winner the floor gets fewer events than wanted.
            if (!winner) break;
            usedEventKeys.insert(pool[*winner].key());
            chosen.push_back(pool[*winner]);
            pool.erase(pool.begin() + *winner);
        }
        return chosen;
    }

    std::vector<Offer> offers_;
    std::set<std::string> usedEventKeys;
    bool& canRetry_;
};

/// An entry of "mapElement.plist" shares its floors out in equal stretches, one for each item of its list.
struct Stretches {
    // Floors 1 to 20 with 4 items give a span of 5 and stretches that start at 1, 6, 11 and 16.
    // The division rounds down, so 22 floors give the same span. An empty list gets span 0 instead
    // of a division by zero.
    Stretches(const Table& entry, const Table& items)
        : start(entry["startLevel"].asInt()),
          span(items.empty() ? 0 : (entry["endLevel"].asInt() + 1 - start) / items.size()) {}

    int first(int stretch) const { return start + stretch * span; }

    int start;
    int span;
};

int sizeOf(const std::vector<std::string>& ids) { return static_cast<int>(ids.size()); }

/// Main story pages lie in secret rooms; a stretch that wants more rooms than it has pages gets empty ones.
void planMainStory(const Table& entry, const Table& roomCounts, int difficulty, std::vector<MapElementMaker>& plans) {
    const Table texts = entry["elements"];
    const Stretches stretches(entry, texts);
    for (int i = 0; i < texts.size(); ++i) {
        const std::vector<std::string> ids = XqUtils::split(texts[i].asString(), ',');
        const int last = (i + 1) * stretches.span;  // counted from floor 1, wherever the entry starts
        const std::vector<int> levels = XqUtils::getRandomNums(stretches.first(i), last, sizeOf(ids));

        // With 3 rooms wanted and 2 pages, one empty room goes to a floor of the stretch that has
        // no page, so no floor is given both.
        if (const int emptyRooms = roomCounts[i].asInt() - sizeOf(ids); emptyRooms > 0) {
            std::vector<int> others;
            for (int floor = stretches.first(i); floor <= last; ++floor)
                if (!holds(levels, floor)) others.push_back(floor);
            plans.push_back({"backRoom", XqUtils::getRandomNums(others, emptyRooms), difficulty});
        }
        plans.push_back({"mainDrama", levels, difficulty, {}, ids});
    }
}

void planElement(const std::string& name, const Table& entry, int difficulty, std::vector<MapElementMaker>& plans) {
    // Entries come in two forms. One lists ids, where "12,15" asks for two floors and passes both
    // ids on; the other gives just a number of floors and leaves the ids empty.
    const bool listsIDs = entry.has("elements");
    const Table items = entry[listsIDs ? "elements" : "elementCounts"];
    const Stretches stretches(entry, items);
    for (int i = 0; i < items.size(); ++i) {
        const auto ids = listsIDs ? XqUtils::split(items[i].asString(), ',') : std::vector<std::string>{};
        const int count = listsIDs ? sizeOf(ids) : items[i].asInt();
        plans.push_back(
            {name, XqUtils::getRandomNums(stretches.first(i), stretches.first(i + 1), count), difficulty, {}, ids});
    }
}

}  // namespace

std::vector<RareMonsterMaker> planRareMonsters(const Table& rareMonsters, int difficulty) {
    std::vector<RareMonsterMaker> plans;
    for (const Table entries : rareMonsters) {
        for (const Table entry : entries) {
            const int floorCount = CountText(entry["makeLevelCount"].asString()).draw();
            const CountText perFloor(entry["countPerLevel"].asString());
            RareMonsterMaker plan{difficulty, entries.intKey(), {}, {}};
            plan.levels = XqUtils::getRandomNums(entry["startLevel"].asInt(), entry["endLevel"].asInt(), floorCount);
            // The counts run parallel to the levels, so they take their size from the levels
            // actually drawn.
            plan.counts.resize(plan.levels.size());
            std::ranges::generate(plan.counts,
                                  [&] { return perFloor.hasZeroBound() ? perFloor.low : perFloor.draw(); });
            plans.push_back(std::move(plan));
        }
    }
    return plans;
}

std::vector<MapEventMaker> planEvents(const Table& eventCreation, TOLM_MODE mode, int difficulty, int firstFloor,
                                      const FloorRun& run, bool& canRetry) {
    std::vector<MapEventMaker> plans;
    EventPlanner planner(eventCreation, difficulty, run, canRetry);
    for (int floor = firstFloor; floor <= kLastOrdinaryFloor; ++floor) {
        MapEventMaker plain{false, mode, floor};
        MapEventMaker room{true, mode, floor};
        for (const Table& row : planner.choose(floor)) {
            const std::vector<std::string> ids = row["event_list"].asStrings();
            if (const int roomNumber = row["room_num"].asInt(); roomNumber == 0) {
                plain.eventIDs.insert(plain.eventIDs.end(), ids.begin(), ids.end());
            } else if (room.eventIDs.empty()) {
                room.roomNumber = roomNumber;
                room.eventIDs = ids;
            }
        }
        // A floor yields up to two plans, one for events in the open and one for its room; a plan
        // without events is dropped.
        for (const MapEventMaker& plan : {plain, room})
            if (!plan.eventIDs.empty()) plans.push_back(plan);
    }
    return plans;
}

std::vector<MapElementMaker> planElements(const Table& elementsOfDifficulty, int difficulty,
                                          const std::vector<MapEventMaker>& events) {
    std::vector<MapElementMaker> plans;
    for (const Table entries : elementsOfDifficulty) {
        for (int i = 0; i < entries.size(); ++i) {
            // The counts under "backRoom" belong to the story entry with the same index. They are
            // used up here, which is why "backRoom" gets no plan of its own in this loop.
            if (entries.key() == "mainDrama")
                planMainStory(entries[i], elementsOfDifficulty["backRoom"][i]["elementCounts"], difficulty, plans);
            else if (entries.key() != "backRoom")
                planElement(entries.key(), entries[i], difficulty, plans);
        }
    }

    std::vector<int> takenLevels;  // the floors whose secret room is already planned empty
    // The levels must be gathered before the event rooms join the plans, since those carry the
    // same name.
    for (const MapElementMaker& plan : plans)
        if (plan.name == "backRoom") takenLevels.insert(takenLevels.end(), plan.levels.begin(), plan.levels.end());
    MapElementMaker eventRooms{"backRoom", {}, difficulty};
    // A floor that already has an empty room planned is passed over, so it does not get a second
    // one.
    for (const MapEventMaker& plan : events)
        if (plan.mode == TOLM_MODE_NORMAL && plan.inBackRoom && !holds(takenLevels, plan.floor))
            eventRooms.levels.push_back(plan.floor);
    // The flags run parallel to the levels and mark each of these rooms as made for an event.
    eventRooms.eventRoomFlags.assign(eventRooms.levels.size(), true);
    plans.push_back(std::move(eventRooms));
    return plans;
}
