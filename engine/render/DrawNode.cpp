/*
 * Breaks shapes into triangles as they are added and sends them in that order at each draw. The
 * node's displayed colour is multiplied in while drawing, so the stored colours stay as given.
 */
#include "engine/render/DrawNode.h"

#include "engine/render/Renderer.h"

namespace engine {

DrawNode* DrawNode::create() { return make<DrawNode>(); }

void DrawNode::drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) { triangles_.push_back({{a, b, c}, color}); }

void DrawNode::drawSolidRect(Vec2 from, Vec2 to, Color color) {
    drawTriangle(from, {to.x, from.y}, to, color);
    drawTriangle(from, to, {from.x, to.y}, color);
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float radius, Color color) {
    const Vec2 along = (to - from).normalized() * radius;
    // A quarter turn of the direction: from (0,0) to (10,0) with radius 2 it is (0,2), so the
    // strip spans -2 to 2 and ends flat at both points.
    const Vec2 side(-along.y, along.x);
    drawTriangle(from - side, to - side, to + side, color);
    drawTriangle(from - side, to + side, from + side, color);
}

void DrawNode::draw(Renderer& renderer, const Affine& toWorld) {
    const Color tint = getDisplayedColor();
    for (const auto& [corners, color] : triangles_)
        renderer.drawTriangle(nullptr, corners, corners, toWorld, color * tint);
}

}  // namespace engine
