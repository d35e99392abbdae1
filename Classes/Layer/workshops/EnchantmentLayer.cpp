/*
 * Runs the enchantment desk from the drop of a cell to the shown result. A drop goes through
 * `slotForDrop` to `placeItem`, or from a slot to `unplaceItem`, and both finish in
 * `refreshSetup`, which redraws everything that depends on the slots. `doEnchantment` commits the
 * work first and plays the effect afterwards; the effect's event then calls `showResult`, which
 * empties the material slots. `enchanting_` covers the time in between, when the cells still show
 * pieces that are already used up.
 */
#include "Layer/workshops/EnchantmentLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/run/GameLogic.h"
#include "managers/workshops/EnchantmentWork.h"
#include "roles/hero/Hero.h"
#include "state/CurrentGame.h"
#include "state/GameController.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

const char* resultClip(bool success) {
    if (success) return "fx_enchant_success";
    return GameController::getIsInspection() ? "fx_enchant_fail_harmonious" : "fx_enchant_fail";
}

}  // namespace

EnchantmentLayer::EnchantmentLayer()
    : SlotWorkshopLayer({"ui_function_enchantment.plist", "btn_enchant_enchantconfirm.plist"}) {
    loadSheets({"general_icon_symbol.plist"});
}

bool EnchantmentLayer::init() {
    if (!SlotWorkshopLayer::init()) return false;
    listen(kAppDidEnterBackground, [this] { unplaceAllMaterials(); });
    listen(kAppDidEnterForeground, [this] { placeAllMaterials(); });
    return true;
}

// The equipment stays in its slot; the materials' cells are dropped without giving anything back,
// since their stacks still hold the pieces.
void EnchantmentLayer::hide() {
    SlotWorkshopLayer::hide();
    for (Slot& slot : materials_) takeOut(slot);
    if (Hero* hero = GameLogic::getInstance()->getHero()) hero->refreshAttrData();
    confirmButton_->setEnabled(false);
}

// The slots

bool EnchantmentLayer::canWorkOn(const GoodsData& goods) const { return goods.wasEquipment() || isMaterial(&goods); }

void EnchantmentLayer::cellMoved(const Rect& cellRect) {
    // `cellLifted` does nothing on this desk, so the indicator appears with the first movement and
    // not with the long press.
    if (!indicatorVisible) setIndicatorVisible(true);
    if (dragSlot_) bagBox_->setHighLightBg(cellRect.intersects(panelRect(UIDirection::Bottom)));
}

void EnchantmentLayer::cellDropped(const Rect& cellRect) {
    // `fingerMoved` sets `isDragging`, so a press without movement ends here, and `cancelDragging`
    // selects the cell as a tap would.
    if (!draggedCell_->isDragging) return cancelDragging();
    if (dragSlot_) {
        // For a cell from a slot, the drop zone gives it back just as the bag does. Dropped
        // elsewhere, even over another slot, it returns to where it lay.
        const bool givenBack = cellRect.intersects(panelRect(UIDirection::Bottom)) || cellRect.intersects(kDropZone);
        return givenBack ? unplaceItem() : cancelDragging();
    }
    Slot* slot = slotForDrop(cellRect);
    slot ? placeItem(*slot) : cancelDragging();
}

// Equipment goes to its one slot wherever in the area it lands. An unlocked material takes the
// slot under its centre, even a filled one, whose piece it replaces; otherwise it takes the first
// empty slot. With slot 0 filled, a material dropped on the NPC lands in slot 1; with three filled
// and none under its centre, the result is null and the drag is cancelled.
SlotWorkshopLayer::Slot* EnchantmentLayer::slotForDrop(const Rect& cellRect) {
    if (!cellRect.intersects(kDropZone) && !cellRect.intersects(panelRect(UIDirection::Top))) return nullptr;
    if (draggedGoods()->wasEquipment()) return &equipment_;
    if (draggedGoods()->lock) return nullptr;
    for (Slot& slot : materials_) {
        if (slot.frame->containsWorldPoint(cellRect.centre())) return &slot;
    }
    for (Slot& slot : materials_) {
        if (!slot) return &slot;
    }
    return nullptr;
}

void EnchantmentLayer::placeItem(Slot& slot) {
    // This must precede `endDragging`, which clears `draggedCell_`; after that `draggedGoods()` is
    // null.
    putInto(slot, draggedGoods());
    endDragging();
    inspect(slot);
    refreshSetup();
    SoundController::PlaySoundWithType(kSlotSound);
}

void EnchantmentLayer::unplaceItem() {
    // `dragSlot_` is null after `endDragging`, so the slot is emptied first. Its frame outlives
    // the cell, which lets `endDragging` still restore the frame's depth.
    takeOut(*dragSlot_);
    endDragging();
    unselectGoodsItem();
    detailBox_->showGoodsBox(nullptr);
    refreshSetup();
    SoundController::PlaySoundWithType(kSlotSound);
}

void EnchantmentLayer::putInto(Slot& slot, GoodsData* goods) {
    // The grid may show a reduced copy of a stack, so the real stack is looked up before anything
    // is laid. A material gets a piece with `source` set, while equipment is laid itself without
    // one; `updateBag` relies on this difference to leave both out of the grid.
    GoodsData* stack = stackOf(goods);
    if (!stack) return;
    takeOut(slot);
    isMaterial(stack) ? putPieceOf(slot, stack) : slot.put(stack);
}

/// A material's piece never left its stack.
void EnchantmentLayer::takeOut(Slot& slot) { slot.clear(); }

