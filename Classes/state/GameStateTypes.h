#pragma once

#include "foundation/Language.h"

/// Which of the main scenes is up.
enum class GameScene { Title = 0, Town = 1, Dungeon = 2, None = 3 };

/// Where leaderboards and profiles are kept.
enum class OnlineMode { None = 0, Cloud = 1, GameServer = 2 };

// Custom events. Each carries the address of an int with the new value, valid during the dispatch.
inline constexpr const char* CHANGE_MODE_EVENT = "CHANGE_MODE_EVENT";
inline constexpr const char* SET_GOLD_EVENT = "SET_GOLD_EVENT";
inline constexpr const char* SET_ERMN_EVENT = "SET_ERMN_EVENT";
inline constexpr const char* SET_ERMS_EVENT = "SET_ERMS_EVENT";
inline constexpr const char* SET_SLOT_MACHINE = "SET_SLOT_MACHINE";
inline constexpr const char* SET_HUGE_GOLD_COIN = "SET_HUGE_GOLD_COIN";
inline constexpr const char* SET_STRENGTHENING_STONE = "SET_STRENGTHENING_STONE";
inline constexpr const char* SET_MODIFICATION_HAMMER = "SET_MODIFICATION_HAMMER";
inline constexpr const char* SET_DIAMOND_EVENT = "SET_DIAMOND_EVENT";
inline constexpr const char* SET_DREAMSCORE_EVENT = "SET_DREAMSCORE_EVENT";
inline constexpr const char* SET_ENDLESSSCORE_EVENT = "SET_ENDLESSSCORE_EVENT";
inline constexpr const char* SET_COUPON_EVENT = "SET_COUPON_EVENT";
