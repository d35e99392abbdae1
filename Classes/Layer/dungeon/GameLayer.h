#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"
#include "Layer/common/ScreenListeners.h"
#include "Layer/dungeon/GameUiLayer.h"

class BattleLayer;
class GameHazeLayer;
class GameItemLayer;
class GoodsData;
class MapBackgroundLayer;
class MapData;
class MapLayer;
class MiniMap;
class MonsterBase;
class NotesTaskTolm;

/// The dungeon screen: the floor, the bars and controls over it, and the overlays of a run.
class GameLayer : public BaseLayer, public GameUiInterface, public BagRootLayerListener, public PetRootLayerListener {
public:
    static engine::Scene* createScene();
    /// Null outside the dungeon.
    static GameLayer* getInstance() { return instance_; }

    // Its parts; each may be absent.
    MapLayer* getMapLayer() const { return mapLayer_; }
    /// Holds the map layer; camera shakes move it.
    engine::Node* getMapHolder() const { return mapHolder_; }
    MapBackgroundLayer* getBackgroundLayer() const { return backgroundLayer_; }
    MiniMap* getMiniMap() const { return miniMap_; }
    MiniMap* getAtlasMap() const { return atlasMap_; }
    GameUiLayer* getUiLayer() const { return uiLayer_; }
    GameItemLayer* getItemLayer() const { return itemLayer_; }
    GameHazeLayer* getHazeLayer() const { return hazeLayer_; }
    BattleLayer* getBattleLayer() const { return battleLayer_; }
    NotesTaskTolm* getTaskLayer() const { return taskLayer_; }

    // The floor view, for the run to fill.
    /// Draws the floor's terrain and leaves nothing standing on it.
    void showFloor(MapData* floor);
    void showBackground(int style);

    // Moving.
    MoveResult uiOperationMove(Direction direction, OperationType operation) override;
    void stopMoving() override;
    void moveMaps();
    void moveMapsToVec(engine::Vec2 cell, engine::Vec2 offset);
    void startItemSkillUsage(ItemSkillUsageType type, std::function<void(bool)> done);

    // Minimaps and the way down.
    void setUpMiniMap();
    void setUpEventHandlers();
    void openAtlasMap();
    void hideAtlasMap();
    void setBackroomEntranceVisible(bool visible);
    void setUpExitNode();
    void updateExiteNode();
    /// A fight hides the stairs button and its highlight; a free hero gets them back, the button enabled.
    void setExitButtonShown(bool shown);
    void runSceneSwitch();
    void showCheckPoint();

    // Overlays.
    void showHazeLayer();
    void hideHazeLayer();
    void showBattleLayerWithMonster(MonsterBase* monster);
    void dismissBattleLayer();
    void showGoodsLayerWithGoods(GoodsData* goods, bool flag);
    void hideAnimGoodsLayer();
    void dismissGoodsLayer();
    void showMonsterBoxLayerWithMonster(MonsterBase* monster);
    void dismissMonsterBoxLayer();
    void showReviveLayer(MonsterBase* killer);
    void openBagLayer(BagRootLayerListener* listener);
    void openPetBagLayer(BagRootLayerListener* listener);
    void closeBagCallback() override;
    void closePetRootCallback() override;

    // For the developer menus.
    void regenrateCurrentLevelMap();
    void goToTestLevel(int floor);

private:
    static inline GameLayer* instance_ = nullptr;

    MapLayer* mapLayer_ = nullptr;
    engine::Node* mapHolder_ = nullptr;
    MapBackgroundLayer* backgroundLayer_ = nullptr;
    MiniMap* miniMap_ = nullptr;
    MiniMap* atlasMap_ = nullptr;
    GameUiLayer* uiLayer_ = nullptr;
    GameItemLayer* itemLayer_ = nullptr;
    GameHazeLayer* hazeLayer_ = nullptr;
    BattleLayer* battleLayer_ = nullptr;
    NotesTaskTolm* taskLayer_ = nullptr;
};
