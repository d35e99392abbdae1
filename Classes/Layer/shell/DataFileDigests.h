#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Value.h"

/// The digests of the data files that the title checks, made by a few workers while the engine thread opens the save,
/// so that the title's entrance reads again only the files that changed after their workers read them.
namespace data_file_digests {

/// The list of the data files, with the digest that each must have.
inline constexpr char kDigestList[] = "cabcAtrribute.plist";

/// What a worker found of one file, as it stood when read.
struct Digested {
    bool empty = false;
    bool scrambled = false;
    std::string digest;  ///< empty for an empty file
};

/// Reads the list of data files and starts the workers, each on every few of its files, which it looks for in the
/// search paths given: those that the title will stand on. Once, from the launch; engine thread.
void start(const std::vector<std::string>& searchPaths);
/// The list of data files as `start` read it, while this full path leads to the file that it read, unchanged since.
/// Engine thread.
std::optional<engine::Value> listUnchanged(const std::string& path);
/// Waits for the workers, then answers what they found of the file at this full path, if it has not changed since.
/// Engine thread.
std::optional<Digested> unchanged(const std::string& path);

}  // namespace data_file_digests
