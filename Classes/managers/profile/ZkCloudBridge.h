#pragma once

#include <functional>
#include <string>

/// The calls to the platform part's cloud class. Each request that is answered keeps its callback in the slot of its
/// method until the next request of that method; the answer arrives later through `callbackResult`.
namespace zk_cloud {

inline constexpr char kPlatformClass[] = "com/orvane/game/cloud/ZkCloudManager";

using Answer = std::function<void(const std::string& json)>;
using Progress = std::function<void(int)>;

/// Nothing is sent, and no answer comes, when the host lacks the class or the method.
void callJavaStaticMethod(const std::string& className, const std::string& methodName, const std::string& signature,
                          const std::string& json);

}  // namespace zk_cloud

void ZkCloudClearPlayerCaches();
void ZkCloudLogOut();
void ZkCloudSignUp(const std::string& json, zk_cloud::Answer onAnswer);
void ZkCloudLogIn(const std::string& json, zk_cloud::Answer onAnswer);
void ZkCloudLogInWithAttachedUserId(const std::string& json, zk_cloud::Answer onAnswer);
void ZkCloudGetPlayers(const std::string& json, zk_cloud::Answer onAnswer);
void ZkCloudSaveCurrentPlayer(const std::string& json);
void ZkCloudSaveFile(const std::string& json, zk_cloud::Answer onAnswer, zk_cloud::Progress onProgress);
void ZkCloudGetFile(const std::string& json, zk_cloud::Answer onAnswer, zk_cloud::Progress onProgress);
void ZkCloudDeleteFile(const std::string& json, zk_cloud::Answer onAnswer);

// Called by the platform part, on the engine thread.
void Java_com_orvane_game_cloud_ZkCloudManager_callbackResult(const std::string& json);
void Java_com_orvane_game_cloud_ZkCloudManager_callbackProgress(int progress);
