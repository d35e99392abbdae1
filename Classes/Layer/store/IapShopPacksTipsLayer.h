#pragma once

#include <functional>
#include <string>

#include "Layer/common/BaseLayer.h"

/// The popup of a gift pack of the store's own table; its buy button runs `buy`.
class IapShopPacksTipsLayer : public BaseLayer {
public:
    static IapShopPacksTipsLayer* create(const std::string& packId, std::function<void()> buy);
};
