/*
 * Keeps the exploration counters in a one-row table and the exploration records in a list in
 * memory, and moves pets between resting and exploring. `loadAllPetFromSql` fills both from the
 * save and has to run before the records are searched or compared with the pets. `sendParty`
 * stamps a record with its team, start and end; `canReward` later holds that end against the
 * network time, and `sendHome` or `recallPetExploreData` brings the pets back. Who is away is held
 * twice, as ids joined in the record's `team_ids` and as each pet's `now_act_status`, so both have
 * to change together; `faultToleranceExploreData` settles pets whose record no longer names them.
 */
#include "managers/pets/PetExploreManager.h"

#include <algorithm>
#include <set>

#include "data/PetData.h"
#include "foundation/DataController.h"
#include "foundation/RecordText.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/pets/PetManager.h"
#include "roles/pets/Pet.h"
#include "state/GameController.h"

using namespace engine;

namespace {

constexpr char kRecordTable[] = "table_pet_explore_record";
// Used here for the drop alone: the statements that create and fill the records' table come from
// `PetExploreData`.
constexpr char kPointTable[] = "table_pet_explore";

using Manager = PetExploreManager;

// Ties a column's name to the member that holds it, for reading a row back. A new column needs an
// entry here or in `kTextColumns`, one in `kExploreRecords` and one in `rowFields`; without the
// first it would be written but ignored on load.
constexpr std::pair<const char*, int Manager::*> kNumberColumns[] = {
    {"manual_refresh", &Manager::manual_refresh},
    {"automatic_refresh", &Manager::automatic_refresh},
    {"ad_refresh", &Manager::ad_refresh},
    {"explore_free_refresh_number", &Manager::explore_free_refresh_number},
    {"explore_pay_refresh_number", &Manager::explore_pay_refresh_number},
};
constexpr std::pair<const char*, std::string Manager::*> kTextColumns[] = {
    {"box_number", &Manager::box_number},
    {"map_explore_number", &Manager::map_explore_number},
    {"pet_explore_number", &Manager::pet_explore_number},
    {"map_reward_number", &Manager::map_reward_number},
    {"box_reward_number", &Manager::box_reward_number},
    {"pet_explore_refesh_time", &Manager::pet_explore_refesh_time},
    {"pet_explore_refresh_daily_time", &Manager::pet_explore_refresh_daily_time},
};

/// The columns in their stored order.
const SingleRowTable kExploreRecords{kRecordTable,
                                     {{"manual_refresh", "integer", "0"},
                                      {"automatic_refresh", "integer", "0"},
                                      {"ad_refresh", "integer", "0"},
                                      {"box_number", "text", "''"},
                                      {"map_explore_number", "text", "''"},
                                      {"pet_explore_number", "text", "''"},
                                      {"map_reward_number", "text", "''"},
                                      {"box_reward_number", "text", "''"},
                                      {"pet_explore_refesh_time", "text", "''"},
                                      {"explore_free_refresh_number", "integer", "0"},
                                      {"explore_pay_refresh_number", "integer", "0"},
                                      {"pet_explore_refresh_daily_time", "text", "''"}}};

const SingleRowTable& recordTable() { return kExploreRecords; }

// The row as memory has it now, under the same column names that `caseKeyToAttr` matches when it
// is read back.
sql::Fields rowFields(const Manager& manager) {
    return {{"manual_refresh", manager.manual_refresh},
            {"automatic_refresh", manager.automatic_refresh},
            {"ad_refresh", manager.ad_refresh},
            {"box_number", manager.box_number},
            {"map_explore_number", manager.map_explore_number},
            {"pet_explore_number", manager.pet_explore_number},
            {"map_reward_number", manager.map_reward_number},
            {"box_reward_number", manager.box_reward_number},
            {"pet_explore_refesh_time", manager.pet_explore_refesh_time},
            {"explore_free_refresh_number", manager.explore_free_refresh_number},
            {"explore_pay_refresh_number", manager.explore_pay_refresh_number},
            {"pet_explore_refresh_daily_time", manager.pet_explore_refresh_daily_time}};
}

PetManager& pets() { return *PetManager::getInstance(); }

// Changes the pet in memory first, then saves it; false means that the save did not take the
// change. The exploration record that names the pet is left to the caller.
[[nodiscard]] bool rest(Pet* pet) {
    pet->getPetData()->now_act_status = PetState::kResting;
    return pets().savePetToSql(pet);
}

}  // namespace

