#pragma once

// Names of the game-state tables and of their row id. They are part of the save format. Each column of the tables is
// declared by the part of the game state that reads and writes it (state/Column.h).

inline constexpr const char* TABLE_GAMECONTROLLER_NAME = "table_GameController";
inline constexpr const char* TABLE_ROOT_TABLE = "table_root_table";

inline constexpr const char* COL_NAME_ID = "_id";
