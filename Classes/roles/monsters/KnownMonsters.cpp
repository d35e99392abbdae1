/*
 * Remembers which monsters have been met, and on which difficulties. `updateAllKnownMonsters`
 * fills the list in memory from the table, `addNewMonster` sets marks in it, the queries read it,
 * and `commitDataToDB` writes it back. New marks reach the table only with a commit; loading
 * before one drops them. Dream and endless runs are neither marked nor looked up.
 */
#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SqlTable.h"
#include "foundation/Text.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/monsters/MonsterManager.h"

namespace {

/// By difficulty, from the first: the flag of a record and its column.
struct DifficultyMark {
    int Struct_KnownMonster::*met;
    const char* column;
};
// Indexed with `difficulty - 1`, so the rows must stay in the order of the difficulties, and
// `isDifficulty` has to be asked before indexing.
constexpr DifficultyMark kDifficultyMarks[] = {{&Struct_KnownMonster::difficulty1, COL_NAME_MONSTER_DIFFCULTY1},
                                               {&Struct_KnownMonster::difficulty2, COL_NAME_MONSTER_DIFFCULTY2},
                                               {&Struct_KnownMonster::difficulty3, COL_NAME_MONSTER_DIFFCULTY3},
                                               {&Struct_KnownMonster::difficulty4, COL_NAME_MONSTER_DIFFCULTY4}};
constexpr int kMonstersPerBoss = 12;

// Each row is written with every mark, so the default only fills the mark that later versions added to an older save.
const sql::Table kKnownMonsters{
    TABLE_MONSTERS, [] {
        sql::Columns columns{{COL_NAME_MONSTER_ID, "integer"}};
        for (const DifficultyMark& mark : kDifficultyMarks)
            columns.push_back(
                {mark.column, "integer", mark.column == std::string_view(COL_NAME_MONSTER_DIFFCULTY4) ? "0" : ""});
        return columns;
    }()};

bool keepsRecord(TOLM_MODE mode) { return mode != TOLM_MODE_DREAM && mode != TOLM_MODE_ENDLESS; }

bool isDifficulty(int difficulty) {
    return difficulty >= TOLM_DIFFICULTY_NORMAL && difficulty <= TOLM_DIFFICULTY_PURGATORY;
}

/// Two difficulties share one set of monsters and bosses, which the hundreds of an id tell apart.
bool isInBand(int id, TOLM_DIFFICULTY difficulty) {
    // Difficulties 1 and 2 give band 0, 3 and 4 give band 1. So 1007 and 5003 belong to the first
    // pair, 1107 and 5103 to the second; an id ending in 00, such as 1100, belongs to neither.
    const int band = (difficulty - 1) / 2;
    return id % 100 != 0 && (id / 100 == 10 + band || id / 100 == 50 + band);
}

// Sorts by the hundreds digit, then places a boss behind twelve monsters: 5001 gets 1 * 12 = 12,
// the place of monster 1012, and the id as last key puts it right after that one.
auto placeInBook(int id) {
    const bool boss = id >= 5000 && id <= 9999;
    return std::tuple(id % 1000 / 100, id % 100 * (boss ? kMonstersPerBoss : 1), id);
}

sql::Fields savedFields(const Struct_KnownMonster& known) {
    sql::Fields fields{{COL_NAME_MONSTER_ID, known.monsterId}};
    for (const DifficultyMark& mark : kDifficultyMarks) fields.push_back({mark.column, known.*mark.met});
    return fields;
}

}  // namespace

void MonsterManager::fightWithMonsterFirstTime(TOLM_MODE mode, const MonsterBase* monster, TOLM_DIFFICULTY difficulty) {
    addNewMonster(mode, monster->monsterId, difficulty);
}

void MonsterManager::addNewMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty) {
    if (!keepsRecord(mode)) return;
    auto known = std::ranges::find(knownMonsters, id, &Struct_KnownMonster::monsterId);
    if (known == knownMonsters.end()) known = knownMonsters.insert(known, {.monsterId = id});
    // Meeting it again only sets the same 1. A difficulty out of range leaves the monster listed
    // without a new mark.
    if (isDifficulty(difficulty)) (*known).*kDifficultyMarks[difficulty - 1].met = 1;
}

bool MonsterManager::getIsKnownMonster(TOLM_MODE mode, int id, TOLM_DIFFICULTY difficulty) const {
    if (!keepsRecord(mode) || !isDifficulty(difficulty)) return false;
    const auto known = std::ranges::find(knownMonsters, id, &Struct_KnownMonster::monsterId);
    return known != knownMonsters.end() && (*known).*kDifficultyMarks[difficulty - 1].met == 1;
}

