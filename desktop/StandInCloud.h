#pragma once

#include <memory>
#include <optional>
#include <string>

namespace desktop {

/// The cloud account service of the platform part: accounts, their player records and their save files, kept in a
/// folder of their own so that a second data folder reaches the same accounts. Passwords are kept only as salted
/// digests, which are worked out beside the frames. Every answer comes in a later frame, on the engine thread.
class StandInCloud {
public:
    explicit StandInCloud(std::string folder);

    /// Until every password digest asked for is worked out, so that its answer comes in the next frame; keeps play on a
    /// virtual clock repeatable.
    void awaitDigests();

    /// Why the folder cannot be the cloud's own, or nothing: the root folder, the data folder, or one whose accounts
    /// file is not the stand-in's. A folder that is not there yet, or holds no accounts file, is taken,
    /// and the cloud makes its files in it. Nothing is written or removed.
    static std::optional<std::string> refusalOf(const std::string& folder, const std::string& dataFolder);

    /// The setting "cloudFolder", or else a folder beside the data folder: "saves" keeps its cloud in "saves-cloud".
    static std::string folderFor(const std::string& dataFolder);

private:
    struct State;
    std::shared_ptr<State> state_;
};

}  // namespace desktop
