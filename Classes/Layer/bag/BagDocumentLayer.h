#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace engine {
class MenuItem;
}

/// The bag's document tab: the hero's record, the story archive and the monster encyclopedia, one at a time.
class BagDocumentLayer : public engine::Layer {
public:
    static BagDocumentLayer* create() { return engine::makeWithInit<BagDocumentLayer>(); }
    bool init();

    /// Builds the tab's page anew.
    void tabClick(engine::MenuItem* sender);

private:
    std::array<engine::MenuItem*, 3> tabs_{};
    engine::Node* page_ = nullptr;
};
