/*
 * Visits a node with an off-screen renderer and hands back the pixels, bare or as a sprite's
 * texture.
 */
#include "engine/render/RenderTarget.h"

namespace engine {

Image renderToImage(Node& node, Size size, Color background) {
    return Renderer::renderImage(size, background, [&](Renderer& renderer) { node.visit(renderer, {}); });
}

Sprite* renderToSprite(Node& node, Size size) {
    Image image = renderToImage(node, size);
    // A width of 0.5 truncates to 0, which yields an empty image.
    if (image.getPixels().empty()) return Sprite::create();
    return Sprite::createWithTexture(Texture::create("snapshot", std::move(image)));
}

}  // namespace engine
