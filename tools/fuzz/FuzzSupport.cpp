/*
 * Prepares a fuzz run and cuts up its inputs. Sample files found under sampleAssets can serve as
 * seeds, which plantSeeds writes out before fuzzing starts. scratchFile turns bytes into a real
 * file for readers that want a path, inside the one folder that scratchFolder makes on first use.
 * Input::number reads through Input::take, so numbers and text come off the same shrinking view in
 * the order they are asked for.
 */
#include "tools/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace fuzz {

void plantSeeds(int argc, char** argv, const Seeds& seeds) {
    const auto corpus = std::find_if(argv + 1, argv + argc, [](const char* arg) { return arg[0] != '-'; });
    if (corpus == argv + argc) return;
    const fs::path folder(*corpus);
    std::error_code error;
    // One entry of any kind is enough to leave the folder alone, so a corpus that has grown is
    // never mixed with seeds again.
    if (fs::exists(folder, error) && !fs::is_empty(folder, error)) return;
    fs::create_directories(folder, error);
    for (std::size_t i = 0; i < seeds.size(); ++i)
        std::ofstream(folder / ("seed-" + std::to_string(i)), std::ios::binary) << seeds[i];
}

void quietLogs() {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
}

std::string sampleAssets() {
    const char* chosen = std::getenv("TOLM_FUZZ_ASSETS");
    return chosen ? chosen : TOLM_SAMPLE_ASSETS;
}

Seeds sampleFiles(std::string_view suffix, std::size_t count) {
    std::vector<fs::path> paths;
    std::error_code error;
    // A folder that cannot be opened gives an empty range through the error code, and so no
    // samples.
    for (const auto& entry : fs::recursive_directory_iterator(sampleAssets(), error))
        if (entry.is_regular_file() && entry.path().string().ends_with(suffix)) paths.push_back(entry.path());
    // The smallest, which the fuzzer gets through quickest.
    std::ranges::sort(paths, {}, [](const fs::path& path) {
        std::error_code error;
        // Files of equal size are ordered by path, so the same ones are picked on each run
        // whatever order the folder lists them in.
        return std::pair(fs::file_size(path, error), path);
    });
    Seeds seeds;
    for (std::size_t i = 0; i < paths.size() && seeds.size() < count; ++i) {
        std::ifstream file(paths[i], std::ios::binary);
        seeds.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    return seeds;
}

const std::string& scratchFolder() {
    // Never destroyed, so that it outlives the clean-up at exit.
    static const std::string& folder = *new std::string([] {
        const fs::path path = fs::temp_directory_path() / ("tolm-fuzz-" + std::to_string(getpid()));
        fs::create_directories(path);
        std::atexit([] {
            std::error_code error;
            fs::remove_all(scratchFolder(), error);
        });
        return path.string() + "/";
    }());
    return folder;
}

// The stream is a temporary that closes at the end of its statement, so the bytes are in the file
// before a reader gets the path. A later call with the same name replaces the contents.
std::string scratchFile(std::string_view name, std::string_view bytes) {
    const std::string path = scratchFolder() + std::string(name);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

// The first byte is the highest: 01 02 at width 2 gives 258. An input that runs short gives a
// number from the bytes it has, and an empty one gives 0.
std::uint32_t Input::number(int width) {
    std::uint32_t value = 0;
    for (const unsigned char byte : take(width)) value = value << 8 | byte;
    return value;
}

// substr cuts n down to what is left, and the prefix is removed by that shortened size, since
// removing more than the view holds is undefined. The result points into the caller's bytes, which
// must outlive it.
std::string_view Input::take(std::size_t n) {
    const std::string_view front = bytes_.substr(0, n);
    bytes_.remove_prefix(front.size());
    return front;
}

}  // namespace fuzz
