#pragma once

#include <optional>

#include "foundation/SoleInstance.h"

/// What a screen shows of a value that it reads from the save as it draws. While the save cannot be read just now, as
/// when another program holds it locked, the screen shows what the save last told of it, never the fallback of the read
/// that failed; where the save has told nothing of it since the game started, there is nothing to show, and the screen
/// leaves out what stands on it and tells the player that the save cannot be read just now.
template <class T>
class LastTold {
public:
    /// The value read, kept; or, when it could not be read, the one last kept.
    std::optional<T> shown(std::optional<T> read) {
        // Forgotten with the game's sole instances, as a process of its own would start without them.
        if (madeIn_ != sole::generation()) {
            last_.reset();
            madeIn_ = sole::generation();
        }
        if (read) last_ = read;
        return last_;
    }

private:
    std::optional<T> last_;
    unsigned madeIn_ = sole::generation();
};
