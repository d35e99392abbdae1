/*
 * Draws a sprite through a shader program that takes a colour matrix. The factories that are given
 * a picture all lead to `createWithSpriteFrame`, and the constructor sets the program. The matrix
 * is only stored when set, and reaches the shader at the next draw.
 */
#include "Layer/common/FilterSprite.h"

#include "state/GameController.h"

using namespace engine;

FilterSprite::FilterSprite(SpriteFrame* frame) : Sprite(frame) {
    setProgram(GameController::getInstance()->createOrGetPszFragSource());
}

FilterSprite* FilterSprite::create() { return make<FilterSprite>(); }

FilterSprite* FilterSprite::create(const std::string& file) { return createWithTexture(TextureCache::load(file)); }

FilterSprite* FilterSprite::create(const std::string& file, const Rect& rect) {
    return createWithTexture(TextureCache::load(file), rect);
}

FilterSprite* FilterSprite::createWithTexture(Texture* texture) {
    return createWithSpriteFrame(SpriteFrame::create(texture));
}

FilterSprite* FilterSprite::createWithTexture(Texture* texture, const Rect& rect) {
    // A texture that is null gives no sprite, so callers have to be ready for null.
    return texture ? createWithSpriteFrame(SpriteFrame::create(texture, rect)) : nullptr;
}

FilterSprite* FilterSprite::createWithSpriteFrame(SpriteFrame* frame) {
    // The common end of the factories above and below: without a frame they too return null.
    return frame ? make<FilterSprite>(frame) : nullptr;
}

FilterSprite* FilterSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::get(name));
}

void FilterSprite::setFilterMat(const ColorMatrix& matrix) { filterMat = matrix; }

void FilterSprite::draw(Renderer& renderer, const Affine& toWorld) { onDraw(renderer, toWorld); }

void FilterSprite::onDraw(Renderer& renderer, const Affine& toWorld) {
    // Must come before the base class draws, or the sprite would be drawn with the previous
    // matrix. The name has to match the shader's uniform letter for letter.
    setUniform("fiterMat", filterMat);
    Sprite::draw(renderer, toWorld);
}
