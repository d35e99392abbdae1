#pragma once

#include "Layer/common/BaseLayer.h"
#include "engine/ui/ScrollView.h"

namespace engine {
class Sprite;
}

/// The expedition bonuses that the owned pets carry and the map shows: a banner for each such pet with a line for each
/// bonus. It only shows.
class PetExploreExamineLayer : public BaseLayer, public engine::ScrollViewDelegate {
public:
    static PetExploreExamineLayer* create();
    PetExploreExamineLayer();

    bool init();
    void onKeyReleased(engine::Key key) override;

private:
    /// Shrinks the panel away, once.
    void close();

    engine::Sprite* panel_ = nullptr;
    bool closing_ = false;
};
