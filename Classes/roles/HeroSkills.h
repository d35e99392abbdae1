#pragma once

#include <initializer_list>
#include <optional>
#include <vector>

#include "roles/BuffData.h"

class RunesData;
class SkillData;

/// The skills that have fighting rules, by their ids in the skill table.
enum HeroSkillId : int {
    kSkillDrain = 2001,
    kSkillHeal = 2002,
    kSkillThorns = 2003,
    kSkillElements = 2004,
    kSkillCounter = 2005,
    kSkillCombo = 2006,
    kSkillFervour = 2007,
    kSkillWeakness = 2008,
    kSkillSacrifice = 2009,
    kSkillEnergyBall = 2010,
    kSkillOpenWound = 2011,
    kSkillUnbalance = 2012,
    kSkillRage = 2013,
    kSkillBlast = 2014,
    kSkillHalve = 2015,
    kSkillSlay = 2016,
    kSkillPrecision = 2017,
    kSkillShield = 2018,
    kSkillTrapSense = 2021,
};

/// Null while the skill is not learned.
SkillData* learnedSkill(int skillId);

/// One line of a rune: a code that a skill's rule looks for, and a value in which 10000 is 1.0.
struct RuneEffect {
    enum Code : int {
        kDamagePerWound = 1011,
        kDamage = 1012,
        kDrainShare = 1013,
        kPower = 1021,
        kBuffFromMage = 1022,
        kBuffTimer = 1023,
        kDefenceOrBuffValue = 1024,
        kBuffId = 1025,
        kThornsFromAttack = 1031,
        kThornsFromDamage = 1032,
        kElementAttack = 1041,
        kElementAttackFromDefence = 1042,
        kElementDefence = 1043,
        kCounterFromDefence = 1051,
        kCounterUnprovoked = 1052,
        kOneMoreCombo = 1061,
        kSingleCombo = 1062,
        kChance = 1063,
        kComboBuffValue = 1064,
        kFervourBuffValue = 1072,
        kElementPenetration = 1081,
        kWeaknessFactor = 1082,
        kElementBonus = 1083,
        kSelfCost = 1091,
        kSacrificeBuffValue = 1092,
        kManaReturn = 1101,
        kCastSpeed = 1102,
        kNormalAttack = 1111,
        kWoundBurns = 1112,
        kWoundPoisons = 1113,
        kNoWound = 1114,
        kWoundBuffValue1 = 1115,
        kWoundBuffValue2 = 1116,
        kWoundBuffValue3 = 1117,
        kBuffStacks = 1121,
        kDodgeBuffValue1 = 1122,
        kDodgeBuffValue2 = 1123,
        kDamageFromMaxHp = 1131,
        kRageBuffValue = 1132,
        kDamageFromMaxMp = 1141,
        kFollowUpSkill = 1142,
        kBlastBuffValue = 1143,
        kHealLostHp = 1151,
        kRestoreLostMp = 1152,
        kSlayBuffValue = 1153,
        kCriticalFactor = 1171,
        kCriticalChance = 1172,
        kShieldedMage = 1181,
        kShieldBuffValue = 1182,
    };
    static constexpr int kOne = 10000;

    float fraction() const { return static_cast<float>(value) / kOne; }
    int percent() const { return value / (kOne / 100); }
    int whole() const { return value / kOne; }

    int code = 0;
    int value = 0;
};

/// The lines of one rune, or of all the runes in effect for a skill, in order.
class RuneEffects {
public:
    /// Empty for null.
    explicit RuneEffects(const RunesData* rune);
    static RuneEffects ofSkill(int skillId);
    static std::vector<RuneEffects> eachRuneOf(int skillId);

    auto begin() const { return effects_.begin(); }
    auto end() const { return effects_.end(); }
    bool has(RuneEffect::Code code) const { return last(code).code != 0; }
    float sum(RuneEffect::Code code) const;
    /// All zero when there is none.
    RuneEffect last(std::initializer_list<RuneEffect::Code> codes) const;
    RuneEffect last(RuneEffect::Code code) const { return last({code}); }
    /// Rolls the chance, raised by `bonus` ten-thousandths; false when none is listed.
    bool rollChance(int bonus = 0) const;

    /// Gives the hero the buff that is named, its value the size of the last of `valueCodes` in percent.
    /// False when none is named.
    bool grantBuff(std::initializer_list<RuneEffect::Code> valueCodes, BuffOverrides overrides = {}) const;

private:
    std::vector<RuneEffect> effects_;
};
