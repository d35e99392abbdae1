#pragma once

#include <functional>

#include "Layer/common/SlideInUILayer.h"
#include "managers/fishing/FishManager.h"

namespace engine {
class MenuItem;
class ProgressNode;
}  // namespace engine
class Button;

/// The fishing game at the town's pond or at a pond of the dungeon: the cast meter, the wait, the reeling bar, the
/// results and the limits of the day and of the pond.
class FishPondLayer : public SlideInUILayer {
public:
    static FishPondLayer* create(std::function<void()> onClose);
    FishPondLayer();
    ~FishPondLayer() override;
    bool init(std::function<void()> onClose);

    void onExit() override;
    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

    void show() override;
    void hide() override;

    // The game (FishPondLayer.cpp).
    void createFishMenu();
    void initFishListener();
    void showMask();
    engine::Node* createTopDesPanel();
    std::string getEventDescription() const;
    static bool isFishingPointInUIs(engine::Vec2 point);
    void fishClick();
    void setHeroFishAnimation(FishManager::FishType type);
    void createSplash(const std::string& animationName);

    // The two timing games (FishPondReeling.cpp).
    void showSwingRodGroove();
    void runSwingRodGroove(engine::ProgressNode* meter, bool downward);
    engine::Node* createTopFishPanel();
    void fishingBegin();
    void perTimeCalculation(float dt);
    void perTimeFishHookMove();
    void perTimePullFishHookMove();
    void rechargeData();
    void rechargeTopPanel();

    // The results and the limits (FishPondResults.cpp).
    bool showFishTips();
    void showReward();

    int castStep = 1;
    float greenLeft = 0, greenRight = 0, barWidth = 0, progress = 0;
    engine::Sprite* hook = nullptr;
    engine::ProgressNode* progressBar = nullptr;
    engine::Skeleton* fishActive = nullptr;
    engine::Skeleton* fishBubble = nullptr;
    bool isBusy = false;

protected:
    engine::Node* createNodeAtDirection(UIDirection direction) override;
    engine::Vec2 restShift(UIDirection direction) const override;
    void nodeDidHide() override;

private:
    void onCast();
    void onWait();
    void onSlipOrBreak(FishManager::FishType type);
    void onVictory();
    void onPondLook();
    void closeAfterEvent(bool withCancelHandler);
    void swapTopPanel(std::function<engine::Node*()> make);
    void startReeling();
    engine::Action inMaskAction(engine::Skeleton* cloud, engine::Vec2 to) const;
    engine::Action outMaskAction(engine::Skeleton* cloud, engine::Vec2 to) const;
    /// The pond of the dungeon that the screen belongs to, if it does.
    class NPCNode* pondNpc() const;
    void runCloseCallback();

    /// The menu that holds the fish button; it stands, fades and stops as one.
    Button* fishMenu = nullptr;
    engine::MenuItem* fishButton = nullptr;
    engine::Sprite* blackBg = nullptr;
    engine::Skeleton* cloudLeft = nullptr;
    engine::Skeleton* cloudRight = nullptr;
    engine::Node* topHolder = nullptr;
    engine::Node* topPanel = nullptr;
    std::function<void()> closeCallback;
    bool touchBeganInPanel = false;
};
