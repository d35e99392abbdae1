#pragma once

#include "Layer/common/SlideInUILayer.h"

enum class CAMP_SHOP_TYPE { Potions = 1, Goods = 2 };

/// The town's shop.
class CampShopLayer : public SlideInUILayer {
public:
    static CampShopLayer* create(CAMP_SHOP_TYPE type);
};
