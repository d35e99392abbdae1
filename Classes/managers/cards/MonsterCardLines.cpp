/*
 * Builds the text lines that show card bonuses, either the attributes of one card or the card
 * bonuses that the hero holds in the buff store. Both methods go through one line builder and
 * append to the caller's list without clearing it, so the caller can join several groups and then
 * has to place the nodes.
 */
#include <algorithm>

#include "foundation/Text.h"
#include "managers/cards/MonsterCardManager.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Color kLineInk{57, 42, 4}, kNextLevelInk{123, 141, 44};
constexpr float kLineScale = 0.6f, kNameWidth = 90;
constexpr float kCardValueX = 110, kBonusValueX = 125;
constexpr int kPercentShown = 2;

/// A bonus line: its name, its value and, when there is one, the value at the next level.
Node* bonusLine(const std::string& name, const std::string& value, float valueX, const std::string* nextValue) {
    Node* line = Node::create();
    Label* nameLabel = named(textLabel(name, 1, kLineInk), "desLabel");
    // Long names shrink to fit 90 units and short ones stop at 0.6: a label 200 wide gets 0.45,
    // one 100 wide gets 0.6. The lower bound of 1 keeps an empty name from dividing by zero.
    nameLabel->setScale(std::min(kNameWidth / std::max(widthOf(nameLabel), 1.0f), kLineScale));
    const float y = heightOf(nameLabel) * 0.5f * nameLabel->getScale();
    place(line, nameLabel, {0, y}, anchor::kLeft);
    place(line, named(textLabel(value, kLineScale, kLineInk), "attrLabel"), {valueX, y}, anchor::kCentre);
    if (nextValue) {
        Sprite* arrow = place(line, scaled(sprite("ui_card_btn_arrow.png"), 0.5f), {valueX + 35, y});
        place(line, textLabel("(" + *nextValue + ")", kLineScale, kNextLevelInk), {arrow->getPositionX() + 40, y},
              anchor::kCentre);
    }
    return line;
}

}  // namespace

void MonsterCardManager::addCardAttrNodes(std::vector<Node*>& lines, const CardData* card, bool withNextLevel) const {
    // Values are listed from level 1 at index 0, so the present level is the index of the next
    // one: at level 3 the card's own values are at 2 and these at 3.
    std::vector<std::string> next =
        GameController::split(attributeConfig[card->cardId]["value"][card->level].stringOr(""), ";");
    // At its last level a card shows its own values as the next ones.
    if (next.empty()) next = card->levelValues;
    for (std::size_t i = 0; i < card->attributeNameIds.size(); ++i) {
        // The names decide how many lines there are; a shorter value list leaves blanks instead of
        // reading past its end.
        const std::string value = i < card->valueTexts.size() ? card->valueTexts[i] : "";
        const std::string nextValue = i < next.size() ? next[i] : "";
        lines.push_back(
            bonusLine(localText(card->attributeNameIds[i]), value, kCardValueX, withNextLevel ? &nextValue : nullptr));
    }
}

void MonsterCardManager::allCardAttrNodes(std::vector<Node*>& lines) const {
    // Buffs that belong to decks are collected first so that they can be left out, as they share
    // the card source with the others.
    std::vector<int> deckBuffs;
    for (const Table deck : deckConfig) deckBuffs.push_back(toInt(deck["buffID"].stringOr("")));
    std::vector<const BuffData*> bonuses;
    for (const BuffPtr& buff : TolmBuffManager::getInstance()->heroBuffs) {
        if (buff->source == BuffData::kCard && std::ranges::count(deckBuffs, buff->id) == 0)
            bonuses.push_back(buff.get());
    }
    // Sorting by id makes the order of the lines independent of the order in the buff store.
    std::ranges::sort(bonuses, {}, &BuffData::id);
    const Table buffTable = GameController::getInstance()->tolmEventBuffConfig;
    for (const BuffData* buff : bonuses) {
        const Table definition = buffTable[buff->id];
        if (!definition) continue;
        // Only the first target value is shown, and 0 stands in when there is none.
        const std::string value = std::to_string(buff->targetValues.empty() ? 0 : buff->targetValues.front());
        const bool percent = definition["des_type"][0].intOr(0) == kPercentShown;
        lines.push_back(bonusLine(localText(definition["target_des"][0].stringOr("")),
                                  percent ? "+" + value + "%" : "+" + value, kBonusValueX, nullptr));
    }
}
