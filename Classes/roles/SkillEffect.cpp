/*
 * Builds and ends the visual of one effect. The type decides the form: the slot types get a
 * skeleton, the buff row gets an icon with a stack number. Whoever holds the visual watches isEnd,
 * which a one-shot clip sets by itself when it has played, while a looping one waits for
 * prepareRemove. Ending does not detach the node; that is left to its holder.
 */
#include "roles/SkillEffect.h"

#include <algorithm>

#include "data/SkillEffectData.h"
#include "roles/RoleViews.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

enum Repeat { kPlaysOnce = 1, kLoops = 2 };

constexpr float kIconScale = 0.4875f;
constexpr int kBleedingEffect = 203;
constexpr int kEffectsThatStack[] = {201, 202, 203, 209, 210, 211, 217, 218, 219};

}  // namespace

SkillEffect* SkillEffect::create(SkillEffectData* data, EFFECT_TYPE type) {
    if (!data) return nullptr;
    auto* effect = make<SkillEffect>();
    effect->initData(data, type);
    return effect;
}

void SkillEffect::initData(SkillEffectData* data, EFFECT_TYPE type) {
    if (!data) return;
    effectType = type;
    // The record must be stored before the build calls below, which read it through effectData.
    effectData = data;
    const bool onSlot = type == EFFECT_TYPE::Bottom || type == EFFECT_TYPE::Center || type == EFFECT_TYPE::Icon;
    if (onSlot && !data->getSpineName().empty()) buildSkeleton();
    if (type == EFFECT_TYPE::BuffRow && !data->getIconName().empty()) buildIcon();
}

std::string SkillEffect::clipName(const std::string& clip) const {
    // In inspection mode this one effect plays differently named clips: "trigger" becomes
    // "trigger_harmonious". The skeleton must contain both sets.
    const bool tamed = GameController::getIsInspection() && effectData->effect_id == kBleedingEffect;
    return tamed ? clip + "_harmonious" : clip;
}

void SkillEffect::buildSkeleton() {
    skeleton = place(this, Skeleton::create(effectData->getSpineName()), {});
    // With any other repeat value no clip is started and nothing is scheduled, so the visual stays
    // until prepareRemove is called.
    if (effectData->repeat != kPlaysOnce && effectData->repeat != kLoops) return;

    // The length of the first clip times the end of a one-shot visual; a looping one queues its
    // idle clip behind it instead.
    const float length = skeleton->setAnimation(0, clipName("trigger"), false);
    if (effectData->repeat == kLoops) {
        skeleton->addAnimation(0, clipName("idle"), true);
    } else {
        scheduleOnce(length, [this](float dt) { removeCallBack(dt); });
    }
}

void SkillEffect::buildIcon() {
    std::string frame = effectData->getIconName();
    if (GameController::getIsInspection() && frame == "icon_effect_301.png") frame = "icon_effect_301_cn.png";
    iconSprite = place(this, scaled(sprite(frame), kIconScale), {});
    // The label is placed on this node and not on the scaled icon, so its point has to be
    // multiplied by the icon's scale. It starts hidden and is revealed by refreshTrigger for
    // effects that stack.
    stackLabel = place(this, hidden(numberLabel(std::to_string(superPositionNum), 0.4f)),
                       pointOn(iconSprite, 0.4f, 0.4f) * kIconScale);
    refreshTrigger();
}

void SkillEffect::setSuperPositionNum(int count) {
    superPositionNum = count;
    refreshTrigger();
}

void SkillEffect::refreshTrigger() {
    // Visuals without an icon have no label and leave here before effectData is read, so a count
    // may be set on any visual.
    if (!stackLabel || std::ranges::count(kEffectsThatStack, effectData->effect_id) == 0) return;
    stackLabel->setText(std::to_string(superPositionNum));
    stackLabel->setVisible(true);
}

void SkillEffect::prepareRemove() {
    // Icons, one-shot visuals and nodes without a parent have no end clip to wait for and are over
    // at once. A loop attached to a parent plays "end" first and reports isEnd after that clip's
    // length.
    isEnd = !skeleton || effectData->repeat != kLoops || !getParent();
    if (isEnd) return;
    const float length = skeleton->setAnimation(0, clipName("end"), false);
    runAction(act::after(length, [this] { isEnd = true; }));
}

void SkillEffect::removeCallBack(float) {
    isEnd = true;
    setVisible(false);
}
