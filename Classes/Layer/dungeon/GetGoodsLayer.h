#pragma once

#include "engine/scene/Layer.h"

class GoodsData;

/// The banner that shows the goods just picked up.
class GetGoodsLayer : public engine::Layer {
public:
    static GetGoodsLayer* createWithGoods(GoodsData* goods, bool flag);
    void hideAnim(float);
};
