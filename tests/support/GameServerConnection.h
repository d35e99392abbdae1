#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "tests/support/GameServerPeer.h"

/// What the peer keeps of one client: its socket, what it sent that is not yet a whole frame, and what waits for it.
struct GameServerPeer::Connection {
    int socket = -1;
    bool gamePort = false;
    Orvane::NetEngine::INetPacking::SConnectChunk chunk;
    std::vector<std::uint8_t> buffer;
    std::vector<std::uint8_t> outgoing;
    std::uint32_t userId = 0;
    bool broken = false;
    std::chrono::steady_clock::time_point lastHeard = std::chrono::steady_clock::now();
    /// When the unfinished frame at the start of `buffer` began to arrive.
    std::chrono::steady_clock::time_point frameBegun;
    /// Heartbeat answers held back, each with the moment it goes.
    std::deque<std::pair<std::chrono::steady_clock::time_point, Orvane::NetEngine::CPack>> lateAnswers;
};
