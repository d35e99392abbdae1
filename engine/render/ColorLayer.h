#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with its colour at its opacity.
class ColorLayer : public Layer {
public:
    /// As large as the window. The colour's alpha becomes the opacity.
    static ColorLayer* create(Color color);
    static ColorLayer* create(Color color, Size size);

    explicit ColorLayer(Color color = colors::kClear);

    void draw(Renderer& renderer, const Affine& toWorld) override;
};

}  // namespace engine
