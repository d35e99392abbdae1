#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;

/// A screen, with what stands over it, and what one Back leaves of them.
struct BackCase {
    const char* what;
    std::function<void()> open;
    std::vector<std::string> stay;  ///< what the front screen's rule keeps open
    std::vector<std::string> gone;  ///< what it closes
    /// Puts away what stayed, as the player would, before the next case.
    std::function<void()> close = [] {};
    /// How long the front screen takes to close on its own way out.
    float closing = 1;
};

/// Opens each case in turn, before it runs `before`, and checks that one Back does what the case says and does not
/// bring up `question`, the one that the scene beneath asks when nothing stands over it. With `presses` above one,
/// Back is pressed that often in quick succession, while the front screen is still on its way out.
void pressBackOnEach(Driver& driver, const std::vector<BackCase>& cases, const std::string& question,
                     const std::function<void()>& before = {}, int presses = 1);
