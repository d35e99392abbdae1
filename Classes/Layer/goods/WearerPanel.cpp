/*
 * Rebuilds the cells, the quality sum and the figure from the list of worn goods. A derived panel
 * has to call placeScore and fill slotSprites before the first updateView, which uses both without
 * a check.
 */
#include "Layer/goods/WearerPanel.h"

#include <fmt/format.h>

#include "Layer/goods/GoodsView.h"
#include "managers/inventory/EquipmentManager.h"
#include "widgets/Builders.h"

using namespace engine;

void WearerPanel::placeScore(Node* plate, float x, float gap, Vec2 symbolShift) {
    powerLabel = textLabel({}, 0.75f, kDarkInk);
    place(plate, powerLabel, {x, heightOf(plate) + heightOf(powerLabel) / 2 + gap});
    symbolGap_ = symbolShift.x;
    powerSymbol = place(plate, sprite("symbol_rank_equipmentlevel.png"),
                        powerLabel->getPosition() + Vec2{-symbolGap_, symbolShift.y}, anchor::kRight);
}

void WearerPanel::updateView(const Goods& worn) {
    powerLabel->setText(std::to_string(EquipmentManager::calculationQuality(worn)));
    // The label's width changes with its number, so the symbol is moved to keep its gap from the
    // left edge.
    powerSymbol->setPositionX(powerLabel->getBoundingBox().minX() - symbolGap_);
    for (GoodsView* cell : equipViews) cell->removeFromParent();
    equipViews.clear();
    for (GoodsData* goods : worn) {
        GoodsView* cell = GoodsView::createWithData(goods);
        cell->setLockSp(false);
        // Kept for goods without a slot too, so the cells match the worn goods in number and
        // order.
        equipViews.push_back(cell);
        if (const auto slot = slotOf(*goods))
            place(this, named(cell, fmt::format("equip{}", *slot)), slotSprites[*slot]->getPosition());
    }
    dress(worn);
}

Size WearerPanel::getContentSize() const { return background_ ? background_->getContentSize() : Size{}; }
