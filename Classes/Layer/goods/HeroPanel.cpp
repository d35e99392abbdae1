/*
 * Shows the hero among eight equipment slots, with a button that switches between two sets of
 * equipment. myInit builds the fixed parts once and then passes the worn goods to updateView. The
 * background must exist before the slots and the set buttons, which are placed by its size. A
 * switch is saved first, and only then do the button change and the listener hear of it.
 */
#include "Layer/goods/HeroPanel.h"

#include "Layer/goods/GoodsView.h"
#include "data/EquipmentData.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "roles/hero/Hero.h"
#include "state/GameController.h"
#include "state/StoredManager.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr const char* kBackground = "ui_banner_equipment_line.png";

struct SlotPlace {
    EquipSlot slot;
    const char* picture;
    /// The edge of the background that the slot lies on, and the way from that edge's middle.
    Vec2 edge;
    Vec2 offset;
};

// The edge is given in half sizes of the background: on one of 400 by 500, the necklace lies at
// (200 - 10, 0 + 100) = (190, 100) from the centre. slotSprites is filled in this order, so an
// index from slotOf fits both.
constexpr SlotPlace kSlots[] = {
    {EquipSlot::Helm, "ui_banner_equipment_slot_helm.png", {0, 1}, {0, -10}},
    {EquipSlot::Necklace, "ui_banner_equipment_slot_amulet.png", {1, 0}, {-10, 100}},
    {EquipSlot::Armor, "ui_banner_equipment_slot_armor.png", {1, 0}, {-10, 0}},
    {EquipSlot::Leg, "ui_banner_equipment_slot_pant.png", {1, 0}, {-10, -100}},
    {EquipSlot::Shoes, "ui_banner_equipment_slot_boot.png", {0, -1}, {0, 15}},
    {EquipSlot::Gloves, "ui_banner_equipment_slot_globe.png", {-1, 0}, {10, -100}},
    {EquipSlot::Weapon, "ui_banner_equipment_slot_weapon.png", {-1, 0}, {10, 0}},
    {EquipSlot::Ring, "ui_banner_equipment_slot_ring.png", {-1, 0}, {10, 100}},
};

// Asks about the hero of the running game, not the figure on this panel; without one there is no
// combat.
bool isHeroInCombat() {
    const Hero* hero = GameLogic::getInstance()->getHero();
    return hero && (hero->getHeroStatus() == HERO_STATUS::Fighting || hero->getHeroStatus() == HERO_STATUS::Fleeing);
}

}  // namespace

HeroPanel* HeroPanel::createWithAdapterAndHero(const Goods& worn, Hero* hero, EquipLayerListener* listener) {
    auto* panel = make<HeroPanel>();
    return panel->myInit(worn, hero, listener) ? panel : nullptr;
}

bool HeroPanel::myInit(const Goods& worn, Hero* figure, EquipLayerListener* setListener) {
    listener = setListener;
    hasListener = setListener != nullptr;
    hero = figure;
    loadSheets({"game_ui_package_equip.plist", "general_ui_symbol.plist"});
    createView();
    updateView(worn);
    return true;
}

void HeroPanel::createView() {
    Sprite* banner = place(this, named(sprite("ui_banner_equipment_power.png"), "lineSp"), {});
    placeScore(banner, 58, 10);

    heroBg = background_ = place(this, named(sprite(kBackground), "_heroBg"), {});
    const Vec2 half = heroBg->getContentSize().centre();
    // Children of the background count from its lower left corner, so half its size is added to
    // reach the centre. The slots below are children of the panel, whose origin is that centre
    // already.
    place(heroBg, hero.get(), half - Vec2{0, 50});
    createSetButtons();
    for (const SlotPlace& slot : kSlots)
        slotSprites.push_back(
            place(this, sprite(slot.picture), Vec2{slot.edge.x * half.x, slot.edge.y * half.y} + slot.offset));
}

// Both buttons lie on the same spot and showSet decides which one is seen. Whether they can be
// pressed is settled here, by the hero's state at the time of building. Without a listener the
// whole menu is hidden.
void HeroPanel::createSetButtons() {
    const auto change = [this] { changeEquipment(); };
    setOneItem = pictureButton("ui_banner_equipment_facelift_01.png", change,
                               {.disabled = "ui_banner_equipment_facelift_03.png"});
    setTwoItem = pictureButton("ui_banner_equipment_facelift_02.png", change,
                               {.disabled = "ui_banner_equipment_facelift_04.png"});

    Node* menu = place(this, Node::create(), {1.5f * widthOf(setOneItem), heightOf(heroBg) / 2 - 10}, 1);
    menu->setVisible(hasListener);
    for (Button* button : {setOneItem, setTwoItem}) place(menu, button, {})->setEnabled(!isHeroInCombat());
    showSet(GameController::getInstance()->getChooseEquipID(EquipmentManager::effectiveMode()));
}

// The visible button stands for the set in use, and changeEquipment reads it back from there. Any
// number other than 1 counts as the second set.
void HeroPanel::showSet(int set) {
    setOneItem->setVisible(set == 1);
    setTwoItem->setVisible(set != 1);
}

// Empty for goods whose slot has no place in the table, so callers must check before using the
// index.
std::optional<std::size_t> HeroPanel::slotOf(const GoodsData& goods) const {
    for (std::size_t index = 0; index < std::size(kSlots); ++index) {
        if (kSlots[index].slot == goods.equipSlot) return index;
    }
    return std::nullopt;
}

// Goods that are not equipment are passed over. The figure is refreshed once, after the last piece
// is on, and is given the full list.
void HeroPanel::dress(const Goods& worn) {
    for (GoodsData* goods : worn) {
        if (EquipmentData* piece = goods->asEquipment()) hero->wearEquipment(piece);
    }
    hero->refreshAllEquipShow(worn);
}

void HeroPanel::changeEquipment() {
    playTapSound();
    const int set = setOneItem->isVisible() ? 2 : 1;
    const TOLM_MODE mode = EquipmentManager::effectiveMode();
    // When this answers false, the button stays as it was and the listener is not called, so the
    // screen still matches the set chosen before.
    if (!saveCycle::keptOrTold([mode, set] { return GameController::getInstance()->setChooseEquipID(mode, set); }))
        return;
    showSet(set);
    if (listener) listener->switchEquipCallback();
}
