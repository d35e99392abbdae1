#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "managers/achievements/AdventureLicenseTaskData.h"
#include "state/StoredManager.h"

/// Posted after a change of the pass that an open pass screen must draw.
inline constexpr const char* ADVENTURE_LICENSE_LAYER_REFRESH = "ADVENTURE_LICENSE_LAYER_REFRESH";

/// The season pass: experience earned by daily tasks reaches levels, each of which pays once on the free track and,
/// once the pass is bought for the season, once on the paid track. A season ends after a configured number of days
/// and takes everything with it, the purchase included; the tasks start over every UTC day.
///
/// One row for the whole account, written after every change; it has no run copy.
class AdventureLicenseManager : public StoredManager {
public:
    using OnDone = std::function<void()>;

    static AdventureLicenseManager* getInstance();

    /// The pass, and the slot machine beside it, are offered once more floors than this are completed.
    static constexpr int kFloorsBeforeOffer = 30;
    static constexpr bool isOfferedAfter(int floorsCompleted) { return floorsCompleted > kFloorsBeforeOffer; }

    // The store (AdventureLicenseStore.cpp)

    /// Reloads the configuration and clears the state.
    void initData();
    [[nodiscard]] bool initTable();
    std::string makeInitSql(TOLM_MODE mode) const;    ///< The game never calls it.
    std::string makeDeleteSql(TOLM_MODE mode) const;  ///< The game never calls it.
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;
    sql::Statements makeDropTableSql(TOLM_MODE mode, bool temp) const;
    void switchToWriteToDb(bool on) { writeToDb = on; }  ///< The game never calls it.
    [[nodiscard]] bool commitDataToDB();
    bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& key, const std::string& value);
    /// Creates the table when missing and rebuilds both tracks from the configuration.
    [[nodiscard]] bool updateTable();
    /// Writes the row, reads it back, marks the levels taken and draws up the tasks.
    void updateAdventureData();
    /// Starts a new season when the current one is over, or when forced; then the daily check.
    void checkResetAdventureData(bool force);
    /// Starts the tasks over on a new UTC day, or when forced.
    void updateTime(bool force);
    /// Ends the season: the table goes with what it held, and the new season, to end `battlePassDuration` days after
    /// `now`, is written without tasks. Callers hold the transaction, which the drop and the row stand or fall with.
    [[nodiscard]] bool resetAdventureData(long long now);
    /// Memory is made new only once the table is gone; false when it could not be dropped.
    [[nodiscard]] bool dropTable();
    /// Forgets everything; the next `getInstance` answers a manager as new.
    void revertData();

    int getAdventureLicenseIsPay() const { return unlock; }
    /// Writes the row at once.
    void setAdventureLicenseIsPay(int paid);

    // Rewards and tasks (AdventureLicenseRewards.cpp)

    void receiveRewardByID(bool ordinary, int id, OnDone onDone = {});
    /// Everything due on both tracks, in one grant.
    void receiveAllRewards(OnDone onDone = {});
    /// What the paid track still holds, reached or not.
    std::string getUnlockRewardString() const;
    void taskCompletionReward(const AdventureLicenseTaskData* task, OnDone onDone = {});
    void addTaskDegreeOfCompletion(const AdventureLicenseTaskData* task, int amount, OnDone onDone = {});
    void addTaskDegreeOfCompletion(PassTaskType type, int amount, OnDone onDone = {});
    /// The task of that id as the list stands now; null when there is none.
    const AdventureLicenseTaskData* findTask(const std::string& taskId) const;
    /// Whether a reward or a finished task waits to be collected.
    bool displayableAdventureLicenseMark() const;

    engine::Table battlePassConfig;
    engine::Table battlePassTaskConfig;
    int battlePassDuration = 0;
    std::vector<AdventureLicenseData> ordinaryLicenseDatas;
    std::vector<AdventureLicenseData> advancedLicenseDatas;
    std::vector<AdventureLicenseTaskData> licenseTaskDatas;
    bool writeToDb = true;

    int exp = 0;
    int unlock = 0;
    std::string normalReward;
    std::string payReward;
    std::string resetTime;
    std::string task;
    std::string taskResetTime;

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeTables() override { notActedOn(updateTable(), "transaction"); }
    // Within the reset's transaction, whose commit answers for it.
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void loadForTown(TOLM_MODE mode) override {
        notActedOn(updateTable(), "loading");
        readSqlData(mode);
        drawUpFromRow();
    }
    bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }
    void forgetCache() override { revertData(); }

private:
    AdventureLicenseManager() { initData(); }

    void clearState();
    /// The row in a commit of its own, or the operation's under way; answers whether the save kept it.
    [[nodiscard]] bool writeRow();
    /// A manager as new has not read the row yet, and writing first would overwrite the player's pass.
    void readRowBeforeFirstWrite();
    /// Marks the levels that the row names as taken and draws up its tasks, filling a row without any with the
    /// configuration's; the tracks must be as `updateTable` rebuilt them.
    void drawUpFromRow();
    void rewriteTask(const std::string& taskId, const std::function<void(int& count, int& mark)>& change);
    void grant(const std::string& reward, std::string freeIds, std::string paidIds, OnDone onDone);

    bool discarded_ = false;
    bool rowRead_ = false;
};
