#pragma once

#include "data/PetExploreData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}

/// What the box lying on an expedition point holds: its name, picture, gold and pet books, description and the goods
/// that it may drop. It only shows; a tap outside closes it. The Back key does not.
class PetExploreBoxLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static PetExploreBoxLayer* create(PetExploreData* record);
    PetExploreBoxLayer();
    ~PetExploreBoxLayer() override;

    bool init(PetExploreData* record);

private:
    engine::Sprite* panel_ = nullptr;
};
