#pragma once

#include "engine/scene/Layer.h"

/// The bag's archive tab.
class BagDocumentLayer : public engine::Layer {
public:
    static BagDocumentLayer* create();
};
