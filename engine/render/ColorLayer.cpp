/*
 * Draws one filled rectangle from the node's origin, reading the content size and displayed colour
 * afresh at each draw, so a later change needs no rebuild.
 */
#include "engine/render/ColorLayer.h"

#include "engine/render/Renderer.h"

namespace engine {

ColorLayer* ColorLayer::create(Color color) { return make<ColorLayer>(color); }

ColorLayer* ColorLayer::create(Color color, Size size) {
    ColorLayer* layer = create(color);
    layer->setContentSize(size);
    return layer;
}

ColorLayer::ColorLayer(Color color) {
    setColor(color);
    setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer, const Affine& toWorld) {
    renderer.fillRect({{}, getContentSize()}, toWorld, getDisplayedColor());
}

}  // namespace engine
