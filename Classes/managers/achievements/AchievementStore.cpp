/*
 * Stores achievement progress in a permanent table and its run copy, and keeps the entries in
 * memory that the rest of the manager works on. Loading fills achieveDict from one of the two
 * tables; changed entries are later sent by commitDataToDB to the table that writeToTemp selects.
 * Entering a run copies the permanent table over the run copy, and coming home copies it back.
 * Collecting a reward joins its mark, gold and diamonds in one transaction and puts memory back
 * when the save refuses. The totals read the database while writing through, and otherwise the
 * entries in memory.
 */
#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Scheduler.h"
#include "foundation/Answers.h"
#include "foundation/DBUtil.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "foundation/TwinTable.h"
#include "foundation/UMengUtil.h"
#include "managers/achievements/AchievementManager.h"
#include "managers/achievements/RequiredTable.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

// These strings are the names inside saved games. A table that already exists is not made anew,
// and the upgrade adds an index and rows but no columns, so a renamed column would not be found in
// an older save.
constexpr const char* TABLE_ACHIEVEMENT = "table_Achievement";
constexpr const char* COL_NAME_ACHIEVEMENT_ID = "_achieveId";
constexpr const char* COL_NAME_ACHIEVEMENT_NAME = "_achieveName";
constexpr const char* COL_NAME_ACHIEVEMENT_DES = "_achieveDes";
constexpr const char* COL_NAME_ACHIEVEMENT_GOAL = "_achieveGoal";
constexpr const char* COL_NAME_ACHIEVEMENT_REWARDPOINTS = "_achievePoints";
constexpr const char* COL_NAME_ACHIEVEMENT_REWARDGEMS = "_achieveIdGems";
constexpr const char* COL_NAME_ACHIEVEMENT_REWARDCOINS = "_achieveCoins";
constexpr const char* COL_NAME_ACHIEVEMENT_TYPE = "_achieveType";
constexpr const char* COL_NAME_ACHIEVEMENT_CUR_VALUE = "_achieveCurValue";
constexpr const char* COL_NAME_ACHIEVEMENT_GOT = "_achieveGot";

constexpr int kSharing = 225001, kRating = 226001;
// The entries whose progress doubles as a running total for the getMax functions below.
constexpr int kMonstersKilled = 206005, kFloorsEntered = 205005, kGoldCollected = 212005, kEquipmentQuality = 211005;

// The name and description columns are integers because they hold text ids; the words are looked
// up when the entries are loaded, so a save does not fix the language.
const sql::TwinTable kAchievementTable{TABLE_ACHIEVEMENT,
                                       {{COL_NAME_ACHIEVEMENT_ID, "integer"},
                                        {COL_NAME_ACHIEVEMENT_NAME, "integer"},
                                        {COL_NAME_ACHIEVEMENT_DES, "integer"},
                                        {COL_NAME_ACHIEVEMENT_GOAL, "integer"},
                                        {COL_NAME_ACHIEVEMENT_REWARDPOINTS, "integer"},
                                        {COL_NAME_ACHIEVEMENT_REWARDGEMS, "integer"},
                                        {COL_NAME_ACHIEVEMENT_REWARDCOINS, "integer"},
                                        {COL_NAME_ACHIEVEMENT_TYPE, "integer"},
                                        {COL_NAME_ACHIEVEMENT_CUR_VALUE, "integer"},
                                        {COL_NAME_ACHIEVEMENT_GOT, "integer"}},
                                       // Most commits write the progress of a few achievements, each found by its id:
                                       // without an index, each is a search of the whole table.
                                       {{"by_id", {COL_NAME_ACHIEVEMENT_ID}}}};

const sql::TwinTable& achievementTable() { return kAchievementTable; }

void lookUpTexts(AchieveEntity& entry) {
    entry.setAchieveName(localText(entry.nameId));
    entry.setAchieveDes(localText(entry.desId));
}

/// Sharing and rating only count while the game offers them.
bool isWithheld(int id) { return (id == kSharing && !game().isShareOpen) || (id == kRating && !game().isRateOpen); }

