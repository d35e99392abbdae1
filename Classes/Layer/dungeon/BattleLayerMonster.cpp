// The top of the battle panel: the monster's name, health and buffs, and the information that a tap folds away.

#include <algorithm>
#include <vector>

#include "Layer/common/FightWording.h"
#include "Layer/dungeon/BattleLayer.h"
#include "Layer/dungeon/BuffLayer.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "engine/render/NineSlice.h"
#include "foundation/DataController.h"
#include "roles/monsters/MonsterBase.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr Rect kPlateCapInsets{60, 34, 20, 3};
constexpr float kPlateExtraWidth = 80;
constexpr float kPlateMinimumWidth = 210;
constexpr float kFoldSeconds = 0.2f;

Label* infoLabel(std::string text) { return textLabel(std::move(text), 0.65f); }

// Takes the bounding box, so the scale of a label counts in the layout.
Size shownSize(const Node* node) { return node->getBoundingBox().size; }

/// The parts side by side in a node of just their size.
Node* rowOf(const std::vector<Node*>& parts, float gap = 0) {
    // Two parts 40 and 60 wide with a gap of 30 start at 0 and 70. The loop leaves `left` at 160,
    // and taking off the last gap gives a width of 130. The tallest part sets the height, and the
    // others are centred on it.
    Node* row = fadingGroup();
    float height = 0;
    for (const Node* part : parts) height = std::max(height, shownSize(part).height);
    float left = 0;
    for (Node* part : parts) {
        place(row, part, {left, height / 2}, anchor::kLeft);
        left += shownSize(part).width + gap;
    }
    row->setContentSize({left - gap, height});
    return row;
}

/// Every slot has room for at least three digits, so that the rows line up.
Node* elementRow(ElementSymbol kind, const std::function<int(MAGIC_ATTR_TYPE)>& valueOf) {
    const Size digits = shownSize(infoLabel("999"));
    std::vector<Node*> parts;
    for (const MAGIC_ATTR_TYPE element : kElements) {
        const int value = valueOf(element);
        // Elements without a value get no slot. If none has one, the row stays without children
        // and hangRow leaves it out.
        if (value <= 0) continue;
        Node* room = fadingGroup();
        Node* number = infoLabel(std::to_string(value));
        // The room grows for a number wider than "999", so a longer one does not run into the next
        // symbol.
        room->setContentSize({std::max(digits.width, shownSize(number).width), digits.height});
        placeCentred(room, number);
        parts.insert(parts.end(), {sprite(elementSymbol(element, kind)), room});
    }
    return rowOf(parts);
}

// The caption is there even when the weak point is no element, so this row is never empty and
// hangRow gives it a plate.
Node* weakPointRow(MAGIC_ATTR_TYPE weakPoint) {
    std::vector<Node*> parts{infoLabel(weakPointCaption(weakPoint))};
    if (isElement(weakPoint)) parts.push_back(sprite(elementSymbol(weakPoint, ElementSymbol::WeakPoint)));
    return rowOf(parts);
}

/// Hangs a row, on its plate, below `top` and answers its bottom. An empty row takes no room.
float hangRow(Node* block, Node* row, float top) {
    // Must come before the plate is made, or an empty row would still show one. For a row 20 high
    // hung at 500, the centre is 490 and the answer 480.
    if (row->getChildren().empty()) return top;
    const Vec2 centre{windowCentre().x, top - heightOf(row) / 2};
    place(block, row, centre, anchor::kCentre);
    auto* plate = NineSlice::createWithFrameName("ui_banner_gaming_battle_monsterinfo_back.png", kPlateCapInsets);
    // A row 100 wide would need 180 and gets the minimum of 210; a row 200 wide gets 280. The
    // plate goes in at depth -1 to lie behind the row's text.
    plate->setContentSize({std::max(widthOf(row) + kPlateExtraWidth, kPlateMinimumWidth), heightOf(plate)});
    place(block, plate, centre, -1);
    return top - heightOf(row);
}

}  // namespace

