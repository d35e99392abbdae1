/*
 * Reads the first level of a PVR file, with either generation of header, into an image. Both
 * headers are reduced to one common form: size, format and where the pixels begin. Measuring and
 * decoding share that step, which also checks that the first level fits in the bytes, so the pixel
 * loop needs no bounds checks of its own. PVRTC data is passed on to its block decoder, and plain
 * channels are unpacked here.
 */
#include <array>
#include <variant>

#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace detail;
using namespace std::string_view_literals;

/// Both the version 3 header and the older one are 52 bytes long.
constexpr std::size_t kHeaderBytes = 52;
constexpr auto kVersion3Mark = "PVR\x03"sv;
constexpr auto kLegacyMark = "PVR!"sv;
// The older header carries its mark near the end, since it opens with its own length.
constexpr std::size_t kLegacyMarkAt = 44;

/// A pixel format of plain channels: up to four names among r, g, b, a and l (luminance) and the bits of each.
struct Layout {
    std::array<char, 4> names{};
    std::array<int, 4> bits{};
    int channels = 0;
    // A multiple of 8 in any layout that `layoutOf` returns, so a pixel takes whole bytes.
    int totalBits = 0;
};

using Format = std::variant<Layout, Pvrtc>;

// Built only after the sides and the data length have been checked. `dataAt` counts from the start
// of the file.
struct Header {
    int width, height;
    Format format;
    std::size_t dataAt;
};

std::optional<Layout> layoutOf(std::string_view names, const std::array<int, 4>& bits) {
    Layout layout;
    for (std::size_t i = 0; i < 4; ++i) {
        const char name = i < names.size() ? names[i] : '\0';
        // An empty pair of name and bits ends the list; the loop further down refuses a list that
        // resumes after such a gap.
        if (name == 0 && bits[i] == 0) break;
        if (name == 0 || std::string_view("rgbal").find(name) == std::string_view::npos || bits[i] == 0 || bits[i] > 8)
            return std::nullopt;
        layout.names[layout.channels] = name;
        layout.bits[layout.channels++] = bits[i];
        layout.totalBits += bits[i];
    }
    // Bits of 5, 6, 5 make 16 and pass; 5, 5, 5 make 15 and are refused.
    if (layout.channels == 0 || layout.totalBits % 8 != 0) return std::nullopt;
    for (std::size_t i = layout.channels; i < 4; ++i)
        if ((i < names.size() && names[i] != 0) || bits[i] != 0) return std::nullopt;
    return layout;
}

/// The eight bytes of a version 3 pixel format are either four channel names and their bits, or with the
/// bits all zero the number of a compressed format, of which the first four are PVRTC.
std::optional<Format> version3Format(std::string_view bytes) {
    constexpr std::uint32_t kPvrtcFormats = 4;
    if (littleEndian(bytes, 12, 4) == 0) {
        const std::uint32_t id = littleEndian(bytes, 8, 4);
        if (id >= kPvrtcFormats) return std::nullopt;
        // Thus 0 and 1 are 2 bpp, 2 and 3 are 4 bpp, and the odd numbers have alpha.
        return Pvrtc{.twoBpp = id < 2, .withAlpha = id % 2 == 1};
    }
    std::array<int, 4> bits{};
    // Without the cast, a byte of 0x80 or more could turn negative where char is signed, and slip
    // past the upper limit of 8 bits.
    for (std::size_t i = 0; i < 4; ++i) bits[i] = static_cast<unsigned char>(bytes[12 + i]);
    const std::optional<Layout> layout = layoutOf(bytes.substr(8, 4), bits);
    return layout ? std::optional<Format>(*layout) : std::nullopt;
}

/// The older header names its format by a number in the low byte of its flags; these are its GL formats.
std::optional<Format> legacyFormat(std::uint32_t flags, std::uint32_t alphaMask) {
    constexpr std::uint32_t kHasAlpha = 0x8000, kPvrtc2 = 0x18, kPvrtc4 = 0x19;
    struct Type {
        std::uint32_t id;
        std::string_view names;
        std::array<int, 4> bits;
    };
    // Names run from the first byte, or from the highest bits of a packed word. Each row must
    // satisfy `layoutOf`, because its result is dereferenced below without a check.
    constexpr Type kTypes[] = {
        {0x10, "rgba"sv, {4, 4, 4, 4}}, {0x11, "rgba"sv, {5, 5, 5, 1}}, {0x12, "rgba"sv, {8, 8, 8, 8}},
        {0x13, "rgb"sv, {5, 6, 5}},     {0x15, "rgb"sv, {8, 8, 8}},     {0x16, "l"sv, {8}},
        {0x17, "la"sv, {8, 8}},         {0x1A, "bgra"sv, {8, 8, 8, 8}}, {0x1B, "a"sv, {8}},
    };
    const std::uint32_t id = flags & 0xFF;
    if (id == kPvrtc2 || id == kPvrtc4)
        return Pvrtc{.twoBpp = id == kPvrtc2, .withAlpha = (flags & kHasAlpha) != 0 || alphaMask != 0};
    for (const Type& type : kTypes)
        if (type.id == id) return Format(*layoutOf(type.names, type.bits));
    return std::nullopt;
}

std::size_t dataBytes(const Format& format, std::uint32_t width, std::uint32_t height) {
    if (const auto* pvrtc = std::get_if<Pvrtc>(&format))
        return pvrtcBytes(static_cast<int>(width), static_cast<int>(height), pvrtc->twoBpp);
    // Expects sides that already passed `sidesFitFormat`. The leading cast makes the whole product
    // a `size_t`: 64 by 32 pixels of 16 bits need 2 * 64 * 32 = 4096 bytes.
    return static_cast<std::size_t>(std::get<Layout>(format).totalBits / 8) * width * height;
}

