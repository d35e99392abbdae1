#pragma once

#include <vector>

#include "engine/scene/Layer.h"

class GamePlayer;

/// The moves between the game's big scenes.
enum class LOADING_TYPE {
    StartUp = 0,
    EnterDungeon = 1,
    KeepRun = 2,    ///< back to town with the run's results
    GiveUpRun = 3,  ///< back to town without them
    TitleToTown = 4,
    LogOut = 5,
    ChannelLogin = 6,  ///< stays until the login flow replaces it
    Tavern = 7,
    EventDoor = 8,  ///< back to town through a door of the dungeon
};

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

    /// Whether the save was written by an older version of the game.
    static bool judgeToUpdate();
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
    void enterTownFromTitle();
    void endForLostSave();

    LOADING_TYPE type = LOADING_TYPE::StartUp;
    int step = 0;
    float musicVolume_ = 1;
    bool saveLost_ = false;
};
