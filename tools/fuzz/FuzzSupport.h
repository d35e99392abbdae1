#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// What the fuzz targets share: seeds of their own, the sample build's files, and a scratch folder.
namespace fuzz {

using Seeds = std::vector<std::string>;

/// The first argument that is not an option names the corpus folder. While it is missing or empty it is filled
/// with `seeds`, so that a run starts from inputs that read.
void plantSeeds(int argc, char** argv, const Seeds& seeds);

/// Sends the engine's log lines nowhere: a reader complains of every broken input, and the fuzzer's own report is
/// what matters.
void quietLogs();

/// The `count` smallest files of the sample build whose names end with `suffix`.
Seeds sampleFiles(std::string_view suffix, std::size_t count);

/// The sample build's folder, whose tables and pictures some readers look up.
std::string sampleAssets();

/// A folder of this process's own, emptied at exit.
const std::string& scratchFolder();

/// Writes the bytes to a file of the scratch folder and answers its path.
std::string scratchFile(std::string_view name, std::string_view bytes);

/// The fuzzer's bytes as text.
inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// Takes bytes from the front of an input: numbers first, then what remains.
class Input {
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}
    std::uint32_t number(int width);
    std::string_view take(std::size_t n);
    std::string_view rest() { return take(bytes_.size()); }
    bool empty() const { return bytes_.empty(); }

private:
    std::string_view bytes_;
};

}  // namespace fuzz
