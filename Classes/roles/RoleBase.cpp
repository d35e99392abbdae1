/*
 * Keeps the effects running on a role and the visuals that show them. `runningSkills` holds the
 * effects, and one list per place holds their visuals, which hang on nodes asked of the concrete
 * role. Clearing goes in two steps, except for item bonuses: a method marks or queues the effect,
 * and `act` later detaches its visuals and unlists it. Code that has just cleared an effect
 * therefore still finds it in `runningSkills`.
 */
#include "roles/RoleBase.h"

#include <algorithm>

#include "data/GoodsData.h"
#include "data/SkillData.h"
#include "engine/render/SpriteFrame.h"
#include "map/model/TriggerObjectData.h"
#include "roles/HeroSkills.h"
#include "roles/RoleViews.h"
#include "roles/Skill.h"
#include "roles/SkillEffect.h"
#include "roles/SuitKind.h"

using namespace engine;

namespace {

constexpr const char* kActSchedule = "act";

/// Visual records above this id show a state of the fight; those up to it are flourishes that may play out.
constexpr int kLastFlourishRecord = 200;
constexpr int kFirstIconRecord = 200;
constexpr int kRecordWithoutIcon = 207;

// Each source has its own kind of key, so a key means something only together with the effect's
// type. A missing record yields -1.
int keyOf(const Skill& effect) {
    switch (effect.skillType) {
        case SKILL_EFFECT_TYPE::HeroSkill: return effect.skillData ? effect.skillData->skill_id : -1;
        case SKILL_EFFECT_TYPE::Trap: return effect.triggerObjectData ? effect.triggerObjectData->type : -1;
        case SKILL_EFFECT_TYPE::Suit: return effect.suitData ? effect.suitData->type : -1;
        case SKILL_EFFECT_TYPE::ItemBonus: return effect.bonusData ? static_cast<int>(effect.bonusData->itemType) : -1;
        default: return -1;
    }
}

const char* slotOf(EFFECT_TYPE where) {
    switch (where) {
        case EFFECT_TYPE::Bottom: return kMountBottom;
        case EFFECT_TYPE::Center: return kMountCenter;
        case EFFECT_TYPE::Icon: return kMountIcon;
        default: return nullptr;
    }
}

EFFECT_TYPE placeOnSkeleton(const SkillEffectData& record) {
    switch (record.role_node) {
        case 1:
        case 3: return EFFECT_TYPE::Center;
        case 2: return EFFECT_TYPE::Icon;
        case 5: return EFFECT_TYPE::Bottom;
        default: return EFFECT_TYPE::None;
    }
}

bool isOnlyFlourish(const Skill& effect) {
    // `all_of` is true for an empty list, so the first test keeps an effect without visuals from
    // counting as a flourish. Records 150 and 200 together pass; 150 and 201 do not.
    return !effect.effects.empty() && std::ranges::all_of(effect.effects, [](const SkillEffect* visual) {
        return visual->effectData->effect_id <= kLastFlourishRecord;
    });
}

template <class T>
void eraseFirst(std::vector<RefPtr<T>>& list, const T* item) {
    const auto found = std::ranges::find(list, item, &RefPtr<T>::get);
    if (found != list.end()) list.erase(found);
}

}  // namespace

RoleBase::RoleBase() { SpriteFrameCache::addSheet("general_icon_effect.plist"); }

RoleBase::~RoleBase() {
    // Clearing only queues the effects, so the second call is needed to detach their visuals.
    clearAllStatus();
    removeAllSkill();
}

void RoleBase::onEnter() {
    Node::onEnter();
    unschedule(kActSchedule);
    schedule(kActSchedule, 0.0f, [this](float dt) { act(dt); });
}

void RoleBase::onExit() {
    Node::onExit();
    unschedule(kActSchedule);
}

void RoleBase::act(float dt) {
    // A dead role no longer ticks, but its effects are still taken off. Ticks run first so that
    // what they mark leaves in the same pass, and flagged effects must be queued before the queue
    // is emptied.
    if (judgeAlive()) handleTriggerObjectContance(dt);
    triggerHandleRemove();
    removeAllSkill();
}

// Finding effects

