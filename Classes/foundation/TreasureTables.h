#pragma once

#include <string>

#include "foundation/GameModes.h"

/// The treasure configuration file; empty for a difficulty that the mode lacks. An unknown mode counts as the dream.
std::string treasureFile(TOLM_MODE mode, int difficulty);
std::string prizePoolFile(TOLM_MODE mode);

// Keys of a treasure record in those files
inline constexpr char KEY_BOXES[] = "KEY_BOXES";
inline constexpr char KEY_COIN_BAG[] = "KEY_COIN_BAG";
inline constexpr char KEY_MONSTERS[] = "KEY_MONSTERS";
inline constexpr char KEY_WALL[] = "KEY_WALL";
inline constexpr char KEY_PROBABILITY_PLIST_ID[] = "KEY_PROBABILITY_PLIST_ID";
inline constexpr char KEY_IMG_ID[] = "KEY_IMG_ID";
inline constexpr char KEY_COIN_MIN[] = "KEY_COIN_MIN";
inline constexpr char KEY_COIN_MAX[] = "KEY_COIN_MAX";
inline constexpr char KEY_TREASURE_ID[] = "KEY_TREASURE_ID";
inline constexpr char KEY_PROBABILITY[] = "KEY_PROBABILITY";

// The table of the wings box
inline constexpr char TABLE_TREASURE_WINGS[] = "table_treasure";
inline constexpr char COL_NAME_ISFIRST_PLAY[] = "_treasure_category";
inline constexpr char COL_NAME_APPEAR1[] = "_treasure_appear1";
inline constexpr char COL_NAME_APPEAR2[] = "_treasure_appear2";
inline constexpr char COL_NAME_APPEAR3[] = "_treasure_appear3";
inline constexpr char COL_NAME_CAN_GET_WINGS[] = "_treasure_canget_wings";
