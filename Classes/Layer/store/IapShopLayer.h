#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"
#include "foundation/Screens.h"

/// The real-money store.
class IapShopLayer : public BaseLayer {
public:
    static constexpr int kCouponTab = kStoreCouponTab;
    static constexpr int kDefaultTab = kStoreDefaultTab;

    static IapShopLayer* create(int tab = kDefaultTab);
    void setIapCloseCallBack(std::function<void()> callback) { closeCallback = std::move(callback); }

private:
    std::function<void()> closeCallback;
};
