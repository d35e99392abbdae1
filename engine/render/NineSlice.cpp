/*
 * Draws a picture as a grid of three by three quads, so that its corners keep their size while the
 * rest stretches to fill the node. Both axes go through the same cutting step, which gives
 * matching positions in the picture and in the node. Drawing then pairs column cuts with row cuts,
 * cell by cell.
 */
#include "engine/render/NineSlice.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// The four cuts along one axis, in the picture and in the node.
struct Cuts {
    std::array<float, 4> source;
    std::array<float, 4> target;
};

/// The caps shrink when the node is too small for both.
Cuts cut(float pictureLength, float middleFrom, float middleTo, float length) {
    const float from = std::clamp(middleFrom, 0.0f, pictureLength);
    // Bounding this by `from` keeps the middle from having a negative length when the insets are
    // out of range.
    const float to = std::clamp(middleTo, from, pictureLength);
    const float caps = from + pictureLength - to;
    // With caps of 10 and 10, a length of 100 gives the targets 0, 10, 90, 100; a length of 10
    // halves the caps to 0, 5, 5, 10.
    const float capScale = caps > length ? length / caps : 1;
    return {{0, from, to, pictureLength}, {0, from * capScale, length - (pictureLength - to) * capScale, length}};
}

}  // namespace

NineSlice* NineSlice::createWithFrameName(const std::string& name, const Rect& capInsets) {
    return make<NineSlice>(SpriteFrameCache::get(name), capInsets);
}

NineSlice* NineSlice::createWithFile(const std::string& file, const Rect& capInsets) {
    return make<NineSlice>(SpriteFrame::create(TextureCache::load(file)), capInsets);
}

Size NineSlice::getOriginalSize() const { return getFrame() ? getFrame()->getSize() : Size(); }

void NineSlice::draw(Renderer& renderer, const Affine& toWorld) {
    const Size size = getContentSize(), picture = getOriginalSize();
    if (!getFrame() || size.width <= 0 || size.height <= 0) return;

    const Rect middle = capInsets_.isEmpty() ? Rect({picture.width / 3, picture.height / 3}, picture / 3) : capInsets_;
    const Cuts across = cut(picture.width, middle.minX(), middle.maxX(), size.width);
    const Cuts down = cut(picture.height, middle.minY(), middle.maxY(), size.height);
    const Affine placed = flipped(toWorld, size);
    const Color tint = getDisplayedColor();

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect source(
                getFrame()->getRect().origin + Vec2(across.source[column], down.source[row]),
                {across.source[column + 1] - across.source[column], down.source[row + 1] - down.source[row]});
            // Cuts run down from the top but node space runs up, so in a height of 100 the row cut
            // from 0 to 10 starts at y 90.
            const Rect target(across.target[column], size.height - down.target[row + 1],
                              across.target[column + 1] - across.target[column],
                              down.target[row + 1] - down.target[row]);
            if (!target.isEmpty()) renderer.drawQuad(getTexture(), source, target, placed, tint, getPaint());
        }
    }
}

}  // namespace engine
