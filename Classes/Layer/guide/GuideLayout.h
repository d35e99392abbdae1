#pragma once

#include <string_view>

#include "engine/core/Geometry.h"
#include "state/GameStateTypes.h"

// Where a guide step puts its text.

/// The characters of a text, taking each one beyond ASCII for three bytes. The shifts below are tuned to this count.
int getStrLength(std::string_view text);

namespace guide {

/// The outline around what a step explains.
struct Highlight {
    engine::Vec2 centre;
    float height = 0;

    bool isInTopThird(engine::Size window) const { return centre.y > window.height * 2 / 3; }
};

struct TextPlace {
    float top = 0;
    bool above = false;
};

/// Below the highlight, unless the text would run off the window there.
TextPlace placeText(int step, const Highlight& highlight, int lines, float lineHeight, engine::Size window);
/// How far to the right a left-aligned text moves so that it looks centred.
float centringShift(int step, std::string_view text, LanguageType language);

}  // namespace guide