// Progress and the collected mark are written as 0 whatever the entry holds, so this suits a new
// row and not the saving of an existing entry.
std::string insertSql(const AchieveEntity& entry, bool runCopy) {
    return sql::insert(achievementTable().name(runCopy), {{COL_NAME_ACHIEVEMENT_ID, entry.achieveId},
                                                          {COL_NAME_ACHIEVEMENT_NAME, entry.nameId},
                                                          {COL_NAME_ACHIEVEMENT_DES, entry.desId},
                                                          {COL_NAME_ACHIEVEMENT_GOAL, entry.goal},
                                                          {COL_NAME_ACHIEVEMENT_REWARDGEMS, entry.rewardGems},
                                                          {COL_NAME_ACHIEVEMENT_REWARDCOINS, entry.rewardCoins},
                                                          {COL_NAME_ACHIEVEMENT_REWARDPOINTS, entry.rewardPoints},
                                                          {COL_NAME_ACHIEVEMENT_TYPE, entry.type},
                                                          {COL_NAME_ACHIEVEMENT_CUR_VALUE, 0},
                                                          {COL_NAME_ACHIEVEMENT_GOT, 0}});
}

}  // namespace

// Sets just the three ids; goal, rewards and progress are for the caller to fill in.
AchieveEntity* AchieveEntity::create(int id, int nameId, int desId) {
    auto* entry = make<AchieveEntity>();
    entry->achieveId = id;
    entry->nameId = nameId;
    entry->desId = desId;
    return entry;
}

// The constructor is private, so the lambda, which has this member's access, builds the object in
// the storage it is handed.
AchievementManager* AchievementManager::getInstance() {
    return soleInstance<AchievementManager>([](void* at) { new (at) AchievementManager; });
}

// The scheduled step captures `this`, so the manager has to live as long as the step is
// registered.
AchievementManager::AchievementManager() {
    // Popups wait across scene changes, so their step belongs to no scene.
    scheduler::global().addUpdate("achievement popups", [this](float seconds) { doShowAchieveFunc(seconds); });
}

// Tables

bool AchievementManager::seedMissingRows() {
    // Asked once for all the stored ids, where a query for each achievement took the most of the start-up's upgrade.
    std::set<int> stored;
    // The permanent table alone decides what is missing. With ids 1 and 2 stored and 1, 2 and 3
    // configured, two rows are inserted, both for 3: one in each table. Rows already stored are
    // left alone, so a goal or reward changed in the configuration does not reach them here.
    for (const sql::Row& row :
         sql::query(fmt::format("select {} from {}", COL_NAME_ACHIEVEMENT_ID, achievementTable().name(false))))
        stored.insert(row.getInt(COL_NAME_ACHIEVEMENT_ID));
    sql::Statements inserts;
    for (const RefPtr<AchieveEntity>& entry : getAllAchieveEntityFromPlist()) {
        if (stored.contains(entry->achieveId)) continue;
        inserts.push_back(insertSql(*entry, true));
        inserts.push_back(insertSql(*entry, false));
    }
    return sql::run(inserts);
}

bool AchievementManager::initTable() {
    sql::Transaction whole;
    if (DataController::tableIsExist(TABLE_ACHIEVEMENT)) {
        // Nothing has been written, so there is nothing to commit; new achievements are left to
        // updateTable.
        whole.abandon();
        return true;
    }
    const bool made = achievementTable().create();
    const bool indexed = made && indexById();
    const bool seeded = made && seedMissingRows();
    // commit() stands first in the chain so that it runs whatever the two flags say; behind a
    // false flag it would be skipped.
    return whole.commit() && indexed && seeded;
}

// Answers false when there is no table to upgrade. Otherwise it adds the index and the rows of
// achievements that are in the configuration but not yet in the save.
bool AchievementManager::updateTable() {
    sql::Transaction whole;
    if (!DataController::tableIsExist(TABLE_ACHIEVEMENT)) {
        whole.abandon();
        return false;
    }
    const bool indexed = indexById();
    const bool seeded = seedMissingRows();
    return whole.commit() && indexed && seeded;
}

// updateTable runs this on tables that initTable has already indexed, so the statement must bear
// being repeated.
bool AchievementManager::indexById() { return sql::run(achievementTable().indexSql()); }

bool AchievementManager::dropTable() { return achievementTable().drop(); }

// The flags name source and target, true meaning the run copy: here from the permanent table into
// the run copy, and in saveTempToOfficial the other way.
bool AchievementManager::copyOfficialToTemp() { return achievementTable().transfer(false, true); }

bool AchievementManager::saveTempToOfficial() { return achievementTable().transfer(true, false); }

// Entries

