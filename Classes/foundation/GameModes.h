#pragma once

/// The dungeon mode of a run. It selects columns, tables and configuration files; the numbers are stored.
enum TOLM_MODE : int {
    TOLM_MODE_NONE = 0,
    TOLM_MODE_NORMAL = 1,
    TOLM_MODE_DREAM = 2,
    TOLM_MODE_ENDLESS = 3,  ///< also called the daily dungeon
};

/// The dream mode offers the first two difficulties and the endless mode only the first.
enum TOLM_DIFFICULTY : int {
    TOLM_DIFFICULTY_NONE = 0,
    TOLM_DIFFICULTY_NORMAL = 1,
    TOLM_DIFFICULTY_NIGHTMARE = 2,
    TOLM_DIFFICULTY_HELL = 3,
    TOLM_DIFFICULTY_PURGATORY = 4,
};
