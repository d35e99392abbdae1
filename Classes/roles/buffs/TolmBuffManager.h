#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/Answers.h"
#include "roles/BuffData.h"
#include "roles/buffs/BuffTotals.h"
#include "state/StoredManager.h"

class BuffRow;
class EquipmentSuitData;
class PetSkillData;

/// The one store of the hero's buffs and of those on the monster in battle. Every combat value reads its totals.
class TolmBuffManager : public HeroBuffTotals, public BattleCounters, public MonsterBuffTotals, public StoredManager {
public:
    enum BuffLayerType : int { kAddIcon = 0, kRefreshIcon = 1, kRemoveIcon = 2 };

    static TolmBuffManager* getInstance();
    // The hero's limits come from his record and the store's additions, because buffs are summed before any hero
    // stands on a screen.
    static int heroMaxHp();
    static int heroMaxMp();

    // Granting and removing the hero's buffs (TolmBuffManager.cpp).

    /// Grants the record, or without one the table's row of that id. A held buff stacks or is replaced.
    void addBuff(int id, BuffPtr record = nullptr);
    void addBuff(const BuffPtr& record) { addBuff(0, record); }
    /// Removes the first buff with that id or that first target code; an argument of 0 matches nothing.
    void removeBuff(int id, int type = BuffData::kNoTarget);
    BuffData* getBuffDataByBuffId(int id) const;
    /// The held targets of one code, in order.
    std::vector<HeldTarget> heroTargets(BuffData::TolmBuffType code) const { return targetsOf(heroBuffs, code); }

    // Resetting and saving (TolmBuffManager.cpp).

    void initAttributes();
    void initMonsterAttributes();
    void initSpecialAttributes();
    /// For the end of the dungeon scene.
    void initDataAndBuffLayer();
    [[nodiscard]] bool commitDataToDB();
    void readOldData();
    void generateMapFromDB() { readOldData(); }
    /// Discards the run's buffs; only the lasting ones come back, and are written in place of the others. Answers
    /// whether the writes held.
    [[nodiscard]] bool revertTempEventData();
    /// What the store holds. A run's buffs wait in memory for the run's commit, so an operation of a run that the save
    /// did not keep puts back what the store held before it.
    struct Held {
        BuffList hero, heroDuration, monster;
        HeroBuffTotals heroTotals;
        BattleCounters counters;
        MonsterBuffTotals monsterTotals;
    };
    Held held() const;
    void putBack(const Held& before);
    [[nodiscard]] static bool dropTable();
    static std::vector<std::string> makeDropTableSql();
    static std::vector<std::string> makeDeleteDataSql();

    // Lasting sources: each takes its buffs out and grants what the source gives now (BuffSources.cpp,
    // MusicianBuffs.cpp). Those that answer say whether the save took the change: an operation that stores its source
    // reads it in its commit; elsewhere the buffs are drawn from their sources again at the next load. Out of a run a
    // change is written at once, unless the save already holds the buffs as they are now, as at each load of the
    // town; in a run it waits for the run's commit.

    [[nodiscard]] bool refreshFashionBuff();
    [[nodiscard]] bool refreshHomeBuff();
    [[nodiscard]] bool refreshRaceBuff();
    [[nodiscard]] bool removeRaceBuff();
    [[nodiscard]] bool refreshCardBuff();
    void refreshEquipSuitBuff();
    /// The game never calls it.
    void refreshEquipSuitBuffTest(const std::vector<engine::RefPtr<EquipmentSuitData>>& suits);
    void addPetGiveHeroBuff(PetSkillData* skill);
    /// In memory alone: the war pet's buffs are drawn again after it at each computation of the hero, and the next
    /// write of the store keeps them as they are then.
    void removePetGiveHeroBuff();

    // Icons and effect animations (BuffDisplay.cpp).

    /// The icon row of the current scene, if it has one.
    BuffRow* getBuffLayer();
    /// Also takes the buff's effect off the hero.
    void updateBuffLayerIcon(BuffLayerType action, BuffData* buff);
    void updateMonsterBuffLayerIcon(BuffLayerType action, BuffData* buff);
    static void buffEffectShow(BuffData* buff, bool onMonster);
    static void removeBuffEffectShow(BuffData* buff, bool onMonster);

    // Totals, and the queries that stand in for one (BuffSummation.cpp).

