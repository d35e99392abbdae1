#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows a percentage of a sprite's picture, as a bar or as a clockwise sweep from twelve o'clock.
/// Anchored at its centre. Tint and fade the progress node itself, or its sprite: both count.
class ProgressNode : public Node {
public:
    enum class Type { Radial, Bar };

    static ProgressNode* createRadial(Sprite* sprite);
    /// The bar grows out of `midpoint` (in fractions of the picture) along the axes where `changeRate` is 1.
    static ProgressNode* createBar(Sprite* sprite, Vec2 midpoint, Vec2 changeRate);

    ProgressNode(Sprite* sprite, Type type);

    /// Kept between 0 and 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    /// An action that moves this node's percentage; run it on this node.
    Action progress(float seconds, float from, float to);
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    void setBarChangeRate(Vec2 rate) { changeRate_ = rate; }
    /// Sweeps anticlockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }
    Sprite* getSprite() const { return sprite_.get(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;
    std::string describe() const override;

private:
    void drawBar(Renderer& renderer, const Affine& toWorld, Color tint) const;
    void drawSweep(Renderer& renderer, const Affine& toWorld, Color tint) const;

    RefPtr<Sprite> sprite_;
    Type type_;
    float percentage_ = 0;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 changeRate_{1, 1};
    bool reversed_ = false;
};

}  // namespace engine
