#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/WholeRange.h"

class BuffData;

/// The store owns its records. They are shared so that one outlives its removal while a rule still walks over it.
using BuffPtr = std::shared_ptr<BuffData>;
using BuffList = std::vector<BuffPtr>;

/// Float totals count as zero, and cool-downs as over, at or below this.
inline constexpr float kBuffEpsilon = std::numeric_limits<float>::epsilon();

/// What a skill, suit or race changes in the row of a buff that it grants. Values replace those of the first target.
struct BuffOverrides {
    std::optional<int> value{};
    std::optional<int> value2{};
    std::optional<int> value3{};
    std::optional<int> timerValue{};
    std::optional<int> stackingTime{};

    /// The three values, of which a zero keeps the table's.
    static BuffOverrides nonZero(int value, int value2, int value3);
};

/// One effect held by the hero or by the monster in battle, filled from its row of a buff table.
class BuffData {
public:
    /// Target codes: what a buff changes. The five codes of an element family run fire, water, wood, light, dark.
    enum TolmBuffType : int {
        kNoTarget = 0,
        kHpPercentPerCount = 11,
        kMpPercentPerCount = 12,
        kHpPerSecond = 17,
        kMoveSpeed = 21,
        kConfusion = 23,
        kExpPercent = 31,
        kCoinPercent = 32,
        kLuck = 33,
        kAttackSpeed = 46,
        kHealing = 47,
        kSkillDamage = 48,
        kCastSpeed = 49,
        kAttackPercent = 51,
        kDefencePercent = 52,
        kMagePercent = 53,
        kCrit = 54,
        kDodge = 55,
        kPenetratePercent = 56,
        kReplyHpPercent = 57,
        kReplyMpPercent = 58,
        kFireAttackPercent = 59,
        kWaterAttackPercent = 60,
        kWoodAttackPercent = 61,
        kLightAttackPercent = 62,
        kDarkAttackPercent = 63,
        kFireDefencePercent = 64,
        kWaterDefencePercent = 65,
        kWoodDefencePercent = 66,
        kLightDefencePercent = 67,
        kDarkDefencePercent = 68,
        kElementAttacksPercent = 69,
        kElementDefencesPercent = 70,
        kMaxHpPercent = 71,
        kMaxMpPercent = 72,
        kDamageDiscount = 76,
        kDamage = 80,
        kFlatAttack = 81,
        kFlatDefence = 82,
        kFlatLightAttack = 83,
        kFlatWaterAttack = 84,
        kFlatPenetrate = 85,
        kFlatMage = 86,
        kFlatReplyHp = 87,
        kFlatReplyMp = 88,
        kFlatFireAttack = 89,
        kFlatWoodAttack = 90,
        kFlatDarkAttack = 91,
        kFlatFireDefence = 92,
        kFlatWaterDefence = 93,
        kFlatWoodDefence = 94,
        kFlatLightDefence = 95,
        kFlatDarkDefence = 96,
        kSpeedFromLostHp = 101,
        kExtraSuitPiece = 103,
        kSkillShieldBonus = 104,
        kMoveSpeedTwo = 105,
        kGoldForDamage = 106,
        kSplittingStacks = 107,
        kExtraHit = 108,
        kResurrection = 109,
        kFireSword = 110,
        kDamageToBurning = 111,
        kWoundTear = 112,
        kDebuffOnHit = 113,
        kDamagePerBleed = 114,
        kExtraRune = 115,
        kCritPerPoison = 116,
        kPoisonBurst = 117,
        kElementHitDamage = 118,
        kSingleElementRestrain = 119,
        kStrongestElementPercent = 120,
        kElementDefenceIgnore = 121,
        kAlwaysRestrain = 122,
        kElementsFromWeakest = 123,
        kCounterAttackPhysics = 124,
        kDefencePercentTwo = 125,
        kReturnFire = 126,
        kDefenceShield = 127,
        kAllRunesOfSkill = 128,
        kDamageTwo = 129,
        kSkillShieldExtra = 130,
        kElementDamage = 132,
        kExtraHealRune = 133,
        kMeteor = 134,
        kExtraMagicRune = 135,
        kHealOnCrit = 137,
        kDamageThree = 138,
        kMagePenetrateExchange = 140,
        kSkillEffect = 142,
        kDotDamage = 143,
        kDotHurtReduce = 145,
        kDotCanCrit = 146,
        kHpShield = 158,
        kDebuffOnDrain = 159,
        kDotStealHp = 160,
        kExpToCoin = 167,
        kCoinToExp = 168,
        kMageFromMp = 174,
        kDefencePerEmptyElement = 175,
        kPowerWhileHealthy = 179,
        kHealingOverTime = 180,
        kElementDefenceFromAttack = 181,
        kDrainFromElements = 182,
        kDamageWhileRegenerating = 183,
        kFlatShield = 201,
        kFlatShieldTwo = 202,
        kHpPerSecondShielded = 203,
        kHurtReturn = 204,
        kFlatFireAttackTwo = 205,
        kSmell = 206,
        kSecondEquipment = 207,
        kWerewolf = 208,
        kHpShieldTwo = 209,
        kHurtImmune = 210,
        kMusicianSkillThree = 211,
        kAllDefencesPercent = 212,
        kMusicianSkillOne = 213,
        kMusicianSkillTwo = 214,
        kMusicianSkillFive = 215,
        kMusicianSkillThreeLock = 216,
        kHealOnHit = 225,

