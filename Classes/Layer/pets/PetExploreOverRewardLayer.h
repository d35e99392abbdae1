#pragma once

#include "Layer/common/BaseLayer.h"
#include "data/PetExploreData.h"
#include "engine/core/Ref.h"
#include "managers/pets/PetExploreManager.h"

namespace engine {
class Skeleton;
}

/// Where the player collects what an expedition point gives: a chest for the box lying there and one for what the
/// party brought back. A tap opens a chest and grants its reward; with no chest left the overlay closes.
class PetExploreOverRewardLayer : public BaseLayer {
public:
    static PetExploreOverRewardLayer* create(PetExploreData* record);

    bool init(PetExploreData* record);

    bool isBoxPending() const { return boxPending_; }
    bool isPointPending() const { return pointPending_; }

private:
    engine::Skeleton* makeChest(int entryId, engine::Vec2 position);
    /// Opens the chest if the touch lies in its box; whether it did.
    bool tryOpen(engine::Skeleton*& chest, engine::Vec2 touch);
    void granted();
    void notSaved();
    /// Answers whether the opening was refused, having told the player and closed the overlay.
    bool refused(PetExploreManager::Opening opening);

    /// Kept, since a reload of the records lets go of them while the overlay is open.
    engine::RefPtr<PetExploreData> record_;
    engine::Skeleton* boxChest_ = nullptr;
    engine::Skeleton* pointChest_ = nullptr;
    bool boxPending_ = false;
    bool pointPending_ = false;
};
