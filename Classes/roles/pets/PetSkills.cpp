// The pet's skills: what each one plays and shows, what its blow does, and the bomb that goes off later.

#include <algorithm>
#include <span>

#include "data/HeroData.h"
#include "data/PetData.h"
#include "data/PetSkillData.h"
#include "engine/core/Random.h"
#include "roles/RoleRules.h"
#include "roles/RoleRun.h"
#include "roles/buffs/TolmBuffManager.h"
#include "roles/hero/Hero.h"
#include "roles/hero/HeroManager.h"
#include "roles/monsters/MonsterBase.h"
#include "roles/pets/Pet.h"
#include "roles/pets/PetFightRules.h"
#include "roles/pets/PetSupport.h"

using namespace engine;
using namespace pet_support;

namespace pet_rules {

// Rolls the remainder of a division by 100: at 30 percent the remainders below 30 succeed, and 100
// or more always does.
bool chance(int percent) { return static_cast<int>(random::next() % 100) < percent; }

// An id of 0 stands for no buff, so skills can pass an unfilled `buffid` without a check of their
// own.
void grantHeroBuff(int buffId, const BuffOverrides& overrides) {
    if (buffId) TolmBuffManager::getInstance()->addBuff(0, BuffData::create(buffId, overrides));
}

void grantMonsterBuff(int buffId, const BuffOverrides& overrides, int stacks) {
    if (!buffId) return;
    BuffPtr record = BuffData::createForMonster(buffId, overrides);
    // A count of 0 or less leaves the record with the stacks it was created with.
    if (stacks > 0) record->haveStackingTime = stacks;
    TolmBuffManager::getInstance()->addBuffForMonster(0, record);
}

// True as soon as one buff on the monster lists the code among its target types; with no buffs it
// is false.
bool monsterCarriesCode(int code) {
    return std::ranges::any_of(TolmBuffManager::getInstance()->monsterBuffs, [code](const BuffPtr& buff) {
        return std::ranges::find(buff->targetTypes, code) != buff->targetTypes.end();
    });
}

// Gives the stacks of the first buff with this id, and 0 when the monster does not carry it, so
// callers can multiply by the result directly.
int monsterBuffStacks(int buffId) {
    for (const BuffPtr& buff : TolmBuffManager::getInstance()->monsterBuffs)
        if (buff->id == buffId) return buff->haveStackingTime;
    return 0;
}

bool heroIsWerewolf() { return roleRun().setOffAsWerewolf(); }

}  // namespace pet_rules

namespace {

using namespace pet_rules;

// Says where a skill's effect is hung. `OnMonsterWeakToLight` draws it just on a monster that
// light hurts, and `Bomb` stays on the monster until it has gone off.
enum class Shown { Nothing, OnMonster, OnPet, Bomb, OnMonsterWeakToLight };

/// What a skill plays and where its effect goes; its blow is told in `castSkillHit`.
struct SkillLook {
    int id;
    const char* animation;
    Shown shown = Shown::Nothing;
    // Must be set for every kind but `Nothing`, since `startSkillAttack` creates the skeleton from
    // it unchecked.
    const char* effect = nullptr;
};

// A skill without a row here cannot be started. A new one needs its row and, if its blow does
// anything, a case in `castSkillHit`.
constexpr SkillLook kSkillLooks[] = {
    {1001, "attack1"},
    {1002, "attack2"},
    {1003, "attack3"},
    {1011, "attack1", Shown::OnMonster, "effect_ice_spirit_attack1_xueqiu"},
    {1012, "attack2", Shown::OnMonster, "effect_ice_spirit_attack2_sanlianji"},
    {1013, "attack3"},
    {1021, "attack1", Shown::OnMonster, "effect_chimera_rabbit_attack1_muci"},
    {1022, "attack2"},
    {1023, "attack3_begin"},
    {1031, "attack1"},
    {1032, "attack2", Shown::Bomb, "effect_arson_candle_attack2_zhadan"},
    {1033, "attack3", Shown::OnPet, "effect_arson_candle_attack3_qianghua"},
    {1041, "attack1", Shown::OnMonsterWeakToLight, "effect_diamond_apostle_attack1_guangqiu"},
    {1042, "attack2", Shown::OnMonster, "effect_diamond_apostle_attack2_baoshiguangxian"},
    {1043, "attack3"},
    {1051, "attack1", Shown::OnMonster, "effect_weird_doll_attack1_fushidaji"},
    {1052, "attack2", Shown::OnMonster, "effect_weird_doll_attack2_fushitouzhi"},
    {1053, "attack3", Shown::OnMonster, "effect_weird_doll_attack3_fushipentu"},
    {1081, "attack1"},
    {1082, "attack2"},
    {1083, "attack3"},
    {1101, "attack1"},
    {1102, "attack2"},
};

const SkillLook* lookOf(int skillId) {
    const auto found = std::ranges::find(kSkillLooks, skillId, &SkillLook::id);
    return found != std::end(kSkillLooks) ? &*found : nullptr;
}

/// Every third blow of the triple strike also chills.
constexpr int kTripleStrikeHits = 3;
/// The corrosion spray tops a light corrosion up to this many stacks.
constexpr int kCorrosionTopUp = 5;
// Up to this many stacks count as light; above it the spray grants as many stacks as it finds.
constexpr int kLightCorrosion = 2;

// Either the monster's own weak point or the flag held by the buff manager is enough.
bool weakToLight(const MonsterBase& monster) {
    return monster.weakpoint == static_cast<int>(MAGIC_ATTR_TYPE::Light) ||
           TolmBuffManager::getInstance()->monsterLightWeak;
}

// For example, 30 percent of 200 is 60. The result keeps its fraction, and each caller decides
// when to cut it.
float percentOf(float percent, float value) { return percent * value / 100; }

}  // namespace

