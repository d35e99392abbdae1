/*
 * Draws a node into a new sprite as large as its content size, leaving its placement unchanged.
 */
#include "engine/render/RenderTarget.h"
#include "foundation/XqUtils.h"

using namespace engine;

Sprite* XqUtils::createSpriteFromNode(Node* node) {
    const Vec2 position = node->getPosition();
    const Vec2 anchorPoint = node->getAnchorPoint();
    const bool ignoredAnchor = node->ignoresAnchor();

    // The node stands at the origin by its bottom-left corner only while drawn.
    node->setIgnoreAnchor(false);
    node->setPosition({});
    node->setAnchorPoint(anchor::kBottomLeft);
    Sprite* snapshot = renderToSprite(*node, node->getContentSize());

    node->setIgnoreAnchor(ignoredAnchor);
    node->setPosition(position);
    node->setAnchorPoint(anchorPoint);
    return snapshot;
}
