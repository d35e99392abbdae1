/*
 * Holds pictures as encoded bytes or pixels and turns them into OpenGL textures when they are
 * first bound or prepared. An upload tries to decode in bands and otherwise decodes the whole;
 * either way it records which blocks are fully opaque, multiplies colours by alpha and counts the
 * bytes. Binding notes the time and the number of the drawing, and the cache chooses by these
 * which textures to unload. An unloaded texture stays in the cache and is uploaded again at its
 * next bind. The byte total, the set of uploaded textures and the drawing number are shared by all
 * textures.
 */
#include "engine/render/Texture.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

// Works in place and must run once per image, since a second pass would darken it again. Red 200
// at alpha 128 becomes 200 * 128 / 255 = 100.
void premultiply(Image& image) {
    Color* const end = image.getPixels().data() + image.getPixels().size();
    for (Color* pixel = image.getPixels().data(); pixel != end; ++pixel) {
        if (pixel->a == 255) continue;
        pixel->r = pixel->r * pixel->a / 255;
        pixel->g = pixel->g * pixel->a / 255;
        pixel->b = pixel->b * pixel->a / 255;
    }
}

/// A white texel whose eight neighbours are white too, so that filtering about its middle still gives white.
std::optional<Vec2> whitePointOf(const Image& image) {
    const auto whiteAround = [&image](int x, int y) {
        for (int row = y - 1; row <= y + 1; ++row) {
            for (int column = x - 1; column <= x + 1; ++column) {
                if (image.at(column, row) != colors::kWhite) return false;
            }
        }
        return true;
    };
    // The outermost texels are left out because they lack neighbours, so a picture under 3 by 3
    // has no white point. The answer is a texel's middle: texel (4, 7) gives (4.5, 7.5).
    for (int y = 1; y + 1 < image.getHeight(); ++y) {
        for (int x = 1; x + 1 < image.getWidth(); ++x) {
            if (image.at(x, y) == colors::kWhite && whiteAround(x, y)) return Vec2(x + 0.5f, y + 0.5f);
        }
    }
    return std::nullopt;
}

/// Never destroyed: the drawing context may be gone by then.
auto& cachedTextures() {
    static auto* textures = new std::unordered_map<std::string, RefPtr<Texture>>;
    return *textures;
}

// Raised in `noteUploaded` and lowered in `unload` and the destructor; the three must stay in
// step.
std::size_t uploadedBytes = 0;

/// Never destroyed, as the cache.
auto& uploadedTextures() {
    static auto* textures = new std::unordered_set<const Texture*>;
    return *textures;
}

/// Rows of a large picture decoded at once on their way to the card: a whole number of the opaque blocks' rows.
constexpr int kRowsOfABand = 64;

double nowSeconds() { return static_cast<double>(clock::nowMilliseconds()) / 1000; }

std::uint64_t drawings = 0;

}  // namespace

// Only the size is found out now; decoding waits for the first upload, so damaged pixels come to
// light there.
Texture* Texture::createFromBytes(std::string name, std::string bytes) {
    const std::optional<Size> size = Image::measure(bytes);
    if (!size) return nullptr;
    auto* texture = make<Texture>(std::move(name), *size);
    texture->encoded_ = std::move(bytes);
    return texture;
}

Texture* Texture::create(std::string name, Image image) {
    auto* texture = make<Texture>(std::move(name), Size(image.getWidth(), image.getHeight()));
    texture->decoded_ = std::move(image);
    return texture;
}

Texture::Texture(std::string name, Size size) : name_(std::move(name)), size_(size) {}

Texture::~Texture() {
    if (!handle_) return;
    glDeleteTextures(1, &handle_);
    uploadedBytes -= getUploadedBytes();
    uploadedTextures().erase(this);
}

std::size_t Texture::getUploadedBytes() const { return handle_ ? uploaded_ : 0; }

std::size_t Texture::uploadedBytesOfAll() { return uploadedBytes; }

