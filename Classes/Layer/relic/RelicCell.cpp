/*
 * Creates a square cell with the picture of the goods, a hidden tick mark and a tap handler.
 * Tapping doesn't tick the cell by itself; it just runs the caller's onTap.
 */
#include "Layer/relic/RelicCell.h"

#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"
#include "widgets/Builders.h"

using namespace engine;

RelicCell* RelicCell::create(GoodsData* goods, std::function<void()> onTap, HitTest window) {
    auto* cell = make<RelicCell>();
    cell->goods = goods;
    cell->setContentSize({86, 86});
    cell->setAnchorPoint(anchor::kCentre);
    placeCentred(cell, GoodsView::createWithData(goods));
    cell->checkMark = place(cell, hidden(sprite("ui_btn_duihao.png")), {widthOf(cell) - 22, heightOf(cell) - 22});
    const auto hits = [cell, window = std::move(window)](Vec2 point) {
        return cell->isShown() && cell->containsWorldPoint(point) && window(point);
    };
    ::onTap(cell, hits, std::move(onTap), cell->tapping);
    return cell;
}
