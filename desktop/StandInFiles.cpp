#include "desktop/StandInFiles.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

using namespace engine;

namespace desktop {
namespace {

/// The list of the drafts of a change that is being made.
constexpr char kChangeList[] = "standin_change.txt";
constexpr char kDraft[] = ".draft";

/// The stand-ins answer on the web server's workers and on the engine thread.
std::mutex& turn() {
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& watcher() {
    static std::function<void()> beforeChange;
    return beforeChange;
}

void aboutToChange() {
    if (watcher()) watcher()();
}

bool writeMakingFolder(const std::string& path, std::string_view bytes) {
    aboutToChange();
    files::createDirectory(std::filesystem::path(path).parent_path().string());
    return files::write(path, bytes);
}

/// A draft, or what a kill left of one before it was whole.
bool isDraft(const std::string& path) { return path.ends_with(kDraft) || path.ends_with(files::draftOf(kDraft)); }

/// What a kill left of any file's replacement.
bool isUnfinished(const std::string& path) { return path.ends_with(files::draftOf("")); }

}  // namespace

StandInFiles::StandInFiles(std::string folder, Folder kind) : folder_(std::move(folder)), own_(kind == Folder::Own) {
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    const std::scoped_lock one(turn());
    if (finish()) removeStrayDrafts();
}

void StandInFiles::watchChanges(std::function<void()> beforeChange) { watcher() = std::move(beforeChange); }

bool StandInFiles::finish() const {
    const std::optional<std::string> list = readFile(path(kChangeList));
    if (!list) return true;
    bool placed = true;
    std::istringstream names(*list);
    for (std::string name; std::getline(names, name);) {
        std::error_code error;
        // A draft that is gone has taken its place already.
        if (!std::filesystem::exists(path(name + kDraft), error)) continue;
        aboutToChange();
        std::filesystem::rename(path(name + kDraft), path(name), error);
        if (error) logError("cannot put {} in its place: {}", path(name), error.message());
        placed = placed && !error;
    }
    // Kept while a draft could not take its place, so that the next read tries again.
    if (!placed) return false;
    aboutToChange();
    files::remove(path(kChangeList));
    return true;
}

void StandInFiles::removeStrayDrafts() const {
    std::vector<std::filesystem::path> drafts;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, error)) {
        const std::string found = entry.path().string();
        if (entry.is_regular_file(error) && (isDraft(found) || (own_ && isUnfinished(found))))
            drafts.push_back(entry.path());
    }
    // The list's own replacement may have been cut short too, before it named anything.
    if (!own_ && std::filesystem::exists(files::draftOf(path(kChangeList)), error))
        drafts.emplace_back(files::draftOf(path(kChangeList)));
    for (const std::filesystem::path& draft : drafts) {
        aboutToChange();
        if (!std::filesystem::remove(draft, error)) logError("cannot remove {}: {}", draft.string(), error.message());
    }
}

std::optional<std::string> StandInFiles::readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    if (file.bad()) return std::nullopt;
    return bytes.str();
}

std::optional<std::string> StandInFiles::read(const std::string& name) const {
    const std::scoped_lock one(turn());
    finish();
    return readFile(path(name));
}

bool StandInFiles::write(std::initializer_list<Content> contents) const {
    const std::scoped_lock one(turn());
    if (!finish()) return false;
    if (contents.size() == 1) return writeMakingFolder(path(contents.begin()->name), contents.begin()->bytes);

    std::string list;
    for (const auto& [name, bytes] : contents) {
        if (!writeMakingFolder(path(name + kDraft), bytes)) return false;
        list += name + "\n";
    }
    return writeMakingFolder(path(kChangeList), list) && finish();
}

bool StandInFiles::remove(const std::string& name) const {
    const std::scoped_lock one(turn());
    if (!finish()) return false;
    aboutToChange();
    return files::remove(path(name));
}

}  // namespace desktop
