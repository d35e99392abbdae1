#pragma once

#include <functional>
#include <string>

/// Where the platform part's answers to cloud calls are delivered. A slot holds the callback of the latest request of
/// its kind and keeps it after an answer; an answer without a callback is dropped.
struct CloudAnswerSlots {
    using Slot = std::function<void(const std::string& json)>;

    static CloudAnswerSlots& shared();

    /// Hands the whole text to the slot that its "methodName" names.
    void deliver(const std::string& json) const;
    void deliverProgress(int progress) const;

    Slot signUp;
    Slot logIn;
    Slot getPlayers;
    Slot saveFile;
    Slot getFile;
    Slot deleteFile;
    std::function<void(int)> fileProgress;
};
