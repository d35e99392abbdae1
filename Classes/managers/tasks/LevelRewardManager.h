#pragma once

#include <string>
#include <vector>

#include "data/GoodsTypes.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "state/StoredManager.h"

/// One rung of a difficulty's ladder of target floors: a chest that is collected once.
class LevelRewardData : public engine::Ref {
public:
    static LevelRewardData* create() { return engine::make<LevelRewardData>(); }

    static std::string createSQL();
    std::string insertSQL() const;
    std::string updateSQL() const;
    /// Whether the chosen difficulty of the chosen mode has reached it, and it is not collected yet.
    bool canReceive() const;
    /// Marks it collected; the caller writes it.
    void receive();

    int rewardId = 0;  ///< difficulty x 10000 + its place on the ladder
    int difficulty = 1;
    int targetLevel = 1;
    std::string desc;
    engine::Table rewards;  ///< a list of maps from goods id to count; "101" is gold and "102" diamonds
    bool received = false;
};

/// The chests for reaching target floors of the normal mode, kept in the table "levelReward" in every mode.
class LevelRewardManager : public StoredManager {
public:
    static LevelRewardManager* getInstance();

    bool init();  ///< The game never calls it.
    /// Creates and fills the table when it is missing; answers whether the save kept what it wrote.
    [[nodiscard]] bool initTable();
    /// Adds the rungs that are new in the configuration, and the table itself to an older save that lacks it; answers
    /// whether the save kept them.
    [[nodiscard]] bool updateTable();
    void setUpFromDB();
    /// The uncollected rung with the lowest floor of a difficulty, or null.
    LevelRewardData* getData(int difficulty) const;
    /// Writes the rung's mark; within the caller's operation, whose commit answers for it too.
    [[nodiscard]] bool updateData(LevelRewardData* reward);
    /// What a rung gives: its gold, its diamonds and its goods, made golden as every granted reward is.
    struct Won {
        int gold = 0, diamonds = 0;
        GoodsList goods;
    };
    static Won rewardsOf(const LevelRewardData& reward);
    enum class [[nodiscard]] Collection{Collected, NotReached, BagFull, NotSaved, Held, Unreadable};
    /// Grants a reached rung's gold, diamonds and goods and marks it collected, in one commit. On a full bag, a commit
    /// that fails (NotSaved, or Held when another program held the save against it) or a save that cannot be read
    /// just now (which is told) nothing is granted nor marked.
    [[nodiscard]] Collection collect(LevelRewardData& reward);
    void sortDatas();
    [[nodiscard]] bool dropTable();

    // Its steps of the save cycle
    // Within the start-up's transaction of this manager, whose commit answers for it.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeTables() override { notActedOn(updateTable(), "transaction"); }
    // Within the reset's transaction, whose commit answers for it.
    void dropTables() override { notActedOn(dropTable(), "transaction"); }

    int maxLevel = 0;
    /// The game never calls it.
    const std::vector<engine::RefPtr<LevelRewardData>>& rewards() const { return rewards_; }

private:
    LevelRewardManager();
    /// Every rung of the configuration.
    std::vector<engine::RefPtr<LevelRewardData>> configuredRungs() const;

    engine::Table config_;
    std::vector<engine::RefPtr<LevelRewardData>> rewards_;
};
