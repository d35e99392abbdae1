#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

/// Solid shapes, kept until cleared.
class DrawNode : public Node {
public:
    static DrawNode* create();

    void drawTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    /// The rectangle between two opposite corners.
    void drawSolidRect(Vec2 from, Vec2 to, Color color);
    /// A line that reaches `radius` to either side.
    void drawSegment(Vec2 from, Vec2 to, float radius, Color color);
    void clear() { triangles_.clear(); }
    bool isEmpty() const { return triangles_.empty(); }

    void draw(Renderer& renderer, const Affine& toWorld) override;

private:
    struct Triangle {
        std::array<Vec2, 3> corners;
        Color color;
    };

    std::vector<Triangle> triangles_;
};

}  // namespace engine
