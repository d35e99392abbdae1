#pragma once

#include "engine/render/Image.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a node and its children at once, off screen, where they stand in the space of the node's parent.
/// The picture reaches from (0, 0) to `size`, cut to whole pixels, and is the right way up.
Image renderToImage(Node& node, Size size, Color background = colors::kClear);

/// A new sprite of such a picture.
Sprite* renderToSprite(Node& node, Size size);

}  // namespace engine
