#include "engine/render/Image.h"

#include <SDL_image.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <iterator>
#include <memory>
#include <utility>

#include "engine/render/BlockPictures.h"

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr auto kPngMark = "\x89PNG\r\n\x1a\n"sv;
constexpr auto kGzipMark = "\x1f\x8b"sv;
constexpr auto kArchiveMark = "TLZ0"sv;
constexpr auto kEncryptedArchiveMark = "TLZ1"sv;
using Loader = SDL_Surface* (*)(SDL_RWops*);

/// Each format goes to its own reader. The media library's own guess would read other formats as well, some of them
/// from anywhere in the bytes: a WebP mark in front of an SVG text would reach its SVG reader.
constexpr std::pair<std::string_view, Loader> kFormats[] = {{kPngMark, IMG_LoadPNG_RW},
                                                            {"\xff\xd8\xff"sv, IMG_LoadJPG_RW},
                                                            {"II*\0"sv, IMG_LoadTIF_RW},
                                                            {"MM\0*"sv, IMG_LoadTIF_RW},
                                                            {"RIFF"sv, IMG_LoadWEBP_RW}};

/// Pictures also come from the web, so what they may unpack to is bounded.
constexpr std::size_t kMaxUnpackedBytes = 64 << 20;
constexpr std::uint32_t kMaxSide = 8192;

Image::ArchiveKey archiveKey{};

/// Takes a zlib or a gzip stream; empty when it is broken.
std::string unpack(std::string_view packed) {
    constexpr int kEitherHeader = MAX_WBITS + 32;
    z_stream stream{};
    if (inflateInit2(&stream, kEitherHeader) != Z_OK) return {};
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    stream.avail_in = static_cast<uInt>(packed.size());

    std::string bytes;
    int status = Z_OK;
    while (status == Z_OK && bytes.size() < kMaxUnpackedBytes) {
        char chunk[1 << 14];
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk, sizeof chunk - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END ? bytes : std::string();
}

std::string decrypt(std::string_view encrypted) {
    std::string bytes(encrypted);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<char>(archiveKey[i / 4 % 4] >> (i % 4 * 8));
    return bytes;
}

bool isWrapped(std::string_view bytes) {
    return bytes.starts_with(kGzipMark) || bytes.starts_with(kArchiveMark) || bytes.starts_with(kEncryptedArchiveMark);
}

/// Only for wrapped bytes: a bare file is read where it lies, not copied.
std::string unwrap(std::string_view bytes) {
    if (bytes.starts_with(kGzipMark)) return unpack(bytes);
    if (bytes.starts_with(kArchiveMark)) return unpack(bytes.substr(kArchiveMark.size()));
    return unpack(decrypt(bytes.substr(kEncryptedArchiveMark.size())));
}

std::optional<Size> pngSize(std::string_view png) {
    constexpr std::size_t kWidthAt = 16, kHeightAt = 20;
    if (png.size() < kHeightAt + 4) return std::nullopt;
    const auto bigEndian = [png](std::size_t at) {
        std::uint32_t number = 0;
        for (const unsigned char byte : png.substr(at, 4)) number = number << 8 | byte;
        return number;
    };
    const std::uint32_t width = bigEndian(kWidthAt), height = bigEndian(kHeightAt);
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide) return std::nullopt;
    return Size(width, height);
}

/// What the PNG reader reads from, and what it has handed.
struct BandSource {
    std::string_view bytes;
    std::size_t at = 0;
    bool handed = false;
};

void readBytes(png_structp reader, png_bytep into, png_size_t length) {
    auto* source = static_cast<BandSource*>(png_get_io_ptr(reader));
    if (source->bytes.size() - source->at < length) png_error(reader, "the file ends early");
    std::memcpy(into, source->bytes.data() + source->at, length);
    source->at += length;
}