// Lists the active skills the pet has learned. The pointers belong to the record, so they must not
// be kept beyond it.
std::vector<PetSkillData*> Pet::getActiveSkill() const {
    std::vector<PetSkillData*> active;
    if (!record_) return active;
    for (PetSkillData* skill : record_->skills)
        if (skill->type == PetSkillData::kActive && skill->skill_level > 0) active.push_back(skill);
    return active;
}

// Finds skills that are not learned yet as well, so callers have to check `skill_level`
// themselves.
PetSkillData* Pet::getSkillDataById(int skillId) const {
    if (!record_) return nullptr;
    const auto found = std::ranges::find(record_->skills, skillId, &PetSkillData::skill_id);
    return found != record_->skills.end() ? found->get() : nullptr;
}

// A free cast skips the price here and the payment in `startSkillAttack`, but the pet must still
// be in battle and have learned the skill.
bool Pet::useSkill(int skillId, bool free) {
    if (!judgeInBattle() || !record_) return false;
    PetSkillData* skill = getSkillDataById(skillId);
    if (!skill || skill->skill_level < 1) return false;
    if (!free && record_->now_skillbean < skill->skill_attr.skillcost) return false;
    return startSkillAttack(*skill, free);
}

bool Pet::startSkillAttack(PetSkillData& skill, bool free) {
    const SkillLook* look = lookOf(skill.skill_id);
    // This check stands before any change, so a skill without a look costs no beans and does not
    // leave the pet busy.
    if (!look) return false;
    skillInUse_ = &skill;
    playOnce(Skeleton::create("effect_skillready"), this, 0, "trigger");

    MonsterBase* monster = heroMonster();
    Node* mount = monster ? monster->getNodeForSlot("mount_center") : nullptr;
    const bool onMonster = look->shown == Shown::OnMonster ||
                           (look->shown == Shown::OnMonsterWeakToLight && monster && weakToLight(*monster));
    // With no monster, or none with the mount slot, the effect is left out, yet the pet still
    // plays its attack and pays for it.
    if (onMonster && mount) {
        playOnce(Skeleton::create(look->effect), mount, 0, "begin");
    } else if (look->shown == Shown::OnPet) {
        auto* effect = Skeleton::create(look->effect);
        effect->setAnimation(0, "begin", true);
        addChild(effect);
        // The clip loops and never ends by itself, so it is removed after `value2` seconds, the
        // same span that `castSkillHit` gives to `skill1033Timer_`.
        effect->runAction(act::sequence({act::delay(static_cast<float>(skill.skill_attr.value2)), act::removeSelf()}));
    } else if (look->shown == Shown::Bomb && mount) {
        RefPtr<Skeleton> bomb = Skeleton::create(look->effect);
        const float length = bomb->setAnimation(0, "begin", false);
        mount->addChild(bomb);
        // Both the skeleton and the skill are held by reference count, because the callback needs
        // them after this method has returned.
        runAction(act::after(length, [this, bomb, skill = RefPtr<PetSkillData>(&skill)] { startBomb(*skill, bomb); }));
    }

    triggerAttack(kSkillTrack, Value(look->animation), 0);
    // The price goes in as a negative gain, for which `addSkillBean` shows no floating counter.
    if (!free) addSkillBean(-skill.skill_attr.skillcost);
    busy_ = true;
    return true;
}

