/*
 * Finds which container a picture is in by its mark, then passes the whole bytes on to that
 * container's own reader. The three public functions share one lookup, so they agree on what is
 * known. A match vouches for the mark alone: the reader may still answer empty.
 */
#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace std::string_view_literals;

/// A container is known by a mark, at the start of the file or a little way in.
struct Container {
    std::string_view mark;
    std::size_t markAt;
    std::optional<Size> (*measure)(std::string_view);
    std::optional<Image> (*decode)(std::string_view);
};

constexpr Container kContainers[] = {
    {"PKM "sv, 0, measurePkm, decodePkm},
    {"DDS "sv, 0, measureDds, decodeDds},
    {"PVR\x03"sv, 0, measurePvr, decodePvr},
    {"PVR!"sv, 44, measurePvr, decodePvr},
};

const Container* containerOf(std::string_view bytes) {
    // The size is checked first because `substr` throws when it starts past the end, as a 10-byte
    // input would for the mark at 44.
    for (const Container& container : kContainers)
        if (bytes.size() >= container.markAt && bytes.substr(container.markAt).starts_with(container.mark))
            return &container;
    return nullptr;
}

}  // namespace

bool isBlockPicture(std::string_view bytes) { return containerOf(bytes) != nullptr; }

std::optional<Size> measure(std::string_view bytes) {
    const Container* container = containerOf(bytes);
    return container ? container->measure(bytes) : std::nullopt;
}

std::optional<Image> decode(std::string_view bytes) {
    const Container* container = containerOf(bytes);
    return container ? container->decode(bytes) : std::nullopt;
}

}  // namespace engine::blocks