std::vector<RefPtr<AchieveEntity>> AchievementManager::getAllAchieveEntityFromPlist() {
    const Table definitions = getAchieveDictionary();
    std::vector<RefPtr<AchieveEntity>> entries;
    for (const Table definition : definitions) {
        // The key of each definition is the achievement's id. The texts are not looked up here, as
        // seeding needs the ids alone.
        AchieveEntity* entry =
            AchieveEntity::create(definition.intKey(), definition["name"].asInt(), definition["des"].asInt());
        entry->goal = definition["goal"].asInt();
        entry->rewardGems = definition["rewardGems"].asInt();
        entry->rewardCoins = definition["rewardCoins"].asInt();
        entry->rewardPoints = definition["rewardPoints"].asInt();
        entry->type = definition["type"].asInt();
        entries.emplace_back(entry);
    }
    // Sorted so that the order does not depend on how the configuration table is walked.
    std::ranges::sort(entries, {}, &AchieveEntity::achieveId);
    return entries;
}

Table AchievementManager::getAchieveDictionary() { return requiredTable("achievementAttribute.plist"); }

// Rebuilds the entries from the chosen table. The old ones are released together with any progress
// not yet committed, so pointers taken from achieveDict earlier must not be used afterwards. The
// result is a reference to achieveDict itself and changes with the next load.
const AchievementManager::Entries& AchievementManager::getAllAchieveEntityFromDB(bool fromRunCopy) {
    achieveDict.clear();
    lastSent_.ids.clear();  // the entries are what the file holds now
    for (const sql::Row& row : achievementTable().rows(fromRunCopy)) {
        const int id = row.getInt(COL_NAME_ACHIEVEMENT_ID);
        // The row stays in the table with its progress; without an entry in memory it is left out
        // of the points, the waiting rewards and the commits until a load finds the feature open.
        if (isWithheld(id)) continue;
        AchieveEntity* entry =
            AchieveEntity::create(id, row.getInt(COL_NAME_ACHIEVEMENT_NAME), row.getInt(COL_NAME_ACHIEVEMENT_DES));
        entry->goal = row.getInt(COL_NAME_ACHIEVEMENT_GOAL);
        entry->rewardPoints = row.getInt(COL_NAME_ACHIEVEMENT_REWARDPOINTS);
        entry->rewardGems = row.getInt(COL_NAME_ACHIEVEMENT_REWARDGEMS);
        entry->rewardCoins = row.getInt(COL_NAME_ACHIEVEMENT_REWARDCOINS);
        entry->type = row.getInt(COL_NAME_ACHIEVEMENT_TYPE);
        entry->curValue = row.getInt(COL_NAME_ACHIEVEMENT_CUR_VALUE);
        // Any non-zero mark becomes 1, the value that the `got == 1` tests look for.
        entry->got = row.getInt(COL_NAME_ACHIEVEMENT_GOT) != 0;
        lookUpTexts(*entry);
        achieveDict[id] = entry;
    }
    return achieveDict;
}

void AchievementManager::updateData(bool fromRunCopy) {
    getAllAchieveEntityFromDB(fromRunCopy);
    // Read back after an operation that the save refused, the counts announce nothing that they no longer reach.
    forgetPopupsOfGoalsNotReached();
}

const AchievementManager::Entries& AchievementManager::getAllAchieveEntity(bool reload) {
    // writeToTemp selects the table in use: the run copy when it is on, the permanent table
    // otherwise.
    if (reload || achieveDict.empty()) getAllAchieveEntityFromDB(writeToTemp);
    return achieveDict;
}

std::string AchievementManager::makeAchieveSQL(const AchieveEntity* entry, bool toRunCopy) const {
    if (!entry) return {};
    // Progress is the one column written; the collected mark has its own path in setIsGotRewards.
    return sql::update(achievementTable().name(toRunCopy), {{COL_NAME_ACHIEVEMENT_CUR_VALUE, entry->curValue}},
                       sql::equals(COL_NAME_ACHIEVEMENT_ID, entry->achieveId));
}

bool AchievementManager::commitDataToDB() {
    // One statement compiled once and bound for each achievement that moved: a single coin moves a whole series.
    const sql::Literal mark = sql::Literal::raw("?");
    const std::string update = achievementTable().updateSql({{COL_NAME_ACHIEVEMENT_CUR_VALUE, mark}},
                                                            sql::equals(COL_NAME_ACHIEVEMENT_ID, mark), writeToTemp);
    sql::Transaction whole;
    // Must come before the loop: it marks entries that have to be sent again, and empties the list
    // that the loop refills.
    markAgainWhatAnUndoneCommitSent();
    for (const auto& [id, entry] : achieveDict) {
        if (!entry->changed) continue;
        // In the order of the placeholders: the new progress for the SET part, then the id for the
        // WHERE part.
        const sql::Value values[] = {sql::valueOf(entry->curValue), sql::valueOf(entry->achieveId)};
        // A failed statement abandons the commit, so its mark stays for the next one.
        if (!DBUtil::excBound(update, values)) continue;
        entry->changed = false;
        lastSent_.ids.push_back(id);
    }
    // Noted before the commit below, so that a rollback in that commit already shows as a
    // difference.
    lastSent_.epoch = DBUtil::writeEpoch();
    lastSent_.connection = DBUtil::pDB;
    // One that the save does not keep moves the epoch, so the next commit sends its changes again.
    return whole.commit().kept();
}

