/*
 * Builds attribute records from two sources: the level table of a mode, and the stored row of
 * bought pluses. Both feed key and text pairs into `caseKeyToAttr`, so a record has the same shape
 * whichever way it was filled. `kPluses` picks the table for the mode and its run copy. The
 * statement makers only return SQL, and nothing changes until the caller runs it.
 */
#include "data/HeroData.h"

#include "data/AttributeTable.h"
#include "data/ModeTable.h"

using namespace engine;

namespace {

// hp gets no default because `makeUpdateSql` writes it whatever its value. The other attributes
// default to 0, which is what a plus left out of the insert reads back as.
sql::Columns plusColumns() {
    sql::Columns columns{{"id", "integer primary key autoincrement"}};
    for (const AttributeInfo& attribute : kAttributes) {
        if (isDrawable(attribute))
            columns.push_back({std::string(attribute.key), "integer", attribute.field == &Attributes::hp ? "" : "0"});
    }
    return columns;
}

const ModeTable kPluses{"hero_plus", plusColumns()};

}  // namespace

HeroData* HeroData::create() { return make<HeroData>(); }

HeroData* HeroData::analysisHero(const Table& entry, int heroLevel) {
    if (!entry) return nullptr;
    HeroData* record = create();
    record->hero_level = heroLevel;
    // Every level names all its values; one that is missing is told and read as 0.
    record->exp = entry["exp"].asInt();
    for (const char* key : {"hp", "atk_min", "atk_max", "mage", "mp", "speed", "defence"})
        record->caseKeyToAttr(key, entry[key].asString());
    return record;
}

HeroData* HeroData::analysisLevel(TOLM_MODE mode, int heroLevel) {
    return analysisHero(getHeroData(mode)[heroLevel], heroLevel);
}

std::map<std::string, RefPtr<HeroData>> HeroData::analysisAllHero(TOLM_MODE mode) {
    std::map<std::string, RefPtr<HeroData>> levels;
    for (const Table entry : getHeroData(mode)) levels[entry.key()] = analysisHero(entry, entry.intKey());
    return levels;
}

sql::Statements HeroData::makeInitSql(TOLM_MODE mode, bool runCopy) { return kPluses.createSql(mode, runCopy); }

sql::Statements HeroData::makeDropSql(TOLM_MODE mode, bool runCopy) { return kPluses.dropSql(mode, runCopy); }

sql::Statements HeroData::makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy) { return kPluses.clearSql(mode, runCopy); }

sql::Statements HeroData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    return kPluses.transferSql(mode, fromRunCopy, toRunCopy);
}

HeroData* HeroData::readPlusData(TOLM_MODE mode, bool runCopy) {
    const sql::Rows rows = kPluses.rows(mode, runCopy);
    if (rows.empty()) return nullptr;
    HeroData* pluses = create();
    for (const auto& [column, text] : rows.front()) pluses->caseKeyToAttr(column, text);
    return pluses;
}

// Replaces the table's whole content by one row, so the delete has to run before the insert.
// Pluses of 0 are left out, but hp goes in even at 0: with hp 0 and one other drawable attribute
// at 5, the row names just those two.
sql::Statements HeroData::makeUpdateSql(TOLM_MODE mode, bool runCopy) const {
    sql::Fields fields;
    for (const AttributeInfo& attribute : kAttributes) {
        if (attribute.field == &Attributes::hp || (isDrawable(attribute) && this->*attribute.field > 0))
            fields.push_back({std::string(attribute.key), this->*attribute.field});
    }
    const std::string table = kPluses.name(mode, runCopy);
    return {sql::deleteFrom(table), sql::insert(table, fields)};
}