// Splits the ids that `sendParty` joined: "3_7" gives "3" and "7".
std::vector<std::string> teamOf(const PetExploreData& record) { return records::readList(record.team_ids, '_'); }

PetExploreManager* PetExploreManager::getInstance() {
    return soleInstance<PetExploreManager>([](void* at) { new (at) PetExploreManager; });
}

// Tables

bool PetExploreManager::initTable() {
    return sql::run(sql::Statements{PetExploreData::makeInitSql(TOLM_MODE_NORMAL), makeInitSql(TOLM_MODE_NORMAL)});
}

bool PetExploreManager::updateTable() { return initTable(); }

// The mode is not looked at here, nor in the delete, write and read below: one row serves every
// mode.
std::string PetExploreManager::makeInitSql(TOLM_MODE) { return recordTable().createSql(); }

std::string PetExploreManager::makeDeleteSql(TOLM_MODE) { return recordTable().deleteSql(); }

sql::Statements PetExploreManager::makeUpdateSql(TOLM_MODE) const { return recordTable().writeSql(rowFields(*this)); }

// Without a row the members stay as they are, and the answer is still true.
bool PetExploreManager::readSqlData(TOLM_MODE) {
    if (const auto row = recordTable().read()) {
        // The counters are those of the row alone: a column that it leaves empty, as a save from before the first
        // refresh does, must not keep what another save had, such as the one that a cloud download has replaced.
        for (const auto& [name, field] : kNumberColumns) this->*field = 0;
        for (const auto& [name, field] : kTextColumns) (this->*field).clear();
        for (const auto& [column, text] : *row) caseKeyToAttr(column, text);
    }
    return true;
}

// An empty text leaves the member untouched, which is why `readSqlData` resets them all
// beforehand. A column found in neither list is passed over.
void PetExploreManager::caseKeyToAttr(std::string_view column, std::string_view text) {
    if (column.empty() || text.empty()) return;
    for (const auto& [name, field] : kNumberColumns) {
        if (column == name) this->*field = toInt(text);
    }
    for (const auto& [name, field] : kTextColumns) {
        if (column == name) this->*field = text;
    }
}

// Normal and endless give the same two drops, `runCopy` alone choosing the table names; any other
// mode gives no statements.
sql::Statements PetExploreManager::makeDropTableSql(TOLM_MODE mode, bool runCopy) {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName(kRecordTable, runCopy)),
            sql::dropTable(DataController::makeTableName(kPointTable, runCopy))};
}

void PetExploreManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return;
    // Whoever asks next finds a manager as new.
    *this = PetExploreManager{};
}

// Writes memory to the save, then reads the row back, so that memory follows what the save holds
// even when the write was refused. The read answers true in every case, so the result is that of
// the write.
bool PetExploreManager::updateExploreData() {
    PetExploreManager& manager = *getInstance();
    const bool written = sql::run(manager.makeUpdateSql(TOLM_MODE_NORMAL));
    return manager.readSqlData(TOLM_MODE_NORMAL) && written;
}

// The list is built aside and then replaces the old one whole: a record pointer obtained from
// `recordOf` before this call is no longer the one in the list.
bool PetExploreManager::loadAllPetFromSql() {
    readSqlData(TOLM_MODE_NORMAL);
    PetExploreList loaded;
    PetExploreData::readSqlAllData(TOLM_MODE_NORMAL, loaded);
    records_ = std::move(loaded);
    return true;
}

// The records

PetExploreData* PetExploreManager::recordOf(int pointId) const {
    const auto found = std::ranges::find(records_, pointId, &PetExploreData::id);
    return found != records_.end() ? found->get() : nullptr;
}

