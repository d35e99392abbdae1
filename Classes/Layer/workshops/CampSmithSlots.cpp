/*
 * Decides what becomes of a cell dragged between the bag and the smithy's slots. dragStarted()
 * records where the cell came from, cellDropped() picks the matching handler, and the drop is then
 * either cancelled or turned into a slot change that finishSlotChange() completes. Choosing a
 * number of blessings keeps the drag open in between. A blessing depends on the pair it was added
 * to: placing or removing a piece clears it, and a swap sets it back to one.
 */
#include "Layer/goods/GoodsView.h"
#include "Layer/workshops/CampSmithLayer.h"
#include "Layer/workshops/CampSmithSliderLayer.h"
#include "foundation/SoundController.h"
#include "managers/inventory/EquipmentManager.h"
#include "managers/inventory/SmithyRules.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kSliderZ = 1001;

bool isBlessing(const GoodsData& goods) { return goods.itemType == ItemType::Blessing; }

/// The material is destroyed, so it must not be anything that the player means to keep.
bool isExpendable(const GoodsData& goods) { return !goods.lock && !goods.isWear; }

}  // namespace

bool CampSmithLayer::canWorkOn(const GoodsData& goods) const {
    return isBlessing(goods) || (goods.wasEquipment() && goods.rare >= kRarityGolden);
}

bool CampSmithLayer::canDrag(const GoodsView& cell) const {
    // The rarity limit applies here to blessings too, while canWorkOn() admits them without it.
    return SlotWorkshopLayer::canDrag(cell) && cell.getGoodsData()->rare >= kRarityGolden;
}

void CampSmithLayer::fingerUp(const Touch& touch) {
    SlotWorkshopLayer::fingerUp(touch);
    if (!isStrengthening()) tapAttributeAt(touch.location);
}

void CampSmithLayer::dragStarted() {
    // No slot means that the cell came from the bag. The last branch can only be the blessing, as
    // slots() lists just three.
    if (!dragSlot_)
        dragStyle_ = UIDragStyle::BagGrid;
    else if (dragSlot_ == &target_)
        dragStyle_ = UIDragStyle::TargetSlot;
    else if (dragSlot_ == &material_)
        dragStyle_ = UIDragStyle::MaterialSlot;
    else
        dragStyle_ = UIDragStyle::BlessingSlot;
}

// Clears the source of the drag, so whatever depends on dragStyle_ must read it before
// finishSlotChange() gets here.
void CampSmithLayer::endDragging() {
    dragStyle_ = UIDragStyle::None;
    SlotWorkshopLayer::endDragging();
}

void CampSmithLayer::cellDropped(const Rect& cellRect) {
    // asEquipment() may give null, in which case the goods pass this test and are judged further
    // on.
    if (const EquipmentData* piece = draggedGoods()->asEquipment(); piece && piece->isUnidentified())
        return cancelDragging();
    dragStyle_ == UIDragStyle::BagGrid ? dropFromBag(cellRect) : dropFromSlot(cellRect);
}

void CampSmithLayer::dropFromBag(const Rect& cellRect) {
    const GoodsData& goods = *draggedGoods();
    const auto meets = [&](const Slot& slot) { return cellRect.intersects(slot.frame->getWorldBoundingBox()); };
    const bool handedOver = cellRect.intersects(kDropZone);
    if (!handedOver && !cellRect.intersects(panelRect(UIDirection::Top))) return cancelDragging();

    // Remodelling has a single slot, so any accepted drop goes there.
    if (!isStrengthening() || meets(target_)) return placeItem(target_);
    if (meets(material_)) return isExpendable(goods) ? placeItem(material_) : cancelDragging();
    // A worn piece can serve only as target and replaces the one lying there. A locked piece that
    // missed both frames is taken only in the drop zone and with the target empty; otherwise
    // placeWhereItFits() could make it the material.
    if (goods.isWear) return placeItem(target_);
    if (goods.lock && (target_ || !handedOver)) return cancelDragging();
    placeWhereItFits();
}

