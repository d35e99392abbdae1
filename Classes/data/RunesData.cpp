/*
 * Builds runes from the rune table and makes the SQL that stores them. A rune has fields that hold
 * at every level and values that `readLevel` takes from the entry of one level; both creation and
 * a level change end there. Only id, level and switch are stored, so the rest has to come from the
 * definitions again after a load. Whether a rune is in effect is left to the skills in play.
 */
#include "data/RunesData.h"

#include <algorithm>

#include "data/ModeTable.h"
#include "data/SkillsView.h"
#include "foundation/Text.h"

using namespace engine;

namespace {

const ModeTable kRunes{
    "runes",
    {{"runes_id", "integer primary key"}, {"runes_level", "integer", "0"}, {"runes_judge_use", "integer", "0"}}};

}  // namespace

RunesData* RunesData::create(int id) {
    auto* rune = make<RunesData>();
    return rune->anaysis(id) ? rune : nullptr;
}

RunesList RunesData::createAll() {
    RunesList runes;
    for (const Table entry : skillsView().getRunesDict()) {
        RunesData* rune = create(entry.intKey());
        // A rune whose `skill_id` is not above 0 belongs to no skill and is left out.
        if (rune && rune->skill_id > 0) runes.push_back(rune);
    }
    return runes;
}

bool RunesData::anaysis(int id) {
    runes_id = id;
    const Table entry = skillsView().getRunesDict()[id];
    // For an unknown id the entry is empty and the fields keep their values; the returned false is
    // what makes `create` give null.
    anaysisOne(entry);
    return static_cast<bool>(entry);
}

void RunesData::anaysisOne(const Table& entry) {
    skill_id = entry["skill_id"].intOr(skill_id);
    order = entry["order"].intOr(order);
    iconName_ = entry["icon"].stringOr(iconName_);
    if (entry.has("name")) runesName_ = localText(entry["name"].asString());
    readLevel(entry, std::max(runes_level, 1));
}

void RunesData::anaysisLevel(int runeLevel) { readLevel(skillsView().getRunesDict()[runes_id], runeLevel); }

void RunesData::readLevel(const Table& entry, int runeLevel) {
    const Table values = entry[runeLevel];
    // A level without an entry changes nothing, so the values of the level read before stay.
    if (!values) return;
    if (values.has("des")) des_ = localText(values["des"].asString());
    // The price follows the rune's own level, not the level shown. A locked rune at 0 shows the
    // values of level 1 and also the price of level 1, while a rune at level 2 shows level 2 and
    // the price of level 3.
    unlock_price = entry[runes_level + 1]["unlock_price"].intOr(unlock_price);
    heroeffect = values["heroeffect"].intOr(heroeffect);
    if (values.has("value_type")) value_type = values["value_type"].asInts();
    if (values.has("value")) value = values["value"].asInts();
}

void RunesData::setLevel(int newLevel) {
    // Has to be set before the values are read, because `readLevel` works out the price from it.
    runes_level = newLevel;
    anaysisLevel(newLevel == 0 ? 1 : newLevel);
}

sql::Statements RunesData::makeInitSql(TOLM_MODE mode, bool runCopy) { return kRunes.createSql(mode, runCopy); }

sql::Statements RunesData::makeDropSql(TOLM_MODE mode, bool runCopy) { return kRunes.dropSql(mode, runCopy); }

sql::Statements RunesData::makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy) { return kRunes.clearSql(mode, runCopy); }

sql::Statements RunesData::makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy) {
    return kRunes.transferSql(mode, fromRunCopy, toRunCopy);
}

sql::Rows RunesData::selectAll(TOLM_MODE mode, bool runCopy) { return kRunes.rows(mode, runCopy); }

sql::Statements RunesData::makeSaveSql(TOLM_MODE mode, bool runCopy) const {
    return kRunes.replaceRowSql(
        mode, runCopy,
        std::apply([](const auto&... field) { return std::vector<sql::Literal>{field...}; }, savedFields()));
}

bool RunesData::judgeUse(bool force) const { return skillsView().judgeUse(*this, force); }
