#pragma once

/// Told when the difficulty selection that it opened has changed the chosen difficulty.
class GameModeInfer {
public:
    virtual void gameModeCallBack() = 0;

protected:
    ~GameModeInfer() = default;
};
