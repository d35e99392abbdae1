#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "engine/scene/Director.h"
#include "net/NetworkManager.h"
#include "tests/state/StateTest.h"
#include "tests/support/GameServerPeer.h"

/// Plays frames, the clock standing still, until `done` or until a span on the wall clock so long that only a fault
/// reaches it. The other threads run meanwhile.
inline bool settle(const std::function<bool()>& done) {
    constexpr auto kPatience = std::chrono::seconds(60);
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        engine::Director::getInstance()->step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

/// A new game and the link to a leaderboard server of its own on loopback.
class GameServerTest : public StateTest {
protected:
    explicit GameServerTest(GameServerPeer::Options options = {}) : peer(std::move(options)) {
        link->serverHost = GameServerPeer::kHost;
        link->serverPort = peer.port();
        link->setAccount("tester");
    }

    /// As the title does: connects to the configured server, verifies, then logs in where it was sent.
    [[nodiscard]] bool logIn() {
        link->connectInBackground();
        if (!settle([this] { return !link->client.isConnecting(); }) || !link->client.isRunning()) return false;
        bool verified = false;
        link->verify([&verified] { verified = true; });
        if (!settle([&verified] { return verified; }) || !link->isVerified()) return false;
        link->disconnect();
        bool loggedIn = false;
        if (!link->connect()) return false;
        link->logIn([&loggedIn](bool answer) { loggedIn = answer; });
        return settle([&loggedIn] { return loggedIn; });
    }

    GameServerPeer peer;
    NetworkManager* link = NetworkManager::getInstance();
};
