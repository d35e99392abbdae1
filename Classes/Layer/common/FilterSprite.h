#pragma once

#include <string>

#include "engine/render/Sprite.h"

/// A sprite drawn through a colour matrix, to grey, tint or brighten it.
class FilterSprite : public engine::Sprite {
public:
    static FilterSprite* create();
    static FilterSprite* create(const std::string& file);
    static FilterSprite* create(const std::string& file, const engine::Rect& rect);  ///< The game never calls it.
    static FilterSprite* createWithTexture(engine::Texture* texture);
    /// The game never calls it.
    static FilterSprite* createWithTexture(engine::Texture* texture, const engine::Rect& rect);
    /// Null for a null frame, as are the others when their picture is missing.
    static FilterSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static FilterSprite* createWithSpriteFrameName(const std::string& name);

    explicit FilterSprite(engine::SpriteFrame* frame = nullptr);

    /// Takes effect at the next draw.
    void setFilterMat(const engine::ColorMatrix& matrix);
    void draw(engine::Renderer& renderer, const engine::Affine& toWorld) override;
    /// Draws the sprite through `filterMat`.
    void onDraw(engine::Renderer& renderer, const engine::Affine& toWorld);

    engine::ColorMatrix filterMat = engine::kIdentityColorMatrix;
};
