/*
 * Requests a rewarded video from the platform class and turns its JSON answer into a completed
 * flag and a reward. One waiting callback, shared by the whole process, links the request to the
 * answer.
 */
#include "platform/VideoAdManagerWrapper.h"

#include <utility>

#include "engine/core/Log.h"
#include "foundation/Json.h"
#include "foundation/PlatformClass.h"
#include "foundation/SoleInstance.h"
#include "foundation/WholeRange.h"
#include "platform/SceneBound.h"

namespace {

constexpr PlatformClass kPlatform{VideoAdManagerWrapper::kPlatformClass};

// A single slot: a second request before the first answer replaces the first callback, which then
// never runs.
std::function<void(const std::string&)> pendingResult;

}  // namespace

VideoAdManagerWrapper* VideoAdManagerWrapper::getInstance() {
    return soleInstance<VideoAdManagerWrapper>([](void* at) { new (at) VideoAdManagerWrapper; });
}

void VideoAdManagerWrapper::checkIfAvailable(const std::function<void(bool)>& onResult) const {
    if (onResult) onResult(true);
}

void VideoAdManagerWrapper::playVideo(std::function<void(bool, int)> onResult) const {
    // The scene is bound as the video is requested, not as the answer comes.
    CBLoadRewardVideo([onResult = whileSceneRuns(std::move(onResult))](const std::string& text) {
        const Json answer = Json::parse(text);
        // An answer lacking both fields gives false and 0.
        if (onResult)
            onResult(answer["result"].asBool().value_or(false), whole::of(answer["reward"].asDouble().value_or(0)));
    });
}

void CBLoadRewardVideo(std::function<void(const std::string&)> onResultText) {
    // Stored before the call, so that even an immediate answer finds it.
    pendingResult = std::move(onResultText);
    kPlatform.call("loadRewardVideo");
}

void CBPreloadRewardVideo() { kPlatform.call("preloadRewardVideo"); }

void Java_com_orvane_game_util_RewardVideoUtil_callbackResult(const std::string& text) {
    engine::logInfo("jni callbackResult json {}", text);
    // Any other message leaves the callback waiting.
    if (Json::parse(text)["methodName"].asString() != "completeRewardVideo") return;
    // The slot is emptied first, so a callback that requests another video keeps its new entry.
    if (const auto onResultText = std::exchange(pendingResult, nullptr)) onResultText(text);
}
