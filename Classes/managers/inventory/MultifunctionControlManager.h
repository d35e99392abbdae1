#pragma once

#include <functional>
#include <memory>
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
    /// Grants and shows as kind 0 with the dialog for a full bag. `onKept` runs once the commit that took the goods,
    /// with what the callback wrote on hearing of them, held: within a caller's transaction, once this one's part did,
    /// the caller's commit answering for the rest. A grant that the save refuses is told, and `onKept` never runs.
    void getRewardAndViewOnceKept(const std::string& rewardText, RewardCallback callback, std::function<void()> onKept);
    /// Drops the callback of the reward whose answer is running, or else of the last reward asked for, so that no
    /// later answer reaches the caller that gave it. Other rewards that wait for room keep theirs.
    void clearRewardFunc();
    void closeBagCallback() override;

    /// Asks for the server time behind a screen lock; `onStored` runs only when it arrived.
    void httpRequestTimeServer(std::function<void()> onStored);  ///< The game never calls it.
    /// The same, and `onFailed` hears an answer without a time.
    void httpRequestTimeServer(std::function<void()> onStored, std::function<void()> onFailed);

private:
    struct Offer {
        std::string text;
        bool swapSeparators;
        RewardCallback answer;       ///< never empty
        std::function<void()> kept;  ///< never empty
    };

    void ask(const std::string& rewardText, RewardCallback callback, std::function<void()> onKept, bool swapSeparators,
             MultifunctionRewardType kind, bool tipWhenFull);
    void offer(const Offer& request, MultifunctionRewardType kind, bool tipWhenFull);
    void openBagFor(const Offer& request);

    /// One for each bag screen opened to make room, the front screen last.
    std::vector<Offer> waitingForRoom_;
    /// Whether each answer may still reach its caller: that of the answer running, and that of the last request.
    std::shared_ptr<bool> answering_, lastAsked_;
};
