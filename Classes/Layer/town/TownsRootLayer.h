#pragma once

#include "engine/scene/Layer.h"

/// The town screen.
class TownsRootLayer : public engine::Layer {
public:
    /// Null when the town is not shown.
    static TownsRootLayer* shareTownsRootLayer();

    void createBagMenu();
    /// Builds the feature buttons anew.
    void createRightTopNode();
};
