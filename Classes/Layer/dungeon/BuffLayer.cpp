/*
 * Lays out two rows of small icons, one for buffs and one for debuffs, fed from two sources.
 * Running skill effects are nodes kept in a row's list, while held buffs become sprites that are
 * found again by using the buff id as the child tag. heldIds_ gives the order of the held icons,
 * so the layout passes walk it first and then append the running effects. Adding or removing on
 * either path ends in a layout pass, and a touch under the row can open the tips panel.
 */
#include "Layer/dungeon/BuffLayer.h"

#include <algorithm>

#include "Layer/dungeon/BuffTipsLayer.h"
#include "data/SkillEffectData.h"
#include "roles/SkillEffect.h"
#include "roles/buffs/TolmBuffManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kNeverShownBuff = 5090004;
constexpr int kDebuffKind = 1;
constexpr int kBuffKind = 2;

constexpr float kIconScale = 0.4875f;
constexpr float kColumnWidth = 40;
constexpr float kLineHeight = 42;
constexpr float kTouchDepth = 200;
constexpr Vec2 kDebuffLift{0, 8};
constexpr const char* kStackLabel = "triggerLabel";

}  // namespace

BuffLayer* BuffLayer::create(Size size, BUFF_TYPE kind) { return make<BuffLayer>(size, kind); }

BuffLayer::BuffLayer(Size size, BUFF_TYPE kind)
    : kind_(kind),
      buffs_{place(this, Node::create(), {0, 0}, anchor::kTopLeft), {}},
      debuffs_{place(this, Node::create(), {0, -20}, anchor::kTopLeft), {}} {
    loadSheets({"general_icon_effect.plist"});
    setContentSize(size);
    addTouchListener(true)->began = [this](const Touch& touch) { return onTouchBegan(touch); };
}

BuffLayer::~BuffLayer() { clearAllEffect(); }

void BuffLayer::clearAllEffect() {
    // The list is emptied before its nodes are detached, and the exchanged copy keeps them alive
    // until the loop ends.
    for (Row* row : {&buffs_, &debuffs_}) {
        // An effect may have moved on to another row since, as from one fight's panel to the next.
        for (Node* effect : std::exchange(row->effects, {}))
            if (effect->getParent() == row->node) effect->removeFromParent();
    }
    heldIds_.clear();
}

// Running effects

BuffLayer::Row* BuffLayer::rowOf(const SkillEffect* effect) {
    if (!effect || !effect->effectData) return nullptr;
    const int kind = effect->effectData->buff_type;
    return kind == kBuffKind ? &buffs_ : kind == kDebuffKind ? &debuffs_ : nullptr;
}

void BuffLayer::addSkillEffect(SkillEffect* effect) {
    Row* row = rowOf(effect);
    if (!row) return;
    row->node->addChild(effect);
    row->effects.emplace_back(effect);
    refreshRow(*row);
}

// The row is looked up first, while the effect is surely alive. The row's own reference then
// carries it through removeFromParent, and the erase drops that reference last.
void BuffLayer::removeSkillEffect(SkillEffect* effect) {
    Row* row = rowOf(effect);
    if (!row) return;
    effect->removeFromParent();
    std::erase_if(row->effects, [effect](const Node* kept) { return kept == effect; });
    refreshRow(*row);
}

// Held buffs

Node* BuffLayer::iconOf(int buffId) const {
    Node* icon = buffs_.node->getChildByTag(buffId);
    return icon ? icon : debuffs_.node->getChildByTag(buffId);
}

void BuffLayer::addEventEffect(BuffData* buff) {
    // An id already in heldIds_ is ignored, so a tag stands for at most one held icon and adding
    // the same buff twice changes nothing.
    if (!buff || buff->id == kNeverShownBuff || !buff->isIcon || std::ranges::count(heldIds_, buff->id) > 0) return;

    Sprite* icon = scaled(sprite(buff->icon), kIconScale);
    (buff->updown != 0 ? debuffs_ : buffs_).node->addChild(icon, 0, buff->id);
    // Only a buff with a positive stackingTime gets a count. The label is named so that
    // refreshEventBuffStackingNumber can find it later, and for other buffs that call finds no
    // label and does nothing.
    if (buff->stackingTime > 0) {
        place(icon, named(numberLabel(std::to_string(buff->haveStackingTime)), kStackLabel),
              pointOn(icon, 0.4f, 0.4f) * kIconScale);
    }
    // The id must be listed before the layout runs, because both passes find held icons through
    // heldIds_. Both also position debuff icons, so the later call decides where those end up.
    heldIds_.push_back(buff->id);
    refreshBuffPosition();
    refreshDeBuffPosition();
}