bool sidesFitFormat(const Format& format, std::uint32_t width, std::uint32_t height) {
    return std::holds_alternative<Pvrtc>(format) ? pvrtcSidesFit(width, height) : sidesFit(width, height);
}

std::optional<Header> version3Header(std::string_view bytes) {
    const std::optional<Format> format = version3Format(bytes);
    const std::uint32_t height = littleEndian(bytes, 24, 4), width = littleEndian(bytes, 28, 4);
    const std::uint32_t depth = littleEndian(bytes, 32, 4), surfaces = littleEndian(bytes, 36, 4);
    const std::uint32_t faces = littleEndian(bytes, 40, 4), metadata = littleEndian(bytes, 48, 4);
    // Counts above 1 are accepted, though only the first picture is read; a count of 0 means there
    // is none.
    if (!format || !sidesFitFormat(*format, width, height) || depth == 0 || surfaces == 0 || faces == 0)
        return std::nullopt;
    // Comparing with what is left, instead of adding first, cannot overflow. The subtraction
    // relies on `headerOf` having ensured a full header, and the next one relies on this check.
    if (metadata > bytes.size() - kHeaderBytes) return std::nullopt;
    const std::size_t dataAt = kHeaderBytes + metadata;
    if (bytes.size() - dataAt < dataBytes(*format, width, height)) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), *format, dataAt};
}

/// The older header gives the length of all its levels; the first must lie within it and within the file.
std::optional<Header> legacyHeader(std::string_view bytes) {
    if (littleEndian(bytes, 0, 4) != kHeaderBytes) return std::nullopt;
    const std::uint32_t height = littleEndian(bytes, 4, 4), width = littleEndian(bytes, 8, 4);
    const std::uint32_t dataLength = littleEndian(bytes, 20, 4);
    const std::optional<Format> format = legacyFormat(littleEndian(bytes, 16, 4), littleEndian(bytes, 40, 4));
    if (!format || !sidesFitFormat(*format, width, height)) return std::nullopt;
    const std::size_t needed = dataBytes(*format, width, height);
    // The stated length may run past the end of the file, as long as the first level is there.
    if (needed > dataLength || needed > bytes.size() - kHeaderBytes) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), *format, kHeaderBytes};
}

std::optional<Header> headerOf(std::string_view bytes) {
    // This must come first: the fields are read at fixed offsets, and `substr` throws when it
    // starts past the end.
    if (bytes.size() < kHeaderBytes) return std::nullopt;
    if (bytes.starts_with(kVersion3Mark)) return version3Header(bytes);
    if (bytes.substr(kLegacyMarkAt).starts_with(kLegacyMark)) return legacyHeader(bytes);
    return std::nullopt;
}

/// Channels of eight bits lie byte by byte; narrower ones are packed in a little-endian word whose high
/// bits hold the first channel.
Color pixelAt(std::string_view bytes, std::size_t at, const Layout& layout) {
    const std::size_t pixelBytes = static_cast<std::size_t>(layout.totalBits / 8);
    const std::uint32_t word = littleEndian(bytes, at, pixelBytes);
    // Layouts without alpha stay opaque, and one with alpha alone comes out black.
    Color color(0, 0, 0, 255);
    int used = 0;
    for (int i = 0; i < layout.channels; ++i) {
        std::uint32_t value = 0;
        // As no channel exceeds 8 bits, the total matches only if all have exactly 8, so one pixel
        // never mixes the two ways of reading.
        if (layout.bits[i] == 8 && layout.totalBits == layout.channels * 8) {
            value = static_cast<unsigned char>(bytes[at + i]);
        } else {
            used += layout.bits[i];
            // For 5, 6, 5 bits the shifts are 11, 5 and 0, so the word 0xF800 gives a red of 31
            // and no green or blue.
            value = word >> (layout.totalBits - used) & ((1u << layout.bits[i]) - 1);
        }
        const auto wide = static_cast<std::uint8_t>(widen(value, layout.bits[i]));
        switch (layout.names[i]) {
            case 'r': color.r = wide; break;
            case 'g': color.g = wide; break;
            case 'b': color.b = wide; break;
            case 'l': color.r = color.g = color.b = wide; break;
            // Only `a` can get here, since `layoutOf` admits no other names.
            default: color.a = wide; break;
        }
    }
    return color;
}

}  // namespace

// Needs the whole file and not just its header, because a first level that is cut short yields no
// size.
std::optional<Size> measurePvr(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    return header ? std::optional(Size(header->width, header->height)) : std::nullopt;
}

std::optional<Image> decodePvr(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    if (!header) return std::nullopt;
    const std::string_view data = bytes.substr(header->dataAt);
    if (const auto* pvrtc = std::get_if<Pvrtc>(&header->format))
        return decodePvrtc(data, header->width, header->height, *pvrtc);
    const Layout& layout = std::get<Layout>(header->format);
    const std::size_t pixelBytes = static_cast<std::size_t>(layout.totalBits / 8);
    Image image(header->width, header->height);
    // Rows follow each other without padding: at a width of 4 and 2 bytes a pixel, x 1 in row 2 is
    // read from byte (2 * 4 + 1) * 2 = 18.
    for (int y = 0; y < header->height; ++y)
        for (int x = 0; x < header->width; ++x)
            image.at(x, y) = pixelAt(data, (static_cast<std::size_t>(y) * header->width + x) * pixelBytes, layout);
    return image;
}

}  // namespace engine::blocks
