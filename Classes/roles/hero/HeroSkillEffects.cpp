// What the events of a skill's clip set off: its effects, and with them the shield and some rune buffs.

#include <algorithm>

#include "data/SkillData.h"
#include "foundation/Percent.h"
#include "foundation/WholeRange.h"
#include "roles/Foe.h"
#include "roles/HeroSkills.h"
#include "roles/Skill.h"
#include "roles/SuitKind.h"
#include "roles/hero/HeroSupport.h"
#include "roles/skills/SkillManager.h"

using namespace engine;
using namespace hero_support;

namespace {

// Skill effects and weapon flashes play on this track; showAttackFx uses track 0 instead.
constexpr int kEffectTrack = 1;

Skill* effectOf(SkillData* skill) { return Skill::create(SKILL_EFFECT_TYPE::HeroSkill, skill); }

/// The tamer variant of a clip where the player's region asks for one.
std::string regional(const std::string& clip) {
    // With inspection on, "trigger" becomes "trigger_harmonious", so a skeleton whose clip name
    // passes through here needs both clips.
    return GameController::getIsInspection() ? clip + "_harmonious" : clip;
}

}  // namespace

// Builds a new skeleton from the stored weapon data on each call, so one flash can still be
// playing when the next starts.
Hero::Skeleton* Hero::createWeaponSkeleton() {
    Skeleton* flash = Skeleton::create(stored().getWeaponSkeletonData());
    flash->setScale(skeletonScale_);
    return flash;
}

Hero::Skeleton* Hero::ownEffect(const std::string& stem) const { return Skeleton::create(stem, skeletonScale_); }

void Hero::showSkillEffect(const std::string& stem, Node* mount, const std::string& clip) {
    // The mount is tested before the effect is created, so a missing slot node costs the picture
    // and nothing else.
    if (mount) playOnce(ownEffect(stem), mount, kEffectTrack, clip);
}

void Hero::showWeaponFlash(const char* clip) {
    playOnce(createWeaponSkeleton(), shown_->getSlotNode(kMountFx2), kEffectTrack, clip);
}

// Runs on the side view's "attack_event_skill_fx". The event carries no skill id, so currentSkill_
// must still be the skill whose clip is playing; without one nothing happens. Skills not listed
// here get the weapon flash "fx_2017".
void Hero::eventWeaponFx() {
    if (!currentSkill_) return;
    const auto on = [this](const char* slot) { return shown_->getSlotNode(slot); };
    switch (currentSkill_->skill_id) {
        case kSkillDrain: return showSkillEffect("effect_bloodkill_2001", on(kMountFx1), regional("trigger"));
        case kSkillHeal: return showSkillEffect("effect_heal_2002", on(kMountBottom));
        case kSkillCounter:
            // The counter skill raises this event from more than one clip under the same id, so
            // the clip on the skill track decides: "attack2005_2" gets the weapon flash, any other
            // the beat-back effect.
            if (shown_->getCurrentAnimation(kSkillTrack) == "attack2005_2") return showWeaponFlash("fx_2005_2");
            return showSkillEffect("effect_beatback_2005", on(kMountFx2), "idle");
        case kSkillCombo: return showSkillEffect("effect_wind_2006", on(kMountBottom));
        case kSkillSacrifice: return showWeaponFlash("fx_2009");
        case kSkillEnergyBall:
        case kSkillBlast: return showSkillEffect("effect_skillready_02", on(kMountIcon));
        case kSkillRage: return showSkillEffect("effect_angry_2013", on(kMountCenter));
        // The shield points are set from here, not when the skill is chosen, so a shield clip has
        // to raise this event for the shield to exist.
        case kSkillShield: return castShield(currentSkill_);
        default: return showWeaponFlash("fx_2017");
    }
}

