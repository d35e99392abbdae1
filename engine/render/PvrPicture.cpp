#include <array>

#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace detail;
using namespace std::string_view_literals;

constexpr std::size_t kHeaderBytes = 52;

/// A pixel format of plain channels: up to four names among r, g, b, a and the bits of each.
struct Layout {
    std::array<char, 4> names{};
    std::array<int, 4> bits{};
    int channels = 0;
    int totalBits = 0;
};

struct Header {
    int width, height;
    Layout layout;
    std::size_t dataAt;
};

/// Compressed formats (PVRTC among them) have no channel sizes and are not read here.
std::optional<Layout> layoutOf(std::string_view bytes) {
    Layout layout;
    for (int i = 0; i < 4; ++i) {
        const char name = bytes[8 + i];
        const int bits = static_cast<unsigned char>(bytes[12 + i]);
        if (name == 0 && bits == 0) break;
        if ((name != 'r' && name != 'g' && name != 'b' && name != 'a') || bits == 0 || bits > 8) return std::nullopt;
        layout.names[layout.channels] = name;
        layout.bits[layout.channels++] = bits;
        layout.totalBits += bits;
    }
    if (layout.channels == 0 || layout.totalBits % 8 != 0) return std::nullopt;
    for (int i = layout.channels; i < 4; ++i)
        if (bytes[8 + i] != 0 || bytes[12 + i] != 0) return std::nullopt;
    return layout;
}

std::optional<Header> headerOf(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with("PVR\x03"sv)) return std::nullopt;
    const std::optional<Layout> layout = layoutOf(bytes);
    const std::uint32_t height = littleEndian(bytes, 24, 4), width = littleEndian(bytes, 28, 4);
    const std::uint32_t depth = littleEndian(bytes, 32, 4), surfaces = littleEndian(bytes, 36, 4);
    const std::uint32_t faces = littleEndian(bytes, 40, 4), metadata = littleEndian(bytes, 48, 4);
    if (!layout || !sidesFit(width, height) || depth == 0 || surfaces == 0 || faces == 0) return std::nullopt;
    if (metadata > bytes.size() - kHeaderBytes) return std::nullopt;
    const std::size_t dataAt = kHeaderBytes + metadata;
    const std::size_t pixelBytes = static_cast<std::size_t>(layout->totalBits / 8);
    if ((bytes.size() - dataAt) / pixelBytes < static_cast<std::size_t>(width) * height) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), *layout, dataAt};
}

/// Channels of eight bits lie byte by byte; narrower ones are packed in a little-endian word whose high
/// bits hold the first channel.
Color pixelAt(std::string_view bytes, std::size_t at, const Layout& layout) {
    const std::size_t pixelBytes = static_cast<std::size_t>(layout.totalBits / 8);
    const std::uint32_t word = littleEndian(bytes, at, pixelBytes);
    Color color(0, 0, 0, 255);
    int used = 0;
    for (int i = 0; i < layout.channels; ++i) {
        std::uint32_t value = 0;
        if (layout.bits[i] == 8 && layout.totalBits == layout.channels * 8) {
            value = static_cast<unsigned char>(bytes[at + i]);
        } else {
            used += layout.bits[i];
            value = word >> (layout.totalBits - used) & ((1u << layout.bits[i]) - 1);
        }
        const auto wide = static_cast<std::uint8_t>(widen(value, layout.bits[i]));
        switch (layout.names[i]) {
            case 'r': color.r = wide; break;
            case 'g': color.g = wide; break;
            case 'b': color.b = wide; break;
            default: color.a = wide; break;
        }
    }
    return color;
}

}  // namespace

std::optional<Size> measurePvr(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    return header ? std::optional(Size(header->width, header->height)) : std::nullopt;
}

std::optional<Image> decodePvr(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    if (!header) return std::nullopt;
    const std::size_t pixelBytes = static_cast<std::size_t>(header->layout.totalBits / 8);
    Image image(header->width, header->height);
    for (int y = 0; y < header->height; ++y)
        for (int x = 0; x < header->width; ++x)
            image.at(x, y) = pixelAt(
                bytes, header->dataAt + (static_cast<std::size_t>(y) * header->width + x) * pixelBytes, header->layout);
    return image;
}

}  // namespace engine::blocks
