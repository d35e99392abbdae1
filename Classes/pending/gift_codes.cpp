/*
 * Supplies the shared redeem manager, which takes reward entries and does nothing with them.
 */
#include "Layer/RedeemCodeLayer/RedeemManageLayer.h"

RedeemManageLayer* RedeemManageLayer::getInstance() {
    static RedeemManageLayer instance;
    return &instance;
}

// The reward is neither kept nor deleted, so it stays the caller's to free.
void RedeemManageLayer::addOrvaneRewards(Struct_OrvaneReward*) {}
