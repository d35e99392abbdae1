/*
 * Builds race records from two sources, the stored row and the definition of the same id, and
 * writes the stored part back. Loading fills the row's fields first, because the id read there
 * selects the definition. `kStoredFields` drives both reading and writing, so its names have to
 * match the columns of `kRaces`, and a new stored field needs an entry in both.
 */
#include "managers/tavern/RaceData.h"

#include <deque>

#include "engine/core/Table.h"
#include "foundation/DataController.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"

namespace {

constexpr std::pair<const char*, int RaceData::*> kStoredFields[] = {{"id", &RaceData::id},
                                                                     {"raceLevel", &RaceData::raceLevel},
                                                                     {"raceExp", &RaceData::raceExp},
                                                                     {"setOff", &RaceData::setOff}};

constexpr std::pair<const char*, std::string RaceData::*> kDefinedTexts[] = {
    {"name", &RaceData::name},     {"spine", &RaceData::spine}, {"story", &RaceData::story},
    {"talent", &RaceData::talent}, {"value", &RaceData::value}, {"unlockDes", &RaceData::unlockDes},
    {"eyes", &RaceData::eyes},     {"hair", &RaceData::hair},   {"mouth", &RaceData::mouth},
};

const sql::Table kRaces{
    RaceData::kTable,
    {{"id", "integer"}, {"raceLevel", "integer", "0"}, {"raceExp", "integer", "1"}, {"setOff", "integer", "0"}}};

std::string tableName(bool temp) { return DataController::makeTableName(RaceData::kTable, temp); }

}  // namespace

// A deque does not move its elements when it grows at the end, so pointers handed out earlier stay
// valid; in a vector they would not. The deque is never deleted, so the records last until the
// process ends.
RaceData* RaceData::create() {
    static auto* records = new std::deque<RaceData>;
    return &records->emplace_back();
}

// Never gives null: an id without a definition yields a record with that id and otherwise
// untouched fields. Level, experience and `setOff` are left alone, so it can complete a record
// read from the table.
RaceData* RaceData::analysisRaceID(int id, RaceData* record) {
    if (!record) record = create();
    record->id = id;
    const engine::Table entry = engine::Table::load(kDefinitions)[id];
    if (!entry) return record;

    record->race = entry["race"].asInt();
    record->quality = entry["quality"].asInt();
    record->unlockType = entry["unlockType"].asInt();
    record->attackRating = entry["attackRating"].asFloat();
    record->survivalRating = entry["survivalRating"].asFloat();
    record->functionRating = entry["functionRating"].asFloat();
    for (const auto& [key, field] : kDefinedTexts) record->*field = entry[key].asString();
    return record;
}

// Unknown columns and empty texts are passed over, so the field keeps its default, such as level
// 1.
void RaceData::caseKeyToAttr(const std::string& column, const std::string& text) {
    for (const auto& [key, field] : kStoredFields)
        if (column == key && !text.empty()) this->*field = toInt(text);
}

bool RaceData::readSqlAllData(TOLM_MODE, bool temp, std::vector<RaceData*>& list) {
    for (const sql::Row& row : sql::query(sql::select(tableName(temp)))) {
        RaceData* record = create();
        for (const auto& [column, text] : row) record->caseKeyToAttr(column, text);
        list.push_back(analysisRaceID(record->id, record));
    }
    return true;
}

std::string RaceData::makeInitSql(TOLM_MODE, bool temp) { return kRaces.createSql(temp); }

std::string RaceData::makeDeleteSql(TOLM_MODE, bool temp, int id) {
    return sql::deleteFrom(tableName(temp), sql::equals("id", id));
}

// The order matters: the old row has to go before the new one is inserted, or the table would hold
// the race twice or refuse it. The two belong in one transaction, since a failure between them
// would lose the row.
std::vector<std::string> RaceData::makeUpdateSql(TOLM_MODE mode, bool temp) const {
    sql::Fields fields;
    for (const auto& [column, field] : kStoredFields) fields.push_back({column, this->*field});
    return {makeDeleteSql(mode, temp, id), sql::insert(tableName(temp), fields)};
}
