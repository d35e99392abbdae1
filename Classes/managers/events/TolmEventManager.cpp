/*
 * Holds and stores what outlasts an event: where the chains stand, the conditions, the option
 * triggers and a count of town results. The state is one row of a table that has a permanent side
 * and a run copy. `commitDataToDB` writes memory to the side that `writeToTemp` selects,
 * `loadSide` reads a row back, and `carryHome` moves the run copy to the permanent side at the
 * return home. The chains are two parallel lists, so the code that loads them also trims and
 * filters them to keep a key and its value at the same index.
 */
#include "managers/events/TolmEventManager.h"

#include <algorithm>
#include <utility>

#include "engine/render/SpriteFrame.h"
#include "foundation/KeptRows.h"
#include "foundation/SoleInstance.h"
#include "foundation/Text.h"
#include "foundation/TwinTable.h"
#include "foundation/XqUtils.h"
#include "managers/town/EventsView.h"

using namespace engine;

namespace {

constexpr const char* TABLE_TOLM_EVENT = "table_Tolm_Event";
constexpr const char* CHAIN_MAP_KEY = "chain_map_key";
constexpr const char* CHAIN_MAP_VALUE = "chain_map_value";
constexpr const char* EVENT_CONDITION = "event_condition";
constexpr const char* EVENT_OPTION_TIRGGER = "event_option_trigger";
constexpr const char* TOWN_RESULTS = "town_results";

// `makeSaveSql` and `loadSide` both walk these pairs, so a list added here is saved and loaded
// alike. Its column must then stand in `kState` too.
constexpr std::pair<const char*, std::vector<int> TolmEventManager::*> kStoredLists[] = {
    {CHAIN_MAP_KEY, &TolmEventManager::eventChainKeys},
    {CHAIN_MAP_VALUE, &TolmEventManager::eventChainValues},
    {EVENT_CONDITION, &TolmEventManager::eventConditions},
    {EVENT_OPTION_TIRGGER, &TolmEventManager::eventOptionTriggers},
};

const sql::TwinTable kState{TABLE_TOLM_EVENT,
                            {{CHAIN_MAP_KEY, "text"},
                             {CHAIN_MAP_VALUE, "text"},
                             {EVENT_CONDITION, "text"},
                             {EVENT_OPTION_TIRGGER, "text"},
                             {TOWN_RESULTS, "integer", "0"}}};

/// The event chains as the town's NPCs see them.
class EventChains : public EventsView {
public:
    EventChains() { serveEventsView(this); }

    std::optional<int> chainValue(int key) const override {
        const TolmEventManager& events = *TolmEventManager::getInstance();
        // The shorter list bounds the search, so a key without a value is not found instead of
        // being read past the end.
        const std::size_t count = std::min(events.eventChainKeys.size(), events.eventChainValues.size());
        for (std::size_t i = 0; i < count; ++i) {
            if (events.eventChainKeys[i] == key) return events.eventChainValues[i];
        }
        return std::nullopt;
    }
};

}  // namespace

TolmEventManager* TolmEventManager::getInstance() {
    // Built on the first call, when its constructor offers it to `serveEventsView`. It is static
    // so that the address given there stays valid.
    static const EventChains seen;
    return soleInstance<TolmEventManager>([](void* at) { new (at) TolmEventManager; });
}

TolmEventManager::TolmEventManager()
    : eventCreateTable(Table::load("tolmEventCreate.plist")),
      eventTable(Table::load("tolmEvent.plist")),
      plotTrendTable(Table::load("tolmPlotTrend.plist")),
      plotResultTable(Table::load("tolmPlotResult.plist")),
      eventBuffIndexTable(Table::load("tolmEventBuffIndex.plist")) {
    SpriteFrameCache::addSheet("comic.plist");
}

// Statements

std::string TolmEventManager::makeInitSql(bool runCopy) const { return kState.createSql(runCopy); }
std::string TolmEventManager::makeDeleteDataSql(TOLM_MODE, bool runCopy) const { return kState.clearSql(runCopy); }
std::string TolmEventManager::makeDropTableSql(bool runCopy) const { return sql::dropTable(kState.name(runCopy)); }

std::string TolmEventManager::makeSaveSql(bool runCopy) const {
    sql::Fields fields;
    for (const auto& [column, list] : kStoredLists) fields.push_back({column, XqUtils::intVecToString(this->*list)});
    fields.push_back({TOWN_RESULTS, townResults_});
    return sql::insert(kState.name(runCopy), fields);
}

