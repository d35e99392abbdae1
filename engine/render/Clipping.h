#pragma once

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

/// Draws its children only where the stencil is, or, inverted, only where it is not. Touches are not clipped.
/// The stencil lies in this node's space; it is no child, but enters, exits and runs its actions like one.
class StencilClip : public Node {
public:
    static StencilClip* create(Node* stencil = nullptr);

    void setStencil(Node* stencil);
    Node* getStencil() const { return stencil_.get(); }
    void setInverted(bool inverted) { rule_.inverted = inverted; }
    /// Below 1, only stencil pixels with more alpha than this count; at 1, the default, its whole geometry does.
    void setAlphaThreshold(float threshold) { rule_.alphaThreshold = threshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    RefPtr<Node> stencil_;
    StencilRule rule_;
};

/// Draws its children only inside a rectangle of its own space.
class RectClip : public Node {
public:
    static RectClip* create(const Rect& region);

    explicit RectClip(const Rect& region) : region_(region) {}

    void setRegion(const Rect& region) { region_ = region; }
    const Rect& getRegion() const { return region_; }

    void visit(Renderer& renderer, const Affine& parentToWorld) override;

private:
    Rect region_;
};

}  // namespace engine
