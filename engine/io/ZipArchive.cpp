/*
 * Reads entries of a zip archive by name. The constructor finds the end record, follows it to the
 * directory and fills `entries_`; `read` then goes from an entry to its file header, unpacks the
 * bytes behind it and checks them. A file without a size or an end record leaves no entries, so
 * each lookup misses. No file stays open in between: `bytesAt` opens it anew and clamps to the
 * size noted at construction.
 */
#include "engine/io/ZipArchive.h"

#include <zlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kEndRecordMark = "PK\5\6";
constexpr std::string_view kEntryRecordMark = "PK\1\2";
// The sizes count only the fixed part of each record; names, extra fields and comments follow it.
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kLongestComment = 65535;
constexpr std::size_t kEntryRecordSize = 46;
constexpr std::size_t kFileHeaderSize = 30;

/// Little-endian; bytes beyond the end count as 0.
std::uint32_t field(std::string_view record, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width && offset + i < record.size(); ++i) {
        // The unsigned cast keeps a byte above 127 from spreading its sign over the higher bits.
        // The bytes 0x34 0x12 give 0x1234.
        value |= std::uint32_t{static_cast<unsigned char>(record[offset + i])} << 8 * i;
    }
    return value;
}

/// Grows with what the stream really gives, so that a damaged directory cannot make it ask for gigabytes.
std::string inflated(std::string packed, std::uint32_t size) {
    constexpr std::size_t kChunk = 64 * 1024;
    std::string bytes;
    z_stream stream{.next_in = reinterpret_cast<Bytef*>(packed.data()), .avail_in = static_cast<uInt>(packed.size())};
    // Negative window bits mean raw deflate data, since a zip entry carries no zlib header.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return bytes;
    // Ends with the stream, at an error or at the declared size. For 150000 bytes the rounds offer
    // 65536, 65536 and 18928.
    for (int result = Z_OK; result == Z_OK && bytes.size() < size;) {
        const std::size_t done = bytes.size();
        bytes.resize(done + std::min<std::size_t>(kChunk, size - done));
        stream.next_out = reinterpret_cast<Bytef*>(bytes.data() + done);
        stream.avail_out = static_cast<uInt>(bytes.size() - done);
        result = inflate(&stream, Z_NO_FLUSH);
        // Cuts off what was not filled, so that the length again counts only real output.
        bytes.resize(bytes.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return bytes;
}

}  // namespace

ZipArchive::ZipArchive(std::string path) : path_(std::move(path)) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path_, error);
    if (error) return;
    fileSize_ = size;

    // The end record starts at most 65557 bytes before the end. A file of 100000 bytes is read
    // from 34443, a shorter one than that reach from 0.
    const std::string tail = bytesAt(size - std::min(size, kEndRecordSize + kLongestComment), size);
    const std::size_t end = tail.rfind(kEndRecordMark);
    if (end == std::string::npos) return;

    const std::string directory = bytesAt(field(tail, end + 16, 4), field(tail, end + 12, 4));
    for (std::string_view record = directory;
         record.size() >= kEntryRecordSize && record.starts_with(kEntryRecordMark);) {
        const std::size_t nameLength = field(record, 28, 2);
        entries_.emplace(record.substr(kEntryRecordSize, nameLength), Entry{.method = field(record, 10, 2),
                                                                            .checksum = field(record, 16, 4),
                                                                            .packedSize = field(record, 20, 4),
                                                                            .size = field(record, 24, 4),
                                                                            .headerOffset = field(record, 42, 4)});
        // A 9-byte name without extra field or comment makes 46 + 9 = 55 bytes to the next record.
        const std::size_t length = kEntryRecordSize + nameLength + field(record, 30, 2) + field(record, 32, 2);
        // Damaged lengths may point past the directory, and a view must not be cut by more than it
        // holds.
        record.remove_prefix(std::min(length, record.size()));
    }
}

std::optional<std::string> ZipArchive::read(const std::string& name) const {
    const auto found = entries_.find(name);
    if (found == entries_.end()) return std::nullopt;
    const Entry& entry = found->second;

    const std::string header = bytesAt(entry.headerOffset, kFileHeaderSize);
    // The file header has its own name and extra lengths, which may differ from the directory's.
    // At offset 100, with 9 and 4, the data starts at 143.
    const std::size_t start = entry.headerOffset + kFileHeaderSize + field(header, 26, 2) + field(header, 28, 2);
    std::string bytes = bytesAt(start, entry.packedSize);
    // Bytes of other methods are kept as they are and must pass the same two checks.
    if (entry.method == Z_DEFLATED) bytes = inflated(std::move(bytes), entry.size);

    if (bytes.size() != entry.size) return std::nullopt;
    if (crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()) != entry.checksum) return std::nullopt;
    return bytes;
}

std::string ZipArchive::bytesAt(std::size_t offset, std::size_t length) const {
    // The inner minimum keeps the subtraction from wrapping. Of 100 bytes, offset 90 with length
    // 30 gives 10, and offset 120 gives none.
    std::string bytes(std::min(length, fileSize_ - std::min(offset, fileSize_)), '\0');
    std::ifstream file(path_, std::ios::binary);
    file.seekg(static_cast<std::streamoff>(offset)).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

}  // namespace engine
