/*
 * Turns a boss's chosen attack into its effects on the hero and on the boss itself. A table pairs
 * a boss and an attack kind with a list of steps, small functions that deal damage, heal, curse,
 * play a sound or leave a note on the boss. `strikeAsBoss` finds the row and runs its steps in
 * order. Amounts are functions too, asked only when a step runs. Notes such as `lowHpHealed`
 * outlive the attack, and the boss's script can read them later.
 */
#include "roles/monsters/BossHits.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "data/EquipmentSuitData.h"
#include "engine/core/Random.h"
#include "foundation/SoundController.h"
#include "foundation/WholeRange.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/hero/Hero.h"
#include "roles/monsters/MonsterBase.h"
#include "state/CurrentGame.h"

using enum MAGIC_ATTR_TYPE;

namespace {

using Amount = std::function<int(const MonsterBase&)>;
using Step = std::function<void(MonsterBase&, Hero&)>;

// Amounts. The "dream" ones hold in every mode but the normal one.

/// For the bosses of the first two difficulties.
Amount early(int nightmare, int normal, int dream, int dreamNightmare) {
    // Captures by copy, because the returned function lives on in the table after the arguments
    // are gone. Mode and difficulty are read at each call: `early(7500, 3200, 4800, 3200)` gives
    // 7500 on nightmare in the normal mode and 3200 on nightmare in another.
    return [=](const MonsterBase&) {
        if (chosenMode() == TOLM_MODE_NORMAL)
            return chosenDifficulty() == TOLM_DIFFICULTY_NIGHTMARE ? nightmare : normal;
        return chosenDifficulty() == TOLM_DIFFICULTY_NORMAL ? dream : dreamNightmare;
    };
}

/// For those of the last two.
Amount late(int hell, int purgatory, int normal, int dreamNightmare, int dream) {
    // The argument order differs from `early`: here the dream nightmare figure comes before the
    // dream one. With `late(4000, 7500, 4000, 1250, 4000)` purgatory gives 7500 in the normal mode
    // but 4000 in the others, where nightmare alone stands apart with 1250.
    return [=](const MonsterBase&) {
        if (chosenMode() != TOLM_MODE_NORMAL)
            return chosenDifficulty() == TOLM_DIFFICULTY_NIGHTMARE ? dreamNightmare : dream;
        if (chosenDifficulty() == TOLM_DIFFICULTY_HELL) return hell;
        return chosenDifficulty() == TOLM_DIFFICULTY_PURGATORY ? purgatory : normal;
    };
}

/// The endless mode has no ceiling, so there the amount grows with one of the boss's own values.
Amount orEndless(Amount usual, double factor, int MonsterRecord::*value) {
    return [=](const MonsterBase& boss) {
        return chosenMode() == TOLM_MODE_ENDLESS ? whole::of(factor * (boss.*value)) : usual(boss);
    };
}

HurtResult hit(Hero& hero, int physical, int magic, ATTACK_TYPE type = ATTACK_TYPE::Skill) {
    return hero.beAttack(physical, magic, type, ATTACK_TYPE_LITTLE::None, false);
}

// Defence above the damage gives 0, not a negative amount that would eat into the share of another
// element in `magic`.
int pastDefence(Hero& hero, int damage, MAGIC_ATTR_TYPE element) {
    return std::max(whole::difference(damage, hero.getAttr(defenceAgainst(element))), 0);
}

// Steps that many attacks share.

Step sound(int number) {
    return [=](MonsterBase&, Hero&) { SoundController::PlaySoundWithType(number); };
}

Step physical(Amount amount) {
    return [=](MonsterBase& boss, Hero& hero) { hit(hero, amount(boss), kNoDamage); };
}

/// The whole amount once for each element, less the hero's defence against it.
Step magic(Amount amount, std::vector<MAGIC_ATTR_TYPE> elements) {
    // The shares are summed first and land as one hit. An amount of 4000 for Dark and Fire,
    // against defences of 1000 and 4500, makes 3000 + 0 = 3000.
    return [=](MonsterBase& boss, Hero& hero) {
        int damage = 0;
        for (const MAGIC_ATTR_TYPE element : elements) damage += pastDefence(hero, amount(boss), element);
        hit(hero, kNoDamage, damage);
    };
}

Step piercingMagic(Amount amount) {
    return [=](MonsterBase& boss, Hero& hero) { hit(hero, kNoDamage, amount(boss)); };
}

Step heal(Amount amount) {
    return [=](MonsterBase& boss, Hero&) {
        // Hit points stop at `boss.hp`, but the number shown is the full amount: at 9000 of 10000
        // a heal of 3200 fills up to 10000 and shows 3200.
        boss.currentHp = std::min(boss.hp, whole::sum(boss.currentHp, amount(boss)));
        boss.showNumber(amount(boss), DAMAGE_TYPE::HpGain);
    };
}

Step curse(int suitId) {
    return [=](MonsterBase& boss, Hero&) { curseHero(boss, suitId); };
}

Step rolledCurse(int suitId) {
    return [=](MonsterBase& boss, Hero&) { curseHero(boss, suitId, boss.rollAttack()); };
}

void ordinaryHit(MonsterBase& boss, Hero&) { boss.trigerOneAttack(); }
// Puts back the rate that a script raised in `chooseAttack`. It has to follow `ordinaryHit` in a
// row, or the raised rate would be gone before the blow.
void endRaisedDamage(MonsterBase& boss, Hero&) { boss.skillDamageRate = 1; }
void countSkill(MonsterBase& boss, Hero&) { ++boss.skillCount; }

// Steps of one boss.

void noteLastMomentHeal(MonsterBase& boss, Hero&) { boss.lowHpHealed |= isNearlyDead(boss); }

void weakenedCurse(MonsterBase& boss, Hero&) {
    curseHero(boss, 30002, whole::of(boss.attackReduceRate * static_cast<float>(boss.rollAttack())));
}

void darkCurse(MonsterBase& boss, Hero&) {
    const bool dreamNightmare = chosenMode() != TOLM_MODE_NORMAL && chosenDifficulty() == TOLM_DIFFICULTY_NIGHTMARE;
    curseHero(boss, dreamNightmare ? 40016 : 40008);
}

// Only a result of `Hurt` clears the flag; another one, such as `Killed`, leaves it as it was.
void cleave(MonsterBase& boss, Hero& hero) {
    if (hit(hero, boss.physicalDamage(boss.rollAttack()), 0) == HurtResult::Hurt) boss.skillNeverHurt = false;
}

/// In its middle stages it wears the hero's shape and sounds like him.
void mimicSound(MonsterBase& boss, Hero&) {
    const bool ownShape = boss.bossStage == 0 || boss.bossStage == 4;
    SoundController::PlaySoundWithType(ownShape ? 185 : engine::random::between(86, 87));
}

void noteDamageTaken(MonsterBase& boss, Hero& hero) { boss.fightDamageTaken = hero.getBeAttackTotalDamage(); }
void soulHit(MonsterBase& boss, Hero&) { boss.callSoul(); }
void finishingBlow(MonsterBase&, Hero& hero) {
    hit(hero, whole::product(10, hero.getMaxHp()), kNoDamage, ATTACK_TYPE::Pure);
}
// Whole division rounds down, so the hit asks for less than he has: 50 of 101 hit points, and 0 of
// a single one.
void halveLife(MonsterBase&, Hero& hero) { hit(hero, hero.getHp() / 2, kNoDamage, ATTACK_TYPE::Pure); }

// The price is 10000 on purgatory in the normal mode and 6000 otherwise; the row puts it ahead of
// the blow it pays for.
void payInBlood(MonsterBase& boss, Hero&) {
    const int price = late(6000, 10000, 6000, 6000, 6000)(boss);
    boss.doHurt(price, kNoDamage, ATTACK_TYPE::SelfCost, false);
    boss.showNumber(price, DAMAGE_TYPE::MonsterElement);
}

/// A tenth stronger for every tenth of its hit points lost.
void vengeance(MonsterBase& boss, Hero& hero) {
    const int base = late(12000, 22000, kNoDamage, 10000, kNoDamage)(boss);
    // Widened to 64 bits before the multiplication by ten, which could overflow an int. The
    // division drops an unfinished tenth: at 450 of 1000 the result is 5, so a base of 12000
    // becomes 1.5 * 12000 = 18000. An `hp` of 0 counts as nothing lost.
    const std::int64_t tenthsLost = boss.hp != 0 ? (std::int64_t{boss.hp} - boss.currentHp) * 10 / boss.hp : 0;
    hit(hero, base == kNoDamage ? kNoDamage : whole::of((static_cast<double>(tenthsLost) * 0.1 + 1.0) * base), 0);
}

struct BossHit {
    BossId boss;
    int kind;
    std::vector<Step> steps;
};

// Order within a row matters. `noteLastMomentHeal` comes before `heal`, because healing can lift
// the boss over the twentieth that the note tests: 5000 of 100000 plus 3200 is 8200. Give a pair
// of boss and kind one row, as the search takes the first match.
std::vector<BossHit> makeHits() {
    const Amount nobodysElement = early(1200, 400, 1000, 400);
    const Amount nobodysTwilight = early(700, 400, 600, 400);
    const Amount cursingElement = late(2500, 5550, 2500, 250, 2500);
    return {
        {kBossIdolum, 1, {sound(63), ordinaryHit, endRaisedDamage}},
        {kBossGiantWorm, 1, {rolledCurse(30001), sound(67)}},
        {kBossKraken, 1, {sound(71), ordinaryHit, endRaisedDamage}},

        {kBossSatan, 1, {sound(76), magic(orEndless(early(2200, 500, 1600, 500), 2, &MonsterRecord::atkDark), {Dark})}},
        {kBossSatan,
         3,
         {noteLastMomentHeal, heal(orEndless(early(7500, 3200, 4800, 3200), 10, &MonsterRecord::atkMin)), sound(78)}},

        {kBossNobody, 1, {magic(nobodysElement, {Fire}), sound(81)}},
        {kBossNobody, 2, {magic(nobodysElement, {Water}), sound(81)}},
        {kBossNobody, 3, {magic(nobodysElement, {Wood}), sound(81)}},
        {kBossNobody, 4, {magic(nobodysElement, {Light}), sound(81)}},
        {kBossNobody, 5, {magic(nobodysElement, {Dark}), sound(81)}},
        {kBossNobody, 6, {weakenedCurse, ordinaryHit, sound(82)}},
        {kBossNobody, 7, {magic(nobodysTwilight, {Dark})}},
        {kBossNobody, 8, {magic(nobodysTwilight, {Light})}},

        {kBossChimera, 1, {rolledCurse(30007), ordinaryHit, sound(150)}},
        {kBossChimera, 2, {rolledCurse(30008), ordinaryHit, sound(151)}},
        {kBossChimera,
         3,
         {magic(orEndless(late(5600, 5600, 5600, 450, 5600), 2.5, &MonsterRecord::atkDark), {Dark}), sound(152)}},

        {kBossElementMaster, 1, {rolledCurse(40006), magic(cursingElement, {Fire}), sound(162), countSkill}},
        {kBossElementMaster, 2, {magic(late(7500, 13500, 7500, 750, 7500), {Water}), sound(161), countSkill}},
        {kBossElementMaster, 3, {curse(40007), magic(cursingElement, {Wood}), sound(163), countSkill}},
        {kBossElementMaster, 4, {darkCurse, magic(cursingElement, {Dark}), sound(164), countSkill}},
        {kBossElementMaster, 5, {magic(late(7500, 13500, 7500, 750, 750), {Light}), sound(165), countSkill}},

        {kBossAwar, 1, {cleave, sound(170)}},
        {kBossAwar, 2, {magic(late(4000, 7500, 4000, 1250, 4000), {Dark, Fire}), sound(171), countSkill}},
        {kBossAwar, 3, {cleave, sound(170), countSkill}},

        {kBossThor, 1, {ordinaryHit, sound(177)}},
        {kBossThor, 2, {magic(late(15000, 25000, 15000, 12000, 15000), {Light}), sound(178), countSkill}},

        {kBossAzathoth, 1, {ordinaryHit, mimicSound}},
        {kBossAzathoth, 2, {magic(late(12000, 15000, 12000, 7000, 12000), {Dark, Fire}), sound(186)}},
        {kBossAzathoth, 3, {curse(40015), noteDamageTaken, sound(187)}},
        {kBossAzathoth, 4, {soulHit}},
        {kBossAzathoth, 5, {finishingBlow}},
        {kBossAzathoth, 6, {heal(late(45000, 120000, 2000, 35000, 45000)), sound(90)}},
        {kBossAzathoth, 7, {physical(late(4500, 5500, 1500, 3500, 1500))}},
        {kBossAzathoth, 8, {payInBlood, physical(late(22500, 35000, 22500, 18500, 22500))}},
        {kBossAzathoth, 9, {vengeance}},
        {kBossAzathoth,
         10,
         {heal(late(15000, 30000, 10000, 12000, 10000)), physical(late(10000, 20000, 15000, 8000, 15000))}},
        {kBossAzathoth, 11, {piercingMagic(late(18500, 32500, 20000, 15500, 15500)), sound(96)}},
        {kBossAzathoth, 12, {halveLife, sound(99)}},
    };
}

}  // namespace

