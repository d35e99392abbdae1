#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

/// Reads the stored and the deflated files of a zip archive. A missing or broken archive holds nothing.
class ZipArchive {
public:
    ZipArchive() = default;
    explicit ZipArchive(std::string path);

    bool has(const std::string& name) const { return entries_.contains(name); }
    std::optional<std::string> read(const std::string& name) const;

private:
    struct Entry {
        std::uint32_t method, checksum, packedSize, size, headerOffset;
    };

    std::string bytesAt(std::size_t offset, std::size_t length) const;

    std::string path_;
    std::size_t fileSize_ = 0;
    std::map<std::string, Entry> entries_;
};

}  // namespace engine
