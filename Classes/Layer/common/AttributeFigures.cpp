/*
 * Builds labels for a hero's attributes and fills them in later. Each figure pairs a label with a
 * Kind, which points to a member of Attributes, perhaps to a buff total as well, and carries a
 * unit. add records the pair in figures_ and leaves placing to its caller, as buildGrid and
 * buildElements do; show then goes through figures_ and writes the values, so one call refreshes
 * them all.
 */
#include "Layer/common/AttributeFigures.h"

#include "Layer/common/FightWording.h"
#include "Layer/common/LongWords.h"
#include "foundation/WholeRange.h"
#include "roles/buffs/TolmBuffManager.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

using Kind = AttributeFigures::Kind;
using Own = Attributes;
using Buff = HeroBuffTotals;

// The caption is a text id, and the kind says which value stands beside it.
struct Row {
    int caption;
    Kind kind;
};

// The first index is the column, matching captionLeft and valueCentre of the grid. A kind without
// a buff member shows the hero's own value alone.
constexpr Row kColumns[2][4] = {
    {
        {511015, {&Own::crit, &Buff::critAddition, "%"}},
        {511033, {&Own::dodge, &Buff::dodgeAddition, "%"}},
        {511012, {&Own::reply_hp, &Buff::replyHpAddition}},
        {511032, {&Own::coin_extra}},
    },
    {
        {511017, {&Own::penetrate, &Buff::penetrateAddition}},
        {511018, {&Own::luck, &Buff::luckAddition}},
        {511013, {&Own::reply_mp, &Buff::replyMpAddition}},
        {511031, {&Own::exp_extra}},
    },
};

struct Element {
    MAGIC_ATTR_TYPE type;
    Kind attack;
    Kind defence;
};

constexpr Element kElementFigures[] = {
    {MAGIC_ATTR_TYPE::Fire, {&Own::atk_fire, &Buff::atkFireAddition}, {&Own::def_fire, &Buff::defFireAddition}},
    {MAGIC_ATTR_TYPE::Water, {&Own::atk_water, &Buff::atkWaterAddition}, {&Own::def_water, &Buff::defWaterAddition}},
    {MAGIC_ATTR_TYPE::Wood, {&Own::atk_wood, &Buff::atkWoodAddition}, {&Own::def_wood, &Buff::defWoodAddition}},
    {MAGIC_ATTR_TYPE::Light, {&Own::atk_light, &Buff::atkLightAddition}, {&Own::def_light, &Buff::defLightAddition}},
    {MAGIC_ATTR_TYPE::Dark, {&Own::atk_dark, &Buff::atkDarkAddition}, {&Own::def_dark, &Buff::defDarkAddition}},
};

// Smaller where words are long, so that captions and figures keep the same size.
Label* figureLabel(std::string text) { return textLabel(std::move(text), hasLongWords() ? 0.56f : 0.7f, kDarkInk); }

}  // namespace

const Kind AttributeFigures::kLeastAttack{&Own::atk_min, &Buff::atkMinAddition};
const Kind AttributeFigures::kMostAttack{&Own::atk_max, &Buff::atkMaxAddition};
const Kind AttributeFigures::kDefence{&Own::defence, &Buff::defenceAddition};
const Kind AttributeFigures::kMagic{&Own::mage, &Buff::mageAddition};

Color AttributeFigures::compareData(float current, float shown) {
    constexpr Color kFall{125, 26, 0}, kRise{27, 127, 0};
    // Colours the change from current to shown: 12 against 15 is a rise, 15 against 12 a fall, and
    // equal values keep the plain ink.
    return current > shown ? kFall : current < shown ? kRise : kDarkInk;
}

Label* AttributeFigures::add(const Kind& kind) { return figures_.emplace_back(Figure{kind, figureLabel("0")}).label; }

void AttributeFigures::buildGrid(Node* parent, const Grid& grid) {
    // Measured on a spare label, so that the rows close up when figureLabel uses the smaller
    // scale.
    const float pitch = figureLabel("0")->getBoundingBox().size.height + grid.rowGap;
    for (const int column : {0, 1}) {
        float y = grid.top;
        for (const Row& row : kColumns[column]) {
            place(parent, figureLabel(localText(row.caption)), {grid.captionLeft[column], y}, anchor::kLeft);
            place(parent, add(row.kind), {grid.valueCentre[column], y});
            y -= pitch;
        }
    }
}

void AttributeFigures::buildElements(Node* parent, Vec2 attacks, Vec2 defences) {
    // Moves the pen it is given, so attacks and defences advance side by side. The figure stands
    // 40 right of its symbol and the next symbol 80 further, which puts the fifth 320 from the
    // first.
    const auto append = [&](Vec2& pen, MAGIC_ATTR_TYPE element, ElementSymbol side, const Kind& kind) {
        place(parent, sprite(elementSymbol(element, side)), pen);
        place(parent, add(kind), pen + Vec2{40, 0});
        pen.x += 80;
    };
    for (const Element& element : kElementFigures) {
        append(attacks, element.type, ElementSymbol::Attack, element.attack);
        append(defences, element.type, ElementSymbol::Defence, element.defence);
    }
}

void AttributeFigures::show(const Attributes& shown, const Attributes* current) const {
    const HeroBuffTotals& buffs = *TolmBuffManager::getInstance();
    for (const auto& [kind, label] : figures_) {
        // The null check matters, as a kind may have no buff member to read.
        label->setText(fmt::format("{}{}", whole::sum(shown.*kind.value, kind.buff ? buffs.*kind.buff : 0), kind.unit));
        // Compares the values without buffs, though the text includes them: 15 shown with a buff
        // of 5 reads 20, yet is coloured as 15 against the current value. Without a current set
        // the colours stay as they were.
        if (current) label->setColor(compareData(current->*kind.value, shown.*kind.value));
    }
}
