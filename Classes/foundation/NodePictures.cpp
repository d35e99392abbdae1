#include "engine/render/Program.h"
#include "engine/render/RenderTarget.h"
#include "foundation/SharedApi.h"
#include "foundation/XqUtils.h"

using namespace engine;

namespace {

/// Only sprites have a program of their own.
void setProgram(Node* node, Program* program) {
    if (auto* sprite = dynamic_cast<Sprite*>(node)) sprite->setProgram(program);
}

}  // namespace

void SharedApi::addGray(Node* node) { setProgram(node, Program::untinted()); }
void SharedApi::removeGray(Node* node) { setProgram(node, Program::standard()); }

Sprite* XqUtils::createSpriteFromNode(Node* node) {
    const Vec2 position = node->getPosition();
    const Vec2 anchorPoint = node->getAnchorPoint();
    const bool ignoredAnchor = node->ignoresAnchor();

    node->setIgnoreAnchor(false);
    node->setPosition({});
    node->setAnchorPoint(anchor::kBottomLeft);
    Sprite* snapshot = renderToSprite(*node, node->getContentSize());

    node->setIgnoreAnchor(ignoredAnchor);
    node->setPosition(position);
    node->setAnchorPoint(anchorPoint);
    return snapshot;
}
