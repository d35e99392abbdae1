#pragma once

#include <functional>
#include <memory>

#include "Layer/common/BaseLayer.h"
#include "net/web/GiftPackageData.h"

/// The popup of a gift pack that the server offers; its buy button runs `buy`.
class IapShopWebPacksTipsLayer : public BaseLayer {
public:
    static IapShopWebPacksTipsLayer* create(std::shared_ptr<GiftPackageData> pack, std::function<void()> buy);
};
