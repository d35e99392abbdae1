#pragma once

#include <functional>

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
};