// Say a commit sent entries 7 and 9 at epoch 4. If the epoch is still 4 on the same connection,
// their marks stay off; if it has moved, both are marked changed again and go out with the commit
// that called this. Ids no longer in memory are skipped.
void AchievementManager::markAgainWhatAnUndoneCommitSent() {
    // Every rollback moves the write epoch, so the same epoch on the same file means that what was sent is kept.
    const bool kept = lastSent_.epoch == DBUtil::writeEpoch() && lastSent_.connection == DBUtil::pDB;
    if (!kept) {
        for (const int id : lastSent_.ids)
            if (const auto found = achieveDict.find(id); found != achieveDict.end()) found->second->changed = true;
    }
    lastSent_.ids.clear();
}

// Changes the entry in memory before the tables, and leaves it changed when the write fails, so a
// caller that gets false has to put `got` back itself. An achievement without an entry in memory
// still has its rows updated.
bool AchievementManager::setIsGotRewards(int achievementId, bool got) {
    if (const auto found = achieveDict.find(achievementId); found != achieveDict.end()) {
        found->second->got = got;
        found->second->changed = true;
    }
    // Into the run copy too: a run that comes home copies it over the permanent table, which would offer the reward
    // of an achievement collected on the way a second time.
    sql::Statements marks;
    for (const bool runCopy : {true, false}) {
        marks.push_back(sql::update(achievementTable().name(runCopy), {{COL_NAME_ACHIEVEMENT_GOT, got ? 1 : 0}},
                                    sql::equals(COL_NAME_ACHIEVEMENT_ID, achievementId)));
    }
    return sql::run(marks);
}

// Decides from the entry in memory whether there is something to collect, then makes the mark, the
// gold and the diamonds succeed or fail as one.
AchievementManager::Collection AchievementManager::collectReward(int achievementId) {
    const Entries& entries = getAllAchieveEntity(false);
    const auto found = entries.find(achievementId);
    if (found == entries.end() || !found->second->waitsForCollection()) return Collection::NotWaiting;
    // The reward's mark and the balances it adds to are the save's own: while it cannot be read nothing is collected.
    sql::Transaction together;
    if (!saveCycle::openedOrTold(together)) return Collection::Unreadable;
    const AchieveEntity& entry = *found->second;
    GameController& game = *GameController::getInstance();
    // A refused step abandons the whole but does not return: the steps after it still run, and the
    // one failure branch below does the clearing up.
    if (!setIsGotRewards(achievementId, true)) together.abandon();
    // A reward of zero is skipped. With 500 coins and no gems, gold is added and addDiamond is not
    // called.
    if (entry.rewardCoins > 0 && !game.addGold(TOLM_MODE_NORMAL, entry.rewardCoins)) together.abandon();
    if (entry.rewardGems > 0 && !GameController::addDiamond(entry.rewardGems)) together.abandon();
    if (const sql::Commit kept = together.commit(); !kept) {
        // The diamonds, and out of a run the gold, are read from the save, which is as it was.
        found->second->got = 0;
        // While the game does not write through, the gold was added in memory, where a rollback
        // does not reach: 500 coins added are taken off again by adding -500.
        if (entry.rewardCoins > 0 && !game.isWriteToDb)
            notActedOn(game.addGold(TOLM_MODE_NORMAL, -entry.rewardCoins), "memory");
        // Turns the reason for the refusal into this method's own answer.
        return sql::refusedAs<Collection>(kept);
    }
    // Reported after the commit has held, so a refused collection does not enter the statistics.
    UMengUtil::userOperation(USER_OPERATION_KEY::FinishAchievement);
    if (entry.rewardGems > 0) UMengUtil::reward(REWARD::Achievement, entry.rewardGems);
    return Collection::Collected;
}

