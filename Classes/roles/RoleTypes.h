#pragma once

/// Stands for the physical or magic part of a hit that has no such part; scaling leaves it as it is.
inline constexpr int kNoDamage = -999;

/// Skeleton slots that effects are mounted on.
inline constexpr const char* kMountBottom = "mount_bottom";
inline constexpr const char* kMountCenter = "mount_center";
inline constexpr const char* kMountIcon = "mount_icon";
inline constexpr const char* kMountFx1 = "mount_fx1";
inline constexpr const char* kMountFx2 = "mount_fx2";

/// What stands lower on the map is drawn in front.
constexpr int depthOnMap(float y) { return static_cast<int>(100000 - y); }

/// Where a running effect comes from.
enum class SKILL_EFFECT_TYPE { None = 0, HeroSkill = 1, Trap = 2, Suit = 3, ItemBonus = 4 };

/// Where a running effect's visual shows: on one of three skeleton slots, or in the buff row.
enum class EFFECT_TYPE { None = 0, Bottom = 1, Center = 2, Icon = 3, BuffRow = 4 };

/// Which running effects a clear takes away.
enum class SKILL_STATUS_TYPE { All = 0, Own = 1, FromEnemy = 2, FightEnd = 3 };

enum class ATTR_TYPE {
    Attack = 1,
    Defence = 2,
    FireDefence = 3,
    WaterDefence = 4,
    WoodDefence = 5,
    LightDefence = 6,
    DarkDefence = 7,
    Dodge = 8,
};

enum class MAGIC_ATTR_TYPE { None = 0, Fire = 1, Water = 2, Wood = 3, Light = 4, Dark = 5 };

inline constexpr MAGIC_ATTR_TYPE kElements[] = {MAGIC_ATTR_TYPE::Fire, MAGIC_ATTR_TYPE::Water, MAGIC_ATTR_TYPE::Wood,
                                                MAGIC_ATTR_TYPE::Light, MAGIC_ATTR_TYPE::Dark};

constexpr bool isElement(MAGIC_ATTR_TYPE element) {
    return element >= MAGIC_ATTR_TYPE::Fire && element <= MAGIC_ATTR_TYPE::Dark;
}

constexpr ATTR_TYPE defenceAgainst(MAGIC_ATTR_TYPE element) {
    return static_cast<ATTR_TYPE>(static_cast<int>(element) + 2);
}

enum class ATTACK_TYPE {
    Normal = 1,  ///< an ordinary blow, the only kind that can be dodged
    Skill = 2,
    Effect = 3,  ///< traps, suits, reflection, buffs and events
    OverTime = 4,
    SelfCost = 5,
    Pure = 6,  ///< passes every reduction and shield
};

/// The sort of a damage over time.
enum class ATTACK_TYPE_LITTLE { None = 0, FollowUp = 100, Bleed = 400, Poison = 401, Burn = 402, Corrosion = 403 };

/// What `beAttack` answers.
enum class HurtResult { Ignored = 0, Killed = 1, Dodged = 2, Blocked = 3, Hurt = 4, Unhurt = 5, AlreadyDead = 6 };

constexpr bool isFatal(HurtResult result) { return result == HurtResult::Killed || result == HurtResult::AlreadyDead; }
