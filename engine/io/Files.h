#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"

/// Assets by name through ordered search paths, and the folder where the game may write.
namespace engine::files {

/// Relative search paths start here. Setting it leaves the root as the only search path.
void setAssetRoot(std::string folder);
void setSearchPaths(std::vector<std::string> folders);
const std::vector<std::string>& getSearchPaths();
/// A zip archive that `exists` and `read` fall back on.
void setExpansionArchive(const std::string& path);

void setWritablePath(std::string folder);
/// Ends with a separator.
const std::string& getWritablePath();

/// Empty when no search path holds the file. An absolute name stands for itself. Quiet.
std::string fullPath(const std::string& name);
bool exists(const std::string& name);
/// The folders in which `fullPath` would look for a name under these search paths, in their order.
std::vector<std::string> lookupFolders(const std::vector<std::string>& searchPaths);
/// `fullPath` through folders from `lookupFolders`. It reads no state of the engine's, so any thread may call it.
std::string fullPathIn(const std::vector<std::string>& folders, const std::string& name);
std::optional<std::string> read(const std::string& name);
/// What a written file survives.
enum class Durability { Kill, PowerLoss };
/// Replaces the file whole or not at all: the bytes go to a draft beside it (`draftOf`), which then takes its place.
/// A kill in between leaves the draft, whole or cut short, and the file as it was. On failure errno tells why.
bool write(const std::string& path, std::string_view bytes, Durability durability = Durability::PowerLoss);
std::string draftOf(const std::string& path);
/// Runs before each step by which `write` changes the disk (making the draft, filling it, putting it in place), until
/// it is given an empty one: a trial kills the process there.
void watchWrites(std::function<void()> beforeStep);
bool remove(const std::string& path);
bool createDirectory(const std::string& path);

/// Whether the bytes are a scrambled property list: a marker, a key byte, and the text XORed with the key.
bool isScrambled(std::string_view bytes);
/// Plain or scrambled. Null for a missing file; a broken one is logged too.
Value readPropertyList(const std::string& name);
Value parsePropertyList(std::string_view bytes, std::string_view nameForLog);
/// Nothing for bytes that are not a property list, and quiet about them.
std::optional<Value> tryParsePropertyList(std::string_view bytes);
bool writePropertyList(const std::string& path, const Value& root);

}  // namespace engine::files