    void updateBuffAttribute(bool refillShields);
    /// Recomputes `moveTime` alone, which depends on the HP lost.
    void updateBuffAttributeOfMoveTime();
    int getBuffValue(BuffData::TolmBuffType code, BuffData::TolmBuffTimeType timer) const;
    static int settlementBuffValue(int value, int stacks);  ///< The game never calls it.
    /// The hero's lost HP in whole percent.
    static int getBloodAndSpeedNum(BuffData* buff = nullptr);
    /// The extra damage share that gold buys; `AtkDeductionOfGold` pays for one hit.
    float getBuffDamageAdditionOne() const;
    void AtkDeductionOfGold() const;
    float getCounterAttackPhysicsAddition() const;
    int getSplittingSuperpositionNumber() const;
    std::vector<float> getHeroDamageDiscountBuffDataAttriVector() const;
    bool wasHeroDamageDiscountBuff() const;
    void addLoseMp(int amount) { loseMp += amount; }

    // Timers, and healing and damage over time (BuffTimers.cpp).

    void updateBuffDatas(BuffData::TolmBuffTimeType type);
    void clearLocalFloorTypeBuffData();
    /// Counts the confusion buffs down by a step, or ends them.
    void updateReverseData(bool clear);
    void updateBuffCD(float dt);
    void updateHeroDurationBuffData(float dt);
    void clearHeroDurationBuffData();
    void triggerHeroHotBuff(BuffData* buff);
    void triggerObjectOneStep();
    void triggerObjectOneBattle();

    // The monster in battle (MonsterBuffs.cpp).

    void addBuffForMonster(int id, BuffPtr record = nullptr);
    void removeMonsterBuff(int id);
    void updateMonsterBuffAttribute(bool unused = false);
    void clearMonsterAllBuffData();
    void clearMonsterDurationBuffData();  ///< The game never calls it.
    void updateMonsterDurationBuffData(float dt);
    void triggerMonsterHotBuff(BuffData* buff);
    /// The wound tear: everything that hurts the monster over time ticks once more.
    void triggerMonsterHotBuffAndSkillDot();
    int getMonsterFireDotNumber() const;
    int getMonsterBleedingDotNumber() const;
    int getMonsterPoisonDotNumber() const;
    int getMonsterCorrosionDotNumber() const;

    // Chances rolled at moments of a fight (BuffRolls.cpp). The shares are of the hero's attack, 0 for none.

    static void setBuffDataCD(BuffData* buff);
    void heroTriggerOneHurt();
    float getExtraAtk() const;
    float getReturnFireAtk();
    float immortalBirdsSuit();
    float numberPoisonHurt();
    bool canResurrection(bool consume);

    // Shields (BuffRolls.cpp).

    /// Keeps the shield animations, and the suit buffs that need a shield, in step with the pools.
    void updateBuffHeroTrigger();
    bool haveShield() const;
    void addShieldBroughtBuff();

    // The musician pet (MusicianBuffs.cpp).

    void triggerPetMusicianSkillOne();
    /// The HP to heal when the musician's shield breaks.
    int triggerPetMusicianSkillOneShatteredShield() const;
    void preTimeTriggerMonsterBuff();
    void triggerPetMusicianForSkillThree();
    void triggerPetMusicianForSkillFive();

    BuffList heroBuffs;
    BuffList heroDurationBuffs;  ///< Those of `heroBuffs` that are timed in seconds.
    BuffList monsterBuffs;

    // Its steps of the save cycle
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    void resumeRun(TOLM_MODE) override { generateMapFromDB(); }
    void writeThrough(bool on) override { writesThrough = on; }
    bool commitToSave(TOLM_MODE) override { return commitDataToDB(); }
    void carryHome(TOLM_MODE) override { notActedOn(revertTempEventData(), "transaction"); }
    void forgetCache() override { forget(); }

private:
    TolmBuffManager() = default;

    /// Empties the store in memory alone.
    void forget();
    void hold(const BuffPtr& buff);
    /// Takes the buffs out of both lists and leaves their icons and effects alone.
    void drop(const BuffList& buffs);
    /// As `drop`, with icons and effects, and re-sums when there were any.
    void expire(const BuffList& buffs);
    void dropFromMonster(const BuffList& buffs);
    void resumBothSides();
    BuffList heroBuffsWhere(const std::function<bool(BuffData&)>& test) const;

    /// These answer whether they changed anything.
    bool dropSource(BuffData::Source source);
    bool regrant(BuffData::Source source, const BuffList& grants);
    bool settleSourceChange(bool changed);
    /// Whether the save holds the hero's buffs as they are, in any order.
    bool savedAsHeld() const;

    /// The speed that a buff gives for the HP lost; its icon shows only while there is any.
    int speedFromLostHp(BuffData& buff, const BuffData::Target& target);
    void changeHpAndMpByPercent(BuffData::TolmBuffTimeType timer) const;

    engine::RefPtr<BuffRow> buffLayer;
    bool writesThrough = true;
};
