#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"

/// The real-money store.
class IapShopLayer : public BaseLayer {
public:
    static constexpr int kCouponTab = 1;
    static constexpr int kDefaultTab = 3;

    static IapShopLayer* create(int tab = kDefaultTab);
    void setIapCloseCallBack(std::function<void()> callback) { closeCallback = std::move(callback); }

private:
    std::function<void()> closeCallback;
};
