/*
 * Checks the wall tile chosen for a cell by trying each of the 512 masks of nine binary digits
 * against a table of patterns. A '?' in a pattern matches either digit, and the expected tile is 0
 * when no pattern fits.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

#include "map/model/MapManager.h"

namespace {

TEST(WallTiles, EveryNeighbourhoodHasItsTile) {
    const std::pair<int, std::string_view> patterns[] = {
        {1, "000000001"},  {2, "000000?1?"},  {3, "000000100"},  {4, "00?00100?"},  {6, "?00100?00"},
        {7, "001000000"},  {8, "?1?000000"},  {9, "100000000"},  {10, "00?001?1?"}, {11, "?00100?1?"},
        {12, "?1?00100?"}, {13, "?1?100?00"}, {15, "?1?100?01"}, {16, "?1?000100"}, {17, "?1?00110?"},
        {18, "?01100?01"}, {19, "101000101"}, {20, "10?00110?"}, {21, "?01100?1?"}, {22, "101000?1?"},
        {23, "10?001?1?"}, {24, "?1?101?0?"}, {25, "?1?100?1?"}, {26, "?1?001?1?"}, {27, "?0?101?1?"},
        {28, "?0?101?0?"}, {29, "?1?000?1?"}, {30, "?1?101?1?"}, {31, "?1?000101"}, {32, "101000000"},
        {33, "?1?000001"}, {34, "100000100"}, {35, "001000001"}, {36, "100000?1?"}, {37, "000000101"},
        {38, "001000?1?"}, {39, "?01100?00"}, {40, "10?00100?"}, {41, "?00100?01"}, {42, "00?00110?"},
        {43, "100000001"}, {44, "001000100"}, {45, "001000101"}, {46, "100000101"}, {47, "101000001"},
        {48, "101000100"},
    };
    for (int bits = 0; bits < 512; ++bits) {
        // Padded with zeros to nine digits, so 16 becomes 000010000; its fifth digit is 1, which
        // no pattern allows, and tile 0 is expected.
        const std::string mask = fmt::format("{:09b}", bits);
        int expected = 0;
        for (const auto& [tile, pattern] : patterns)
            if (std::ranges::equal(pattern, mask, [](char p, char m) { return p == '?' || p == m; })) expected = tile;
        EXPECT_EQ(MapManager::getWallTileForMask(mask), expected) << mask;
    }
    // A mask shorter than nine digits has to give 0 as well.
    EXPECT_EQ(MapManager::getWallTileForMask("010"), 0);
}

}  // namespace
