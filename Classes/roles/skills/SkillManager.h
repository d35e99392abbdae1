#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/Definitions.h"
#include "data/RunesData.h"
#include "data/SkillData.h"
#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

/// The hero's skill tree and runes in one mode, with the rules for learning them. It charges no currency.
class SkillManager : public StoredManager {
public:
    static SkillManager* getInstance();

    // Skills (SkillManager.cpp).

    SkillData* getSkillData(int id) const;
    /// The listed record, or else a fresh one from the table that is not listed.
    SkillData* createSkill(int id) const;
    /// The tier skills of the tree.
    SkillDataList getSkillVec() const;
    SkillDataList getAttrSkillVec() const;
    /// The summed levels of the skills of a type.
    int getLearnSkillAttrPoint(SKILL_TYPE type) const;
    bool judgeLearnSkillPoint() const { return freeSkillPoint > 0; }
    /// Whether the skill's prerequisite is met.
    bool judgeUnlockSkill(const SkillData* skill) const;
    /// Whether the skill is learned, or is unlocked in a tier that has no learned skill yet.
    bool judgeLearnSkill(const SkillData* skill) const;
    /// Whether the skill is an assist skill for the item bar.
    bool judegeAssetSkill(const SkillData* skill) const;

    void initSkillData();
    void refreshSkillAttrOrPoint();
    void refreshAllSkillMpCost();
    /// False when refused, and also when the new level stays in memory until the run's next commit.
    [[nodiscard]] bool upgradeSkill(TOLM_MODE mode, SkillData* skill);
    [[nodiscard]] bool resetLearnSkill(TOLM_MODE mode);

    // Runes (SkillManager.cpp).

    RunesData* getRunesData(int id) const;
    RunesList getRunesDataOfSkillId(int skillId) const;
    RunesList getOpenedRunesDataBySkillId(int skillId) const;
    RunesData* getSelectRunesDataBySkillId(int skillId) const;
    /// The runes that take effect: the chosen one, and those that buffs switch on.
    RunesList getTriggerRunesDataBySkillId(int skillId) const;

    void initRunesData();
    void useRunes(TOLM_MODE mode, const RunesData* rune, int skillId);
    void unlockRunes(TOLM_MODE mode, RunesData* rune);
    void upgradeRunes(TOLM_MODE mode, RunesData* rune);
    /// Locks every rune again and answers what they had cost.
    int resetLearnRunes(TOLM_MODE mode);

    // The configuration tables, each read on its first use and kept; the records read them here (SkillManager.cpp).

    const engine::Table& getSkillDict() { return kept(skillDict, definitions::skills); }
    const engine::Table& getSkillUpDict() { return kept(skillUpDict, definitions::skillLevels); }
    const engine::Table& getSkillEffectDict() { return kept(skillEffectDict, definitions::skillEffects); }
    const engine::Table& getRunesDict() { return kept(runesDict, definitions::runes); }

    // Saving (SkillSaves.cpp).

    void updateData(TOLM_MODE mode, bool fromTemp);
    void readSaveSkill(TOLM_MODE mode, bool fromTemp);
    void readSaveRunes(TOLM_MODE mode, bool fromTemp);
    [[nodiscard]] bool updateSaveSkill(TOLM_MODE mode, SkillData* skill, bool toTemp) const;
    [[nodiscard]] bool updateSaveRunes(TOLM_MODE mode, RunesData* rune, bool toTemp) const;
    [[nodiscard]] bool updateAllSaveSkill(TOLM_MODE mode, bool toTemp) const;
    [[nodiscard]] bool updateAllSaveRunes(TOLM_MODE mode, bool toTemp) const;
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode) const;
    [[nodiscard]] static bool transferData(TOLM_MODE mode, bool fromTemp, bool toTemp);
    [[nodiscard]] static bool initTable();
    [[nodiscard]] static bool updateTable() { return initTable(); }
    [[nodiscard]] static bool dropTable();
    void switchToWriteToTemp(bool on) { isWriteToTemp = on; }
    void switchToWriteToDb(bool on) { isWriteToDb = on; }
    /// Sets levels from a tester's text, "id:level;id:level", without saving them.
    void addTestSkills(const std::string& text);

    int freeSkillPoint = 0;
    SkillDataList skillVec;  ///< Every skill, in the tree's order.
    RunesList runesVec;
    bool isWriteToTemp = false;
    bool isWriteToDb = true;  ///< While clear, single changes wait for `commitDataToDB`.
    // The four tables once read; null until then.
    engine::Table skillDict;
    engine::Table skillUpDict;
    engine::Table skillEffectDict;
    engine::Table runesDict;

    // Its steps of the save cycle
    // The start-up, the reset and the hand-over home each hold a transaction whose commit answers for these.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    // The town shows the normal mode's hero, whichever mode was played last.
    void loadForTown(TOLM_MODE) override { updateData(TOLM_MODE_NORMAL, false); }
    void loadForRun(TOLM_MODE mode, bool fromRunCopy) override { updateData(mode, fromRunCopy); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    bool enterRun(TOLM_MODE mode) override { return transferData(mode, false, true); }
    bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    void carryHome(TOLM_MODE mode) override { notActedOn(transferData(mode, true, false), "transaction"); }

private:
    SkillManager() = default;

    engine::Table& kept(engine::Table& dict, engine::Table (*load)());

    /// The tables' generation that the kept ones belong to: a test that puts others in place has them read again.
    std::uint64_t dictsGeneration_ = engine::Table::generation();
};