std::vector<const Texture*> Texture::uploadedOnes() { return {uploadedTextures().begin(), uploadedTextures().end()}; }

void Texture::unload() {
    if (!canUnload()) return;
    // Must come before the handle is cleared, after which `getUploadedBytes` gives 0 and the total
    // would stay too high.
    uploadedBytes -= getUploadedBytes();
    uploadedTextures().erase(this);
    glDeleteTextures(1, &handle_);
    handle_ = 0;
    // The next upload makes a new texture object with OpenGL's default filters, so the next bind
    // has to set ours again.
    filterChanged_ = true;
}

std::uint64_t Texture::beginDrawing() { return ++drawings; }

std::uint64_t Texture::currentDrawing() { return drawings; }

void Texture::setFilter(Filter filter) {
    filter_ = filter;
    filterChanged_ = true;
}

void Texture::paste(Image image, int x, int y) {
    // Comes first, as an upload that is still due needs the encoded bytes cleared below.
    bind();
    // The file no longer holds what is shown.
    encoded_.clear();
    // The old marks no longer fit the pixels. Without marks `isOpaque` and `hasOpaque` both answer
    // false.
    opaque_ = {};
    premultiply(image);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, image.getWidth(), image.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                    image.getPixels().data());
}

void Texture::prepare() {
    if (!SDL_GL_GetCurrentContext()) return;
    if (!handle_) upload();
    // Counts as use for `keepWithin`, so that a texture made ready ahead is not at once the
    // idlest. The drawing number stays as it was.
    lastDrawn_ = nowSeconds();
}

void Texture::noteDrawn() {
    // Reads the clock once a drawing, however often the texture is bound in it.
    if (lastDrawing_ == drawings && lastDrawn_ > 0) return;
    lastDrawn_ = nowSeconds();
    lastDrawing_ = drawings;
}

