#pragma once

#include <string>

enum class SHARE_TYPE { WeChat = 0, Facebook = 1 };

/// The screen that starts a share.
enum class ShareLayerType { SharePanel = 0, Title = 1 };

/// Sharing and rating the game.
class ShareUtil {
public:
    static void shareType(SHARE_TYPE target, ShareLayerType origin);
    /// One of the promotional texts, at random.
    static std::string getShareContent(SHARE_TYPE target);
    /// The game's page in the application store: the setting "storeLink".
    static std::string getShareLink(SHARE_TYPE target);
    /// The player goes to rate the game.
    static void contentActive();
    /// Asks the player for a rating, at most once a day until the rating reward is settled. The game never calls it.
    static void contentPassive();
    /// Whether the town's own rating prompt is due at `now`: once, unless its reward is settled, and not before the
    /// noon after the last one. When it is, it is marked as offered, in one write with its time, before it shows.
    /// Read and marked in one operation; false when it is not due, and, told, when the save could not be read or did
    /// not keep the mark.
    [[nodiscard]] static bool markRatingOffered(long long now);
};

/// The platform part's share dialogs, and what they report back.
class MyShareLibs {
public:
    static constexpr char kPlatformClass[] = "com/orvane/game/util/ShareUtil";

    static void doShare(SHARE_TYPE target, ShareLayerType origin, const std::string& content, const std::string& link);
    static bool judgeWxInstall();
    static SHARE_TYPE getShareType();  ///< The game never calls it.
    /// Pays the share reward once a day when it is switched on.
    static void sharedSuccess(SHARE_TYPE target);
    static void sharedFailed();  ///< The game never calls it.
};

// Called by the platform part, on the engine thread.
void Java_com_orvane_game_util_ShareUtil_sharedSuccess(int code);
void Java_com_orvane_game_util_ShareUtil_sharedFailed();  ///< The game never calls it.
