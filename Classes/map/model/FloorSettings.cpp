/*
 * Builds the settings of each floor and keeps them in `configs_`, keyed by floor number.
 * createMapConfig starts from the level table, with monsters or a boss added in the endless mode;
 * applyPlans then adds the run's rare monsters, story, rooms and events on ordinary floors. The
 * remaining set-up methods fill in map objects and values that are not saved, and do nothing for a
 * floor without an entry, so createMapConfig has to run first. In the endless mode createMapStyle
 * must come before that, since the monster draw reads `dailyStyle_`.
 */
#include <algorithm>

#include "engine/core/Value.h"
#include "foundation/XqUtils.h"
#include "map/model/MapManager.h"
#include "map/model/RandomOrder.h"

using namespace engine;

namespace {

constexpr int kEnchantmentInterval = 5;
// A style whose boss number is below this adds no boss to the floor.
constexpr int kFirstBossID = 5001;

Table dailyStyleEntry(int styleIndex) { return Table::load("dailyDungeonStyle.plist")[styleIndex]; }

// Equal bounds leave no room for chance: a count of 3 gives a minimum and a maximum of 3.
Value exactCount(int count) {
    Value element = Value::map();
    element.set("min", count);
    element.set("max", count);
    return element;
}

/// The entries of a map-object table's "spawn" list that apply on a floor.
std::vector<Table> spawnsOn(const Table& table, int floor) {
    // Each style test floor stands in for a whole stretch of levels: the first uses level 1, the
    // next `kFloorsPerBoss` + 1, and so on. Other floors use their own number.
    const bool showsStyle = floor >= kFirstStyleTestFloor && floor <= kLastStyleTestFloor;
    const int level = showsStyle ? (floor - kFirstStyleTestFloor) * kFloorsPerBoss + 1 : floor;
    std::vector<Table> spawns;
    for (const Table spawn : table["spawn"])
        if (spawn["startLevel"].asInt() <= level && level <= spawn["endLevel"].asInt()) spawns.push_back(spawn);
    return spawns;
}

/// `dailyStyle` is 0 outside the endless mode, whose table has one list a style.
MapConfig::MapObjects mapObjectsOn(const Table& table, int floor, int dailyStyle) {
    MapConfig::MapObjects objects;
    for (const Table& spawn : spawnsOn(table, floor)) {
        // Ids without a type in the "object" table are dropped. When several spawns cover the
        // floor their ids add up, and an id listed twice stays twice.
        for (const int id : (dailyStyle ? spawn["objects"][dailyStyle] : spawn["objects"]).asInts())
            if (const Table type = table["object"][id]["type"]) objects[TileType{type.asInt()}].push_back(id);
    }
    return objects;
}

// `position` is the index of the floor in the plan's `levels`; the values and room flags run
// parallel to it but may be shorter. With levels 3 and 8 and a single value, floor 8 has position
// 1, which is past the end, so a drama plan adds nothing there.
void applyElement(MapConfig& config, const MapElementMaker& plan, std::size_t position) {
    const bool hasStory = position < plan.values.size();
    if (plan.name == "mainDrama" && hasStory) {
        config.mainDramaID.push_back(toInt(plan.values[position]));
        config.hasBackRoom = true;
    } else if (plan.name == "subDrama" && hasStory) {
        config.subDramaID.push_back(toInt(plan.values[position]));
    } else if (plan.name == "backRoom") {
        config.hasBackRoom = true;
        if (position < plan.eventRoomFlags.size() && plan.eventRoomFlags[position]) config.isEventBackRoom = true;
    }
    // Or-ing keeps a flag that an earlier plan or the level table has already set.
    config.hasGoldenTouch |= plan.name == "goldenTouch";
    config.hasExplorer |= plan.name == "explorer";
    config.hasFishPond |= plan.name == "fishpond";
}

void applyEvents(MapConfig& config, const MapEventMaker& plan) {
    for (const std::string& text : plan.eventIDs) {
        const int id = toInt(text);
        // Ids above `kEventIDBase` and up to `kLastEventID` are dialogues; those outside that
        // range are monsters, whether or not the plan is for the back room.
        if (id <= kEventIDBase || id > kLastEventID) {
            config.eventMonsterIDs.push_back(id);
        } else if (plan.inBackRoom) {
            config.eventChainDialogueIDs.push_back(id);
            // One number serves the whole floor, so a later back-room plan replaces it.
            config.eventBackRoomAndCarpet = plan.roomNumber;
        } else {
            config.eventDialogueIDs.push_back(id);
        }
    }
}

}  // namespace

