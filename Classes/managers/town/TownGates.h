#pragma once

#include <optional>

#include "foundation/GameModes.h"

/// What the town's gates read of the save as the player taps them, before they offer anything. Each is read in one
/// operation that only reads: nothing while another program holds the save so that it cannot be read, which the
/// player is told once.
namespace town_gates {

/// The normal gate's choice of stages: the difficulty chosen and the checkpoint reached at it.
struct NormalStages {
    TOLM_DIFFICULTY difficulty = TOLM_DIFFICULTY_NORMAL;
    int checkpoint = 0;
};
std::optional<NormalStages> normalStages();

/// A card of the daily dungeon: whether the daily score pays for a run, and the stages open on its list.
struct DailyOffer {
    bool payable = false;
    int openStages = 0;
};
std::optional<DailyOffer> dailyOffer(bool hard);

}  // namespace town_gates
