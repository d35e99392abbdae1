#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "managers/profile/LeaderboardType.h"

/// One row of a board from the community kit.
class KTPlayerEntity : public engine::Ref {
public:
    std::string nickName;
    std::string userId;
    std::string gameUserId;
    int score = 0;
    /// From 1; 0 is not placed.
    int rank = 0;
    bool isMe = false;
    std::string avatarURL;
};

/// The leaderboard screen that waits for the kit's boards.
class KTPlayManagerDelegate {
public:
    using Entities = std::vector<engine::RefPtr<KTPlayerEntity>>;

    virtual ~KTPlayManagerDelegate() = default;
    virtual void KTPlayDidRetrieveLeaderboard(bool success, LeaderboardType type, const Entities& list,
                                              KTPlayerEntity* own) = 0;
};

/// The wrapper of the community kit. The kit is switched off, so most of it does nothing.
class KTPlayManager {
public:
    static KTPlayManager* getInstance();

    bool isShowing() const { return false; }
    void hide() {}
    void logOut() {}
    void reLogIn() {}
    void setNotificationEnabled(bool) {}
    void setNickName(const std::string&) {}
    void reportScore(LeaderboardType, int) {}
    void getLeaderboard(LeaderboardType, bool, int, int, bool) {}
    void resetLeaderboardsCallback();

    /// The leaderboard screen that is open; not owned.
    KTPlayManagerDelegate* delegate = nullptr;
};