// Null means that the floor has no settings. The pointer leads into the cache, so changes made
// through it last, unlike those to the copy that configOrDefault returns.
MapConfig* MapManager::cachedConfig(int floor) {
    const auto found = configs_.find(floor);
    return found == configs_.end() ? nullptr : &found->second;
}

MapConfig MapManager::configOrDefault(int floor) const {
    const auto found = configs_.find(floor);
    return found == configs_.end() ? MapConfig{} : found->second;
}

MapConfig MapManager::getMapConfig() const { return configOrDefault(currentFloor()); }

void MapManager::createMapStyle() {
    const Table choice = Table::load("dailyDungeonStyleIndex.plist")["1"];
    if (!choice) return;
    // The day's choice may override the boss and the monsters separately: an empty entry leaves
    // the boss as it was and takes the monsters from the style. The counts come from the style
    // either way.
    if (!choice["boss"].asString().empty()) dailyStyle_.bossID = choice["boss"].asInt();

    const Table style = dailyStyleEntry(getDailyDungeonStyleIndex());
    dailyStyle_.monsters = (choice["monster"].empty() ? style : choice)["monster"].asInts();
    dailyStyle_.minCount = style["min"].asInt();
    dailyStyle_.maxCount = style["max"].asInt();
}

void MapManager::addEndlessMapConfig(Value& entry, int floor) {
    if (getGameMode() != TOLM_MODE_ENDLESS) return;
    const Value* listed = entry.find("element");
    Value elements = listed ? *listed : Value::map();

    // Floors numbered above `kBossFloorBase` get at most the style's boss; the random monsters are
    // for the floors up to it.
    if (floor > kBossFloorBase) {
        const int boss = dailyStyleEntry(getDailyDungeonStyleIndex())["boss"].asInt();
        if (boss >= kFirstBossID) elements.set(std::to_string(boss), exactCount(1));
    } else if (!dailyStyle_.monsters.empty()) {
        // Tallies the draws by monster: five draws of 7, 7, 9, 7, 9 give three of monster 7 and
        // two of monster 9.
        std::map<int, int> drawn;
        for (int left = XqUtils::getRandomInt(dailyStyle_.minCount, dailyStyle_.maxCount); left > 0; --left)
            ++drawn[anyOf(dailyStyle_.monsters)];
        // A monster that the level table already lists keeps its own entry, and its drawn count is
        // discarded.
        for (const auto [id, count] : drawn)
            if (!elements.find(std::to_string(id))) elements.set(std::to_string(id), exactCount(count));
    }
    entry.set("element", std::move(elements));
}

void MapManager::createMapConfig(int floor) {
    const Table listed = tables_.levels[floor];
    if (!listed) return;
    // Works on a copy, because the endless additions must not end up in the shared level table.
    Value entry = *listed.value();
    addEndlessMapConfig(entry, floor);

    MapConfig config(Table::of(std::move(entry), "floor " + listed.key()));
    config.mapName = getMapNameForLevel(floor, chosenDifficulty(), chosenMode());
    config.mapNumber = getMapNumberForLevel(floor, chosenDifficulty(), chosenMode());
    config.mapConfigID = floor;
    // Replaces any earlier entry whole, so plans and map objects have to be applied again
    // afterwards.
    configs_[floor] = std::move(config);
}

void MapManager::setUpMapConfigs(int first, int last) {
    // Decided once from the first floor, so the range should hold floors of one type.
    const bool followsPlans = getLevelType(first) == LevelType::Ordinary;
    for (int floor = first; floor <= last; ++floor) {
        createMapConfig(floor);
        if (MapConfig* config = cachedConfig(floor); config && followsPlans) applyPlans(*config, floor);
    }
}

