/*
 * Carries cloud requests to the platform class and its answers back. A request that expects an
 * answer first puts its callback into the shared `CloudAnswerSlots`, then goes through `send` to
 * `callJavaStaticMethod`. The platform part later enters through the two `Java_` functions, which
 * hand the answer or the progress to the same slots. The callback is stored before the call, so
 * that it is in place whenever the answer comes.
 */
#include "managers/profile/ZkCloudBridge.h"

#include "engine/core/Log.h"
#include "engine/io/Bridge.h"
#include "foundation/CloudAnswerSlots.h"
#include "foundation/Json.h"

namespace {

constexpr char kWithText[] = "(Ljava/lang/String;)V";
constexpr char kWithout[] = "()V";

CloudAnswerSlots& slots() { return CloudAnswerSlots::shared(); }

void send(const char* method, const std::string& json) {
    zk_cloud::callJavaStaticMethod(zk_cloud::kPlatformClass, method, kWithText, json);
}

}  // namespace

// Requests and answers may hold the password of the account, so only the method is logged.
void zk_cloud::callJavaStaticMethod(const std::string& className, const std::string& methodName,
                                    const std::string& signature, const std::string& json) {
    // A callback already stored for the request stays in its slot here, uncalled.
    if (!engine::bridge::has(className, methodName)) return;
    engine::logInfo("JniDispatcher: calling java static method -className {} -methodName {}", className, methodName);
    // Empty JSON drops the argument even under `kWithText`: `send("logIn", "")` calls the method
    // with an empty argument list.
    const bool withArgument = signature != kWithout && !json.empty();
    engine::bridge::call(className, methodName,
                         withArgument ? engine::bridge::Arguments{engine::Value(json)} : engine::bridge::Arguments{});
}

void ZkCloudClearPlayerCaches() {
    zk_cloud::callJavaStaticMethod(zk_cloud::kPlatformClass, "clearPlayerCaches", kWithout, {});
}

void ZkCloudLogOut() { zk_cloud::callJavaStaticMethod(zk_cloud::kPlatformClass, "logOut", kWithout, {}); }

void ZkCloudSignUp(const std::string& json, zk_cloud::Answer onAnswer) {
    slots().signUp = std::move(onAnswer);
    send("signUp", json);
}

void ZkCloudLogIn(const std::string& json, zk_cloud::Answer onAnswer) {
    slots().logIn = std::move(onAnswer);
    send("logIn", json);
}

void ZkCloudLogInWithAttachedUserId(const std::string& json, zk_cloud::Answer onAnswer) {
    // Shares the slot of `ZkCloudLogIn`, so whichever log-in is asked last receives the next
    // log-in answer.
    slots().logIn = std::move(onAnswer);
    send("logInWithAttachedUserId", json);
}

void ZkCloudGetPlayers(const std::string& json, zk_cloud::Answer onAnswer) {
    slots().getPlayers = std::move(onAnswer);
    send("getPlayers", json);
}

void ZkCloudSaveCurrentPlayer(const std::string& json) { send("saveCurrentPlayer", json); }

void ZkCloudSaveFile(const std::string& json, zk_cloud::Answer onAnswer, zk_cloud::Progress onProgress) {
    slots().saveFile = std::move(onAnswer);
    // Uploads and downloads share this one progress slot: a `ZkCloudGetFile` started during an
    // upload takes over its progress, while the two final answers keep slots of their own.
    slots().fileProgress = std::move(onProgress);
    send("saveFile", json);
}

void ZkCloudGetFile(const std::string& json, zk_cloud::Answer onAnswer, zk_cloud::Progress onProgress) {
    slots().getFile = std::move(onAnswer);
    slots().fileProgress = std::move(onProgress);
    send("getFile", json);
}

void ZkCloudDeleteFile(const std::string& json, zk_cloud::Answer onAnswer) {
    slots().deleteFile = std::move(onAnswer);
    send("deleteFile", json);
}

void Java_com_orvane_game_cloud_ZkCloudManager_callbackResult(const std::string& json) {
    // Parsed for the log only; `deliver` gets the whole text, also when the name is missing and
    // "(none)" is logged.
    engine::logInfo("JniDispatcher: jni callbackResult methodName {}",
                    Json::parse(json)["methodName"].asString().value_or("(none)"));
    slots().deliver(json);
}

void Java_com_orvane_game_cloud_ZkCloudManager_callbackProgress(int progress) { slots().deliverProgress(progress); }
