/*
 * Reads DDS pictures by expanding their 4x4 blocks into an image. Measuring and decoding both
 * start from the same header check, which also settles the block kind. That kind then decides the
 * block size, the palette and how alpha is stored. Each block becomes four palette colours and,
 * for some kinds, sixteen alphas, which are then painted texel by texel.
 */
#include <array>

#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace detail;
using namespace std::string_view_literals;

// The four bytes of the mark and the header after them, so the blocks start at byte 128.
constexpr std::size_t kHeaderBytes = 4 + 124;
constexpr std::uint32_t kHeaderSize = 124, kPixelFormatSize = 32;
constexpr std::uint32_t kHasFourCc = 0x4;

enum class Kind { Dxt1, Dxt3, Dxt5, Atc, AtcExplicitAlpha, AtcInterpolatedAlpha };

struct Header {
    int width, height;
    Kind kind;
};

std::optional<Kind> kindOf(std::string_view fourCc) {
    constexpr std::pair<std::string_view, Kind> kKinds[] = {{"DXT1"sv, Kind::Dxt1},
                                                            {"DXT3"sv, Kind::Dxt3},
                                                            {"DXT5"sv, Kind::Dxt5},
                                                            {"ATC "sv, Kind::Atc},
                                                            {"ATCA"sv, Kind::AtcExplicitAlpha},
                                                            {"ATCI"sv, Kind::AtcInterpolatedAlpha}};
    for (const auto& [name, kind] : kKinds)
        if (fourCc == name) return kind;
    return std::nullopt;
}

std::optional<Header> headerOf(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with("DDS "sv)) return std::nullopt;
    // Offsets count from the start of the file, mark included. Both sizes must match before the
    // fields behind them are read.
    if (littleEndian(bytes, 4, 4) != kHeaderSize || littleEndian(bytes, 76, 4) != kPixelFormatSize) return std::nullopt;
    if (!(littleEndian(bytes, 80, 4) & kHasFourCc)) return std::nullopt;
    const std::optional<Kind> kind = kindOf(bytes.substr(84, 4));
    // The height is stored before the width.
    const std::uint32_t height = littleEndian(bytes, 12, 4), width = littleEndian(bytes, 16, 4);
    if (!kind || !sidesFit(width, height)) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height), *kind};
}

using Palette = std::array<Color, 4>;

// Five, six and five bits from the top down: 0xF800 has 31 in red, which widens to 255, and
// nothing in green or blue.
Color rgb565(std::uint32_t packed) {
    return Color(widen(packed >> 11 & 31, 5), widen(packed >> 5 & 63, 6), widen(packed & 31, 5));
}

// A weighted mean, rounded down: 255 and 0 at weights 2 and 1 give 170.
Color mix(Color a, int aWeight, Color b, int bWeight) {
    const int total = aWeight + bWeight;
    return Color((a.r * aWeight + b.r * bWeight) / total, (a.g * aWeight + b.g * bWeight) / total,
                 (a.b * aWeight + b.b * bWeight) / total);
}

/// An S3TC colour block; `threeColours` allows the mode with a transparent fourth entry (DXT1 only).
Palette s3tcPalette(std::string_view block, bool threeColours) {
    const std::uint32_t first = littleEndian(block, 0, 2), second = littleEndian(block, 2, 2);
    const Color c0 = rgb565(first), c1 = rgb565(second);
    // The order of the packed numbers, not of the colours, picks the mode. Equal ends fall to the
    // three-colour mode when it is allowed.
    if (first > second || !threeColours) return {c0, c1, mix(c0, 2, c1, 1), mix(c0, 1, c1, 2)};
    return {c0, c1, mix(c0, 1, c1, 1), Color(0, 0, 0, 0)};
}

/// An ATC colour block: the top bit of the first colour picks between a ramp from it to the second colour and
/// a ramp from black through the two.
Palette atcPalette(std::string_view block) {
    // The first colour has five bits of green, as its top bit is taken by the mode; the second has
    // six.
    const std::uint32_t first = littleEndian(block, 0, 2), second = littleEndian(block, 2, 2);
    const Color c0(widen(first >> 10 & 31, 5), widen(first >> 5 & 31, 5), widen(first & 31, 5));
    const Color c1 = rgb565(second);
    // Ends of 0 and 255 give the ramp 0, 95, 159, 255.
    if (!(first & 0x8000)) return {c0, mix(c0, 5, c1, 3), mix(c0, 3, c1, 5), c1};
    // Takes a quarter of the second colour away and stops at 0: 200 and 100 give 175, while 20 and
    // 100 give 0.
    const auto less = [](int a, int b) { return a > b / 4 ? a - b / 4 : 0; };
    return {Color(0, 0, 0), Color(less(c0.r, c1.r), less(c0.g, c1.g), less(c0.b, c1.b)), c0, c1};
}

