#include <benchmark/benchmark.h>

#include "engine/render/GlContext.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

using namespace engine;

namespace {

/// The CPU's share of a frame of turning sprites from one sheet: transforms, culling, batching and the draw call.
/// The viewport is one pixel, so that a software rasterizer's filling is not counted.
void spritesOfOneSheet(benchmark::State& state) {
    if (!gl::ensureContext()) return state.SkipWithError("no drawing context");

    constexpr int kSide = 32, kFramesInSheet = 8, kColumns = 40;
    const RefPtr<Node> root = Node::create();
    Texture* sheet = Texture::create("sheet", Image(kSide * kFramesInSheet, kSide, colors::kWhite));
    for (int i = 0; i < state.range(0); ++i) {
        Sprite* sprite = Sprite::createWithTexture(sheet, {i % kFramesInSheet * kSide, 0, kSide, kSide});
        sprite->setPosition(i % kColumns * 16, i / kColumns * 22);
        root->addChild(sprite);
    }
    pool::drain();

    Renderer::Statistics drawn;
    const auto frame = [&] {
        for (Node* sprite : root->getChildren()) sprite->setRotation(sprite->getRotation() + 1);
        drawn = Renderer::renderFrame({0, 0, 1, 1}, {{}, windowSize()},
                                      [&](Renderer& renderer) { root->visit(renderer, {}); });
    };
    frame();  // compiles the shader and uploads the sheet
    for ([[maybe_unused]] auto iteration : state) frame();
    state.counters["draw calls"] = drawn.drawCalls;
    state.counters["sprites drawn"] = drawn.triangles / 2;
}

BENCHMARK(spritesOfOneSheet)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
