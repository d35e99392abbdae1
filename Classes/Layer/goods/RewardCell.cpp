/*
 * Makes the goods for an id, sets their number and gilds them before it builds the cell from them,
 * then hangs a count on equipment.
 */
#include "Layer/goods/RewardCell.h"

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "managers/inventory/Inventory.h"
#include "widgets/Builders.h"

using namespace engine;

GoodsView* rewardCell(int goodsId, int count, ScrollView* list) {
    GoodsData* goods = inventory().createEquipmentOrItem(TOLM_MODE_NORMAL, goodsId, true, false);
    if (!goods) return nullptr;
    goods->setHaveNum(count);
    goods->gild();
    GoodsView* cell = GoodsView::createWithData(goods, list);
    cell->addViewTouchListener();
    // A single piece gets no label; two show "2".
    if (count >= 2 && goods->wasEquipment())
        place(cell, numberLabel(std::to_string(count), 0.7f), {34, -34}, {1, 0}, 20);
    return cell;
}
