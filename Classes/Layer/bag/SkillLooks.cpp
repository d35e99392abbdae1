/*
 * Holds the rules and small widgets by which skills and runes look and react alike wherever they
 * are shown. Level texts and picture names are derived from the rune record, and showRuneInUse
 * combines them into a filled holder. SkillSheets counts its living objects to decide when shared
 * pictures may go, and SkillCostLine switches between two prepared children.
 */
#include "Layer/bag/SkillLooks.h"

#include <algorithm>

#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "roles/skills/SkillManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kPassiveText = 513044;
constexpr int kSkillsWithoutCost[] = {2003, 2004, 2007, 2008, 2011, 2012, 2015, 2016, 2021};

}  // namespace

bool isTreeSkill(const SkillData& skill) {
    using enum SKILL_TYPE;
    return skill.type == RedActive || skill.type == RedPassive || skill.type == BlueAssist || skill.type == BluePassive;
}

bool isHeroFighting() {
    // Without a current hero the answer is false.
    const Hero* hero = GameLogic::getInstance()->getHero();
    return hero && hero->judgeInBattle();
}

std::string runeUpgradeText(const RunesData& rune) {
    return rune.runes_level < 2 ? "" : fmt::format("+{}", rune.runes_level - 1);
}

std::string runePicture(const RunesData& rune) {
    // A rune below level 1 gets the "_locked" picture, so level 0 differs from level 1 in the
    // picture while neither has an upgrade text.
    return rune.getIconName() + (rune.runes_level < 1 ? "_locked.png" : ".png");
}

Label* showRuneInUse(Node* holder, const SkillData& skill, float scale) {
    const RunesData* rune = SkillManager::getInstance()->getSelectRunesDataBySkillId(skill.skill_id);
    // The holder is emptied first, so repeated calls replace the rune and do not stack pictures.
    // That also removes the label which an earlier call returned.
    holder->removeAllChildren();
    placeCentred(holder, scaled(sprite(rune ? runePicture(*rune) : "icon_rune_none.png"), scale));
    return place(holder, titleLabel(rune ? runeUpgradeText(*rune) : "", 0.55f, {248, 239, 205}), {widthOf(holder), 0},
                 anchor::kBottomRight);
}

void onCellTouched(Node* cell, std::function<void()> action) {
    TouchListener* listener = swallowTouches(cell);
    listener->began = [cell](const Touch& touch) { return cell->containsWorldPoint(touch.location); };
    listener->ended = [cell, action = std::move(action)](const Touch& touch) {
        if (cell->containsWorldPoint(touch.location)) action();
    };
}

SkillSheets::SkillSheets() {
    ++keepers_;
    loadSheets({"game_ui_package_skill.plist", "game_ui_runes_skill_btn.plist", "general_icon_rune.plist",
                "general_icon_skill.plist", "general_ui_symbol.plist"});
}

SkillSheets::~SkillSheets() {
    // With two keepers the count falls from 2 to 1 and then to 0, and only the last step unloads.
    // The sheets general_icon_skill.plist and general_ui_symbol.plist are loaded by the
    // constructor but left in place here.
    if (--keepers_ == 0)
        unloadSheets({"game_ui_package_skill.plist", "game_ui_runes_skill_btn.plist", "general_icon_rune.plist"});
}

SkillCostLine::SkillCostLine(float wordDrop)
    : passive_(place(this, hidden(textLabel(localText(kPassiveText), 0.6f, kDarkInk)), {0, -wordDrop}, anchor::kLeft)),
      cost_(place(this, hidden(Node::create()), {})) {
    // The symbol goes in first because its right edge decides where the amount starts.
    const Rect symbol = place(cost_, scaled(sprite("symbol_gaming_mp.png"), 0.6f), {}, anchor::kLeft)->getBoundingBox();
    amount_ = place(cost_, textLabel("999", 0.7f, kDarkInk), {symbol.maxX() + 5, 0}, anchor::kLeft);
}

void SkillCostLine::show(const SkillData& skill) {
    const bool free = std::ranges::count(kSkillsWithoutCost, skill.skill_id) > 0;
    // Both children start hidden and at most one is shown: a tree skill in the list gets the word,
    // another tree skill the cost, and anything else neither.
    passive_->setVisible(isTreeSkill(skill) && free);
    cost_->setVisible(isTreeSkill(skill) && !free);
    amount_->setText(std::to_string(skill.skill_attr.now_mpcost));
}