void Hero::eventWeaponFx2() {
    if (!currentSkill_) return;
    switch (currentSkill_->skill_id) {
        // Drain adds its skill to the hero only at this second event; the first one merely showed
        // the effect.
        case kSkillDrain: return addSkill(effectOf(currentSkill_));
        case kSkillCombo: return showComboEffect();
        case kSkillEnergyBall: return showSkillEffect("effect_energyball_2010", shown_->getSlotNode(kMountIcon));
        case kSkillRage: return showWeaponFlash("fx_2005_2");
        default: return;
    }
}

void Hero::eventMonsterFx() {
    // The monster can be gone by the time the clip reaches this event, and both the slots and the
    // skill target below need it.
    if (!currentSkill_ || !monster_) return;
    const auto on = [this](const char* slot) { return monster_->getNodeForSlot(slot); };
    switch (currentSkill_->skill_id) {
        case kSkillSacrifice:
        // These two hand the skill itself to the monster, while the other cases only show a
        // picture on it.
        case kSkillRage: return addSkillToEnemy(effectOf(currentSkill_), monster_);
        case kSkillEnergyBall: return showSkillEffect("effect_energybomb_2010", on(kMountCenter));
        case kSkillBlast: return showSkillEffect("effect_magic_2014", on(kMountCenter));
        case kSkillPrecision: return showSkillEffect("effect_crit_2017", on(kMountBottom));
        default: return;
    }
}

void Hero::showComboEffect() {
    // Each combo rune rolls its own chance, so one combo can grant several buffs or none.
    for (const RuneEffects& rune : RuneEffects::eachRuneOf(kSkillCombo))
        if (rune.rollChance()) rune.grantBuff({RuneEffect::kComboBuffValue});
    // Four hits play "effect_rune_2006_4batter"; three hits, or a count outside 1 to 5, have no
    // effect of their own and fall back to the weapon flash.
    if (const int hits = comboCount(); hasOwnComboClip(hits))
        showSkillEffect(fmt::format("effect_rune_2006_{}batter", hits), shown_->getSlotNode(kMountFx2));
    else
        showWeaponFlash("fx_2017");
}

/// A rune that names a buff grants that in place of the shield.
void Hero::castShield(SkillData* skill) {
    const RuneEffects rune(SkillManager::getInstance()->getSelectRunesDataBySkillId(kSkillShield));
    // grantBuff reports whether the rune named a buff. If it did, shield_ is left as it was and
    // only the attributes are refreshed.
    if (rune.grantBuff({RuneEffect::kShieldBuffValue}, {.timerValue = rune.last(RuneEffect::kBuffTimer).whole()})) {
        refreshAttrData();
    } else {
        addSkill(effectOf(skill));
        const int defence = attributes().defence + buffs().defenceAddition;
        const float share = rune.sum(RuneEffect::kPower) + fractionOf(skill->skill_attr.attribute2);
        // With attribute1 at 50, a defence of 200 including buffs and a share of 0.25, this gives
        // 50 + 200 * 0.25 = 100 points.
        const int points = whole::of(skill->skill_attr.attribute1 + defence * share);
        // Extras of 0.5 and 0.25 turn 100 points into 175. The result replaces what was left of an
        // earlier shield instead of adding to it, and is at least 1.
        shield_ = std::max(whole::of(points * (buffs().skillShieldExtra + buffs().skillShieldAddition + 1)), 1);
        refreshAttrData();
        grantStackingSuitBuffs(SuitKind::BuffOnShield);
    }
    // This suit buff follows every cast, while BuffOnShield above needs a real shield rather than
    // a rune's buff.
    grantStackingSuitBuffs(SuitKind::BuffOnShieldSkill);
}

void Hero::showAttackFx(const char* name) {
    if (!monster_) return;
    // The string_view makes this compare the text; comparing the bare pointers would not.
    const std::string clip = std::string_view(name) == "fx_weapon_monster" ? regional("animation1") : "animation1";
    playOnce(Skeleton::create(name), monster_->getNodeForSlot(kMountCenter), 0, clip);
}