        kMonsterBleeding = 1001,
        kMonsterBurning = 1002,
        kMonsterPoisoned = 1003,
        kMonsterPetBurningTwo = 1004,
        kMonsterFireWeak = 1005,
        kMonsterDamage = 1007,
        kMonsterDefencesDown = 1008,
        kMonsterDefence = 1100,
        kMonsterAttackSpeed = 2001,
        kMonsterLightWeak = 2002,
        kMonsterCorroded = 2003,
        kMonsterPetBurning = 2004,
    };

    /// What counts a buff's timer down. Any other value never does.
    enum TolmBuffTimeType : int {
        kFloor = 0,
        kSteps = 1,
        kBattles = 2,
        kSeconds = 3,
        kAttacks = 4,
        kHeals = 6,
        kSkillHits = 7,
    };

    /// The lasting givers, whose refreshes recognise their buffs by the row's "source".
    enum Source : int { kSuit = 1, kCostume = 3, kHome = 4, kRace = 5, kWarPet = 6, kCard = 7 };

    /// One target code with its three values; a value that the row leaves out is 0.
    struct Target {
        int code;
        int value;
        int value2;
        int value3;
    };

    /// A record filled from the hero's buff table, or from the monsters'.
    static BuffPtr create(int id, const BuffOverrides& overrides = {});
    static BuffPtr createForMonster(int id, const BuffOverrides& overrides = {});
    static bool isInTable(int id, bool monster);

    /// An id without a row leaves the record unfilled.
    void setBuffData(int buffId, bool monster);
    void apply(const BuffOverrides& overrides);

    std::vector<Target> targets() const;
    /// `kNoTarget` for a record without targets.
    int firstCode() const { return targetTypes.empty() ? kNoTarget : targetTypes.front(); }
    /// The number that values are scaled by: never less than one.
    int stacks() const { return haveStackingTime > 1 ? haveStackingTime : 1; }
    bool isCoolingDown() const { return cdTime > kBuffEpsilon; }

    // Rows of the saved-buff table.
    static std::vector<std::string> makeInitSql();
    std::vector<std::string> makeSaveSql() const;
    std::vector<std::string> makeUpdateSql() const;  ///< The game never calls it.
    std::vector<std::string> makeDeleteSql() const;  ///< The game never calls it.
    static BuffList readSaved();
    static constexpr const char* kTable = "table_Tolm_Buff";

    int id = 0;
    std::string icon;
    std::vector<int> targetTypes;
    std::vector<int> targetValues;
    std::vector<int> targetValues2;
    std::vector<int> targetValues3;
    int timerType = kFloor;
    int timerValue = 0;    ///< Counts left.
    int stackingTime = 0;  ///< Stacking limit; with 0 a new grant replaces the held one.
    int haveStackingTime = 0;
    float elapsedTime = 0;  ///< Seconds gathered toward the next tick.
    int source = 0;
    bool isIcon = true;
    float cdTime = 0;
    bool isMonster = false;
    int updown = 0;  ///< 0 shows in the buff row, anything else in the debuff row.
    bool isCd = false;
    std::string effect;  ///< Base name of the effect skeleton; may be empty.
};

/// A target together with the buff that carries it.
struct HeldTarget : BuffData::Target {
    BuffPtr buff;

    int stackedValue() const { return whole::product(value, buff->stacks()); }
};

/// Every target of that code among the buffs, in order. A snapshot: the list may change while it is walked.
std::vector<HeldTarget> targetsOf(const BuffList& buffs, BuffData::TolmBuffType code);
