#include "engine/render/BlockPictures.h"

namespace engine::blocks {
namespace {

using namespace std::string_view_literals;

struct Container {
    std::string_view mark;
    std::optional<Size> (*measure)(std::string_view);
    std::optional<Image> (*decode)(std::string_view);
};

constexpr Container kContainers[] = {
    {"PKM "sv, measurePkm, decodePkm},
    {"DDS "sv, measureDds, decodeDds},
    {"PVR\x03"sv, measurePvr, decodePvr},
};

const Container* containerOf(std::string_view bytes) {
    for (const Container& container : kContainers)
        if (bytes.starts_with(container.mark)) return &container;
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
