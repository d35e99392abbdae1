/*
 * Pins the picture name of a terrain cell: the level follows the padded id without a separator, so
 * 12 at level 3 gives 123.
 */
#include <gtest/gtest.h>

#include "map/view/MapTileTerrain.h"

namespace {

TEST(TerrainFrames, AreNamedByTheMapAnIdOfAtLeastTwoDigitsAndTheLevel) {
    EXPECT_EQ(MapTileTerrain::frameName("map-small", 5, 1), "map-small-051.png");
    EXPECT_EQ(MapTileTerrain::frameName("cave", 0, 2), "cave-002.png");
    EXPECT_EQ(MapTileTerrain::frameName("cave", 12, 3), "cave-123.png");
    EXPECT_EQ(MapTileTerrain::frameName("cave", 105, 2), "cave-1052.png");
}

}  // namespace
