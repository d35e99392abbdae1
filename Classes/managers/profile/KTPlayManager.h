#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "foundation/ScreenListeners.h"
#include "net/LeaderboardType.h"

/// One row of a board retrieved from the community kit.
class KTPlayerEntity : public engine::Ref {
public:
    std::string nickName;
    std::string userId;
    std::string gameUserId;
    int score = 0;
    int rank = 0;  ///< from 1; 0 means not placed
    bool isMe = false;
    std::string avatarURL;
};

/// One retrieved board, its rows in board order, and the player's own row.
class KTLeaderboardEntity : public engine::Ref {
public:
    std::vector<engine::RefPtr<KTPlayerEntity>> players;
    engine::RefPtr<KTPlayerEntity> currentPlayer;
};

/// The leaderboard screen that waits for the kit's boards.
class KTPlayManagerDelegate {
public:
    using Entities = std::vector<engine::RefPtr<KTPlayerEntity>>;

    virtual ~KTPlayManagerDelegate() = default;
    /// The game never calls it.
    virtual void KTPlayDidRetrieveLeaderboard(bool success, LeaderboardType type, const Entities& list,
                                              KTPlayerEntity* own) = 0;
};

/// The kit's reward record; nothing reads its fields.
struct Struct_KTReward {};

/// The wrapper of the community kit. The kit is not linked, so its operations do nothing and its queries answer as a
/// kit without a signed-in user would; what the wrapper computes itself is local.
class KTPlayManager : public BagRootLayerListener {
public:
    static KTPlayManager* getInstance();

    // The kit, which is not there

    void show() {}  ///< The game never calls it.
    void hide() {}
    void setUp() {}            ///< The game never calls it.
    void generalRegister() {}  ///< The game never calls it.
    void logOut() {}
    void reLogIn() {}
    void checkLogin() {}  ///< The game never calls it.
    void login() {}       ///< The game never calls it.
    void setNotificationEnabled(bool) {}
    void setUpNewActivity() {}       ///< The game never calls it.
    void setUpDeepLink() {}          ///< The game never calls it.
    void setUpDispatchRewards() {}   ///< The game never calls it.
    void setUpWindowCloseEvent() {}  ///< The game never calls it.
    /// `onDone` is never called.
    /// The game never calls it.
    void getNormalLeaderboards(std::function<void(bool)> onDone, bool friends, int start, int count);
    void getLeaderboard(LeaderboardType, bool, int, int, bool) {}
    /// The game never calls it.
    void didRetrieveLeaderboard(bool, LeaderboardType, const std::vector<engine::RefPtr<KTPlayerEntity>>&,
                                KTPlayerEntity*) {}
    void reportScore(LeaderboardType, int) {}
    void reportLocalScore(LeaderboardType) {}  ///< The game never calls it.
    void reportAllLocalScore() {}              ///< The game never calls it.
    void addTestData() {}                      ///< The game never calls it.
    void addRewards(Struct_KTReward*) {}       ///< The game never calls it.
    void executeRewards(Struct_KTReward*) {}   ///< The game never calls it.
    void checkBagIsFull(Struct_KTReward*) {}   ///< The game never calls it.
    void closeBagCallback() override {}
    void setNickName(const std::string&) {}
    void setTotalPlayerChangedCallback(std::function<void(int)>) {}  ///< The game never calls it.
    void purgeLeaderboardCache() {}                                  ///< The game never calls it.
    void purgeUserCache() {}                                         ///< The game never calls it.

    bool isShowing() const { return false; }
    bool isEnabled() const { return false; }             ///< The game never calls it.
    bool leaderboardsAvailable() const { return true; }  ///< The game never calls it.
    bool isCurrentPlayerOnLeaderboard() const { return false; }
    int getTotalPlayer() const { return 1; }                                          ///< The game never calls it.
    std::vector<std::string> getTopPlayerGameUserIds(int, bool) const { return {}; }  ///< The game never calls it.
    /// The game never calls it.
    std::vector<engine::RefPtr<KTPlayerEntity>> getTopXPlayers(int, bool) const { return {}; }
    std::string getCurrentUserAvatarURL() const { return {}; }  ///< The game never calls it.

    // What the wrapper does itself (KTPlayManager.cpp)

    void resetLeaderboardsCallback();
    static std::string leaderboardIDForType(LeaderboardType board);      ///< The game never calls it.
    static LeaderboardType leaderboardTypeForID(const std::string& id);  ///< The game never calls it.
    static int getLocalLeaderboardScoreForType(LeaderboardType board);   ///< The game never calls it.
    static std::string getUserId();                                      ///< The game never calls it.
    static std::string getGameUserId();                                  ///< The game never calls it.
    /// Renames the player in the retrieved boards and keeps the name. The game never calls it.
    void updateNickName(const std::string& name);
    /// Looks through every retrieved board when `board` is -1. Empty when none has the user.
    std::string getPlayerNickName(const std::string& gameUserId, int board) const;  ///< The game never calls it.
    /// The number's base-62 digits, least significant first; empty for a number that is not positive.
    static std::string generateGameLoginCode(const std::string& decimal);  ///< The game never calls it.
    static std::string getDecimalNumber(const std::string& code);          ///< The game never calls it.

    /// The leaderboard screen that is open; it sets and clears this itself.
    KTPlayManagerDelegate* delegate = nullptr;

private:
    std::function<void(bool)> leaderboardCallback_;
    int requestCount_ = 0;
    std::map<std::string, engine::RefPtr<KTLeaderboardEntity>> boards_;
};
