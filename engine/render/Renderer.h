#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/Program.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

enum class Blend { Normal, Additive, Multiply, Screen };

/// How shapes are drawn. Neighbours with the same texture and paint share one draw call.
struct Paint {
    Blend blend = Blend::Normal;
    /// Null for the standard program.
    Program* program = nullptr;
    const Uniforms* uniforms = nullptr;

    /// Paints are the same when they draw alike: each sprite keeps its own uniforms, so those that hold the same
    /// values, as every greyed picture of a list does, are one paint.
    bool operator==(const Paint& other) const {
        return blend == other.blend && program == other.program &&
               (uniforms == other.uniforms || (uniforms && other.uniforms && *uniforms == *other.uniforms));
    }
};

/// A rectangle of the drawing surface, in pixels from its bottom left corner.
struct Viewport {
    int x = 0, y = 0, width = 0, height = 0;
};

struct StencilRule {
    /// Draw outside the stencil's shape instead of inside.
    bool inverted = false;
    /// Below 1, only pixels with more alpha than this belong to the shape; at 1 all of its geometry does.
    float alphaThreshold = 1;
};

/// Batches what the nodes draw and hands it to OpenGL ES 2.
class Renderer {
public:
    using Drawing = std::function<void(Renderer&)>;

    struct Statistics {
        int drawCalls = 0;
        int triangles = 0;
    };

    /// Draws the part `world` of the world into a viewport of the current window, over black.
    static Statistics renderFrame(const Viewport& viewport, const Rect& world, const Drawing& drawing);
    /// Draws the world from (0, 0) to `size` off screen, one pixel a point. Needs no window.
    static Image renderImage(Size size, Color background, const Drawing& drawing, Statistics* statistics = nullptr);

    /// Draws a frame at its own size, its bottom left corner at the origin of `toWorld`.
    void drawFrame(const SpriteFrame& frame, const Affine& toWorld, Color tint, const Paint& paint = {});
    /// Draws `source` (pixels from the texture's top left corner) into `target`; a negative target size mirrors.
    void drawQuad(Texture* texture, const Rect& source, const Rect& target, const Affine& toWorld, Color tint,
                  const Paint& paint = {});
    /// Draws `source` into `target` and, round it, `margin` points more on every side from the texels round `source`,
    /// as many a point as inside. A magnified picture is sampled from the middle of its edge texels, which no margin
    /// extends: then nothing is drawn, and the answer is false.
    bool drawQuadWithMargin(Texture* texture, const Rect& source, const Rect& target, float margin,
                            const Affine& toWorld, Color tint, const Paint& paint = {});
    /// `source` holds the texture pixel of each corner. A null texture fills with the tint.
    void drawTriangle(Texture* texture, std::span<const Vec2, 3> source, std::span<const Vec2, 3> corners,
                      const Affine& toWorld, Color tint, const Paint& paint = {});
    void fillRect(const Rect& rect, const Affine& toWorld, Color color, const Paint& paint = {});

    /// Whether some of `rect`, placed by `toWorld`, falls inside the clip: what lies wholly outside need not be drawn.
    bool showsAny(const Rect& rect, const Affine& toWorld) const;

    /// Keeps `content` inside the upright box around the transformed rectangle.
    void clipToRect(const Rect& rect, const Affine& toWorld, const Drawing& content);
    /// Keeps `content` inside, or outside, what `shape` draws.
    void clipToStencil(const StencilRule& rule, const Drawing& shape, const Drawing& content);

private:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        Color color;
    };

    Renderer(const Viewport& viewport, const Rect& world);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Statistics run(const Drawing& drawing);
    bool isInView(const Rect& bounds) const;
    /// Lets go of the shapes waiting to be drawn that a quad of these corners, which is to be drawn next, will paint
    /// over with opaque pixels wherever they would draw, as a screen's opaque picture over the whole view does.
    void dropShapesUnder(Texture* texture, const Rect& source, std::span<const Vec2, 4> corners, Color tint,
                         const Paint& paint);
    /// Takes a convex polygon in world space, and the upright box around it.
    void addPolygon(Texture* texture, std::span<const Vec2> texels, std::span<const Vec2> corners, const Rect& bounds,
                    Color tint, const Paint& paint);
    void flush();
    void setClip(const Rect& clip);
    void setScissor(const Rect& clip);
    /// The clip as the graphics library cuts to it, along the edges of whole pixels.
    Rect pixelEdgesOf(const Rect& clip) const;
    void changeStencil(int whereDepth, unsigned operation, float alphaThreshold, const Drawing& shape);
    void setStencilDepth(int depth);

    Viewport viewport_;
    Rect world_;
    Vec2 pixelsPerPoint_;
    Rect clip_;
    /// The clip as the scissor cuts it: a shape within these edges draws the same pixels with the scissor or without.
    Rect clipEdges_;
    int stencilDepth_ = 0;
    bool writesStencil_ = false;
    float alphaThreshold_ = 1;

    /// Where a batch draws: a few boxes that together hold all of its shapes. One box would claim the empty middle of
    /// shapes laid round it, as a ring of cells, and keep what is drawn there later from joining earlier batches.
    class Area {
    public:
        static constexpr std::size_t kMostBoxes = 6;

        void reset(const Rect& bounds);
        void add(const Rect& bounds);
        bool overlaps(const Rect& bounds) const;
        const std::vector<Rect>& boxes() const { return boxes_; }

    private:
        std::vector<Rect> boxes_;
    };

    /// Where a shape lies in its batch, so that it can be taken out again.
    struct Shape {
        Rect bounds;
        std::uint32_t firstVertex, vertexCount, firstIndex, indexCount;
    };

    /// Shapes of one texture and paint, drawn with one call.
    struct Batch {
        RefPtr<Texture> texture;
        Paint paint;
        /// The clip of the shapes that it cuts; none when it cuts none of them, and the batch draws unclipped.
        std::optional<Rect> clip;
        std::vector<Vertex> vertices;
        /// Three a triangle, into `vertices`.
        std::vector<unsigned short> indices;
        std::vector<Shape> shapes;
        Area area;

        /// Keeps the shapes for which `kept` holds.
        void keepOnly(const std::function<bool(const Shape&)>& kept);
    };
    static std::vector<Batch>& keptBatches();
    /// The batch that a shape of `texture` and `paint` within `bounds`, with so many corners, may join without
    /// changing what covers what or where the clip in force cuts it.
    Batch& batchFor(Texture* texture, const Paint& paint, const Rect& bounds, std::size_t corners);

    /// What waits to be drawn, in order, since the last change of stencil or program state: the first
    /// `batchCount_`; the others keep their room for the next frame.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    /// The clip that the graphics library cuts to, when one was set.
    std::optional<Rect> scissor_;
    Statistics statistics_;
};

}  // namespace engine
