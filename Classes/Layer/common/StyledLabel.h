#pragma once

#include "net/web/StyledLine.h"

namespace engine {
class Label;
}

/// A line of the services' text in the system font, at a size that the screen may choose; a bold line is outlined in
/// its own colour. With `wrap` the label breaks its lines at that width.
engine::Label* styledLabel(const StyledLine& line, float size, float wrap = 0);
inline engine::Label* styledLabel(const StyledLine& line) {
    return styledLabel(line, static_cast<float>(line.fontSize));
}