void EnchantmentLayer::refreshSetup() {
    updateBag();
    updateIndicatorText();
    updateEnchantmentResultInfo();
    updateConfirmButton();
}

/// The application may never come back: the pieces are taken out of the slots, and laid there again if it does.
void EnchantmentLayer::unplaceAllMaterials() {
    // Once the work is done the pieces are spent. Stashing them would lay them again on return, so
    // the stash stays empty and `placeAllMaterials` does nothing.
    if (enchanting_) return;
    // `cancelDragging` selects the cell it puts back, so the selection is dismissed after it.
    cancelDragging();
    unselectGoodsItem();
    for (Slot& slot : materials_) {
        // The stash closes gaps: pieces from slots 0 and 2 come back in slots 0 and 1.
        if (slot) stashedMaterials_.push_back(slot.goods());
        takeOut(slot);
    }
    detailBox_->showGoodsBox(nullptr);
    refreshSetup();
}

void EnchantmentLayer::placeAllMaterials() {
    // Emptying the stash while reading it keeps a repeated foreground notice from laying the
    // pieces twice.
    const GoodsList stash = std::exchange(stashedMaterials_, {});
    if (stash.empty()) return;
    for (int i = 0; i < std::ssize(stash); ++i) {
        // The stash holds pieces, not stacks, so the match is usually by id and gold mark. The bag
        // is not redrawn inside the loop, so two pieces of one stack find the same cell. A
        // material missing from the shown page leaves its slot empty.
        if (const GoodsView* cell = getGoodsItemInBg(*stash[i])) putInto(materials_[i], cell->getGoodsData());
    }
    for (const Slot& slot : materials_) {
        if (!slot) continue;
        inspect(slot);
        break;
    }
    refreshSetup();
}

// Enchanting

std::vector<const ItemData*> EnchantmentLayer::placedMaterials() const {
    std::vector<const ItemData*> placed;
    for (const Slot& slot : materials_) {
        if (slot) placed.push_back(slot.goods()->asItem());
    }
    return placed;
}

bool EnchantmentLayer::canAfford() const {
    const Hero* hero = GameLogic::getInstance()->getHero();
    // The exact cost is enough: 30 MP pay for an offer of 30. Without a hero nothing is
    // affordable.
    return hero && hero->getMp() >= offer_.mpCost;
}

void EnchantmentLayer::updateEnchantmentResultDatas() {
    const Table zones = EquipmentManager::getInstance()->getZoneDict();
    // Materials alone make no offer; without equipment the default one replaces whatever was
    // computed before.
    offer_ =
        equipment_ ? EnchantmentOffer::of(equipment_.goods()->level, placedMaterials(), zones) : EnchantmentOffer{};
}

void EnchantmentLayer::doEnchantment() {
    confirmButton_->setEnabled(false);
    unselectGoodsItem();
    removeEnchantmentResultInfo();
    GoodsList materials;
    for (const Slot& slot : materials_) {
        // The work receives the stacks, not the pieces shown in the slots. Two pieces of one stack
        // therefore list that stack twice.
        if (slot) materials.push_back(slot.source ? slot.source.get() : slot.goods());
    }
    // The outcome is settled here, before any effect plays. After `Done` the slots lose their
    // `source`, because `updateBag` would otherwise subtract the pieces again from stacks that
    // have already given them up.
    const enchantment_work::Enchantment done =
        enchantment_work::doEnchantment(offer_, *equipment_.goods()->asEquipment(), materials);
    switch (done.outcome) {
        case enchantment_work::Outcome::LacksMp: return updateIndicatorText(EnchantmentIndicateType::LacksMp);
        case enchantment_work::Outcome::NotSaved:
        case enchantment_work::Outcome::Held:
            // Both cases tell the player and then share the `Unreadable` path. The slots have kept
            // their cells and sources, so the panels and the button are rebuilt for the same
            // setup.
            done.outcome == enchantment_work::Outcome::Held ? tellSaveHeld() : tellNotSaved();
            [[fallthrough]];
        case enchantment_work::Outcome::Unreadable: updateEnchantmentResultInfo(); return updateConfirmButton();
        case enchantment_work::Outcome::Done: break;
    }
    // The pieces are used up; their cells show until the result.
    for (Slot& slot : materials_) slot.source = nullptr;

    enchanting_ = true;
    SoundController::PlaySoundWithType(kMagicSound);
    // An empty result text stands for a failed attempt, here and in `showResult`.
    const bool success = !done.resultText.empty();
    const auto onEnd = [this, success] {
        enchanting_ = false;
        // After a success the text set by `showResult` stays; a failure returns the line to the
        // state of the slots.
        if (!success) updateIndicatorText();
        inspect(equipment_);
    };
    // The text is captured by value, because `done` is gone when the event fires.
    Skeleton* effect = playResult(
        "fx_enchant_tube", resultClip(success), "showresult", [this, result = done.resultText] { showResult(result); },
        onEnd);
    place(desk_, effect, rateBanner_->getPosition(), 2);
    UMengUtil::userOperation(USER_OPERATION_KEY::Enchant);
}

/// The enchantment was counted for the tasks with the work.
void EnchantmentLayer::showResult(const std::string& text) {
    // The cells go before the redraws, which read the slots: the bag, the button and the result
    // panels then see no materials.
    for (Slot& slot : materials_) slot.clear();
    updateBag();
    updateConfirmButton();
    updateEnchantmentResultInfo();
    if (!text.empty()) updateIndicatorWithSuccessText(text);
    SoundController::PlaySoundWithType(text.empty() ? kFailureSound : kSuccessSound);
    if (confirmHandler) confirmHandler();
}