// A record without a team still counts if it has a box, a start and an end. The end must be
// strictly past: with an end of 1000, the answer is false at 1000 and true at 1001.
bool PetExploreManager::canReward(const PetExploreData* record) {
    if (!record) return false;
    if (record->team_ids.empty() && (record->box_id.empty() || record->start_time.empty() || record->end_time.empty()))
        return false;
    return toLong(record->end_time) < DataController::getNetworkTime();
}

// Reloads from the save first, so unsaved changes to the records are dropped. Each record loses
// its team and times but keeps its box, and without those `canReward` refuses it. One failed write
// gives up the whole commit.
bool PetExploreManager::recallPetExploreData() {
    PetExploreManager& manager = *getInstance();
    manager.loadAllPetFromSql();
    // The records and the pets that come home from them are kept together.
    sql::Transaction together;
    for (PetExploreData* record : manager.records_) {
        record->start_time.clear();
        record->team_ids.clear();
        record->end_time.clear();
        if (!sql::run(record->makeUpdateSql(TOLM_MODE_NORMAL))) together.abandon();
    }
    for (Pet* pet : pets().getPetList()) {
        if (pet->getPetData()->now_act_status == PetState::kExploring && !rest(pet)) together.abandon();
    }
    return together.commit().kept();
}

// Rests the pets marked as exploring that no record's team names: with one record of team "3_7",
// an exploring pet 9 comes home while 3 and 7 stay away. The records must be loaded by then, since
// an empty list would send every exploring pet home.
bool PetExploreManager::faultToleranceExploreData() {
    const auto owned = pets().getPetList();
    if (owned.empty()) return true;
    std::set<int> away;
    for (const PetExploreData* record : records_) {
        for (const std::string& petId : teamOf(*record)) away.insert(toInt(petId));
    }
    bool written = true;
    for (Pet* pet : owned) {
        // `rest` stands before `written`, so that one failed save does not keep the remaining pets
        // from being rested.
        if (pet->getPetData()->now_act_status == PetState::kExploring && !away.contains(pet->getPetId()))
            written = rest(pet) && written;
    }
    return written;
}

bool PetExploreManager::sendParty(PetExploreData& record, const std::vector<int>& petIds, long long now) {
    sql::Transaction together;
    const int minutes = GameController::getInstance()->generalConfig["adventureTime"].asInt();
    record.start_time = std::to_string(now);
    record.team_ids.clear();
    // Ids 3 and 7 become "3_7". An id joins the text even when no such pet is found; only the
    // pet's own count and state are then skipped.
    for (const int petId : petIds) {
        if (!record.team_ids.empty()) record.team_ids += "_";
        record.team_ids += std::to_string(petId);
        if (Pet* pet = pets().getPetByPetID(petId)) {
            ++pet->getPetData()->pet_explore_number;
            pet->getPetData()->now_act_status = PetState::kExploring;
            if (!pets().savePetToSql(pet)) together.abandon();
        }
    }
    // Asked for after the loop because it takes the finished team text. The bonus is in minutes:
    // 60 minutes less 15 give 45 * 60 = 2700 seconds, and a bonus above the duration gives 0, so
    // the end never falls before the start.
    const int bonus = getExploreBuffValue(record.team_ids, PET_EXPLORE_BUFF::Duration, 0, 0, 0);
    const long long seconds = std::max(0LL, static_cast<long long>(minutes - bonus) * 60);
    record.end_time = std::to_string(now + seconds);
    const bool sent = sql::run(record.makeUpdateSql(TOLM_MODE_NORMAL));
    if (std::ranges::find(petIds, kRabbitPet) != petIds.end())
        AchievementManager::getInstance()->doAchieveRabbitPetExplore();
    return together.commit() && sent;
}

// Takes a team's joined ids; ones that match no pet are skipped without counting as a failure. The
// record itself is not changed here.
bool PetExploreManager::sendHome(const std::string& petIds) {
    bool written = true;
    for (const std::string& petId : records::readList(petIds, '_')) {
        Pet* pet = pets().getPetByPetID(toInt(petId));
        if (!pet) continue;
        // A pet at war keeps that state, though it is saved like the others.
        if (pet->getPetData()->now_act_status != PetState::kAtWar)
            pet->getPetData()->now_act_status = PetState::kResting;
        written = pets().savePetToSql(pet) && written;
    }
    return written;
}