void strikeAsBoss(MonsterBase& boss) {
    // Built at the first strike and kept for the rest of the program; that works only because the
    // amounts inside read the mode and difficulty afresh.
    static const std::vector<BossHit> hits = makeHits();
    const auto row = std::ranges::find_if(
        hits, [&](const BossHit& entry) { return entry.boss == boss.monsterId && entry.kind == boss.attackKind; });
    Hero* hero = boss.getHero();
    if (row == hits.end() || !hero) return;
    for (const Step& step : row->steps) step(boss, *hero);
}

// Without suit data for the id, or without a hero, nothing happens. The value is set before the
// effect is handed over.
void curseHero(MonsterBase& boss, int suitId, int value) {
    EquipmentSuitData* suit = EquipmentSuitData::create(suitId);
    if (!suit || !boss.getHero()) return;
    Skill* effect = Skill::create(SKILL_EFFECT_TYPE::Suit, suit);
    effect->atkNum = value;
    boss.addSkillToEnemy(effect, boss.getHero());
}

// The bound is inclusive and not cut to a whole number: with an `hp` of 1000, 50 counts and 51
// does not; with 30 the bound is 1.5, so 1 counts and 2 does not.
bool isNearlyDead(const MonsterBase& boss) { return boss.currentHp <= boss.hp * 0.05; }

// `soulIndex` gives the element whose defence is taken off; with `None` the damage goes in whole.
// On hell in the normal mode, 2250 against a defence of 250 makes 2000.
void MonsterBase::callSoul() {
    Hero* hero = getHero();
    if (!hero) return;
    const int damage = late(2250, 3500, 2250, 1600, 1600)(*this);
    const auto element = static_cast<MAGIC_ATTR_TYPE>(soulIndex);
    hit(*hero, kNoDamage, element == None ? damage : pastDefence(*hero, damage, element), ATTACK_TYPE::Normal);
}
