#pragma once

#include "Layer/store/PurchaseGiftLayer.h"

inline constexpr const char* IAP_REFILL_GIFT_PACK = "IAP_REFILL_GIFT_PACK";

/// The gift for a total of purchases: it grants its goods once the total reaches the threshold in its title, and
/// shows how far the player has come.
class RefillGiftPackLayer : public PurchaseGiftLayer {
public:
    static RefillGiftPackLayer* create();
    RefillGiftPackLayer();

protected:
    std::string title() const override;
    void addProgress() override;

private:
    int threshold_;
    std::string sign_;
};
