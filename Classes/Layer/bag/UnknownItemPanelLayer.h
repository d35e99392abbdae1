#pragma once

#include "Layer/common/BaseLayer.h"

class GoodsData;

/// The popup that describes goods, placed by its bottom left corner.
class UnknownItemPanelLayer : public BaseLayer {
public:
    /// Goods that the player does not own yet show ranges in place of values.
    static UnknownItemPanelLayer* create(GoodsData* goods, bool isRealData);
    void addViewTouchListener();
};
