#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {
class Texture;
}

/// Pictures decoded and sent to the graphics card in a frame of their own, before the frame that first shows them,
/// and kept while this lives: a screen prepares what its result or its dialog will show, so that the frame in which
/// that appears does not decode it.
class PicturesAhead {
public:
    /// How long after a screen opens it prepares them: past the frames that set it up.
    static constexpr float kDelay = 0.1f;

    void prepare(const std::vector<engine::Texture*>& pictures);
    /// The pictures that hold these sprite frames, in the sheets loaded now.
    void prepareFrames(std::initializer_list<const char*> frames);

private:
    std::vector<engine::RefPtr<engine::Texture>> kept_;
};
