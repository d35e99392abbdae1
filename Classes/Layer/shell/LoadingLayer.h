#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"
#include "foundation/Screens.h"

class GamePlayer;
struct LoadedAhead;

/// The scene between two scenes. It prepares the game's data in a few steps, one a tick so that its animation keeps
/// moving, and then replaces itself with the scene that its type leads to.
class LoadingLayer : public engine::Layer {
public:
    static engine::Scene* createSceneWithType(LOADING_TYPE type);
    /// Replaces the running scene with a loading scene.
    static void start(LOADING_TYPE type);
    static bool isShowing();
    static LoadingLayer* createWithType(LOADING_TYPE type);
    bool myInit(LOADING_TYPE loadingType);
    ~LoadingLayer() override;

    void onEnterTransitionDidFinish() override;
    LOADING_TYPE getType() const { return type; }
    /// Does nothing: the floor is prepared on the engine thread, a step a tick. The game never calls it.
    void prepareLevelDataThread() {}

    /// Its figures.
    static void loadAhead(LoadedAhead& ahead);

    /// Whether the save was written by an older version of the game.
    static bool judgeToUpdate();

    // The top players that stroll through the town (LoadingLayerRoster.cpp); the rest is in LoadingLayer.cpp

    /// Makes up the top players whose heroes stroll through the town.
    static std::vector<engine::RefPtr<GamePlayer>> drawTopPlayers();
    /// Sends a new draw of them into the town, unless the town is still shown.
    static void doCloudStorageRelated();
    static void updateAllHeros(const std::vector<engine::RefPtr<GamePlayer>>& players);

private:
    void createView();
    void triggerMusicValue(float seconds);
    void dofunc();
    void selReplaceScene();
    void scheduleSteps();
    void enterDungeon();
    void enterTownFromTitle();
    void endForLostSave();
    void waitForSave(std::function<void()> then);

    LOADING_TYPE type = LOADING_TYPE::StartUp;
    int step = 0;
    float musicVolume_ = 1;
    bool saveLost_ = false;
};
