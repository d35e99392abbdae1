#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Everything the game needs around it except a window: its folders, its settings and the platform part's answers.
class Host {
public:
    /// Throws `std::runtime_error`, with a message for the user, when a folder or the settings cannot be used or
    /// another process holds the data folder.
    explicit Host(const Options& options);
    Host(const Host&) = delete;
    Host& operator=(const Host&) = delete;
    ~Host();

private:
    int lockFile_ = -1;
};

}  // namespace desktop
