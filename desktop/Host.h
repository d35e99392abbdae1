#pragma once

#include <optional>
#include <string>

#include "desktop/Device.h"
#include "desktop/Options.h"
#include "desktop/StandInCloud.h"
#include "desktop/StandInServices.h"
#include "tests/support/GameServerPeer.h"

namespace desktop {

/// Everything the game needs around it except a window: its folders, its settings and the platform part's answers.
class Host {
public:
    /// Throws `std::runtime_error`, with a message for the user, when a folder or the settings cannot be used or
    /// another process holds the data folder.
    explicit Host(const Options& options, LinkOpener openLink = {});
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

    /// Until the stand-ins' work under way is done, so that its answers come in the next frame.
    void awaitStandIns();
    /// The leaderboard server on loopback, for a test to steer; null when the settings ask for none.
    GameServerPeer* gameServer() { return gameServer_ ? &*gameServer_ : nullptr; }

private:
    /// Keeps other processes out of a folder; the system lets go of it even when this one is killed.
    class FolderLock {
    public:
        explicit FolderLock(const std::string& folder);
        FolderLock(const FolderLock&) = delete;
        FolderLock& operator=(const FolderLock&) = delete;
        ~FolderLock();

    private:
        int file_;
    };

    /// Taken once all else that the start was given has been checked.
    std::optional<FolderLock> dataLock_;
    std::optional<StandInServices> services_;
    std::optional<StandInCloud> cloud_;
    /// With the setting "onlineMode" at 2 and no "gameServerHost", a leaderboard server on loopback.
    std::optional<GameServerPeer> gameServer_;
};

}  // namespace desktop
