/*
 * Builds small compressed and plain pictures byte by byte in memory, passes them to Image::decode
 * and Image::measure, and compares the results with values worked out by hand. The lowest helpers
 * write integers at fixed offsets, the block builders use them to pack colours and indices, and
 * the file builders put a PKM, DDS or PVR header in front of the blocks. The tests chain these
 * steps, then read texels back and match them exactly. Nothing is shared between tests but
 * constants. The last test damages files that decode and expects them to be refused.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "tests/engine/PictureTest.h"

using namespace engine;
using namespace std::string_view_literals;

namespace {

// Overwrites bytes in place, highest first: 300 in width 2 becomes 0x01, 0x2C. The string must
// already reach `at + width`, because nothing here makes it longer, and bits above the width are
// dropped.
void putBig(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> ((width - 1 - i) * 8));
}

// Lowest byte first, so 300 in width 2 becomes 0x2C, 0x01. The value is 64 bits wide because
// six-byte index fields and eight-byte PVR pixel formats go through here in one call.
void putLittle(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (i * 8));
}

// The result is exactly `width` bytes long, so it can be joined into a block or laid over a header
// field of the same size. `little(0xF800, 2)` is 0x00 followed by 0xF8.
std::string little(std::uint64_t value, int width) {
    std::string bytes(width, '\0');
    putLittle(bytes, 0, value, width);
    return bytes;
}

// A 16-byte PKM header with big-endian fields, followed at once by the blocks. Bytes 6 and 7, the
// type, stay zero, which is what marks the data as ETC1 here.
std::string pkm(int width, int height, const std::string& blocks) {
    std::string bytes = std::string("PKM 10") + std::string(10, '\0');
    // Both sides are rounded up to whole blocks of four, and the real size follows at 12 and 14: a
    // 6 by 3 picture is stored as 8 by 4, then 6 by 3. The two pairs have to agree for the file to
    // decode.
    putBig(bytes, 8, (width + 3) / 4 * 4, 2);
    putBig(bytes, 10, (height + 3) / 4 * 4, 2);
    putBig(bytes, 12, width, 2);
    putBig(bytes, 14, height, 2);
    return bytes + blocks;
}

/// An ETC1 block from its fields; `indices[y][x]` is the two-bit texel index (high bit: negative, low: large).
std::string etcBlock(std::uint32_t colourBits, int codeword1, int codeword2, bool differential, bool flipped,
                     const int (&indices)[4][4]) {
    // The colours fill the upper 24 bits and the control fields the lowest byte. Codewords 0 and
    // 7, differential and not flipped, make that byte 7 << 2 | 2 = 0x1E.
    std::uint32_t high = colourBits << 8 | codeword1 << 5 | codeword2 << 2 | differential << 1 | flipped;
    std::uint32_t low = 0;
    // ETC1 numbers texels down the columns, so texel (x, y) owns bit `x * 4 + y` for the low half
    // of its index and the bit sixteen places above for the high half. Index 3 at (1, 1) sets bits
    // 5 and 21.
    for (int x = 0; x < 4; ++x)
        for (int y = 0; y < 4; ++y)
            low |= (indices[y][x] >> 1) << (16 + x * 4 + y) | (indices[y][x] & 1) << (x * 4 + y);
    std::string block(8, '\0');
    putBig(block, 0, high, 4);
    putBig(block, 4, low, 4);
    return block;
}

// The header takes 128 bytes, magic included, and the blocks start right behind it. `fourCc` must
// have at least four characters, which is why the plain ATC code is passed with a trailing space.
std::string dds(const char* fourCc, int width, int height, const std::string& blocks) {
    std::string bytes = "DDS " + std::string(124, '\0');
    putLittle(bytes, 4, 124, 4);
    putLittle(bytes, 12, height, 4);
    putLittle(bytes, 16, width, 4);
    putLittle(bytes, 28, 3, 4);  // a chain of three levels, of which the first is read
    putLittle(bytes, 76, 32, 4);
    putLittle(bytes, 80, 0x4, 4);
    std::memcpy(bytes.data() + 84, fourCc, 4);
    return bytes + blocks;
}

/// An S3TC or ATC colour block: two 16-bit colours and a two-bit index for each texel, row by row.
std::string colourBlock(std::uint16_t c0, std::uint16_t c1, const std::vector<int>& indices) {
    // The first texel sits in the lowest bits, so {0, 1, 2, 3} packs to 0xE4. No more than 16
    // indices fit; texels left out keep index 0, so an empty list describes a flat block.
    std::uint32_t packed = 0;
    for (std::size_t texel = 0; texel < indices.size(); ++texel) packed |= indices[texel] << (texel * 2);
    // The colours are written in the order given and must not be sorted: in DXT1 the comparison of
    // c0 with c1 chooses between four colours and three with transparency.
    return little(c0, 2) + little(c1, 2) + little(packed, 4);
}

// Four bits a texel, widened by 17 when decoded, so 8 gives 136. Texels left out get alpha 0 and
// are fully transparent, unlike the colour block, where leaving them out picks index 0.
std::string explicitAlphaBlock(const std::vector<int>& nibbles) {
    std::uint64_t packed = 0;
    // The cast has to come before the shift, since the sixteenth texel moves up by 60 bits, beyond
    // the range of an int.
    for (std::size_t texel = 0; texel < nibbles.size(); ++texel) packed |= std::uint64_t(nibbles[texel]) << (texel * 4);
    return little(packed, 8);
}

// Sixteen three-bit indices make 48 bits, hence the six bytes after the two end values. With a0 >
// a1 the block holds eight steps between them; otherwise it holds six, and indices 6 and 7 mean
// plain 0 and 255.
std::string interpolatedAlphaBlock(int a0, int a1, const std::vector<int>& indices) {
    std::uint64_t packed = 0;
    for (std::size_t texel = 0; texel < indices.size(); ++texel) packed |= std::uint64_t(indices[texel]) << (texel * 3);
    return little(a0, 1) + little(a1, 1) + little(packed, 6);
}

/// A version 3 PVR file, with a few bytes of metadata before its pixels; the pixel format is filled in after.
std::string pvrHeader(int width, int height) {
    // Bytes 8 to 15, the pixel format, stay zero until pvr or pvrtc writes them.
    std::string bytes(52, '\0');
    std::memcpy(bytes.data(), "PVR\x03", 4);
    putLittle(bytes, 24, height, 4);
    putLittle(bytes, 28, width, 4);
    putLittle(bytes, 32, 1, 4);
    putLittle(bytes, 36, 1, 4);
    putLittle(bytes, 40, 1, 4);
    putLittle(bytes, 44, 1, 4);
    // This length must equal that of the "meta" text which pvr and pvrtc append. A decoder that
    // did not skip those four bytes would take them for pixels.
    putLittle(bytes, 48, 4, 4);
    return bytes;
}

// Describes uncompressed pixels by naming the channels and giving the bits of each. The array of
// five lets "rgb\0" carry an explicit zero for the absent fourth channel, and memcpy copies that
// zero where a C string copy would stop.
std::string pvr(const char (&names)[5], std::array<int, 4> bits, int width, int height, const std::string& pixels) {
    std::string bytes = pvrHeader(width, height);
    std::memcpy(bytes.data() + 8, names, 4);
    // The bit counts fill the high half of the eight-byte format, the half that pvrtc leaves zero.
    for (int i = 0; i < 4; ++i) bytes[12 + i] = static_cast<char>(bits[i]);
    return bytes + "meta" + pixels;
}

/// The numbers of the PVRTC formats in a version 3 header.
enum PvrtcFormat { kTwoBppRgb, kTwoBppRgba, kFourBppRgb, kFourBppRgba };

std::string pvrtc(PvrtcFormat format, int width, int height, const std::string& blocks) {
    std::string bytes = pvrHeader(width, height);
    // The format's number goes into the low half, and writing all eight bytes keeps the high half
    // zero: kFourBppRgba is 3 followed by seven zero bytes.
    putLittle(bytes, 8, format, 8);
    return bytes + "meta" + blocks;
}

/// A file with the older 52-byte header; its format number sits in the low byte of `flags`.
std::string legacyPvr(std::uint32_t flags, int width, int height, const std::string& data,
                      std::uint32_t alphaMask = 0) {
    std::string bytes(52, '\0');
    // The first field holds the header's own length, 52, and the mark "PVR!" stands at 44.
    // Changing either makes the file unreadable, as the refusal cases at the end check.
    putLittle(bytes, 0, 52, 4);
    putLittle(bytes, 4, height, 4);
    putLittle(bytes, 8, width, 4);
    putLittle(bytes, 16, flags, 4);
    // The length is taken from the data itself, so the header is consistent by default and a test
    // has to edit this field to make it lie.
    putLittle(bytes, 20, data.size(), 4);
    putLittle(bytes, 40, alphaMask, 4);
    std::memcpy(bytes.data() + 44, "PVR!", 4);
    putLittle(bytes, 48, 1, 4);
    return bytes + data;
}

/// A PVRTC block: the modulation word, then colour A (whose low bit is the block's mode) and colour B.
std::string pvrtcBlock(std::uint32_t modulation, std::uint16_t a, std::uint16_t b) {
    // The two colours are stored after the modulation, A before B. Bit 0 of `a` therefore changes
    // how the modulation word is read as well as belonging to the colour half.
    return little(modulation, 4) + little(a, 2) + little(b, 2);
}

// Repeating one block over a PVRTC picture gives neighbouring blocks equal colours, so the
// blending between block centres changes nothing and a test sees the modulation alone.
std::string times(int count, const std::string& block) {
    std::string bytes;
    for (int i = 0; i < count; ++i) bytes += block;
    return bytes;
}

// Collects texels from left to right; y = 0 is the top row. The default of four covers the width
// of one 4 by 4 block, and `count` must not exceed the image's width.
std::vector<Color> row(const Image& image, int y, int count = 4) {
    std::vector<Color> colors;
    for (int x = 0; x < count; ++x) colors.push_back(image.at(x, y));
    return colors;
}

// All four channels have to be equal with no tolerance, so rounding errors of one level fail and
// alpha is checked even where the expected colour names three channels.
MATCHER_P(IsColor, expected, "") {
    return arg.r == expected.r && arg.g == expected.g && arg.b == expected.b && arg.a == expected.a;
}

template <typename... Colors>
auto colorsAre(Colors... colors) {
    // ElementsAre fixes the number of texels and their order as well as their values.
    return testing::ElementsAre(IsColor(colors)...);
}

// Index 0 in every texel, which in ETC1 adds the small positive modifier.
constexpr int kAllZero[4][4] = {};

}  // namespace

// Checks the differential mode, where the second colour is stored as signed three-bit steps from
// the first; the trailing 6 in the colour bits is -2.
TEST(BlockPictures, EtcDifferentialBlockGivesItsHandComputedTexels) {
    // Base colours (16, 8, 4) and (16+1, 8+0, 4-2) in five bits widen to (132, 66, 33) and (140, 66, 16); the
    // left half uses the modifiers 2 and 8, the right half 47 and 183.
    const std::uint32_t colourBits = 16u << 19 | 1u << 16 | 8u << 11 | 0u << 8 | 4u << 3 | 6u;
    // Indices 0 to 3 mean plus small, plus large, minus small and minus large. With the block not
    // flipped, columns 0 and 1 use the first codeword and columns 2 and 3 the second.
    const int indices[4][4] = {{0, 1, 0, 1}, {2, 3, 2, 3}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const auto image = Image::decode(pkm(4, 4, etcBlock(colourBits, 0, 7, true, false, indices)));
    ASSERT_TRUE(image);
    // The last texel shows the upper clamp: 140 + 183 = 323 becomes 255, while green and blue stay
    // in range at 66 + 183 = 249 and 16 + 183 = 199.
    EXPECT_THAT(row(*image, 0),
                colorsAre(Color(134, 68, 35), Color(140, 74, 41), Color(187, 113, 63), Color(255, 249, 199)));
    // The lower clamp: blue 16 - 47 becomes 0, and the large step of 183 takes all three channels
    // below zero.
    EXPECT_THAT(row(*image, 1), colorsAre(Color(130, 64, 31), Color(124, 58, 25), Color(93, 19, 0), Color(0, 0, 0)));
    EXPECT_THAT(row(*image, 3),
                colorsAre(Color(134, 68, 35), Color(134, 68, 35), Color(187, 113, 63), Color(187, 113, 63)));
}

TEST(BlockPictures, EtcIndividualFlippedBlocksSplitTopFromBottomAndClipToTheRealSize) {
    // Four-bit colours (15, 0, 8) above and (0, 15, 1) below, both nudged by +2.
    const std::uint32_t colourBits = 0xF0u << 16 | 0x0Fu << 8 | 0x81u;
    const std::string block = etcBlock(colourBits, 0, 0, false, true, kAllZero);
    const std::string file = pkm(6, 3, block + block);
    ASSERT_EQ(Image::measure(file), Size(6, 3));
    const auto image = Image::decode(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->getWidth(), 6);
    ASSERT_EQ(image->getHeight(), 3);
    // Rows 1 and 2 lie on either side of the flipped block's split, and six texels reach into the
    // second block, of which two columns are kept.
    EXPECT_THAT(row(*image, 1, 6), testing::Each(IsColor(Color(255, 2, 138))));
    EXPECT_THAT(row(*image, 2, 6), testing::Each(IsColor(Color(2, 255, 19))));
}

TEST(BlockPictures, Dxt1HasFourColoursOrThreeAndTransparency) {
    // Equal colours and no indices give solid red. The next block has c0 > c1 and so four colours,
    // with thirds at 170 and 85; the last has c0 < c1, so index 2 is the halfway colour (127, 0,
    // 127) and index 3 is clear.
    const std::string solid = colourBlock(0xF800, 0xF800, {});
    const std::string twoColour = colourBlock(0xFFFF, 0x0000, {0, 1, 2, 3});
    const std::string transparent = colourBlock(0x001F, 0xF800, {0, 1, 2, 3});
    const auto image = Image::decode(dds("DXT1", 12, 4, solid + twoColour + transparent));
    ASSERT_TRUE(image);
    EXPECT_THAT(row(*image, 3, 4), testing::Each(IsColor(Color(255, 0, 0))));
    const std::vector<Color> top = row(*image, 0, 12);
    // The first four texels belong to the solid block, already checked on its bottom row, so the
    // comparison starts with the second block.
    EXPECT_THAT(std::vector(top.begin() + 4, top.end()),
                colorsAre(Color(255, 255, 255), Color(0, 0, 0), Color(170, 170, 170), Color(85, 85, 85),
                          Color(0, 0, 255), Color(255, 0, 0), Color(127, 0, 127), Color(0, 0, 0, 0)));
}

TEST(BlockPictures, Dxt3AndDxt5CarryAlphaBesideAFourColourBlock) {
    // With alpha the colour block always has four colours, even when c0 <= c1.
    const std::string colour = colourBlock(0x07E0, 0xFFFF, {0, 1, 3});
    const auto dxt3 = Image::decode(dds("DXT3", 4, 4, explicitAlphaBlock({15, 0, 8}) + colour));
    ASSERT_TRUE(dxt3);
    EXPECT_THAT(row(*dxt3, 0), colorsAre(Color(0, 255, 0, 255), Color(255, 255, 255, 0), Color(170, 255, 170, 136),
                                         Color(0, 255, 0, 0)));

    const auto dxt5 = Image::decode(dds(
        "DXT5", 8, 4,
        interpolatedAlphaBlock(255, 0, {0, 1, 2, 7}) + colour + interpolatedAlphaBlock(0, 255, {2, 5, 6, 7}) + colour));
    ASSERT_TRUE(dxt5);
    const std::vector<Color> top = row(*dxt5, 0, 8);
    std::vector<int> alphas;
    for (const Color c : top) alphas.push_back(c.a);
    // The first block runs down from 255 in sevenths: index 2 is 6 x 255 / 7 = 218 and index 7 is
    // 255 / 7 = 36. The second has a0 < a1 and steps in fifths: index 2 is 51 and index 5 is 204,
    // then come the fixed 0 and 255.
    EXPECT_THAT(alphas, testing::ElementsAre(255, 0, 218, 36, 51, 204, 0, 255));
}

TEST(BlockPictures, AtcBlocksRampFromTheFirstColourOrFromBlack) {
    // The top bit of the first colour selects the mode, leaving it 5-5-5 bits beside a 5-6-5
    // second colour. With it clear the ramp goes by eighths: 255 x 5 / 8 = 159 and 255 x 3 / 8 =
    // 95. With it set, index 0 is black and index 2 is the first colour.
    const std::string ramp = colourBlock(0x7FFF, 0x0000, {0, 1, 2, 3});
    const std::string fromBlack = colourBlock(0x8000 | 0x7C00, 0x001F, {0, 1, 2, 3});
    const auto atc = Image::decode(dds("ATC ", 8, 4, ramp + fromBlack));
    ASSERT_TRUE(atc);
    EXPECT_THAT(row(*atc, 0, 8),
                colorsAre(Color(255, 255, 255), Color(159, 159, 159), Color(95, 95, 95), Color(0, 0, 0), Color(0, 0, 0),
                          Color(255, 0, 0), Color(255, 0, 0), Color(0, 0, 255)));

    // The alpha blocks are those of DXT3 and DXT5 and come before the colour block; {6, 7, 2}
    // between 0 and 255 gives 0, 255 and 51.
    const auto explicitAlpha = Image::decode(dds("ATCA", 4, 4, explicitAlphaBlock({15, 0, 8}) + ramp));
    ASSERT_TRUE(explicitAlpha);
    EXPECT_THAT(row(*explicitAlpha, 0, 3),
                colorsAre(Color(255, 255, 255, 255), Color(159, 159, 159, 0), Color(95, 95, 95, 136)));
    const auto interpolated = Image::decode(dds("ATCI", 4, 4, interpolatedAlphaBlock(0, 255, {6, 7, 2}) + ramp));
    ASSERT_TRUE(interpolated);
    EXPECT_THAT(row(*interpolated, 0, 3),
                colorsAre(Color(255, 255, 255, 0), Color(159, 159, 159, 255), Color(95, 95, 95, 51)));
}

TEST(BlockPictures, PvrPlainChannelFormats) {
    struct Case {
        const char* name;
        std::string file;
        Color first, second;
    };
    // Eight-bit channels are stored in the order named. The 16-bit formats are little-endian words
    // with the first channel in the highest bits: 0x0F08 is r 0, g 15, b 0, a 8. The sv literals
    // keep zero bytes that would otherwise end the string.
    const Case cases[] = {
        {"RGBA8888", pvr("rgba", {8, 8, 8, 8}, 2, 1, std::string("\x10\x20\x30\x40\xff\x00\x80\x01"sv)),
         Color(16, 32, 48, 64), Color(255, 0, 128, 1)},
        {"RGB888", pvr("rgb\0", {8, 8, 8, 0}, 2, 1, std::string("\x10\x20\x30\xff\x00\x80"sv)), Color(16, 32, 48),
         Color(255, 0, 128)},
        {"RGB565", pvr("rgb\0", {5, 6, 5, 0}, 2, 1, little(0xF800, 2) + little(0x07FF, 2)), Color(255, 0, 0),
         Color(0, 255, 255)},
        {"RGBA4444", pvr("rgba", {4, 4, 4, 4}, 2, 1, little(0x0F08, 2) + little(0xF00F, 2)), Color(0, 255, 0, 136),
         Color(255, 0, 0, 255)},
        {"RGBA5551", pvr("rgba", {5, 5, 5, 1}, 2, 1, little(0x003F, 2) + little(0x003E, 2)), Color(0, 0, 255, 255),
         Color(0, 0, 255, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Image::measure(c.file), Size(2, 1));
        const auto image = Image::decode(c.file);
        ASSERT_TRUE(image);
        EXPECT_THAT(image->getPixels(), colorsAre(c.first, c.second));
    }
}

TEST(BlockPictures, PvrtcFlatBlocksGiveOneColourAllOver) {
    // Both colours have the top bit set, which means opaque 5-5-5: 0xFC00 is red 31 and 0x801F is
    // blue 31. The low bit of kRed is clear, so the blocks stay in the plain modulation mode.
    constexpr std::uint16_t kRed = 0xFC00, kBlue = 0x801F;
    struct Case {
        const char* name;
        std::string file;
        Color expected;
    };
    // Four blocks are two each way. A block covers 4 by 4 texels at 4 bpp and 8 by 4 at 2 bpp,
    // hence 8 by 8 and 16 by 8 pictures.
    const Case cases[] = {
        {"4 bpp, all A", pvrtc(kFourBppRgba, 8, 8, times(4, pvrtcBlock(0, kRed, kBlue))), Color(255, 0, 0)},
        {"4 bpp, all B", pvrtc(kFourBppRgba, 8, 8, times(4, pvrtcBlock(0xFFFFFFFF, kRed, kBlue))), Color(0, 0, 255)},
        {"2 bpp, all A", pvrtc(kTwoBppRgb, 16, 8, times(4, pvrtcBlock(0, kRed, kBlue))), Color(255, 0, 0)},
        {"2 bpp, all B", pvrtc(kTwoBppRgba, 16, 8, times(4, pvrtcBlock(0xFFFFFFFF, kRed, kBlue))), Color(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = Image::decode(c.file);
        ASSERT_TRUE(image);
        EXPECT_THAT(image->getPixels(), testing::Each(IsColor(c.expected)));
    }
}

TEST(BlockPictures, Pvrtc4ModulationPicksAOrBOrTheBlendsBetween) {
    // A is translucent 3-4-4-3 (5, 10, 3, 6), widened to five bits (21, 6, 27) and alpha 10 of 15, then to
    // eight: (173, 49, 222, 170). B is translucent 3-4-4-4 (2, 1, 15, 8): (2, 31, 17) and 4, so (16, 255, 140, 68).
    // The first row's indices 0 to 3 weigh B by 0, 3/8, 5/8 and 8/8.
    const std::string blocks = times(4, pvrtcBlock(0xE4, 0x5A3C, 0x21F8));
    const auto rgba = Image::decode(pvrtc(kFourBppRgba, 8, 8, blocks));
    ASSERT_TRUE(rgba);
    EXPECT_THAT(row(*rgba, 0), colorsAre(Color(173, 49, 222, 170), Color(114, 126, 191, 131), Color(74, 177, 170, 106),
                                         Color(16, 255, 140, 68)));
    EXPECT_THAT(row(*rgba, 1), testing::Each(IsColor(Color(173, 49, 222, 170))));

    // The same blocks under the RGB format keep their colours but lose the alpha stored in them.
    const auto rgb = Image::decode(pvrtc(kFourBppRgb, 8, 8, blocks));
    ASSERT_TRUE(rgb);
    EXPECT_THAT(row(*rgb, 0),
                colorsAre(Color(173, 49, 222), Color(114, 126, 191), Color(74, 177, 170), Color(16, 255, 140)));
}

TEST(BlockPictures, Pvrtc4PunchThroughMakesTheHalfwayTexelTransparent) {
    // The mode bit set: indices 0 to 3 weigh B by 0, 4/8, 4/8 with no alpha, and 8/8.
    const std::string blocks = times(4, pvrtcBlock(0xE4, 0x8001, 0xFFFF));
    const auto rgba = Image::decode(pvrtc(kFourBppRgba, 8, 8, blocks));
    ASSERT_TRUE(rgba);
    EXPECT_THAT(row(*rgba, 0),
                colorsAre(Color(0, 0, 0), Color(127, 127, 127), Color(127, 127, 127, 0), Color(255, 255, 255)));
    const auto rgb = Image::decode(pvrtc(kFourBppRgb, 8, 8, blocks));
    ASSERT_TRUE(rgb);
    // A format without alpha has nowhere to put the hole, so the same texel comes out opaque.
    EXPECT_THAT(rgb->at(2, 0), IsColor(Color(127, 127, 127)));
}

TEST(BlockPictures, PvrtcScalesBlockColoursUpBetweenBlockCentresAndWrapsAtTheEdges) {
    // Only the first block is red; a texel weighs each of the four nearest centres by its nearness, and the
    // centres of the blocks on the far side stand beyond each edge.
    const std::string fourBpp = pvrtcBlock(0, 0xFC00, 0x8000) + times(3, pvrtcBlock(0, 0x8000, 0x8000));
    const auto four = Image::decode(pvrtc(kFourBppRgba, 8, 8, fourBpp));
    ASSERT_TRUE(four);
    std::vector<int> across, down;
    for (int i = 0; i < 8; ++i) {
        across.push_back(four->at(i, 2).r);
        down.push_back(four->at(2, i).r);
    }
    // The red centre is at 2 and the next at 6, so red falls by a quarter a texel: 255, 191, 127,
    // 63, 0. Texel 7 is already one step towards the red block repeated past the edge and is back
    // at 63.
    EXPECT_THAT(across, testing::ElementsAre(127, 191, 255, 191, 127, 63, 0, 63));
    EXPECT_THAT(down, testing::ElementsAre(127, 191, 255, 191, 127, 63, 0, 63));
    EXPECT_THAT(four->at(3, 2), IsColor(Color(191, 0, 0)));

    // 2 bpp blocks are eight texels wide: (5, 3) weighs the first centre by 7 x 3 of 32.
    const auto two = Image::decode(pvrtc(kTwoBppRgba, 16, 8, fourBpp));
    ASSERT_TRUE(two);
    EXPECT_EQ(two->at(4, 2).r, 255);
    EXPECT_EQ(two->at(8, 2).r, 127);
    EXPECT_EQ(two->at(0, 2).r, 127);
    // One column off a centre in eight and one row off in four: 255 x 21 / 32 = 167.
    EXPECT_THAT(two->at(5, 3), IsColor(Color(167, 0, 0)));
}

TEST(BlockPictures, PvrtcBlocksLieInMortonOrderWithTheRowBitLowest) {
    // The k-th block of the file is red 4k of 31 (8k on the square), seen pure at its block's centre.
    const auto numbered = [](int count, int step) {
        std::string blocks;
        for (int k = 0; k < count; ++k)
            blocks += pvrtcBlock(0, static_cast<std::uint16_t>(0x8000 | (step * k) << 10), 0x8000);
        return blocks;
    };
    struct Case {
        const char* name;
        int width, height, step;
        std::vector<std::pair<int, int>> blocks;
        std::vector<int> reds;
    };
    // The bits of row and column alternate, starting with the row: block (2, 1) of the square is
    // number 1 + 8 = 9, red 18, widened to 148. In the oblong pictures the longer side's spare bit
    // goes on top, so (2, 0) in "wide" and (0, 2) in "tall" are both number 4, red 132.
    const Case cases[] = {
        {"wide",
         16,
         8,
         4,
         {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}},
         {0, 66, 132, 198, 33, 99, 165, 231}},
        {"tall",
         8,
         16,
         4,
         {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {1, 3}},
         {0, 33, 132, 165, 66, 99, 198, 231}},
        {"square", 16, 16, 2, {{2, 1}, {1, 2}, {3, 0}, {3, 3}}, {148, 99, 165, 247}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image =
            Image::decode(pvrtc(kFourBppRgb, c.width, c.height, numbered(c.width * c.height / 16, c.step)));
        ASSERT_TRUE(image);
        std::vector<int> reds;
        // Two texels into the block each way is its centre, where neighbouring blocks have no
        // weight.
        for (const auto [x, y] : c.blocks) reds.push_back(image->at(x * 4 + 2, y * 4 + 2).r);
        EXPECT_EQ(reds, c.reds);
    }
}

TEST(BlockPictures, Pvrtc2StoresABitATexelOrHalfTheTexelsAndFillsTheRest) {
    // Black A and white B in every block, so a weight w of 8 gives 255 w / 8.
    const auto decoded = [](std::uint32_t modulation, bool interpolated) {
        return Image::decode(pvrtc(kTwoBppRgb, 16, 8, times(4, pvrtcBlock(modulation, 0x8000 | interpolated, 0xFFFF))));
    };
    const auto grey = [](const Image& image, std::initializer_list<std::pair<int, int>> texels) {
        std::vector<int> levels;
        for (const auto [x, y] : texels) levels.push_back(image.at(x, y).r);
        return levels;
    };

    // One bit a texel, lowest first: 0xF0 makes texels 4 to 7 of the first row white, and (12, 0)
    // repeats that in the next block.
    const auto direct = decoded(0xF0, false);
    ASSERT_TRUE(direct);
    EXPECT_THAT(grey(*direct, {{0, 0}, {3, 0}, {4, 0}, {7, 0}, {8, 0}, {12, 0}, {4, 1}}),
                testing::ElementsAre(0, 0, 255, 255, 0, 255, 0));

    // The stored texels of the first row are (0, 0), (2, 0), (4, 0) and (6, 0); the ones between take the mean
    // of their four neighbours, rounded, reaching into the next blocks.
    const auto allFour = decoded(0x9C, true);
    ASSERT_TRUE(allFour);
    EXPECT_THAT(grey(*allFour, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}),
                testing::ElementsAre(0, 63, 255, 95, 95, 63, 159, 31));

    // The first texel's low bit asks for two neighbours, and its high bit stands for both; the centre texel's
    // low bit picks across (clear) or above and below (set), and its high bit stands for both.
    const auto acrossOnly = decoded(0x200023, true);
    ASSERT_TRUE(acrossOnly);
    EXPECT_THAT(grey(*acrossOnly, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}}),
                testing::ElementsAre(255, 127, 0, 95, 159, 95, 0, 127));
    EXPECT_THAT(grey(*acrossOnly, {{4, 1}, {3, 2}, {4, 2}, {5, 2}}), testing::ElementsAre(0, 127, 255, 127));

    // Differs from the word before by bit 20 alone. Now (4, 1) averages weights 5 above and 8
    // below, (5 + 8 + 1) / 2 = 7 or 223, and (4, 3) does the same with the first row of the block
    // beneath.
    const auto downOnly = decoded(0x300023, true);
    ASSERT_TRUE(downOnly);
    EXPECT_THAT(grey(*downOnly, {{0, 0}, {1, 0}, {4, 1}, {4, 2}, {4, 3}, {3, 2}}),
                testing::ElementsAre(255, 0, 223, 255, 223, 0));
}

TEST(BlockPictures, PvrtcSmallPicturesArePaddedToTwoBlocksAndOddSidesRefused) {
    // Four blocks are needed even for a single texel, because the format's blending works on at
    // least two blocks each way.
    const std::string red = times(4, pvrtcBlock(0, 0xFC00, 0x8000));
    for (const auto [format, width, height] :
         {std::tuple{kFourBppRgba, 4, 4}, {kFourBppRgb, 1, 2}, {kTwoBppRgba, 8, 4}, {kTwoBppRgb, 1, 1}}) {
        SCOPED_TRACE(testing::Message() << format << ": " << width << "x" << height);
        const std::string file = pvrtc(format, width, height, red);
        EXPECT_EQ(Image::measure(file), Size(width, height));
        const auto image = Image::decode(file);
        ASSERT_TRUE(image);
        EXPECT_EQ(image->getWidth(), width);
        EXPECT_THAT(image->getPixels(), testing::Each(IsColor(Color(255, 0, 0))));
    }
    for (const auto [width, height] : {std::pair{12, 8}, {8, 6}, {3, 1}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        // Thirty-two blocks are more than any of these sizes needs, so the refusal comes from the
        // sides that are not powers of two and not from a lack of data.
        const std::string file = pvrtc(kFourBppRgba, width, height, times(8, red));
        EXPECT_FALSE(Image::decode(file));
        EXPECT_FALSE(Image::measure(file));
    }
}

TEST(BlockPictures, OlderPvrHeaderFormats) {
    struct Case {
        const char* name;
        std::string file;
        Color first, second;
    };
    // Modulation 0 shows colour A, whose stored alpha of 170 reveals whether the header's alpha
    // setting was honoured.
    const std::string translucent = times(4, pvrtcBlock(0, 0x5A3C, 0x21F8));
    // PVRTC counts as having alpha when the flag 0x8000 is set or the alpha mask is not zero; with
    // neither, the same blocks come out opaque. The flag leaves the low byte, and so the format
    // number, unchanged.
    const Case cases[] = {
        {"RGBA4444", legacyPvr(0x10, 2, 1, little(0x0F08, 2) + little(0xF00F, 2)), Color(0, 255, 0, 136),
         Color(255, 0, 0, 255)},
        {"RGBA5551", legacyPvr(0x11, 2, 1, little(0x003F, 2) + little(0x003E, 2)), Color(0, 0, 255, 255),
         Color(0, 0, 255, 0)},
        {"RGBA8888", legacyPvr(0x12, 2, 1, std::string("\x10\x20\x30\x40\xff\x00\x80\x01"sv)), Color(16, 32, 48, 64),
         Color(255, 0, 128, 1)},
        {"RGB565", legacyPvr(0x13, 2, 1, little(0xF800, 2) + little(0x07FF, 2)), Color(255, 0, 0), Color(0, 255, 255)},
        {"RGB888", legacyPvr(0x15, 2, 1, std::string("\x10\x20\x30\xff\x00\x80"sv)), Color(16, 32, 48),
         Color(255, 0, 128)},
        {"I8", legacyPvr(0x16, 2, 1, "\x40\xff"), Color(64, 64, 64), Color(255, 255, 255)},
        {"AI88", legacyPvr(0x17, 2, 1, std::string("\x40\x80\xff\x00"sv)), Color(64, 64, 64, 128),
         Color(255, 255, 255, 0)},
        {"BGRA8888", legacyPvr(0x1A, 2, 1, std::string("\x10\x20\x30\x40\xff\x00\x80\x01"sv)), Color(48, 32, 16, 64),
         Color(128, 0, 255, 1)},
        {"A8", legacyPvr(0x1B, 2, 1, "\x40\xff"), Color(0, 0, 0, 64), Color(0, 0, 0, 255)},
        {"PVRTC 4 bpp with the alpha flag", legacyPvr(0x8019, 8, 8, translucent), Color(173, 49, 222, 170),
         Color(173, 49, 222, 170)},
        {"PVRTC 4 bpp with an alpha mask", legacyPvr(0x19, 8, 8, translucent, 1), Color(173, 49, 222, 170),
         Color(173, 49, 222, 170)},
        {"PVRTC 4 bpp without alpha", legacyPvr(0x19, 8, 8, translucent), Color(173, 49, 222), Color(173, 49, 222)},
        {"PVRTC 2 bpp without alpha", legacyPvr(0x18, 16, 8, translucent), Color(173, 49, 222), Color(173, 49, 222)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto image = Image::decode(c.file);
        ASSERT_TRUE(image);
        EXPECT_EQ(Image::measure(c.file), Size(image->getWidth(), image->getHeight()));
        EXPECT_THAT(row(*image, 0, 2), colorsAre(c.first, c.second));
    }
}

TEST(BlockPictures, ComeOutOfATextureArchiveToo) {
    // All three pictures decode to solid blue, so one expectation serves them all.
    const std::string files[] = {dds("DXT1", 4, 4, colourBlock(0x001F, 0x001F, {})),
                                 legacyPvr(0x19, 8, 8, times(4, pvrtcBlock(0xFFFFFFFF, 0x8000, 0x801F))),
                                 pvrtc(kTwoBppRgba, 16, 8, times(4, pvrtcBlock(0xFFFFFFFF, 0x8000, 0x801F)))};
    for (const std::string& file : files) {
        std::string packed(compressBound(file.size()), '\0');
        // compress reads this as the room available and overwrites it with the length written, so
        // the buffer is cut to that length before use.
        uLongf packedSize = packed.size();
        ASSERT_EQ(compress(reinterpret_cast<Bytef*>(packed.data()), &packedSize,
                           reinterpret_cast<const Bytef*>(file.data()), file.size()),
                  Z_OK);
        const auto image = Image::decode("TLZ0" + packed.substr(0, packedSize));
        ASSERT_TRUE(image);
        EXPECT_THAT(image->getPixels(), testing::Each(IsColor(Color(0, 0, 255))));
    }
}

TEST(BlockPictures, TruncatedOrInconsistentFilesAnswerNothing) {
    // The data lengths are exact, so losing the last byte already leaves too little: two ETC1
    // blocks make 16 bytes, 2 by 2 texels of RGB565 make 8, and 16 by 16 at 2 bpp takes eight
    // blocks or 64. The filler's texel values do not matter.
    const std::string etc = pkm(8, 4, std::string(16, '\x5a'));
    const std::string dxt1 = dds("DXT1", 8, 8, std::string(32, '\x5a'));
    const std::string dxt5 = dds("DXT5", 4, 4, std::string(16, '\x5a'));
    const std::string atci = dds("ATCI", 4, 4, std::string(16, '\x5a'));
    const std::string plain = pvr("rgba", {8, 8, 8, 8}, 2, 2, std::string(16, '\x5a'));
    const std::string fourBpp = pvrtc(kFourBppRgba, 8, 8, std::string(32, '\x5a'));
    const std::string twoBpp = pvrtc(kTwoBppRgb, 16, 8, std::string(32, '\xa5'));
    const std::string olderPlain = legacyPvr(0x13, 2, 2, std::string(8, '\x5a'));
    const std::string olderPvrtc = legacyPvr(0x18, 16, 16, std::string(64, '\x5a'));

    // Every cut of a sound file stops short; each is copied to a buffer of its own length so that a read past
    // its end is caught.
    for (const std::string* file : {&etc, &dxt1, &dxt5, &atci, &plain, &fourBpp, &twoBpp, &olderPlain, &olderPvrtc}) {
        // The whole file has to decode first, or the refusals below would prove nothing about the
        // cuts.
        ASSERT_TRUE(Image::decode(*file)) << file->substr(0, 4);
        for (std::size_t length = 0; length < file->size(); ++length) {
            const auto cut = std::make_unique<char[]>(length + 1);
            std::memcpy(cut.get(), file->data(), length);
            const std::string_view bytes(cut.get(), length);
            EXPECT_FALSE(Image::decode(bytes)) << file->substr(0, 4) << " cut at " << length;
        }
    }

    // Replaces as many bytes as it inserts, so the file's length and its other fields stay as they
    // were and a refusal can be put down to the one field. The file is taken by value, so the
    // original remains usable for the next case.
    const auto edited = [](std::string file, std::size_t at, std::string_view with) {
        file.replace(at, with.size(), with);
        return file;
    };
    struct Case {
        const char* name;
        std::string file;
    };
    // Several values would pass if sizes were computed in 32 bits. A DDS width of 0x40000000 needs
    // 2^28 x 2 blocks of 8 bytes, or 2^32, which wraps to 0; metadata of 0xFFFFFFF0 after a
    // 52-byte header wraps to 36. The format 0x100000003 has a valid number in its low half, so
    // both halves must be looked at.
    const Case cases[] = {
        {"PKM of a later version", edited(etc, 4, "20")},
        {"PKM of another type", edited(etc, 6, "\0\1"sv)},
        {"PKM padded size off", edited(etc, 8, "\0\x0c"sv)},
        {"PKM zero width", edited(etc, 12, "\0\0"sv)},
        {"DDS header size", edited(dxt1, 4, little(123, 4))},
        {"DDS pixel format size", edited(dxt1, 76, little(31, 4))},
        {"DDS without a FourCC", edited(dxt1, 80, little(0x40, 4))},
        {"DDS extended header", edited(dxt1, 84, "DX10")},
        {"DDS zero height", edited(dxt1, 12, little(0, 4))},
        {"DDS huge width", edited(dxt1, 16, little(0x40000000, 4))},
        {"PVR zero width", edited(plain, 28, little(0, 4))},
        {"PVR huge height", edited(plain, 24, little(0xFFFFFFFF, 4))},
        {"PVR metadata past the end", edited(plain, 48, little(0xFFFFFFF0, 4))},
        {"PVR no surfaces", edited(plain, 36, little(0, 4))},
        {"PVR of ETC1 blocks", edited(plain, 8, little(6, 8))},
        {"PVR compressed format with a high half", edited(plain, 8, little(0x100000003, 8))},
        {"PVRTC width not a power of two", edited(fourBpp, 28, little(24, 4))},
        {"PVRTC zero height", edited(twoBpp, 24, little(0, 4))},
        {"PVRTC larger than its blocks", edited(fourBpp, 24, little(16, 4))},
        {"older PVR header length", edited(olderPlain, 0, little(44, 4))},
        {"older PVR RGB555", edited(olderPlain, 16, little(0x14, 4))},
        {"older PVR unknown format", edited(olderPlain, 16, little(0x42, 4))},
        {"older PVR data length short", edited(olderPlain, 20, little(7, 4))},
        {"older PVR zero width", edited(olderPlain, 8, little(0, 4))},
        {"older PVR huge height", edited(olderPlain, 4, little(0x10000, 4))},
        {"older PVRTC height not a power of two", edited(olderPvrtc, 4, little(12, 4))},
        {"older PVR without its mark", edited(olderPvrtc, 44, "PVR?")},
        {"PVR wide channels", edited(plain, 12, "\x10\x10\x10\x10")},
        {"PVR unknown channel", edited(plain, 8, "rgbx")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(Image::decode(c.file));
        // measure has to refuse what decode refuses, so that no size is reported for a picture
        // that cannot be loaded.
        EXPECT_FALSE(Image::measure(c.file));
    }
}
