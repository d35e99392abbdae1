/*
 * Keeps the list of picked goods, a mark on the screen for each picked cell in view, and one
 * button that is replaced at each step. A first pick moves the button to Destroy, dropping the
 * last pick moves it back to Leave, and clear returns it to Begin. No button exists until the
 * first showStep or clear.
 */
#include "Layer/goods/DestroySelection.h"

#include <algorithm>

#include "Layer/common/TipsLayer.h"
#include "Layer/goods/GoodsView.h"
#include "foundation/CommonTexts.h"
#include "foundation/Notices.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

DestroySelection::DestroySelection(Node* screen, std::function<void(Button*)> placeButton,
                                   std::function<void()> onButton, Pictures pictures)
    : screen_(screen), placeButton_(std::move(placeButton)), onButton_(std::move(onButton)), pictures_(pictures) {}

// The step's value is both the index of the picture and the button's tag, so the enum and the
// Pictures array must keep the same order.
void DestroySelection::showStep(Step step) {
    step_ = step;
    discard(destroyMenu);
    destroyMenu = pictureButton(pictures_[static_cast<int>(step)], onButton_);
    destroyMenu->setTag(static_cast<int>(step));
    placeButton_(destroyMenu);
}

bool DestroySelection::isClickedDestroy(const GoodsData* goods) const {
    return std::ranges::any_of(picked_, [goods](const GoodsData* picked) { return picked->have_id == goods->have_id; });
}

void DestroySelection::showSelectDestroySpine(GoodsView* cell) {
    mark(cell);
    picked_.push_back(cell->getGoodsData());
    showStep(Step::Destroy);
}

// Mark and pick are looked up separately by serial number, so a pick that has no mark at the
// moment is still dropped.
void DestroySelection::dismissSelectDestroySpine(GoodsView* cell) {
    const int serial = cell->getGoodsData()->have_id;
    if (const auto found = std::ranges::find(destroySpines, serial, &Node::getTag); found != destroySpines.end()) {
        (*found)->removeFromParent();
        destroySpines.erase(found);
    }
    std::erase_if(picked_, [serial](const GoodsData* picked) { return picked->have_id == serial; });
    if (picked_.empty()) showStep(Step::Leave);
}

void DestroySelection::refreshAllSelectDestroySpine(const std::vector<RefPtr<GoodsView>>& cells) {
    // The list is emptied before the new marks are added to it. Picks whose goods are on another
    // page lose their mark but stay in picked_.
    for (Node* old : std::exchange(destroySpines, {})) old->removeFromParent();
    for (GoodsView* cell : cells) {
        if (isClickedDestroy(cell->getGoodsData())) mark(cell);
    }
}

// The picks are left in place whatever the outcome; the caller ends the selection with clear.
bool DestroySelection::destroyGoods() const {
    using enum EquipmentManager::Destruction;
    switch (EquipmentManager::getInstance()->destroyGoods(picked_)) {
        case Destroyed: return true;
        case Nothing: return false;
        case NotSaved: tellNotSaved(); return true;
        case Held: tellSaveHeld(); return true;
    }
    return false;
}

void DestroySelection::clear() {
    picked_.clear();
    refreshAllSelectDestroySpine({});
    showStep(Step::Begin);
}

void DestroySelection::mark(GoodsView* cell) {
    destroySpines.push_back(
        place(screen_, loopingSkeleton("fx_itemlist_itemselect", "mutiselect"), worldPositionOf(cell), 999));
    // The serial number as tag is how dismissSelectDestroySpine finds this mark again.
    destroySpines.back()->setTag(cell->getGoodsData()->have_id);
}
