#pragma once

#include <string>

#include "roles/RoleTypes.h"

class MonsterBase;

/// How one boss differs from an ordinary monster: which attack it chooses and when it changes form.
/// What its attacks deal is the table behind `strikeAsBoss`. A script has no state; that is the monster's `BossState`.
class BossScript {
public:
    struct Profile {
        int entrySound = 0;
        int deathSound = 0;
        bool skillShakesCamera = true;
        bool skillStirsRoom = true;
        bool fightIsTimed = false;  ///< An achievement depends on the time since the first hit.
    };

    /// Null for an id that is no boss's.
    static const BossScript* of(int monsterId);

    explicit BossScript(const Profile& traits) : profile(traits) {}
    virtual ~BossScript() = default;

    /// Its skeleton has just been made.
    virtual void dress(MonsterBase&) const {}
    virtual void appear(MonsterBase& boss) const;

    virtual void chooseAttack(MonsterBase& boss) const = 0;
    virtual void onAttackComplete(MonsterBase&) const {}
    virtual void onRedComplete(MonsterBase&) const {}
    /// An event of its skeleton that the monster itself does not know.
    virtual void onEvent(MonsterBase&, const std::string& /*name*/) const {}

    virtual void onSurvivedHit(MonsterBase&) const {}
    virtual HurtResult onLethalHit(MonsterBase& boss) const;
    /// The achievement that the manner of its death has earned; 0 for none.
    virtual int deathAchievement(const MonsterBase&) const { return 0; }
    virtual void onDeathComplete(MonsterBase&) const {}

    // The hero has died or fled: first the counters go back, then the figure.
    virtual void rewind(MonsterBase&) const {}
    virtual void standDown(MonsterBase& boss) const;

    const Profile profile;

protected:
    /// Queues the clip behind the running attack.
    static void attack(MonsterBase& boss, const std::string& clip, int kind);
    /// Stops attacking until the clip has played.
    static void changeForm(MonsterBase& boss, const std::string& clip);
    static float healthRatio(const MonsterBase& boss);
    static long long secondsSinceFirstHit(const MonsterBase& boss);
    static void grantAchievement(int id);
    /// A uniform draw from 0 to `count` - 1.
    static int draw(int count);
};

// The scripts lie in two files, by the difficulties that they guard.
const BossScript* earlyBossScript(int monsterId);
const BossScript* lateBossScript(int monsterId);

template <class Script>
inline const Script theScript;
