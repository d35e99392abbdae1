/*
 * Gilds one piece of goods laid in a single slot. A drop leads to `prepareGoldenTouch`, the button
 * to `doGoldenTouch`, which commits the gilding, and the effect's event to `gild`, which shows it.
 * `stage_` moves from Waiting over Touching to Spent and not back, so a screen grants one
 * successful touch. `keptGoods_` remembers what lay in the slot across a stay in the background.
 */
#include "Layer/workshops/GoldenTouchLayer.h"

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "foundation/SharedConstants.h"
#include "foundation/SoundController.h"
#include "foundation/UMengUtil.h"
#include "managers/workshops/GoldenTouchWork.h"
#include "map/objects/NPCNode.h"
#include "widgets/Builders.h"

using namespace engine;

namespace {

constexpr int kGuideStep = 1000020;
constexpr const char* kBanner = "ui_goldenfinger_banner.png";

}  // namespace

GoldenTouchLayer::GoldenTouchLayer()
    : SlotWorkshopLayer({"ui_goldenfinger_banner.plist", "ui_goldenfinger_btn_goldenfinger.plist"}) {}

bool GoldenTouchLayer::init() {
    if (!SlotWorkshopLayer::init()) return false;
    listen(kAppDidEnterBackground, [this] { enterBackground(); });
    listen(kAppDidEnterForeground, [this] { enterForeground(); });
    return true;
}

Node* GoldenTouchLayer::createWorkbench() {
    banner_ = sprite(kBanner);
    banner_->setAnchorPoint(anchor::kTop);
    banner_->setPosition(windowCentre().x, windowSize().height);

    touchButton_ = pictureButton("ui_goldenfinger_btn_goldenfinger.png", withTapSound([this] { doGoldenTouch(); }),
                                 {.disabled = "ui_goldenfinger_btn_goldenfinger_disable.png"});
    // The button starts disabled; `prepareGoldenTouch` enables it once something that can be
    // gilded lies in the slot.
    place(banner_, touchButton_, pointOn(banner_, 0.5f, 0.025f), anchor::kBottom)->setEnabled(false);
    slot_.frame = place(banner_, sprite("ui_goldenfinger_banner_slot.png"), pointOn(banner_, 0.5f, 0.425f));
    return banner_;
}

bool GoldenTouchLayer::canWorkOn(const GoodsData& goods) const {
    // Goods of golden rarity itself are already refused; the limit is exclusive.
    return (goods.wasEquipment() || isMaterial(&goods)) && goods.rare < kRarityGolden;
}

void GoldenTouchLayer::nodeDidShow() { showGuide(kGuideStep, banner_->getBoundingBox().centre() - Vec2{0, 63}); }

// Dragging

void GoldenTouchLayer::setIndicatorVisible(bool visible) {
    // From the touch on, the indicator is left as it is, as the bag's goods can no longer be laid
    // in the slot.
    if (stage_ == Stage::Waiting) SlotWorkshopLayer::setIndicatorVisible(visible);
}

void GoldenTouchLayer::cellMoved(const Rect& cellRect) {
    if (dragSlot_) {
        bagBox_->setHighLightBg(cellRect.intersects(panelRect(UIDirection::Bottom)));
    } else if (stage_ == Stage::Waiting) {
        // The banner lights up just for goods that could still be laid there, as
        // `prepareGoldenTouch` turns them away after Waiting.
        highlightBanner(cellRect.intersects(panelRect(UIDirection::Top)));
    }
}

void GoldenTouchLayer::cellDropped(const Rect& cellRect) {
    // The destination is the panel opposite to where the cell came from. The drop zone serves both
    // ways: a bag cell dropped there is laid in the slot, a slot cell is taken out.
    const Rect destination = panelRect(dragSlot_ ? UIDirection::Bottom : UIDirection::Top);
    if (!cellRect.intersects(kDropZone) && !cellRect.intersects(destination)) return cancelDragging();
    dragSlot_ ? cancelGoldenTouch(true) : prepareGoldenTouch(draggedGoods());
}

void GoldenTouchLayer::endDragging() {
    // Cancelled and completed drags both pass through here, so the highlight cannot outlast the
    // drag.
    highlightBanner(false);
    SlotWorkshopLayer::endDragging();
}

void GoldenTouchLayer::highlightBanner(bool lit) {
    banner_->setFrameName(lit ? "ui_goldenfinger_banner_highlight.png" : kBanner);
}

// The slot

void GoldenTouchLayer::prepareGoldenTouch(GoodsData* shown) {
    // Also stops `enterForeground` from laying the goods again once the touch is spent; with no
    // drag under way, `cancelDragging` returns at once.
    if (stage_ != Stage::Waiting) return cancelDragging();
    // The stack is looked up first, since `lay` redraws the bag and so rebuilds the list that
    // `stackOf` searches.
    GoodsData* goods = stackOf(shown);
    keptGoods_ = goods;
    endDragging();
    lay(goods);
    // Goods that already carry the gold mark may lie in the slot and be inspected, but the button
    // stays off for them.
    touchButton_->setEnabled(slot_ && !goods->gold_point);
    inspect(slot_);
    SoundController::PlaySoundWithType(kSlotSound);
}

