#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "roles/hero/HeroTypes.h"
#include "state/StoredManager.h"

namespace engine {
struct SkeletonData;
}

class EquipmentData;
class EquipmentSuitData;
class Hero;
class HeroData;
class RaceData;

/// The hero's stored record in the mode being played, and the attributes computed from it.
class HeroManager : public StoredManager {
public:
    using Statements = std::vector<std::string>;
    using SkeletonDataPtr = std::shared_ptr<const engine::SkeletonData>;

    static HeroManager* getInstance();
    HeroManager();
    ~HeroManager();

    // Tables and the run cycle (HeroManager.cpp).
    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    [[nodiscard]] bool dropTable();
    void switchToWriteToTemp(bool on) { isWriteToTemp = on; }
    void switchToWriteToDb(bool on) { isWriteToDb = on; }
    void readBaseData(TOLM_MODE mode, bool fromRunCopy);
    /// A hero read from the permanent tables is always whole.
    void readAllData(TOLM_MODE mode, bool fromRunCopy);
    void updateData(TOLM_MODE mode, bool fromRunCopy);
    void readOldData(TOLM_MODE mode, bool fromRunCopy);
    void readGameStatus(Hero* hero);
    /// The level of the hero stored in a save file of the data folder; 1 when it holds none or is not there.
    int getHeroLevel(const std::string& databaseFile);
    [[nodiscard]] bool updateAttrData(TOLM_MODE mode, bool toRunCopy);
    [[nodiscard]] bool updatePlusData(TOLM_MODE mode, bool toRunCopy);
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode);
    [[nodiscard]] bool transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    [[nodiscard]] bool cleanHeroSkill(TOLM_MODE mode);
    Statements makeUpdateAttrSql(TOLM_MODE mode, bool runCopy);
    Statements makeDeleteDataSql(TOLM_MODE mode, bool runCopy);
    Statements makeDropTableSql(TOLM_MODE mode, bool runCopy);

    // Attribute records (HeroAttributes.cpp, HeroManagerValues.cpp).
    /// The record of one level; null beyond the table.
    static HeroData* create(TOLM_MODE mode, int level);
    HeroData* getBaseData();
    HeroData* getPlusData();
    HeroData* getOldPlusData();
    /// The computed record, without buffs; null until it was first computed.
    HeroData* getAttrData() const { return attrData.get(); }
    /// Adds every source of attributes to `record`, with `trial` worn in place of the piece of its type.
    void calculationHeroData(HeroData* record, EquipmentData* trial);
    void calculationPetConvertToHeroData(HeroData* record);
    /// With `adjust`, HP and MP follow the new maxima.
    void refreshAttrData(bool adjust);
    std::vector<engine::RefPtr<EquipmentSuitData>> getTriggerSuitVec();

    // Values and level-ups (HeroManagerValues.cpp).
    [[nodiscard]] bool addNowHp(int amount);
    [[nodiscard]] bool addNowMp(int amount);
    [[nodiscard]] bool addNowExp(int amount);
    [[nodiscard]] bool addNowCoin(TOLM_MODE mode, int amount);
    [[nodiscard]] bool addAttr(HERO_ATTR_TYPE type, int amount);
    void refreshUpgrade(TOLM_MODE mode, bool quiet);

    // Looks (HeroManager.cpp, HeroManagerValues.cpp).
    void readModelData();
    [[nodiscard]] bool setModel(int eye, int helm, int mouth);
    [[nodiscard]] bool setModelEquipSwitch(bool shown);
    [[nodiscard]] bool updateModelData();
    SkeletonDataPtr getSideSkeletonData(RaceData* race);
    SkeletonDataPtr getWeaponSkeletonData();

    // The explorer hired for a run (HeroManager.cpp).
    void readTempExplorerData(TOLM_MODE mode, bool fromRunCopy);
    [[nodiscard]] bool updateExplorerData(TOLM_MODE mode, bool runCopy);
    [[nodiscard]] bool revertTempExplorerData(TOLM_MODE mode);

    // The crystal box (HeroManagerValues.cpp).
    /// The prices' table, read on first use and kept; a file that could not be read is tried again.
    engine::Table getOpenBoxDict();
    int getOpenBoxDiamond();

    void addTestSuits(const std::string& suits) { testSuits = suits; }

    int nowHp = 0;
    int nowMp = 0;
    int nowExp = 0;  ///< the total since level 1
    int nowLevel = 1;
    int levelStartExp = 0;

    // As they stood when the run began.
    int oldHp = 0;
    int oldMp = 0;
    int oldExp = 0;
    int oldGold = 0;
    int oldLevel = 1;

    int modelEye = 0;
    int modelHelm = 0;
    int modelMouth = 0;
    bool equipSwitch = true;

    bool wasExplorer = false;
    int explorerLevel = 1;
    int explorerDiamond = 0;
    int explorerHaveId = 0;
    int explorerGoodsId = 0;

    std::string testSuits;

    // Its steps of the save cycle
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { notActedOn(dropTable(), "transaction"); }
    // The town shows the normal mode's hero, whichever mode was played last.
    void loadForTown(TOLM_MODE) override { updateData(TOLM_MODE_NORMAL, false); }
    void loadForRun(TOLM_MODE mode, bool fromRunCopy) override { updateData(mode, fromRunCopy); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    bool enterRun(TOLM_MODE mode) override;
    bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    void leaveRun(TOLM_MODE mode) override;
    void carryHome(TOLM_MODE mode) override { notActedOn(transferData(mode, true, false), "transaction"); }

private:
    int maxHp();
    int maxMp();
    [[nodiscard]] bool saveValues();
    void celebrateLevelUp();

    bool isWriteToTemp = false;
    bool isWriteToDb = true;
    engine::RefPtr<HeroData> attrData;
    engine::RefPtr<HeroData> baseData;
    engine::RefPtr<HeroData> plusData;
    engine::RefPtr<HeroData> oldPlusData;
    SkeletonDataPtr sideSkeletonData;
    SkeletonDataPtr weaponSkeletonData;
    SkeletonDataPtr wolfWeaponSkeletonData;
    engine::Table openBoxDict;
};
