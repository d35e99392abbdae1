#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/BaseData.h"
#include "data/RunesList.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

/// A modifier of one hero skill, bought level by level and switched on or off.
class RunesData : public BaseData {
public:
    /// Null for an id that the rune table lacks.
    static RunesData* create(int id);
    /// Every rune that belongs to a skill, in table order.
    static RunesList createAll();
    bool anaysis(int id);
    void anaysisOne(const engine::Table& entry);
    void anaysisLevel(int runeLevel);
    /// A locked rune shows the values of level 1.
    void setLevel(int newLevel);
    /// Whether it is in effect; `force` stands in for its switch. Its skill decides too, as the skills in play judge
    /// it (data/SkillsView.h).
    bool judgeUse(bool force) const;

    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string text) { iconName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getRunesName() const { return runesName_; }
    void setRunesName(std::string text) { runesName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getDes() const { return des_; }
    void setDes(std::string text) { des_ = std::move(text); }  ///< The game never calls it.

    static sql::Statements makeInitSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDropSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// The stored rows: "runes_id", "runes_level" and "runes_judge_use".
    static sql::Rows selectAll(TOLM_MODE mode, bool runCopy);
    sql::Statements makeSaveSql(TOLM_MODE mode, bool runCopy) const;
    /// The fields of the row, in the order of its columns.
    auto savedFields() const { return std::tie(runes_id, runes_level, runes_judge_use); }

    int runes_id = 0;
    int runes_level = 0;  ///< 0 while locked
    int order = 0;
    int skill_id = 0;
    int unlock_price = 999;  ///< of the next level
    int heroeffect = 0;
    bool runes_judge_use = false;
    std::vector<int> value_type;  ///< effect codes
    std::vector<int> value;       ///< one for each code; 10000 is 1.0

private:
    void readLevel(const engine::Table& entry, int runeLevel);

    std::string iconName_;
    std::string runesName_;
    std::string des_;
};