SkillList RoleBase::skillsWhere(const std::function<bool(Skill&)>& test) const {
    SkillList found;
    for (Skill* effect : runningSkills)
        if (test(*effect)) found.push_back(effect);
    return found;
}

SkillList RoleBase::effectsOf(SKILL_EFFECT_TYPE source, int key) const {
    return skillsWhere([=](Skill& effect) { return effect.skillType == source && keyOf(effect) == key; });
}

SkillList RoleBase::suitEffects(SuitKind kind) const {
    return effectsOf(SKILL_EFFECT_TYPE::Suit, static_cast<int>(kind));
}

SkillList RoleBase::activeSuitEffects() const {
    // The check for `suitData` lets callers read it from the result without a test of their own.
    return skillsWhere([](Skill& effect) {
        return effect.skillType == SKILL_EFFECT_TYPE::Suit && effect.suitData && !effect.judgeMove();
    });
}

Skill* RoleBase::getSkill(SKILL_EFFECT_TYPE type, int key) {
    for (Skill* effect : effectsOf(type, key))
        if (!effect->judgeMove()) return effect;
    return nullptr;
}

Skill* RoleBase::activeSuitEffect(SuitKind kind) { return getSkill(SKILL_EFFECT_TYPE::Suit, static_cast<int>(kind)); }

SuitList RoleBase::suitsOfKind(SuitKind kind) const {
    SuitList found;
    for (EquipmentSuitData* suit : activeSuits)
        if (suit && kindOf(suit) == kind) found.push_back(suit);
    return found;
}

SkillData* RoleBase::getContinueSkill() {
    const SkillList pending = suitEffects(SuitKind::CastAgain);
    if (pending.empty()) return nullptr;
    prepareRemoveSkill({pending.front()});
    return pending.front()->skillData;
}

// Taking effects away

void RoleBase::addRemoveSkill(const SkillList& skills) {
    for (Skill* effect : skills) {
        if (!effect) continue;
        effect->remove = true;
        skillsToRemove.push_back(effect);
    }
}

void RoleBase::prepareRemoveSkill(const SkillList& skills) {
    // An effect without visuals has nothing to wait for, so it gets `remove` and goes with the
    // next `triggerHandleRemove()`; one with visuals gets `prepareRemove`, and its visuals are
    // told as well.
    for (Skill* effect : skills) {
        if (!effect) continue;
        (effect->effects.empty() ? effect->remove : effect->prepareRemove) = true;
        for (SkillEffect* visual : effect->effects) visual->prepareRemove();
    }
}

// Picks up effects whose `remove` flag was set without queueing them. One already queued by
// `addRemoveSkill` is queued twice, which does no harm: the second drop finds neither visuals nor
// a list entry.
void RoleBase::triggerHandleRemove() {
    addRemoveSkill(skillsWhere([](Skill& effect) { return effect.remove; }));
}

void RoleBase::removeAllSkill() {
    // The queue is emptied before the loop, so anything queued during it waits for the next call,
    // and the taken list keeps each effect alive until it is done.
    for (Skill* effect : std::exchange(skillsToRemove, {})) dropAtOnce(effect);
}

void RoleBase::dropAtOnce(Skill* skill) {
    removeSkill(skill);
    unlist(skill);
}

void RoleBase::unlist(Skill* skill) { eraseFirst(runningSkills, skill); }

void RoleBase::removeSkill(Skill* skill) {
    if (!skill) return;
    // Emptying `effects` first makes a second call for the same skill do nothing.
    for (SkillEffect* visual : std::exchange(skill->effects, {})) {
        eraseFirst(effectsAt(visual->effectType), visual);
        if (visual->effectType == EFFECT_TYPE::BuffRow)
            if (BuffRow* row = getBuffLayer()) row->removeSkillEffect(visual);
        visual->removeFromParent();
    }
}

void RoleBase::shieldEnd() { addRemoveSkill(effectsOf(SKILL_EFFECT_TYPE::HeroSkill, kSkillShield)); }

void RoleBase::freeMagicUseSkill() { prepareRemoveSkill(suitEffects(SuitKind::FreeCast)); }

