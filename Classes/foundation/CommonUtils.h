#pragma once

#include <string>

/// The device services of the application's platform part. A service that it lacks gives a neutral answer.
class CommonUtils {
public:
    static constexpr char kPlatformClass[] = "com/orvane/game/util/CommonUtil";

    CommonUtils() = delete;

    // Leaving the game

    static void triggerExitGame();            ///< the platform part decides how to ask
    static void showExitGameView();           ///< the game's own question; a second call closes it
    static void showExitCallback(bool exit);  ///< The game never calls it.
    static void exitGame();

    // The application and the device

    static std::string getMyVersion();
    static bool checkNewVesion(const std::string& latestVersion);
    /// Whether a feature is on, given the version under review: "-1" is off for all, "1" on for all.
    static bool checkInReviewVesion(const std::string& reviewVersion);
    static bool checkIsInstalled(const std::string& packageName);
    static bool checkLocalExpansionExists();
    static std::string getIdentifier();
    static std::string getLocationDate();         ///< The game never calls it.
    static int uptime();                          ///< The game never calls it.
    static std::string getAndroidOSVersion();     ///< The game never calls it.
    static int getAndroidSDKVersion();            ///< The game never calls it.
    static bool isAndroidOSMarshmallowOrNewer();  ///< The game never calls it.

    static void openUrl(const std::string& address);
    static void openDravestWebView();

    // Rewarded videos

    static void loadAdsAll();
    static bool otherAdsInstead();                         ///< The game never calls it.
    static void loadRewardedAd(const std::string& place);  ///< The game never calls it.
    static bool adIsReady(const std::string& place);
    static void showRewardedVideo(const std::string& place);
    static bool adTopOnIsReady(const std::string& place);          ///< The game never calls it.
    static void showTopOnRewardedVideo(const std::string& place);  ///< The game never calls it.
    static void loadFbRewardedAd();                                ///< The game never calls it.
    static bool adFbIsReady();                                     ///< The game never calls it.
    static void showFbRewardedVideo();                             ///< The game never calls it.
    static bool adIronSourceIsReady();
    static void showIronSourceRewardedVideo();

    // Services that this platform does not have

    static void accountCenterLoginOutCallBack() {}       ///< The game never calls it.
    static void updateIdentifier(const std::string&) {}  ///< The game never calls it.
    static std::string macaddress() { return {}; }       ///< The game never calls it.
    static std::string getIOSIDFA() { return {}; }
    static std::string getIOSVersion() { return {}; }             ///< The game never calls it.
    static std::string getIPhoneTerminalVersion() { return {}; }  ///< The game never calls it.
    static int getSystemLanguage() { return 0; }
};
