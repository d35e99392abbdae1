/*
 * Builds the skill tab and keeps the skill tree, the attribute list and the info panel in step. A
 * tap goes to selectSkill() or selectAttribute(), which mark the cells, fill the panel and,
 * outside a fight, move the selection. Upgrades are made by SkillManager, and the view is then
 * refreshed from the skill's data. selectedSkill_ is an index into the tree, or kNone while an
 * attribute is selected; currentSkill_ is the skill in the panel, and the rune screen opens on it.
 */
#include "Layer/bag/BagSkillLayer.h"

#include "Layer/bag/AttributeEntry.h"
#include "Layer/bag/BagGuides.h"
#include "Layer/bag/BagRunesLayer.h"
#include "Layer/bag/SkillEntry.h"
#include "Layer/bag/SkillLooks.h"
#include "Layer/common/GameStatusLayer.h"
#include "Layer/common/LongWords.h"
#include "foundation/Answers.h"
#include "foundation/DesignSize.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/skills/SkillManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kLearnSound = 141;
// Measured before the view is scaled: at 0.6 it covers about 220 by 135. The width wraps the text,
// and the height is the least the scrolled content may have.
constexpr Size kDescriptionSize{366.67f, 225};
/// From a skill's cell, or the rune box, to where the guide points.
constexpr Vec2 kGuideShift{95, 0};

SkillManager& skills() { return *SkillManager::getInstance(); }

// Null for an index outside the list. std::ssize() is signed, so a negative index compares as
// expected.
SkillData* entryAt(const SkillDataList& list, int index) {
    return index >= 0 && index < std::ssize(list) ? list[index].get() : nullptr;
}

// Without a hero the answer is no. A fleeing hero still counts as in combat.
bool isHeroInCombat() {
    const Hero* hero = GameLogic::getInstance()->getHero();
    return hero && (hero->judgeInBattle() || hero->getHeroStatus() == HERO_STATUS::Fleeing);
}

}  // namespace

bool BagSkillLayer::init() {
    // The height left over beyond the design frame. Above 120 the parts move up: with 140 to
    // spare, the skills rise by (140 + 60) / 2 = 100 to 220, and the attributes by 97.5 to 212.5.
    const float spare = windowSize().height - topInset() - kDesignHeight;
    const bool tall = spare > 120;
    const float middle = widthOf(this) / 2;
    place(this, createSkillsNode(), {middle - 12, 120 + (tall ? (spare + 60) / 2 : 0)}, anchor::kBottomRight);
    const Rect attributes =
        place(this, createAttributesNode(), {middle + 12, 115 + (tall ? (spare + 55) / 2 : 0)})->getBoundingBox();
    // Stands 5 above the attribute list, so that list has to be placed and measured first.
    place(this, createInfoNode(), {attributes.minX(), attributes.maxY() + 5});

    pointsDrawn_ = {skills().getLearnSkillAttrPoint(SKILL_TYPE::RedAttribute),
                    skills().getLearnSkillAttrPoint(SKILL_TYPE::BlueAttribute)};
    updateSkillTree();
    // The tab opens on the first attribute. This is done by hand because selectAttribute() would
    // play the tap sound.
    updateInfoWithAttributeIndex(0);
    if (!attributeCells_.empty()) attributeCells_.front()->setSelected(true);

    listen(EVENT_LAYER_UPDATE_INFO, [this] { afterRunesScreen(); });
    return true;
}

void BagSkillLayer::onEnterTransitionDidFinish() {
    Layer::onEnterTransitionDidFinish();
    // std::exchange() returns the old value, so the guides are started on the first appearance
    // only.
    if (std::exchange(appeared_, true)) return;

    const auto pointAtRunes = [this] {
        if (DataController::getRunesSwitch() && !skillCells_.empty())
            showGuide(BagGuide::RunesOfSkill, worldPositionOf(skillCells_.front()) + kGuideShift);
    };
    // When the guide to the points is due, the one to the runes is handed to it as its follow-up,
    // so that they are not started together.
    if (isDue(BagGuide::SkillPoints))
        showGuide(BagGuide::SkillPoints, worldPositionOf(pointsBanner_), whileAlive(this, pointAtRunes));
    else
        pointAtRunes();
}

SkillDataList BagSkillLayer::getSkillDatas() { return skills().getSkillVec(); }
SkillDataList BagSkillLayer::getAttributeDatas() { return skills().getAttrSkillVec(); }
SkillData* BagSkillLayer::getSkillDataAtIndex(int index) { return entryAt(getSkillDatas(), index); }
SkillData* BagSkillLayer::getAttributeDataAtIndex(int index) { return entryAt(getAttributeDatas(), index); }

// Selecting and learning

void BagSkillLayer::selectSkill(int index) {
    playTapSound();
    for (SkillEntry* cell : skillCells_) {
        cell->setSelected(cell == skillCells_[index]);
        // Lifts the chosen cell over its neighbours, where they overlap.
        cell->setZOrder(cell->isSelected() ? 2 : 1);
    }
    updateInfoWithSkillIndex(index);
    for (AttributeEntry* cell : attributeCells_) cell->setSelected(false);
    // During a fight a tap only shows the skill's text. The selection and the tree stay as they
    // were.
    if (isHeroFighting()) return;

    if (index != selectedSkill_) {
        // Hiding works on the old index and showing on the new one, so the assignment has to stand
        // between them.
        hideSkillEntrySelectedEffect();
        selectedSkill_ = index;
        showSkillEntrySelectedEffect();
    }
    updateSkillTree();
}