// Writing

bool TolmEventManager::initTable() { return sql::run(sql::Statements{makeInitSql(false), makeInitSql(true)}); }
bool TolmEventManager::dropTable() {
    return sql::run(sql::Statements{makeDropTableSql(false), makeDropTableSql(true)});
}
bool TolmEventManager::revertTempEventData(TOLM_MODE) { return kState.clear(true); }

bool TolmEventManager::commitDataToDB(TOLM_MODE mode) {
    static sql::KeptBatch written;
    // The delete goes first, so that the side ends up with the single row that `loadSide` reads.
    return written.run({makeDeleteDataSql(mode, writeToTemp), makeSaveSql(writeToTemp)});
}

bool TolmEventManager::transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    // A side cannot be moved onto itself. Outside the normal mode nothing is copied and the answer
    // is still true, so `carryHome` then just empties the run copy.
    if (fromRunCopy == toRunCopy) return false;
    return mode != TOLM_MODE_NORMAL || kState.transfer(fromRunCopy, toRunCopy);
}

void TolmEventManager::carryHome(TOLM_MODE mode) {
    // Within the return home's transaction, which answers for both.
    notActedOn(transferData(mode, true, false), "transaction");
    notActedOn(revertTempEventData(mode), "transaction");
}

// Reading

void TolmEventManager::loadSide(bool runCopy, bool append) {
    const std::optional<sql::Row> row = sql::firstRow(sql::select(kState.name(runCopy)));
    if (!row) return;
    for (const auto& [column, member] : kStoredLists) {
        std::vector<int>& list = this->*member;
        if (!append) list.clear();
        std::ranges::copy(XqUtils::stringToIntVec(row->getString(column)), std::back_inserter(list));
    }
    const long long townResults = toLong(row->getString(TOWN_RESULTS));
    // Joining two sides keeps the larger count: 4 in memory and 6 in the row give 6. A plain load
    // takes the row's count even when it is lower.
    townResults_ = append ? std::max(townResults_, townResults) : townResults;
    // Three keys with two values become two pairs. Equal lengths here also let a second, appended
    // load line up its own pairs.
    const std::size_t chains = std::min(eventChainKeys.size(), eventChainValues.size());
    eventChainKeys.resize(chains);
    eventChainValues.resize(chains);
}

long long TolmEventManager::savedTownResults() const {
    // Asks the table and not `townResults_`, which can be ahead of what the permanent side holds.
    const std::optional<sql::Row> row = sql::firstRow(sql::select(kState.name(false)));
    return row ? toLong(row->getString(TOWN_RESULTS)) : 0;
}

void TolmEventManager::readAllData(TOLM_MODE mode, bool fromRunCopy) {
    // In the other modes the lists in memory stay as they are and are just filtered.
    if (mode == TOLM_MODE_NORMAL) loadSide(fromRunCopy, false);
    filterEventChainMap();
}

void TolmEventManager::readOldData(TOLM_MODE, bool fromRunCopy) {
    eventChainKeys.clear();
    eventChainValues.clear();
    eventConditions.clear();
    loadSide(fromRunCopy, false);
    // The run copy is appended second, and the filter below keeps the first entry of a chain. A
    // chain that stands at 12 on the other side and at 15 in the run copy therefore stays at 12.
    loadSide(true, true);
    filterEventChainMap();
}

void TolmEventManager::readRunData() {
    loadSide(true, false);
    filterEventChainMap();
}

// Chains

void TolmEventManager::filterEventChainMap() {
    // Both lists are emptied and refilled in order. The search before `setChain` is needed because
    // that call would overwrite the earlier entry: keys 7, 9, 7 with values 1, 2, 3 become 7 at 1
    // and 9 at 2.
    const std::vector<int> tags = std::exchange(eventChainKeys, {});
    const std::vector<int> rows = std::exchange(eventChainValues, {});
    for (std::size_t i = 0; i < std::min(tags.size(), rows.size()); ++i)
        if (std::ranges::find(eventChainKeys, tags[i]) == eventChainKeys.end()) setChain(tags[i], rows[i]);
}

void TolmEventManager::setChain(int tag, int row) {
    if (const auto known = std::ranges::find(eventChainKeys, tag); known != eventChainKeys.end()) {
        // The index found among the keys is the value's index too, so both lists must change
        // together.
        eventChainValues[known - eventChainKeys.begin()] = row;
    } else {
        eventChainKeys.push_back(tag);
        eventChainValues.push_back(row);
    }
}
