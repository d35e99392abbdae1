#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

// The least that drawing costs in memory: a window of the game's size with its drawing context, made through the
// engine, in which for as many frames as the game drew, one sprite is drawn of each of as many pictures, of the same
// sizes, as the game had on the graphics card, each frame waited for as the game's are. It runs in a process of its
// own, so that nothing of the game is resident in it.

struct BareDrawing {
    engine::Size window;
    int frames = 0;
    std::vector<engine::Size> pictures;
};

/// What the bare drawing kept resident, in megabytes.
struct BareMemory {
    double most = 0;
    /// After a tenth of its frames and after the last, as the game's growth is measured from floor 10 to 100.
    double early = 0, last = 0;
};

/// Runs the bare drawing in a new process of this program; nothing when it could not run.
std::optional<BareMemory> residentMegabytesOfBare(const BareDrawing& drawing);