/// The reader's errors jump back to its `setjmp`, so nothing here has a destructor that the jump could skip but what
/// the caller owns.
Image::Bands readBands(png_structp reader, png_infop info, BandSource& source, Image& band, int bandRows,
                       const std::function<void(Image&, int, Size)>& take) {
    if (setjmp(png_jmpbuf(reader))) return source.handed ? Image::Bands::Broken : Image::Bands::Unsupported;
    png_set_read_fn(reader, &source, readBytes);
    png_read_info(reader, info);
    const png_uint_32 width = png_get_image_width(reader, info), height = png_get_image_height(reader, info);
    if (std::min(width, height) == 0 || std::max(width, height) > kMaxSide ||
        png_get_interlace_type(reader, info) != PNG_INTERLACE_NONE)
        return Image::Bands::Unsupported;
    // Every layout comes out as 8 bits each of red, green, blue and alpha, as the media library's reading gives.
    png_set_expand(reader);
    png_set_strip_16(reader);
    png_set_gray_to_rgb(reader);
    png_set_filler(reader, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(reader, info);
    if (png_get_rowbytes(reader, info) != width * sizeof(Color)) return Image::Bands::Unsupported;

    for (png_uint_32 top = 0; top < height; top += bandRows) {
        const int rows = static_cast<int>(std::min<png_uint_32>(bandRows, height - top));
        if (band.getWidth() != static_cast<int>(width) || band.getHeight() != rows)
            band = Image(static_cast<int>(width), rows);
        for (int row = 0; row < rows; ++row)
            png_read_row(reader, reinterpret_cast<png_bytep>(&band.at(0, row)), nullptr);
        source.handed = true;
        take(band, static_cast<int>(top), Size(width, height));
    }
    return Image::Bands::Read;
}

}  // namespace

Image::Bands Image::decodeInBands(std::string_view wrapped, int bandRows,
                                  const std::function<void(Image& band, int top, Size whole)>& take) {
    const std::string unwrapped = isWrapped(wrapped) ? unwrap(wrapped) : std::string();
    BandSource source{.bytes = isWrapped(wrapped) ? std::string_view(unwrapped) : wrapped};
    if (!source.bytes.starts_with(kPngMark) || bandRows <= 0) return Bands::Unsupported;
    png_structp reader = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = reader ? png_create_info_struct(reader) : nullptr;
    if (!info) {
        png_destroy_read_struct(&reader, nullptr, nullptr);
        return Bands::Unsupported;
    }
    Image band;
    const Bands read = readBands(reader, info, source, band, bandRows, take);
    png_destroy_read_struct(&reader, &info, nullptr);
    return read;
}

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decode(std::string_view wrapped) {
    const std::string unwrapped = isWrapped(wrapped) ? unwrap(wrapped) : std::string();
    const std::string_view bytes = isWrapped(wrapped) ? std::string_view(unwrapped) : wrapped;
    if (blocks::isBlockPicture(bytes)) return blocks::decode(bytes);
    const auto format =
        std::ranges::find_if(kFormats, [&](const auto& entry) { return bytes.starts_with(entry.first); });
    if (format == std::end(kFormats)) return std::nullopt;
    if (bytes.starts_with(kPngMark) && !pngSize(bytes)) return std::nullopt;

    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface rgba(source ? format->second(source) : nullptr, SDL_FreeSurface);
    if (source) SDL_RWclose(source);
    if (!rgba) return std::nullopt;
    // Each copy of the pixels goes as soon as the next is made, so that a large picture is never held three times
    // over: the reader's, the converted one and the image's.
    if (rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!rgba) return std::nullopt;
    }

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Color));
    return image;
}

std::optional<Size> Image::measure(std::string_view bytes) {
    if (bytes.starts_with(kPngMark)) return pngSize(bytes);
    if (blocks::isBlockPicture(bytes)) return blocks::measure(bytes);
    const std::optional<Image> image = decode(bytes);
    return image ? std::optional(Size(image->width_, image->height_)) : std::nullopt;
}

void Image::setArchiveKey(const ArchiveKey& key) { archiveKey = key; }

bool Image::savePng(const std::string& path) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels_.data()), width_, height_, 32,
                                                             width_ * sizeof(Color), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace engine
