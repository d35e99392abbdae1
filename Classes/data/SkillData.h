#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "data/BaseData.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

/// The kind of a skill-tree entry: the tens name its branch.
enum class SKILL_TYPE {
    None = 0,
    RedAttribute = 10,
    RedActive = 11,
    RedPassive = 12,
    BlueAttribute = 20,
    BlueAssist = 21,
    BluePassive = 22,
};

/// A skill's values at its current level.
struct SkillAttr {
    int attribute1 = 0;
    int attribute2 = 0;
    int mpcost = 0;
    int now_mpcost = 0;  ///< after the hero's level, runes and cost reduction
};

class SkillData;
using SkillDataList = std::vector<engine::RefPtr<SkillData>>;

/// One hero skill.
class SkillData : public BaseData {
public:
    // Read from its definition (SkillData.cpp)

    /// At level 1. Null for an id that the skill table lacks.
    static SkillData* create(int id);
    static SkillDataList createAll();
    bool anaysis(int id);
    void anaysisOne(const engine::Table& entry);
    void anaysisLevel(int skillLevel);
    /// A skill that is not learned shows the values of level 1.
    void setLevel(int newLevel);

    // In play, with the hero and his runes, which the skills in play judge (data/SkillsView.h)

    void refreshMpCost();
    /// Whether the hero may use it from the item bar now.
    bool judgeUse() const;

    // Its texts

    const std::string& getIconName() const { return iconName_; }
    void setIconName(std::string text) { iconName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getSkillName() const { return skillName_; }
    void setSkillName(std::string text) { skillName_ = std::move(text); }  ///< The game never calls it.
    const std::string& getDis() const { return dis_; }
    void setDis(std::string text) { dis_ = std::move(text); }  ///< The game never calls it.

    // Its stored rows (SkillData.cpp)

    static sql::Statements makeInitSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDropSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// The stored rows: "skill_id" and "skill_level".
    static sql::Rows selectAll(TOLM_MODE mode, bool runCopy);
    sql::Statements makeSaveSql(TOLM_MODE mode, bool runCopy) const;
    /// The fields of the row, in the order of its columns.
    auto savedFields() const { return std::tie(skill_id, skill_level); }

    int skill_id = 0;
    int skill_level = 1;  ///< 0 while not learned
    SKILL_TYPE type = SKILL_TYPE::None;
    SKILL_TYPE require = SKILL_TYPE::None;  ///< the kind whose learned levels unlock this skill
    int requirepoint = 0;
    int minlv = 1;
    int maxlv = 1;
    int order = 0;
    SkillAttr skill_attr;
    int use_count = 0;  ///< kept by the hero's fighting code

private:
    std::string iconName_;
    std::string skillName_;
    std::string dis_;
};
