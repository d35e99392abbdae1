/*
 * Draws one skill of the tree and turns taps into selecting or learning. The look comes from the
 * skill's level and from two answers of SkillManager, whether it is unlocked and whether it can be
 * learned, which setData stores in locked_ and learnable_. The cell never raises the level itself:
 * it calls onSelect or onLearn, and setData has to run again to show a changed skill.
 */
#include "Layer/bag/SkillEntry.h"

#include "Layer/bag/SkillLooks.h"
#include "Layer/common/FilterSprite.h"
#include "roles/skills/SkillManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kEffects = "fx_skillselect";
constexpr int kUnlockTrack = 1;
constexpr ColorMatrix kGrey{0.3f, 0.3f, 0.3f, 0, 0.59f, 0.59f, 0.59f, 0.59f, 0.11f, 0.11f, 0.11f, 0, 0, 0, 0, 1};

const char* branchColour(SKILL_TYPE type) {
    return type == SKILL_TYPE::BlueAssist || type == SKILL_TYPE::BluePassive ? "blue" : "red";
}

}  // namespace

bool SkillEntry::init(SkillData* skill) {
    if (!skill) return false;
    createView();
    setData(skill);
    onCellTouched(this, [this] { tap(); });
    return true;
}

void SkillEntry::createView() {
    banner_ = sprite("ui_skill_banner_skill_red_enable.png");
    setContentSize(banner_->getContentSize());
    placeCentred(this, banner_);
    icon_ = placeCentred(banner_, scaled(FilterSprite::create(), 0.9f));
    learnFrame_ = placeCentred(this, hidden(sprite("ui_skill_banner_skill_select.png")));

    lockEffect_ = placeCentred(this, hidden(playingSkeleton(kEffects, "lock")));
    selectEffect_ = placeCentred(this, hidden(playingSkeleton(kEffects, "select")));
    learnableEffect_ = placeCentred(this, hidden(Skeleton::create(kEffects)));
    learnEffect_ = placeCentred(this, hidden(Skeleton::create(kEffects)));
    // The effect plays once and then hides itself; tap makes it visible again for the next use.
    learnEffect_->setCompleteListener([this](const ClipEvent&) { learnEffect_->setVisible(false); });
}

void SkillEntry::setData(SkillData* skill) {
    skill_ = skill;
    setType(skill->type);
    setIconName(skill->getIconName());

    const SkillManager* rules = SkillManager::getInstance();
    setLocked(!rules->judgeUnlockSkill(skill));
    // Skipped for a locked skill, because setCanLearn would set the icon's light again by its own
    // rule and undo what setLocked has just shown.
    if (!locked_) setCanLearn(rules->judgeLearnSkill(skill));
}

void SkillEntry::setType(SKILL_TYPE type) {
    type_ = type;
    updateAppearance();
}

void SkillEntry::setIconName(const std::string& name) { icon_->setFrameName(name); }

void SkillEntry::updateAppearance() {
    banner_->setFrameName(
        fmt::format("ui_skill_banner_skill_{}_{}.png", branchColour(type_), isLearned() ? "enable" : "unable"));
}

void SkillEntry::setLit(bool lit) {
    icon_->setFilterMat(lit ? kIdentityColorMatrix : kGrey);
    icon_->setOpacity(lit ? 255 : 127);
}

void SkillEntry::showLearnable(bool shown) {
    learnableEffect_->setVisible(shown);
    learnableEffect_->clearTrack(0);
    if (shown) learnableEffect_->setAnimation(0, "addable", true);
}

void SkillEntry::setLocked(bool locked) {
    locked_ = locked;
    setLit(!locked);
    lockEffect_->setVisible(locked);
    updateAppearance();
}

void SkillEntry::setCanLearn(bool learnable) {
    learnable_ = learnable;
    const bool learned = skill_->skill_level >= 1;
    // A learnable skill at level 0 stays grey and gets the "addable" effect instead, though not
    // during a fight. From level 1 on it is lit without the effect. One that is not learnable is
    // grey at any level.
    setLit(learnable && learned);
    showLearnable(learnable && !learned && !isHeroFighting());
    updateAppearance();
}

void SkillEntry::setHighlighted(bool lit, bool addable) {
    if (unlocking_) return;
    setLit(lit);
    showLearnable(addable);
}

void SkillEntry::setSelected(bool selected) {
    // Selecting a selected cell again does not restart the animation.
    if (std::exchange(selected_, selected) == selected) return;
    selectEffect_->setVisible(selected);
    if (selected) {
        selectEffect_->clearTrack(0);
        selectEffect_->setAnimation(0, "select", false);
    }
    const SkillManager* rules = SkillManager::getInstance();
    if (!isHeroFighting() && skill_->skill_level < 1 && rules->judgeLearnSkill(skill_) &&
        rules->judgeUnlockSkill(skill_))
        learnFrame_->setVisible(selected);
}

void SkillEntry::unlock(std::function<void()> done) {
    unlocking_ = true;
    // The loop on track 0 is stopped, and the opening runs on a track of its own so that the
    // listener can tell the two apart.
    lockEffect_->clearTrack(0);
    lockEffect_->setAnimation(kUnlockTrack, "unlock", false);
    lockEffect_->setCompleteListener([this, done = std::move(done)](const ClipEvent& clip) {
        // A completion reported for track 0 must not end the unlocking early or run done.
        if (clip.track != kUnlockTrack) return;
        // Cleared before done runs, since setHighlighted and tap do nothing while it is set.
        unlocking_ = false;
        if (done) done();
    });
}

void SkillEntry::tap() {
    if (unlocking_) return;
    // A tap on an unselected cell selects it. One on a selected cell that cannot be learned, or is
    // at level 1 or more, reports the selection again. Only a selected, learnable skill at level 0
    // goes on to learning, and during a fight that tap has no effect.
    if (!selected_ || !learnable_ || skill_->skill_level >= 1) {
        if (onSelect) onSelect();
        return;
    }
    if (isHeroFighting()) return;
    // Hidden here because setSelected no longer touches the frame once the skill has reached level
    // 1.
    learnFrame_->setVisible(false);
    learnEffect_->setVisible(true);
    learnEffect_->setAnimation(0, "addpoint", false);
    if (onLearn) onLearn();
}