void GoldenTouchLayer::lay(GoodsData* goods) {
    emptySlot();
    // A material gets one piece with its stack as `source`, so the following `updateBag` shows a
    // stack of 5 as 4 and leaves out a stack of 1. Equipment is hidden as goods on the workbench.
    // The slot must be filled before that redraw.
    isMaterial(goods) ? putPieceOf(slot_, goods, 1) : slot_.put(goods, 1);
    updateBag();
}

void GoldenTouchLayer::cancelGoldenTouch(bool releaseKept) {
    // With an empty slot nothing happens at all, and `keptGoods_` survives even with
    // `releaseKept`.
    if (!slot_) return;
    endDragging();
    unselectGoodsItem();
    touchButton_->setEnabled(false);
    emptySlot();
    updateBag();
    detailBox_->showGoodsBox(nullptr);
    if (releaseKept) keptGoods_ = nullptr;
    SoundController::PlaySoundWithType(kSlotSound);
}

/// What lies in the slot never left the bag: emptying it gives nothing back.
void GoldenTouchLayer::emptySlot() { slot_.clear(); }

/// The gilded piece is in the bag already, so the screen needs no room to close.
void GoldenTouchLayer::showCleanBagTips() {
    emptySlot();
    removeFromParent();
}

void GoldenTouchLayer::closeBagCallback() { showCleanBagTips(); }

// The touch

void GoldenTouchLayer::doGoldenTouch() {
    // `isShown` is false while the effect plays, so a second tap during it is ignored.
    if (!isShown || stage_ != Stage::Waiting || !slot_) return;
    const auto* npc = dynamic_cast<const NPCNode*>(getOwner());
    // For a material the stack is handed over, not the piece on display. The coordinate is passed
    // on just when the owner is an NPC.
    const golden_touch::Touch touch = golden_touch::gild(slot_.source ? *slot_.source : *slot_.goods(),
                                                         npc ? std::optional(npc->coordinate) : std::nullopt);
    // A failed attempt changes neither the stage, the slot nor the button, so the player can try
    // again.
    if (touch.outcome != golden_touch::Outcome::Gilded) {
        if (touch.outcome == golden_touch::Outcome::BagFull) {
            TipsLayer::tell(localText(kBagFullText));
        } else if (touch.outcome == golden_touch::Outcome::NotSaved) {
            tellNotSaved();
        } else if (touch.outcome == golden_touch::Outcome::Held) {
            tellSaveHeld();
        }
        return;
    }
    // The slot holds a piece of the gilded goods from now on; it shows it gilded at the result.
    keptGoods_ = touch.gilded;
    // The piece now counts against the golden stack. With 5 plain and 2 golden ones before, the
    // bag holds 4 and 3, and the grid shows 4 and 2 until the slot is emptied. Equipment has no
    // source to move.
    if (slot_.source) slot_.source = touch.gilded;
    updateBag();

    stage_ = Stage::Touching;
    touchButton_->setEnabled(false);
    unselectGoodsItem();
    SoundController::PlaySoundWithType(kMagicSound);

    const auto onResult = [this] {
        SoundController::PlaySoundWithType(kSuccessSound);
        gild();
    };
    const auto onEnd = [this] {
        banner_->setColor({200, 200, 200});
        // A stay in the background during the effect has emptied the slot, and then there is
        // nothing to describe.
        if (!slot_) return;
        detailBox_->showGoodsBox(slot_.goods());
        detailBox_->setCanUseLock(false);
    };
    placeCentred(slot_.frame, playResult("fx_goldenfinger", "animation", "showresult", onResult, onEnd));
    UMengUtil::userOperation(USER_OPERATION_KEY::GoldenTouch);
}

void GoldenTouchLayer::gild() {
    // Both the effect's event and `enterBackground` call this. Whichever comes first moves the
    // stage on, so the confirm handler runs once.
    if (stage_ != Stage::Touching) return;
    stage_ = Stage::Spent;
    // Laying the goods anew replaces the plain cell with one made from the gilded goods.
    if (slot_) lay(keptGoods_);
    if (confirmHandler) confirmHandler();
}

// The application may never come back: the slot is emptied, and laid again if it does.

void GoldenTouchLayer::enterBackground() {
    cancelDragging();
    // A touch under way is brought to its result first, while the slot is still filled; the slot
    // is then emptied, with `keptGoods_` left for the return.
    gild();
    cancelGoldenTouch(false);
}

void GoldenTouchLayer::enterForeground() {
    if (!keptGoods_ || slot_) return;
    // The search covers the shown page; goods that are not on it leave the slot empty.
    if (const GoodsView* cell = getGoodsItemInBg(*keptGoods_)) prepareGoldenTouch(cell->getGoodsData());
}
