#pragma once

#include <functional>
#include <string>

/// Where a rewarded video is offered; each place has a daily cap of its own.
enum class AdEventType {
    Town = 0,
    SpinWheel = 1,
    ShopRefresh = 2,
    Revive = 3,
    TownPond = 4,
    DungeonPond = 5,
    StoreGift = 6,
    PetExpedition = 7,
    PassTask = 8,
};

/// Rewarded videos.
class UPManager {
public:
    using AdEventType = ::AdEventType;

    static UPManager* getInstance();

    /// Shows a video if today's cap allows; `onReward` runs once it has been watched.
    static void checkADReady(AdEventType type, const std::string& place, std::function<void()> onReward);
};
