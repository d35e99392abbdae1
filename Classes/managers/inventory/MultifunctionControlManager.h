#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/ScreenListeners.h"

/// Turns a reward text ("93001,500;90010,1") into golden goods in the bag and currencies of the normal mode.
class MultifunctionControlManager final : public BagRootLayerListener {
public:
    /// Learns whether the reward was granted.
    using RewardCallback = std::function<void(bool)>;

    enum class MultifunctionRewardType {
        GrantAndShow = 0,
        GrantSilently = 1,  ///< with a full bag nothing happens, and the callback is not called
        ShowOnly = 2,
    };

    static MultifunctionControlManager* getInstance();

    /// A full bag gives a floating tip when `tipWhenFull`, else a dialog that offers to make room and try again.
    /// The callback does not wait for the reward view to close.
    void getRewardAndView(const std::string& rewardText, RewardCallback callback = {}, bool swapSeparators = false,
                          MultifunctionRewardType kind = MultifunctionRewardType::GrantAndShow,
                          bool tipWhenFull = false);
    /// Rewards that wait for room can still be taken, but their callbacks will not be called.
    void clearRewardFunc() { ++callbackEpoch_; }
    void closeBagCallback() override;

    /// Asks for the server time behind a screen lock; `onStored` runs only when it arrived.
    void httpRequestTimeServer(std::function<void()> onStored);
    /// The same, and `onFailed` hears an answer without a time.
    void httpRequestTimeServer(std::function<void()> onStored, std::function<void()> onFailed);

private:
    struct Offer {
        std::string text;
        bool swapSeparators;
        RewardCallback answer;  ///< never empty
    };

    void offer(const Offer& request, MultifunctionRewardType kind, bool tipWhenFull);
    void openBagFor(const Offer& request);

    /// One for each bag screen opened to make room, the front screen last.
    std::vector<Offer> waitingForRoom_;
    unsigned callbackEpoch_ = 0;
};
