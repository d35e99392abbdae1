#pragma once

#include <functional>

#include "Layer/common/BaseLayer.h"
#include "Layer/dungeon/GameUiLayer.h"
#include "foundation/ScreenListeners.h"
#include "map/model/MapConfig.h"
#include "roles/FloorView.h"

namespace engine {
class Menu;
}

class BattleLayer;
class Button;
class GameHazeLayer;
class GameItemLayer;
class GetGoodsLayer;
class GoodsData;
class MapBackgroundLayer;
class MapData;
class MapLayer;
class MiniMap;
class MonsterBase;
class NotesTaskTolm;

/// The dungeon screen: the floor, the bars and controls over it, and the overlays of a run.
class GameLayer : public BaseLayer,
                  public GameUiInterface,
                  public BagRootLayerListener,
                  public PetRootLayerListener,
                  public FloorView {
public:
    /// The z-orders of its children.
    enum Depth : int {
        kBackgroundZ = 0,
        kMapZ = 1,
        kHazeZ = 993,
        kControlsZ = 994,
        kMissionsZ = 995,
        kPanelZ = 996,
        kBarZ = 997,
        kCoverZ = 998,
        kScreenZ = 999,
        kCameraZ = 1000,
    };

    static engine::Scene* createScene();
    /// Null outside the dungeon.
    static GameLayer* getInstance() { return instance_; }
    GameLayer();
    ~GameLayer() override;
    bool initData();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onKeyReleased(engine::Key key) override;
    void update(float seconds) override;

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

    // The floor view, for the run to fill (GameLayerFloor.cpp).
    /// Draws the floor's terrain and leaves nothing standing on it.
    void showFloor(MapData* floor) override;
    void showBackground(int style) override;

    // Moving (GameLayerFloor.cpp, GameLayerOverlays.cpp).
    MoveResult uiOperationMove(Direction direction, OperationType operation) override;
    void stopMoving() override;
    /// Scrolls to the hero's cell in the time of a step.
    void moveMaps();
    void moveMapsToVec(engine::Vec2 cell, engine::Vec2 offset);
    void startItemSkillUsage(ItemSkillUsageType type, std::function<void(bool)> done) override;

    // Minimaps and the way down (GameLayerFloor.cpp, GameLayerOverlays.cpp).
    void setUpMiniMap();
    void setUpEventHandlers();
    void openAtlasMap() override;
    void hideAtlasMap() override;
    /// Puts a marker on the large map until that is closed.
    void markTreasure(engine::Node* marker) override;
    void setBackroomEntranceVisible(bool visible) override;
    void setUpExitNode();
    void updateExiteNode();
    /// A fight hides the stairs button and its highlight; a free hero gets them back, the button enabled.
    void setExitButtonShown(bool shown) override;
    void runSceneSwitch() override;
    void showCheckPoint() override;

    // Overlays (GameLayer.cpp, GameLayerFloor.cpp, GameLayerOverlays.cpp).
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
    /// The screen stands still until the bag closes; then the listener, which may be null, is told.
    void openBagLayer(BagRootLayerListener* listener);
    void openPetBagLayer(BagRootLayerListener* listener);
    void closeBagCallback() override;
    void closePetRootCallback() override;

    /// What the stairs button does: the hero leaves by the stairs, however far off they are.
    void clickExit();

    // What the rules see of it; see FloorView (GameLayer.cpp, GameLayerFloor.cpp, GameLayerOverlays.cpp,
    // GameLayerView.cpp).
    bool onScreen() const override { return true; }
    engine::Node* screenNode() const override { return const_cast<GameLayer*>(this); }
    MapLayer* mapLayer() const override { return mapLayer_; }
    engine::Node* mapNode() const override;
    engine::Node* mapHolder() const override { return mapHolder_; }
    MapBackgroundLayer* backgroundLayer() const override { return backgroundLayer_; }
    MiniMap* miniMap() const override { return miniMap_; }
    MiniMap* atlasMap() const override { return atlasMap_; }
    void followHero() override { moveMaps(); }
    void scrollTo(engine::Vec2 cell, engine::Vec2 offset) override { moveMapsToVec(cell, offset); }
    void refreshExit() override { updateExiteNode(); }
    void standStill() override;
    bool hasCamera() const override;
    void shakeCamera(int cycles, float amplitude, const engine::Action& then) override;
    void stopCamera() override;
    void moveCameraToBoss(engine::Vec2 target, float duration, float delay) override;
    void moveCameraToHero(engine::Vec2 target, float duration, float delay) override;
    void moveCameraToEventTarget(engine::Vec2 target, float duration, float delay) override;
    void moveCameraToEventHero(engine::Vec2 target, float duration, float delay) override;
    void showBlackBars() override;
    void hideBlackBars() override;
    bool hasControls() const override { return uiLayer_ != nullptr; }
    void openControls() override;
    void closeControls() override;
    void showRocker() override;
    void fadeRocker() override;
    void clearPath() override;
    void confuseControls() override;
    void setOperationType(OperationType operation) override;
    void walkTo(engine::Vec2 cell, float delay) override;
    std::vector<engine::Vec2> findPath(engine::Vec2 from, engine::Vec2 to) const override;
    void refreshItemCounts() override;
    void refreshItemChoice() override;
    void refreshItemUse() override;
    void refreshBagButton() override;
    void showLevelUpGuide() override;
    void setPetMenuVisible(bool shown) override;
    void hideItemBar() override;
    void showItemBar() override;
    void narrowView() override;
    void widenView() override;
    void revealTraps() override;
    void openBattlePanel(MonsterBase* monster) override { showBattleLayerWithMonster(monster); }
    void closeBattlePanel() override { dismissBattleLayer(); }
    void showFreeCast() override;
    BuffRow* monsterBuffRow() const override;
    void showFoundGoods(GoodsData* goods, bool added) override { showGoodsLayerWithGoods(goods, added); }
    void hideFoundGoods() override { hideAnimGoodsLayer(); }
    void showRevive(MonsterBase* killer) override { showReviveLayer(killer); }
    void openBag(BagRootLayerListener* listener) override { openBagLayer(listener); }
    void fightStarted() override;
    void fightEnded() override;
    void refreshMissions() override;
    void showBlockMission(NotesTaskEntity* mission) override;
    engine::Vec2 hpBarPosition() const override;

    // For the developer menus (GameLayerFloor.cpp).
    void regenrateCurrentLevelMap();
    void goToTestLevel(int floor) override;
    void regenerateFloor() override { regenrateCurrentLevelMap(); }

    // The developers' menus over the floor, which the game itself never builds (GameLayerDebug.cpp)

    /// Six items that act on the floor, shown and hidden by a "Menu" item.
    void setUpDebugHelperMenu();
    void onMenuItem(engine::Node* sender);
    /// One item that opens the cheat panel.
    void setUpTestHelperMenu();

private:
    void initUILayer();
    void initBuffLayer();
    void initItemLayer();
    void initStatusLayer();
    /// The dungeon goes on with its status bars and the hero as the bag left them.
    void takeBackFromBag();
    void initCameraLayer();
    void initTaskUILayer();
    void addDreamShadow();
    void dressAsTavern();

    /// Stops every child's actions, schedules and input; they are still drawn.
    void suspend();
    void carryOn();
    /// Whether a screen that answers the Back key itself, or ignores it, lies over the floor.
    bool isCovered() const;
    void askToQuit();

    static inline GameLayer* instance_ = nullptr;

    MapLayer* mapLayer_ = nullptr;
    engine::Node* mapHolder_ = nullptr;
    MapBackgroundLayer* backgroundLayer_ = nullptr;
    MiniMap* miniMap_ = nullptr;
    MiniMap* atlasMap_ = nullptr;
    engine::Menu* debugMenu_ = nullptr;
    /// What the map settings screen generates from.
    MapConfig debugMapConfig_;
    GameUiLayer* uiLayer_ = nullptr;
    GameItemLayer* itemLayer_ = nullptr;
    GameHazeLayer* hazeLayer_ = nullptr;
    NotesTaskTolm* taskLayer_ = nullptr;
    engine::Node* tavernOverlay_ = nullptr;
    engine::Node* exitNode_ = nullptr;
    Button* exitButton_ = nullptr;
    engine::Node* exitHighlight_ = nullptr;

    // These may remove themselves.
    engine::WeakRef<BattleLayer> battleLayer_;
    engine::WeakRef<GetGoodsLayer> goodsLayer_;
    engine::WeakRef<engine::Node> monsterBox_;
    engine::WeakRef<engine::Node> targetingLayer_;
    engine::WeakRef<engine::Node> sceneSwitch_;
    engine::WeakRef<engine::Node> treasureMarker_;

    BagRootLayerListener* bagListener_ = nullptr;
    bool hasEntered_ = false;
    /// As of the last frame: a screen in front hears the Back key first, and may be gone when this one does.
    bool wasCovered_ = false;
};
