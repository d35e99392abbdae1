/*
 * Turns names, files and textures into a frame, keeps that frame and draws it through the
 * renderer. The factories and setters all end in `setFrame`, which also makes the frame's size the
 * content size. Without a frame nothing is drawn and the description is empty.
 */
#include "engine/render/Sprite.h"

namespace engine {

Sprite* Sprite::create() { return make<Sprite>(); }
Sprite* Sprite::createWithFrameName(const std::string& name) { return make<Sprite>(SpriteFrameCache::get(name)); }
Sprite* Sprite::createWithFrame(SpriteFrame* frame) { return make<Sprite>(frame); }
Sprite* Sprite::createWithFile(const std::string& file) { return createWithTexture(TextureCache::load(file)); }
Sprite* Sprite::createWithTexture(Texture* texture) { return make<Sprite>(SpriteFrame::create(texture)); }

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return make<Sprite>(SpriteFrame::create(texture, rect));
}

Sprite::Sprite(SpriteFrame* frame) {
    setAnchorPoint(anchor::kCentre);
    // Named with its class because an override in a derived class cannot run yet: its part of the
    // object is not built.
    Sprite::setFrame(frame);
}

void Sprite::setFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->getSize() : Size());
}

void Sprite::setFrameName(const std::string& name) { setFrame(SpriteFrameCache::get(name)); }
void Sprite::setFile(const std::string& file) { setFrame(SpriteFrame::create(TextureCache::load(file))); }

void Sprite::setTextureRect(const Rect& rect) {
    if (frame_) setFrame(SpriteFrame::create(frame_->getTexture(), rect, frame_->getName()));
}

void Sprite::setUniform(const std::string& name, std::span<const float> values) {
    uniforms_[name].assign(values.begin(), values.end());
}

void Sprite::draw(Renderer& renderer, const Affine& toWorld) {
    if (frame_) renderer.drawFrame(*frame_, flipped(toWorld, frame_->getSize()), getDisplayedColor(), getPaint());
}

std::string Sprite::describe() const { return frame_ ? frame_->getName() : std::string(); }

Paint Sprite::getPaint() const {
    // Uniforms left over from another program are dropped here, so that such sprites still compare
    // equal and share a batch.
    if (getProgram() == Program::standard()) return {blend_};
    return {blend_, program_, uniforms_.empty() ? nullptr : &uniforms_};
}

Affine Sprite::flipped(const Affine& toWorld, Size size) const {
    if (!flippedX_ && !flippedY_) return toWorld;
    // Mirrors about the frame's own middle by scaling with -1 and moving back by the size: in a
    // frame 100 wide, x = 30 lands on 100 - 30 = 70.
    return toWorld * Affine::of({flippedX_ ? size.width : 0, flippedY_ ? size.height : 0}, 0,
                                {flippedX_ ? -1 : 1, flippedY_ ? -1 : 1});
}

SpriteBatch* SpriteBatch::create(const std::string& textureFile) {
    return make<SpriteBatch>(TextureCache::load(textureFile));
}

void SpriteBatch::setFilter(Filter filter) {
    if (texture_) texture_->setFilter(filter);
}

}  // namespace engine
