#pragma once

#include <functional>

#include "engine/core/Table.h"

/// The products of the real-money store.
class IapShopDataManage {
public:
    static IapShopDataManage* getInstance();

    void refreshOrCreateIapPackage(bool force);
    /// Whether a pack that costs nothing can still be taken.
    bool isFreePacks() const;
    bool canReceiveRefillGiftPack() const;
    /// Replaces what runs after each credited purchase.
    void setPlaySuccessCallBackLampIcon(std::function<void(bool)> onPurchase);
    /// Runs once after the next purchase has been credited; replaces the one stored before.
    void playSuccessCallBack(std::function<void()> onCredited);
    /// The price levels of each currency ("CNY", "USD"), cheapest first.
    engine::Table getPriceLevel() const;
};
