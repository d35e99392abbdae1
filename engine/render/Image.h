#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

/// Pixels in memory, with straight alpha and the top row first.
class Image {
public:
    using ArchiveKey = std::array<std::uint32_t, 4>;

    Image() = default;
    Image(int width, int height, Color fill = colors::kClear);

    /// Decodes PNG, JPEG, TIFF or WebP, ETC1 in a PKM file, DXT1/3/5 or ATC in a DDS file, or a PVR file of
    /// plain channels or PVRTC blocks, bare or inside a gzip wrapper or a texture archive. Of a mipmap chain only the
    /// first level is read. Any other format, and a file whose header does not fit its bytes, fails quietly.
    static std::optional<Image> decode(std::string_view bytes);
    /// The size that decoding would give; for a bare PNG, PKM, DDS or PVR file only the header is read.
    static std::optional<Size> measure(std::string_view bytes);
    /// How a reading in bands ended.
    enum class Bands { Read, Unsupported, Broken };
    /// Reads a PNG, bare or wrapped, a band of at most `bandRows` rows at a time, from the top, handing each band
    /// with the row it starts at and the whole picture's size; the band may be changed. Nothing is handed for a file
    /// that is no PNG or whose rows come interlaced, which is `Unsupported`; a file that breaks off after some bands
    /// is `Broken`.
    static Bands decodeInBands(std::string_view bytes, int bandRows,
                               const std::function<void(Image& band, int top, Size whole)>& take);
    /// The key that opens encrypted texture archives.
    static void setArchiveKey(const ArchiveKey& key);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Color& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Color& at(int x, int y) const { return pixels_[y * width_ + x]; }
    std::vector<Color>& getPixels() { return pixels_; }
    const std::vector<Color>& getPixels() const { return pixels_; }

    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
