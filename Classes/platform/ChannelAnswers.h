#pragma once

#include "managers/profile/ChannelView.h"

/// The channel's account and log monitor, as the managers ask them.
class ChannelAnswers : public ChannelView {
public:
    std::string playerId() const override;
    void reportPayment(int price, int amount, const std::string& orderId) override;
    void showVideo() override;
};
