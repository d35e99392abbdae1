#pragma once

enum class SHARE_TYPE { WeChat = 0, Facebook = 1 };

/// The screen that starts a share.
enum class ShareLayerType { SharePanel = 0, Title = 1 };

/// Sharing and rating the game.
class ShareUtil {
public:
    static void shareType(SHARE_TYPE target, ShareLayerType origin);
    /// The player goes to rate the game.
    static void contentActive();
    /// Asks the player for a rating.
    static void contentPassive();
};
