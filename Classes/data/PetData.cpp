/*
 * Builds pets from the definitions and keeps their progress in one table with a run copy, whatever
 * the mode. Loading a stored pet takes a fixed path: skills are created, the row's columns are
 * read in, the definition is added, and then the level's attributes. `kNumberColumns` links the
 * integer columns to their fields, and reading, writing and the comparison with a saved state go
 * through it. Skill levels live both in the pet's fields and in its skill objects, and have to be
 * kept in step.
 */
#include "data/PetData.h"

#include "data/AttributeTable.h"
#include "data/Definitions.h"
#include "data/PetsInPlayView.h"
#include "foundation/Text.h"
#include "foundation/TwinTable.h"
#include "foundation/WholeRange.h"
#include "foundation/XqUtils.h"

using namespace engine;

namespace {

// The highest id that `readSqlAllData` accepts; rows outside 1 to 999 are skipped.
constexpr int kMaxPetId = 999;

// Each row is written with every column, so the defaults only fill the columns that later versions added to an older
// save, as those versions did.
const sql::TwinTable kPets{"pet_attr",
                           {{"id", "integer"},
                            {"now_level", "integer", "1"},
                            {"now_hp", "integer", "0"},
                            {"now_mp", "integer", "0"},
                            {"now_exp", "integer", "0"},
                            {"now_act_status", "integer", "0"},
                            {"skill_one_level", "integer", "1"},
                            {"skill_two_level", "integer", "0"},
                            {"skill_three_level", "integer", "0"},
                            {"skill_four_level", "integer", "1"},
                            {"skill_five_level", "integer", "1"},
                            {"now_skillbean", "integer", "0"},
                            {"pet_skin_ids", "text", "''"},
                            {"pet_using_skin_id", "text", "''"},
                            {"pet_explore_number", "integer", "0"}}};

// `skillPosition` is the index in `skills` that the level also belongs to, and is empty for
// columns that are no skill level.
struct NumberColumn {
    std::string_view name;
    int PetState::*field;
    std::optional<std::size_t> skillPosition = {};
};

// `now_hp` is missing here because it is a float, and the two skin columns because they are text;
// reading, writing and comparing handle those three by hand. A new integer column needs an entry
// here as well as in `kPets`.
constexpr NumberColumn kNumberColumns[] = {
    {"id", &PetState::id},
    {"now_level", &PetState::now_level},
    {"now_mp", &PetState::now_mp},
    {"now_exp", &PetState::now_exp},
    {"now_act_status", &PetState::now_act_status},
    {"skill_one_level", &PetState::skill_one_level, 0},
    {"skill_two_level", &PetState::skill_two_level, 1},
    {"skill_three_level", &PetState::skill_three_level, 2},
    {"skill_four_level", &PetState::skill_four_level, 3},
    {"skill_five_level", &PetState::skill_five_level, 4},
    {"now_skillbean", &PetState::now_skillbean},
    {"pet_explore_number", &PetState::pet_explore_number},
};

Table definitionOf(int petId) { return definitions::pets()[petId]; }

}  // namespace

PetData* PetData::create() { return make<PetData>(); }

void PetData::resetData() {
    BaseData::resetData();
    // Assigns a fresh `PetState` to that base alone, which puts its fields back to their defaults.
    static_cast<PetState&>(*this) = {};
}

Table PetData::getPetData(TOLM_MODE) { return definitions::pets(); }

Table PetData::getPetLevelExp() { return definitions::petLevels(); }

// Without an entry the given pet comes back untouched, which may be null. With one, a null `pet`
// is replaced by a new record.
PetData* PetData::analysisPet(const Table& entry, PetData* pet, int petId) {
    if (!entry) return pet;
    if (!pet) pet = create();
    pet->id = petId;
    pet->name = getStringFormDic(entry, "name");
    pet->spine = getStringFormDic(entry, "spine");
    pet->icon = getStringFormDic(entry, "icon");
    pet->speed = getFloatFormDic(entry, "speed");
    pet->skillenergy = getIntFormDic(entry, "skillenergy");
    pet->atk_type = getIntFormDic(entry, "atk_type");
    return pet;
}

// Unlike `analysisPet`, this gives null for an unknown id even when a pet was passed in, so the
// caller must not overwrite its only pointer with the result.
PetData* PetData::analysisPetID(TOLM_MODE, PetData* pet, int petId) {
    const Table entry = definitionOf(petId);
    return entry ? analysisPet(entry, pet, petId) : nullptr;
}

PetData* PetData::analysisPetID(TOLM_MODE mode, int petId) { return analysisPetID(mode, nullptr, petId); }

std::map<std::string, RefPtr<PetData>> PetData::analysisAllPet(TOLM_MODE mode) {
    std::map<std::string, RefPtr<PetData>> pets;
    for (const Table entry : getPetData(mode)) pets[entry.key()] = analysisPet(entry, nullptr, entry.intKey());
    return pets;
}

