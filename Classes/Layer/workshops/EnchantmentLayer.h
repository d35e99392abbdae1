#pragma once

#include "Layer/common/SlideInUILayer.h"

/// The enchantment desk.
class EnchantmentLayer : public SlideInUILayer {
public:
    static EnchantmentLayer* create();
};