void MapManager::applyPlans(MapConfig& config, int floor) const {
    const int difficulty = chosenDifficulty();
    config.rareMonsters.clear();
    for (const RareMonsterMaker& plan : rareMonsterMakers) {
        if (plan.difficulty != difficulty) continue;
        // A floor that matches needs a count at the same index, since at() throws when `counts` is
        // shorter. A count of 0 adds nothing, and a later plan for the same monster replaces the
        // earlier number.
        for (std::size_t i = 0; i < plan.levels.size(); ++i)
            if (plan.levels[i] == floor && plan.counts.at(i) != 0) config.rareMonsters[plan.monsterID] = plan.counts[i];
    }
    for (const MapElementMaker& plan : mapElementMakers) {
        if (plan.difficulty != difficulty) continue;
        for (std::size_t i = 0; i < plan.levels.size(); ++i)
            if (plan.levels[i] == floor) applyElement(config, plan, i);
    }
    // Event plans are matched by mode and floor only; unlike the two kinds above, they carry no
    // difficulty test here.
    for (const MapEventMaker& plan : mapEventMakers)
        if (plan.mode == TOLM_MODE_NORMAL && plan.floor == floor) applyEvents(config, plan);
}

void MapManager::setUpMapObjectConfig(int floor) {
    MapConfig* config = cachedConfig(floor);
    if (!config) return;
    const TOLM_MODE mode = getGameMode();
    const int dailyStyle = mode == TOLM_MODE_ENDLESS ? getDailyDungeonStyleIndex() : 0;

    config->mapObjectsByTileType = mapObjectsOn(tables_.mapObjects, floor, dailyStyle);
    // If several spawns cover the floor, the last one decides both flags; if none does, they stay
    // as they were.
    for (const Table& spawn : spawnsOn(tables_.mapObjects, floor)) {
        const auto flag = [&](const char* key) {
            return (dailyStyle ? spawn[key][dailyStyle - 1] : spawn[key]).asBool();
        };
        config->useGroundObjectAtlas = flag("useGroundObjectAtlas");
        config->useWallObjectAtlas = flag("useWallObjectAtlas");
    }
    if (mode == TOLM_MODE_DREAM) config->dreamMapObjectsByTileType = mapObjectsOn(tables_.dreamMapObjects, floor, 0);
    if (mode == TOLM_MODE_ENDLESS)
        config->endlessMapObjectsByTileType = mapObjectsOn(tables_.endlessMapObjects, floor, dailyStyle);
}

void MapManager::setUpMapObjectConfigs(int first, int last) {
    for (int floor = first; floor <= last; ++floor) setUpMapObjectConfig(floor);
}

void MapManager::setUpMapConfigNotStoredInDB(int floor) {
    MapConfig* config = cachedConfig(floor);
    if (!config) return;
    // Floor 10 gets an enchantment and floor 12 does not. In the dream mode a smithy appears on
    // floors ending in 4 or 7, such as 14 and 17.
    config->hasEnchantment = floor % kEnchantmentInterval == 0 && getGameMode() != TOLM_MODE_ENDLESS;
    if (getGameMode() == TOLM_MODE_DREAM) config->hasSmithy = floor % 10 == 4 || floor % 10 == 7;
}

void MapManager::setUpMapConfigsNotStoredInDB(int first, int last) {
    for (int floor = first; floor <= last; ++floor) setUpMapConfigNotStoredInDB(floor);
}

void MapManager::updateEventDialogueIDs(int from, int to) {
    // Edits the cached settings, which the next save writes, not the separate copy in `config_`.
    // Indexing creates an entry if the floor has none.
    MapConfig& config = configs_[currentFloor()];
    if (getGameMode() == TOLM_MODE_NORMAL) std::ranges::replace(config.eventDialogueIDs, from, to);
}

void MapManager::removeEventDialogueID(int objectID) {
    MapConfig& config = configs_[currentFloor()];
    // Removes every occurrence of the id; one that is not listed changes nothing.
    if (getGameMode() == TOLM_MODE_NORMAL) std::erase(config.eventDialogueIDs, objectID);
}
