#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/render/GlContext.h"

namespace engine {
namespace {

/// The source and destination factors of each `Blend`, for premultiplied colours.
constexpr std::pair<GLenum, GLenum> kBlendFactors[] = {
    {GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE},
    {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA},
    {GL_ONE, GL_ONE_MINUS_SRC_COLOR},
};

Texture* whiteTexture() {
    static auto* white = new RefPtr(Texture::create("white", Image(1, 1, colors::kWhite)));
    return *white;
}

void clear(Color color) {
    const float alpha = color.a / 255.0f;
    glDisable(GL_SCISSOR_TEST);
    glClearColor(color.r / 255.0f * alpha, color.g / 255.0f * alpha, color.b / 255.0f * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// A surface with a stencil that takes all drawing while it lives.
class Framebuffer {
public:
    Framebuffer(int width, int height) : width_(width), height_(height) {
        glGenTextures(1, &color_);
        glBindTexture(GL_TEXTURE_2D, color_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glGenRenderbuffers(1, &stencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, width, height);
        glGenFramebuffers(1, &handle_);
        glBindFramebuffer(GL_FRAMEBUFFER, handle_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil_);
    }
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;
    ~Framebuffer() {
        glDeleteFramebuffers(1, &handle_);
        glDeleteRenderbuffers(1, &stencil_);
        glDeleteTextures(1, &color_);
    }

    /// GL's rows run upwards and its colours are premultiplied; an image's are neither.
    Image read() const {
        Image image(width_, height_);
        for (int y = 0; y < height_; ++y)
            glReadPixels(0, height_ - 1 - y, width_, 1, GL_RGBA, GL_UNSIGNED_BYTE, &image.at(0, y));
        for (Color& pixel : image.getPixels()) {
            if (pixel.a == 0 || pixel.a == 255) continue;
            const auto straight = [alpha = pixel.a](int channel) { return std::min(channel * 255 / alpha, 255); };
            pixel = {straight(pixel.r), straight(pixel.g), straight(pixel.b), pixel.a};
        }
        return image;
    }

private:
    int width_, height_;
    GLuint handle_ = 0, color_ = 0, stencil_ = 0;
};

/// The upright box around a shape's corners.
Rect boundsOf(std::span<const Vec2> corners) {
    Vec2 low = corners[0], high = low;
    for (const Vec2 corner : corners) {
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {low, Size{high.x - low.x, high.y - low.y}};
}

bool isWithin(const Rect& inner, const Rect& outer) {
    return inner.minX() >= outer.minX() && inner.maxX() <= outer.maxX() && inner.minY() >= outer.minY() &&
           inner.maxY() <= outer.maxY();
}

/// Whether the quad's sides run along the axes, its first side across: as a sprite stands, mirrored or not, unturned.
bool isUpright(std::span<const Vec2, 4> corners) {
    return corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[3].x &&
           corners[1].x == corners[2].x && corners[0].x != corners[1].x && corners[0].y != corners[3].y;
}

/// How far to step inside a span of texels drawn `pixels` long. A magnified picture is sampled from the middle of its
/// edge texels, or its neighbours in the sheet would bleed in.
float edgeInset(float texels, float pixels) { return pixels > texels * 1.01f ? std::min(0.5f, texels / 2) : 0; }

}  // namespace

std::vector<Renderer::Batch>& Renderer::keptBatches() {
    static std::vector<Batch> kept;
    return kept;
}

Renderer::Statistics Renderer::renderFrame(const Viewport& viewport, const Rect& world, const Drawing& drawing) {
    clear(colors::kBlack);
    return Renderer(viewport, world).run(drawing);
}

Image Renderer::renderImage(Size size, Color background, const Drawing& drawing, Statistics* statistics) {
    const int width = static_cast<int>(size.width), height = static_cast<int>(size.height);
    if (width <= 0 || height <= 0 || !gl::ensureContext()) return {};

    const Framebuffer framebuffer(width, height);
    clear(background);
    const Statistics drawn = Renderer({0, 0, width, height}, {0, 0, width, height}).run(drawing);
    if (statistics) *statistics = drawn;
    return framebuffer.read();
}

Renderer::Renderer(const Viewport& viewport, const Rect& world)
    : viewport_(viewport),
      world_(world),
      pixelsPerPoint_(viewport.width / world.size.width, viewport.height / world.size.height),
      clip_(world),
      clipEdges_(world),
      batches_(std::exchange(keptBatches(), {})) {}

// The next frame's drawing takes over the room of this one's batches; a drawing within a drawing starts without.
Renderer::~Renderer() {
    for (Batch& batch : batches_) batch.texture = nullptr;
    keptBatches() = std::move(batches_);
}

Renderer::Statistics Renderer::run(const Drawing& drawing) {
    glViewport(viewport_.x, viewport_.y, viewport_.width, viewport_.height);
    glEnable(GL_BLEND);
    glEnable(GL_SCISSOR_TEST);
    for (const GLuint attribute : {Program::kPosition, Program::kTexCoord, Program::kColor})
        glEnableVertexAttribArray(attribute);
    setClip(world_);
    drawing(*this);
    flush();
    return statistics_;
}

void Renderer::drawFrame(const SpriteFrame& frame, const Affine& toWorld, Color tint, const Paint& paint) {
    drawQuad(frame.getTexture(), frame.getRect(), {{}, frame.getSize()}, toWorld, tint, paint);
}

void Renderer::drawQuad(Texture* texture, const Rect& source, const Rect& target, const Affine& toWorld, Color tint,
                        const Paint& paint) {
    const Vec2 corners[] = {toWorld.apply(target.origin), toWorld.apply(Vec2(target.maxX(), target.minY())),
                            toWorld.apply(Vec2(target.maxX(), target.maxY())),
                            toWorld.apply(Vec2(target.minX(), target.maxY()))};
    const Rect bounds = boundsOf(corners);
    if (!isInView(bounds)) return;
    dropShapesUnder(texture, source, corners, tint, paint);

    const float insetX = edgeInset(source.size.width, corners[0].distance(corners[1]) * pixelsPerPoint_.x);
    const float insetY = edgeInset(source.size.height, corners[0].distance(corners[3]) * pixelsPerPoint_.y);
    const float left = source.minX() + insetX, right = source.maxX() - insetX;
    const float top = source.minY() + insetY, bottom = source.maxY() - insetY;
    const Vec2 texels[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    if (isWithin(bounds, clipEdges_) || !isUpright(corners))
        return addPolygon(texture, texels, corners, bounds, tint, paint);

    // An upright quad that the clip cuts is cut here instead, along the edges of the pixels where the graphics library
    // would cut it, so that it needs no clip of its own and joins the batches of its sheet round the clip. Only the
    // coordinates that move change, along the quad's own mapping of points to texels.
    const Rect kept = bounds.intersection(clipEdges_);
    if (kept.isEmpty()) return;
    const float texelsAPointX = (texels[1].x - texels[0].x) / (corners[1].x - corners[0].x);
    const float texelsAPointY = (texels[3].y - texels[0].y) / (corners[3].y - corners[0].y);
    Vec2 cutCorners[4], cutTexels[4];
    for (std::size_t i = 0; i < 4; ++i) {
        cutCorners[i] = {std::clamp(corners[i].x, kept.minX(), kept.maxX()),
                         std::clamp(corners[i].y, kept.minY(), kept.maxY())};
        cutTexels[i] = texels[i];
        if (cutCorners[i].x != corners[i].x) cutTexels[i].x += (cutCorners[i].x - corners[i].x) * texelsAPointX;
        if (cutCorners[i].y != corners[i].y) cutTexels[i].y += (cutCorners[i].y - corners[i].y) * texelsAPointY;
    }
    addPolygon(texture, cutTexels, cutCorners, kept, tint, paint);
}

bool Renderer::drawQuadWithMargin(Texture* texture, const Rect& source, const Rect& target, float margin,
                                  const Affine& toWorld, Color tint, const Paint& paint) {
    const Rect grown{target.origin - Vec2(margin, margin),
                     {target.size.width + 2 * margin, target.size.height + 2 * margin}};
    const Vec2 corners[] = {toWorld.apply(grown.origin), toWorld.apply(Vec2(grown.maxX(), grown.minY())),
                            toWorld.apply(Vec2(grown.maxX(), grown.maxY())),
                            toWorld.apply(Vec2(grown.minX(), grown.maxY()))};
    const float pixelsX = corners[0].distance(corners[1]) * target.size.width / grown.size.width * pixelsPerPoint_.x;
    const float pixelsY = corners[0].distance(corners[3]) * target.size.height / grown.size.height * pixelsPerPoint_.y;
    if (edgeInset(source.size.width, pixelsX) > 0 || edgeInset(source.size.height, pixelsY) > 0) return false;
    const Rect bounds = boundsOf(corners);
    if (!isInView(bounds)) return true;

    const float aroundX = margin * source.size.width / target.size.width;
    const float aroundY = margin * source.size.height / target.size.height;
    const float left = source.minX() - aroundX, right = source.maxX() + aroundX;
    const float top = source.minY() - aroundY, bottom = source.maxY() + aroundY;
    const Vec2 texels[] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    addPolygon(texture, texels, corners, bounds, tint, paint);
    return true;
}

void Renderer::drawTriangle(Texture* texture, std::span<const Vec2, 3> source, std::span<const Vec2, 3> corners,
                            const Affine& toWorld, Color tint, const Paint& paint) {
    const Vec2 placed[] = {toWorld.apply(corners[0]), toWorld.apply(corners[1]), toWorld.apply(corners[2])};
    const Rect bounds = boundsOf(placed);
    if (isInView(bounds)) addPolygon(texture, source, placed, bounds, tint, paint);
}

void Renderer::fillRect(const Rect& rect, const Affine& toWorld, Color color, const Paint& paint) {
    drawQuad(nullptr, {}, rect, toWorld, color, paint);
}

void Renderer::clipToRect(const Rect& rect, const Affine& toWorld, const Drawing& content) {
    const Rect outer = clip_;
    const Rect inner = outer.intersection(toWorld.apply(rect));
    if (inner.isEmpty()) return;
    setClip(inner);
    content(*this);
    setClip(outer);
}

// A pixel's stencil value counts the nested clips that let it through.
void Renderer::clipToStencil(const StencilRule& rule, const Drawing& shape, const Drawing& content) {
    const auto everywhere = [](Renderer& renderer) { renderer.fillRect(renderer.world_, {}, colors::kWhite); };
    const int outer = stencilDepth_, inner = outer + 1;

    if (rule.inverted) {
        changeStencil(outer, GL_INCR, 1, everywhere);
        changeStencil(inner, GL_DECR, rule.alphaThreshold, shape);
    } else {
        changeStencil(outer, GL_INCR, rule.alphaThreshold, shape);
    }
    setStencilDepth(inner);
    content(*this);
    changeStencil(inner, GL_DECR, 1, everywhere);
    setStencilDepth(outer);
}

bool Renderer::showsAny(const Rect& rect, const Affine& toWorld) const {
    const Vec2 corners[] = {toWorld.apply(rect.origin), toWorld.apply(Vec2(rect.maxX(), rect.minY())),
                            toWorld.apply(Vec2(rect.maxX(), rect.maxY())),
                            toWorld.apply(Vec2(rect.minX(), rect.maxY()))};
    return isInView(boundsOf(corners));
}

bool Renderer::isInView(const Rect& bounds) const {
    return bounds.maxX() > clip_.minX() && bounds.minX() < clip_.maxX() && bounds.maxY() > clip_.minY() &&
           bounds.minY() < clip_.maxY();
}

// The quad must overwrite every pixel of the view: standard paint, an opaque tint, no clip and no stencil. A pixel of
// a shape under it is drawn over with what the quad samples there: the texels about the point that it maps to, as far
// as the filter reaches, and half a texel further in where a magnified picture is sampled from the middle of its edge
// texels. Shapes that write the stencil are drawn when the stencil changes, so none of them waits here.
void Renderer::dropShapesUnder(Texture* texture, const Rect& source, std::span<const Vec2, 4> corners, Color tint,
                               const Paint& paint) {
    // The filter's reach and the inset of the edge texels, with room to spare.
    constexpr float kSampledAround = 2;
    // How far inside the quad's edges the middle of every pixel of the view must lie, beyond any rounding.
    constexpr float kPixelsInside = 0.25f;
    if (batchCount_ == 0 || tint.a != 255 || paint.blend != Blend::Normal || writesStencil_ || stencilDepth_ != 0 ||
        clip_ != world_)
        return;
    if (paint.program && paint.program != Program::standard()) return;
    const bool upright = corners[0].y == corners[1].y && corners[2].y == corners[3].y && corners[0].x == corners[3].x &&
                         corners[1].x == corners[2].x;
    if (!upright || corners[0].x == corners[1].x || corners[0].y == corners[3].y) return;
    const Rect bounds = boundsOf(corners);
    const auto column = [this](float x) { return (x - world_.minX()) * pixelsPerPoint_.x; };
    const auto row = [this](float y) { return (y - world_.minY()) * pixelsPerPoint_.y; };
    if (column(bounds.minX()) > kPixelsInside || row(bounds.minY()) > kPixelsInside ||
        column(bounds.maxX()) < viewport_.width - kPixelsInside ||
        row(bounds.maxY()) < viewport_.height - kPixelsInside)
        return;
    if (!texture) texture = whiteTexture();

    const float texelsAPointX = source.size.width / (corners[1].x - corners[0].x);
    const float texelsAPointY = -source.size.height / (corners[3].y - corners[0].y);
    const auto texelX = [&](float x) { return source.minX() + (x - corners[0].x) * texelsAPointX; };
    const auto texelY = [&](float y) { return source.maxY() + (y - corners[0].y) * texelsAPointY; };
    // The texels that the quad samples over what a shape draws inside its clip; none when it draws nothing there.
    const auto sampledOver = [&](const Rect& bounds, const Rect& clip) -> std::optional<Rect> {
        const Rect drawn = bounds.intersection(clip);
        if (drawn.isEmpty()) return std::nullopt;
        const float left = std::min(texelX(drawn.minX()), texelX(drawn.maxX())) - kSampledAround;
        const float right = std::max(texelX(drawn.minX()), texelX(drawn.maxX())) + kSampledAround;
        const float top = std::min(texelY(drawn.minY()), texelY(drawn.maxY())) - kSampledAround;
        const float bottom = std::max(texelY(drawn.minY()), texelY(drawn.maxY())) + kSampledAround;
        return Rect{Vec2(left, top), Size{right - left, bottom - top}};
    };

    std::size_t kept = 0;
    for (std::size_t index = 0; index < batchCount_; ++index) {
        Batch& batch = batches_[index];
        // A shape within a box of its batch's area takes the box's answer when the quad is opaque over all of the box,
        // or over none of it; only those in the other boxes are looked at one by one.
        enum class Cover { Whole, None, Partly };
        std::array<std::pair<Rect, Cover>, Area::kMostBoxes> boxes;
        std::size_t boxCount = 0;
        for (const Rect& box : batch.area.boxes()) {
            const std::optional<Rect> sampled = sampledOver(box, batch.clip.value_or(world_));
            const Cover cover = !sampled                       ? Cover::None
                                : texture->isOpaque(*sampled)  ? Cover::Whole
                                : texture->hasOpaque(*sampled) ? Cover::Partly
                                                               : Cover::None;
            boxes[boxCount++] = {box, cover};
        }
        const auto hidden = [&](const Rect& bounds) {
            for (std::size_t index = 0; index < boxCount; ++index) {
                const auto& [box, cover] = boxes[index];
                if (isWithin(bounds, box) && cover != Cover::Partly) return cover == Cover::Whole;
            }
            const std::optional<Rect> sampled = sampledOver(bounds, batch.clip.value_or(world_));
            return sampled && texture->isOpaque(*sampled);
        };
        batch.keepOnly([&hidden](const Shape& shape) { return !hidden(shape.bounds); });
        if (batch.shapes.empty()) {
            batch.texture = nullptr;
            continue;
        }
        if (kept != index) std::swap(batches_[kept], batch);
        ++kept;
    }
    batchCount_ = kept;
}

void Renderer::Batch::keepOnly(const std::function<bool(const Shape&)>& kept) {
    std::size_t shapeCount = 0;
    std::uint32_t vertexCount = 0, indexCount = 0;
    for (Shape& shape : shapes) {
        if (!kept(shape)) continue;
        if (shape.firstVertex != vertexCount) {
            std::copy_n(vertices.begin() + shape.firstVertex, shape.vertexCount, vertices.begin() + vertexCount);
            const auto moved = static_cast<unsigned short>(shape.firstVertex - vertexCount);
            for (std::uint32_t i = 0; i < shape.indexCount; ++i)
                indices[indexCount + i] = static_cast<unsigned short>(indices[shape.firstIndex + i] - moved);
        } else if (shape.firstIndex != indexCount) {
            std::copy_n(indices.begin() + shape.firstIndex, shape.indexCount, indices.begin() + indexCount);
        }
        shape.firstVertex = vertexCount;
        shape.firstIndex = indexCount;
        vertexCount += shape.vertexCount;
        indexCount += shape.indexCount;
        shapes[shapeCount++] = shape;
    }
    if (shapeCount == shapes.size()) return;
    shapes.resize(shapeCount);
    vertices.resize(vertexCount);
    indices.resize(indexCount);
    if (shapes.empty()) return;
    area.reset(shapes.front().bounds);
    for (const Shape& shape : shapes) area.add(shape.bounds);
}

void Renderer::addPolygon(Texture* texture, std::span<const Vec2> texels, std::span<const Vec2> corners,
                          const Rect& bounds, Color tint, const Paint& paint) {
    // Clear shapes still count in a stencil, and other programs may ignore the tint.
    if (tint.a == 0 && !writesStencil_ && !paint.program) return;
    if (!texture) texture = whiteTexture();
    Batch& batch = batchFor(texture, paint, bounds, corners.size());
    std::vector<Vertex>& vertices = batch.vertices;

    batch.shapes.push_back(
        {bounds, static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(corners.size()),
         static_cast<std::uint32_t>(batch.indices.size()), static_cast<std::uint32_t>(3 * (corners.size() - 2))});
    // A corner is one vertex, however many triangles of the fan share it.
    const auto first = static_cast<GLushort>(vertices.size());
    for (std::size_t i = 2; i < corners.size(); ++i)
        batch.indices.insert(batch.indices.end(),
                             {first, static_cast<GLushort>(first + i - 1), static_cast<GLushort>(first + i)});
    const Size size = texture->getSize();
    const float toClipX = 2 / world_.size.width, toClipY = 2 / world_.size.height;
    const float toTexelX = 1 / size.width, toTexelY = 1 / size.height;
    const auto add = [&](std::size_t i) {
        const Vec2 point = corners[i] - world_.origin;
        vertices.push_back(
            {{point.x * toClipX - 1, point.y * toClipY - 1}, {texels[i].x * toTexelX, texels[i].y * toTexelY}, tint});
    };
    for (std::size_t i = 0; i < corners.size(); ++i) add(i);
}

void Renderer::Area::reset(const Rect& bounds) {
    boxes_.clear();
    boxes_.push_back(bounds);
}

// A shape goes into a box that grows little for it, as the next letter of a line or the next cell of a column does;
// otherwise it starts a box of its own, or, when there are enough, widens the box that grows least.
void Renderer::Area::add(const Rect& bounds) {
    constexpr float kTightness = 1.5f;
    const auto area = [](const Rect& box) { return box.size.width * box.size.height; };
    // Most often the shape lies within a box already, as the outline's copies of a letter do.
    if (std::ranges::any_of(boxes_, [&bounds](const Rect& box) { return isWithin(bounds, box); })) return;
    Rect* best = nullptr;
    float bestGrowth = 0;
    for (Rect& box : boxes_) {
        const float growth = area(box.united(bounds)) - area(box);
        if (!best || growth < bestGrowth) best = &box, bestGrowth = growth;
    }
    if (best && (bestGrowth <= area(bounds) * kTightness || boxes_.size() == kMostBoxes)) {
        *best = best->united(bounds);
    } else {
        boxes_.push_back(bounds);
    }
}

bool Renderer::Area::overlaps(const Rect& bounds) const {
    return std::ranges::any_of(boxes_, [&bounds](const Rect& box) {
        return bounds.maxX() > box.minX() && bounds.minX() < box.maxX() && bounds.maxY() > box.minY() &&
               bounds.minY() < box.maxY();
    });
}

// A shape may be drawn with an earlier batch of its texture and paint when nothing drawn after that batch overlaps
// it: the pixels then blend in the same order. It joins the earliest such batch, so that shapes drawn later in its
// place find the batches after it clear. The search goes back a few batches only, so that it stays cheap.
// A clip matters only to the shapes that it cuts, and it cuts along the edges of whole pixels, so a shape that crosses
// it only inside a pixel through which its edge runs is not cut. One that lies wholly inside the clip in force may join
// a batch that cuts nothing, or whose clip it lies wholly inside too; one that the clip cuts, a batch of that clip, or
// one that cuts nothing and lies wholly inside it.
Renderer::Batch& Renderer::batchFor(Texture* texture, const Paint& paint, const Rect& bounds, std::size_t corners) {
    // Its corners are numbered in 16 bits.
    constexpr std::size_t kMostVertices = 65536;
    constexpr std::size_t kBatchesLookedBack = 8;
    texture->noteDrawn();
    const bool cut = !isWithin(bounds, clipEdges_);
    const auto clipsAlike = [&](const Batch& batch) {
        if (!cut) return !batch.clip || isWithin(bounds, pixelEdgesOf(*batch.clip));
        if (batch.clip) return *batch.clip == clip_;
        return std::ranges::all_of(batch.area.boxes(), [this](const Rect& box) { return isWithin(box, clipEdges_); });
    };
    Batch* joined = nullptr;
    for (std::size_t looked = 0; looked < batchCount_ && looked < kBatchesLookedBack; ++looked) {
        Batch& batch = batches_[batchCount_ - 1 - looked];
        if (batch.texture == texture && batch.paint == paint && batch.vertices.size() + corners <= kMostVertices &&
            clipsAlike(batch))
            joined = &batch;
        if (batch.area.overlaps(bounds)) break;
    }
    if (joined) {
        joined->area.add(bounds);
        if (cut) joined->clip = clip_;
        return *joined;
    }
    if (batchCount_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[batchCount_++];
    batch.texture = texture;
    batch.paint = paint;
    batch.clip = cut ? std::optional(clip_) : std::nullopt;
    batch.area.reset(bounds);
    return batch;
}

void Renderer::flush() {
    // A drawing within this one may have cut elsewhere since.
    scissor_.reset();
    for (std::size_t index = 0; index < batchCount_; ++index) {
        Batch& batch = batches_[index];
        if (batch.vertices.empty()) continue;
        if (const Rect clip = batch.clip.value_or(world_); scissor_ != clip) setScissor(clip);
        batch.texture->bind();
        (batch.paint.program ? batch.paint.program : Program::standard())->use(batch.paint.uniforms, alphaThreshold_);
        const auto [source, destination] = kBlendFactors[static_cast<int>(batch.paint.blend)];
        glBlendFuncSeparate(source, destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        const Vertex& first = batch.vertices.front();
        glVertexAttribPointer(Program::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
        glVertexAttribPointer(Program::kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
        glVertexAttribPointer(Program::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_SHORT,
                       batch.indices.data());

        ++statistics_.drawCalls;
        statistics_.triangles += static_cast<int>(batch.indices.size() / 3);
        batch.vertices.clear();
        batch.indices.clear();
        batch.shapes.clear();
    }
    batchCount_ = 0;
}

// What is drawn waits with its clip, so that a picture drawn later over all of it can still hide it.
void Renderer::setClip(const Rect& clip) {
    clip_ = clip;
    clipEdges_ = pixelEdgesOf(clip);
}

Rect Renderer::pixelEdgesOf(const Rect& clip) const {
    const auto column = [this](float x) { return std::round((x - world_.minX()) * pixelsPerPoint_.x); };
    const auto row = [this](float y) { return std::round((y - world_.minY()) * pixelsPerPoint_.y); };
    const Vec2 low{world_.minX() + column(clip.minX()) / pixelsPerPoint_.x,
                   world_.minY() + row(clip.minY()) / pixelsPerPoint_.y};
    const Vec2 high{world_.minX() + column(clip.maxX()) / pixelsPerPoint_.x,
                    world_.minY() + row(clip.maxY()) / pixelsPerPoint_.y};
    return {low, Size{high.x - low.x, high.y - low.y}};
}

void Renderer::setScissor(const Rect& clip) {
    scissor_ = clip;
    const auto column = [this](float x) { return std::lround((x - world_.minX()) * pixelsPerPoint_.x); };
    const auto row = [this](float y) { return std::lround((y - world_.minY()) * pixelsPerPoint_.y); };
    glScissor(viewport_.x + column(clip.minX()), viewport_.y + row(clip.minY()),
              column(clip.maxX()) - column(clip.minX()), row(clip.maxY()) - row(clip.minY()));
}

void Renderer::changeStencil(int whereDepth, unsigned operation, float alphaThreshold, const Drawing& shape) {
    flush();
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_EQUAL, whereDepth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    writesStencil_ = true;
    alphaThreshold_ = alphaThreshold;
    shape(*this);
    flush();
    alphaThreshold_ = 1;
    writesStencil_ = false;
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void Renderer::setStencilDepth(int depth) {
    stencilDepth_ = depth;
    glStencilFunc(GL_EQUAL, depth, 0xff);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    if (depth == 0) glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
