#pragma once

#include <string>

#include "Layer/shell/PlayVideoUtils.h"
#include "engine/scene/Layer.h"

struct LoadedAhead;

/// The first scene: the studio's logo, then the splash or the start-up loading scene.
class LogoVideoLayer : public engine::Node, public PlayVideoFinishCallback {
public:
    static engine::Scene* scene();
    static LogoVideoLayer* create() { return engine::makeWithInit<LogoVideoLayer>(); }
    bool init();
    void finishVideoCallback() override {}  ///< The game never calls it.
    /// Its picture.
    static void loadAhead(LoadedAhead& ahead);

private:
    void createLogo(const std::string& file);
    void enterGame();
    void moveOn();
    static void selDoActionReplaceScene();
};
