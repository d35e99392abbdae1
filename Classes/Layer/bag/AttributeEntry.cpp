/*
 * Shows one attribute skill as a banner with its title and level, and slides in a plus button when
 * the entry is selected and the skill can be raised. Data, level and selection changes all lead to
 * `setUpgradeItemVisible`, which decides between the two animations. `plusShown_` records which of
 * them was started last, so repeated calls do not restart it.
 */
#include "Layer/bag/AttributeEntry.h"

#include "Layer/bag/SkillLooks.h"
#include "Layer/common/LongWords.h"
#include "engine/actions/Actions.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kRedBanner = "ui_skill_banner_attribute_red.png";
constexpr const char* kBlueBanner = "ui_skill_banner_attribute_blue.png";
constexpr float kShiftSeconds = 0.125f;

}  // namespace

bool AttributeEntry::init(SkillData* skill) {
    if (!skill) return false;
    // The views must exist before `setData`, which writes to the title, level and banner.
    createView();
    setData(skill);
    onCellTouched(this, [this] {
        if (onSelect) onSelect();
    });
    return true;
}

void AttributeEntry::createView() {
    banner_ = place(this, sprite(kRedBanner), {}, anchor::kBottomLeft);
    setContentSize(banner_->getContentSize());
    selectFrame_ = placeCentred(this, hidden(sprite("ui_skill_banner_attribute_select.png")));
    title_ = place(this, textLabel("ATK", hasLongWords() ? 0.65f : 0.85f, kDarkInk), {80, heightOf(this) / 2});

    plus_ = pictureButton("ui_skill_btn_pluspoint.png", [this] {
        if (onUpgrade) onUpgrade();
    });
    // Lets the fades on the button reach the pictures inside it.
    plus_->item()->setCascadeOpacity(true);
    place(this, hidden(plus_), levelPlace(false), anchor::kLeft);
    levelLabel_ = place(this, textLabel({}, 0.85f, kDarkInk), levelPlace(false));
}

Vec2 AttributeEntry::levelPlace(bool besidePlus) const {
    // The level moves 20 to the left to make room for the plus. The cast keeps the height whole:
    // 75 gives 37.
    return {besidePlus ? 176 : 196, static_cast<int>(heightOf(this) / 2)};
}

void AttributeEntry::setData(SkillData* skill) {
    setTitle(skill->getSkillName());
    setLevel(skill->skill_level, skill->maxlv);
    banner_->setFrameName(skill->type == SKILL_TYPE::BlueAttribute ? kBlueBanner : kRedBanner);
}

void AttributeEntry::setTitle(std::string title) { title_->setText(std::move(title)); }

void AttributeEntry::setLevel(int level, int maxLevel) {
    level_ = level;
    maxLevel_ = maxLevel;
    updateAppearance();
}

void AttributeEntry::updateAppearance() {
    levelLabel_->setText(formatText(GameController::getIsInspection() ? "等级 %d" : "LV %d", level_));
    // The label jumps to the place that fits the current state, and the next call animates any
    // change. A selected skill going from 4 to 5 of 5 starts at 176, then loses its plus and
    // slides to 196.
    levelLabel_->setPosition(levelPlace(plusShown_));
    setUpgradeItemVisible(selected_);
}

void AttributeEntry::setSelected(bool selected) {
    if (std::exchange(selected_, selected) == selected) return;
    selectFrame_->setVisible(selected);
    // During a fight the frame still follows the selection, but the plus stays as it was.
    if (!isHeroFighting()) setUpgradeItemVisible(selected);
}

void AttributeEntry::setUpgradeItemVisible(bool wanted) {
    // Selection alone is not enough: a skill at its top level, or one for which the manager's
    // skill point check fails, gets no plus.
    if (wanted && level_ < maxLevel_ && SkillManager::getInstance()->judgeLearnSkillPoint())
        showUpgradeItem();
    else
        hideUpgradeItem();
}

void AttributeEntry::showUpgradeItem() {
    if (std::exchange(plusShown_, true)) return;
    // Both animations run on the entry itself, so this also stops a half-finished hide, which
    // would otherwise go on to hide the plus again.
    stopAllActions();
    plus_->setVisible(true);
    plus_->setOpacity(0);
    // The level moves aside first and the plus fades in after it, 0.25 s in all.
    runAction(act::sequence({act::targeted(levelLabel_, act::moveTo(kShiftSeconds, levelPlace(true))),
                             act::targeted(plus_, act::fadeIn(kShiftSeconds))}));
}

void AttributeEntry::hideUpgradeItem() {
    if (!std::exchange(plusShown_, false)) return;
    stopAllActions();
    // Runs the other way round: the plus has faded and is hidden before the level returns to its
    // place.
    runAction(act::sequence({act::targeted(plus_, act::sequence({act::fadeOut(kShiftSeconds), act::hide()})),
                             act::targeted(levelLabel_, act::moveTo(kShiftSeconds, levelPlace(false)))}));
}
