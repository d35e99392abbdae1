#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A measure of 0 is left to the text and its font.
struct TextStyle {
    Size dimensions;
    float maxLineWidth = 0;
    float lineHeight = 0;
    float kerning = 0;
    HAlign align = HAlign::Left;
    VAlign verticalAlign = VAlign::Top;
    bool breakAnywhere = false;
};

/// Where the characters of a text go, in a box whose origin is its bottom left corner.
struct TextLayout {
    struct Letter {
        char32_t character;
        /// Its place among the text's characters.
        std::size_t index;
        /// The pen, on the top edge of the line.
        Vec2 pen;
    };
    struct Line {
        Vec2 topLeft;
        float width;
    };

    std::vector<Letter> letters;
    std::vector<Line> lines;
    Size size;
};

TextLayout layOutText(std::u32string_view text, Font& font, const TextStyle& style);

/// A malformed byte becomes U+FFFD.
std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace engine
