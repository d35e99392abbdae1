#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Table.h"
#include "foundation/Notices.h"
#include "state/GameStateTypes.h"

namespace engine {
class Node;
}  // namespace engine

class HttpRequestIAPServerListener;
class HttpRequestTimeServerListener;

/// What the screens, the overlays and the web services share through `GameController`, of which it is part. None of
/// it is stored; the configuration tables are read once, when the object is made (GameController.cpp).
struct SharedGameState {
    SharedGameState();

    // What the screens tell each other

    GameScene currentScene = GameScene::None;
    bool isCrashResume = false;
    bool isBackFromRun = false;  ///< A run has ended and the town has not reacted yet.
    bool isAbandonRun = false;
    bool isVideoRevive = false;
    bool isFirstRebirthRevive = false;
    bool isOpenBagSetting = false;  ///< The guide wants the bag to open on its settings tab.
    bool isViolation = false;       ///< A configuration table came back empty.
    int shareType = 0;
    int shareLayerType = 0;

    // Play time of minors

    bool isAntiAddiction = false;
    int playGameTime = 0;  ///< Seconds played today.
    bool isPlayTimeOver = false;
    int playTimeNoticeStage = 0;
    bool isFirstAATipsShown = false;
    bool isGameTimeTipsShown = false;

    // What the web services last answered

    std::int64_t startNetworkTime = 0;  ///< The device's clock when the server last told the time.
    int couponNumber = 0;
    bool isCouponNumberKnown = false;  ///< The coupon service told a balance at its last answer.
    bool isShareOpen = false;
    bool isMoreGameOpen = false;
    bool isRateOpen = false;
    bool isVideoOpen = false;  ///< The rewarded videos: on with each switch answer understood, but under review.
    bool isLeaderboardOpen = false;
    bool isGiftCodeOpen = false;
    bool isSaveEnable = false;
    bool isHaveNewVersion = false;
    bool isProfileLoaded = false;  ///< A switch answer has been understood.
    bool isForcedUpdate = false;
    bool isUpdateTipsAnswered = false;
    bool isMazeOpen = false;
    bool isCellPhoneBinding = false;
    bool isCardBinding = false;
    bool isForceCardBinding = false;
    bool isTapTapDownload = false;
    std::string mazeUrl;
    std::string pubUrl;
    std::string sensitiveWords;
    std::string bindPhoneNumber;
    OnlineMode onlineMode = OnlineMode::None;
    std::vector<HttpRequestTimeServerListener*> timeServerListeners;
    HttpRequestIAPServerListener* iapServerListener = nullptr;

    // Configuration

    engine::Table tolmEventBuffConfig;
    engine::Table monsterBuffConfig;
    engine::Table repairConfig;
    engine::Table generalConfig;
    engine::Table dropListConfig;
    engine::Table downstairsChoiceConfig;

    // Held across scene changes

    engine::RefPtr<engine::Node> lockViewLayer;
    Notice forcedUpdateTips;
    Notice normalUpdateTips;
    Notice violationTips;
    Notice gameTimeTips;
    engine::RefPtr<engine::Node> aboutToExitNode;
};
