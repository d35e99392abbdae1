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
    static void setAwaitsRestart(bool awaits) { awaitsRestart_ = awaits; }

private:
    static inline bool awaitsRestart_ = false;
};
