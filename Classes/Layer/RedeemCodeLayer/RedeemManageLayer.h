#pragma once

#include <deque>

#include "data/Struct_OrvaneReward.h"
#include "foundation/ScreenListeners.h"

/// The queue that hands reward bundles to the player, one after the other.
class RedeemManageLayer final : public BagRootLayerListener {
public:
    static RedeemManageLayer* getInstance();

    /// Grants the currencies at once; the goods follow when it is their turn and the bag has room.
    void addOrvaneRewards(Struct_OrvaneReward* reward);
    void closeBagCallback() override;

private:
    /// Grants the bundle's goods, or asks the player to make room for them.
    void checkBagIsFull(Struct_OrvaneReward& reward);
    void showCurrentReward();
    void finishCurrentReward();
    void openBag();

    /// The first bundle is the one in progress.
    std::deque<engine::RefPtr<Struct_OrvaneReward>> rewardQueue;
    /// Its dialog, or the bag opened from it, lies in this scene.
    engine::WeakRef<engine::Ref> sceneOfDialog_;
};
