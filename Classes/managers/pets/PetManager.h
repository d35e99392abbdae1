#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/GameModes.h"
#include "state/StoredManager.h"

class Pet;

/// The pets that the player owns, one of which may be at war beside the hero.
class PetManager : public StoredManager {
public:
    static PetManager* getInstance();

    // Tables and the run cycle

    void initTable();
    void updateTable();
    void dropTable();
    void loadAllPetFromSql(bool runCopy);
    void commitDataToDB(TOLM_MODE mode);
    void transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    void switchToWriteToTemp(bool on);
    void switchToWriteToDb(bool on);

    // The pets

    int getMyPetCount() const;
    std::vector<engine::RefPtr<Pet>> getPetList() const;
    Pet* getPetByPetID(int petId) const;
    Pet* getGotoWarPet() const;
    /// A new pet for the screens to show; null when none is owned.
    Pet* getUIShowPet();
    void setUIShowPetId(int petId);
    /// Grants a pet that is not owned yet, with its show.
    void addPetAndView(int petId, bool inDungeon);

    /// Following is switched on and a pet is at war.
    bool isFollow() const;
    void setFollow(bool follow);
    void clearFollowData();

    engine::Table petListConfig = engine::Table::load("petList.plist");
    engine::Table petExpConfig = engine::Table::load("petExp.plist");
    engine::Table petSkillConfig = engine::Table::load("petSkill.plist");

    // Its steps of the save cycle
    void createTables() override { initTable(); }
    void upgradeTables() override { updateTable(); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    void enterRun(TOLM_MODE mode) override { transferData(mode, false, true); }
    void commitToSave(TOLM_MODE mode) override { commitDataToDB(mode); }
    void carryHome(TOLM_MODE mode) override { transferData(mode, true, false); }
};
