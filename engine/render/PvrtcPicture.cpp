#include <algorithm>
#include <vector>

#include "engine/render/BlockPictures.h"

namespace engine::blocks::detail {
namespace {

/// Each block holds two low-resolution colours, A and B, sampled at its centre. A texel blends the A and B
/// images, each scaled up bilinearly from the four nearest block centres, by its own modulation weight.
constexpr int kBlockHeight = 4, kFullWeight = 8;
constexpr std::size_t kBlockBytes = 8;
/// A side spans at least two blocks, so that every texel has four neighbouring centres.
constexpr int kMinBlocks = 2;

/// The 4 bpp weights, out of eight, of the standard mode and of the punch-through mode, whose third entry
/// also clears the alpha.
constexpr int kStandardWeights[4] = {0, 3, 5, 8};
constexpr int kPunchThroughWeights[4] = {0, 4, 4, 8};
constexpr int kPunchedIndex = 2;

/// Five bits a colour channel and four of alpha.
struct Wide {
    int r, g, b, a;
};

/// How a texel gets its weight: its own, or (2 bpp only) the mean of two or four neighbours.
enum class Fill : std::uint8_t { Own, Punched, AllFour, Across, Down };

struct Grid {
    int blockWidth, across, down;
    int width() const { return blockWidth * across; }
    int height() const { return kBlockHeight * down; }
};

Grid gridOf(int width, int height, bool twoBpp) {
    const int blockWidth = twoBpp ? 8 : 4;
    return Grid{blockWidth, std::max(width, kMinBlocks * blockWidth) / blockWidth,
                std::max(height, kMinBlocks * kBlockHeight) / kBlockHeight};
}

bool isPowerOfTwo(int side) { return side > 0 && (side & (side - 1)) == 0; }

/// Blocks lie in Morton order with the row's bit below the column's; once the shorter side runs out of bits
/// the longer side's remaining bits follow.
std::size_t mortonIndex(int x, int y, const Grid& grid) {
    std::size_t index = 0;
    int shift = 0;
    for (int bit = 1; bit < std::min(grid.across, grid.down); bit <<= 1, ++shift)
        index |= std::size_t((y & bit) != 0) << (2 * shift) | std::size_t((x & bit) != 0) << (2 * shift + 1);
    return index | std::size_t((x | y) >> shift) << (2 * shift);
}

/// Widens a channel of three or four bits to five by repeating its high bits.
int toFive(std::uint32_t value, int bits) { return static_cast<int>(value << (5 - bits) | value >> (2 * bits - 5)); }

/// One 16-bit half of the colour word. Its top bit picks opaque 5-5-5 or translucent 3-4-4-4; colour A has
/// one blue bit fewer, its lowest bit being the block's mode. Translucent alpha gains a zero bit below.
Wide colourOf(std::uint32_t half, bool isA) {
    const auto bits = [half](int shift, int count) { return half >> shift & ((1u << count) - 1); };
    if (half & 0x8000) {
        const int blue = isA ? toFive(bits(1, 4), 4) : static_cast<int>(bits(0, 5));
        return Wide{static_cast<int>(bits(10, 5)), static_cast<int>(bits(5, 5)), blue, 15};
    }
    const int blue = isA ? toFive(bits(1, 3), 3) : toFive(bits(0, 4), 4);
    return Wide{toFive(bits(8, 4), 4), toFive(bits(4, 4), 4), blue, static_cast<int>(bits(12, 3)) << 1};
}

struct Block {
    std::uint32_t modulation, colour;
    bool modeBit() const { return colour & 1; }
};

/// The modulation of the whole padded picture, texel by texel.
struct Modulation {
    std::vector<std::int8_t> weight;
    std::vector<Fill> fill;
};

void modulate4(const Block& block, int left, int top, int stride, Modulation& out) {
    for (int texel = 0; texel < 16; ++texel) {
        const int index = block.modulation >> (2 * texel) & 3;
        const std::size_t at = static_cast<std::size_t>(top + texel / 4) * stride + left + texel % 4;
        out.weight[at] =
            static_cast<std::int8_t>(block.modeBit() ? kPunchThroughWeights[index] : kStandardWeights[index]);
        out.fill[at] = block.modeBit() && index == kPunchedIndex ? Fill::Punched : Fill::Own;
    }
}

/// A 2 bpp block either gives each texel a bit (A or B), or stores two bits for the texels of one colour of
/// a checkerboard and fills the others from their neighbours. In that second mode the first texel's low
/// bit picks between filling from all four neighbours and from two, and then the centre texel's low bit
/// picks between the two across and the two above and below; each of those texels keeps one bit, doubled.
void modulate2(const Block& block, int left, int top, int stride, Modulation& out) {
    constexpr int kCentreLowBit = 20;
    std::uint32_t bits = block.modulation;
    Fill between = Fill::AllFour;
    if (block.modeBit() && (bits & 1)) {
        between = bits >> kCentreLowBit & 1 ? Fill::Down : Fill::Across;
        bits = (bits & ~(1u << kCentreLowBit)) | (bits >> (kCentreLowBit + 1) & 1) << kCentreLowBit;
    }
    if (block.modeBit()) bits = (bits & ~1u) | (bits >> 1 & 1);

    for (int y = 0; y < kBlockHeight; ++y) {
        for (int x = 0; x < 8; ++x) {
            const std::size_t at = static_cast<std::size_t>(top + y) * stride + left + x;
            out.fill[at] = Fill::Own;
            if (!block.modeBit()) {
                out.weight[at] = static_cast<std::int8_t>(bits >> (y * 8 + x) & 1 ? kFullWeight : 0);
            } else if ((x ^ y) & 1) {
                out.fill[at] = between;
            } else {
                out.weight[at] = static_cast<std::int8_t>(kStandardWeights[bits & 3]);
                bits >>= 2;
            }
        }
    }
}

/// The weight of a texel; neighbours wrap around the picture's edges.
int weightAt(const Modulation& modulation, int x, int y, int width, int height) {
    const auto own = [&](int nx, int ny) {
        return static_cast<int>(
            modulation.weight[static_cast<std::size_t>((ny + height) % height) * width + (nx + width) % width]);
    };
    switch (modulation.fill[static_cast<std::size_t>(y) * width + x]) {
        case Fill::AllFour: return (own(x - 1, y) + own(x + 1, y) + own(x, y - 1) + own(x, y + 1) + 2) / 4;
        case Fill::Across: return (own(x - 1, y) + own(x + 1, y) + 1) / 2;
        case Fill::Down: return (own(x, y - 1) + own(x, y + 1) + 1) / 2;
        default: return own(x, y);
    }
}

/// The bilinear blend of four block colours, widened to eight bits. The sum keeps the blend's fraction, and
/// the widening repeats the high bits into the low ones as it would for a whole channel.
Color upscale(const std::vector<Wide>& colours, const int (&blocks)[4], const int (&weights)[4], int total) {
    int r = 0, g = 0, b = 0, a = 0;
    for (int i = 0; i < 4; ++i) {
        const Wide& c = colours[blocks[i]];
        r += c.r * weights[i];
        g += c.g * weights[i];
        b += c.b * weights[i];
        a += c.a * weights[i];
    }
    const auto colour = [total](int sum) { return static_cast<std::uint8_t>(sum * 8 / total + sum / (4 * total)); };
    const auto alpha = [total](int sum) { return static_cast<std::uint8_t>(sum * 16 / total + sum / total); };
    return Color(colour(r), colour(g), colour(b), alpha(a));
}

std::uint8_t blend(int a, int b, int weight) { return static_cast<std::uint8_t>((a * (8 - weight) + b * weight) / 8); }

}  // namespace

bool pvrtcSidesFit(std::uint32_t width, std::uint32_t height) {
    return sidesFit(width, height) && isPowerOfTwo(static_cast<int>(width)) && isPowerOfTwo(static_cast<int>(height));
}

std::size_t pvrtcBytes(int width, int height, bool twoBpp) {
    const Grid grid = gridOf(width, height, twoBpp);
    return static_cast<std::size_t>(grid.across) * grid.down * kBlockBytes;
}

std::optional<Image> decodePvrtc(std::string_view data, int width, int height, Pvrtc format) {
    if (!pvrtcSidesFit(width, height) || data.size() < pvrtcBytes(width, height, format.twoBpp)) return std::nullopt;
    const Grid grid = gridOf(width, height, format.twoBpp);
    const int fullWidth = grid.width(), fullHeight = grid.height();

    std::vector<Wide> colourA, colourB;
    Modulation modulation{std::vector<std::int8_t>(static_cast<std::size_t>(fullWidth) * fullHeight),
                          std::vector<Fill>(static_cast<std::size_t>(fullWidth) * fullHeight)};
    for (int by = 0; by < grid.down; ++by) {
        for (int bx = 0; bx < grid.across; ++bx) {
            const std::size_t at = mortonIndex(bx, by, grid) * kBlockBytes;
            const Block block{littleEndian(data, at, 4), littleEndian(data, at + 4, 4)};
            colourA.push_back(colourOf(block.colour & 0xFFFF, true));
            colourB.push_back(colourOf(block.colour >> 16, false));
            (format.twoBpp ? modulate2 : modulate4)(block, bx * grid.blockWidth, by * kBlockHeight, fullWidth,
                                                    modulation);
        }
    }

    const int halfWidth = grid.blockWidth / 2, halfHeight = kBlockHeight / 2;
    const int total = grid.blockWidth * kBlockHeight;
    Image image(width, height);
    for (int y = 0; y < height; ++y) {
        const int fromTop = (y - halfHeight + fullHeight) % fullHeight;
        const int top = fromTop / kBlockHeight, bottom = (top + 1) % grid.down, fy = fromTop % kBlockHeight;
        for (int x = 0; x < width; ++x) {
            const int fromLeft = (x - halfWidth + fullWidth) % fullWidth;
            const int left = fromLeft / grid.blockWidth, right = (left + 1) % grid.across;
            const int fx = fromLeft % grid.blockWidth;
            const int blocks[4] = {top * grid.across + left, top * grid.across + right, bottom * grid.across + left,
                                   bottom * grid.across + right};
            const int weights[4] = {(grid.blockWidth - fx) * (kBlockHeight - fy), fx * (kBlockHeight - fy),
                                    (grid.blockWidth - fx) * fy, fx * fy};
            const Color low = upscale(colourA, blocks, weights, total), high = upscale(colourB, blocks, weights, total);
            const int weight = weightAt(modulation, x, y, fullWidth, fullHeight);
            const bool punched = modulation.fill[static_cast<std::size_t>(y) * fullWidth + x] == Fill::Punched;
            image.at(x, y) =
                Color(blend(low.r, high.r, weight), blend(low.g, high.g, weight), blend(low.b, high.b, weight),
                      !format.withAlpha ? 255
                      : punched         ? 0
                                        : blend(low.a, high.a, weight));
        }
    }
    return image;
}

}  // namespace engine::blocks::detail