void RoleBase::clearSuitStatus(SKILL_STATUS_TYPE which) { clearStatus(SKILL_EFFECT_TYPE::Suit, which); }

void RoleBase::clearSkillStatus(SKILL_STATUS_TYPE which) { clearStatus(SKILL_EFFECT_TYPE::HeroSkill, which); }

void RoleBase::clearStatus(SKILL_EFFECT_TYPE source, SKILL_STATUS_TYPE which) {
    for (Skill* effect : skillsWhere([=](Skill& it) { return it.skillType == source && !it.remove; })) {
        // Own spares what an enemy put on, FromEnemy spares the role's own. FightEnd leaves pure
        // flourishes listed but inactive and queues the rest, including effects without visuals.
        if (which == SKILL_STATUS_TYPE::Own && !effect->isOwn) continue;
        if (which == SKILL_STATUS_TYPE::FromEnemy && effect->isOwn) continue;
        if (which == SKILL_STATUS_TYPE::FightEnd && isOnlyFlourish(*effect))
            effect->isActive = false;
        else
            addRemoveSkill({effect});
    }
}

void RoleBase::clearItemPlusStatus() {
    // Works at once instead of at the end of the pass. The loop runs over a copy, as each drop
    // erases from `runningSkills`.
    for (Skill* effect : skillsWhere([](Skill& it) { return it.skillType == SKILL_EFFECT_TYPE::ItemBonus; }))
        dropAtOnce(effect);
}

void RoleBase::clearAllStatus() { addRemoveSkill(runningSkills); }

void RoleBase::clearMapStatus() {
    addRemoveSkill(skillsWhere([](Skill& effect) { return effect.skillType == SKILL_EFFECT_TYPE::Trap; }));
}

// Visuals

RoleBase::EffectList& RoleBase::effectsAt(EFFECT_TYPE where) {
    switch (where) {
        case EFFECT_TYPE::Bottom: return bottomEffects;
        case EFFECT_TYPE::Center: return centerEffects;
        case EFFECT_TYPE::Icon: return iconEffects;
        default: return buffRowEffects;
    }
}

void RoleBase::addOneSkillEffect(Skill* skill, SkillEffectData* record) {
    if (!skill || !record) return;
    // One record can give two visuals: id 210 with node 2 gets one in the buff row and one at the
    // icon slot, while id 207 with node 2 gets only the latter.
    if (record->effect_id >= kFirstIconRecord && record->effect_id != kRecordWithoutIcon)
        attachVisual(skill, record, EFFECT_TYPE::BuffRow);
    if (const EFFECT_TYPE where = placeOnSkeleton(*record); where != EFFECT_TYPE::None)
        attachVisual(skill, record, where);
}

void RoleBase::attachVisual(Skill* skill, SkillEffectData* record, EFFECT_TYPE where) {
    SkillEffect* visual = SkillEffect::create(record, where);
    addOneEffect(visual);
    skill->effects.push_back(visual);
    // A visual that found no mount has no parent and will not play, so it counts as ended;
    // otherwise a retired effect would wait for it.
    if (!visual->getParent()) visual->isEnd = true;
}

void RoleBase::addOneEffect(SkillEffect* effect) {
    if (!effect) return;
    if (effect->effectType == EFFECT_TYPE::BuffRow) {
        BuffRow* row = getBuffLayer();
        if (!row) return;
        buffRowEffects.push_back(effect);
        row->addSkillEffect(effect);
    } else if (const char* slot = slotOf(effect->effectType)) {
        Node* mount = getNodeForSlot(slot);
        if (!mount) return;
        effectsAt(effect->effectType).push_back(effect);
        mount->addChild(effect);
    }
}

void RoleBase::refreshTopBuff() {
    for (const EFFECT_TYPE where : {EFFECT_TYPE::Icon, EFFECT_TYPE::Center, EFFECT_TYPE::Bottom}) {
        Node* mount = getNodeForSlot(slotOf(where));
        if (!mount) continue;
        for (SkillEffect* visual : effectsAt(where)) {
            // The list's reference keeps the visual alive between the two parents.
            visual->removeFromParent(false);
            mount->addChild(visual);
        }
    }
}
