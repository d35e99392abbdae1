#pragma once

#include <string>

#include "data/BaseData.h"

/// A pet skill's values at its current level. What each of the five means is up to the code that casts it.
struct PetSkillAttr {
    int value1 = 0;
    int value2 = 0;
    int value3 = 0;
    int value4 = 0;
    int value5 = 0;
    int buffid_1 = 0;
    int buffid_2 = 0;
    int buffid_3 = 0;
    int unlocklevel = 0;
    int sound = 0;
    int skillcost = 0;  ///< in skill beans
};

/// One skill of one pet.
class PetSkillData : public BaseData {
public:
    static constexpr int kPassive = 0;
    static constexpr int kActive = 1;

    /// Never null: an unknown skill is logged and stays empty.
    static PetSkillData* create(int skillId);
    bool anaysis(int skillId);
    void anaysisOne();
    void anaysisLevel();
    /// At most `maxlevel`.
    void setLevel(int newLevel);
    /// Whether the pet at war may cast it now; the pets in play judge it (data/PetsInPlayView.h).
    bool judgeUse() const;  ///< The game never calls it.

    int skill_id = 0;
    int skill_level = 0;  ///< 0 while not learnt
    int type = kPassive;
    std::string icon;
    std::string name;
    std::string description;  ///< may hold "|value1" to "|value5"
    int maxlevel = 10;
    PetSkillAttr skill_attr;
};
