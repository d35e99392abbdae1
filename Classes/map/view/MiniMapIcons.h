#pragma once

#include <string>

struct TileData;

/// The frame that marks a cell on the minimaps; empty for a cell without a mark.
std::string miniMapIconOf(const TileData& tile);