void BagSkillLayer::selectAttribute(int index) {
    playTapSound();
    for (AttributeEntry* cell : attributeCells_) cell->setSelected(cell == attributeCells_[index]);
    updateInfoWithAttributeIndex(index);
    for (SkillEntry* cell : skillCells_) cell->setSelected(false);
    if (isHeroFighting()) return;

    // Must come before the index is cleared, since with kNone there is nothing to hide.
    hideSkillEntrySelectedEffect();
    selectedSkill_ = kNone;
    updateSkillTree();
}

void BagSkillLayer::showSkillEntrySelectedEffect() {
    const auto isOnOffer = [](int index) {
        const SkillData* skill = getSkillDataAtIndex(index);
        return skill && skill->skill_level == 0 && skills().judgeUnlockSkill(skill);
    };
    // Skills stand in pairs, an even index and the one after it: 5 / 2 * 2 is 4, so 4 and 5 belong
    // together. The highlight appears only while both are still unlearned and can be unlocked,
    // that is, while there is a choice between them. selectedSkill_ must hold an index here.
    const int left = selectedSkill_ / 2 * 2;
    if (isOnOffer(left) && isOnOffer(left + 1)) skillCells_[selectedSkill_]->setHighlighted(true, false);
}

void BagSkillLayer::hideSkillEntrySelectedEffect() {
    // Refreshing the pair puts the highlighted cell back to its plain state.
    if (selectedSkill_ != kNone) updatePairOf(selectedSkill_);
}

void BagSkillLayer::upgradeSkillAtIndex(int index) {
    SkillData* skill = getSkillDataAtIndex(index);
    if (!skill) return;
    // A refusal in town has been told, the skills read back; in a run the level waits for the run's commit.
    notActedOn(skills().upgradeSkill(EquipmentManager::effectiveMode(), skill), "told");
    // Both cells of the pair are refreshed, since learning one ends the choice that
    // showSkillEntrySelectedEffect() marks.
    updatePairOf(index);
    updateInfo(skill);
    updateSkillTree();
    SoundController::PlaySoundWithType(kLearnSound);
}

void BagSkillLayer::upgradeAttributeAtIndex(int index) {
    SkillData* skill = getAttributeDataAtIndex(index);
    if (!skill) return;
    // A refusal in town has been told, the skills read back; in a run the level waits for the run's commit.
    notActedOn(skills().upgradeSkill(EquipmentManager::effectiveMode(), skill), "told");
    attributeCells_[index]->setData(skill);
    updateInfo(skill);
    updateSkillTree();
    startEffect_->setAnimation(1, skill->type == SKILL_TYPE::BlueAttribute ? "addblue" : "addred", false);
    // Spending a point changes the free count, so it is read again from the manager.
    freePoints_->setText(std::to_string(skills().freeSkillPoint));
    SoundController::PlaySoundWithType(kLearnSound);
}

// The attribute list

Node* BagSkillLayer::createAttributesNode() {
    Node* list = Node::create();
    const Node* background = place(list, sprite("ui_skill_banner_attribute.png"), {}, anchor::kBottomLeft);
    pointsBanner_ = place(list, sprite("ui_skill_banner_point.png"), pointOn(background, 0.5f, 1));
    // The banner sits on the upper edge of the background and stands out above it. Its top is
    // counted in, so that init() can put the info panel clear of it.
    list->setContentSize({widthOf(background), pointsBanner_->getBoundingBox().maxY()});

    place(pointsBanner_, scaled(sprite("ui_skill_btn_pluspoint.png"), 0.65f),
          pointOn(pointsBanner_, 0.35f, 0.5f) - Vec2{6.5f, 0});
    freePoints_ =
        place(pointsBanner_, named(textLabel(std::to_string(skills().freeSkillPoint), 0.85f, kDarkInk), "freePoints"),
              {65, heightOf(pointsBanner_) * 0.475f});

    constexpr int kLastOfFirstGroup = 5;
    // Each cell hangs by its top from the bottom of the one before. With cells 60 high, the sixth
    // starts at 310, and the seventh at 310 - 60 - 10 = 240 because of the gap after the first
    // group.
    int y = 610;
    for (SkillData* skill : getAttributeDatas()) {
        // The number of cells so far is the position of the new one, in attributeCells_ as well as
        // in the data. The callbacks use it for both, so the two must keep the same order.
        const int index = static_cast<int>(attributeCells_.size());
        AttributeEntry* cell = place(list, AttributeEntry::create(skill), {-3, y}, anchor::kTopLeft);
        cell->onSelect = [this, index] { selectAttribute(index); };
        cell->onUpgrade = [this, index] { upgradeAttributeAtIndex(index); };
        attributeCells_.push_back(cell);
        y = static_cast<int>(y - heightOf(cell)) - (index == kLastOfFirstGroup ? 10 : 0);
    }
    return list;
}

