#pragma once

/// Told once how a transfer ended: with null on success, else with the message to show. It must live until then.
class iCloudListener {
public:
    virtual void saveToiCloudCallback(const char* failure) = 0;
    virtual void loadFromiCloudCallback(const char* failure) = 0;

protected:
    ~iCloudListener() = default;
};

/// Moves the whole game database to and from the player's cloud account.
class iCloudManager {
public:
    iCloudManager() = delete;

    static void saveToiCloud(iCloudListener* listener);
    /// Downloads into `DataController::DB_TEMP_NAME`; the game database is not touched.
    static void loadFromiCloud(iCloudListener* listener);
};