// Gives the skill's effect at the moment of the blow. Damage is handed back through `hit`; buffs,
// healing and the pet's own modes are applied directly. The physical part starts at none, while
// the magic part stays as it came in unless a case writes it.
void Pet::castSkillHit(PetSkillData& skill, MonsterBase& monster, bool critical, int attack, Hit& hit) {
    const PetSkillAttr& k = skill.skill_attr;
    Hero* hero = roleRun().hero();
    const float a = static_cast<float>(attack);
    const bool allWeak = judgeMagicToWeakness();
    const auto physical = [&](float value) { return calculationPhysicalSkillAtk(critical, value); };
    const auto magic = [&](MAGIC_ATTR_TYPE element, float value) {
        // The strength is cut to a whole number first, so 45.8 counts as 45. A result below 1 is
        // turned into `kNoDamage`.
        const int result = calculationMaicOneAttrAtk(0, element, static_cast<int>(value), 2.0f, true, allWeak);
        return result < 1 ? kNoDamage : result;
    };
    const auto heal = [&](float amount) {
        // Healing is cut to whole points, so 12.9 heals 12; without a hero it is lost.
        if (hero) hero->addHp(static_cast<float>(static_cast<int>(amount)), false);
    };
    const float water = static_cast<float>(record_->atk_water);
    const float wood = static_cast<float>(record_->atk_wood);
    const float light = static_cast<float>(record_->atk_light);
    // Kept because the fire mark has to know whether the blow came in with magic before `hit` is
    // changed.
    const int sealedMagic = hit.magic;
    hit.physical = kNoDamage;

    switch (skill.skill_id) {
        case 1001:
            // The value is negated to weaken the monster: a `value2` of 20 grants -20.
            grantMonsterBuff(k.buffid_1, {.value = -k.value2});
            hit.physical = physical(percentOf(k.value1, a));
            break;
        case 1002: {
            // The addition may be negative, and the floor keeps the shared defence from turning
            // into a penalty: 50 with -80 gives 0.
            const int defence = std::max(0, record_->defence + TolmBuffManager::getInstance()->defenceAddition);
            grantHeroBuff(k.buffid_1, {.value = static_cast<int>(percentOf(k.value1, a)), .timerValue = k.value2});
            grantHeroBuff(k.buffid_2, {.value = static_cast<int>(percentOf(k.value1, static_cast<float>(defence))),
                                       .timerValue = k.value2});
            break;
        }
        case 1003:
            // The hero is healed by a share of the pet's present HP, so a wounded pet heals less:
            // 25 percent of 400 is 100.
            heal(percentOf(k.value1, record_->now_hp));
            grantHeroBuff(k.buffid_1, {.value = k.value2});
            break;
        case 1011: {
            // A flat part plus a share of the water attack. With `value3` 20, `value1` 50 and
            // water 100 the strength is 70; on a chilled monster, `value4` 10 and `value2` 30
            // raise it to 110.
            float strength = k.value3 + percentOf(k.value1, water);
            if (monsterCarriesCode(kChilledCode)) strength += k.value4 + percentOf(k.value2, water);
            hit.magic = magic(MAGIC_ATTR_TYPE::Water, strength);
            break;
        }
        case 1012:
            hit.magic = magic(MAGIC_ATTR_TYPE::Water, k.value2 + percentOf(k.value1, water));
            // The count is kept on the pet between calls and starts over once the buff is granted.
            if (++skill1012Hits_ >= kTripleStrikeHits) {
                grantMonsterBuff(k.buffid_1, {});
                skill1012Hits_ = 0;
            }
            break;
        case 1013:
            grantMonsterBuff(k.buffid_2, {});
            grantHeroBuff(k.buffid_1, {.value = static_cast<int>(percentOf(k.value1, water)), .timerValue = k.value2});
            break;
        case 1021:
            // Water, though it grows from the wood attack: that is the balance.
            hit.magic = magic(MAGIC_ATTR_TYPE::Water, k.value3 + percentOf(k.value1, wood));
            // The buff follows the magic just worked out, so it must come after it. A hit of 30 at
            // 2 percent would be cut to 0 and is lifted to 1; a blow that did no magic damage
            // grants 0.
            grantHeroBuff(
                k.buffid_1,
                {.value = hit.magic == kNoDamage ? 0 : std::max(1, static_cast<int>(percentOf(k.value2, hit.magic)))});
            break;
        case 1022:
            // Grows with the HP the hero has lost, in whole hundreds: 250 missing with `value1` 3
            // and `value3` 10 gives 2 * 3 + 10 = 16.
            if (hero)
                grantHeroBuff(k.buffid_1,
                              {.value = std::max(1, (hero->getMaxHp() - hero->getHp()) / 100 * k.value1 + k.value3)});
            break;
        case 1023:
            grantHeroBuff(k.buffid_1, {.value = std::max(0, static_cast<int>(k.value3 + percentOf(k.value2, wood))),
                                       .timerValue = k.value1});
            break;
        case kFireMarkSkill:
            grantMonsterBuff(k.buffid_1, {});
            hit.physical = physical(percentOf(k.value1, a));
            // The magic part is worked out from the physical damage set just above. If the blow
            // arrived without magic, it stays without.
            hit.magic = sealedMagic == kNoDamage ? kNoDamage : calculationMagicAtk(hit.physical);
            break;
        // The blow itself does no physical damage; the harm comes later from `explodeBomb`.
        case kBombSkill: break;
        case 1033:
            skill1033Mode_ = true;
            // Stored as a fraction, so a `value1` of 40 becomes 0.4.
            fireBonus_ = static_cast<float>(k.value1) / 100;
            skill1033Timer_ = static_cast<float>(k.value2);
            break;
        case 1041:
            // The healing comes with every cast, while the light damage below needs a monster weak
            // to light.
            heal(k.value3 + percentOf(k.value1, light));
            if (weakToLight(monster)) hit.magic = magic(MAGIC_ATTR_TYPE::Light, k.value4 + percentOf(k.value2, light));
            break;
        case 1042:
            hit.magic = weakToLight(monster) ? magic(MAGIC_ATTR_TYPE::Light, k.value4 + percentOf(k.value2, light))
                                             : magic(MAGIC_ATTR_TYPE::Light, k.value3 + percentOf(k.value1, light));
            break;
        case 1043:
            grantMonsterBuff(k.buffid_2, {.stackingTime = k.value2});
            grantHeroBuff(k.buffid_1, {.value = k.value1, .stackingTime = k.value2});
            break;
        case 1051: {
            const int corrosion = TolmBuffManager::getInstance()->getMonsterCorrosionDotNumber();
            // Each stack of corrosion raises the percentage. With `value1` 80, `value2` 20 and 3
            // stacks it is 140, so an attack of 100 and `value3` 5 give 145 before `physical` is
            // applied.
            hit.physical = physical(k.value3 + percentOf(static_cast<float>(k.value1 + k.value2 * corrosion), a));
            break;
        }
        case 1052: grantMonsterBuff(k.buffid_1, {}, k.value1); break;
        case 1053: {
            // Read before new stacks are granted, because the hero's buff below is measured by the
            // corrosion that was there already.
            const int corrosion = TolmBuffManager::getInstance()->getMonsterCorrosionDotNumber();
            // The stacks granted for 0, 1, 2, 3 and 7 found are 5, 4, 3, 3 and 7.
            grantMonsterBuff(k.buffid_1, {}, corrosion <= kLightCorrosion ? kCorrosionTopUp - corrosion : corrosion);
            if (corrosion > 0) grantHeroBuff(k.buffid_2, {.value = corrosion * k.value1, .timerValue = k.value2});
            break;
        }
        case 1081:
            grantMonsterBuff(k.buffid_1, {});
            grantMonsterBuff(k.buffid_2, {.value = k.value1});
            break;
        case 1082:
            grantHeroBuff(k.buffid_1, {.value = k.value2});
            grantHeroBuff(k.buffid_2, {.value = k.value1});
            break;
        case 1083: {
            // The marks are counted before they are removed below; each raises the hero's buff by
            // `value2` percent of his highest attack. With `value1` 10, `value2` 5, 2 marks and an
            // attack of 300 the buff is 60.
            const int stacks = monsterBuffStacks(kSoulMarkBuff);
            const int heroMaxAttack =
                HeroManager::getInstance()->getAttrData() ? HeroManager::getInstance()->getAttrData()->atk_max : 0;
            grantHeroBuff(k.buffid_1,
                          {.value = static_cast<int>(static_cast<float>(heroMaxAttack) *
                                                     static_cast<float>(k.value1 + stacks * k.value2) / 100)});
            TolmBuffManager::getInstance()->removeMonsterBuff(kSoulMarkBuff);
            break;
        }
        case 1101: {
            const int stacks = monsterBuffStacks(kBloodMarkBuff);
            // Here `value2` is the base and `value1` the gain for each mark: 100 and 15 with 2
            // marks make 130 percent. The marks are not removed here.
            hit.physical = physical(percentOf(static_cast<float>(k.value2 + stacks * k.value1), a));
            break;
        }
        case 1102:
            grantHeroBuff(k.buffid_1, {.value = k.value1, .value2 = k.value2});
            hit.physical = physical(a);
            break;
        default: break;
    }
}