/// Four bits of alpha for each texel.
std::array<int, 16> explicitAlpha(std::string_view block) {
    // The low half of a byte is the earlier texel: a first byte of 0xF0 makes texel 0 clear and
    // texel 1 opaque.
    std::array<int, 16> alpha{};
    for (int texel = 0; texel < 16; ++texel)
        alpha[texel] = widen(static_cast<unsigned char>(block[texel / 2]) >> (texel % 2 * 4) & 15, 4);
    return alpha;
}

/// Two alpha ends and a three-bit index into the ramp between them for each texel.
std::array<int, 16> interpolatedAlpha(std::string_view block) {
    const int a0 = static_cast<unsigned char>(block[0]), a1 = static_cast<unsigned char>(block[1]);
    std::array<int, 8> ramp{a0, a1};
    // The order of the ends picks the ramp. 210 and 0 give six steps between them, starting with
    // 180 at index 2. 0 and 250 give four, starting with 50, and leave the last two entries for
    // fully clear and fully opaque.
    if (a0 > a1) {
        for (int step = 1; step < 7; ++step) ramp[step + 1] = ((7 - step) * a0 + step * a1) / 7;
    } else {
        for (int step = 1; step < 5; ++step) ramp[step + 1] = ((5 - step) * a0 + step * a1) / 5;
        ramp[6] = 0;
        ramp[7] = 255;
    }
    // The six index bytes are joined, lowest first, because a texel's three bits can cross a byte:
    // texel 2 has bits 6 to 8.
    std::uint64_t indices = 0;
    for (int i = 5; i >= 0; --i) indices = indices << 8 | static_cast<unsigned char>(block[2 + i]);
    std::array<int, 16> alpha{};
    for (int texel = 0; texel < 16; ++texel) alpha[texel] = ramp[indices >> (texel * 3) & 7];
    return alpha;
}

void paint(Image& image, int left, int top, const Palette& palette, std::uint32_t indices,
           const std::array<int, 16>* alpha) {
    // Texels run left to right, then down, two index bits each. Without an alpha array the
    // palette's own alpha stays, which keeps DXT1's transparent entry.
    for (int texel = 0; texel < 16; ++texel) {
        Color color = palette[indices >> (texel * 2) & 3];
        if (alpha) color.a = static_cast<std::uint8_t>((*alpha)[texel]);
        put(image, left + texel % 4, top + texel / 4, color);
    }
}

void decodeBlock(Kind kind, std::string_view block, Image& image, int x, int y) {
    // Kinds with alpha hold eight bytes of it ahead of the eight bytes of colour. `decodeDds`
    // makes the same test for the block size, so the two must change together.
    const bool withAlpha = kind != Kind::Dxt1 && kind != Kind::Atc;
    const std::string_view colour = withAlpha ? block.substr(8) : block;
    const std::uint32_t indices = littleEndian(colour, 4, 4);
    const bool atc = kind == Kind::Atc || kind == Kind::AtcExplicitAlpha || kind == Kind::AtcInterpolatedAlpha;
    const Palette palette = atc ? atcPalette(colour) : s3tcPalette(colour, kind == Kind::Dxt1);
    std::array<int, 16> alpha{};
    if (kind == Kind::Dxt3 || kind == Kind::AtcExplicitAlpha) alpha = explicitAlpha(block);
    if (kind == Kind::Dxt5 || kind == Kind::AtcInterpolatedAlpha) alpha = interpolatedAlpha(block);
    paint(image, x, y, palette, indices, withAlpha ? &alpha : nullptr);
}

}  // namespace

// Looks at the header alone, so a file cut short after it still has a size though it does not
// decode.
std::optional<Size> measureDds(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    return header ? std::optional(Size(header->width, header->height)) : std::nullopt;
}

std::optional<Image> decodeDds(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    if (!header) return std::nullopt;
    const bool withAlpha = header->kind != Kind::Dxt1 && header->kind != Kind::Atc;
    Image image(header->width, header->height);
    // A 5x5 DXT1 picture takes 2x2 blocks, 32 bytes. When the blocks do not all fit, none is
    // decoded and the blank image is dropped.
    const bool whole =
        forEachBlock(bytes, kHeaderBytes, header->width, header->height, withAlpha ? 16 : 8,
                     [&](std::string_view block, int x, int y) { decodeBlock(header->kind, block, image, x, y); });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace engine::blocks