void CampSmithLayer::dropFromSlot(const Rect& cellRect) {
    if (cellRect.intersects(kDropZone) || cellRect.intersects(panelRect(UIDirection::Bottom))) return unplaceItem();
    if (!isStrengthening()) return cancelDragging();

    const auto meets = [&](const Slot& slot) { return cellRect.intersects(slot.frame->getWorldBoundingBox()); };
    // The target frame is tested first. A target dragged towards the material but still touching
    // its own frame therefore counts as not crossed, and the drag is cancelled.
    const bool crossed = meets(target_) ? dragStyle_ == UIDragStyle::MaterialSlot
                                        : meets(material_) && dragStyle_ == UIDragStyle::TargetSlot;
    // The swap turns the present target into the material, so that piece must be expendable. With
    // no target there is nothing to protect.
    crossed && (!target_ || isExpendable(*target_.goods())) ? swapItemsInSlot() : cancelDragging();
}

void CampSmithLayer::placeWhereItFits() {
    if (!isBlessing(*draggedGoods())) return placeItem(target_ ? material_ : target_);
    target_&& material_ ? putInBlessing() : cancelDragging();
}

void CampSmithLayer::placeItem(Slot& slot) {
    // Also stops a blessing dropped straight onto the target or material frame.
    if (isBlessing(*draggedGoods())) return cancelDragging();
    // The number was limited by the rate of the former pieces, so it does not carry over to the
    // new one.
    blessing_.clear();
    slot.put(draggedGoods());
    inspect(slot);
    finishSlotChange();
}

/// The drag goes on while the player chooses how many.
void CampSmithLayer::putInBlessing() {
    const int rate = getStrengthenSuccessRate();
    if (rate >= smithy::kCertain) return cancelDragging();
    if (draggedGoods()->have_num <= 1) return placeBlessing(1);

    // The cell is only hidden, because placeBlessing() still needs draggedGoods() when the player
    // answers.
    draggedCell_->setVisible(false);
    addChild(CampSmithSliderLayer::create(
                 draggedGoods(), rate, [this](int count) { placeBlessing(count); }, [this] { cancelDragging(); }),
             kSliderZ);
}

void CampSmithLayer::placeBlessing(int count) {
    if (!isShown) return;
    // The real stack is remembered while the slot gets a new item with the chosen count. Taking 3
    // out of 10 shows 3 in the slot and leaves the stack at 10.
    blessingStack_ = draggedGoods();
    GoodsData* chosen =
        EquipmentManager::getInstance()->createEquipmentOrItem(TOLM_MODE_NORMAL, blessingStack_->goods_id);
    if (!chosen) return cancelDragging();
    chosen->setHaveNum(count);
    chosen->gild();
    blessing_.put(chosen);
    inspect(blessing_);
    finishSlotChange();
}

void CampSmithLayer::unplaceItem() {
    // Dragging out the blessing matches neither test, so both pieces stay.
    if (dragStyle_ == UIDragStyle::TargetSlot) target_.clear();
    if (dragStyle_ == UIDragStyle::MaterialSlot) material_.clear();
    // A blessing never stays without its target and material.
    blessing_.clear();
    unselectGoodsItem();
    detailBox_->showGoodsBox(nullptr);
    finishSlotChange();
}

void CampSmithLayer::swapItemsInSlot() {
    // These references keep both goods alive while the slots exchange them; either may be null.
    const RefPtr<GoodsData> oldTarget = target_.goods();
    const RefPtr<GoodsData> oldMaterial = material_.goods();
    target_.put(oldMaterial);
    material_.put(oldTarget);
    if (blessing_) {
        blessing_.goods()->setHaveNum(1);
        blessing_.cell->updateView();
    }
    // The selection follows the dragged piece, which now lies in the opposite slot.
    selectGoodsItem(dragStyle_ == UIDragStyle::TargetSlot ? material_.cell : target_.cell, false);
    finishSlotChange();
}

void CampSmithLayer::finishSlotChange() {
    endDragging();
    updateBag();
    // Resets the selected attribute before the hint and the button are updated, since
    // missingStepText() reads it.
    if (!isStrengthening()) updateAttributeEntries(true);
    updateIndicateText();
    updateActionButtonStatus();
    SoundController::PlaySoundWithType(kSlotSound);
}
