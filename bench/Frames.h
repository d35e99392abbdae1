#pragma once

#include <GLES2/gl2.h>

#include <functional>

#include "bench/Measure.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/driver/Driver.h"

/// The processor's time and the draw calls of each frame played.
struct FrameSamples {
    Samples times, drawCalls;
};

/// A software renderer compiles its shaders in the first frames.
inline constexpr int kWarmUpFrames = 600;

/// One frame with `act` as the player, drawn on a viewport of one pixel, so that filling pixels is not counted.
inline engine::Renderer::Statistics playFrame(Driver& driver, const std::function<void()>& act) {
    act();
    driver.step();
    return engine::Renderer::renderFrame({0, 0, 1, 1}, {{}, engine::windowSize()}, [](engine::Renderer& renderer) {
        engine::Director::getInstance()->draw(renderer);
    });
}

/// Plays `frames` frames unmeasured, with nobody touching, each drawn to its end as a window's are, so that the
/// driver's work of the last of them is not left to the first frame measured after them.
inline void playFrames(Driver& driver, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        playFrame(driver, [] {});
        glFinish();
    }
}

/// Plays `frames` frames after `warmUp` others, with `act(frame)` as the player.
inline FrameSamples sampleFrames(Driver& driver, int frames, const std::function<void(int frame)>& act,
                                 int warmUp = kWarmUpFrames) {
    int frame = 0;
    const auto next = [&] { return playFrame(driver, [&] { act(frame++); }); };
    while (frame < warmUp) next();
    FrameSamples samples;
    for (int measured = 0; measured < frames; ++measured) {
        glFinish();
        const Stopwatch watch;
        const engine::Renderer::Statistics drawn = next();
        samples.times.add(watch.cpu());
        samples.drawCalls.add(drawn.drawCalls);
    }
    return samples;
}

/// The frames of the town that a screen's frames are held against, in the same process: half a minute of the town at
/// rest, as it stands behind a screen that opens over it, with nothing touched, after the warm-up.
inline FrameSamples townFrames(Driver& driver) {
    constexpr int kTownFrames = 1800;
    return sampleFrames(driver, kTownFrames, [](int) {});
}