void Texture::bind() {
    if (!handle_) upload();
    noteDrawn();
    glBindTexture(GL_TEXTURE_2D, handle_);
    // The filter belongs to the texture object, so it is set after binding, and only when it
    // changed.
    if (std::exchange(filterChanged_, false)) {
        const GLint filter = filter_ == Filter::Nearest ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
}

void Texture::upload() {
    glGenTextures(1, &handle_);
    glBindTexture(GL_TEXTURE_2D, handle_);
    // OpenGL ES 2 can sample textures whose sides are not powers of two only when they are
    // clamped.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (uploadInBands()) return;

    // Takes the pixels out of the texture, so that they are freed once this upload ends.
    Image image = std::exchange(decoded_, {});
    // The file's bytes are kept, a fraction of the pixels, so that the pixels can be let go and made again.
    if (!encoded_.empty()) {
        std::optional<Image> decoded = Image::decode(encoded_);
        if (!decoded) {
            logError("{}: the image is damaged", name_);
            encoded_.clear();
        }
        // A damaged picture becomes a single texel, so that the texture can still be bound and
        // drawn.
        image = decoded ? std::move(*decoded) : Image(1, 1);
    }
    if (looksForWhite_) whitePoint_ = whitePointOf(image);
    opaque_.mark(image);
    premultiply(image);
    noteUploaded(Size(image.getWidth(), image.getHeight()));
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.getWidth(), image.getHeight(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.getPixels().data());
}

void Texture::OpaqueBlocks::mark(const Image& image) {
    reset(Size(image.getWidth(), image.getHeight()));
    markRows(image, 0);
}

// Rounds up, so that a partly filled last block counts: 65 blocks need (65 + 63) / 64 = 2 words a
// row. All bits start set and `markRows` only clears them. The spare bits past the last block stay
// set, and `anyWord` masks them out.
void Texture::OpaqueBlocks::reset(Size size) {
    wide = (static_cast<int>(size.width) + kBlockSide - 1) / kBlockSide;
    high = (static_cast<int>(size.height) + kBlockSide - 1) / kBlockSide;
    wordsARow = (wide + 63) / 64;
    bits.assign(static_cast<std::size_t>(wordsARow) * high, ~std::uint64_t{0});
}

// `top` is the row of the whole picture at which this image begins, so bands can be marked one
// after another.
void Texture::OpaqueBlocks::markRows(const Image& image, int top) {
    const Color* pixel = image.getPixels().data();
    for (int y = top; y < top + image.getHeight(); ++y) {
        std::uint64_t* row = &bits[static_cast<std::size_t>(y / kBlockSide) * wordsARow];
        for (int x = 0; x < image.getWidth(); ++x, ++pixel) {
            // One texel that is not opaque clears its whole block. Block 70 is bit 70 % 64 = 6 of
            // word 70 / 64 = 1.
            if (pixel->a != 255) row[x / kBlockSide / 64] &= ~(std::uint64_t{1} << (x / kBlockSide % 64));
        }
    }
}

// Gives `stop` the bits of the blocks that the rectangle touches, a word at a time, and ends with
// true as soon as it does. Parts beyond the picture count as its edge blocks, just as clamped
// sampling repeats the edge texels.
template <class Stop>
bool Texture::OpaqueBlocks::anyWord(const Rect& texels, Stop stop) const {
    constexpr std::uint64_t kAll = ~std::uint64_t{0};
    const auto block = [](float texel, int blocks) {
        return std::clamp(static_cast<int>(std::floor(texel)) / kBlockSide, 0, blocks - 1);
    };
    // The last texel reached is the one before the far edge.
    const int left = block(texels.minX(), wide), right = block(std::ceil(texels.maxX()) - 1, wide);
    const int top = block(texels.minY(), high), bottom = block(std::ceil(texels.maxY()) - 1, high);
    for (int row = top; row <= bottom; ++row) {
        const std::uint64_t* words = &bits[static_cast<std::size_t>(row) * wordsARow];
        for (int word = left / 64; word <= right / 64; ++word) {
            // Blocks 60 to 70 take bits 60 to 63 of word 0 and bits 0 to 6 of word 1. Both shifts
            // below stay within 0 to 63, as a shift by 64 would be undefined.
            const int from = word == left / 64 ? left % 64 : 0, to = word == right / 64 ? right % 64 : 63;
            const std::uint64_t wanted = (kAll >> (63 - to)) & (kAll << from);
            if (stop(words[word] & wanted, wanted)) return true;
        }
    }
    return false;
}

// True is certain, false is not: a clear texel outside the rectangle but in a block it touches
// also gives false.
bool Texture::isOpaque(const Rect& texels) const {
    if (opaque_.bits.empty() || texels.isEmpty()) return false;
    return !opaque_.anyWord(texels, [](std::uint64_t held, std::uint64_t wanted) { return held != wanted; });
}

// Looks for one wholly opaque block among those touched. Opaque texels in mixed blocks do not
// count.
bool Texture::hasOpaque(const Rect& texels) const {
    if (opaque_.bits.empty() || texels.isEmpty()) return false;
    return opaque_.anyWord(texels, [](std::uint64_t held, std::uint64_t) { return held != 0; });
}

bool Texture::uploadInBands() {
    // The white point is looked for in the whole picture, which is then decoded whole.
    if (encoded_.empty() || looksForWhite_) return false;
    static_assert(kRowsOfABand % OpaqueBlocks::kBlockSide == 0, "a band marks whole rows of blocks");
    // The card's copy is made first and filled a band at a time, so that a large sheet's pixels are never held whole
    // beside it.
    Size read{};
    const Image::Bands ending = Image::decodeInBands(encoded_, kRowsOfABand, [&](Image& band, int top, Size whole) {
        read = whole;
        if (top == 0) {
            // Reserves the storage without filling it, so the band at row 0 must come before the
            // others.
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, static_cast<int>(whole.width), static_cast<int>(whole.height), 0,
                         GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            opaque_.reset(whole);
        }
        opaque_.markRows(band, top);
        premultiply(band);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.getWidth(), band.getHeight(), GL_RGBA, GL_UNSIGNED_BYTE,
                        band.getPixels().data());
    });
    if (ending == Image::Bands::Unsupported) return false;
    if (ending == Image::Bands::Broken) {
        // As any damaged file: one clear texel, and the file let go.
        logError("{}: the image is damaged", name_);
        encoded_.clear();
        const Color clear = colors::kClear;
        // Bands may already have been filled in; this replaces the whole storage, and the marks
        // and the byte count follow it.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &clear);
        opaque_.mark(Image(1, 1));
        noteUploaded(Size(1, 1));
        return true;
    }
    noteUploaded(read);
    return true;
}

