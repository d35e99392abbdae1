#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class GoodsData;

/// Asks how many packages of a stack to open, and hands out their contents.
class ToolPackageLayer : public engine::Layer {
public:
    /// `opened` is told how many were opened.
    static ToolPackageLayer* create(GoodsData* package, std::function<void(int)> opened);
};
