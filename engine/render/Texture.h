#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/Image.h"

namespace engine {

enum class Filter { Linear, Nearest };

/// A picture for the graphics card. It knows its size at once, but is decoded and uploaded only when first drawn.
class Texture : public Ref {
public:
    /// Null, quietly, when the bytes are no image.
    static Texture* createFromBytes(std::string name, std::string bytes);
    static Texture* create(std::string name, Image image);

    Texture(std::string name, Size size);
    ~Texture() override;

    const std::string& getName() const { return name_; }
    Size getSize() const { return size_; }
    void setFilter(Filter filter);

    /// Overwrites the pixels whose top left corner is (x, y). Only while drawing. The texture is then kept whole.
    void paste(Image image, int x, int y);
    /// Makes this the texture that is drawn with, uploading it if need be.
    void bind();
    /// Counts it as drawn with in the drawing under way, as soon as a shape of it is handed to the renderer, which may
    /// bind it only at the drawing's end.
    void noteDrawn();
    /// Decodes and uploads it now, so that its first drawing need not, when a drawing context is current; it then
    /// counts as drawn now for the release of idle pictures.
    void prepare();

    /// Asks for a texel of solid white to be looked for each time the pixels are uploaded.
    void lookForWhitePoint() { looksForWhite_ = true; }
    /// The middle of a texel of solid white amid white ones, in pixels from the top left corner, when it was asked for
    /// and found: a flat fill drawn from there joins the batch of the texture's pictures.
    std::optional<Vec2> getWhitePoint() const { return whitePoint_; }
    /// Whether every texel of `texels` (pixels from the top left corner; what lies beyond the edges is the edge, as
    /// drawing clamps it) is wholly opaque. Known from the pixels last uploaded, in blocks of texels: a block with
    /// one texel that is not opaque counts as not opaque, and so does all of a texture that was pasted into.
    bool isOpaque(const Rect& texels) const;
    /// Whether some block of texels under `texels` is known to be wholly opaque.
    bool hasOpaque(const Rect& texels) const;

    /// Whether its pixels are on the graphics card, and how many bytes they take there.
    bool isUploaded() const { return handle_ != 0; }
    std::size_t getUploadedBytes() const;
    /// Seconds on the clock when it was last drawn with.
    double getLastDrawn() const { return lastDrawn_; }
    /// The number of the scene's drawing that last drew with it; 0 before the first.
    std::uint64_t getLastDrawing() const { return lastDrawing_; }
    /// Starts the next drawing of the scene, and answers its number.
    static std::uint64_t beginDrawing();
    /// The number of the drawing under way or last done.
    static std::uint64_t currentDrawing();
    /// Whether `unload` can free it: an image file's picture, which can be decoded again.
    bool canUnload() const { return isUploaded() && !encoded_.empty(); }
    /// Frees the pixels on the graphics card; the next drawing decodes the file again.
    void unload();

    /// What all textures take on the graphics card.
    static std::size_t uploadedBytesOfAll();
    /// The textures whose pixels are on the graphics card, in no order.
    static std::vector<const Texture*> uploadedOnes();

private:
    /// Which blocks of texels are wholly opaque, a bit a block.
    struct OpaqueBlocks {
        static constexpr int kBlockSide = 8;
        int wide = 0, high = 0, wordsARow = 0;
        std::vector<std::uint64_t> bits;

        void mark(const Image& image);
        /// For a picture of `size` whose rows are marked a band at a time, from `top`; a band's top is a multiple
        /// of the block's side, as is a band's height but the last's.
        void reset(Size size);
        void markRows(const Image& rows, int top);
        /// Whether `stop(held, wanted)` holds for some word of the blocks under `texels`: `wanted` has a bit for
        /// each block of the word that they reach, `held` those of them that are opaque.
        template <class Stop>
        bool anyWord(const Rect& texels, Stop stop) const;
    };

    void upload();
    /// Puts a file's picture on the card a band of rows at a time, where its format allows; answers whether it did.
    bool uploadInBands();
    void noteUploaded(Size size);

    std::string name_;
    Size size_;
    std::string encoded_;
    Image decoded_;
    Filter filter_ = Filter::Linear;
    bool filterChanged_ = true;
    unsigned handle_ = 0;
    std::size_t uploaded_ = 0;
    double lastDrawn_ = 0;
    std::uint64_t lastDrawing_ = 0;
    bool looksForWhite_ = false;
    std::optional<Vec2> whitePoint_;
    OpaqueBlocks opaque_;
};

/// Shares textures by file name, or by any other key.
class TextureCache {
public:
    /// The texture of an image file; null, and reported, when the file is missing or no image.
    static Texture* load(const std::string& file);
    static Texture* add(const std::string& key, Image image);
    /// Null, quietly, when nothing is cached under the key.
    static Texture* find(const std::string& key);
    /// Sprites that show the texture keep it.
    static void remove(const std::string& key);
    /// Frees the textures that no sprite and no loaded sheet uses.
    static void removeUnused();
    static void clear();

    /// Unloads the pictures of image files that have not been drawn for `idleSeconds`, the longest idle first, until
    /// what all textures take on the graphics card is within `budgetBytes`. A picture drawn again is decoded again.
    static void keepWithin(std::size_t budgetBytes, double idleSeconds);
    /// Unloads the pictures of image files that a drawing since `drawing` used and the current one did not, as those
    /// of a screen that has closed, but for those that nodes still on the stage draw with while hidden, `kept`;
    /// answers the bytes that they took on the graphics card.
    static std::size_t unloadDroppedSince(std::uint64_t drawing, const std::vector<Texture*>& kept = {});
};

}  // namespace engine
