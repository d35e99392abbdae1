#pragma once

#include <memory>

/// Told once how a transfer ended: with null on success, else with the message to show. If it is gone by then, the
/// answer is dropped.
class iCloudListener {
public:
    virtual void saveToiCloudCallback(const char* failure) = 0;
    virtual void loadFromiCloudCallback(const char* failure) = 0;

protected:
    ~iCloudListener() = default;

private:
    friend class iCloudManager;
    const std::shared_ptr<const void> lifetime_ = std::make_shared<char>();
};

/// Moves the whole game database to and from the player's cloud account.
class iCloudManager {
public:
    iCloudManager() = delete;

    static void saveToiCloud(iCloudListener* listener);
    /// Downloads into `DataController::DB_TEMP_NAME`; the game database is not touched.
    static void loadFromiCloud(iCloudListener* listener);

    /// Whether a downloaded save has taken the game database's place, so that what the game holds in memory must not
    /// be stored any more until it starts again.
    static bool awaitsRestart() { return awaitsRestart_; }
    enum class [[nodiscard]] Applied{Applied, NotSaved};
    /// Puts the downloaded save in the game database's place. Of the same player, what his services may have taken
    /// and the game has not settled is first written into it, so that it stays his, his coupon spends only when the
    /// save has the same identity, by which the coupon service knows him; of another player, the online account is
    /// switched to his, and what was asked here stays with the save that it replaces. The download's time and the pause
    /// of the transfers start, and the download is deleted with the run's archive point. From Applied on, the game must
    /// start again; on NotSaved the download is deleted and the game database is as it was.
    [[nodiscard]] static Applied applyDownload(bool sameAccount);
    /// Deletes the download, with what a kill may have left of it: its journal and a copy cut short. Also at the
    /// start, since no download outlives the game that asked for it.
    static void discardDownload();
    static void setAwaitsRestart(bool awaits) { awaitsRestart_ = awaits; }

private:
    static inline bool awaitsRestart_ = false;
};
