/*
 * Gives the game plain functions for what the platform does: leaving, asking about the device,
 * opening pages and playing rewarded videos. Nearly all of them pass a method name and arguments
 * to one platform class and convert the answer to the type wanted. The exit question and the
 * version checks add logic of their own.
 */
#include "foundation/CommonUtils.h"

#include "engine/scene/Node.h"
#include "foundation/MyUtil.h"
#include "foundation/Notices.h"
#include "foundation/PlatformClass.h"
#include "foundation/Text.h"

namespace {

// The method names in the calls below are plain strings that the compiler cannot check, so a
// rename on the platform side has to be repeated here.
constexpr PlatformClass kPlatform{CommonUtils::kPlatformClass};
constexpr int kExitQuestionText = 700090;

}  // namespace

// Leaving the game

void CommonUtils::triggerExitGame() { kPlatform.call("JNI_triggerExitGame"); }
void CommonUtils::showExitCallback(bool exit) { kPlatform.call("JNI_triggerExitCallback", {exit}); }
void CommonUtils::exitGame() { kPlatform.call("JNI_exitGame"); }

// Works as a toggle: a call while the question is showing takes it away, and any other call asks
// it. Confirming it runs exitGame.
void CommonUtils::showExitGameView() {
    static engine::WeakRef<engine::Node> question;
    // The exchange empties the remembered box before anything else, so after a withdrawal the next
    // call asks anew. The reference is weak and does not keep a closed box alive.
    if (Notice shown(std::exchange(question, nullptr)); shown.showing()) return shown.withdraw();
    question = notices().ask(localText(kExitQuestionText), exitGame).box();
}

// The application and the device

std::string CommonUtils::getMyVersion() { return kPlatform.call("getVersion").asString(); }
bool CommonUtils::checkNewVesion(const std::string& latestVersion) {
    return MyUtil::checkToUpdata(getMyVersion(), latestVersion);
}

bool CommonUtils::checkInReviewVesion(const std::string& reviewVersion) {
    // "1" means in review for every version and "-1" for none; any other text means in review when
    // it differs from the running version. For version 1.2.0, "1.2.0" gives false and "1.3.0"
    // gives true.
    return reviewVersion == "1" || (reviewVersion != "-1" && reviewVersion != getMyVersion());
}

bool CommonUtils::checkIsInstalled(const std::string& packageName) {
    return kPlatform.call("judgeInstall", {packageName}).asBool();
}
bool CommonUtils::checkLocalExpansionExists() { return kPlatform.call("checkLocalExpansionExists").asBool(); }
std::string CommonUtils::getIdentifier() { return kPlatform.call("getUniqueIdentifier").asString(); }
std::string CommonUtils::getLocationDate() {
    return kPlatform.call("JNI_getLocationDate", {}, "1900-1-1 00:00:00").asString();
}
int CommonUtils::uptime() { return kPlatform.call("JNI_uptime").asInt(); }
std::string CommonUtils::getAndroidOSVersion() { return kPlatform.call("getAndroidOSVersion").asString(); }
// The -1 passed along is a number that no real SDK level has, so callers can tell it from an
// answer.
int CommonUtils::getAndroidSDKVersion() { return kPlatform.call("getAndroidSDKVersion", {}, -1).asInt(); }
bool CommonUtils::isAndroidOSMarshmallowOrNewer() { return kPlatform.call("isAndroidOSMarshmallowOrNewer").asBool(); }

void CommonUtils::openUrl(const std::string& address) { kPlatform.call("openUrl", {address}); }
void CommonUtils::openDravestWebView() { kPlatform.call("JNI_showWebView"); }

// Rewarded videos

void CommonUtils::loadAdsAll() { kPlatform.call("loadAdsAll"); }
bool CommonUtils::otherAdsInstead() { return kPlatform.call("otherAdsInstead").asBool(); }
void CommonUtils::loadRewardedAd(const std::string& place) { kPlatform.call("loadRewardedAd", {place}); }
// Readiness and showing go in pairs, one pair for each kind of video, so the answer here speaks
// for showRewardedVideo and not for the other show calls below.
bool CommonUtils::adIsReady(const std::string& place) { return kPlatform.call("adIsReady", {place}).asBool(); }
void CommonUtils::showRewardedVideo(const std::string& place) { kPlatform.call("showRewardedVideo", {place}); }
bool CommonUtils::adTopOnIsReady(const std::string& place) {
    return kPlatform.call("adTopOnIsReady", {place}).asBool();
}
void CommonUtils::showTopOnRewardedVideo(const std::string& place) {
    kPlatform.call("showTopOnRewardedVideo", {place});
}
void CommonUtils::loadFbRewardedAd() { kPlatform.call("loadFbRewardedAd"); }
bool CommonUtils::adFbIsReady() { return kPlatform.call("adFbIsReady").asBool(); }
void CommonUtils::showFbRewardedVideo() { kPlatform.call("showFbRewardedVideo"); }
bool CommonUtils::adIronSourceIsReady() { return kPlatform.call("adIronSourceIsReady").asBool(); }
void CommonUtils::showIronSourceRewardedVideo() { kPlatform.call("showIronSourceRewardedVideo"); }
