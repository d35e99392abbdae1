#pragma once

#include <string>

#include "foundation/Sql.h"

// The tables that hold the current floor until the next launch.
inline constexpr char kMapTable[] = "map";
inline constexpr char kTileTable[] = "tile_data";
inline constexpr char kShadowTable[] = "open_shadow";
inline constexpr char kConfigTable[] = "map_config";

inline std::string whereCell(int x, int y) { return sql::equals("x", x) + " and " + sql::equals("y", y); }
