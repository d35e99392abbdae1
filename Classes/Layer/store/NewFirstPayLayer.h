#pragma once

#include "Layer/store/PurchaseGiftLayer.h"

inline constexpr const char* IAP_FRIST_PAY_SENT_REWARD = "IAP_FRIST_PAY_SENT_REWARD";

/// The gift for the first purchase: it leads to the store until a purchase has been made, and then grants its goods
/// once.
class NewFirstPayLayer : public PurchaseGiftLayer {
public:
    static NewFirstPayLayer* create();
    NewFirstPayLayer();

protected:
    std::string title() const override;
};
