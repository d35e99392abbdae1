#pragma once

#include <benchmark/benchmark.h>

// What a veteran's save holds of the features that a commit writes, as the game has read it back, so that a
// benchmark can show that its save uses every one.

struct SaveContents {
    int pets = 0;
    /// Pets away on an expedition.
    int exploring = 0;
    int cards = 0;
    int houseLevel = 0;
    /// Pieces of furniture raised above their first level.
    int furniture = 0;
    int tasksUnderWay = 0;
    int achievementsReached = 0;
};

SaveContents contentsOfSave();

/// Prints what the save holds; an error of the benchmark, and false, when a feature is missing from it.
bool reportSaveUsesEveryFeature(benchmark::State& state);
