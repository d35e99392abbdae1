#pragma once

#include <span>
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

/// A picture, anchored at its centre and as large as its frame.
/// The factories never give null: a missing picture is reported and leaves the sprite empty. To test for a picture,
/// ask `SpriteFrameCache::find`.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* createWithFrameName(const std::string& name);
    static Sprite* createWithFrame(SpriteFrame* frame);
    static Sprite* createWithFile(const std::string& file);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);

    explicit Sprite(SpriteFrame* frame = nullptr);

    /// Shows another picture, or none, and takes its size.
    virtual void setFrame(SpriteFrame* frame);
    void setFrameName(const std::string& name);
    void setFile(const std::string& file);
    /// Shows another rectangle of the same texture.
    void setTextureRect(const Rect& rect);
    SpriteFrame* getFrame() const { return frame_.get(); }
    Texture* getTexture() const { return frame_ ? frame_->getTexture() : nullptr; }

    /// Flipping mirrors the picture in place, and not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlend(Blend blend) { blend_ = blend; }
    /// For example `Program::grey()`; `Program::standard()` switches back.
    void setProgram(Program* program) { program_ = program; }
    Program* getProgram() const { return program_ ? program_.get() : Program::standard(); }
    void setUniform(const std::string& name, std::span<const float> values);

    void draw(Renderer& renderer, const Affine& toWorld) override;
    std::string describe() const override;

protected:
    Paint getPaint() const;
    /// `toWorld` with the flips of a picture of this size.
    Affine flipped(const Affine& toWorld, Size size) const;

private:
    RefPtr<SpriteFrame> frame_;
    RefPtr<Program> program_;
    Uniforms uniforms_;
    Blend blend_ = Blend::Normal;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// The parent of many sprites of one texture. The renderer batches them by itself, so any child will do.
class SpriteBatch : public Node {
public:
    static SpriteBatch* create(const std::string& textureFile);

    explicit SpriteBatch(Texture* texture) : texture_(texture) {}

    /// Null when the file is missing.
    Texture* getTexture() const { return texture_.get(); }
    void setFilter(Filter filter);

private:
    RefPtr<Texture> texture_;
};

}  // namespace engine