// The bomb

void Pet::startBomb(const PetSkillData& skill, Skeleton* effect) {
    effect->setAnimation(0, "idle", true);
    bombPending = true;
    // From now until the blast, `countBombDamage` adds to this sum, so it has to start from
    // nothing.
    bombDamageSum = 0;
    if (!heroMonster()) return;
    // The fuse burns for `value1` seconds. The callback holds the effect and the skill so that
    // both still exist when it runs.
    runAction(act::after(static_cast<float>(skill.skill_attr.value1),
                         [this, effect = RefPtr<Skeleton>(effect), skill = RefPtr<const PetSkillData>(&skill)] {
                             explodeBomb(*skill, effect);
                         }));
}

void Pet::explodeBomb(const PetSkillData& skill, Skeleton* effect) {
    // Held by reference count so that the monster outlasts its own death inside this call.
    const RefPtr<MonsterBase> monster = heroMonster();
    Hero* hero = roleRun().hero();
    if (!monster || !hero || !record_) return;
    // Cleared before the blow lands, so the blast cannot be counted into its own sum.
    bombPending = false;
    const float endLength = effect->setAnimation(0, "end", false);
    effect->runAction(act::sequence({act::delay(endLength), act::removeSelf()}));

    const PetSkillAttr& k = skill.skill_attr;
    // Two chances for a critical: the pet's own rate and, if that fails, the rule in `judgeCrit`.
    const bool critical = static_cast<int>(random::next() % 100) < record_->crit ||
                          judgeCrit(hitCount_, static_cast<int>(record_->now_hp), record_->hp);
    const int attack = getAttr(ATTR_TYPE::Attack);
    const int heroAttack = hero->getAttr(ATTR_TYPE::Attack);
    // With no attack at all the sum cannot be measured against it; the bomb then does its least.
    const float measure = static_cast<float>(k.value1) * static_cast<float>((attack + heroAttack) / 2) * 1.5f;
    const float share = measure > 0 ? std::max(static_cast<float>(bombDamageSum) / measure, 1.0f) : 1.0f;
    const float percentage = static_cast<float>(k.value2) + static_cast<float>(k.value3 - k.value2) * share;
    // The share of the attack is cut to a whole number before the factors apply: an attack of 33
    // at 150 percent counts as 49, not 49.5.
    const float damage = criticalFactor(critical) * calculationPhysicalReduce() *
                         static_cast<float>(static_cast<int>(static_cast<float>(attack) * percentage / 100));
    const HurtResult result =
        monster->beAttack(static_cast<int>(damage), kNoDamage, ATTACK_TYPE::Skill, ATTACK_TYPE_LITTLE::None, false);
    if (isFatal(result)) handleMonsterDead();
    bombDamageSum = 0;
}
