#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace engine {
class Label;
class Node;
class Program;
class Sprite;
}  // namespace engine

/// The widgets and the grey shader that the screens share through the game state. Part of `GameController`; all of
/// them are in GameControllerViews.cpp.
class SharedViews {
public:
    /// A slider between a minus and a plus button; its `CommonControlSliderCell` is the child "ccsCell".
    static engine::Node* createControlSlider(int min, int max, std::function<void(int)> onValue);
    static engine::Node* createTownsNameBar(const std::string& nameId, const std::string& subtitleId);
    static void addGray(engine::Sprite* sprite);     ///< The game never calls it.
    static void removeGray(engine::Sprite* sprite);  ///< The game never calls it.
    /// The shader that multiplies each texel by the colour matrix "fiterMat".
    engine::Program* createOrGetPszFragSource();
    /// Wraps and, where needed, shrinks a label to fill `area`; true when it was shrunk.
    static bool adapterLabelView(engine::Label* label, const engine::Size& area);

    /// Column by column, for the shader of `createOrGetPszFragSource`.
    static constexpr std::array<float, 16> greyFilterMatrix{0.3f,  0.3f,  0.3f,  0, 0.3f, 0.3f, 0.3f, 0.3f,
                                                            0.11f, 0.11f, 0.11f, 0, 0,    0,    0,    1};

private:
    engine::RefPtr<engine::Program> filterProgram;
};
