#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace desktop {

/// The files in which a stand-in keeps what it took and the ids it took it under, in one folder. Each file is replaced
/// whole, and several files are replaced as one: whenever the process is killed, all of them are left as they were or
/// all as they became, as whoever reads the folder next finds them. The files keep their own formats, so a folder
/// written one file at a time is read as it stands.
///
/// The folder may be one of the user's, with files of his own in it, so only what the stand-in wrote is ever removed,
/// by its name and in its place. The names of a change's files are written down before their drafts; each new content
/// is then written beside its file as a draft, and then the list of the drafts, from which moment the change is made:
/// the drafts take their files' places, and a change that a kill cut short is carried on by the next read or change of
/// the folder. A change cut short before its list was written is never used: the next stand-in made on the folder
/// removes the drafts that were written down, with whatever a kill left of a draft or of either list.
class StandInFiles {
public:
    /// A file of the folder, by its name there (which may lead into a folder below), and what it is to hold.
    struct Content {
        std::string name;
        std::string_view bytes;
    };

    /// Where a write of one file leaves its draft: beside the file, as any replacement does, or under the drafts'
    /// name, written down first as a change of several files is, so that a kill leaves nothing that the next start
    /// would have to take for the stand-in's without knowing (a folder of the user's may hold a file of that name).
    enum class Drafts { Beside, WrittenDown };

    /// Carries on or clears away what a kill left in the folder of the stand-in's changes.
    explicit StandInFiles(std::string folder, Drafts drafts = Drafts::Beside);

    const std::string& folder() const { return folder_; }
    std::string path(const std::string& name) const { return folder_ + name; }

    /// Nothing for a file that is not there or cannot be read.
    std::optional<std::string> read(const std::string& name) const;
    /// The same for a file by its path, wherever it lies.
    static std::optional<std::string> readFile(const std::string& path);
    /// All of them or none; the folders they lie in are made as needed.
    bool write(std::initializer_list<Content> contents) const;
    bool write(const std::string& name, std::string_view bytes) const { return write({{name, bytes}}); }
    bool remove(const std::string& name) const;
    /// Why the last write or remove that failed could not be made, as the system told it.
    const std::string& failure() const { return failure_; }
    /// What a kill left of the file's own replacement, which one write of it alone makes beside it.
    void removeLeftReplacement(const std::string& name) const;

    /// Runs before each change that the stand-ins make to their files, until it is given an empty one: a trial kills
    /// the process there.
    static void watchChanges(std::function<void()> beforeChange);

private:
    /// Carries on a change that was cut short after its list was written; false when a file could not take its place.
    bool finish() const;
    /// The drafts written down for a change that a kill cut short before its list was written, and what a kill left
    /// of a draft or of either list while it was being written.
    void removeStrayDrafts() const;

    /// Notes why a step failed, as errno tells it; false.
    bool failed() const;
    bool writeThroughDrafts(std::initializer_list<Content> contents) const;

    std::string folder_;
    Drafts drafts_;
    mutable std::string failure_;
};

}  // namespace desktop
