#pragma once

/// What the town's gates ask before a run of the dream or of the daily dungeon starts, and what they set for it.
namespace run_entry {

/// What the dream's portal in the normal town answers.
enum class [[nodiscard]] DreamGate{Open, Locked, NotSaved, Held, Unreadable};
/// The dream opens, at its first difficulty, once the normal mode's nightmare is unlocked: both are kept in one
/// commit, and a commit that does not hold leaves the dream as it was, answering why: the device refused it
/// (`NotSaved`), or another program's read kept it out (`Held`); the caller tells which. While another program holds
/// the save as the portal is tapped, which the unlocks and the mode that the portal chooses could not be written to,
/// nothing is opened and the player is told once (`Unreadable`).
[[nodiscard]] DreamGate openDreamGate();

/// A dream run costs this many diamonds.
inline constexpr int kDreamPrice = 100;
/// Asks for a dream run. It is paid and readied in the commit that makes it (`settleEntry`): its diamonds leave, and it
/// starts on worn set 1, with the dream's progress from its first floor, not completed. Nothing is asked when the
/// diamonds fall short, or when the save cannot tell them just now (the player is then told so).
enum class [[nodiscard]] DreamAsk{Asked, TooFewDiamonds, Unreadable};
DreamAsk askForDream();

/// A run of the daily dungeon costs this many points of the daily score.
inline constexpr int kDailyEntryCost = 1;
/// The stages of each of the daily dungeon's two lists.
inline constexpr int kDailyStages = 40;
/// A timed card of the daily dungeon (gold, equipment) stays this long after it was opened.
inline constexpr long long kTimedCardSeconds = 3 * 60 * 60;

/// Whether the daily score pays for a run.
bool canPayForDaily();
/// Asks for a run of the daily dungeon at `difficulty` (1-40 the normal list, 41-80 the hard one), paid and readied on
/// its first floor in the commit that makes it (`settleEntry`).
void askForDaily(int difficulty);

/// The run asked for at a gate starts on `floor`, with no revival used; a gate that asks for nothing else starts a run
/// of the chosen mode. False while another program holds the save, which the run's making could not write: the player
/// is told once and what was asked is forgotten, so that the gate asks anew.
[[nodiscard]] bool startAt(int floor);
/// Pays for the run asked for at a gate and sets its start, within the transaction that makes the run, so that a run is
/// paid for exactly when it exists; what was asked is forgotten. False when a write did not hold or the price can no
/// longer be paid; true when nothing was asked.
[[nodiscard]] bool settleEntry();
/// Forgets what was asked: a run taken up again is not paid for anew.
void forgetEntry();

/// What is left of a timed card opened at `openedAt`, at `now`, in seconds.
int timedCardSecondsLeft(long long openedAt, long long now);
/// The open stages of the normal list, from the best floor of the highest difficulty opened, or of the hard list, from
/// the hardest daily stage beaten.
int openDailyStages(bool hard);

}  // namespace run_entry