// `rows` is cast without a check, so it must point to a vector of string maps. A null column
// becomes an empty text, since a string cannot be built from a null pointer.
int select_achievement_callback(void* rows, int columnCount, char** values, char** columnNames) {
    std::map<std::string, std::string> row;
    for (int column = 0; column < columnCount; ++column)
        row[columnNames[column]] = values[column] ? values[column] : "";
    static_cast<std::vector<std::map<std::string, std::string>>*>(rows)->push_back(std::move(row));
    return 0;
}

// Builds a separate entry from the stored row, not the one in achieveDict: changing it does not
// change what is counted or committed. Description, rewards and collected mark are not read.
AchieveEntity* AchievementManager::doGetAchieveFromDBFunc(int achievementId) {
    std::vector<std::map<std::string, std::string>> rows;
    {
        // Lasts for the read alone; the rows are copied out as text, so the entry is built after
        // it has ended.
        const sql::Access access;
        const std::string query =
            fmt::format("select {}, {}, {}, {} from {} where {}", COL_NAME_ACHIEVEMENT_ID, COL_NAME_ACHIEVEMENT_NAME,
                        COL_NAME_ACHIEVEMENT_CUR_VALUE, COL_NAME_ACHIEVEMENT_GOAL, achievementTable().name(writeToTemp),
                        sql::equals(COL_NAME_ACHIEVEMENT_ID, achievementId));
        // A read that failed is taken for no such achievement, which inside an operation the check build stops at.
        if (const int result = DBUtil::getDataInfo(query, select_achievement_callback, &rows);
            result != DBUtil::kSucceeded && !DBUtil::isMissingFromSchema(result, DBUtil::errMsg))
            DBUtil::fallbackTaken(DataController::databasePath(), query);
    }
    if (rows.empty()) return nullptr;
    const std::map<std::string, std::string>& row = rows.front();
    // at() throws for a column that is not in the row, so each column read below must also be in
    // the select above.
    const auto number = [&row](const char* column) { return toInt(row.at(column)); };
    AchieveEntity* entry = AchieveEntity::create(number(COL_NAME_ACHIEVEMENT_ID), number(COL_NAME_ACHIEVEMENT_NAME), 0);
    entry->setAchieveName(localText(entry->nameId));
    entry->goal = number(COL_NAME_ACHIEVEMENT_GOAL);
    entry->curValue = number(COL_NAME_ACHIEVEMENT_CUR_VALUE);
    return entry;
}

// Totals

int AchievementManager::totalOf(int achievementId) {
    // Without writing through, memory may be ahead of the table: with 40 kills stored and 3 more
    // waiting for the commit, the entry says 43. An achievement that is not found counts as 0.
    if (writeToDb) {
        const AchieveEntity* stored = doGetAchieveFromDBFunc(achievementId);
        return stored ? stored->curValue : 0;
    }
    const auto found = achieveDict.find(achievementId);
    return found == achieveDict.end() ? 0 : found->second->curValue;
}

int AchievementManager::getMaxKillMonsters() { return totalOf(kMonstersKilled); }
int AchievementManager::getMaxEnterFloors() { return totalOf(kFloorsEntered); }
int AchievementManager::getMaxCoins() { return totalOf(kGoldCollected); }
int AchievementManager::getMaxEquipLV() { return totalOf(kEquipmentQuality); }

// Loads the entries when there are none, but just while writing through; otherwise an empty list
// gives 0. With 10 and 20 points collected and 50 still waiting, the answer is 30.
int AchievementManager::getMaxAchievePoints() {
    if (writeToDb && achieveDict.empty()) getAllAchieveEntityFromDB(writeToTemp);
    int points = 0;
    for (const auto& [id, entry] : achieveDict) {
        if (entry->got == 1) points += entry->rewardPoints;
    }
    return points;
}

// Looks at memory alone and loads nothing, so it answers false until the entries have been loaded.
bool AchievementManager::haveUnGotAchieve() {
    return std::ranges::any_of(achieveDict, [](const auto& each) { return each.second->waitsForCollection(); });
}

// An id without an entry, a withheld one included, counts as not collected.
bool AchievementManager::judgeAchieveComplete(int achievementId) {
    const auto found = achieveDict.find(achievementId);
    return found != achieveDict.end() && found->second->got == 1;
}

// Goes by the progress in memory, so it also sees a goal reached in a run before the commit; an id
// without an entry counts as not finished.
bool AchievementManager::isAchieveFinished(int achievementId) {
    const auto found = achieveDict.find(achievementId);
    return found != achieveDict.end() && found->second->isFinished();
}