void BuffLayer::removeEventEffect(int buffId) {
    // Id 0 counts as no buff, and an id without an icon leaves the list and the layout as they
    // are.
    Node* icon = buffId != 0 ? iconOf(buffId) : nullptr;
    if (!icon) return;
    icon->removeFromParent();
    std::erase(heldIds_, buffId);
    refreshBuffPosition();
}

void BuffLayer::refreshEventBuffStackingNumber(BuffData* buff) {
    const Node* icon = buff ? iconOf(buff->id) : nullptr;
    if (auto* stacks = icon ? icon->getChildByName<Label>(kStackLabel) : nullptr)
        stacks->setText(std::to_string(buff->haveStackingTime));
}

void BuffLayer::initEventBuff() {
    buffs_.node->removeAllChildren();
    debuffs_.node->removeAllChildren();
    // Without this, addEventEffect would take the buffs for duplicates and skip them, leaving the
    // rows empty.
    heldIds_.clear();
    for (const BuffPtr& buff : TolmBuffManager::getInstance()->heroBuffs) addEventEffect(buff.get());
}

// Layout

int BuffLayer::columns() const { return std::max(1, static_cast<int>(widthOf(this) / kColumnWidth)); }

// Wraps the index into lines of columns() places, with y growing negative downwards. With 5
// columns, index 7 and drop 0.7, x is (2 + 0.5) * 40 = 100 and y is -(1 + 0.7) * 42 = -71.4.
Vec2 BuffLayer::placeAt(int index, float drop) const {
    return {(index % columns() + 0.5f) * kColumnWidth, -(index / columns() + drop) * kLineHeight};
}

// Compares addresses, so the argument has to be one of the two members and not a copy.
void BuffLayer::refreshRow(const Row& row) { &row == &buffs_ ? refreshBuffPosition() : refreshDeBuffPosition(); }

void BuffLayer::refreshBuffPosition() {
    const bool fromRight = kind_ == BUFF_TYPE::FromRight;
    // Mirrors the place across the layer's width: at a width of 200, index 0 moves from x 20 to x
    // 180.
    const auto placeFromRight = [this](int index) {
        const Vec2 fromLeft = placeAt(index, 0.5f);
        return Vec2(widthOf(this) - fromLeft.x, fromLeft.y);
    };

    int buffCount = 0;
    int debuffCount = 0;
    for (const int id : heldIds_) {
        if (Node* buff = buffs_.node->getChildByTag(id)) {
            buff->setPosition(fromRight ? placeFromRight(buffCount) : placeAt(buffCount, 0.7f));
            ++buffCount;
        } else if (Node* debuff = debuffs_.node->getChildByTag(id)) {
            debuff->setPosition(fromRight ? placeFromRight(debuffCount) : placeAt(debuffCount, 0.7f) + kDebuffLift);
            ++debuffCount;
        }
    }
    // Running effects continue the count of the held icons, so they fill the places after them. In
    // a row laid out from the right they are neither placed nor counted here.
    if (!fromRight)
        for (Node* effect : buffs_.effects) effect->setPosition(placeAt(buffCount++, 0.7f));
    // Shifts the whole debuff row by the full lines that the buffs take. Integer division counts
    // the lines: 7 buffs in 5 columns give 1 * -42 * 0.7 - 20 = -49.4, cut to -49. With no held
    // debuff the node keeps its last position.
    if (debuffCount > 0) debuffs_.node->setPosition({0, static_cast<int>(buffCount / columns() * -42 * 0.7 - 20)});
}

void BuffLayer::refreshDeBuffPosition() {
    // Starting at columns() puts the first debuff on the second line.
    int index = columns();
    for (const int id : heldIds_)
        if (Node* debuff = debuffs_.node->getChildByTag(id)) debuff->setPosition(placeAt(index++, 0.7f) + kDebuffLift);
    // With anything held, even just a buff, running debuffs drop one line further: the first line
    // of them lies at y -105 instead of -63.
    for (Node* effect : debuffs_.effects) effect->setPosition(placeAt(index++, heldIds_.empty() ? 0.5f : 1.5f));
}

bool BuffLayer::onTouchBegan(const Touch& touch) {
    // The touch area hangs from the layer's origin, 200 units downwards. A touch inside it is
    // claimed even when no held buff has an icon and no panel opens.
    if (!Rect(0, -kTouchDepth, widthOf(this), kTouchDepth).contains(convertToNodeSpace(touch.location))) return false;
    if (std::ranges::any_of(TolmBuffManager::getInstance()->heroBuffs, &BuffData::isIcon))
        getParent()->addChild(BuffTipsLayer::create(), zorder::kOverScreen);
    return true;
}
