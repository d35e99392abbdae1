#pragma once

#include <functional>
#include <string>

class GamePlayer;

/// Publishes the player's profile and keeps the top players at hand.
class CloudStorageManager {
public:
    static CloudStorageManager* getInstance();

    void setUp();
    /// The player's identity on both back ends; made from the device and stored in the game database on first use.
    std::string getGameUserId();
    /// Fills the player's own profile from the local game state.
    void prepareLocalDataForPlayer(GamePlayer* player);
    /// `onSaved` runs only when the game's own server answers.
    void saveCurrentPlayer(std::function<void()> onSaved = {});
    void cancelGettingTopPlayers();
    void logOutLeanCloud();
};
