#pragma once

#include <functional>
#include <string>

/// Publishes the player's profile and keeps the top players at hand.
class CloudStorageManager {
public:
    static CloudStorageManager* getInstance();

    void setUp();
    std::string getGameUserId();
    /// `onSaved` runs only when the game's own server answers.
    void saveCurrentPlayer(std::function<void()> onSaved = {});
    void cancelGettingTopPlayers();
    void logOutLeanCloud();
};
