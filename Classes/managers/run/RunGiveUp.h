#pragma once

#include <optional>

#include "foundation/GameModes.h"

/// Giving up a run: what the run changed for its own time (the item boosts drunk, the skills' running effects, the
/// explorer hired, the events and buffs of the run) is let go, and the town goes on from what it held before the run.
namespace run_give_up {

/// Where a run is given up from.
enum class From {
    /// The town, which a killed game opened on a run that waits to be continued: the town stands on its permanent
    /// tables and queues the board that sums up a dream or a daily run.
    Town,
    /// The run in play, on the way home through the loading scene, which switches the tables; the board of a dream or
    /// a daily run is queued with the give-up, and the town joins the events of a normal run to its own.
    RunToTown,
    /// The run in play, on the way out to the title.
    RunToTitle,
};

/// What a run given up answers.
enum class [[nodiscard]] GiveUp{
    Given,
    /// The device could not keep it (full or failing): the run waits as it did, the player has been told, and the
    /// town is read again.
    NotSaved,
    /// Another program kept the commit out, as with a read of its own that outlasted the wait: the run waits as it
    /// did, the player has been told that the save is held, and the same give-up goes through once it is free.
    Held,
    /// The save could not be read just now, as while another program holds it: nothing was let go or changed, and the
    /// player has been told; the run waits as it did, to be given up once the save can be read.
    Unreadable,
};

/// Whether the run that a killed game left stands on a floor that the tables know; one that does not cannot be loaded.
/// Nothing while another program holds the save, which the player has been told.
std::optional<bool> canContinueCutOffRun();

/// Lets the run of the chosen mode go, in one commit that also marks its run copy as spent, so that a game killed
/// right after it never offers the run again; then the flag of a run to continue is cleared.
[[nodiscard]] GiveUp giveUp(From from);

/// Once a daily run has ended, home or given up, its difficulty becomes the best recorded when it lies above it and
/// its boss fell, and the townsfolk's tasks follow the new best. True when the best changed and the save kept it;
/// a change that it did not keep has been told.
[[nodiscard]] bool recordDailyDifficulty();

}  // namespace run_give_up
