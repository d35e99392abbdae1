#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Layer.h"

/// The testers' panel with the record of one cell. Any tap closes it.
class TileInfoLayer : public engine::Layer {
public:
    using Rows = std::vector<std::pair<std::string, std::string>>;

    static TileInfoLayer* create();

    void setTileInfo(const Rows& rows);
};
