#pragma once

#include <functional>

#include "engine/scene/Layer.h"

/// The hint that a purchase has not been finished.
class BillhintLayer : public engine::Layer {
public:
    static BillhintLayer* create(std::function<void()> onRestore);
};
