/*
 * Resolves asset names against ordered folders under a root, falls back on a zip archive, and
 * replaces files through drafts. The root, the search paths, the writable path, the archive and
 * the watcher are shared by the functions below without a lock; `fullPathIn` touches none of them
 * and works on folders prepared by `lookupFolders`. Setting the root resets the search paths, so
 * `setSearchPaths` has to come after `setAssetRoot`.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/io/ZipArchive.h"

namespace engine::files {
namespace {

std::string assetRoot = "./";
std::vector<std::string> searchPaths{""};
std::string writablePath = "./";
ZipArchive expansion;
std::function<void()> writeWatcher;

void aboutToChange() {
    if (writeWatcher) writeWatcher();
}

// An empty folder stays empty: a lone "/" would turn a relative lookup into one from the file
// system's root.
std::string withSeparator(std::string folder) {
    if (!folder.empty() && !folder.ends_with('/')) folder += '/';
    return folder;
}

/// In a phone's package the asset root is called "assets/", and search paths may name it so.
std::string locate(const std::string& folder) {
    constexpr std::string_view kRootName = "assets/";
    if (folder.starts_with('/')) return folder;
    // With the root "./", both "assets/ui/" and "ui/" become "./ui/".
    return assetRoot + folder.substr(folder.starts_with(kRootName) ? kRootName.size() : 0);
}

// The error code keeps a missing or unreachable path from throwing; it simply counts as no file. A
// folder does not count either.
bool isFile(const std::string& path) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}

/// The name inside the expansion file, through the same search paths; empty when it is not there.
std::string expansionName(const std::string& name) {
    for (const std::string& folder : searchPaths) {
        // Joined without `locate`, so a folder "assets/ui/" keeps its prefix here and must match
        // the archive's entry names as it stands.
        if (expansion.has(folder + name)) return folder + name;
    }
    return {};
}

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        // The system may take only part: of 10 bytes with 4 written, the next round offers the
        // last 6. An interrupted call removes nothing and is repeated.
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

void setAssetRoot(std::string folder) {
    assetRoot = withSeparator(std::move(folder));
    searchPaths = {""};
}

void setSearchPaths(std::vector<std::string> folders) {
    for (std::string& folder : folders) folder = withSeparator(folder);
    searchPaths = std::move(folders);
}

const std::vector<std::string>& getSearchPaths() { return searchPaths; }
void setExpansionArchive(const std::string& path) { expansion = ZipArchive(path); }
void setWritablePath(std::string folder) { writablePath = withSeparator(std::filesystem::absolute(folder)); }
const std::string& getWritablePath() { return writablePath; }

std::string fullPath(const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const std::string& folder : searchPaths) {
        // The first folder that holds the name wins, so earlier folders shadow later ones.
        const std::string path = locate(folder) + name;
        if (isFile(path)) return std::filesystem::absolute(path);
    }
    return {};
}

std::vector<std::string> lookupFolders(const std::vector<std::string>& searchPaths) {
    std::vector<std::string> folders;
    // These folders come straight from the caller, so they get their separator here as
    // `setSearchPaths` would give it.
    for (const std::string& folder : searchPaths) folders.push_back(locate(withSeparator(folder)));
    return folders;
}

std::string fullPathIn(const std::vector<std::string>& folders, const std::string& name) {
    if (name.starts_with('/')) return isFile(name) ? name : "";
    for (const std::string& folder : folders) {
        // The folders already contain the asset root; passing them through `locate` again would
        // put a relative root in front twice.
        const std::string path = folder + name;
        if (isFile(path)) return std::filesystem::absolute(path);
    }
    return {};
}

bool exists(const std::string& name) { return !fullPath(name).empty() || !expansionName(name).empty(); }

std::optional<std::string> read(const std::string& name) {
    std::ifstream file(fullPath(name), std::ios::binary | std::ios::ate);
    // A file on disk wins over the archive, which is asked only when no stream opens.
    if (!file) return expansion.read(expansionName(name));
    // The stream was opened at its end, so its position is the size; a failed query gives -1,
    // taken as 0.
    std::string bytes(std::max<std::streamoff>(file.tellg(), 0), '\0');
    if (!file.seekg(0).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::string draftOf(const std::string& path) { return path + ".new"; }

void watchWrites(std::function<void()> beforeStep) { writeWatcher = std::move(beforeStep); }

bool write(const std::string& path, std::string_view bytes, Durability durability) {
    const std::string draft = draftOf(path);
    aboutToChange();
    const int descriptor = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor >= 0) aboutToChange();
    bool written = descriptor >= 0 && writeAll(descriptor, bytes);
    // Must precede the rename, or the file's name could come to stand for bytes that have not
    // reached the disk.
    if (written && durability == Durability::PowerLoss) written = ::fsync(descriptor) == 0;
    // Closing can report a late write error, which also has to keep the draft from replacing the
    // file.
    if (descriptor >= 0 && ::close(descriptor) != 0) written = false;
    if (written) aboutToChange();
    if (written && ::rename(draft.c_str(), path.c_str()) == 0) return true;
    // The caller may want to tell why, so errno is left as the failed step set it.
    const int error = errno;
    logError("cannot write {}: {}", path, std::strerror(error));
    ::unlink(draft.c_str());
    // Logging and unlinking may have changed errno since it was saved.
    errno = error;
    return false;
}

bool remove(const std::string& path) { return ::unlink(path.c_str()) == 0; }

bool createDirectory(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // `create_directories` returns false for a folder that already exists, so the error is asked
    // instead.
    return !error;
}

}  // namespace engine::files
