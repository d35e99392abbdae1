#pragma once

#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Texture;

/// The picture of one character.
struct Glyph {
    /// Null for a blank.
    Texture* texture = nullptr;
    Rect source;
    /// From the pen, on the top edge of the line, to the picture's top left corner; y points down.
    Vec2 offset;
    /// How many pixels all round the picture are clear on its page, so that it may be sampled that far beyond it.
    int clearAround = 0;
};

/// The letters of one face and size. Fonts are shared and live as long as the process.
class Font {
public:
    /// A missing or malformed file is reported, and a system font stands in.
    static Font& bitmap(const std::string& file);
    static Font& system(const std::string& name, float size);

    virtual ~Font() = default;

    virtual float getLineHeight() const = 0;
    /// From the top of the line.
    virtual float getBaseline() const = 0;
    virtual float getAdvance(char32_t character) = 0;
    /// Only while drawing.
    virtual Glyph getGlyph(char32_t character) = 0;
};

}  // namespace engine