std::vector<std::string> MonsterManager::getKnownMonstersID(TOLM_MODE mode, TOLM_DIFFICULTY difficulty) const {
    if (!keepsRecord(mode) || !isDifficulty(difficulty)) return {};
    std::vector<std::string> ids;
    for (const Struct_KnownMonster& known : knownMonsters) {
        // The band decides, not the mark: a monster met only on difficulty 1 is listed for 2 as
        // well, while `getIsKnownMonster` tells the two apart.
        if (isInBand(known.monsterId, difficulty)) ids.push_back(std::to_string(known.monsterId));
    }
    selfsortMonsterDoc(ids);
    return ids;
}

void MonsterManager::updateAllKnownMonsters() {
    knownMonsters.clear();
    const std::string query = fmt::format("select * from {} ORDER BY {} ASC;", TABLE_MONSTERS, COL_NAME_MONSTER_ID);
    for (const sql::Row& row : sql::query(query)) {
        Struct_KnownMonster known{.monsterId = row.getInt(COL_NAME_MONSTER_ID)};
        for (const DifficultyMark& mark : kDifficultyMarks) known.*mark.met = row.getInt(mark.column);
        knownMonsters.push_back(known);
    }
}

bool MonsterManager::commitDataToDB(TOLM_MODE mode) const {
    // The daily dungeon's settlement reads it from the save, after the run.
    if (endlessBossDown && !DataController::setIsKillBoss(true)) return false;
    // Comes after the endless boss's flag, because an endless run returns here and would otherwise
    // not store it.
    if (!keepsRecord(mode)) return true;
    // A commit mostly finds every monster as the last one left it, and then looks up none of them.
    static sql::KeptBatch written;
    sql::Statements record;
    // A picture of the whole list, by which `written` can tell whether anything changed; the
    // function passed to `run` builds its own statements, since it has to choose between insert
    // and update.
    for (const Struct_KnownMonster& known : knownMonsters)
        record.push_back(sql::insert(TABLE_MONSTERS, savedFields(known)));
    return written.run(record, [this] {
        sql::Transaction transaction;
        bool stored = true;
        for (const Struct_KnownMonster& known : knownMonsters) {
            const std::string itsRow = sql::equals(COL_NAME_MONSTER_ID, known.monsterId);
            int rows = 0;
            // A row whose presence could not be read is neither inserted nor updated: the commit keeps nothing then.
            if (DBUtil::getDataInfo(fmt::format("select count(*) from {} where {}", TABLE_MONSTERS, itsRow),
                                    select_monsters_calback, &rows) != DBUtil::kSucceeded) {
                stored = false;
                break;
            }
            const int result = rows > 0 ? DBUtil::updateData(sql::update(TABLE_MONSTERS, savedFields(known), itsRow))
                                        : DBUtil::insertData(sql::insert(TABLE_MONSTERS, savedFields(known)));
            // The write has already been tried when `stored` is combined, so one failure does not
            // keep the later rows from their turn, yet the commit reports false.
            stored = result == DBUtil::kSucceeded && stored;
        }
        return transaction.commit() && stored;
    });
}

int select_monsters_calback(void* count, int, char** values, char**) {
    // A null value leaves the caller's count at the 0 it started with.
    if (values[0]) *static_cast<int*>(count) = toInt(values[0]);
    return 0;
}

// Empties the saved record: the old table goes first, and the new one is made only if that
// succeeded.
bool MonsterManager::initTable() { return dropTable() && sql::run(kKnownMonsters.createSql()); }

bool MonsterManager::dropTable() { return kKnownMonsters.drop(); }

bool MonsterManager::updateTable() { return kKnownMonsters.addMissingColumns(); }

// Compares as numbers, because as text "1001" would come before "999".
bool MonsterManager::less(const std::string& a, const std::string& b) { return toInt(a) < toInt(b); }

void MonsterManager::selfsort(std::vector<std::string>& ids) { std::ranges::sort(ids, less); }

bool MonsterManager::lessMonsterDoc(const std::string& a, const std::string& b) {
    return placeInBook(toInt(a)) < placeInBook(toInt(b));
}

void MonsterManager::selfsortMonsterDoc(std::vector<std::string>& ids) { std::ranges::sort(ids, lessMonsterDoc); }