// The info panel

Node* BagSkillLayer::createInfoNode() {
    Node* info = Node::create();
    Node* background = place(info, sprite("ui_skill_banner_skillinfo.png"), {}, anchor::kBottomLeft);
    info->setContentSize(background->getContentSize());

    skillIcon_ =
        placeCentred(place(info, sprite("ui_skill_banner_skill.png"), {77, 280}), sprite("icon_2001_bloodsword.png"));
    name_ = place(info, textLabel({}, 1, kDarkInk), {130, 300}, anchor::kLeft);
    GameController::adapterLabelView(name_, {120, 20});
    name_->setScale(hasLongWords() ? 0.75f : 0.8f);
    cost_ = place(info, SkillCostLine::create(12), {130, 254});

    const bool english = GameController::getCurrentLanguage() == LANGUAGE_ENGLISH;
    descriptionView_ =
        scaled(ScrollView::create({kDescriptionSize.width + 10, kDescriptionSize.height}), english ? 0.65f : 0.6f);
    descriptionView_->setDirection(ScrollView::Direction::Vertical);
    place(background, descriptionView_, {25, 76}, anchor::kBottomLeft);
    description_ = textLabel({}, 1, kBrownInk, {.wrap = kDescriptionSize.width, .lineHeight = english ? 39.0f : 0});
    place(descriptionView_, description_, {}, anchor::kTopLeft);

    createRuneNode(background);
    return info;
}

void BagSkillLayer::createRuneNode(Node* background) {
    // Built even when the runes are switched off, and then only hidden, so that showRune() can
    // count on the node and its box.
    runeNode_ = place(background, Node::create(), {12, 12});
    runeNode_->setVisible(DataController::getRunesSwitch());
    runeBox_ = sprite("ui_skill_rune_box.png");
    place(runeNode_, runeBox_, runeBox_->getContentSize().centre());

    Button* button = pictureButton("ui_btn_replace_1.png", [this] { clickMultiselectMenu(); });
    place(runeNode_, button, button->getContentSize().centre() + Vec2{60, 0})->setEnabled(!isHeroInCombat());
}

// Null leaves the panel and currentSkill_ as they were.
void BagSkillLayer::updateInfo(SkillData* skill) {
    if (!skill) return;
    currentSkill_ = skill;
    showName(skill->getSkillName());
    showDescription(*skill);
    // Attributes share one picture; only skills of the tree bring their own.
    skillIcon_->setFrameName(isTreeSkill(*skill) ? skill->getIconName() : "ui_skill_icon_point.png");
    cost_->show(*skill);
    showRune(*skill);
}

void BagSkillLayer::showName(const std::string& name) {
    name_->setText(name);
    if (!hasLongWords()) return;
    // Set back before shrinking, so that a short name after a long one returns to full size.
    name_->setScale(0.75f);
    shrinkToWidth(name_, 120);
}

void BagSkillLayer::showDescription(const SkillData& skill) {
    // The rune in use adds its own text on a new line.
    const RunesData* rune = skills().getSelectRunesDataBySkillId(skill.skill_id);
    description_->setText(rune ? skill.getDis() + "\n" + rune->getDes() : skill.getDis());

    // The label hangs from its top edge at `height`. A text 100 high gets content of 225 and still
    // starts at the top; one of 400 gets 400 and can be scrolled.
    const float height = std::max(heightOf(description_), kDescriptionSize.height);
    description_->setPositionY(height);
    descriptionView_->setContentSize({widthOf(description_), height});
    descriptionView_->scrollToTop();
}

void BagSkillLayer::showRune(const SkillData& skill) {
    // Attributes, and skills that have no runes, show no rune box, nor does any skill while the
    // runes are switched off.
    const bool offered = isTreeSkill(skill) && DataController::getRunesSwitch() &&
                         !skills().getRunesDataOfSkillId(skill.skill_id).empty();
    runeNode_->setVisible(offered);
    if (!offered) return;

    showRuneInUse(runeBox_, skill, 0.7f)->setPositionX(widthOf(runeBox_) + 10);
    if (isDue(BagGuide::RuneButton))
        scheduleOnce("runeGuide", 0.1f,
                     [this] { showGuide(BagGuide::RuneButton, worldPositionOf(runeBox_) + kGuideShift); });
}

void BagSkillLayer::clickMultiselectMenu() {
    playTapSound();
    // Uses the skill in the panel, not selectedSkill_, which does not follow taps during a fight.
    present(BagRunesLayer::create(currentSkill_));
}

void BagSkillLayer::afterRunesScreen() {
    // With an attribute selected there is no rune text to renew.
    if (selectedSkill_ == kNone) return;
    updateInfoWithSkillIndex(selectedSkill_);
    if (Hero* hero = GameLogic::getInstance()->getHero()) {
        // The hero's values are renewed before the status display, so that it shows what the new
        // rune gives.
        hero->refreshAttrData();
        GameStatusLayer::getInstance()->refreshAllStatus();
    }
}