// Called once an upload, with the size really stored, at 4 bytes a texel: 1024 by 512 counts
// 2,097,152 bytes.
void Texture::noteUploaded(Size size) {
    uploaded_ = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
    uploadedBytes += uploaded_;
    uploadedTextures().insert(this);
}

Texture* TextureCache::load(const std::string& file) {
    if (Texture* cached = find(file)) return cached;
    std::optional<std::string> bytes = files::read(file);
    Texture* texture = bytes ? Texture::createFromBytes(file, std::move(*bytes)) : nullptr;
    if (!texture) {
        // `bytes` still holds a value after its content was moved away, which tells an unreadable
        // file from a missing one. Neither is cached, so the next call tries again.
        reportMissing(bytes ? "readable image" : "image", file);
        return nullptr;
    }
    return cachedTextures()[file] = texture;
}

Texture* TextureCache::add(const std::string& key, Image image) {
    // Replaces a texture of the same key; the old one lives on for those who hold it.
    return cachedTextures()[key] = Texture::create(key, std::move(image));
}

Texture* TextureCache::find(const std::string& key) {
    const auto found = cachedTextures().find(key);
    return found == cachedTextures().end() ? nullptr : found->second.get();
}

void TextureCache::remove(const std::string& key) { cachedTextures().erase(key); }

void TextureCache::removeUnused() {
    // A count of 1 is the cache's own reference. A frame's reference to its texture is enough to
    // keep it.
    std::erase_if(cachedTextures(), [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::clear() { cachedTextures().clear(); }

// Unloads the longest undrawn first and stops once the total fits. Textures drawn more recently
// than `idleSeconds` ago stay, even if the total remains above the budget: at second 100 with 30
// idle seconds, one drawn at 65 may go and one drawn at 80 stays.
void TextureCache::keepWithin(std::size_t budgetBytes, double idleSeconds) {
    if (uploadedBytes <= budgetBytes) return;
    const double idleSince = nowSeconds() - idleSeconds;
    std::vector<Texture*> idle;
    for (const auto& [key, texture] : cachedTextures()) {
        if (texture->canUnload() && texture->getLastDrawn() <= idleSince) idle.push_back(texture.get());
    }
    std::ranges::sort(idle, {}, &Texture::getLastDrawn);
    for (Texture* texture : idle) {
        if (uploadedBytes <= budgetBytes) break;
        texture->unload();
    }
}

// Unloads what was drawn in `drawing` or later but not in the current one. From 10 with 15
// current, a texture last drawn in 12 goes, while those of 9 and 15 stay, as do those in `kept`.
std::size_t TextureCache::unloadDroppedSince(std::uint64_t drawing, const std::vector<Texture*>& kept) {
    std::size_t freed = 0;
    for (const auto& [key, texture] : cachedTextures()) {
        const std::uint64_t last = texture->getLastDrawing();
        if (!texture->canUnload() || last < drawing || last == drawings) continue;
        if (std::ranges::find(kept, texture.get()) != kept.end()) continue;
        // Read before unloading, which brings it to 0.
        freed += texture->getUploadedBytes();
        texture->unload();
    }
    return freed;
}

}  // namespace engine
