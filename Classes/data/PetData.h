#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/BaseData.h"
#include "data/PetSkillData.h"
#include "foundation/GameModes.h"
#include "foundation/Sql.h"

/// What a pet has beyond its attribute block, at the values of a new one.
struct PetState {
    // `now_act_status`
    static constexpr int kResting = 0;
    static constexpr int kExploring = 1;
    static constexpr int kAtWar = 2;

    // From the definition
    int id = 0;
    std::string name;  ///< a text id
    std::string spine;
    std::string icon;
    int skillenergy = 1;  ///< the most skill beans it holds
    int atk_type = 1;

    // From the level
    float hp_base = 0;
    float def_base = 0;
    float max_atk_base = 0;
    float min_atk_base = 0;

    int skill_one_level = 1;
    int skill_two_level = 0;
    int skill_three_level = 0;
    int skill_four_level = 1;
    int skill_five_level = 1;
    int now_level = 1;
    float now_hp = 0;
    int now_atk = 0;
    int now_mp = 0;
    int now_exp = 0;
    int now_skillbean = 0;
    int now_act_status = kResting;
    std::string pet_skin_ids;  ///< the owned skins, joined by "_"
    std::string pet_using_skin_id = "normal";
    int pet_explore_number = 0;
};

class PetData;
using PetDataList = std::vector<engine::RefPtr<PetData>>;
using PetSkillList = std::vector<engine::RefPtr<PetSkillData>>;

/// One pet, owned or only defined. Pets are shared by all modes, so no mode argument changes a result.
class PetData : public BaseData, public PetState {
public:
    /// What a level without an entry needs: no pet ever gets there.
    static constexpr int kUnreachableExp = 1410065408;

    static PetData* create();
    /// Leaves the skills alone.
    void resetData() override;

    // Definitions. A null `pet` asks for a new record.

    static engine::Table getPetData(TOLM_MODE mode);  ///< The game never calls it.
    static engine::Table getPetLevelExp();
    static PetData* analysisPet(const engine::Table& entry, PetData* pet, int petId);
    static PetData* analysisPetID(TOLM_MODE mode, PetData* pet, int petId);
    static PetData* analysisPetID(TOLM_MODE mode, int petId);
    static std::map<std::string, engine::RefPtr<PetData>> analysisAllPet(TOLM_MODE mode);  ///< The game never calls it.
    static int getPetPerform(TOLM_MODE mode, int petId);
    static int getMaxExpByLevel(int petLevel, bool reload = false);
    /// Builds the skills anew from the definition.
    PetSkillList createAll(int petId);
    void updateDataByLevel(int petLevel);
    /// Gives the skills the five levels that the record holds.
    void applySkillLevels();

    // Fighting values

    /// Adds the bonus of its passive skills, and has the hero sum his attributes again.
    void updatePetSkillResult();
    void initOnePetData(const PetData* other);
    void addOnePetNowData(const PetData* other);
    void addOnePetData(const PetData* other);
    void initNowData();

    // Skins

    void addSkinID(const std::string& skin);
    std::vector<std::string> getSkinIDVector() const;  ///< empty parts left out
    void setSkin(const std::string& skin);

    // The pet table

    static std::string makeInitSql(TOLM_MODE mode, bool runCopy);
    /// The game never calls it.
    static std::string makeDropSql(TOLM_MODE mode, bool runCopy);  ///< empty: pets outlive a reset
    /// Adds to an older table and its run copy the columns that they lack.
    [[nodiscard]] static bool upgradeTables();
    static std::string makeDeleteAllDataSql(TOLM_MODE mode, bool runCopy);  ///< The game never calls it.
    static std::string makeDeleteSql(TOLM_MODE mode, bool runCopy, int petId);
    static sql::Statements makeTransferSql(TOLM_MODE mode, bool fromRunCopy, bool toRunCopy);
    /// False when the table cannot be read.
    static bool readSqlAllData(TOLM_MODE mode, bool runCopy, PetDataList& out);
    sql::Statements makeUpdateSql(TOLM_MODE mode, bool runCopy) const;
    /// What `makeUpdateSql` stores of the pet: the same makes the same statements.
    struct Saved {
        float hp = 0;
        std::string skins;
        std::string usingSkin;
        std::vector<int> numbers;

        bool operator==(const Saved&) const = default;
    };
    Saved saved() const;
    /// Whether `saved` would give `kept`, told without making it.
    bool isSavedAs(const Saved& kept) const;
    void caseKeyToAttr(std::string_view column, std::string_view text);

    PetSkillList skills;
};
