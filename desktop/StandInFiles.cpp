/*
 * Replaces files of one folder so that a change cut short is either completed or dropped as a
 * whole. A write of several files lists their names, writes each content as a draft and then
 * writes the change list, after which finish() renames the drafts into place. Reading, writing and
 * removing by name each run finish() first, so a pending change is carried on before the folder is
 * used. The public methods and the constructor that touch the folder by name take one process-wide
 * lock; the private helpers take none and rely on their caller holding it.
 */
#include "desktop/StandInFiles.h"

#include <cerrno>
#include <cstring>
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
/// The names of the files whose drafts are being written, before the change is made.
constexpr char kDraftedList[] = "standin_drafts.txt";
constexpr char kDraft[] = ".draft";

/// The stand-ins answer on the web server's workers and on the engine thread.
std::mutex& turn() {
    // One mutex for every object, so two objects on the same folder also take turns. It is not
    // recursive: a method that holds it must not call another that takes it.
    static std::mutex mutex;
    return mutex;
}

std::function<void()>& watcher() {
    static std::function<void()> beforeChange;
    return beforeChange;
}

// Calling an empty std::function throws, so an unset watcher is tested for first.
void aboutToChange() {
    if (watcher()) watcher()();
}

bool writeMakingFolder(const std::string& path, std::string_view bytes) {
    aboutToChange();
    files::createDirectory(std::filesystem::path(path).parent_path().string());
    return files::write(path, bytes);
}

void removeIfThere(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    aboutToChange();
    if (!std::filesystem::remove(path, error)) logError("cannot remove {}: {}", path, error.message());
}

// Empty lines are dropped: "a.txt\nb.txt\n" gives two names. A file name must therefore hold no
// line break.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

}  // namespace

StandInFiles::StandInFiles(std::string folder, Drafts drafts) : folder_(std::move(folder)), drafts_(drafts) {
    // "saves" becomes "saves/", so path() can simply join; an empty folder stays empty and leaves
    // names relative to the working directory.
    if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
    const std::scoped_lock one(turn());
    // While finish() fails, the drafts may be the only copy of a change already made, so they must
    // not be cleared.
    if (finish()) removeStrayDrafts();
}

void StandInFiles::watchChanges(std::function<void()> beforeChange) { watcher() = std::move(beforeChange); }

bool StandInFiles::finish() const {
    const std::optional<std::string> list = readFile(path(kChangeList));
    if (!list) return true;
    bool placed = true;
    for (const std::string& name : linesOf(*list)) {
        std::error_code error;
        // A draft that is gone has taken its place already.
        if (!std::filesystem::exists(path(name + kDraft), error)) continue;
        aboutToChange();
        std::filesystem::rename(path(name + kDraft), path(name), error);
        if (error) {
            logError("cannot put {} in its place: {}", path(name), error.message());
            failure_ = error.message();
        }
        placed = placed && !error;
    }
    // Kept while a draft could not take its place, so that the next read tries again.
    if (!placed) return false;
    aboutToChange();
    // A kill between these two removals leaves only the list of names, whose drafts have all
    // moved, so clearing it later costs nothing.
    files::remove(path(kChangeList));
    removeIfThere(path(kDraftedList));
    return true;
}

void StandInFiles::removeStrayDrafts() const {
    if (const std::optional<std::string> drafted = readFile(path(kDraftedList))) {
        for (const std::string& name : linesOf(*drafted)) {
            removeIfThere(path(name + kDraft));
            removeIfThere(files::draftOf(path(name + kDraft)));
        }
        // Removed after the drafts it names, so that a kill midway leaves the names for the next
        // start.
        removeIfThere(path(kDraftedList));
    }
    // Either list's own replacement may have been cut short too, before it named anything.
    for (const char* list : {kDraftedList, kChangeList}) removeIfThere(files::draftOf(path(list)));
}

void StandInFiles::removeLeftReplacement(const std::string& name) const {
    const std::scoped_lock one(turn());
    removeIfThere(files::draftOf(path(name)));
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

bool StandInFiles::failed() const {
    // Must run straight after the failing step, before another call changes errno; hence the
    // callers note the failure before they clear drafts away.
    failure_ = std::strerror(errno);
    return false;
}

bool StandInFiles::write(std::initializer_list<Content> contents) const {
    const std::scoped_lock one(turn());
    if (!finish()) return false;
    // The direct path below takes the first content, so the list must not be empty.
    if (contents.size() > 1 || drafts_ == Drafts::WrittenDown) return writeThroughDrafts(contents);
    return writeMakingFolder(path(contents.begin()->name), contents.begin()->bytes) || failed();
}

bool StandInFiles::writeThroughDrafts(std::initializer_list<Content> contents) const {
    std::string list;
    for (const auto& [name, bytes] : contents) list += name + "\n";
    if (!writeMakingFolder(path(kDraftedList), list)) return failed();
    for (const auto& [name, bytes] : contents) {
        if (writeMakingFolder(path(name + kDraft), bytes)) continue;
        failed();
        removeStrayDrafts();
        return false;
    }
    if (!writeMakingFolder(path(kChangeList), list)) {
        failed();
        removeStrayDrafts();
        return false;
    }
    return finish();
}

bool StandInFiles::remove(const std::string& name) const {
    const std::scoped_lock one(turn());
    // A draft still pending for this name would otherwise bring the removed file back at a later
    // finish().
    if (!finish()) return false;
    aboutToChange();
    return files::remove(path(name)) || failed();
}

}  // namespace desktop
