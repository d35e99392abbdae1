#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Answers.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"
#include "roles/pets/PetEvents.h"
#include "state/StoredManager.h"

class Pet;
class PetData;
class PetSkillData;
class EquipmentData;

/// The pets that the player owns, one of which may be at war beside the hero. Pets serve every mode alike, so the
/// mode arguments are only there for the run cycle's sake.
class PetManager : public StoredManager {
public:
    static PetManager* getInstance();

    // Tables and the run cycle

    [[nodiscard]] bool initTable();
    [[nodiscard]] bool updateTable();
    static sql::Statements makeDropTableSql(TOLM_MODE mode, bool runCopy);
    /// A game reset: both tables go, and the next `getInstance` starts afresh.
    void dropTable();
    /// False, with the owned pets kept as they were, when the table cannot be read.
    bool loadAllPetFromSql(bool runCopy);
    [[nodiscard]] bool commitDataToDB(TOLM_MODE mode);
    /// Skill beans are spent within one run: every transfer sets them to 0.
    [[nodiscard]] bool transferData(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    void switchToWriteToTemp(bool on);
    void switchToWriteToDb(bool on);
    /// Writes nothing, and answers true, while writes wait for a commit, unless forced.
    [[nodiscard]] bool updateAttrData(int petId, bool runCopy, bool force);
    [[nodiscard]] bool updateAttrData(int petId, bool force);
    [[nodiscard]] bool savePetToSql(Pet* pet);

    // The pets

    int getMyPetCount() const;
    Pet* getPetByIndex(int index) const;  ///< The game never calls it.
    Pet* getPetByPetID(int petId) const;
    std::vector<engine::RefPtr<Pet>> getPetList() const;
    Pet* getGotoWarPet() const;
    /// Sends a resting pet to war, calling back any other; a pet at war or away comes back to rest. With `save` the
    /// pets that changed are written, and the answer is whether those writes held.
    [[nodiscard]] bool setGotoWarPet(Pet* pet, bool save);
    int getUIShowPetId() const { return uiShowPetId_; }  ///< The game never calls it.
    void setUIShowPetId(int petId) { uiShowPetId_ = petId; }
    /// A new pet for the screens, sharing the record of the shown pet, or of the first; without a record when none
    /// is owned. Its views are the caller's.
    Pet* getUIShowPet();

    /// A level-1 pet that is not owned yet; null for an id without a definition.
    Pet* createPet(int petId);
    /// Adds the pet, and with the first one the pets' switch and its banner. Answers whether the writes held.
    [[nodiscard]] bool addPetToList(Pet* pet);
    /// Grants a pet that is not owned yet, with its show. The first pet goes to war at once. Answers whether the save
    /// kept it, or true for one owned already.
    [[nodiscard]] bool addPetAndView(int petId, bool inDungeon);
    /// What `addPetAndView` stores, without a show, for an operation that keeps more in the same commit: the pet, the
    /// pets' switch with the first one, and the first at war. Answers whether the writes held.
    [[nodiscard]] bool keepNewPet(int petId);
    /// What the player sees of a pet that `keepNewPet` kept: the pets' banner for the first one, then the pet.
    void showNewPet(int petId, bool first);

    /// Following is switched on and a pet is at war.
    bool isFollow() const;
    void setFollow(bool follow) { follow_ = follow; }
    void clearFollowData();

    // Growth (PetSkillRaise.cpp)

    /// `NotSaved`: the save could not keep it; `Held`: another program held the save as it was kept.
    enum class [[nodiscard]] SkillRaise{Raised, TooFewBooks, NotSaved, Held, NoSkill, Unreadable};
    /// Unlocks or raises one of the pet's skills by a level for `cost` pet books of `mode`. The books, the level and
    /// the pet's record go in one commit; unless it answers Raised, nothing has changed, in memory or in the save.
    [[nodiscard]] SkillRaise raiseSkill(Pet* pet, PetSkillData* skill, int cost, TOLM_MODE mode);

    // Skins of "petfashion.plist" (PetSkins.cpp)

    /// The default look among the skins inside a pet's skeleton.
    static constexpr char kDefaultSkin[] = "normal";
    enum class SkinWay { None, ByItem, ByItemOrAchievement };
    struct SkinOffer {
        SkinWay way = SkinWay::None;
        bool open = false;  ///< its item is in the bag, or the achievement that stands for it is complete
    };
    /// How a skin that a pet lacks is unlocked; a skin of another cost type, or the default look, is not.
    static SkinOffer skinOffer(const std::string& skinId);
    /// `NotSaved`: the save could not keep it; `Held`: another program held the save as it was kept.
    enum class [[nodiscard]] SkinChange{Done, Closed, NotSaved, Held, Unreadable};
    /// Adds the skin to the pet's own, using up an item that unlocks it when the bag holds one. The item, the skin and
    /// the pet's record go in one commit; unless it answers Done, nothing has changed, in memory or in the save.
    [[nodiscard]] SkinChange unlockSkin(Pet* pet, const std::string& skinId);
    /// The pet wears its default look or a skin of its own, by the skin's name inside its skeleton; unless it answers
    /// Done, it wears what it wore.
    [[nodiscard]] SkinChange wearSkin(Pet* pet, const std::string& skinName);

    // Attributes

    void refreshAttrData(Pet* pet, bool unused = false);
    /// What the pet's definition at its level, its running values and its worn equipment come to; `trial` stands in
    /// for the worn piece of its slot, as if it were worn.
    void calculationPetData(int petId, PetData* target, EquipmentData* trial, bool init);
    /// For developers: pet 101 at war.
    void test();  ///< The game never calls it.

    engine::Table petListConfig = engine::Table::load("petList.plist");
    engine::Table petExpConfig = engine::Table::load("petExp.plist");
    engine::Table petSkillConfig = engine::Table::load("petSkill.plist");

    // Its steps of the save cycle
    // The start-up holds a transaction around each manager's tables, and the hand-over home one around the carry.
    void createTables() override { notActedOn(initTable(), "transaction"); }
    void upgradeSchema() override { notActedOn(updateTable(), "transaction"); }
    void dropTables() override { dropTable(); }
    void loadForTown(TOLM_MODE) override { loadAllPetFromSql(false); }
    void useRunTables(bool on) override { switchToWriteToTemp(on); }
    void writeThrough(bool on) override { switchToWriteToDb(on); }
    bool enterRun(TOLM_MODE mode) override { return transferData(mode, false, true); }
    bool commitToSave(TOLM_MODE mode) override { return commitDataToDB(mode); }
    void carryHome(TOLM_MODE mode) override { notActedOn(transferData(mode, true, false), "transaction"); }

private:
    /// The pet in the list and its row, and the pets' switch on; answers whether the writes held.
    [[nodiscard]] bool listPet(Pet* pet);
    /// The banner of the pets' feature, shown once the first pet is kept.
    static void announcePets();

    std::vector<engine::RefPtr<Pet>> pets_;
    int uiShowPetId_ = -1;
    bool writeToTemp_ = false;
    bool writeToDb_ = true;
    bool follow_ = true;
};
