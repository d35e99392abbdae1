#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/render/Image.h"

/// Texture containers read without the media library: ETC1 in a "PKM 10" file, S3TC and ATC blocks in a DDS
/// file, and PVR files of version 3 or of the older 52-byte header, of plain channels or PVRTC blocks. Each
/// reads only the first picture of a chain; a header whose sizes do not fit its bytes answers empty.
namespace engine::blocks {

/// Whether the leading bytes name one of these containers.
bool isBlockPicture(std::string_view bytes);
std::optional<Size> measure(std::string_view bytes);
std::optional<Image> decode(std::string_view bytes);

std::optional<Size> measurePkm(std::string_view bytes);
std::optional<Image> decodePkm(std::string_view bytes);
std::optional<Size> measureDds(std::string_view bytes);
std::optional<Image> decodeDds(std::string_view bytes);
std::optional<Size> measurePvr(std::string_view bytes);
std::optional<Image> decodePvr(std::string_view bytes);

/// Shared by the containers.
namespace detail {

inline constexpr std::uint32_t kMaxSide = 8192;

inline std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t number = 0;
    for (std::size_t i = width; i-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

inline std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t width) {
    std::uint32_t number = 0;
    for (std::size_t i = 0; i < width; ++i) number = number << 8 | static_cast<unsigned char>(bytes[at + i]);
    return number;
}

inline bool sidesFit(std::uint32_t width, std::uint32_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide;
}

/// Widens a channel of `bits` bits to eight by repeating its high bits.
inline int widen(std::uint32_t value, int bits) {
    if (bits >= 8) return static_cast<int>(value >> (bits - 8));
    int wide = 0;
    for (int filled = 0; filled < 8; filled += bits) wide = wide << bits | static_cast<int>(value);
    return wide >> ((8 + bits - 1) / bits * bits - 8);
}

/// Calls `block(data, x, y)` for each 4x4 block of `blockBytes` bytes, left to right and top to bottom,
/// after checking that they all lie in `bytes` from `at` on.
template <typename Block>
bool forEachBlock(std::string_view bytes, std::size_t at, int width, int height, std::size_t blockBytes, Block block) {
    const std::size_t across = (static_cast<std::size_t>(width) + 3) / 4,
                      down = (static_cast<std::size_t>(height) + 3) / 4;
    if (at > bytes.size() || (bytes.size() - at) / blockBytes < across * down) return false;
    for (std::size_t by = 0; by < down; ++by)
        for (std::size_t bx = 0; bx < across; ++bx)
            block(bytes.substr(at + (by * across + bx) * blockBytes, blockBytes), static_cast<int>(bx * 4),
                  static_cast<int>(by * 4));
    return true;
}

/// PVRTC blocks of 4 or 2 bits a texel; without alpha every texel is opaque.
struct Pvrtc {
    bool twoBpp;
    bool withAlpha;
};

/// PVRTC sides are powers of two. A picture narrower or lower than two blocks is stored padded to two.
bool pvrtcSidesFit(std::uint32_t width, std::uint32_t height);
std::size_t pvrtcBytes(int width, int height, bool twoBpp);
std::optional<Image> decodePvrtc(std::string_view data, int width, int height, Pvrtc format);

/// Writes a texel of a block where it falls inside the picture.
inline void put(Image& image, int x, int y, Color color) {
    if (x < image.getWidth() && y < image.getHeight()) image.at(x, y) = color;
}

}  // namespace detail
}  // namespace engine::blocks
