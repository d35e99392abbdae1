#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "state/StoredManager.h"

inline constexpr const char* EXPLORER_SUPPLY_LAYER_REFRESH = "EXPLORER_SUPPLY_LAYER_REFRESH";

inline constexpr const char* COL_NAME_ADVENTURER_SUPPLY_IS_PAY = "COL_NAME_ADVENTURER_SUPPLY_IS_PAY";
inline constexpr const char* COL_NAME_ADVENTURER_SUPPLY_TIME = "COL_NAME_ADVENTURER_SUPPLY_TIME";
inline constexpr const char* COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD = "COL_NAME_ADVENTURER_SUPPLY_REWARD_RECORD";

/// One milestone of the explorer supply: reach a floor of a difficulty of the normal mode, and take its reward once.
class SupplyDataRef : public engine::Ref {
public:
    /// A row of the configuration table, marked taken when `record` holds its id.
    static SupplyDataRef* create(int id, const std::string& record);
    bool init(int id, const std::string& record);

    /// Taken when it can be reached and has not been taken.
    bool claimable() const { return reachable && !received; }

    int id = 0;
    bool received = false;
    bool reachable = false;
    int bestFloor = 0;
    int layer = 999;
    int difficulty = 0;
    std::string describe;
    int diamonds = 0;
    int itemId1 = 0;
    int itemCount1 = 0;
    int itemId2 = 0;
    int itemCount2 = 0;
};

/// The explorer supply: bought once, it pays a reward for each milestone reached. Its one row is shared by every mode
/// and run and is written at once on each change, so that what was paid or taken is never lost with a run.
class ExploreSupplyManager : public StoredManager {
public:
    static ExploreSupplyManager* getInstance();

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    void dropTable();
    /// Reads the row into memory and answers whether the save could be read; when not, memory keeps the row as the
    /// save last told it.
    [[nodiscard]] bool readSqlData(TOLM_MODE mode);
    void caseKeyToAttr(const std::string& column, const std::string& value);
    std::string makeInitSql(TOLM_MODE mode) const;
    std::string makeDeleteSql(TOLM_MODE mode) const;  ///< The game never calls it.
    sql::Statements makeUpdateSql(TOLM_MODE mode) const;
    sql::Statements makeDropTableSql(TOLM_MODE mode, bool temp) const;
    void switchToWriteToDb(bool on) { writeToDb = on; }
    void revertData();
    void updateExploreSupplyData();  ///< The game never calls it.

    int getAdventurerIsPay() const { return adventurerIsPay; }
    [[nodiscard]] bool setAdventurerIsPay(int paid);
    /// When the offer ends, in decimal seconds of the server's clock; empty until it has begun.
    std::string getAdventurerCountdown() const { return adventurerCountdown; }
    [[nodiscard]] bool setAdventurerCountdown(const std::string& endTime);
    /// The ids of the rows taken, joined by "_" in the order they were taken.
    std::string getAdventurerRewardRecord() const { return adventurerRewardRecord; }
    [[nodiscard]] bool setAdventurerRewardRecord(const std::string& record);

    void refreshESVector();
    void eSVectorSort();
    void refreshESVectorAndSort();
    /// Whether some row can be taken.
    bool isThereAReward();
    /// Whether nothing is left to take, as when there are no rows.
    bool rewardIsOver();
    void setIsReceive(int id);
    /// Grants a reachable row's reward and marks the row as taken in one commit; `onTaken` follows once the save kept
    /// both, or the mark alone when the player let the reward go for want of room. What the save refused is told.
    void takeRow(int id, std::function<void()> onTaken);

    /// The rows in the order the screen shows them.
    const std::vector<engine::RefPtr<SupplyDataRef>>& rows() const { return esVector; }
    /// The configuration table.
    const engine::Table& config() const { return supplyConfig; }

    // Its steps of the save cycle
    // The start-up's transaction around each manager's step answers for these.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE mode) override { notActedOn(readSqlData(mode), "loading"); }
    void loadForRun(TOLM_MODE mode, bool) override { notActedOn(readSqlData(mode), "loading"); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void forgetCache() override { revertData(); }

private:
    ExploreSupplyManager();
    [[nodiscard]] bool writeRow() const;

    int adventurerIsPay = 0;
    std::string adventurerCountdown;
    std::string adventurerRewardRecord;
    bool writeToDb = true;
    engine::Table supplyConfig;
    std::vector<engine::RefPtr<SupplyDataRef>> esVector;
};

/// The reward text of a row, as the reward service takes it: diamonds first, then the goods.
std::string supplyRewardText(const SupplyDataRef& row);
/// Whether the record of taken rows holds an id.
bool supplyRecordHolds(const std::string& record, int id);
/// The record with one more id taken.
std::string supplyRecordWith(const std::string& record, int id);
