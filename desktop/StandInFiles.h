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
/// Each new content is first written beside its file as a draft; then the list of the drafts is written, and from that
/// moment the change is made: the drafts take their files' places, and a change that a kill cut short is carried on by
/// the next read or change of the folder. Drafts that no list names are never used, and the next stand-in made on the
/// folder removes them, with whatever a kill left of a draft or of the list that was still being written.
class StandInFiles {
public:
    /// A file of the folder, by its name there (which may lead into a folder below), and what it is to hold.
    struct Content {
        std::string name;
        std::string_view bytes;
    };

    /// Whether the folder holds the stand-in's files alone, so that whatever a kill left of a file's replacement in it
    /// is the stand-in's.
    enum class Folder { Shared, Own };

    /// Carries on or clears away what a kill left in the folder.
    explicit StandInFiles(std::string folder, Folder kind = Folder::Shared);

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

    /// Runs before each change that the stand-ins make to their files, until it is given an empty one: a trial kills
    /// the process there.
    static void watchChanges(std::function<void()> beforeChange);

private:
    /// Carries on a change that was cut short after its list was written; false when a file could not take its place.
    bool finish() const;
    /// The drafts of a change that a kill cut short before its list was written, anywhere below the folder, and what a
    /// kill left of a draft or of the list while it was being written; in a folder of its own, of any file.
    void removeStrayDrafts() const;

    std::string folder_;
    bool own_;
};

}  // namespace desktop
