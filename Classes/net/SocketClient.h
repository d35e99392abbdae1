#pragma once

/// The connection to the leaderboard server.
class SocketClient {
public:
    enum class EState { Idle = 0, Connecting = 1, ConnectFailed = 2, Running = 3, WaitingClose = 4 };

    EState getState() const;
    bool isConnecting() const { return getState() == EState::Connecting; }
    bool isRunning() const { return getState() == EState::Running; }
};
