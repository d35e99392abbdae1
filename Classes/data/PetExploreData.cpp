/*
 * Turns the spots of the pet expedition map into SQL and back into records. One list that pairs
 * each text column with its field drives table creation, clearing, saving and loading, so those
 * four stay in step, while `id` is handled by hand beside it. Loading makes a record for each row
 * and feeds it the columns by name.
 */
#include "data/PetExploreData.h"

#include "foundation/SqlTable.h"
#include "foundation/Text.h"

namespace {

constexpr char kTable[] = "table_pet_explore";

constexpr std::pair<const char*, std::string PetExploreData::*> kTextColumns[] = {
    {"start_time", &PetExploreData::start_time},
    {"team_ids", &PetExploreData::team_ids},
    {"box_id", &PetExploreData::box_id},
    {"end_time", &PetExploreData::end_time},
};

/// An expedition's spots, one row each.
const sql::Table kSpots{kTable, [] {
                            sql::Columns columns{{"id", "integer"}};
                            for (const auto& [column, field] : kTextColumns) columns.push_back({column, "text", "''"});
                            return columns;
                        }()};

}  // namespace

PetExploreData* PetExploreData::create() { return engine::make<PetExploreData>(); }

void PetExploreData::resetData() {
    id = 0;
    remain_time = 0;
    for (const auto& [column, field] : kTextColumns) (this->*field).clear();
}

std::string PetExploreData::makeInitSql(TOLM_MODE) { return kSpots.createSql(); }

std::string PetExploreData::makeDeleteSql(TOLM_MODE, int spotId) {
    return sql::deleteFrom(kTable, sql::equals("id", spotId));
}

sql::Statements PetExploreData::makeUpdateSql(TOLM_MODE mode) const {
    sql::Fields fields{{"id", id}};
    for (const auto& [column, field] : kTextColumns) fields.push_back({column, this->*field});
    // The `id` column is declared without a key, so an insert alone would leave a second row for
    // the same spot. The delete has to run first, or it would take the new row with it.
    return {makeDeleteSql(mode, id), sql::insert(kTable, fields)};
}

bool PetExploreData::readSqlAllData(TOLM_MODE, PetExploreList& out) {
    // Spots are added behind whatever `out` already holds.
    for (const sql::Row& row : sql::query(sql::select(kTable))) {
        PetExploreData* spot = create();
        for (const auto& [column, text] : row) spot->caseKeyToAttr(column, text);
        out.push_back(spot);
    }
    return true;
}

void PetExploreData::caseKeyToAttr(std::string_view column, std::string_view text) {
    // Empty text leaves the field as it was, which on a new record means an empty string or id 0.
    if (text.empty()) return;
    if (column == "id") id = toInt(text);
    for (const auto& [name, field] : kTextColumns) {
        if (column == name) this->*field = text;
    }
}
