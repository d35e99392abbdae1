#pragma once

/// The rules of the fishing game and the day's attempts.
class FishManager {
public:
    static constexpr int kDailyCatches = 24;

    static FishManager* getInstance();

    /// Starts a new day's count when it is due and works out `fishingRemain`.
    void updateFishingNumber();

    int fishingRemain = 0;
};
