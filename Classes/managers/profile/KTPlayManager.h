#pragma once

#include <string>

#include "managers/profile/LeaderboardType.h"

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
    void resetLeaderboardsCallback();
};
