#pragma once

/// What a rewarded video is watched for.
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
