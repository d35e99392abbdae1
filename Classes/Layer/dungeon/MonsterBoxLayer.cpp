/*
 * Describes one monster on a side banner: head, name, rewards, fighting values, elements and weak
 * point. createView makes the banner first because the builders place their nodes in it, and the
 * box returned by buildHead fixes where the name and rewards go. The name, rewards and fighting
 * values are written into labels at that moment, so those texts do not follow the monster
 * afterwards.
 */
#include "Layer/dungeon/MonsterBoxLayer.h"

#include "Layer/common/ElementValues.h"
#include "Layer/common/FightWording.h"
#include "Layer/dungeon/SideBanner.h"
#include "Layer/goods/GoodsDetailBox.h"
#include "roles/monsters/MonsterBase.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr float kHeadingScale = 0.6f;
constexpr float kValueScale = 0.57f;
constexpr float kNameWidth = 150;

}  // namespace

MonsterBoxLayer::MonsterBoxLayer() = default;
MonsterBoxLayer::~MonsterBoxLayer() = default;

MonsterBoxLayer* MonsterBoxLayer::createWithMonster(MonsterBase* monster) {
    auto* popup = make<MonsterBoxLayer>();
    return popup->myInit(monster) ? popup : nullptr;
}

bool MonsterBoxLayer::myInit(MonsterBase* monster) {
    // Nothing is built without a monster, and createWithMonster returns null; the builders below
    // use monster_ unchecked.
    if (!monster) return false;
    monster_ = monster;
    createView();
    return true;
}

void MonsterBoxLayer::createView() {
    // Loaded before the builders run, since the head icon needs its sheet when the sprite is made.
    loadSheets({"icon_monsterhead_sheet.plist"});
    addChild(panel_ = SideBanner::create("ui_banner_gaming_monsterinfo.png"));
    buildNameAndRewards(buildHead());
    buildFightingValues();
    buildElements();
    panel_->runAction(panel_->slideIn());
}

Rect MonsterBoxLayer::buildHead() {
    const bool elite = monster_->eliteLevel > 0;
    const Rect banner = panel_->bounds();
    const Sprite* frame =
        place(panel_, sprite(elite ? "icon_monsterhead_banner_elite.png" : "icon_monsterhead_banner_normal.png"),
              {banner.minX() + 18, banner.maxY() - 25}, anchor::kTopLeft);
    const Vec2 centre = frame->getBoundingBox().centre();
    const Sprite* head = place(panel_, sprite(monster_->getMonsterIcon()), centre);
    // Placed after the head and at the same centre, so that the elite cover lies over it.
    if (elite) place(panel_, sprite("icon_monsterhead_cover_elite.png"), centre);
    // The box of the head icon, not of the frame, so the name and rewards start at the icon's
    // right edge.
    return head->getBoundingBox();
}

void MonsterBoxLayer::buildNameAndRewards(const Rect& head) {
    // The name stands above this point and the rewards hang below it. With a right edge of 110 and
    // a centre height of 200, the name's lower left corner is at (110, 203) and the coin's upper
    // left one at (108, 200).
    const Vec2 corner{head.maxX(), head.centre().y};
    Label* name =
        place(panel_, textLabel(monster_->getMonsterName(), kHeadingScale), corner + Vec2(0, 3), anchor::kBottomLeft);
    shrinkToWidth(name, kNameWidth);

    const Sprite* gold =
        place(panel_, scaled(sprite("symbol_gaming_money.png"), kHeadingScale), corner - Vec2(2, 0), anchor::kTopLeft);
    placeBeside(gold, textLabel(std::to_string(monster_->coin), kHeadingScale), 2);

    // The cast gives both branches one type, as a sprite pointer and a label pointer do not
    // convert to each other.
    Node* experience = GameController::getIsInspection()
                           ? static_cast<Node*>(scaled(sprite("symbol_gaming_xp_cn.png"), 0.8f))
                           : textLabel("XP", kHeadingScale, {252, 179, 0});
    // The distance from the coin is fixed at 80, whatever the width of the coin count.
    place(panel_, experience, gold->getBoundingBox().centre() + Vec2(80, 0));
    placeBeside(experience, textLabel(std::to_string(monster_->exp), kHeadingScale), 2);
}

void MonsterBoxLayer::buildFightingValues() {
    // side is the horizontal anchor: 0 starts both lines at x and 1 ends them there. The lower
    // line hangs from the upper one's bottom edge, so the two stay together whatever the text
    // height.
    const auto column = [this](std::string upperText, std::string lowerText, float x, float side) {
        const Label* upper = place(panel_, textLabel(std::move(upperText), kValueScale), {x, 95}, Vec2(side, 0.5f));
        place(panel_, textLabel(std::move(lowerText), kValueScale), {x, upper->getBoundingBox().minY()}, Vec2(side, 1));
    };
    const Rect banner = panel_->bounds();
    // Shows the health the monster has now, not its maximum.
    column(attackLine(monster_->atkMin, monster_->atkMax), healthLine(monster_->currentHp), banner.minX() + 28, 0);
    column(GoodsDetailBox::getAttackSpeed(monster_->speed), defenceLine(monster_->defence), banner.maxX() - 40, 1);
}

void MonsterBoxLayer::buildElements() {
    int row = 0;
    for (const Property_type element : kElements) {
        Layer* values = createPropertyLayer(element, monster_, kTextFont, colors::kWhite, {76, 76, 76}, 255, false);
        // Rows lie 38 apart, at y 27, -11, -49 and so on, and each carries its row number as tag.
        place(panel_, values, {0, 27 - 38 * row})->setTag(row);
        ++row;
    }

    const auto weakPoint = static_cast<Property_type>(monster_->weakpoint);
    const Label* caption = place(panel_, textLabel(weakPointCaption(weakPoint), kValueScale),
                                 {-15, panel_->bounds().minY() + 37}, anchor::kBottom);
    // The caption is shown in either case, but the symbol only when the weak point is an element.
    if (isElement(weakPoint)) placeBeside(caption, sprite(elementSymbol(weakPoint, ElementSymbol::WeakPoint)), 0);
}

Layer* MonsterBoxLayer::createPropertyLayer(Property_type type, MonsterBase* monster, const std::string& font,
                                            Color textColour, Color dimColour, float dimOpacity, bool hidden) {
    return elementValues(type, monster, font, textColour, dimColour, dimOpacity, hidden);
}