int PetData::getPetPerform(TOLM_MODE, int petId) {
    const Table entry = definitionOf(petId);
    return entry ? getIntFormDic(entry, "perform") : 1;
}

// A level that is absent or names no positive amount gives `kUnreachableExp` instead of 0.
int PetData::getMaxExpByLevel(int petLevel, bool) {
    const int needed = getIntFormDic(getPetLevelExp()[petLevel], "exp");
    return needed > 0 ? needed : kUnreachableExp;
}

// Refills `skills` from scratch, so levels set on the former skill objects are lost until
// `applySkillLevels` or `caseKeyToAttr` sets them again.
PetSkillList PetData::createAll(int petId) {
    skills.clear();
    for (const Table skillId : definitionOf(petId)["skills"]) skills.push_back(PetSkillData::create(skillId.asInt()));
    return skills;
}

// A pet's levels are keyed by number inside its definition, so pet 3 at level 5 reads entry 5 of
// entry 3. `id` must therefore be set first. A level without values still becomes `now_level`,
// while the attributes stay as they were.
void PetData::updateDataByLevel(int petLevel) {
    if (petLevel < 1) return;
    now_level = petLevel;
    const Table values = definitionOf(id)[petLevel];
    if (!values) return;
    // The inner assignment sets the whole-number attribute and the outer one its float base, so
    // both start from the same value.
    hp_base = static_cast<float>(hp = getIntFormDic(values, "hp_base"));
    def_base = static_cast<float>(defence = getIntFormDic(values, "def_base"));
    min_atk_base = static_cast<float>(atk_min = getIntFormDic(values, "min_atk_base"));
    max_atk_base = static_cast<float>(atk_max = getIntFormDic(values, "max_atk_base"));
    for (const AttributeInfo& attribute : kAttributes) {
        if (isElemental(attribute)) this->*attribute.field = getIntFormDic(values, attribute.key);
    }
}

// Amounts are added, but level, status and skill beans are taken over: experience 30 and 20 give
// 50, while level 4 meeting level 5 gives 5.
void PetData::addOnePetNowData(const PetData* other) {
    if (!other) return;
    now_hp += other->now_hp;
    now_atk = whole::sum(now_atk, other->now_atk);
    now_mp = whole::sum(now_mp, other->now_mp);
    now_exp = whole::sum(now_exp, other->now_exp);
    now_level = other->now_level;
    now_act_status = other->now_act_status;
    now_skillbean = other->now_skillbean;
}

void PetData::addOnePetData(const PetData* other) {
    addOneData(other);
    addOnePetNowData(other);
}

// The last step adds the running values to those already held instead of copying them, so an exact
// copy needs a record whose running values are 0. The skill list and the skins are not copied
// here.
void PetData::initOnePetData(const PetData* other) {
    if (!other) return;
    initOneData(other);
    id = other->id;
    name = other->name;
    spine = other->spine;
    icon = other->icon;
    hp_base = other->hp_base;
    def_base = other->def_base;
    min_atk_base = other->min_atk_base;
    max_atk_base = other->max_atk_base;
    for (const AttributeInfo& attribute : kAttributes) {
        if (isElemental(attribute)) this->*attribute.field = other->*attribute.field;
    }
    addOnePetNowData(other);
}

void PetData::initNowData() {
    now_hp = static_cast<float>(hp);
    now_atk = atk;
    // The running mp starts from `mage`, not from the mp attribute.
    now_mp = mage;
}

// The array order must match the skill positions in `kNumberColumns`. The shorter of the two lists
// sets the limit: a pet with three skills uses only the first three levels.
void PetData::applySkillLevels() {
    const int levels[] = {skill_one_level, skill_two_level, skill_three_level, skill_four_level, skill_five_level};
    for (std::size_t position = 0; position < std::min(skills.size(), std::size(levels)); ++position)
        skills[position]->setLevel(levels[position]);
}

// Ids are joined by underscores: adding "a" and then "b" gives "a_b". An id must hold no
// underscore itself, or `getSkinIDVector` would split it. Duplicates are not filtered out.
void PetData::addSkinID(const std::string& skin) {
    if (!skin.empty()) pet_skin_ids += pet_skin_ids.empty() ? skin : "_" + skin;
}

// An empty id is ignored, so a skin in use can be exchanged here but not taken off.
void PetData::setSkin(const std::string& skin) {
    if (!skin.empty()) pet_using_skin_id = skin;
}

std::string PetData::makeInitSql(TOLM_MODE, bool runCopy) { return kPets.createSql(runCopy); }

std::string PetData::makeDropSql(TOLM_MODE, bool) { return {}; }

bool PetData::upgradeTables() { return kPets.addMissingColumns(); }

std::string PetData::makeDeleteAllDataSql(TOLM_MODE, bool runCopy) { return kPets.clearSql(runCopy); }

std::string PetData::makeDeleteSql(TOLM_MODE, bool runCopy, int petId) {
    return sql::deleteFrom(kPets.name(runCopy), sql::equals("id", petId));
}

