#include "foundation/Answers.h"
#include "foundation/DataController.h"
#include "foundation/KeptRows.h"
#include "foundation/SingleRowTable.h"
#include "foundation/SoleInstance.h"
#include "foundation/Sql.h"
#include "foundation/Text.h"
#include "managers/achievements/AdventureLicenseManager.h"
#include "managers/achievements/RequiredTable.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "state/StoredManager.h"

using namespace engine;

namespace {

constexpr int kFirstLevel = 1, kLastLevel = 100;
constexpr long long kSecondsADay = 86400;

const SingleRowTable kLicenseTable{"table_adventure_license",
                                   {{"exp", "integer", "0"},
                                    {"unlock", "integer", "0"},
                                    {"normalReward", "text", "''"},
                                    {"payReward", "text", "''"},
                                    {"resetTime", "text", "''"},
                                    {"task", "text", "''"},
                                    {"taskResetTime", "text", "''"}}};

const SingleRowTable& licenseTable() { return kLicenseTable; }

/// One track's record of a level, or nothing when the track pays nothing there.
std::optional<AdventureLicenseData> levelRecord(int level, int exp, const Table& rewards) {
    AdventureLicenseData record;
    for (const std::string& element : rewards.asStrings()) {
        if (element.empty()) continue;
        record.id = level;
        record.battlePassExp = exp;
        if (!record.reward.empty()) record.reward += ",";
        record.reward += element;
    }
    if (record.reward.empty()) return std::nullopt;
    return record;
}

void markReceived(std::vector<AdventureLicenseData>& track, const std::string& takenIds) {
    for (const std::string& part : GameController::split(takenIds, ";")) {
        for (AdventureLicenseData& record : track) {
            if (toInt(part) == record.id) record.received = true;
        }
    }
}

}  // namespace

AdventureLicenseManager* AdventureLicenseManager::getInstance() {
    auto* instance = soleInstance<AdventureLicenseManager>([](void* at) { new (at) AdventureLicenseManager; });
    // A discarded manager comes back as a new one would: its configuration loaded and nothing else.
    if (std::exchange(instance->discarded_, false)) instance->initData();
    return instance;
}

void AdventureLicenseManager::clearState() {
    exp = unlock = 0;
    normalReward.clear();
    payReward.clear();
    resetTime.clear();
    task.clear();
    taskResetTime.clear();
    ordinaryLicenseDatas.clear();
    advancedLicenseDatas.clear();
    licenseTaskDatas.clear();
}

void AdventureLicenseManager::initData() {
    clearState();
    writeToDb = true;
    battlePassConfig = requiredTable("battlePass.plist");
    battlePassTaskConfig = Table::load("battlePassTask.plist");
    battlePassDuration = game().generalConfig["battlePassDuration"].asInt();
}

// Statements

std::string AdventureLicenseManager::makeInitSql(TOLM_MODE) const { return licenseTable().createSql(); }
std::string AdventureLicenseManager::makeDeleteSql(TOLM_MODE) const { return licenseTable().deleteSql(); }

sql::Statements AdventureLicenseManager::makeUpdateSql(TOLM_MODE) const {
    return licenseTable().writeSql({{"exp", exp},
                                    {"unlock", unlock},
                                    {"normalReward", normalReward},
                                    {"payReward", payReward},
                                    {"resetTime", resetTime},
                                    {"task", task},
                                    {"taskResetTime", taskResetTime}});
}

sql::Statements AdventureLicenseManager::makeDropTableSql(TOLM_MODE mode, bool temp) const {
    if (mode != TOLM_MODE_NORMAL && mode != TOLM_MODE_ENDLESS) return {};
    return {sql::dropTable(DataController::makeTableName(licenseTable().name(), temp))};
}

// The row

bool AdventureLicenseManager::initTable() { return licenseTable().create(); }

bool AdventureLicenseManager::commitDataToDB() {
    readRowBeforeFirstWrite();
    static sql::KeptBatch written;
    return written.run(makeUpdateSql(TOLM_MODE_NORMAL));
}

bool AdventureLicenseManager::writeRow() {
    // In a run the row that the save refused waits in memory with the rest of the run, whose next commit writes it
    // again: nothing is lost, so nothing is told.
    if (inDungeon())
        return saveCycle::keptOrLogged([this] { return commitDataToDB(); }, "the pass, until the run's next commit");
    return saveCycle::keptOrTold([this] { return commitDataToDB(); });
}

void AdventureLicenseManager::readRowBeforeFirstWrite() {
    if (!rowRead_) readSqlData(TOLM_MODE_NORMAL);
}

bool AdventureLicenseManager::readSqlData(TOLM_MODE) {
    rowRead_ = true;
    if (const std::optional<sql::Row> row = licenseTable().read()) {
        for (const auto& [column, value] : *row) caseKeyToAttr(column, value);
    }
    return true;
}

