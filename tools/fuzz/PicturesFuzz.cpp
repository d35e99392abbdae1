// The picture loader on any bytes: the texture containers, the gzip and archive wrappers, and the marks that send a
// file on to the media library.
#include <zlib.h>

#include <cstring>

#include "engine/render/Image.h"
#include "tools/fuzz/FuzzSupport.h"

namespace {

// Low byte first: 0x0102 at width 2 is stored as 02 01. The string must already reach to at +
// width, as nothing here makes it grow.
void putLittle(std::string& bytes, std::size_t at, std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (i * 8));
}

// High byte first, the reverse of putLittle: 0x0102 at width 2 is stored as 01 02.
void putBig(std::string& bytes, std::size_t at, std::uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> ((width - 1 - i) * 8));
}

// The header holds the size twice, first rounded up to whole blocks of 4 by 4 and then as it is.
// For 6 by 3 that is 8 by 4 and then 6 by 3, followed by 2 blocks of 8 bytes.
std::string pkm(int width, int height) {
    std::string bytes = std::string("PKM 10") + std::string(10, '\0');
    putBig(bytes, 8, (width + 3) / 4 * 4, 2);
    putBig(bytes, 10, (height + 3) / 4 * 4, 2);
    putBig(bytes, 12, width, 2);
    putBig(bytes, 14, height, 2);
    return bytes + std::string((width + 3) / 4 * ((height + 3) / 4) * 8, '\x5a');
}

// The mark and the 124 bytes after it put the blocks at offset 128. A picture of 5 by 7 with
// 16-byte blocks takes 2 by 2 of them, 64 bytes. fourCc must have four characters, hence the space
// that fills up "ATC ".
std::string dds(const char* fourCc, int width, int height, int blockBytes) {
    std::string bytes = "DDS " + std::string(124, '\0');
    putLittle(bytes, 4, 124, 4);
    putLittle(bytes, 12, height, 4);
    putLittle(bytes, 16, width, 4);
    putLittle(bytes, 28, 1, 4);
    putLittle(bytes, 76, 32, 4);
    putLittle(bytes, 80, 0x4, 4);
    std::memcpy(bytes.data() + 84, fourCc, 4);
    return bytes + std::string((width + 3) / 4 * ((height + 3) / 4) * blockBytes, '\xa5');
}

// The 4 written at offset 48 is the length of "meta", so the pixels begin at 56 and a reader has
// to step over the metadata to find them.
std::string pvr(std::uint64_t format, int width, int height, std::size_t pixelBytes) {
    std::string bytes(52, '\0');
    std::memcpy(bytes.data(), "PVR\x03", 4);
    putLittle(bytes, 8, format, 8);
    putLittle(bytes, 24, height, 4);
    putLittle(bytes, 28, width, 4);
    for (const std::size_t at : {32, 36, 40, 44}) putLittle(bytes, at, 1, 4);
    putLittle(bytes, 48, 4, 4);
    return bytes + "meta" + std::string(pixelBytes, '\x3c');
}

// The older layout opens with its own header length, 52, and carries its mark near the end, at
// offset 44. The data length in the header and the bytes appended come from the same argument, so
// they agree.
std::string legacyPvr(std::uint32_t flags, int width, int height, std::size_t dataBytes) {
    std::string bytes(52, '\0');
    putLittle(bytes, 0, 52, 4);
    putLittle(bytes, 4, height, 4);
    putLittle(bytes, 8, width, 4);
    putLittle(bytes, 16, flags, 4);
    putLittle(bytes, 20, dataBytes, 4);
    std::memcpy(bytes.data() + 44, "PVR!", 4);
    putLittle(bytes, 48, 1, 4);
    return bytes + std::string(dataBytes, '\x77');
}

std::string gzipped(const std::string& bytes) {
    // compressBound reckons with the smaller zlib wrapper. The 32 bytes on top leave room for the
    // gzip one, so that a single deflate call can finish the stream.
    std::string packed(compressBound(bytes.size()) + 32, '\0');
    z_stream stream{};
    // Adding 16 to the window bits asks zlib for a gzip header and trailer in place of its own.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, MAX_WBITS + 16, 8, Z_DEFAULT_STRATEGY);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(packed.data());
    stream.avail_out = static_cast<uInt>(packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

fuzz::Seeds seeds() {
    // Sizes such as 6 by 3 and 5 by 7 are no multiples of four, which takes the decoders through
    // blocks that reach past the picture's edge.
    fuzz::Seeds seeds = {pkm(8, 4),
                         pkm(6, 3),
                         dds("DXT1", 8, 8, 8),
                         dds("DXT3", 4, 4, 16),
                         dds("DXT5", 5, 7, 16),
                         dds("ATC ", 4, 4, 8),
                         dds("ATCA", 4, 8, 16),
                         dds("ATCI", 8, 4, 16),
                         pvr(0x0808080861626772ull, 2, 2, 16),
                         pvr(0x0005060500626772ull, 3, 2, 12),
                         pvr(0, 8, 8, 32),
                         pvr(1, 16, 8, 32),
                         pvr(2, 8, 8, 32),
                         pvr(3, 4, 4, 32),
                         legacyPvr(0x12, 2, 2, 16),
                         legacyPvr(0x8013, 2, 2, 8),
                         legacyPvr(0x19, 8, 8, 32),
                         legacyPvr(0x18, 16, 8, 32)};
    const std::string wrapped = gzipped(pkm(4, 4));
    seeds.push_back(wrapped);
    seeds.push_back("TLZ0" + wrapped);
    seeds.push_back("TLZ1" + wrapped);
    // Without sample files this adds nothing, and the pictures built above still make a usable
    // corpus.
    for (std::string& file : fuzz::sampleFiles(".png", 4)) seeds.push_back(std::move(file));
    return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The key is set once, before the first input, so that the same bytes decode the same way
    // throughout the process.
    engine::Image::setArchiveKey({0x01234567, 0x89abcdef, 0, 0xffffffff});
    // The media library keeps its error text in storage it makes on first use, which is no leak of an input's.
    (void)engine::Image::decode("RIFF");
    fuzz::plantSeeds(*argc, *argv, seeds());
    return 0;
}

// Bytes that are no picture may be refused. What does decode must have positive sides and exactly
// one pixel for each place, and a trap makes the fuzzer keep the input that broke this.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::textOf(data, size);
    const std::optional<engine::Size> measured = engine::Image::measure(bytes);
    const std::optional<engine::Image> image = engine::Image::decode(bytes);
    if (image) {
        // Widening before the multiplication keeps the product of two large sides from overflowing
        // an int.
        const std::size_t texels = static_cast<std::size_t>(image->getWidth()) * image->getHeight();
        if (image->getWidth() <= 0 || image->getHeight() <= 0 || image->getPixels().size() != texels) __builtin_trap();
        // A header that measures must agree with the picture it decodes to.
        if (measured && (measured->width != image->getWidth() || measured->height != image->getHeight()))
            __builtin_trap();
    }
    return 0;
}
