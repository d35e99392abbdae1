#include "Layer/relic/RelicCell.h"

#include "Layer/common/Builders.h"
#include "Layer/goods/GoodsView.h"
#include "data/GoodsData.h"

using namespace engine;

RelicCell* RelicCell::create(GoodsData* goods, std::function<void()> onTap, const ScrollView* list) {
    auto* cell = make<RelicCell>();
    cell->goods = goods;
    cell->setContentSize({86, 86});
    cell->setAnchorPoint(anchor::kCentre);
    placeCentred(cell, GoodsView::createWithData(goods));
    cell->checkMark = place(cell, hidden(sprite("ui_btn_duihao.png")), {widthOf(cell) - 22, heightOf(cell) - 22});
    ::onTap(cell, std::move(onTap), list);
    return cell;
}