void AdventureLicenseManager::caseKeyToAttr(const std::string& key, const std::string& value) {
    if (key == "exp")
        exp = toInt(value);
    else if (key == "unlock")
        unlock = toInt(value);
    else if (key == "normalReward")
        normalReward = value;
    else if (key == "payReward")
        payReward = value;
    else if (key == "resetTime")
        resetTime = value;
    else if (key == "task")
        task = value;
    else if (key == "taskResetTime")
        taskResetTime = value;
}

bool AdventureLicenseManager::updateTable() {
    const bool made = initTable();
    ordinaryLicenseDatas.clear();
    advancedLicenseDatas.clear();
    licenseTaskDatas.clear();
    for (const Table entry : battlePassConfig) {
        const int level = toInt(entry.key());
        // The levels are numbered; a stray key ends the list where it stands.
        if (level < kFirstLevel || level > kLastLevel) break;
        const int exp = entry["battlePassExp"].asInt();
        if (auto record = levelRecord(level, exp, entry["ordinaryReward"])) ordinaryLicenseDatas.push_back(*record);
        if (auto record = levelRecord(level, exp, entry["advancedRewards"])) advancedLicenseDatas.push_back(*record);
    }
    return made;
}

void AdventureLicenseManager::updateAdventureData() {
    // Alone, a row that the save did not keep is told, and out of a run the town is read back; within an operation,
    // its commit answers for it. In a run memory stands as it is for the run's next commit, which a row read back
    // from the save would undo.
    if (writeRow() || !inDungeon()) readSqlData(TOLM_MODE_NORMAL);
    drawUpFromRow();
}

void AdventureLicenseManager::drawUpFromRow() {
    markReceived(ordinaryLicenseDatas, normalReward);
    markReceived(advancedLicenseDatas, payReward);

    if (task.empty()) {
        for (const Table entry : battlePassTaskConfig) {
            if (!task.empty()) task += ",";
            task += entry.key() + ";0;0";
        }
    }
    licenseTaskDatas.clear();
    for (const std::string& record : GameController::split(task, ",")) {
        const std::vector<std::string> parts = GameController::split(record, ";");
        if (parts.empty()) continue;
        const Table definition = battlePassTaskConfig[parts[0]];
        // A task that the configuration no longer has is kept in the text but not offered.
        if (!definition) continue;
        AdventureLicenseTaskData data;
        data.taskId = parts[0];
        data.degreeOfCompletion = parts.size() > 1 ? toInt(parts[1]) : 0;
        data.received = parts.size() > 2 && parts[2] == "1";
        data.num = definition["num"].asInt();
        data.battlePassExp = definition["battlePassExp"].asInt();
        data.des = definition["des"].asString();
        data.type = definition["type"].asInt();
        licenseTaskDatas.push_back(std::move(data));
    }
}

// Seasons and days

void AdventureLicenseManager::checkResetAdventureData(bool force) {
    const long long seasonEnd = toLong(resetTime), now = DataController::getNetworkTime();
    if (now > seasonEnd || force) {
        // Not asked for: one that the save did not keep leaves the old season, which the next check ends again.
        const bool kept = saveCycle::keptOrLogged([now] { return getInstance()->resetAdventureData(now); },
                                                  "a new season of the pass");
        if (!kept) {
            revertData();
            getInstance()->loadForTown(TOLM_MODE_NORMAL);
        }
        getInstance()->updateAdventureData();
    }
    getInstance()->updateTime(false);
}

void AdventureLicenseManager::updateTime(bool force) {
    const long long now = DataController::getNetworkTime(), lastReset = toLong(taskResetTime);
    if (!DataController::isAfterOneDayCross12PM(lastReset, now) && !force) return;
    task.clear();
    licenseTaskDatas.clear();
    taskResetTime = std::to_string(now);
    updateAdventureData();
}

bool AdventureLicenseManager::resetAdventureData(long long now) {
    initData();
    if (!dropTable()) return false;
    AdventureLicenseManager* fresh = getInstance();
    if (!fresh->updateTable()) return false;
    fresh->resetTime = std::to_string(now + fresh->battlePassDuration * kSecondsADay);
    fresh->taskResetTime = std::to_string(now);
    return fresh->commitDataToDB();
}

bool AdventureLicenseManager::dropTable() {
    // Memory is made new only with the save: a drop that failed costs the reset its commit.
    if (!sql::run(makeDropTableSql(TOLM_MODE_NORMAL, false))) return false;
    revertData();
    return true;
}

void AdventureLicenseManager::revertData() {
    clearState();
    discarded_ = true;
    rowRead_ = false;
}

void AdventureLicenseManager::setAdventureLicenseIsPay(int paid) {
    readRowBeforeFirstWrite();
    unlock = paid;
    notActedOn(writeRow(), "told");
}