sql::Statements PetData::makeTransferSql(TOLM_MODE, bool fromRunCopy, bool toRunCopy) {
    return kPets.transferSql(fromRunCopy, toRunCopy);
}

// The id column is no primary key, so an insert alone would add a second row for the pet. The
// delete has to run first, and both statements belong together.
sql::Statements PetData::makeUpdateSql(TOLM_MODE mode, bool runCopy) const {
    sql::Fields fields{{"now_hp", now_hp}, {"pet_skin_ids", pet_skin_ids}, {"pet_using_skin_id", pet_using_skin_id}};
    for (const NumberColumn& column : kNumberColumns) fields.push_back({std::string(column.name), this->*column.field});
    return {makeDeleteSql(mode, runCopy, id), sql::insert(kPets.name(runCopy), fields)};
}

// The numbers are stored in the order of `kNumberColumns`, without names, and `isSavedAs` relies
// on that order.
PetData::Saved PetData::saved() const {
    Saved values{now_hp, pet_skin_ids, pet_using_skin_id, {}};
    for (const NumberColumn& column : kNumberColumns) values.numbers.push_back(this->*column.field);
    return values;
}

bool PetData::isSavedAs(const Saved& kept) const {
    // The size is compared before the loop indexes `kept.numbers`, so a state that was never
    // filled counts as different.
    if (kept.hp != now_hp || kept.skins != pet_skin_ids || kept.usingSkin != pet_using_skin_id ||
        kept.numbers.size() != std::size(kNumberColumns))
        return false;
    for (std::size_t at = 0; at < std::size(kNumberColumns); ++at)
        if (kept.numbers[at] != this->*kNumberColumns[at].field) return false;
    return true;
}

// Empty text leaves the field at its current value, and unknown columns are ignored. A skill level
// goes to the field and to the skill object: "skill_two_level" with "3" also sets `skills[1]` to
// 3.
void PetData::caseKeyToAttr(std::string_view column, std::string_view text) {
    if (text.empty()) return;
    if (column == "now_hp") now_hp = static_cast<float>(toInt(text));
    if (column == "pet_skin_ids") pet_skin_ids = text;
    if (column == "pet_using_skin_id") pet_using_skin_id = text;
    for (const NumberColumn& number : kNumberColumns) {
        if (number.name != column) continue;
        this->*number.field = toInt(text);
        // The pet may have fewer skills than the table has level columns, or none created yet;
        // then only the field is set.
        if (number.skillPosition && *number.skillPosition < skills.size())
            skills[*number.skillPosition]->setLevel(this->*number.field);
    }
}

// False means that the query failed, and `out` is then untouched; an empty table gives true. Pets
// are appended, so the caller has to clear `out` if it wants only these. A row whose id is in
// range but has no definition still gives a pet.
bool PetData::readSqlAllData(TOLM_MODE mode, bool runCopy, PetDataList& out) {
    const std::optional<sql::Rows> rows = sql::tryQuery(sql::select(kPets.name(runCopy)));
    if (!rows) return false;
    for (const sql::Row& row : *rows) {
        const int petId = row.getInt("id");
        if (petId < 1 || petId > kMaxPetId) continue;
        PetData* pet = create();
        // The skills must exist before the columns are read, because `caseKeyToAttr` passes the
        // levels on to them.
        pet->createAll(petId);
        for (const auto& [column, text] : row) pet->caseKeyToAttr(column, text);
        analysisPetID(mode, pet, petId);
        // This needs the level read from the row, so it cannot move above the column loop.
        pet->updateDataByLevel(pet->now_level);
        // Outside a run copy the stored health and beans are overridden: the pet comes with full
        // base health and no beans.
        if (!runCopy) {
            pet->now_hp = pet->hp_base;
            pet->now_skillbean = 0;
        }
        out.push_back(pet);
    }
    return true;
}

namespace {

/// The passive skill that adds a share of the pet's attack as light attack.
constexpr int kHolyLightSkill = 1045;

}  // namespace

// The skill's value is a percentage of the lower attack: 20 with an `atk_min` of 150 adds 30 light
// attack. The level's attributes must be in place first, as `atk_min` is read as it stands.
void PetData::updatePetSkillResult() {
    for (const auto& skill : skills) {
        if (skill->type != PetSkillData::kPassive || skill->skill_id != kHolyLightSkill || skill->skill_level < 1)
            continue;
        BaseData* bonus = BaseData::create();
        bonus->atk_light = skill->skill_attr.value1 * atk_min / 100;
        addOneData(bonus);
    }
    // The notice goes out even when no skill matched.
    petsInPlayView().petAttributesChanged();
}

std::vector<std::string> PetData::getSkinIDVector() const {
    std::vector<std::string> skins;
    for (std::string& skin : XqUtils::splitString(pet_skin_ids, "_"))
        if (!skin.empty()) skins.push_back(std::move(skin));
    return skins;
}
