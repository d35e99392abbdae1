#pragma once

#include <string>

#include "foundation/Served.h"

/// What the managers ask of the distribution channel's part of the platform, which stands above them. The platform
/// serves it from the launch on; until then there is no account and nothing is reported.
class ChannelView {
public:
    virtual ~ChannelView() = default;

    /// The player's id with the channel's account; empty without one.
    virtual std::string playerId() const { return {}; }
    /// Tells the channel's log of a payment: its price and the amount of its tier.
    virtual void reportPayment(int /*price*/, int /*amount*/, const std::string& /*orderId*/) {}
    /// Plays the channel's reward video, which its kit pays for itself.
    virtual void showVideo() {}
};

inline ChannelView& channelView() { return Served<ChannelView>::get(); }
inline void serveChannelView(ChannelView* view) { Served<ChannelView>::serve(view); }
