#pragma once

#include "Layer/RedeemCodeLayer/Struct_OrvaneReward.h"

/// The queue that hands reward bundles to the player, one after the other.
class RedeemManageLayer {
public:
    static RedeemManageLayer* getInstance();

    /// Grants the currencies at once; the goods follow when it is their turn and the bag has room.
    void addOrvaneRewards(Struct_OrvaneReward* reward);
};