// Each part is placed from the edges of the one before: the name below the top of the banner, the
// bar below the name, the buffs beside the bar. buildInformation comes last because its rows hang
// from hpGround_.
void BattleLayer::buildMonsterBar() {
    const float x = windowCentre().x;
    const float top = safeArea().maxY() - 160;
    const Sprite* banner = place(this, sprite("ui_banner_gaming_battle_monsterinfo_2.png"), {x, top}, anchor::kTop);
    const Label* name = place(this, textLabel(monster_->getMonsterName()), {x, top - 15}, anchor::kTop);

    hpGround_ =
        place(this, sprite("ui_gaming_battle_monsterhp_1.png"), {x, name->getBoundingBox().minY() - 5}, anchor::kTop);
    const Rect bar = hpGround_->getBoundingBox();
    // Anchored at the left edge of the ground, so that scaling it down in refreshMonsterBar
    // empties the bar from the right.
    hpFill_ = place(this, sprite("ui_gaming_battle_monsterhp_2.png"), {bar.minX(), bar.centre().y}, anchor::kLeft);
    hpFrame_ = place(this, sprite("ui_gaming_battle_monsterhp_3.png"), bar.centre());
    if (monster_->eliteLevel >= 1) place(this, sprite("ui_gaming_battle_monsterhp_4.png"), bar.centre());
    buffLayer_ = place(this, BuffLayer::create({200, 0}, BUFF_TYPE::FromLeft), {bar.maxX() + 4, bar.centre().y + 88});
    // Created without text; refreshMonsterBar writes the numbers when createView first calls
    // updateBloodBar.
    hpLabel_ = place(this, numberLabel({}, 0.7f), bar.centre());

    buildInformation(banner);
}

void BattleLayer::buildInformation(const Sprite* banner) {
    // The group sits at the panel's origin, so its children can use the same coordinates as the
    // bar and the banner.
    information_ = place(this, fadingGroup(), {}, -1);
    // Hidden by opacity and still built in full, so that toggleInformation has something to fade
    // in.
    if (!DataController::getShowBattleInfo()) information_->setOpacity(0);
    informationBanner_ = place(information_, sprite("ui_banner_gaming_battle_monsterinfo_1.png"),
                               {banner->getPositionX(), banner->getBoundingBox().minY() + 10}, anchor::kTop);

    const float bottom = updatePropertyAtkDef();
    hangRow(information_, weakPointRow(static_cast<MAGIC_ATTR_TYPE>(monster_->weakpoint)), bottom - 3);
}

// Hangs the rows one under another, each starting at the bottom the last one answered. If the bar
// ends at 800 and the rows are 20, empty and 24 high, `top` goes 796, 776, 776, 752. The caller
// hangs the weak point 3 below that.
float BattleLayer::updatePropertyAtkDef() {
    Node* const rows[] = {
        rowOf({infoLabel(attackLine(monster_->atkMin, monster_->atkMax)), infoLabel(defenceLine(monster_->defence)),
               infoLabel(GoodsDetailBox::getAttackSpeed(monster_->speed))},
              30),
        elementRow(ElementSymbol::Attack, [this](auto element) { return monster_->elementAttack(element); }),
        elementRow(ElementSymbol::Defence, [this](auto element) { return monster_->getElementDefence(element); }),
    };
    float top = hpGround_->getBoundingBox().minY() - 4;
    for (Node* row : rows) top = hangRow(information_, row, top);
    return top;
}

void BattleLayer::refreshMonsterBar() {
    // Bosses that fight in phases get a new maximum for each.
    const float share = monster_->hp > 0 ? static_cast<float>(monster_->currentHp) / monster_->hp : 0;
    // The second factor fits the fill picture to the ground. At 50 of 200 health, with a ground
    // 300 wide and a fill 100 wide, the scale is 0.25 * 3 = 0.75.
    hpFill_->setScaleX(share * widthOf(hpGround_) / widthOf(hpFill_));
    hpLabel_->setText(fmt::format("{}/{}", monster_->currentHp, monster_->hp));
}

// The choice is stored through DataController, where buildInformation reads it for the next panel.
void BattleLayer::toggleInformation() {
    const bool shown = !DataController::getShowBattleInfo();
    DataController::setShowBattleInfo(shown);
    // A tap during a fade would otherwise leave two fades working on the same opacity.
    information_->stopAllActions();
    information_->runAction(shown ? act::fadeIn(kFoldSeconds) : act::fadeOut(kFoldSeconds));
}
