/*
 * Produces the pieces of a goods card: its main values, name, story and a list of bulleted lines.
 * mainValuesOf returns coloured words, which writeValues turns into labels and fits to the card.
 * LineList stacks its lines downwards, each add call continuing below the last, so the caller's
 * order of calls is the order on the card. Its height is known only after the lines have been
 * added.
 */
#include "Layer/goods/GoodsDescription.h"

#include <algorithm>
#include <cmath>

#include "Layer/goods/GoodsDetailBox.h"
#include "data/EquipmentData.h"
#include "foundation/MyUtil.h"
#include "foundation/Text.h"
#include "managers/inventory/EquipmentManager.h"
#include "state/GameController.h"

using namespace engine;

namespace goods_description {
namespace {

constexpr Color kImproved{27, 127, 0};
constexpr Color kEnchanted{20, 83, 101};
constexpr Color kSpecial{137, 0, 0};
constexpr Color kSuitReached{107, 51, 98};
constexpr Color kSuitOutstanding{142, 128, 91};

std::string forDisplay(const std::string& line) {
    return GameController::getIsInspection() ? MyUtil::string_replace2(line, "Lv", "等级") : line;
}

}  // namespace

Word caption(int textId) { return {localText(textId) + " "}; }

// Points into a table that lives as long as the program, so callers may keep the result. A slot
// that is not listed gives null, which mainValuesOf turns into no lines.
const SlotValues* slotValuesOf(EquipSlot slot) {
    static constexpr SlotValues kSlots[] = {
        {EquipSlot::Weapon, SlotValues::Attack, true},   {EquipSlot::Pet1, SlotValues::Attack},
        {EquipSlot::Helm, SlotValues::LifeAndDefence},   {EquipSlot::Armor, SlotValues::LifeAndDefence},
        {EquipSlot::Leg, SlotValues::LifeAndDefence},    {EquipSlot::Shoes, SlotValues::LifeAndDefence},
        {EquipSlot::Gloves, SlotValues::LifeAndDefence}, {EquipSlot::Pet2, SlotValues::LifeAndDefence},
        {EquipSlot::Pet3, SlotValues::LifeAndDefence},
    };
    for (const SlotValues& values : kSlots) {
        if (values.slot == slot) return &values;
    }
    return nullptr;
}

std::vector<ValueLine> mainValuesOf(GoodsData* goods) {
    const EquipmentData* piece = goods->asEquipment();
    if (!piece) return {};
    // Taking a pointer to a member lets one lambda serve all four figures. A figure above the base
    // piece's is green: 120 against 100 is green, 100 against 100 stays dark, as does any figure
    // without base data.
    const auto number = [piece](int Attributes::*field) {
        const bool improved = piece->baseData && piece->*field > piece->baseData.get()->*field;
        return Word{std::to_string(piece->*field), improved ? kImproved : kDarkInk};
    };
    const SlotValues* values = slotValuesOf(piece->equipSlot);
    if (!values) return {};
    if (values->kind == SlotValues::LifeAndDefence)
        return {{caption(kLifeText), number(&Attributes::hp)}, {caption(kDefenceText), number(&Attributes::defence)}};
    // An unidentified weapon shows neither attack nor speed. A Pet1 piece has no such check and
    // shows its attack range without a speed line.
    if (values->weaponLike && piece->isUnidentified()) return {};
    std::vector<ValueLine> lines{
        {caption(kAttackText), number(&Attributes::atk_min), {"-"}, number(&Attributes::atk_max)}};
    if (values->weaponLike) lines.push_back({Word{GoodsDetailBox::getAttackSpeed(piece->speed)}});
    return lines;
}

// Works in two passes: the first makes the labels and measures each line, the second scales and
// places them, since the common scale is known only after the last line.
void writeValues(Node* parent, const std::vector<ValueLine>& lines, Vec2 start, float scale, LineEnds ends) {
    // A line too long for its room makes both lines smaller, so the figures stay on the card and the lines alike.
    std::vector<std::vector<Label*>> rows;
    float fit = 1;
    for (const ValueLine& line : lines) {
        std::vector<Label*>& words = rows.emplace_back();
        float width = 0;
        for (const Word& word : line) {
            words.push_back(textLabel(word.text, scale, word.color));
            width += words.back()->getBoundingBox().size.width;
        }
        const std::size_t row = rows.size() - 1;
        // ends holds the right edge of each line. From 20 to 140 there is room for 120, so a width
        // of 160 gives 0.75, and the smallest factor wins. A line without an end takes its own
        // width as room and shrinks nothing; a room of zero or less is ignored, as it would give a
        // useless scale.
        const float room = row < ends.size() ? ends[row] - start.x : width;
        if (width > room && room > 0) fit = std::min(fit, room / width);
    }

    Vec2 side = anchor::kBottomLeft;
    for (const std::vector<Label*>& words : rows) {
        Vec2 pen = start;
        for (Label* word : words) {
            // Scaled before placing, because the next word starts at the right edge of this one's
            // scaled box.
            word->setScale(scale * fit);
            pen.x = place(parent, word, pen, side)->getBoundingBox().maxX();
        }
        // The first line stands on the start point and the next hangs below it, so the layout is
        // for two lines, the most that mainValuesOf returns.
        side = anchor::kTopLeft;
    }
}

Label* nameLabel(const std::string& name, float widthLimit) {
    const LanguageType language = GameController::getCurrentLanguage();
    // For these languages the size is fixed and widthLimit is not applied.
    if (language == LANGUAGE_CHINESE || language == LANGUAGE_CHINESE_TRADITIONAL || language == LANGUAGE_KOREAN)
        return textLabel(name, 0.85f, kDarkInk);
    Label* label = textLabel(name, 0.7f, kDarkInk);
    shrinkToWidth(label, widthLimit);
    return label;
}

void writeStory(Node* card, const GoodsData& goods, float bottom) {
    if (goods.getDes().empty()) return;
    // The text wraps at three quarters of the card and is anchored at its lower edge, so a longer
    // story grows upwards.
    const LabelLayout layout{.wrap = 0.75f * widthOf(card), .lineHeight = 20};
    place(card, bitmapLabel(kDescriptionFont, goods.getDes(), 1, {85, 29, 27}, layout), {widthOf(card) / 2, bottom},
          anchor::kBottom);
}

GoodsList allWornPieces() {
    const EquipmentManager* inventory = EquipmentManager::getInstance();
    // Worn is a list of its own, so adding the second group does not alter the inventory.
    GoodsList worn = inventory->getGoodsVec(GOODS_TYPE::Worn);
    for (GoodsData* piece : inventory->getGoodsVec(GOODS_TYPE::GoblinWorn)) worn.push_back(piece);
    return worn;
}

LineList::LineList(float width)
    : wrap_(0.75f * width),
      lineHeight_(GameController::getCurrentLanguage() == LANGUAGE_KOREAN ? 31 : 32),
      rowGap_(GameController::getCurrentLanguage() == LANGUAGE_ENGLISH ? 13 : 10) {}

Label* LineList::addBulleted(const std::string& text, Color color) {
    // y is the bullet's centre. With a line height of 32 the first is at -16; after a line ending
    // at -50 it is -50 - 16 - 1 = -67, and with a gap of 10 the text's top is at -57.
    const float y = bottom_ ? *bottom_ - lineHeight_ / 2 - 1 : -lineHeight_ / 2;
    const Rect bullet = place(rows, sprite("ui_iteminfo_icon_point.png"), {30, y})->getBoundingBox();
    if (!top_) top_ = bullet.maxY();
    return add(text, color, {bullet.maxX() + 5, y + rowGap_});
}

void LineList::addAttributes(const GoodsData& goods) {
    for (const AttributeLine& line : goods.getDesAttr()) {
        const Rect box = addBulleted(forDisplay(line.text), kBrownInk)->getBoundingBox();
        // The label's top is the bullet's centre plus the gap, so taking the gap off again puts
        // the icon level with the bullet, even when the text wraps.
        if (line.reformed)
            place(rows, sprite("ui_iteminfo_icon_remodel.png"), {box.maxX() + 3, box.maxY() - rowGap_}, anchor::kLeft);
    }
}

void LineList::addEnchantments(const GoodsData& goods) {
    for (const std::string& line : goods.getEnchantDes()) addBulleted(forDisplay(line), kEnchanted);
}

void LineList::addSpecialAndSuit(const GoodsData& goods, const GoodsList& worn) {
    if (const std::string special = goods.getSpecialDes(); !special.empty()) addBulleted(special, kSpecial);

    const std::optional<SuitDescription> suit = goods.getSuitDes(worn);
    if (!suit) return;
    for (const std::string& line : suit->reached) {
        // Compares addresses, not text, so only the first line becomes the heading even if another
        // reads the same. With nothing reached, the outstanding lines follow without a heading.
        if (&line == &suit->reached.front())
            addHeading(line, kSuitReached);
        else
            addBulleted(line, kSuitReached);
    }
    for (const std::string& line : suit->outstanding) addBulleted(line, kSuitOutstanding);
}

// The distance from the top of the first line to the bottom of the last, plus 20; an empty list
// therefore still measures 20.
float LineList::height() const { return std::abs(bottom_.value_or(0) - top_.value_or(0)) + 20; }

void LineList::addHeading(const std::string& text, Color color) {
    // A heading at the very top starts at 10 - 16 = -6 with a gap of 10 and a line height of 32,
    // and the list's top is then taken as 0.
    add(text, color, {23, bottom_ ? *bottom_ - 6 : rowGap_ - lineHeight_ / 2});
    if (!top_) top_ = 0;
}

Label* LineList::add(const std::string& text, Color color, Vec2 topLeft) {
    Label* label = place(rows, textLabel(text, 0.69f, color, {.wrap = wrap_, .lineHeight = lineHeight_}), topLeft,
                         anchor::kTopLeft);
    // Read from the finished label, so a wrapped text of several rows pushes the next line down by
    // its full height.
    bottom_ = label->getBoundingBox().minY();
    return label;
}

}  // namespace goods_description
