#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "net/SocketClient.h"

class GamePlayer;

/// The session with the leaderboard server.
class NetworkManager {
public:
    static NetworkManager* getInstance();

    void setAccount(const std::string& id);
    bool connect();
    void connectInBackground();
    void disconnect();
    void reset();
    void verify(std::function<void()> onDone);
    void logIn(std::function<void(bool)> onDone);
    bool gotVerificationKey() const;
    bool isVerified() const;
    /// The server has refused this client.
    bool isUnavailable() const;

    /// The player's own profile; never null.
    GamePlayer* getCurrentPlayer(bool renew);
    /// Fills a profile from the local game state.
    void pareparePlayerData(GamePlayer* player);
    void cancelSaveCurrentPlayer();
    void deleteCurrentPlayer();

    SocketClient client;
    bool blackListed = false;
    /// The player's own profile, made on first use.
    engine::RefPtr<GamePlayer> currentPlayer;
};
