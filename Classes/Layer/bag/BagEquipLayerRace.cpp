/*
 * Builds the race side of the equipment tab: a panel with the race's sign, title and talents in
 * place of the secondary figures, and for a goblin a strip of exclusive slots that a button opens
 * and shuts. createRaceView leads the way and needs figure_, secondaryFigures_, bagBox_ and
 * exclusiveHighlight_ to exist already. The strip's cells are rebuilt from EquipmentManager and
 * kept in exclusiveCells_, which the touch code searches and marks.
 */
#include "Layer/bag/BagEquipLayer.h"
#include "Layer/bag/HeroDetailedAttributesLayer.h"
#include "data/HeroData.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/tavern/MammoxBarManager.h"
#include "managers/tavern/RaceData.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kRaceText = 530000;
constexpr int kMoreText = 521260;
constexpr int kExclusiveText = 521261;
constexpr Color kHeadingInk{57, 42, 4};

struct RaceLook {
    const char* sign;
    int title;
};

// A kind without a case of its own gets the raccoon's look. kOwnLooks does not come this far,
// because createRaceView returns before the panel is made.
RaceLook lookOf(int kind) {
    switch (kind) {
        case RaceData::kGoblin: return {"ui_race_sign_goblin.png", 530003};
        case RaceData::kWerewolf: return {"ui_race_sign_werewolf.png", 530004};
        default: return {"ui_race_sign_raccoon.png", 530002};
    }
}

Node* talentEntry(const std::string& id, const Table& talent) {
    Sprite* icon = scaled(sprite(talent["icon"].asString()), 0.8f);
    Label* name = textLabel(localText(talent["name"].asString()), 0.7f, {57, 41, 4});
    // The wrap width is divided by the label's scale, so 180 / 0.7, about 257 unscaled, comes out
    // 180 wide in the row.
    Label* description =
        textLabel(MammoxBarManager::getInstance()->getRaceDes(id), 0.7f, {105, 84, 49}, {.wrap = 180 / 0.7f});

    const Size iconSize = icon->getBoundingBox().size;
    // The row is as high as the taller side. With an icon of 40, a name of 20 and a description of
    // 60 it is max(40, 20 + 60 + 5) = 85.
    const float height =
        std::max(iconSize.height, name->getBoundingBox().size.height + description->getBoundingBox().size.height + 5);
    Node* entry = Node::create();
    entry->setContentSize({244, height});
    place(entry, icon, {iconSize.width / 2, height / 2});
    place(entry, name, {iconSize.width + 8, height}, anchor::kTopLeft);
    place(entry, description, {iconSize.width + 8, height - 25}, anchor::kTopLeft);
    return entry;
}

Node* talentList(const std::vector<std::string>& ids) {
    constexpr float kMargin = 7;
    Node* rows = Node::create();
    float depth = kMargin;
    for (const std::string& id : ids) {
        // An id whose entry tests false adds neither a row nor depth, so it leaves no gap. Rows of
        // 60 and 80 start at -7 and -67, and the list is 7 + 60 + 80 + 7 = 154 high, a little more
        // than its view of 150.
        if (const Table talent = MammoxBarManager::getInstance()->raceTalentMap[id])
            depth += heightOf(place(rows, talentEntry(id, talent), {0, -depth}, anchor::kTopLeft));
    }
    return verticalList({254, 150}, rows, depth + kMargin);
}

Node* racePanel(const RaceData& race) {
    const RaceLook look = lookOf(race.race);
    Sprite* panel = sprite("ui_race_bg_02.png");
    const float headingY = heightOf(panel) - 22;
    place(panel, sprite(look.sign), {62, headingY});
    place(panel, textLabel(localText(kRaceText) + ":" + localText(look.title), 0.9f, kHeadingInk), {106, headingY},
          anchor::kLeft);
    if (const auto talents = GameController::split(race.talent, ";"); !talents.empty())
        place(panel, talentList(talents), {18, 6});
    return panel;
}

}  // namespace

void BagEquipLayer::createRaceView() {
    const RaceData* race = figure_->getRaceData();
    // Leaving here keeps the secondary figures visible and exclusiveNode_ null, which the other
    // methods read as "no exclusive slots".
    if (!race || race->race == RaceData::kOwnLooks) return;

    loadSheets({"general_icon_effect.plist"});
    secondaryFigures_->setVisible(false);
    const float top = windowSize().height - 41 - bottomInset();
    place(this, racePanel(*race), {windowCentre().x + 18, top}, anchor::kTopLeft);

    // shownRecord_ is read at the tap, not now, so the sheet opens with the record shown at that
    // moment.
    const auto openSheet = [this] { present(HeroDetailedAttributesLayer::create(shownRecord_)); };
    Button* more = pictureButton("ui_tavern_more.png", withTapSound(openSheet), {.pressedScale = 1});
    place(this, more, {windowCentre().x - 30, top - heightOf(more) / 2});
    place(this, titleLabel(localText(kMoreText), 0.55f, {246, 223, 206}), more->getPosition() - Vec2{0, 26});

    if (race->race == RaceData::kGoblin) createExclusiveSlots();
}

void BagEquipLayer::createExclusiveSlots() {
    const float buttonY = bagBox_->getPositionY() + 206;
    Button* button = pictureButton("ui_race_btn_exclusive.png", withTapSound([this] { toggleExclusiveSlots(); }),
                                   {.pressedScale = 1});
    place(this, button, {windowCentre().x - 39, buttonY}, 3);

    discard(exclusiveNode_);
    // The strip starts hidden and opens only through toggleExclusiveSlots.
    exclusiveNode_ = place(this, hidden(Node::create()), {windowCentre().x + 8, buttonY - 52}, 1);
    Sprite* ground = place(exclusiveNode_, sprite("ui_race_bg.png"), {}, anchor::kBottomLeft, -2);
    // A bare node has no size. Without the ground's, the highlight would be centred on the strip's
    // corner, the cells would sit at height 0 and a dragged cell would have no area to meet.
    exclusiveNode_->setContentSize(ground->getContentSize());
    exclusiveHighlight_->setPosition(exclusiveNode_->getBoundingBox().centre());

    const Vec2 sign{50, heightOf(ground) / 2 + 8};
    place(ground, sprite(lookOf(RaceData::kGoblin).sign), sign);
    place(ground, textLabel(localText(kExclusiveText), 0.6f, kHeadingInk), sign - Vec2{0, 30});
    refreshGoblinEquipNode();
}

void BagEquipLayer::toggleExclusiveSlots() {
    exclusiveNode_->setVisible(!exclusiveNode_->isVisible());
    if (exclusiveNode_->isVisible()) return;
    // The details and the selection mark may belong to a cell of the strip, so they must not
    // outlast it on the screen.
    clearDetails();
    dismissSelectSpine();
}

void BagEquipLayer::refreshGoblinEquipNode() {
    if (!exclusiveNode_) return;
    // The list is emptied before the cells leave their parent, so exclusiveCells_ holds no removed
    // cell while the new ones are made.
    for (GoodsView* cell : std::exchange(exclusiveCells_, {})) cell->removeFromParent();
    for (GoodsData* piece : EquipmentManager::getInstance()->getGoodsVec(GOODS_TYPE::GoblinWorn)) {
        GoodsView* cell = GoodsView::createWithData(piece);
        cell->setLockSp(false);
        place(exclusiveNode_, cell,
              {piece->equipSlot == EquipSlot::Necklace ? 217 : 130, heightOf(exclusiveNode_) / 2});
        exclusiveCells_.push_back(cell);
    }
}
