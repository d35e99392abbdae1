#pragma once

#include <functional>
#include <string>

/// The second route to a rewarded video: no caps, and the platform part names the reward.
class VideoAdManagerWrapper {
public:
    static constexpr char kPlatformClass[] = "com/orvane/game/util/RewardVideoUtil";

    static VideoAdManagerWrapper* getInstance();  ///< The game never calls it.
    static void destroy() {}                      ///< the wrapper holds nothing. The game never calls it.

    /// Videos on this route always count as available. The game never calls it.
    void checkIfAvailable(const std::function<void(bool)>& onResult) const;
    /// `onResult` runs at most once, and not after the scene has changed.
    void playVideo(std::function<void(bool completed, int reward)> onResult) const;  ///< The game never calls it.
};

void CBLoadRewardVideo(std::function<void(const std::string&)> onResultText);
void CBPreloadRewardVideo();  ///< The game never calls it.

/// The platform part's answer, a JSON object.
void Java_com_orvane_game_util_RewardVideoUtil_callbackResult(const std::string& text);
