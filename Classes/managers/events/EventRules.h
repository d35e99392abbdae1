#pragma once

#include <vector>

#include "map/model/MapTypes.h"

// The custom events that drive the open dialogue.

/// Show the event that is now in place.
inline constexpr char kRefreshDialogueEvent[] = "REFRESH_EVENT_LAYER";
/// Show this text (its id, a `std::string`) over a leave button.
inline constexpr char kDialogueTextEvent[] = "REFRESH_EVENT_LAYER_DESCRIPTION";
inline constexpr char kExitDialogueEvent[] = "EXIT_EVENT_LAYER";
/// Apply this result (an `int`) when the player leaves.
inline constexpr char kHoldResultEvent[] = "EVENT_LAYER_SET_RESULTID";
/// Carries a `ClickControl` as an `int`.
inline constexpr char kClickControlEvent[] = "EVENT_LAYER_CLICK_CONTROL";
/// Carries a `bool`.
inline constexpr char kDialogueVisibleEvent[] = "EVENT_LAYER_SET_VISIBLE";

/// What the dialogue does besides applying its held result.
enum class ClickControl { ApplyOnly = 0, CloseFirst = 1, Rebuild = 2 };

// What an id says about itself.

constexpr bool isEventId(int id) { return id > kEventIDBase && id <= kLastEventID; }
/// Only such a result's "refresh_type" counts.
constexpr bool canRefreshDialogue(int resultId) { return resultId > 3'000'000; }
/// Only such a result can be shown in place of its event by a dialogue that is opened later.
constexpr bool isShowableResult(int id) { return id >= 4'000'000; }
/// The events and results of the town's tasks, which leave the day's town event alone.
constexpr bool isTaskId(int id) {
    const int block = id / 100'000;
    return block == 28 || block == 38 || block == 48;
}

// The card pairs game

/// The game deals this many pairs; finding this many of them earns its fair result, all of them its best.
inline constexpr int kCardPairs = 6, kPairsForFairEnd = 3;
/// The index of the result among the game's three that `pairsFound` earn: 0 the poor one, 1 the fair, 2 the best.
constexpr int cardPairsResult(int pairsFound) {
    return pairsFound >= kCardPairs ? 2 : pairsFound >= kPairsForFairEnd ? 1 : 0;
}

/// An order of 0 to `count` - 1 for the games' deals, drawn place by place: each place draws again while its value
/// is taken, and the first also while it is 0 when `notFirstAtZero` and there is more than one place.
std::vector<int> createRundomNumber(int count, bool notFirstAtZero = false);

// The prize wheel

/// The sector that a draw of 0 to 99 gives: the first whose threshold, of the wheel's rising ones in percent, lies
/// above the draw; 0 when none does.
int prizeWheelSector(const std::vector<int>& thresholds, int draw);

int chosenEventDifficulty();
/// The deepest floor of the normal mode's hardest difficulty; 1 when that is no ordinary floor.
int bestOrdinaryFloor();
