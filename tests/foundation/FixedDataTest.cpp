/*
 * Checks which floor layout each mode, difficulty and floor selects, and which monster and
 * treasure files go with them. A boss layout is reduced to a short text made of its width and a
 * few telltale cells, so one row of a table can state the layout that is expected. The second test
 * goes through the cells one by one and holds the ids and links of a layout against the characters
 * drawn there.
 */
#include <gtest/gtest.h>

#include "foundation/FloorLayouts.h"
#include "foundation/MonsterTables.h"
#include "foundation/TreasureTables.h"

namespace {

/// The features by which the boss layouts differ.
std::string featuresOf(const FloorLayout& layout) {
    // The marks are appended in the order Y, S, p, so an expected text must keep that order, as
    // "room Y S" does.
    std::string features = layout.width() > 20 ? "hall" : "room";
    if (layout.at(4, 5) == 'Y') features += " Y";
    if (layout.at(12, 3) == 'S') features += " S";
    if (layout.at(18, 5) == 'p') features += " p";
    return features;
}

TEST(FloorLayouts, TheBossLayoutFollowsModeDifficultyAndFloor) {
    const struct {
        TOLM_MODE mode;
        int difficulty, floor;
        const char* features;
    } cases[] = {
        {TOLM_MODE_ENDLESS, 1, 1001, "room p"}, {TOLM_MODE_DREAM, 2, 1005, "room p"},
        {TOLM_MODE_DREAM, 2, 1004, "room Y"},   {TOLM_MODE_DREAM, 1, 1005, "hall Y"},
        {TOLM_MODE_DREAM, 1, 1004, "room Y S"}, {TOLM_MODE_DREAM, 1, 1001, "room Y"},
        {TOLM_MODE_NORMAL, 3, 1005, "room p"},  {TOLM_MODE_NORMAL, 4, 1004, "room"},
        {TOLM_MODE_NORMAL, 2, 1005, "hall"},    {TOLM_MODE_NORMAL, 2, 1004, "room S"},
        {TOLM_MODE_NORMAL, 1, 1003, "room"},
    };
    for (const auto& [mode, difficulty, floor, features] : cases) {
        EXPECT_EQ(featuresOf(floor_layouts::boss(mode, difficulty, floor)), features)
            << mode << ' ' << difficulty << ' ' << floor;
    }
}

TEST(FloorLayouts, TheTablesNameTheCellsThatCarryTheirCharacters) {
    const FloorLayout hall = floor_layouts::boss(TOLM_MODE_NORMAL, 1, 1005);
    ASSERT_EQ(hall.ids.size(), 3u);
    for (const auto& [cell, id] : hall.ids) EXPECT_EQ(hall.at(cell.x, cell.y), 'm') << id;
    EXPECT_EQ(hall.at(3, 6), 'x') << "a door here would leave the run half ended";

    for (const auto [difficulty, style] : {std::pair(1, 7), std::pair(3, 1), std::pair(3, 7)}) {
        const FloorLayout room = floor_layouts::backRoom(TOLM_MODE_NORMAL, difficulty, style);
        for (int cell = 0; cell < room.width() * room.height(); ++cell) {
            const int x = cell % room.width(), y = cell / room.width();
            const char character = room.at(x, y);
            // The comparison works both ways: a D, P or T without an id fails, and so does an id
            // on any other character.
            EXPECT_EQ(room.idAt(x, y) != 0, character == 'D' || character == 'P' || character == 'T');
            if (character != 'd' && character != 'e') continue;
            const FloorLayout::Cell* linked = room.linkedCell(x, y);
            // Ends the test on a null link, which the next line would otherwise dereference.
            ASSERT_TRUE(linked);
            EXPECT_EQ(room.at(linked->x, linked->y), 'D');
        }
    }
    EXPECT_EQ(floor_layouts::backRoom(TOLM_MODE_DREAM, 1, 1).idAt(6, 3), 2004);
    EXPECT_EQ(floor_layouts::merchant(TOLM_MODE_NORMAL).at(11, 0), 0);
}

TEST(ModeFiles, EachModeOffersItsOwnDifficulties) {
    EXPECT_EQ(monsterFile(TOLM_MODE_NORMAL, 4), "monstersAttribute_4.plist");
    EXPECT_EQ(monsterFile(TOLM_MODE_NONE, 2), "monstersAttribute_2_dl.plist");
    EXPECT_EQ(treasureFile(TOLM_MODE_DREAM, 3), "");
    // The endless mode answers even difficulty 9 with a file whose name holds no number, where the
    // dream mode has nothing for 3.
    EXPECT_EQ(treasureFile(TOLM_MODE_ENDLESS, 9), "dailyDungeonTreasureAttribute_role.plist");
}

}  // namespace
