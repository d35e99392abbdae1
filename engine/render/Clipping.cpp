/*
 * Clips by handing the renderer callbacks: one draws the stencil, the other visits the node as
 * usual. A stencil without a parent gets its lifecycle calls from here; one with a parent is left
 * to that parent, so that it does not get them twice.
 */
#include "engine/render/Clipping.h"

namespace engine {

StencilClip* StencilClip::create(Node* stencil) {
    auto* clip = make<StencilClip>();
    clip->setStencil(stencil);
    return clip;
}

void StencilClip::setStencil(Node* stencil) {
    // The old stencil exits before the assignment, which may drop the last reference to it.
    if (stencil_ && !stencil_->getParent() && isRunning()) stencil_->onExit();
    stencil_ = stencil;
    if (stencil_ && !stencil_->getParent() && isRunning()) stencil_->onEnter();
}

void StencilClip::onEnter() {
    Node::onEnter();
    if (stencil_ && !stencil_->getParent()) stencil_->onEnter();
}

void StencilClip::onExit() {
    if (stencil_ && !stencil_->getParent()) stencil_->onExit();
    Node::onExit();
}

void StencilClip::cleanup() {
    if (stencil_ && !stencil_->getParent()) stencil_->cleanup();
    Node::cleanup();
}

void StencilClip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    // The stencil gets this node's own transform too, so it moves with the clip.
    const auto shape = [&](Renderer&) {
        if (stencil_) stencil_->visit(renderer, parentToWorld * getNodeToParent());
    };
    renderer.clipToStencil(rule_, shape, [&](Renderer&) { Node::visit(renderer, parentToWorld); });
}

RectClip* RectClip::create(const Rect& region) { return make<RectClip>(region); }

void RectClip::visit(Renderer& renderer, const Affine& parentToWorld) {
    if (!isVisible()) return;
    renderer.clipToRect(region_, parentToWorld * getNodeToParent(),
                        [&](Renderer&) { Node::visit(renderer, parentToWorld); });
}

}  // namespace engine
