#pragma once

#include "engine/scene/Director.h"

/// The game as its host sees it: launched once, then sent to the background and back.
class AppDelegate : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    /// Puts the download folder and the language's folder in front of the search paths.
    static void initLanguage();
    static void initVendors();
};
