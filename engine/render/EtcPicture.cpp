/*
 * Decodes ETC1 pictures from a PKM file, whose numbers are big-endian. The header check serves
 * both measuring and decoding. Each 8-byte block is split into two halves with a base colour and a
 * codeword apiece, and every texel shifts its half's base by one modifier, the same for all three
 * channels.
 */
#include <algorithm>

#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace detail;
using namespace std::string_view_literals;

constexpr auto kPkmMark = "PKM 10"sv;
constexpr std::size_t kHeaderBytes = 16;
constexpr std::uint32_t kEtc1Rgb = 0;

/// The intensity modifiers of each codeword; the index picks +small, +large, -small or -large.
constexpr int kModifiers[8][2] = {{2, 8}, {5, 17}, {9, 29}, {13, 42}, {18, 60}, {24, 80}, {33, 106}, {47, 183}};

struct Header {
    int width, height;
};

std::optional<Header> headerOf(std::string_view bytes) {
    if (bytes.size() < kHeaderBytes || !bytes.starts_with(kPkmMark)) return std::nullopt;
    if (bigEndian(bytes, 6, 2) != kEtc1Rgb) return std::nullopt;
    const std::uint32_t paddedWidth = bigEndian(bytes, 8, 2), paddedHeight = bigEndian(bytes, 10, 2);
    const std::uint32_t width = bigEndian(bytes, 12, 2), height = bigEndian(bytes, 14, 2);
    if (!sidesFit(width, height)) return std::nullopt;
    // The padded sides must be the real ones rounded up to whole blocks: a width of 5 needs 8.
    if (paddedWidth != (width + 3) / 4 * 4 || paddedHeight != (height + 3) / 4 * 4) return std::nullopt;
    return Header{static_cast<int>(width), static_cast<int>(height)};
}

int clampByte(int value) { return std::clamp(value, 0, 255); }

void decodeBlock(std::string_view block, Image& image, int left, int top) {
    // The first four bytes hold colours, codewords and the two mode bits; the last four hold the
    // texel indices.
    const std::uint32_t high = bigEndian(block, 0, 4), low = bigEndian(block, 4, 4);
    const bool differential = high & 2, flipped = high & 1;

    int base[2][3];
    for (int channel = 0; channel < 3; ++channel) {
        // Red lies in the top byte, then green, then blue, so the shift goes 24, 16, 8.
        const int shift = 24 - channel * 8;
        if (differential) {
            const int first = high >> (shift + 3) & 31;
            int delta = high >> shift & 7;
            // The three bits are a signed number: 3 stays 3, 4 means -4 and 7 means -1.
            if (delta >= 4) delta -= 8;
            // An ETC1 writer never lets the second colour leave the five-bit range.
            const int second = std::clamp(first + delta, 0, 31);
            base[0][channel] = widen(first, 5);
            base[1][channel] = widen(second, 5);
        } else {
            // Here each half has its own four bits, unrelated to the other's.
            base[0][channel] = widen(high >> (shift + 4) & 15, 4);
            base[1][channel] = widen(high >> shift & 15, 4);
        }
    }
    const int codewords[2] = {static_cast<int>(high >> 5 & 7), static_cast<int>(high >> 2 & 7)};

    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            // Flipped halves lie one above the other, the others side by side.
            const int half = flipped ? y / 2 : x / 2;
            // Texels are numbered down the columns: x 1, y 2 is texel 6, with its size in bit 6
            // and its sign in bit 22.
            const int texel = x * 4 + y;
            const bool negative = low >> (16 + texel) & 1, large = low >> texel & 1;
            // Codeword 0 with both bits set gives -8. The sum is clamped, so a base of 250 plus 8
            // ends at 255.
            const int modifier = kModifiers[codewords[half]][large] * (negative ? -1 : 1);
            put(image, left + x, top + y,
                Color(clampByte(base[half][0] + modifier), clampByte(base[half][1] + modifier),
                      clampByte(base[half][2] + modifier)));
        }
    }
}

}  // namespace

std::optional<Size> measurePkm(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    return header ? std::optional(Size(header->width, header->height)) : std::nullopt;
}

std::optional<Image> decodePkm(std::string_view bytes) {
    const std::optional<Header> header = headerOf(bytes);
    if (!header) return std::nullopt;
    Image image(header->width, header->height);
    const bool whole = forEachBlock(bytes, kHeaderBytes, header->width, header->height, 8,
                                    [&](std::string_view block, int x, int y) { decodeBlock(block, image, x, y); });
    return whole ? std::optional(std::move(image)) : std::nullopt;
}

}  // namespace engine::blocks
