#pragma once

#include <functional>
#include <string>

#include "foundation/AdEventType.h"
#include "foundation/Sql.h"

/// Rewarded videos: their daily caps, the choice of a network, and silence while one plays.
class UPManager {
public:
    using AdEventType = ::AdEventType;

    /// The first use in a process also resets the counters of an earlier day.
    static UPManager* getInstance();

    /// Whether the kind is below its daily cap.
    bool isReady(AdEventType kind) const;
    /// Shows a video if the cap allows it and a network has one. The reward runs at most once, before the view is
    /// counted, and not after the scene has changed; a screen that can close earlier binds it with `whileAlive`.
    void checkADReady(AdEventType kind, const std::string& place, std::function<void()> reward);
    void DidGive();
    /// Called by a reward that the save could not keep, so that the player may watch again, or by one that counts its
    /// view itself with what it gives: this view is not counted as the reward returns.
    void forgoView() { viewForgone_ = true; }
    /// A video watched for diamonds, in town or through the channel's kit, gives this many.
    static constexpr int kVideoDiamonds = 15;
    enum class [[nodiscard]] VideoReward{
        Given,
        NotSaved,    ///< the save kept nothing, and the view is not counted; memory follows the save
        Held,        ///< another program held the save as it was kept: the same, and it is told for that
        Unreadable,  ///< the save could not be read just now, which the player was told: nothing is given or counted
    };
    /// Gives the diamonds of a video watched for them through the channel's kit, which no daily cap counts, in one
    /// commit.
    [[nodiscard]] static VideoReward giveVideoDiamonds();
    /// Gives the diamonds of the town's video and counts it against the town's daily cap, as `giveCounted` does.
    [[nodiscard]] static VideoReward giveTownVideoDiamonds();
    /// Gives what a video of `kind` was watched for, which `give` writes to the save and answers whether it held, in
    /// one commit, and counts the view against the kind's daily cap: the town's video, the pond's, the expedition
    /// map's, the wheel's, the camp shop's and the revival's count exactly when the save has kept what they give, also
    /// after a kill at any write of the save or of the settings. Called by the video's reward, whose view is then not
    /// counted as it returns.
    [[nodiscard]] static VideoReward giveCounted(AdEventType kind, const std::function<bool()>& give);
    /// At a start, before the day's counts are read: counts each video whose count a kill cut short when the save
    /// kept what it gave, and otherwise forgets it.
    static void finishVideosAtStart();
    /// Gives the `amount` diamonds that the offer wall credits for a video watched to its end, and answers whether the
    /// save kept them, and why not; refused when there are none, and then nothing is given.
    static sql::Commit giveOfferWallDiamonds(int amount);
    void ADCount();
    void updateNum();

    /// The mute is never stored, so the player's settings outlast any end of the video.
    void closeSound();
    void openSound();

    static bool adIsReady(const std::string& place);
    static void playAds(const std::string& place);
    static void loadAds(const std::string& place);  ///< The game never calls it.
    static void loadAdsAll();
    static void delayLoadAds(const std::string&) {}  ///< The game never calls it.
    static void rewardVideoShowCallback() {}         ///< The game never calls it.

private:
    UPManager();

    AdEventType m_adEventType = AdEventType::Town;
    std::function<void()> m_rewardCallback;
    /// What the player had switched off before the video that muted the game.
    bool m_musicWasOff = false;
    bool m_soundWasOff = false;
    bool muted_ = false;
    bool viewForgone_ = false;
};

/// The publisher's own advert kit, which this edition does not use.
class DravestADManagerC {
public:
    static void initDravestADSDK(const std::string&) {}  ///< The game never calls it.
};
